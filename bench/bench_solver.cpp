// Steady solutions of grid networks of about 100, 1,000 and 9,999 pipes, square grids and long
// grids four pipes deep: a tank feeds the grid through a pump, the far corner drains through a
// valve to a second tank, and every seventh node draws a demand; the solution control is the
// default one (automatic relaxation). BM_SteadySolve times whole solves from the set-up of the
// legs and reports the flow passes and pressure iterations; BM_PressureIteration splits one
// pressure iteration at the solution into the assembly of the equations, the factorisation and
// solve, and the leg updates (microseconds per iteration).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"
#include "solver/SOLVMOD.h"

namespace {

struct GridShape {
  int rows;
  int cols;
};

// Grid shapes giving about the pipe counts asked for (grid pipes plus four in the feed and drain):
// square grids (a meshed distribution network), or long grids four pipes deep (long mains tied
// together at every node, as plant piping runs).
GridShape ShapeFor(int pipes, bool longGrid) {
  if (longGrid) {
    if (pipes <= 100) return {4, 14};
    if (pipes <= 1000) return {4, 142};
    return {4, 1428};
  }
  if (pipes <= 100) return {7, 8};
  if (pipes <= 1000) return {22, 23};
  return {71, 71};
}

std::int16_t AddJct(std::int16_t type, std::int16_t number) {
  auto jct = std::make_unique<CJctCommon>();
  jct->SetLoadFlagForObj(1);
  jct->UpdateTagOnly(number);
  jct->InitializeJctType(type);
  jct->SetLoadFlagForObj(0);
  GLOBAL::JctList.push_back(std::move(jct));
  GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
  GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
  return GLOBAL::NumJcts;
}

void AddPipe(std::int16_t number, std::int16_t up, std::int16_t down, double idFeet, double lengthFeet) {
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
  CPipe& pipe = *GLOBAL::PipeList.back();
  pipe.PipeIndex = GLOBAL::NumPipes;
  pipe.UpdateTagOnly(number);
  pipe.UpstreamJctLabel = GLOBAL::JctList[static_cast<std::size_t>(up)]->Number();
  pipe.DownstreamJctLabel = GLOBAL::JctList[static_cast<std::size_t>(down)]->Number();
  pipe.SetID(static_cast<float>(idFeet));
  pipe.SetIDUnits("feet");
  pipe.SetLengthUnits("feet");
  pipe.AddLengthSegment(static_cast<float>(lengthFeet), 0.0f);
  pipe.SetRoughnessUnits("feet");
  pipe.SetRoughness(0.02f);
  pipe.SetRoughnessType(4);
  pipe.Setrho(62.4f);
  pipe.mu = 0.000672f;
  GLOBAL::JctList[static_cast<std::size_t>(up)]->AddPipe(static_cast<std::int16_t>(-number), false, true);
  GLOBAL::JctList[static_cast<std::size_t>(down)]->AddPipe(number, false, true);
}

std::int16_t AddPressure(std::int16_t number, float psia) {
  const std::int16_t j = AddJct(4, number);
  GLOBAL::JctList[static_cast<std::size_t>(j)]->TypedSlot<CJctPressureKnown>(4)->PressureSolver = psia;
  return j;
}

// A pump whose rise is 150 - 0.0001 m^2 psid (m in lbm/s).
void SetPumpCurve(std::int16_t j) {
  CJctPump& pump = *GLOBAL::JctList[static_cast<std::size_t>(j)]->TypedSlot<CJctPump>(17);
  pump.FlowType = 1;
  pump.FlowUnits = "lbm/sec";
  pump.PressureType = 1;
  pump.PressureUnits = "psid";
  pump.AddPumpConfig();
  CPumpConfiguration& config = *pump.PumpConfig(pump.NumConfigs());
  config.RPM = 1750.0f;
  config.ImpellerDia = 10.0f;
  config.ImpellerDiaUnits = "inches";
  config.NumCurveFitConsts = 3;
  config.SetCurveFitConstant(0, 150.0f);
  config.SetCurveFitConstant(1, 0.0f);
  config.SetCurveFitConstant(2, -0.0001f);
  config.UpdateCheckForDataExist();
  pump.CurrentConfig = 1;
  pump.SpeedSolver = 1.0f;
  pump.SetupSolverCurves();
}

// The grid network in the model lists, with its solver arrays sized.
void BuildGridNetwork(int pipes, bool longGrid) {
  static bool ready = false;
  if (!ready) {
    Units::InitUnitFamilies();
    JunctionTypes::RegisterBuiltInTypes();
    COMMON::SetMessageBoxHandler([](const std::string&, int, const std::string&, int) { return 1; });
    COMMON::SetBeepHandler([] {});
    COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
    COMPDATA::PipeTagRegister->RegisterType = 2;
    ready = true;
  }
  SOLVMOD::ClearLegObjects();
  GLOBAL::PipeList.clear();
  GLOBAL::JctList.clear();
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
  GLOBAL::NumPipes = 0;
  GLOBAL::NumJcts = 0;

  const GridShape g = ShapeFor(pipes, longGrid);
  std::vector<std::int16_t> node(static_cast<std::size_t>(g.rows * g.cols));
  std::int16_t number = 1;
  for (int i = 0; i < g.rows * g.cols; ++i) {
    node[static_cast<std::size_t>(i)] = AddJct(1, number++);
    if (i % 7 == 3) GLOBAL::JctList[static_cast<std::size_t>(node[static_cast<std::size_t>(i)])]->FlowJct = -0.5;
  }
  const std::int16_t supply = AddPressure(number++, 14.7f);
  const std::int16_t pump = AddJct(17, number++);
  const std::int16_t valve = AddJct(8, number++);
  const std::int16_t drain = AddPressure(number++, 14.7f);
  GLOBAL::JctList[static_cast<std::size_t>(valve)]->TypedSlot<CJctValve>(8)->LossType = 1;

  std::int16_t pipe = 1;
  AddPipe(pipe++, supply, pump, 1.0, 50.0);
  AddPipe(pipe++, pump, node[0], 1.0, 50.0);
  AddPipe(pipe++, node.back(), valve, 1.0, 50.0);
  AddPipe(pipe++, valve, drain, 1.0, 50.0);
  auto at = [&](int r, int c) { return node[static_cast<std::size_t>(r * g.cols + c)]; };
  for (int r = 0; r < g.rows; ++r) {
    for (int c = 0; c < g.cols; ++c) {
      const double d = 0.5 + 0.05 * ((r * 7 + c * 3) % 5);
      if (c + 1 < g.cols) AddPipe(pipe++, at(r, c), at(r, c + 1), d, 200.0 + 10.0 * (r % 5));
      if (r + 1 < g.rows) AddPipe(pipe++, at(r, c), at(r + 1, c), d, 250.0 + 5.0 * (c % 7));
    }
  }
  SetPumpCurve(pump);
  COMPDATA::SolutionControl = SolutionControlData{};
  SOLVMOD::Gravity = 32.17404f;
  SOLVMOD::SizeJctSolverArrays();
  SOLVMOD::JctLossData[0][static_cast<std::size_t>(valve)] = 5.0f;
}

// The set-up of the legs and the initialization, then one steady solution.
bool SolveGrid() {
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  SOLVMOD::SetLegTypesAndStatus(false);
  SOLVMOD::SetupTolerances();
  SOLVMOD::SetupRelaxation(false);
  SOLVMOD::MaxIterations = 1000;
  SOLVMOD::RunStatus = 0;
  SOLVMOD::InitializeModel(false);
  if (SOLVMOD::RunStatus != 0) return false;
  SOLVMOD::ResolveKnownFlowLegs();
  std::int16_t flag = 0;
  std::string text;
  SOLVMOD::SolveSteadyState(1, flag, text, 0);
  return SOLVMOD::RunStatus == 0;
}

void BM_SteadySolve(benchmark::State& state) {
  BuildGridNetwork(static_cast<int>(state.range(0)), state.range(1) != 0);
  double flowPasses = 0.0, pressureIterations = 0.0;
  for (auto _ : state) {
    if (!SolveGrid()) {
      state.SkipWithError("the grid did not solve");
      return;
    }
    flowPasses = SOLVMOD::TotalFlowIterations;
    pressureIterations = SOLVMOD::TotalPressureIterations;
  }
  state.counters["pipes"] = GLOBAL::NumPipes;
  state.counters["unknowns"] = SOLVMOD::MatrixSize;
  state.counters["flow_passes"] = flowPasses;
  state.counters["pressure_iterations"] = pressureIterations;
}
BENCHMARK(BM_SteadySolve)
    ->ArgNames({"pipes", "long"})
    ->ArgsProduct({{100, 1000, 9999}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// One pressure iteration at the solution, timed in the parts the steady loop runs: the assembly
// of the imbalance and the matrix, the factorisation and solve, and the leg updates. The leg
// updates are the iteration's pressure corrections plus its share of the flow pass's leg work (the
// leg resistances and the flows and convergence test from the new pressures), shared over the
// pressure iterations of a pass as the whole solve shares them.
void BM_PressureIteration(benchmark::State& state) {
  BuildGridNetwork(static_cast<int>(state.range(0)), state.range(1) != 0);
  if (!SolveGrid()) {
    state.SkipWithError("the grid did not solve");
    return;
  }
  const double passShare = SOLVMOD::TotalPressureIterations > 0
                               ? static_cast<double>(SOLVMOD::TotalFlowIterations) / SOLVMOD::TotalPressureIterations
                               : 1.0;
  using Clock = std::chrono::steady_clock;
  auto micro = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
  if (!SOLVMOD::AnalyseJacobianPattern(SOLVMOD::MatrixLib)) {
    state.SkipWithError("the pattern was refused");
    return;
  }
  std::vector<double> b;
  double assembly = 0.0, factorisation = 0.0, pressures = 0.0, legWork = 0.0;
  std::int64_t n = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const bool assembled = SOLVMOD::AssemblePressureEquations(SOLVMOD::MatrixLib, b);
    const auto t1 = Clock::now();
    const bool solved = assembled && SOLVMOD::MatrixLib.Solve(b);
    const auto t2 = Clock::now();
    if (!solved) {
      state.SkipWithError("the pressure matrix did not solve");
      return;
    }
    bool converged = false;
    SOLVMOD::UpdateJunctionPressures(b, converged, 1, 1, false);
    const auto t3 = Clock::now();
    SOLVMOD::CalcLegResistances(false);
    bool flowConverged = false;
    SOLVMOD::CheckFlowConvergence(flowConverged, 2, false, false);
    const auto t4 = Clock::now();
    assembly += micro(t1 - t0);
    factorisation += micro(t2 - t1);
    pressures += micro(t3 - t2);
    legWork += micro(t4 - t3);
    ++n;
  }
  if (n == 0) return;
  const double count = static_cast<double>(n);
  state.counters["pipes"] = GLOBAL::NumPipes;
  state.counters["assembly_us"] = assembly / count;
  state.counters["factor_solve_us"] = factorisation / count;
  state.counters["leg_updates_us"] = (pressures + legWork * passShare) / count;
  state.counters["flow_pass_legs_us"] = legWork / count;
}
BENCHMARK(BM_PressureIteration)
    ->ArgNames({"pipes", "long"})
    ->ArgsProduct({{100, 1000, 9999}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
