// The pump's run set-up: input values in solver units, goal-seek bounds, and the best-efficiency
// flow, end-of-curve flow and power checked against hand-computed values.
#include "tests/model/junctions/PumpTestSupport.h"

#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/optimization/CvrkManager.h"

namespace {

constexpr double kRho = 62.3;              // the density of a pump without pipes, lbm/ft3
constexpr double kHtoP = kRho / 144.0;     // psi per foot of head at that density
constexpr double kBtu = 0.00128506746;     // Btu per ft-lbf

float NA() { return static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable)); }

class GoalSeekHost : public PumpHost {
 public:
  bool GoalSeek = false;
  std::vector<std::int16_t> Used;  // goal-seek parameter types in use for every junction
  bool GoalSeekAvailable() const override { return GoalSeek; }
  float PipeHToP(std::int16_t) const override { return 0.5f; }
  bool IsVrkVariableUsed(std::int16_t, std::int16_t type) const override {
    return std::find(Used.begin(), Used.end(), type) != Used.end();
  }
};

class PumpSolverTest : public PumpFixture {
 protected:
  void SetUp() override {
    PumpFixture::SetUp();
    JunctionModel::SetHost(&host);
    GLOBAL::VrkManager.Clear();
  }
  void TearDown() override {
    GLOBAL::VrkManager.Clear();
    PumpFixture::TearDown();
  }
  // A curve pump with head 100 - 0.01 m^2 psid and efficiency a m - 0.0001 m^2 (m in lbm/s),
  // whose best efficiency lies at m = 5000 a.
  static CPumpConfiguration& AddCurve(CJctPump& pump, float dia, float a, float runout = 0.0f) {
    CPumpConfiguration& c = AddConfig(pump, 1750.0f, dia, {100.0f, 0.0f, -0.01f}, {0.0f, a, -0.0001f});
    c.RunoutFlow = runout;
    c.RunoutFlowUnits = "lbm/sec";
    return c;
  }
  GoalSeekHost host;
};

TEST_F(PumpSolverTest, FixedModelsInSolverUnits) {
  struct Case {
    std::int16_t type;
    float value;
    const char* units;
    std::int16_t numPumps;
    double flow;  // lbm/s
    double rise;  // psid
  } cases[] = {
      {1, 100.0f, "gal/min", 2, 100.0 * 0.0022280093 * kRho * 2.0, 0.0},
      {2, 10.0f, "lbm/sec", 3, 30.0, 0.0},
      {3, 50.0f, "feet", -3, 0.0, 50.0 * kHtoP * 3.0},
      {4, 30.0f, "psid", -2, 0.0, 60.0},
      {1, 100.0f, "None", 2, 0.0, 0.0},  // units not given: the reset value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GLOBAL::JctList.resize(1);
    CJctPump& pump = AddPump(1);
    pump.SetPumpType(c.type);
    pump.DesignFlowHead = c.value;
    pump.DesignFlowHeadUnits = c.units;
    pump.NumPumps = c.numPumps;
    pump.PumpFlowSolver = 99.0;
    pump.PressureRiseSolver = 99.0;
    pump.SetupInitialSolverData(0);
    EXPECT_NEAR(pump.PumpFlowSolver, c.flow, 1e-3 * std::max(1.0, c.flow));
    EXPECT_NEAR(pump.PressureRiseSolver, c.rise, 1e-4 * std::max(1.0, c.rise));
  }
}

