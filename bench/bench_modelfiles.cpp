// Writing and reading model files: a model of 9,999 pipes and 9,999 junctions written and read
// back, and models at the program's limits opened through File Open (each kind alone and all in
// one, at a quarter, half and the full size, so that the growth of the time shows), with the
// shapes a file edited by hand may take: a section of many extra lines, custom units listed in
// the reverse of their name order, and thousands of groups that apply their own fluid; and a
// drawn ring of pipes whose ends the opening binds to the junctions' icons.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/DIALOG.h"
#include "files/VERSION.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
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

void StartProject() {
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
}

// A ring of pipes and junctions numbered 1 to count.
void AddNetwork(std::int16_t count) {
  GLOBAL::PipeList.resize(1);
  for (std::int16_t n = 1; n <= count; ++n) {
    auto pipe = std::make_unique<CPipe>();
    pipe->PipeIndex = n;
    pipe->UpdateTagOnly(n);
    pipe->SetName("Pipe " + std::to_string(n));
    pipe->AddLengthSegment(10.0f + n, 0.5f);
    pipe->UpstreamJctLabel = n;
    pipe->DownstreamJctLabel = static_cast<std::int16_t>(n % count + 1);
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
  GLOBAL::NumPipes = count;
}

void BuildLargeModel() {
  StartProject();
  AddNetwork(kObjects);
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

// ---- models at the limits, opened through File Open ------------------------------------------

// What a model at the limits holds; a kind left out keeps its small size.
struct LimitModel {
  std::int16_t objects = 10;  // pipes, and as many junctions
  std::int16_t scenarios = 1;  // the base scenario and its descendants
  std::int16_t dataSets = 0;
  std::int16_t customUnits = 0;
  std::int16_t groups = 0;
  std::int32_t extraLines = 0;  // lines of no known name added to "[UNIT PREFERENCES]"
  bool reversedUnits = false;   // the custom unit lines numbered in the reverse order
  bool appliedGroups = false;   // every group applies its fluid; group 1 holds every pipe and junction
};

constexpr LimitModel kLimits{9999, 200, 32000, 16000, 32000};

// The family the custom units join: the first one the program shows.
int CustomUnitFamily() {
  for (std::size_t f = 0; f < Units::UnitFamilies.size(); ++f) {
    if (Units::UnitFamilies[f].FamilyStatus == 1) return static_cast<int>(f);
  }
  return 0;
}

int CountCustomUnits() {
  const CUnitFamily& family = Units::UnitFamilies[static_cast<std::size_t>(CustomUnitFamily())];
  int count = 0;
  for (int i = 1; i <= family.NumUnits(); ++i) count += family.UnitType(i)->Source == 1 ? 1 : 0;
  return count;
}

std::string Numbered(const char* prefix, int n) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%05d", prefix, n);
  return text;
}

// What a hand edit does to the written file: lines added under the unit preferences heading, the
// custom unit lines renumbered from the last.
void EditLimitModel(const LimitModel& size) {
  std::ifstream in(ModelPath(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::istringstream lines(text.str());
  std::string out, line;
  while (std::getline(lines, line)) {
    if (size.reversedUnits && line.rfind("CustomUnit", 0) == 0 && line.find('=') != std::string::npos) {
      const int k = std::atoi(line.c_str() + 10);
      line = "CustomUnit" + std::to_string(size.customUnits + 1 - k) + line.substr(line.find(' '));
    }
    out += line + "\n";
    if (line.rfind("[UNIT PREFERENCES]", 0) == 0) {
      for (std::int32_t i = 1; i <= size.extraLines; ++i) out += "Hand Note " + std::to_string(i) + " = kept\r\n";
    }
  }
  std::ofstream(ModelPath(), std::ios::binary | std::ios::trunc) << out;
}

// Builds the model in memory and writes it with the program's own writer.
void WriteLimitModel(const LimitModel& size) {
  StartProject();
  AddNetwork(size.objects);
  // Scenarios four levels deep: chains of four under the base scenario.
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  std::string parent = manager.Scenario(1)->FullPath();
  for (int s = 2, depth = 0; s <= size.scenarios; ++s) {
    const std::string name = Numbered("Case ", s);
    manager.AddScenario(name, parent, "", 0, 0);
    parent = ++depth == 4 ? manager.Scenario(1)->FullPath() : parent + "/" + name;
    if (depth == 4) depth = 0;
  }
  CRawDataManager& sets = COMPDATA::RawDataManager();
  for (int d = 1; d <= size.dataSets; ++d) {
    const std::string key = Numbered("Curve ", d);
    CRawDataSet* set = sets.RawDataSet(sets.CreateRawDataSet(key));
    set->ResetNumYGroups(1);
    for (int p = 0; p < 3; ++p) set->AddXYData(static_cast<float>(p), static_cast<float>(d + p), 1, 0);
    set->AddRefObj(static_cast<std::int16_t>(d % size.objects + 1), 1, 1);
  }
  CUnitFamily& family = Units::UnitFamilies[static_cast<std::size_t>(CustomUnitFamily())];
  for (int u = 1; u <= size.customUnits; ++u) {
    family.AddUnitType(Numbered("unit", u), 0, 1, "custom unit", 1);
    family.UnitType(family.NewUnitTypeIndex())->ConvertMultiply = 1.0f + static_cast<float>(u) / 1000.0f;
  }
  for (int g = 1; g <= size.groups; ++g) {
    CGroup& group = COMPDATA::GroupManager.AddGroup(Numbered("Group ", g));
    group.AddPipe(static_cast<std::int16_t>(g % size.objects + 1));
    group.AddJct(static_cast<std::int16_t>(g % size.objects + 1));
    if (g % 8 != 1) group.AddSubGroup(static_cast<std::int16_t>(g - 1));
    if (size.appliedGroups) {
      group.FluidName = "Water at 1 atm";
      group.FluidType = 1;
      group.Apply = true;
    }
  }
  if (size.appliedGroups && size.groups > 0) {
    CGroup& first = *COMPDATA::GroupManager.Group(1);
    for (std::int16_t n = size.objects; n >= 1; --n) {
      first.AddPipe(n);
      first.AddJct(n);
    }
  }
  GLOBAL::ModelFilePath = ModelPath();
  GLOBAL::ModelFileName = "bench_modelfiles.qrl";
  DIALOG::WriteModelFile(nullptr, 0, true);
  if (size.extraLines > 0 || size.reversedUnits) EditLimitModel(size);
}

// What the Open dialog does once the file is chosen.
void OpenThroughFileOpen() {
  WORKMOD::ClearModel();
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, false);
  WORKMOD::InitializeProjectObjects();
  GLOBAL::ModelFilePath = ModelPath();
  GLOBAL::ModelFileName = "bench_modelfiles.qrl";
  DIALOG::OpenModelFile();
}

int AppliedGroups() {
  int count = 0;
  for (int g = 1; g <= COMPDATA::GroupManager.NumGroups(); ++g) count += COMPDATA::GroupManager.Group(g)->Apply ? 1 : 0;
  return count;
}

bool ReadWhole(const LimitModel& size) {
  return GLOBAL::NumPipes == size.objects && GLOBAL::NumJcts == size.objects && COMPDATA::ScenarioManager &&
         COMPDATA::ScenarioManager->NumScenarios() == size.scenarios &&
         COMPDATA::RawDataManager().NumRawDataSets() == size.dataSets && CountCustomUnits() == size.customUnits &&
         COMPDATA::GroupManager.NumGroups() == size.groups && AppliedGroups() == (size.appliedGroups ? size.groups : 0);
}

// Arguments: the kind (0 pipes and junctions, 1 scenarios, 2 curve data sets, 3 custom units,
// 4 groups, 5 all of them; edited by hand: 6 a unit preferences section of 50,000 extra lines,
// 7 custom units listed in reverse, 8 applied groups with a group of every pipe and junction)
// and the fraction of the limit as its denominator (4, 2 or 1).
void BM_OpenModelAtLimits(benchmark::State& state) {
  const auto kind = state.range(0);
  const auto part = [&](std::int16_t limit) { return static_cast<std::int16_t>(limit / state.range(1)); };
  LimitModel size;
  if (kind == 0 || kind == 5) size.objects = part(kLimits.objects);
  if (kind == 1 || kind == 5) size.scenarios = part(kLimits.scenarios);
  if (kind == 2 || kind == 5) size.dataSets = part(kLimits.dataSets);
  if (kind == 3 || kind == 5) size.customUnits = part(kLimits.customUnits);
  if (kind == 4 || kind == 5 || kind == 8) size.groups = part(kLimits.groups);
  if (kind == 6) size.extraLines = 50000 / static_cast<std::int32_t>(state.range(1));
  if (kind == 7) {
    size.customUnits = part(kLimits.customUnits);
    size.reversedUnits = true;
  }
  if (kind == 8) {
    size.objects = part(kLimits.objects);
    size.appliedGroups = true;
  }
  WriteLimitModel(size);
  const auto bytes = std::filesystem::file_size(ModelPath());
  for (auto _ : state) {
    OpenThroughFileOpen();
    if (!ReadWhole(size)) {
      state.SkipWithError("the model was not read back whole");
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  static const std::array<const char*, 9> kinds{"pipes+junctions", "scenarios", "curve data sets", "custom units",
                                                "groups", "all", "long section", "custom units reversed",
                                                "applied groups"};
  state.SetLabel(std::string(kinds[static_cast<std::size_t>(kind)]) + " 1/" + std::to_string(state.range(1)));
}
BENCHMARK(BM_OpenModelAtLimits)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8}, {4, 2, 1}})
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"kind", "part"});

