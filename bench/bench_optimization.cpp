// Optimization runs as the Run command makes them, without windows:
// - BM_TwoLoopDiscrete: the two-loop network of Alperovits and Shamir (8 pipes, 14 catalogue
//   sizes), sized by the discrete search from the continuous optimum and by the genetic search;
// - BM_GridContinuous: a 30-pipe grid (5 by 4 nodes, one pipe left out) fed at one corner, every
//   pipe sized continuously between 2 and 24 inches by the SQP search under a 30 m pressure head
//   at every node.
// - BM_TwoLoopFromSavedFile: the same network from the model file the program saved, run by the
//   discrete and by the genetic search with the file's own settings.
// - BM_TwoLoopContinuous: the same file sized continuously by each continuous method, and
//   BM_TwoLoopBelowCatalogueContinuous from the file saved with every pipe below the catalogue.
// - BM_TrunkMainFromSavedFile: the 34-pipe trunk main network from its saved model file, the
//   discrete search over all 34 pipes stopped after 20,000 solutions.
// - BM_TrunkMainDefaultSettings: the same file with the default search settings, to its end.
// - BM_TrunkMainContinuous: the same file sized continuously by each continuous method.
// - BM_IrrigationDiscrete: a 454-pipe irrigation network of a generator of its own, sized from
//   its largest pipes by the default method and by the genetic methods, to their end.
// Each reports the network solutions the run used, the least cost found and the run time (the
// runs from the saved files also the time per design evaluation, where it goes, and that of the
// bare steady solution of the final design).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizationRunHost.h"
#include "optimization/OptimizerEngine.h"
#include "output/OUTPUT.h"
#include "solver/SOLVMOD.h"
#include "tests/optimization/TwoLoopData.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace {

using two_loop::kInches;
using two_loop::kLinks;
using two_loop::kMetre;
using two_loop::kNodes;
using two_loop::kPipePurchase;
using two_loop::kPrice;
using two_loop::kSizes;
constexpr double kRho = two_loop::kRhoWater;

std::string SizeName(int i) { return std::to_string(kInches[i]) + " inch"; }

void ClearModel() {
  GLOBAL::PipeList.clear();
  GLOBAL::JctList.clear();
  GLOBAL::NumPipes = GLOBAL::NumJcts = 0;
  for (auto& list : GLOBAL::JctTypeLists) list.clear();
  COMPDATA::JctTypeCounts.fill(0);
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
  COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
  COMPDATA::PipeTagRegister->RegisterType = 2;
  COMMON::SetMessageBoxHandler([](const std::string&, int, const std::string&, int) { return 1; });
  COMMON::SetBeepHandler([] {});
  COMPDATA::SysProps.FluidDensity = static_cast<float>(kRho);
  COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
  COMPDATA::SysProps.FluidViscosity = 1.0f;
  COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
}

CJctCommon& AddJct(std::int16_t type, std::int16_t number, float elevationMetres) {
  auto jct = std::make_unique<CJctCommon>();
  jct->SetLoadFlagForObj(1);
  jct->UpdateTagOnly(number);
  jct->InitializeJctType(type);
  jct->SetLoadFlagForObj(0);
  GLOBAL::JctList.push_back(std::move(jct));
  GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
  CJctCommon& added = *GLOBAL::JctList.back();
  added.SetJctIndex(GLOBAL::NumJcts);
  added.SetElevationUnits("meters");
  added.SetElevation(elevationMetres);
  return added;
}

CJctCommon* JctNumber(std::int16_t number) {
  for (std::size_t i = 1; i < GLOBAL::JctList.size(); ++i) {
    if (GLOBAL::JctList[i]->Number() == number) return GLOBAL::JctList[i].get();
  }
  return nullptr;
}

// A source at a head of `head` m standing as 40 m of pressure, and a demand node.
void AddSource(std::int16_t number, float head) {
  auto& known = *AddJct(4, number, head - 40.0f).TypedSlot<CJctPressureKnown>(4);
  known.Pressure = static_cast<float>(40.0 * kMetre * kRho / 144.0);
  known.PressureUnits = "psig";
}
void AddDemand(std::int16_t number, float elevation, float cubicMetresPerHour) {
  auto& branch = *AddJct(1, number, elevation).TypedSlot<CJctBranch>(1);
  branch.BoundaryFlowType = 0;
  branch.SetBoundaryFlow(-cubicMetresPerHour);
  branch.BoundaryFlowUnits = "m3/hr";
}

