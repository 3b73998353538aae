/*
 * Holds the pump, control valve and junction lists and converts them, together with the pipe size
 * ranges, to and from comma-separated text sections. The three list kinds share one writer and one
 * reader, steered by a small description of each kind. Readers add to what is already loaded and
 * skip names that exist, so a caller wanting a fresh start clears the lists first. Trouble is
 * reported in two ways: a duplicate name raises a message box at once, while a damaged section
 * yields a text of its first problem, empty when there was none.
 */
#include "model/optimization/OptimizationLists.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CCustomJct.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/PipeSizeRanges.h"

namespace Optimization {

// Each vector starts with one blank element because lists are numbered from 1 and index 0 means no
// list. Code that resets or resizes them has to keep that slot.
std::vector<PumpListData> PumpLists(1);
std::vector<OptListData> ControlValveLists(1);
std::vector<OptListData> JctLists(1);

namespace {

// Describes one kind of list to OptWriteFamily and OptReadFamily: where its lists live, the texts
// that frame its section, and the manager of its constraint sets. The pointers refer to global
// objects and own nothing.
struct OptListFamily {
  std::vector<OptListData>* lists;
  const char* heading;
  const char* countKey;
  const char* prefix;
  const char* warningName;
  const char* constraintHeading;
  CConstraintManager* constraints;
  bool blankAfterEquals;  // the count line of the constraint sets
  bool values;            // pump lists carry a value text per member
};

const OptListFamily kOptCvFamily{&ControlValveLists, "[CONTROL VALVE LISTS]", "Number Control Valve Lists", "CV List ",
                                 "Control Valve List: ", "[CONTROL VALVE CONSTRAINT SETS]",
                                 &ControlValveConstraints, false, false};
// Taking the address of PumpLists here requires PumpListData to be the same type as OptListData.
// This is the one kind with member values, which adds a fourth field to its member lines.
const OptListFamily kOptPumpFamily{&PumpLists, "[PUMP LISTS]", "Number Pump Lists", "Pump List ", "Pump List: ",
                                   "[PUMP CONSTRAINT SETS]", &PumpConstraints, true, true};
const OptListFamily kOptJctFamily{&JctLists, "[JUNCTION LISTS]", "Number Junction Lists", "Jct List ", "Junction List: ",
                                  "[JUNCTION CONSTRAINT SETS]", &GeneralJctConstraints, true, false};

std::int32_t OptCount(const std::vector<OptListData>& lists) {
  // Slot 0 is not counted, and a vector without even that slot counts as 0 rather than -1.
  return lists.empty() ? 0 : static_cast<std::int32_t>(lists.size()) - 1;
}

// Names pass through here before they are written, since a plain comma inside a name would be
// split into two fields by OptFields; OptDecode undoes it after the split.
std::string OptEncode(const std::string& text) { return CommonStrings::EncodeCommas(text, std::string(), false); }
std::string OptDecode(const std::string& text) { return CommonStrings::DecodeCommas(text, true); }

void OptWarn(const std::string& text) {
  COMMON::Beep();
  COMMON::ShowMessageBox(text, COMMON::kMsgExclamation);
}

// Reads the count line of a section: exactly the next line, whose key must be countKey.
bool OptReadCountLine(READMOD::KeywordFile& file, const std::string& countKey, std::int32_t& count) {
  std::string line;
  if (!file.ReadLine(line)) return false;
  const std::size_t eq = line.find('=');
  // The key is compared without surrounding blanks, so "Number Pump Lists =2" matches and gives 2.
  // On a mismatch the line has been consumed all the same.
  if (eq == std::string::npos || CommonStrings::TrimBlanks(line.substr(0, eq)) != countKey) return false;
  count = CommonNumbers::ParseLongValue(CommonStrings::TrimBlanks(line.substr(eq + 1)));
  return true;
}

// The comma fields of the text after the first "=" of a header line (or of a whole line).
std::vector<std::string> OptFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // Empty fields are kept so that later ones do not shift: "a,,b" gives three fields, and an
    // empty text gives one empty field.
    fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

std::string OptField(const std::vector<std::string>& fields, std::size_t n) {
  // Fields are numbered from 1. A missing field reads as empty text, which the number helpers
  // below turn into 0, so short lines need no separate test.
  return n >= 1 && n <= fields.size() ? CommonStrings::TrimBlanks(fields[n - 1]) : std::string();
}

std::int32_t OptWhole(const std::string& text) { return text.empty() ? 0 : CommonNumbers::ParseLongValue(text); }

std::int16_t OptShort(const std::string& text) {
  const std::int32_t value = OptWhole(text);
  // Clamping comes before the narrowing cast: 40000 becomes 32767 instead of wrapping to a
  // negative number.
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, -32768, 32767));
}

