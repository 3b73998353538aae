// Reading the connected engineering databases into the item lists.

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "common/COMMON.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/CommonNumbers_ReadBack.h"
#include "common/CommonStrings.h"
#include "common/FileStamp.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "common/windows/InfoForm.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/CInsulation.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctTypes.h"
#include "model/optimization/CostLoading.h"
#include "model/pipes/CAddLoss.h"

namespace COMPDATA {

std::vector<std::unique_ptr<CDatabaseObject>> DatabaseConnections(1);
std::int16_t NumDatabaseConnections = 0;
std::int16_t NumStandardDatabaseConnections = 0;
std::vector<std::unique_ptr<CFluid>> CustomFluidNames(1);
std::vector<std::unique_ptr<CCustomJct>> CustomJcts(1);
std::vector<std::unique_ptr<CPipeMaterial>> PipeMaterials(1);
std::int16_t NumPipeMaterials = 0;
std::vector<std::unique_ptr<CInsulation>> InsulationNames(1);
std::vector<std::unique_ptr<CSolids>> Solids(1);
std::unique_ptr<CAddLossMgr> AddLossMgr;

CDatabaseObject* Connection(std::int32_t number) {
  if (number < 1 || number > NumDatabaseConnections ||
      static_cast<std::size_t>(number) >= DatabaseConnections.size()) {
    return nullptr;
  }
  return DatabaseConnections[static_cast<std::size_t>(number)].get();
}

std::int16_t ConnectionSourceType(std::int32_t number) {
  const CDatabaseObject* connection = Connection(number);
  return connection ? connection->DBSourceType : 0;
}

std::int16_t AddDatabaseConnection(std::unique_ptr<CDatabaseObject> connection) {
  DatabaseConnections.resize(static_cast<std::size_t>(NumDatabaseConnections) + 1);
  DatabaseConnections.push_back(std::move(connection));
  return ++NumDatabaseConnections;
}

}  // namespace COMPDATA

