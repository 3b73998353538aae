// The Fluid Database window: the fluids of the connected databases, the listing and graph of the
// selected fluid, and renaming and deleting a fluid of the user's database in its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/CommonMessages.h"
#include "common/windows/NameForm.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/windows/FluidEditListForm.h"
#include "model/windows/QuickGraphForm.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"

namespace {

using ui::test::Harness;
using ui::test::User;

// Drives the Fluid Database window through simulated user actions and checks both what it shows
// and what it leaves in the user's database file. SetUp reads the database list and the user's
// data, after which connection 1 is the program's own database and connection 2 the user's. The
// first test follows a read-only fluid from the list to its graph. The second adds two fluids to
// the user's file, then renames and deletes one, comparing window, file and loaded data after the
// steps. Replies to dialogs and message boxes are set up before the click that opens them.
class FluidDatabaseWindow : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    CUSTOM::ReadDatabaseList();
    CUSTOM::ReadUserDataFile();
  }
  void TearDown() override {
    h.verifyAllConsumed();
    ProjectFixture::TearDown();
  }
  // Two user fluids, each the internal database's engine oil under another name.
  void WriteUserFluids() {
    std::string oil;
    {
      std::ifstream in(COMPDATA::DatabaseConnections[1]->FileName, std::ios::binary);
      // The search at position 0 accepts the name only at the start of a line, and the comma keeps
      // longer names out. The file is read in binary mode, so the line keeps its carriage return.
      for (std::string line; std::getline(in, line);)
        if (line.rfind("Engine Oil (unused),", 0) == 0) oil = line;
    }
    // A fatal assertion leaves just this method; the calling test goes on after it.
    ASSERT_FALSE(oil.empty());
    // The line end is written again below, so a carriage return kept here would appear twice.
    if (oil.back() == '\r') oil.pop_back();
    auto named = [&oil](const std::string& name) {
      std::string line = oil;
      // Replaces each occurrence in the record, not just the name field. The loop ends because
      // neither new name contains the old one.
      for (std::size_t at; (at = line.find("Engine Oil (unused)")) != std::string::npos;)
        line.replace(at, std::string("Engine Oil (unused)").size(), name);
      return line;
    };
    userFile = COMPDATA::DatabaseConnections[2]->FileName;
    // Appending keeps what the user's file already holds, and the leading line break puts the
    // section header on a line of its own. The count must agree with the two fluid lines that
    // follow.
    std::ofstream out(userFile, std::ios::binary | std::ios::app);
    out << "\r\n[Fluid List]\r\nNumber= 2\r\n" << named("Light Oil") << "\r\n" << named("Heavy Oil") << "\r\n";
    out.close();
    // Read again after the stream is closed, so that the loaded data includes the new section.
    CUSTOM::ReadUserDataFile();
  }
  // Opens the file anew on each call, so a check sees what is on disk and not what the window
  // holds in memory.
  std::string UserFileText() const {
    std::ifstream in(userFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::vector<std::string> Lines(const ui::ListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
  }
  Harness h;
  std::string userFile;
};

TEST_F(FluidDatabaseWindow, WaterIsListedAndItsViscosityIsGraphedAgainstTemperature) {
  FluidEditListForm f(h);
  f.load();
  f.show();
  User u(h);
  u.select(f.LST_Fluid, "Water at 1 atm");
  const std::vector<std::string> lines = Lines(f.LST_Properties);
  // Stops the test before the fixed indexes below could run past a shorter list.
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[0], "Max Temperature= 212 (deg. F)");
  EXPECT_EQ(lines[1], "Min Temperature= 32 (deg. F)");
  EXPECT_EQ(lines[2], "No Reference Temperature/Enthalpy Information");
  EXPECT_EQ(lines[3], " ");
  EXPECT_EQ(lines[4], std::string(32, '='));
  EXPECT_EQ(lines[5], "Density:");
  EXPECT_EQ(lines[6], "Polynomial");
  EXPECT_EQ(lines[7], "Rho (lbm/ft3) vs. Temperature (deg. F)");
  EXPECT_EQ(lines[8], "Rho(T) = a + bT + cT^2 + dT^3 + eT^4");
  EXPECT_EQ(lines[9], "a= \t62.20296");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Dynamic Viscosity:"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "X-Y Interpolated Data"), lines.end());
  // The program's own database is read-only.
  EXPECT_TRUE(f.LBL_ReadOnly.visible());
  EXPECT_FALSE(f.BTN_ChangeFluidName.enabled());
  EXPECT_FALSE(f.BTN_DeleteFluid.enabled());
  ASSERT_EQ(f.CMB_GraphPropertyTypes.listCount(), 5);

  CFluid water;
  std::int16_t error = 0;
  // A copy loaded apart from the window supplies the expected viscosities for the graph.
  CUSTOM::LoadCustomFluid("Water at 1 atm", water, 0, error);
  u.select(f.CMB_GraphPropertyTypes, "Viscosity");
  // The graph window is modal and runs inside the click on BTN_Graph, so its checks are registered
  // first. The handler must close the window for that click to return.
  h.onModal<QuickGraphForm>([&](QuickGraphForm& g, User& gu) {
    EXPECT_EQ(g.LBL_Text[0].caption(), "Water at 1 atm");
    EXPECT_EQ(g.LBL_Text[1].caption(), "X-Y Interpolated Data, Mu (centipoise) vs. Temperature (deg. F)");
    const ui::GraphModel& m = g.GRA_Curve.model;
    EXPECT_EQ(m.leftTitle, "Mu (centipoise)");
    EXPECT_EQ(m.bottomTitle, "Temperature (deg. F)");
    // The x axis is the fluid's whole temperature range.
    EXPECT_FALSE(m.xAutomatic);
    EXPECT_DOUBLE_EQ(m.xMin, 32.0);
    EXPECT_DOUBLE_EQ(m.xMax, 212.0);
    ASSERT_EQ(m.series.size(), 1u);
    // 101 points make 100 intervals; over the 180 degrees from 32 to 212 they average 1.8 degrees.
    ASSERT_EQ(m.series[0].points.size(), 101u);  // the table maximum of 100, plus one
    EXPECT_FLOAT_EQ(m.series[0].points.front().x, 32.0f);
    EXPECT_NEAR(m.series[0].points.back().x, 212.0, 1e-3);
    for (std::size_t i = 0; i < m.series[0].points.size(); ++i) {
      const ui::GraphPoint& p = m.series[0].points[i];
      // Each point is checked at its own x, so the test does not depend on how the points are
      // spaced.
      EXPECT_NEAR(p.y, water.GetViscosityValue(static_cast<float>(p.x), false), 1e-5) << i << " x " << p.x;
    }
    // Water is thinner when hot.
    EXPECT_GT(m.series[0].points.front().y, 3.0 * m.series[0].points.back().y);
    // The temperature axis is split into four: its labels stand at the range's ends and quarters.
    std::vector<std::string> texts;
    for (const ui::DrawOp& op : g.GRA_Curve.picture().ops())
      if (op.kind == ui::DrawOp::Text) texts.push_back(op.text);
    // A quarter of the range is 180 / 4 = 45, which gives 32, 77, 122, 167 and 212. A label at 100
    // would mean that the axis had picked round numbers instead.
    for (const char* label : {"32", "77", "122", "167", "212"})
      EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "100"), texts.end());
    gu.click(g.BTN_Close);
  });
  u.click(f.BTN_Graph);
  f.unload();
}

