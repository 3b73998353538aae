// Superfiles: a model file packed with the sections of the database files it uses, and the
// extraction of such a file on another computer.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/windows/Browser.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "files/VERSION.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/JctTypes.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/DIALOG_SuperFile.h"

namespace DIALOG {

namespace {

constexpr const char* kSuperCrLf = "\r\n";
constexpr std::int16_t kSuperFirstJctType = 1;
constexpr std::int16_t kSuperLastJctType = 27;

// One database file the superfile carries.
struct SuperDatabase {
  std::string description;
  // 1 is an engineering database and 2 a cost database; WriteSuperfile writes these two categories
  // and no other.
  std::int16_t category = 1;
  std::string fileName;
  // Section numbers counted from 1, without duplicates, in the order in which they will be copied.
  std::vector<std::int16_t> sections;
};

// Merges the sections a connection uses into the entry, so it can be called once for each
// connection to the same database. With 2 already listed and a connection marking 2 and 5, the
// entry ends with 2 and 5.
void SuperAddUsedSections(SuperDatabase& entry, const CDatabaseObject& connection) {
  for (std::int16_t s = 1; s <= CDatabaseObject::NumberOfFields; ++s) {
    const std::int16_t mark = connection.DBField(s);
    // Marks 1 and 2 both count as used; other values leave the section out of the superfile.
    if (mark != 1 && mark != 2) continue;
    bool known = false;
    for (std::int16_t have : entry.sections) known = known || have == s;
    if (!known) entry.sections.push_back(s);
  }
}

// Compares without regard to case or outer blanks, so "Pumps " equals "PUMPS". Descriptions, paths
// and the untitled model name all go through it.
bool SuperSameText(const std::string& a, const std::string& b) {
  return CommonStrings::ToUpper(CommonStrings::TrimBlanks(a)) == CommonStrings::ToUpper(CommonStrings::TrimBlanks(b));
}

// The databases the model uses: the Local User Database first, then every connection the model
// stores, found among its connections or the available lists by description.
std::vector<SuperDatabase> SuperCollectDatabases() {
  std::vector<SuperDatabase> found;
  // This entry is added even if no section is marked; WriteSuperfile later passes over entries
  // with an empty section list.
  if (const CDatabaseObject* local = COMPDATA::Connection(2)) {
    SuperDatabase entry;
    entry.description = local->Description;
    entry.category = local->DBCategory;
    entry.fileName = local->FileName;
    SuperAddUsedSections(entry, *local);
    found.push_back(entry);
  }
  // The connections of the open model, then those every scenario keeps in its own lines (a child
  // scenario may connect a database its parent does not).
  std::vector<std::string> connections;
  {
    // The connections are taken from the text the model would save: it is written to a string,
    // given a heading so that LoadSection can find it, and read back by key.
    std::ostringstream stored;
    IOFILES::WriteDatabaseList(stored);
    READMOD::KeywordFile lines;
    lines.LoadText("[DATABASES]\r\n" + stored.str());
    READMOD::LoadSection(lines, "[DATABASES]");
    int position = 0;
    std::string value, message;
    READMOD::GetSectionValue("Number of Databases", position, value, message);
    // A missing key gives position below 1 and so a count of 0. Text that is not a number also
    // gives 0, and the loop does not run.
    const long count = position >= 1 ? std::strtol(value.c_str(), nullptr, 10) : 0;
    for (long k = 1; k <= count && k <= 10000; ++k) {
      READMOD::GetSectionValue("Database" + std::to_string(k), position, value, message);
      if (position >= 1) connections.push_back(value);
    }
  }
  if (COMPDATA::ScenarioManager) {
    for (std::int16_t i = 1; i <= COMPDATA::ScenarioManager->NumScenarios(); ++i) {
      const CScenarioLineSet& lines = COMPDATA::ScenarioManager->Scenario(i)->DBLines;
      for (std::int32_t n = 1; n <= lines.Count(); ++n) {
        const std::string name = CommonStrings::ToUpper(CommonStrings::TrimBlanks(lines.Names[static_cast<std::size_t>(n)]));
        // Accepts the word followed by digits alone: "Database12" passes, while "Database" and
        // "Databases" do not. The index 8 is the length of the word.
        if (name.rfind("DATABASE", 0) != 0 || name.size() == 8 ||
            name.find_first_not_of("0123456789", 8) != std::string::npos)
          continue;
        connections.push_back(lines.Values[static_cast<std::size_t>(n)]);
      }
    }
  }
  // The available lists are fetched at most once, and only when a database is not found among the
  // connections.
  bool listsFetched = false;
  std::int16_t engCount = 0, costCount = 0;
  std::vector<std::string> engPaths, engTitles, costPaths, costTitles, parents, parentTitles;
  std::vector<std::int16_t> engLevels, costKinds, costLevels;
  for (const std::string& value : connections) {
    CDatabaseObject database;
    database.ParseDBInfo(value, "None");
    // A child's line that drops a parent's database carries no database.
    if (database.DBDeletedFlag) continue;
    // Points into the vector, which may move its elements when it grows. It is therefore set again
    // after the push_back below and not kept for the next connection.
    SuperDatabase* entry = nullptr;
    for (SuperDatabase& e : found) {
      if (SuperSameText(e.description, database.Description)) entry = &e;
    }
    if (entry == nullptr) {
      SuperDatabase fresh;
      fresh.description = database.Description;
      fresh.category = database.DBCategory;
      // A database that is already connected gives its file name directly, so the available lists
      // need not be searched.
      if (const std::int16_t index = CUSTOM::FindCostDBIndex(database.Description); index > 0) {
        const CDatabaseObject* connection = COMPDATA::Connection(index);
        fresh.description = connection->Description;
        fresh.category = connection->DBCategory;
        fresh.fileName = connection->FileName;
      } else if (database.DBCategory == 1 || database.DBCategory == 2) {
        if (!listsFetched) {
          CUSTOM::ListDatabaseFiles(1, engCount, engPaths, engTitles, engLevels);
          CUSTOM::ListCostDatabases(costCount, costPaths, costKinds, costTitles, parents, parentTitles, costLevels);
          listsFetched = true;
        }
        const auto& titles = database.DBCategory == 1 ? engTitles : costTitles;
        const auto& paths = database.DBCategory == 1 ? engPaths : costPaths;
        // Titles and paths belong together by index, and the double bound keeps the index valid in
        // both.
        for (std::size_t i = 0; i < titles.size() && i < paths.size(); ++i) {
          if (SuperSameText(titles[i], database.Description)) {
            fresh.fileName = paths[i];
            break;
          }
        }
      }
      // Without a file name there is nothing to copy, so the database is left out. A later
      // connection with the same description is looked up again.
      if (fresh.fileName.empty() || CommonStrings::IsTextUnspecified(fresh.fileName)) continue;
      found.push_back(fresh);
      entry = &found.back();
    }
    // Runs for new and known entries alike, so sections used by different scenarios add up in one
    // entry.
    SuperAddUsedSections(*entry, database);
  }
  return found;
}

// Prefers the open model's own name. An unnamed or "Untitled" model takes the superfile's name
// with the extension changed, so "plant.QSF" gives "plant.qrl"; a name without that extension is
// kept as it is.
std::string SuperModelName(const std::string& superfilePath) {
  if (!GLOBAL::ModelFileName.empty() && !SuperSameText(GLOBAL::ModelFileName, "Untitled")) {
    return GLOBAL::ModelFileName;
  }
  std::string name = CommonFiles::GetFileNameOfPath(superfilePath);
  const std::size_t at = CommonStrings::ToUpper(name).find(".QSF");
  if (at != std::string::npos) name.replace(at, 4, ".qrl");
  return name;
}

// The text after "marker" up to, but not including, the line's last character, trimmed.
std::string SuperMarkerValue(const std::string& line, const std::string& marker) {
  const std::size_t at = CommonStrings::ToUpper(line).find(CommonStrings::ToUpper(marker));
  if (at == std::string::npos) return std::string();
  // For "[Model File Name:: a.qrl]" the marker ends at 18 and the line has 25 characters, so 6 are
  // taken and trimmed to "a.qrl". The size test below keeps the length from going under zero.
  const std::size_t start = at + marker.size();
  if (line.size() <= start) return std::string();
  return CommonStrings::TrimBlanks(line.substr(start, line.size() - 1 - start));
}

// An empty folder gives the bare name, and a folder that already ends in either kind of slash gets
// no second one.
std::string SuperJoin(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  const char last = folder.back();
  return (last == '/' || last == '\\') ? folder + name : folder + "/" + name;
}

bool SuperWriteFile(const std::string& path, const std::string& text) {
  // Binary mode keeps the CR LF pairs in the text from being translated, and an existing file is
  // replaced.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << text;
  return static_cast<bool>(out);
}

// Buttons 3 offers Yes, No and Cancel, and 4 offers Yes and No. The answers are 6 for Yes, 7 for
// No and 2 for Cancel.
int SuperAsk(const std::string& text, int buttons) { return COMMON::ShowMessageBox(text, COMMON::kMsgQuestion + buttons); }

}  // namespace

// WriteSuperfile puts this on the first line and OpenSuperfile looks for it there after changing
// that line to upper case, so the text must stay in upper case.
std::string SuperfileTitleLine() {
  return CommonStrings::ToUpper(VERSION::GetVersionText(6)) + " SUPERFILE";
}

// Appends one block for each heading found in the database. Section 2 is spread over one heading
// per junction type, while any other section has a single heading.
void CopyDatabaseSection(std::int16_t sectionIndex, READMOD::KeywordFile& database, std::string& superfile) {
  std::vector<std::string> headings;
  if (sectionIndex == 2) {
    for (std::int16_t type = kSuperFirstJctType; type <= kSuperLastJctType; ++type) {
      const std::string heading = JctTypes::GetCustomHeader(type);
      // Types whose header is empty or not in brackets have no section of their own to look for.
      if (!heading.empty() && heading[0] == '[') headings.push_back(heading);
    }
  } else {
    headings.push_back(CDatabaseObject::GetDBSectionHeader(sectionIndex));
  }
  for (const std::string& heading : headings) {
    int status = 0;
    // The search leaves the reader just below the heading, where the copy starts. A heading the
    // file lacks is passed over without an error.
    READMOD::FindSectionHeading(database, heading, status);
    if (status != 0) continue;
    // The line with a single blank separates this block from the one before, since a section ends
    // at its first blank line.
    superfile += std::string(" ") + kSuperCrLf + heading + kSuperCrLf;
    std::string line;
    while (database.ReadLine(line)) {
      // The blank line itself is not copied; the next block writes its own separator.
      if (CommonStrings::TrimBlanks(line).empty()) break;
      superfile += line + kSuperCrLf;
    }
  }
}

// Builds the whole file in memory: title, model between its name and end markers, then each
// database between markers of the same kind. OpenSuperfile reads in this order, so markers and
// order must change in both places.
bool WriteSuperfile(const std::string& path) {
  const std::string modelName = SuperModelName(path);
  std::string text = SuperfileTitleLine() + kSuperCrLf;
  text += "[Model File Name:: " + modelName + "]" + kSuperCrLf;
  text += BuildModelText(0, true);
  text += "[End Of File Name:: " + modelName + "]" + kSuperCrLf;
  const std::vector<SuperDatabase> databases = SuperCollectDatabases();
  // Two passes put the engineering databases ahead of the cost databases, whatever order they were
  // collected in.
  for (std::int16_t category = 1; category <= 2; ++category) {
    for (const SuperDatabase& db : databases) {
      if (db.category != category || db.sections.empty()) continue;
      READMOD::KeywordFile file;
      // A database that cannot be opened is left out, and the superfile is still written.
      if (!file.Open(db.fileName)) continue;
      const std::string name = CommonFiles::GetFileNameOfPath(db.fileName);
      text += std::string(" ") + kSuperCrLf;
      text += (category == 1 ? "[Engineering Database File Name:: " : "[Cost Database File Name:: ") + name + "]" +
              kSuperCrLf;
      // The first line of a database file is its description. It goes directly below the marker,
      // because OpenSuperfile takes the line after the marker as the description.
      std::string first;
      file.SetNextLine(0);
      file.ReadLine(first);
      text += first + kSuperCrLf + " " + kSuperCrLf;
      for (std::int16_t section : db.sections) CopyDatabaseSection(section, file, text);
      text += "[End Of File Name:: " + name + "]" + kSuperCrLf;
      file.Close();
    }
  }
  return SuperWriteFile(path, text);
}

void CreateSuperfile() {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  ui::FileDialogRequest request = FileDialogRequests::SaveAs(
      "Create " + GLOBAL::ProductNameVersion + " Superfile", "Rurevuv Superfile (*.qsf)|*.qsf", "qsf");
  const ui::FileDialogResult chosen = backend->services().fileDialog(request);
  // A cancelled dialog or an empty name ends here, before any file is written.
  if (chosen.cancelled || chosen.fileName.empty()) return;
  backend->services().setMousePointer(ui::MousePointer::Hourglass);
  WriteSuperfile(chosen.fileName);
  backend->services().setMousePointer(ui::MousePointer::Default);
}

// Gives the explanation for an action code set during extraction. The line breaks matter, as
// SuperShowReport splits the text into separate list lines; an unknown code gives an empty text.
std::string SuperfileReportText(std::int16_t action) {
  switch (action) {
    case 1: return "These files were NOT extracted from the Superfile";
    case 2:
      return "These files were extracted and will be added, if necessary, to the Available\n"
             "Databases when the model file is opened.";
    case 3:
      return "These files were extracted and the Available Database List was changed to\n"
             "use the new ones. Other model files which were using the original files will\n"
             "also now use the new files. If the data is different between the two versions\n"
             "of the database, the model results will now be based on the extracted database.\n"
             "You can use the Database Manager to change which file is used.";
    case 4:
      return "These files were extracted, however they also exist as Available Database\n"
             "files in some other folder, as shown in the Database Manager. The model file\n"
             "will NOT use the files that were extracted (it will use the ones listed in the\n"
             "Database Manager. To use the files that were extracted, remove the other\n"
             "references and add the new file using the Database Manager.";
    case 5:
      return "This file was the Local User Database saved in the Superfile.\n"
             "Since only one Local User Database can exist, it has been renamed.\n"
             "There may be duplicate data in this file and your Local User Database\n"
             "That can be removed using the Database Manager.";
    default: return std::string();
  }
}

namespace {

struct SuperExtraction {
  std::string fileName, target, description;
  // Place in the available lists, counted from 1: positive for engineering, negative for cost, 0
  // for no match. The third cost database is -3.
  std::int16_t match = 0;
  // Stays 0 until the outcome is known, then holds one of the codes 1 to 5 that
  // SuperfileReportText explains.
  std::int16_t action = 0;
};

// The conflict box: 3 change the Database Manager, 4 extract only, 0 skip.
std::int16_t SuperAskConflict(const std::string& description, bool targetExists) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return 0;
  std::string text = "The database '" + description + "' already exists as an Available Database.";
  if (targetExists) {
    text += " Additionally, a file with the same name also exists in the folder were the Superfile is being extracted "
            "that is NOT listed as an Available Database and, therefore, no data is being used from the file.";
  }
  text += " You can choose to change the Database Manager to use the extracted file (which may effect other models "
          "that use the database).";
  text += targetExists ? " You can also just extract the file (overwriting  the existing one) but when this model is "
                         "opened it will use the database listed in the Database Manager."
                       : " You can also just extract the file but when this model is opened it will use the database "
                         "listed in the Database Manager.";
  text += "\n\nWhat action should be taken?";
  GeneralOptionsForm box(*backend);
  box.load();
  box.setCaption("Superfile Database Conflict");
  box.SetShowCancel(0);
  box.SetShowRemember(0);
  box.SetHelpID(2524);
  box.LBL_GeneralOptions.setCaption(text);
  box.NumOptions = 3;
  box.OPT_GeneralOptions[0].setCaption("Change Database Manager to use this file");
  box.OPT_GeneralOptions[1].setCaption("Extract the file but don't change the Database Manager");
  box.OPT_GeneralOptions[2].setCaption("Skip this file");
  // The first choice is preselected, so accepting the box unchanged means changing the Database
  // Manager.
  box.OPT_GeneralOptions[0].setValue(true);
  box.ArrangeForm(true);
  box.SetTimer();
  COMMON::Beep();
  backend->services().setMousePointer(ui::MousePointer::Default);
  box.show(ui::Modal);
  // Cancelling and the third option both leave 0, which the caller treats as skipping the file.
  // The choice is read before the box is unloaded.
  std::int16_t action = 0;
  if (box.CancelProp == 0) {
    if (box.OptChosen == 0) action = 3;
    if (box.OptChosen == 1) action = 4;
  }
  box.unload();
  return action;
}

bool SuperAskOverwrite(const std::string& description) {
  return SuperAsk("The database '" + description + "' already exists in the folder. Do you want to overwrite it?", 4) ==
         6;
}

void SuperShowReport(const std::vector<SuperExtraction>& records) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend || records.empty()) return;
  // The list starts with an empty element 0 because the lines are counted from 1; the last index,
  // size minus one, is what the form is given.
  std::vector<std::string> lines{std::string()};
  // Groups appear from code 5 down to 1, so renamed and conflicting files come before plain
  // extractions and skipped files. Codes without a record get no heading.
  for (std::int16_t action : {5, 4, 3, 2, 1}) {
    bool any = false;
    for (const SuperExtraction& r : records) any = any || r.action == action;
    if (!any) continue;
    std::istringstream group(SuperfileReportText(action));
    for (std::string line; std::getline(group, line);) lines.push_back(line);
    lines.emplace_back(" ");
    for (const SuperExtraction& r : records) {
      if (r.action == action) lines.push_back(r.fileName + "  [" + r.description + "]");
    }
    lines.push_back(std::string(140, '-'));
    lines.emplace_back();
  }
  InfoForm form(*backend);
  form.load();
  form.setCaption("Superfile Extraction Report");
  form.LBL_Header.setCaption("Database File Extraction Status:");
  form.ShowDataWithArray(lines, static_cast<std::int16_t>(lines.size() - 1), false, false);
  form.ShowData();
  form.unload();
}

}  // namespace