// ---- a drawn ring opened through File Open -------------------------------------------------------
// A ring of pipes and junctions as the Workspace draws it: the icons in rows of a hundred, 2,000
// twips apart, each pipe from its upstream junction's icon centre to its downstream one's. Opening
// it binds every pipe end to a junction from the drawing. Kinds: 0 as the program saves it (every
// end on the icon of the junction its record names); 1 every end recorded at its junction but
// drawn beside the icon (as older files draw them); 2 free ends, recorded at no junction and drawn
// beside the icons, for which every junction is a candidate.

void WriteDrawnRing(std::int16_t count, std::int64_t kind) {
  StartProject();
  AddNetwork(count);
  constexpr float kStep = 2000.0f;
  for (std::int16_t n = 1; n <= count; ++n) {
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(n)];
    jct.SetImageLeft(kStep * static_cast<float>((n - 1) % 100));
    jct.SetImageTop(kStep * static_cast<float>((n - 1) / 100));
  }
  for (std::int16_t n = 1; n <= count; ++n) {
    CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(n)];
    const CJctCommon& up = *GLOBAL::JctList[static_cast<std::size_t>(pipe.UpstreamJctLabel)];
    const CJctCommon& down = *GLOBAL::JctList[static_cast<std::size_t>(pipe.DownstreamJctLabel)];
    pipe.AddVertex(0, up.ImageCenterX(), up.ImageCenterY(), 0.0f);
    pipe.AddVertex(0, down.ImageCenterX(), down.ImageCenterY(), 0.0f);
  }
  COMPDATA::UpdateAllConnections(false);
  if (kind != 0) {
    for (std::int16_t n = 1; n <= count; ++n) {
      CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(n)];
      const float beside = GLOBAL::JctList[1]->JctIconSize() / 2.0f + 300.0f;
      for (std::int16_t v : {std::int16_t{1}, pipe.NumVerticies()}) {
        pipe.SetXwksp(v, pipe.Xwksp(v) + beside);
        pipe.SetYwksp(v, pipe.Ywksp(v) + beside);
      }
      if (kind == 2) pipe.UpstreamJctLabel = pipe.DownstreamJctLabel = 0;
    }
  }
  GLOBAL::ModelFilePath = ModelPath();
  GLOBAL::ModelFileName = "bench_modelfiles.qrl";
  DIALOG::WriteModelFile(nullptr, 0, true);
}

