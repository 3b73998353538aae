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
// Side by side with the reference network solver (scripts/bench.sh solver --peer), the program
// also runs in two other modes:
//   bench_solver --write-networks DIR   writes the networks of the comparison into DIR, each as a
//       model file (NAME.qrl) and as the peer's input file (NAME.inp): the grids above in sizes of
//       about 100, 500, 1,000 and 9,999 pipes, and the model files the program saved (the two-loop
//       and 34-pipe trunk main networks kept with the tests, the shipped examples);
//   bench_solver --serve DIR            answers, one line each, the lines read from its input:
//       "load NAME" opens DIR/NAME.qrl, solves it and writes NAME.own (the junctions' heads) and
//       NAME.bits (every pressure and flow to the last bit), answering with the pipes, flow passes
//       and pressure iterations; "round MS" solves the open network again and again,
//       each solve after its own set-up, until the solves have used MS of CPU time, then sets it
//       up alone for half that time (the clock read between growing batches, never around one
//       solve), and answers with the set-up's and the solve's CPU milliseconds per solve.
// scripts/bench_peer.cjs runs the server and the peer in turn, round by round, on one CPU.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <iostream>
#include <sstream>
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
#include "model/junctions/CJctReservoir.h"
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
    if (pipes <= 500) return {4, 72};
    if (pipes <= 1000) return {4, 142};
    return {4, 1428};
  }
  if (pipes <= 100) return {7, 8};
  if (pipes <= 500) return {16, 16};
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

void BM_GridSolve(benchmark::State& state) {
  const GridCase c{static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0, state.range(3) != 0};
  BuildModelGrid(c);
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

// ---- side by side with the peer --------------------------------------------------------------

constexpr double kGpmPerCfs = 448.831;
constexpr double kPeerViscosityFt2s = 1.1e-5;  // the peer's viscosity 1 (kinematic, ft2/s)

// The model files of the comparison: the folder below the checkout, the file and the network's
// name in the bench.
struct SavedNetwork {
  const char* folder;
  const char* file;
  const char* name;
};
constexpr SavedNetwork kSavedNetworks[] = {
    {"tests/fixtures/optimization", "Two Loop.qrl", "two_loop"},
    {"tests/fixtures/optimization", "Trunk Main.qrl", "trunk_main"},
    {"data/examples", "Gravity Fed Network.qrl", "example_gravity_fed"},
    {"data/examples", "Heat Exchanger Line.qrl", "example_heat_exchanger"},
    {"data/examples", "Pumped Loop With Valves.qrl", "example_pumped_loop"},
};

// Opens a model file as File > Open does (no window for the databases it names); false when it
// was not read whole. Message boxes are counted in boxes.
int gMessageBoxes = 0;
bool OpenModelFile(const std::string& path) {
  Prepare();
  OUTPUT::InitOutputParams();
  COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
    if (++gMessageBoxes == 1) std::fprintf(stderr, "bench_solver: message: %s\n", text.c_str());
    return 1;
  });
  SOLVMOD::ClearLegObjects();
  WORKMOD::ClearModel();
  WORKMOD::InitializeProjectObjects();
  GLOBAL::ModelFilePath = path;
  GLOBAL::ModelFileName = std::filesystem::path(path).filename().string();
  GLOBAL::BatchMode = true;
  std::int16_t result = 0;
  DIALOG::ReadModelFile(result);
  GLOBAL::BatchMode = false;
  return result == 0 && GLOBAL::NumPipes > 0;
}

// The fluid's density of the solution (lbm/ft3), from its first pipe.
double SolvedDensity() {
  return GLOBAL::NumPipes > 0 && GLOBAL::PipeList[1] ? GLOBAL::PipeList[1]->rho() : 62.4;
}

