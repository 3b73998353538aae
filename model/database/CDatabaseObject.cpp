/*
 * Keeps one status for each numbered section of a database file and turns the object into a
 * comma-separated connection text and back. Both parsing entry points lead to ParseInfo, which
 * takes the saved statuses from the text and then, when a file path was given, lets
 * ScanFileSections raise sections found in the file from -1 to 0. Scan results sit in a map shared
 * by all objects, so a file whose settled stamp is unchanged is not read again. Statuses can also
 * be edited on a temporary copy, in the order InitTempFields, SetTempField, TransferTempFields.
 */
#include "model/database/CDatabaseObject.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/FileStamp.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/junctions/JctTypes.h"

CDatabaseObject::CDatabaseObject() {
  // Sections and multipliers are numbered from 1, so slot 0 of these arrays is never reached
  // through the accessors; scaleFlags_ alone counts from 0.
  fields_.fill(-1);
  tempFields_.fill(-1);
  multipliers_.fill(1.0f);
  scaleFlags_.fill(0);
}

std::int16_t CDatabaseObject::DBField(std::int16_t index) const {
  // An index outside 1 to 21 reads as 0, which is also the status of a present but unused section,
  // so a caller can't tell the two apart.
  if (index < 1 || index > NumberOfFields) return 0;
  return fields_[static_cast<std::size_t>(index)];
}

void CDatabaseObject::SetDBField(std::int16_t index, std::int16_t status) {
  if (index < 1 || index > NumberOfFields) return;
  fields_[static_cast<std::size_t>(index)] = status;
}

std::int16_t CDatabaseObject::NumberOfFieldsConnectedOrInactive() const {
  std::int16_t count = 0;
  for (std::int16_t s = 1; s <= NumberOfFields; ++s) {
    // Counts exactly the statuses that BuildDBString writes as pairs; the two conditions must stay
    // the same or the count at the head of the text will not match the pairs behind it.
    if (DBField(s) == 1 || DBField(s) == 2) ++count;
  }
  return count;
}

// Starts an edit by copying the current statuses. It has to run before SetTempField and
// TransferTempFields, because the temporary copy otherwise still holds -1 throughout or the values
// of an earlier edit.
void CDatabaseObject::InitTempFields() { tempFields_ = fields_; }

std::int16_t CDatabaseObject::GetTempField(std::int16_t field) const {
  if (field < 1 || field > NumberOfFields) return 0;
  return tempFields_[static_cast<std::size_t>(field)];
}

bool CDatabaseObject::SetTempField(std::int16_t field, std::int16_t setting) {
  if (field < 1 || field > NumberOfFields) return false;
  auto& status = tempFields_[static_cast<std::size_t>(field)];
  // A section the file does not hold stays at -1 whatever setting is asked for, so an edit can't
  // connect something absent.
  if (status >= 0) status = setting;
  const bool preference = (field >= 4 && field <= 10) || field == 17 || field == 18 || field == 21;
  return setting == 1 && preference;
}

// Copies all 21 temporary statuses back, not just the edited ones, so a status changed through
// SetDBField after InitTempFields is overwritten here.
bool CDatabaseObject::TransferTempFields() {
  bool changed = false;
  for (std::size_t s = 1; s <= NumberOfFields; ++s) {
    if (fields_[s] != tempFields_[s]) changed = true;
    fields_[s] = tempFields_[s];
  }
  return changed;
}

float CDatabaseObject::UserCostMultiplier(std::int16_t index) const {
  // 1 is the neutral factor, so an unknown index leaves a cost as it is.
  if (index < 1 || index > NumUserCostMultipliers) return 1.0f;
  return multipliers_[static_cast<std::size_t>(index)];
}

void CDatabaseObject::SetUserCostMultiplier(std::int16_t index, float value) {
  if (index < 1 || index > NumUserCostMultipliers) return;
  multipliers_[static_cast<std::size_t>(index)] = value;
}

std::int16_t CDatabaseObject::ScaleTableFlag(std::int16_t tableType) const {
  // Table types 3 and 4 are held in slots 0 and 1. Other types have no stored flag: they read as
  // 1, and setting them does nothing.
  if (tableType == 3) return scaleFlags_[0];
  if (tableType == 4) return scaleFlags_[1];
  return 1;
}

void CDatabaseObject::SetScaleTableFlag(std::int16_t tableType, std::int16_t value) {
  if (tableType == 3) scaleFlags_[0] = value;
  if (tableType == 4) scaleFlags_[1] = value;
}

