// Steady solutions of grid networks of about 100, 1,000 and 9,999 pipes, square grids and long
// grids four pipes deep: a tank feeds the grid through a pump, the far corner drains through a
// valve to a second tank, and every seventh node draws a demand; the solution control is the
// default one (automatic relaxation). BM_SteadySolve times whole solves from the set-up of the
// legs and reports the flow passes and pressure iterations; BM_PressureIteration splits one
// pressure iteration at the solution into the assembly of the equations, the factorisation and
// solve, and the leg updates (microseconds per iteration).
//
// BM_GridSolve solves the model the engineer builds: square grids of about 1,000 and 9,999 pipes
// and long grids, fed from a tank held 130 psi above the drain tank, or fed by a pump from a tank
// at the drain's pressure and drained through a pressure-reducing control valve (20 psia) at the
// far corner; pipes in
// Hazen-Williams (C 130) or Darcy-Weisbach (roughness 0.00015 ft, Colebrook); water at constant
// properties. Each round sets the run up and solves the grid from its first guesses (initialization
// and steady loop); it reports the CPU time of the set-up (setup_ms) and of the solve (solve_ms),
// each the lowest of the rounds, with the flow passes and pressure iterations. BM_OpenSetUpAndSolve opens the
// 9,999-pipe square grid from its model file and runs it as the Run command does, split into
// opening (also its CPU time, open_cpu_ms), set-up and first solution. BM_MemoryByStage reports
// the resident memory of the process after each stage of the same road (open, set-up and solve,
// the Output window's pipe and junction tables with ten pipe results chosen, in the real
// offscreen window where Qt is built, painted as the screen shows it; output_window_MB of it the
// window before its tables are filled), the cells of those tables (table_cells), the peak while
// opening (open_peak_MB) and the peak of the whole road (peak_MB), and, apart, the peak once a
// picture of the window is taken (grab_peak_MB: a copy of its image). It also splits what the
// opened model holds on the heap (open_heap_MB, against open_MB resident): the scenarios with their
// record lines, the pipes, the junctions and the rest of the model (held_*_MB), the solver's legs
// apart (held_legs_MB), and what stays once the model is cleared (held_left_MB). The file pages
// at start and those the Output stage brings in are split into the program's own file, the Qt
// libraries and the fonts (base_*_MB, output_*_MB). The model file
// is written by a child process, so that building the grid counts in no figure. Run it alone
// (--benchmark_filter=BM_MemoryByStage) so that no other grid is in memory.
//
// With RUREVUV_PEER_DIR set (scripts/bench.sh solver --peer) BM_GridSolve also writes each
// network as a model file and as an input file of the reference network solver, with this
// solver's set-up and best solve times, iterations and junction heads, for scripts/bench_peer.cjs to
// compare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Catalogue.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "output/values/CMSOutput.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/shell/SystemMemory.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#ifdef RUREVUV_BENCH_QT
#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "platform/qt/QtBackend.h"
#endif
#include "solver/CLegObject.h"
#include "solver/SOLVMOD.h"
#include "tests/support/DrawnModel.h"
#include "tests/support/QuadraticPump.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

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
  test_support::SetQuadraticPumpCurve(pump, 150.0f, 0.0001f);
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
    SOLVMOD::WriteBackJunctionPressures();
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

// ---- the engineer's grids ------------------------------------------------------------------

struct GridCase {
  int pipes;
  bool longGrid;
  bool pumped;  // fed by a pump and drained through a control valve
  bool hazen;   // Hazen-Williams, else Darcy-Weisbach
};

std::string CaseName(const GridCase& c) {
  return std::string(c.longGrid ? "long" : "square") + "_" + std::to_string(c.pipes) + (c.pumped ? "_pump" : "_open") +
         (c.hazen ? "_hw" : "_dw");
}

constexpr float kDrainPsia = 14.7f;
constexpr float kFedPsia = 144.7f;      // the tank of the grids without a pump
constexpr float kValveSetPsia = 20.0f;  // the control valve's set pressure
constexpr float kDemand = 0.5f;         // lbm/s drawn at every seventh node
constexpr float kPumpRise = 150.0f;     // psid at no flow
constexpr float kPumpDrop = 0.0001f;    // psid per (lbm/s)^2

