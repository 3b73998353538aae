// Opening a model file: identification by its first line, then its sections in written order,
// each through the part of the program that owns it.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/PackedLines.h"
#include "common/VERSION_JctTypes.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "common/windows/GeneralOptionsForm.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/CAnnotateMgr.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/GRAPHICS_Clear.h"
#include "model/curves/CRawDataManager.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/pipes/CAddLoss.h"
#include "platform/shell/SystemMemory.h"
#include "platform/ui/Form.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/windows/ScenarioMgrForm.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/DIALOG_OtherProducts.h"
#include "workspace/DIALOG_SuperFile.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"

namespace DIALOG {

namespace {

struct ProductPrefix {
  const char* prefix;
  std::int32_t code;
};

const ProductPrefix kProducts[] = {
    {"VUD VOZIDI VERSION", 1}, {"VUD RUREVUV VERSION", 11}, {"VUD RAVOT VERSION", 6},
    {"VUD MORVO VERSION", 16}, {"VUD KALMERE VERSION", 9},  {"WENDRICK VERSION", 18},
};

void Refuse(READMOD::KeywordFile& file, const std::string& text, int style, int help, std::int16_t& result) {
  COMMON::Beep();
  // In a batch run the reason goes to the batch log, and the batch goes on with its next entry.
  COMMON::ShowMessage(text, style, help);
  file.Close();
  result = -1;
}

// The leading number of a text with "." as the decimal point; 0 when there is none.
float LeadingNumber(const std::string& text) {
  const std::string trimmed = CommonStrings::TrimBlanks(text);
  std::size_t end = 0;
  while (end < trimmed.size() && (std::isdigit(static_cast<unsigned char>(trimmed[end])) || trimmed[end] == '.' ||
                                  (end == 0 && (trimmed[end] == '-' || trimmed[end] == '+')))) {
    ++end;
  }
  return static_cast<float>(std::strtod(trimmed.substr(0, end).c_str(), nullptr));
}

std::string VersionText(float version) {
  std::string text = CommonNumbers::NumberToText(version);
  return text;
}

}  // namespace

// Loads a preference section; a missing heading gives the "Can't find" message. A heading with
// no entries under it is a section this program writes empty while nothing is kept in it, and
// reads as one without entries.
bool LoadPreferenceSection(READMOD::KeywordFile& file, const std::string& heading, std::string& message) {
  const std::size_t start = file.NextLine();
  if (READMOD::LoadSection(file, heading) >= 1) return true;
  file.SetNextLine(start);
  int status = 0;
  READMOD::FindSectionHeading(file, heading, status);
  if (status == 0) return true;
  file.SetNextLine(start);
  message = "Can't find " + heading + " heading";
  return false;
}

bool IdentifyModelFile(READMOD::KeywordFile& file, bool& foreign, std::int32_t& productCode, float& fileVersion,
                       std::int16_t& result) {
  std::string line;
  file.SetNextLine(0);
  file.ReadLine(line);
  line = CommonStrings::TrimBlanks(line);
  const std::string upper = CommonStrings::ToUpper(line);
  if (upper.find("SUPERFILE") != std::string::npos) {
    Refuse(file, "Input file is a Superfile.", COMMON::kMsgInformation, -1, result);
    return false;
  }
  productCode = 0;
  std::size_t prefixLength = 0;
  for (const ProductPrefix& p : kProducts) {
    const std::string prefix = p.prefix;
    if (upper.compare(0, prefix.size(), prefix) == 0) {
      productCode = p.code;
      prefixLength = prefix.size();
      break;
    }
  }
  if (productCode == 0) {
    Refuse(file, "Input file is not an " + GLOBAL::AppTitle + " input file.", COMMON::kMsgInformation, -1, result);
    return false;
  }
  fileVersion = LeadingNumber(line.substr(prefixLength));
  const std::int32_t ownCode = COMMON::GetProductCode();
  const float current = COMMON::VersionCodeToNumber();
  foreign = productCode != ownCode;
  if (foreign) return true;
  if (fileVersion < 3.0f) {
    Refuse(file, "Cannot open " + GLOBAL::AppTitle + " Version " + VersionText(fileVersion) + " input file.",
           COMMON::kMsgInformation, -1, result);
    return false;
  }
  if (fileVersion == 3.0f) {
    Refuse(file,
           GLOBAL::AppTitle + " Version 3.0 input files must be converted before they can be used.\n\n"
               "Please run the VUD File Conversion application located in the same folder as " +
               GLOBAL::AppTitle + ". Click Help for additional infomation.",
           COMMON::kMsgExclamation + COMMON::kMsgHelpButton, 560, result);
    return false;
  }
  if (fileVersion > current) {
    COMMON::Beep();
    const std::string now = CommonNumbers::FormatPattern(current, "#.0");
    const int answer = COMMON::ShowMessageBox(
        "Input file is from a later version of " + GLOBAL::AppTitle + " than " + now +
            ", which you are currently running. Thus the file format may not be consistent with " + GLOBAL::AppTitle +
            " " + now + ". Do you want to try to open the file anyway?",
        COMMON::kMsgQuestion + 3);
    if (answer != 6) {
      file.Close();
      result = -1;
      return false;
    }
  }
  return true;
}

void ReadReferenceSection(READMOD::KeywordFile& file, int& status, std::string& text) {
  text.clear();
  READMOD::FindSectionHeading(file, "[Reference]", status);
  if (status != 0) return;
  std::string line;
  bool first = true;
  while (file.ReadLine(line)) {
    if (!line.empty() && line[0] == '[') break;
    if (!first) text += "\n";
    text += CommonStrings::TrimBlanks(line);
    first = false;
  }
  text = CommonStrings::TrimBlanks(text) == "" ? std::string() : text;
}

namespace {

// The toolbox order of a file of version 5 or older.
void UpgradeToolboxOrder() {
  // The two valve tools come right after the check valve's tool; the tools after it move down.
  const std::int16_t check = COMPDATA::JctIconSettings[10].Position;
  if (check < 0) return;
  for (std::int16_t code = 1; code <= 27; ++code) {
    JctIconSetting& setting = COMPDATA::JctIconSettings[static_cast<std::size_t>(code)];
    if (!VERSION::IsJctTypeAvailable(code) || setting.Position <= 0) continue;
    if (code == 21) {
      setting.Position = static_cast<std::int16_t>(check + 1);
    } else if (code == 27) {
      setting.Position = static_cast<std::int16_t>(check + 2);
    } else if (setting.Position > check) {
      setting.Position = static_cast<std::int16_t>(setting.Position + 2);
    }
  }
}

// The start scenario the preferences give, the saved one or the base one; asks is set when the
// user is asked to choose (ChooseStartScenario) instead.
std::int16_t PreferredStartScenario(std::int16_t savedIndex, std::int16_t numScenarios, bool& asks) {
  const GeneralPrefsData& prefs = COMPDATA::GeneralPrefs;
  std::int16_t index = prefs.SaveLastScenario != 0 ? savedIndex : 1;
  if (index < 1 || index > numScenarios) index = 1;
  asks = index > 1 && prefs.PromptForScenario != 0 && !GLOBAL::BatchMode && ui::CurrentBackend() != nullptr;
  return index;
}

// The scenario the open loads without asking, when its path names it alone (SetScenario finds
// scenarios by their paths); 0 otherwise.
std::int16_t ScenarioLoadedWithoutAsking(const CScenarioManager& manager) {
  bool asks = false;
  const std::int16_t index = PreferredStartScenario(manager.InitialScenarioNum, manager.NumScenarios(), asks);
  const CScenario* scenario = manager.Scenario(index);
  if (asks || scenario == nullptr || manager.GetScenarioIndex(scenario->FullPath()) != index) return 0;
  return index;
}

}  // namespace

void ReadModelFile(std::int16_t& result) {
  result = -1;
  ReadStepText.clear();
  READMOD::KeywordFile file;
  // Each reading step names itself in the status bar while it runs.
  auto step = [](std::string_view text) {
    ReadStepText.assign(text);
    ShowScenarioStatus(text);
  };
  // Set when a file of this program lacks its closing reference heading: a failure of a later
  // step is then named as a file cut short.
  std::string cutShort;
  auto fail = [&](const std::string& given) {
    const std::string what = cutShort.empty() ? given : cutShort + "\n" + given;
    const std::string failure = "An error occurred reading file into " + GLOBAL::AppTitle + ".";
    ShowScenarioStatus(failure);
    COMMON::Beep();
    // The file is named: the model it was opened over is gone, and the user must know which
    // file to look at.
    COMMON::ShowMessageBox(failure + "\n" + what + "\n\n" +
                               GLOBAL::ModelFilePath,
                           COMMON::kMsgExclamation);
    WORKMOD::ClearModel();
    file.Close();
    result = -1;
  };
  if (!file.Open(GLOBAL::ModelFilePath)) {
    const std::string why = READMOD::WhyNotAFile(GLOBAL::ModelFilePath);
    fail(why.empty() ? "The file cannot be read." : why);
    return;
  }
  bool foreign = false;
  std::int32_t productCode = 0;
  float fileVersion = 0.0f;
  if (!IdentifyModelFile(file, foreign, productCode, fileVersion, result)) return;
  const bool otherProduct = productCode == 18;
  if (foreign && productCode != 1 && productCode != 18) {
    // The sibling products' files have a converting reader of their own.
    ReadOtherProductModelFile(file, productCode, fileVersion, result);
    file.Close();
    return;
  }
  // The writer ends a file of this program with its reference heading. A file without it that
  // stops in the middle of a line was cut short and is refused at once; a whole file without it
  // reads on (the reference text never changes the model), and only a later failure of its
  // reading names the missing heading.
  if (!foreign) {
    int status = 0;
    READMOD::FindSectionHeading(file, "[REFERENCE]", status);
    if (status != 0) {
      const std::size_t lines = file.Lines().size();
      cutShort = "Reference Data (the file ends at line " + std::to_string(lines) +
                 " without its [REFERENCE] heading: it was cut short)";
      const bool endsMidLine =
          lines >= 1 && file.LineOffset(lines - 1) + file.Lines()[lines - 1].size() == file.LineOffset(lines);
      if (endsMidLine) {
        const std::string what = cutShort;
        cutShort.clear();
        fail(what);
        return;
      }
    }
    file.SetNextLine(1);
  }
  if (READMOD::LoadSection(file, "[APPLICATION]") >= 1) {
    int position = 0;
    std::string value, message;
    READMOD::GetSectionValue("Original Version", position, value, message);
    GLOBAL::OriginalVersion = position >= 1 ? value : "Unknown";
  }
  step("Reading Raw Data Sets");
  COMPDATA::RawDataManager().ReadAllRawDataSets(file);

  std::string message;
  step("Reading Toolbox Preferences");
  // An empty section (files of earlier builds wrote the heading alone) keeps the toolbox as it is.
  if ((!LoadPreferenceSection(file, "[TOOLBOX PREFERENCES]", message) ||
       (READMOD::ReadFirstFieldInteger() >= 1 && !IOFILES::ReadToolboxPreferences(0, message))) &&
      !otherProduct) {
    ReportFileReadError(message);
  }
  // Files of version 5 and older knew neither the relief valve nor the three-way valve tool.
  if (!foreign && fileVersion <= 5.0f) UpgradeToolboxOrder();
  IOFILES::ArrangeWorkspaceToolbox();
  step("Reading Workspace Preferences");
  if (!LoadPreferenceSection(file, "[WORKSPACE PREFERENCES]", message) ||
      !IOFILES::ReadWorkspacePreferences(0, message) || !IOFILES::ReadSymbolPreferences(0, message)) {
    ReportFileReadError(message);
    COMPDATA::LoadWorkspacePrefDefaults();
  }
  WORKMOD::ShowGridStateOfPreferences();
  step("Reading Parameter Preferences");
  if (!LoadPreferenceSection(file, "[PARAMETER PREFERENCES]", message) ||
      !IOFILES::ReadParameterPreferences(0, message)) {
    if (!otherProduct) ReportFileReadError(message);
    COMPDATA::LoadParamPrefDefaults();
  }
  step("Reading Unit Preferences");
  if (!LoadPreferenceSection(file, "[UNIT PREFERENCES]", message) || !IOFILES::ReadUnitPreferences(0, message)) {
    ReportFileReadError(message);
    COMPDATA::ResetDefaultUnits();
  }
  Units::MakePreferredUnitsAvailable();
  step("Reading Model Data Preferences");
  // An empty section (files of earlier builds wrote the heading alone) keeps the settings.
  if (!LoadPreferenceSection(file, "[MODEL DATA PREFERENCES]", message) ||
      (READMOD::ReadFirstFieldInteger() >= 1 && !IOFILES::ReadModelDataPreferences(0, message))) {
    if (!otherProduct) ReportFileReadError(message);
    COMPDATA::LoadMDDefaults();
  }
  step("Reading Font Preferences");
  if (!LoadPreferenceSection(file, "[Font Preferences]", message) || !IOFILES::ReadFontPreferences(0, message)) {
    ReportFileReadError(message);
  }

  ReadAnnotationAndGroupSections(file, true);
  ReadGraphAndGoalSeekSections(file, productCode, fileVersion);
  ReadOptimizationListSections(file, true);

  step("Reading Scenario Manager Parameters");
  if (READMOD::LoadSection(file, "[SCENARIO MANAGER]") >= 1) {
    if (!COMPDATA::ScenarioManager) COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
    CScenarioManager& manager = *COMPDATA::ScenarioManager;
    manager.ScenarioManagerRead(productCode, fileVersion, false, message);
    if (message.empty() && manager.NumScenarios() < 1) message = "The file holds no scenario";
    if (!message.empty()) {
      fail(ReadStepText + " (" + message + ")");
      return;
    }
    // The scenario loaded at the end of the reading builds its records then, not here as well.
    std::vector<std::string> notRead;
    if (manager.ReadAllScenarios(file, productCode, fileVersion, message, ScenarioLoadedWithoutAsking(manager),
                                 &notRead) != 0) {
      fail("Reading Scenario Parameters (" + message + ")");
      return;
    }
    // A settings section that could not be read is named: the scenario opens on defaults there,
    // and a save would write them.
    for (const std::string& why : notRead) ReportFileReadError(why);
    manager.ClearDuplicateOutFiles();
    // Files of earlier builds kept no settings groups: the model opens with the defaults.
    const CScenario* base = manager.Scenario(1);
    if (base && base->SettingsLines.Count() == 0 && base->FluidLines.Count() == 0) {
      COMMON::ShowMessageBox("The model file keeps no system properties or solution settings, so the defaults are "
                             "used. Set the fluid and the solution control before running the model.",
                             COMMON::kMsgInformation);
    }
    for (std::int16_t i = 1; i <= manager.NumScenarios(); ++i) {
      if (manager.Scenario(i)->NumScenarioPipesTotal() > GLOBAL::MaxPipes) {
        fail("The file contains one or more scenarios which exceeds the maximum number of pipes allowed (Max = " +
             std::to_string(GLOBAL::MaxPipes) + ").");
        return;
      }
    }
  } else {
    // Every pipe and junction of a model lives in its scenarios: without them the file would
    // open as an empty model that a save would then write over the damaged one.
    fail(ReadStepText + " (Can't find [SCENARIO MANAGER] heading)");
    return;
  }
  step("Reading User Fittings & Losses");
  if (COMPDATA::AddLossMgr) {
    std::vector<std::string> paths{std::string()};
    if (COMPDATA::ScenarioManager) {
      for (std::int16_t i = 1; i <= COMPDATA::ScenarioManager->NumScenarios(); ++i) {
        paths.push_back(COMPDATA::ScenarioManager->Scenario(i)->FullPath());
      }
    }
    COMPDATA::AddLossMgr->ReadUsedLosses(file, paths);
  }
  step("Reading Raw Data References");
  COMPDATA::RawDataManager().ReadRawDataReferences(file);
  step("Reference Data");
  int status = 0;
  std::string reference;
  ReadReferenceSection(file, status, reference);
  // Everything the model needs is in the scenarios now: the file's text goes before the pipes
  // and junctions are made.
  file.Close();

  // A reference text (files of the older product keep one) is the base scenario's analysis
  // reference, and so that of every scenario that does not give its own.
  if (!reference.empty() && COMPDATA::ScenarioManager && COMPDATA::ScenarioManager->NumScenarios() >= 1)
    COMPDATA::ScenarioManager->Scenario(1)->ResetOutputReference(reference);

  step("Loading Scenario");
  if (COMPDATA::ScenarioManager && COMPDATA::ScenarioManager->NumScenarios() >= 1) {
    CScenarioManager& manager = *COMPDATA::ScenarioManager;
    const std::int16_t saved = manager.InitialScenarioNum;
    const CScenario* savedScenario = manager.Scenario(saved);
    const std::int16_t start =
        ChooseStartScenario(saved, manager.NumScenarios(), savedScenario ? savedScenario->FullPath() : std::string());
    std::int16_t load = start;
    if (start == 0) {
      // The user picks the scenario to start with in the Scenario Manager.
      load = saved >= 1 && saved <= manager.NumScenarios() ? saved : std::int16_t{1};
      if (ui::Backend* backend = ui::CurrentBackend()) {
        ScenarioMgrForm window(*backend);
        window.FormUsage = 1;
        window.load();
        window.show(ui::Modal);
        std::string failed;
        if (window.ScenarioLoaded()) {
          load = 0;
          failed = window.LoadError();
        }
        window.unload();
        if (!failed.empty()) {
          fail(failed);
          return;
        }
      }
    }
    if (load >= 1) {
      const std::string error = manager.SetScenario(manager.Scenario(load)->FullPath());
      if (!error.empty()) {
        fail(error);
        return;
      }
      if (!reference.empty()) COMPDATA::OutputControl.AnalysisReference = reference;
    }
  }
  // The pipe ends stay where the file draws them: the scenario's loading has bound each end to
  // its recorded junction already.
  step("Setting Up Workspace Objects");
  WORKMOD::UpdateAllObjectLabels(0, 0);
  WORKMOD::ArrangeWorkspace();
  WORKMOD::ConnectAllPipes();
  if (foreign) {
    const int answer = COMMON::ShowMessageBox("When the file is saved it will be in " + GLOBAL::ProductKeyName +
                                                  " format. Do you want to rename the file with .QRL extension?",
                                              COMMON::kMsgQuestion + 4);
    if (answer == 6) {
      auto rename = [](std::string& text) {
        if (text.size() >= 3) text.replace(text.size() - 3, 3, "qrl");
      };
      rename(GLOBAL::ModelFileName);
      rename(GLOBAL::ModelFilePath);
      GLOBAL::DataSaved = false;
    }
  }
  // The file's text and the reader's lists are gone, and the scenarios' lines are packed: their
  // memory goes back to the system.
  PackedLines::ReleaseCompressor();
  SystemMemory::ReturnFreed();
  result = 0;
}

std::int16_t ChooseStartScenario(std::int16_t savedIndex, std::int16_t numScenarios, const std::string& savedPath) {
  GeneralPrefsData& prefs = COMPDATA::GeneralPrefs;
  bool asks = false;
  const std::int16_t index = PreferredStartScenario(savedIndex, numScenarios, asks);
  ui::Backend* backend = ui::CurrentBackend();
  if (!asks || !backend) return index;
  GeneralOptionsForm box(*backend);
  box.load();
  box.setCaption("Startup Scenario");
  box.SetShowCancel(0);
  box.SetShowRemember(-1);
  box.SetHelpID(567);
  std::string shown = savedPath.size() > 100 ? "..." + savedPath.substr(savedPath.size() - 97) : savedPath;
  box.LBL_GeneralOptions.setCaption("The active scenario when the model was saved was:\n\n\"" + shown +
                                    "\"\n\nWhich scenario would you like to load?");
  box.NumOptions = 3;
  box.OPT_GeneralOptions[0].setCaption("Most Recent Active Scenario");
  box.OPT_GeneralOptions[1].setCaption("The Base Scenario");
  box.OPT_GeneralOptions[2].setCaption("Open Scenario Manager");
  box.OPT_GeneralOptions[0].setValue(true);
  box.ArrangeForm(true);
  box.SetTimer();
  COMMON::Beep();
  box.show(ui::Modal);
  std::int16_t chosen = box.CancelProp != 0 ? 1 : box.OptChosen;
  if (chosen == 0) {
    chosen = index;
  } else if (chosen == 2) {
    chosen = 0;  // the scenario manager window chooses
  } else {
    chosen = 1;
  }
  if (box.RememberChecked != 0) {
    prefs.PromptForScenario = 0;
    prefs.SaveLastScenario = box.OptChosen == 0 ? -1 : 0;
    IOFILES::WriteGeneralPreferences();
  }
  box.unload();
  return chosen;
}

std::string ExampleModelsFolder() { return CommonFiles::BuildFilePath("examples", CommonFiles::kProgramFolder); }

std::string ModelOpenFolder() {
  // The process's current folder says little on this platform (the program is seldom started
  // from a model's folder): the models' own folders serve instead.
  std::vector<std::string> candidates;
  if (CommonStrings::ToUpper(CommonStrings::TrimBlanks(GLOBAL::ModelFileName)) != "UNTITLED")
    candidates.push_back(GLOBAL::ModelFilePath);
  for (std::size_t i = 1; i < GLOBAL::RecentFiles.size(); ++i) candidates.push_back(GLOBAL::RecentFiles[i]);
  for (const std::string& path : candidates) {
    const std::string trimmed = CommonStrings::TrimBlanks(path);
    if (trimmed.empty()) continue;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(trimmed).parent_path();
    if (!folder.empty() && std::filesystem::is_directory(folder, ec)) return folder.string();
  }
  return ExampleModelsFolder();
}

void OpenModelDialog(const std::string& folder) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  ui::FileDialogRequest request = FileDialogRequests::Open(
      "Open", "VUD Rurevuv (*.qrl)|*.qrl|Rurevuv Superfile (*.qsf)|*.qsf|VUD Vozidi (*.tsd)|*.tsd|All (*.*)|*.*",
      "qrl");
  request.initialDir = folder.empty() ? ModelOpenFolder() : folder;
  const ui::FileDialogResult chosen = backend->services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  if (!GLOBAL::DataSaved) {
    const int answer = COMMON::ShowMessageBox("Save changes to '" + GLOBAL::ModelFileName + "'?",
                                              COMMON::kMsgQuestion + 3);
    if (answer == 2) return;
    if (answer == 6) {
      std::int16_t result = 0;
      SaveModel(result);
      if (result != 0) return;
    } else if (COMPDATA::ScenarioManager) {
      if (CScenario* active = COMPDATA::ScenarioManager->ActiveScenario()) active->ScenarioDataSavedFlag = false;
      COMPDATA::ScenarioManager->DeleteAllUnSavedOutFiles();
    }
  }
  WORKMOD::ClearModel();
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, false);
  WORKMOD::InitializeProjectObjects();
  GLOBAL::ModelFilePath = chosen.fileName;
  GLOBAL::ModelFileName = chosen.fileTitle.empty() ? CommonFiles::GetFileNameOfPath(chosen.fileName) : chosen.fileTitle;
  // A superfile is unpacked first; it then opens the model it carries. When it is refused or the
  // user stops, a new untitled model follows: the superfile's own path must never become the
  // path a later Save writes the model to.
  if (CommonStrings::ToUpper(GLOBAL::ModelFileName).find(".QSF") != std::string::npos) {
    if (!OpenSuperfile()) {
      WORKMOD::ClearModel();
      WORKMOD::InitializeProjectObjects();
      WORKMOD::SetupNewProject();
    }
    return;
  }
  OpenModelFile();
}

void OpenModelFile() {
  GLOBAL::DataSaved = true;
  std::int16_t result = 0;
  ReadModelFile(result);
  if (result == 0) {
    WORKMOD::UpdateMainCaption();
  } else if (result == -1) {
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    WORKMOD::SetupNewProject();
  }
  GLOBAL::InputChanged = true;
}

}  // namespace DIALOG