// Writes the count of used sections, then a section and status pair for each, then title,
// category, source type, parent title and the two file names. With section 1 connected and section
// 3 inactive the text begins "2,1,1,3,2,". Statuses 0 and -1 are not written; a scan of the file
// tells them apart again after parsing. ParseInfo reads by position alone, so a change of order
// here needs the same change there.
std::string CDatabaseObject::BuildDBString() const {
  std::string text = std::to_string(NumberOfFieldsConnectedOrInactive());
  for (std::int16_t s = 1; s <= NumberOfFields; ++s) {
    if (DBField(s) == 1 || DBField(s) == 2) {
      text += "," + std::to_string(s) + "," + std::to_string(DBField(s));
    }
  }
  text += "," + DBText::Trim(Description) + "," + std::to_string(DBCategory) + "," +
          std::to_string(DBSourceType) + "," + DBText::Trim(DBParentDesc) + "," +
          DBText::GetFileNameOfPath(FileName) + "," + DBText::GetFileNameOfPath(DBParentFileName);
  // Only categories 2 to 4 carry this tail, and ParseInfo tests the same range before it looks for
  // it. Each group is preceded by its length, so a reader can step over entries it has no room
  // for.
  if (DBCategory >= 2 && DBCategory <= 4) {
    text += "," + std::to_string(NumUserCostMultipliers);
    for (std::int16_t k = 1; k <= NumUserCostMultipliers; ++k) {
      text += "," + CommonNumbers::FileNumberText(UserCostMultiplier(k));
    }
    text += "," + std::to_string(NumScaleTableFlags) + "," + std::to_string(scaleFlags_[0]) + "," +
            std::to_string(scaleFlags_[1]);
  }
  return text;
}

void CDatabaseObject::ParseDBInfo(const std::string& dbInfo, const std::string& fileName) {
  ParseInfo(dbInfo, fileName, nullptr);
}

void CDatabaseObject::ParseDBInfo(const std::string& dbInfo, const std::string& fileName, const ReadText& read) {
  ParseInfo(dbInfo, fileName, &read);
}

void CDatabaseObject::ParseInfo(const std::string& dbInfo, const std::string& fileName, const ReadText* read) {
  // Every section starts as absent, so statuses from an earlier parse can't survive into this one.
  fields_.fill(-1);
  std::string storedFileName = "None";
  if (dbInfo.find(',') == std::string::npos) {
    // The oldest form: a fixed-width prefix of 15 characters, then the description.
    Description = dbInfo.size() > 15 ? dbInfo.substr(15) : std::string();
    DBCategory = 1;
    DBSourceType = 3;
    DBParentDesc = "None";
    DBParentFileName = "None";
  } else {
    std::int32_t position = 1;
    int status = 0;
    std::int16_t count = 0;
    READMOD::ReadNextIntegerField(dbInfo, position, 0, count, status);
    // A negative count marks the database as deleted. It is then taken as 0, so no pairs are read
    // and the next field is the title.
    if (count < 0) {
      DBDeletedFlag = true;
      count = 0;
    }
    for (std::int16_t i = 0; i < count; ++i) {
      std::int16_t section = 0;
      std::int16_t value = 0;
      READMOD::ReadNextIntegerField(dbInfo, position, 0, section, status);
      READMOD::ReadNextIntegerField(dbInfo, position, 0, value, status);
      // A pair with an unknown section number is dropped, but both its values have been read by
      // now, which keeps the position right for the fields that follow.
      if (section >= 1 && section <= NumberOfFields) SetDBField(section, value);
    }
    std::string text;
    Description.clear();
    READMOD::ReadNextTextField(dbInfo, position, 0, Description, status, true);
    DBCategory = 0;
    READMOD::ReadNextIntegerField(dbInfo, position, 0, DBCategory, status);
    DBSourceType = 0;
    READMOD::ReadNextIntegerField(dbInfo, position, 0, DBSourceType, status);
    DBParentDesc.clear();
    READMOD::ReadNextTextField(dbInfo, position, 0, DBParentDesc, status, true);
    READMOD::ReadNextTextField(dbInfo, position, 0, storedFileName, status, true);
    // A text that ends before the file names, or a name that can't be read, gives "None" instead
    // of a partly filled value.
    if (status != 0) storedFileName = "None";
    std::string storedParent = "None";
    READMOD::ReadNextTextField(dbInfo, position, 0, storedParent, status, true);
    if (status != 0) storedParent = "None";
    // The parent's file is looked up by its title first. The stored name serves only when that
    // lookup gives "None", and it is a bare file name without a folder, as BuildDBString wrote it.
    if (DBParentDesc != "None") {
      DBParentFileName = CUSTOM::GetCostDatabaseFileName(DBParentDesc);
      if (DBParentFileName == "None") DBParentFileName = storedParent;
    } else {
      DBParentFileName = "None";
    }
    if (DBCategory >= 2 && DBCategory <= 4) {
      std::int16_t multipliers = 0;
      READMOD::ReadNextIntegerField(dbInfo, position, 0, multipliers, status);
      // The counter is wider than the 16-bit count, so the loop still ends when the count is
      // 32767. Entries beyond the tenth are read and then ignored by SetUserCostMultiplier, which
      // brings the position to the flag count.
      for (std::int32_t k = 1; k <= multipliers; ++k) {
        float value = 1.0f;
        READMOD::ReadNextSingleField(dbInfo, position, 0, value, status);
        if (status == 1) break;  // the line has ended
        // A field with any other status leaves the multiplier at the value it had.
        if (status == 0) SetUserCostMultiplier(static_cast<std::int16_t>(k), value);
      }
      std::int16_t flags = 0;
      READMOD::ReadNextIntegerField(dbInfo, position, 0, flags, status);
      for (std::int32_t k = 0; k < flags; ++k) {
        std::int16_t value = 0;
        READMOD::ReadNextIntegerField(dbInfo, position, 0, value, status);
        if (status == 1) break;
        // Flags beyond the two slots are read but not kept.
        if (k < NumScaleTableFlags) scaleFlags_[static_cast<std::size_t>(k)] = value;
      }
    }
  }
  // Without a given path only the stored name is taken over and no file is scanned: sections not
  // listed in the text stay at -1 even if the file holds them.
  if (CommonStrings::IsTextUnspecified(fileName)) {
    FileName = storedFileName;
    return;
  }
  FileName = fileName;
  ScanFileSections(read);
}

