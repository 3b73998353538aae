/*
 * Holds the limits that an optimization applies to pipes and junctions, and moves them between
 * memory, text and list controls. Each manager copies one fixed table into its type rows and owns
 * its sets; a parameter stores the 1-based row of its type, and the set goes through its manager
 * for the id, name and unit family. Text and copies carry the type id and name instead, and
 * AddConstraintParam turns them back into a row. A manager therefore needs its type table before
 * parameters are added, read or copied.
 */
#include "model/optimization/CConstraintManager.h"

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "model/junctions/JctTypes.h"
#include "platform/ui/Controls.h"

#include <algorithm>

namespace {

// Unit families of the constraint types.
constexpr std::int16_t kCstLength = 0;
constexpr std::int16_t kCstVelocity = 3;
constexpr std::int16_t kCstVolumeFlow = 4;
constexpr std::int16_t kCstMassFlow = 5;
constexpr std::int16_t kCstPressure = 6;
constexpr std::int16_t kCstPower = 9;
constexpr std::int16_t kCstPressureDiff = 11;
constexpr std::int16_t kCstPressureGradient = 13;
constexpr std::int16_t kCstPercent = 22;
constexpr std::int16_t kCstHeadGradient = 30;
constexpr std::int16_t kCstValveCv = 31;
// These signs are what ConstraintMinMax returns; its 0 is left for a row outside the table.
constexpr std::int16_t kCstMax = 1;
constexpr std::int16_t kCstMin = -1;

// One type as constant data, ready before the global managers below are constructed. Whether the
// type applies to closed pipes is not held here: InitializeConstraintTypes sets it for a whole
// table at a time.
struct CstTypeEntry {
  std::int16_t id;
  const char* name;
  std::int16_t unitType;
  std::int16_t minMax;
};

// The place in the table is the row number that parameters store: id 28 is row 1, id 34 row 2, and
// id 1 row 32. Reordering changes what a stored row means, while text written earlier still
// resolves, since it carries the id. The 35 rows here come before the pipe-wall rows, so these
// keep their numbers whether or not rows 36 and 37 are present.
constexpr CstTypeEntry kCstPipeTypes[] = {
    {28, "Gradeline Energy (EGL) Inlet Maximum", kCstLength, kCstMax},
    {34, "Gradeline Energy (EGL) Inlet Minimum", kCstLength, kCstMin},
    {29, "Gradeline Energy (EGL) Outlet Maximum", kCstLength, kCstMax},
    {35, "Gradeline Energy (EGL) Outlet Minimum", kCstLength, kCstMin},
    {27, "Gradeline Energy (EGL) Overall Maximum", kCstLength, kCstMax},
    {33, "Gradeline Energy (EGL) Overall Minimum", kCstLength, kCstMin},
    {25, "Gradeline Hydraulic (HGL) Inlet Maximum", kCstLength, kCstMax},
    {31, "Gradeline Hydraulic (HGL) Inlet Minimum", kCstLength, kCstMin},
    {26, "Gradeline Hydraulic (HGL) Outlet Maximum", kCstLength, kCstMax},
    {32, "Gradeline Hydraulic (HGL) Outlet Minimum", kCstLength, kCstMin},
    {24, "Gradeline Hydraulic (HGL) Overall Maximum", kCstLength, kCstMax},
    {30, "Gradeline Hydraulic (HGL) Overall Minimum", kCstLength, kCstMin},
    {12, "Head Gradient Maximum", kCstHeadGradient, kCstMax},
    {13, "Head Gradient Minimum", kCstHeadGradient, kCstMin},
    {11, "Margin Above Vapor Pressure Minimum", kCstPressureDiff, kCstMin},
    {9, "Mass Flow Rate Maximum", kCstMassFlow, kCstMax},
    {10, "Mass Flow Rate Minimum", kCstMassFlow, kCstMin},
    {5, "Pressure Gradient Maximum", kCstPressureGradient, kCstMax},
    {6, "Pressure Gradient Minimum", kCstPressureGradient, kCstMin},
    {15, "Pressure Stagnation Inlet Maximum", kCstPressure, kCstMax},
    {20, "Pressure Stagnation Inlet Minimum", kCstPressure, kCstMin},
    {17, "Pressure Stagnation Outlet Maximum", kCstPressure, kCstMax},
    {22, "Pressure Stagnation Outlet Minimum", kCstPressure, kCstMin},
    {14, "Pressure Stagnation Overall Maximum", kCstPressure, kCstMax},
    {19, "Pressure Stagnation Overall Minimum", kCstPressure, kCstMin},
    {16, "Pressure Static Inlet Maximum", kCstPressure, kCstMax},
    {21, "Pressure Static Inlet Minimum", kCstPressure, kCstMin},
    {18, "Pressure Static Outlet Maximum", kCstPressure, kCstMax},
    {23, "Pressure Static Outlet Minimum", kCstPressure, kCstMin},
    {3, "Pressure Static Overall Maximum", kCstPressure, kCstMax},
    {4, "Pressure Static Overall Minimum", kCstPressure, kCstMin},
    {1, "Velocity Maximum", kCstVelocity, kCstMax},
    {2, "Velocity Minimum", kCstVelocity, kCstMin},
    {7, "Volumetric Flow Rate Maximum", kCstVolumeFlow, kCstMax},
    {8, "Volumetric Flow Rate Minimum", kCstVolumeFlow, kCstMin},
};
// The two pipe rows offered only with the optional pipe-wall constraints; they also apply to
// closed pipes.
constexpr CstTypeEntry kCstPipeWallTypes[] = {
    {36, "MOP / MAOP Ratio Maximum", kCstPercent, kCstMax},
    {37, "OD/Wall Thickness Ratio Maximum", kCstPercent, kCstMax},
};

// A new id must also lie inside the range that IsValidConstraint accepts for control valves, 101
// to 109, or sets that hold only this type are not listed for them.
constexpr CstTypeEntry kCstControlValveTypes[] = {
    {106, "Head Loss Maximum", kCstLength, kCstMax},
    {107, "Head Loss Minimum", kCstLength, kCstMin},
    {105, "Minimum Margin Above Vapor Pressure", kCstPressureDiff, kCstMin},
    {103, "Open Percentage Maximum", kCstPercent, kCstMax},
    {104, "Open Percentage Minimum", kCstPercent, kCstMin},
    {101, "Pressure Drop Maximum", kCstPressureDiff, kCstMax},
    {102, "Pressure Drop Minimum", kCstPressureDiff, kCstMin},
    {108, "Cv Valve Maximum", kCstValveCv, kCstMax},
    {109, "Cv Valve Minimum", kCstValveCv, kCstMin},
};

// The ids have gaps (214 to 217, 220 and 221). IsValidConstraint accepts the whole range 201 to
// 223, but a gap id finds no row here by id.
constexpr CstTypeEntry kCstPumpTypes[] = {
    {201, "Head Rise Maximum", kCstLength, kCstMax},
    {202, "Head Rise Minimum", kCstLength, kCstMin},
    {203, "% Head Rise To Shutoff Maximum", kCstPercent, kCstMax},
    {204, "% Head Rise To Shutoff Minimum", kCstPercent, kCstMin},
    {207, "NPSH Margin Minimum", kCstLength, kCstMin},
    {208, "NPSP Margin Minimum", kCstPressureDiff, kCstMin},
    {209, "% NPSH Margin Minimum", kCstPercent, kCstMin},
    {210, "Pressure Maximum", kCstPressure, kCstMax},
    {211, "Pressure Minimum", kCstPressure, kCstMin},
    {205, "Pressure Rise Maximum", kCstPressureDiff, kCstMax},
    {206, "Pressure Rise Minimum", kCstPressureDiff, kCstMin},
    {212, "Power Maximum", kCstPower, kCstMax},
    {213, "Power Minimum", kCstPower, kCstMin},
    {218, "% Flow of BEP Maximum", kCstPercent, kCstMax},
    {219, "% Flow of BEP Minimum", kCstPercent, kCstMin},
    {222, "Speed Maximum", kCstPercent, kCstMax},
    {223, "Speed Minimum", kCstPercent, kCstMin},
};

// The ids fall into groups that IsValidConstraint and ValidJunctionType test by range: 302 and 303
// for valves, 304 to 307 for spray discharges, and 301 with 308 to 311 for several junction types.
constexpr CstTypeEntry kCstGeneralJctTypes[] = {
    {301, "Margin Above Vapor Pressure Minimum", kCstPressureDiff, kCstMin},
    {306, "Mass Outflow Maximum", kCstMassFlow, kCstMax},
    {307, "Mass Outflow Minimum", kCstMassFlow, kCstMin},
    {302, "Maximum Shutoff Delta Pressure", kCstPressureDiff, kCstMax},
    {303, "Maximum Shutoff Delta Head", kCstLength, kCstMax},
    {304, "Volumetric Outflow Maximum", kCstVolumeFlow, kCstMax},
    {305, "Volumetric Outflow Minimum", kCstVolumeFlow, kCstMin},
    {308, "Pressure Drop Stagnation Maximum", kCstPressureDiff, kCstMax},
    {309, "Pressure Drop Stagnation Minimum", kCstPressureDiff, kCstMin},
    {310, "Head Loss Maximum", kCstLength, kCstMax},
    {311, "Head Loss Minimum", kCstLength, kCstMin},
};

// The largest 16-bit signed value: counts and 1-based indexes are returned as std::int16_t, and
// one more set or parameter would not fit.
constexpr std::size_t kCstMaxSets = 32767;
constexpr std::size_t kCstMaxParams = 32767;

bool CstInRange(std::int16_t id, std::int16_t low, std::int16_t high) { return id >= low && id <= high; }

}  // namespace

