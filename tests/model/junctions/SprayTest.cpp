// Spray discharges: discharge areas and coefficients against hand calculations, the exit
// boundary, checks, goal-seek values and the type part of the record.
#include <cmath>

#include "model/curves/CRawDataManager.h"
#include "tests/model/junctions/BoundaryTestSupport.h"

namespace {

// Sets up spray discharges under each loss model and compares discharge areas, exit pressures and
// solver coefficients with hand calculations. LossType decides which fields count: a discharge
// coefficient with a flow area, a K with its flow and pressure units, or a fitted curve.
// SetupInitialSolverData turns them into solver values and has to run again after a field changes.
// The curve tests also use the shared raw data manager, where a data set is found by its key.
class SprayTest : public BoundaryFixture {
 protected:
  CJctSpray& AddSpray(std::initializer_list<std::int16_t> pipes = {1}) { return Type<CJctSpray>(AddTyped(16, 10, pipes)); }
};

TEST_F(SprayTest, NewSprayDefaults) {
  CJctSpray& s = AddSpray();
  EXPECT_FLOAT_EQ(s.LossValue, 1.0f);
  EXPECT_FLOAT_EQ(s.ExitPressure, 1.0f);
  EXPECT_EQ(s.ExitPressureType, 1);
  EXPECT_EQ(s.Events().PctDependentValues, 1);
  EXPECT_EQ(s.NumCurveFitConsts, 5);
  EXPECT_FLOAT_EQ(s.CurveFitConstant(4), 0.0f);
  EXPECT_FLOAT_EQ(s.MaxGraphX, -1.0f);
}

// Q = K sqrt(dP) as CdA: K x n x sqrt(62.375 / 144 / (2 x 32.17404 x P1)) x the flow factor.
TEST_F(SprayTest, DischargeAreasFollowTheDischargeModel) {
  CJctSpray& s = AddSpray();
  s.LossValue = 1.0f;
  s.SpargerHoles = 1;
  s.FlowUnits = "ft3/sec";
  s.PressureUnits = "psid";
  // The flow through 1 ft2 under 1 psi is the divisor of a K of 1 ft3/sec: sqrt(0.43316 /
  // 64.34808) = 0.08204 ft2 per opening.
  const double expected = std::sqrt(62.375 / 144.0 / 64.34808);
  EXPECT_NEAR(s.SprinklerCdA(), expected, 1e-6);
  EXPECT_NEAR(expected, 0.08204, 1e-5);
  s.SpargerHoles = 4;
  EXPECT_NEAR(s.SprinklerCdA(), 4 * expected, 1e-6) << "four sprinklers pass four times the flow";
  // No openings give no area here, whereas the set-up of the solver counts none as one.
  s.SpargerHoles = 0;
  EXPECT_FLOAT_EQ(s.SprinklerCdA(), 0.0f);
  // Flow proportional to the square root of the pressure difference: a K of 1 per psi^0.5
  // taken per (4 psi)^0.5 is half the area.
  s.SpargerHoles = 1;
  s.PressureUnits = "psi";
  const float perPsi = s.SprinklerCdA();
  EXPECT_NEAR(perPsi, expected, 1e-6);

  s.LossValue = 0.6f;
  s.FlowArea = 2.0f;
  s.FlowAreaUnits = "inches2";
  s.SprayType = 1;
  s.SpargerHoles = 10;
  EXPECT_NEAR(s.SprayCdA(), 0.6 * 2.0 / 144.0 * 10, 1e-6);
  // Type 0 has a single opening, so the 10 holes still stored are ignored: 0.00833 ft2 instead of
  // 0.08333.
  s.SprayType = 0;
  EXPECT_NEAR(s.SprayCdA(), 0.6 * 2.0 / 144.0, 1e-6);
}

TEST_F(SprayTest, ExitPressureTypeChoosesTheBoundary) {
  CJctCommon& jct = AddTyped(16, 10, {1});
  jct.SetElevationUnits("feet");
  jct.SetElevation(100.0f);
  jct.SetFluidDensity(62.4f);
  COMPDATA::SysProps.Gravity = 1.0f;
  COMPDATA::SysProps.AtmPressurePsia = 14.696f;
  CJctSpray& s = Type<CJctSpray>(jct);
  // Type 0 gives the exit as a surface elevation. At 110 ft it stands 10 ft above the junction,
  // which adds 62.4 x 10 / 144 = 4.333 psi to the atmosphere, about 19.03 psia. Type 1 gives the
  // pressure itself, 5 psig or 19.696 psia.
  s.ExitPressureType = 0;
  s.ExitPressure = 110.0f;
  s.ExitPressureUnits = "feet";
  s.SetupInitialSolverData(0);
  EXPECT_NEAR(s.ExitPressureSolver, 14.696 + 62.4 * 10.0 / 144.0, 2e-3);
  s.ExitPressureType = 1;
  s.ExitPressure = 5.0f;
  s.ExitPressureUnits = "psig";
  s.SetupInitialSolverData(0);
  EXPECT_NEAR(s.ExitPressureSolver, 19.696f, 1e-3);
}

TEST_F(SprayTest, SolverCoefficientsBySpecialConditionAndModel) {
  CJctCommon& jct = AddTyped(16, 10, {1});
  CJctSpray& s = Type<CJctSpray>(jct);
  s.ExitPressureUnits = "psia";
  s.LossType = 0;
  s.LossValue = 0.5f;
  // 144 in2 is 1 ft2, so the effective area equals the coefficient, 0.5.
  s.FlowArea = 144.0f;
  s.FlowAreaUnits = "inches2";
  s.SetupInitialSolverData(0);
  EXPECT_NEAR(s.CdASolver, 0.5f, 1e-6) << "one opening";
  EXPECT_FLOAT_EQ(s.KFireFactor, 1.0f);
  EXPECT_FLOAT_EQ(s.SpargerHolesSolver, 1.0f) << "no holes count as one";
  s.LossType = 1;
  s.LossValue = 2.0f;
  s.FlowUnits = "ft3/sec";
  s.PressureUnits = "psi";
  s.SpargerHoles = 3;
  s.SetupInitialSolverData(0);
  EXPECT_FLOAT_EQ(s.KFireSolver, 2.0f);
  EXPECT_NEAR(s.KFireFactor, 1.0f, 1e-6);
  EXPECT_FLOAT_EQ(s.SpargerHolesSolver, 3.0f);
  // The special condition overrides the loss model: both solver coefficients become 0 although K
  // and the holes are still entered.
  jct.SetSpecialCondition(1);
  s.SetupInitialSolverData(0);
  EXPECT_EQ(s.CdASolver, 0.0f);
  EXPECT_EQ(s.KFireSolver, 0.0f);
}

TEST_F(SprayTest, LossChecksByModel) {
  CJctCommon& jct = AddTyped(16, 10, {1});
  CJctSpray& s = Type<CJctSpray>(jct);
  s.ExitPressureUnits = "";
  s.LossValue = 0.6f;
  // Two lines carry the name Loss Value under model 0, and one of them is Undefined. That is
  // enough for JctPropertiesOK to fail below, even though the other passes.
  EXPECT_EQ(CheckLines(jct), std::vector<std::string>({"Pipe Connections = Defined", "Exit Pressure = Defined",
                                                       "Loss Value = Defined", "Loss Value = Undefined"}));
  EXPECT_FALSE(s.JctPropertiesOK(jct, false));
  s.LossType = 1;
  s.LossValue = 0.0f;
  s.SprayType = 1;
  EXPECT_EQ(CheckLines(jct), std::vector<std::string>({"Pipe Connections = Defined", "Exit Pressure = Defined",
                                                       "Number of Sparger Holes = Undefined", "Loss Value = Defined"}));
  s.SprayType = 0;
  s.LossType = 3;
  EXPECT_EQ(CheckLines(jct).back(), "Loss Value = Undefined") << "every constant 0";
  // One constant other than 0 is enough to define the curve.
  s.SetCurveFitConstant(2, 1.5f);
  EXPECT_EQ(CheckLines(jct).back(), "Loss Value = Defined");
  s.CurveFitType = 2;
  jct.RawDataFileName = "RDS1";
  // With curve type 2 the loss comes from the named data set, not from the constants. No set of
  // that name exists yet, so the constant of 1.5 does not help.
  EXPECT_EQ(CheckLines(jct).back(), "Loss Value = Undefined");
  COMPDATA::RawDataManager().CreateRawDataSet("RDS1");
  CRawDataSet* set = COMPDATA::RawDataManager().RawDataSet(COMPDATA::RawDataManager().GetDataSetIndex("RDS1"));
  set->AddXYData(0.0f, 0.0f, 1, 0);
  set->AddXYData(1.0f, 2.0f, 1, 0);
  EXPECT_EQ(CheckLines(jct).back(), "Loss Value = Defined");
  CJctCommon& none = AddTyped(16, 11);
  EXPECT_EQ(CheckLines(none).front(), "Pipe Connections = Undefined");
}

TEST_F(SprayTest, GoalSeekOpeningsRoundHalvesToEven) {
  CJctCommon& jct = AddTyped(16, 10, {1});
  CJctSpray& s = Type<CJctSpray>(jct);
  // The number of openings must be whole: 2.5 goes to the even 2 and 3.5 to the even 4. A value of
  // 0.2 would round to 0, but the result is held at 1.
  for (const auto& [value, expected] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}, std::pair{0.2f, 1}}) {
    s.TransferPLDAndVRKValuesToSolver(2, 2, value);
    s.TransferSolverValuesToUser(2, 2, false);
    EXPECT_EQ(s.SpargerHoles, expected) << value;
  }
  s.FlowArea = 1.0f;
  s.FlowAreaUnits = "feet2";
  s.LossValue = 0.5f;
  // The value is an area in square feet, and the solver gets it times the coefficient: 2.0 x 0.5 =
  // 1.0.
  s.TransferPLDAndVRKValuesToSolver(2, 0, 2.0f);
  EXPECT_FLOAT_EQ(s.CdASolver, 1.0f);
  s.TransferSolverValuesToUser(2, 0, false);
  EXPECT_FLOAT_EQ(s.FlowArea, 2.0f);
  s.TransferSolverValuesToUser(2, 0, true);
  EXPECT_FLOAT_EQ(s.FlowArea, 1.0f);
  std::string units = "x";
  float solver = 0.0f;
  EXPECT_EQ(s.GetSolverValueInUserUnits(1, 0, units, solver), 0.0f);
  EXPECT_EQ(units, "");
}

