/*
 * Holds pipe materials as a tree of material, size and type, where each level keeps its own lists
 * of friction and insulation data sets and a default of each. Record lines enter at a level and
 * pass down to the levels below that accept them; the Build functions write the same layout back.
 * A set's origin tells which kind of line brought it (0 material, 1 size, 2 type), so it can be
 * written at that level alone. New sizes and types inherit as if they had read the lines of the
 * level above. Copies share their child lists until one holder asks for a list to change.
 */
#include "model/database/CPipeMaterial.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "common/CommonNumbers.h"
#include "common/CommonNumbers_ReadBack.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/DBText.h"
#include "model/pipes/PIPEMod.h"

namespace {

constexpr std::array<bool, 256> RecordBlankTable() {
  // The table has a slot for each value of an unsigned char. IsRecordBlank casts before indexing
  // because a plain char may be negative.
  std::array<bool, 256> blank{};
  blank[static_cast<unsigned char>(' ')] = true;
  blank[static_cast<unsigned char>('\t')] = true;
  return blank;
}
constexpr std::array<bool, 256> kRecordBlank = RecordBlankTable();

bool IsRecordBlank(char c) { return kRecordBlank[static_cast<unsigned char>(c)]; }

// One field per comma and one more, after the unused field 0, each given its text trimmed of
// blanks and tabs (DBText::Trim). A field ends at a comma or at the line's terminating null,
// neither of them a blank, so that the trimming needs no other bound.
template <bool kStarts>
void SplitRecordFieldsInto(const std::string& line, std::vector<std::string>& fields, std::vector<std::int32_t>* starts) {
  const char* const text = line.c_str();
  const char* const end = text + line.size();
  // The caller's strings are reused, so splitting many lines into one vector saves allocations;
  // each must then be assigned or cleared, or it would show text of an earlier line.
  if (fields.empty()) {
    fields.emplace_back();
  } else {
    fields[0].clear();
  }
  if constexpr (kStarts) starts->assign(1, 0);
  std::size_t k = 1;
  for (const char* begin = text;; ++k) {
    // After a comma at the end of the line the remaining length is 0, no comma is found, and the
    // line closes with one more empty field.
    const char* const comma = static_cast<const char*>(std::memchr(begin, ',', static_cast<std::size_t>(end - begin)));
    const char* const stop = comma ? comma : end;
    if (k == fields.size()) fields.emplace_back();
    std::string& field = fields[k];
    const char* first = begin;
    while (IsRecordBlank(*first)) ++first;
    if (first == stop) {
      field.clear();
    } else {
      // The character at first is not blank, so trimming backwards stops there at the latest.
      const char* last = stop;
      while (IsRecordBlank(last[-1])) --last;
      field.assign(first, static_cast<std::size_t>(last - first));
    }
    if constexpr (kStarts) starts->push_back(static_cast<std::int32_t>(begin - text) + 1);
    if (!comma) break;
    begin = comma + 1;
  }
  // k is the last field, so slots 0 to k stay and those left from a longer line are dropped.
  fields.resize(k + 1);
}

}  // namespace

void SplitRecordFields(const std::string& line, std::vector<std::string>& fields,
                       std::vector<std::int32_t>* starts) {
  if (starts) {
    SplitRecordFieldsInto<true>(line, fields, starts);
  } else {
    SplitRecordFieldsInto<false>(line, fields, starts);
  }
}

std::vector<std::string> SplitRecordFields(const std::string& line, std::vector<std::int32_t>* starts) {
  std::vector<std::string> fields;
  SplitRecordFields(line, fields, starts);
  return fields;
}

namespace {

// Reading beyond the line, or at a field number below 1, gives an empty text, so callers can ask
// for fields that a short line does not have. The reference points into the vector and lasts no
// longer than it does.
const std::string& Field(const std::vector<std::string>& fields, std::int32_t k) {
  static const std::string kEmpty;
  if (k < 1 || static_cast<std::size_t>(k) >= fields.size()) return kEmpty;
  return fields[static_cast<std::size_t>(k)];
}

std::int16_t IntField(const std::vector<std::string>& fields, std::int32_t k) {
  return CommonNumbers::RememberedIntegerValue(Field(fields, k));
}

float SingleField(const std::vector<std::string>& fields, std::int32_t k) {
  return CommonNumbers::ParseSingleValue(Field(fields, k), true, false);
}

std::string Num(float value) { return CommonNumbers::FileNumberText(value); }

}  // namespace

// ---- data sets ------------------------------------------------------------------------------

std::int16_t CPipeMSTLevel::NumFrictionDataSets(std::int16_t checkDBIndex, std::int16_t origin) const {
  // A negative database index counts all sets and ignores the origin; otherwise origin -1 accepts
  // each origin.
  if (checkDBIndex < 0) return static_cast<std::int16_t>(friction_.size());
  return static_cast<std::int16_t>(std::count_if(friction_.begin(), friction_.end(), [&](const auto& s) {
    return s.SourceDBIndex == checkDBIndex && (origin == -1 || s.Origin == origin);
  }));
}

std::int16_t CPipeMSTLevel::NumInsulationDataSets(std::int16_t buildDBIndex, std::int16_t origin) const {
  if (buildDBIndex < 0) return static_cast<std::int16_t>(insulation_.size());
  return static_cast<std::int16_t>(std::count_if(insulation_.begin(), insulation_.end(), [&](const auto& s) {
    return s.SourceDBIndex == buildDBIndex && (origin == -1 || s.Origin == origin);
  }));
}

const PipeFrictionDataSet* CPipeMSTLevel::FrictionSet(std::int16_t i) const {
  // Numbers start at 1 and 0 stands for no set. The pointer refers into the list, so it must not
  // be kept across a change to the sets. The accessors below turn nullptr into an empty text or 0.
  if (i < 1 || static_cast<std::size_t>(i) > friction_.size()) return nullptr;
  return &friction_[static_cast<std::size_t>(i - 1)];
}

const PipeInsulationDataSet* CPipeMSTLevel::InsulationSet(std::int16_t i) const {
  if (i < 1 || static_cast<std::size_t>(i) > insulation_.size()) return nullptr;
  return &insulation_[static_cast<std::size_t>(i - 1)];
}

