// The area change's and the general component's rows of the global junction edit grid, pop-up
// lines and listing columns.
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/CJctVenturi.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// Loss-component junctions are given known values, read back from the global edit grid, the pop-up
// lines and the listing cells, and copied to one another through ticked grid rows. FillJctTypeGrid
// writes a junction's rows into the fixture's shared grid, where ValueOf and RowOf look them up by
// row number. A copy is called on the target junction, with the source and the grid as arguments,
// after TickedOnly has picked the rows to apply. A value that is not given can show up as a
// missing row or an empty cell.
class LossComponentGridTest : public GridFixture {};

TEST_F(LossComponentGridTest, AreaChangeRowsLinesAndCells) {
  CJctCommon& jct = Real(5, 1);
  auto& a = Type<CJctAreaChange>(jct);
  a.ACType = 0;
  a.Transition = 1;
  a.Angle = 30.0f;
  a.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(102), "Conical");
  EXPECT_EQ(ValueOf(103), "30 degrees");
  EXPECT_EQ(RowOf(104), -1);
  const std::vector<std::string> lines = a.FillJctTypePopUp(0, jct);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Geometry: Conical Expansion");
  EXPECT_EQ(lines[1], "Angle= 30 degrees");
  // Mode 2 names the geometry alone, while mode 0 above adds the transition, so the two modes
  // cannot share one text.
  EXPECT_EQ(a.FillJctTypePopUp(2, jct)[0], "Geometry: Conical");
  // A listing cell rounds, so 12.3456 becomes "12.346", and drops the word "degrees" that the grid
  // row carries. The negative angle counts as not given and leaves the cell empty.
  const std::pair<float, const char*> angles[] = {{7.5f, "7.5"}, {12.3456f, "12.346"}, {-1.0f, ""}};
  for (const auto& [angle, text] : angles) {
    a.Angle = angle;
    EXPECT_EQ(Cells(jct, 103), std::vector<std::string>{text}) << angle;
  }
  EXPECT_EQ(Cells(jct, 105), std::vector<std::string>{"Expansion"});
}

TEST_F(LossComponentGridTest, AreaChangeGeometryRowCarriesTheAngle) {
  CJctCommon& sourceJct = Real(5, 1);
  auto& s = Type<CJctAreaChange>(sourceJct);
  s.ACType = 0;
  s.Angle = 45.0f;
  CJctCommon& targetJct = Real(5, 2);
  auto& t = Type<CJctAreaChange>(targetJct);
  t.ACType = 1;
  // The angle's own row, 103, stays unticked, so the 45 degrees can reach the target only through
  // the geometry row.
  TickedOnly({102});
  targetJct.CopyDataFromGrid(sourceJct, grid);
  EXPECT_EQ(t.ACType, 0);
  EXPECT_EQ(t.Angle, 45.0f);
}

TEST_F(LossComponentGridTest, GeneralComponentRowsLinesAndCopy) {
  CJctCommon& jct = Real(20, 1);
  auto& g = Type<CJctGenComp>(jct);
  jct.SetSpecialCondition(0);
  // A loss of 0 is a real value and is listed as "K= 0"; only a negative one counts as not given.
  g.SetLossValueUser(0.0f);
  EXPECT_EQ(g.FillJctTypePopUp(0, jct),
            (std::vector<std::string>{"K= 0", "Optimization Level= None", "# Constraints= 0"}));
  jct.SetSpecialCondition(1);
  g.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(101), "Closed");
  EXPECT_EQ(g.FillJctTypePopUp(0, jct).front(), "Special Condition: Closed");

  CJctCommon& sourceJct = Real(20, 2);
  Type<CJctGenComp>(sourceJct).LossTypeValue = 0;
  Type<CJctGenComp>(sourceJct).SetLossValueUser(4.0f);
  // The source's 4.0 must not come across while its LossTypeValue is 0. The target held a loss of
  // 0 until now, so the -1 checked below is written by the copy itself.
  TickedOnly({102});
  jct.CopyDataFromGrid(sourceJct, grid);
  EXPECT_EQ(g.LossTypeValue, 1);
  EXPECT_EQ(g.LossValueUser(), -1.0f);
  EXPECT_EQ(Cells(jct, 106), (std::vector<std::string>{"", ""}));
}

