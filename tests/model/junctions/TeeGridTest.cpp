// The tee or wye's rows of the global junction edit grid, pop-up lines and listing columns.
#include "model/junctions/CJctTeeWye.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// Fills the edit grid from a tee, copies the ticked rows into a second tee and compares the two
// records, then looks at the pop-up lines and listing cells for the same fields. Grid rows and
// listing columns are addressed by one set of numbers, such as 103 for the angle. The three
// outputs treat a value differently, which is what the tests pin down.
class TeeGridTest : public GridFixture {};

TEST_F(TeeGridTest, GridShowsOneElevationAndCopiesBack) {
  CJctCommon& sourceJct = Real(7, 1);
  sourceJct.SetElevationUnits("feet");
  sourceJct.SetElevation(5.0f);
  auto& s = Type<CJctTeeWye>(sourceJct);
  s.TYType = 3;
  s.Angle = 45;
  s.LossType = 0;
  s.SetOptimizeFlag(2);
  sourceJct.FillEditGrid(grid);
  EXPECT_EQ(JctGridRows::FindLabelRow(grid, "Elevation"), 2);
  EXPECT_EQ(JctGridRows::FindLabelRow(grid, "Outlet Elevation"), -1);
  EXPECT_EQ(ValueOf(103), "45 degrees");
  EXPECT_EQ(ValueOf(105), "Vozidi 2.0 (post-loss)");
  EXPECT_EQ(ValueOf(102), "Symmetrical Wye");

  CJctCommon& targetJct = Real(7, 2);
  EXPECT_FALSE(CopyAll(sourceJct, targetJct));
  EXPECT_EQ(Type<CJctTeeWye>(targetJct).BuildJctTypeData(false), s.BuildJctTypeData(false));
  EXPECT_EQ(targetJct.Elevation(), 5.0f);

  // Empty the grid before the second fill, or the angle row of the first one would still be found.
  // An angle of 0 gets no row, though its listing cell shows "0".
  grid.setRows(0);
  s.Angle = 0;
  s.FillJctTypeGrid(grid, sourceJct);
  EXPECT_EQ(RowOf(103), -1);
}

TEST_F(TeeGridTest, PopUpListsThePipesOnlyInTheShortForm) {
  CJctCommon& jct = Real(7, 1);
  auto& tee = Type<CJctTeeWye>(jct);
  tee.SetPipeOrder(jct, 4, -7, 9);
  ASSERT_EQ(jct.PipeNumber(2), -7);
  EXPECT_EQ(tee.FillJctTypePopUp(0, jct),
            (std::vector<std::string>{"Tee - Sharp, Straight Run", "Angle= 90 degrees", "Loss Type= Simple (no loss)",
                                      "Pipe A: 4", "Pipe B: 7", "Pipe C: 9", "Optimization Level= None"}));
  // Form 2 drops the three pipe lines, so seven lines become four. Where pipes are listed, -7
  // appears as 7 without its sign.
  EXPECT_EQ(tee.FillJctTypePopUp(2, jct).size(), 4u);
  EXPECT_EQ(Cells(jct, 104), std::vector<std::string>{"4, 7, 9"});
  tee.Angle = 0;
  tee.LossType = 0;
  EXPECT_EQ(Cells(jct, 103), std::vector<std::string>{"0"});
  EXPECT_EQ(Cells(jct, 105), std::vector<std::string>{"Detailed"});
}

}  // namespace
