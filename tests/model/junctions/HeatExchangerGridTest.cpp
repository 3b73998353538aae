// The heat exchanger's rows of the global junction edit grid, pop-up lines and listing columns.
#include "model/junctions/CJctHeatExch.h"
#include "model/pipes/CPipe.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// Fills the edit grid, the pop-up lines and the listing cells from type 15 junctions and compares
// their texts by row or column id. The copy tests tick rows, copy them into a second junction and
// then look at single fields, the rebuilt tube object or the whole record. The grid host's
// heat-transfer switch decides whether the thermal rows appear, so tests that need them turn it on
// before they fill or copy.
class HeatExchangerGridTest : public GridFixture {
 protected:
  CJctHeatExch& Hex(CJctCommon& jct) { return Type<CJctHeatExch>(jct); }
  // A tube-bundle exchanger with the optional tube values at zero.
  CJctHeatExch& Tubes(CJctCommon& jct) {
    CJctHeatExch& h = Hex(jct);
    h.LossTypeValue = 4;
    h.TubeMaterial = "Steel";
    h.RoughnessType = 7;
    h.TotalNumTubes = 40;
    h.NumPasses = 2;
    h.TubeLengthPerPass = 3.0f;
    h.TubeLengthUnits = "m";
    return h;
  }
};

TEST_F(HeatExchangerGridTest, LossRowsAndTheThermalSectionFollowTheModel) {
  CJctCommon& jct = Real(15, 1);
  CJctHeatExch& h = Hex(jct);
  h.SetLossValueUser(-1.0f);
  jct.SetSpecialCondition(0);
  h.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(RowOf(102), -1);  // an unset constant loss shows no row
  EXPECT_EQ(RowOf(106), -1);  // no heat transfer: no thermal section, no design factor
  EXPECT_EQ(RowOf(114), -1);
  EXPECT_EQ(ValueOf(101), "None");
  EXPECT_EQ(ValueOf(116), "None");
  EXPECT_EQ(h.FillJctTypePopUp(0, jct), std::vector<std::string>{"Optimization Level= None"});

  gridHost.HeatTransfer = true;
  // Comma becomes the decimal sign, so the two constants below read "1,5:2" with a colon between
  // them. The fixture's TearDown puts the default signs back.
  COMMON::SetRegionalSettings(",", ".");
  h.LossTypeValue = 2;
  h.CurveFitType = 1;
  h.NumCurveFitConsts = 2;
  h.SetCurveFitConstant(0, 1.5f);
  h.SetCurveFitConstant(1, 2.0f);
  // For configuration 7 the HeatRate field holds a temperature, which is why the pop-up shows it
  // as a discharge temperature.
  h.HexType = 7;
  h.HeatRate = 350.0f;
  h.HeatRateUnits = "deg. F";
  jct.SetSpecialCondition(2);
  // RowOf returns the first match, so rows left from the first fill would hide the new ones.
  grid.setRows(0);
  h.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(105), "1,5:2");
  EXPECT_EQ(ValueOf(108), "350 deg. F");
  EXPECT_EQ(ValueOf(101), "No Heat Transfer");
  EXPECT_EQ(ValueOf(114), "1");
  const std::vector<std::string> lines = h.FillJctTypePopUp(0, jct);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Constants= 1,5:2"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Discharge Temperature= 350 deg. F"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Special Condition: No Heat Transfer"), lines.end());
  // A design factor of 1 has its grid row (114) but is left out of the pop-up.
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Design Factor Heat Transfer= 1"), lines.end());
  // Both columns read the one heat-rate field.
  EXPECT_EQ(Cells(jct, 107), (std::vector<std::string>{"350", "deg. F"}));
  EXPECT_EQ(Cells(jct, 108), (std::vector<std::string>{"350", "deg. F"}));
}

TEST_F(HeatExchangerGridTest, TubeLinesOmitZeroOptionsOnlyInTheWorkspacePopUp) {
  CJctCommon& jct = Real(15, 1);
  Tubes(jct);
  const auto has = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // The first argument sets the level of detail: 0 gives the workspace pop-up, 1 the fuller list
  // that keeps zero values.
  const std::vector<std::string> workspace = Hex(jct).FillJctTypePopUp(0, jct);
  const std::vector<std::string> level1 = Hex(jct).FillJctTypePopUp(1, jct);
  for (const char* line : {"Scaling Factor= 0%", "Percent Blocked Tubes= 0", "Tube Fittings & Losses= 0"}) {
    EXPECT_FALSE(has(workspace, line)) << line;
    EXPECT_TRUE(has(level1, line)) << line;
  }
  EXPECT_TRUE(has(workspace, "Roughness= Frictionless"));
  EXPECT_TRUE(has(workspace, "Tube Length= 3 m"));
  Hex(jct).FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(102), "Tube Configuration");
  EXPECT_EQ(ValueOf(122), "40");
  // The unit cell of a frictionless tube is empty but still present, so the cells that follow keep
  // their columns.
  EXPECT_EQ(Cells(jct, 120), (std::vector<std::string>{"Unspecified", "Frictionless", ""}));
}

