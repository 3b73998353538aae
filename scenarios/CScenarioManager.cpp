#include "scenarios/CScenarioManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <unordered_map>
#include <utility>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/CommonNumbers.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonStrings.h"
#include "common/CommonControls.h"
#include "common/windows/InfoForm.h"
#include "common/GLOBAL.h"
#include "files/CommonFiles.h"
#include "files/READMOD.h"
#include "links/KalmereImport.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/CScenarioHost.h"
#include "model/ScenarioRawData.h"
#include "model/optimization/CvrkManager.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/OlderJctRecords.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/fluids/FLUID.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "optimization/OptimizationOutput.h"
#include "output/GRAPHICS.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "scenarios/RecordedConnections.h"
#include "scenarios/SOLVMOD_ArchiveDisplay.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace COMPDATA {
std::unique_ptr<CScenarioManager> ScenarioManager;
}  // namespace COMPDATA

namespace {

// Answers the model's scenario questions from the model's scenario manager.
class ScenarioManagerHost : public CScenarioHost {
 public:
  bool HasScenarioManager() const override { return COMPDATA::ScenarioManager != nullptr; }
  std::int16_t NumScenarios() const override { return COMPDATA::ScenarioManager->NumScenarios(); }
  std::int16_t CurrentNumber() const override { return COMPDATA::ScenarioManager->CurrentNumber(); }
  std::string CurrentPathName() const override { return COMPDATA::ScenarioManager->CurrentPathName(); }
  bool CurrentHasDataAvailable() const override { return COMPDATA::ScenarioManager->DoesCurrentHaveDataAvailable(); }
  std::string CurrentKBaseOutputFileName() const override {
    const CScenario* scenario = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->ActiveScenario() : nullptr;
    return scenario ? scenario->KBaseOutputFileName : std::string();
  }
  void ClearCurrentArchive(bool clearChildren) const override {
    if (COMPDATA::ScenarioManager) COMPDATA::ScenarioManager->ClearCurrentArchive(clearChildren);
  }
  void ChangeScenariosOnGroupRename(const std::string& oldName, const std::string& newName) const override {
    if (COMPDATA::ScenarioManager) COMPDATA::ScenarioManager->ChangeScenariosOnGroupRename(oldName, newName);
  }
  std::string CurrentKBaseOutputFileNameFullPath() const override {
    const CScenario* scenario = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->ActiveScenario() : nullptr;
    return scenario ? scenario->KBaseOutputFileNameFullPath() : std::string();
  }
  void SetDBConnectsSameAsParent(int copyLevel) const override {
    if (CScenario* scenario = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->ActiveScenario() : nullptr) {
      scenario->SetDBConnectsSameAsParent(copyLevel);
    }
  }
  void SetSettingsSameAsParent(int copyLevel) const override {
    if (const CScenario* scenario = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->ActiveScenario() : nullptr) {
      scenario->SetSettingsSameAsParent(copyLevel);
    }
  }
  void UpdateCurrentScenario() const override {
    if (COMPDATA::ScenarioManager) COMPDATA::ScenarioManager->UpdateCurrentScenario();
  }
  std::int32_t CurrentWorkspaceColor(std::int32_t /*baseColor*/) const override {
    return WORKMOD::GetScenarioWorkspaceColor();
  }
};

// Installed with the scenario manager's code: a program that can make a scenario manager
// answers from it.
const ScenarioManagerHost scenarioManagerHost;
const bool scenarioManagerHostInstalled = (COMPDATA::SetScenarioHost(&scenarioManagerHost), true);

}  // namespace

namespace {

const char kFieldMarker[] = "\x15";

std::string Heading(const char* prefix, std::int16_t number, const std::string& name) {
  return std::string(prefix) + std::to_string(number) + " -- " + name + "]";
}

// Reads a section's count line and its lines. -1 when the count line is missing or unreadable,
// the count is out of range, or a line is missing or does not start with an object number; why
// then names the line of the file, the field and the limit.
// A scenario's own lines of one kind (1 junctions, 2 pipes). Each object has one line, numbered
// from 1 to 30000 as the windows number them: a number outside that range or given to two lines
// is refused (why says which), since the pipes' junction numbers and the junctions' pipe numbers
// could not tell the two apart, and keeping one would lose the other. So a section holds at most
// 30000 lines.
std::int16_t ReadObjectLines(READMOD::KeywordFile& file, const std::string& countName,
                             std::int16_t numberKind, std::vector<std::string>& lines, std::string& why) {
  const std::string kind = numberKind == 1 ? "junction" : "pipe";
  const auto& fileLines = file.Lines();
  // The count line's place in the file (counted from 1, as an editor shows it).
  const std::size_t countAt = file.NextLine();
  const std::string countLine = "line " + std::to_string(countAt + 1);
  if (countAt >= fileLines.size()) {
    why = "the file ends where the \"" + countName + "=\" line should be";
    return -1;
  }
  std::int16_t count = 0;
  int status = 0;
  READMOD::ReadNamedInteger(file, countName, count, status);
  const std::string_view countText = fileLines[countAt];
  const std::string quotedCount = "\"" + CommonStrings::MessageExcerpt(CommonStrings::TrimBlanksView(countText)) + "\"";
  if (const std::size_t eq = countText.find('=');
      eq == std::string_view::npos || CommonStrings::TrimBlanksView(countText.substr(0, eq)) != countName) {
    why = countLine + " (" + quotedCount + ") is not the \"" + countName + "=\" line";
    return -1;
  }
  if (status != 0 || count < 0 || count > CTagRegister::kMaxTagNumber) {
    why = quotedCount + " (" + countLine + ") is not a number of " + kind + "s from 0 to " +
          std::to_string(CTagRegister::kMaxTagNumber);
    return -1;
  }
  lines.clear();
  lines.reserve(static_cast<std::size_t>(count));
  std::unordered_map<std::int16_t, std::size_t> seen;
  seen.reserve(static_cast<std::size_t>(count));
  const auto given = [&] {
    return quotedCount + " (" + countLine + ") gives " + std::to_string(count) + " " + kind + " lines, but ";
  };
  for (std::int32_t i = 1; i <= count; ++i) {
    std::string_view read;
    if (!file.ReadLine(read)) {
      why = given() + "the file ends after " + std::to_string(i - 1) + " of them";
      return -1;
    }
    if (!read.empty() && read[0] == '[') {
      why = given() + "line " + std::to_string(file.NextLine()) + " after " + std::to_string(i - 1) +
            " of them is the heading \"" + CommonStrings::MessageExcerpt(read) + "\"";
      return -1;
    }
    // Made once, trimmed (CommonStrings::TrimBlanks).
    const std::size_t first = read.find_first_not_of(' ');
    std::string line(first == std::string_view::npos ? std::string_view() : read.substr(first, read.find_last_not_of(' ') - first + 1));
    const std::int16_t number = COMPDATA::FindScenarioLineField(numberKind, line);
    if (number < 1 || number > CTagRegister::kMaxTagNumber) {
      why = kind + " number \"" + CommonStrings::MessageExcerpt(COMPDATA::ScenarioLineNumberText(numberKind, line)) +
            "\" of \"" + CommonStrings::MessageExcerpt(COMPDATA::GetScenarioLineItem(numberKind, line)) + "\" (line " +
            std::to_string(i) + ") is not a number from 1 to " + std::to_string(CTagRegister::kMaxTagNumber);
      return -1;
    }
    if (const auto [at, added] = seen.emplace(number, lines.size()); !added) {
      const auto named = [&](const std::string& text, std::size_t index) {
        return "\"" + CommonStrings::MessageExcerpt(COMPDATA::GetScenarioLineItem(numberKind, text)) + "\" (line " +
               std::to_string(index + 1) + ")";
      };
      why = kind + " number " + std::to_string(number) + " is given to two " + kind + "s, " +
            named(lines[at->second], at->second) + " and " + named(line, lines.size());
      return -1;
    }
    lines.push_back(std::move(line));
  }
  return 0;
}

}  // namespace

