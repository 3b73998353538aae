// The model file: writing it safely with numbered backups, identifying it by its first line and
// reading its sections back into the model.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/CBookmark.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "files/VERSION.h"
#include "model/CAnnotateMgr.h"
#include "model/CAutoSave.h"
#include "model/CGroupManager.h"
#include "model/CModelFileHost.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/pipes/CAddLoss.h"
#include "platform/shell/FileReplace.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/DIALOG_ModelFile.h"

namespace DIALOG {

namespace {

const char* const kCrLf = "\r\n";

std::vector<std::string> ScenarioPaths() {
  std::vector<std::string> paths{std::string()};
  if (COMPDATA::ScenarioManager) {
    for (std::int16_t i = 1; i <= COMPDATA::ScenarioManager->NumScenarios(); ++i) {
      paths.push_back(COMPDATA::ScenarioManager->Scenario(i)->FullPath());
    }
  }
  return paths;
}

// Replaces the model file whole (a symbolic link's file, keeping its mode) once the new text is
// complete and on disk; a file the user made read-only is refused. errorText says what failed.
bool WriteFileSafely(const std::string& path, const std::string& text, std::string& errorText) {
  const FileReplace::Outcome outcome = FileReplace::ReplaceFile(path, text);
  errorText = outcome.errorText;
  return outcome.replaced;
}

// The failure boxes of a save: not shown again by an autosave while saves keep failing (the main
// window's status bar keeps the mark).
bool SaveFailureTold() { return !GLOBAL::AutoSave || !GLOBAL::AutoSave->Quiet(); }

void ReportSaveError(const std::string& errorText) {
  if (!SaveFailureTold()) return;
  COMMON::Beep();
  COMMON::ShowMessageBox(errorText.empty() ? "An unknown error has occurred during file save to disk."
                                           : "The following error has occurred during file save to disk:\n      " +
                                                 errorText,
                         COMMON::kMsgExclamation);
}

bool IsUntitled() { return CommonStrings::ToUpper(CommonStrings::TrimBlanks(GLOBAL::ModelFileName)) == "UNTITLED"; }

// The file lies in the folder of the example models shipped with the program.
bool InExamplesFolder(const std::string& path) {
  const std::string trimmed = CommonStrings::TrimBlanks(path);
  if (trimmed.empty()) return false;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(std::filesystem::path(trimmed), ec).parent_path();
  if (ec) return false;
  return std::filesystem::equivalent(folder, std::filesystem::path(ExampleModelsFolder()), ec) && !ec;
}

// Where Save As starts: the folder of the open model, else of the model opened last, else the
// current folder; never the shipped examples, which are not a place to save models.
std::string SaveAsFolder() {
  std::vector<std::string> candidates;
  if (!IsUntitled()) candidates.push_back(GLOBAL::ModelFilePath);
  for (std::size_t i = 1; i < GLOBAL::RecentFiles.size(); ++i) candidates.push_back(GLOBAL::RecentFiles[i]);
  for (const std::string& path : candidates) {
    const std::string trimmed = CommonStrings::TrimBlanks(path);
    if (trimmed.empty() || InExamplesFolder(trimmed)) continue;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(trimmed).parent_path();
    if (!folder.empty() && std::filesystem::is_directory(folder, ec)) return folder.string();
  }
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  if (!ec && !InExamplesFolder((here / "model.qrl").string())) return here.string();
  const char* home = std::getenv("HOME");
  return home ? std::string(home) : std::string();
}

const char* const kExamplesNotForSaving =
    "The examples folder holds the example models shipped with the program and is not a place to save models. "
    "Please save the model in a folder of your own.";

}  // namespace

void WriteReferenceSection(std::string& out) { out += std::string(" \r\n[REFERENCE]\r\n"); }

std::string BuildModelText(std::int16_t startScenario, bool includeChildren) {
  std::string out;
  out += CommonStrings::ToUpper(VERSION::GetVersionText(5) + " " + VERSION::GetVersionText(1)) + " INPUT FILE" + kCrLf;
  out += kCrLf;
  out += std::string("[APPLICATION]") + kCrLf;
  out += "AppName= " + GLOBAL::ProductName + kCrLf;
  out += "Version= " + GLOBAL::VersionCode + kCrLf;
  out += "Original Version= " + GLOBAL::OriginalVersion + kCrLf;
  {
    std::ostringstream prefs;
    prefs << " \r\n[TOOLBOX PREFERENCES]\r\n";
    WriteToolboxPreferences(prefs);
    prefs << " \r\n[WORKSPACE PREFERENCES]\r\n";
    IOFILES::WriteWorkspacePreferences(prefs);
    IOFILES::WriteSymbolPreferences(prefs);
    prefs << " \r\n[PARAMETER PREFERENCES]\r\n";
    WriteParameterPreferences(prefs);
    prefs << " \r\n[UNIT PREFERENCES]\r\n";
    WriteUnitPreferences(prefs);
    out += prefs.str();
  }
  {
    std::ostringstream modelData;
    modelData << " \r\n[MODEL DATA PREFERENCES]\r\n";
    WriteModelDataDisplayParams(modelData);
    out += modelData.str();
  }
  {
    std::ostringstream font;
    font << " \r\n[FONT PREFERENCES]\r\n";
    WriteFontPreferences(font);
    out += font.str();
  }
  COMPDATA::AnnotateMgr.SaveAllAnnotations(out);
  COMPDATA::Bookmarks.SaveAllBookmarks(out);
  COMPDATA::GroupManager.SaveAllGroups(out);
  WriteGraphAndGoalSeekSections(out);
  WriteOptimizationListSections(out);
  out += std::string(" \r\n[SCENARIO MANAGER]") + kCrLf;
  if (COMPDATA::ScenarioManager && startScenario > 0) {
    // One scenario (with its descendants) saved as a model of its own.
    COMPDATA::ScenarioManager->WriteScenariosStartingAt(out, startScenario, includeChildren);
  } else if (COMPDATA::ScenarioManager) {
    COMPDATA::ScenarioManager->UpdateCurrentScenario();
    COMPDATA::ScenarioManager->SaveScenarioManager(out, COMPDATA::GeneralPrefs.SaveLastScenario != 0);
  }
  if (COMPDATA::AddLossMgr) {
    for (const std::string& line : COMPDATA::AddLossMgr->WriteUsedLosses(ScenarioPaths())) out += line + kCrLf;
  }
  {
    std::ostringstream curves;
    COMPDATA::RawDataManager().WriteAllRawDataSets(curves);
    // A sub-tree written as a model of its own keeps the references of its scenarios only, under
    // their numbers in it.
    COMPDATA::RawDataManager().WriteAllRawDataReferences(curves, COMPDATA::ScenarioManager && startScenario > 0);
    out += curves.str();
  }
  WriteReferenceSection(out);
  return out;
}

bool WriteModelFile(std::ostream* file, std::int16_t startScenario, bool includeChildren) {
  // A model file the user made read-only is not replaced, and no backup is rotated for it.
  if (file == nullptr) {
    const std::string target = FileReplace::SaveTarget(GLOBAL::ModelFilePath);
    if (FileReplace::IsReadOnly(target)) {
      ReportSaveError(FileReplace::ReadOnlyText(target));
      if (GLOBAL::AutoSave) GLOBAL::AutoSave->SaveEnded(false);
      return false;
    }
  }
  if (COMPDATA::GeneralPrefs.NumberOfBackups > 0) IOFILES::BackupModelFile();
  const std::string text = BuildModelText(startScenario, includeChildren);
  if (file != nullptr) {
    file->write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!*file) {
      ReportSaveError("The model could not be written.");
      return false;
    }
    return true;
  }
  std::string errorText;
  const bool written = WriteFileSafely(GLOBAL::ModelFilePath, text, errorText);
  if (!written) ReportSaveError(errorText);
  if (GLOBAL::AutoSave) GLOBAL::AutoSave->SaveEnded(written);
  if (!written) return false;
  GLOBAL::DataSaved = true;
  return true;
}

