// Goal seek and control through a run for each kind of junction input it varies: a series line
// from a high pressure (junction 1) through pipe 1, junction 2 and pipe 2 to a low pressure
// (junction 3), whose flow the goal asks of pipe 2; each case puts the junction that carries the
// variable into the line and the run must find the input value that delivers the flow.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/CJctVenturi.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "optimization/OptimizationRunHost.h"
#include "optimization/OptimizerEngine.h"
#include "optimization/OptimizerRun.h"
#include "tests/solver/SteadyNetworkFixture.h"

namespace {

class VariableKindsHost : public Optimization::OptimizationRunHost {
 public:
  bool GoalSeekActive() const override { return true; }
};

class GoalSeekVariablesTest : public SteadyNetworkFixture {
 protected:
  void SetUp() override {
    SteadyNetworkFixture::SetUp();
    COMPDATA::SysProps.FluidDensity = static_cast<float>(kRho);
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.FluidViscosity = 1.0f;
    COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
    Optimization::InitOptimizationControl(Optimization::VrkSearchControl, false, true);
    GLOBAL::VrkManager.ClearAllData();
    SOLVMOD::SetOptimizerHost(&host_);
  }
  void TearDown() override {
    SOLVMOD::SetOptimizerHost(&Optimization::InstalledOptimizationRunHost());
    GLOBAL::VrkManager.ClearAllData();
    Optimization::VrkSearchControl = Optimization::OptControlData{};
    Optimization::ResetOptimizer();
    SteadyNetworkFixture::TearDown();
  }

  CJctPressureKnown& KnownPressure(std::int16_t number, float psia) {
    auto& known = *Jct(kAssignedPressure, number).TypedSlot<CJctPressureKnown>(kAssignedPressure);
    known.Pressure = psia;
    known.PressureUnits = "psia";
    return known;
  }

  // The line around the junctions the case has drawn: pipe 1 from 1 to 2, pipe 2 from 2 to 3.
  void Lines() {
    Line(1, 1, 2, 0.5, 300.0);
    Line(2, 2, 3, 0.5, 300.0);
  }

  CvrkVariable& Variable(std::int16_t type, std::int16_t number, std::int16_t parameter) {
    CvrkVariable& v = *GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.AddVariable());
    v.VariableID = 1;
    v.ObjectType = type;
    v.ObjectTag = number;
    v.ParameterType = parameter;
    v.Apply = true;
    return v;
  }
  // The mass flow of pipe 2 (lbm/sec).
  CvrkGoal& FlowGoal(float lbmPerSec) {
    CvrkGoal& g = *GLOBAL::VrkManager.GoalObj(GLOBAL::VrkManager.AddGoal());
    g.GoalID = 1;
    g.ObjectType = 0;
    g.Object1Tag = "2";
    g.ParameterType = 1;
    g.GoalValue = lbmPerSec;
    g.GoalValueUnits = "lbm/sec";
    g.Apply = true;
    return g;
  }

  VariableKindsHost host_;
};