CScenarioManager::CScenarioManager() {
  scenarios_.emplace_back();
  scenarios_.push_back(std::make_unique<CScenario>());
  InstallRegisterHosts();
}

CScenario* CScenarioManager::Scenario(std::int16_t index) const {
  if (index < 1 || static_cast<std::size_t>(index) >= scenarios_.size()) return nullptr;
  return scenarios_[static_cast<std::size_t>(index)].get();
}

std::int16_t CScenarioManager::GetScenarioIndex(const std::string& path) const {
  for (std::size_t i = 1; i < scenarios_.size(); ++i) {
    if (scenarios_[i]->FullPath() == path) return static_cast<std::int16_t>(i);
  }
  return 0;
}

std::string CScenarioManager::CurrentPathName() const {
  const CScenario* s = ActiveScenario();
  return s ? s->FullPath() : std::string();
}

void CScenarioManager::ClearAllScenarios() {
  scenarios_.resize(1);
  current_ = 1;
  InitialScenarioNum = 1;
  msOutputOrder_.assign(1, 0);
  msOutputErrors_.assign(1, 0);
  msOutputColors_.assign(1, 0);
  olderFieldNotes_.clear();
}

bool CScenarioManager::AddScenario(const std::string& name, const std::string& parent,
                                   const std::string& notes, std::int16_t disconnected,
                                   std::int16_t includeInBatch) {
  auto scenario = std::make_unique<CScenario>();
  scenario->Name = name;
  scenario->Parent = parent;
  scenario->Notes = notes;
  scenario->DisconnectedFlag = disconnected;
  scenario->IncludeInBatchFile = includeInBatch;
  if (GetScenarioIndex(scenario->FullPath()) != 0) {
    COMMON::ShowMessage("The scenario name: " + name + " is already in use.\r\nPlease choose another name",
                        COMMON::kMsgExclamation);
    return false;
  }
  scenarios_.push_back(std::move(scenario));
  return true;
}

void CScenarioManager::UpdateCurrentScenario() {
  CScenario* scenario = ActiveScenario();
  if (!scenario) return;
  scenario->UpdateScenarioRecords();
  // The number registers forget deleted numbers and the numbers no goal or variable names.
  for (CTagRegister* reg : {COMPDATA::JctTagRegister.get(), COMPDATA::PipeTagRegister.get()}) {
    if (reg) reg->CleanUpDeletedTags(false);
  }
  GLOBAL::VrkManager.ClearAllUnusedTags();
  ShowScenarioStatus("Updating Current Scenario -- Junctions");
  std::vector<std::string> pipes, jcts;
  WorkingModelLines(pipes, jcts);
  ShowScenarioStatus("Updating Current Scenario -- Pipes");
  StoreFullLines(current_, pipes, jcts);
  // The user fittings the scenario's pipes carry, for the model file's record of them.
  if (COMPDATA::AddLossMgr) COMPDATA::AddLossMgr->UpdateUsedLosses(CurrentPathName());
  scenario->ScenarioDataSavedFlag = GLOBAL::DataSaved;
  ShowScenarioStatus(CommonStrings::FitPathToStatusBar(CurrentPathName(), "Scenario: "));
}

namespace {

// The Workspace's view: pages across and down, scroll values and zoom.
struct WorkspaceView {
  float HPages = 1.0f, VPages = 1.0f, HSC = 0.0f, VSC = 0.0f, Zoom = 1.0f;
  bool operator==(const WorkspaceView& o) const {
    return HPages == o.HPages && VPages == o.VPages && HSC == o.HSC && VSC == o.VSC && Zoom == o.Zoom;
  }
};

WorkspaceView ViewOf(const WorkspaceForm& workspace) {
  return {workspace.HPages, workspace.VPages, static_cast<float>(workspace.HSC_Workspace.value()),
          static_cast<float>(workspace.VSC_Workspace.value()), workspace.Zoom};
}

void SetScenarioTrace(std::string_view text) {
  if (GLOBAL::DebugLevel == 4) CommonFiles::WriteDebugLog(std::string(text));
}

// The fields of the scenario's records that could not be read (junction fields keep their
// defaults, pipe fields are read as 0), shown in the information window (in a batch run, as a
// message for the batch log).
void ReportFieldsNotRead(const std::string& caption, const std::string& header, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  ui::Backend* backend = ui::CurrentBackend();
  if (GLOBAL::BatchMode || !backend) {
    std::string text = header;
    for (const std::string& line : lines) text += "\r\n" + line;
    COMMON::ShowMessage(text, COMMON::kMsgExclamation);
    return;
  }
  InfoForm form(*backend);
  form.load();
  form.setCaption(caption);
  form.LBL_Header.setCaption(header);
  for (const std::string& line : lines) CommonControls::FillListWithLines(form.LST_Info, line, true);
  form.ShowData();
  form.unload();
}

void ReportFieldsReadAsDefaults(const std::vector<std::string>& lines) {
  ReportFieldsNotRead("Junction Data Read With Defaults",
                      "These junction fields of the model file could not be read and were given their default values. "
                      "Check the junctions before running.",
                      lines);
}

void ReportPipeFieldsReadAsZero(const std::vector<std::string>& lines) {
  ReportFieldsNotRead("Pipe Data Read As Zero",
                      "These pipe fields of the model file held no number and were read as 0. Check the pipes before "
                      "running.",
                      lines);
}

}  // namespace