void AddPipe(std::int16_t number, std::int16_t up, std::int16_t down, float metres, float inches) {
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
  CPipe& pipe = *GLOBAL::PipeList.back();
  pipe.PipeIndex = GLOBAL::NumPipes;
  pipe.UpdateTagOnly(number);
  pipe.UpstreamJctLabel = up;
  pipe.DownstreamJctLabel = down;
  JctNumber(up)->AddPipe(static_cast<std::int16_t>(-number), false, true);
  JctNumber(down)->AddPipe(number, false, true);
  pipe.SetID(inches / 12.0f);
  pipe.SetIDUnits("feet");
  pipe.SetLengthUnits("meters");
  pipe.SetElevationUnits("meters");
  pipe.SetBeginElevation(JctNumber(up)->Elevation());
  pipe.AddLengthSegment(metres, JctNumber(down)->Elevation());
  pipe.SetRoughnessType(3);
  pipe.SetRoughness(130.0f);
  pipe.InitialFlowType = 0;
  pipe.InitialFlow = 100.0;
  pipe.InitialFlowUnits = "m3/hr";
  pipe.OptimizeFlag = 5;
  pipe.SetPipeSizeRangeName("Catalogue");
  pipe.AddConstraint("Service head");
}

// The catalogue as a range set, its prices as pipe costs, 30 m of static pressure on every pipe,
// and the objective of pipe purchase costs.
void SetUpOptimization(std::int16_t rangeKind, std::int16_t level, std::int16_t method) {
  Optimization::PipeSizeRangeSet sizes;
  sizes.Name = "Catalogue";
  sizes.Kind = rangeKind;
  sizes.MaterialName = "Catalogue Pipe";
  COMPDATA::PipeMaterials.clear();
  COMPDATA::PipeMaterials.resize(1);
  auto material = std::make_unique<CPipeMaterial>();
  material->SetName("Catalogue Pipe");
  for (int i = 0; i < kSizes; ++i) {
    sizes.Sizes.push_back({SizeName(i), "Class A", static_cast<float>(kInches[i] / 12.0), 0.0f, 0.0f});
    CPipeSize& size = *material->PipeSize(material->AddNewSize(SizeName(i)));
    CPipeType& type = *size.PipeType(size.AddNewType("Class A"));
    type.ID = static_cast<float>(kInches[i]);
    type.IDUnits = "inches";
  }
  COMPDATA::PipeMaterials.push_back(std::move(material));
  COMPDATA::NumPipeMaterials = 1;
  Optimization::ClearPipeSizeSets();
  Optimization::AddPipeSizeSet(sizes);
  CostLoading::ClearAllCosts();
  COMPDATA::PipeMaterialCosts = std::make_unique<CCostManager>();
  for (int i = 0; i < kSizes; ++i) {
    COMPDATA::PipeMaterialCosts->AddPipeMaterialCost(
        COMPDATA::PipeMaterials, COMPDATA::NumPipeMaterials, "catalogue.cst", 2,
        "Catalogue Pipe, " + SizeName(i) + ", Class A", "Pipe purchase", kPipePurchase, "Catalogue Pipe", SizeName(i),
        "Class A", "U.S. Dollars", "meters", "NA", 0, static_cast<float>(kPrice[i]), "None", "None");
  }
  Optimization::PipeConstraints.ClearAllSets();
  const std::int16_t set = Optimization::PipeConstraints.CreateConstraintSet("Service head");
  Optimization::PipeConstraints.ConstraintSet(set)->AddConstraintParam(
      4, "", static_cast<float>(30.0 * kMetre * kRho / 144.0), "psig");
  Optimization::OptControlData& c = Optimization::OptControl;
  Optimization::InitOptimizationControl(c, false, false);
  c.OptimizationLevel = level;
  c.Method = method;
  c.NumberOfObjectiveCostTypes = 1;
  c.ObjectiveCostTypes[1] = CostKinds::GetCostKindFromCostID(kPipePurchase);
  c.GradientInfo[6].Value = 0.0;
  c.GeneticInfo[8].Value = 0.0;
  Optimization::Objective.MaxInitialCost = -1.0f;
}

void BuildTwoLoop() {
  ClearModel();
  AddSource(1, 210.0f);
  for (const two_loop::Node& n : kNodes) AddDemand(n.number, n.elevation, n.demand);
  for (std::int16_t p = 1; p <= 8; ++p) AddPipe(p, kLinks[p - 1][0], kLinks[p - 1][1], 1000.0f, 24.0f);
}

