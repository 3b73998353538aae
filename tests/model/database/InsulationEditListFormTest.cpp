// The insulation list editor over the shipped database and a local insulation: the property
// lines, read-only insulations, renaming with its name-in-use refusal, and deletion.
#include "common/windows/NameForm.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/database/CInsulation.h"
#include "model/database/windows/InsulationEditListForm.h"
#include "model/windows/QuickGraphForm.h"
#include "tests/model/LibraryWindowFixture.h"

namespace {

using ui::test::StartsWith;
using ui::test::User;

// Adds one local insulation, Foam, to the shipped ones, so that each test has an item it may
// change.
class InsulationEditListFormTest : public LibraryWindowTest {
 protected:
  void SetUp() override {
    LibraryWindowTest::SetUp();
    CInsulation foam;
    // Later tests rely on these values: a range from 0 to 300 deg. F, a density of 2 and a
    // conductivity of 0.02, both as a single constant.
    foam.ParseData("Foam,1,deg. F,300,0,3,0,lbm/ft3,1,1,2,1,Btu/hr-ft-R,1,1,0.02,2,Btu/lbm-R,1,1,0.3,0");
    foam.Name = "Foam";
    CUSTOM::AddCustomInsulationToDatabase(foam);
    // The names are read again after the database has changed, so that the window lists Foam as
    // well.
    CUSTOM::ReadInsulationNames();
  }
  // Looks in the file itself and not in the lists in memory. The comma after the name stops "Foam"
  // from matching a longer name that begins with it.
  bool LocalFileNames(const std::string& name) {
    for (const auto& line : ReadLines(LocalUserDatabase())) {
      // With position 0, rfind can match at the start of the line only, so a line for
      // "Polyurethane Foam" does not count as Foam.
      if (line.rfind(name + ",", 0) == 0) return true;
    }
    return false;
  }
};

TEST_F(InsulationEditListFormTest, ShippedInsulationIsShownReadOnly) {
  InsulationEditListForm f(h);
  f.show();
  // Three shipped insulations and Foam.
  ASSERT_EQ(f.LST_Insulation.listCount(), 4);
  h.user().select(f.LST_Insulation, "Calcium Silicate");
  EXPECT_TRUE(f.LBL_ReadOnly.visible());
  EXPECT_FALSE(f.BTN_DeleteInsulation.enabled());
  EXPECT_FALSE(f.BTN_ChangeInsulationName.enabled());
  const std::vector<std::string> expected = {
      "Max Temperature= 1200 (deg. F)", "Min Temperature= 100 (deg. F)", std::string(32, '='), "Density:",
      "Rho = 14.5 (lbm/ft3)", std::string(32, '='), "Thermal Conductivity:", "Polynomial",
      "k (Btu/hr-ft-R) vs. Temperature (deg. F)", "k(T) = a + bT + cT^2 + dT^3 + eT^4", "a= \t0.03202381",
      "b= \t1.994048E-05", "c= \t1.488095E-08"};
  // This has to stop the test on a mismatch, since the loop below indexes the expected lines by
  // the length of the list.
  ASSERT_EQ(f.LST_Properties.listCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < f.LST_Properties.listCount(); ++i) EXPECT_EQ(f.LST_Properties.list(i), expected[static_cast<std::size_t>(i)]);
  f.unload();
}

TEST_F(InsulationEditListFormTest, LocalInsulationIsRenamedAndDeletedInItsFile) {
  InsulationEditListForm f(h);
  f.show();
  User& u = h.user();
  u.select(f.LST_Insulation, "Foam");
  EXPECT_FALSE(f.LBL_ReadOnly.visible());
  ASSERT_TRUE(f.BTN_ChangeInsulationName.enabled());

  // A used name (any case) is refused, even when the name window is then cancelled.
  h.onModal<NameForm>([](NameForm& n, User& u) {
    u.type(n.TXT_Name, "mineral wool");
    u.click(n.BTN_Cancel);
  });
  h.expectMessage(StartsWith("That name is already being used for a Insulation."), ui::MsgOK);
  u.click(f.BTN_ChangeInsulationName);
  // The refusal leaves the file as it was.
  EXPECT_TRUE(LocalFileNames("Foam"));

  h.onModal<NameForm>([](NameForm& n, User& u) {
    EXPECT_EQ(n.TXT_Name.text(), "Foam");
    u.type(n.TXT_Name, "Polyurethane Foam");
    u.click(n.BTN_OK);
  });
  u.click(f.BTN_ChangeInsulationName);
  EXPECT_TRUE(LocalFileNames("Polyurethane Foam"));
  EXPECT_FALSE(LocalFileNames("Foam"));
  // The list is filled again under the new name and the selection stays on the renamed item, which
  // the deletion below depends on.
  EXPECT_EQ(f.LST_Insulation.text(), "Polyurethane Foam");
  EXPECT_GT(CUSTOM::FindInsulationIndex("Polyurethane Foam"), 0);

  // The same question is answered twice: Cancel must leave the record in the file, OK must remove
  // it.
  h.expectMessage(StartsWith("Deleting Insulation 'Polyurethane Foam'"), ui::MsgCancel);
  u.click(f.BTN_DeleteInsulation);
  EXPECT_TRUE(LocalFileNames("Polyurethane Foam"));
  h.expectMessage(StartsWith("Deleting Insulation 'Polyurethane Foam'"), ui::MsgOK);
  u.click(f.BTN_DeleteInsulation);
  EXPECT_FALSE(LocalFileNames("Polyurethane Foam"));
  EXPECT_EQ(f.LST_Insulation.listCount(), 3);
  // Nothing is selected after the deletion, so no properties are left on show.
  EXPECT_EQ(f.LST_Properties.listCount(), 0);
  h.verifyAllConsumed();
  f.unload();
}

TEST_F(InsulationEditListFormTest, ChangedDataIsWrittenToTheLocalDatabase) {
  InsulationEditListForm f(h);
  f.show();
  User& u = h.user();
  u.select(f.LST_Insulation, "Foam");
  h.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& w, User& u) {
    EXPECT_EQ(w.TXT_Name.text(), "Foam");
    EXPECT_EQ(w.TXT_MaxTemp.text(), "300");
    u.type(w.TXT_MaxTemp, "350");
    u.click(w.BTN_OK);
  });
  u.click(f.BTN_ChangeInsulationConstants);
  EXPECT_EQ(f.LST_Properties.list(0), "Max Temperature= 350 (deg. F)");
  // Loaded into a fresh object, so 350 has to come from the database and not from what the window
  // still holds.
  CInsulation reread;
  std::int16_t err = 0;
  CUSTOM::ReadInsulationNames();
  CUSTOM::LoadCustomInsulation("Foam", reread, 0, err);
  ASSERT_EQ(err, 0);
  EXPECT_FLOAT_EQ(reread.Properties.MaxTemp, 350.0f);
  // The constants that were not touched must survive the rewrite: index 1 is the conductivity,
  // index 0 the density.
  EXPECT_FLOAT_EQ(reread.Properties.CurveFitConstant(1, 0), 0.02f);
  EXPECT_FLOAT_EQ(reread.Properties.CurveFitConstant(0, 0), 2.0f);
  h.verifyAllConsumed();
  f.unload();
}