namespace CUSTOM {

namespace {

std::vector<std::string> g_duplicateReport;
std::vector<std::string> g_damagedSections;

// A section whose heading stands in the file but whose count line cannot be read, or whose
// file ends before the counted items, is damaged: its items are skipped (or cut short) and the
// user is told once the reading is done.
void NoteDamage(const std::string& heading, const std::string& file, const std::string& what) {
  g_damagedSections.push_back(heading + " in " + file + ": " + what);
}

void CreateWithTitle(const std::string& path, const std::string& title) {
  if (DBText::FileExists(path)) return;
  DBText::WriteFileLines(path, {title});
}

// The standard connections as last made, with their file's stamp before it was read: its title
// and sections are all a connection takes from the file, so a file whose settled stamp is still
// the same gives a copy of the connection made then.
struct KeptStandardConnection {
  FileStamp stamp;
  std::int16_t sourceType = 0;
  CDatabaseObject connection;
};

std::map<std::string, KeptStandardConnection>& KeptStandardConnections() {
  static std::map<std::string, KeptStandardConnection> kept;
  return kept;
}

std::unique_ptr<CDatabaseObject> StandardConnection(const std::string& path, std::int16_t sourceType) {
  const FileStamp stamp = FileStamp::Of(path);
  auto& kept = KeptStandardConnections();
  const auto found = kept.find(path);
  if (stamp.Settled() && found != kept.end() && found->second.stamp == stamp &&
      found->second.sourceType == sourceType) {
    return std::make_unique<CDatabaseObject>(found->second.connection);
  }
  auto connection = std::make_unique<CDatabaseObject>();
  // The file is read once for its title and its sections, into storage kept for the next time.
  static std::string fileText;
  const bool read = READMOD::ReadWholeFile(path, fileText);
  const std::string text = "6,2,1,1,1,3,1,16,1,19,1,20,1," + GetDatabaseTitleOfText(fileText) + ",1," +
                           std::to_string(sourceType) + ",None," + DBText::GetFileNameOfPath(path) + ",None";
  if (read) {
    connection->ParseDBInfo(text, path, CDatabaseObject::ReadText{stamp, fileText});
  } else {
    connection->ParseDBInfo(text, path);
  }
  if (stamp.Settled()) {
    if (found == kept.end() && kept.size() >= 4) kept.clear();
    kept[path] = KeptStandardConnection{stamp, sourceType, *connection};
  } else if (found != kept.end()) {
    kept.erase(found);
  }
  return connection;
}

std::uint64_t g_listsChangeCount = 0;

// A connection as the lists were read from it: its line, file and kind, and the file's stamp
// (mark "#" and the stamp's text) or, while the stamp is not settled, its whole text (mark "=",
// the text; mark "\0" for a file that cannot be read: no text of a file can be that).
struct ConnectionAsRead {
  std::string connection;
  std::string mark;
  std::shared_ptr<const std::string> text;
  // Not compared: the file and its stamp from before the text was read.
  std::string path;
  FileStamp stamp;
  bool operator==(const ConnectionAsRead& other) const {
    return connection == other.connection && mark == other.mark &&
           (text == other.text || (text && other.text && *text == *other.text));
  }
};

// What the lists were last read from: the change count once read, each connection as read and
// the number format.
struct ListsReading {
  bool valid = false;
  std::uint64_t changeCount = 0;
  std::vector<ConnectionAsRead> connections;
  std::string decimalChar, thousandsChar;
};

ListsReading& LastListsReading() {
  static ListsReading reading;
  return reading;
}

std::vector<ConnectionAsRead> ConnectionsAsRead() {
  std::vector<ConnectionAsRead> connections;
  for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
    const CDatabaseObject* connection = COMPDATA::Connection(c);
    ConnectionAsRead& read = connections.emplace_back();
    if (!connection) continue;
    read.connection = connection->BuildDBString() + "\n" + connection->FileName + "\n" +
                      std::to_string(connection->DBSourceType) + "," + std::to_string(connection->DBCategory);
    read.path = connection->FileName;
    // A settled stamp stands for the text: any change to the file changes it.
    read.stamp = FileStamp::Of(read.path);
    if (read.stamp.Settled()) {
      read.mark = "#" + read.stamp.Text();
      continue;
    }
    auto text = std::make_shared<std::string>();
    if (!READMOD::ReadWholeFile(read.path, *text)) {
      read.mark = std::string(1, '\0');
      continue;
    }
    read.mark = "=";
    read.text = std::move(text);
  }
  return connections;
}

// The files of one reading: each connected file is loaded once, with the place of every
// heading line, and the readers search their headings there.
struct ChainFile {
  READMOD::KeywordFile file;
  std::map<std::string, std::vector<std::size_t>> headings;  // upper-cased heading -> lines
};
std::map<std::string, std::shared_ptr<ChainFile>>* g_chainFiles = nullptr;
// The connections as the reading that loads the files took them: a file whose text they hold
// is loaded from that text instead of being read again.
const std::vector<ConnectionAsRead>* g_connectionsRead = nullptr;

const ConnectionAsRead* TextAsRead(const std::string& path) {
  if (!g_connectionsRead) return nullptr;
  for (const ConnectionAsRead& read : *g_connectionsRead) {
    if (read.text && read.path == path) return &read;
  }
  return nullptr;
}

// The text of a file read again to be compared with what is held: one buffer for every such
// reading, so that a file read again and again is read into the same storage.
std::string& ScratchText() {
  static std::string text;
  return text;
}

// The file's lines taken from text, as Reopen takes them from the file: unchanged when the file
// already holds that very text.
void LoadText(READMOD::KeywordFile& file, const std::string& text, bool& unchanged) {
  const auto& lines = file.Lines();
  const std::string_view held =
      lines.empty() ? std::string_view() : std::string_view(lines.front().data(), file.LineOffset(lines.size()));
  unchanged = file.IsOpen() && held == text;
  if (!unchanged) file.LoadText(text);
}

// The files loaded by the last readings and item set-ups, with their stamps before they were
// loaded: a file whose settled stamp is still the same as loaded then is taken as it is; any other
// is read again, and keeps its lines and headings when its text is still the same.
struct HeldChainFile {
  FileStamp stamp;
  std::shared_ptr<ChainFile> chain;
};

std::map<std::string, HeldChainFile>& HeldChainFiles() {
  static std::map<std::string, HeldChainFile> held;
  return held;
}

void IndexHeadings(ChainFile& chain) {
  chain.headings.clear();
  const auto& lines = chain.file.Lines();
  if (lines.empty()) return;
  // Only a line whose first character after blanks and tabs is '[' is a heading: the text is
  // searched for '[', and the line each one stands in looked up, instead of each line being looked at.
  const char* const end = lines.back().data() + lines.back().size();
  for (const char* at = lines.front().data(); at < end;) {
    at = static_cast<const char*>(std::memchr(at, '[', static_cast<std::size_t>(end - at)));
    if (!at) break;
    const auto after = std::upper_bound(lines.begin(), lines.end(), at,
                                        [](const char* c, const std::string_view& line) { return c < line.data(); });
    const std::string_view line = *(after - 1);
    const std::string_view before = line.substr(0, static_cast<std::size_t>(at - line.data()));
    if (before.find_first_not_of(" \t") == std::string_view::npos) {
      chain.headings[DBText::Upper(std::string(DBText::TrimView(line)))].push_back(
          static_cast<std::size_t>(after - 1 - lines.begin()));
    }
    at = line.data() + line.size();
  }
}

// A held file is taken only while nobody else reads it: a reader inside another's reading of the
// same file gets a file of its own.
std::shared_ptr<ChainFile> LoadChainFile(const std::string& path) {
  const ConnectionAsRead* known = TextAsRead(path);
  const FileStamp stamp = known ? known->stamp : FileStamp::Of(path);
  auto& held = HeldChainFiles();
  const auto found = held.find(path);
  const bool free = found != held.end() && found->second.chain.use_count() == 1;
  if (free && stamp.Settled() && found->second.stamp.Settled() && found->second.stamp == stamp) {
    return found->second.chain;
  }
  std::shared_ptr<ChainFile> chain;
  if (free && found->second.chain->file.IsOpen()) {
    chain = found->second.chain;
    bool unchanged = false;
    if (known) {
      LoadText(chain->file, *known->text, unchanged);
    } else if (std::string& text = ScratchText(); READMOD::ReadWholeFile(path, text)) {
      LoadText(chain->file, text, unchanged);
    } else {
      chain->file.Close();
    }
    if (!unchanged) IndexHeadings(*chain);
  } else {
    chain = std::make_shared<ChainFile>();
    if (known) {
      chain->file.LoadText(*known->text);
    } else {
      chain->file.Open(path);
    }
    IndexHeadings(*chain);
  }
  if (chain->file.IsOpen() && (free || found == held.end())) {
    if (held.size() >= 16 && found == held.end()) held.clear();
    held[path] = HeldChainFile{stamp, chain};
  } else if (!chain->file.IsOpen() && free) {
    held.erase(path);
  }
  return chain;
}

ChainFile* OpenChainFile(const std::string& path, std::unique_ptr<ChainFile>& single) {
  ChainFile* chain = nullptr;
  if (g_chainFiles) {
    auto& slot = (*g_chainFiles)[path];
    if (!slot) slot = LoadChainFile(path);
    chain = slot.get();
  } else {
    single = std::make_unique<ChainFile>();
    single->file.Open(path);
    chain = single.get();
  }
  if (!chain->file.IsOpen()) return nullptr;
  chain->file.SetNextLine(0);
  return chain;
}

// A heading as the readings look for it: its text, and its key in the index of a held file's
// headings (trimmed and upper-cased).
struct Heading {
  std::string text;
  std::string key;
};

Heading MakeHeading(std::string text) {
  Heading heading;
  heading.key = DBText::Upper(DBText::Trim(text));
  heading.text = std::move(text);
  return heading;
}

// The headings of the sections and of the component lists never change: each is made once.
const Heading& SectionHeading(std::int16_t section) {
  static const std::vector<Heading> headings = [] {
    std::vector<Heading> made;
    for (std::int16_t s = 0; s <= CDatabaseObject::NumberOfFields; ++s) {
      made.push_back(MakeHeading(CDatabaseObject::GetDBSectionHeader(s)));
    }
    return made;
  }();
  return headings[static_cast<std::size_t>(section)];
}

// The component types whose lists have a heading of their own, with those headings.
const std::vector<std::pair<std::int16_t, Heading>>& ComponentListHeadings() {
  static const std::vector<std::pair<std::int16_t, Heading>> headings = [] {
    std::vector<std::pair<std::int16_t, Heading>> made;
    std::size_t typeCount = 0;
    const std::int16_t* types = JctTypes::AllTypeCodes(typeCount);
    for (std::size_t t = 0; t < typeCount; ++t) {
      std::string heading = JctTypes::GetCustomHeader(types[t]);
      if (heading.empty() || heading[0] != '[') continue;
      made.emplace_back(types[t], MakeHeading(std::move(heading)));
    }
    return made;
  }();
  return headings;
}

// The heading search of the keyword files: from the current line on, then once from the top.
int FindHeading(ChainFile& chain, const Heading& heading) {
  if (!g_chainFiles) {
    int status = 0;
    READMOD::FindSectionHeading(chain.file, heading.text, status);
    return status;
  }
  const auto found = chain.headings.find(heading.key);
  if (found == chain.headings.end()) return 1;
  const std::size_t current = chain.file.NextLine();
  std::size_t line = found->second.front();
  for (std::size_t candidate : found->second) {
    if (candidate >= current) {
      line = candidate;
      break;
    }
  }
  chain.file.SetNextLine(line + 1);
  return 0;
}

void ReportDamagedSections() {
  if (g_damagedSections.empty()) return;
  std::string message = "The following database sections are damaged and were not read completely:";
  for (const auto& line : g_damagedSections) message += "\r\n" + line;
  message += "\r\n\r\nThe files were left as they are.";
  COMMON::ShowMessage(message, COMMON::kMsgExclamation);
}

void ReportDuplicates() {
  if (g_duplicateReport.empty()) return;
  const std::string header = "The following duplicates were not included in the data for this model:";
  if (ui::Backend* backend = ui::CurrentBackend()) {
    InfoForm form(*backend);
    form.setCaption("Duplicate Database Items Found");
    form.LBL_Header.setCaption(header);
    form.HelpTopic = 511;
    std::vector<std::string> lines{std::string()};
    lines.insert(lines.end(), g_duplicateReport.begin(), g_duplicateReport.end());
    form.ShowDataWithArray(lines, static_cast<std::int16_t>(std::min<std::size_t>(g_duplicateReport.size(), 32767)), true, true);
    return;
  }
  std::string message = header;
  for (const auto& line : g_duplicateReport) message += "\r\n" + line;
  COMMON::ShowMessage(message, COMMON::kMsgInformation, 511);
}

void Trace(const char* step) {
  if (GLOBAL::DebugLevel == 4) CommonFiles::WriteDebugLog(std::string("Calling ") + step);
}

// Runs a reader over every connection that has the section connected: the file stands after
// the section's count line when the reader is called.
template <typename Reader>
void ForEachConnectedSection(std::int16_t section, Reader reader) {
  for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
    const CDatabaseObject* connection = COMPDATA::Connection(c);
    if (!connection || !connection->IsDBFieldConnected(section)) continue;
    std::unique_ptr<ChainFile> single;
    ChainFile* chain = OpenChainFile(connection->FileName, single);
    if (!chain) continue;
    READMOD::KeywordFile& file = chain->file;
    const Heading& heading = SectionHeading(section);
    int status = FindHeading(*chain, heading);
    if (status != 0) continue;
    std::int16_t count = 0;
    READMOD::ReadNamedInteger(file, "Number", count, status);
    if (status != 0) {
      NoteDamage(heading.text, connection->FileName, "the count line is missing or unreadable");
      continue;
    }
    const bool readOnly = connection->DBSourceType == 1 || connection->DBSourceType == 3;
    // Each line trimmed as DBText::Trim does, into one string for the whole section.
    std::string_view line;
    std::string trimmed;
    std::int16_t read = 0;
    for (; read < count && file.ReadLine(line); ++read) {
      trimmed.assign(DBText::TrimView(line));
      reader(trimmed, c, readOnly);
    }
    if (read < count) {
      NoteDamage(heading.text, connection->FileName,
                 "the file ends after " + std::to_string(read) + " of " + std::to_string(count) + " items");
    }
  }
}