std::string CPipeMSTLevel::FrictionDescription(std::int16_t i) const { auto s = FrictionSet(i); return s ? s->Description : std::string(); }
std::int16_t CPipeMSTLevel::FrictionModel(std::int16_t i) const { auto s = FrictionSet(i); return s ? s->Model : 0; }
float CPipeMSTLevel::FrictionValue(std::int16_t i) const { auto s = FrictionSet(i); return s ? s->Value : 0.0f; }
std::string CPipeMSTLevel::FrictionValueUnits(std::int16_t i) const { auto s = FrictionSet(i); return s ? s->ValueUnits : std::string(); }
std::int16_t CPipeMSTLevel::FrictionSourceDBIndex(std::int16_t i) const { auto s = FrictionSet(i); return s ? s->SourceDBIndex : 0; }
std::int16_t CPipeMSTLevel::FrictionDataStructureOrigin(std::int16_t i) const { auto s = FrictionSet(i); return s ? s->Origin : 0; }
std::string CPipeMSTLevel::InsulationDescription(std::int16_t i) const { auto s = InsulationSet(i); return s ? s->Description : std::string(); }
std::string CPipeMSTLevel::InsulationDatabase(std::int16_t i) const { auto s = InsulationSet(i); return s ? s->Database : std::string(); }
float CPipeMSTLevel::InsulationThickness(std::int16_t i) const { auto s = InsulationSet(i); return s ? s->Thickness : 0.0f; }
std::string CPipeMSTLevel::InsulationThicknessUnits(std::int16_t i) const { auto s = InsulationSet(i); return s ? s->ThicknessUnits : std::string(); }
float CPipeMSTLevel::InsulationThicknessFeet(std::int16_t i) const { auto s = InsulationSet(i); return s ? s->ThicknessFeet : 0.0f; }
std::int16_t CPipeMSTLevel::InsulationSourceDBIndex(std::int16_t i) const { auto s = InsulationSet(i); return s ? s->SourceDBIndex : 0; }
std::int16_t CPipeMSTLevel::InsulationDataStructureOrigin(std::int16_t i) const { auto s = InsulationSet(i); return s ? s->Origin : 0; }
std::string CPipeMSTLevel::InsulationDatabaseNameAppend(std::int16_t i) const { return " (" + InsulationDatabase(i) + ")"; }

// The name has to match exactly, a negative database index accepts each database, and the first
// match counts.
std::int16_t CPipeMSTLevel::FrictionDataSetIndex(const std::string& name, std::int16_t sourceDBIndex) const {
  for (std::size_t i = 0; i < friction_.size(); ++i) {
    if ((sourceDBIndex < 0 || friction_[i].SourceDBIndex == sourceDBIndex) && friction_[i].Description == name) {
      return static_cast<std::int16_t>(i + 1);
    }
  }
  return 0;
}

