// Writing the user's items into editable database files. Every change rewrites the whole file
// through the temporary file "qrltemp.fil", which replaces the target only when complete.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <system_error>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "model/CSettingsFileHost.h"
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
#include "model/pipes/CAddLoss.h"

namespace CUSTOM {

namespace {

enum class Operation { Add, Change, Rename, Delete };

// One edit of one section, as RewriteSection takes it. Add needs only the new line, Change the
// predicate and the new line, Rename the predicate and both names, and Delete just the predicate.
struct Rewrite {
  Operation operation = Operation::Add;
  // Searched for without regard to case, but written exactly as given when Add has to create the
  // section.
  std::string heading;
  // May be empty, in which case no line matches; Add leaves it so.
  std::function<bool(const std::string&)> matches;  // is this item line the item's line?
  std::string newLine;                              // add and change
  std::string oldName;                              // rename
  std::string newName;                              // rename
  // The blank line follows the new item and is not included in the section's count.
  bool blankAfterAdd = true;
};

// The named count line: "Number" left of the first "=" (case counts), a whole number right.
bool ParseCountLine(const std::string& line, std::int32_t& count) {
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos || DBText::Trim(line.substr(0, equals)) != "Number") return false;
  const std::string text = DBText::Trim(line.substr(equals + 1));
  // This lets a minus sign through at any place, so "1-2" passes here and is rejected below, where
  // strtoll stops before the end of the text.
  if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos) return false;
  // A count read from a file: anything but a whole number within 32 bits is no count.
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
  // otherwise reject a good count.
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // INT32_MAX itself is refused too, so that adding one item to the count cannot overflow.
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || value < INT32_MIN || value >= INT32_MAX) return false;
  count = static_cast<std::int32_t>(value);
  return true;
}

// Writes the new text to the temporary file, which then takes the target's place; the target is
// left as it was when that fails.
bool Commit(const std::string& target, const std::vector<std::string>& lines, std::string& error) {
  return DBText::ReplaceFileLines(target, lines, &error);
}

// Runs the rewrite scheme on the target; false (target untouched) when the file cannot be
// read, a change lacks its heading or the count line cannot be read.
bool RewriteSection(const std::string& target, const Rewrite& rewrite, std::string& error) {
  // The new file is built in memory in three parts: the lines up to the heading, the rewritten
  // count and items, and the remainder. Nothing is written before Commit, which is why each early
  // return leaves the target untouched. Lines are trimmed as they are copied, so indentation in
  // the file is not kept.
  std::vector<std::string> lines;
  if (!DBText::ReadFileLines(target, lines)) {
    error = "Cannot open " + target;
    return false;
  }
  std::vector<std::string> out;
  std::size_t i = 0;
  bool found = false;
  // When the heading is not found this holds the file's last line, which decides whether a
  // separating blank line is needed. It stays empty for an empty file, so a new section then
  // starts on the first line.
  std::string lastRead;
  while (i < lines.size()) {
    lastRead = DBText::Trim(lines[i++]);
    out.push_back(lastRead);
    if (DBText::EqualNoCase(lastRead, DBText::Trim(rewrite.heading))) {
      found = true;
      break;
    }
  }
  if (!found) {
    // Only Add may create a section; the other operations have nothing to work on without one.
    if (rewrite.operation != Operation::Add) {
      error = "The section " + rewrite.heading + " was not found.";
      return false;
    }
    if (!lastRead.empty()) out.push_back(" ");
    out.push_back(rewrite.heading);
    out.push_back("Number= 1");
    out.push_back(rewrite.newLine);
    if (rewrite.blankAfterAdd) out.push_back(" ");
    return Commit(target, out, error);
  }
  std::int32_t count = 0;
  // After the search i points to the line directly below the heading, which has to be the count
  // line.
  if (i >= lines.size() || !ParseCountLine(lines[i], count)) {
    error = "The count line of " + rewrite.heading + " cannot be read.";
    return false;
  }
  ++i;
  std::vector<std::string> items;
  // The count decides where the items end, not blank lines or the next heading. A count that is
  // too high stops at the end of the file.
  for (std::int32_t k = 0; k < count && i < lines.size(); ++k) {
    const std::string line = DBText::Trim(lines[i++]);
    // Each counted line is tested, so duplicates of an item are all changed, renamed or deleted,
    // not just the first.
    const bool match = rewrite.matches && rewrite.matches(line);
    switch (rewrite.operation) {
      case Operation::Change:
        items.push_back(match ? rewrite.newLine : line);
        break;
      case Operation::Rename:
        // Swaps the name at the start of the line and keeps the remainder: with "Water" renamed to
        // "Brine", "Water,1,2" becomes "Brine,1,2". The cut goes by the length of the old name,
        // and the min keeps substr from throwing on a line shorter than that.
        items.push_back(match ? rewrite.newName + line.substr(std::min(line.size(), rewrite.oldName.size())) : line);
        break;
      case Operation::Delete:
        if (!match) items.push_back(line);
        break;
      case Operation::Add:
        items.push_back(line);
        break;
    }
  }
  // Add raises the count stated in the file, so 4 becomes 5. Delete counts the lines that are
  // left, so 4 items with one match become 3. Change and Rename keep the stated count. A delete or
  // change that matches nothing still rewrites the file and reports success.
  std::int32_t newCount = count;
  if (rewrite.operation == Operation::Add) newCount = count + 1;
  if (rewrite.operation == Operation::Delete) newCount = static_cast<std::int32_t>(items.size());
  out.push_back("Number= " + std::to_string(newCount));
  out.insert(out.end(), items.begin(), items.end());
  if (rewrite.operation == Operation::Add) {
    // The new item goes directly behind the counted ones, since a line further down would fall
    // outside the new count.
    out.push_back(rewrite.newLine);
    if (rewrite.blankAfterAdd) out.push_back(" ");
  }
  while (i < lines.size()) out.push_back(DBText::Trim(lines[i++]));
  return Commit(target, out, error);
}

