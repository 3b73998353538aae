// The settings file's "[OUTPUT PREFERENCES]": the user's default output control.
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "app/GLOBAL.h"
#include "common/COMMON.h"
#include "files/COMPDATA.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"

namespace {
constexpr const char* kOutputPrefsHeading = "[OUTPUT PREFERENCES]";
}  // namespace

namespace IOFILES {

void ReadOutputPreferences(std::int16_t /*source*/, OutputControlData& record) {
  COMPDATA::SetOutputPrefDefaults(record, 0, true);
  const std::string& path = GLOBAL::SettingsFilePath;
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return;
  READMOD::KeywordFile file;
  if (!file.Open(path)) {
    COMMON::Beep();
    COMMON::ShowMessage("Error reading " + path + " custom output preferences. " + GLOBAL::ProductName +
                            " default output preferences were used.",
                        COMMON::kMsgExclamation);
    COMPDATA::SetOutputPrefDefaults(record, 0, true);
    return;
  }
  if (READMOD::LoadSection(file, kOutputPrefsHeading) == 0) return;
  std::string message;
  OutputPreferencesData(true, record, message);
}

bool UpdateIniOutputPreferences() {
  std::ostringstream lines;
  DIALOG::WriteOutputPreferences(lines);
  std::string errorText;
  const int error = RewriteIniSection(kOutputPrefsHeading, lines.str(), errorText);
  if (error == 0) return true;
  if (GLOBAL::DebugLevel == 5) {
    CommonFiles::WriteDebugLog("INI File error: " + std::to_string(error) + ", " + errorText);
    CommonFiles::WriteDebugLog("INI File path: " + GLOBAL::SettingsFilePath);
  }
  COMMON::ShowMessage("Error updating initialization file output preferences. User updates not made. Error #" +
                          std::to_string(error) + ": " + errorText,
                      COMMON::kMsgInformation);
  return false;
}

}  // namespace IOFILES