std::int16_t CPipeMSTLevel::InsulationDataSetIndex(const std::string& name, std::int16_t sourceDBIndex,
                                                   bool withDatabaseName) const {
  for (std::size_t i = 0; i < insulation_.size(); ++i) {
    const auto& set = insulation_[i];
    if (sourceDBIndex >= 0 && set.SourceDBIndex != sourceDBIndex) continue;
    // A set "1 inch" of database "Fiberglass" is compared as "1 inch (Fiberglass)", the form that
    // InsulationComboString offers.
    const std::string text = withDatabaseName ? set.Description + " (" + set.Database + ")" : set.Description;
    if (text == name) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

void CPipeMSTLevel::SetFrictionDataSetDefault(const std::string& name) {
  frictionDefault_ = name;
  // Setting a default clears the mark of a user's choice, so code that records such a choice has
  // to set the mark after this call.
  FrictionDataSetDefaultSetByUser = false;
}

void CPipeMSTLevel::SetInsulationDataSetDefault(const std::string& name) {
  insulationDefault_ = name;
  InsulationDataSetDefaultSetByUser = false;
}

bool CPipeMSTLevel::IsDuplicateFrictionName(const std::string& name) const {
  return FrictionDataSetIndex(name, -1) > 0;
}

bool CPipeMSTLevel::IsDuplicateInsulationName(const std::string& name) const {
  return InsulationDataSetIndex(name, -1, false) > 0;
}

// Changes the set here and then in the levels below. The result speaks for this level alone: a
// child that lacks the set or already uses the new name stays as it is without a sign. oldName is
// read again after the description has changed, so it must not refer to that description.
bool CPipeMSTLevel::ModifyFrictionDataSet(const std::string& oldName, const std::string& newName, float value,
                                          const std::string& units, std::int16_t model) {
  const std::int16_t index = FrictionDataSetIndex(oldName, -1);
  if (index == 0) return false;
  if (newName != oldName && IsDuplicateFrictionName(newName)) return false;
  auto& set = friction_.Edit()[static_cast<std::size_t>(index - 1)];
  set.Description = newName;
  // The default is held by name, so it has to follow the renaming or it would name no set.
  if (frictionDefault_ == oldName) SetFrictionDataSetDefault(newName);
  set.Value = value;
  set.ValueUnits = units;
  set.Model = model;
  ForEachChild([&](CPipeMSTLevel& child) { child.ModifyFrictionDataSet(oldName, newName, value, units, model); });
  return true;
}

bool CPipeMSTLevel::ModifyInsulationDataSet(const std::string& oldName, const std::string& newName,
                                            float thickness, const std::string& units,
                                            const std::string& database) {
  const std::int16_t index = InsulationDataSetIndex(oldName, -1, false);
  if (index == 0) return false;
  if (newName != oldName && IsDuplicateInsulationName(newName)) return false;
  auto& set = insulation_.Edit()[static_cast<std::size_t>(index - 1)];
  set.Description = newName;
  if (insulationDefault_ == oldName) SetInsulationDataSetDefault(newName);
  set.Thickness = thickness;
  set.ThicknessUnits = units;
  // The thickness in feet is stored beside the entered value and has to be worked out again
  // whenever value or units change.
  set.ThicknessFeet = ThicknessFeet(thickness, units);
  set.Database = database;
  ForEachChild([&](CPipeMSTLevel& child) { child.ModifyInsulationDataSet(oldName, newName, thickness, units, database); });
  return true;
}

// Gives true when this level and each level it descends to held the set. If this level lacks it,
// the levels below are not visited. A default naming the removed set stays; ResolveDefault later
// lets a line's default replace it.
bool CPipeMSTLevel::RemoveFrictionDataSet(const std::string& description, std::int16_t sourceDBIndex) {
  const std::int16_t index = FrictionDataSetIndex(description, sourceDBIndex);
  if (index == 0) return false;
  auto& own = friction_.Edit();
  own.erase(own.begin() + (index - 1));
  bool all = true;
  // The child call stands first, since with all in front the && would skip the remaining children
  // after the first false.
  ForEachChild([&](CPipeMSTLevel& child) { all = child.RemoveFrictionDataSet(description, sourceDBIndex) && all; });
  return all;
}

bool CPipeMSTLevel::RemoveInsulationDataSet(const std::string& description, std::int16_t sourceDBIndex) {
  const std::int16_t index = InsulationDataSetIndex(description, sourceDBIndex, false);
  if (index == 0) return false;
  auto& own = insulation_.Edit();
  own.erase(own.begin() + (index - 1));
  bool all = true;
  // As for friction sets, the call comes before all so that each child is visited.
  ForEachChild([&](CPipeMSTLevel& child) { all = child.RemoveInsulationDataSet(description, sourceDBIndex) && all; });
  return all;
}

float CPipeMSTLevel::ThicknessFeet(float thickness, const std::string& units) {
  // Without units there is no factor, and the thickness counts as 0. With units, 6 inches at 1/12
  // foot each gives 0.5.
  if (CommonStrings::IsTextUnspecified(units)) return 0.0f;
  return thickness * Units::LengthToFeetFactor(units);
}

void CPipeMSTLevel::AddFrictionModels(const std::string& dataLine, std::int16_t sourceDBIndex) {
  AddFrictionModels(SplitRecordFields(dataLine), sourceDBIndex);
}

namespace {

// Field 3 is the size and field 4 the type: both empty gives 0, a size alone 1, both filled 2.
std::int16_t LineOrigin(const std::vector<std::string>& fields) {
  return static_cast<std::int16_t>((Field(fields, 3).empty() ? 0 : 1) + (Field(fields, 4).empty() ? 0 : 1));
}

// The friction sets of a line (when friction) or its insulation sets, with its default of each.
void ReadLineSets(const std::vector<std::string>& fields, bool friction, bool insulation, RecordLineSets& sets) {
  sets.origin = LineOrigin(fields);
  const std::int32_t p = IntField(fields, 9);
  const std::int32_t n = IntField(fields, p + 1);
  if (friction) {
    sets.frictionDefault = &Field(fields, p);
    // The count is text from the line and may be far too large, so the reservation is capped by
    // the number of sets the fields could hold, at four fields a set.
    if (n > 0) sets.friction.reserve(std::min<std::size_t>(static_cast<std::size_t>(n), fields.size() / 4 + 1));
    for (std::int32_t k = 0; k < n; ++k) {
      // The numbers come from 16-bit fields but are added as 32-bit ones, so the position cannot
      // overflow.
      const std::int32_t at = p + 2 + 4 * k;
      if (at < 1 || static_cast<std::size_t>(at) >= fields.size()) break;  // the count says more than the line holds
      sets.friction.push_back({&Field(fields, at), IntField(fields, at + 1), SingleField(fields, at + 2), &Field(fields, at + 3)});
    }
  }
  if (insulation) {
    // The friction count n is needed here even when friction sets are not asked for, because the
    // insulation part begins after them.
    const std::int32_t block = p + 2 + 4 * n;
    sets.insulationDefault = &Field(fields, block + 1);
    const std::int32_t m = IntField(fields, block + 2);
    if (m > 0) sets.insulation.reserve(std::min<std::size_t>(static_cast<std::size_t>(m), fields.size() / 4 + 1));
    for (std::int32_t k = 0; k < m; ++k) {
      const std::int32_t at = block + 3 + 4 * k;
      if (at < 1 || static_cast<std::size_t>(at) >= fields.size()) break;  // the count says more than the line holds
      sets.insulation.push_back({&Field(fields, at), &Field(fields, at + 1), SingleField(fields, at + 2), &Field(fields, at + 3)});
    }
  }
}

}  // namespace

void CPipeMSTLevel::AddFrictionModels(const std::vector<std::string>& fields, std::int16_t sourceDBIndex) {
  // A refused line is dropped before its sets are read. AddFrictionSets tests again because it
  // also runs for the children, which may answer differently.
  if (!AcceptsLine(fields)) return;
  RecordLineSets sets;
  ReadLineSets(fields, true, false, sets);
  AddFrictionSets(fields, sets, sourceDBIndex);
}

void CPipeMSTLevel::AddDataSets(const std::vector<std::string>& fields, std::int16_t sourceDBIndex) {
  if (!AcceptsLine(fields)) return;
  RecordLineSets sets;
  ReadLineSets(fields, true, true, sets);
  AddFrictionSets(fields, sets, sourceDBIndex);
  AddInsulationSets(fields, sets, sourceDBIndex);
}

void CPipeMSTLevel::AddFrictionSets(const std::vector<std::string>& fields, const RecordLineSets& sets,
                                    std::int16_t sourceDBIndex) {
  if (!AcceptsLine(fields)) return;
  for (const auto& line : sets.friction) {
    // A description already held keeps its first data, so the order in which databases are read
    // decides which of two sets with one name counts.
    if (FrictionDataSetIndex(*line.description, -1) > 0) continue;
    PipeFrictionDataSet set;
    set.Description = *line.description;
    set.Model = line.model;
    set.Value = line.value;
    set.ValueUnits = *line.units;
    set.SourceDBIndex = sourceDBIndex;
    // The origin is that of the line, not of this level, so a set from a material line has origin
    // 0 in the sizes and types too.
    set.Origin = sets.origin;
    friction_.Edit().push_back(std::move(set));
  }
  // Comes after the sets are added, because the line's default is accepted only when the level
  // holds a set of that name.
  ResolveDefault(true, *sets.frictionDefault, sets.origin);
  // Levels below that share their sets with one found left as it is are left so too.
  const CPipeMSTLevel* asIs = nullptr;
  for (std::size_t i = 0, count = NumChildLevels(); i < count; ++i) {
    // Looking through the reading accessor leaves a shared child list shared; ChildLevel below
    // would first copy it. A child that would not change is therefore skipped.
    const CPipeMSTLevel& child = ChildLevelToRead(i);
    if (child.NumChildLevels() == 0 && child.AcceptsLine(fields)) {
      if (asIs && child.LeftAsIsLike(true, *asIs)) continue;
      if (child.LeavesAsIs(true, sets)) {
        asIs = &child;
        continue;
      }
    }
    // A pointer kept in asIs stays good after this call: the child list is replaced by a copy only
    // while another holder keeps the old list alive.
    ChildLevel(i).AddFrictionSets(fields, sets, sourceDBIndex);
  }
}

void CPipeMSTLevel::AddInsulationModels(const std::string& dataLine, std::int16_t sourceDBIndex) {
  AddInsulationModels(SplitRecordFields(dataLine), sourceDBIndex);
}

void CPipeMSTLevel::AddInsulationModels(const std::vector<std::string>& fields, std::int16_t sourceDBIndex) {
  if (!AcceptsLine(fields)) return;
  RecordLineSets sets;
  ReadLineSets(fields, false, true, sets);
  AddInsulationSets(fields, sets, sourceDBIndex);
}

void CPipeMSTLevel::AddInsulationSets(const std::vector<std::string>& fields, const RecordLineSets& sets,
                                      std::int16_t sourceDBIndex) {
  if (!AcceptsLine(fields)) return;
  for (const auto& line : sets.insulation) {
    if (InsulationDataSetIndex(*line.description, -1, false) > 0) continue;
    PipeInsulationDataSet set;
    set.Description = *line.description;
    set.Database = *line.database;
    set.Thickness = line.thickness;
    set.ThicknessUnits = *line.units;
    // Converted at each level that takes the set: a unit the conversion does not know is
    // reported for each of them.
    set.ThicknessFeet = ThicknessFeet(set.Thickness, set.ThicknessUnits);
    set.SourceDBIndex = sourceDBIndex;
    set.Origin = sets.origin;
    insulation_.Edit().push_back(std::move(set));
  }
  ResolveDefault(false, *sets.insulationDefault, sets.origin);
  const CPipeMSTLevel* asIs = nullptr;
  for (std::size_t i = 0, count = NumChildLevels(); i < count; ++i) {
    const CPipeMSTLevel& child = ChildLevelToRead(i);
    if (child.NumChildLevels() == 0 && child.AcceptsLine(fields)) {
      // Children that share storage with one already found unchanged get the same answer without
      // comparing names again.
      if (asIs && child.LeftAsIsLike(false, *asIs)) continue;
      if (child.LeavesAsIs(false, sets)) {
        asIs = &child;
        continue;
      }
    }
    ChildLevel(i).AddInsulationSets(fields, sets, sourceDBIndex);
  }
}

// Tells whether AddDataSets with this line would change nothing, so a caller can leave a shared
// level alone. A level with children answers false without looking further, and a level that
// refuses the line answers true.
bool CPipeMSTLevel::DataSetsLeaveAsIs(const std::vector<std::string>& fields) const {
  if (NumChildLevels() != 0) return false;
  if (!AcceptsLine(fields)) return true;
  RecordLineSets sets;
  ReadLineSets(fields, true, true, sets);
  return LeavesAsIs(true, sets) && LeavesAsIs(false, sets);
}

// An answer of false costs no more than the full adding, so unclear cases return false. An answer
// of true has to be exact, since the line is then skipped; a new branch in ResolveDefault has to
// be matched here.
bool CPipeMSTLevel::LeavesAsIs(bool friction, const RecordLineSets& sets) const {
  if (friction) {
    for (const auto& line : sets.friction) {
      if (FrictionDataSetIndex(*line.description, -1) == 0) return false;
    }
  } else {
    for (const auto& line : sets.insulation) {
      if (InsulationDataSetIndex(*line.description, -1, false) == 0) return false;
    }
  }
  // The branches of ResolveDefault that take nothing, tested in its order: a level without a
  // default that holds no set, no default of the line, one the level does not hold, or the
  // level's own default again (a friction default of a size or type then stays unless the line
  // comes from a lower level than the one that set it).
  const std::string& current = friction ? frictionDefault_ : insulationDefault_;
  const std::string& lineDefault = friction ? *sets.frictionDefault : *sets.insulationDefault;
  if (current.empty()) return friction ? friction_.empty() : insulation_.empty();
  if (lineDefault.empty()) return true;
  const std::int16_t f = friction ? FrictionDataSetIndex(lineDefault, -1) : InsulationDataSetIndex(lineDefault, -1, false);
  if (f == 0) return true;
  // A different default that the level holds is decided in ResolveDefault by comparing databases,
  // which is not repeated here.
  if (current != lineDefault) return false;
  const bool trackOrigin = friction && level_ >= 1;
  return !(trackOrigin && sets.origin > CommonNumbers::RememberedIntegerValue(FrictionDataSetDefaultDataStructureOrigin));
}

// Shared storage means equal sets without comparing them. The level number has to agree too,
// because the origin of the friction default is followed from level 1 downwards only.
bool CPipeMSTLevel::LeftAsIsLike(bool friction, const CPipeMSTLevel& other) const {
  if (level_ != other.level_) return false;
  if (!friction) return insulation_.SharesWith(other.insulation_) && insulationDefault_ == other.insulationDefault_;
  return friction_.SharesWith(other.friction_) && frictionDefault_ == other.frictionDefault_ &&
         (level_ < 1 || FrictionDataSetDefaultDataStructureOrigin == other.FrictionDataSetDefaultDataStructureOrigin);
}

void CPipeMSTLevel::ResolveDefault(bool friction, const std::string& lineDefault, std::int16_t origin) {
  // Read only before the default is taken: every branch that takes one returns.
  const std::string& current = friction ? frictionDefault_ : insulationDefault_;
  // The origin of the default is kept for friction at sizes and types. Insulation defaults have
  // none, so of two from databases of equal source type the first stays.
  const bool trackOrigin = friction && level_ >= 1;
  auto indexOf = [&](const std::string& name) {
    return friction ? FrictionDataSetIndex(name, -1) : InsulationDataSetIndex(name, -1, false);
  };
  auto count = [&]() { return friction ? friction_.size() : insulation_.size(); };
  // Changes the default and its origin together; a default left with the origin of an earlier one
  // would be compared wrongly with the next line.
  auto take = [&](const std::string& name, std::int16_t fromOrigin) {
    if (friction) SetFrictionDataSetDefault(name); else SetInsulationDataSetDefault(name);
    if (trackOrigin) FrictionDataSetDefaultDataStructureOrigin = std::to_string(fromOrigin);
  };
  auto takeFirst = [&]() {
    if (count() == 0) return;
    // The first set brings its own origin, which may differ from that of the line being read.
    if (friction) take(friction_[0].Description, friction_[0].Origin);
    else take(insulation_[0].Description, origin);
  };
  if (current.empty() && lineDefault.empty()) {
    takeFirst();
    return;
  }
  if (lineDefault.empty()) return;
  const std::int16_t f = indexOf(lineDefault);
  if (current.empty()) {
    // A line can name a default that the level does not hold; the first set then stands in, if
    // there is one.
    if (f > 0) take(lineDefault, origin); else takeFirst();
    return;
  }
  if (f == 0) return;
  // An index of 0 for the current default means that its set is gone, for instance after a
  // removal, so the line's default takes over without comparing databases.
  const std::int16_t c = current == lineDefault ? f : indexOf(current);
  if (c == 0) {
    take(lineDefault, origin);
    return;
  }
  const std::int16_t dbC = friction ? friction_[static_cast<std::size_t>(c - 1)].SourceDBIndex : insulation_[static_cast<std::size_t>(c - 1)].SourceDBIndex;
  const std::int16_t dbF = friction ? friction_[static_cast<std::size_t>(f - 1)].SourceDBIndex : insulation_[static_cast<std::size_t>(f - 1)].SourceDBIndex;
  const std::int16_t tC = COMPDATA::ConnectionSourceType(dbC);
  const std::int16_t tD = COMPDATA::ConnectionSourceType(dbF);
  if (tC == tD) {
    // With equal source types the more specific line wins. A size with a default from a material
    // line (origin 0) takes that of a size line (origin 1), and a later material line does not
    // take it back.
    if (trackOrigin && origin > CommonNumbers::RememberedIntegerValue(FrictionDataSetDefaultDataStructureOrigin)) {
      take(lineDefault, origin);
    }
    return;
  }
  // Source type 2 wins over the others. With neither side of type 2, the line's default needs type
  // 3 or above and a higher connection number: current type 1 from connection 1 against type 3
  // from connection 4 is replaced.
  if (tD == 2) {
    take(lineDefault, origin);
    return;
  }
  if (tC == 2 || tD < 3) return;
  if (dbC < dbF) take(lineDefault, origin);
}

// A level without dimensions of its own needs sets or a user's default to get a line; CPipeType
// overrides this.
bool CPipeMSTLevel::IsDefinedBy(std::int16_t) const { return false; }

std::string CPipeMSTLevel::BuildData(std::int16_t buildDBIndex, std::int16_t originMST) const {
  return BuildLine(buildDBIndex, originMST, true);
}

std::string CPipeMSTLevel::BuildSetLine(std::int16_t buildDBIndex, std::int16_t originMST) const {
  return BuildLine(buildDBIndex, originMST, false);
}

// Writes the layout that ReadLineSets takes apart. For geometry 0 with one friction set and no
// insulation set, the friction default is field 10, its count 11, the set 12 to 15, the fixed 1 is
// 16, the insulation default 17, its count 18, and a trailing block starts at 19.
std::string CPipeMSTLevel::BuildLine(std::int16_t buildDBIndex, std::int16_t originMST, bool withTrailingBlock) const {
  // For both the database and the origin, -1 accepts each value.
  auto selected = [&](std::int16_t db, std::int16_t origin) {
    return (buildDBIndex == -1 || db == buildDBIndex) && (originMST == -1 || origin == originMST);
  };
  std::int16_t n = 0;
  std::int16_t m = 0;
  // Each count stands in front of its sets in the line, so the sets are counted in a pass of their
  // own.
  for (const auto& s : friction_) n += selected(s.SourceDBIndex, s.Origin) ? 1 : 0;
  for (const auto& s : insulation_) m += selected(s.SourceDBIndex, s.Origin) ? 1 : 0;
  if (n == 0 && m == 0 && !FrictionDataSetDefaultSetByUser && !InsulationDataSetDefaultSetByUser &&
      !IsDefinedBy(buildDBIndex)) {
    return std::string();
  }
  const std::int16_t geometry = GeometryCode();
  // The number is the field of the friction default: 10, or 14 when the four dimension fields come
  // in between as fields 10 to 13.
  std::string line = std::to_string(geometry) + "," + NameFields() + "," + (geometry == 0 ? "10" : "14");
  if (geometry != 0) line += "," + DimensionFields();
  // The defaults are written even if their sets are not among those selected; the reading side
  // then ignores a name it does not hold.
  line += "," + CommonNumbers::NormalizeDecimalPoint(frictionDefault_) + "," + std::to_string(n);
  for (const auto& s : friction_) {
    if (!selected(s.SourceDBIndex, s.Origin)) continue;
    line += "," + s.Description + "," + std::to_string(s.Model) + "," + Num(s.Value) + "," + s.ValueUnits;
  }
  line += ",1," + CommonNumbers::NormalizeDecimalPoint(insulationDefault_) + "," + std::to_string(m);
  for (const auto& s : insulation_) {
    if (!selected(s.SourceDBIndex, s.Origin)) continue;
    line += "," + s.Description + "," + s.Database + "," + Num(s.Thickness) + "," + s.ThicknessUnits;
  }
  if (withTrailingBlock) {
    const std::string block = TrailingBlock();
    if (!block.empty()) line += "," + block;
  }
  return line;
}

namespace {

// Whether a text comes back unchanged from a record line: no comma to split it and no blanks
// at its ends to be trimmed.
bool KeepsItsText(const std::string& text) {
  if (text.empty()) return true;
  if (text.find(',') != std::string::npos) return false;
  const char first = text.front();
  const char last = text.back();
  return first != ' ' && first != '\t' && last != ' ' && last != '\t';
}

}  // namespace

// Gives the level below what writing this level's line and reading it there would give, without
// the text. A result of false means that some text would not survive the line, and the caller has
// to go by way of the line. All such tests stand before the first change to below, so a refusal
// leaves it untouched.
bool CPipeMSTLevel::PassSetsDown(CPipeMSTLevel& below, std::int16_t buildDBIndex, std::int16_t originMST,
                                 std::int16_t asOrigin, const std::string& frictionDefault,
                                 const std::string& insulationDefault) const {
  // A line counts its sets in 16 bits.
  constexpr std::size_t kMaxCount = 32767;
  if (friction_.size() > kMaxCount || insulation_.size() > kMaxCount) return false;
  if (!KeepsItsText(frictionDefault) || !KeepsItsText(insulationDefault)) return false;
  auto selected = [&](std::int16_t db, std::int16_t origin) {
    return (buildDBIndex == -1 || db == buildDBIndex) && (originMST == -1 || origin == originMST);
  };
  // The same conditions under which BuildLine writes a line. Without a line nothing may reach the
  // level below, not even a default.
  bool any = FrictionDataSetDefaultSetByUser || InsulationDataSetDefaultSetByUser || IsDefinedBy(buildDBIndex);
  for (const auto& s : friction_) {
    if (!selected(s.SourceDBIndex, s.Origin)) continue;
    if (!KeepsItsText(s.Description) || !KeepsItsText(s.ValueUnits)) return false;
    any = true;
  }
  for (const auto& s : insulation_) {
    if (!selected(s.SourceDBIndex, s.Origin)) continue;
    if (!KeepsItsText(s.Description) || !KeepsItsText(s.Database) || !KeepsItsText(s.ThicknessUnits)) {
      return false;
    }
    any = true;
  }
  if (!any) return true;  // no line would be written
  // The values as the line's numbers read back: a value keeps seven significant digits.
  for (const auto& s : friction_) {
    // As in AddFrictionSets, a name that the level below already holds keeps its data.
    if (!selected(s.SourceDBIndex, s.Origin) || below.FrictionDataSetIndex(s.Description, -1) > 0) continue;
    PipeFrictionDataSet set;
    set.Description = s.Description;
    set.Model = CommonNumbers::FileNumberReadBack(s.Model);
    set.Value = CommonNumbers::FileNumberReadBack(s.Value);
    set.ValueUnits = s.ValueUnits;
    // The sets arrive under the number of the database being passed down, as they would from its
    // line, so the caller has to give a real connection number and not -1.
    set.SourceDBIndex = buildDBIndex;
    set.Origin = asOrigin;
    below.friction_.Edit().push_back(std::move(set));
  }
  below.ResolveDefault(true, frictionDefault, asOrigin);
  for (const auto& s : insulation_) {
    if (!selected(s.SourceDBIndex, s.Origin) || below.InsulationDataSetIndex(s.Description, -1, false) > 0) continue;
    PipeInsulationDataSet set;
    set.Description = s.Description;
    set.Database = s.Database;
    set.Thickness = CommonNumbers::FileNumberReadBack(s.Thickness);
    set.ThicknessUnits = s.ThicknessUnits;
    // Worked out from the value as read back, not copied from this level's feet, so that both ways
    // give the same number.
    set.ThicknessFeet = ThicknessFeet(set.Thickness, set.ThicknessUnits);
    set.SourceDBIndex = buildDBIndex;
    set.Origin = asOrigin;
    below.insulation_.Edit().push_back(std::move(set));
  }
  below.ResolveDefault(false, insulationDefault, asOrigin);
  return true;
}

void CPipeMSTLevel::ConvertInsulationThicknesses(CPipeMSTLevel& level) {
  // Each converted again in order; a level sharing its sets takes its own only for a value that
  // comes out other than it was.
  for (std::size_t i = 0; i < level.insulation_.size(); ++i) {
    const PipeInsulationDataSet& set = level.insulation_[i];
    const float feet = ThicknessFeet(set.Thickness, set.ThicknessUnits);
    // Comparing the bits treats a NaN as equal to itself. With != it would differ each time and
    // make the level copy its shared sets for nothing.
    if (std::bit_cast<std::uint32_t>(feet) != std::bit_cast<std::uint32_t>(set.ThicknessFeet)) {
      level.insulation_.Edit()[i].ThicknessFeet = feet;
    }
  }
}

// ---- type -------------------------------------------------------------------------------------

void CPipeType::SetWallThickness(float value) {
  // Both setters work out the feet again, so value and units may be set in either order.
  wallThickness_ = value;
  UpdateWallFeet();
}

void CPipeType::SetWallThicknessUnits(const std::string& units) {
  wallThicknessUnits_ = units;
  UpdateWallFeet();
}

void CPipeType::UpdateWallFeet() {
  wallThicknessFeet_ = CommonStrings::IsTextUnspecified(wallThicknessUnits_)
                           ? 0.0f
                           : wallThickness_ * Units::LengthToFeetFactor(wallThicknessUnits_);
}

// Fills fields 2 to 8 of the line. Sizes and materials write the same seven fields, partly empty,
// so that field 9 is in the same place for all three.
std::string CPipeType::NameFields() const {
  return MaterialName + "," + SizeName + "," + Name + "," + Num(ID) + "," + IDUnits + "," +
         Num(wallThickness_) + "," + wallThicknessUnits_;
}

std::string CPipeType::DimensionFields() const {
  return Num(NonCylinder1) + "," + NonCylinder1Units + "," + Num(NonCylinder2) + "," + NonCylinder2Units;
}

bool CPipeType::IsDefinedBy(std::int16_t buildDBIndex) const {
  // A type with a diameter or diameter units gets its line even without data sets, or its
  // dimensions would be lost on writing.
  return MSTSourceDBIndex == buildDBIndex && (ID > 0 || IDUnits != "None");
}

std::string CPipeType::InsulationDataSetAndDatabaseDefault() const {
  // A default whose set is not held is given back without a database name.
  const std::int16_t index = InsulationDataSetIndex(InsulationDataSetDefault(), -1, false);
  if (index > 0) return InsulationDataSetDefault() + " (" + InsulationDatabase(index) + ")";
  return InsulationDataSetDefault();
}

std::string CPipeType::InsulationComboString() const {
  const std::int16_t count = NumInsulationDataSets();
  if (count == 0) return std::string();
  std::vector<std::string> texts;
  for (std::int16_t i = 1; i <= count; ++i) texts.push_back(InsulationDescription(i) + " (" + InsulationDatabase(i) + ")");
  // The texts are sorted, so a place in the joined list is not a set number; a choice has to be
  // looked up with InsulationDataSetIndex and its database name.
  std::sort(texts.begin(), texts.end());
  std::string joined;
  for (const auto& text : texts) joined += (joined.empty() ? "" : "|") + text;
  return joined;
}

// ---- size -------------------------------------------------------------------------------------

namespace {

// A level's list of the levels below it, shared between copies until one of them changes it: the
// list to read (an empty one for none), and the list of the holder alone, copied first, entry by
// entry with copy, while another copy shares it.
template <class List>
const List& SharedListToRead(const std::shared_ptr<List>& list) {
  static const List kNone;
  return list ? *list : kNone;
}

template <class List, class Copy>
List& OwnSharedList(std::shared_ptr<List>& list, Copy copy) {
  if (!list) {
    list = std::make_shared<List>();
  } else if (list.use_count() > 1) {
    auto own = std::make_shared<List>();
    own->reserve(list->size());
    for (const auto& entry : *list) own->push_back(entry ? copy(*entry) : nullptr);
    list = std::move(own);
  }
  return *list;
}

}  // namespace

const CPipeSize::TypeList& CPipeSize::Types() const { return SharedListToRead(types_); }

// Const, although it may replace the list pointer, because the copy has the same contents as the
// shared list.
CPipeSize::TypeList& CPipeSize::OwnTypes() const {
  return OwnSharedList(types_, [](const CPipeType& type) { return std::make_unique<CPipeType>(type); });
}

// Returns a type to change and therefore copies a shared list even if the caller just reads;
// PipeTypeToRead avoids that.
CPipeType* CPipeSize::PipeType(std::int16_t i) const {
  if (i < 1 || i > NumTypes()) return nullptr;
  return OwnTypes()[static_cast<std::size_t>(i - 1)].get();
}

const CPipeType* CPipeSize::PipeTypeToRead(std::int16_t i) const {
  if (i < 1 || i > NumTypes()) return nullptr;
  return Types()[static_cast<std::size_t>(i - 1)].get();
}

void CPipeSize::SetPipeType(std::int16_t i, std::unique_ptr<CPipeType> type) {
  if (i < 1 || i > NumTypes()) return;
  OwnTypes()[static_cast<std::size_t>(i - 1)] = std::move(type);
}

// Returns the number of the type with exactly this name, adding it if needed. Through firstNew a
// caller adding several types to one size has the inherited sets worked out once. The holder must
// start out empty for each size and is out of date once the size's sets or defaults change.
std::int16_t CPipeSize::AddNewType(const std::string& typeName, std::unique_ptr<CPipeType>* firstNew) {
  const TypeList& types = Types();
  for (std::int16_t i = 0, count = NumTypes(); i < count; ++i) {
    if (types[static_cast<std::size_t>(i)]->Name == typeName) return static_cast<std::int16_t>(i + 1);
  }
  if (firstNew && *firstNew) {
    // The size's sets give this type what they gave the first new one: only the name differs,
    // and each thickness is converted (an unknown unit reported) again, as taking them does.
    auto type = std::make_unique<CPipeType>(**firstNew);
    type->Name = typeName;
    ConvertInsulationThicknesses(*type);
    OwnTypes().push_back(std::move(type));
    return NumTypes();
  }
  auto type = std::make_unique<CPipeType>();
  type->Name = typeName;
  type->MaterialName = MaterialName;
  type->SizeName = Name;
  type->MaterialGeometry = MaterialGeometry;
  // The type takes what reading this size's lines would give it: per database, the size's own
  // sets (origin 1, or 0 for a size without a name) and the sets it inherited (origin 0, as from
  // a material line). The sets are passed down directly where the line's text would give
  // every value back; otherwise the line itself is written and read.
  const bool namesPlain = MaterialName.find(',') == std::string::npos && Name.find(',') == std::string::npos;
  const std::string frictionDefault = CommonNumbers::NormalizeDecimalPoint(FrictionDataSetDefault());
  const std::string insulationDefault = CommonNumbers::NormalizeDecimalPoint(InsulationDataSetDefault());
  // A name of blanks alone is trimmed to an empty field 3, and LineOrigin then gives 0 for the
  // line.
  const auto ownOrigin = static_cast<std::int16_t>(Name.find_first_not_of(" \t") == std::string::npos ? 0 : 1);
  // Each database is passed down by itself, in rising order, because a line carries sets of one
  // database and the order has a part in choosing the default.
  for (std::int16_t k = 1; k <= COMPDATA::NumDatabaseConnections; ++k) {
    if (!namesPlain || !PassSetsDown(*type, k, 1, ownOrigin, frictionDefault, insulationDefault)) {
      const std::string own = BuildData(k, 1);
      if (!own.empty()) {
        const auto fields = SplitRecordFields(own);
        type->AddDataSets(fields, k);
      }
    }
    if (!namesPlain || !PassSetsDown(*type, k, 0, 0, frictionDefault, insulationDefault)) {
      const std::string inherited = BuildData(k, 0);
      if (!inherited.empty()) {
        // Turned into a material line, so that the sets arrive with origin 0.
        std::size_t cut = 0;
        // Finds the fourth comma, the one before field 5, so that size and type can be blanked.
        // "0,Steel,2 inch,,,,,,10" becomes "0,Steel,,,,,,,10", with field 9 still in its place.
        for (int commas = 0; commas < 4 && cut != std::string::npos; ++commas) {
          cut = inherited.find(',', commas == 0 ? 0 : cut + 1);
        }
        const std::string rest = cut == std::string::npos ? std::string() : inherited.substr(cut);
        const std::string line = std::to_string(MaterialGeometry) + "," + MaterialName + ",," + rest;
        const auto fields = SplitRecordFields(line);
        type->AddDataSets(fields, k);
      }
    }
  }
  // A separate copy is kept, because the type in the list may be changed or replaced by its
  // holder.
  if (firstNew) *firstNew = std::make_unique<CPipeType>(*type);
  OwnTypes().push_back(std::move(type));
  return NumTypes();
}

std::int16_t CPipeSize::GetTypeIndex(const std::string& typeName) const {
  const TypeList& types = Types();
  for (std::int16_t i = 1; i <= NumTypes(); ++i) {
    // Schedule names are compared by PIPEMod here, while AddNewType and RemoveType want the exact
    // text, so a type found here need not be found there under the same text.
    if (PIPEMod::IsSameScheduleName(typeName, types[static_cast<std::size_t>(i - 1)]->Name)) return i;
  }
  return 0;
}

bool CPipeSize::RemoveType(const std::string& typeName, std::int16_t sourceDBIndex) {
  const TypeList& types = Types();
  for (std::int16_t i = 1; i <= NumTypes(); ++i) {
    const CPipeType& type = *types[static_cast<std::size_t>(i - 1)];
    if (type.Name != typeName) continue;
    // A type of another database is left in place and reported as not removed; -1 accepts each
    // database.
    if (sourceDBIndex != -1 && type.MSTSourceDBIndex != sourceDBIndex) return false;
    TypeList& own = OwnTypes();
    // The name passed in may belong to the type that is erased, as RemoveSize does it, so it must
    // not be read after this line.
    own.erase(own.begin() + (i - 1));
    return true;
  }
  return false;
}

void CPipeSize::DeleteType(std::int16_t typeIndex) {
  if (typeIndex < 1 || typeIndex > NumTypes()) return;
  TypeList& own = OwnTypes();
  own.erase(own.begin() + (typeIndex - 1));
}

void CPipeSize::Rename(const std::string& newName) {
  Name = newName;
  // Each type keeps a copy of the size's name and writes it into its own line, so the copies have
  // to change along with the name.
  for (auto& type : OwnTypes()) type->SizeName = newName;
}

// Takes material and size lines. The size's name is not compared, so the caller has to choose the
// size that a size line belongs to.
bool CPipeSize::AcceptsLine(const std::vector<std::string>& fields) const { return Field(fields, 4).empty(); }

CPipeMSTLevel& CPipeSize::ChildLevel(std::size_t i) { return *OwnTypes()[i]; }

const CPipeMSTLevel& CPipeSize::ChildLevelToRead(std::size_t i) const { return *Types()[i]; }

// The five empty fields after the name stand for type, diameter and its units, wall thickness and
// its units.
std::string CPipeSize::NameFields() const { return MaterialName + "," + Name + ",,,,,"; }

std::string CPipeSize::DimensionFields() const { return ",,,"; }

// ---- material ---------------------------------------------------------------------------------

const CPipeMaterial::SizeList& CPipeMaterial::Sizes() const { return SharedListToRead(sizes_); }

CPipeMaterial::SizeList& CPipeMaterial::OwnSizes() const {
  // A copied size still shares its list of types, so changing one size of a copied material does
  // not copy the types of the others.
  return OwnSharedList(sizes_, [](const CPipeSize& size) { return size.Clone(); });
}

CPipeSize* CPipeMaterial::PipeSize(std::int16_t i) const {
  if (i < 1 || i > NumSizes()) return nullptr;
  return OwnSizes()[static_cast<std::size_t>(i - 1)].get();
}

void CPipeMaterial::SetPipeSize(std::int16_t i, std::unique_ptr<CPipeSize> size) {
  if (i < 1 || i > NumSizes()) return;
  OwnSizes()[static_cast<std::size_t>(i - 1)] = std::move(size);
}

// The list of types is shared with the copy, not duplicated; OwnTypes separates them at the first
// change. Members are taken one by one, so a new member has to be added here and in SameAs.
std::unique_ptr<CPipeSize> CPipeSize::Clone() const {
  auto copy = std::make_unique<CPipeSize>();
  static_cast<CPipeMSTLevel&>(*copy) = static_cast<const CPipeMSTLevel&>(*this);
  copy->Name = Name;
  copy->MaterialName = MaterialName;
  copy->MaterialGeometry = MaterialGeometry;
  copy->types_ = types_;
  return copy;
}

bool CPipeMSTLevel::SameLevelAs(const CPipeMSTLevel& other) const {
  return level_ == other.level_ && MSTSourceDBIndex == other.MSTSourceDBIndex &&
         FrictionDataSetDefaultSetByUser == other.FrictionDataSetDefaultSetByUser &&
         InsulationDataSetDefaultSetByUser == other.InsulationDataSetDefaultSetByUser &&
         FrictionDataSetDefaultDataStructureOrigin == other.FrictionDataSetDefaultDataStructureOrigin &&
         friction_ == other.friction_ && insulation_ == other.insulation_ &&
         frictionDefault_ == other.frictionDefault_ && insulationDefault_ == other.insulationDefault_;
}

bool CPipeType::SameAs(const CPipeType& other) const {
  return SameLevelAs(other) && Name == other.Name && MaterialName == other.MaterialName &&
         SizeName == other.SizeName && MaterialGeometry == other.MaterialGeometry && ID == other.ID &&
         IDUnits == other.IDUnits && NonCylinder1 == other.NonCylinder1 &&
         NonCylinder1Units == other.NonCylinder1Units && NonCylinder2 == other.NonCylinder2 &&
         NonCylinder2Units == other.NonCylinder2Units && wallThickness_ == other.wallThickness_ &&
         wallThicknessUnits_ == other.wallThicknessUnits_ && wallThicknessFeet_ == other.wallThicknessFeet_;
}

bool CPipeSize::SameAs(const CPipeSize& other) const {
  if (!SameLevelAs(other) || Name != other.Name || MaterialName != other.MaterialName ||
      MaterialGeometry != other.MaterialGeometry || Types().size() != other.Types().size()) {
    return false;
  }
  const TypeList& types = Types();
  const TypeList& others = other.Types();
  // Comparing the two pointers saves a walk through equal types in copies that nobody has changed.
  // An empty entry still makes the result false.
  const bool sameList = types_ == other.types_;  // the very same types
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (!types[i] || !others[i] || (!sameList && !types[i]->SameAs(*others[i]))) return false;
  }
  return true;
}

bool CPipeMaterial::SameAs(const CPipeMaterial& other) const {
  if (!SameLevelAs(other) || Geometry != other.Geometry || !Properties.SameDataAs(other.Properties) ||
      name_ != other.name_ || Sizes().size() != other.Sizes().size()) {
    return false;
  }
  const SizeList& sizes = Sizes();
  const SizeList& others = other.Sizes();
  // Copies made by Clone share this list until one is changed, so comparing them usually ends
  // without looking into the sizes.
  const bool sameList = sizes_ == other.sizes_;  // the very same sizes
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (!sizes[i] || !others[i] || (!sameList && !sizes[i]->SameAs(*others[i]))) return false;
  }
  return true;
}