// ---- CConstraintSet ----------------------------------------------------------------------------

const CConstraintSet::Param* CConstraintSet::At(std::int16_t i) const {
  // The test for i < 1 comes first, because a negative index cast to size_t would become a huge
  // number.
  if (i < 1 || static_cast<std::size_t>(i) > params_.size()) return nullptr;
  return &params_[static_cast<std::size_t>(i) - 1];
}

std::int16_t CConstraintSet::AddConstraintParam(std::int16_t typeId, const std::string& typeName, float value,
                                                const std::string& units) {
  // Without a manager there is no table to find the type in, so nothing can be added before
  // SetLocalManager.
  if (!localManager_ || params_.size() >= kCstMaxParams) return 0;
  // A matching id decides alone, even when the name differs. In the pipe table id 1 gives row 32
  // whatever the name; an id of 0, or one that is not in the table, leaves the choice to the name.
  std::int16_t row = typeId > 0 ? localManager_->GetConstrintIndexFromID(typeId) : 0;
  if (row == 0) {
    for (std::int16_t r = 1; r <= localManager_->NumConstraintTypes(); ++r) {
      if (localManager_->ConstraintTypeName(r) == typeName) {
        row = r;
        break;
      }
    }
  }
  if (row == 0) return 0;
  params_.push_back(Param{row, value, units});
  // The count is also the 1-based index of the parameter just added.
  return NumConstraintParams();
}

