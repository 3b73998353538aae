// Model files of the sibling products: the sections they share with this program's files are
// read, their scenarios taken over, and the model opens on its base scenario.
#include <exception>
#include <functional>
#include <string>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/DIALOG_OtherProducts.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"

namespace DIALOG {

namespace {

// Reports a failed read (the step, and a run-time error's description) and clears the model.
using FailureReport = std::function<void(const std::string&, const std::string&)>;

// The sections after the question, in file order; a failure is reported and ends the read.
void ReadOtherProductSections(READMOD::KeywordFile& file, std::int32_t productCode, float fileVersion,
                              const FailureReport& failWith);

}  // namespace

// Uses the arguments and global names, not the model, so it can be asked before anything is read.
// Codes 6 and 9 take "an" before the product name, other codes take "a".
std::string OtherProductQuestion(std::int32_t productCode, float fileVersion) {
  const std::string article = (productCode == 6 || productCode == 9) ? "You are trying to open an "
                                                                      : "You are trying to open a ";
  return article + COMMON::GetProductName(static_cast<std::int16_t>(productCode)) + " " +
         CommonStrings::TrimBlanks(CommonNumbers::FormatPattern(fileVersion, "##.0")) + " file in " +
         GLOBAL::ProductName + ". Some data may not be able to be converted. Do you want to continue?";
}

// Asks first, then hands the reading to ReadOtherProductSections. A failure arrives either through
// the callback or as an exception caught here, and both end in the same lambda.
void ReadOtherProductModelFile(READMOD::KeywordFile& file, std::int32_t productCode, float fileVersion,
                               std::int16_t& result) {
  // Stays 0 unless the user declines or the lambda overwrites it, so a completed read needs no
  // further assignment.
  result = 0;
  // The added 4 asks for Yes and No buttons, and 6 is the Yes answer. Any other answer leaves
  // before a section is read.
  if (COMMON::ShowMessageBox(OtherProductQuestion(productCode, fileVersion), COMMON::kMsgQuestion + 4) != 6) {
    result = 1;
    return;
  }
  // A run-time error gives its description before the step.
  auto fail = [&](const std::string& step, const std::string& error) {
    const std::string failure = "An error occurred reading file into " + GLOBAL::AppTitle + ".";
    ShowScenarioStatus(failure);
    COMMON::Beep();
    COMMON::ShowMessage(failure + (error.empty() ? std::string() : "\n\n" + error + "\n") + "\n" + step,
                        COMMON::kMsgExclamation);
    // Sections read before the failure may already have filled part of the model, so it is cleared
    // rather than left half loaded.
    WORKMOD::ClearModel();
    file.Close();
    result = -1;
  };
  try {
    ReadOtherProductSections(file, productCode, fileVersion, fail);
  } catch (const std::exception& error) {
    // ReadStepText still names the step that was running when the exception was thrown.
    fail(ReadStepText, error.what());
  }
}

namespace {

void ReadOtherProductSections(READMOD::KeywordFile& file, std::int32_t productCode, float fileVersion,
                              const FailureReport& failWith) {
  // Steps that fail without an exception have no run-time description, and the empty text leaves
  // that part out of the message.
  auto fail = [&failWith](const std::string& step) { failWith(step, std::string()); };
  std::string message;
  // Set before each section is read, because the caller's catch block reports whatever step this
  // holds.
  ReadStepText = "Reading Raw Data Sets";
  COMPDATA::RawDataManager().ReadAllRawDataSets(file);

  ReadStepText = "Reading Workspace Preferences";
  // The tests stop at the first failure, so the two readers run only on a loaded section. A
  // failure here is reported and replaced by defaults, and the read goes on.
  if (!LoadPreferenceSection(file, "[WORKSPACE PREFERENCES]", message) ||
      !IOFILES::ReadWorkspacePreferences(0, message) || !IOFILES::ReadSymbolPreferences(0, message)) {
    ReportFileReadError(message);
    COMPDATA::LoadWorkspacePrefDefaults();
  }
  WORKMOD::ShowGridStateOfPreferences();
  ReadStepText = "Reading Parameter Preferences";
  if (!LoadPreferenceSection(file, "[PARAMETER PREFERENCES]", message) || !IOFILES::ReadParameterPreferences(0, message)) {
    ReportFileReadError(message);
    COMPDATA::LoadParamPrefDefaults();
  }
  ReadStepText = "Reading Unit Preferences";
  if (!LoadPreferenceSection(file, "[UNIT PREFERENCES]", message) || !IOFILES::ReadUnitPreferences(0, message)) {
    ReportFileReadError(message);
    COMPDATA::ResetDefaultUnits();
  }
  // Runs after both outcomes above, so it works on the units just read or on the defaults.
  Units::MakePreferredUnitsAvailable();
  ReadStepText = "Reading Font Preferences";
  if (!LoadPreferenceSection(file, "[Font Preferences]", message) || !IOFILES::ReadFontPreferences(0, message)) {
    ReportFileReadError(message);
  }
  ReadAnnotationAndGroupSections(file, true);
  ReadOptimizationListSections(file, false);

  ReadStepText = "Reading Scenario Manager Parameters";
  if (READMOD::LoadSection(file, "[SCENARIO MANAGER]") >= 1) {
    // An existing manager is reused; one is created only when there is none.
    if (!COMPDATA::ScenarioManager) COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
    CScenarioManager& manager = *COMPDATA::ScenarioManager;
    manager.ScenarioManagerRead(productCode, fileVersion, false, message);
    // A section that reads without error but holds no scenario is turned into a failure, since
    // there would be no base scenario to open.
    if (message.empty() && manager.NumScenarios() < 1) message = "The file holds no scenario";
    if (!message.empty()) {
      fail(ReadStepText + " (" + message + ")");
      return;
    }
    if (manager.ReadAndConvertAllScenarios(file, productCode, fileVersion) != 0) {
      fail("Reading Scenario Parameters");
      return;
    }
    // Scenarios are numbered from 1 and checked after conversion. A total equal to MaxPipes
    // passes; one more pipe ends the read.
    for (std::int16_t i = 1; i <= manager.NumScenarios(); ++i) {
      if (manager.Scenario(i)->NumScenarioPipesTotal() > GLOBAL::MaxPipes) {
        fail("The file contains one or more scenarios which exceeds the maximum number of pipes allowed (Max = " +
             std::to_string(GLOBAL::MaxPipes) + ").");
        return;
      }
    }
  } else {
    // The pipes and junctions come from the scenarios: without them the model would be empty.
    fail(ReadStepText + " (Can't find [SCENARIO MANAGER] heading)");
    return;
  }
  ReadStepText = "Reading Raw Data References";
  COMPDATA::RawDataManager().ReadRawDataReferences(file);

  // A converted model always opens on its base scenario.
  ReadStepText = "Loading Scenario";
  if (COMPDATA::ScenarioManager && COMPDATA::ScenarioManager->NumScenarios() >= 1) {
    const std::string error =
        COMPDATA::ScenarioManager->SetScenario(COMPDATA::ScenarioManager->Scenario(1)->FullPath());
    if (!error.empty()) {
      fail(error);
      return;
    }
  }
  ReadStepText = "Reference Data";
  int status = 0;
  std::string reference;
  ReadReferenceSection(file, status, reference);
  // Closes the file on the successful path; after a failure the caller's lambda closes it.
  file.Close();

  const int answer = COMMON::ShowMessageBox("When the file is saved it will be in " + GLOBAL::ProductKeyName +
                                                " format. Do you want to rename the file with .QRL extension?",
                                            COMMON::kMsgQuestion + 4);
  if (answer == 6) {
    auto rename = [](std::string& text) {
      // Replaces the last three characters whatever they are, so "plant.abc" becomes "plant.qrl".
      // Shorter texts are left alone.
      if (text.size() >= 3) text.replace(text.size() - 3, 3, "qrl");
    };
    rename(GLOBAL::ModelFileName);
    rename(GLOBAL::ModelFilePath);
    // Only the names in memory were changed and nothing was written, so the model counts as
    // unsaved.
    GLOBAL::DataSaved = false;
  }
  // Reached only when no step failed, as each failure returns earlier.
  COMPDATA::OutputControl.ConvertedModel = true;
}

}  // namespace

}  // namespace DIALOG