std::string CScenarioManager::SetScenario(const std::string& requested) {
  // A copy: the caller may pass PreviousPathName itself, which the switch overwrites.
  const std::string path = requested;
  const std::int16_t found = GetScenarioIndex(path);
  if (found == 0) return "False";
  SetCurrentPath(path);
  CScenario& scenario = *scenarios_[static_cast<std::size_t>(found)];
  ShowScenarioStatus("Loading Scenario -- Setting Up Parent Data");
  std::vector<std::string> pipeLines, jctLines;
  GetFullLines(found, pipeLines, jctLines);
  ShowScenarioStatus("Loading Scenario -- Setting Up Parent Information");
  scenario.BuildScenarioUDTs(*this, true);
  ShowScenarioStatus("Loading Scenario -- Setting Up Database Connections");
  {
    std::string databaseError;
    scenario.ConnectScenarioDatabases(false, databaseError);
  }
  WorkspaceForm* workspace = WorkspaceForm::Instance();
  const WorkspaceView before = workspace ? ViewOf(*workspace) : WorkspaceView{};
  const std::string recordsError = scenario.LoadScenarioRecords();
  if (!recordsError.empty()) return recordsError;
  // The objective is shown in the unit of the scenario's cost report (the model file keeps none).
  Optimization::SetOptimizationDisplayUnits();
  scenario.SetObjectList(pipeLines, jctLines);
  // A minimised Workspace comes back to show the scenario's objects (they are drawn as they are
  // made).
  if (workspace && workspace->enabled() && workspace->visible() && workspace->windowState() == ui::WindowState::Minimized)
    workspace->setWindowState(ui::WindowState::Normal);
  WORKMOD::ClearWorkspaceObjects();
  ShowScenarioStatus("Loading Scenario -- Setting Scenario Pipes");
  const auto numPipes = static_cast<std::int16_t>(std::min<std::size_t>(pipeLines.size(), 32000));
  GLOBAL::PipeList.clear();
  GLOBAL::PipeList.resize(static_cast<std::size_t>(numPipes) + 1);
  GLOBAL::PipeList[0] = std::make_unique<CPipe>();
  GLOBAL::NumPipes = numPipes;
  std::vector<std::string> pipeFieldsReadAsZero;
  {
    const PIPEMod::DiameterRangeHold range;  // the model's diameter range once, after the pipes
    for (std::int16_t i = 1; i <= numPipes; ++i) {
      auto pipe = std::make_unique<CPipe>();
      pipe->PipeIndex = i;
      const std::string& line = pipeLines[static_cast<std::size_t>(i - 1)];
      // A refused line would leave a pipe of defaults in the model in its place.
      if (!pipe->ParseNewData(line)) {
        GLOBAL::PipeList.resize(static_cast<std::size_t>(i));
        GLOBAL::NumPipes = static_cast<std::int16_t>(i - 1);
        return "Pipe " + std::to_string(COMPDATA::FindScenarioLineField(2, line)) + " of scenario \"" +
               scenario.FullPath() + "\" cannot be read. " + pipe->ReadError();
      }
      ShowScenarioStatus("Loading Scenario -- Reading Pipe Data --" + std::to_string(i));
      pipe->ScenarioName = CurrentPathName();
      GLOBAL::PipeList[static_cast<std::size_t>(i)] = std::move(pipe);
      const CPipe& read = *GLOBAL::PipeList[static_cast<std::size_t>(i)];
      for (const std::string& note : read.ReadNotes()) {
        pipeFieldsReadAsZero.push_back("Pipe " + std::to_string(read.Number()) + " of scenario \"" + scenario.FullPath() +
                                       "\", " + note);
      }
    }
  }
  // The pipes hold their lines now (the scenario keeps its own).
  std::vector<std::string>().swap(pipeLines);
  ShowScenarioStatus("Loading Scenario -- Setting Scenario Junctions");
  const auto numJcts = static_cast<std::int16_t>(std::min<std::size_t>(jctLines.size(), 32000));
  std::vector<std::string> fieldsReadAsDefaults;
  fieldsReadAsDefaults.swap(olderFieldNotes_);
  for (std::int16_t i = 1; i <= numJcts; ++i) {
    GLOBAL::NumJcts = i;
    std::int16_t type = 0;
    std::int16_t status = 0;
    std::string& line = jctLines[static_cast<std::size_t>(i - 1)];
    // A type this program does not offer (another product's code) arrives as a branch.
    const std::size_t comma = line.find(',');
    const std::string field = CommonStrings::TrimBlanks(line.substr(0, comma));
    if (!field.empty() && field.find_first_not_of("0123456789") == std::string::npos && field.size() <= 4) {
      const auto stored = static_cast<std::int16_t>(std::stoi(field));
      const std::int16_t offered = COMPDATA::GetFileVersionValue(0, 0.0f, stored);
      if (offered != stored) line = std::to_string(offered) + (comma == std::string::npos ? std::string() : line.substr(comma));
    }
    COMPDATA::CreateJctFromDataString(line, i, type, 0, status);
    std::string reason;
    if (status != 0 || !GLOBAL::JctList[static_cast<std::size_t>(i)]->ParseNewData(line, &reason)) {
      return "Junction " + std::to_string(COMPDATA::FindScenarioLineField(1, line)) + " of scenario \"" +
             scenario.FullPath() + "\" cannot be read." + (reason.empty() ? std::string() : " " + reason + ".");
    }
    for (const std::string& note : GLOBAL::JctList[static_cast<std::size_t>(i)]->ReadNotes()) {
      fieldsReadAsDefaults.push_back("Junction " + std::to_string(GLOBAL::JctList[static_cast<std::size_t>(i)]->Number()) +
                                     " of scenario \"" + scenario.FullPath() + "\", " + note);
    }
  }
  std::vector<std::string>().swap(jctLines);
  ReportPipeFieldsReadAsZero(pipeFieldsReadAsZero);
  ReportFieldsReadAsDefaults(fieldsReadAsDefaults);
  GLOBAL::InputChanged = true;
  // Pipe materials, library components, undefined fittings and valves, database fluids.
  if (scenario.CheckLoadedObjects()) return "User cancelled scenario loading.";
  ShowScenarioStatus("Loading Scenario -- Setting Up Object Connections");
  // Each pipe end is bound to the junction drawn under it, the objects' defined states follow
  // from those connections, and the end labels and pipe lists become indexes.
  // An end belongs to the junction its record names wherever the file draws it: it is moved onto
  // that junction's icon first, and keeps the junction while the icon holds it. The user is told
  // of every end that did not keep its recorded junction (none of that number, or no room on it).
  const RecordedConnections recorded = RecordedConnections::Take();
  COMPDATA::PlacePipeEndsOnRecordedJcts();
  COMPDATA::UpdateAllConnections(true);
  SOLVMOD::SetConnectionIndexes(0, 0);
  RecordedConnections::Report(recorded.Lost());
  // Base areas stored as a connected pipe's reduced area become that pipe's reduced diameter
  // (the pipes are found through the connections just made).
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get()) jct->ConvertReduceBaseArea();
  ShowScenarioStatus("Loading Scenario -- Setting Up Final Information");
  // The junctions' curve-data keys register with their sets; a key naming no set becomes "None".
  COMPDATA::RebuildRawDataReferences(0);
  // Where every pipe names its fluid, a pipe line may come from an ancestor whose fluid list is in
  // another order than this scenario's: each pipe finds its fluid again by name and kind.
  if (COMPDATA::SysProps.PropertyVariation == 1) {
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get();
      if (pipe == nullptr) continue;
      const std::int16_t index = FLUID::FindFluidIndex(COMPDATA::SysProps, pipe->FluidName, pipe->FluidType,
                                                       pipe->FluidIndex != 0 ? i : std::int16_t{0});
      if (index != pipe->FluidIndex) pipe->FluidIndex = index;
    }
  }
  // A batch run shows no stored results: it runs each scenario afresh.
  if (!GLOBAL::BatchMode) ShowStoredResults();
  if (COMPDATA::OutputControl.ResultsShown) {
    SetScenarioTrace("Calling SetModelStatus with output");
    SOLVMOD::SetModelStatus(false, false, false);
  } else {
    SetScenarioTrace("Calling SetModelStatus no output");
    SOLVMOD::SetModelStatus(false, false, true);
    SetScenarioTrace("Calling ShowLabelDirections no output");
    if (OutputForm* output = OutputForm::Instance()) output->ShowLabelDirections(true);
  }
  // The Workspace shows the scenario's own view (once the objects are connected: laying the
  // Workspace out looks at them).
  if (workspace) {
    const WorkspaceView wanted{scenario.HPages, scenario.VPages, scenario.HSCValue, scenario.VSCValue, scenario.Zoom};
    if (!(before == wanted)) {
      workspace->SetLastWorkspaceViewParameters(wanted.HSC, wanted.VSC, wanted.Zoom, wanted.HPages, wanted.VPages);
      WORKMOD::ArrangeWorkspace();
      workspace->RestoreLastWorkspaceView();
    }
  }
  SetScenarioTrace("Done in SetScenario");
  ShowScenarioStatus(CommonStrings::FitPathToStatusBar(CurrentPathName(), "Scenario: "));
  return std::string();
}