std::string FirstField(const std::string& line, std::int32_t& position) {
  std::string name;
  int status = 0;
  position = 1;
  READMOD::ReadNextTextField(line, position, 0, name, status, true);
  return name;
}

}  // namespace

std::string LocalUserDatabaseTitle() {
  return DBText::Upper(GLOBAL::AppTitle) + " LOCAL USER DATABASE";
}

void ReadDatabaseList() {
  COMPDATA::DatabaseConnections.clear();
  COMPDATA::DatabaseConnections.resize(1);
  COMPDATA::NumDatabaseConnections = 0;
  const std::string internal = DBText::SearchPathFile(4);
  CreateWithTitle(internal, "VUD DEFAULT INTERNAL DATABASE");
  COMPDATA::AddDatabaseConnection(StandardConnection(internal, 1));
  const std::string local = DBText::SearchPathFile(1);
  CreateWithTitle(local, LocalUserDatabaseTitle());
  COMPDATA::AddDatabaseConnection(StandardConnection(local, 2));
  COMPDATA::NumStandardDatabaseConnections = 2;
}

void ClearDatabaseLists() {
  NoteDatabaseListsChanged();
  COMPDATA::DatabaseConnections.clear();
  COMPDATA::DatabaseConnections.resize(1);
  COMPDATA::NumDatabaseConnections = 0;
  COMPDATA::NumStandardDatabaseConnections = 0;
  COMPDATA::CustomFluidNames.clear();
  COMPDATA::CustomFluidNames.resize(1);
  COMPDATA::CustomJcts.clear();
  COMPDATA::CustomJcts.resize(1);
  ClearPipeMaterials();
  COMPDATA::InsulationNames.clear();
  COMPDATA::InsulationNames.resize(1);
  COMPDATA::Solids.clear();
  COMPDATA::Solids.resize(1);
  COMPDATA::AddLossMgr.reset();
  CostLoading::ClearAllCosts();
  g_damagedSections.clear();
  g_duplicateReport.clear();
}

