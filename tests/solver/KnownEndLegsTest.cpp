// A line between two known pressures meets its own law within each pressure iteration. What
// decides which legs do so is kept from one solution to the next while the legs, their types and
// the equation numbers stand, and is looked at again for the legs between known pressures: every
// solution after a change must give exactly what the same model solved afresh gives.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctPressureKnown.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

class KnownEndLegsTest : public SteadyNetworkFixture {
 protected:
  struct Outcome {
    std::vector<double> values;
    std::int32_t pressureIterations = 0;
  };
  Outcome SolveAndRead() {
    Solve();
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    Outcome outcome;
    outcome.pressureIterations = SOLVMOD::TotalPressureIterations;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) outcome.values.push_back(JctAt(j).OutputPressureStag);
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) outcome.values.push_back(PipeAt(p).OutputFlowPipe);
    return outcome;
  }
};

TEST_F(KnownEndLegsTest, ASolutionAfterAChangeEqualsOneMadeAfresh) {
  COMPDATA::SolutionControl.FlowRelTol = 1e-4f;
  COMPDATA::SolutionControl.PresRelTol = 1e-4f;
  Pressure(1, 60.0);
  Pressure(2, 14.7);
  for (const std::int16_t n : {10, 11, 12, 20}) Jct(kBranch, n);
  // A reducing valve (a static 30 psia) draws from the loop and feeds the line to tank 2 through
  // junction 20: the line runs between two known pressures, and its flow is the valve's draw.
  CJctControlValve& valve = *Jct(kControlValve, 5).TypedSlot<CJctControlValve>(kControlValve);
  valve.ValveType = 0;  // pressure reducing, on its outlet's static pressure
  valve.LossType = -1;
  valve.ControlType = 1;
  valve.ControlUnits = "psia";
  valve.ControlValue = valve.PressureControlSolver = 30.0f;
  Line(1, 1, 10, 0.5, 300.0);
  Line(2, 10, 11, 0.3, 200.0);
  Line(3, 10, 12, 0.4, 250.0);
  Line(4, 12, 11, 0.35, 120.0);
  Line(5, 11, 5, 0.5, 150.0);
  Line(6, 5, 20, 0.25, 250.0);
  Line(7, 20, 2, 0.25, 250.0);
  auto setPressure = [&](std::int16_t number, float psia) {
    JctByNumber(number)->TypedSlot<CJctPressureKnown>(kAssignedPressure)->PressureSolver = psia;
  };
  // A power-law fluid, whose legs keep the one step.
  auto powerLaw = [] {
    auto model = std::make_unique<CViscosityModel>();
    model->SetViscosityModel(3);
    model->KPowerLawSolver = 0.000672f;
    model->nPowerLawSolver = 0.9f;
    COMPDATA::SysProps.ViscosityModel = std::move(model);
  };
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"nothing", [] {}},
      {"the valve's set pressure raised", [&] { valve.PressureControlSolver = 35.0f; }},
      {"a power-law fluid", powerLaw},
      {"nothing after the fluid changed", [] {}},
      {"a Newtonian fluid again", [] { COMPDATA::SysProps.ViscosityModel.reset(); }},
      {"a check valve inside the line", [&] { JctByNumber(20)->InitializeJctType(kCheckValve); }},
      {"nothing after the check valve", [] {}},
      {"a branch inside the line again", [&] { JctByNumber(20)->InitializeJctType(kBranch); }},
      {"a pipe of the line closed", [&] { PipeAt(6).SpecialConditionSolver = 1; }},
      {"the pipe opened again", [&] { PipeAt(6).SpecialConditionSolver = 0; }},
      {"a pipe of the grid closed", [&] { PipeAt(3).SpecialConditionSolver = 1; }},
      {"the grid's pipe opened again", [&] { PipeAt(3).SpecialConditionSolver = 0; }},
      {"the line's lower end given an equation", [&] { JctByNumber(2)->InitializeJctType(kBranch); }},
      {"the line's lower end a known pressure again",
       [&] {
         JctByNumber(2)->InitializeJctType(kAssignedPressure);
         setPressure(2, 14.7f);
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // Solved twice as it stands, so that the numbering is given again unchanged and what the
    // solutions gathered is kept when the change leaves the legs as they were.
    SolveAndRead();
    SolveAndRead();
    change.apply();
    const Outcome kept = SolveAndRead();
    // The same model with nothing kept from the solutions before.
    SOLVMOD::ClearLegObjects();
    SOLVMOD::ReleasePressureEquationLists();
    const Outcome fresh = SolveAndRead();
    EXPECT_EQ(kept.pressureIterations, fresh.pressureIterations);
    ASSERT_EQ(kept.values.size(), fresh.values.size());
    for (std::size_t i = 0; i < kept.values.size(); ++i) EXPECT_EQ(kept.values[i], fresh.values[i]) << "value " << i;
  }
  COMPDATA::SysProps.ViscosityModel.reset();
}

}  // namespace