void CScenarioManager::ShowStoredResults() {
  CScenario* scenario = ActiveScenario();
  if (!scenario || !scenario->IsThereOutputDataAvailable()) return;
  SetScenarioTrace("Calling SetupSolverForUnarchive");
  ShowScenarioStatus("Loading Scenario -- Setting Up To Unarchive Output Data");
  std::string cause;
  std::string problem = SOLVMOD::SetupSolverForUnarchive(&cause);
  SetScenarioTrace("Back from SetupSolverForUnarchive, error = " + problem);
  if (problem.empty()) {
    ShowScenarioStatus("Loading Scenario -- Unarchiving Output Data");
    // An extended-time scenario shows its results only while its time-series file exists.
    const bool steady = JunctionModel::Host().AnalysisType() == 1;
    const std::string file = scenario->TransientOutputFileNameFullPath();
    try {
      if (steady) {
        SetScenarioTrace("Calling DisplayArchiveData steady");
        SOLVMOD::DisplayArchiveData();
      } else if (!file.empty() && std::filesystem::exists(file)) {
        SetScenarioTrace("Calling DisplayArchiveData transient");
        SOLVMOD::DisplayArchiveData();
      }
      return;
    } catch (const std::exception& error) {
      cause = error.what();
      problem = cause;
    }
  }
  // What went wrong underneath the step the user is told of: the error itself, else the run
  // status the set-up ended with.
  if (cause.empty() && SOLVMOD::RunStatus != 0) cause = SOLVMOD::GetRunStatusText();
  SetScenarioTrace("Unarchive error in SetScenario, err = " + std::to_string(SOLVMOD::RunStatus) + ", " +
                   (cause.empty() ? problem : cause));
  std::string lowered = problem;
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  COMMON::ShowMessage("Error " + lowered + ". Please re-run the scenario to create output data.", COMMON::kMsgInformation);
  scenario->ClearAllArchives();
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, true, false, cancelled, false);
}

void CScenarioManager::ClearCurrentArchive(bool clearChildren) {
  CScenario* current = ActiveScenario();
  if (current == nullptr) return;
  current->ClearAllArchives();
  if (!clearChildren) return;
  const std::string prefix = current->FullPath() + "/";
  for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
    CScenario* scenario = Scenario(i);
    if (scenario == nullptr || scenario == current || scenario->DisconnectedFlag != 0) continue;
    if (scenario->FullPath().compare(0, prefix.size(), prefix) == 0) scenario->ClearAllArchives();
  }
}

void CScenarioManager::SaveScenarioManager(std::string& out, bool saveLastScenario) {
  const std::int16_t n = NumScenarios();
  out += "Number of Scenarios= " + std::to_string(n) + "\r\n";
  for (std::int16_t i = 1; i <= n; ++i) {
    const CScenario& s = *Scenario(i);
    const std::string notes = CommonStrings::TrimBlanks(s.Notes);
    out += "Scenario #" + std::to_string(i) + "= " + CommonStrings::EncodeCommas(s.Name, kFieldMarker, true) + "," +
           CommonStrings::EncodeCommas(s.Parent, kFieldMarker, true) + "," + std::to_string(notes.size()) + "," +
           notes + "," + std::to_string(s.DisconnectedFlag) + "," + std::to_string(s.IncludeInBatchFile) + "\r\n";
  }
  out += "Starting Scenario = " + std::to_string(saveLastScenario ? current_ : 1) + "\r\n";
  for (std::int16_t i = 1; i <= n; ++i) {
    CScenario& s = *Scenario(i);
    // The time-series file is named after the model: saved under another name (Save As), the
    // model takes a copy of the file under its own name, or none when the file is gone.
    if (!CommonStrings::IsTextUnspecified(s.TransientOutputFileName) &&
        OUTPUT::OutputFileNameDiffersFromModel(s.TransientOutputFileName)) {
      const std::string file = s.TransientOutputFileNameFullPath();
      s.TransientOutputFileName =
          !file.empty() && CommonFiles::FileExists(file) ? SOLVMOD::CopyFileToOutputFolder(GLOBAL::ModelFileName, file, false)
                                                         : std::string();
    }
    out += "Outfile #" + std::to_string(i) + "= " + s.TransientOutputFileName + "\r\n";
    s.ScenarioDataSavedFlag = true;
  }
  for (std::int16_t i = 1; i <= n; ++i) {
    const CScenario& s = *Scenario(i);
    if (!CommonStrings::IsTextUnspecified(s.KBaseOutputFileName)) {
      out += "KBasefile #" + std::to_string(i) + "= " + s.KBaseOutputFileName + "\r\n";
    }
  }
  out += "NextKBaseID= " + std::to_string(NextKBaseFileID) + "\r\n";
  std::string order = std::to_string(NumMSOutputScenarios());
  std::string colours = order;
  for (std::int16_t k = 1; k <= NumMSOutputScenarios(); ++k) {
    order += "," + std::to_string(MSOutputScenarioIndex(k));
    colours += "," + std::to_string(MSOutputScenarioColor(k));
  }
  out += "Output Scenario Order= " + order + "\r\n";
  out += "Output Scenario Color= " + colours + "\r\n";
  out += "Output Name Format= " + std::to_string(MSOutputNameFormat) + "\r\n";
  out += "Output Display Current= " + std::to_string(MSOutputDispCurrent) + "\r\n";
  for (std::int16_t i = 1; i <= n; ++i) WriteScenarioToFile(out, i, i);
}

void CScenarioManager::WriteScenariosStartingAt(std::string& out, std::int16_t startIndex, bool includeChildren) {
  CScenario* start = Scenario(startIndex);
  if (start == nullptr) return;
  const std::string startPath = start->FullPath();
  for (std::int16_t i = 1; i <= NumScenarios(); ++i) Scenario(i)->PrunedScenarioIndex = 0;
  std::vector<std::int16_t> written{startIndex};
  if (includeChildren) {
    for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
      if (i != startIndex && IsScenarioADescendantOf(Scenario(i)->FullPath(), startPath)) written.push_back(i);
    }
  }
  // The root's full lines, taken while the tree still stands as it is.
  std::vector<std::string> pipes, jcts;
  GetFullLines(startIndex, pipes, jcts);
  // The starting scenario becomes the root: the paths below it lose what stands above it.
  const std::size_t cut = start->Parent.empty() ? 0 : start->Parent.size() + 1;
  std::vector<std::string> parents;
  for (const std::int16_t i : written) parents.push_back(Scenario(i)->Parent);
  for (const std::int16_t i : written) {
    CScenario& s = *Scenario(i);
    s.Parent = i == startIndex || s.Parent.size() < cut ? std::string() : s.Parent.substr(cut);
  }
  out += "Number of Scenarios= " + std::to_string(written.size()) + "\r\n";
  for (std::size_t k = 0; k < written.size(); ++k) {
    const CScenario& s = *Scenario(written[k]);
    const std::string notes = CommonStrings::TrimBlanks(s.Notes);
    // The root holds all its data itself: it is written as connected.
    const std::int16_t disconnected = written[k] == startIndex ? std::int16_t{0} : s.DisconnectedFlag;
    out += "Scenario #" + std::to_string(k + 1) + "= " + CommonStrings::EncodeCommas(s.Name, kFieldMarker, true) + "," +
           CommonStrings::EncodeCommas(s.Parent, kFieldMarker, true) + "," + std::to_string(notes.size()) + "," +
           notes + "," + std::to_string(disconnected) + "," + std::to_string(s.IncludeInBatchFile) + "\r\n";
  }
  // The root's own lines become its full lines while it is written.
  const PackedLines ownPipes = start->ScenarioPipeLines, ownJcts = start->ScenarioJctLines;
  const std::vector<std::int16_t> ownPipeTags = start->ScenarioPipeTags, ownJctTags = start->ScenarioJctTags;
  const std::vector<std::int16_t> listPipeTags = start->ListPipeTags, listJctTags = start->ListJctTags,
                                  listJctTypes = start->ListJctTypes;
  const ScenarioNames listPipeNames = start->ListPipeNames, listJctNames = start->ListJctNames;
  start->SetPipeLines(pipes);
  start->SetJctLines(jcts);
  // Each written scenario keeps its new number: the curve-data references are written under it.
  for (std::size_t k = 0; k < written.size(); ++k) {
    WriteScenarioToFile(out, written[k], static_cast<std::int16_t>(k + 1));
    Scenario(written[k])->PrunedScenarioIndex = static_cast<std::int16_t>(k + 1);
  }
  start->ScenarioPipeLines = ownPipes;
  start->ScenarioPipeTags = ownPipeTags;
  start->ScenarioJctLines = ownJcts;
  start->ScenarioJctTags = ownJctTags;
  start->ListPipeTags = listPipeTags;
  start->ListPipeNames = listPipeNames;
  start->ListJctTags = listJctTags;
  start->ListJctNames = listJctNames;
  start->ListJctTypes = listJctTypes;
  for (std::size_t k = 0; k < written.size(); ++k) Scenario(written[k])->Parent = parents[k];
}

