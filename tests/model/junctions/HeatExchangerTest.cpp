// Heat exchanger: run-start preparation of the thermal inputs in solver units (checked against
// hand conversions), the thermal link, goal-seek transfers, checks, changes and the record.
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/pipes/CPipe.h"
#include "tests/model/junctions/LossCompTestSupport.h"

namespace {

// Takes type 15 junctions through input checks, conversion to solver units, the thermal link,
// goal-seek transfers, parameter changes and the writing and parsing of their record. SetUp sets
// the global PropertyVariation to 2, under which the thermal inputs are checked and converted;
// tests that switch it to 1 expect those inputs to be ignored, and TearDown restores the saved
// value. Hex adds a junction with two pipes to the shared junction list, and Undefined runs the
// checks and collects the names of the inputs they report. SetupInitialSolverData has to run
// before the solver fields are read, since it derives them from the entered values and units.
class HeatExchangerTest : public LossCompFixture {
 protected:
  void SetUp() override {
    LossCompFixture::SetUp();
    savedVariation_ = COMPDATA::SysProps.PropertyVariation;
    COMPDATA::SysProps.PropertyVariation = 2;
  }
  void TearDown() override {
    COMPDATA::SysProps.PropertyVariation = savedVariation_;
    LossCompFixture::TearDown();
  }
  // Pipe numbers follow from the junction number so that different junctions do not share pipes:
  // junction 1 gets 1 and -2, junction 5 gets 9 and -10. The optional pointer hands back the
  // common junction that owns the returned type object.
  CJctHeatExch& Hex(std::int16_t number, CJctCommon** jct = nullptr) {
    const auto pipe = static_cast<std::int16_t>(2 * number);
    CJctCommon& added = AddLossJct(15, number, {{static_cast<std::int16_t>(pipe - 1), 1.0f}, {static_cast<std::int16_t>(-pipe), 1.0f}});
    if (jct != nullptr) *jct = &added;
    return Type<CJctHeatExch>(added);
  }
  std::vector<std::string> Undefined(CJctHeatExch& h, CJctCommon& jct, bool& defined) {
    std::int16_t line = -2;
    std::string text;
    // The call with -2 comes before the checks and starts the list of names afresh, so repeated
    // calls in one test report only their own findings.
    h.GetPropertyDefinedString(line, 0, true, text);
    // Kept in a variable so that the connection check runs even when the property check fails; &&
    // alone would skip it.
    const bool connections = h.JctConnectionsOK(jct);
    defined = h.JctPropertiesOK(jct, false) && connections;
    std::vector<std::string> names;
    // GetPropertyDefinedString changes line through the reference to step to the next name, and a
    // line of 0 after the call means that none is left.
    for (line = 0;;) {
      h.GetPropertyDefinedString(line, 0, true, text);
      if (line == 0) break;
      names.push_back(text);
    }
    return names;
  }
  std::int16_t savedVariation_ = 0;
};

TEST_F(HeatExchangerTest, NewExchangerDefaultsAndChecks) {
  CJctCommon* jct = nullptr;
  CJctHeatExch& h = Hex(1, &jct);
  EXPECT_EQ(0, jct->SpecialCondition());
  EXPECT_EQ(0, h.HexType);
  EXPECT_EQ(1, h.LossType());
  EXPECT_EQ(-1.0f, h.LossValueUser());
  EXPECT_EQ(-1, h.LinkThermalToHexNumber());
  EXPECT_EQ(nullptr, h.HexTubeObj());
  EXPECT_EQ(0.0f, h.HeatRateCurveFitConstant(5));
  // Index 5 lies past the five constants (0 to 4): the write is dropped and the read still gives
  // 0.
  h.SetHeatRateCurveFitConstant(5, 3.0f);
  EXPECT_EQ(0.0f, h.HeatRateCurveFitConstant(5));
  bool defined = true;
  // A loss of -1 counts as not entered, and the heat rate is missing because its unit is still
  // "None".
  EXPECT_EQ((std::vector<std::string>{"Loss Value", "Heat Rate"}), Undefined(h, *jct, defined));
  EXPECT_FALSE(defined);
  h.SetLossValueUser(0.0f);
  // Only the unit is set; a heat rate of 0 and a loss of 0 are both valid inputs.
  h.HeatRateUnits = "Btu/hr";
  EXPECT_TRUE(Undefined(h, *jct, defined).empty());
  EXPECT_TRUE(defined);
  // Without heat transfer the thermal inputs are not checked.
  COMPDATA::SysProps.PropertyVariation = 1;
  h.HeatRateUnits = "None";
  EXPECT_TRUE(Undefined(h, *jct, defined).empty());
}

TEST_F(HeatExchangerTest, EachConfigurationChecksItsInputs) {
  using Names = std::vector<std::string>;
  // Undefined returns names in the order the checks report them, and the vectors are compared in
  // that order.
  const Names secondary{"Secondary Fluid Flow Rate", "Secondary Fluid Specific Heat", "Secondary Fluid Inlet Temp.",
                        "Heat Transfer Area", "Overall Heat Transfer Coef."};
  struct Case { std::int16_t hexType; Names undefined; } const cases[] = {
      {0, {"Heat Rate"}},        {2, secondary},
      {9, secondary},            {7, {"Discharge Temperature"}},
      {8, {"Discharge Temperature"}}, {10, {"Temperature Rise"}},
      {11, {"Enthalpy Rise"}},   {12, {"Variable Heat Rate Data"}},
      {13, {}},
  };
  CJctCommon* jct = nullptr;
  CJctHeatExch& h = Hex(1, &jct);
  h.SetLossValueUser(1.0f);
  bool defined = false;
  for (const Case& c : cases) {
    h.HexType = c.hexType;
    EXPECT_EQ(c.undefined, Undefined(h, *jct, defined)) << c.hexType;
    EXPECT_EQ(c.undefined.empty(), defined) << c.hexType;
  }
  h.DesignFactorHeatTransfer = 0.0f;
  EXPECT_EQ(Names{"Design Factor Heat Transfer"}, Undefined(h, *jct, defined));
  // Back to a valid factor so that only tube inputs are reported next. The configuration is still
  // 13 from the last case, which has no thermal inputs to check.
  h.DesignFactorHeatTransfer = 1.0f;
  h.LossTypeValue = 4;  // a tube bundle with nothing given
  EXPECT_EQ((Names{"Tube Inner Diameter", "Roughness/Friction", "Number of Tubes and Passes", "Tube Length"}),
            Undefined(h, *jct, defined));
  // Loss kind 3 with no curve constants entered is reported as a missing loss value.
  h.LossTypeValue = 3;
  EXPECT_EQ(Names{"Loss Value"}, Undefined(h, *jct, defined));
}

TEST_F(HeatExchangerTest, RunStartConvertsTheConfigurationsInputs) {
  // By hand: 7200 Btu/hr / 3600 = 2 Btu/s, and 100 deg. F + 459.67 = 559.67 R. A rise of 10 deg. C
  // is only scaled by 1.8, to 18, with no offset, and 10 kJ/kg / 2.326 is about 4.2992 Btu/lbm.
  struct Case { std::int16_t hexType; float value; const char* units; double heatRate, outlet, rise, enthalpy; } const cases[] = {
      {0, 7200.0f, "Btu/hr", 2.0, 0, 0, 0},
      {7, 100.0f, "deg. F", 0, 559.67, 0, 0},
      {8, 0.0f, "deg. C", 0, 491.67, 0, 0},
      {10, 10.0f, "deg. C", 0, 0, 18.0, 0},
      {11, 10.0f, "kJ/kg", 0, 0, 0, 4.2992255},
  };
  for (const Case& c : cases) {
    // Each case adds a new exchanger, so the zeros expected in the other solver fields cannot be
    // upset by an earlier case.
    CJctHeatExch& h = Hex(1);
    h.HexType = c.hexType;
    h.HeatRate = c.value;
    h.HeatRateUnits = c.units;
    h.SetupInitialSolverData(0);
    EXPECT_NEAR(c.heatRate, h.HeatRateSolver, 1e-5) << c.hexType;
    EXPECT_NEAR(c.outlet, h.DischargeTemperatureSolver, 1e-3) << c.hexType;
    EXPECT_NEAR(c.rise, h.TemperatureRiseSolver, 1e-4) << c.hexType;
    EXPECT_NEAR(c.enthalpy, h.EnthalpyRiseSolver, 1e-5) << c.hexType;
    // The working fields used in the solution start from the same converted values.
    EXPECT_NEAR(c.heatRate, h.HexHeatRate, 1e-5);
    EXPECT_NEAR(c.outlet, h.DischargeTemperatureR, 1e-3);
  }
  // Secondary fluid: 5 kg/s of 4.186801 kJ/kg-K water at 20 deg. C through 10 m2 at 1 kW/m2-K.
  CJctHeatExch& h = Hex(2);
  h.HexType = 2;
  h.SecondFlowRate = 5.0f;
  h.SecondFlowRateUnits = "kg/sec";
  h.SecondSpecificHeat = 4.186801f;
  h.SecondSpecificHeatUnits = "kJ/kg-K";
  h.SecondInletTemp = 20.0f;
  h.SecondInletTempUnits = "deg. C";
  h.SecondArea = 10.0f;
  h.SecondAreaUnits = "meters2";
  h.SecondConvCoefficient = 1.0f;
  h.SecondConvCoefficientUnits = "kW/m2-K";
  h.SetLossValueUser(2.0f);
  // Cleared first so that the 2 checked below must have been put there by the setup.
  h.SetSolverLossValue(0.0);
  h.SetupInitialSolverData(0);
  EXPECT_NEAR(5 * 2.204623, h.SecondFlowRateSolver, 1e-4);
  EXPECT_NEAR(1.0, h.SecondSpecificHeatSolver, 1e-5);
  // 20 deg. C is 68 deg. F, and adding 459.67 gives 527.67 R.
  EXPECT_NEAR(527.67, h.HexInletTemp, 1e-3);
  // Flow times specific heat: about 11.023 lbm/s times 1.0 Btu/lbm-R.
  EXPECT_NEAR(5 * 2.204623, h.HexCSecond, 1e-4);  // capacity rate in Btu/s-R
  EXPECT_NEAR(10 * 3.28084 * 3.28084, h.HexArea, 1e-3);
  EXPECT_NEAR(176.22806, h.HexU, 1e-3);
  EXPECT_EQ(2.0f, h.LossValue(1));  // the entered K goes to the solver

  COMPDATA::SysProps.PropertyVariation = 1;
  // Runs on the same exchanger, so the converted values of the previous setup must be reset to 0
  // and not left standing.
  h.SetupInitialSolverData(0);
  EXPECT_EQ(0.0f, h.SecondFlowRateSolver);
  EXPECT_EQ(0.0f, h.SecondAreaSolver);
}

TEST_F(HeatExchangerTest, ThermalLinkSharesTheExchangerData) {
  CJctHeatExch& a = Hex(1);
  CJctCommon* jctB = nullptr;
  // Number 5 is the second junction in the list, which keeps junction number and list index apart
  // in the checks below.
  CJctHeatExch& b = Hex(5, &jctB);
  a.HexType = 2;
  a.SecondArea = 20.0f;
  a.SecondAreaUnits = "feet2";
  a.SecondConvCoefficient = 100.0f;
  a.SecondConvCoefficientUnits = "Btu/hr-ft2-R";
  a.DesignFactorHeatTransfer = 1.2f;
  a.HexCSecond = 7.0;
  // Only a names its partner; the setup copies the shared data to b and writes the link back to
  // it.
  a.SetLinkThermalToHexNumber(5);
  a.SetupInitialSolverData(0);
  EXPECT_EQ(2, b.HexType);
  EXPECT_EQ(1, b.LinkThermalToHexNumber());
  EXPECT_EQ(20.0f, b.SecondArea);
  EXPECT_EQ(1.2f, b.DesignFactorHeatTransfer);
  EXPECT_EQ(2, a.LinkThermalToHexIndex());
  EXPECT_TRUE(a.PrimaryLink);
  EXPECT_EQ(7.0, a.HexCSecond);        // comes from the partner's flow in the solution
  EXPECT_EQ(0.0f, a.SecondFlowRateSolver);
  EXPECT_NEAR(20.0, a.HexArea, 1e-6);

  // Linked: no secondary fluid data needed; the link must name a junction.
  bool defined = false;
  a.HexType = 3;
  a.SetLossValueUser(0.0f);
  // Configuration 3 is given neither secondary flow nor inlet temperature, and the link alone
  // makes that acceptable.
  EXPECT_TRUE(Undefined(a, *GLOBAL::JctList[1], defined).empty());
  a.SetLinkThermalToHexNumber(12);
  EXPECT_EQ(std::vector<std::string>{"Thermal Link to Heat Exchanger"}, Undefined(a, *GLOBAL::JctList[1], defined));

  // The link must name the partner again before it is broken, because a reaches b through this
  // number. Breaking it clears b's side and leaves a's own number at 5.
  a.SetLinkThermalToHexNumber(5);
  a.BreakThermalLink();
  EXPECT_EQ(-1, b.LinkThermalToHexNumber());
  EXPECT_EQ(5, a.LinkThermalToHexNumber());
  (void)jctB;
}

TEST_F(HeatExchangerTest, GoalSeekKeepsOrRestoresTheInput) {
  CJctHeatExch& h = Hex(1);
  h.HexType = 0;
  h.HeatRate = 3600.0f;
  h.HeatRateUnits = "Btu/hr";
  // The value arrives in solver units: 2 Btu/s is 7200 in the exchanger's Btu/hr.
  h.TransferPLDAndVRKValuesToSolver(2, 1, 2.0f);
  std::string units;
  float solver = 0.0f;
  EXPECT_NEAR(7200.0f, h.GetSolverValueInUserUnits(2, 1, units, solver), 1e-2);
  EXPECT_EQ("Btu/hr", units);
  // Another group, or parameter 9 of group 2, returns 0; the first of these also empties the unit
  // text.
  EXPECT_EQ(0.0f, h.GetSolverValueInUserUnits(1, 1, units, solver));
  EXPECT_EQ("", units);
  EXPECT_EQ(0.0f, h.GetSolverValueInUserUnits(2, 9, units, solver));
  // A transfer for group 1 must leave the heat rate alone.
  h.TransferSolverValuesToUser(1, 1, false);
  EXPECT_EQ(3600.0f, h.HeatRate);
  h.TransferSolverValuesToUser(2, 1, false);
  EXPECT_NEAR(7200.0f, h.HeatRate, 1e-2);
  // With the last argument true, the input from before the goal seek comes back instead of the
  // found value.
  h.TransferSolverValuesToUser(2, 1, true);
  EXPECT_EQ(3600.0f, h.HeatRate);

  // A controlled outlet temperature found by goal seek becomes the input like a heat rate.
  h.HexType = 7;
  h.HeatRate = 100.0f;
  h.HeatRateUnits = "deg. F";
  h.TransferPLDAndVRKValuesToSolver(2, 2, 609.67f);
  // 609.67 R - 459.67 is 150 deg. F.
  h.TransferSolverValuesToUser(2, 2, false);
  EXPECT_NEAR(150.0f, h.HeatRate, 1e-3);
  // Restores 100 and not 3600, so the second transfer to the solver saved the input afresh.
  h.TransferSolverValuesToUser(2, 2, true);
  EXPECT_EQ(100.0f, h.HeatRate);
}

TEST_F(HeatExchangerTest, TubeBundleChecksAndTubeObject) {
  CJctCommon* jct = nullptr;
  CJctHeatExch& h = Hex(1, &jct);
  h.HeatRateUnits = "Btu/s";
  h.LossTypeValue = 4;
  h.TubeID = 1.0f;
  h.TubeIDUnits = "inches";
  h.RoughnessType = 3;  // Hazen-Williams factor of 0
  h.TotalNumTubes = 40;
  h.NumPasses = 2;
  // Just above the upper limit; exactly 100 is accepted further down.
  h.PctBlockedTubes = 100.5f;
  h.TubeLengthPerPass = 10.0f;
  h.TubeLengthUnits = "feet";
  bool defined = true;
  EXPECT_EQ((std::vector<std::string>{"Roughness/Friction", "Percent Blocked Tubes"}), Undefined(h, *jct, defined));
  h.PctBlockedTubes = 100.0f;
  h.RoughnessType = 0;
  h.Roughness = 0.0018f;
  // Roughness type 0 needs a unit as well as a value: 0.0018 with no unit is still reported.
  EXPECT_EQ(std::vector<std::string>{"Roughness/Friction"}, Undefined(h, *jct, defined));
  h.RoughnessUnits = "inches";
  EXPECT_TRUE(Undefined(h, *jct, defined).empty());

  h.SetupHexTubeObj();
  ASSERT_NE(nullptr, h.HexTubeObj());
  // The tube exists only for the calculation, so it is marked temporary and has no place in the
  // workspace.
  EXPECT_TRUE(h.HexTubeObj()->ThisIsATempObj);
  EXPECT_EQ(-1, h.HexTubeObj()->WorkspaceID);
  h.LossTypeValue = 1;
  // Setup also removes the tube once the loss kind is no longer 4.
  h.SetupHexTubeObj();
  EXPECT_EQ(nullptr, h.HexTubeObj());
}

TEST_F(HeatExchangerTest, ParameterChanges) {
  CJctHeatExch& h = Hex(1);
  h.HeatRateUnits = "deg. F";
  h.SecondInletTempUnits = "deg. F";
  // Result 0 means the change was taken, 3 that the parameter does not fit the configuration or
  // loss kind, 4 that the value is rejected, and 2 that the parameter is unknown. For
  // configuration 7, -500 deg. F is below absolute zero and gives 4, while -100 is accepted.
  struct Case { std::int16_t hexType, lossType, parameter, code; float value; std::int16_t integer; std::int32_t result; } const cases[] = {
      {0, 1, 1503, 1, 5.0f, 0, 3},   {9, 1, 1503, 1, 5.0f, 0, 3},  {2, 1, 1503, 1, 5.0f, 0, 0},
      {2, 1, 1503, 1, 0.0f, 0, 4},   {7, 1, 1502, 1, -500.0f, 0, 4}, {7, 1, 1502, 1, -100.0f, 0, 0},
      {2, 1, 1504, 1, -100.0f, 0, 0}, {0, 1, 1500, 1, 0.0f, 0, 0},  {0, 1, 1500, 1, -1.0f, 0, 4},
      {0, 3, 1500, 1, 1.0f, 0, 3},   {0, 1, 1501, 1, -5.0f, 0, 0}, {0, 1, 1508, 1, 0.0f, 0, 4},
      {0, 1, 1508, 7, 1.0f, 0, 5},   {0, 1, 4, 11, 0.0f, 2, 0},    {0, 1, 4, 11, 0.0f, 1, 4},
      {0, 1, 5, 11, 0.0f, 2, 0},     {0, 1, 1599, 1, 0.0f, 0, 2},
  };
  for (const Case& c : cases) {
    h.HexType = c.hexType;
    h.LossTypeValue = c.lossType;
    EXPECT_EQ(c.result, h.ChangeJctSpecificParams(c.parameter, c.code, c.value, c.integer, ""))
        << c.parameter << " on configuration " << c.hexType << " value " << c.value;
  }
  EXPECT_EQ(-5.0f, h.HeatRate);
  // The later change to 0 was rejected with 4, and the accepted 5 is still in place.
  EXPECT_EQ(5.0f, h.SecondFlowRate);
  EXPECT_EQ(2, h.OptimizeFlag());
}

// Builds the empty data set's text with CRawDataSet itself, so the expected record follows that
// class's format; the leading comma joins it to the field before.
std::string EmptyMultipliers() {
  CRawDataSet set;
  set.ResetNumYGroups(2);
  set.XUnits = "None";
  set.SetYUnits(1, "None");
  set.SetYUnits(2, "None");
  return "," + set.BuildDataSetData(true);
}

TEST_F(HeatExchangerTest, RecordPartLayoutsAndCopy) {
  COMPDATA::InputPrefs.HGLPressure = 1;
  // Has to be set before Hex creates the exchanger, whose default record then carries 1.5 as the
  // design factor.
  COMPDATA::InputPrefs.PipeDesignHeatTransfer = 1.5f;
  CJctCommon* jct = nullptr;
  CJctHeatExch& h = Hex(1, &jct);
  const std::string defaults = ",0,1,1,None,0,None,-1,1,5,0,0,0,0,0,0,None,0,None,0,None,0,None,0,None,0,None,1.5,-1,0,0,None" +
                               EmptyMultipliers() + ",0,NA,None,None,1,None,0,1,5,0,0,0,0,0,-1";
  EXPECT_EQ(defaults, h.BuildJctTypeData(false));

  h.LossTypeValue = 4;
  h.TubeMaterial = "Steel";
  h.TubeID = 0.75f;
  h.TubeIDUnits = "inches";
  h.TotalNumTubes = 40;
  h.NumPasses = 4;
  h.PctBlockedTubes = 20.0f;
  h.HexType = 12;
  h.NumHeatRateCurveFitConsts = 2;
  h.SetHeatRateCurveFitConstant(1, 0.5f);
  h.SetLinkThermalToHexNumber(3);
  // The comma inside the description tests that it is not taken for a field separator when the
  // record is read back.
  h.JctCostDBDesc = "a, b";
  for (bool custom : {false, true}) {
    CJctCommon* other = nullptr;
    CJctHeatExch& r = Hex(2, &other);
    const std::string line = h.BuildJctTypeData(custom);
    // The record starts with a comma, so reading begins at its second character, counted from 1.
    std::int32_t position = 2;
    int err = 0;
    r.ParseJctTypeData(line, position, 0, custom, 2, err, 0);
    EXPECT_EQ(0, err);
    EXPECT_EQ(line, r.BuildJctTypeData(custom));
    EXPECT_NE(nullptr, r.HexTubeObj());
    // The custom form does not carry the link, so the parsed exchanger stays at -1.
    EXPECT_EQ(custom ? -1 : 3, r.LinkThermalToHexNumber());
  }

  // Tube layout 1 keeps tubes per pass and blocked tubes; version 0 adds a component type.
  std::string old = h.BuildJctTypeData(false);
  const std::string tubes = ",2,Steel,None,None,0.75,inches,None,0,0,None,0,40,4,20,0,None,0";
  const std::size_t at = old.find(tubes);
  // Stops here if the tube part is not found; replacing at npos would throw.
  ASSERT_NE(std::string::npos, at);
  // The older layout counts per pass: 10 tubes times 4 passes gives 40, and 2 blocked out of 10
  // gives 20 %. The closing 7 is the component type, which goes to the common junction.
  old.replace(at, tubes.size(), ",1,Steel,None,None,0.75,inches,None,0,0,None,0,10,4,2,0,None,0,7");
  CJctCommon* other = nullptr;
  CJctHeatExch& r = Hex(3, &other);
  std::int32_t position = 2;
  int err = 0;
  r.ParseJctTypeData(old, position, 0, false, 0, err, 0);
  EXPECT_EQ(0, err);
  EXPECT_EQ(40, r.TotalNumTubes);
  EXPECT_EQ(20.0f, r.PctBlockedTubes);
  EXPECT_EQ(7, other->KbaseComponentType);
  EXPECT_EQ(h.BuildJctTypeData(false), r.BuildJctTypeData(false));  // written again in the current layout

  // A copy from another type only repairs an older loss kind 0.
  CJctCommon& orifice = AddLossJct(12, 9, {});
  r.LossTypeValue = 0;
  // The source is of type 12, so none of its data is taken; the loss kind 0 becomes 1 with an
  // unset loss of -1.
  r.CopyJctTypeFrom(orifice, 0);
  EXPECT_EQ(1, r.LossType());
  EXPECT_EQ(-1.0f, r.LossValueUser());
  r.CopyJctTypeFrom(*jct, 0);
  // Compared in the custom form, which leaves the thermal link out of the comparison.
  EXPECT_EQ(h.BuildJctTypeData(true), r.BuildJctTypeData(true));
}

}  // namespace