TEST_F(LossComponentGridTest, FillThenCopyGivesTheSameComponent) {
  for (std::int16_t type : {5, 20, 13, 14, 6}) {
    SCOPED_TRACE(type);
    CJctCommon& sourceJct = Real(type, 1);
    auto& s = Type<CJctLossComp>(sourceJct);
    // With selector 3 the 6 inches are a diameter, so value, units and selector must all arrive
    // for the base area to be the same.
    s.SetBaseAreaType(3);
    s.SetBaseAreaUnits("inches");
    s.SetBaseAreaValue(6.0f);
    s.SetOptimizeFlag(3);
    if (type == 5) {
      Type<CJctAreaChange>(sourceJct).ACType = 2;
      s.SetLossValueUser(0.4f);
    } else if (type == 6) {
      auto& b = Type<CJctElbow>(sourceJct);
      b.ElbowType = 3;
      b.Angle = 45.0f;
      s.SetLossValueUser(0.3f);
    } else if (type == 14) {
      auto& sc = Type<CJctScreen>(sourceJct);
      sc.ScreenType = 4;
      sc.SetLossType(1);
      sc.SetFlowArea(5.0f);
      sc.SetFlowAreaUnits("inches2");
      s.SetLossValueUser(1.8f);
    } else if (type == 13) {
      auto& v = Type<CJctVenturi>(sourceJct);
      v.FlowArea = 2.0f;
      v.FlowAreaUnits = "inches2";
      v.RestrictedArea = 1.0f;
      v.RestrictedAreaUnits = "inches2";
      s.SetLossValueUser(0.95f);
    } else {
      Type<CJctGenComp>(sourceJct).LossTypeValue = 1;
      s.SetLossValueUser(2.5f);
      s.AddConstraint("G");
    }
    CJctCommon& targetJct = Real(type, 2);
    EXPECT_FALSE(CopyAll(sourceJct, targetJct));
    // Comparing the record text covers the whole type part at once. A field that the rows fail to
    // carry is noticed only if the source holds something other than the target's default, hence
    // the unusual values above.
    EXPECT_EQ(targetJct.SpecificJunctionType()->BuildJctTypeData(false), s.BuildJctTypeData(false));
  }
}

TEST_F(LossComponentGridTest, VenturiLinesCellsAndConstraintActions) {
  CJctCommon& jct = Real(13, 1);
  auto& v = Type<CJctVenturi>(jct);
  v.SetLossValueUser(0.0f);
  EXPECT_EQ(v.FillJctTypePopUp(0, jct),
            (std::vector<std::string>{"Cd= 0", "Optimization Level= None", "# Constraints= 0"}));
  EXPECT_EQ(v.NumJctTypePopUpLines, 3);
  // Unlike the 0 above, which is listed as "Cd= 0", -1 means that no coefficient is given.
  v.SetLossValueUser(-1.0f);
  v.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(RowOf(102), -1);
  EXPECT_EQ(Cells(jct, 102), std::vector<std::string>{""});

  CJctCommon& sourceJct = Real(13, 2);
  Type<CJctVenturi>(sourceJct).AddConstraint("A");
  Type<CJctVenturi>(sourceJct).AddConstraint("B");
  v.AddConstraint("B");
  // The actions work on the same target one after the other, each starting from the list the last
  // one left: one constraint after Replace All, still one after Update, two after Add. Reordering
  // the table changes the expected counts.
  const std::pair<const char*, std::int16_t> actions[] = {{"Replace All", 1}, {"Update", 1}, {"Add", 2}};
  for (const auto& [action, count] : actions) {
    TickedOnly({110}, action);
    jct.CopyDataFromGrid(sourceJct, grid);
    EXPECT_EQ(v.NumConstraints(), count) << action;
  }
}

TEST_F(LossComponentGridTest, StandardScreenShowsNoLoss) {
  CJctCommon& jct = Real(14, 1);
  auto& sc = Type<CJctScreen>(jct);
  sc.ScreenType = 2;
  sc.SetLossType(1);
  sc.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(106), "Circular Wire Screen");
  EXPECT_EQ(RowOf(102), -1);
  const std::vector<std::string> lines = sc.FillJctTypePopUp(0, jct);
  EXPECT_EQ(lines.front(), "Screen Type: Circular Wire Screen");
  // The listing has its own wording for the screen type, so the same ScreenType reads differently
  // here and in the grid.
  EXPECT_EQ(Cells(jct, 106), std::vector<std::string>{"Wire Mesh"});
}

TEST_F(LossComponentGridTest, BendLinesAndCells) {
  CJctCommon& jct = Real(6, 1);
  auto& b = Type<CJctElbow>(jct);
  b.ElbowType = 0;
  b.R_D = 1.5f;
  b.Angle = 22.5f;
  b.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(102), "Smooth Bend");
  EXPECT_EQ(ValueOf(103), "1.5");
  EXPECT_EQ(RowOf(105), -1);
  const std::vector<std::string> lines = b.FillJctTypePopUp(0, jct);
  // Only the leading three lines are pinned down; what follows them is left open. The bend's angle
  // is listed without a unit, unlike the area change's.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            (std::vector<std::string>{"Bend Type: Smooth Bend", "r/D= 1.5", "Angle= 22.5"}));
  EXPECT_EQ(Cells(jct, 104), std::vector<std::string>{"22.5"});
  EXPECT_EQ(Cells(jct, 102), std::vector<std::string>{"Smooth Bend"});
}

}  // namespace