float OptReal(const std::string& text) { return text.empty() ? 0.0f : CommonNumbers::ParseSingleValue(text); }

// The next header line when it begins with prefix; false (the line left unread) otherwise.
bool OptNextHeader(READMOD::KeywordFile& file, const std::string& prefix, std::vector<std::string>& fields) {
  // The position is noted before reading so that a line which is not a header can be handed back
  // to whoever reads next.
  const std::size_t at = file.NextLine();
  std::string line;
  if (!file.ReadLine(line)) return false;
  if (line.compare(0, prefix.size(), prefix) != 0) {
    file.SetNextLine(at);
    return false;
  }
  const std::size_t eq = line.find('=');
  // For "Pump List 1= Main,3" the fields are " Main" and "3". The number before the equals sign is
  // not checked; callers count headers themselves.
  fields = OptFields(eq == std::string::npos ? std::string() : line.substr(eq + 1));
  return true;
}

// Reads the next line as a member line; false (the line left unread) at the end of the file or
// when the line is the next header, a blank line or a section heading: the member count
// announced more lines than there are.
bool OptNextMember(READMOD::KeywordFile& file, const std::string& prefix, std::string& line) {
  const std::size_t at = file.NextLine();
  if (!file.ReadLine(line)) return false;
  const std::string trimmed = CommonStrings::TrimBlanks(line);
  // The prefix is tested on the untrimmed line. Member lines are written with leading blanks, so a
  // member cannot be taken for a header even if its text resembles one.
  if (line.compare(0, prefix.size(), prefix) != 0 && !trimmed.empty() && trimmed[0] != '[') return true;
  file.SetNextLine(at);
  return false;
}

void OptNote(std::string& problems, const std::string& text) {
  // The first problem is kept, as later ones may just follow from it.
  if (problems.empty()) problems = text;
}

// Passes over the member lines of a duplicate entry so that reading resumes at the next header; it
// ends early at the end of the file.
void OptSkipLines(READMOD::KeywordFile& file, std::int32_t count) {
  std::string line;
  for (std::int32_t k = 0; k < count && file.ReadLine(line); ++k) {
  }
}

void OptWriteFamily(std::string& out, const OptListFamily& family) {
  const std::vector<OptListData>& lists = *family.lists;
  // The line with a single blank separates sections, and OptNextMember treats such a line as the
  // end of a list's members.
  out += std::string(" \r\n") + family.heading + "\r\n";
  out += std::string(family.countKey) + " =" + std::to_string(OptCount(lists)) + "\r\n";
  for (std::int32_t n = 1; n <= OptCount(lists); ++n) {
    const OptListData& list = lists[static_cast<std::size_t>(n)];
    // A second list named Main with 3 members gives "Pump List 2= Main,3", and each of its member
    // lines starts with that same 2, which the reader uses to check that lines belong together.
    out += family.prefix + std::to_string(n) + "= " + OptEncode(list.ListName) + "," +
           std::to_string(list.NumListItems()) + "\r\n";
    for (std::int16_t m = 0; m < list.NumListItems(); ++m) {
      const std::size_t k = static_cast<std::size_t>(m);
      // Sources and values are parallel to the names but may be shorter; a missing source is
      // written as 0 and a missing value as empty text, which keeps the field positions.
      const std::int16_t source = k < list.ListItemSources.size() ? list.ListItemSources[k] : std::int16_t{0};
      out += "   " + std::to_string(n) + "," + OptEncode(list.ListItemNames[k]) + ", " + std::to_string(source);
      if (family.values) out += ", " + (k < list.ListItemValues.size() ? list.ListItemValues[k] : std::string());
      out += "\r\n";
    }
  }
  std::ostringstream sets;
  family.constraints->WriteConstraintSets(sets, family.blankAfterEquals);
  out += std::string(" \r\n") + family.constraintHeading + "\r\n" + sets.str();
}