std::unique_ptr<CPipeMaterial> CPipeMaterial::Clone() const {
  auto copy = std::make_unique<CPipeMaterial>();
  static_cast<CPipeMSTLevel&>(*copy) = static_cast<const CPipeMSTLevel&>(*this);
  copy->Geometry = Geometry;
  // Takes two calls because the first leaves the table out. The table becomes the copy's own,
  // while the sizes stay shared.
  copy->Properties.CopyMeFromPhysicalProperties(Properties);
  copy->Properties.CopyRawDataSetFrom(Properties);
  copy->name_ = name_;
  copy->sizes_ = sizes_;
  return copy;
}

std::int16_t CPipeMaterial::AddNewSize(const std::string& sizeName) {
  const SizeList& sizes = Sizes();
  for (std::int16_t i = 0, count = NumSizes(); i < count; ++i) {
    if (sizes[static_cast<std::size_t>(i)]->Name == sizeName) return static_cast<std::int16_t>(i + 1);
  }
  auto size = std::make_unique<CPipeSize>();
  size->Name = sizeName;
  size->MaterialName = name_;
  size->MaterialGeometry = Geometry;
  // The size takes what reading this material's line of each database would give it, passed
  // down directly where the line's text would give every value back.
  const bool namePlain = name_.find(',') == std::string::npos;
  const std::string frictionDefault = CommonNumbers::NormalizeDecimalPoint(FrictionDataSetDefault());
  const std::string insulationDefault = CommonNumbers::NormalizeDecimalPoint(InsulationDataSetDefault());
  for (std::int16_t k = 1; k <= COMPDATA::NumDatabaseConnections; ++k) {
    // All origins of the material's sets are passed down and arrive with origin 0, as from a
    // material line. If the direct way refuses, the line is built without the property block,
    // which a size has no use for.
    if (namePlain && PassSetsDown(*size, k, -1, 0, frictionDefault, insulationDefault)) continue;
    const std::string line = BuildSetLine(k, -1);
    if (line.empty()) continue;
    const auto fields = SplitRecordFields(line);
    size->AddDataSets(fields, k);
  }
  OwnSizes().push_back(std::move(size));
  return NumSizes();
}