// Each case draws junctions 1 to 3 and names the variable; the goal is a flow of pipe 2 that the
// entered input does not give (about 205 lbm/sec through the bare line, 117 behind a K of 50, 99
// behind the valve's 20 psia), so only a changed input meets it within the goal check's 0.5 %.
TEST_F(GoalSeekVariablesTest, EachKindOfInputMeetsAFlowGoal) {
  struct Case {
    const char* name;
    std::int16_t type, number, parameter;
    float goal;  // lbm/sec through pipe 2
    std::function<void()> draw;
    // Bounds in the input's units (the variable's "not given" value when left out).
    float lower = CvrkVariable().BoundLower;
    float upper = CvrkVariable().BoundUpper;
  };
  const auto branch = [this] { Jct(kBranch, 2); };
  const auto ends = [this] {
    KnownPressure(1, 60.0f);
    KnownPressure(3, 14.7f);
  };
  const Case cases[] = {
      {"assigned pressure", kAssignedPressure, 1, 0, 150.0f,
       [&, this] {
         ends();
         branch();
       }},
      {"branch outflow", kBranch, 2, 0, 150.0f,
       [&, this] {
         ends();
         auto& b = *Jct(kBranch, 2).TypedSlot<CJctBranch>(kBranch);
         b.BoundaryFlowType = 1;
         b.BoundaryFlowUnits = "lbm/sec";
         b.SetBoundaryFlow(-5.0f);
       }},
      {"assigned flow", kAssignedFlow, 3, 0, 30.0f,
       [&, this] {
         KnownPressure(1, 60.0f);
         branch();
         auto& f = *Jct(kAssignedFlow, 3).TypedSlot<CJctFlowKnown>(kAssignedFlow);
         f.FlowType = 1;
         f.FlowUnits = "lbm/sec";
         f.SetPosition(1);
         f.SetFlow(10.0f);
       }},
      {"reservoir surface pressure", kReservoir, 1, 1, 150.0f,
       [&, this] {
         auto& tank = *Jct(kReservoir, 1).TypedSlot<CJctReservoir>(kReservoir);
         tank.ReservoirType = 0;
         tank.LiquidSurfaceType = 0;
         tank.LiquidElevation = 0.0f;
         tank.LiquidElevationUnits = "feet";
         tank.SurfacePressure = 60.0f;
         tank.SurfacePressureUnits = "psia";
         tank.DepthUnits = "feet";
         branch();
         KnownPressure(3, 14.7f);
       }},
      {"reservoir liquid level", kReservoir, 1, 0, 150.0f,
       [&, this] {
         // 92 ft of water over the pipe, which stays at its own elevation.
         auto& tank = *Jct(kReservoir, 1).TypedSlot<CJctReservoir>(kReservoir);
         tank.ReservoirType = 0;
         tank.LiquidSurfaceType = 0;
         tank.LiquidElevation = 104.0f;
         tank.LiquidElevationUnits = "feet";
         tank.SurfacePressure = 14.7f;
         tank.SurfacePressureUnits = "psia";
         tank.UsePipeElevation = -1;
         tank.DepthUnits = "feet";
         tank.DensityReservoir = static_cast<float>(kRho);
         branch();
         KnownPressure(3, 14.7f);
       }},
      {"orifice area", kOrifice, 2, 0, 150.0f,
       [&, this] {
         ends();
         auto& o = *Jct(kOrifice, 2).TypedSlot<CJctOrifice>(kOrifice);
         o.OrificeType = 0;
         o.SetFlowAreaType(0);
         o.SetFlowAreaUnits("feet2");
         o.SetFlowArea(0.05f);
       },
       0.01f, 0.19f},  // below the pipe's 0.196 ft2, beyond which the orifice adds no loss
      {"valve loss", kValve, 2, 0, 150.0f,
       [&, this] {
         ends();
         auto& v = *Jct(kValve, 2).TypedSlot<CJctValve>(kValve);
         v.LossType = 1;
         v.ValveSource = 1;
         v.SetLossValueUser(50.0f);
       }},
      {"general component loss", kGeneralComponent, 2, 0, 150.0f,
       [&, this] {
         ends();
         auto& c = *Jct(kGeneralComponent, 2).TypedSlot<CJctGenComp>(kGeneralComponent);
         c.LossTypeValue = 1;
         c.SetLossValueUser(50.0f);
       }},
      {"venturi loss", kVenturi, 2, 0, 150.0f,
       [&, this] {
         ends();
         auto& c = *Jct(kVenturi, 2).TypedSlot<CJctVenturi>(kVenturi);
         c.LossTypeValue = 1;
         c.SetLossValueUser(50.0f);
       }},
      {"control valve set point", kControlValve, 2, 0, 150.0f,
       [&, this] {
         ends();
         auto& v = *Jct(kControlValve, 2).TypedSlot<CJctControlValve>(kControlValve);
         v.ValveType = 0;  // pressure reducing: the pressure after it
         v.ControlType = 1;
         v.ControlValue = 20.0f;
         v.ControlUnits = "psia";
       }},
      {"pump fixed flow", kPump, 2, 1, 150.0f,
       [&, this] {
         ends();
         auto& pump = *Jct(kPump, 2).TypedSlot<CJctPump>(kPump);
         pump.SetPumpType(1);  // a fixed volumetric flow
         pump.DesignFlowHead = 2.0f;
         pump.DesignFlowHeadUnits = "ft3/sec";
       }},
      {"check valve loss", kCheckValve, 2, 0, 150.0f,
       [&, this] {
         ends();
         auto& v = *Jct(kCheckValve, 2).TypedSlot<CJctCheckValve>(kCheckValve);
         v.LossType = 1;
         v.SetLossValueUser(50.0f);
       }},
      {"heat exchanger loss", kHeatExchanger, 2, 0, 150.0f,
       [&, this] {
         ends();
         auto& h = *Jct(kHeatExchanger, 2).TypedSlot<CJctHeatExch>(kHeatExchanger);
         h.LossTypeValue = 1;
         h.SetLossValueUser(50.0f);
       }},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.draw();
    Lines();
    CvrkVariable& variable = Variable(c.type, c.number, c.parameter);
    variable.BoundLower = c.lower;
    variable.BoundUpper = c.upper;
    CvrkGoal& goal = FlowGoal(c.goal);
    SOLVMOD::StartSolver();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << c.name << ": " << SOLVMOD::GetRunStatusText();
    EXPECT_NEAR(std::abs(PipeFlow(2)), c.goal, 0.005 * c.goal) << c.name;
    std::string message;
    EXPECT_TRUE(goal.CheckGoalResult(message)) << c.name << ": " << message;
    EXPECT_GT(SOLVMOD::OptimizationCalls, 1) << c.name;
  }
}