// Nodes numbered row by row, 5 across and 4 down, 100 m apart; node 1 (the source corner) at a
// head of 220 m, every other node 150 m high drawing 40 m3/h; pipes along the rows, then down
// the columns, the last column pipe left out: 30 pipes.
void BuildGrid() {
  ClearModel();
  const int across = 5, down = 4;
  AddSource(1, 220.0f);
  for (int n = 2; n <= across * down; ++n) AddDemand(static_cast<std::int16_t>(n), 150.0f, 40.0f);
  std::int16_t number = 0;
  for (int r = 0; r < down; ++r) {
    for (int c = 0; c + 1 < across; ++c) {
      const auto at = static_cast<std::int16_t>(r * across + c + 1);
      AddPipe(++number, at, static_cast<std::int16_t>(at + 1), 100.0f, 24.0f);
    }
  }
  for (int r = 0; r + 1 < down; ++r) {
    for (int c = 0; c < across; ++c) {
      if (number == 30) break;
      const auto at = static_cast<std::int16_t>(r * across + c + 1);
      AddPipe(++number, at, static_cast<std::int16_t>(at + across), 100.0f, 24.0f);
    }
  }
}

// With RUREVUV_BENCH_MESSAGES set, the run's progress messages go to the error stream, one a
// line after the run's number, so that two builds' runs can be compared message by message.
void ListMessages() {
  static int run = 0;
  ++run;
  if (std::getenv("RUREVUV_BENCH_MESSAGES") == nullptr) return;
  for (std::size_t i = 1; i < SOLVMOD::ProgressMessages.size(); ++i)
    std::fprintf(stderr, "run %d: %s\n", run, SOLVMOD::ProgressMessages[i].c_str());
}

void Report(benchmark::State& state, double seconds) {
  ListMessages();
  state.counters["pipes"] = GLOBAL::NumPipes;
  state.counters["solutions"] = static_cast<double>(SOLVMOD::OptimizationCalls);
  state.counters["cost_dollars"] = Optimization::ComputeObjective();
  state.counters["run_seconds"] = seconds;
  state.counters["status"] = SOLVMOD::RunStatus;
}

void RunOnce(benchmark::State& state) {
  const auto start = std::chrono::steady_clock::now();
  SOLVMOD::StartSolver();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Report(state, seconds);
}

void BM_TwoLoopDiscrete(benchmark::State& state) {
  JunctionTypes::RegisterBuiltInTypes();
  for (auto _ : state) {
    BuildTwoLoop();
    SetUpOptimization(0, 5, static_cast<std::int16_t>(state.range(0)));
    RunOnce(state);
  }
}
BENCHMARK(BM_TwoLoopDiscrete)->Arg(1)->Arg(5)->ArgName("method")->Unit(benchmark::kSecond)->Iterations(1);

// Stops a run after a number of network solutions: the search keeps its best feasible design, as
// the progress window's Cancel keeps it.
// Beside it, the run's time is shared out (wall time, read with the steady clock at a few tens of
// nanoseconds a reading): the search's own work (the method and the program's part around it, from
// the values of one design to the next design it asks for), the evaluation of each solved design
// (objective, constraints and the run's records of it), and the design put into the pipes.
class CappedRunHost : public Optimization::OptimizationRunHost {
 public:
  explicit CappedRunHost(std::int64_t cap) : cap_(cap) {}
  void AfterSolution() override {
    if (cap_ > 0 && ++solutions_ >= cap_) SOLVMOD::RunCancelled = true;
  }
  void ContinuousStep(std::int32_t& info, std::int16_t& gradientFlag) override {
    const Timed timed(searchSeconds);
    OptimizationRunHost::ContinuousStep(info, gradientFlag);
  }
  void DiscreteStep(std::int32_t& info, std::int16_t& gradientFlag) override {
    const Timed timed(searchSeconds);
    OptimizationRunHost::DiscreteStep(info, gradientFlag);
  }
  void GeneticStep(std::int32_t& info) override {
    const Timed timed(searchSeconds);
    OptimizationRunHost::GeneticStep(info);
  }
  void Evaluate(bool first, bool failed) override {
    const Timed timed(evaluationSeconds);
    OptimizationRunHost::Evaluate(first, failed);
  }
  void ApplyDesign() override {
    const Timed timed(applySeconds);
    OptimizationRunHost::ApplyDesign();
  }

