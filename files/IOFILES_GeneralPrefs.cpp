// Reading and writing of the "[General Preferences]" section of the settings file.
#include <filesystem>
#include <sstream>
#include <system_error>

#include "common/COMMON.h"
#include "common/CPathObj.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/CAutoSave.h"
#include "model/COMPDATA.h"

namespace IOFILES {

namespace {

constexpr const char* kHeading = "[General Preferences]";

// Looks a key up in the section READMOD loaded last; a position of 1 or more means it was found.
// On a miss, detail takes the message and the caller's field is left alone, which is how defaults
// set earlier stay in force.
bool Value(const std::string& key, std::string& value, std::string& detail) {
  int position = 0;
  std::string message;
  READMOD::GetSectionValue(key, position, value, message);
  if (position >= 1) return true;
  detail = message;
  return false;
}

void ReadWhole(const std::string& key, std::int16_t& field, std::string& detail) {
  std::string value;
  if (Value(key, value, detail)) field = CommonNumbers::ParseIntegerValue(value);
}

// Whatever form the text takes, the field ends up as -1 or 0.
void ReadBoolean(const std::string& key, std::int16_t& field, std::string& detail) {
  std::string value;
  if (Value(key, value, detail)) field = CommonNumbers::ParseBooleanText(value) ? -1 : 0;
}

// A count and its 1-based list: the list takes the count's size and the numbered keys.
void ReadList(const std::string& countKey, const std::string& itemKey, std::int16_t& count,
              std::vector<std::string>& list, std::string& detail) {
  std::string value;
  // Without the count key both the count and the list keep their earlier contents.
  if (!Value(countKey, value, detail)) return;
  count = CommonNumbers::ParseIntegerValue(value);
  // One element more than the count, as slot 0 is unused: a count of 3 gives 4 elements, with the
  // items in 1 to 3. A negative count still gives the one empty slot, and the loop below does not
  // run.
  list.assign(static_cast<std::size_t>(count > 0 ? count : 0) + 1, std::string());
  for (int n = 1; n <= count; ++n) {
    std::string item;
    // A missing numbered key leaves an empty string in its slot, so the later items keep their
    // numbers.
    if (Value(itemKey + std::to_string(n), item, detail)) list[static_cast<std::size_t>(n)] = item;
  }
}

// Gives an empty string past the end of the list, so a count larger than its list writes blank
// entries instead of reading out of bounds. Callers pass numbers from 1 up.
std::string Item(const std::vector<std::string>& list, int n) {
  return n < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(n)] : std::string();
}

}  // namespace

// Modes 0 and 1 set defaults before reading; with another mode, keys absent from the file keep
// their current values. Mode 0 alone also starts or stops the running auto save. A missing file or
// section is written with defaults, whereas a file that cannot be opened is reported and not
// written.
void ReadGeneralPreferences(std::int16_t mode) {
  GeneralPrefsData& g = COMPDATA::GeneralPrefs;
  if (mode == 0 || mode == 1) COMPDATA::SetAutoSaveDefaults(mode == 1 ? -1 : 0);
  std::string detail = "Opening " + GLOBAL::SettingsFilePath;

  READMOD::KeywordFile file;
  std::error_code missingError;
  if (!GLOBAL::SettingsFilePath.empty() &&
      !std::filesystem::exists(GLOBAL::SettingsFilePath, missingError)) {
    // A first start: the settings file is made with the default section.
    COMPDATA::SetAutoSaveDefaults(0);
    WriteGeneralPreferences();
    return;
  }
  if (!OpenSettingsFile(file)) {
    COMPDATA::SetAutoSaveDefaults(0);
    COMMON::Beep();
    COMMON::ShowMessage("Error reading " + GLOBAL::SettingsFilePath + " General Preferences. " +
                            GLOBAL::ProductName + " default preferences were used.\r\n" + SettingsFileOpeningText(),
                        COMMON::kMsgExclamation);
    return;
  }
  if (READMOD::LoadSection(file, kHeading) == 0) {
    // Closed before writing, because WriteGeneralPreferences rewrites this same file.
    file.Close();
    COMPDATA::SetAutoSaveDefaults(0);
    WriteGeneralPreferences();
    return;
  }

  ReadWhole("AutoSave", g.AutoSave, detail);
  ReadWhole("AutoSaveTime", g.AutoSaveTime, detail);
  ReadWhole("NumberOfBackups", g.NumberOfBackups, detail);
  std::string folder;
  if (Value("DefaultFolder", folder, detail)) {
    g.DefaultFolder = CommonStrings::TrimBlanks(folder);
    if (CommonStrings::IsTextSpecified(g.DefaultFolder)) {
      std::error_code ec;
      // The error code form does not throw: if the folder no longer exists, the working folder
      // simply stays as it was.
      std::filesystem::current_path(g.DefaultFolder, ec);
    }
  }
  ReadList("NumDefaultFolders", "DefaultFolders", g.NumDefaultFolders, g.DefaultFolders, detail);
  ReadWhole("SaveLastScenario", g.SaveLastScenario, detail);
  ReadWhole("PromptForScenario", g.PromptForScenario, detail);
  // These entries are folders to search for databases. The keys look like those of the "[Database
  // Connections]" section, where "Database1" holds a connection line instead, so the right section
  // must be loaded.
  ReadList("NumDatabases", "Database", g.NumDatabases, g.Databases, detail);
  ReadList("NumBackupLocations", "BackupLocation", g.NumBackupLocations, g.BackupLocations, detail);
  ReadWhole("TipAtStartUp", g.TipAtStartUp, detail);
  ReadWhole("NextTip", g.NextTip, detail);
  ReadWhole("MaxDataPointsInTables", g.MaxDataPointsInTables, detail);
  if (g.MaxDataPointsInTables <= 0) g.MaxDataPointsInTables = 50;
  ReadWhole("ConfirmClear", g.ConfirmClear, detail);
  ReadWhole("Extrapolate", g.Extrapolate, detail);
  ReadBoolean("ShowStatusBar", g.ShowStatusBar, detail);
  ReadBoolean("ShowStatusBarObjectInfo", g.ShowStatusBarObjectInfo, detail);
  ReadBoolean("ShowStatusBarChecklistInfo", g.ShowStatusBarChecklistInfo, detail);
  ReadWhole("NumFlashes", g.NumFlashes, detail);
  ReadBoolean("ShowOrthoTips", g.ShowOrthoTips, detail);

  if (mode == 0 && GLOBAL::AutoSave) {
    if (g.AutoSave != 0) {
      // The interval is set before the start, so auto save begins with the time just read.
      GLOBAL::AutoSave->SetNumMinuesToAutoSave(g.AutoSaveTime);
      GLOBAL::AutoSave->StartAutoSave();
    } else {
      GLOBAL::AutoSave->StopAutoSave();
    }
  }
  file.Close();
}

