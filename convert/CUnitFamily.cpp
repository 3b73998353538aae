/*
 * Keeps a family's units sorted by name and refers to the defaults by 1-based place, with 0 for an
 * unset slot. Because the defaults are places and not names, adding or deleting a unit must also
 * shift the slots behind it. Lookup by name is exact, while the sort order ignores case.
 */
#include "convert/CUnitFamily.h"

#include "convert/CommonNumbers.h"

namespace cvt {

void CUnitFamily::AddUnitType(const std::string& unitName, std::int16_t unitSystem, std::int16_t unitStatus,
                              const std::string& unitDescription, std::int16_t unitSource) {
  if (GetCustomIndex(unitName) != 0 || units_.size() >= 32767) return;
  const std::string key = CommonStrings::Upper(unitName);
  // After the last unit whose upper-cased name is not greater.
  std::size_t place = 0;
  // With Feet and meters held, Inches stops the scan at Feet and goes in at place 2. A default
  // slot that pointed to meters then moves from 2 to 3; unset slots stay 0, since places start at
  // 1.
  for (std::size_t n = units_.size(); n > 0; --n) {
    if (CommonStrings::Upper(units_[n - 1]->Name) <= key) {
      place = n;
      break;
    }
  }
  auto unit = std::make_shared<CUnitType>();
  unit->Name = unitName;
  unit->System = unitSystem;
  unit->Status = unitStatus;
  unit->Description = unitDescription;
  unit->Source = unitSource;
  units_.insert(units_.begin() + static_cast<std::ptrdiff_t>(place), unit);
  newUnitTypeIndex_ = static_cast<std::int16_t>(place + 1);
  for (auto& slot : defaultUnitIndex_)
    if (slot >= newUnitTypeIndex_) ++slot;
}

void CUnitFamily::CopyMeFrom(const CUnitFamily& other) {
  units_.clear();
  FamilyName = other.FamilyName;
  FamilyStatus = other.FamilyStatus;
  for (const auto& u : other.units_) {
    AddUnitType(u->Name, u->System, u->Status, u->Description, u->Source);
    // AddUnitType has just recorded where the unit landed, so the remaining fields can be filled
    // in there. Each copy is a new object, so later edits do not reach the other family.
    CUnitType* added = UnitType(newUnitTypeIndex_);
    if (!added) continue;
    added->ConvertAdd = u->ConvertAdd;
    added->ConvertMultiply = u->ConvertMultiply;
    added->UsesOffset = u->UsesOffset;
    added->IsAbsloute = u->IsAbsloute;
    added->AlternateUnit = u->AlternateUnit;
  }
  BaseUnit = other.BaseUnit;
  // Must follow the loop, because the names are looked up among the copied units. An unset slot in
  // the other family yields its first unit's name, so the copy holds that unit's place instead of
  // 0.
  for (int j = 0; j < 3; ++j) defaultUnitIndex_[j] = GetCustomIndex(other.DefaultUnits(j));
}

std::string CUnitFamily::DefaultUnits(int slot) const {
  if (slot < 0 || slot > 2) return std::string();
  const std::int16_t index = defaultUnitIndex_[slot];
  if (index < 1) return units_.empty() ? std::string("None") : units_[0]->Name;
  if (index > NumUnits()) return std::string();
  return units_[static_cast<std::size_t>(index - 1)]->Name;
}

void CUnitFamily::DeleteUnitType(const std::string& unitName) {
  const std::int16_t i = GetCustomIndex(unitName);
  if (i == 0) return;
  units_.erase(units_.begin() + (i - 1));
  // Units behind the deleted one move up a place: after deleting place 2, a slot holding 3 becomes
  // 2 and still names the same unit.
  for (auto& slot : defaultUnitIndex_)
    if (slot > i) --slot;
}

std::int16_t CUnitFamily::GetCustomIndex(const std::string& unitName) const {
  for (std::size_t i = 0; i < units_.size(); ++i)
    if (units_[i]->Name == unitName) return static_cast<std::int16_t>(i + 1);
  return 0;
}

void CUnitFamily::SetDefaultUnitType(const std::string& defaultUnit, std::int16_t unitSystem) {
  const std::int16_t index = GetCustomIndex(defaultUnit);
  if (index == 0) return;
  // A negative system sets its own slot and slot 0 together: -2 sets slots 2 and 0, while 2 sets
  // slot 2 alone.
  const int slot = unitSystem < 0 ? -unitSystem : unitSystem;
  if (slot <= 2) defaultUnitIndex_[slot] = index;
  if (unitSystem < 0) defaultUnitIndex_[0] = index;
}

// The units sit behind shared pointers, so a returned pointer survives later insertions, but not
// the removal of its unit unless something else owns it.
CUnitType* CUnitFamily::UnitType(int index) {
  if (index < 1 || index > NumUnits()) return nullptr;
  return units_[static_cast<std::size_t>(index - 1)].get();
}

const CUnitType* CUnitFamily::UnitType(int index) const {
  if (index < 1 || index > NumUnits()) return nullptr;
  return units_[static_cast<std::size_t>(index - 1)].get();
}

void CUnitFamily::SetUnitType(int index, std::shared_ptr<CUnitType> unit) {
  if (index < 1 || index > NumUnits() || !unit) return;
  units_[static_cast<std::size_t>(index - 1)] = std::move(unit);
}

}  // namespace cvt
