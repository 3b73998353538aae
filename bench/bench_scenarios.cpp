// Scenarios: a model of 2,000 pipes with 50 scenarios in a tree four deep below the base
// scenario, each changing some pipes and a junction. Switching scenario (the working model
// stored into the current scenario, the other one merged from its ancestors and loaded) and
// saving the model file are timed.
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
#include "model/junctions/CJctType.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace {

constexpr std::int16_t kPipes = 2000;
constexpr int kScenarios = 50;  // the base scenario included
constexpr int kDepth = 4;       // levels below the base scenario

std::string ModelPath() {
  static const std::string path = (std::filesystem::temp_directory_path() / "bench_scenarios.qrl").string();
  return path;
}

// A ring of pipes and junctions numbered 1 to kPipes.
void AddNetwork() {
  GLOBAL::PipeList.resize(1);
  for (std::int16_t n = 1; n <= kPipes; ++n) {
    auto pipe = std::make_unique<CPipe>();
    pipe->PipeIndex = n;
    pipe->UpdateTagOnly(n);
    pipe->SetName("Pipe " + std::to_string(n));
    pipe->AddLengthSegment(10.0f + n, 0.5f);
    pipe->SetID(4.0f);
    pipe->UpstreamJctLabel = n;
    pipe->DownstreamJctLabel = static_cast<std::int16_t>(n % kPipes + 1);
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
  GLOBAL::NumPipes = kPipes;
}

// The tree: chains of kDepth scenarios under the base scenario until there are kScenarios.
// Each scenario widens 20 pipes of its own and renames one junction.
std::string deepest1, deepest2;

void BuildModel() {
  COMMON::SetMessageBoxHandler([](const std::string&, int, const std::string&, int) { return 1; });
  COMMON::SetBeepHandler([] {});
  Units::InitUnitFamilies();
  VERSION::SetVersionInfo();
  JunctionTypes::RegisterBuiltInTypes();
  COMPDATA::ResetDefaultUnits();
  COMPDATA::GeneralPrefs.NumberOfBackups = 0;
  WORKMOD::ClearModel();
  WORKMOD::InitializeProjectObjects();
  WORKMOD::SetupNewProject();
  AddNetwork();
  GLOBAL::ModelFilePath = ModelPath();
  GLOBAL::ModelFileName = "bench_scenarios.qrl";
  CScenarioManager& m = *COMPDATA::ScenarioManager;
  const std::string base = m.Scenario(1)->FullPath();
  std::string parent = base;
  for (int s = 2, level = 0; s <= kScenarios; ++s) {
    const std::string name = "Case " + std::to_string(s);
    m.AddScenario(name, parent, "", 0, 0);
    const std::string path = parent + "/" + name;
    m.LoadNewScenario(path);
    for (int k = 0; k < 20; ++k) {
      const auto index = static_cast<std::size_t>((s * 37 + k * 101) % kPipes + 1);
      GLOBAL::PipeList[index]->SetID(4.0f + static_cast<float>(s) / 10.0f);
    }
    GLOBAL::JctList[static_cast<std::size_t>(s)]->SetName("Changed in " + name);
    if (++level == kDepth) {
      if (deepest1.empty()) {
        deepest1 = path;
      } else {
        deepest2 = path;
      }
      level = 0;
      parent = base;
    } else {
      parent = path;
    }
  }
  m.LoadNewScenario(deepest1);
}

void BM_SwitchScenario(benchmark::State& state) {
  BuildModel();
  CScenarioManager& m = *COMPDATA::ScenarioManager;
  bool first = false;
  for (auto _ : state) {
    if (!m.LoadNewScenario(first ? deepest1 : deepest2).empty() || GLOBAL::NumPipes != kPipes) {
      state.SkipWithError("the scenario did not load");
      break;
    }
    first = !first;
  }
  state.counters["scenarios"] = m.NumScenarios();
}
BENCHMARK(BM_SwitchScenario)->Unit(benchmark::kMillisecond);

void BM_SaveModel(benchmark::State& state) {
  BuildModel();
  for (auto _ : state) benchmark::DoNotOptimize(DIALOG::WriteModelFile(nullptr, 0, true));
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(ModelPath()));
}
BENCHMARK(BM_SaveModel)->Unit(benchmark::kMillisecond);

}  // namespace
