// "[VRK Preferences]": the user's defaults of the goal-seek search parameters, and the one-line
// optimization preferences that the optimization window saves.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "files/READMOD_SectionKeys.h"
#include "model/optimization/OptControl.h"

namespace IOFILES {

namespace {

// Saves and restores the search parameters as numbered lines, "VRK Data1=" onwards, one for each
// entry of GradientInfo. Writing takes the shared VrkSearchControl, while reading fills the record
// the caller passes, whose entry count must already be set because it decides which keys are
// looked up. Entry 0 is not used in either direction.
const std::string kVrkHeading = "[VRK Preferences]";

void VrkWarnDefaultsUsed(const std::string& step) {
  COMMON::Beep();
  std::string text;
  if (!step.empty()) text = step + "\r\n";
  text += "Error reading " + GLOBAL::SettingsFilePath + " custom VRK preferences. " + GLOBAL::AppTitle +
          " default VRK preferences were used.";
  COMMON::ShowMessage(text, COMMON::kMsgExclamation);
}

}  // namespace

void WriteVRKPreferences(std::ostream& file) {
  const Optimization::OptControlData& r = Optimization::VrkSearchControl;
  // The loop is bounded by the announced count and by the container's size, so a count that is too
  // large cannot index past the end.
  for (std::int32_t i = 1; i <= r.NumGradientInfo && i < static_cast<std::int32_t>(r.GradientInfo.size()); ++i) {
    file << "VRK Data" << i << "=" << CommonNumbers::FileNumberText(r.GradientInfo[static_cast<std::size_t>(i)].Value)
         << "\r\n";
  }
}

bool VRKPreferencesData(Optimization::OptControlData& record, std::string& message) {
  READMOD::SectionKeys keys(0, message);
  std::string value;
  for (std::int32_t i = 1; i <= record.NumGradientInfo && i < static_cast<std::int32_t>(record.GradientInfo.size());
       ++i) {
    const std::string key = "VRK Data" + std::to_string(i);
    // A key that is not there is passed over, and its entry keeps the value it had.
    if (!keys.Get(key, value)) continue;
    if (!CommonNumbers::IsNumericRegional(CommonNumbers::ToRegionalDecimal(value))) {
      message = "Reading " + key;  // the entries before it keep what was read
      return false;
    }
    record.GradientInfo[static_cast<std::size_t>(i)].Value = CommonNumbers::ParseDoubleValue(value, true);
  }
  return keys.Finish();
}

void ReadVRKPreferences(Optimization::OptControlData& record) {
  const std::string path = GLOBAL::SettingsFilePath;
  std::error_code ec;
  // Having no settings file is not an error: the record stays as it is and no warning is shown.
  // The error_code form of exists reports trouble without throwing.
  if (path.empty() || !std::filesystem::exists(path, ec)) return;
  READMOD::KeywordFile file;
  if (!OpenSettingsFile(file)) {
    // A settings file that cannot be read: the search control takes its defaults.
    VrkWarnDefaultsUsed(SettingsFileOpeningText());
    Optimization::InitOptimizationControl(record, true, true);
    return;
  }
  if (READMOD::LoadSection(file, kVrkHeading) > 0) {
    std::string message;
    VRKPreferencesData(record, message);
  }
  file.Close();
}

// The lines are built in memory first, so UpdateIniSection gets the whole section as one text.
bool UpdateIniVRKPreferences() {
  std::ostringstream lines;
  WriteVRKPreferences(lines);
  return UpdateIniSection(kVrkHeading, lines.str(),
                          "Error updating initialization file VRK preferences. User updates not made. Error #");
}

}  // namespace IOFILES

namespace DIALOG {

// Writes one line taken from OptControl, a different record from the VrkSearchControl used above.
void WriteOptimizationControlDefaults(std::ostream& file) {
  file << Optimization::OptimizationPreferencesLine(Optimization::OptControl) << "\r\n";
}

}  // namespace DIALOG
