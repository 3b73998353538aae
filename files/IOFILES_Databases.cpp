// The model's own database connections as text ("Number of Databases" and numbered "Database"
// lines), the user's default connections in the settings file, and the connecting of listed
// databases with its reports.
#include <filesystem>
#include <memory>
#include <system_error>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "files/READMOD_SectionKeys.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_OutputPrefs.h"
#include "model/CScenarioHost.h"
#include "model/CSettingsFileHost.h"
#include "model/VisualReportSettings.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "platform/ui/Form.h"

namespace IOFILES {

namespace {

constexpr const char* kConnectionsHeading = "[DATABASE CONNECTIONS]";
// More connections than any model could use: a larger count in a file is damage.
constexpr std::int32_t kMaxListedDatabases = 1000;

// A database found in a folder rather than through the list of available databases.
struct AddedDatabase {
  std::string path, description, parentFileName, parentDescription;
  // The kind passed on to the user's list: 1 engineering, 2 or 3 cost, 5 energy.
  std::int16_t code = 0;
};

// Gives extra text for the connection warnings while the model is still named UNTITLED, and an
// empty string otherwise. It starts with two line ends, so callers can append it to a message
// without a test.
std::string UntitledHint() {
  if (CommonStrings::ToUpper(GLOBAL::ModelFileName) != "UNTITLED") return {};
  return "\r\n\r\nTo eliminate this warning message set a new User Default on the Available Databases Tab in "
         "Database Manager window.";
}

// Both kinds of slash count as separators, so "data/steam.mcd" and "data\steam.mcd" both give
// "steam.mcd". A name without a folder comes back unchanged.
std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The current scenario's cost output file in the model's folder ("" when there is none).
std::string ScenarioOutputPath(std::string& fileName) {
  // Cleared first, so that after either return an empty fileName means there is no output file.
  // The caller tests the name separately from the path.
  fileName.clear();
  const CScenarioHost& scenarios = COMPDATA::ScenarioHost();
  const std::string name = scenarios.HasScenarioManager() ? scenarios.CurrentKBaseOutputFileName() : std::string();
  if (name.empty() || CommonStrings::IsTextUnspecified(name)) return {};
  fileName = name;
  return CommonFiles::BuildFilePath(fileName, CommonFiles::kModelFolder);
}

// Where a database not in the available list may lie: the open model's folder, then each
// database folder of the general preferences.
std::string SearchDatabaseFolders(const std::string& fileName) {
  std::vector<std::string> folders;
  if (!CommonStrings::IsTextUnspecified(GLOBAL::ModelFilePath) &&
      CommonStrings::ToUpper(GLOBAL::ModelFilePath) != "UNTITLED") {
    const std::size_t slash = GLOBAL::ModelFilePath.find_last_of("/\\");
    // A model path without a slash has no folder part, and then nothing is added for it.
    if (slash != std::string::npos) folders.push_back(GLOBAL::ModelFilePath.substr(0, slash));
  }
  const GeneralPrefsData& prefs = COMPDATA::GeneralPrefs;
  // The preference list is 1-based with slot 0 unused. Both its size and NumDatabases bound the
  // loop, so a count larger than the list cannot run past its end.
  for (std::size_t i = 1; i < prefs.Databases.size() && static_cast<std::int32_t>(i) <= prefs.NumDatabases; ++i) {
    if (!CommonStrings::IsTextUnspecified(prefs.Databases[i])) folders.push_back(prefs.Databases[i]);
  }
  // Folder order decides between files of the same name: the first folder holding one wins. An
  // empty result tells the caller that no folder had it.
  for (const std::string& folder : folders) {
    const std::string path = folder + "/" + fileName;
    if (CommonFiles::FileExists(path)) return path;
  }
  return {};
}

// Parses the line again, now with the path that was settled on, and hands the new object over to
// COMPDATA. The local pointer is empty afterwards, so a caller that needs the connection must
// fetch it from COMPDATA by its number.
void AddConnection(const std::string& line, const std::string& path) {
  auto connection = std::make_unique<CDatabaseObject>();
  connection->ParseDBInfo(line, path);
  COMPDATA::AddDatabaseConnection(std::move(connection));
}

// Enters the databases in the user's list and then shows them in a window. The five vectors run
// parallel, one element for each database, and must be filled together.
void ShowAddedDatabases(const std::vector<AddedDatabase>& added) {
  std::vector<std::string> paths, titles, parents, parentTitles;
  std::vector<std::int16_t> kinds;
  for (const AddedDatabase& a : added) {
    paths.push_back(a.path);
    titles.push_back(a.description);
    kinds.push_back(a.code);
    parents.push_back(a.parentFileName);
    parentTitles.push_back(a.parentDescription);
  }
  // This comes before the batch mode test, so the list is extended even when no window can be
  // shown.
  CUSTOM::AddToUserDatabaseList(static_cast<std::int16_t>(added.size()), paths, titles, kinds, parents, parentTitles);
  ui::Backend* backend = ui::CurrentBackend();
  if (GLOBAL::BatchMode || !backend) return;
  InfoForm form(*backend);
  form.setCaption("Databases Added");
  form.LBL_Header.setCaption("The following databases have been added:");
  if (form.HelpTopic == 0) form.HelpTopic = 511;
  // The empty first element fills slot 0 of a 1-based list, which is why the count passed below is
  // the size less one.
  std::vector<std::string> lines{std::string()};
  lines.push_back("These databases were not found in your available database list and were added.");
  lines.push_back("Choose Database Manager from the Database menu to add, remove or modify ");
  lines.push_back("available or connected databases.");
  lines.push_back("");
  for (const AddedDatabase& a : added) lines.push_back(a.path + " (" + a.description + ")");
  form.ShowDataWithArray(lines, static_cast<std::int16_t>(lines.size() - 1), false, true);
}

}  // namespace

// Writes the connections that belong to the model or user. Standard connections stand first in the
// numbering and are left out: with 5 connections of which 2 are standard, the count written is 3
// and the loop visits numbers 3 to 5.
void WriteDatabaseList(std::ostream& file) {
  const std::int32_t own = COMPDATA::NumDatabaseConnections - COMPDATA::NumStandardDatabaseConnections;
  file << "Number of Databases= " << DIALOG::PrintFormInteger(own < 0 ? 0 : own) << "\r\n";
  // The number runs on across the three groups, because the reader asks for Database1, Database2
  // and so on without regard to category.
  std::int32_t n = 0;
  // Engineering databases first, then cost databases, then energy databases.
  for (const std::vector<std::int16_t>& categories :
       {std::vector<std::int16_t>{1}, std::vector<std::int16_t>{2, 3}, std::vector<std::int16_t>{5}}) {
    for (std::int32_t i = COMPDATA::NumStandardDatabaseConnections + 1; i <= COMPDATA::NumDatabaseConnections; ++i) {
      const CDatabaseObject* connection = COMPDATA::Connection(i);
      if (!connection) continue;
      for (std::int16_t category : categories) {
        if (connection->DBCategory != category) continue;
        // The number goes up only when a line is written. If connection 3 is an energy database
        // and connection 4 an engineering one, number 4 is written as Database1 and number 3
        // follows as Database2.
        file << "Database" << ++n << "= " << connection->BuildDBString() << "\r\n";
      }
    }
  }
}

// Saves the current connections as the user's defaults, in the same line format as a model's own
// list, so ConnectModelDatabases can read both.
bool WriteDatabaseConnections() {
  std::ostringstream lines;
  WriteDatabaseList(lines);
  return UpdateIniSection("[Database Connections]", lines.str(),
                          "Error updating initialization file database connections. User updates not made. Error #");
}

// Connects the databases listed in the section that READMOD holds at the time of the call, so the
// caller must have loaded that section first. A database that cannot be found is reported and
// skipped while the rest are still connected; false is returned for damage in the section itself.
bool ConnectModelDatabases(std::int16_t strictness, std::string& text) {
  // The section's lines are read before the built-in list is rebuilt (which reads files too).
  std::vector<std::string> names, values;
  READMOD::CopySectionEntries(names, values);
  CUSTOM::ReadDatabaseList();
  // Puts the saved entries back for the key lookups below. The lists are 1-based, so their entry
  // count is the size less one.
  READMOD::LoadSectionEntries(static_cast<std::int32_t>(names.size()) - 1, names, values);

  READMOD::SectionKeys keys(strictness, text);
  std::int32_t count = 0;
  // A missing count ends the reading only if the key reader says to stop. Otherwise count stays 0
  // and no database lines are read.
  if (!keys.Whole("Number of Databases", count) && keys.Stopped()) return false;
  if (count < 0) count = 0;
  if (count > kMaxListedDatabases) {
    // The caller reports this text, so it names the damaged key.
    text = "Number of Databases";
    return false;
  }
  std::vector<AddedDatabase> added;
  for (std::int32_t j = 1; j <= count; ++j) {
    std::string line;
    if (!keys.Get("Database" + std::to_string(j), line)) {
      if (keys.Stopped()) return false;
      // A gap in the numbering is passed over: with Database2 missing, Database3 is still read.
      continue;
    }
    CDatabaseObject database;
    // This first parse serves to learn the category, description and file name. The real path is
    // not known yet, hence "None".
    database.ParseDBInfo(line, "None");
    std::string path;
    bool fromList = true;
    // Category 4 is tied to the current scenario's cost output rather than to an available
    // database. If the stored file name matches that output, the path is taken whether or not the
    // file exists. Otherwise the scenario's output stands in for it if it exists, and if not the
    // connection is made with the path "None".
    if (database.DBCategory == 4) {
      std::string outputName;
      const std::string outputPath = ScenarioOutputPath(outputName);
      if (!outputName.empty() && CommonStrings::ToUpper(FileNamePart(database.FileName)) ==
                                     CommonStrings::ToUpper(outputName)) {
        path = outputPath;
      } else {
        path = !outputPath.empty() && CommonFiles::FileExists(outputPath) ? outputPath : "None";
      }
    } else if (const std::string known = CUSTOM::GetCostDatabaseFileName(database.Description);
               !CommonStrings::IsTextUnspecified(known)) {
      // The available list is searched by description, so the path in that list is used even when
      // the stored line names another folder.
      path = known;
    } else {
      fromList = false;
      // The stored folder is ignored and only the file name is looked for, which lets a model work
      // after it was moved together with its databases.
      path = SearchDatabaseFolders(FileNamePart(database.FileName));
      if (path.empty()) {
        COMMON::Beep();
        COMMON::ShowMessage(database.Description + " - is not an available database." +
                                " Could not connect to database." + UntitledHint(),
                            COMMON::kMsgExclamation);
        continue;
      }
      AddedDatabase a;
      a.path = path;
      a.description = database.Description;
      // Categories 1 and 5 keep their number. For the others the path decides, whatever its case:
      // "plant.mcd" gives 3, while a path without ".MCD" gives 2.
      a.code = database.DBCategory == 1   ? 1
               : database.DBCategory == 5 ? 5
               : CommonStrings::ToUpper(path).find(".MCD") != std::string::npos ? 3
                                                                                 : 2;
      a.parentFileName = database.DBParentFileName;
      a.parentDescription = database.DBParentDesc;
      added.push_back(a);
    }
    AddConnection(line, path);
    // The connection just added has the highest number, so this fetches the object made by
    // AddConnection.
    const CDatabaseObject* connection = COMPDATA::Connection(COMPDATA::NumDatabaseConnections);
    if (fromList && connection && connection->DBCategory == 2 && connection->DBParentFileName == "None") {
      // A cost database without its engineering database cannot be used.
      COMPDATA::DatabaseConnections.resize(static_cast<std::size_t>(COMPDATA::NumDatabaseConnections));
      --COMPDATA::NumDatabaseConnections;
      COMMON::Beep();
      COMMON::ShowMessage("Could not connect to database.\r\n\r\n" + database.Description +
                              " cost database does not have an available engineering database.\r\n"
                              "It was looking for the following database description.\r\n          " +
                              database.DBParentDesc + UntitledHint(),
                          COMMON::kMsgExclamation);
    }
  }
  // Shown after the loop, so one window covers all databases that were added.
  if (!added.empty()) ShowAddedDatabases(added);
  return keys.Finish();
}

// Connects the user's default databases. The built-in list is read on each way out, here directly
// or inside ConnectModelDatabases, so it is available even when nothing gets connected.
void Read_INI_Database() {
  READMOD::KeywordFile file;
  std::error_code ec;
  // Noted before the opening attempt, because a failed opening alone does not tell a missing file
  // from an unreadable one.
  const bool present = std::filesystem::exists(GLOBAL::SettingsFilePath, ec);
  if (!OpenSettingsFile(file)) {
    // No settings file yet is a first start; one that cannot be read is said so.
    CUSTOM::ReadDatabaseList();
    if (present) {
      COMMON::Beep();
      COMMON::ShowMessage("Error reading " + GLOBAL::SettingsFilePath + " [Database Connections] section. No databases connected.\r\n" +
                              SettingsFileOpeningText(),
                          COMMON::kMsgExclamation);
    }
    return;
  }
  if (READMOD::LoadSection(file, kConnectionsHeading) == 0) {
    CUSTOM::ReadDatabaseList();
    return;
  }
  std::string text;
  // Text can be left behind even when the result is true, so either sign of trouble leads to the
  // report.
  if (!ConnectModelDatabases(0, text) || !text.empty()) DIALOG::ReportFileReadError(text);
}

}  // namespace IOFILES