// The network as this program solved it, in the peer's input format; false (with the reason)
// where it holds what the writer does not translate. Pipes keep their lengths, diameters, losses
// and roughness; junctions with a boundary pressure become reservoirs of that head, the others
// nodes drawing the flow the solution gives them. A pump becomes a pump of one operating point
// (the peer's curve through it) at the solution's flow and rise, a loss component of two pipes a
// throttle valve of the loss coefficient the solution gives it: the peer then solves the same
// network, not a model of it. An explicit friction factor is given as the roughness that gives
// it at the solution's Reynolds number. Heads are feet of the fluid above gaugeZero (psia).
bool WriteSolvedPeerInput(const std::string& title, const std::string& path, double gaugeZero, std::string& why) {
  const double rho = SolvedDensity();
  const double ftPerPsi = 144.0 / rho;
  const double g = SOLVMOD::kGravityConstant;
  auto gpm = [&](double lbmPerSec) { return lbmPerSec / rho * kGpmPerCfs; };
  std::map<std::int16_t, const CJctCommon*> jctOf;
  for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j)
    if (GLOBAL::JctList[j]) jctOf[GLOBAL::JctList[j]->Number()] = GLOBAL::JctList[j].get();
  bool hazen = false, darcy = false;
  std::map<std::int16_t, double> netInflow;
  std::map<std::int16_t, std::vector<const CPipe*>> pipesAt;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    (pipe.RoughnessTypeSelect(1) == 3 ? hazen : darcy) = true;
    netInflow[pipe.DownstreamJctLabel] += pipe.OutputFlowPipe;
    netInflow[pipe.UpstreamJctLabel] -= pipe.OutputFlowPipe;
    pipesAt[pipe.DownstreamJctLabel].push_back(&pipe);
    pipesAt[pipe.UpstreamJctLabel].push_back(&pipe);
  }
  if (hazen && darcy) {
    why = "Hazen-Williams and other pipes mixed";
    return false;
  }
  std::ostringstream junctions, reservoirs, pipes, pumps, valves, curves;
  // A component's two pipes: the one bringing the flow in and the one taking it on.
  auto entering = [](const CPipe& pipe, std::int16_t number) {
    return (pipe.DownstreamJctLabel == number) == (pipe.OutputFlowPipe > 0.0);
  };
  auto endPressure = [](const CPipe& pipe, std::int16_t number) {
    return pipe.OutputPressureStag(pipe.DownstreamJctLabel == number ? 2 : 1);
  };
  std::map<std::int16_t, bool> split;  // junctions written as a link between two nodes
  for (const auto& [number, jctPtr] : jctOf) {
    const CJctCommon& jct = *jctPtr;
    const std::string id = "N" + std::to_string(number);
    const double elevation = jct.JctElevation(1);
    switch (jct.JctType) {
      case 1:
      case 3:
      case 11:
        junctions << id << " " << elevation << " " << gpm(netInflow[number]) << "\n";
        continue;
      case 2:
        if (const CJctReservoir* tank = jct.TypedSlot<CJctReservoir>(2)) {
          reservoirs << id << " " << tank->LiquidElevationFt(1) + (tank->SurfacePressureSolver - gaugeZero) * ftPerPsi
                     << "\n";
          continue;
        }
        break;
      case 4:
        if (const CJctPressureKnown* known = jct.TypedSlot<CJctPressureKnown>(4)) {
          reservoirs << id << " " << elevation + (known->PressureSolver - gaugeZero) * ftPerPsi << "\n";
          continue;
        }
        break;
      default:
        break;
    }
    const std::vector<const CPipe*>& two = pipesAt[number];
    if (two.size() != 2 || entering(*two[0], number) == entering(*two[1], number)) {
      why = "junction " + std::to_string(number) + " (type " + std::to_string(jct.JctType) + ") is not translated";
      return false;
    }
    const CPipe& in = entering(*two[0], number) ? *two[0] : *two[1];
    const CPipe& out = &in == two[0] ? *two[1] : *two[0];
    const double flow = std::fabs(in.OutputFlowPipe);
    const double drop = endPressure(in, number) - endPressure(out, number);
    if (flow < 1e-9) {
      why = "junction " + std::to_string(number) + " carries no flow";
      return false;
    }
    split[number] = true;
    junctions << id << "a " << elevation << " 0\n" << id << "b " << elevation << " 0\n";
    if (jct.JctType == 17) {
      pumps << "PU" << number << " " << id << "a " << id << "b HEAD C" << number << "\n";
      curves << "C" << number << " " << gpm(flow) << " " << -drop * ftPerPsi << "\n";
    } else if (jct.JctType == 9) {
      valves << "V" << number << " " << id << "a " << id << "b " << in.IDFeet(3) * 12.0 << " PRV "
             << endPressure(out, number) - gaugeZero << " 0\n";
    } else {
      const double area = in.Area(3);
      const double velocity = flow / rho / area;
      const double k = std::max(0.0, drop * ftPerPsi * 2.0 * g / (velocity * velocity));
      valves << "V" << number << " " << id << "a " << id << "b " << in.IDFeet(3) * 12.0 << " TCV " << k << " 0\n";
    }
  }
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    const double d = pipe.IDFeet(3);
    double roughness = 0.0;
    switch (pipe.RoughnessTypeSelect(1)) {
      case 3: roughness = pipe.RoughnessSelect(1); break;
      case 0:
      case 1: roughness = pipe.eps() * 1000.0; break;
      case 2: roughness = 0.0; break;
      case 4: {
        // Colebrook's roughness for this friction factor at the pipe's Reynolds number.
        const double f = pipe.DesignFactor * pipe.RoughnessSelect(1);
        const double re = 4.0 * std::fabs(pipe.OutputFlowPipe) / (3.14159265358979 * d * pipe.mu);
        const double eps = 3.7 * d * (std::pow(10.0, -1.0 / (2.0 * std::sqrt(f))) - 2.51 / (re * std::sqrt(f)));
        roughness = std::max(0.0, eps) * 1000.0;
        break;
      }
      default:
        why = "pipe " + std::to_string(pipe.Number()) + " has a friction model that is not translated";
        return false;
    }
    auto end = [&](std::int16_t number, bool leaving) {
      return "N" + std::to_string(number) + (split.count(number) ? (leaving ? "b" : "a") : "");
    };
    pipes << "P" << pipe.Number() << " " << end(pipe.UpstreamJctLabel, true) << " " << end(pipe.DownstreamJctLabel, false)
          << " " << pipe.LengthTotalFeet() << " " << d * 12.0 << " " << roughness << " " << pipe.Losses << " Open\n";
  }
  const double mu = GLOBAL::PipeList[1]->mu;
  std::ofstream file(path);
  file.precision(10);
  file << "[TITLE]\n" << title << "\n\n[JUNCTIONS]\n;ID Elev Demand\n" << junctions.str() << "\n[RESERVOIRS]\n;ID Head\n"
       << reservoirs.str() << "\n[PIPES]\n;ID Node1 Node2 Length Diameter Roughness MinorLoss Status\n" << pipes.str()
       << "\n[PUMPS]\n" << pumps.str() << "\n[VALVES]\n" << valves.str() << "\n[CURVES]\n" << curves.str()
       << "\n[OPTIONS]\nUnits GPM\nHeadloss " << (hazen ? "H-W" : "D-W") << "\nViscosity " << mu / rho / kPeerViscosityFt2s
       << "\nSpecific Gravity " << rho / 62.4 << "\nTrials 1000\nAccuracy 0.0001\n\n[END]\n";
  return static_cast<bool>(file);
}

