/*
 * Keeps a family's units in a list sorted by name without regard to case, while look-ups match
 * names exactly. The default units are stored as positions in that list, so an insertion or
 * deletion must also shift them, and copying or removing custom units carries them over by name.
 * Position 0 means "not found" or "no default" throughout, which is why real units start at 1.
 */
#include "common/units/CUnitFamily.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "common/COMPDATA_Prefs.h"
#include "common/units/UnitNameOrder.h"
#include "common/units/Units.h"

// Only a to z are folded, and bytes compare unsigned, so those above 127 sort after the ASCII
// ones. "FT" and "ft" give 0; "ft" sorts before "ft2" because the shorter name goes first when the
// rest is equal.
int Units::CompareUnitNames(const std::string& a, const std::string& b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[i]);
    if (ca >= 'a' && ca <= 'z') ca = static_cast<unsigned char>(ca - 'a' + 'A');
    if (cb >= 'a' && cb <= 'z') cb = static_cast<unsigned char>(cb - 'a' + 'A');
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// The empty slot 0 must exist from the start: the insertion search begins one past the first slot.
CUnitFamily::CUnitFamily() { units_.resize(1); }
CUnitFamily::~CUnitFamily() = default;
CUnitFamily::CUnitFamily(CUnitFamily&&) noexcept = default;
CUnitFamily& CUnitFamily::operator=(CUnitFamily&&) noexcept = default;

void CUnitFamily::MakePreferredUnitAvailable(const std::string& preferredUnit) {
  const std::int16_t i = GetCustomIndex(preferredUnit);
  if (i > 0) units_[i]->Status = 1;
}

void CUnitFamily::AddUnitType(const std::string& unitName, std::int16_t unitSystem,
                              std::int16_t unitStatus, const std::string& unitDescription,
                              std::int16_t unitSource) {
  // The match is exact, so "PSIA" can be added beside "psia"; the two then sort as equal.
  if (GetCustomIndex(unitName) > 0) return;
  InsertUnitType(unitName, unitSystem, unitStatus, unitDescription, unitSource);
}

void CUnitFamily::InsertUnitType(const std::string& unitName, std::int16_t unitSystem,
                                 std::int16_t unitStatus, const std::string& unitDescription,
                                 std::int16_t unitSource) {
  if (numUnits_ >= 32767) return;  // units are numbered in 16 bits
  // After every unit whose name sorts before it or equal to it (units read in name order are
  // appended without moving any).
  const auto at = std::upper_bound(units_.begin() + 1, units_.end(), unitName,
                                   [](const std::string& name, const std::unique_ptr<CUnitType>& u) {
                                     return Units::CompareUnitNames(name, u->Name) < 0;
                                   });
  // The position is taken before the insertion, which may move the list's storage and make the
  // iterator unusable.
  const int place = static_cast<int>(at - units_.begin());
  units_.insert(at, nullptr);
  ++numUnits_;
  auto unit = std::make_unique<CUnitType>();
  unit->Name = unitName;
  unit->System = unitSystem;
  unit->Status = unitStatus;
  unit->Description = unitDescription;
  unit->Source = unitSource;
  units_[place] = std::move(unit);
  newUnitTypeIndex_ = static_cast<std::int16_t>(place);
  // Defaults at or after the new place move up with their units: with an insertion at 2, a default
  // at 3 becomes 4. An entry of 0 stays 0, since place is at least 1.
  for (auto& entry : defaultIndex_) {
    if (entry >= place) ++entry;
  }
}

void CUnitFamily::CopyMeFrom(const CUnitFamily& other) {
  units_.clear();
  units_.resize(1);
  numUnits_ = 0;
  FamilyName = other.FamilyName;
  FamilyStatus = other.FamilyStatus;
  // The other family's units are in order already: each is copied in its place (a name held
  // twice is kept once).
  std::unordered_set<std::string> names;
  for (int i = 1; i <= other.numUnits_; ++i) {
    const CUnitType& u = *other.units_[static_cast<std::size_t>(i)];
    if (!names.insert(u.Name).second) continue;
    units_.push_back(std::make_unique<CUnitType>(u));
  }
  numUnits_ = static_cast<std::int16_t>(units_.size() - 1);
  newUnitTypeIndex_ = numUnits_;
  BaseUnit = other.BaseUnit;
  // Defaults are looked up again by name because a skipped duplicate shifts the positions after
  // it. Where the other family has units but no default for a system, DefaultUnits gives its first
  // unit, and that becomes a real default here.
  for (int s = 0; s < 3; ++s) {
    defaultIndex_[s] = GetCustomIndex(other.DefaultUnits(static_cast<std::int16_t>(s)));
  }
}