std::int16_t CConstraintSet::ConstraintIndex(std::int16_t i) const {
  const Param* p = At(i);
  return p ? p->row : 0;
}

float CConstraintSet::ConstraintValue(std::int16_t i) const {
  const Param* p = At(i);
  return p ? p->value : 0.0f;
}

std::string CConstraintSet::ConstraintUnits(std::int16_t i) const {
  const Param* p = At(i);
  return p ? p->units : std::string();
}

void CConstraintSet::SetConstraintIndex(std::int16_t i, std::int16_t row) {
  // At serves only as the range test, since it gives a const pointer. The row itself is not
  // checked: one outside the type table is stored, and later reads as id 0 with an empty name.
  if (At(i)) params_[static_cast<std::size_t>(i) - 1].row = row;
}

void CConstraintSet::SetConstraintValue(std::int16_t i, float value) {
  if (At(i)) params_[static_cast<std::size_t>(i) - 1].value = value;
}

void CConstraintSet::SetConstraintUnits(std::int16_t i, const std::string& units) {
  if (At(i)) params_[static_cast<std::size_t>(i) - 1].units = units;
}

std::int16_t CConstraintSet::ConstraintUnitType(std::int16_t i) const {
  const Param* p = At(i);
  if (!p || !localManager_) return 0;
  return localManager_->ConstraintUnitType(p->row);
}