// What the grid's junctions are, for the peer's input file: number, kind and, for grid nodes,
// the demand.
struct GridNode {
  std::int16_t number;
  char kind;  // 'n' grid node, 's' supply tank, 'd' drain tank, 'p' pump, 'v' valve, 'b' drain branch
  float demand;
};
struct GridPipe {
  std::int16_t number, up, down;
  double idFeet, lengthFeet;
};
struct GridModel {
  std::vector<GridNode> nodes;
  std::vector<GridPipe> pipes;
};

CJctCommon& AddModelJct(std::int16_t number, std::int16_t type) {
  auto jct = std::make_unique<CJctCommon>();
  jct->SetLoadFlagForObj(1);
  jct->UpdateTagOnly(number);
  jct->InitializeJctType(type);
  jct->SetLoadFlagForObj(0);
  jct->SetName("J" + std::to_string(number));
  GLOBAL::JctList.push_back(std::move(jct));
  GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
  GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
  return *GLOBAL::JctList.back();
}

void Prepare() {
  static bool ready = false;
  if (ready) return;
  Units::InitUnitFamilies();
  VERSION::SetVersionInfo();
  JunctionTypes::RegisterBuiltInTypes();
  COMMON::SetMessageBoxHandler([](const std::string&, int, const std::string&, int) { return 1; });
  COMMON::SetBeepHandler([] {});
  COMPDATA::ResetDefaultUnits();
  COMPDATA::GeneralPrefs.NumberOfBackups = 0;
  COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
  COMPDATA::PipeTagRegister->RegisterType = 2;
  ready = true;
}