namespace {

// The upper-cased headings a file's sections are known by, in the order they are tried: the
// numbered sections, then the component lists (section 2). Made once; they never change.
struct SectionHeadings {
  // Pairs of section number and heading. The scan stops at the first heading that fits, so their
  // order decides when a line holds more than one.
  std::vector<std::pair<std::int16_t, std::string>> sections;
  std::vector<std::string> componentLists;
};

const SectionHeadings& KnownSectionHeadings() {
  static const SectionHeadings headings = [] {
    SectionHeadings made;
    // Section 2 is left out because its header is the plain word "Components", which is no
    // bracketed heading; componentLists stands in for it. Sections 17 and 18 come back as
    // UNDEFINED and are dropped below.
    static const std::int16_t kOrder[] = {1,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                          12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    for (std::int16_t s : kOrder) {
      std::string heading = DBText::Upper(CDatabaseObject::GetDBSectionHeader(s));
      if (heading != "UNDEFINED") made.sections.emplace_back(s, std::move(heading));
    }
    std::size_t typeCount = 0;
    const std::int16_t* types = JctTypes::AllTypeCodes(typeCount);
    for (std::size_t t = 0; t < typeCount; ++t) {
      std::string heading = DBText::Upper(JctTypes::GetCustomHeader(types[t]));
      if (heading.size() > 1 && heading[0] == '[') made.componentLists.push_back(std::move(heading));
    }
    return made;
  }();
  return headings;
}

// The sections last found in each file (for cost databases and for the others, which take the
// energy cost heading differently), with the file's stamp before it was read: a file whose
// settled stamp is still the same holds the same sections and is not read again.
struct ScannedFile {
  // Taken before the file was read, so a change made during the reading shows up as a different
  // stamp on the next scan.
  FileStamp stamp;
  std::vector<std::int16_t> sections;
};

// Files scanned, by name and by how their category reads them (2 a cost database, whose energy
// heading is not a section of its own; 3 a scrambled one; 0 any other).
std::map<std::pair<std::string, std::int16_t>, ScannedFile>& ScannedFiles() {
  static std::map<std::pair<std::string, std::int16_t>, ScannedFile> scanned;
  return scanned;
}

}  // namespace

// Marks the sections found in the file as present. Only a status of -1 is changed, to 0, so the
// connected and inactive statuses that ParseInfo has just read from the text are kept.
void CDatabaseObject::ScanFileSections(const ReadText* read) {
  if (CommonStrings::IsTextUnspecified(FileName)) {
    fields_.fill(-1);
    return;
  }
  // The lines of a scrambled database (category 3) are read through the unscrambler.
  const bool scrambled = DBCategory == 3;
  // The category is part of the key because the same file can give different sections: category 2
  // skips the energy heading and category 3 needs its lines converted first. Categories 1, 4 and 5
  // share the value 0.
  const std::pair<std::string, std::int16_t> key(FileName, DBCategory == 2 || scrambled ? DBCategory : std::int16_t{0});
  const FileStamp stamp = read ? read->stamp : FileStamp::Of(FileName);
  auto& scanned = ScannedFiles();
  // An unsettled stamp is not relied on to show that the file is unchanged, so in that case the
  // text is searched again.
  if (stamp.Settled()) {
    const auto found = scanned.find(key);
    if (found != scanned.end() && found->second.stamp == stamp) {
      for (std::int16_t section : found->second.sections) {
        if (DBField(section) == -1) SetDBField(section, 0);
      }
      return;
    }
  }
  // Only the heading lines count: the file is read whole and the others are passed over where
  // they lie, not made into lines of their own (as the keyword file makes them, a line ends at
  // its line feed, without the carriage return before it).
  std::string own;
  // When the file can't be read the statuses stay as the connection text left them, and nothing is
  // stored in the map.
  if (!read && !READMOD::ReadWholeFile(FileName, own)) return;
  const std::string_view text = read ? read->text : std::string_view(own);
  const SectionHeadings& known = KnownSectionHeadings();
  std::vector<std::int16_t> sections;
  std::vector<std::size_t> brackets;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::size_t from = start;
    start = end + 1;
    if (from >= text.size()) continue;
    std::size_t length = end - from;
    if (length > 0 && text[from + length - 1] == '\r') --length;
    std::string plain;
    if (scrambled) {
      // A scrambled line has to be converted before its first character can be tested, so here
      // every line becomes a string; for plain files only lines starting with a bracket do.
      plain = READMOD::DecipherLine(std::string(text.substr(from, length)), 1);
      if (plain.empty() || plain[0] != '[') continue;
    } else if (text[from] != '[') {
      // The bracket must be the very first character, so an indented heading is not seen. An empty
      // line is passed over here too, since its first character is the line feed.
      continue;
    }
    const std::string line = DBText::Upper(scrambled ? plain : std::string(text.substr(from, length)));
    // A heading that begins with a bracket can stand only where the line holds one: it is looked
    // for there, and compared only where the character after the bracket is its own.
    brackets.clear();
    // The increment steps past the bracket just found. At the end of the line the remaining length
    // is 0 and memchr returns null, which ends the loop.
    for (const char* at = line.data(); (at = static_cast<const char*>(std::memchr(
                                            at, '[', static_cast<std::size_t>(line.data() + line.size() - at))));
         ++at) {
      brackets.push_back(static_cast<std::size_t>(at - line.data()));
    }
    // The heading may stand anywhere in the line: "[FLUID LIST] A" holds section 1, and so does
    // "[[FLUID LIST]", where the match is at the second bracket.
    const auto standsIn = [&line, &brackets](const std::string& heading) {
      if (heading.size() < 2 || heading[0] != '[') return line.find(heading) != std::string::npos;
      for (const std::size_t at : brackets) {
        // The length test must come first: a heading has at least two characters here, so passing
        // it guarantees that line[at + 1] exists.
        if (line.size() - at >= heading.size() && line[at + 1] == heading[1] &&
            line.compare(at, heading.size(), heading) == 0) {
          return true;
        }
      }
      return false;
    };
    std::int16_t section = 0;
    for (const auto& [s, heading] : known.sections) {
      // In a cost database an energy cost heading is not counted as section 15.
      if (s == 15 && DBCategory == 2) continue;
      if (standsIn(heading)) {
        section = s;
        break;
      }
    }
    // Component headings are tried only when no numbered section fitted, and any one of them
    // stands for section 2 as a whole.
    if (section == 0) {
      for (const auto& heading : known.componentLists) {
        if (standsIn(heading)) {
          section = 2;
          break;
        }
      }
    }
    if (section > 0) {
      if (DBField(section) == -1) SetDBField(section, 0);
      // Recorded once, and whatever status this object has for the section, because the list
      // describes the file and may later serve an object with other statuses.
      if (std::find(sections.begin(), sections.end(), section) == sections.end()) sections.push_back(section);
    }
  }
  // The sections found still count for this object, but with an unsettled stamp they are not kept
  // for later, and an older entry for the file is removed.
  if (!stamp.Settled()) {
    scanned.erase(key);
    return;
  }
  // The map holds at most 64 files. A new one beyond that empties it, which costs only a fresh
  // scan of the others; replacing an existing entry does not.
  if (scanned.size() >= 64 && scanned.find(key) == scanned.end()) scanned.clear();
  scanned[key] = ScannedFile{stamp, std::move(sections)};
}