std::string OptReadFamily(READMOD::KeywordFile& file, const OptListFamily& family) {
  std::vector<OptListData>& lists = *family.lists;
  // Restores the blank slot 0 if needed, so that the first list read gets number 1.
  if (lists.empty()) lists.resize(1);
  std::string problems;
  std::int32_t announced = 0;
  // A missing or different count line ends the read with an empty text, so the caller sees no
  // problem reported.
  if (!OptReadCountLine(file, family.countKey, announced)) return problems;
  const std::string prefix = CommonStrings::TrimBlanks(family.prefix);
  std::vector<std::string> fields;
  for (std::int32_t n = 1; n <= announced; ++n) {
    if (!OptNextHeader(file, prefix, fields)) {
      OptNote(problems, std::string(family.countKey) + " = " + std::to_string(announced) + ", but the file holds " +
                            std::to_string(n - 1));
      return problems;
    }
    const std::string name = OptDecode(OptField(fields, 1));
    // A negative member count is taken as 0, giving an empty list.
    const std::int32_t members = std::max<std::int32_t>(0, OptWhole(OptField(fields, 2)));
    bool duplicate = false;
    // Slot 0 is left out of the comparison. Lists added earlier in this same read are included, so
    // a name repeated within the file is caught too.
    for (std::size_t i = 1; i < lists.size(); ++i) duplicate = duplicate || lists[i].ListName == name;
    if (duplicate) {
      OptWarn(family.warningName + name + " already exists.");
      OptSkipLines(file, members);
      continue;
    }
    OptListData list;
    list.ListName = name;
    std::string line;
    for (std::int32_t m = 1; m <= members && m <= 32767; ++m) {
      // The line that ended the members stays unread, so a list that is too short keeps what it
      // has and the next header can still be found.
      if (!OptNextMember(file, prefix, line)) {
        OptNote(problems, family.warningName + name + " holds " + std::to_string(m - 1) + " of its " +
                              std::to_string(members) + " entries");
        break;
      }
      const std::vector<std::string> item = OptFields(line);
      // The number is compared with the place in the file, not with the slot in lists. The two
      // differ once lists were loaded before or a duplicate was skipped.
      if (OptWhole(OptField(item, 1)) != n) {
        OptNote(problems, family.warningName + name + " has entry lines out of step; the list keeps no entries");
        // Member lines out of step: the list keeps no members.
        list.ListItemNames.clear();
        list.ListItemComponents.clear();
        list.ListItemSources.clear();
        list.ListItemValues.clear();
        break;
      }
      const std::string member = OptDecode(OptField(item, 2));
      // The component is looked up by name and its source taken from the loaded component; the
      // source number in the third field of the line is not used.
      const std::int16_t component = CUSTOM::FindCustomComponentIndex(member);
      std::int16_t source = 0;
      if (component >= 1 && static_cast<std::size_t>(component) < COMPDATA::CustomJcts.size() &&
          COMPDATA::CustomJcts[static_cast<std::size_t>(component)]) {
        source = COMPDATA::CustomJcts[static_cast<std::size_t>(component)]->DBSourceNum;
      }
      list.ListItemNames.push_back(member);
      // An unknown component keeps its name, with 0 for component and source, so the member arrays
      // stay the same length.
      list.ListItemComponents.push_back(component >= 1 ? component : 0);
      list.ListItemSources.push_back(component >= 1 ? source : std::int16_t{0});
      // Field 4 is the value text, after list number, name and source.
      if (family.values) list.ListItemValues.push_back(OptField(item, 4));
    }
    lists.push_back(std::move(list));
  }
  return problems;
}