void CScenarioManager::WriteScenarioToFile(std::string& out, std::int16_t scenarioIndex,
                                           std::int16_t scenarioNum) const {
  const CScenario* s = Scenario(scenarioIndex);
  if (!s) return;
  s->WriteScenarioDBConnects(out, scenarioNum);
  s->WriteScenarioSettings(out, scenarioNum);
  s->WriteScenarioFluids(out, scenarioNum);
  s->WriteScenarioOutput(out, scenarioNum);
  s->WriteScenarioVRControl(out, scenarioNum);
  s->WriteScenarioOptControl(out, scenarioNum);
  s->WriteScenarioCostSettings(out, scenarioNum);
  s->WriteScenarioVRKControl(out, scenarioNum);
  out += "\r\n" + Heading("[JUNCTIONS -- SCENARIO #", scenarioNum, s->Name) + "\r\n";
  s->WriteScenarioJctData(out);
  out += "\r\n" + Heading("[PIPES -- SCENARIO #", scenarioNum, s->Name) + "\r\n";
  s->WriteScenarioPipeData(out);
  out += "\r\n" + Heading("[ARCHIVE INFO -- SCENARIO #", scenarioNum, s->Name) + "\r\n";
  s->WriteScenarioArchiveInfo(out);
  out += "\r\n" + Heading("[ARCHIVE MESSAGES -- SCENARIO #", scenarioNum, s->Name) + "\r\n";
  s->WriteScenarioArchiveMessage(out);
  if (!s->IsThereOutputDataAvailable()) return;
  for (std::int16_t k = 0; k <= static_cast<std::int16_t>(CScenario::ArchiveSection::VRKGoals); ++k) {
    const auto section = static_cast<CScenario::ArchiveSection>(k);
    out += "\r\n" + Heading(CScenario::ArchiveHeadingPrefix(section), scenarioNum, s->Name) + "\r\n";
    s->WriteScenarioArchiveLines(out, section);
  }
}

void CScenarioManager::ScenarioManagerRead(std::int32_t productCode, float fileVersion,
                                           bool allRequired, std::string& message) {
  int position = 0;
  std::string value;
  auto lookup = [&](const std::string& key) {
    // The first missing key's message is kept when every key is required.
    if (allRequired && message.empty()) {
      READMOD::GetSectionValue(key, position, value, message);
    } else {
      READMOD::FindSectionValue(key, position, value);
    }
    return position >= 1;
  };
  message.clear();
  std::int32_t count = 0;
  if (lookup("Number of Scenarios")) {
    std::int32_t at = 1;
    int status = 0;
    READMOD::ReadNextLongField(value, at, 0, count, status);
    // A count that is no number or that no tree holds: read as none, the model would open
    // without a single pipe or junction.
    if (status != 0 || count < 1 || count > kMaxScenarios) {
      message = "Number of Scenarios= " + CommonStrings::TrimBlanks(value) + " is not a number of scenarios from 1 to " +
                std::to_string(kMaxScenarios);
      return;
    }
  }
  if (!message.empty()) return;
  ClearAllScenarios();
  for (std::int32_t i = 1; i <= count; ++i) {
    if (!lookup("Scenario #" + std::to_string(i))) {
      if (!message.empty()) return;
      continue;
    }
    std::int32_t at = 1;
    int status = 0;
    std::string name, parent, notes;
    READMOD::ReadNextTextField(value, at, 0, name, status, true);
    READMOD::ReadNextTextField(value, at, 0, parent, status, true);
    std::int32_t length = 0;
    READMOD::ReadNextLongField(value, at, 0, length, status);
    if (status != 0) length = 0;
    if (length >= 1 && at >= 1 && static_cast<std::size_t>(at) - 1 + static_cast<std::size_t>(length) <= value.size()) {
      notes = value.substr(static_cast<std::size_t>(at) - 1, static_cast<std::size_t>(length));
      at += length + 1;
    } else {
      at += 1;
    }
    std::int16_t disconnected = 0;
    std::int16_t batch = 0;
    READMOD::ReadNextIntegerField(value, at, 0, disconnected, status);
    if (status != 0) disconnected = 0;
    READMOD::ReadNextBooleanField(value, at, 0, batch, status);
    if (status != 0) batch = 0;
    name = CommonStrings::DecodeCommas(name, true);
    parent = CommonStrings::DecodeCommas(parent, true);
    if (((productCode == 1 && fileVersion <= 5.0f) || (productCode == 6 && fileVersion == 2.0f)) &&
        parent == name) {
      parent.clear();
    }
    AddScenario(name, parent, notes, disconnected, batch);
  }
  if (lookup("Starting Scenario")) {
    std::int32_t at = 1;
    int status = 0;
    std::int16_t start = 1;
    READMOD::ReadNextIntegerField(value, at, 0, start, status);
    InitialScenarioNum = status == 0 ? start : 1;
  }
  for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
    // A time-series file named after another model belongs to that model, not to this one.
    if (lookup("Outfile #" + std::to_string(i)))
      Scenario(i)->TransientOutputFileName = OUTPUT::OutputFileNameDiffersFromModel(value) ? std::string() : value;
    CScenario& scenario = *Scenario(i);
    scenario.KBaseOutputFileName = lookup("KBasefile #" + std::to_string(i)) ? value : "None";
    // A cost-link file named after the model the file was saved from: the file of this model's
    // name with the same number is taken when it exists, else the scenario has none.
    if (scenario.KBaseOutputFileName != "None" && !CommonFiles::FileExists(scenario.KBaseOutputFileNameFullPath())) {
      const std::string old = scenario.KBaseOutputFileName;
      const std::size_t from = old.size() >= 6 ? old.size() - 6 : std::string::npos;
      const std::size_t underscore = from == std::string::npos ? std::string::npos : old.rfind('_', from);
      scenario.KBaseOutputFileName = "None";
      if (underscore != std::string::npos && underscore >= 1) {
        scenario.KBaseOutputFileName =
            CommonStrings::RemoveExtension(GLOBAL::ModelFileName) + old.substr(underscore);
        if (!CommonFiles::FileExists(scenario.KBaseOutputFileNameFullPath())) scenario.KBaseOutputFileName = "None";
      }
    }
  }
  const auto readLong = [&](const std::string& key, std::int32_t fallback) {
    std::int32_t number = fallback;
    if (!lookup(key)) return fallback;
    std::int32_t at = 1;
    int status = 0;
    READMOD::ReadNextLongField(value, at, 0, number, status);
    return status == 0 ? number : fallback;
  };
  NextKBaseFileID = readLong("NextKBaseID", 1);
  // The multiple-scenario output list: a count and that many scenario indexes, then as many
  // colours; an index that names no scenario is skipped and the later entries move up.
  const auto readList = [&](const std::string& key) {
    std::vector<std::int32_t> numbers;
    if (!lookup(key)) return numbers;
    std::int32_t at = 1;
    int status = 0;
    std::int32_t count = 0;
    READMOD::ReadNextLongField(value, at, 0, count, status);
    const auto limit = static_cast<std::int32_t>(std::min<std::size_t>(value.size(), 32000));
    for (std::int32_t k = 1; status == 0 && k <= count && k <= limit; ++k) {
      std::int32_t number = 0;
      READMOD::ReadNextLongField(value, at, 0, number, status);
      if (status == 0) numbers.push_back(number);
    }
    return numbers;
  };
  ClearOutputScenarios();
  for (const std::int32_t index : readList("Output Scenario Order")) {
    if (index >= 1 && index <= NumScenarios()) AddOutputScenario(static_cast<std::int16_t>(index), 16777215);
  }
  const std::vector<std::int32_t> colours = readList("Output Scenario Color");
  for (std::int16_t k = 1; k <= NumMSOutputScenarios() && static_cast<std::size_t>(k) <= colours.size(); ++k) {
    msOutputColors_[static_cast<std::size_t>(k)] = colours[static_cast<std::size_t>(k - 1)];
  }
  MSOutputNameFormat = static_cast<std::int16_t>(std::clamp<std::int32_t>(readLong("Output Name Format", 0), 0, 1));
  MSOutputDispCurrent = static_cast<std::int16_t>(std::clamp<std::int32_t>(readLong("Output Display Current", 1), 0, 2));
  if (allRequired && !message.empty()) return;
  message.clear();
}

