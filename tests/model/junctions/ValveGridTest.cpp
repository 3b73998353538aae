// The valve's rows of the global junction edit grid, its parameter change, pop-up lines and
// listing columns.
#include "common/COMMON.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/JctWindowNames.h"
#include "model/junctions/JunctionWindows.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// Exercises the valve's grid rows, parameter edits, pop-up lines and listing cells, and the name
// tables behind such texts. GridFixture supplies the grid and the host switches for heat transfer
// and slurry; a test sets fields on a valve, fills or copies, and compares the shown text. Copies
// are judged by comparing whole records, and edits by their result code together with the value
// left in the valve. A refused edit or table must leave the old data as it was.
class ValveGridTest : public GridFixture {
 protected:
  CJctValve& Valve(std::int16_t number) { return Type<CJctValve>(Real(8, number)); }
};

TEST_F(ValveGridTest, TickedRowsCarryEveryShownValueIntoAnotherValve) {
  CJctCommon& sourceJct = Real(8, 1);
  CJctValve& s = Type<CJctValve>(sourceJct);
  s.LossType = 1;
  s.SetLossValueUser(2.5f);
  s.ExitType = -1;
  s.BackPressure = 20.0f;
  s.BackPressureUnits = "psia";
  s.SetBaseAreaType(2);
  s.SetBaseAreaUnits("inches2");
  s.SetBaseAreaValue(3.0f);
  s.RestrictedArea = 1.5f;
  s.RestrictedAreaUnits = "inches2";
  s.OptimizeLevel = 3;
  s.Constraints.AddConstraint("Max Velocity");
  s.EditEvents().AbsoluteTime = 2;
  s.EditEvents().EventParameter[0] = 4;
  s.EditEvents().EventValue[0] = 10.0f;
  // The table starts at the steady K of 2.5, in line with the loss value set above.
  s.AddTransientData(0, 0.0f, 2.5f);
  s.AddTransientData(0, 10.0f, 5.0f);
  s.TransientSpecialCondition = 1;
  s.SetRepeatTransient(1, -1);
  CJctCommon& targetJct = Real(8, 2);
  EXPECT_FALSE(CopyAll(sourceJct, targetJct));
  // Comparing the built records covers the stored fields in one step, so a row that fails to carry
  // its value shows up here.
  EXPECT_EQ(Type<CJctValve>(targetJct).BuildJctTypeData(false), s.BuildJctTypeData(false));
}

TEST_F(ValveGridTest, RowsShowTheValveAsItStands) {
  CJctCommon& jct = Real(8, 1);
  CJctValve& v = Type<CJctValve>(jct);
  v.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(111), "User Specified (Not Handbook)");
  EXPECT_EQ(ValueOf(102), "Cv= 0");
  EXPECT_EQ(ValueOf(107), "Unspecified");
  // Row 108 depends on the model: it is missing here and appears below once heat transfer is on.
  EXPECT_EQ(RowOf(108), -1);
  EXPECT_EQ(ValueOf(110), "Upstream Pipe Area");
  EXPECT_EQ(ValueOf(121), "Start Time");
  EXPECT_EQ(ValueOf(113), "0");
  EXPECT_EQ(grid.textMatrix(RowOf(113), 2), "Replace With");

  // Drop the rows of the first fill; otherwise the checks for missing rows could find the old
  // ones.
  grid.setRows(0);
  v.ValveSource = 2;
  v.SetLossValueUser(-1.0f);
  v.LossType = 2;
  v.FlowType = 0;
  v.FlowUnits = "gal/min";
  v.SetNumCurveFitConsts(2);
  v.SetCurveFitConstant(0, 1.5f);
  v.SetCurveFitConstant(1, 2.0f);
  gridHost.HeatTransfer = true;
  // With a comma as decimal sign, 1.5 reads "1,5". The colon between constants keeps "1,5:2"
  // readable as two numbers.
  COMMON::SetRegionalSettings(",", ".");
  v.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(RowOf(111), -1);
  EXPECT_EQ(ValueOf(102), "K vs. Volumetric Flow Rate (gal/min)");
  EXPECT_EQ(ValueOf(105), "1,5:2");
  EXPECT_EQ(ValueOf(108), "Unspecified");

  grid.setRows(0);
  v.LossType = 0;
  v.FillJctTypeGrid(grid, jct);
  // The loss value is still -1, not set, so a Cv valve has nothing to show and gets no loss row.
  EXPECT_EQ(RowOf(102), -1);
}