void NoteDatabaseListsChanged() { ++g_listsChangeCount; }

std::uint64_t DatabaseListsChangeCount() { return g_listsChangeCount; }

void ReadUserDataFile() {
  NoteDatabaseListsChanged();
  // What the lists are read from is taken before the reading: a file changed while it runs is
  // read again by the next project.
  ListsReading& last = LastListsReading();
  last.valid = false;
  std::vector<ConnectionAsRead> connections = ConnectionsAsRead();
  std::map<std::string, std::shared_ptr<ChainFile>> files;
  g_chainFiles = &files;
  // The files are read once: their texts as just taken.
  g_connectionsRead = &connections;
  g_damagedSections.clear();
  Trace("ReadFluidNames");
  ReadFluidNames();
  Trace("ReadCompNames");
  ReadCompNames();
  Trace("ReadMaterialList");
  ReadMaterialList();
  Trace("ReadInsulationNames");
  ReadInsulationNames();
  Trace("ReadSolids");
  ReadSolids();
  Trace("ReadAddLosses");
  ReadAddLosses();
  g_chainFiles = nullptr;
  g_connectionsRead = nullptr;
  Trace("LoadAllCosts");
  CostLoading::LoadAllCosts();
  Trace("RemoveAllDBDups");
  RemoveAllDBDups();
  // The report below cannot change the lists.
  last.connections = std::move(connections);
  last.decimalChar = GLOBAL::DecimalChar;
  last.thousandsChar = GLOBAL::ThousandsChar;
  last.changeCount = g_listsChangeCount;
  last.valid = true;
  ReportDamagedSections();
}

const std::vector<std::string>& LastDamagedSections() { return g_damagedSections; }

std::shared_ptr<READMOD::KeywordFile> OpenDatabaseFile(const std::string& path) {
  std::shared_ptr<ChainFile> chain = LoadChainFile(path);
  if (!chain->file.IsOpen()) return nullptr;
  chain->file.SetNextLine(0);
  return std::shared_ptr<READMOD::KeywordFile>(chain, &chain->file);
}

void RebuildIndexes() {
  // The hourglass while the databases are read again; the pointer as it was afterwards.
  std::optional<ui::HourglassGuard> busy;
  if (ui::Backend* backend = ui::CurrentBackend()) busy.emplace(backend->services());
  ReadUserDataFile();
}

void RebuildIndexesIfChanged() {
  const ListsReading& last = LastListsReading();
  if (!last.valid || last.changeCount != g_listsChangeCount || last.decimalChar != GLOBAL::DecimalChar ||
      last.thousandsChar != GLOBAL::ThousandsChar || last.connections != ConnectionsAsRead()) {
    RebuildIndexes();
    return;
  }
  CostLoading::ReportDamagedCostDatabases();
  ReportDuplicates();
  ReportDamagedSections();
}

void ReadFluidNames() {
  NoteDatabaseListsChanged();
  COMPDATA::CustomFluidNames.clear();
  COMPDATA::CustomFluidNames.resize(1);
  ForEachConnectedSection(1, [](const std::string& line, std::int16_t c, bool readOnly) {
    std::int32_t position = 1;
    auto fluid = std::make_unique<CFluid>();
    fluid->FluidName = FirstField(line, position);
    int status = 0;
    READMOD::ReadNextIntegerField(line, position, 0, fluid->FluidType, status);
    fluid->DBSourceNum = c;
    fluid->ReadOnly = readOnly;
    COMPDATA::CustomFluidNames.push_back(std::move(fluid));
  });
}

void ReadCompNames() {
  NoteDatabaseListsChanged();
  COMPDATA::CustomJcts.clear();
  COMPDATA::CustomJcts.resize(1);
  for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
    const CDatabaseObject* connection = COMPDATA::Connection(c);
    if (!connection || !connection->IsDBFieldConnected(2)) continue;
    std::unique_ptr<ChainFile> single;
    ChainFile* chain = OpenChainFile(connection->FileName, single);
    if (!chain) continue;
    READMOD::KeywordFile& file = chain->file;
    for (const auto& [type, heading] : ComponentListHeadings()) {
      int status = FindHeading(*chain, heading);
      if (status != 0) continue;
      std::int16_t count = 0;
      READMOD::ReadNamedInteger(file, "Number", count, status);
      if (status != 0) {
        NoteDamage(heading.text, connection->FileName, "the count line is missing or unreadable");
        continue;
      }
      std::string line;
      for (std::int16_t i = 0; i < count && file.ReadLine(line); ++i) {
        line = DBText::Trim(line);
        std::int32_t position = 1;
        auto component = std::make_unique<CCustomJct>();
        component->CustomName = FirstField(line, position);
        component->JctType = type;
        component->DBSourceNum = c;
        COMPDATA::CustomJcts.push_back(std::move(component));
      }
    }
  }
}