// The design vector over the inputs whose values reach further than one field: an orifice area
// bounded as diameters, a pressure drop control valve's set point, two pressures linked to one
// design variable, and a heat transfer area shared with a thermally linked exchanger.
TEST_F(GoalSeekVariablesTest, DesignValuesReachTheInputsTheyStandFor) {
  auto& orifice = *Jct(kOrifice, 1).TypedSlot<CJctOrifice>(kOrifice);
  orifice.SetFlowAreaType(1);  // entered as a diameter
  orifice.SetFlowAreaSolver(0.02f);
  auto& valve = *Jct(kControlValve, 2).TypedSlot<CJctControlValve>(kControlValve);
  valve.ValveType = 3;
  valve.PressureControlSolver = 5.0f;
  valve.FlowControlSolver = 7.0f;
  KnownPressure(3, 30.0f).PressureSolver = 30.0f;
  KnownPressure(4, 40.0f).PressureSolver = 40.0f;
  CJctCommon& first = Jct(kHeatExchanger, 5);
  CJctCommon& second = Jct(kHeatExchanger, 6);
  auto& hex = *first.TypedSlot<CJctHeatExch>(kHeatExchanger);
  auto& linked = *second.TypedSlot<CJctHeatExch>(kHeatExchanger);
  hex.SetLinkThermalToHexNumber(6);
  hex.SetLinkThermalToHexIndex(second.JctIndex());
  hex.SecondAreaSolver = 10.0f;
  linked.SecondAreaSolver = 10.0f;

  CvrkVariable& area = Variable(kOrifice, 1, 0);
  area.BoundLower = area.BoundLowerSolver = 0.1f;  // feet of diameter
  area.BoundUpper = area.BoundUpperSolver = 0.2f;
  Variable(kControlValve, 2, 0);
  Variable(kAssignedPressure, 3, 0);
  Variable(kAssignedPressure, 4, 0).LinkTag = 3;
  Variable(kHeatExchanger, 5, 5);
  Optimization::VrkSearchControl.GradientInfo[21].Value = 1.0;  // each variable starts scaled to 1
  Optimization::OptimizerMode = 1;
  Optimization::SetupOptimization();
  ASSERT_EQ(Optimization::NumDesignVariables, 4);
  // The orifice: bounds as areas, then scaled with the start 0.02 ft2 (factor 50).
  EXPECT_DOUBLE_EQ(Optimization::DesignVariables[1], 1.0);
  EXPECT_NEAR(Optimization::DesignScaleFactors[1], 50.0, 1e-4);
  EXPECT_NEAR(Optimization::DesignLowerBounds[1], 0.785398175 * 0.01 * 50.0, 1e-5);
  EXPECT_NEAR(Optimization::DesignUpperBounds[1], 0.785398175 * 0.04 * 50.0, 1e-5);
  // The valve's pressure drop set point (not its flow) is the start.
  EXPECT_NEAR(Optimization::DesignScaleFactors[2], 1.0 / 5.0, 1e-7);

  for (std::int32_t i = 1; i <= 4; ++i) Optimization::DesignVariables[static_cast<std::size_t>(i)] = 2.0;
  Optimization::ApplyDesignToModel();
  EXPECT_NEAR(orifice.FlowAreaSolver(), 0.04, 1e-6);
  EXPECT_NEAR(valve.PressureControlSolver, 10.0, 1e-5);
  EXPECT_FLOAT_EQ(valve.FlowControlSolver, 7.0f);
  EXPECT_NEAR(JctByNumber(3)->TypedSlot<CJctPressureKnown>(kAssignedPressure)->PressureSolver, 60.0, 1e-4);
  EXPECT_NEAR(JctByNumber(4)->TypedSlot<CJctPressureKnown>(kAssignedPressure)->PressureSolver, 60.0, 1e-4);
  EXPECT_NEAR(hex.SecondAreaSolver, 20.0, 1e-4);
  EXPECT_NEAR(hex.HexArea, 20.0, 1e-4);
  EXPECT_NEAR(linked.SecondAreaSolver, 20.0, 1e-4);
  EXPECT_NEAR(linked.HexArea, 20.0, 1e-4);
  for (std::int16_t number : {1, 2, 3, 4, 5}) EXPECT_TRUE(JctByNumber(number)->VRKDesignVariableDirty) << number;
  Optimization::OptimizerMode = 0;
}

}  // namespace