TEST_F(ValveGridTest, TimeTableOfAnotherLossModelIsRefusedWithItsMessages) {
  CJctCommon& sourceJct = Real(8, 1);
  CJctValve& s = Type<CJctValve>(sourceJct);
  s.LossType = 1;
  s.AddTransientData(0, 0.0f, 1.0f);
  s.AddTransientData(0, 5.0f, 2.0f);
  s.SetRepeatTransient(0, -1);
  CJctCommon& targetJct = Real(8, 3);
  CJctValve& t = Type<CJctValve>(targetJct);
  // Row 116 carries the time table and row 120 the repeat setting. They are judged separately: the
  // table is refused while the repeat setting still arrives.
  TickedOnly({116, 120});
  EXPECT_TRUE(targetJct.CopyDataFromGrid(sourceJct, grid));
  EXPECT_TRUE(t.RepeatTransient(0));
  EXPECT_FALSE(JctGridRows::TableVaries(t, 0));
  // The messages count from 1, and one refusal fills three of them.
  ASSERT_EQ(targetJct.GetNumErrorArray(), 3);
  EXPECT_EQ(targetJct.GetErrorArray(1),
            "Junction J3 - New Valve transient Loss Model (K Constant) does not match original Valve Loss Model "
            "(Cv Constant).");
  EXPECT_EQ(targetJct.GetErrorArray(3), "  -- on the Loss Model tab, or by applying changes to the J3 Loss Model.");

  // A table in percent of the steady value does not depend on the loss model, so the same copy
  // from a K valve to a Cv valve is now accepted.
  s.TransientData(0)->SetYUnits(1, "Percent");
  targetJct.ClearErrorArray();
  EXPECT_FALSE(targetJct.CopyDataFromGrid(sourceJct, grid));
  EXPECT_TRUE(JctGridRows::TableVaries(t, 0));
}

// One edit with its expected outcome. lossAfter is the loss value left in the valve, which stays
// at the starting 7 when the edit is refused or not applicable.
struct ValveChangeCase {
  const char* name;
  std::int16_t lossType;
  std::int16_t exitType;
  std::int16_t parameter;
  std::int16_t changeCode;
  float value;
  // Result codes in the cases below: 0 accepted, 2 unknown parameter, 3 not applicable to this
  // valve, 4 value refused, 5 unknown change code.
  std::int32_t result;
  float lossAfter;
};

TEST_F(ValveGridTest, ParameterChangesAreCheckedAgainstTheValve) {
  // Zero is refused as a Cv but accepted as a K. Code 1 sets the value and code 3 scales it by
  // percent: 7 * 1.10 = 7.7.
  const ValveChangeCase cases[] = {
      {"Cv set to 0 refused", 0, 0, 800, 1, 0.0f, 4, 7.0f},
      {"K set to 0 accepted", 1, 0, 800, 1, 0.0f, 0, 0.0f},
      {"K scaled by 10 percent", 1, 0, 800, 3, 10.0f, 0, 7.7f},
      {"variable loss not applicable", 2, 0, 800, 1, 3.0f, 3, 7.0f},
      {"unknown change code", 1, 0, 800, 9, 3.0f, 5, 7.0f},
      {"back pressure of a valve between pipes", 0, 0, 803, 1, 30.0f, 3, 7.0f},
      {"unknown parameter", 0, 0, 999, 1, 1.0f, 2, 7.0f},
  };
  for (const ValveChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    CJctValve& v = Valve(1);
    v.LossType = c.lossType;
    v.ExitType = c.exitType;
    // Each case starts from 7 again, so no result depends on the case before it.
    v.SetLossValueUser(7.0f);
    EXPECT_EQ(v.ChangeJctSpecificParams(c.parameter, c.changeCode, c.value, 0, ""), c.result);
    EXPECT_NEAR(v.LossValueUser(), c.lossAfter, 1e-5);
  }
}

