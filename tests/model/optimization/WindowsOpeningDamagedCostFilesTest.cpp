// The cost and energy cost database windows as the user meets them with a file that has one
// damaged line, and the cost database window's save question after an Open Available that the
// user cancels.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/AppFolders.h"
#include "common/COMMON.h"
#include "common/READMOD_KeywordFile.h"
#include "model/database/windows/DatabaseSelectionForm.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/windows/CostDatabaseForm.h"
#include "model/optimization/windows/EnergyCostForm.h"
#include "tests/model/LibraryWindowFixture.h"

namespace {

namespace fs = std::filesystem;
using ui::test::StartsWith;
using ui::test::User;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return std::string();
  return text.replace(at, from.size(), to);
}

fs::path Shipped(const std::string& name) {
  return fs::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / name;
}

class CostWindowsWithADamagedLine : public LibraryWindowTest {
 protected:
  // A warning that names what was left out may come; the refusal of the whole file may not.
  ui::test::Harness::MessageExpectation& AllowANoteButNoRefusal() {
    return h.expectMessage(ui::test::TextMatch("a note, not a refusal",
                                        [](const std::string& text) {
                                          return text.rfind("The following database is damaged and was not read", 0) != 0;
                                        }),
                    ui::MsgOK);
  }
  void OpenAny(ui::CommandButton& open, const fs::path& path) {
    h.onFileDialog(ui::OpenDialog).returns(path.string());
    h.user().click(open);
  }
};

// A cost database with one line that names a scale table the file lacks, or whose value is not a
// number, opens in the window with its other costs: the readers load the sound lines.
TEST_F(CostWindowsWithADamagedLine, ACostDatabaseOpensWithItsSoundLines) {
  const std::string sound = FileText(Shipped("ExampleCosts.cst"));
  const struct Case {
    const char* what;
    std::string text;
    std::int32_t atLeast;  // cost items the window must hold
  } cases[] = {
      {"a cost naming a table the file lacks",
       Replaced(sound, "Valve body,10010410,U.S. Dollars,inches,None,1,150,Valve sizes,None",
                "Valve body,10010410,U.S. Dollars,inches,None,1,150,Lost table,None"),
       10},
      {"a cost value that is not a number",
       Replaced(sound, "Pipe purchase,10010301,U.S. Dollars,feet,NA,0,21,None,None",
                "Pipe purchase,10010301,U.S. Dollars,feet,NA,0,ask,None,None"),
       9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.text.empty());
    const fs::path damaged = program_ / "Damaged costs.cst";
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << c.text;
    CostDatabaseForm f(h);
    f.show();
    ui::test::Harness::MessageExpectation& note = AllowANoteButNoRefusal();
    OpenAny(f.BTN_Open[1], damaged);
    note.used = true;
    EXPECT_TRUE(f.DatabaseLoaded());
    EXPECT_EQ(f.CostFileName(), damaged.string());
    ASSERT_NE(f.Costs(), nullptr);
    EXPECT_GE(f.Costs()->NumberOfCostItems(), c.atLeast);
    f.unload();
  }
}

// The same for an energy cost database whose second rate has a price that is not a number.
TEST_F(CostWindowsWithADamagedLine, AnEnergyCostDatabaseOpensWithItsSoundLines) {
  const std::string text = Replaced(FileText(Shipped("ExampleEnergyCosts.ecd")), "Night rate,10090710,U.S. Dollars,kW-hr,hours,0,0.08",
                                    "Night rate,10090710,U.S. Dollars,kW-hr,hours,0,cheap");
  ASSERT_FALSE(text.empty());
  const fs::path damaged = program_ / "Damaged tariff.ecd";
  std::ofstream(damaged, std::ios::binary) << text;
  EnergyCostForm f(h);
  f.show();
  ui::test::Harness::MessageExpectation& note = AllowANoteButNoRefusal();
  OpenAny(f.BTN_Open[1], damaged);
  note.used = true;
  EXPECT_TRUE(f.DatabaseLoaded());
  EXPECT_EQ(f.CostFileName(), damaged.string());
  ASSERT_GE(f.GRD_EnergyCosts.rows(), 2);
  EXPECT_EQ(f.GRD_EnergyCosts.textMatrix(1, 0), "Day rate");
  f.unload();
}