// Builds a predicate that compares the first text field of an item line with the name, ignoring
// case. The name is captured by copy, so the predicate stays valid after the caller's string is
// gone.
std::function<bool(const std::string&)> ByName(const std::string& name) {
  return [name](const std::string& line) {
    std::int32_t position = 1;
    int status = 0;
    std::string first;
    READMOD::ReadNextTextField(line, position, 0, first, status, true);
    return DBText::EqualNoCase(first, name);
  };
}

// Builds a predicate that compares the second number of an item line with the id. The first number
// has to be read only to move the position past it: a line beginning "1,42" is tested against 42.
// A line with a nonzero status after the reads does not match.
std::function<bool(const std::string&)> ById(std::int32_t id) {
  return [id](const std::string& line) {
    std::int32_t position = 1;
    int status = 0;
    std::int32_t version = 0;
    std::int32_t value = 0;
    READMOD::ReadNextLongField(line, position, 0, version, status);
    READMOD::ReadNextLongField(line, position, 0, value, status);
    return status == 0 && value == id;
  };
}

std::string ConnectionFile(std::int16_t connection) {
  // A connection that yields no object gives an empty file name instead of a null dereference.
  const CDatabaseObject* object = COMPDATA::Connection(connection);
  return object ? object->FileName : std::string();
}

// The local user database is copied into the user's backup folders after it was written; a
// change, rename or delete does so only when it wrote the local user database itself.
void BackUpLocalUserDatabase() { SettingsFile::Host().CheckBackupLocations(1); }

// Lets callers pass whichever connection they wrote to; the backup runs only for source type 2.
void BackUpWhenLocalUser(std::int16_t connection) {
  if (COMPDATA::ConnectionSourceType(connection) == 2) BackUpLocalUserDatabase();
}

// Failure of an add or change: the lists are read again and the user is told.
void ReportWriteFailure(const std::string& message, const std::string& error) {
  ReadUserDataFile();
  COMMON::ShowMessage(message + "\r\n\r\n" + error, COMMON::kMsgExclamation);
}

// The connection whose description is the local user database's title, 0 when none.
std::int16_t LocalUserConnection(const std::string& path) {
  // A missing file is created empty first, because the title is read from it here and the add that
  // follows has to open it.
  if (!DBText::FileExists(path)) DBText::WriteFileLines(path, {});
  return FindDatabaseIndex(GetDatabaseTitle(path, false));
}

// Removes the first entry with this name by moving the last entry into its place. The order is
// therefore not kept: A, B, C, D without B becomes A, D, C, and an index held for the last entry
// is no longer valid. Slot 0 is never compared or removed, as the named entries start at 1.
template <typename List, typename NameOf>
void RemoveNamed(List& list, const std::string& name, NameOf nameOf) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (DBText::EqualNoCase(nameOf(*list[i]), name)) {
      list[i] = std::move(list.back());
      list.pop_back();
      return;
    }
  }
}

}  // namespace