std::int32_t OptFindList(const std::vector<OptListData>& lists, const std::string& name) {
  // "None" stands for no list, so a list with that very name cannot be found. An unknown name
  // gives 0 as well.
  if (name == "None") return 0;
  for (std::int32_t i = OptCount(lists); i >= 1; --i)
    if (lists[static_cast<std::size_t>(i)].ListName == name) return i;
  return 0;
}

// Puts a blank where a minus sign would stand: 5 becomes " 5" and -1 stays "-1". OptField trims
// the blank again on reading.
std::string OptSignedBlank(std::int32_t value) { return (value >= 0 ? " " : "") + std::to_string(value); }

}  // namespace

std::int32_t NumPumpLists() { return OptCount(PumpLists); }
std::int32_t NumControlValveLists() { return OptCount(ControlValveLists); }
std::int32_t NumJctLists() { return OptCount(JctLists); }

void ClearOptimizationLists() {
  // Each vector goes back to its one blank slot instead of becoming empty, which keeps numbering
  // from 1 intact.
  PumpLists.assign(1, PumpListData{});
  ControlValveLists.assign(1, OptListData{});
  JctLists.assign(1, OptListData{});
  ClearPipeSizeSets();
}

std::int32_t GetPumpListIndex(const std::string& name) { return OptFindList(PumpLists, name); }
std::int32_t GetControlValveListIndex(const std::string& name) { return OptFindList(ControlValveLists, name); }

void WritePipeSizeRangesAndConstraintSets(std::string& out, std::int32_t firstSet, std::int32_t lastSet,
                                          std::int32_t firstConstraintSet, std::int32_t lastConstraintSet) {
  // The upper bound is cut to the sets that exist, so a large lastSet means through to the end; a
  // first number of 0 leaves the section out.
  lastSet = std::min<std::int32_t>(lastSet, NumPipeSizeSets);
  if (firstSet > 0 && lastSet > 0 && firstSet <= lastSet) {
    out += " \r\n[PIPE SIZE RANGES]\r\n";
    out += "Number Size Ranges =" + std::to_string(lastSet - firstSet + 1) + "\r\n";
    std::int32_t ordinal = 0;
    for (std::int32_t i = firstSet; i <= lastSet; ++i) {
      const PipeSizeRangeSet& set = PipeSizeSets[static_cast<std::size_t>(i)];
      // Sets are renumbered from 1 in the output: sets 3 to 5 become ranges 1 to 3. The size lines
      // carry the new number, which ReadPipeSizeRanges compares with its own count.
      ++ordinal;
      // Fields 1 to 4 are name, kind, material and size count, 5 to 7 are NA, 8 is the number of
      // cost databases, and their names start at field 9. The reader depends on these positions.
      out += "Range " + std::to_string(ordinal) + "= " + OptEncode(set.Name) + "," + OptSignedBlank(set.Kind) + ", " +
             set.MaterialName + "," + OptSignedBlank(static_cast<std::int32_t>(set.Sizes.size())) + ",NA,NA,NA," +
             std::to_string(set.CostDBs.size());
      for (const std::string& db : set.CostDBs) out += "," + OptEncode(db);
      out += "\r\n";
      for (const PipeSizeEntry& size : set.Sizes) {
        // The geometry belongs to the whole set but is repeated as the last field of each size
        // line.
        out += "   " + OptSignedBlank(ordinal) + ", " + size.SizeName + ", " + size.TypeName + "," +
               CommonNumbers::FileNumberText(size.IDFeet) + "," + CommonNumbers::FileNumberText(size.WidthFeet) + "," +
               CommonNumbers::FileNumberText(size.HeightFeet) + "," + std::to_string(set.Geometry) + "\r\n";
      }
    }
  }
  lastConstraintSet = std::min<std::int32_t>(lastConstraintSet, PipeConstraints.NumConstraintSets());
  if (firstConstraintSet > 0 && lastConstraintSet > 0 && firstConstraintSet <= lastConstraintSet) {
    std::ostringstream sets;
    sets << " \r\n[PIPE CONSTRAINT SETS]\r\nNumber Constraint Sets =" << (lastConstraintSet - firstConstraintSet + 1)
         << "\r\n";
    std::int16_t number = 0;
    for (std::int32_t i = firstConstraintSet; i <= lastConstraintSet; ++i) {
      // Constraint sets are renumbered from 1 in the same way, independent of their numbers in
      // PipeConstraints.
      PipeConstraints.WriteConstraintSet(static_cast<std::int16_t>(i), sets, ++number);
    }
    out += sets.str();
  }
}

