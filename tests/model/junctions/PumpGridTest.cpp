// The pump's rows of the global junction edit grid, pop-up lines and listing columns.
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "workspace/WORKMOD.h"
#include "model/junctions/CJctPump.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// Fills a grid, a pop-up or a listing from a pump junction, and copies ticked grid rows from a
// source pump to a target pump. Rows and columns are found by item number, and the expected text
// is compared in full. For copying, the source and target are set up differently, only the row
// under test is ticked, and the target is then examined both for what arrived and for what had to
// change with it. Pumps start without configurations, so tests that need a head curve have the
// fixture add one.
class PumpGridTest : public GridFixture {
 protected:
  // A curve pump with one configuration whose head constants are given.
  static CPumpConfiguration& OneConfig(CJctPump& p, std::vector<float> head) {
    p.SetPumpType(0);
    p.AddPumpConfig();
    // Configurations are counted from one. The pump is expected to have none beforehand, so that
    // number 1 is the one just added.
    p.CurrentConfig = 1;
    CPumpConfiguration& c = *p.PumpConfig(1);
    c.ConfigName = "None";
    c.CurveFitType = 1;
    // The count has to match the constants written below, since it tells how many of them belong
    // to the curve.
    c.NumCurveFitConsts = static_cast<std::int16_t>(head.size());
    for (std::size_t i = 0; i < head.size(); ++i) c.SetCurveFitConstant(static_cast<std::int16_t>(i), head[i]);
    return c;
  }
};

TEST_F(PumpGridTest, RowsShowCountsImpellerAndConstraints) {
  CJctCommon& jct = Real(17, 1);
  auto& p = Type<CJctPump>(jct);
  // A negative count stands for pumps in series, so -3 is shown as 3 under the series caption.
  p.NumPumps = -3;
  // The grid drops the minus sign of the impeller value and adds the word Unspecified.
  p.SetImpellerData(-10.0f);
  p.AddConstraint("C1");
  p.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(grid.textMatrix(RowOf(140), 3), "Number of Series Pumps");
  EXPECT_EQ(ValueOf(140), "3");
  EXPECT_EQ(ValueOf(141), "10 Unspecified");
  EXPECT_EQ(ValueOf(117), "1 (C1)");
  EXPECT_EQ(ValueOf(104), "No Configurations Defined");
  EXPECT_EQ(ValueOf(106), "100%");

  // The rows of the first fill are removed so that the lookups below can only find rows made for
  // the new state.
  grid.setRows(0);
  // A count of -1 is a single pump, so the row for the number of pumps is left out altogether.
  p.NumPumps = -1;
  p.AddConstraint("C2");
  p.SetControlType(3);
  p.SetControlIfExceeded(2);
  p.ControlValue = 80.0f;
  p.ControlUnits = "psig";
  p.ControlPressureStagnation = 1;
  p.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(RowOf(140), -1);
  // One constraint is shown with its name, but two are shown as a bare count.
  EXPECT_EQ(ValueOf(117), "2");
  EXPECT_EQ(ValueOf(152), "80 psig (Discharge Static)");
  EXPECT_EQ(ValueOf(107), "Only if value below");
  // A controlled pump has no fixed speed to show, so the speed row seen in the first fill is gone.
  EXPECT_EQ(RowOf(106), -1);
}

TEST_F(PumpGridTest, SpeedRowLeavesTheTargetUncontrolled) {
  CJctCommon& sourceJct = Real(17, 1);
  Type<CJctPump>(sourceJct).Speed = 0.8f;
  CJctCommon& targetJct = Real(17, 2);
  auto& t = Type<CJctPump>(targetJct);
  // The target begins under control, so that the 0 expected after the copy shows a real change.
  t.SetControlType(1);
  TickedOnly({106});
  targetJct.CopyDataFromGrid(sourceJct, grid);
  EXPECT_EQ(t.ControlType(), 0);
  EXPECT_EQ(t.Speed, 0.8f);
  // The solver values follow at once: the new speed and no control value.
  EXPECT_EQ(t.SpeedSolver, 0.8f);
  EXPECT_EQ(t.ControlValueSolver, 0.0f);
}

TEST_F(PumpGridTest, FixedFlowModelOntoACurvePumpKeepsItsConfigurations) {
  CJctCommon& sourceJct = Real(17, 1);
  auto& s = Type<CJctPump>(sourceJct);
  s.SetPumpType(1);
  s.DesignFlowHead = 300.0f;
  s.DesignFlowHeadUnits = "gal/min";
  CJctCommon& targetJct = Real(17, 2);
  auto& t = Type<CJctPump>(targetJct);
  OneConfig(t, {100.0f, 0.0f, -0.01f});
  TickedOnly({102});
  targetJct.CopyDataFromGrid(sourceJct, grid);
  EXPECT_EQ(t.PumpType(), 1);
  // The copy leaves the speed at -1 and no impeller variation, since the target no longer runs on
  // its curve. Its configuration stays in place all the same.
  EXPECT_EQ(t.Speed, -1.0f);
  EXPECT_EQ(t.ImpellerVariationType(), 0);
  EXPECT_EQ(t.NumConfigs(), 1);
  EXPECT_EQ(t.DesignFlowHead, 300.0f);
}