// The grid as the engineer enters it: junctions and pipes with their user data and units, water
// at constant properties.
GridModel BuildModelGrid(const GridCase& c) {
  Prepare();
  SOLVMOD::ClearLegObjects();
  WORKMOD::ClearModel();
  WORKMOD::InitializeProjectObjects();
  WORKMOD::SetupNewProject();
  GLOBAL::PipeList.resize(1);
  GLOBAL::JctList.resize(1);
  GLOBAL::NumPipes = 0;
  GLOBAL::NumJcts = 0;
  GridModel model;
  const GridShape g = ShapeFor(c.pipes, c.longGrid);
  std::int16_t number = 1;
  std::vector<std::int16_t> node(static_cast<std::size_t>(g.rows * g.cols));
  for (int i = 0; i < g.rows * g.cols; ++i) {
    CJctCommon& jct = AddModelJct(number, 1);
    jct.SetElevationUnits("feet");
    const float demand = i % 7 == 3 ? kDemand : 0.0f;
    if (demand > 0.0f) {
      CJctBranch& branch = *jct.TypedSlot<CJctBranch>(1);
      branch.BoundaryFlowType = 1;
      branch.SetBoundaryFlow(-demand);
      branch.BoundaryFlowUnits = "lbm/sec";
    }
    model.nodes.push_back({number, 'n', demand});
    node[static_cast<std::size_t>(i)] = number++;
  }
  auto pressure = [&](float psia, char kind) {
    CJctCommon& jct = AddModelJct(number, 4);
    jct.SetElevationUnits("feet");
    CJctPressureKnown& known = *jct.TypedSlot<CJctPressureKnown>(4);
    known.Pressure = psia;
    known.PressureUnits = "psia";
    model.nodes.push_back({number, kind, 0.0f});
    return number++;
  };
  const std::int16_t supply = pressure(c.pumped ? kDrainPsia : kFedPsia, 's');
  std::int16_t feed = supply;
  if (c.pumped) {
    CJctCommon& jct = AddModelJct(number, 17);
    jct.SetElevationUnits("feet");
    CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
    test_support::SetQuadraticPumpCurve(pump, kPumpRise, kPumpDrop);
    pump.PowerUnits = "Percent";
    model.nodes.push_back({number, 'p', 0.0f});
    feed = number++;
  }
  std::int16_t outlet = 0;
  {
    CJctCommon& jct = AddModelJct(number, c.pumped ? 9 : 1);
    jct.SetElevationUnits("feet");
    if (c.pumped) {
      CJctControlValve& valve = *jct.TypedSlot<CJctControlValve>(9);
      valve.ValveType = 0;
      valve.LossType = -1;
      valve.ControlType = 1;
      valve.ControlValue = kValveSetPsia;
      valve.ControlUnits = "psia";
    }
    model.nodes.push_back({number, c.pumped ? 'v' : 'b', 0.0f});
    outlet = number++;
  }
  const std::int16_t drain = pressure(kDrainPsia, 'd');

  std::map<std::int16_t, std::size_t> at;
  for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) at[GLOBAL::JctList[j]->Number()] = j;
  std::int16_t pipeNumber = 1;
  auto line = [&](std::int16_t up, std::int16_t down, double idFeet, double lengthFeet) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = GLOBAL::NumPipes;
    pipe.UpdateTagOnly(pipeNumber);
    pipe.SetName("P" + std::to_string(pipeNumber));
    pipe.UpstreamJctLabel = up;
    pipe.DownstreamJctLabel = down;
    pipe.SetID(static_cast<float>(idFeet));
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.SetElevationUnits("feet");
    pipe.AddLengthSegment(static_cast<float>(lengthFeet), 0.0f);
    if (c.hazen) {
      pipe.SetRoughnessUnits("None");
      pipe.SetRoughness(130.0f);
      pipe.SetRoughnessType(3);
    } else {
      pipe.SetRoughnessUnits("feet");
      pipe.SetRoughness(0.00015f);
      pipe.SetRoughnessType(0);
    }
    pipe.Defined = true;
    GLOBAL::JctList[at[up]]->AddPipe(static_cast<std::int16_t>(-pipeNumber), false, true);
    GLOBAL::JctList[at[down]]->AddPipe(pipeNumber, false, true);
    model.pipes.push_back({pipeNumber, up, down, idFeet, lengthFeet});
    ++pipeNumber;
  };
  if (c.pumped) line(supply, feed, 1.0, 50.0);
  line(feed, node[0], 1.0, 50.0);
  line(node.back(), outlet, 0.5, 200.0);
  line(outlet, drain, 0.5, 500.0);
  auto cell = [&](int r, int col) { return node[static_cast<std::size_t>(r * g.cols + col)]; };
  for (int r = 0; r < g.rows; ++r) {
    for (int col = 0; col < g.cols; ++col) {
      const double d = 0.5 + 0.05 * ((r * 7 + col * 3) % 5);
      if (col + 1 < g.cols) line(cell(r, col), cell(r, col + 1), d, 200.0 + 10.0 * (r % 5));
      if (r + 1 < g.rows) line(cell(r, col), cell(r + 1, col), d, 250.0 + 5.0 * (col % 7));
    }
  }
  SysPropsData& sp = COMPDATA::SysProps;
  sp.PropertyVariation = 0;
  sp.FluidDensity = 62.4f;
  sp.FluidDensityUnits = "lbm/ft3";
  sp.FluidViscosity = 1.0f;
  sp.FluidViscosityUnits = "centipoise";
  sp.FluidTemperature = 60.0f;
  sp.FluidTemperatureUnits = "deg. F";
  COMPDATA::SolutionControl = SolutionControlData{};
  return model;
}

// The run's set-up up to the first guesses, as the run driver does it; false when it failed.
bool SetUpRun() {
  SOLVMOD::RunStatus = 0;
  SOLVMOD::ResetJunctionStates(true);
  SOLVMOD::SetupSystemConstants();
  SOLVMOD::SetupInitialSolverData(1, true);
  SOLVMOD::SetupModelForRun(true, false, true);
  if (SOLVMOD::RunStatus != 0) return false;
  return SOLVMOD::CheckFlowPaths(false);
}