namespace {

// An extended-time run: goal seek meets its goals at every time step, and a goal that names a
// table follows it over time.
class TimedGoalHost : public CJctHost {
 public:
  std::int16_t AnalysisType() const override { return 0; }
  std::int16_t TimeSimulation() const override { return 1; }
};

class GoalSeekOverTimeTest : public GoalSeekVariablesTest {
 protected:
  void SetUp() override {
    GoalSeekVariablesTest::SetUp();
    JunctionModel::SetHost(&timed_);
    COMPDATA::TransientControl = TransientControlData{};
    COMPDATA::TransientControl.StartTimeSec = 0.0f;
    COMPDATA::TransientControl.StopTimeSec = 100.0f;
    COMPDATA::TransientControl.TimeStepSec = 10.0f;
  }
  void TearDown() override {
    JunctionModel::SetHost(nullptr);
    COMPDATA::TransientControl = TransientControlData{};
    GoalSeekVariablesTest::TearDown();
  }

  // An open tank of 10 ft2 with its liquid 20 ft above the pipe at its bottom, under 14.7 psia.
  CJctReservoir& Tank() {
    CJctReservoir& tank = *Jct(kReservoir, 1).TypedSlot<CJctReservoir>(kReservoir);
    tank.ReservoirType = 1;
    tank.LiquidSurfaceType = 0;
    tank.LiquidElevation = 20.0f;
    tank.LiquidElevationUnits = "feet";
    tank.TankElevationBottom = 0.0f;
    tank.TankElevationBottomUnits = "feet";
    tank.TankHeight = 30.0f;
    tank.TankHeightUnits = "feet";
    tank.TankArea = 10.0f;
    tank.TankAreaUnits = "feet2";
    tank.SurfacePressure = 14.7f;
    tank.SurfacePressureUnits = "psia";
    tank.UsePipeElevation = -1;
    tank.DepthUnits = "feet";
    tank.DensityReservoir = static_cast<float>(kRho);
    return tank;
  }

  // The table "Demand": a flow of 2 lbm/sec at 0 falling to 1 lbm/sec at 100 seconds.
  static void DemandTable() {
    CRawDataSet& table = *GLOBAL::VrkManager.TransientTable(GLOBAL::VrkManager.AddTransientTable());
    table.RefKey = "Demand";
    table.XUnits = "seconds";
    table.AddXYData(0.0f, 2.0f, 1, 0);
    table.AddXYData(100.0f, 1.0f, 1, 0);
  }

  TimedGoalHost timed_;
};

// The tank drains through pipe 1 into junction 2, whose pressure is the variable; the goal asks
// pipe 1 for the table's flow. At every step the flow is the table's at that time, so the level
// falls by the table's flows; the last step ends on the table's last value and the goal is met.
TEST_F(GoalSeekOverTimeTest, AGoalWithATableFollowsItAtEveryTimeStep) {
  CJctReservoir& tank = Tank();
  KnownPressure(2, 14.7f);
  Line(1, 1, 2, 0.08, 100.0);  // 7 psi at 2 lbm/sec: the pressure steers the flow well
  Variable(kAssignedPressure, 2, 0);
  CvrkGoal& goal = FlowGoal(5.0f);  // the table, not this value, is the target
  goal.Object1Tag = "1";
  goal.TransientTableName = "demand";
  DemandTable();
  SOLVMOD::ProgressMessages.assign(1, std::string());
  SOLVMOD::StartSolver();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  EXPECT_NEAR(PipeFlow(1), 1.0, 0.005);
  for (const std::string& line : SOLVMOD::ProgressMessages)
    EXPECT_EQ(line.find("VRK Goal may not be valid"), std::string::npos) << line;
  // The level after the steps, each draining the table's flow at its time for 10 seconds.
  double level = 20.0;
  for (int step = 0; step < 10; ++step) level -= (2.0 - step * 0.1) * 10.0 / (kRho * 10.0);
  EXPECT_NEAR(tank.LiquidElevationFt(0), level, 0.01 * (20.0 - level));
}

}  // namespace