std::string CConstraintSet::BuildData(std::int16_t i) const {
  const Param* p = At(i);
  if (!p) return std::string();
  std::int16_t id = 0;
  std::string name;
  // Id and name are looked up from the row at the time of writing, so they follow the manager's
  // present table. Row 32 of the pipe table starts the line with "     1,Velocity Maximum,". The
  // names in the tables hold no comma and need no encoding, which must stay true of new ones.
  if (localManager_) {
    id = localManager_->ConstraintType(p->row);
    name = localManager_->ConstraintTypeName(p->row);
  }
  return "     " + std::to_string(id) + "," + name + "," + CommonNumbers::FileNumberText(p->value) + "," +
         CommonStrings::TrimBlanks(p->units);
}

void CConstraintSet::ReadDataLine(READMOD::KeywordFile& file, int& status) {
  std::string line;
  if (!file.ReadLine(line)) {
    status = -1;
    return;
  }
  std::int32_t position = 1;
  std::int16_t typeId = 0;
  std::string typeName;
  float value = 0.0f;
  std::string units;
  int fieldStatus = 0;
  // Trimming takes off the five leading blanks that BuildData writes, so position 1 is the start
  // of the type id.
  const std::string trimmed = CommonStrings::TrimBlanks(line);
  // The fields are read in the order BuildData writes them, and the first failure stops the rest,
  // so a half-read line never adds a parameter.
  READMOD::ReadNextIntegerField(trimmed, position, 0, typeId, fieldStatus);
  if (fieldStatus == 0) READMOD::ReadNextTextField(trimmed, position, 0, typeName, fieldStatus, true);
  if (fieldStatus == 0) READMOD::ReadNextSingleField(trimmed, position, 0, value, fieldStatus);
  if (fieldStatus == 0) {
    // Units are the one field that may be absent: status -1 or 1 here is cleared, while any other
    // nonzero status still refuses the line.
    READMOD::ReadNextTextField(trimmed, position, 0, units, fieldStatus, true);
    if (fieldStatus == -1 || fieldStatus == 1) fieldStatus = 0;  // no units given
  }
  status = fieldStatus == 0 ? 0 : -1;
  // The returned count is not looked at, so a line of an unknown type is dropped with status 0.
  if (status == 0) AddConstraintParam(typeId, typeName, value, units);
}

// ---- CConstraintManager: the type table ------------------------------------------------------

void CConstraintManager::InitializeConstraintTypes(std::int16_t setType) {
  // Sets already held keep their row numbers. Calling this with another family's type would make
  // those rows stand for other constraints, so a manager that has sets should keep its set type.
  setType_ = setType;
  types_.clear();
  auto add = [this](const CstTypeEntry& e, bool validClosed) {
    types_.push_back(TypeRow{e.id, e.name, e.unitType, e.minMax, validClosed});
  };
  switch (setType) {
    case -1:
      for (const CstTypeEntry& e : kCstPipeTypes) add(e, false);
      // The setting is read at the time of the call; a later change shows in the table only after
      // the next call.
      if (GLOBAL::EnableTevrinConstraints) {
        for (const CstTypeEntry& e : kCstPipeWallTypes) add(e, true);
      }
      break;
    case 9:
      for (const CstTypeEntry& e : kCstControlValveTypes) add(e, false);
      break;
    case 17:
      for (const CstTypeEntry& e : kCstPumpTypes) add(e, false);
      break;
    case 0:
      for (const CstTypeEntry& e : kCstGeneralJctTypes) add(e, false);
      break;
    // Any other set type leaves the table empty, and parameters then find no row.
    default:
      break;
  }
}

