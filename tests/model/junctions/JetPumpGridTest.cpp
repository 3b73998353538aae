// The jet pump's rows of the global junction edit grid.
#include "model/junctions/CJctJetPump.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// Fills an edit grid from one jet pump, looks its rows up by parameter number, then copies the
// rows to a second jet pump and compares the two type parts.
class JetPumpGridTest : public GridFixture {};

TEST_F(JetPumpGridTest, RowsShowWhatIsGivenAndCopyBack) {
  CJctCommon& sourceJct = Real(18, 1);
  auto& s = Type<CJctJetPump>(sourceJct);
  s.PRatioZeroFlowRatio = 0.0f;
  s.PRatioMaxFlowRatio = 0.2f;
  s.SupplyFlow = 5.0f;
  sourceJct.SetSpecialCondition(-1);
  s.FillJctTypeGrid(grid, sourceJct);
  // A ratio of zero counts as not given, so the row shows a word instead of 0.
  EXPECT_EQ(ValueOf(102), "Unspecified");
  EXPECT_EQ(ValueOf(103), "0.2");
  EXPECT_EQ(ValueOf(105), "Unspecified");
  EXPECT_EQ(RowOf(107), -1);
  EXPECT_EQ(RowOf(101), -1);
  gridHost.HeatTransfer = true;
  // The old rows are removed so that the lookup of 107 can find only the new filling.
  grid.setRows(0);
  s.FillJctTypeGrid(grid, sourceJct);
  EXPECT_EQ(ValueOf(107), "Unspecified");

  s.SupplyFlowUnits = "gal/min";
  s.SupplyPressure = 80.0f;
  s.SupplyPressureUnits = "psig";
  s.MaxFlowRatio = 1.5f;
  s.SetOptimizeFlag(3);
  CJctCommon& targetJct = Real(18, 2);
  CopyAll(sourceJct, targetJct);
  EXPECT_EQ(Type<CJctJetPump>(targetJct).BuildJctTypeData(false), s.BuildJctTypeData(false));
}

}  // namespace