// Checks the title, finds the model name, writes or reuses the model file, extracts the databases,
// then opens the model. The file is read once from top to bottom, so each stage depends on where
// the one before left the reader. True means the open was started, not that it succeeded.
bool OpenSuperfile() {
  // Passing an error code makes the folder calls report failure through it instead of throwing.
  std::error_code ignored;
  const std::filesystem::path remembered = std::filesystem::current_path(ignored);
  auto restore = [&] { std::filesystem::current_path(remembered, ignored); };
  READMOD::KeywordFile super;
  std::string line;
  if (!super.Open(GLOBAL::ModelFilePath) || !super.ReadLine(line) ||
      CommonStrings::ToUpper(CommonStrings::TrimBlanks(line)).find(SuperfileTitleLine()) == std::string::npos) {
    COMMON::ShowMessageBox("Input file is not a " + GLOBAL::ProductName + " Superfile.", COMMON::kMsgInformation);
    return false;
  }
  std::string modelName;
  bool markerFound = false;
  // Stops just below the marker, where the model text begins; the copy further down relies on that
  // position.
  while (super.ReadLine(line)) {
    if (CommonStrings::ToUpper(line).find("[MODEL FILE NAME::") != std::string::npos) {
      modelName = SuperMarkerValue(line, "[Model File Name::");
      markerFound = true;
      break;
    }
  }
  // A model name is a file name: a name that climbs out of the chosen folder is refused.
  if (!markerFound || modelName.empty() || modelName.find_first_of("/\\:") != std::string::npos ||
      modelName == "." || modelName == "..") {
    COMMON::ShowMessageBox("Error Reading " + GLOBAL::ProductName + " Superfile.\nCan't find " + GLOBAL::ProductName +
                               " model file name.",
                           COMMON::kMsgInformation);
    restore();
    return false;
  }
  // The current folder is the one the Open dialog was left in: the superfile's own folder (the
  // process's working folder is seldom that on this platform).
  const std::filesystem::path superFolder = std::filesystem::path(GLOBAL::ModelFilePath).parent_path();
  // A path without a folder part falls back to the process's working folder.
  const std::string current = superFolder.empty() ? remembered.string() : superFolder.string();
  std::string folder;
  // Yes writes the model file, No goes on with a model file of that name in the superfile's
  // folder, and Cancel ends the whole operation.
  const int create =
      SuperAsk("Do you want to create the " + GLOBAL::ProductName + " model file (" + modelName + ")?", 3);
  if (create == 2) return false;
  const std::string browsePrompt = "Choose a folder to place extracted files";
  if (create == 7) {
    // The model text stays unread here, and the extraction loop later runs past it to the first
    // database marker. The folder also stays empty, so it is asked for if databases are extracted.
    GLOBAL::ModelFilePath = SuperJoin(current, modelName);
    GLOBAL::ModelFileName = modelName;
  } else {
    folder = Browser::BrowseForFolder(1, browsePrompt, current);
    if (folder.compare(0, 3, "*/*") == 0) return false;
    GLOBAL::ModelFilePath = SuperJoin(folder, modelName);
    GLOBAL::ModelFileName = modelName;
    if (CommonFiles::FileExists(GLOBAL::ModelFilePath) &&
        SuperAsk("The model file exists already. Overwrite it?", 4) != 6) {
      restore();
      return false;
    }
    std::string model;
    // Copying also moves the reader past the model, so the extraction loop starts at the
    // databases.
    CommonFiles::CopyLinesUntil(super, model, "[End Of File Name::");
    if (!SuperWriteFile(GLOBAL::ModelFilePath, model)) {
      COMMON::ShowMessageBox("The path to the model file is invalid.", COMMON::kMsgInformation);
      return false;
    }
  }

  std::vector<SuperExtraction> records;
  bool extracting = SuperAsk("Do you want to extract the database files?", 4) == 6;
  if (extracting && folder.empty()) {
    folder = Browser::BrowseForFolder(1, browsePrompt, current);
    // Without a folder only the extraction is dropped; the model is still opened.
    if (folder.compare(0, 3, "*/*") == 0) extracting = false;
  }
  std::int16_t engCount = 0, costCount = 0;
  std::vector<std::string> engPaths, engTitles, costPaths, costTitles, parents, parentTitles;
  std::vector<std::int16_t> engLevels, costKinds, costLevels;
  bool listsFetched = false;
  bool listsChanged = false;
  while (extracting && super.ReadLine(line)) {
    CommonStrings::TrimBlanksInPlace(line);
    // The engineering and cost markers both contain this text and the end marker does not, so one
    // test finds every database start. Lines of databases that were not extracted are passed over
    // here too.
    if (CommonStrings::ToUpper(line).find("DATABASE FILE NAME::") == std::string::npos) continue;
    if (!listsFetched) {
      CUSTOM::ListDatabaseFiles(2, engCount, engPaths, engTitles, engLevels);
      CUSTOM::ListCostDatabases(costCount, costPaths, costKinds, costTitles, parents, parentTitles, costLevels);
      listsFetched = true;
    }
    SuperExtraction record;
    record.fileName = SuperMarkerValue(line, "Database File Name::");
    if (record.fileName.empty() || record.fileName.find_first_of("/\\:") != std::string::npos ||
        record.fileName == "." || record.fileName == "..") {
      continue;  // a name that would leave the chosen folder is never written
    }
    record.target = SuperJoin(folder, record.fileName);
    bool exists = CommonFiles::FileExists(record.target);
    std::string description;
    // This takes the description out of the stream, so it has to be put back as the first line of
    // the extracted file.
    super.ReadLine(description);
    record.description = CommonStrings::TrimBlanks(description);
    std::string registered;
    // Engineering titles are searched before cost titles, and the first match stops both loops.
    // The path kept with the match tells later whether it is the very same file.
    for (std::size_t i = 0; i < engTitles.size() && record.match == 0; ++i) {
      if (SuperSameText(engTitles[i], record.description)) {
        record.match = static_cast<std::int16_t>(i + 1);
        registered = engPaths[i];
      }
    }
    for (std::size_t i = 0; i < costTitles.size() && record.match == 0; ++i) {
      if (SuperSameText(costTitles[i], record.description)) {
        record.match = static_cast<std::int16_t>(-static_cast<int>(i + 1));
        registered = costPaths[i];
      }
    }
    bool extract = false;
    // The first engineering entry is the Local User Database, which must not be replaced, so the
    // copy gets another file name and description.
    if (record.match == 1) {
      const std::size_t dot = record.fileName.find('.');
      // Cuts at the first dot, so "user.dat" becomes "user_Ext.dat"; a name without a dot is kept
      // whole before the ending.
      record.fileName = record.fileName.substr(0, dot) + "_Ext.dat";
      record.target = SuperJoin(folder, record.fileName);
      // The target has changed, so the earlier answer about an existing file no longer applies.
      exists = CommonFiles::FileExists(record.target);
      const std::string base = record.description + " EXTRACTED";
      std::string renamed = base;
      // Tries the plain name, then numbers from 2: if "X EXTRACTED" is taken, "X EXTRACTED #2" is
      // tried next. A title that belongs to the target file itself does not count as taken.
      for (int n = 2; n < 10000; ++n) {
        bool taken = false;
        for (std::size_t i = 0; i < engTitles.size(); ++i) {
          taken = taken || (SuperSameText(engTitles[i], renamed) && !SuperSameText(engPaths[i], record.target));
        }
        if (!taken) break;
        renamed = base + " #" + std::to_string(n);
      }
      record.description = renamed;
      record.action = 5;
      extract = SuperAsk("A copy of the Local User Database is part of the Superfile. Since there can only be one "
                         "copy of the Local User Database, the file will be renamed '" +
                             record.fileName + "'. The database description will also be changed to '" + renamed +
                             "'. Do you want to change this file and save it?",
                         4) == 6;
      if (extract && exists) extract = SuperAskOverwrite(record.description);
    } else if (record.match != 0) {
      // Paths are normalised as text before comparing, so "db/../db/a.dat" and "db/a.dat" count as
      // one file.
      const bool sameFile = exists && SuperSameText(std::filesystem::path(registered).lexically_normal().string(),
                                                    std::filesystem::path(record.target).lexically_normal().string());
      if (!sameFile) {
        record.action = SuperAskConflict(record.description, exists);
        extract = record.action != 0;
      } else {
        // The list already points at this file, so only overwriting has to be agreed and the list
        // stays as it is.
        extract = SuperAskOverwrite(record.description);
      }
    } else {
      // An unknown database is extracted without a question unless a file of that name is in the
      // way.
      extract = !exists || SuperAskOverwrite(record.description);
    }
    if (extract) {
      // The renamed local copy starts with its new description, while the others keep the one from
      // the superfile.
      std::string body = (record.action == 5 ? record.description : CommonStrings::TrimBlanks(description)) + kSuperCrLf;
      CommonFiles::CopyLinesUntil(super, body, "[End Of File Name::");
      if (!SuperWriteFile(record.target, body)) extract = false;
    }
    if (!extract) {
      // Covers refusals and failed writes alike. Replacing a code 3 or 5 also keeps the list
      // changes below from pointing at a file that was not written.
      record.action = 1;
    } else if (record.action == 0) {
      record.action = 2;
    }
    if (record.action == 3) {
      auto& paths = record.match > 0 ? engPaths : costPaths;
      auto& levels = record.match > 0 ? engLevels : costLevels;
      // Turns either sign into an index from 0: 3 and -3 both give 2, in the engineering and the
      // cost list.
      const std::size_t index = static_cast<std::size_t>(record.match > 0 ? record.match : -record.match) - 1;
      if (index < paths.size() && index < levels.size()) {
        paths[index] = record.target;
        levels[index] = 4;
        listsChanged = true;
      }
    } else if (record.action == 5) {
      // Path, title and level are added together because the lists are read by a common index.
      engPaths.push_back(record.target);
      engTitles.push_back(record.description);
      engLevels.push_back(4);
      listsChanged = true;
    }
    records.push_back(record);
  }
  super.Close();
  // The user's list is rewritten only when an entry changed. The energy list is fetched first
  // because the write takes all three lists, though extraction does not alter it.
  if (listsChanged) {
    CUSTOM::DatabaseListEntries engineering, cost, energy;
    engineering.Paths = engPaths;
    engineering.Levels = engLevels;
    cost.Paths = costPaths;
    cost.Levels = costLevels;
    cost.ParentPaths = parents;
    cost.ParentDescriptions = parentTitles;
    std::vector<std::string> energyTitles;
    std::int16_t energyCount = 0;
    CUSTOM::ListEnergyCostDatabases(0, energyCount, energy.Paths, energyTitles, energy.Levels);
    CUSTOM::WriteUserDatabaseList(engineering, cost, energy);
  }
  SuperShowReport(records);
  GLOBAL::DataSaved = false;
  restore();
  // Comes after the list is written and the report shown, so the model opens with the chosen
  // databases already registered. It opens the path set above, whether that file was just written
  // or existed before.
  OpenModelFile();
  return true;
}

}  // namespace DIALOG