void ClearPipeMaterials() {
  NoteDatabaseListsChanged();
  COMPDATA::PipeMaterials.clear();
  COMPDATA::PipeMaterials.resize(1);
  COMPDATA::NumPipeMaterials = 0;
}

namespace {

// What the material library was last built from, and a copy of what it built: a project opened
// again with the same databases connected takes a copy instead of parsing every line again.
struct MaterialReading {
  std::vector<std::pair<std::string, std::int16_t>> lines;
  std::vector<std::int16_t> sourceTypes;
  std::string decimalChar, thousandsChar;
};

// The copies below are never changed: a material left as the first database's lines built it is
// held once, by both.
struct MaterialLibraryCopy {
  bool valid = false;
  MaterialReading from;
  std::vector<std::shared_ptr<const CPipeMaterial>> materials;
};

// The library as the lines of the first connected database alone built it: a reading whose
// other databases differ (a database being edited, a model's own) starts from a copy of it.
// Those lines give their sets and levels the first database's number alone, and only its kind
// is looked at while they are added: a building that showed the user nothing comes to the same
// library whatever the kinds of the other databases are (one that showed something is built
// again for other kinds, and shows it again).
struct FirstDatabaseCopy {
  bool valid = false;
  MaterialReading from;
  bool quiet = false;
  std::vector<std::shared_ptr<const CPipeMaterial>> materials;
};

FirstDatabaseCopy& FirstDatabaseLibrary() {
  static FirstDatabaseCopy copy;
  return copy;
}

// The levels the last record line of a library's building came to. While the library is built
// its materials, sizes and types are only added to, at their ends, and none is renamed: a line
// naming the same material, or the same size of it, as the line before comes to the same one.
struct LastLevels {
  std::string materialName;
  std::int16_t materialIndex = 0;
  const CPipeMaterial* material = nullptr;
  std::string sizeName;
  std::int16_t sizeIndex = 0;
  // What a new type of that size was given first, for the next new ones: only type lines of the
  // same size come between (a material or size line changes the sets the size passes down).
  std::unique_ptr<CPipeType> firstNewType;
  std::vector<std::string> fields;  // the fields of the line, reused from line to line
};

// Adds a record line to the library as AddCustomPipeMaterial does: the index of the material
// the line made or changed, 0 for a line without a material name. A building of the library
// passes what the line before it came to.
std::int16_t AddMaterialLine(const std::string& line, std::int16_t connection, LastLevels* last = nullptr);

// Builds the library from the lines read: those of the first database from the copy of their
// last build when they and the settings are the same, the rest line by line. Returns how many
// materials from the start of the library are still each as the first database copy holds it
// (marked false in changed when a later line changed one).
std::size_t BuildMaterialLibrary(const MaterialReading& reading, std::vector<bool>& changed) {
  std::size_t firstLines = 0;
  while (firstLines < reading.lines.size() && reading.lines[firstLines].second == reading.lines.front().second) {
    ++firstLines;
  }
  FirstDatabaseCopy& first = FirstDatabaseLibrary();
  const std::size_t own = firstLines > 0 ? static_cast<std::size_t>(reading.lines.front().second) : 0;
  const auto sameKinds = [&] {
    if (first.from.sourceTypes == reading.sourceTypes) return true;
    return first.quiet && own >= 1 && own <= first.from.sourceTypes.size() && own <= reading.sourceTypes.size() &&
           first.from.sourceTypes[own - 1] == reading.sourceTypes[own - 1];
  };
  const auto sameFirst = [&] {
    return first.valid && first.from.decimalChar == reading.decimalChar &&
           first.from.thousandsChar == reading.thousandsChar && first.from.lines.size() == firstLines &&
           std::equal(first.from.lines.begin(), first.from.lines.end(), reading.lines.begin()) && sameKinds();
  };
  ClearPipeMaterials();
  if (firstLines > 0 && sameFirst()) {
    for (const auto& material : first.materials) COMPDATA::PipeMaterials.push_back(material->Clone());
    COMPDATA::NumPipeMaterials = static_cast<std::int16_t>(COMPDATA::PipeMaterials.size() - 1);
  } else {
    first.valid = false;
    const unsigned long long notices = COMMON::NoticesGiven();
    LastLevels levels;
    for (std::size_t i = 0; i < firstLines; ++i) AddMaterialLine(reading.lines[i].first, reading.lines[i].second, &levels);
    first.quiet = COMMON::NoticesGiven() == notices;
    first.materials.clear();
    bool copied = true;
    for (std::size_t i = 1; i < COMPDATA::PipeMaterials.size() && copied; ++i) {
      const CPipeMaterial* material = COMPDATA::PipeMaterials[i].get();
      copied = material != nullptr;
      if (copied) first.materials.push_back(material->Clone());
    }
    if (copied && firstLines > 0) {
      first.from.lines.assign(reading.lines.begin(), reading.lines.begin() + static_cast<std::ptrdiff_t>(firstLines));
      first.from.sourceTypes = reading.sourceTypes;
      first.from.decimalChar = reading.decimalChar;
      first.from.thousandsChar = reading.thousandsChar;
      first.valid = true;
    }
  }
  const std::size_t shared = first.valid ? first.materials.size() : 0;
  changed.assign(shared + 1, false);
  LastLevels levels;
  for (std::size_t i = firstLines; i < reading.lines.size(); ++i) {
    const std::int16_t index = AddMaterialLine(reading.lines[i].first, reading.lines[i].second, &levels);
    if (index > 0 && static_cast<std::size_t>(index) <= shared) changed[static_cast<std::size_t>(index)] = true;
  }
  return shared;
}

MaterialLibraryCopy& LastMaterialLibrary() {
  static MaterialLibraryCopy copy;
  return copy;
}

// Whether the library holds what the copy does, material by material.
bool LibraryIsCopy(const MaterialLibraryCopy& copy) {
  if (COMPDATA::PipeMaterials.size() != copy.materials.size() + 1 ||
      COMPDATA::NumPipeMaterials != static_cast<std::int16_t>(copy.materials.size())) {
    return false;
  }
  for (std::size_t i = 0; i < copy.materials.size(); ++i) {
    const auto& material = COMPDATA::PipeMaterials[i + 1];
    if (!material || !material->SameAs(*copy.materials[i])) return false;
  }
  return true;
}

}  // namespace