  double searchSeconds = 0.0;
  double evaluationSeconds = 0.0;
  double applySeconds = 0.0;

 private:
  struct Timed {
    explicit Timed(double& total) : total_(total) {}
    ~Timed() { total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
    double& total_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  };
  std::int64_t cap_;
  std::int64_t solutions_ = 0;
};

// The bare steady solution of the design in hand, as the search solves each design, timed over
// repeated solutions (microseconds each).
// The pressure iterations and flow passes of one such solution are given back.
double BareSolveMicroseconds(double& cpuMicroseconds, double& pressureIterations, double& flowPasses) {
  constexpr int kRepeats = 2000;
  const std::int32_t pressureStart = SOLVMOD::TotalPressureIterations;
  const std::int32_t flowStart = SOLVMOD::TotalFlowIterations;
  const std::clock_t cpuStart = std::clock();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRepeats; ++i) {
    SOLVMOD::SetupRelaxation(false);
    SOLVMOD::RunStatus = 0;
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(1, flag, text, -1);
  }
  cpuMicroseconds = 1e6 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / kRepeats;
  pressureIterations = static_cast<double>(SOLVMOD::TotalPressureIterations - pressureStart) / kRepeats;
  flowPasses = static_cast<double>(SOLVMOD::TotalFlowIterations - flowStart) / kRepeats;
  return 1e6 * std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRepeats;
}

// The steady solution of the design in hand as a user's Run of the model pays it (the first
// guesses, the known-flow legs and the solution from them), timed over repeated solutions
// (processor microseconds each); the pressure iterations of one such solution are given back.
double RunSolveCpuMicroseconds(double& pressureIterations) {
  constexpr int kRepeats = 2000;
  double iterations = 0.0;
  const std::clock_t cpuStart = std::clock();
  for (int i = 0; i < kRepeats; ++i) {
    SOLVMOD::SetupRelaxation(false);
    SOLVMOD::RunStatus = 0;
    SOLVMOD::InitializeModel(false);
    SOLVMOD::ResolveKnownFlowLegs();
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(1, flag, text, 0);
    iterations += static_cast<double>(SOLVMOD::TotalPressureIterations);
  }
  pressureIterations = iterations / kRepeats;
  return 1e6 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / kRepeats;
}