TEST_F(PumpSolverTest, SpeedImpellerAndNominalValues) {
  CJctPump& pump = AddPump(1);
  AddCurve(pump, 10.0f, 0.016f);
  pump.CurrentConfig = 1;
  pump.Speed = -1.0f;
  pump.SetImpellerData(-9.0f);
  pump.NominalNPSH = 3.0f;
  pump.NominalNPSHUnits = "meters";
  pump.NominalEfficiency = 80.0f;
  pump.NominalEfficiencyUnits = "Percent";
  pump.InitializeSolverVariables(true);
  EXPECT_EQ(pump.SpeedSolver, 1.0f);
  EXPECT_EQ(pump.ImpellerRatioSolver, 1.0f);
  EXPECT_NEAR(pump.ImpellerSizeSolver, 0.75f, 1e-6);
  EXPECT_NEAR(pump.NominalNPSHFeet, 9.84252f, 1e-4);
  EXPECT_NEAR(pump.NominalEfficiencyDecimal, 0.8f, 1e-6);
  pump.NominalNPSHUnits = "None";
  pump.NominalEfficiencyUnits = "None";
  pump.SetImpellerData(0.9f);
  pump.InitializeSolverVariables(true);
  EXPECT_EQ(pump.NominalNPSHFeet, NA());
  EXPECT_EQ(pump.NominalEfficiencyDecimal, NA());
  EXPECT_NEAR(pump.ImpellerRatioSolver, 0.9f, 1e-6);
  EXPECT_EQ(pump.ImpellerSizeSolver, -1.0f);

  // Slurry derating takes the solver impeller, else the configuration's diameter.
  pump.SlurryDerateMethod = 1;
  pump.SlurryDerateImpellerLink = 0;
  pump.InitializeSolverVariables(true);
  EXPECT_NEAR(pump.SlurryDerateImpellerSizeSolver, 0.75f, 1e-6);  // 0.9 of 10 inches
  pump.SlurryDerateImpellerLink = 1;
  pump.SlurryDerateImpellerSize = 250.0f;
  pump.SlurryDerateImpellerSizeUnits = "mm";
  pump.InitializeSolverVariables(true);
  EXPECT_NEAR(pump.SlurryDerateImpellerSizeSolver, 0.820210f, 1e-5);

  // A loose copy is not part of the model: nothing changes.
  CJctPump loose;
  loose.Speed = 0.5f;
  loose.InitializeSolverVariables(true);
  EXPECT_EQ(loose.SpeedSolver, 0.0f);
}

TEST_F(PumpSolverTest, GoalSeekValuesAreKeptAndBoundsConverted) {
  CJctCommon& jct = AddTyped(17, 5);
  CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
  pump.SetPumpType(1);
  pump.DesignFlowHead = 100.0f;
  pump.DesignFlowHeadUnits = "gal/min";
  host.Used = {1};
  pump.PumpFlowSolver = 12.0;
  pump.InitializeSolverVariables(false);
  EXPECT_EQ(pump.PumpFlowSolver, 12.0);  // goal seek varies the flow
  pump.InitializeSolverVariables(true);
  EXPECT_NEAR(pump.PumpFlowSolver, 100.0 * 0.0022280093 * kRho, 1e-3);

  const std::int16_t savedVariation = COMPDATA::SysProps.PropertyVariation;
  const float savedDensity = COMPDATA::SysProps.FluidDensity;
  const std::string savedUnits = COMPDATA::SysProps.FluidDensityUnits;
  COMPDATA::SysProps.PropertyVariation = 0;
  COMPDATA::SysProps.FluidDensity = 60.0f;
  COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
  CvrkVariable& flow = *GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.AddVariable(5, 1));
  flow.BoundLower = 1.0f;
  flow.BoundLowerSolver = 2.0f;
  flow.BoundUpperSolver = 3.0f;  // upper bound not given: left alone
  jct.SetupInitialSolverData(0, false);
  const float rho = jct.FluidDensity();
  COMPDATA::SysProps.PropertyVariation = savedVariation;
  COMPDATA::SysProps.FluidDensity = savedDensity;
  COMPDATA::SysProps.FluidDensityUnits = savedUnits;
  ASSERT_FLOAT_EQ(rho, 60.0f);
  EXPECT_EQ(flow.BoundLowerSolver, 2.0f);  // goal seek is not switched on
  host.GoalSeek = true;
  pump.SetupInitialSolverData(0);
  EXPECT_FLOAT_EQ(flow.BoundLowerSolver, 2.0f * rho);
  EXPECT_EQ(flow.BoundUpperSolver, 3.0f);

  // A discharge head set point: the bounds are grade lines over the outlet elevation.
  pump.SetPumpType(0);
  pump.SetControlType(3);
  pump.ControlUnits = "feet";
  host.Used = {4};
  COMPDATA::SysProps.AtmPressurePsia = 14.7f;
  CvrkVariable& setPoint = *GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.AddVariable(5, 4));
  setPoint.BoundLower = 100.0f;
  pump.SetupInitialSolverData(0);
  EXPECT_FLOAT_EQ(setPoint.BoundLowerSolver, static_cast<float>(100.0 * 0.5 + 14.7));
  EXPECT_EQ(setPoint.BoundUpperSolver, NA());
}