void ReadMaterialList() {
  NoteDatabaseListsChanged();
  MaterialLibraryCopy& last = LastMaterialLibrary();
  // The lines are compared with the last reading's as they come, and kept only from the first
  // one that differs (with the same ones before it): a reading like the last copies none.
  MaterialReading reading;
  std::size_t same = 0;
  bool linesDiffer = !last.valid;
  // The same ones are taken over from the last reading's lines: once a line differs, the copy is
  // not valid any more and its lines are not compared again.
  const auto sameLines = [&last](std::size_t count) {
    last.from.lines.resize(count);
    return std::move(last.from.lines);
  };
  ForEachConnectedSection(3, [&](const std::string& line, std::int16_t c, bool) {
    if (!linesDiffer) {
      if (same < last.from.lines.size() && last.from.lines[same].second == c && last.from.lines[same].first == line) {
        ++same;
        return;
      }
      linesDiffer = true;
      reading.lines = sameLines(same);
    }
    reading.lines.emplace_back(line, c);
  });
  if (!linesDiffer && same < last.from.lines.size()) {
    linesDiffer = true;
    reading.lines = sameLines(same);
  }
  for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c)
    reading.sourceTypes.push_back(COMPDATA::ConnectionSourceType(c));
  reading.decimalChar = GLOBAL::DecimalChar;
  reading.thousandsChar = GLOBAL::ThousandsChar;
  if (!linesDiffer && last.from.sourceTypes == reading.sourceTypes &&
      last.from.decimalChar == reading.decimalChar && last.from.thousandsChar == reading.thousandsChar) {
    // A library that still holds what the copy does is kept; one changed since is built again.
    if (LibraryIsCopy(last)) return;
    ClearPipeMaterials();
    for (const auto& material : last.materials) COMPDATA::PipeMaterials.push_back(material->Clone());
    COMPDATA::NumPipeMaterials = static_cast<std::int16_t>(COMPDATA::PipeMaterials.size() - 1);
    return;
  }
  if (!linesDiffer) reading.lines = std::move(last.from.lines);
  last.valid = false;
  std::vector<bool> changed;
  const std::size_t shared = BuildMaterialLibrary(reading, changed);
  const FirstDatabaseCopy& first = FirstDatabaseLibrary();
  last.materials.clear();
  for (std::size_t i = 1; i < COMPDATA::PipeMaterials.size(); ++i) {
    if (!COMPDATA::PipeMaterials[i]) return;  // nothing to copy from; read again next time
    // A material the later lines left as the first database built it is held once.
    if (i <= shared && (!changed[i] || COMPDATA::PipeMaterials[i]->SameAs(*first.materials[i - 1]))) {
      last.materials.push_back(first.materials[i - 1]);
    } else {
      last.materials.push_back(COMPDATA::PipeMaterials[i]->Clone());
    }
  }
  last.from = std::move(reading);
  last.valid = true;
}

void AddCustomPipeMaterial(const std::string& line, std::int16_t connection) { AddMaterialLine(line, connection); }