TEST_F(FluidDatabaseWindow, UserFluidsAreRenamedAndDeletedInTheirFile) {
  // The fluids must be in the file and loaded before the window fills its list.
  WriteUserFluids();
  FluidEditListForm f(h);
  f.load();
  f.show();
  User u(h);
  u.select(f.LST_Fluid, "Light Oil");
  EXPECT_FALSE(f.LBL_ReadOnly.visible());
  EXPECT_TRUE(f.BTN_ChangeFluidName.enabled());

  h.onModal<NameForm>([](NameForm& n, User& nu) {
    EXPECT_EQ(n.caption(), "Custom Fluid Name");
    EXPECT_EQ(n.TXT_Name.text(), "Light Oil");
    nu.type(n.TXT_Name, "Thin Oil");
    nu.click(n.BTN_OK);
  });
  u.click(f.BTN_ChangeFluidName);
  EXPECT_EQ(f.LST_Fluid.text(), "Thin Oil");
  // The name field of the fluid's line takes the new name.
  EXPECT_NE(UserFileText().find("\nThin Oil,1,"), std::string::npos);
  EXPECT_EQ(UserFileText().find("\nLight Oil,"), std::string::npos);
  // The loaded data must follow the file; an index of 0 means not found.
  EXPECT_NE(CUSTOM::FindFluidIndex("Thin Oil"), 0);

  // Another fluid's name, in other capitals, is refused.
  h.onModal<NameForm>([](NameForm& n, User& nu) {
    // Differs from Heavy Oil only in capitals. The check for a name in use ignores case, unlike
    // the exact comparison when a fluid is filled from its line.
    nu.type(n.TXT_Name, "heavy oil");
    nu.click(n.BTN_OK);
  });
  h.expectMessage("That name is already being used for a fluid.", ui::MsgOK);
  u.click(f.BTN_ChangeFluidName);
  EXPECT_NE(UserFileText().find("Thin Oil"), std::string::npos);

  // Delete asks first; Cancel keeps the fluid, OK removes it from the file and the list.
  h.expectMessage(ui::test::StartsWith("Deleting Fluid 'Thin Oil' will remove"), ui::MsgCancel);
  u.click(f.BTN_DeleteFluid);
  EXPECT_NE(CUSTOM::FindFluidIndex("Thin Oil"), 0);
  // The second argument is the button that answers the question, so the same click now goes
  // through with the deletion.
  h.expectMessage(ui::test::StartsWith("Deleting Fluid 'Thin Oil' will remove"), ui::MsgOK);
  u.click(f.BTN_DeleteFluid);
  EXPECT_EQ(CUSTOM::FindFluidIndex("Thin Oil"), 0);
  EXPECT_EQ(f.LST_Fluid.findItem("Thin Oil"), -1);
  EXPECT_EQ(UserFileText().find("\nThin Oil,"), std::string::npos);
  // The neighbouring fluid must survive when the line next to it is removed.
  EXPECT_NE(UserFileText().find("\nHeavy Oil,"), std::string::npos);
  // The deleted fluid was the selected one, so its listing has to go with it.
  EXPECT_EQ(f.LST_Properties.listCount(), 0);

  // Without the program's own fluids only the user's remain.
  u.click(f.CHK_Include);
  // Comparing the whole list also shows that the renamed and deleted fluid has left no entry under
  // either name.
  EXPECT_EQ(Lines(f.LST_Fluid), std::vector<std::string>{"Heavy Oil"});
  f.unload();
}

}  // namespace