// A model as the program saved it (with its optimization control, cost settings and the pipe and
// cost databases beside it), opened as File > Open reads it and run with its own settings, or with
// the method given (the genetic methods under the genetic strategy, as the Optimization Control
// window sets them); a positive cap stops the run after that many solutions. Message boxes are
// counted (a clean run shows none).
void RunSavedModel(benchmark::State& state, const std::vector<const char*>& files, std::int16_t method,
                   std::int64_t cap, bool defaultSettings = false, std::int16_t level = 0) {
  namespace fs = std::filesystem;
  JunctionTypes::RegisterBuiltInTypes();
  Units::InitUnitFamilies();
  OUTPUT::InitOutputParams();
  const fs::path folder = fs::temp_directory_path() / ("rurevuv_bench_saved_model_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  ::setenv("RUREVUV_HOME", folder.string().c_str(), 1);
  for (const char* name : files)
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "optimization" / name, folder / name, fs::copy_options::overwrite_existing);
  static std::int64_t boxes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    boxes = 0;
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      if (++boxes == 1) std::fprintf(stderr, "unexpected message box: %s\n", text.c_str());
      return 1;
    });
    COMMON::SetBeepHandler([] {});
    GLOBAL::BatchMode = true;  // no window for the databases the model adds to the user's list
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    GLOBAL::ModelFilePath = (folder / files.front()).string();
    GLOBAL::ModelFileName = files.front();
    std::int16_t result = 0;
    DIALOG::ReadModelFile(result);
    GLOBAL::BatchMode = false;
    // The Optimization Control window's Default button: the search parameters' defaults, the
    // run's level and objective kept.
    if (defaultSettings) Optimization::InitOptimizationControl(Optimization::OptControl, true, false);
    if (method >= 5) Optimization::OptControl.GeneralStrategy = 1;
    if (method > 0) Optimization::OptControl.Method = method;
    // The Optimization Control window's sizing kind: 4 continuous sizes, 5 catalogue sizes.
    if (level > 0) Optimization::OptControl.OptimizationLevel = level;
    CappedRunHost host(cap);
    SOLVMOD::SetOptimizerHost(&host);
    state.ResumeTiming();
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    SOLVMOD::StartSolver();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    state.PauseTiming();
    Report(state, seconds);
    const double solves = static_cast<double>(SOLVMOD::OptimizationCalls) + 1.0;
    state.counters["ms_per_solve"] = 1000.0 * seconds / solves;
    // The time of a design evaluation in the search against the bare solution of the network.
    // Both in wall time and in the processor time of the program (on a loaded machine the
    // latter is the one to compare).
    state.counters["us_per_design"] = 1e6 * seconds / solves;
    state.counters["cpu_us_per_design"] = 1e6 * cpuSeconds / solves;
    state.counters["cpu_seconds"] = cpuSeconds;
    // Where a design's time goes: the search, the evaluation, the design put into the pipes, and
    // the rest (the network's solution with the data it derives from the sizes, and the run's
    // set-up and close, once a run).
    state.counters["search_us_per_design"] = 1e6 * host.searchSeconds / solves;
    state.counters["evaluation_us_per_design"] = 1e6 * host.evaluationSeconds / solves;
    state.counters["apply_us_per_design"] = 1e6 * host.applySeconds / solves;
    state.counters["solve_us_per_design"] =
        1e6 * (seconds - host.searchSeconds - host.evaluationSeconds - host.applySeconds) / solves;
    // The solutions' iterations: those of the run per design, against a bare solution's (which
    // starts from the converged flows of its own design).
    state.counters["pressure_iterations_per_design"] = static_cast<double>(SOLVMOD::TotalPressureIterations) / solves;
    state.counters["flow_passes_per_design"] = static_cast<double>(SOLVMOD::TotalFlowIterations) / solves;
    double bareCpu = 0.0, barePressure = 0.0, bareFlow = 0.0;
    state.counters["bare_solve_us"] = BareSolveMicroseconds(bareCpu, barePressure, bareFlow);
    state.counters["bare_solve_cpu_us"] = bareCpu;
    state.counters["bare_pressure_iterations"] = barePressure;
    state.counters["bare_flow_passes"] = bareFlow;
    // Beside it, the same design solved as a Run solves a model: from the first guesses.
    double runPressure = 0.0;
    state.counters["run_solve_cpu_us"] = RunSolveCpuMicroseconds(runPressure);
    state.counters["run_pressure_iterations"] = runPressure;
    state.counters["message_boxes"] = static_cast<double>(boxes);
    state.counters["read_result"] = result;
    SOLVMOD::SetOptimizerHost(&Optimization::InstalledOptimizationRunHost());
    SOLVMOD::RunCancelled = false;
    state.ResumeTiming();
  }
  WORKMOD::ClearModel();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

void BM_TwoLoopFromSavedFile(benchmark::State& state) {
  RunSavedModel(state, {"Two Loop.qrl", "TwoLoopPipe.dat", "TwoLoopPrices.cst"},
                static_cast<std::int16_t>(state.range(0)), 0);
}
BENCHMARK(BM_TwoLoopFromSavedFile)
    ->DenseRange(1, 9)
    ->ArgName("method")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// The same file sized continuously (prices interpolated between the catalogue's sizes) by each
// continuous method.
void BM_TwoLoopContinuous(benchmark::State& state) {
  RunSavedModel(state, {"Two Loop.qrl", "TwoLoopPipe.dat", "TwoLoopPrices.cst"},
                static_cast<std::int16_t>(state.range(0)), 0, false, 4);
}
BENCHMARK(BM_TwoLoopContinuous)->DenseRange(1, 4)->ArgName("method")->Unit(benchmark::kSecond)->Iterations(1);

// The file saved with every pipe far below the catalogue, sized continuously by each method.
void BM_TwoLoopBelowCatalogueContinuous(benchmark::State& state) {
  RunSavedModel(state, {"Two Loop Below Catalogue.qrl", "TwoLoopPipe.dat", "TwoLoopPrices.cst"},
                static_cast<std::int16_t>(state.range(0)), 0, false, 4);
}
BENCHMARK(BM_TwoLoopBelowCatalogueContinuous)->DenseRange(1, 4)->ArgName("method")->Unit(benchmark::kSecond)->Iterations(1);