TEST_F(HeatExchangerGridTest, CopiedThermalRowsBringTheConfigurationWhereTheTargetHasNone) {
  gridHost.HeatTransfer = true;
  CJctCommon& sourceJct = Real(15, 1);
  CJctHeatExch& s = Hex(sourceJct);
  s.HexType = 0;
  s.HeatRate = 10.0f;
  s.HeatRateUnits = "kW";
  s.SecondArea = 5.0f;
  s.SecondAreaUnits = "m2";
  struct Case {
    std::int16_t row;
    std::int16_t targetType;
    std::int16_t sourceType;
    std::int16_t expected;
  };
  // Reading the third case: ticking row 112 alone turns a target of configuration 7 into the
  // source's configuration 2. The second case starts with both at 2 and must leave it so.
  const Case cases[] = {{107, 2, 0, 0}, {112, 2, 2, 2}, {112, 7, 2, 2}, {112, 7, 5, 5}};
  std::int16_t number = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    s.HexType = c.sourceType;
    // Each case gets a fresh target. The junction list holds pointers, so sourceJct and s stay
    // valid as it grows.
    CJctCommon& targetJct = Real(15, number++);
    Hex(targetJct).HexType = c.targetType;
    TickedOnly({c.row});
    targetJct.CopyDataFromGrid(sourceJct, grid);
    EXPECT_EQ(Hex(targetJct).HexType, c.expected);
  }
}

TEST_F(HeatExchangerGridTest, CopiedTubeRowsRebuildTheSolverTube) {
  CJctCommon& sourceJct = Real(15, 1);
  CJctHeatExch& s = Tubes(sourceJct);
  s.TubeID = 1.0f;
  s.TubeIDUnits = "inches";
  CJctCommon& targetJct = Real(15, 2);
  CJctHeatExch& t = Hex(targetJct);
  t.LossTypeValue = 4;
  // Builds a tube from the target's own data first, so the check after the copy shows that it was
  // rebuilt and not merely created.
  t.SetupHexTubeObj();
  ASSERT_NE(t.HexTubeObj(), nullptr);
  TickedOnly({119});
  targetJct.CopyDataFromGrid(sourceJct, grid);
  // The pointer is fetched again because the rebuild may have replaced the object seen before the
  // copy.
  ASSERT_NE(t.HexTubeObj(), nullptr);
  EXPECT_EQ(t.HexTubeObj()->Material, "Steel");
  EXPECT_EQ(t.TubeIDUnits, "inches");
}

TEST_F(HeatExchangerGridTest, FillThenCopyGivesTheSameExchanger) {
  gridHost.HeatTransfer = true;
  CJctCommon& sourceJct = Real(15, 1);
  CJctHeatExch& s = Tubes(sourceJct);
  s.HexType = 3;
  s.SecondFlowRate = 2.0f;
  s.SecondFlowRateUnits = "kg/sec";
  s.SecondArea = 4.0f;
  s.SecondAreaUnits = "m2";
  s.DesignFactorHeatTransfer = 0.9f;
  s.ScaleFactor = 5.0f;
  s.SetBaseAreaType(3);
  s.SetBaseAreaUnits("inches");
  s.SetBaseAreaValue(6.0f);
  s.SetOptimizeFlag(2);
  CJctCommon& targetJct = Real(15, 2);
  CopyAll(sourceJct, targetJct);
  // Comparing whole records also covers fields that no single check names; a value that a row
  // fails to carry over shows up as a difference.
  EXPECT_EQ(Hex(targetJct).BuildJctTypeData(false), s.BuildJctTypeData(false));
}

TEST_F(HeatExchangerGridTest, ListingColumnsAndTheirChoice) {
  CJctCommon& jct = Real(15, 1);
  CJctHeatExch& h = Hex(jct);
  h.SetLossValueUser(2.0f);
  EXPECT_EQ(Cells(jct, 102), std::vector<std::string>{"K Constant"});
  // Columns that do not apply to a constant loss still return their full number of empty cells,
  // four here and five for the curve constants.
  EXPECT_EQ(Cells(jct, 104), std::vector<std::string>(4, ""));
  EXPECT_EQ(Cells(jct, 105), std::vector<std::string>(5, ""));
  h.LossTypeValue = 3;
  h.NumCurveFitConsts = 3;
  for (std::int16_t i = 0; i < 3; ++i) h.SetCurveFitConstant(i, static_cast<float>(i + 1));
  // Constants beyond the three in use are listed as 0, so the width stays at five.
  EXPECT_EQ(Cells(jct, 105), (std::vector<std::string>{"1", "2", "3", "0", "0"}));
  EXPECT_EQ(Cells(jct, 130), std::vector<std::string>{"Not Used"});
  EXPECT_EQ(Headers(jct, 119).size(), 5u);
  EXPECT_EQ(Cells(jct, 119).size(), 5u);
  // Headers and cells are built by separate methods; unequal counts would shift the columns that
  // come after.
  EXPECT_EQ(Headers(jct, 118).size(), Cells(jct, 118).size());
  EXPECT_EQ(h.MDSelectionItems().size(), 28u);
}

}  // namespace
