// The visual report's options files: the report settings as name-value lines under
// "[VISUAL PREFERENCES]".
#include <fstream>
#include <string>
#include <utility>

#include "common/GLOBAL.h"
#include "common/READMOD_KeywordFile.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "model/VisualReportSettings.h"
#include "output/VisualReport.h"

namespace GRAPHICS {

bool SaveVisualReportOptions(const std::string& path, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    error = "The file " + path + " cannot be written.";
    return false;
  }
  file << GLOBAL::ProductKeyName << " Visual Preferences\r\n[VISUAL PREFERENCES]\r\n";
  DIALOG::WriteVisualReportPreferences(file);
  file.flush();
  if (!file) {
    error = "The file " + path + " could not be written completely.";
    return false;
  }
  error.clear();
  return true;
}

bool LoadVisualReportOptions(const std::string& path, VisualReportPrefsData& record, std::string& error) {
  READMOD::KeywordFile file;
  if (!file.Open(path)) {
    error = "The file " + path + " cannot be read.";
    return false;
  }
  if (READMOD::LoadSection(file, "[VISUAL PREFERENCES]") == 0) {
    error = "The file " + path + " holds no visual report options.";
    return false;
  }
  // Each setting present replaces its fields; a damaged one ends the reading there, and what was
  // read before it stays read.
  std::string message;
  if (IOFILES::VisualReportSettingsData(0, record, "", message)) message.clear();
  error = message;
  return true;
}

}  // namespace GRAPHICS