std::string CScenarioManager::GetNextKBaseFileName(std::int16_t scenarioIndex) {
  CScenario* scenario = Scenario(scenarioIndex);
  if (scenario == nullptr) return std::string();
  std::string model = GLOBAL::ModelFileName;
  if (const std::size_t dot = model.rfind('.'); dot != std::string::npos) model.erase(dot);
  // Every call uses up at least one number; a name whose file exists is passed over.
  for (std::int32_t tries = 0; tries < 100000; ++tries) {
    scenario->KBaseOutputFileName = model + "_" + std::to_string(NextKBaseFileID) + ".kbc";
    ++NextKBaseFileID;
    const std::string full = scenario->KBaseOutputFileNameFullPath();
    if (full.empty() || !std::filesystem::exists(full)) break;
  }
  return scenario->KBaseOutputFileName;
}

std::string CScenarioManager::GroupSectionsNotRead(const READMOD::KeywordFile& file, std::size_t from,
                                                   std::size_t to, std::int16_t scenarioIndex) const {
  const CScenario& s = *Scenario(scenarioIndex);
  // The headings the scenario's settings sections are written under, and those of the previous
  // scenario's stored results that come before them.
  static const std::pair<const char*, const char*> kGroups[] = {
      {"[DATABASE CONNECTIONS]", "[DATABASE CONNECTIONS -- SCENARIO #"},
      {"[SETTINGS]", "[SETTINGS -- SCENARIO #"},
      {"[FLUID DATA]", "[FLUID DATA -- SCENARIO #"},
      {"[OUTPUT PREFERENCES]", "[OUTPUT -- SCENARIO #"},
      {"[VISUAL PREFERENCES]", "[VISUAL PREFERENCES -- SCENARIO #"},
      {"[OPTIMIZATION CONTROL]", "[OPTIMIZATION CONTROL -- SCENARIO #"},
      {"[COST SETTINGS]", "[COST SETTINGS -- SCENARIO #"},
      {"[VRK CONTROL]", "[VRK CONTROL -- SCENARIO #"}};
  std::vector<std::string> known;
  for (const auto& [plain, numbered] : kGroups) {
    if (scenarioIndex == 1) known.emplace_back(plain);
    known.push_back(Heading(numbered, scenarioIndex, s.Name));
  }
  if (const CScenario* previous = Scenario(static_cast<std::int16_t>(scenarioIndex - 1))) {
    const auto index = static_cast<std::int16_t>(scenarioIndex - 1);
    known.push_back(Heading("[ARCHIVE INFO -- SCENARIO #", index, previous->Name));
    known.push_back(Heading("[ARCHIVE MESSAGES -- SCENARIO #", index, previous->Name));
    for (std::int16_t k = 0; k <= static_cast<std::int16_t>(CScenario::ArchiveSection::VRKGoals); ++k) {
      known.push_back(Heading(CScenario::ArchiveHeadingPrefix(static_cast<CScenario::ArchiveSection>(k)), index,
                              previous->Name));
    }
  }
  const auto& lines = file.Lines();
  // The first few such headings are named, the others counted.
  constexpr std::size_t kNamed = 3;
  std::string unknown;
  std::size_t unknownCount = 0;
  for (std::size_t k = from; k < to && k < lines.size(); ++k) {
    const std::string_view line = CommonStrings::TrimBlanksView(lines[k]);
    if (line.empty() || line[0] != '[') continue;
    if (std::any_of(known.begin(), known.end(),
                    [&](const std::string& heading) { return CommonStrings::SameTextNoCase(line, heading); })) {
      continue;
    }
    if (++unknownCount > kNamed) continue;
    unknown += std::string(unknown.empty() ? "" : ", ") + "line " + std::to_string(k + 1) + " (\"" +
               CommonStrings::MessageExcerpt(line) + "\")";
  }
  if (unknownCount > kNamed) unknown += " and " + std::to_string(unknownCount - kNamed) + " more";
  if (!unknown.empty()) {
    return "The heading of a section of the scenario cannot be read, and the section was not read: " + unknown;
  }
  // Every scenario this program writes keeps its settings; the base scenario that keeps other
  // sections but not those lost its heading.
  if (scenarioIndex == 1 && s.SettingsLines.Count() == 0 &&
      (s.FluidLines.Count() > 0 || s.OutputLines.Count() > 0 || s.VRLines.Count() > 0 || s.OptLines.Count() > 0)) {
    return "Can't find [SETTINGS] heading";
  }
  return std::string();
}

std::string CScenarioManager::ReadingScenarioText(std::int16_t index, const char* part) const {
  return "Reading Scenario #" + std::to_string(index) + " of " + std::to_string(NumScenarios()) + part;
}