// The 34-pipe trunk main network (Fujiwara and Khang) as saved: the discrete search by feasible
// directions over all 34 pipes with its own settings (the whole search takes hours), stopped after
// 20,000 solutions with the best feasible design met.
void BM_TrunkMainFromSavedFile(benchmark::State& state) {
  RunSavedModel(state, {"Trunk Main.qrl", "TrunkMainPipe.dat", "TrunkMainPrices.cst"}, 0, 20000);
}
BENCHMARK(BM_TrunkMainFromSavedFile)->Unit(benchmark::kSecond)->Iterations(1);

// The same file with the Optimization Control's defaults (more pipes than branch and bound takes:
// the penalty method, then the search over the sizes around its continuous optimum), run to its
// end.
void BM_TrunkMainDefaultSettings(benchmark::State& state) {
  RunSavedModel(state, {"Trunk Main.qrl", "TrunkMainPipe.dat", "TrunkMainPrices.cst"}, 0, 0, true);
}
BENCHMARK(BM_TrunkMainDefaultSettings)->Unit(benchmark::kSecond)->Iterations(1);

// The same file sized continuously by each continuous method, with the default search settings.
void BM_TrunkMainContinuous(benchmark::State& state) {
  RunSavedModel(state, {"Trunk Main.qrl", "TrunkMainPipe.dat", "TrunkMainPrices.cst"},
                static_cast<std::int16_t>(state.range(0)), 0, true, 4);
}
BENCHMARK(BM_TrunkMainContinuous)->DenseRange(1, 4)->ArgName("method")->Unit(benchmark::kSecond)->Iterations(1);

// An irrigation network of a kind met in practice, made by a generator of its own (the same
// network every run): 443 hydrants drawing 1 to 4 l/s on a field of 4 by 3 km that falls gently
// to the south, fed from 4 reservoirs, one amid each quarter of the field; 454 PVC pipes: each
// hydrant belongs to the area of the reservoir nearest to it, each area's network grows from its
// reservoir by joining the hydrant nearest to it, and 11 pipes close loops between branches of an
// area that lie close but far apart along the network (the hydrants at the branches' ends are
// assigned outflows). Water by Darcy-Weisbach, 10 catalogue sizes from 113 to 581.8 mm, every
// pipe at the largest size to start with, and a 20 m pressure head required at both ends of
// every pipe.
namespace irrigation {

constexpr int kSizes = 10;
inline constexpr double kMillimetres[kSizes] = {113.0, 126.6, 144.6, 162.8, 180.8, 226.2, 285.0, 361.8, 452.2, 581.8};
inline constexpr double kPrice[kSizes] = {7.22, 9.10, 11.92, 14.84, 18.38, 28.60, 45.39, 76.32, 124.64, 215.85};  // per m
constexpr int kHydrants = 443;
constexpr int kReservoirs = 4;
constexpr int kLoops = 11;

std::string SizeName(int i) {
  char text[32];
  std::snprintf(text, sizeof text, "%g mm", kMillimetres[i]);
  return text;
}

struct Point {
  double x = 0.0, y = 0.0, z = 0.0;  // m; z the ground (a reservoir's: its water surface)
  double demand = 0.0;               // m3/h
};
struct Link {
  int up = 0, down = 0;  // 0-based node numbers
  double length = 0.0;   // m
};
struct Network {
  std::vector<Point> nodes;  // the reservoirs first
  std::vector<Link> links;
};

// The generator's random numbers (splitmix64): the same on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

 private:
  std::uint64_t state_;
};