void SaveModel(std::int16_t& result) {
  if (IsUntitled()) {
    result = 0;
    SaveModelAs(result);
    return;
  }
  // A shipped example is kept as shipped: the changed model is saved under a name of its own.
  if (InExamplesFolder(GLOBAL::ModelFilePath)) {
    COMMON::ShowMessageBox(kExamplesNotForSaving, COMMON::kMsgInformation);
    result = 0;
    SaveModelAs(result);
    return;
  }
  result = 0;
  std::unique_ptr<ui::HourglassGuard> hourglass;
  if (ui::Backend* backend = ui::CurrentBackend()) hourglass = std::make_unique<ui::HourglassGuard>(backend->services());
  WriteModelFile(nullptr, 0, true);
}

void SaveModelAs(std::int16_t& result) {
  ui::FileDialogRequest request = FileDialogRequests::SaveAs("Save As", "VUD Rurevuv (*.qrl)|*.qrl", "qrl");
  if (CommonStrings::ToUpper(GLOBAL::ModelFileName) != "UNTITLED") request.fileName = GLOBAL::ModelFileName;
  request.initialDir = SaveAsFolder();
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) {
    result = -1;
    return;
  }
  ui::FileDialogResult chosen = backend->services().fileDialog(request);
  // The shipped examples are not saved over: the user is told and chooses again.
  while (!chosen.cancelled && InExamplesFolder(chosen.fileName)) {
    COMMON::ShowMessageBox(kExamplesNotForSaving, COMMON::kMsgExclamation);
    request.initialDir = SaveAsFolder();
    chosen = backend->services().fileDialog(request);
  }
  if (chosen.cancelled || chosen.fileName.empty()) {
    result = -1;
    return;
  }
  ui::HourglassGuard hourglass(backend->services());
  const std::string oldPath = GLOBAL::ModelFilePath;
  const bool wasUntitled = CommonStrings::ToUpper(CommonStrings::TrimBlanks(GLOBAL::ModelFileName)) == "UNTITLED";
  GLOBAL::ModelFilePath = chosen.fileName;
  GLOBAL::ModelFileName = chosen.fileTitle.empty() ? CommonFiles::GetFileNameOfPath(chosen.fileName) : chosen.fileTitle;
  if (!wasUntitled && COMPDATA::ScenarioManager) {
    // Each scenario's cost-link output file follows the model to its new name and folder.
    const std::string oldFolder = CommonFiles::MakeRelativePath(oldPath, false);
    const std::string newFolder = CommonFiles::MakeRelativePath(GLOBAL::ModelFilePath, false);
    for (std::int16_t i = 1; i <= COMPDATA::ScenarioManager->NumScenarios(); ++i) {
      CScenario& scenario = *COMPDATA::ScenarioManager->Scenario(i);
      if (CommonStrings::IsTextUnspecified(scenario.KBaseOutputFileName)) continue;
      const std::string oldName = scenario.KBaseOutputFileName;
      const std::string newName = RenamedOutputFile(oldName, GLOBAL::ModelFileName);
      const std::string oldFile = oldFolder + "/" + oldName;
      std::error_code ec;
      if (std::filesystem::exists(oldFile, ec)) {
        scenario.KBaseOutputFileName = newName;
        std::filesystem::copy_file(oldFile, newFolder + "/" + newName,
                                   std::filesystem::copy_options::overwrite_existing, ec);
      }
      scenario.ChangeDBConnectsLines(oldName, newName);
    }
  }
  // A file replaced under its new name gets no numbered backup.
  COMPDATA::GeneralPrefs.NumberOfBackups = static_cast<std::int16_t>(-COMPDATA::GeneralPrefs.NumberOfBackups);
  const bool written = WriteModelFile(nullptr, 0, true);
  COMPDATA::GeneralPrefs.NumberOfBackups = static_cast<std::int16_t>(-COMPDATA::GeneralPrefs.NumberOfBackups);
  if (!written) result = -1;
  IOFILES::RememberOpenModel();
  WORKMOD::UpdateMainCaption();
}