// The source number is set before the item line is built, and the list is extended only after the
// file was written. On failure the fluid keeps the new source number but is not listed.
void AddCustomFluidToDatabase(CFluid& fluid) {
  NoteDatabaseListsChanged();
  const std::string target = DBText::SearchPathFile(1);
  fluid.DBSourceNum = LocalUserConnection(target);
  Rewrite rewrite;
  rewrite.heading = CDatabaseObject::GetDBSectionHeader(1);
  rewrite.newLine = fluid.BuildData(0, 0);
  std::string error;
  if (!RewriteSection(target, rewrite, error)) {
    ReportWriteFailure("Error adding custom fluid to database:", error);
    return;
  }
  BackUpLocalUserDatabase();
  // The list owns its entries, so it gets an object of its own and the caller keeps the one passed
  // in.
  auto copy = std::make_unique<CFluid>();
  copy->CopyMeFrom(fluid);
  COMPDATA::CustomFluidNames.push_back(std::move(copy));
}

void AddCustomInsulationToDatabase(CInsulation& insulation) {
  NoteDatabaseListsChanged();
  const std::string target = DBText::SearchPathFile(1);
  insulation.DBSourceNum = LocalUserConnection(target);
  std::int16_t errFlag = 0;
  // The custom data is set up on a working copy. Its properties go back to the caller's object
  // only when no error was flagged, so a failed setup leaves the caller's properties as they were.
  // This has to come before BuildData, which builds the line from the caller's object.
  CInsulation stored;
  stored.CopyMeFrom(insulation);
  stored.SetUpCustomData(errFlag);
  if (errFlag == 0) insulation.Properties.CopyMeFromPhysicalProperties(stored.Properties);
  Rewrite rewrite;
  rewrite.heading = CDatabaseObject::GetDBSectionHeader(16);
  rewrite.newLine = insulation.BuildData();
  std::string error;
  if (!RewriteSection(target, rewrite, error)) {
    ReportWriteFailure("Error adding custom Insulation to database:", error);
    return;
  }
  BackUpLocalUserDatabase();
  auto copy = std::make_unique<CInsulation>();
  copy->CopyMeFrom(insulation);
  // Parsing the line just written brings the listed entry in step with what the file now holds.
  copy->ParseData(rewrite.newLine);
  COMPDATA::InsulationNames.push_back(std::move(copy));
}

// Writes to the file of the given connection, unlike the fluid and insulation adds, which go to
// the path from SearchPathFile.
void AddCustomSolidToDatabase(std::int16_t connection, CSolids& solid) {
  NoteDatabaseListsChanged();
  solid.DBSourceNum = connection;
  Rewrite rewrite;
  rewrite.heading = CDatabaseObject::GetDBSectionHeader(19);
  rewrite.newLine = solid.BuildSolidsString();
  std::string error;
  if (!RewriteSection(ConnectionFile(connection), rewrite, error)) {
    ReportWriteFailure("Error adding custom solid object to database:", error);
    return;
  }
  BackUpLocalUserDatabase();
  auto copy = std::make_unique<CSolids>();
  std::int32_t position = 1;
  // The listed solid is made by parsing the written line instead of copying the caller's object.
  // The source number is assigned separately afterwards.
  copy->ParseSolidsString(rewrite.newLine, position);
  copy->DBSourceNum = connection;
  COMPDATA::Solids.push_back(std::move(copy));
}

// The item is already held by the loss manager and is addressed by its index there, so no list is
// extended here. A missing manager or item sets err to 1 without a message; a failed write sets
// err to 1 and also tells the user.
void AddCustomFittingLossToDatabase(std::int16_t connection, std::int32_t listIndex, std::int16_t& err) {
  NoteDatabaseListsChanged();
  err = 0;
  CAddLoss* item = COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->AddLossItem(listIndex) : nullptr;
  if (!item) {
    err = 1;
    return;
  }
  item->DBSourceNum = connection;
  Rewrite rewrite;
  rewrite.heading = CDatabaseObject::GetDBSectionHeader(20);
  rewrite.newLine = item->BuildData();
  // No blank line follows an added fitting loss when the section already exists or is created.
  rewrite.blankAfterAdd = false;
  std::string error;
  if (!RewriteSection(ConnectionFile(connection), rewrite, error)) {
    err = 1;
    ReportWriteFailure("Error adding fitting loss to database:", error);
    return;
  }
  BackUpLocalUserDatabase();
}