// A branch's and an assigned flow's volumetric flow bounds become mass flows; mass-flow bounds
// stay as they are.
TEST_F(PumpSolverTest, FlowBoundsOfBranchesAndAssignedFlowsBecomeMassFlows) {
  host.GoalSeek = true;
  host.Used = {0};
  JunctionTypes::RegisterBuiltInTypes();
  const std::int16_t savedVariation = COMPDATA::SysProps.PropertyVariation;
  const float savedDensity = COMPDATA::SysProps.FluidDensity;
  const std::string savedUnits = COMPDATA::SysProps.FluidDensityUnits;
  COMPDATA::SysProps.PropertyVariation = 0;
  COMPDATA::SysProps.FluidDensity = 60.0f;
  COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
  for (std::int16_t type : {1, 3}) {
    for (std::int16_t flowType : {0, 1}) {
      SCOPED_TRACE(std::to_string(type) + " " + std::to_string(flowType));
      const auto number = static_cast<std::int16_t>(10 * type + flowType);
      CJctCommon& jct = AddTyped(type, number);
      if (type == 1) {
        auto* branch = jct.TypedSlot<CJctBranch>(1);
        ASSERT_NE(branch, nullptr);
        branch->BoundaryFlowType = flowType;
      } else {
        auto* assigned = jct.TypedSlot<CJctFlowKnown>(3);
        ASSERT_NE(assigned, nullptr);
        assigned->FlowType = flowType;
      }
      CvrkVariable& flow = *GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.AddVariable(number, 0));
      flow.BoundLower = 1.0f;
      flow.BoundLowerSolver = 2.0f;
      flow.BoundUpperSolver = 3.0f;  // upper bound not given: left alone
      jct.SetupInitialSolverData(0, false);
      EXPECT_NEAR(flow.BoundLowerSolver, flowType == 0 ? 120.0 : 2.0, 1e-3);
      EXPECT_EQ(flow.BoundUpperSolver, 3.0f);
    }
  }
  COMPDATA::SysProps.PropertyVariation = savedVariation;
  COMPDATA::SysProps.FluidDensity = savedDensity;
  COMPDATA::SysProps.FluidDensityUnits = savedUnits;
}

// A copied (or read) pump has its solver values at once, before any run set-up.
TEST_F(PumpSolverTest, CopiedPumpHasItsSolverSpeed) {
  CJctPump& source = AddPump(1);
  source.Speed = 0.8f;
  CJctCommon& target = AddTyped(17, 2);
  CJctPump& pump = *target.TypedSlot<CJctPump>(17);
  pump.SpeedSolver = 1.0f;
  pump.CopyJctTypeFrom(*GLOBAL::JctList[1], 0);
  EXPECT_FLOAT_EQ(pump.SpeedSolver, 0.8f);
}

TEST_F(PumpSolverTest, HeadSetPointReadsBackAsHandedIn) {
  CJctCommon& jct = AddTyped(17, 1);
  jct.SetElevationUnits("feet");
  jct.SetElevation(20.0f);
  jct.SetupInitialSolverData(1, false);
  CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
  COMPDATA::SysProps.AtmPressurePsia = 14.7f;
  std::string units;
  float solver = 0.0f;
  for (std::int16_t kind : {3, 5}) {
    SCOPED_TRACE(kind);
    pump.SetControlType(kind);
    pump.ControlUnits = "feet";
    pump.TransferPLDAndVRKValuesToSolver(2, 4, 150.0f);
    EXPECT_NEAR(pump.GetSolverValueInUserUnits(2, 4, units, solver), 150.0f, 1e-3);
    // The pressure above the atmosphere is the head over the pump's elevation.
    EXPECT_NEAR(pump.ControlValueSolver, 130.0 * pump.GetHtoP() + 14.7, 1e-3);
    EXPECT_EQ(units, "feet");
  }
  // The time-table value is 0 while no table is in force.
  EXPECT_EQ(pump.GetSolverValueInUserUnits(1, 0, units, solver), 0.0f);
  EXPECT_EQ(units, "");
}