std::string RenamedOutputFile(const std::string& oldName, const std::string& newModelFileName) {
  std::size_t keepFrom = 1;
  for (std::size_t k = oldName.size() >= 6 ? oldName.size() - 6 : 0; k >= 1 && k < oldName.size(); --k) {
    if (oldName[k] == '_') {
      keepFrom = k;
      break;
    }
  }
  const std::string rest = oldName.size() > keepFrom ? oldName.substr(keepFrom) : std::string();
  return CommonStrings::RemoveExtension(newModelFileName) + rest;
}

namespace {

void WarnMaterialCorrection(const std::string& material, const std::string& oneScenario,
                            const std::string& moreScenarios) {
  if (!COMPDATA::ScenarioManager) return;
  const std::string wanted = CommonStrings::ToUpper(material);
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  for (std::int16_t i = 1; i <= manager.NumScenarios(); ++i) {
    const CScenario& scenario = *manager.Scenario(i);
    for (std::int16_t p = 1; p <= scenario.NumScenarioPipes(); ++p) {
      if (CommonStrings::ToUpper(scenario.ScenarioPipeData(p)).find(wanted) != std::string::npos) {
        COMMON::ShowMessageBox(manager.NumScenarios() > 1 ? moreScenarios : oneScenario, COMMON::kMsgExclamation);
        return;
      }
    }
  }
}

}  // namespace