void AddCustomComponentToDatabase(std::int16_t connection, std::int16_t jctType, std::string& name,
                                  const std::string& componentData, bool alreadyListed, std::int16_t& err) {
  NoteDatabaseListsChanged();
  err = 0;
  std::string clean = DBText::Trim(name);
  // A line break inside the name would split the item over two lines, and the section's count
  // would no longer fit. Each break character becomes one space, so "\r\n" within a name leaves
  // two. The caller's string receives the cleaned name as well.
  for (char& ch : clean) {
    if (ch == '\r' || ch == '\n') ch = ' ';
  }
  name = clean;
  Rewrite rewrite;
  rewrite.heading = JctTypes::GetCustomHeader(jctType);
  // Nothing is put between the two parts, so the component data must bring its own leading
  // separator. Otherwise the name could not be read back as the first field.
  rewrite.newLine = name + componentData;
  std::string error;
  // A header without a leading '[' means there is no section to write to. The file is then not
  // opened, and the message is shown with an empty error text.
  if (rewrite.heading.empty() || rewrite.heading[0] != '[' ||
      !RewriteSection(ConnectionFile(connection), rewrite, error)) {
    err = 1;
    ReportWriteFailure("Error adding custom component to database:", error);
    return;
  }
  // A caller whose component is already in the list passes true, which prevents a second entry.
  // The new entry carries just the type, the name and the source, not the component data.
  if (!alreadyListed) {
    auto component = std::make_unique<CCustomJct>();
    component->JctType = jctType;
    component->CustomName = name;
    component->DBSourceNum = connection;
    COMPDATA::CustomJcts.push_back(std::move(component));
  }
}

// Counts the lines the materials print for this connection, not the materials themselves; one
// material may give several lines or none. Slot 0 is skipped.
std::int32_t CountPipeMaterialLines(std::int16_t connection) {
  std::int32_t count = 0;
  for (std::size_t m = 1; m < COMPDATA::PipeMaterials.size(); ++m) {
    count += static_cast<std::int32_t>(COMPDATA::PipeMaterials[m]->PrintAllElements(connection).size());
  }
  return count;
}

// Replaces the whole pipe material section with what the lists in memory print, instead of adding
// a single line. The materials must therefore be up to date in memory before the call, since
// section lines they do not print are lost.
void AddCustomPipeMaterialToDatabase() {
  NoteDatabaseListsChanged();
  const std::string target = DBText::SearchPathFile(1);
  if (!DBText::FileExists(target)) DBText::WriteFileLines(target, {});
  std::vector<std::string> lines;
  std::string error;
  if (!DBText::ReadFileLines(target, lines)) {
    ReportWriteFailure("Error adding custom pipe material to database:", "Cannot open " + target);
    return;
  }
  const std::string heading = CDatabaseObject::GetDBSectionHeader(3);
  std::vector<std::string> out;
  std::size_t i = 0;
  bool found = false;
  std::string lastRead;
  while (i < lines.size()) {
    lastRead = DBText::Trim(lines[i++]);
    out.push_back(lastRead);
    if (DBText::EqualNoCase(lastRead, heading)) {
      found = true;
      break;
    }
  }
  // Here i has reached the end of the file, so the skipping and copying loops further down do
  // nothing and the section ends up last.
  if (!found) {
    if (!lastRead.empty()) out.push_back(" ");
    out.push_back(heading);
  }
  // Collected before the count line is written, so the count equals the number of lines that
  // follow. With no lines the section is still written, with a count of 0.
  std::vector<std::string> materialLines;
  for (std::size_t m = 1; m < COMPDATA::PipeMaterials.size(); ++m) {
    const auto own = COMPDATA::PipeMaterials[m]->PrintAllElements(2);
    materialLines.insert(materialLines.end(), own.begin(), own.end());
  }
  out.push_back("Number= " + std::to_string(materialLines.size()));
  out.insert(out.end(), materialLines.begin(), materialLines.end());
  // The old section is then skipped up to a line starting with '[', whatever its old count said.
  // The emptiness test must stay ahead of the [0] access there.
  out.push_back(" ");
  // The old section runs to the next heading.
  while (i < lines.size() && (lines[i].empty() || DBText::Trim(lines[i]).empty() || DBText::Trim(lines[i])[0] != '[')) ++i;
  while (i < lines.size()) out.push_back(DBText::Trim(lines[i++]));
  if (!Commit(target, out, error)) {
    ReportWriteFailure("Error adding custom pipe material to database:", error);
    return;
  }
  BackUpLocalUserDatabase();
}