TEST_F(PumpGridTest, CurvePumpModelBringsTheConfigurations) {
  CJctCommon& sourceJct = Real(17, 1);
  auto& s = Type<CJctPump>(sourceJct);
  OneConfig(s, {120.0f, -0.2f});
  s.FlowUnits = "gal/min";
  s.PressureUnits = "feet";
  CJctCommon& targetJct = Real(17, 2);
  auto& t = Type<CJctPump>(targetJct);
  TickedOnly({104});
  targetJct.CopyDataFromGrid(sourceJct, grid);
  ASSERT_EQ(t.NumConfigs(), 1);
  EXPECT_EQ(t.CurrentConfig, 1);
  EXPECT_EQ(t.PumpConfig(1)->CurveFitConstant(1), -0.2f);
  EXPECT_EQ(t.FlowUnits, "gal/min");
  // The target must own a separate configuration. If both pumps held the same one, an edit to
  // either would change the other.
  EXPECT_NE(t.PumpConfig(1), s.PumpConfig(1));
}

// One source table: the units its values are given in, and whether a target controlled in ft3/sec
// should take it.
struct PumpTableCase {
  const char* name;
  const char* tableUnits;
  bool copied;
};

TEST_F(PumpGridTest, TimeTablesMustBeInTheControlUnitsOrPercent) {
  const PumpTableCase cases[] = {{"other flow units", "gal/min", false},
                                 {"control units", "ft3/sec", true},
                                 {"percent", "Percent", true}};
  for (const PumpTableCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the junctions of the previous case, so that each case starts with new pumps. Entry 0
    // stays because junctions are numbered from one.
    GLOBAL::JctList.resize(1);
    CJctCommon& sourceJct = Real(17, 1);
    auto& s = Type<CJctPump>(sourceJct);
    s.AddTransientData(0, 0.0f, 1.0f);
    // The second point has a different value, which is what makes the table count as varying once
    // it has been copied.
    s.AddTransientData(0, 9.0f, 2.0f);
    s.TransientData(0)->SetYUnits(1, c.tableUnits);
    CJctCommon& targetJct = Real(17, 8);
    auto& t = Type<CJctPump>(targetJct);
    t.SetControlType(1);
    t.ControlUnits = "ft3/sec";
    TickedOnly({142});
    // The copy returns true when it has something to report, so the result is the opposite of
    // whether the table was taken.
    EXPECT_EQ(targetJct.CopyDataFromGrid(sourceJct, grid), !c.copied);
    EXPECT_EQ(JctGridRows::TableVaries(t, 0), c.copied);
    if (!c.copied) {
      // The messages are read by position, so the test stops here if there are not exactly three.
      ASSERT_EQ(targetJct.GetNumErrorArray(), 3);
      EXPECT_EQ(targetJct.GetErrorArray(1), "Junction J8 - New transient data units (gal/min) do not match original "
                                            "Pump control units (ft3/sec).");
      EXPECT_EQ(targetJct.GetErrorArray(2),
                "  -- Set the transient data units for J8 by selecting the correct Pump control units");
      EXPECT_EQ(targetJct.GetErrorArray(3), "  -- on the Pump Model or Variable Speed tabs, or by applying changes to "
                                            "the J8 Pump control data.");
    }
  }
}

TEST_F(PumpGridTest, ConstraintsAreAddedByTheRowsAction) {
  CJctCommon& sourceJct = Real(17, 1);
  auto& s = Type<CJctPump>(sourceJct);
  s.AddConstraint("B");
  s.AddConstraint("C");
  CJctCommon& targetJct = Real(17, 2);
  auto& t = Type<CJctPump>(targetJct);
  t.AddConstraint("A");
  t.AddConstraint("B");
  TickedOnly({117}, "Add");
  targetJct.CopyDataFromGrid(sourceJct, grid);
  // Adding B and C to A and B gives A, B and C: the name both pumps share is not entered twice,
  // and the new one goes to the end.
  ASSERT_EQ(t.NumConstraints(), 3);
  EXPECT_EQ(t.ConstraintName(3), "C");
}

