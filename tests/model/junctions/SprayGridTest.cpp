// The spray discharge's rows of the global junction edit grid, pop-up lines and listing columns.
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctSpray.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// Fills the edit grid from one spray discharge, ticks chosen rows and copies those to a second
// one. Rows are addressed by number, and a ticked row may bring along more than one field. The
// copy returns false when it goes through and true when it has put lines in the target's error
// list.
class SprayGridTest : public GridFixture {};

TEST_F(SprayGridTest, RowsPopUpAndCopy) {
  CJctCommon& sourceJct = Real(16, 1);
  auto& s = Type<CJctSpray>(sourceJct);
  sourceJct.SetSpecialCondition(0);
  s.LossType = 0;
  s.LossValue = 0.6f;
  EXPECT_EQ(s.FillJctTypePopUp(0, sourceJct),
            (std::vector<std::string>{"Cd= 0.6", "Optimization Level= None", "# Constraints= 0"}));
  s.SprayType = 1;
  s.SpargerHoles = 12;
  s.FlowArea = 0.5f;
  s.FlowAreaUnits = "inches2";
  s.ExitPressure = 14.7f;
  s.ExitPressureUnits = "psia";
  s.FillJctTypeGrid(grid, sourceJct);
  EXPECT_EQ(ValueOf(103), "Cd = 0.6");
  EXPECT_EQ(ValueOf(107), "14.7 psia");
  EXPECT_EQ(grid.textMatrix(RowOf(109), 3), "Flow Area Per Hole");
  EXPECT_EQ(Cells(sourceJct, 112), std::vector<std::string>{"12"});

  CJctCommon& targetJct = Real(16, 2);
  auto& t = Type<CJctSpray>(targetJct);
  // Row 112, which shows the number of holes, is not ticked, yet the 12 holes are expected in the
  // target: they travel with the ticked rows.
  TickedOnly({103, 107, 109});
  EXPECT_FALSE(targetJct.CopyDataFromGrid(sourceJct, grid));
  EXPECT_EQ(t.LossValue, 0.6f);
  EXPECT_EQ(t.SpargerHoles, 12);
  EXPECT_EQ(t.ExitPressureUnits, "psia");
  EXPECT_EQ(t.FlowAreaUnits, "inches2");
}

TEST_F(SprayGridTest, FirstTableIsCheckedSecondIsNot) {
  CJctCommon& sourceJct = Real(16, 1);
  auto& s = Type<CJctSpray>(sourceJct);
  for (std::int16_t k = 0; k <= 1; ++k) {
    s.AddTransientData(k, 0.0f, 1.0f);
    s.AddTransientData(k, 9.0f, 2.0f);
    s.TransientData(k)->SetYUnits(1, "psia");
  }
  CJctCommon& targetJct = Real(16, 7);
  auto& t = Type<CJctSpray>(targetJct);
  t.FlowAreaUnits = "inches2";
  TickedOnly({118, 119});
  // The target refuses the table of index 0 and explains why in three error lines, naming itself
  // as J7, but the table of index 1 is still copied.
  EXPECT_TRUE(targetJct.CopyDataFromGrid(sourceJct, grid));
  EXPECT_FALSE(JctGridRows::TableVaries(t, 0));
  EXPECT_TRUE(JctGridRows::TableVaries(t, 1));
  ASSERT_EQ(targetJct.GetNumErrorArray(), 3);
  EXPECT_EQ(targetJct.GetErrorArray(3), "  -- on the Loss Model tab, or by applying changes to the J7 Flow Area.");
}

}  // namespace
