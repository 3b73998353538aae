// Goal seek and control through a run for each kind of junction input it varies: a series line
// from a high pressure (junction 1) through pipe 1, junction 2 and pipe 2 to a low pressure
// (junction 3), whose flow the goal asks of pipe 2; each case puts the junction that carries the
// variable into the line and the run must find the input value that delivers the flow.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/CJctVenturi.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "optimization/OptimizationRunHost.h"
#include "optimization/OptimizerEngine.h"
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
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.draw();
    Lines();
    Variable(c.type, c.number, c.parameter);
    CvrkGoal& goal = FlowGoal(c.goal);
    SOLVMOD::StartSolver();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << c.name << ": " << SOLVMOD::GetRunStatusText();
    EXPECT_NEAR(std::abs(PipeFlow(2)), c.goal, 0.005 * c.goal) << c.name;
    std::string message;
    EXPECT_TRUE(goal.CheckGoalResult(message)) << c.name << ": " << message;
    EXPECT_GT(SOLVMOD::OptimizationCalls, 1) << c.name;
  }
}

}  // namespace
