#pragma once
// Small solved networks for the tests of the result getters and output tables: assigned pressures
// joined by pipes of a fixed Darcy factor, a pump, valves; solved by the steady solver as a run
// does after its set-up, so that every getter reads what a real solution leaves behind.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "tests/solver/NetworkFixture.h"
#include "tests/support/QuadraticPump.h"

class OutputValuesFixture : public NetworkFixture {
 protected:
  static constexpr double kPi = 3.14159265358979;
  static constexpr double kGc = 32.17404;
  static constexpr double kRho = 62.4;
  static constexpr double kMu = 0.000672;  // lbm/ft-s
  static constexpr double kAtm = 14.7;

  void SetUp() override {
    NetworkFixture::SetUp();
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::SolutionControl.FlowRelTol = 1e-7f;
    COMPDATA::SolutionControl.PresRelTol = 1e-7f;
    COMMON::SetMessageBoxHandler([](const std::string&, int, const std::string&, int) { return 1; });
    COMMON::SetBeepHandler([] {});
    SOLVMOD::Gravity = static_cast<float>(kGc);
    SOLVMOD::AtmPressure = static_cast<float>(kAtm);
    COMPDATA::SysProps.AtmPressurePsia = static_cast<float>(kAtm);
    SOLVMOD::SizeJctSolverArrays();
  }
  void TearDown() override {
    SOLVMOD::MaxIterations = 1000000;
    NetworkFixture::TearDown();
  }

  CJctCommon& Pressure(std::int16_t number, double psia, double elevationFeet = 0.0) {
    CJctCommon& jct = Jct(4, number);
    jct.TypedSlot<CJctPressureKnown>(4)->PressureSolver = static_cast<float>(psia);
    jct.SetElevationFeet(static_cast<float>(elevationFeet));
    return jct;
  }

  // A pipe of a fixed Darcy factor (friction model 4), with the begin and end elevations given.
  CPipe& Line(std::int16_t number, std::int16_t up, std::int16_t down, double idFeet, double lengthFeet,
              float factor = 0.02f, double beginElev = 0.0, double endElev = 0.0) {
    CPipe& pipe = Pipe(number, up, down);
    pipe.SetID(static_cast<float>(idFeet));
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.SetElevationUnits("feet");
    pipe.SetBeginElevation(static_cast<float>(beginElev));
    pipe.AddLengthSegment(static_cast<float>(lengthFeet), static_cast<float>(endElev));
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(factor);
    pipe.SetRoughnessType(4);
    pipe.Setrho(static_cast<float>(kRho));
    pipe.mu = static_cast<float>(kMu);
    return pipe;
  }

  // Darcy-Weisbach resistance, psi per (lbm/s)^2: dP = f (L/D) rho V^2 / (2 gc) / 144.
  static double HandResistance(double f, double id, double length) {
    const double area = kPi * id * id / 4.0;
    return f * length / id / (2.0 * kGc * kRho * area * area) / 144.0;
  }

  void Solve() {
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

  // 14.7 psia -> pipe 1 (0.5 ft, 100 ft) -> pump 2 (dP = 100 - 0.01 m^2 psid, m in lbm/s) ->
  // pipe 2 (0.5 ft, 900 ft) -> 34.7 psia, solved; the pump's junction index.
  std::int16_t SolvedPumpLine() {
    Pressure(1, 14.7);
    CJctCommon& jct = Jct(17, 2);
    Pressure(3, 34.7);
    Line(1, 1, 2, 0.5, 100.0);
    Line(2, 2, 3, 0.5, 900.0);
    CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
    test_support::SetQuadraticPumpCurve(pump, 100.0f, 0.01f);
    pump.SpeedSolver = 1.0f;
    pump.SetupSolverCurves();
    Solve();
    return jct.JctIndex();
  }

  static double NotApplicable() { return COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable); }
  static double NoSolution() { return COMMON::GetSpecialValue(COMMON::kSpecialNoSolution); }
  // The text a value shows in a table: "N/A", "No Solution" ... for a special value, "" for a number.
  static std::string Shown(double value) {
    return COMMON::IsSpecialValue(value) ? COMMON::SpecialValueText(value) : std::string();
  }
  // A values array for n objects, every element holding a marker no getter writes.
  static std::vector<double> Marked(std::size_t n, double marker = 12345.0) {
    return std::vector<double>(n + 1, marker);
  }
};