// Builds the whole section in memory and replaces the old one in a single call. Key names and list
// numbering must match ReadGeneralPreferences. Returns false after a message when the rewrite
// fails.
bool WriteGeneralPreferences() {
  GeneralPrefsData& g = COMPDATA::GeneralPrefs;
  if (g.MaxDataPointsInTables <= 0) g.MaxDataPointsInTables = 5;
  const auto number = [](std::int32_t v) { return DIALOG::PrintFormInteger(v); };
  std::ostringstream out;
  out << "AutoSave= " << number(g.AutoSave) << "\r\n";
  out << "AutoSaveTime= " << number(g.AutoSaveTime) << "\r\n";
  out << "NumberOfBackups= " << number(g.NumberOfBackups) << "\r\n";
  out << "DefaultFolder= " << g.DefaultFolder << "\r\n";
  out << "NumDefaultFolders= " << number(g.NumDefaultFolders) << "\r\n";
  // Runs from 1 like the reader; a count of zero or less writes no items.
  for (int n = 1; n <= g.NumDefaultFolders; ++n) {
    out << "DefaultFolders" << n << "= " << Item(g.DefaultFolders, n) << "\r\n";
  }
  out << "SaveLastScenario= " << number(g.SaveLastScenario) << "\r\n";
  out << "PromptForScenario= " << number(g.PromptForScenario) << "\r\n";
  out << "NumDatabases= " << number(g.NumDatabases) << "\r\n";
  for (int n = 1; n <= g.NumDatabases; ++n) {
    out << "Database" << n << "= " << Item(g.Databases, n) << "\r\n";
  }
  out << "NumBackupLocations= " << number(g.NumBackupLocations) << "\r\n";
  for (int n = 1; n <= g.NumBackupLocations; ++n) {
    out << "BackupLocation" << n << "= " << Item(g.BackupLocations, n) << "\r\n";
  }
  out << "TipAtStartUp= " << number(g.TipAtStartUp) << "\r\n";
  out << "NextTip= " << number(g.NextTip) << "\r\n";
  out << "MaxDataPointsInTables= " << number(g.MaxDataPointsInTables) << "\r\n";
  out << "ConfirmClear= " << number(g.ConfirmClear) << "\r\n";
  out << "Extrapolate= " << number(g.Extrapolate) << "\r\n";
  out << "ShowStatusBar= " << number(g.ShowStatusBar) << "\r\n";
  out << "ShowStatusBarObjectInfo= " << number(g.ShowStatusBarObjectInfo) << "\r\n";
  out << "ShowStatusBarChecklistInfo= " << number(g.ShowStatusBarChecklistInfo) << "\r\n";
  out << "NumFlashes= " << number(g.NumFlashes) << "\r\n";
  out << "ShowOrthoTips= " << number(g.ShowOrthoTips) << "\r\n";

  std::string errorText;
  const int error = RewriteIniSection(kHeading, out.str(), errorText);
  if (error != 0) {
    COMMON::ShowMessage(
        "Error updating initialization file general preferences. User updates not made. Error #" +
            std::to_string(error) + ": " + errorText,
        COMMON::kMsgInformation);
    return false;
  }
  return true;
}

