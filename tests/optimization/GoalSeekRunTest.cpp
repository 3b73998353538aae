// Goal seek and control through a run: a pump's speed is adjusted until a junction's pressure
// meets its goal, and a set-up whose goals and variables do not match is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctPump.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "optimization/OptimizationRunHost.h"
#include "optimization/OptimizerEngine.h"
#include "tests/solver/SteadyNetworkFixture.h"
#include "tests/support/QuadraticPump.h"

namespace {

class GoalSeekHost : public Optimization::OptimizationRunHost {
 public:
  bool GoalSeekActive() const override { return true; }
  void Evaluate(bool first, bool failed) override {
    if (onEvaluate && !failed) onEvaluate();
    OptimizationRunHost::Evaluate(first, failed);
  }
  // Called with each solution the search evaluates and keeps, the first one included.
  std::function<void()> onEvaluate;
};

class GoalSeekRunTest : public SteadyNetworkFixture {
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
    // Tank at 14.7 psia - pipe 1 - pump 2 - pipe 2 - junction 3 - pipe 3 - 14.7 psia.
    for (std::int16_t number : {1, 4}) {
      auto& known = *Pressure(number, 14.7).TypedSlot<CJctPressureKnown>(kAssignedPressure);
      known.Pressure = 14.7f;
      known.PressureUnits = "psia";
    }
    CJctPump& pump = *Jct(kPump, 2).TypedSlot<CJctPump>(kPump);
    test_support::SetQuadraticPumpCurve(pump, 150.0f, 0.05f);
    pump.SpeedSolver = 1.0f;
    Jct(kBranch, 3);
    Line(1, 1, 2, 0.5, 100.0);
    Line(2, 2, 3, 0.5, 300.0);
    Line(3, 3, 4, 0.5, 300.0);
  }
  void TearDown() override {
    SOLVMOD::SetOptimizerHost(&Optimization::InstalledOptimizationRunHost());
    GLOBAL::VrkManager.ClearAllData();
    Optimization::VrkSearchControl = Optimization::OptControlData{};
    Optimization::ResetOptimizer();
    SteadyNetworkFixture::TearDown();
  }

  void PumpSpeedVariable() {
    CvrkVariable& v = *GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.AddVariable());
    v.VariableID = 1;
    v.ObjectType = kPump;
    v.ObjectTag = 2;
    v.ParameterType = 0;
    v.Apply = true;
  }
  CvrkGoal& PressureGoal(float psia) {
    CvrkGoal& g = *GLOBAL::VrkManager.GoalObj(GLOBAL::VrkManager.AddGoal());
    g.GoalID = 1;
    g.ObjectType = kBranch;
    g.Object1Tag = "3";
    g.ParameterType = 2;  // stagnation pressure at the inlet
    g.Object1Location = 1;
    g.GoalValue = psia;
    g.GoalValueUnits = "psia";
    g.Apply = true;
    return g;
  }

  GoalSeekHost host_;
};

TEST_F(GoalSeekRunTest, PumpSpeedMeetsTheJunctionPressureGoal) {
  PumpSpeedVariable();
  CvrkGoal& goal = PressureGoal(40.0f);
  SOLVMOD::StartSolver();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  EXPECT_NEAR(JctByNumber(3)->OutputPressureStag, 40.0, 40.0 * 0.005);
  std::string message;
  EXPECT_TRUE(goal.CheckGoalResult(message)) << message;
  // The speed found is the one whose solution gives the goal: pipe 3 then carries
  // m = sqrt((40 - 14.7) / R3), which the pump's curve at that speed must deliver.
  const double speed = JctByNumber(2)->TypedSlot<CJctPump>(kPump)->SpeedSolver;
  EXPECT_GT(speed, 0.0);
  EXPECT_NE(speed, 1.0);
  const double r = HandResistance(0.5, 300.0);
  EXPECT_NEAR(PipeFlow(3), std::sqrt((40.0 - 14.7) / r), 0.01 * std::sqrt((40.0 - 14.7) / r));
  EXPECT_GT(SOLVMOD::OptimizationCalls, 1);
}

TEST_F(GoalSeekRunTest, GoalsWithoutAsManyVariablesStopTheRun) {
  // The count mismatch is a warning the user may accept; with no variable at all the run then
  // has nothing to vary and stops.
  PressureGoal(40.0f);
  SOLVMOD::StartSolver();
  EXPECT_EQ(SOLVMOD::RunStatus, -40);
  bool warned = false;
  for (const std::string& m : Messages())
    warned = warned || m.find("The number of applied goals (1) and the number applied, unlinked variables (0) do "
                              "not match. This may not yield a valid, unique result.") != std::string::npos;
  EXPECT_TRUE(warned);
}

// Junction 3 also feeds a tank held at 30 psia through a check valve. At the pump's first speed
// junction 3 stands below 30 psia, so the first solution closes the valve against the reverse
// flow. Within one solution a closed check valve never opens again: each design after a solution
// that changed such states starts from the junctions' own conditions, so that every later
// solution with junction 3 above the tank's pressure has the valve open.
TEST_F(GoalSeekRunTest, DesignsAfterASolutionThatClosedACheckValveStartWithItOpen) {
  auto& tank = *Pressure(5, 30.0).TypedSlot<CJctPressureKnown>(kAssignedPressure);
  tank.Pressure = 30.0f;
  tank.PressureUnits = "psia";
  CJctCheckValve& check = *Jct(kCheckValve, 6).TypedSlot<CJctCheckValve>(kCheckValve);
  check.LossType = 1;
  check.SetLossValueUser(1.0f);
  Line(4, 3, 6, 0.5, 100.0);
  Line(5, 6, 5, 0.5, 300.0);
  // Junction 3's pressure and the valve's state of each solution of the search.
  std::vector<std::pair<double, std::int16_t>> solutions;
  host_.onEvaluate = [&solutions] {
    solutions.emplace_back(JctByNumber(3)->OutputPressureStag, JctByNumber(6)->GetJctState());
  };
  PumpSpeedVariable();
  PressureGoal(35.0f);
  // Some designs with the valve open do not settle: a lower iteration limit lets them fail soon.
  COMPDATA::SolutionControl.MaxIterations = 3000;
  SOLVMOD::StartSolver();
  ASSERT_GT(solutions.size(), 2u);
  EXPECT_LT(solutions.front().first, 30.0);
  EXPECT_EQ(solutions.front().second, 1) << "the first solution leaves the valve open";
  int above = 0;
  for (const auto& [pressure, state] : solutions) {
    if (pressure < 30.5) continue;
    ++above;
    EXPECT_EQ(state, 0) << "closed at " << pressure << " psia";
  }
  EXPECT_GT(above, 0) << testing::PrintToString(solutions);
}

}  // namespace