std::int16_t CPipeMaterial::GetSizeIndex(const std::string& sizeName) const {
  const SizeList& sizes = Sizes();
  for (std::int16_t i = 1; i <= NumSizes(); ++i) {
    // Case does not matter here but does in AddNewSize, so of two sizes that differ in case alone
    // the first is found.
    if (DBText::EqualNoCase(sizes[static_cast<std::size_t>(i - 1)]->Name, sizeName)) return i;
  }
  return 0;
}

bool CPipeMaterial::RemoveSize(const std::string& sizeName, std::int16_t sourceDBIndex) {
  for (std::int16_t i = 1; i <= NumSizes(); ++i) {
    CPipeSize* size = PipeSize(i);
    if (size->Name != sizeName) continue;
    // Goes from last to first, because erasing a type moves the ones after it down.
    for (std::int16_t t = size->NumTypes(); t >= 1; --t) {
      size->RemoveType(size->PipeType(t)->Name, sourceDBIndex);
    }
    // The types of the given database are gone by now even when the size itself belongs to another
    // database and stays, which gives false.
    if (sourceDBIndex != -1 && size->MSTSourceDBIndex != sourceDBIndex) return false;
    OwnSizes().erase(OwnSizes().begin() + (i - 1));
    return true;
  }
  return false;
}