// Accepts the object as soon as one section is present, connected or inactive. With none, only the
// local user database or a practically empty file will do: no more than one line, or two with the
// second blank.
bool CDatabaseObject::IsValidDBFile() const {
  for (std::int16_t s = 1; s <= NumberOfFields; ++s) {
    if (DBField(s) != -1) return true;
  }
  // The local user database may be empty.
  if (DBText::Upper(Description) == DBText::Upper(CUSTOM::LocalUserDatabaseTitle())) return true;
  if (CommonStrings::IsTextUnspecified(FileName)) return false;
  std::vector<std::string> lines;
  if (!DBText::ReadFileLines(FileName, lines)) return false;
  if (lines.size() <= 1) return true;
  return lines.size() == 2 && DBText::Trim(lines[1]).empty();
}

std::string CDatabaseObject::CheckDBFileName() {
  // The present path is kept as long as the file's own title equals Description; otherwise the
  // file is looked up by title, and an empty answer becomes "None".
  if (CommonStrings::IsTextSpecified(FileName) &&
      CUSTOM::GetDatabaseTitle(FileName, DBCategory == 3) == Description) {
    return FileName;
  }
  FileName = CUSTOM::GetCostDatabaseFileName(Description);
  if (FileName.empty()) FileName = "None";
  return FileName;
}