TEST_F(PumpSolverTest, BestEfficiencyEndOfCurveAndPowerOfOneImpeller) {
  struct Case {
    const char* what;
    float speed;
    float impeller;  // impeller data: 1001 none, a ratio
    std::int16_t numPumps;
    double mdot;
    double bep, end, power;
  } cases[] = {
      {"fixed speed", 1.0f, 1001.0f, 1, 50.0, 80.0 / kRho, 90.0, 20.252048},
      {"variable speed", 0.8f, 1001.0f, 1, 40.0, 0.8 * 80.0 / kRho, 72.0, 10.369049},
      {"trimmed impeller", 1.0f, 0.9f, 1, 45.0, 0.9 * 80.0 / kRho, 81.0, 14.763743},
      {"two in parallel", 1.0f, 1001.0f, 2, 100.0, 2.0 * 80.0 / kRho, 180.0, 40.504096},
      {"two in series", 1.0f, 1001.0f, -2, 50.0, 80.0 / kRho, 90.0, 40.504096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GLOBAL::JctList.resize(1);
    CJctPump& pump = AddPump(1);
    AddCurve(pump, 10.0f, 0.016f, 90.0f);
    pump.CurrentConfig = 1;
    pump.Speed = c.speed;
    pump.SetImpellerData(c.impeller);
    pump.NumPumps = c.numPumps;
    pump.SetupInitialSolverData(0);
    // The best efficiency is searched in steps of 1/10000 of the curve's flow range.
    EXPECT_NEAR(pump.GetBEP(), c.bep, 1e-3 * c.bep);
    EXPECT_NEAR(pump.GetEndOfCurveAdjusted(), c.end, 1e-4 * c.end);
    EXPECT_NEAR(pump.GetPumpPower(c.mdot), c.power, 1e-4 * c.power);
  }
}

TEST_F(PumpSolverTest, ImpellerSizesBetweenAndBelowTheConfigurations) {
  CJctPump& pump = AddPump(1);
  AddCurve(pump, 12.0f, 0.019f, 100.0f);
  AddCurve(pump, 8.0f, 0.016f, 85.0f);
  AddCurve(pump, 10.0f, 0.018f, 95.0f);
  pump.CurrentConfig = 1;
  pump.SetImpellerData(-11.0f);
  pump.SetupInitialSolverData(0);
  ASSERT_EQ(pump.NumImpellersAtRPM(), 3);
  EXPECT_EQ(pump.ImpellerConfigIndex(1), 2);  // sorted by diameter
  // 11 in: halfway between the 10 and 12 in values scaled to 11 in.
  EXPECT_NEAR(pump.GetBEP(), (1.1 * 90.0 + 11.0 / 12.0 * 95.0) / 2.0 / kRho, 1e-3);
  EXPECT_NEAR(pump.GetEndOfCurveAdjusted(), (1.1 * 95.0 + 11.0 / 12.0 * 100.0) / 2.0, 1e-3);
  pump.SetImpellerData(-7.0f);
  pump.SetupInitialSolverData(0);
  EXPECT_NEAR(pump.GetBEP(), 7.0 / 8.0 * 80.0 / kRho, 1e-3);
  // Curves made before the solver size is known take the entered size: 7 in on the 8 in curve.
  pump.ImpellerSizeSolver = -1.0f;
  pump.SetupSolverCurves();
  EXPECT_NEAR(pump.GetPumpDP(0.0), 100.0 * (7.0 / 8.0) * (7.0 / 8.0), 1e-3);
  pump.ImpellerSizeSolver = 7.0f / 12.0f;
  EXPECT_NEAR(pump.GetEndOfCurveAdjusted(), 7.0 / 8.0 * 85.0, 1e-3);

  // Power curves 5 + 0.1 m Btu/s, moved by the affinity laws to the impeller size; between two
  // impellers the parabola through their values and their mean an eighth of the way along.
  pump.PowerType = 1;
  pump.PowerUnits = "Btu/s";
  for (std::int16_t i = 1; i <= 3; ++i) {
    CPumpConfiguration& c = *pump.PumpConfig(i);
    c.SetEffCurveFitConstant(0, 5.0f);
    c.SetEffCurveFitConstant(1, 0.1f);
    c.SetEffCurveFitConstant(2, 0.0f);
  }
  pump.SetupInitialSolverData(0);
  EXPECT_NEAR(pump.GetPumpPower(20.0), 4.880859, 1e-4);  // 7 in: the 8 in curve alone
  pump.SetImpellerData(-11.0f);
  pump.SetupInitialSolverData(0);
  EXPECT_NEAR(pump.GetPumpPower(20.0), 4.266410, 1e-4);

  // A pair whose best efficiency is unknown has no answer.
  pump.PumpConfig(3)->BEPCalc = 0.0f;
  EXPECT_EQ(pump.GetBEP(), NA());
}

TEST_F(PumpSolverTest, DataSetCurvesGiveTheirEndOfCurveAndPower) {
  CRawDataManager& manager = COMPDATA::RawDataManager();
  manager.CreateRawDataSet("RDS1");
  CRawDataSet& set = *manager.RawDataSet(1);
  set.ResetNumYGroups(3);
  set.XUnits = "lbm/sec";
  set.SetYUnits(1, "psid");
  set.SetYUnits(2, "psid");
  set.SetYUnits(3, "Btu/s");
  const float points[3][3] = {{0, 100, 2}, {20, 60, 4}, {40, 0, 8}};  // flow, head, power
  for (const auto& p : points) {
    set.AddXYData(p[0], p[1], 1, 0);
    set.AddXYData(p[0], p[2], 3, -1);
  }
  CJctPump& pump = AddPump(1);
  CPumpConfiguration& c = AddConfig(pump, 1750.0f, 10.0f, {});
  c.CurveFitType = c.EffCurveFitType = 2;
  c.NPSHCurveFitType = 0;
  c.RawDataFileName = "RDS1";
  c.UpdateCheckForDataExist();
  pump.PowerType = 1;
  pump.PowerUnits = "Btu/s";
  pump.CurrentConfig = 1;
  pump.Speed = 0.5f;
  pump.SetupInitialSolverData(0);
  // No runout flow: the end of the data set's flow axis, at half speed.
  EXPECT_NEAR(pump.GetEndOfCurveAdjusted(), 20.0, 1e-4);
  // Half speed at half flow draws an eighth of the power at full speed and flow.
  EXPECT_NEAR(pump.GetPumpPower(10.0), 4.0 / 8.0, 1e-5);
  c.RunoutFlow = 30.0f;
  EXPECT_NEAR(pump.GetEndOfCurveAdjusted(), 15.0, 1e-4);
}

TEST_F(PumpSolverTest, PowerOfFixedModelsFromTheirNominalEfficiency) {
  struct Case {
    std::int16_t type;
    float value;
    const char* units;
    std::int16_t numPumps;
    float efficiency;  // percent; 0: not given
    double mdot, power;
  } cases[] = {
      {4, 30.0f, "psid", 1, 80.0f, 10.0, 30.0 / kHtoP * 10.0 * kBtu / 0.8},   // 1.1139 Btu/s
      {4, 30.0f, "psid", -2, 80.0f, 10.0, 2.0 * 30.0 / kHtoP * 10.0 * kBtu / 0.8},
      {3, 50.0f, "feet", 2, 0.0f, 20.0, 2.0 * 50.0 * 10.0 * kBtu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GLOBAL::JctList.resize(1);
    CJctPump& pump = AddPump(1);
    pump.SetPumpType(c.type);
    pump.DesignFlowHead = c.value;
    pump.DesignFlowHeadUnits = c.units;
    pump.NumPumps = c.numPumps;
    pump.NominalEfficiency = c.efficiency;
    pump.NominalEfficiencyUnits = c.efficiency > 0.0f ? "Percent" : "None";
    pump.SetupInitialSolverData(0);
    EXPECT_NEAR(pump.GetPumpPower(c.mdot), c.power, 1e-4 * c.power);
    EXPECT_EQ(pump.GetBEP(), NA());
    EXPECT_EQ(pump.GetEndOfCurveAdjusted(), NA());
  }
}

}  // namespace