// CPU time of the process in milliseconds.
double CpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// The first guesses and the steady solution; false when it did not converge. The relaxation
// starts where the set-up put it, so that every solve after one set-up is the same work.
bool SolveFromFirstGuesses() {
  SOLVMOD::SetupRelaxation(false);
  SOLVMOD::InitializeModel(false);
  if (SOLVMOD::RunStatus != 0) return false;
  SOLVMOD::ResolveKnownFlowLegs();
  std::int16_t flag = 0;
  std::string text;
  SOLVMOD::SolveSteadyState(1, flag, text, 0);
  return SOLVMOD::RunStatus == 0;
}

// ---- the peer's files -------------------------------------------------------------------------

constexpr double kFtPerPsi = 144.0 / 62.4;          // feet of water per psi
constexpr double kGpmPerLbmPerSec = 448.831 / 62.4;  // gallons per minute per lbm/s of water

// The network in the reference solver's input format: the pump and the valve become links
// between two nodes (suction and discharge, inlet and outlet); heads are gauge feet of water.
void WritePeerInput(const GridCase& c, const GridModel& model, const std::string& path) {
  std::ofstream out(path);
  out << "[TITLE]\n" << CaseName(c) << "\n\n[JUNCTIONS]\n;ID Elev Demand\n";
  for (const GridNode& n : model.nodes) {
    if (n.kind == 'n' || n.kind == 'b') out << "N" << n.number << " 0 " << n.demand * kGpmPerLbmPerSec << "\n";
    if (n.kind == 'p' || n.kind == 'v') out << "N" << n.number << "a 0 0\nN" << n.number << "b 0 0\n";
  }
  out << "\n[RESERVOIRS]\n;ID Head\n";
  for (const GridNode& n : model.nodes) {
    if (n.kind == 's') out << "N" << n.number << " " << (c.pumped ? 0.0 : (kFedPsia - kDrainPsia) * kFtPerPsi) << "\n";
    if (n.kind == 'd') out << "N" << n.number << " 0\n";
  }
  std::map<std::int16_t, char> kind;
  for (const GridNode& n : model.nodes) kind[n.number] = n.kind;
  // A pipe reaching the pump or valve ends at its inlet node and leaves from its outlet node.
  auto end = [&](std::int16_t number, bool leaving) {
    const char k = kind[number];
    return "N" + std::to_string(number) + (k == 'p' || k == 'v' ? (leaving ? "b" : "a") : "");
  };
  out << "\n[PIPES]\n;ID Node1 Node2 Length Diameter Roughness MinorLoss Status\n";
  for (const GridPipe& p : model.pipes) {
    out << "P" << p.number << " " << end(p.up, true) << " " << end(p.down, false) << " " << p.lengthFeet << " "
        << p.idFeet * 12.0 << " " << (c.hazen ? 130.0 : 0.15) << " 0 Open\n";
  }
  out << "\n[PUMPS]\n";
  for (const GridNode& n : model.nodes) {
    if (n.kind == 'p') out << "PU" << n.number << " N" << n.number << "a N" << n.number << "b HEAD C1\n";
  }
  out << "\n[VALVES]\n";
  for (const GridNode& n : model.nodes) {
    if (n.kind == 'v') {
      out << "V" << n.number << " N" << n.number << "a N" << n.number << "b 6 PRV " << kValveSetPsia - kDrainPsia
          << " 0\n";
    }
  }
  out << "\n[CURVES]\n";
  if (c.pumped) {
    // The pump's rise of 150 - 0.0001 m^2 psid at three flows, in gpm and feet.
    for (const double m : {0.0, 400.0, 800.0}) {
      out << "C1 " << m * kGpmPerLbmPerSec << " " << (kPumpRise - kPumpDrop * m * m) * kFtPerPsi << "\n";
    }
  }
  out << "\n[OPTIONS]\nUnits GPM\nHeadloss " << (c.hazen ? "H-W" : "D-W")
      << "\nViscosity 0.979\nSpecific Gravity 1.0\nTrials 1000\nAccuracy 0.0001\n\n[END]\n";
}