void CPipeMaterial::DeleteSize(std::int16_t sizeIndex) {
  // The first call to OwnSizes separates the list from other holders, so both calls give the same
  // list and the iterator fits it.
  if (sizeIndex >= 1 && sizeIndex <= NumSizes()) OwnSizes().erase(OwnSizes().begin() + (sizeIndex - 1));
}

void CPipeMaterial::Rename(const std::string& newName) {
  name_ = newName;
  for (auto& size : OwnSizes()) {
    size->MaterialName = newName;
    // The types write the material's name into their lines as well, so the change has to reach
    // them. Going through PipeType gives each size its own types.
    for (std::int16_t t = 1; t <= size->NumTypes(); ++t) size->PipeType(t)->MaterialName = newName;
  }
}

// Each level is asked for the sets of its own origin, 0, 1 and 2. A set from a material line is
// also held by the sizes and types, but is written once, in the material's line. Levels with
// nothing to write give an empty line, which is dropped.
std::vector<std::string> CPipeMaterial::PrintAllElements(std::int16_t sourceDBIndex) const {
  std::vector<std::string> lines;
  auto keep = [&lines](std::string line) {
    if (!line.empty()) lines.push_back(std::move(line));
  };
  keep(BuildData(sourceDBIndex, 0));
  for (const auto& size : Sizes()) keep(size->BuildData(sourceDBIndex, 1));
  for (const auto& size : Sizes()) {
    for (std::int16_t t = 1; t <= size->NumTypes(); ++t) keep(size->PipeType(t)->BuildData(sourceDBIndex, 2));
  }
  return lines;
}