// Copies one file to every backup folder and drops the folders where that fails. Entry 5 stands
// for the settings file, and other numbers pick a search path. Nothing happens without backup
// locations or when the source is not an existing regular file.
void CheckBackupLocations(int searchPathEntry) {
  GeneralPrefsData& g = COMPDATA::GeneralPrefs;
  if (g.NumBackupLocations <= 0) return;
  std::string source;
  if (searchPathEntry == 5) {
    source = GLOBAL::SettingsFilePath;
  } else if (searchPathEntry >= 0 && searchPathEntry < static_cast<int>(GLOBAL::SearchPaths.size()) &&
             GLOBAL::SearchPaths[static_cast<std::size_t>(searchPathEntry)]) {
    source = GLOBAL::SearchPaths[static_cast<std::size_t>(searchPathEntry)]->FileNameAndPath();
  }
  std::error_code ec;
  if (source.empty() || !std::filesystem::is_regular_file(source, ec)) return;

  // Starts with the unused slot 0, so the list can replace the 1-based one directly.
  std::vector<std::string> kept{std::string()};
  std::string failed;
  for (int n = 1; n <= g.NumBackupLocations; ++n) {
    const std::string folder = CommonStrings::TrimBlanks(Item(g.BackupLocations, n));
    std::error_code copyError;
    const std::filesystem::path target =
        std::filesystem::path(folder) / std::filesystem::path(source).filename();
    // An empty name fails at once, without asking the file system.
    bool ok = !folder.empty() && std::filesystem::is_directory(folder, copyError);
    if (ok) {
      // An earlier backup of the same name is overwritten. A folder that exists but refuses the
      // copy is treated like a missing one.
      std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing,
                                 copyError);
      ok = !copyError;
    }
    if (ok) {
      kept.push_back(Item(g.BackupLocations, n));
    } else {
      // The line end is added even for an empty folder name, so a nonempty text reliably means
      // that at least one location failed.
      failed += "\r\n" + folder;
    }
  }
  if (failed.empty()) return;
  g.BackupLocations = kept;
  // Slot 0 is not counted. If the second of three locations fails, kept holds the empty slot and
  // two folders, and the count becomes 2. The change is made in memory here; this function does
  // not write it to the settings file.
  g.NumBackupLocations = static_cast<std::int16_t>(kept.size() - 1);
  COMMON::ShowMessage(
      "The following backup locations were not found and were removed from your backup settings."
      " Use the General Preferences window to reset the backup locations." + failed,
      COMMON::kMsgInformation);
}

}  // namespace IOFILES

#include "common/PRIMARY.h"

namespace IOFILES {

bool UpdateIniHighlightSettings() {
  const InputPrefsData& p = COMPDATA::InputPrefs;
  // Highlight is stored as the words True or False and the other two as numbers, and
  // ReadHighlightSettings parses each in its own form.
  std::string lines = std::string("Highlight= ") + (p.Highlight != 0 ? "True" : "False") + "\r\n";
  lines += "ReservoirDefault= " + DIALOG::PrintFormInteger(p.ReservoirDefault) + "\r\n";
  // This setting is taken from the menu check itself, as it has no field in the input preferences
  // used here.
  lines += "HotSpot= " + DIALOG::PrintFormInteger(PRIMARY::IsToolChecked(1714) ? -1 : 0) + "\r\n";
  std::string errorText;
  const int error = RewriteIniSection("[Highlight]", lines, errorText);
  if (error == 0) return true;
  COMMON::ShowMessage(
      "Error updating initialization file highlight and other settings. User updates not made. Error #" +
          std::to_string(error) + ": " + errorText,
      COMMON::kMsgInformation);
  return false;
}

void ReadHighlightSettings() {
  InputPrefsData& p = COMPDATA::InputPrefs;
  // Defaults come first, so a missing file, section or key leaves highlighting on, the reservoir
  // default at 0 and the hot spot off.
  p.Highlight = -1;
  p.ReservoirDefault = 0;
  bool hotSpot = false;
  READMOD::KeywordFile file;
  std::error_code ec;
  // The order matters: each test runs only if the one before it held, so a missing file is never
  // opened and keys are looked up only in a section that was loaded.
  if (std::filesystem::exists(GLOBAL::SettingsFilePath, ec) && OpenSettingsFile(file) &&
      READMOD::LoadSection(file, "[Highlight]") > 0) {
    std::string value;
    std::string detail;
    if (Value("Highlight", value, detail)) p.Highlight = CommonNumbers::ParseBooleanText(value) ? -1 : 0;
    ReadWhole("ReservoirDefault", p.ReservoirDefault, detail);
    if (Value("HotSpot", value, detail)) hotSpot = CommonNumbers::ParseIntegerValue(value) != 0;
  }
  // The Options menu's checks follow the options read.
  PRIMARY::SetToolCheck(1711, p.Highlight != 0);
  // This check is where the hot spot setting lives, and UpdateIniHighlightSettings reads it from
  // there. It is set even when nothing was read, which switches it off.
  PRIMARY::SetToolCheck(1714, hotSpot);
}

}  // namespace IOFILES