Network Generate() {
  Random random(20231);
  Network net;
  // The field's height at its northern edge, and its fall to the south.
  const double ground = 60.0, fall = 0.01;
  const auto groundAt = [&](double x, double y) { return ground - fall * (3000.0 - y) + 2.0 * std::sin(x / 700.0); };
  const double reservoirs[kReservoirs][2] = {{900.0, 2300.0}, {3100.0, 2400.0}, {1000.0, 800.0}, {2900.0, 700.0}};
  const double above[kReservoirs] = {36.0, 38.0, 32.0, 35.0};  // water surface above the ground, m
  for (int r = 0; r < kReservoirs; ++r) {
    Point p{reservoirs[r][0], reservoirs[r][1]};
    p.z = groundAt(p.x, p.y) + above[r];
    net.nodes.push_back(p);
  }
  for (int h = 0; h < kHydrants; ++h) {
    Point p;
    p.x = 4000.0 * random.Unit();
    p.y = 3000.0 * random.Unit();
    p.z = groundAt(p.x, p.y) + random.Unit();
    p.demand = 3.6 + 10.8 * random.Unit();  // 1 to 4 l/s
    net.nodes.push_back(p);
  }
  const auto distance = [&](int a, int b) {
    return std::hypot(net.nodes[a].x - net.nodes[b].x, net.nodes[a].y - net.nodes[b].y);
  };
  // Each hydrant lies in the area of the reservoir nearest to it; each area's network is grown
  // from its reservoir, the hydrant nearest to the network joining it each time.
  const int n = static_cast<int>(net.nodes.size());
  std::vector<double> nearest(n, 1e300);
  std::vector<int> via(n, -1), depth(n, 0), parent(n, -1), area(n, 0);
  std::vector<bool> joined(n, false);
  for (int r = 0; r < kReservoirs; ++r) joined[r] = true, area[r] = r;
  for (int v = kReservoirs; v < n; ++v) {
    for (int r = 0; r < kReservoirs; ++r) {
      if (distance(r, v) < nearest[v]) nearest[v] = distance(r, v), via[v] = r, area[v] = r;
    }
  }
  for (int added = 0; added < kHydrants; ++added) {
    int next = -1;
    for (int v = kReservoirs; v < n; ++v) {
      if (!joined[v] && (next < 0 || nearest[v] < nearest[next])) next = v;
    }
    joined[next] = true;
    parent[next] = via[next];
    depth[next] = depth[via[next]] + 1;
    net.links.push_back({via[next], next, 1.05 * nearest[next]});
    for (int v = kReservoirs; v < n; ++v) {
      if (!joined[v] && area[v] == area[next] && distance(next, v) < nearest[v]) nearest[v] = distance(next, v), via[v] = next;
    }
  }
  // Loops: a hydrant and the nearest hydrant of another branch of its area (their paths part at
  // least 6 pipes back), joined where they lie within 300 m.
  const auto apart = [&](int a, int b) {
    int steps = 0;
    while (a != b) {
      if (depth[a] < depth[b]) std::swap(a, b);
      a = parent[a];
      ++steps;
      if (a < 0) return 1000;
    }
    return steps;
  };
  for (int loops = 0, tries = 0; loops < kLoops && tries < 100000; ++tries) {
    const int a = kReservoirs + static_cast<int>(random.Next() % kHydrants);
    int best = -1;
    for (int v = kReservoirs; v < n; ++v) {
      if (v != a && area[v] == area[a] && apart(a, v) >= 6 && (best < 0 || distance(a, v) < distance(a, best))) best = v;
    }
    if (best < 0 || distance(a, best) > 300.0) continue;
    bool linked = false;
    for (const Link& l : net.links) linked = linked || (l.up == a && l.down == best) || (l.up == best && l.down == a);
    if (linked) continue;
    net.links.push_back({a, best, 1.05 * distance(a, best)});
    ++loops;
  }
  return net;
}

void Build() {
  ClearModel();
  COMPDATA::SysProps.FluidDensity = 62.4f;
  COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
  COMPDATA::SysProps.FluidViscosity = 1.0f;
  COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
  const Network net = Generate();
  std::vector<int> degree(net.nodes.size(), 0);
  for (const Link& l : net.links) ++degree[static_cast<std::size_t>(l.up)], ++degree[static_cast<std::size_t>(l.down)];
  for (int i = 0; i < static_cast<int>(net.nodes.size()); ++i) {
    const Point& p = net.nodes[i];
    const auto number = static_cast<std::int16_t>(i + 1);
    if (i < kReservoirs) {
      AddSource(number, static_cast<float>(p.z));
    } else if (degree[static_cast<std::size_t>(i)] == 1) {
      // A hydrant at the end of a branch: an assigned outflow.
      auto& known = *AddJct(3, number, static_cast<float>(p.z)).TypedSlot<CJctFlowKnown>(3);
      known.FlowType = 0;
      known.SetFlow(static_cast<float>(p.demand));
      known.FlowUnits = "m3/hr";
      known.SetPosition(1);
    } else {
      AddDemand(number, static_cast<float>(p.z), static_cast<float>(p.demand));
    }
  }
  std::int16_t number = 0;
  for (const Link& l : net.links) {
    AddPipe(++number, static_cast<std::int16_t>(l.up + 1), static_cast<std::int16_t>(l.down + 1),
            static_cast<float>(l.length), static_cast<float>(kMillimetres[kSizes - 1] / 25.4));
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.SetRoughnessType(0);
    pipe.SetRoughness(0.0015f);
    pipe.SetRoughnessUnits("mm");
    pipe.SetPipeSizeRangeName("PVC");
    pipe.InitialFlow = 10.0;
  }
}