// This solver's figures and heads of one network (gauge feet of water at each junction).
void WriteOwnFigures(const GridCase& c, const std::string& dir, double setUpMs, double bestMs) {
  std::ofstream figures(dir + "/" + CaseName(c) + ".own", std::ios::trunc);
  figures << "pipes " << GLOBAL::NumPipes << "\nsetup_ms " << setUpMs << "\nms " << bestMs << "\nflow_passes " << SOLVMOD::TotalFlowIterations
          << "\npressure_iterations " << SOLVMOD::TotalPressureIterations << "\n";
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    if (jct.JctType != 1) continue;
    figures << "N" << jct.Number() << " " << (jct.OutputPressureStag - kDrainPsia) * kFtPerPsi << "\n";
  }
}

void BM_GridSolve(benchmark::State& state) {
  const GridCase c{static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0, state.range(3) != 0};
  const GridModel model = BuildModelGrid(c);
  const char* peerDir = std::getenv("RUREVUV_PEER_DIR");
  if (peerDir && *peerDir) {
    std::filesystem::create_directories(peerDir);
    GLOBAL::ModelFilePath = std::string(peerDir) + "/" + CaseName(c) + ".qrl";
    GLOBAL::ModelFileName = CaseName(c) + ".qrl";
    DIALOG::WriteModelFile(nullptr, 0, true);
    WritePeerInput(c, model, std::string(peerDir) + "/" + CaseName(c) + ".inp");
  }
  // Every round starts from the set-up's state: a solve may change junction states (a control
  // valve that opens fully) and rebuild the legs, which the next solve must not inherit.
  double setUpMs = 1e30;
  double best = 1e30;
  std::int32_t firstPasses = -1, firstIterations = -1;
  bool varied = false;
  for (auto _ : state) {
    state.PauseTiming();
    const double s0 = CpuMs();
    const bool ready = SetUpRun();
    setUpMs = std::min(setUpMs, CpuMs() - s0);
    state.ResumeTiming();
    if (!ready) {
      state.SkipWithError("the set-up failed");
      return;
    }
    const double t0 = CpuMs();
    const bool solved = SolveFromFirstGuesses();
    best = std::min(best, CpuMs() - t0);
    if (!solved) {
      state.SkipWithError(("the grid did not solve, status " + std::to_string(SOLVMOD::RunStatus)).c_str());
      return;
    }
    if (firstPasses < 0) {
      firstPasses = SOLVMOD::TotalFlowIterations;
      firstIterations = SOLVMOD::TotalPressureIterations;
    } else if (firstPasses != SOLVMOD::TotalFlowIterations || firstIterations != SOLVMOD::TotalPressureIterations) {
      varied = true;  // a round did other work than the first: state the set-up does not reset
    }
  }
  state.counters["rounds_varied"] = varied ? 1.0 : 0.0;
  state.counters["pipes"] = GLOBAL::NumPipes;
  state.counters["setup_ms"] = setUpMs;
  state.counters["solve_ms"] = best;
  state.counters["flow_passes"] = SOLVMOD::TotalFlowIterations;
  state.counters["pressure_iterations"] = SOLVMOD::TotalPressureIterations;
  if (peerDir && *peerDir) {
    // The lowest over the repetitions of the run counts.
    static std::map<std::string, std::pair<double, double>> lowest;
    auto [it, added] = lowest.try_emplace(CaseName(c), setUpMs, best);
    if (!added) it->second = {std::min(it->second.first, setUpMs), std::min(it->second.second, best)};
    WriteOwnFigures(c, peerDir, it->second.first, it->second.second);
  }
}
BENCHMARK(BM_GridSolve)
    ->ArgNames({"pipes", "long", "pump", "hw"})
    ->ArgsProduct({{1000, 9999}, {0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The 9,999-pipe square Hazen-Williams grid, drawn, written as a model file of that name in the
// temporary folder; returns its path.
std::string WriteSquareGridFile(const std::string& name, bool withOutputTables = false) {
  BuildModelGrid(GridCase{9999, false, false, true});
  // Drawn as the Workspace saves it: opening binds each pipe end to the icon under it.
  test_support::DrawOnWorkspace();
  if (withOutputTables) {
    // The output the engineer chose: ten pipe results and the junctions' pressures.
    OUTPUT::InitOutputParams();
    OutputControlData::ChosenParams& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
    for (auto [id, units] : {std::pair{4, "lbm/sec"}, {3, "gal/min"}, {7, "feet/sec"}, {8, "psia"}, {11, "psia"},
                             {17, "psid"}, {31, "feet"}, {89, "None"}, {86, "None"}, {102, "feet"}})
      pipes.Add(static_cast<std::int16_t>(id), units);
    COMPDATA::OutputControl.Tables[OutputControlData::Junctions].Add(3, "psia");
  }
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  GLOBAL::ModelFilePath = path;
  GLOBAL::ModelFileName = name;
  DIALOG::WriteModelFile(nullptr, 0, true);
  return path;
}

// Opening the 9,999-pipe square grid from its model file, the run's set-up and its first
// solution, each timed (milliseconds per round).
void BM_OpenSetUpAndSolve(benchmark::State& state) {
  // The file is this process's own (two benchmark runs side by side write their own), and it
  // goes when the benchmark ends, however it ends.
  const std::string path = WriteSquareGridFile("bench_solver_open_" + std::to_string(getpid()) + ".qrl");
  struct RemovedAtEnd {
    std::string path;
    ~RemovedAtEnd() {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
  } removedAtEnd{path};
  using Clock = std::chrono::steady_clock;
  double open = 0.0, setUp = 0.0, solve = 0.0;
  // The open's CPU time, lowest of the rounds: on a shared machine the clock also counts waiting.
  double openCpu = 1e300;
  std::int64_t rounds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const double c0 = CpuMs();
    SOLVMOD::ClearLegObjects();
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    GLOBAL::ModelFilePath = path;
    std::int16_t result = 0;
    DIALOG::ReadModelFile(result);
    const auto t1 = Clock::now();
    openCpu = std::min(openCpu, CpuMs() - c0);
    if (result != 0 || GLOBAL::NumPipes < 9000) {
      state.SkipWithError("the model was not read back whole");
      return;
    }
    const bool ready = SetUpRun();
    const auto t2 = Clock::now();
    const bool solved = ready && SolveFromFirstGuesses();
    const auto t3 = Clock::now();
    if (!solved) {
      state.SkipWithError(("the model did not solve, status " + std::to_string(SOLVMOD::RunStatus)).c_str());
      return;
    }
    open += std::chrono::duration<double, std::milli>(t1 - t0).count();
    setUp += std::chrono::duration<double, std::milli>(t2 - t1).count();
    solve += std::chrono::duration<double, std::milli>(t3 - t2).count();
    ++rounds;
  }
  if (rounds == 0) return;
  state.counters["pipes"] = GLOBAL::NumPipes;
  state.counters["open_ms"] = open / static_cast<double>(rounds);
  state.counters["open_cpu_ms"] = openCpu;
  state.counters["setup_ms"] = setUp / static_cast<double>(rounds);
  state.counters["solve_ms"] = solve / static_cast<double>(rounds);
}
BENCHMARK(BM_OpenSetUpAndSolve)->Unit(benchmark::kMillisecond)->Iterations(3);

// The process's resident memory now and at its peak, in MB (from the kernel's status file).
struct Resident {
  double now = 0.0;
  double peak = 0.0;
  // Of now: the pages backed by files (the program's and libraries' code and data, fonts).
  double files = 0.0;
  // Of now, by mapping: the program's own file, the Qt libraries and the font files.
  double program = 0.0;
  double qt = 0.0;
  double fonts = 0.0;
};
Resident ResidentMemory() {
  Resident r;
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    double kb = 0.0;
    if (key == "VmRSS:" && status >> kb) r.now = kb / 1024.0;
    else if (key == "VmHWM:" && status >> kb) r.peak = kb / 1024.0;
    else if (key == "RssFile:" && status >> kb) r.files = kb / 1024.0;
    status.ignore(1 << 20, '\n');
  }
  // Each mapping's heading line names its file (the sixth field); its "Rss:" line follows.
  std::error_code ignored;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", ignored).string();
  std::ifstream maps("/proc/self/smaps");
  std::string line;
  double* into = nullptr;
  while (std::getline(maps, line)) {
    if (line.rfind("Rss:", 0) == 0) {
      if (into) *into += std::strtod(line.c_str() + 4, nullptr) / 1024.0;
    } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
               line.find('-') < line.find(' ')) {
      const std::size_t slash = line.find('/');
      const std::string file = slash == std::string::npos ? std::string() : line.substr(slash);
      const auto endsWith = [&file](const char* tail) {
        const std::size_t n = std::strlen(tail);
        return file.size() >= n && file.compare(file.size() - n, n, tail) == 0;
      };
      if (file.empty()) into = nullptr;
      else if (file == self) into = &r.program;
      else if (file.find("/libQt6") != std::string::npos) into = &r.qt;
      else if (file.find("/fonts/") != std::string::npos || endsWith(".ttf") || endsWith(".otf") ||
               endsWith(".ttc") || endsWith(".pfb"))
        into = &r.fonts;
      else into = nullptr;
    }
  }
  return r;
}

// The bytes the C library has handed out and not had back, in MB.
double HeapInUseMB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The Output window of the memory figures is a real (offscreen) window where the Qt backend is
// built; its base figure then holds the window system's own memory.
#ifdef RUREVUV_BENCH_QT
ui::qt::QtBackend& OutputBackend() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static ui::qt::QtBackend backend;
  return backend;
}
#else
ui::test::Harness& OutputBackend() {
  static ui::test::Harness backend;
  return backend;
}
#endif

