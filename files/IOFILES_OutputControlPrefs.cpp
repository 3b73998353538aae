// The user's default output control: the "[OUTPUT PREFERENCES]" section of the settings file, or
// of a connected database that supplies it.
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"

namespace IOFILES {

namespace {
constexpr const char* kOutputPrefsHeading = "[OUTPUT PREFERENCES]";

// Loads the section from a file; true when it was found.
bool OutputPrefsLoadFrom(const std::string& path, READMOD::KeywordFile& file) {
  // The error code keeps a bad path from throwing; an empty path, a missing file or a folder
  // simply counts as not found.
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
  if (!(path == GLOBAL::SettingsFilePath ? OpenSettingsFile(file) : file.Open(path))) return false;
  // On success the file stays open and the section loaded, and the caller must close it. On
  // failure after opening it is closed here.
  if (READMOD::LoadSection(file, kOutputPrefsHeading) > 0) return true;
  file.Close();
  return false;
}
}  // namespace

// With source 1 the database linked for the output control is tried first; if it is not linked, or
// its file lacks the section, the settings file is used as for any other source.
void ReadOutputPreferences(int source, OutputControlData& record) {
  READMOD::KeywordFile file;
  bool found = false;
  if (source == 1) {
    std::int16_t link = 0, connection = 0;
    OUTPUT::FindDatabaseForField(4, link, connection);
    CDatabaseObject* db = link == 1 ? COMPDATA::Connection(connection) : nullptr;
    if (db != nullptr) found = OutputPrefsLoadFrom(db->CheckDBFileName(), file);
  }
  // Set before any of the returns below, so the record holds usable defaults however the reading
  // ends, and keys absent from the section keep them.
  COMPDATA::SetOutputPrefDefaults(record, 0, true);
  if (!found) {
    // A settings file that exists but cannot be read is reported; a missing one is not.
    const std::string& path = GLOBAL::SettingsFilePath;
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return;
    READMOD::KeywordFile probe;
    // The probe tells a file that cannot be opened, which is reported, from one that merely lacks
    // the section, which is not. It is closed before the same file is opened again to load the
    // section.
    if (std::filesystem::is_directory(path, ec) || !OpenSettingsFile(probe)) {
      COMMON::Beep();
      const std::string why = READMOD::WhyNotAFile(path);
      COMMON::ShowMessage("Error reading " + path + " custom output preferences. " + GLOBAL::ProductName +
                              " default output preferences were used." + (why.empty() ? "" : "\r\n" + why),
                          COMMON::kMsgExclamation);
      return;
    }
    probe.Close();
    found = OutputPrefsLoadFrom(path, file);
  }
  // The settings file opened but has no such section: the defaults stay, without a message.
  if (!found) return;
  std::string message;
  OutputPreferencesData(true, record, message);
  file.Close();
}

// Returns true only when the section was rewritten. On failure the user is told the error number
// and text, and at debug level 5 these also go to the log with the file's path.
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