namespace {

std::int16_t AddMaterialLine(const std::string& line, std::int16_t connection, LastLevels* last) {
  NoteDatabaseListsChanged();
  std::vector<std::string> own;
  std::vector<std::string>& fields = last ? last->fields : own;
  SplitRecordFields(line, fields);
  static const std::string kNoField;
  auto field = [&fields](std::size_t k) -> const std::string& { return k < fields.size() ? fields[k] : kNoField; };
  const std::string& materialName = field(2);
  if (materialName.empty()) return 0;
  const std::int16_t geometry = CommonNumbers::RememberedIntegerValue(field(1));
  const bool sameMaterial = last && last->materialIndex > 0 && last->materialName == materialName;
  std::int16_t index = sameMaterial ? last->materialIndex : FindPipeMaterialIndex(materialName);
  CPipeMaterial* material = nullptr;
  if (index > 0) {
    material = COMPDATA::PipeMaterials[static_cast<std::size_t>(index)].get();
    if (COMPDATA::ConnectionSourceType(connection) == 3 &&
        COMPDATA::ConnectionSourceType(material->MSTSourceDBIndex) == 2) {
      material->MSTSourceDBIndex = connection;
    }
  } else {
    auto created = std::make_unique<CPipeMaterial>();
    created->SetName(materialName);
    created->Geometry = geometry;
    created->MSTSourceDBIndex = connection;
    material = created.get();
    COMPDATA::PipeMaterials.push_back(std::move(created));
    COMPDATA::NumPipeMaterials = static_cast<std::int16_t>(COMPDATA::PipeMaterials.size() - 1);
    index = COMPDATA::NumPipeMaterials;
  }
  if (last && !sameMaterial) {
    last->materialName = materialName;
    last->materialIndex = index;
    last->material = material;
    last->sizeIndex = 0;
    last->firstNewType.reset();
  }
  const std::string& sizeName = field(3);
  const std::string& typeName = field(4);
  if (last && typeName.empty()) last->firstNewType.reset();
  if (sizeName.empty() && typeName.empty()) {
    material->AddDataSets(fields, connection);
    material->ParsePhysicalProperties(line, fields, connection);
    if (material->MSTSourceDBIndex < 0) material->MSTSourceDBIndex = connection;
    return index;
  }
  std::int16_t sizeIndex = 0;
  if (last && last->material == material && last->sizeIndex > 0 && last->sizeName == sizeName) {
    sizeIndex = last->sizeIndex;
  } else {
    sizeIndex = material->AddNewSize(sizeName);
    if (last && last->material == material) {
      last->sizeName = sizeName;
      last->sizeIndex = sizeIndex;
      last->firstNewType.reset();
    }
  }
  CPipeSize* size = material->PipeSize(sizeIndex);
  if (typeName.empty()) {
    size->AddDataSets(fields, connection);
    if (size->MSTSourceDBIndex < 0) size->MSTSourceDBIndex = connection;
    return index;
  }
  // A dimension is read only where the type has none of its own yet: a positive value then
  // takes its place.
  auto number = [&field](std::size_t k) { return CommonNumbers::ParseSingleValue(field(k), true, false); };
  const bool sameSize = last && last->material == material && last->sizeIndex == sizeIndex;
  const std::int16_t typeIndex = size->AddNewType(typeName, sameSize ? &last->firstNewType : nullptr);
  if (size->MSTSourceDBIndex < 0) size->MSTSourceDBIndex = connection;
  // Each dimension the line gives the type, else 0.
  const CPipeType& known = *size->PipeTypeToRead(typeIndex);
  const auto given = [&number](float value, const std::string& units, std::size_t k) {
    if (!(value <= 0 || units == "None")) return 0.0f;
    const float v = number(k);
    return v > 0 ? v : 0.0f;
  };
  const float id = given(known.ID, known.IDUnits, 5);
  const float wall = given(known.WallThickness(), known.WallThicknessUnits(), 7);
  const float nonCyl1 = geometry != 0 ? given(known.NonCylinder1, known.NonCylinder1Units, 10) : 0.0f;
  const float nonCyl2 = geometry != 0 ? given(known.NonCylinder2, known.NonCylinder2Units, 12) : 0.0f;
  // A type the line changes nothing of is only read: it stays shared with the copies of its size.
  if (known.MSTSourceDBIndex >= 0 && id == 0 && wall == 0 && nonCyl1 == 0 && nonCyl2 == 0 &&
      known.DataSetsLeaveAsIs(fields)) {
    return index;
  }
  CPipeType* type = size->PipeType(typeIndex);
  if (id > 0) {
    type->ID = id;
    type->IDUnits = field(6);
  }
  if (wall > 0) {
    type->SetWallThickness(wall);
    type->SetWallThicknessUnits(field(8));
  }
  if (nonCyl1 > 0) {
    type->NonCylinder1 = nonCyl1;
    type->NonCylinder1Units = field(11);
  }
  if (nonCyl2 > 0) {
    type->NonCylinder2 = nonCyl2;
    type->NonCylinder2Units = field(13);
  }
  type->AddDataSets(fields, connection);
  if (type->MSTSourceDBIndex < 0) type->MSTSourceDBIndex = connection;
  return index;
}

}  // namespace

void ReadInsulationNames() {
  NoteDatabaseListsChanged();
  COMPDATA::InsulationNames.clear();
  COMPDATA::InsulationNames.resize(1);
  ForEachConnectedSection(16, [](const std::string& line, std::int16_t c, bool readOnly) {
    std::int32_t position = 1;
    auto insulation = std::make_unique<CInsulation>();
    insulation->Name = FirstField(line, position);
    insulation->DBSourceNum = c;
    insulation->ReadOnly = readOnly;
    // The reader already holds the line: loading it from here is what loading the
    // insulation's data from its database by name would read.
    insulation->ParseData(line);
    COMPDATA::InsulationNames.push_back(std::move(insulation));
  });
}

void ReadSolids() {
  NoteDatabaseListsChanged();
  COMPDATA::Solids.clear();
  COMPDATA::Solids.resize(1);
  ForEachConnectedSection(19, [](const std::string& line, std::int16_t c, bool readOnly) {
    auto solid = std::make_unique<CSolids>();
    solid->DBSourceNum = c;
    solid->ReadOnly = readOnly;
    std::int32_t position = 1;
    solid->ParseSolidsString(line, position);
    COMPDATA::Solids.push_back(std::move(solid));
  });
}

namespace {

// The IDs one reading of the fittings took so far: a table of open addressing kept from reading
// to reading, whose entries carry the number of the reading that took them, so that a new
// reading starts with none taken without clearing the table or taking storage for each ID.
class TakenIds {
 public:
  // A new reading: no ID taken.
  void Clear() {
    count_ = 0;
    if (++reading_ == 0) {
      std::fill(slots_.begin(), slots_.end(), 0);
      reading_ = 1;
    }
  }
  // True when the ID was not taken before in this reading: it is then taken.
  bool Take(std::int32_t id) {
    if (2 * (count_ + 1) > slots_.size()) Grow();
    const std::uint64_t entry = Entry(id);
    for (std::size_t at = Slot(id);; at = (at + 1) & (slots_.size() - 1)) {
      if (slots_[at] == entry) return false;
      if (slots_[at] >> 32 != reading_) {
        slots_[at] = entry;
        ++count_;
        return true;
      }
    }
  }