// The 10 sizes as a range set priced from a cost database, the 20 m pressure head as a constraint
// set on every pipe, discrete sizing (level 5) by the method given, every other control at its
// default.
void SetUp(std::int16_t method) {
  Optimization::PipeSizeRangeSet sizes;
  sizes.Name = "PVC";
  sizes.Kind = 0;
  sizes.MaterialName = "PVC";
  COMPDATA::PipeMaterials.clear();
  COMPDATA::PipeMaterials.resize(1);
  auto material = std::make_unique<CPipeMaterial>();
  material->SetName("PVC");
  for (int i = 0; i < kSizes; ++i) {
    sizes.Sizes.push_back({SizeName(i), "PN 10", static_cast<float>(kMillimetres[i] / 304.8), 0.0f, 0.0f});
    CPipeSize& size = *material->PipeSize(material->AddNewSize(SizeName(i)));
    CPipeType& type = *size.PipeType(size.AddNewType("PN 10"));
    type.ID = static_cast<float>(kMillimetres[i]);
    type.IDUnits = "mm";
  }
  COMPDATA::PipeMaterials.push_back(std::move(material));
  COMPDATA::NumPipeMaterials = 1;
  Optimization::ClearPipeSizeSets();
  Optimization::AddPipeSizeSet(sizes);
  CostLoading::ClearAllCosts();
  COMPDATA::PipeMaterialCosts = std::make_unique<CCostManager>();
  for (int i = 0; i < kSizes; ++i) {
    COMPDATA::PipeMaterialCosts->AddPipeMaterialCost(COMPDATA::PipeMaterials, COMPDATA::NumPipeMaterials, "pvc.cst", 2,
                                                     "PVC, " + SizeName(i) + ", PN 10", "Pipe purchase", kPipePurchase,
                                                     "PVC", SizeName(i), "PN 10", "U.S. Dollars", "meters", "NA", 0,
                                                     static_cast<float>(kPrice[i]), "None", "None");
  }
  Optimization::PipeConstraints.ClearAllSets();
  const std::int16_t set = Optimization::PipeConstraints.CreateConstraintSet("Service head");
  Optimization::PipeConstraints.ConstraintSet(set)->AddConstraintParam(
      4, "", static_cast<float>(20.0 * kMetre * 62.4 / 144.0), "psig");
  Optimization::OptControlData& c = Optimization::OptControl;
  Optimization::InitOptimizationControl(c, false, false);
  c.OptimizationLevel = 5;
  c.Method = method;
  if (method >= 5) c.GeneralStrategy = 1;
  c.NumberOfObjectiveCostTypes = 1;
  c.ObjectiveCostTypes[1] = CostKinds::GetCostKindFromCostID(kPipePurchase);
  Optimization::Objective.MaxInitialCost = -1.0f;
}

}  // namespace irrigation

// The irrigation network sized from its largest pipes by the method given, with the default
// search settings, to its end (or stopped after the solutions of the second argument, 0: none).
void BM_IrrigationDiscrete(benchmark::State& state) {
  JunctionTypes::RegisterBuiltInTypes();
  Units::InitUnitFamilies();
  for (auto _ : state) {
    irrigation::Build();
    irrigation::SetUp(static_cast<std::int16_t>(state.range(0)));
    CappedRunHost host(state.range(1));
    SOLVMOD::SetOptimizerHost(&host);
    const std::clock_t cpuStart = std::clock();
    RunOnce(state);
    state.counters["cpu_seconds"] = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    state.counters["ms_per_solve"] =
        1000.0 * state.counters["run_seconds"] / (static_cast<double>(SOLVMOD::OptimizationCalls) + 1.0);
    SOLVMOD::SetOptimizerHost(&Optimization::InstalledOptimizationRunHost());
    SOLVMOD::RunCancelled = false;
  }
}
BENCHMARK(BM_IrrigationDiscrete)
    ->Args({1, 0})
    ->Args({5, 0})
    ->Args({6, 0})
    ->ArgNames({"method", "cap"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

void BM_GridContinuous(benchmark::State& state) {
  JunctionTypes::RegisterBuiltInTypes();
  for (auto _ : state) {
    BuildGrid();
    SetUpOptimization(1, 4, 3);
    RunOnce(state);
  }
}
BENCHMARK(BM_GridContinuous)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