std::int16_t CScenarioManager::ReadAllScenarios(READMOD::KeywordFile& file, std::int32_t productCode,
                                                float fileVersion, std::string& message, std::int16_t loadedNext,
                                                std::vector<std::string>* notRead) {
  message.clear();
  if (notRead) notRead->clear();
  // Where the scenario's settings sections may start: after the scenario manager's section, then
  // after the previous scenario's pipe lines.
  std::size_t groupsFrom = file.NextLine();
  for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
    CScenario& s = *Scenario(i);
    int status = 0;
    std::vector<std::string> lines;
    std::string location;
    // The status bar names the scenario and the part of it being read.
    const auto reading = [&](const char* part) { ShowScenarioStatus(ReadingScenarioText(i, part)); };
    const bool costSettings = (productCode == 1 && fileVersion >= 6.0f) || (productCode == 11 && fileVersion > 5.0f) ||
                              productCode == 18;
    // Each reader runs only while the ones before it found nothing wrong.
    const auto step = [&](const char* part, const auto& read) {
      if (!location.empty()) return;
      if (part != nullptr) reading(part);
      read();
    };
    step(" -- Database Connections", [&] { s.ReadScenarioDBConnections(file, i, location); });
    step(" -- Solution Control", [&] { s.ReadScenarioSettings(file, i, location); });
    step(" -- Fluid Data", [&] { s.ReadScenarioFluids(file, i, productCode, fileVersion, location); });
    step(" -- Output Parameters", [&] { s.ReadScenarioOutput(file, i, productCode, fileVersion, location); });
    step(" -- Visual Report Parameters", [&] { s.ReadScenarioVRControl(file, i, location); });
    step(" -- Optimization Control", [&] { s.ReadScenarioOptControl(file, i, productCode, fileVersion, location); });
    step(costSettings ? " -- Cost Settings" : nullptr,
         [&] { s.ReadScenarioCostSettings(file, i, productCode, fileVersion, location); });
    step(" -- VRK Control", [&] { s.ReadScenarioVRKControl(file, i, location); });
    if (!location.empty()) {
      message = "Reading Scenario #" + std::to_string(i) + " -- " + location;
      return -1;
    }
    READMOD::FindSectionHeading(file, Heading("[JUNCTIONS -- SCENARIO #", i, s.Name), status);
    // Files of this version only: others may keep sections this reader passes over.
    if (status == 0 && notRead && productCode == 11 && fileVersion == COMMON::VersionCodeToNumber()) {
      const std::string why = GroupSectionsNotRead(file, groupsFrom, file.NextLine() - 1, i);
      if (!why.empty()) notRead->push_back("Reading Scenario #" + std::to_string(i) + " -- " + why);
    }
    if (status != 0) {
      message = "Reading Scenario #" + std::to_string(i) + " -- Can't find " + Heading("[JUNCTIONS -- SCENARIO #", i, s.Name) +
                " heading";
      return -1;
    }
    std::string why;
    reading(" -- Junction Data");
    if (ReadObjectLines(file, "NumberOfJunctions", 1, lines, why) != 0) {
      message = "Reading Scenario #" + std::to_string(i) + " -- Junction Data" + (why.empty() ? std::string() : ": " + why);
      return -1;
    }
    s.SetJctLines(std::move(lines));
    READMOD::FindSectionHeading(file, Heading("[PIPES -- SCENARIO #", i, s.Name), status);
    if (status != 0) {
      message = "Reading Scenario #" + std::to_string(i) + " -- Can't find " + Heading("[PIPES -- SCENARIO #", i, s.Name) +
                " heading";
      return -1;
    }
    reading(" -- Pipe Data");
    if (ReadObjectLines(file, "NumberOfPipes", 2, lines, why) != 0) {
      message = "Reading Scenario #" + std::to_string(i) + " -- Pipe Data" + (why.empty() ? std::string() : ": " + why);
      return -1;
    }
    s.SetPipeLines(std::move(lines));
    groupsFrom = file.NextLine();
    ReadScenarioArchives(file, i);
  }
  // The sibling product's record lines become this program's lines before anything reads them.
  if (productCode == 9) KalmereImport::ImportModelScenarios(*this);
  // Own files of version 5 and earlier have the older junction record layout.
  olderFieldNotes_.clear();
  if ((productCode == 1 || productCode == 11) && OlderJctRecords::IsOlderLayout(fileVersion)) {
    for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
      // The pipes' ends sign the junctions' pipes: the scenario's own pipe lines over its
      // ancestors' (an older file keeps changed pipes as whole lines).
      OlderJctRecords::PipeEnds ends;
      std::vector<const CScenario*> chain;
      for (const CScenario* s = Scenario(i); s != nullptr && chain.size() <= static_cast<std::size_t>(NumScenarios());
           s = s->Parent.empty() ? nullptr : Scenario(GetScenarioIndex(s->Parent))) {
        chain.push_back(s);
      }
      for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (std::size_t k = 1; k < (*it)->ScenarioPipeLines.size(); ++k) {
          const std::string& line = (*it)->ScenarioPipeLines[k];
          if (CommonStrings::ToUpper(line.substr(0, 7)) == "DELETED") continue;
          CPipe pipe;
          if (pipe.ParseData(line)) ends[pipe.Number()] = {pipe.UpstreamJctLabel, pipe.DownstreamJctLabel};
        }
      }
      PackedLines& lines = Scenario(i)->ScenarioJctLines;
      for (std::size_t k = 1; k < lines.size(); ++k) {
        std::string present, reason;
        std::vector<std::string> notes;
        if (!OlderJctRecords::UpgradeRecord(lines[k], fileVersion, present, &reason, &ends, &notes)) {
          message = "Reading Scenario #" + std::to_string(i) + " -- Junction line " + std::to_string(k) +
                    (reason.empty() ? std::string() : ": " + reason);
          return -1;
        }
        // Fields that kept their defaults are named as those of a present record are.
        for (const std::string& note : notes) {
          olderFieldNotes_.push_back("Junction " + std::to_string(COMPDATA::FindScenarioLineField(1, present)) +
                                     " of scenario \"" + Scenario(i)->FullPath() + "\", " + note);
        }
        lines.set(k, std::move(present));
      }
    }
  }
  // A tree whose parents are missing or loop, or a child line for an object that no ancestor
  // holds, is refused whole rather than loaded with scenarios dropped. The check also gives
  // every scenario the list of the objects present in it, inherited ones included.
  if (const std::string damaged = CheckScenarioTree(); !damaged.empty()) {
    message = "Damaged scenario section: " + damaged;
    return -1;
  }
  // Files of other versions and products keep changed objects as whole lines.
  const bool currentFormat =
      (productCode == 1 || productCode == 11) && fileVersion == COMMON::VersionCodeToNumber();
  if (!currentFormat) ConvertToDifferences();
  // The scenario loaded next builds its records as it loads.
  for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
    ShowScenarioStatus("Configuring Scenario #" + std::to_string(i) + " of " + std::to_string(NumScenarios()));
    if (i != loadedNext) Scenario(i)->BuildScenarioUDTs(*this, true);
  }
  // The number registers learn which scenarios use each number.
  ShowScenarioStatus("Setting Up Registries");
  if (NumScenarios() >= 1) {
    RegisterTagsInSubtree(1, 2, {});
    RegisterTagsInSubtree(1, 1, {});
  }
  return 0;
}

void CScenarioManager::RegisterTagsInSubtree(std::int16_t scenarioIndex, std::int16_t objType,
                                             const std::vector<RegisteredObject>& inherited, std::int32_t depth) {
  CScenario* s = Scenario(scenarioIndex);
  // A tree never goes deeper than it has scenarios (the tree was checked for loops when read).
  if (s == nullptr || depth > NumScenarios()) return;
  const bool pipes = objType == 2;
  const PackedLines& lines = pipes ? s->ScenarioPipeLines : s->ScenarioJctLines;
  std::vector<RegisteredObject> list;
  std::vector<std::int16_t> deleted;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const std::int16_t number = COMPDATA::FindScenarioLineField(objType, line);
    if (line.size() >= 7 && CommonStrings::ToUpper(line.substr(0, 7)) == "DELETED") {
      deleted.push_back(number);
      continue;
    }
    list.push_back({number, COMPDATA::GetScenarioLineItem(objType, line),
                    pipes ? std::int16_t{0} : COMPDATA::FindScenarioLineItem(line)});
  }
  // A disconnected scenario holds every object itself: it inherits none.
  if (s->DisconnectedFlag == 0) {
    for (const RegisteredObject& o : inherited) {
      if (std::find(deleted.begin(), deleted.end(), o.Number) == deleted.end()) list.push_back(o);
    }
  }
  CTagRegister* reg = pipes ? COMPDATA::PipeTagRegister.get() : COMPDATA::JctTagRegister.get();
  const std::string path = s->FullPath();
  for (const RegisteredObject& o : list) {
    if (o.Number < 1) continue;
    if (reg) reg->AddTag(o.Number, path, o.JctType);
    s->AddTagNameToList(objType, o.Number, o.Name, o.JctType);
  }
  for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
    if (i != scenarioIndex && Scenario(i)->Parent == path) RegisterTagsInSubtree(i, objType, list, depth + 1);
  }
}