void CDatabaseObject::FindAnyComponentField(READMOD::KeywordFile& file, std::int16_t& errFlag) const {
  std::size_t typeCount = 0;
  const std::int16_t* types = JctTypes::AllTypeCodes(typeCount);
  for (std::size_t t = 0; t < typeCount; ++t) {
    const std::string heading = JctTypes::GetCustomHeader(types[t]);
    // Junction types without a bracketed heading have no component section to search for.
    if (heading.empty() || heading[0] != '[') continue;
    int status = 0;
    READMOD::FindSectionHeading(file, heading, status);
    if (status == 0) {
      errFlag = 0;
      return;
    }
  }
  errFlag = -1;
}

std::vector<std::pair<std::string, std::int32_t>> CDatabaseObject::FillDBSections(
    std::int16_t flag, const std::string& fileName, bool showComponentTypes) const {
  std::vector<std::pair<std::string, std::int32_t>> items;
  // Flag -2 works from the statuses in memory and opens no file, while -1 reads the headings from
  // the file itself. Any other flag gives an empty list.
  if (flag == -2) {
    for (std::int16_t s = 1; s <= NumberOfFields; ++s) {
      if (DBField(s) >= 0 && s != 14) items.emplace_back(GetDBListNames(s), s);
    }
    return items;
  }
  if (flag != -1) return items;
  const std::string path = fileName.empty() ? FileName : fileName;
  // With no file to read, sections 1 to 10 are offered regardless of status.
  if (path == "None") {
    for (std::int16_t s = 1; s <= 10; ++s) items.emplace_back(GetDBListNames(s), s);
    return items;
  }
  std::vector<std::string> lines;
  if (!DBText::ReadFileLines(path, lines)) return items;
  // The whole line, apart from surrounding blanks and letter case, must equal the heading. This is
  // stricter than ScanFileSections, which also accepts a heading with other text after it.
  auto holds = [&lines](const std::string& heading) {
    for (const auto& line : lines) {
      if (DBText::EqualNoCase(DBText::Trim(line), heading)) return true;
    }
    return false;
  };
  std::size_t typeCount = 0;
  const std::int16_t* types = JctTypes::AllTypeCodes(typeCount);
  for (std::int16_t s = 1; s <= NumberOfFields; ++s) {
    if (s == 2) {
      for (std::size_t t = 0; t < typeCount; ++t) {
        const std::string heading = JctTypes::GetCustomHeader(types[t]);
        if (heading.empty() || heading[0] != '[' || !holds(heading)) continue;
        // One component heading is enough to list section 2, so the search ends there. With
        // showComponentTypes it goes on, and a type code of 5 gives item data 205, which can't be
        // confused with a section number.
        if (!showComponentTypes) {
          items.emplace_back(GetDBListNames(2), 2);
          break;
        }
        items.emplace_back(GetDBListNames(2) + " - " + heading, 200 + types[t]);
      }
      continue;
    }
    const std::string heading = GetDBSectionHeader(s);
    if (heading != "UNDEFINED" && holds(heading)) items.emplace_back(GetDBListNames(s), s);
  }
  return items;
}