TEST_F(ValveGridTest, GaugeBackPressureAboveVacuumIsAccepted) {
  // The limit is judged as absolute pressure: -5 psig is 9.7 psia and passes, while -20 psig would
  // be -5.3 psia, below vacuum. The refused edit leaves -5 in place.
  COMPDATA::SysProps.AtmPressurePsia = 14.7f;
  CJctValve& v = Valve(1);
  // Back pressure applies to an exit valve; with an exit type of 0 the same parameter is answered
  // with 3, as in the cases above.
  v.ExitType = -1;
  v.BackPressureUnits = "psig";
  EXPECT_EQ(v.ChangeJctSpecificParams(803, 1, -5.0f, 0, ""), 0);
  EXPECT_EQ(v.BackPressure, -5.0f);
  EXPECT_EQ(v.ChangeJctSpecificParams(803, 1, -20.0f, 0, ""), 4);
  EXPECT_EQ(v.BackPressure, -5.0f);
  EXPECT_EQ(v.ChangeJctSpecificParams(801, 1, -1.0f, 0, ""), 4);
  EXPECT_EQ(v.ChangeJctSpecificParams(4, 11, 0, 2, ""), 4);
}

TEST_F(ValveGridTest, PopUpLinesOfShortAndFullForms) {
  CJctCommon& jct = Real(8, 1);
  CJctValve& v = Type<CJctValve>(jct);
  jct.SetSpecialCondition(0);
  EXPECT_EQ(v.FillJctTypePopUp(0, jct),
            (std::vector<std::string>{"Cv= 0", "Optimization Level= None", "# Constraints= 0"}));
  EXPECT_EQ(v.NumJctTypePopUpLines, 3);

  const std::vector<std::string> full = v.FillJctTypePopUp(2, jct);
  EXPECT_EQ(full, (std::vector<std::string>{
                      "Special Condition: None", "Loss Data Source: User Specified", "Cv= 0", "Open Percentage Data",
                      "Exit Pressure/HGL= Unspecified", "Base Area= Upstream Pipe Area", "Restricted Area= Unspecified",
                      "First Event Undefined", "Second Event Undefined", "Transient Initiation: Start Time",
                      "First Transient Data = None", "Second Transient Data = None", "Repeat Transient= No",
                      "No Transient Special Condition", "Optimization Level= None", "# Constraints= 0"}));

  // Source 0 is the handbook, whose line also appears in the short form; a user specified source
  // is named in the full form but not in the short one.
  v.ValveSource = 0;
  v.EditEvents().AbsoluteTime = 1;
  v.EditEvents().EventParameter[1] = 0;
  v.Constraints.AddConstraint("C1");
  EXPECT_EQ(v.FillJctTypePopUp(0, jct),
            (std::vector<std::string>{"Loss Data Source: Handbook - ", "Cv= 0", "", "Optimization Level= None",
                                      "# Constraints= 1 (C1)"}));
}

TEST_F(ValveGridTest, ListingCellsStandUnderTheirHeaders) {
  CJctCommon& jct = Real(8, 1);
  CJctValve& v = Type<CJctValve>(jct);
  v.LossType = 2;
  v.FlowType = 3;
  v.SetNumCurveFitConsts(3);
  v.SetCurveFitConstant(0, 1.0f);
  v.SetCurveFitConstant(1, 2.0f);
  v.SetCurveFitConstant(2, 3.0f);
  v.SetBaseAreaType(5);
  EXPECT_EQ(Cells(jct, 104), (std::vector<std::string>{"Reynolds No.", "None", "K", "None"}));
  // The listing has five constant columns, so the two constants beyond the three that are set show
  // 0.
  EXPECT_EQ(Cells(jct, 105), (std::vector<std::string>{"1", "2", "3", "0", "0"}));
  EXPECT_EQ(Cells(jct, 110), (std::vector<std::string>{"Downstream Pipe Reduced", ""}));
  EXPECT_EQ(Cells(jct, 102), (std::vector<std::string>{"K Variable"}));
  EXPECT_EQ(Cells(jct, 107), (std::vector<std::string>{"", ""}));
  v.CurveFitType = 7;
  // A fit type of 7 blanks the constants but still returns five cells, because dropping them would
  // shift the later columns under wrong headers.
  EXPECT_EQ(Cells(jct, 105), (std::vector<std::string>{"", "", "", "", ""}));
  EXPECT_EQ(Headers(jct, 107), (std::vector<std::string>{"Exit\nPressure", "Exit\nPressure Units"}));
  EXPECT_EQ(Cells(jct, 115).size(), 1u);
}

}  // namespace