void CScenarioManager::ReadScenarioArchives(READMOD::KeywordFile& file, std::int16_t scenarioIndex) {
  CScenario& s = *Scenario(scenarioIndex);
  const auto reading = [&](const char* part) { ShowScenarioStatus(ReadingScenarioText(scenarioIndex, part)); };
  const std::size_t start = file.NextLine();
  reading(" -- Archived General Data");
  if (READMOD::LoadSection(file, Heading("[ARCHIVE INFO -- SCENARIO #", scenarioIndex, s.Name)) >= 1) {
    std::string location;
    s.ReadScenarioArchiveInfo(location);
    if (!location.empty()) s.DropArchives();
  } else {
    file.SetNextLine(start);
  }
  int status = 0;
  const std::size_t afterInfo = file.NextLine();
  reading(" -- Archived Transient Messages");
  READMOD::FindSectionHeading(file, Heading("[ARCHIVE MESSAGES -- SCENARIO #", scenarioIndex, s.Name), status);
  if (status == 0) {
    if (s.ReadScenarioArchiveMessage(file) != 0) s.DropArchives();
  } else {
    file.SetNextLine(afterInfo);
  }
  for (std::int16_t k = 0; k <= static_cast<std::int16_t>(CScenario::ArchiveSection::VRKGoals); ++k) {
    if (!s.IsThereOutputDataAvailable()) return;
    const auto section = static_cast<CScenario::ArchiveSection>(k);
    const bool required = section == CScenario::ArchiveSection::Jcts || section == CScenario::ArchiveSection::Pipes ||
                          section == CScenario::ArchiveSection::OptPipes;
    const bool ignoreFailure =
        section == CScenario::ArchiveSection::VRKVariables || section == CScenario::ArchiveSection::VRKGoals;
    static constexpr const char* kReading[] = {
        " -- Archived Junction Data",      " -- Archived Pipe Data",      " -- Archived Optimized Pipe Data",
        " -- Archived Junction Cost Data", " -- Archived Pipe Cost Data", " -- Archived VRK Variable Data",
        " -- Archived VRK Goal Data"};
    reading(kReading[k]);
    const std::size_t before = file.NextLine();
    READMOD::FindSectionHeading(file, Heading(CScenario::ArchiveHeadingPrefix(section), scenarioIndex, s.Name), status);
    if (status != 0) {
      file.SetNextLine(before);
      if (required) s.DropArchives();
      continue;
    }
    if (s.ReadScenarioArchiveLines(file, section) != 0 && !ignoreFailure) s.DropArchives();
  }
}

void CScenarioManager::ClearBatchFlag() {
  for (std::size_t i = 1; i < scenarios_.size(); ++i) scenarios_[i]->IncludeInBatchFile = 0;
}

void CScenarioManager::ClearDuplicateOutFiles() {
  // A file that several scenarios name belongs to none of them: every one loses the name and
  // the file is discarded (those scenarios have to be run again).
  for (std::size_t i = 1; i < scenarios_.size(); ++i) {
    std::string& name = scenarios_[i]->TransientOutputFileName;
    if (name.empty()) continue;
    bool shared = false;
    for (std::size_t j = i + 1; j < scenarios_.size(); ++j) {
      std::string& later = scenarios_[j]->TransientOutputFileName;
      if (!later.empty() && CommonStrings::ToUpper(later) == CommonStrings::ToUpper(name)) {
        later.clear();
        shared = true;
      }
    }
    if (!shared) continue;
    CommonFiles::DeleteFileIfExists(scenarios_[i]->TransientOutputFileNameFullPath());
    name.clear();
  }
}

void CScenarioManager::DeleteAllUnSavedOutFiles() {
  for (std::size_t i = 1; i < scenarios_.size(); ++i) {
    const CScenario& s = *scenarios_[i];
    if (s.ScenarioDataSavedFlag || s.TransientOutputFileName.empty()) continue;
    // Only a plain name in the model's folder is deleted (the name comes from the model file).
    CommonFiles::DeleteFileIfExists(s.TransientOutputFileNameFullPath());
  }
}

std::string CScenarioManager::BuildRawDataScenarioData(int actionType, std::int32_t& ownPosition,
                                                       const std::string& ownLine, std::int32_t& parentPosition,
                                                       const std::string& parentLine, int delimiterCode, int& origin,
                                                       std::int32_t& dataSource, const std::string& scenarioName) {
  return ScenarioRawData::BuildRawDataScenarioData(actionType, ownPosition, ownLine, parentPosition, parentLine,
                                                   delimiterCode, origin, dataSource, scenarioName);
}

std::string CScenarioManager::MSOutputDisplayName(std::int16_t index) const {
  const CScenario* scenario = Scenario(index);
  if (scenario == nullptr) return std::string();
  return MSOutputNameFormat == 1 ? scenario->FullPath() : scenario->Name;
}

std::int16_t CScenarioManager::MSOutputScenarioIndex(std::int16_t order) const {
  if (order < 1 || order > NumMSOutputScenarios()) return 0;
  return msOutputOrder_[static_cast<std::size_t>(order)];
}

std::int32_t CScenarioManager::MSOutputScenarioError(std::int16_t order) const {
  if (order < 1 || order > NumMSOutputScenarios()) return 0;
  return msOutputErrors_[static_cast<std::size_t>(order)];
}

void CScenarioManager::SetMSOutputScenarioError(std::int16_t order, std::int32_t code) {
  if (order < 1 || order > NumMSOutputScenarios()) return;
  msOutputErrors_[static_cast<std::size_t>(order)] = code;
}

std::int32_t CScenarioManager::MSOutputScenarioColor(std::int16_t order) const {
  if (order < 1 || order > NumMSOutputScenarios()) return 16777215;
  return msOutputColors_[static_cast<std::size_t>(order)];
}

std::int16_t CScenarioManager::GetMSOutputScenarioOrderNumber(std::int16_t scenarioIndex) const {
  for (std::int16_t i = 1; i <= NumMSOutputScenarios(); ++i) {
    if (msOutputOrder_[static_cast<std::size_t>(i)] == scenarioIndex) return i;
  }
  return 0;
}

void CScenarioManager::AddOutputScenario(std::int16_t scenarioIndex, std::int32_t colour, bool clearFirst) {
  if (clearFirst) {
    msOutputOrder_.assign(1, 0);
    msOutputErrors_.assign(1, 0);
    msOutputColors_.assign(1, 0);
  }
  if (scenarioIndex < 1 || scenarioIndex > NumScenarios() || NumMSOutputScenarios() >= 32000) return;
  msOutputOrder_.push_back(scenarioIndex);
  msOutputErrors_.push_back(0);
  msOutputColors_.push_back(colour);
}

void CScenarioManager::ChangeScenariosOnGroupRename(const std::string& oldName, const std::string& newName) {
  for (std::int16_t i = 1; i <= NumScenarios(); ++i)
    if (CScenario* s = Scenario(i)) s->ChangeOnGroupRename(oldName, newName);
}

void CScenarioManager::ChangeJctDeltaTags(std::int16_t oldNumber, std::int16_t newNumber) {
  for (std::int16_t i = 1; i <= NumScenarios(); ++i)
    if (CScenario* s = Scenario(i)) s->ChangeJctDeltaTags(oldNumber, newNumber);
}