// Answering No to the save question of "Open Available..." and then cancelling the choice leaves
// the shown database marked saved: closing the window asks nothing about saving.
TEST_F(CostWindowsWithADamagedLine, NoThenCancelOnOpenAvailableLeavesNothingToSave) {
  const fs::path example = program_ / "ExampleCosts.cst";
  fs::copy_file(Shipped("ExampleCosts.cst"), example);
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f.BTN_Open[1], example);
  ASSERT_TRUE(f.DatabaseLoaded());
  User& u = h.user();
  ASSERT_TRUE(u.editCell(f.GRD_GlobalMultipliers, 1, 1, "3"));
  h.expectMessage("The Cost database has been modified. Do you want to save it?", ui::MsgNo);
  h.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& d, User& du) { du.click(d.BTN_Cancel); });
  u.click(f.BTN_Open[0]);
  h.verifyAllConsumed();
  EXPECT_EQ(f.CostFileName(), example.string());
  // Closed, it asks nothing.
  u.click(f.BTN_Close);
  h.verifyAllConsumed();
  EXPECT_FALSE(f.loaded());
}

// A file that is not a cost database is refused with a beep before its warning.
TEST_F(CostWindowsWithADamagedLine, AFileOfAnotherKindIsRefusedWithABeep) {
  static int beeps = 0;
  beeps = 0;
  int beepsAtMessage = -1;
  COMMON::SetBeepHandler([] { ++beeps; });
  const fs::path tariff = program_ / "Tariff.cst";
  fs::copy_file(Shipped("ExampleEnergyCosts.ecd"), tariff);
  CostDatabaseForm f(h);
  f.show();
  h.expectMessage(ui::test::TextMatch("the refusal",
                                      [&beepsAtMessage](const std::string& text) {
                                        beepsAtMessage = beeps;
                                        return text == "This is not a valid cost database.";
                                      }),
                  ui::MsgOK);
  OpenAny(f.BTN_Open[1], tariff);
  h.verifyAllConsumed();
  EXPECT_EQ(beepsAtMessage, 1);
  f.unload();
}

// A purchased database (".mcd", stored scrambled) opens read-only without its global multipliers:
// their label, grid and "Set All Multipliers to One" are hidden; a plain database shows them again.
TEST_F(CostWindowsWithADamagedLine, APurchasedDatabaseHidesTheGlobalMultipliers) {
  const std::string plain = Replaced(FileText(Shipped("ExampleCosts.cst")), "DatabaseType=2", "DatabaseType=3");
  ASSERT_FALSE(plain.empty());
  std::string scrambled;
  std::istringstream in(plain);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    scrambled += READMOD::EncipherLine(line, 1) + "\r\n";
  }
  const fs::path purchased = program_ / "Purchased.mcd";
  std::ofstream(purchased, std::ios::binary) << scrambled;
  const fs::path example = program_ / "ExampleCosts.cst";
  fs::copy_file(Shipped("ExampleCosts.cst"), example);
  CostDatabaseForm f(h);
  f.show();
  OpenAny(f.BTN_Open[1], purchased);
  h.verifyAllConsumed();
  ASSERT_TRUE(f.DatabaseLoaded());
  EXPECT_FALSE(f.GRD_GlobalMultipliers.visible());
  EXPECT_FALSE(f.LBL_GlobalMultipliers.visible());
  EXPECT_FALSE(f.BTN_NoneGlobal.visible());
  OpenAny(f.BTN_Open[1], example);
  h.verifyAllConsumed();
  EXPECT_TRUE(f.GRD_GlobalMultipliers.visible());
  EXPECT_TRUE(f.BTN_NoneGlobal.visible());
  f.unload();
}

}  // namespace
