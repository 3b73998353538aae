#pragma once
// Networks solved as a steady run solves them after its set-up: assigned pressures, pipes with a
// fixed Darcy factor and water of 62.4 lbm/ft3, and the hand resistance of such a pipe.
#include "tests/solver/NetworkFixture.h"

#include "common/COMMON.h"
#include "model/junctions/CJctPressureKnown.h"

#include <string>
#include <vector>

class SteadyNetworkFixture : public NetworkFixture {
 protected:
  static constexpr double kPi = 3.14159265358979;
  static constexpr double kGc = 32.17404;
  static constexpr double kRho = 62.4;

  void SetUp() override {
    NetworkFixture::SetUp();
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::SolutionControl.FlowRelTol = 1e-7f;
    COMPDATA::SolutionControl.PresRelTol = 1e-7f;
    Messages().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      Messages().push_back(text);
      return 1;
    });
    COMMON::SetBeepHandler([] {});
    SOLVMOD::Gravity = static_cast<float>(kGc);
    SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::ClearRunWarnings();
  }
  void TearDown() override {
    SOLVMOD::MaxIterations = 1000000;
    SOLVMOD::HasSpecialStateJcts = false;
    SOLVMOD::ClearRunWarnings();
    NetworkFixture::TearDown();
  }

  CJctCommon& Pressure(std::int16_t number, double psia) {
    CJctCommon& jct = Jct(4, number);
    jct.TypedSlot<CJctPressureKnown>(4)->PressureSolver = static_cast<float>(psia);
    return jct;
  }

  // A pipe rising from 0 ft to endElevation (ft).
  CPipe& Line(std::int16_t number, std::int16_t up, std::int16_t down, double idFeet, double lengthFeet,
              double endElevation = 0.0) {
    CPipe& pipe = Pipe(number, up, down);
    pipe.SetID(static_cast<float>(idFeet));
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.SetElevationUnits("feet");
    pipe.AddLengthSegment(static_cast<float>(lengthFeet), static_cast<float>(endElevation));
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(0.02f);
    pipe.SetRoughnessType(4);
    pipe.Setrho(static_cast<float>(kRho));
    pipe.mu = 0.000672f;
    return pipe;
  }

  // Tank 1 (50 psia) -> pipe 1 (0.5 ft across) -> pump 2 -> pipe 2 (0.25 ft across) -> tank 3
  // (14.7 psia).
  void TankPumpTank() {
    Pressure(1, 50.0);
    Jct(kPump, 2);
    Pressure(3, 14.7);
    Line(1, 1, 2, 0.5, 100.0);
    Line(2, 2, 3, 0.25, 100.0);
  }

  // Darcy-Weisbach resistance of a pipe with f = 0.02, psi per (lbm/s)^2.
  static double HandResistance(double id, double length) {
    const double area = kPi * id * id / 4.0;
    return 0.02 * length / id / (2.0 * kGc * kRho * area * area) / 144.0;
  }

  // Builds the legs and solves as a run does after its set-up; with knownFlows the legs whose
  // flows the network fixes are found first, as the run driver finds them.
  void Solve(std::int32_t maxIterations = 500, bool knownFlows = false) {
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    SOLVMOD::SetupTolerances();
    SOLVMOD::SetupRelaxation(false);
    SOLVMOD::MaxIterations = maxIterations;
    SOLVMOD::RunStatus = 0;
    SOLVMOD::InitializeModel(false);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    if (knownFlows) SOLVMOD::ResolveKnownFlowLegs();
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(0, flag, text, 0);
  }

  static double PipeFlow(std::int16_t number) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      if (PipeAt(p).Number() == number) return PipeAt(p).OutputFlowPipe;
    }
    return 0.0;
  }

  // The message boxes the solution showed.
  static std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
  }
};
