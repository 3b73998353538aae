// The three-way valve's rows of the global junction edit grid, pop-up lines and listing columns.
#include "model/junctions/CJctThreeWayValve.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// Copies three-way valve rows between two junctions through the grid and checks what the target
// works out for itself. The opening, the two Cv values and the special condition depend on each
// other: a copied opening looks up Cv in the target's table, and the Cv values decide the
// condition. Pop-up lines and listing cells are then compared for set and unset values.
class ThreeWayGridTest : public GridFixture {};

TEST_F(ThreeWayGridTest, FillThenCopyGivesTheSameValve) {
  CJctCommon& sourceJct = Real(27, 1);
  auto& s = Type<CJctThreeWayValve>(sourceJct);
  s.PctOpen = 40.0f;
  s.AddOpenPct(0.0f, 0.0f, 0.0f, 10.0f, 1.0f);
  s.AddOpenPct(100.0f, 20.0f, 2.0f, 0.0f, 0.0f);
  // Halfway values must fit the table, since a copied opening looks them up again: 0.4 * 20 = 8
  // for path 1 and 10 - 0.4 * 10 = 6 for path 2. Other values would make the two records differ.
  s.SetCv1(8.0f);  // the table at 40 %
  s.SetCv2(6.0f);
  s.OptimizeLevel = 5;
  s.Constraints.AddConstraint("X");
  s.EditEvents().AbsoluteTime = 3;
  s.EditEvents().EventParameter[1] = 2;
  s.AddTransientData(1, 0.0f, 40.0f);
  s.AddTransientData(1, 60.0f, 80.0f);
  CJctCommon& targetJct = Real(27, 2);
  EXPECT_FALSE(CopyAll(sourceJct, targetJct));
  auto& t = Type<CJctThreeWayValve>(targetJct);
  EXPECT_EQ(t.BuildJctTypeData(false), s.BuildJctTypeData(false));
}

TEST_F(ThreeWayGridTest, OpenPercentageRederivesCvFromTheTargetsOwnTable) {
  CJctCommon& sourceJct = Real(27, 1);
  Type<CJctThreeWayValve>(sourceJct).PctOpen = 30.0f;
  CJctCommon& targetJct = Real(27, 2);
  auto& t = Type<CJctThreeWayValve>(targetJct);
  t.AddOpenPct(0.0f, 0.0f, 0.0f, 100.0f, 1.0f);
  t.AddOpenPct(100.0f, 100.0f, 1.0f, 0.0f, 0.0f);
  // With the opening row alone ticked, the target keeps its own table. At 30 percent that table
  // gives 30 for path 1 and 100 - 30 = 70 for path 2.
  TickedOnly({102});
  targetJct.CopyDataFromGrid(sourceJct, grid);
  EXPECT_NEAR(t.Cv1(), 30.0f, 1e-4);
  EXPECT_NEAR(t.Cv2(), 70.0f, 1e-4);
}

TEST_F(ThreeWayGridTest, SpecialConditionFollowsTheCvAfterTheCommonRows) {
  CJctCommon& sourceJct = Real(27, 1);
  sourceJct.SetSpecialCondition(1);
  CJctCommon& targetJct = Real(27, 2);
  auto& t = Type<CJctThreeWayValve>(targetJct);
  t.SetCv1(5.0f);
  t.SetCv2(6.0f);
  TickedOnly({101});
  targetJct.CopyDataFromGrid(sourceJct, grid);
  // The copied row brings condition 1, but the target's Cv values 5 and 6 leave both paths open.
  // The result 0 shows that the condition is derived after the common rows are copied.
  EXPECT_EQ(targetJct.SpecialCondition(), 0);
}

TEST_F(ThreeWayGridTest, PopUpOfANewValve) {
  CJctCommon& jct = Real(27, 1);
  auto& v = Type<CJctThreeWayValve>(jct);
  jct.SetSpecialCondition(0);
  EXPECT_EQ(v.FillJctTypePopUp(0, jct), (std::vector<std::string>{"Optimization Level= None", "# Constraints= 0"}));
  EXPECT_EQ(v.FillJctTypePopUp(2, jct),
            (std::vector<std::string>{"Special Condition: None", "First Event Undefined", "Second Event Undefined",
                                      "Transient Initiation: Start Time", "First Transient Data = None",
                                      "Second Transient Data = None", "Repeat Transient= No",
                                      "No Transient Special Condition", "Optimization Level= None",
                                      "# Constraints= 0"}));
  // The count follows the latest call: ten lines for form 2, where form 0 gave two.
  EXPECT_EQ(v.NumJctTypePopUpLines, 10);
}

TEST_F(ThreeWayGridTest, RowsAndListingCells) {
  CJctCommon& jct = Real(27, 1);
  auto& v = Type<CJctThreeWayValve>(jct);
  jct.SetSpecialCondition(3);
  v.TransientSpecialCondition = 1;
  v.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(102), "Unspecified");
  EXPECT_EQ(ValueOf(101), "Split Pipe #1 Closed");
  EXPECT_EQ(grid.textMatrix(RowOf(113), 3), "Ignore Transient Data");
  EXPECT_EQ(ValueOf(113), "Ignore Transient Data");
  // A Cv of -1 means not set and gives an empty cell, so the column stays in place; 12 is shown as
  // it is.
  v.SetCv1(-1.0f);
  v.SetCv2(12.0f);
  EXPECT_EQ(Cells(jct, 104), std::vector<std::string>{""});
  EXPECT_EQ(Cells(jct, 105), std::vector<std::string>{"12"});
  EXPECT_EQ(Cells(jct, 113), std::vector<std::string>{"Ignore Transient"});
  EXPECT_EQ(Headers(jct, 104), std::vector<std::string>{"Cv\nPipe #1"});
}

}  // namespace