void BM_MemoryByStage(benchmark::State& state) {
  // The grid is built and written by a child process, so that the peak of this one is that of
  // the user's road alone: open, solve, show.
  const std::string name = "bench_solver_memory_" + std::to_string(getpid()) + ".qrl";
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  const pid_t writer = fork();
  if (writer == 0) {
    WriteSquareGridFile(name, true);
    std::fflush(nullptr);
    _exit(0);
  }
  int writerStatus = 0;
  if (writer < 0 || waitpid(writer, &writerStatus, 0) != writer || !WIFEXITED(writerStatus) ||
      WEXITSTATUS(writerStatus) != 0 || !std::filesystem::exists(path)) {
    state.SkipWithError("the grid's model file could not be written");
    return;
  }
  // This process starts from the state the writer had before it read its file.
  OutputBackend();
  Prepare();
  OUTPUT::InitOutputParams();
  WORKMOD::ClearModel();
  WORKMOD::InitializeProjectObjects();
  WORKMOD::SetupNewProject();
  SOLVMOD::ClearLegObjects();
  WORKMOD::ClearModel();
  WORKMOD::InitializeProjectObjects();
  for (auto _ : state) {
    malloc_trim(0);
    const Resident before = ResidentMemory();
    const double beforeHeap = HeapInUseMB();
    GLOBAL::ModelFilePath = path;
    std::int16_t result = 0;
    DIALOG::ReadModelFile(result);
    const Resident opened = ResidentMemory();
    const double openedHeap = HeapInUseMB();
    if (result != 0 || GLOBAL::NumPipes < 9000) {
      state.SkipWithError("the model was not read back whole");
      return;
    }
    if (!SetUpRun() || !SolveFromFirstGuesses()) {
      state.SkipWithError("the model did not solve");
      return;
    }
    SOLVMOD::ReleaseSolveWorkspace();  // as the run does when it ends
    const Resident solved = ResidentMemory();
    const double solvedHeap = HeapInUseMB();
    {
      OutputForm form(OutputBackend());
      form.load();
      form.move(0, 0, 15000, 10000);
      form.show();
      const Resident window = ResidentMemory();  // the window before its tables
      const double windowHeap = HeapInUseMB();
      SOLVMOD::SortPipesAndJunctionsByNumber();
      SOLVMOD::PipeOutputRows.GridType = 2;
      SOLVMOD::BuildOutputRowMap(SOLVMOD::PipeOutputRows);
      SOLVMOD::JunctionOutputRows.GridType = 1;
      SOLVMOD::BuildOutputRowMap(SOLVMOD::JunctionOutputRows);
      SOLVMOD::FillPipeTables(true, -1);
      SOLVMOD::FillJunctionTables(true, -1);
      SystemMemory::ReturnFreed();  // as the results view does after filling its tables
      benchmark::DoNotOptimize(form.GRD_PipeOutput.rows());
#ifdef RUREVUV_BENCH_QT
      // The tables on the screen, drawn into the window's own image as the screen shows them.
      OutputBackend().flush();
      QCoreApplication::processEvents();
      if (QWidget* shownWindow = OutputBackend().windowOf(form)) shownWindow->repaint();
#endif
      const Resident shown = ResidentMemory();
      const double shownHeap = HeapInUseMB();
      state.counters["base_MB"] = before.now;
      state.counters["base_files_MB"] = before.files;
      state.counters["open_MB"] = opened.now - before.now;
      state.counters["open_peak_MB"] = opened.peak;
      state.counters["solve_MB"] = solved.now - opened.now;
      state.counters["output_MB"] = shown.now - solved.now;
      state.counters["output_window_MB"] = window.now - solved.now;
      // Of the Output stage: the heap of the window and of its tables, and the file pages
      // (code, fonts) the window and its tables brought in.
      state.counters["output_window_heap_MB"] = windowHeap - solvedHeap;
      state.counters["output_tables_heap_MB"] = shownHeap - windowHeap;
      state.counters["output_files_MB"] = shown.files - solved.files;
      // Of the file pages at start and of those the Output stage brought in: the program's own
      // file, the Qt libraries and the fonts (the rest: the other libraries).
      state.counters["base_program_MB"] = before.program;
      state.counters["base_qt_MB"] = before.qt;
      state.counters["base_fonts_MB"] = before.fonts;
      state.counters["output_program_MB"] = shown.program - solved.program;
      state.counters["output_qt_MB"] = shown.qt - solved.qt;
      state.counters["output_fonts_MB"] = shown.fonts - solved.fonts;
      state.counters["resident_MB"] = shown.now;
      state.counters["peak_MB"] = shown.peak;
      state.counters["pipes"] = GLOBAL::NumPipes;
      state.counters["table_cells"] = form.GRD_PipeOutput.rows() * form.GRD_PipeOutput.cols() +
                                      form.GRD_JunctionOutput[0].rows() * form.GRD_JunctionOutput[0].cols();
#ifdef RUREVUV_BENCH_QT
      // A picture taken of the window (a copy of its image), apart from the user's figures.
      benchmark::DoNotOptimize(OutputBackend().grab(form).width());
      state.counters["grab_peak_MB"] = ResidentMemory().peak;
#endif
    }
    SOLVMOD::ClearMSOutputs();
    // The run's legs, made for every flow path when the model is opened and again for the run.
    const double withLegs = HeapInUseMB();
    SOLVMOD::ClearLegObjects();
    SOLVMOD::ReleaseSpareLegs();
    state.counters["held_legs_MB"] = withLegs - HeapInUseMB();
    // What the opened model holds, part by part: the heap each part gives back when the model
    // is taken apart in this order (the rest: the drawing, the number registers and the other
    // model lists), and what stays after that (held_left_MB, against the heap before opening).
    const double modelHeap = HeapInUseMB();
    COMPDATA::ScenarioManager.reset();
    const double noScenarios = HeapInUseMB();
    for (std::unique_ptr<CPipe>& pipe : GLOBAL::PipeList) pipe.reset();
    const double noPipes = HeapInUseMB();
    COMPDATA::ClearJctTypeArrays();
    const double noJcts = HeapInUseMB();
    WORKMOD::ClearModel();
    const double cleared = HeapInUseMB();
    state.counters["open_heap_MB"] = openedHeap - beforeHeap;
    state.counters["held_scenarios_MB"] = modelHeap - noScenarios;
    state.counters["held_pipes_MB"] = noScenarios - noPipes;
    state.counters["held_jcts_MB"] = noPipes - noJcts;
    state.counters["held_rest_MB"] = noJcts - cleared;
    state.counters["held_left_MB"] = cleared - beforeHeap;
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_MemoryByStage)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
