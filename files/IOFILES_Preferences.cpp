// Reading, loading and rewriting of the parameter and unit preference sections.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "common/COMMON.h"
#include "common/FileStamp.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "platform/shell/FileReplace.h"

namespace IOFILES {

namespace {

constexpr const char* kParameterHeading = "[PARAMETER PREFERENCES]";
constexpr const char* kUnitHeading = "[UNIT PREFERENCES]";

// Error numbers of the settings file rewrite, with their descriptions.
constexpr int kErrFileAccess = 75;

// True when a file value is a number (point as decimal character).
bool IsFileNumber(const std::string& value) {
  return CommonNumbers::IsNumericRegional(CommonNumbers::ToRegionalDecimal(value));
}

// Looks a key up in the loaded section. Missing: false, and under a non-zero strictness the
// reader must stop (stop is set, text holds the lookup message).
bool Lookup(const std::string& key, std::int16_t strictness, int& position, std::string& value,
            std::string& text, bool& stop) {
  std::string message;
  READMOD::GetSectionValue(key, position, value, message);
  if (position >= 1) return true;
  if (strictness != 0) {
    text = message;
    stop = true;
  }
  return false;
}

template <typename T>
void ReadWholeKey(const std::string& key, std::int16_t strictness, int& position, T& field,
                  std::string& text, bool& stop) {
  std::string value;
  if (!Lookup(key, strictness, position, value, text, stop)) return;
  if (IsFileNumber(value)) field = static_cast<T>(CommonNumbers::ParseIntegerValue(value));
}

void ReadRealKey(const std::string& key, std::int16_t strictness, int& position, float& field,
                 std::string& text, bool& stop) {
  std::string value;
  if (!Lookup(key, strictness, position, value, text, stop)) return;
  if (IsFileNumber(value)) field = CommonNumbers::ParseSingleValue(value, true);
}

// The whole settings file as text ("" when it does not exist); false when it exists but cannot
// be read.
bool ReadWholeFile(const std::string& path, std::string& content) {
  content.clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return false;
  content = buffer.str();
  return true;
}

std::vector<std::string> SplitLines(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

bool HeadingMatches(const std::string& line, const std::string& heading) {
  return CommonStrings::SameTextNoCase(CommonStrings::TrimBlanksView(line), CommonStrings::TrimBlanksView(heading));
}


// The unit family table as it stands, to be put back after a refused load.
std::vector<CUnitFamily> CopyUnitTable() {
  std::vector<CUnitFamily> copy(Units::UnitFamilies.size());
  for (std::size_t f = 0; f < copy.size(); ++f) copy[f].CopyMeFrom(Units::UnitFamilies[f]);
  return copy;
}

void RestoreUnitTable(const std::vector<CUnitFamily>& copy) {
  for (std::size_t f = 0; f < copy.size() && f < Units::UnitFamilies.size(); ++f) {
    Units::UnitFamilies[f].CopyMeFrom(copy[f]);
  }
}

void WarnFileError(const std::string& firstLine, const std::string& reason) {
  COMMON::Beep();
  COMMON::ShowMessage(firstLine + "\r\n\r\n      " + reason, COMMON::kMsgExclamation);
}

}  // namespace

// ---- shared by the preference sections ----

void WarnDefaultsUsed(const std::string& kind, const std::string& detail) {
  COMMON::Beep();
  std::string text = "Error reading " + GLOBAL::SettingsFilePath + " custom " + kind +
                     " preferences. " + GLOBAL::ProductName + " default " + kind +
                     " preferences were used.";
  if (!detail.empty()) text += "\r\n" + detail;
  COMMON::ShowMessage(text, COMMON::kMsgExclamation);
}

bool UpdateIniSection(const std::string& heading, const std::string& lines,
                      const std::string& failureText) {
  std::string errorText;
  const int error = RewriteIniSection(heading, lines, errorText);
  if (error == 0) return true;
  COMMON::ShowMessage(failureText + std::to_string(error) + ": " + errorText,
                      COMMON::kMsgInformation);
  return false;
}

SectionLoad LoadSettingsSection(std::int16_t source, std::int16_t sectionCode, const std::string& heading,
                                const std::function<bool(std::string&)>& read, std::string& detail) {
  detail.clear();
  READMOD::KeywordFile file;
  if (source == 1) {
    std::int16_t flag = 0, connection = 0;
    OUTPUT::FindDatabaseForField(sectionCode, flag, connection);
    CDatabaseObject* database = flag == 1 ? COMPDATA::Connection(connection) : nullptr;
    if (database != nullptr && file.Open(database->CheckDBFileName()) && READMOD::LoadSection(file, heading) > 0) {
      return read(detail) ? SectionLoad::kRead : SectionLoad::kFailed;
    }
    file.Close();  // without the heading the database gives way to the settings file
  }
  if (!OpenSettingsFile(file) || READMOD::LoadSection(file, heading) == 0) {
    detail = "Can't find heading " + heading;
    return SectionLoad::kMissing;
  }
  return read(detail) ? SectionLoad::kRead : SectionLoad::kFailed;
}

// ---- section readers ----

bool ReadParameterPreferences(std::int16_t strictness, std::string& text) {
  text.clear();
  InputPrefsData& p = COMPDATA::InputPrefs;
  int position = 0;
  bool stop = false;
  ReadWholeKey("HGL/Pressure", strictness, position, p.HGLPressure, text, stop);
  if (!stop) ReadWholeKey("Flow Rate", strictness, position, p.FlowRateType, text, stop);
  if (!stop) ReadWholeKey("Loss Model", strictness, position, p.LossModel, text, stop);
  if (!stop) {
    ReadWholeKey("Elevation Specified", strictness, position, p.ElevationSpecified, text, stop);
    if (p.ElevationSpecified == -1) p.ElevationSpecified = 1;
  }
  if (stop) return false;

  std::string value;
  if (Lookup("Default Elevation", strictness, position, value, text, stop)) {
    std::string label = "Default Elevation";
    READMOD::ReadValueAndUnits(value, p.DefaultElevation, p.DefaultElevationUnits, label);
    if (!label.empty()) {
      text = label;
      return false;
    }
  }
  if (stop) return false;

  ReadRealKey("PipeDesign", strictness, position, p.PipeDesign, text, stop);
  if (!stop) ReadRealKey("PipeDesignLosses", strictness, position, p.PipeDesignLosses, text, stop);
  if (!stop) {
    ReadRealKey("PipeDesignHeatTransfer", strictness, position, p.PipeDesignHeatTransfer, text, stop);
  }
  if (!stop) ReadRealKey("JctDesign", strictness, position, p.JctDesign, text, stop);
  if (!stop) ReadRealKey("PumpDesign", strictness, position, p.PumpDesign, text, stop);
  if (!stop) ReadWholeKey("UseLastPipe", strictness, position, p.UseLastPipe, text, stop);
  if (!stop && Lookup("DefaultMaterial", strictness, position, value, text, stop)) {
    p.DefaultMaterial = CommonStrings::TrimBlanks(value);
  }
  if (stop) return false;
  if (strictness != -1) text.clear();
  return true;
}

bool ReadUnitPreferences(std::int16_t strictness, std::string& text) {
  text.clear();
  InputPrefsData& p = COMPDATA::InputPrefs;
  Units::RemoveAllCustomUnits();
  std::string customMessage;
  Units::ReadCustomUnits(customMessage);

  int position = 0;
  bool stop = false;
  ReadWholeKey("Unit System", strictness, position, p.UnitSystem, text, stop);
  if (stop) return false;

  std::string value;
  if (Lookup("Preferred Units", strictness, position, value, text, stop)) {
    std::vector<std::string> names(p.PreferredUnits.begin(), p.PreferredUnits.end());
    int count = static_cast<int>(names.size());
    int status = 0;
    std::string message = "Preferred Units";
    READMOD::ParseFieldArray(value, 0, count, names, status, message);
    if (status != 0) text = message;
    for (int f = 0; f < Units::kNumFamilies; ++f) {
      std::string name = CommonStrings::TrimBlanks(names[static_cast<std::size_t>(f)]);
      // A name outside the family has no index (-1), one the family keeps unused the index 0.
      if (Units::GetUnitIndex(f, name) <= 0) {
        name = Units::GetDefaultUnit(f, p.UnitSystem);
      }
      p.PreferredUnits[static_cast<std::size_t>(f)] = name;
    }
  }
  if (stop) return false;

  std::string usedMessage;
  Units::ReadUnitsUsed(usedMessage);
  if (strictness != -1) text.clear();
  return true;
}

// ---- loaders of the settings file ----

void LoadUserUnitPreferences(std::int16_t source) {
  COMPDATA::ResetDefaultUnits();
  std::string text;
  // A missing section keeps the default units without a word.
  if (LoadSettingsSection(source, 8, kUnitHeading, [](std::string& t) { return ReadUnitPreferences(0, t); }, text) ==
      SectionLoad::kFailed) {
    WarnDefaultsUsed("unit", text);
    COMPDATA::ResetDefaultUnits();
  }
}

void LoadUserParameterPreferences(std::int16_t source) {
  std::string text;
  const SectionLoad load = LoadSettingsSection(source, 7, kParameterHeading,
                                               [](std::string& t) {
                                                 COMPDATA::LoadParamPrefDefaults();
                                                 return ReadParameterPreferences(0, t);
                                               },
                                               text);
  if (load == SectionLoad::kRead) return;
  // The heading search read the file to its end: the defaults, without a box.
  if (load == SectionLoad::kFailed) WarnDefaultsUsed("parameter", text);
  COMPDATA::ResetDefaultUnits();
  COMPDATA::LoadParamPrefDefaults();
}

// ---- the settings file read once ----

namespace {

struct HeldSettingsFile {
  int readings = 0;  // the SettingsFileReading objects alive
  bool held = false;
  bool readable = false;
  std::string path;
  FileStamp stamp;  // the file as read: a rewrite or replacement since gives another
  READMOD::KeywordFile file;
};

HeldSettingsFile& HeldSettings() {
  static HeldSettingsFile held;
  return held;
}

void ForgetHeldSettingsFile() {
  HeldSettingsFile& held = HeldSettings();
  held.held = false;
  held.file.Close();
}

}  // namespace

SettingsFileReading::SettingsFileReading() { ++HeldSettings().readings; }

SettingsFileReading::~SettingsFileReading() {
  if (--HeldSettings().readings == 0) ForgetHeldSettingsFile();
}

std::string SettingsFileOpeningText() {
  const std::string why = READMOD::WhyNotAFile(GLOBAL::SettingsFilePath);
  return "Opening " + GLOBAL::SettingsFilePath + (why.empty() ? std::string() : "\r\n" + why);
}

bool OpenSettingsFile(READMOD::KeywordFile& file) {
  HeldSettingsFile& held = HeldSettings();
  const std::string& path = GLOBAL::SettingsFilePath;
  if (held.readings == 0) return file.Open(path);
  // The file is looked at before it is read: a change during the reading shows next time.
  const FileStamp stamp = FileStamp::Of(path);
  if (!held.held || held.path != path || !(held.stamp == stamp)) {
    held.file.Close();
    held.readable = held.file.Open(path);
    // Every reader searches headings: they are found once, and each copy takes them.
    if (held.readable) held.file.HeadingLines(std::string());
    held.path = path;
    held.stamp = stamp;
    held.held = true;
  }
  if (!held.readable) {
    file.Close();
    return false;
  }
  file = held.file;
  return true;
}

// ---- rewrites of the settings file ----

namespace {

// Copies the settings file through the temporary file with one section replaced (replace) or
// left out (remove), then moves the copy over the settings file, so the settings file is never
// left half written (FileReplace: a symbolic link's file is written, the file keeps its mode, a
// file the user made read-only is refused and named). A missing settings file counts as an empty
// one.
int CopySettingsWithSection(const std::string& heading, const std::string& lines, bool replace,
                            bool blankBeforeNewHeading, std::string& errorText) {
  const std::string path = GLOBAL::SettingsFilePath;
  std::string content;
  if (path.empty() || !ReadWholeFile(path, content)) {
    errorText = "Path/File access error";
    return kErrFileAccess;
  }
  const std::vector<std::string> old = SplitLines(content);

  std::string result;
  result.reserve(content.size() + old.size() + heading.size() + lines.size() + 8);
  const auto addTrimmed = [&result](const std::string& line) {
    result += CommonStrings::TrimBlanksView(line);
    result += "\r\n";
  };
  std::size_t i = 0;
  bool found = false;
  for (; i < old.size(); ++i) {
    if (HeadingMatches(old[i], heading)) {
      if (replace) addTrimmed(old[i]);
      found = true;
      ++i;
      break;
    }
    addTrimmed(old[i]);
  }
  if (replace) {
    if (!found) {
      if (blankBeforeNewHeading) result += " \r\n";
      result += heading;
      result += "\r\n";
    }
    result += lines;
    result += " \r\n";
  }
  while (i < old.size() && (old[i].empty() || old[i][0] != '[')) ++i;  // the old section
  if (i < old.size()) {
    result += old[i++];
    result += "\r\n";
  }
  for (; i < old.size(); ++i) addTrimmed(old[i]);

  // The settings file read from here on is the new one (or, after a failure, the old one again).
  ForgetHeldSettingsFile();
  const FileReplace::Outcome outcome = FileReplace::ReplaceFile(path, result, "qrltemp.fil");
  if (!outcome.replaced) {
    errorText = outcome.readOnly ? outcome.errorText : std::string("Path/File access error");
    return kErrFileAccess;
  }
  return 0;
}

}  // namespace

int RewriteIniSection(const std::string& heading, const std::string& lines, std::string& errorText,
                      bool blankBeforeNewHeading) {
  const int error = CopySettingsWithSection(heading, lines, true, blankBeforeNewHeading, errorText);
  if (error == 0) CheckBackupLocations(5);
  return error;
}

bool RemoveIniSection(std::string heading) {
  if (heading.empty() || heading[0] != '[') heading = "[" + heading + "]";
  std::string errorText;
  return CopySettingsWithSection(heading, std::string(), false, true, errorText) == 0;
}

bool UpdateIniParameterPreferences() {
  std::ostringstream lines;
  DIALOG::WriteParameterPreferences(lines);
  return UpdateIniSection(
      kParameterHeading, lines.str(),
      "Error updating initialization file parameter preferences. User updates not made. Error #");
}

bool UpdateIniUnitPreferences() {
  std::ostringstream lines;
  DIALOG::WriteUnitPreferences(lines);
  return UpdateIniSection(
      kUnitHeading, lines.str(),
      "Error updating initialization file unit preferences. User updates not made. Error #");
}

// ---- preference files ----

bool SavePreferenceFile(const std::string& path, const InputPrefsData& prefs) {
  const InputPrefsData aside = COMPDATA::InputPrefs;
  COMPDATA::InputPrefs = prefs;
  std::ostringstream text;
  text << GLOBAL::ProductNameVersion << " Parameter and Unit Preferences\r\n";
  text << kParameterHeading << "\r\n";
  DIALOG::WriteParameterPreferences(text);
  text << " \r\n";
  text << kUnitHeading << "\r\n";
  DIALOG::WriteUnitPreferences(text);
  COMPDATA::InputPrefs = aside;

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << text.str();
  if (out) out.close();
  if (!out) {
    WarnFileError("The following error occurred while saving to file:",
                  "Can't write " + path);
    return false;
  }
  return true;
}

int LoadPreferenceFile(const std::string& path, int source, InputPrefsData& loaded) {
  const InputPrefsData aside = COMPDATA::InputPrefs;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return 1;

  READMOD::KeywordFile file;
  if (!file.Open(path)) {
    WarnFileError("The following error occurred while reading file:", "Can't read " + path);
    return 2;
  }
  if (source != 3) {
    if (READMOD::LoadSection(file, kParameterHeading) == 0) {
      COMMON::Beep();
      COMMON::ShowMessage("The specified file does not contain Parameter Preferences",
                          COMMON::kMsgExclamation);
      return 2;
    }
    std::string text;
    if (!ReadParameterPreferences(0, text)) {
      COMPDATA::InputPrefs = aside;
      WarnFileError("The following error occurred while reading file:", text);
      return 2;
    }
  }
  if (source != 2 && READMOD::LoadSection(file, kUnitHeading) > 0) {
    // A damaged unit section leaves the unit configuration as it was.
    const std::vector<CUnitFamily> units = CopyUnitTable();
    std::string text;
    if (!ReadUnitPreferences(1, text)) {
      RestoreUnitTable(units);
      COMPDATA::InputPrefs = aside;
      WarnFileError("The following error occurred while reading file:", text);
      return 2;
    }
  }
  loaded = COMPDATA::InputPrefs;
  if (source == 1) COMPDATA::InputPrefs = aside;
  return 0;
}

}  // namespace IOFILES