// The line is looked up by the old name, because the file still holds that one even when the fluid
// already has a new name.
void ChangeCustomFluidInDatabase(std::int16_t connection, const CFluid& fluid, const std::string& oldName) {
  NoteDatabaseListsChanged();
  Rewrite rewrite;
  rewrite.operation = Operation::Change;
  rewrite.heading = CDatabaseObject::GetDBSectionHeader(1);
  rewrite.matches = ByName(oldName);
  rewrite.newLine = fluid.BuildData(0, 0);
  std::string error;
  if (!RewriteSection(ConnectionFile(connection), rewrite, error)) {
    ReportWriteFailure("Error changing custom fluid in database:", error);
    return;
  }
  BackUpWhenLocalUser(connection);
  // The list is searched by the old name too, and only after the file was written. An index of 0
  // or below means there is no entry to update. Just the name is carried over to the listed fluid.
  if (const std::int16_t index = FindFluidIndex(oldName); index > 0) {
    COMPDATA::CustomFluidNames[static_cast<std::size_t>(index)]->FluidName = fluid.FluidName;
  }
}

// Works as the fluid change does, but the listed entry also takes over the data by parsing the new
// line.
void ChangeCustomInsulationInDatabase(std::int16_t connection, const CInsulation& insulation,
                                      const std::string& oldName) {
  NoteDatabaseListsChanged();
  Rewrite rewrite;
  rewrite.operation = Operation::Change;
  rewrite.heading = CDatabaseObject::GetDBSectionHeader(16);
  rewrite.matches = ByName(oldName);
  rewrite.newLine = insulation.BuildData();
  std::string error;
  if (!RewriteSection(ConnectionFile(connection), rewrite, error)) {
    ReportWriteFailure("Error changing custom Insulation in database:", error);
    return;
  }
  BackUpWhenLocalUser(connection);
  if (const std::int16_t index = FindInsulationIndex(oldName); index > 0) {
    CInsulation& listed = *COMPDATA::InsulationNames[static_cast<std::size_t>(index)];
    listed.Name = insulation.Name;
    listed.ParseData(rewrite.newLine);
  }
}

// The source connection of the solid is not set here, unlike in the add; the caller's value goes
// into the list with the copy.
void ChangeCustomSolidInDatabase(std::int16_t connection, CSolids& solid, const std::string& oldName) {
  NoteDatabaseListsChanged();
  Rewrite rewrite;
  rewrite.operation = Operation::Change;
  rewrite.heading = CDatabaseObject::GetDBSectionHeader(19);
  rewrite.matches = ByName(oldName);
  rewrite.newLine = solid.BuildSolidsString();
  std::string error;
  if (!RewriteSection(ConnectionFile(connection), rewrite, error)) {
    ReportWriteFailure("Error changing custom solids in database:", error);
    return;
  }
  BackUpLocalUserDatabase();
  if (const std::int16_t index = FindSolidIndex(oldName); index > 0) {
    // The listed object is replaced, not updated, so pointers to the old entry are invalid
    // afterwards. The slot and its index stay the same.
    auto copy = std::make_unique<CSolids>(solid);
    COMPDATA::Solids[static_cast<std::size_t>(index)] = std::move(copy);
  }
}

namespace {

// Only the name at the start of the line changes; the data behind it is kept. The error text is
// dropped, so callers learn of a failure through the result alone.
bool RenameInSection(std::int16_t connection, const std::string& heading, const std::string& oldName,
                     const std::string& newName) {
  Rewrite rewrite;
  rewrite.operation = Operation::Rename;
  rewrite.heading = heading;
  rewrite.matches = ByName(oldName);
  rewrite.oldName = oldName;
  rewrite.newName = newName;
  std::string error;
  return RewriteSection(ConnectionFile(connection), rewrite, error);
}

// Takes the predicate from the caller, so that items can be found by name or by id. True means the
// file was rewritten, not that a line was found.
bool DeleteInSection(std::int16_t connection, const std::string& heading,
                     std::function<bool(const std::string&)> matches) {
  Rewrite rewrite;
  rewrite.operation = Operation::Delete;
  rewrite.heading = heading;
  rewrite.matches = std::move(matches);
  std::string error;
  return RewriteSection(ConnectionFile(connection), rewrite, error);
}

}  // namespace