// The settings file as the windows below the file layer reach it.
namespace {

// Lets code that knows only the CSettingsFileHost interface call the IOFILES functions without
// depending on this layer. Each method forwards its call and keeps no state of its own.
class SettingsFileHost : public CSettingsFileHost {
 public:
  bool ReadSolutionPreferences(SolutionControlData& record) override { return IOFILES::ReadSolutionPreferences(record); }
  bool UpdateIniSolutionPreferences() override { return IOFILES::UpdateIniSolutionPreferences(); }
  bool WriteDatabaseConnections() override { return IOFILES::WriteDatabaseConnections(); }
  void Read_INI_Database() override { IOFILES::Read_INI_Database(); }
  // Maps a section number to the reader for it; 5 runs two readers, and a number not listed does
  // nothing. Messages the readers leave in text are not passed on to the caller.
  void ReadDatabasePreferenceSection(std::int16_t section) override {
    std::string text;
    switch (section) {
      case 4:
        IOFILES::OutputPreferencesData(false, COMPDATA::OutputControl, text);
        break;
      case 5:
        IOFILES::ReadWorkspacePreferences(0, text);
        IOFILES::ReadSymbolPreferences(0, text);
        break;
      case 6:
        IOFILES::ReadToolboxPreferences(0, text);
        break;
      case 7:
        IOFILES::ReadParameterPreferences(0, text);
        break;
      case 8:
        IOFILES::ReadUnitPreferences(0, text);
        break;
      case 9:
        IOFILES::ReadModelDataPreferences(0, text);
        break;
      case 10: {
        // Read into a copy: a damaged setting leaves the report settings as they were.
        VisualReportPrefsData loaded = GRAPHICS::VisualReportPrefs;
        if (IOFILES::VisualReportSettingsData(0, loaded, "", text)) GRAPHICS::VisualReportPrefs = std::move(loaded);
        break;
      }
      default:
        break;
    }
  }
  void CheckBackupLocations(int searchPathEntry) override { IOFILES::CheckBackupLocations(searchPathEntry); }
};

// The host keeps a pointer to this object, so it has static lifetime. It is declared before the
// flag below because objects in one file are initialised in the order of their declaration.
SettingsFileHost settingsFileHost;
// The comma expression exists for its side effect: initialising the constant installs the host,
// with no explicit call from elsewhere.
[[maybe_unused]] const bool settingsFileHostInstalled = (SettingsFile::SetHost(&settingsFileHost), true);

}  // namespace
