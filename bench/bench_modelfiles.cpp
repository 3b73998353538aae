// Writing and reading a model file of 9,999 pipes and 9,999 junctions.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/DIALOG.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace {

constexpr std::int16_t kObjects = 9999;

std::string ModelPath() {
  static const std::string path = (std::filesystem::temp_directory_path() / "bench_modelfiles.qrl").string();
  return path;
}

void BuildLargeModel() {
  COMMON::SetMessageBoxHandler([](const std::string&, int, const std::string&, int) { return 1; });
  COMMON::SetBeepHandler([] {});
  Units::InitUnitFamilies();
  VERSION::SetVersionInfo();
  COMPDATA::ResetDefaultUnits();
  COMPDATA::GeneralPrefs.NumberOfBackups = 0;
  COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
  COMPDATA::PipeTagRegister->RegisterType = 2;
  WORKMOD::ClearModel();
  WORKMOD::InitializeProjectObjects();
  WORKMOD::SetupNewProject();
  GLOBAL::PipeList.resize(1);
  for (std::int16_t n = 1; n <= kObjects; ++n) {
    auto pipe = std::make_unique<CPipe>();
    pipe->PipeIndex = n;
    pipe->UpdateTagOnly(n);
    pipe->SetName("Pipe " + std::to_string(n));
    pipe->AddLengthSegment(10.0f + n, 0.5f);
    pipe->UpstreamJctLabel = n;
    pipe->DownstreamJctLabel = static_cast<std::int16_t>(n % kObjects + 1);
    GLOBAL::PipeList.push_back(std::move(pipe));
    GLOBAL::NumJcts = n;
    std::int16_t type = 1, status = 0;
    COMPDATA::CreateJctFromDataString("", n, type, 0, status);
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(n)];
    jct.SetLoadFlagForObj(true);
    jct.SetNumber(n);
    jct.SetLoadFlagForObj(false);
    jct.SetName("Junction " + std::to_string(n));
  }
  GLOBAL::NumPipes = kObjects;
  GLOBAL::ModelFilePath = ModelPath();
  GLOBAL::ModelFileName = "bench_modelfiles.qrl";
}

void BM_WriteModelFile(benchmark::State& state) {
  BuildLargeModel();
  for (auto _ : state) benchmark::DoNotOptimize(DIALOG::WriteModelFile(nullptr, 0, true));
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(ModelPath()));
}
BENCHMARK(BM_WriteModelFile)->Unit(benchmark::kMillisecond);

void BM_ReadModelFile(benchmark::State& state) {
  BuildLargeModel();
  DIALOG::WriteModelFile(nullptr, 0, true);
  for (auto _ : state) {
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    std::int16_t result = 0;
    DIALOG::ReadModelFile(result);
    if (result != 0 || GLOBAL::NumPipes != kObjects || GLOBAL::NumJcts != kObjects) {
      state.SkipWithError("the model was not read back whole");
      break;
    }
  }
}
BENCHMARK(BM_ReadModelFile)->Unit(benchmark::kMillisecond);

}  // namespace