// Loss curve titles: a prefix by the loss model, then the head or pressure difference of a Cv
// curve or the flow of any other; a variable curve marks only a prefixed title.
TEST(LossCurveTitles, PrefixByLossModelThenItsAxis) {
  struct Case {
    std::int16_t loss, pressureType, flowType;
    const char* pressureUnits;
    const char* flowUnits;
    const char* title;
    const char* variable;
  };
  // Loss model 2 gives "K vs. " and 5 gives "Cv vs. ". Model 3 gives a head prefix with pressure
  // type 0 but none with type 2, and without a prefix "Variable: " is left out too. A Cv curve
  // with pressure type 2 has no axis name, so its title ends after the prefix.
  const Case cases[] = {
      {2, 0, 0, "feet", "gal/min", "K vs. Volumetric Flow Rate (gal/min)", "Variable: K vs. Volumetric Flow Rate (gal/min)"},
      {5, 1, 0, "psid", "gal/min", "Cv vs. Delta Pressure (psid)", "Variable: Cv vs. Delta Pressure (psid)"},
      {3, 0, 3, "feet", "gal/min", "Delta Head (feet) vs. Reynolds Number", "Variable: Delta Head (feet) vs. Reynolds Number"},
      {0, 0, 1, "feet", "lbm/sec", "Mass Flow Rate (lbm/sec)", "Mass Flow Rate (lbm/sec)"},
      {3, 2, 2, "psid", "feet/sec", "Velocity (feet/sec)", "Velocity (feet/sec)"},
      {5, 2, 0, "psid", "gal/min", "Cv vs. ", "Variable: Cv vs. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(JctWindowNames::GetLossCurveTitle(c.loss, c.pressureType, c.flowType, c.pressureUnits, c.flowUnits), c.title);
    EXPECT_EQ(JctWindowNames::GetVariableLossCurveTitle(c.loss, c.pressureType, c.flowType, c.pressureUnits, c.flowUnits),
              c.variable);
  }
}

// The name tables give a name only for a code they hold, in the forms they hold it; the slurry
// kinds are named only while the model runs a slurry.
TEST_F(ValveGridTest, NameTablesHoldOnlyTheirOwnCodesAndForms) {
  EXPECT_EQ(Junction::GetHeadParameterName(1, 1, 0, false), "Pressure Rise");
  EXPECT_EQ(Junction::GetHeadParameterName(0, 0, 1, false), "dH");
  EXPECT_EQ(Junction::GetHeadParameterName(0, 5, 0, false), "Head");
  // The first argument chooses head or pressure wording and the third the form, 0 long and 1
  // short. Values outside the table, such as 5 for the first or 3 for the form, give an empty
  // name.
  EXPECT_EQ(Junction::GetHeadParameterName(0, 2, 1, true), "NPSHR");
  EXPECT_EQ(Junction::GetHeadParameterName(1, 2, 0, true), "Net Positive Suction Pressure Required");
  EXPECT_EQ(Junction::GetHeadParameterName(5, 2, 0, true), "");
  EXPECT_EQ(Junction::GetHeadParameterName(0, 2, 2, true), "");
  EXPECT_EQ(Junction::GetHeadParameterName(0, 2, 3, false), "");
  EXPECT_EQ(Junction::GetPowerParameterName(0, 1), "Eff.");
  EXPECT_EQ(Junction::GetPowerParameterName(1, 3), "");
  EXPECT_EQ(Junction::GetFlowParameterName(5, 0), "");
  // The search ignores case, so "q" and "MASS" are found. An empty name gives -1, because 0 is a
  // valid code.
  EXPECT_EQ(Junction::FindFlowParameterByName("q"), 0);
  EXPECT_EQ(Junction::FindFlowParameterByName("MASS"), 1);
  EXPECT_EQ(Junction::FindFlowParameterByName(""), -1);
  EXPECT_EQ(Junction::FindHeadParameterByName("NPSPR"), 1);
  EXPECT_EQ(Junction::FindHeadParameterByName("head loss"), 0);
  EXPECT_EQ(Junction::FindHeadParameterByName("Tau"), 7);
  EXPECT_EQ(JctWindowNames::GetValveStateName(3, true), "");
  EXPECT_EQ(JctWindowNames::GetEventOperatorName(6), "");
  gridHost.Slurry = 0;
  EXPECT_EQ(JctWindowNames::GetSlurryFlowTypeName(0), "");
  // Code 0 is the same in both calls; the name appears because the model now runs a slurry.
  gridHost.Slurry = 2;
  EXPECT_EQ(JctWindowNames::GetSlurryFlowTypeName(0), "Slurry");
}