void CPipeMaterial::ParsePhysicalProperties(const std::string& dataLine, std::int16_t sourceDBIndex) {
  ParsePhysicalProperties(dataLine, SplitRecordFields(dataLine), sourceDBIndex);
}

void CPipeMaterial::ParsePhysicalProperties(const std::string& dataLine, const std::vector<std::string>& fields,
                                            std::int16_t) {
  // The property block belongs to material lines, so one that names a size or a type is ignored.
  if (!Field(fields, 3).empty() || !Field(fields, 4).empty()) return;
  const std::int32_t p = IntField(fields, 9);
  const std::int32_t n = IntField(fields, p + 1);
  const std::int32_t m = IntField(fields, p + 4 + 4 * n);
  // With p = 10, one friction set and no insulation set the block starts at field 19: 10 + 5 + 4.
  // Both counts have to be read first because they shift it.
  const std::int32_t block = p + 5 + 4 * n + 4 * m;
  if (block < 1 || static_cast<std::size_t>(block) >= fields.size()) return;
  // The block's field begins after the comma that ends the field before it.
  std::size_t start = 0;
  // The split fields are trimmed and no longer give positions, so the commas are counted in the
  // line itself, which has to be the one the fields came from. The check above makes sure that
  // there are enough commas for each search to succeed.
  for (std::int32_t k = 1; k < block; ++k) start = dataLine.find(',', start) + 1;
  // The search works from 0 and ParseBlock from 1, hence the added 1. Merging lets a material that
  // appears in several lines keep a property for which a later line has less data.
  Properties.ParseBlock(dataLine, static_cast<int>(start) + 1, true);
}

bool CPipeMaterial::AcceptsLine(const std::vector<std::string>& fields) const {
  return Field(fields, 3).empty() && Field(fields, 4).empty();
}

CPipeMSTLevel& CPipeMaterial::ChildLevel(std::size_t i) { return *OwnSizes()[i]; }

const CPipeMSTLevel& CPipeMaterial::ChildLevelToRead(std::size_t i) const { return *Sizes()[i]; }

std::string CPipeMaterial::NameFields() const { return name_ + ",,,,,,"; }

std::string CPipeMaterial::DimensionFields() const { return ",,,"; }

// BuildLine puts this after the insulation sets, the place where ParsePhysicalProperties looks for
// it.
std::string CPipeMaterial::TrailingBlock() const { return Properties.BuildBlock(1); }