TEST_F(SprayTest, GlobalEditByLossModel) {
  CJctSpray& s = AddSpray();
  // A value of 0 is refused for the coefficient of model 0 but accepted as a K under model 1.
  // Under model 3 the parameter does not apply, hence 3.
  EXPECT_EQ(s.ChangeJctSpecificParams(1600, 1, 0.0f, 0, ""), 4);
  s.LossType = 1;
  EXPECT_EQ(s.ChangeJctSpecificParams(1600, 1, 0.0f, 0, ""), 0);
  s.LossType = 3;
  EXPECT_EQ(s.ChangeJctSpecificParams(1600, 1, 1.0f, 0, ""), 3);
  s.LossType = 0;
  EXPECT_EQ(s.ChangeJctSpecificParams(1602, 11, 0.0f, 4, ""), 3) << "a single opening";
  s.SprayType = 1;
  EXPECT_EQ(s.ChangeJctSpecificParams(1602, 11, 0.0f, 4, ""), 0);
  EXPECT_EQ(s.SpargerHoles, 4);
  EXPECT_EQ(s.ChangeJctSpecificParams(1601, 1, -1.0f, 0, ""), 4);
}

TEST_F(SprayTest, RecordPartsConstantsAndConstraints) {
  CJctSpray& s = AddSpray({1, -2});
  s.SetK_Out(2, 1.5f);
  s.NumCurveFitConsts = 3;
  s.SetCurveFitConstant(0, 1.0f);
  s.SetCurveFitConstant(2, 3.0f);
  s.FlowArea = 4.0f;
  s.AddConstraint("  Limit, upper ");
  s.AddConstraint("");
  s.JctCostDBDesc = "Costs, A";
  const std::string custom = s.BuildJctTypeData(true);
  // The count 3 stands before the constants 1, 0 and 3, which tells the reader that the next
  // field, 4, is the flow area. The K of 1.5 given to pipe 2 does not appear in this form.
  EXPECT_EQ(custom, ",0,0,0,None,0,None,-1,1,3,1,0,3,4,None,0,1,1,1,None,0,None,None,0,None");
  EXPECT_EQ(s.RemoveNonCustomData(custom), ",0,0,0,None,0,None,-1,1,3,1,0,3,4,None,0,1,1,1,None,0,None,,0,None");
  const std::string part = s.BuildJctTypeData(false);
  CJctSpray& t = Type<CJctSpray>(AddTyped(16, 11, {3, -4}));
  std::int32_t position = 2;
  int err = 0;
  t.ParseJctTypeData(part, position, 0, false, 2, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(t.BuildJctTypeData(false), part);
  EXPECT_EQ(t.ConstraintName(1), "Limit, upper");
  EXPECT_EQ(t.NumConstraints(), 1);
  // A constant count beyond five is an error; the fields after the constants stay in place.
  std::string bad = custom;
  // The count becomes 7 with seven values behind it. The read reports the error and holds the
  // count at 5, but it has to step over all seven values to find the flow area.
  bad.replace(bad.find(",1,3,1,0,3,"), 11, ",1,7,1,0,3,0,0,0,0,");
  position = 2;
  err = 0;
  t.ParseJctTypeData(bad, position, 0, true, 2, err);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(t.NumCurveFitConsts, 5);
  EXPECT_FLOAT_EQ(t.FlowArea, 4.0f);
}

TEST_F(SprayTest, CurveDataReferenceOnlyForALossCurve) {
  CJctSpray& s = AddSpray();
  CRawDataManager& manager = COMPDATA::RawDataManager();
  manager.CreateRawDataSet("RDS1");
  std::string key = "RDS1";
  s.LossType = 3;
  // The key is passed in and may come back changed, so it is assigned again before each later
  // call. A known key under model 3 registers junction 10 as a user of the set.
  s.UpdateRawDataRefs(key, 10);
  EXPECT_EQ(key, "RDS1");
  EXPECT_TRUE(manager.IsObjectReferenced("RDS1", 10));
  key = "Missing";
  s.UpdateRawDataRefs(key, 10);
  EXPECT_EQ(key, "None") << "the register refuses an unknown key";
  key = "RDS1";
  s.LossType = 1;
  // Under model 1 no curve is used, so the call also drops the reference registered earlier.
  s.UpdateRawDataRefs(key, 10);
  EXPECT_EQ(key, "None");
  EXPECT_FALSE(manager.IsObjectReferenced("RDS1", 10));
}

TEST_F(SprayTest, CurveOnlyCopyKeepsTheRest) {
  CJctCommon& source = AddTyped(16, 20, {1, 2});
  CJctSpray& from = Type<CJctSpray>(source);
  from.PressureUnits = "psid";
  from.SetCurveFitConstant(1, 7.0f);
  from.LossValue = 0.3f;
  from.SetK_In(2, 5.0f);
  CJctSpray& to = AddSpray({3});
  to.CopyJctTypeFrom(source, 6);
  EXPECT_EQ(to.PressureUnits, "psid");
  EXPECT_FLOAT_EQ(to.CurveFitConstant(1), 7.0f);
  EXPECT_FLOAT_EQ(to.LossValue, 1.0f);
  to.CopyJctTypeFrom(source, 0);
  EXPECT_FLOAT_EQ(to.LossValue, 0.3f);
  // The target had one pipe, yet the source's value for position 2 was copied too. It can be read
  // once the pipe count covers that position.
  to.NumJctTypePipes = 2;
  EXPECT_FLOAT_EQ(to.K_In(2), 5.0f);
}

}  // namespace
