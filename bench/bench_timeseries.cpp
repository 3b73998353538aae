// The time-series output file of an extended-time run: 1,000 output steps of a model of 1,000
// pipes in a line between 1,001 junctions, written step by step through the result getters,
// then read back as one value per step of a pipe (the graph of a pipe against time) and as
// single values scattered over the file (the Output window's time-step slider).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "output/values/CTransientOutput.h"
#include "scenarios/CScenarioManager.h"

namespace {

namespace fs = std::filesystem;

// The index type is 16 bits wide, and BuildModel counts junctions up to kBenchPipes + 1 in it, so
// this must stay well below 32767 or the loop counter would overflow.
constexpr std::int16_t kBenchPipes = 1000;
// Steps are numbered from 0, so the last one is kBenchSteps - 1, or 999.
constexpr std::int32_t kBenchSteps = 1000;

class ExtendedTimeHost : public CJctHost {
 public:
  std::int16_t AnalysisType() const override { return 0; }
};

// The model keeps a pointer to this object across benchmarks, so it is a function-local static
// that lives until the program exits.
ExtendedTimeHost& Host() {
  static ExtendedTimeHost host;
  return host;
}

// BM_RemoveFile deletes this whole folder recursively, so it must never name a directory that
// holds anything else.
fs::path Folder() { return fs::temp_directory_path() / "rurevuv-bench-timeseries"; }

// A line of pipes 1..n between junctions 1..n+1 (branches), with flows set as a solution would.
void BuildModel() {
  Units::InitUnitFamilies();
  JunctionTypes::RegisterBuiltInTypes();
  OUTPUT::InitOutputParams();
  JunctionModel::SetHost(&Host());
  fs::create_directories(Folder());
  GLOBAL::ModelFilePath = (Folder() / "Line.qrl").string();
  GLOBAL::ModelFileName = "Line.qrl";
  COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
  COMPDATA::PipeTagRegister->RegisterType = 2;
  COMPDATA::TransientControl = TransientControlData{};
  COMPDATA::TransientControl.TimeStepSec = 1.0f;
  // With a step of 1 s and a start at 0, stopping at 999 s takes 999 intervals, which have 1,000
  // output points counting both ends.
  COMPDATA::TransientControl.StopTimeSec = static_cast<float>(kBenchSteps - 1);
  COMPDATA::TransientControl.TotalSteps = kBenchSteps - 1;
  COMPDATA::TransientControl.Frequency = 1;
  GLOBAL::PipeList.clear();
  GLOBAL::JctList.clear();
  // Slot 0 of both lists is filled with a placeholder so that pipe and junction numbers, which
  // start at 1, serve directly as list indexes.
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
  for (std::int16_t j = 1; j <= kBenchPipes + 1; ++j) {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->UpdateTagOnly(j);
    jct->InitializeJctType(1);
    jct->SetLoadFlagForObj(0);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::JctList.back()->SetJctIndex(j);
  }
  GLOBAL::NumJcts = kBenchPipes + 1;
  for (std::int16_t p = 1; p <= kBenchPipes; ++p) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = p;
    pipe.UpdateTagOnly(p);
    pipe.UpstreamJctLabel = p;
    // Pipe 1 runs from junction 1 to 2 and pipe 1000 from 1000 to 1001, which is why there is one
    // junction more than pipes.
    pipe.DownstreamJctLabel = static_cast<std::int16_t>(p + 1);
    pipe.SetID(0.5f);
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(100.0f, 0.0f);
    pipe.Setrho(62.4f);
    // Each pipe gets its own flow: pipe 1 has 10.01, pipe 500 has 15 and pipe 1000 has 20.
    pipe.OutputFlowPipe = 10.0f + 0.01f * p;
  }
  GLOBAL::NumPipes = kBenchPipes;
}

void BM_WriteThousandSteps(benchmark::State& state) {
  // The model is built before the loop, so its cost stays out of the timing.
  BuildModel();
  CTransientOutput& writer = *GLOBAL::TransientOutput;
  for (auto _ : state) {
    writer.CreateAndOpenFile();
    // Nothing here changes the model between calls, so the time measured is that of output, not of
    // a solution.
    for (std::int32_t s = 0; s < kBenchSteps; ++s) writer.WriteCurrentOutput();
    writer.CloseFile(false);
  }
  state.counters["records per step"] = writer.NumPointsPerCalculationStep;
  // Records are counted as 4 bytes each, so a LastRecord of 2,000,000 would show as 8 MB.
  state.counters["MB"] = static_cast<double>(writer.LastRecord) * 4.0 / 1e6;
}
// Benchmarks run in the order they are registered. This one must stay first because the readers
// below open the file it leaves behind.
BENCHMARK(BM_WriteThousandSteps)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ReadPipeOverAllSteps(benchmark::State& state) {
  CTransientOutput reader;
  reader.OpenFile(1, 0, true);
  if (!reader.FileIsOpen) {
    state.SkipWithError("no file: run the writing benchmark first");
    return;
  }
  std::int32_t points = 0;
  std::vector<float> values;
  for (auto _ : state) {
    // One iteration fetches the whole history of pipe 500, steps 0 to 999, reusing the same
    // vector.
    reader.GetRangeValues(CTransientOutput::kPipe, 500, 4, points, values, 0.0f, 0.0f, 0, kBenchSteps - 1, "None", true);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_ReadPipeOverAllSteps)->Unit(benchmark::kMillisecond);

void BM_ReadScatteredValues(benchmark::State& state) {
  CTransientOutput reader;
  reader.OpenFile(1, 0, true);
  if (!reader.FileIsOpen) {
    state.SkipWithError("no file: run the writing benchmark first");
    return;
  }
  // The fixed seed repeats the same random sequence on every run, which keeps timings comparable.
  std::mt19937 random(7);
  // Both bounds are inclusive, hence the - 1 on the step but not on the pipe.
  std::uniform_int_distribution<int> pipe(1, kBenchPipes), step(0, kBenchSteps - 1);
  for (auto _ : state) {
    // The two random draws happen inside the timed loop, so their small cost is part of the
    // result.
    benchmark::DoNotOptimize(reader.GetSingleValue(CTransientOutput::kPipe, static_cast<std::int16_t>(pipe(random)), 4,
                                                   0.0f, step(random), "None", true));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadScatteredValues)->Unit(benchmark::kMicrosecond);

void BM_RemoveFile(benchmark::State& state) {
  for (auto _ : state) {
    std::error_code ec;
    // The error_code overload reports failure without throwing, and a folder that is already gone
    // is not an error.
    fs::remove_all(Folder(), ec);
  }
}
// Registered last, since the readers need the file until they finish.
BENCHMARK(BM_RemoveFile)->Iterations(1);

}  // namespace