// The pressure whose heads the peer's file counts from (psia), beside the network's files.
void WriteGaugeZero(const std::string& dir, const std::string& name, double psia) {
  std::ofstream(dir + "/" + name + ".gauge") << psia << "\n";
}

int WriteNetworks(const std::string& dir) {
  namespace fs = std::filesystem;
  fs::create_directories(dir);
  ::setenv("RUREVUV_HOME", (fs::path(dir) / "home").string().c_str(), 1);
  fs::create_directories(fs::path(dir) / "home");
  int written = 0;
  for (const int pipes : {100, 500, 1000, 9999}) {
    for (const bool longGrid : {false, true}) {
      for (const bool pumped : {false, true}) {
        for (const bool hazen : {false, true}) {
          const GridCase c{pipes, longGrid, pumped, hazen};
          const GridModel model = BuildModelGrid(c);
          test_support::DrawOnWorkspace();
          GLOBAL::ModelFilePath = dir + "/" + CaseName(c) + ".qrl";
          GLOBAL::ModelFileName = CaseName(c) + ".qrl";
          DIALOG::WriteModelFile(nullptr, 0, true);
          WritePeerInput(c, model, dir + "/" + CaseName(c) + ".inp");
          WriteGaugeZero(dir, CaseName(c), kDrainPsia);
          ++written;
        }
      }
    }
  }
  for (const SavedNetwork& saved : kSavedNetworks) {
    // The model file with the files beside it that it names (its databases).
    const fs::path from = fs::path(RUREVUV_SOURCE_DIR) / saved.folder;
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
      if (entry.path().extension() != ".qrl")
        fs::copy_file(entry.path(), fs::path(dir) / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    const std::string model = dir + "/" + saved.name + ".qrl";
    fs::copy_file(from / saved.file, model, fs::copy_options::overwrite_existing);
    std::string why;
    if (!OpenModelFile(model)) {
      why = "it could not be opened";
    } else if (!SetUpRun() || !SolveFromFirstGuesses()) {
      why = "it did not solve, status " + std::to_string(SOLVMOD::RunStatus);
    } else if (WriteSolvedPeerInput(saved.name, dir + "/" + saved.name + ".inp", SOLVMOD::AtmPressure, why)) {
      WriteGaugeZero(dir, saved.name, SOLVMOD::AtmPressure);
      ++written;
      continue;
    }
    std::fprintf(stderr, "bench_solver: %s is left out: %s\n", saved.file, why.c_str());
  }
  std::printf("%d networks written in %s\n", written, dir.c_str());
  return 0;
}

// Answers "load NAME" and "round MS" lines (see the top of this file) until its input ends.
int Serve(const std::string& dir) {
  namespace fs = std::filesystem;
  ::setenv("RUREVUV_HOME", (fs::path(dir) / "home").string().c_str(), 1);
  fs::create_directories(fs::path(dir) / "home");
  std::string line;
  bool ready = false;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string verb, argument;
    words >> verb >> argument;
    if (verb == "load") {
      ready = false;
      double gaugeZero = 0.0;
      std::ifstream(dir + "/" + argument + ".gauge") >> gaugeZero;
      if (!OpenModelFile(dir + "/" + argument + ".qrl")) {
        std::printf("error the model could not be opened\n");
      } else if (!SetUpRun() || !SolveFromFirstGuesses()) {
        std::printf("error the model did not solve, status %d\n", static_cast<int>(SOLVMOD::RunStatus));
      } else {
        std::ofstream own(dir + "/" + argument + ".own", std::ios::trunc);
        own.precision(10);
        const double ftPerPsi = 144.0 / SolvedDensity();
        for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
          const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
          if (jct.JctType != 1 && jct.JctType != 3 && jct.JctType != 11) continue;
          own << "N" << jct.Number() << " " << jct.JctElevation(1) + (jct.OutputPressureStag - gaugeZero) * ftPerPsi
              << "\n";
        }
        // Every junction's pressure and every pipe's flow to the last bit, to compare solutions
        // of two builds.
        std::ofstream bits(dir + "/" + argument + ".bits", std::ios::trunc);
        char text[64];
        // With each junction's status and state, and each pipe's end pressures, resistance and
        // status; the run's status and iterations first.
        bits << "run " << SOLVMOD::RunStatus << " " << SOLVMOD::TotalFlowIterations << " "
             << SOLVMOD::TotalPressureIterations << "\n";
        const auto hex = [&text](double value) {
          std::snprintf(text, sizeof text, "%a", value);
          return std::string(text);
        };
        for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
          const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
          bits << "J" << j << " " << hex(jct.OutputPressureStag) << " " << hex(jct.OutputTemperatureStag) << " "
               << jct.SolutionStatus << " " << jct.GetJctState() << "\n";
        }
        for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
          const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
          bits << "P" << p << " " << hex(pipe.OutputFlowPipe) << " " << hex(pipe.OutputPressureStag(1)) << " "
               << hex(pipe.OutputPressureStag(2)) << " " << hex(pipe.OutputRPipe) << " " << pipe.SolutionStatus << " "
               << pipe.PipeClosedBy << "\n";
        }
        ready = true;
        std::printf("ok %d %d %d\n", static_cast<int>(GLOBAL::NumPipes), static_cast<int>(SOLVMOD::TotalFlowIterations),
                    static_cast<int>(SOLVMOD::TotalPressureIterations));
      }
    } else if (verb == "round" && ready) {
      // The clock is read between batches of solves, not around each one: a reading of the
      // processor time is a system call of about a microsecond, as long as a small network's
      // whole solve. The solves (each after its own set-up) use the round's budget, then the
      // set-ups alone half of it; the solve's time is the difference of the two per solve. Each
      // batch counts at least a few of them, so that on a large network, where one set-up and
      // solve take most of the budget, the difference is not that of two single readings.
      const double budget = std::atof(argument.c_str());
      bool failed = false;
      constexpr long fewest = 4;
      const auto timed = [&failed](bool solve, double limit, long& count) {
        const double start = CpuMs();
        long batch = 1;
        double used = 0.0;
        count = 0;
        do {
          for (long i = 0; i < batch && !failed; ++i) failed = !SetUpRun() || (solve && !SolveFromFirstGuesses());
          count += batch;
          used = CpuMs() - start;
          if (used < limit / 16.0) batch *= 2;
        } while (!failed && (used < limit || count < fewest));
        return used;
      };
      long solves = 0, setUps = 0;
      const double both = timed(true, budget, solves);
      const double setUpOnly = failed ? 0.0 : timed(false, 0.5 * budget, setUps);
      if (failed) {
        std::printf("error the solve failed, status %d\n", static_cast<int>(SOLVMOD::RunStatus));
      } else {
        const double setUp = setUpOnly / static_cast<double>(setUps);
        const double solve = std::max(0.0, both / static_cast<double>(solves) - setUp);
        std::printf("ok %.6f %.6f %ld\n", setUp, solve, solves);
      }
    } else {
      std::printf("error no network is open\n");
    }
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

// The Google Benchmark programs' own main, after the two modes of the comparison with the peer.
int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-networks") == 0) return WriteNetworks(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--serve") == 0) return Serve(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