const CConstraintManager::TypeRow* CConstraintManager::Row(std::int16_t row) const {
  // Rows count from 1, so 0 can mean "no row" throughout. The pointer returned below is good until
  // InitializeConstraintTypes next refills the table.
  if (row < 1 || static_cast<std::size_t>(row) > types_.size()) return nullptr;
  return &types_[static_cast<std::size_t>(row) - 1];
}

std::string CConstraintManager::ConstraintTypeName(std::int16_t row) const {
  const TypeRow* r = Row(row);
  return r ? std::string(r->name) : std::string();
}

std::int16_t CConstraintManager::ConstraintType(std::int16_t row) const {
  const TypeRow* r = Row(row);
  return r ? r->id : 0;
}

std::int16_t CConstraintManager::ConstraintUnitType(std::int16_t row) const {
  const TypeRow* r = Row(row);
  return r ? r->unitType : 0;
}

bool CConstraintManager::ConstraintValidClosed(std::int16_t row) const {
  const TypeRow* r = Row(row);
  return r ? r->validClosed : false;
}

std::int16_t CConstraintManager::ConstraintMinMax(std::int16_t row) const {
  const TypeRow* r = Row(row);
  return r ? r->minMax : 0;
}

std::int16_t CConstraintManager::GetConstrintIndexFromID(std::int16_t typeId) const {
  for (std::size_t i = 0; i < types_.size(); ++i) {
    if (types_[i].id == typeId) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

// ---- CConstraintManager: the sets ----------------------------------------------------------------

CConstraintSet* CConstraintManager::ConstraintSet(std::int16_t index) const {
  // The manager keeps ownership. A pointer from here survives the adding or deleting of other
  // sets, because the vector moves only the unique_ptrs, but it dies with its own set in
  // DeleteConstraintSet or ClearAllSets.
  if (index < 1 || static_cast<std::size_t>(index) > sets_.size()) return nullptr;
  return sets_[static_cast<std::size_t>(index) - 1].get();
}

std::int16_t CConstraintManager::CreateConstraintSet(const std::string& name) {
  if (sets_.size() >= kCstMaxSets) return 0;
  auto set = std::make_unique<CConstraintSet>();
  set->SetName = name;
  // The set keeps this pointer for its type lookups, so the manager must outlive its sets and stay
  // at its address.
  set->SetLocalManager(this);
  sets_.push_back(std::move(set));
  return NumConstraintSets();
}

void CConstraintManager::DeleteConstraintSet(std::int16_t index) {
  if (index < 1 || static_cast<std::size_t>(index) > sets_.size()) return;
  // The sets behind the deleted one get new indexes, so indexes saved earlier, such as the item
  // data of a filled list, must be taken again.
  sets_.erase(sets_.begin() + (index - 1));
}

std::int16_t CConstraintManager::GetConstraintSetIndex(const std::string& name) const {
  for (std::size_t i = 0; i < sets_.size(); ++i) {
    // Objects refer to sets by name and the first match wins: a second set of the same name would
    // not be found this way. Callers that need unique names test with CheckDupConstraintSetName
    // before creating a set.
    if (sets_[i]->SetName == name) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

std::int16_t CConstraintManager::GetMaxParamPerSet() const {
  std::int16_t most = 0;
  for (const auto& set : sets_) most = std::max(most, set->NumConstraintParams());
  return most;
}

// ---- which objects a constraint suits ------------------------------------------------------------

bool CConstraintManager::IsValidConstraint(std::int16_t objectType, std::int16_t typeId) {
  // Works from the id ranges alone and does not consult a type table. Ids 36 and 37 are therefore
  // valid for pipes even while the pipe table does not offer them.
  switch (objectType) {
    case -1:
      return CstInRange(typeId, 1, 37);
    case 6:   // bend
    case 10:  // check valve
    case 12:  // orifice
    case 13:  // venturi
    case 14:  // screen
    case 20:  // general component
    case 21:  // relief valve
      return typeId == 301 || CstInRange(typeId, 308, 311);
    case 8:  // valve
      // The valve takes the shared junction types and, in addition, the two shutoff types 302 and
      // 303.
      return CstInRange(typeId, 301, 303) || CstInRange(typeId, 308, 311);
    case 9:  // control valve
      return CstInRange(typeId, 101, 109);
    case 16:  // spray discharge
      return CstInRange(typeId, 304, 307);
    case 17:  // pump
      return CstInRange(typeId, 201, 223);
    default:
      return false;
  }
}

std::string CConstraintManager::ValidJunctionType(std::int16_t typeId) {
  // These ranges repeat the grouping in IsValidConstraint, and the two must be changed together.
  // Id 305 gives the display name of type 16, id 302 that of type 8, and id 309 "Multiple".
  if (CstInRange(typeId, 304, 307)) return JctTypes::DisplayName(16);
  if (CstInRange(typeId, 302, 303)) return JctTypes::DisplayName(8);
  if (typeId == 301 || CstInRange(typeId, 308, 311)) return "Multiple";
  return std::string();
}

bool CConstraintManager::IsRelevantConstraintSet(std::int16_t objectType, const CConstraintSet& set) const {
  for (std::int16_t i = 1; i <= set.NumConstraintParams(); ++i) {
    // Rows are translated with this manager's table, so the set should be one of its own. One
    // suitable parameter is enough. An empty set is relevant to nothing, and a row outside the
    // table gives id 0, which no range accepts.
    if (IsValidConstraint(objectType, ConstraintType(set.ConstraintIndex(i)))) return true;
  }
  return false;
}

void CConstraintManager::LoadConstraintList(ui::ListControl& list, std::int16_t objectType) const {
  list.clear();
  for (std::size_t i = 0; i < sets_.size(); ++i) {
    const CConstraintSet& set = *sets_[i];
    // Because of this test a set without parameters is listed only for -2.
    if (objectType != -2 && !IsRelevantConstraintSet(objectType, set)) continue;
    const int at = list.addItem(set.SetName);
    // The item data is the index among all sets, not the place in the list. If only sets 1 and 3
    // suit the object, the two items carry 1 and 3, and a selection must be resolved through this
    // data.
    list.setItemData(at, static_cast<std::int32_t>(i + 1));
  }
}

// ---- text form -------------------------------------------------------------------------------------

void CConstraintManager::WriteConstraintSet(std::int16_t index, std::ostream& file, std::int16_t number) const {
  const CConstraintSet* set = ConstraintSet(index);
  if (!set) return;
  // A set can be written under a number other than its index: index 3 with number 1 is headed
  // "Constraint Set 1=".
  const std::int16_t shown = number == 0 ? index : number;
  // The reader splits the header at the first comma after the "=", so a plain comma in the name
  // would cut it short and spoil the count. Line ends are written as "\r\n", which calls for a
  // stream that does not translate newlines.
  file << "Constraint Set " << shown << "= " << CommonStrings::EncodeCommas(set->SetName, std::string(), false) << ","
       << set->NumConstraintParams() << "\r\n";
  for (std::int16_t i = 1; i <= set->NumConstraintParams(); ++i) file << set->BuildData(i) << "\r\n";
}

void CConstraintManager::WriteConstraintSets(std::ostream& file, bool blankAfterEquals) const {
  file << "Number Constraint Sets =" << (blankAfterEquals ? " " : "") << NumConstraintSets() << "\r\n";
  // The index is passed as the number too, so the blocks run from 1 without gaps.
  for (std::int16_t i = 1; i <= NumConstraintSets(); ++i) WriteConstraintSet(i, file, i);
}

void CConstraintManager::ReadConstraintSetsFromFile(READMOD::KeywordFile& file, int& status, std::string* problems) {
  auto note = [problems](const std::string& text) {
    // Keeps only the first mismatch; later ones do not replace it.
    if (problems != nullptr && problems->empty()) *problems = text;
  };
  // Remembered so that a missing count line can leave the file where the caller had it.
  const std::size_t start = file.NextLine();
  std::int16_t count = 0;
  int readStatus = 0;
  READMOD::ReadNamedInteger(file, "Number Constraint Sets", count, readStatus);
  if (readStatus != 0) {
    file.SetNextLine(start);
    status = -1;
    return;
  }
  bool lastFailed = false;
  // The counter is wider than count: a 16-bit one could not pass 32767 to end the loop. Sets are
  // added as they are read, and those read before an early return stay in the manager.
  for (std::int32_t n = 1; n <= count; ++n) {
    std::string header;
    if (!file.ReadLine(header)) {
      status = -1;
      return;
    }
    // The count promised more sets than there are. With a count of 3 and two set blocks, n is 3
    // here and the note says that the file holds 2. The sets read so far stay, and the status is
    // -1 only if the last count or parameter line read had failed.
    if (header.compare(0, 10, "Constraint") != 0) {
      note("Number Constraint Sets = " + std::to_string(count) + ", but the file holds " + std::to_string(n - 1));
      status = lastFailed ? -1 : 0;
      return;
    }
    const std::size_t equals = header.find('=');
    const std::string rest = equals == std::string::npos ? std::string() : header.substr(equals + 1);
    const std::size_t comma = rest.find(',');
    // Decoding comes after the split, so commas that belong to the name cannot be taken for the
    // separator. Without a comma, substr takes the whole rest as the name.
    const std::string name = CommonStrings::DecodeCommas(CommonStrings::TrimBlanks(rest.substr(0, comma)), true);
    std::int16_t params = 0;
    // Starts as a failure, so that a header without a comma counts as one whose parameter count
    // could not be read.
    int countStatus = 1;
    if (comma != std::string::npos) {
      std::int32_t position = 1;
      READMOD::ReadNextIntegerField(CommonStrings::TrimBlanks(rest.substr(comma + 1)), position, 0, params,
                                    countStatus);
    }
    lastFailed = countStatus != 0 || params < 0;
    // With an unreadable or negative count no parameter lines are expected, and the next line is
    // taken as a header.
    if (lastFailed) params = 0;
    if (CheckDupConstraintSetName(name)) {
      COMMON::Beep();
      COMMON::ShowMessage("Constraint Set: " + name + " already exists.", COMMON::kMsgExclamation);
      std::string skipped;
      // The parameter lines of the skipped set must still be consumed: the next pass would
      // otherwise take the first of them for a header and end the read.
      for (std::int32_t k = 1; k <= params; ++k) {
        if (!file.ReadLine(skipped)) {
          status = -1;
          return;
        }
      }
      continue;
    }
    // When the manager is full, CreateConstraintSet returns 0 and ConstraintSet(0) is null, which
    // ends the read with -1.
    CConstraintSet* set = ConstraintSet(CreateConstraintSet(name));
    if (!set) {
      status = -1;
      return;
    }
    for (std::int32_t k = 1; k <= params; ++k) {
      // A parameter line is never a set header, a blank line or a section heading: a count beyond
      // the set's lines stops here and leaves what follows to be read.
      const std::size_t at = file.NextLine();
      std::string next;
      const bool more = file.ReadLine(next);
      const std::string trimmed = CommonStrings::TrimBlanks(next);
      if (more && (next.compare(0, 10, "Constraint") == 0 || trimmed.empty() || trimmed[0] == '[')) {
        file.SetNextLine(at);
        // k counts the line that was expected, so k - 1 lines were read: a count of 4 with two
        // lines stops at k = 3 and notes 2 of 4.
        note("Constraint Set: " + name + " holds " + std::to_string(k - 1) + " of its " + std::to_string(params) +
             " parameter lines");
        break;
      }
      // The line was only looked at; going back lets ReadDataLine read it itself. A line that it
      // cannot parse adds no parameter, and the loop goes on with the next.
      file.SetNextLine(at);
      int lineStatus = 0;
      set->ReadDataLine(file, lineStatus);
      lastFailed = lineStatus != 0;
    }
  }
  status = 0;
}

// ---- copies ----------------------------------------------------------------------------------------

void CConstraintManager::AppendCopyOf(const CConstraintSet& set, const CConstraintManager& from) {
  // The name is not tested for a duplicate, so copying into a manager that already holds this set
  // gives it a second one.
  CConstraintSet* copy = ConstraintSet(CreateConstraintSet(set.SetName));
  if (!copy) return;
  for (std::int16_t i = 1; i <= set.NumConstraintParams(); ++i) {
    const std::int16_t row = set.ConstraintIndex(i);
    // Goes by id and name rather than by row, because the two managers may have different tables.
    // A parameter of type 36 is dropped when the receiving pipe table was filled without the
    // pipe-wall rows.
    copy->AddConstraintParam(from.ConstraintType(row), from.ConstraintTypeName(row), set.ConstraintValue(i),
                             set.ConstraintUnits(i));
  }
}

void CConstraintManager::StoreConstraintManager(CConstraintManager& copy, std::int16_t setType) const {
  // Copying onto itself would append to sets_ while the loop below walks through it.
  if (&copy == this) return;
  // The type table must come first, since each parameter copied is looked up in it. Sets already
  // in copy stay in front of the new ones, so an exact copy needs an empty manager.
  copy.InitializeConstraintTypes(setType);
  for (const auto& set : sets_) copy.AppendCopyOf(*set, *this);
}

void CConstraintManager::RestoreConstraintManager(const CConstraintManager& copy) {
  // Clearing below would otherwise empty the very sets to be copied.
  if (&copy == this) return;
  // Pointers to the former sets end here, even where a set of the same name comes back. The type
  // table is left as it is.
  ClearAllSets();
  for (std::int16_t i = 1; i <= copy.NumConstraintSets(); ++i) AppendCopyOf(*copy.ConstraintSet(i), copy);
}

// ---- the four managers -----------------------------------------------------------------------------

namespace Optimization {

// Constructed during static initialization, so the pipe table first follows whatever value the
// pipe-wall setting has at that point. InitializeConstraintManagers fills it again later.
CConstraintManager PipeConstraints(-1);
CConstraintManager PumpConstraints(17);
CConstraintManager ControlValveConstraints(9);
CConstraintManager GeneralJctConstraints(0);

void InitializeConstraintManagers() {
  PipeConstraints.InitializeConstraintTypes(-1);
  PumpConstraints.InitializeConstraintTypes(17);
  ControlValveConstraints.InitializeConstraintTypes(9);
  GeneralJctConstraints.InitializeConstraintTypes(0);
}

void ClearConstraintManagers() {
  // Only the sets go; the type tables stay, so new sets can be added at once.
  PipeConstraints.ClearAllSets();
  PumpConstraints.ClearAllSets();
  ControlValveConstraints.ClearAllSets();
  GeneralJctConstraints.ClearAllSets();
}

CConstraintManager& JctConstraintManager(std::int16_t jctType) {
  // The set types 17 and 9 are also the junction type codes of pumps and control valves, which is
  // why they are compared directly.
  if (jctType == 17) return PumpConstraints;
  if (jctType == 9) return ControlValveConstraints;
  return GeneralJctConstraints;
}

bool IsRelevantJctConstraintSet(std::int16_t jctType, const std::string& name) {
  const CConstraintManager& manager = JctConstraintManager(jctType);
  // An unknown name gives index 0 and so a null set, and the answer is false. A set that exists
  // can fail as well: one holding only type 306 is in the general manager but does not suit a
  // valve, type 8.
  const CConstraintSet* set = manager.ConstraintSet(manager.GetConstraintSetIndex(name));
  return set && manager.IsRelevantConstraintSet(jctType, *set);
}

}  // namespace Optimization