TEST_F(PumpGridTest, PopUpLines) {
  CJctCommon& jct = Real(17, 1);
  auto& p = Type<CJctPump>(jct);
  jct.SetSpecialCondition(0);
  std::vector<std::string> lines = p.FillJctTypePopUp(0, jct);
  // Without a configuration the curve lines are missing, and the derating line has no name after
  // its equals sign outside the settling-slurry mode.
  EXPECT_EQ(lines, (std::vector<std::string>{"Derate Method = ", "Optimization Level= None", "# Constraints= 0"}));

  p.FlowUnits = "gal/min";
  p.PressureUnits = "feet";
  OneConfig(p, {100.0f, -0.5f, 0.0f});
  p.ViscosityCorrection = true;
  p.MaxEfficiencyType = 1;
  p.MaxEfficiencyFlow = 500.0f;
  p.MaxEfficiencyFlowUnits = "gal/min";
  p.RatedPumpSpeedRPM = 1750.0f;
  lines = p.FillJctTypePopUp(0, jct);
  EXPECT_EQ(lines, (std::vector<std::string>{"Variable: Delta Head (feet) vs. Volumetric Flow Rate (gal/min)",
                                             "Pump Constants= 100,-0.5,0", "Viscosity Correction= On",
                                             "Max. Efficiency at: 500 gal/min", "Rated Pump Speed in RPM: 1750",
                                             "Derate Method = ", "Optimization Level= None", "# Constraints= 0"}));
  p.NumPumps = -3;
  p.PumpConfig(1)->RPM = 1750.0f;
  lines = p.FillJctTypePopUp(2, jct);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Number Of Series Pumps= 3"), lines.end());
  // The two blanks before 1750 belong to the expected text.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "All Config. Data (Current =  1750 RPM)"), lines.end());

  // In the settling-slurry mode the line names the derating method.
  const std::int16_t savedAccess = WORKMOD::SlurryModulesAccess;
  WORKMOD::SlurryModulesAccess = 2;
  p.SlurryDerateMethod = 2;
  lines = p.FillJctTypePopUp(0, jct);
  // The mode is global, so it is put back as soon as the lines have been built.
  WORKMOD::SlurryModulesAccess = savedAccess;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Derate Method = Warman"), lines.end());
}

TEST_F(PumpGridTest, ListingCells) {
  CJctCommon& jct = Real(17, 1);
  auto& p = Type<CJctPump>(jct);
  p.SetPumpType(0);
  EXPECT_EQ(Cells(jct, 103), std::vector<std::string>{"Undefined"});
  CPumpConfiguration& c = OneConfig(p, {1.0f, 2.0f, 3.0f});
  c.ConfigName = "Main";
  c.NumNPSHCurveFitConsts = 5;
  // Gives the constants 10 to 14, so a column that showed the head constants or mixed up the order
  // would be noticed.
  for (std::int16_t i = 0; i < 5; ++i) c.SetNPSHCurveFitConstant(i, static_cast<float>(10 + i));
  EXPECT_EQ(Cells(jct, 103), std::vector<std::string>{"Main"});
  // The curve has three constants but the column always has five cells, so the last two are filled
  // with 0.
  EXPECT_EQ(Cells(jct, 119), (std::vector<std::string>{"1", "2", "3", "0", "0"}));
  EXPECT_EQ(Cells(jct, 120), (std::vector<std::string>{"10", "11", "12", "13", "14"}));
  // The sign chooses between parallel and series, and the number is shown without it. Both 0 and
  // -1 mean a single pump and give a plain 1.
  const std::pair<std::int16_t, const char*> counts[] = {{4, "4 Parallel"}, {-2, "2 Series"}, {0, "1"}, {-1, "1"}};
  for (const auto& [numPumps, text] : counts) {
    p.NumPumps = numPumps;
    EXPECT_EQ(Cells(jct, 140), std::vector<std::string>{text}) << numPumps;
  }
  EXPECT_EQ(Cells(jct, 113), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Headers(jct, 119).size(), 5u);

  // The derating column names the method as the pop-up does, in the settling-slurry mode only.
  p.SlurryDerateMethod = 1;
  p.SlurryDerateImpellerLink = 0;
  p.SlurryDeratePercentFines = 12.0f;
  // The impeller link of 0 refers the reader to the configuration. The fines are shown in either
  // mode, while the method's name is blank here.
  EXPECT_EQ(Cells(jct, 154), (std::vector<std::string>{"", "See Configuration", "", "12"}));
  const std::int16_t savedAccess = WORKMOD::SlurryModulesAccess;
  WORKMOD::SlurryModulesAccess = 2;
  EXPECT_EQ(Cells(jct, 154), (std::vector<std::string>{"ANSI/HI 12.1-12.6-2005", "See Configuration", "", "12"}));
  // Without a method the other cells are blank too, even though 12 percent fines are still stored
  // in the pump.
  p.SlurryDerateMethod = 0;
  EXPECT_EQ(Cells(jct, 154), (std::vector<std::string>{"None", "", "", ""}));
  WORKMOD::SlurryModulesAccess = savedAccess;
}

}  // namespace
