#pragma once
// Small solved networks for the result tests: assigned pressures, branches and valves joined by
// pipes of a fixed Darcy factor, solved as a run solves them after its set-up, with the
// textbook resistance and dynamic pressure to check the results against.
#include "tests/solver/NetworkFixture.h"

#include "common/COMMON.h"
#include "model/junctions/CJctPressureKnown.h"

#include <cmath>
#include <string>
#include <vector>

class ResultsFixture : public NetworkFixture {
 protected:
  static constexpr double kPi = 3.14159265358979;
  static constexpr double kGc = 32.17404;
  static constexpr double kRho = 62.4;

  void SetUp() override {
    NetworkFixture::SetUp();
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::SolutionControl.FlowRelTol = 1e-7f;
    COMPDATA::SolutionControl.PresRelTol = 1e-7f;
    COMMON::SetMessageBoxHandler([](const std::string&, int, const std::string&, int) { return 1; });
    COMMON::SetBeepHandler([] {});
    SOLVMOD::Gravity = static_cast<float>(kGc);
    SOLVMOD::AtmPressure = 14.7f;
    SOLVMOD::SizeJctSolverArrays();  // no losses left from an earlier network
  }
  void TearDown() override {
    SOLVMOD::MaxIterations = 1000000;
    SOLVMOD::LoweredFlowRelaxation = 0.0f;
    SOLVMOD::LoweredFlowRelTolerance = 0.0f;
    NetworkFixture::TearDown();
  }

  CJctCommon& Pressure(std::int16_t number, double psia) {
    CJctCommon& jct = Jct(4, number);
    jct.TypedSlot<CJctPressureKnown>(4)->PressureSolver = static_cast<float>(psia);
    return jct;
  }

  // A pipe of a fixed Darcy factor 0.02; its ends lie at the elevations of its junctions.
  CPipe& Line(std::int16_t number, std::int16_t up, std::int16_t down, double idFeet, double lengthFeet) {
    CPipe& pipe = Pipe(number, up, down);
    pipe.SetID(static_cast<float>(idFeet));
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.SetElevationUnits("feet");
    pipe.AddLengthSegment(static_cast<float>(lengthFeet), 0.0f);
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(0.02f);
    pipe.SetRoughnessType(4);
    pipe.Setrho(static_cast<float>(kRho));
    pipe.mu = 0.000672f;
    return pipe;
  }

  // Sizes the junction and pipe-end loss arrays to the network drawn so far (call before setting
  // them), then solves.
  void Solve() {
    if (SOLVMOD::KInAtUpstreamEnd.size() != static_cast<std::size_t>(GLOBAL::NumPipes) + 1) {
      SOLVMOD::SizeJctSolverArrays();
    }
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    SOLVMOD::SetupTolerances();
    SOLVMOD::SetupRelaxation(false);
    SOLVMOD::MaxIterations = 500;
    SOLVMOD::RunStatus = 0;
    SOLVMOD::InitializeModel(false);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(1, flag, text, 0);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
  }

  static double Area(double idFeet) { return kPi * idFeet * idFeet / 4.0; }
  // Darcy-Weisbach: dP = f (L/D) rho V^2 / (2 gc), psi per (lbm/s)^2.
  static double HandResistance(double idFeet, double lengthFeet) {
    const double area = Area(idFeet);
    return 0.02 * lengthFeet / idFeet / (2.0 * kGc * kRho * area * area) / 144.0;
  }
  // K rho V^2 / (2 gc), psi per (lbm/s)^2.
  static double HandKResistance(double k, double idFeet) {
    const double area = Area(idFeet);
    return k / (2.0 * kGc * kRho * area * area) / 144.0;
  }
  // rho V^2 / (2 gc), psi.
  static double HandDynamic(double massFlow, double idFeet) {
    const double v = massFlow / (kRho * Area(idFeet));
    return kRho * v * v / (2.0 * kGc) / 144.0;
  }

  static float Special(int kind) { return static_cast<float>(COMMON::GetSpecialValue(kind)); }
};