 private:
  std::uint64_t Entry(std::int32_t id) const {
    return std::uint64_t{reading_} << 32 | static_cast<std::uint32_t>(id);
  }
  std::size_t Slot(std::int32_t id) const {
    return static_cast<std::size_t>((static_cast<std::uint32_t>(id) * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  void Grow() {
    std::vector<std::uint64_t> old(std::max<std::size_t>(64, 2 * slots_.size()), 0);
    old.swap(slots_);
    shift_ = 64;
    for (std::size_t size = slots_.size(); size > 1; size /= 2) --shift_;
    count_ = 0;
    for (const std::uint64_t entry : old) {
      if (entry >> 32 == reading_) Take(static_cast<std::int32_t>(static_cast<std::uint32_t>(entry)));
    }
  }

  std::vector<std::uint64_t> slots_;
  unsigned shift_ = 64;
  std::size_t count_ = 0;
  std::uint32_t reading_ = 0;
};

}  // namespace

void ReadAddLosses() {
  NoteDatabaseListsChanged();
  if (!COMPDATA::AddLossMgr) {
    COMPDATA::AddLossMgr = std::make_unique<CAddLossMgr>();
  } else {
    COMPDATA::AddLossMgr->ClearDBLossItems();
  }
  COMPDATA::AddLossMgr->SetCategoryParentMrg(COMPDATA::AddLossMgr.get());
  // The items of the lines read before, as they were read (none for a refused line): the same
  // databases read again take copies instead of parsing each table again.
  static std::unordered_map<std::string, std::unique_ptr<CAddLoss>> readBefore;
  static std::string numberFormat;
  if (numberFormat != GLOBAL::DecimalChar + "|" + GLOBAL::ThousandsChar || readBefore.size() > 50000) {
    readBefore.clear();
    numberFormat = GLOBAL::DecimalChar + "|" + GLOBAL::ThousandsChar;
  }
  // The library holds no item here and only this reading adds to it: the IDs it took so far tell
  // a new ID without a search of the library.
  static TakenIds taken;
  taken.Clear();
  ForEachConnectedSection(20, [](const std::string& line, std::int16_t c, bool readOnly) {
    std::unique_ptr<CAddLoss> item;
    if (const auto known = readBefore.find(line); known != readBefore.end()) {
      if (known->second) item = known->second->Clone();
    } else {
      item = std::make_unique<CAddLoss>();
      std::int32_t position = 1;
      if (!item->ParseData(line, position)) item.reset();
      readBefore.emplace(line, item ? item->Clone() : nullptr);
    }
    const bool newID = item && taken.Take(item->ID);
    const std::int32_t index = COMPDATA::AddLossMgr->AddDatabaseItem(std::move(item), newID);
    if (index > 0) {
      CAddLoss* item = COMPDATA::AddLossMgr->AddLossItem(index);
      item->DBSourceNum = c;
      item->ReadOnly = readOnly;
    }
  });
}

namespace {

template <typename List, typename NameOf, typename TextOf>
void RemoveDuplicates(List& list, NameOf nameOf, TextOf textOf, std::vector<std::string>& itemTexts,
                      std::vector<std::string>& fileNames) {
  const std::size_t count = list.size() - 1;
  std::vector<bool> marked(count + 1, false);
  std::vector<std::string> upper(count + 1);
  for (std::size_t i = 1; i <= count; ++i) upper[i] = DBText::Upper(nameOf(*list[i]));
  for (std::size_t i = 1; i <= count; ++i) {
    for (std::size_t j = i + 1; j <= count; ++j) {
      if (upper[j] != upper[i]) continue;
      if (list[i]->DBSourceNum >= list[j]->DBSourceNum) {
        marked[i] = true;
        break;
      }
      marked[j] = true;
    }
  }
  std::size_t kept = 1;
  for (std::size_t i = 1; i <= count; ++i) {
    if (marked[i]) {
      const CDatabaseObject* connection = COMPDATA::Connection(list[i]->DBSourceNum);
      itemTexts.push_back(textOf(*list[i]));
      fileNames.push_back(connection ? connection->FileName : std::string());
      continue;
    }
    list[kept++] = std::move(list[i]);
  }
  list.resize(kept);
}

}  // namespace

void RemoveDuplicateFluids(std::vector<std::string>& itemTexts, std::vector<std::string>& fileNames) {
  for (std::size_t i = 1; i < COMPDATA::CustomFluidNames.size(); ++i) COMPDATA::CustomFluidNames[i]->Duplicate = false;
  RemoveDuplicates(
      COMPDATA::CustomFluidNames, [](const CFluid& f) { return f.FluidName; },
      [](const CFluid& f) { return f.FluidName; }, itemTexts, fileNames);
}

void RemoveDuplicateComponents(std::vector<std::string>& itemTexts, std::vector<std::string>& fileNames) {
  for (std::size_t i = 1; i < COMPDATA::CustomJcts.size(); ++i) COMPDATA::CustomJcts[i]->Duplicate = false;
  RemoveDuplicates(
      COMPDATA::CustomJcts, [](const CCustomJct& j) { return j.CustomName; },
      [](const CCustomJct& j) { return j.CustomName + " (" + COMPDATA::GetJctTypeName(j.JctType) + ")"; },
      itemTexts, fileNames);
}

void RemoveAllDBDups() {
  NoteDatabaseListsChanged();
  std::vector<std::string> texts;
  std::vector<std::string> files;
  RemoveDuplicateFluids(texts, files);
  RemoveDuplicateComponents(texts, files);
  g_duplicateReport.clear();
  if (texts.empty()) return;
  g_duplicateReport.push_back("Duplicate custom data names were found for " +
                              (texts.size() == 1 ? std::string("1 item.") : std::to_string(texts.size()) + " items."));
  g_duplicateReport.emplace_back();
  for (std::size_t i = 0; i < texts.size(); ++i) g_duplicateReport.push_back(texts[i] + ", File: " + files[i]);
  ReportDuplicates();
}

const std::vector<std::string>& LastDuplicateReport() { return g_duplicateReport; }

}  // namespace CUSTOM