// Sections 17 and 18 have no name and give an empty string, as does any number outside the list.
std::string CDatabaseObject::GetDBListNames(std::int16_t section) {
  switch (section) {
    case 1: return "Fluids";
    case 2: return "Components";
    case 3: return "Pipe Materials";
    case 4: return "Output Control";
    case 5: return "Workspace Preferences";
    case 6: return "Toolbox Preferences";
    case 7: return "Parameter Preferences";
    case 8: return "Unit Preferences";
    case 9: return "Model Data Preferences";
    case 10: return "Visual Report Preferences";
    case 11: return "Junction/Component Costs";
    case 12: return "Pipe Material Costs";
    case 13: return "Fitting & Losses Costs";
    case 14: return "Cost Scale Tables";
    case 15: return "Energy Costs";
    case 16: return "Insulation Materials";
    case 19: return "Solids";
    case 20: return "Fitting & Losses";
    case 21: return "Graph Preferences";
    default: return std::string();
  }
}

std::string CDatabaseObject::GetDBSectionHeader(std::int16_t section, std::int16_t strip) {
  std::string heading;
  switch (section) {
    case 1: heading = "[Fluid List]"; break;
    case 2: heading = "Components"; break;
    case 3: heading = "[Pipe Material List]"; break;
    case 4: heading = "[OUTPUT PREFERENCES]"; break;
    case 5: heading = "[WORKSPACE PREFERENCES]"; break;
    case 6: heading = "[TOOLBOX PREFERENCES]"; break;
    case 7: heading = "[PARAMETER PREFERENCES]"; break;
    case 8: heading = "[UNIT PREFERENCES]"; break;
    case 9: heading = "[MODEL DATA PREFERENCES]"; break;
    case 10: heading = "[VISUAL PREFERENCES]"; break;
    case 11: heading = "[COMPONENT COST DATA]"; break;
    case 12: heading = "[PIPE COST DATA]"; break;
    case 13: heading = "[ADDITIONAL LOSS COST DATA]"; break;
    case 14: heading = "[COST SCALE TABLES]"; break;
    case 15: heading = "[ENERGY COST DATA]"; break;
    case 16: heading = "[INSULATION DATA]"; break;
    case 19: heading = "[SOLIDS DATA]"; break;
    case 20: heading = "[ADDITIONAL LOSSES]"; break;
    case 21: heading = "[GRAPH PREFERENCES]"; break;
    default: heading = "UNDEFINED"; break;
  }
  // Removes the last character, which turns "[Fluid List]" into "[Fluid List" so that it can serve
  // as a prefix. It also shortens "UNDEFINED", so a comparison with that word works only when
  // strip is 0.
  if (strip != 0 && !heading.empty()) heading.pop_back();
  return heading;
}

std::string CDatabaseObject::GetCategoryHeader(std::int32_t category) {
  switch (category) {
    case 1: return "[ENGINEERING DATABASES]";
    case 2: return "[COST DATABASES]";
    case 5: return "[ENERGY COST DATABASES]";
    // Categories 3 and 4 have no heading of their own and give an empty string.
    default: return std::string();
  }
}

// Pairs a cost section with the engineering section whose items it prices: component costs 11 with
// 2, pipe costs 12 with 3, fitting and loss costs 13 with 20. A result of 0 means there is no
// counterpart, as for the energy costs in 15.
std::int16_t CDatabaseObject::GetEngFieldFromCost(std::int16_t costField) {
  switch (costField) {
    case 11: return 2;
    case 12: return 3;
    case 13: return 20;
    default: return 0;
  }
}