// Show Graph needs a chosen insulation and draws its conductivity over its temperature range with
// one point more than the table size.
TEST_F(InsulationEditListFormTest, ShowGraphDrawsTheConductivityOfTheChosenInsulation) {
  // 50 intervals give 51 points, and 300 / 50 = 6 degrees between them, so point 25 lies at 150.
  COMPDATA::GeneralPrefs.MaxDataPointsInTables = 50;
  InsulationEditListForm f(h);
  f.show();
  User& u = h.user();
  h.expectMessage("No Insulation is currently selected.", ui::MsgOK);
  u.click(f.BTN_Graph);
  u.select(f.LST_Insulation, "Foam");
  h.onModal<QuickGraphForm>([](QuickGraphForm& g, User& gu) {
    EXPECT_EQ(g.LBL_Text[0].caption(), "Foam");
    EXPECT_EQ(g.LBL_Text[1].caption(), "Polynomial, k (Btu/hr-ft-R) vs. Temperature (deg. F)");
    EXPECT_EQ(g.LBL_Text[3].caption(), "a: 0.02");
    ASSERT_EQ(g.GRA_Curve.model.series.size(), 1u);
    const auto& points = g.GRA_Curve.model.series[0].points;
    ASSERT_EQ(points.size(), 51u);
    EXPECT_EQ(points.front().x, 0.0);
    EXPECT_NEAR(points[25].x, 150.0, 1e-3);  // steps of 6 degrees
    EXPECT_NEAR(points.back().x, 300.0, 1e-3);
    // Foam has just the constant term, so the polynomial is a flat line at 0.02.
    for (const auto& p : points) EXPECT_NEAR(p.y, 0.02, 1e-7);
    gu.click(g.BTN_Close);
  });
  u.click(f.BTN_Graph);
  h.verifyAllConsumed();
  f.unload();
}

}  // namespace