// Sets err to 0 or 1 and shows no message, so telling the user is left to the caller. On failure
// the list keeps the old name, in agreement with the untouched file.
void RenameCustomFluidInDatabase(std::int16_t connection, const std::string& oldName, const std::string& newName,
                                 std::int16_t& err) {
  NoteDatabaseListsChanged();
  err = RenameInSection(connection, CDatabaseObject::GetDBSectionHeader(1), oldName, newName) ? 0 : 1;
  if (err != 0) return;
  BackUpWhenLocalUser(connection);
  if (const std::int16_t index = FindFluidIndex(oldName); index > 0) {
    COMPDATA::CustomFluidNames[static_cast<std::size_t>(index)]->FluidName = newName;
  }
}

void RenameCustomInsulationInDatabase(std::int16_t connection, const std::string& oldName,
                                      const std::string& newName, std::int16_t& err) {
  NoteDatabaseListsChanged();
  err = RenameInSection(connection, CDatabaseObject::GetDBSectionHeader(16), oldName, newName) ? 0 : 1;
  if (err != 0) return;
  BackUpWhenLocalUser(connection);
  // Must search by the old name, which the entry bears until the assignment below.
  if (const std::int16_t index = FindInsulationIndex(oldName); index > 0) {
    COMPDATA::InsulationNames[static_cast<std::size_t>(index)]->Name = newName;
  }
}

// The junction type selects the section to rename in, as each type can have a heading of its own.
void RenameCustomComponentInDatabase(std::int16_t connection, const std::string& oldName,
                                     const std::string& newName, std::int16_t jctType, std::int16_t& err) {
  NoteDatabaseListsChanged();
  err = RenameInSection(connection, JctTypes::GetCustomHeader(jctType), oldName, newName) ? 0 : 1;
  if (err != 0) return;
  if (const std::int16_t index = FindCustomComponentIndex(oldName); index > 0) {
    COMPDATA::CustomJcts[static_cast<std::size_t>(index)]->CustomName = newName;
  }
}

// The entry leaves the list only after the file was rewritten. A failure returns silently with
// both file and list unchanged.
void DeleteCustomFluidFromDatabase(std::int16_t connection, const std::string& name) {
  NoteDatabaseListsChanged();
  if (!DeleteInSection(connection, CDatabaseObject::GetDBSectionHeader(1), ByName(name))) return;
  BackUpWhenLocalUser(connection);
  RemoveNamed(COMPDATA::CustomFluidNames, name, [](const CFluid& f) { return f.FluidName; });
}

void DeleteCustomInsulationFromDatabase(std::int16_t connection, const std::string& name) {
  NoteDatabaseListsChanged();
  if (!DeleteInSection(connection, CDatabaseObject::GetDBSectionHeader(16), ByName(name))) return;
  BackUpWhenLocalUser(connection);
  // Removal moves the last insulation into the freed slot, so indexes must be looked up again
  // after this call.
  RemoveNamed(COMPDATA::InsulationNames, name, [](const CInsulation& i) { return i.Name; });
}

void DeleteCustomSolidFromDatabase(std::int16_t connection, const std::string& name) {
  NoteDatabaseListsChanged();
  if (!DeleteInSection(connection, CDatabaseObject::GetDBSectionHeader(19), ByName(name))) return;
  BackUpLocalUserDatabase();
  RemoveNamed(COMPDATA::Solids, name, [](const CSolids& s) { return s.SolidName; });
}

// With updateList false only the file changes and the listed component stays for the caller to
// deal with. The list is also left alone when err is 1.
void DeleteCustomComponentFromDatabase(std::int16_t connection, const std::string& name, std::int16_t jctType,
                                       std::int16_t& err, bool updateList) {
  NoteDatabaseListsChanged();
  err = DeleteInSection(connection, JctTypes::GetCustomHeader(jctType), ByName(name)) ? 0 : 1;
  if (err == 0 && updateList) {
    RemoveNamed(COMPDATA::CustomJcts, name, [](const CCustomJct& j) { return j.CustomName; });
  }
}

// Fitting losses are found by their id instead of a name. The item held in memory is not removed
// here, and a failure is not reported to the caller.
void DeleteFittingLossFromDatabase(std::int16_t connection, std::int32_t id) {
  NoteDatabaseListsChanged();
  if (DeleteInSection(connection, CDatabaseObject::GetDBSectionHeader(20), ById(id))) BackUpLocalUserDatabase();
}

}  // namespace CUSTOM