std::string CUnitFamily::DefaultUnits(std::int16_t unitSystem) const {
  if (unitSystem < 0 || unitSystem > 2) return numUnits_ > 0 ? units_[1]->Name : "None";
  const std::int16_t i = defaultIndex_[unitSystem];
  // The upper bound matters because an entry can lie past the end, for instance 1 in a family left
  // without units.
  if (i > 0 && i <= numUnits_) return units_[i]->Name;
  return numUnits_ > 0 ? units_[1]->Name : "None";
}

void CUnitFamily::DeleteUnitType(const std::string& unitName) {
  const std::int16_t place = GetCustomIndex(unitName);
  if (place == 0) return;
  units_.erase(units_.begin() + place);
  --numUnits_;
  // Defaults behind the deleted unit follow their units down: after deleting 2, a default at 4
  // becomes 3.
  for (auto& entry : defaultIndex_) {
    if (entry > place) --entry;
  }
}

std::int16_t CUnitFamily::GetCustomIndex(const std::string& unitName) const {
  // The scan is linear because the list's order ignores case and this match does not. The counter
  // is an int, so that it can pass a count of 32767 and end the loop.
  for (int i = 1; i <= numUnits_; ++i) {
    if (units_[i]->Name == unitName) return static_cast<std::int16_t>(i);
  }
  return 0;
}

void CUnitFamily::RemoveCustomUnits() {
  if (FamilyStatus != 1) return;
  // A family without custom units keeps its list as it is.
  bool anyCustom = false;
  for (int i = 1; i <= numUnits_ && !anyCustom; ++i) anyCustom = units_[i]->Source == 1;
  if (!anyCustom) return;
  // The default names are saved first, since the positions lose their meaning once units are taken
  // out.
  std::array<std::string, 3> remembered;
  for (int s = 0; s < 3; ++s) {
    if (defaultIndex_[s] > 0 && defaultIndex_[s] <= numUnits_) remembered[s] = units_[defaultIndex_[s]]->Name;
  }
  std::vector<std::unique_ptr<CUnitType>> kept(1);
  for (int i = 1; i <= numUnits_; ++i) {
    // Each move leaves an empty pointer in units_, so no look-up may run until the kept list
    // replaces it.
    if (units_[i]->Source != 1) kept.push_back(std::move(units_[i]));
  }
  const bool removed = static_cast<int>(kept.size()) - 1 != numUnits_;
  units_ = std::move(kept);
  numUnits_ = static_cast<std::int16_t>(units_.size() - 1);
  if (!removed) return;

  // A name still names a unit that can be offered when it has status 1 or 2.
  auto offeredPosition = [this](const std::string& name) -> std::int16_t {
    const std::int16_t i = GetCustomIndex(name);
    return (i > 0 && (units_[i]->Status == 1 || units_[i]->Status == 2)) ? i : 0;
  };
  for (int s = 0; s < 3; ++s) {
    const std::int16_t i = remembered[s].empty() ? 0 : offeredPosition(remembered[s]);
    // A default whose unit is gone or has status 0 falls back to the first unit, as does a system
    // that had none.
    defaultIndex_[s] = i > 0 ? i : 1;
  }
  const int family = Units::FindFamilyByName(FamilyName);
  if (family >= 0 && family < 40) {
    std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[family];
    // This has to follow the loop above, because the replacement name comes from the rebuilt
    // defaults.
    if (offeredPosition(preferred) == 0) preferred = DefaultUnits(COMPDATA::InputPrefs.UnitSystem);
  }
}

void CUnitFamily::SetDefaultUnitType(const std::string& defaultUnit, std::int16_t unitSystem) {
  const std::int16_t i = GetCustomIndex(defaultUnit);
  if (i == 0) return;
  // A negative system also sets the default for system 0: -2 sets entries 2 and 0, while 2 sets
  // entry 2 alone.
  const int s = std::abs(static_cast<int>(unitSystem));
  if (s > 2) return;
  defaultIndex_[s] = i;
  if (unitSystem < 0) defaultIndex_[0] = i;
}

CUnitType* CUnitFamily::UnitType(int index) const {
  if (index <= 0 || index > numUnits_) return nullptr;
  return units_[index].get();
}

void CUnitFamily::SetUnitType(int index, std::unique_ptr<CUnitType> unit) {
  // An empty pointer is refused because other methods read the units at 1 to numUnits_ without a
  // check. The list is not sorted again, so a unit whose name belongs elsewhere would upset the
  // search in InsertUnitType.
  if (index <= 0 || index > numUnits_ || !unit) return;
  units_[index] = std::move(unit);
}

std::int16_t CUnitFamily::DefaultIndex(int unitSystem) const {
  return (unitSystem >= 0 && unitSystem <= 2) ? defaultIndex_[unitSystem] : 0;
}