void WriteControlValveListsAndConstraintSets(std::string& out) { OptWriteFamily(out, kOptCvFamily); }
void WritePumpListsAndConstraintSets(std::string& out) { OptWriteFamily(out, kOptPumpFamily); }
void WriteJunctionListsAndConstraintSets(std::string& out) { OptWriteFamily(out, kOptJctFamily); }

// These readers take in the lists alone, not the constraint sets that the matching writers append
// after them.
std::string ReadControlValveLists(READMOD::KeywordFile& file) { return OptReadFamily(file, kOptCvFamily); }
std::string ReadPumpLists(READMOD::KeywordFile& file) { return OptReadFamily(file, kOptPumpFamily); }
std::string ReadJunctionLists(READMOD::KeywordFile& file) { return OptReadFamily(file, kOptJctFamily); }

std::string ReadPipeSizeRanges(READMOD::KeywordFile& file) {
  std::string problems;
  std::int32_t announced = 0;
  if (!OptReadCountLine(file, "Number Size Ranges", announced)) return problems;
  std::vector<std::string> fields;
  for (std::int32_t i = 1; i <= announced; ++i) {
    if (!OptNextHeader(file, "Range", fields)) {
      OptNote(problems, "Number Size Ranges = " + std::to_string(announced) + ", but the file holds " +
                            std::to_string(i - 1));
      return problems;
    }
    const std::string name = OptDecode(OptField(fields, 1));
    const std::int32_t numSizes = std::max<std::int32_t>(0, OptWhole(OptField(fields, 4)));
    if (GetPipeSizeRangeIndex(name) > 0) {
      OptWarn("Pipe Size Range: " + name + " already exists.");
      // The sizes of the duplicate are consumed too, so that the next line read can be a header.
      OptSkipLines(file, numSizes);
      continue;
    }
    PipeSizeRangeSet set;
    set.Name = name;
    set.Kind = OptShort(OptField(fields, 2));
    set.MaterialName = OptField(fields, 3);
    const std::string legacy1 = OptDecode(OptField(fields, 5));
    const std::string legacy2 = OptDecode(OptField(fields, 6));
    const std::string countField = OptField(fields, 8);
    const std::int32_t numDbs = OptWhole(countField);
    if (numDbs > 0) {
      // With a count of 2 the names are fields 9 and 10. A count larger than the fields present
      // stops at the last field, and empty or repeated names are dropped.
      for (std::int32_t k = 1; k <= numDbs && static_cast<std::size_t>(8 + k) <= fields.size(); ++k) {
        const std::string db = OptDecode(OptField(fields, static_cast<std::size_t>(8 + k)));
        if (!db.empty() && std::find(set.CostDBs.begin(), set.CostDBs.end(), db) == set.CostDBs.end()) {
          set.CostDBs.push_back(db);
        }
      }
    } else if (countField.empty()) {
      // This applies when field 8 is absent or blank; a written 0 does not lead here.
      set.CostDBs.push_back("%ALL%");
    }
    // Files written before the list existed named the databases in the first legacy fields.
    if (set.CostDBs.empty() && legacy1 == "All Cost Databases") {
      set.CostDBs.push_back("%ALL%");
    } else if (set.CostDBs.empty()) {
      // NA names no database, so a set written with a database count of 0 comes back with an empty
      // list.
      for (const std::string& legacy : {legacy1, legacy2})
        if (!legacy.empty() && legacy != "NA") set.CostDBs.push_back(legacy);
    }
    std::string line;
    for (std::int32_t k = 1; k <= numSizes && k <= 32767; ++k) {
      if (!OptNextMember(file, "Range", line)) {
        OptNote(problems, "Pipe Size Range: " + name + " holds " + std::to_string(k - 1) + " of its " +
                              std::to_string(numSizes) + " sizes");
        break;
      }
      const std::vector<std::string> size = OptFields(line);
      // As with the list members, the first field must repeat the range's place in the file;
      // otherwise the sizes gathered so far are dropped.
      if (OptWhole(OptField(size, 1)) != i) {
        OptNote(problems, "Pipe Size Range: " + name + " has size lines out of step; the set keeps no sizes");
        set.Sizes.clear();
        break;
      }
      PipeSizeEntry entry;
      entry.SizeName = OptField(size, 2);
      entry.TypeName = OptField(size, 3);
      entry.IDFeet = OptReal(OptField(size, 4));
      entry.WidthFeet = OptReal(OptField(size, 5));
      entry.HeightFeet = OptReal(OptField(size, 6));
      // The field is taken from the end of the line, and each line overwrites the one before, so
      // the last size line decides the set's geometry.
      set.Geometry = OptShort(OptField(size, size.size()));
      set.Sizes.push_back(entry);
    }
    if (set.Sizes.empty()) set.Geometry = 0;
    // Noted before the set is moved away on the next line. Sorting has to follow the adding
    // because SortRangeSetSizes finds the set by name in PipeSizeSets.
    const bool duct = set.Geometry == 4;
    AddPipeSizeSet(std::move(set));
    if (duct) SortRangeSetSizes(name);
  }
  return problems;
}