void WarnCopperTubingCorrection() {
  const std::string text =
      "The database has been updated to correct the inner diameter of Copper Tubing. Please open each pipe and verify "
      "the data (press F5 to jump from pipe to pipe).";
  WarnMaterialCorrection("Copper Tubing", "This model is using Copper Tubing. " + text,
                         "This model is using Copper Tubing in one or more scenarios. " + text +
                             " This should be done starting in the Base Scenario.");
}

void WarnStainlessSteelCorrection() {
  const std::string text =
      "The database has been updated to correct the roughness of Stainless Steel. Please open each pipe and verify the "
      "data (press F5 to jump from pipe to pipe).";
  WarnMaterialCorrection("Stainless Steel", "This model is using Stainless Steel. " + text,
                         "This model is using Stainless Steel in one or more scenarios. " + text +
                             " This should be done starting in the Base Scenario.");
}

}  // namespace DIALOG

namespace IOFILES {

std::string ModelBackupName(const std::string& modelPath, std::int32_t n) {
  const std::size_t at = CommonStrings::ToUpper(modelPath).find(".QRL");
  const std::string base = at == std::string::npos ? modelPath : modelPath.substr(0, at);
  char number[16];
  std::snprintf(number, sizeof number, "%03d", static_cast<int>(n));
  return base + "." + number;
}

void BackupModelFile() {
  const std::string& path = GLOBAL::ModelFilePath;
  if (!CommonFiles::FileExists(path)) return;
  const std::int32_t count = COMPDATA::GeneralPrefs.NumberOfBackups;
  if (count < 1) return;
  // The copy is made under a name of its own first: a copy that fails (a full disk) leaves
  // nothing of itself behind and the backups as they were.
  const std::string copy = path + ".backup";
  std::error_code ec;
  std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
  bool ok = !ec;
  std::int32_t target = 0;
  for (std::int32_t n = 1; ok && n <= count; ++n) {
    if (!std::filesystem::exists(ModelBackupName(path, n), ec)) {
      target = n;
      break;
    }
  }
  if (ok && target == 0) {
    std::filesystem::remove(ModelBackupName(path, 1), ec);
    for (std::int32_t k = 2; k <= count && !ec; ++k) {
      std::filesystem::rename(ModelBackupName(path, k), ModelBackupName(path, k - 1), ec);
    }
    ok = !ec;
    target = count;
  }
  if (ok) {
    std::filesystem::rename(copy, ModelBackupName(path, target), ec);
    ok = !ec;
  }
  if (ok) return;
  std::error_code ignored;
  std::filesystem::remove(copy, ignored);
  if (DIALOG::SaveFailureTold())
    COMMON::ShowMessageBox("An error occurred creating a backup of the model file.", COMMON::kMsgExclamation);
}

}  // namespace IOFILES

namespace {

// File Save and File Save As for the model's windows, the autosave and the solver.
class DialogModelFileHost : public CModelFileHost {
 public:
  void SaveModel(std::int16_t& result) override { DIALOG::SaveModel(result); }
  void SaveModelAs(std::int16_t& result) override { DIALOG::SaveModelAs(result); }
};

DialogModelFileHost modelFileHost;
[[maybe_unused]] const bool modelFileHostInstalled = (ModelFile::SetHost(&modelFileHost), true);

}  // namespace