std::int32_t ConnectedEnds() {
  std::int32_t ends = 0;
  for (std::int16_t n = 1; n <= GLOBAL::NumPipes; ++n) {
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(n)];
    ends += (pipe.UpstreamJctLabel != 0 ? 1 : 0) + (pipe.DownstreamJctLabel != 0 ? 1 : 0);
  }
  return ends;
}

// Arguments: the kind (above) and the size as a fraction of 9,999 pipes (its denominator: 4, 2
// or 1). The counter "connected" is the share of the pipe ends bound to a junction once open.
void BM_OpenDrawnRing(benchmark::State& state) {
  const auto kind = state.range(0);
  const auto count = static_cast<std::int16_t>(kObjects / state.range(1));
  WriteDrawnRing(count, kind);
  for (auto _ : state) {
    OpenThroughFileOpen();
    if (GLOBAL::NumPipes != count || GLOBAL::NumJcts != count) {
      state.SkipWithError("the model was not read back whole");
      break;
    }
  }
  state.counters["connected"] = static_cast<double>(ConnectedEnds()) / (2.0 * count);
  static const std::array<const char*, 3> kinds{"as saved", "ends beside the icons", "free ends"};
  state.SetLabel(std::string(kinds[static_cast<std::size_t>(kind)]) + " " + std::to_string(count) + " pipes");
}
BENCHMARK(BM_OpenDrawnRing)
    ->ArgsProduct({{0, 1, 2}, {4, 2, 1}})
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"kind", "part"});

// ---- a new model, and a file refused as it opens ------------------------------------------------
// What File > New sets up (every model opened starts from it too), and what File Open does with a
// file it cannot read: the same set-up, the reading that stops at the file's first lines, and the
// new untitled model that follows.

void SetUpNewModel() {
  WORKMOD::ClearModel();
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, false);
  WORKMOD::InitializeProjectObjects();
}

void BM_NewModel(benchmark::State& state) {
  StartProject();
  for (auto _ : state) {
    SetUpNewModel();
    WORKMOD::SetupNewProject();
  }
}
BENCHMARK(BM_NewModel)->Unit(benchmark::kMillisecond);

void BM_OpenRefusedFile(benchmark::State& state) {
  StartProject();
  const std::string path = (std::filesystem::temp_directory_path() / "bench_refused.qrl").string();
  std::ofstream(path, std::ios::binary) << "Not a model file\r\n";
  for (auto _ : state) {
    SetUpNewModel();
    GLOBAL::ModelFilePath = path;
    GLOBAL::ModelFileName = "bench_refused.qrl";
    DIALOG::OpenModelFile();
    if (GLOBAL::ModelFileName != "Untitled") {
      state.SkipWithError("the refused file did not leave a new untitled model");
      break;
    }
  }
  std::error_code ec;
  std::filesystem::remove(path, ec);
}
BENCHMARK(BM_OpenRefusedFile)->Unit(benchmark::kMillisecond);

}  // namespace