// Builds the separate width and height tables of a set with geometry 4 and leaves Sizes in its own
// order. Sizes 2 x 1, 1 x 1 and 2 x 3 give widths 1, 2 and heights 1, 3. An unknown name or
// another geometry changes nothing.
void SortRangeSetSizes(const std::string& rangeSetName) {
  const std::int16_t index = GetPipeSizeRangeIndex(rangeSetName);
  if (index < 1) return;
  PipeSizeRangeSet& set = PipeSizeSets[static_cast<std::size_t>(index)];
  if (set.Geometry != 4) return;
  std::vector<float> widths;
  std::vector<float> heights;
  auto addDistinct = [](std::vector<float>& table, float value) {
    for (float held : table)
      if (CommonNumbers::AreValuesClose(value, held, 0.99999)) return;
    table.push_back(value);
  };
  for (const PipeSizeEntry& size : set.Sizes) {
    addDistinct(widths, size.WidthFeet);
    addDistinct(heights, size.HeightFeet);
  }
  std::sort(widths.begin(), widths.end());
  std::sort(heights.begin(), heights.end());
  // The old tables are emptied first, so calling this again for the same set rebuilds them instead
  // of adding to them.
  set.Widths.clear();
  set.Heights.clear();
  for (float w : widths) {
    PipeSizeEntry entry;
    // The one dimension is stored as IDFeet too, and the other dimension keeps its default; the
    // heights below are handled the same way.
    entry.IDFeet = entry.WidthFeet = w;
    set.Widths.push_back(entry);
  }
  for (float h : heights) {
    PipeSizeEntry entry;
    entry.IDFeet = entry.HeightFeet = h;
    set.Heights.push_back(entry);
  }
}

}  // namespace Optimization
