// The small settings sections read at start-up: "[INI Controls]", "[Startup Options]" and
// "[Graphics Server]", and the bundle of application sections.
#include <filesystem>
#include <string>
#include <system_error>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/WORKMOD_Common.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"

namespace IOFILES {

namespace {

constexpr int kDeveloperMenuTool = 2000;

bool SettingsFileExists() {
  std::error_code ec;
  return !GLOBAL::SettingsFilePath.empty() &&
         std::filesystem::exists(GLOBAL::SettingsFilePath, ec);
}

// Looks a key up in the loaded section; a missing key leaves message naming it.
bool Lookup(const std::string& key, std::string& value, std::string& message) {
  int position = 0;
  std::string text;
  READMOD::GetSectionValue(key, position, value, text);
  if (position >= 1) return true;
  message = text;
  return false;
}

template <typename T>
void Whole(const std::string& key, T& field, bool& missing, std::string& message) {
  std::string value;
  if (Lookup(key, value, message)) {
    field = static_cast<T>(CommonNumbers::ParseIntegerValue(value));
  } else {
    missing = true;
  }
}

void Flag(const std::string& key, bool& field, bool& missing, std::string& message) {
  std::string value;
  if (Lookup(key, value, message)) {
    field = CommonNumbers::ParseBooleanText(value);
  } else {
    missing = true;
  }
}

void Real(const std::string& key, double& field, bool& missing, std::string& message) {
  std::string value;
  if (Lookup(key, value, message)) {
    field = CommonNumbers::ParseDoubleValue(value, true);
  } else {
    missing = true;
  }
}

}  // namespace

bool ReadINIControlKeys(std::string& message) {
  bool missing = false;
  std::int16_t number = 0;
  Whole("TeeLossType", COMPDATA::TeeLossType, missing, message);
  Whole("ForceUpdateConnections", GLOBAL::ForceUpdateConnections, missing, message);
  bool developerMenu = false;
  bool developerMissing = false;
  Flag("ShowDeveloperMenu", developerMenu, developerMissing, message);
  if (!developerMissing) PRIMARY::SetToolVisible(kDeveloperMenuTool, developerMenu);
  missing = missing || developerMissing;
  bool numberMissing = false;
  Whole("EXE_Mode", number, numberMissing, message);
  if (!numberMissing) GLOBAL::ExeMode = number != 0;
  missing = missing || numberMissing;
  Whole("MaxVRImages", GLOBAL::MaxVRImages, missing, message);
  Whole("Win9xIconLimit", GLOBAL::Win9xIconLimit, missing, message);
  Flag("EnableZavuzFeatures", WORKMOD::EnableZavuzFeatures, missing, message);
  Flag("UseOldZavuzProps", GLOBAL::UseOldZavuzProps, missing, message);
  Flag("EnableTevrinConstraints", GLOBAL::EnableTevrinConstraints, missing, message);
  Flag("HideAllAnnotations", GLOBAL::HideAllAnnotations, missing, message);
  Flag("AlwaysCenterOwner", GLOBAL::AlwaysCenterOwner, missing, message);
  Whole("WorkspaceScaleFactor", GLOBAL::WorkspaceScaleFactor, missing, message);
  numberMissing = false;
  Whole("EnableReliabilityFactor", number, numberMissing, message);
  if (!numberMissing) GLOBAL::EnableReliabilityFactor = number != 0;
  missing = missing || numberMissing;
  Real("UserMinFlowSplitTee", GLOBAL::UserMinFlowSplitTee, missing, message);
  Whole("UseStaticPressureAtDeadTee", GLOBAL::UseStaticPressureAtDeadTee, missing, message);
  Real("MinNormalValue", GLOBAL::MinNormalValue, missing, message);
  Whole("CostDebugStartIter", GLOBAL::CostDebugStartIter, missing, message);
  Whole("CostDebugEndIter", GLOBAL::CostDebugEndIter, missing, message);
  return !missing;
}

void Read_INI_INIControls() {
  COMPDATA::ResetRunFlags();
  if (!SettingsFileExists()) return;
  READMOD::KeywordFile file;
  if (!OpenSettingsFile(file)) {
    COMMON::Beep();
    COMMON::ShowMessage("Error reading " + GLOBAL::SettingsFilePath + " [INI Controls] section." +
                            GLOBAL::ProductName + " default parameters were used.\r\n" + SettingsFileOpeningText(),
                        COMMON::kMsgExclamation);
    return;
  }
  if (READMOD::LoadSection(file, "[INI Controls]") > 0) {
    std::string message;
    ReadINIControlKeys(message);  // the switches the section lacks keep their defaults
  }
  file.Close();
}

void ReadStartupOptions(bool& showStartup) {
  showStartup = true;
  READMOD::KeywordFile file;
  if (!SettingsFileExists() || !OpenSettingsFile(file)) return;
  if (READMOD::LoadSection(file, "[Startup Options]") > 0) {
    std::string value;
    std::string message;
    if (Lookup("ShowStartup", value, message)) showStartup = CommonNumbers::ParseBooleanText(value);
  }
  file.Close();
}

void ReadGraphicsServerSettings(bool& promptState, std::string& lastFileName,
                                std::int16_t& actionToTake) {
  promptState = true;
  lastFileName.clear();
  actionToTake = 1;
  if (!SettingsFileExists()) return;
  READMOD::KeywordFile file;
  if (!OpenSettingsFile(file)) {
    COMMON::Beep();
    COMMON::ShowMessage("Error reading " + GLOBAL::SettingsFilePath + " Graphics Server settings. " +
                            GLOBAL::AppTitle + " default settings were used.",
                        COMMON::kMsgExclamation);
    return;
  }
  if (READMOD::LoadSection(file, "[Graphics Server]") > 0) {
    std::string value;
    std::string message;
    if (Lookup("PromptState", value, message)) promptState = CommonNumbers::ParseBooleanText(value);
    if (Lookup("LastFileName", value, message)) lastFileName = CommonStrings::TrimBlanks(value);
    if (Lookup("ActionToTake", value, message)) {
      actionToTake = CommonNumbers::ParseIntegerValue(value);
    }
  }
  file.Close();
}

bool UpdateIniGraphicsServerSettings(bool promptState, const std::string& lastFileName,
                                     std::int16_t actionToTake) {
  const std::string lines = std::string("PromptState= ") + (promptState ? "True" : "False") +
                            "\r\nLastFileName= " + lastFileName +
                            "\r\nActionToTake= " + std::to_string(actionToTake) + "\r\n";
  std::string errorText;
  const int error = RewriteIniSection("[Graphics Server]", lines, errorText, false);
  if (error == 0) return true;
  COMMON::ShowMessage(
      "Error updating initialization file Graphics Server preferences. User updates not made. Error #" +
          std::to_string(error) + ": " + errorText,
      COMMON::kMsgInformation);
  return false;
}

void Read_INI_File(std::int16_t source) {
  LoadUserUnitPreferences(source);
  LoadUserModelDataPreferences(source);
  LoadUserToolboxPreferences(source);
  LoadUserParameterPreferences(source);
  LoadUserWorkspacePreferences(source);
  LoadUserGraphPreferences(source);
}

void ReadApplicationInitializationFile() {
  SettingsFileReading reading;
  {
    READMOD::KeywordFile probe;
    if (!OpenSettingsFile(probe)) return;
  }
  ReadHighlightSettings();
  ReadLastFilesList();
  ReadPrimarySettings();
  {
    READMOD::KeywordFile file;
    if (OpenSettingsFile(file)) ReadLanguagePreferences(file);
  }
  ReadGeneralPreferences(0);
  ReadPrinterFont();
}

}  // namespace IOFILES
