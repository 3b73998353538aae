/*
 * Keeps track of which units of each family are in use, and carries that choice and the custom
 * units to and from text. The family tables reached through FamilyAt are the shared state, with
 * unit positions counted from 1. Hiding and showing swap status 1 and 2 through SetStatusIf; the
 * writers and readers use the same two values, a hidden unit being marked with a star.
 * ReadUnitsUsed passes over names a family does not hold, so ReadCustomUnits has to run first for
 * a custom unit's mark to take effect.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"

#include "common/COMPDATA_Prefs.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "common/units/UnitNameOrder.h"
#include "common/units/Units.h"
#include "common/units/Units_Detail.h"

namespace Units {

namespace {

using detail::EqualsNoCase;
using detail::FamilyAt;

// The change happens only from the expected status, so a unit of status 0 is neither shown nor
// hidden by the functions built on this. An unresolved family or position is ignored.
void SetStatusIf(int family, int position, std::int16_t from, std::int16_t to) {
  if (CUnitFamily* f = FamilyAt(family)) {
    if (CUnitType* u = f->UnitType(position)) {
      if (u->Status == from) u->Status = to;
    }
  }
}

// Zero for an unresolved family keeps the callers' loops from running, which is why
// ShowEnglishUnits and ShowSIUnits can use FamilyAt's result without a null test.
int NumUnitsOf(int family) {
  const CUnitFamily* f = FamilyAt(family);
  return f ? f->NumUnits() : 0;
}

// The standard text of a single-precision number with "." as decimal character (file form).
std::string SingleText(float value) {
  return CommonNumbers::NormalizeDecimalPoint(CommonNumbers::NumberToText(value));
}

}  // namespace

void HideUnit(int family, int position) { SetStatusIf(family, position, 1, 2); }

void ShowUnit(int family, int position) { SetStatusIf(family, position, 2, 1); }

void HideAllUnits(int family) {
  for (int i = 1; i <= NumUnitsOf(family); ++i) HideUnit(family, i);
}

void ShowAllUnits(int family) {
  for (int i = 1; i <= NumUnitsOf(family); ++i) ShowUnit(family, i);
}

void ShowEnglishUnits(int family) {
  for (int i = 1; i <= NumUnitsOf(family); ++i) {
    const std::int16_t system = FamilyAt(family)->UnitType(i)->System;
    // System 0 passes here and in ShowSIUnits, so those units appear with either choice. Nothing
    // is hidden: units of system 2 keep their status unless the caller hides them first.
    if (system == 1 || system == 0) ShowUnit(family, i);
  }
}

void ShowSIUnits(int family) {
  for (int i = 1; i <= NumUnitsOf(family); ++i) {
    const std::int16_t system = FamilyAt(family)->UnitType(i)->System;
    if (system == 2 || system == 0) ShowUnit(family, i);
  }
}

// With -1 the range covers all families; otherwise it shrinks to the one asked for. For family 5
// the result is 5 when it has no unit of status 1, and -1 when it has one or is not active.
int FindFamilyWithoutUsedUnits(int family) {
  const int first = family == -1 ? 0 : family;
  const int last = family == -1 ? kNumFamilies - 1 : family;
  for (int f = first; f <= last; ++f) {
    const CUnitFamily* uf = FamilyAt(f);
    if (!uf || uf->FamilyStatus != 1) continue;
    bool used = false;
    // The search stops at the first used unit. A family without units never sets the flag and so
    // is reported too.
    for (int i = 1; i <= uf->NumUnits() && !used; ++i) used = uf->UnitType(i)->Status == 1;
    if (!used) return f;
  }
  return -1;
}

void MakePreferredUnitsAvailable() {
  for (int f = 0; f < kNumFamilies; ++f) {
    CUnitFamily* uf = FamilyAt(f);
    if (uf && uf->FamilyStatus == 1) {
      // The name passed is the same one FillUnitsList tries to preselect, which needs a unit of
      // status 1 to find a row.
      uf->MakePreferredUnitAvailable(COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(f)]);
    }
  }
}

std::string GetUsedUnitsText(int family) {
  // -1 is what FindFamilyWithoutUsedUnits returns when it finds nothing, so its result can be
  // passed on directly.
  if (family == -1) return "None";
  const CUnitFamily* uf = FamilyAt(family);
  if (!uf) return std::string();
  std::string text;
  bool first = true;
  for (int i = 1; i <= uf->NumUnits(); ++i) {
    const CUnitType* u = uf->UnitType(i);
    if (u->Status != 1) continue;
    // The bar goes before every name but the first: units A, B, C with statuses 1, 2, 1 give
    // "A|C".
    if (!first) text += '|';
    text += u->Name;
    first = false;
  }
  return text;
}

std::string GetMagnitudeName(std::int32_t powerOfTen) {
  switch (powerOfTen) {
    case 0: return "Whole Units";
    case 2: return "Hundreds";
    case 3: return "Thousands";
    case 6: return "Millions";
    case 9: return "Billions (10^9)";
    case 12: return "Trillions (10^12)";
    // A power without a name, such as 4, gives an empty text.
    default: return std::string();
  }
}

void GetAreaUnitForDimension(const std::string& dimensionUnit, float& value, std::string& areaUnit) {
  const std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[kArea];
  // The value is already in the preferred unit here, so it stays untouched by any conversion
  // factor.
  if (dimensionUnit == "inches" && preferred == "inches2") {
    areaUnit = preferred;
    return;
  }
  if (dimensionUnit == "None") {
    value = 0.0f;
    areaUnit.clear();
    return;
  }
  const CUnitFamily* area = FamilyAt(kArea);
  std::string found;
  for (int i = 1; area && i <= area->NumUnits() && found.empty(); ++i) {
    const std::string& name = area->UnitType(i)->Name;
    // The sum on the left avoids subtracting unsigned sizes, which would wrap round for a name
    // shorter than the dimension unit. The dimension unit may stand anywhere in the name, and the
    // first unit in family order wins.
    for (std::size_t at = 0; at + dimensionUnit.size() <= name.size(); ++at) {
      if (EqualsNoCase(std::string_view(name).substr(at, dimensionUnit.size()), dimensionUnit)) {
        found = name;
        break;
      }
    }
  }
  // Without a matching area unit the value cannot be converted, so it is left as it came and
  // labelled with a made-up name: "rods" gives "Sq. rods".
  if (found.empty()) {
    areaUnit = "Sq. " + dimensionUnit;
    return;
  }
  // Square feet are the common step between the two units: 2 square yards x 9 = 18 square feet, x
  // 144 = 2592 square inches. The product is formed in double and rounded to single once.
  value = static_cast<float>(static_cast<double>(value) * static_cast<double>(AreaToSqFeetFactor(found)) *
                             static_cast<double>(SqFeetToAreaFactor(preferred)));
  areaUnit = preferred;
}

void RemoveAllCustomUnits() {
  for (int f = 0; f < kNumFamilies; ++f) {
    if (CUnitFamily* uf = FamilyAt(f)) uf->RemoveCustomUnits();
  }
}

void WriteUnitsUsed(std::ostream& file) {
  for (int f = 0; f < kNumFamilies; ++f) {
    const CUnitFamily* uf = FamilyAt(f);
    if (!uf) continue;
    std::string line = uf->FamilyName + "=";
    bool first = true;
    for (int i = 1; i <= uf->NumUnits(); ++i) {
      const CUnitType* u = uf->UnitType(i);
      // Units of other statuses are left out. A, B, C with statuses 1, 2, 0 give "A,*B" after the
      // equals sign; a family with nothing to list still gets its line.
      if (u->Status != 1 && u->Status != 2) continue;
      if (!first) line += ',';
      if (u->Status == 2) line += '*';
      line += u->Name;
      first = false;
    }
    file << line << " \r\n";
  }
}

void WriteCustomUnits(std::ostream& file) {
  int count = 0;
  for (int f = 0; f < kNumFamilies; ++f) {
    const CUnitFamily* uf = FamilyAt(f);
    for (int i = 1; uf && i <= uf->NumUnits(); ++i) {
      // This test must match the one in the second pass, because the count is written ahead of the
      // lines and ReadCustomUnits asks for no number beyond it.
      if (uf->UnitType(i)->Source == 1) ++count;
    }
  }
  file << "NumberCustomUnits=" << count << "\r\n";
  int k = 0;
  for (int f = 0; f < kNumFamilies; ++f) {
    const CUnitFamily* uf = FamilyAt(f);
    for (int i = 1; uf && i <= uf->NumUnits(); ++i) {
      const CUnitType* u = uf->UnitType(i);
      if (u->Source != 1) continue;
      ++k;
      // The field order is the one ReadCustomUnits expects. The family is stored by index, so
      // renumbering families would move the units. Commas in the description are encoded and
      // numbers use a point, since either comma would split a field.
      file << "CustomUnit" << k << " = " << f << ',' << u->Name << ','
           << CommonStrings::EncodeCommas(u->Description, "", true) << ',' << u->System << ','
           << SingleText(u->ConvertMultiply) << ',' << SingleText(u->ConvertAdd) << "\r\n";
    }
  }
}

void ReadUnitsUsed(std::string& message) {
  for (int f = 0; f < kNumFamilies; ++f) {
    CUnitFamily* uf = FamilyAt(f);
    if (!uf) continue;
    int position = 0;
    std::string value;
    // A family without a line keeps the statuses it has, as do units that its line does not name.
    if (!READMOD::FindSectionValue(uf->FamilyName, position, value)) continue;
    message.clear();

    // The names are the comma-separated fields of the line, at most 46 of them, up to its end or
    // its first empty field; each is looked at where it stands in the line.
    constexpr int kMaxNames = 46;
    const std::string_view line(value);
    std::size_t from = 0;
    int next = 1;  // the lines follow the family order, so the next unit is tried first
    for (int n = 1; n <= kMaxNames && from < line.size(); ++n) {
      const std::size_t comma = line.find(',', from);
      const bool last = comma == std::string_view::npos;
      const std::string_view field = line.substr(from, last ? std::string_view::npos : comma - from);
      // The test comes before trimming, so "A,,B" stops after A while a field of blanks does not
      // end the line.
      if (field.empty()) break;
      from = last ? line.size() : comma + 1;
      std::string_view name = detail::TrimView(field);
      std::int16_t wanted = 1;
      if (!name.empty() && name[0] == '*') {
        name = detail::TrimView(name.substr(1));
        wanted = 2;
      }
      int i = 0;
      // The lines this program writes name each unit as the family spells it.
      const CUnitType* candidate = uf->UnitType(next);
      if (candidate && (candidate->Name == name || EqualsNoCase(candidate->Name, name))) {
        i = next;
      } else {
        i = GetUnitIndex(f, std::string(name));
      }
      // Unknown names and units of status 0 are passed over, and the expected position stays where
      // it was.
      if (i <= 0 || uf->UnitType(i)->Status == 0) continue;
      if (wanted == 2) HideUnit(f, i);
      else ShowUnit(f, i);
      // After unit 5 the guess is unit 6. A line in another order still works, only through the
      // slower lookup by name.
      next = i + 1;
    }
  }
}

void ReadCustomUnits(std::string& message) {
  int position = 0;
  std::string value;
  READMOD::GetSectionValue("NumberCustomUnits", position, value, message);
  const std::int16_t number = position == 0 ? 0 : CommonNumbers::ParseIntegerValue(value);
  if (number <= 0) {
    message.clear();
    return;
  }
  // The names of each family touched so far, so that each line is checked against them at once.
  std::unordered_map<const CUnitFamily*, std::unordered_set<std::string>> held;
  struct NewUnit {
    std::string name;
    std::string description;
    std::int16_t system = 0;
    float multiply = 1.0f;
    float add = 0.0f;
  };
  std::unordered_map<CUnitFamily*, std::vector<NewUnit>> added;
  for (int k = 1; k <= number; ++k) {
    std::string line;
    // Zero after the call means that the line is absent, so the position of the previous line must
    // not linger. A gap in the numbering skips just that number.
    position = 0;
    READMOD::GetSectionValue("CustomUnit" + std::to_string(k), position, line, message);
    if (position == 0) continue;

    std::int32_t at = 1;
    int status = 0;
    std::int16_t family = -1;
    std::string name;
    std::string description;
    std::int16_t system = 0;
    float multiply = 1.0f;
    float add = 0.0f;
    READMOD::ReadNextIntegerField(line, at, 0, family, status);
    READMOD::ReadNextTextField(line, at, 0, name, status, true);
    READMOD::ReadNextTextField(line, at, 0, description, status, true);
    description = CommonStrings::DecodeCommas(description, true);
    READMOD::ReadNextIntegerField(line, at, 0, system, status);
    READMOD::ReadNextSingleField(line, at, 0, multiply, status);
    READMOD::ReadNextSingleField(line, at, 0, add, status);
    if (status != 0) continue;  // the additive term is missing, empty or unreadable

    // A damaged line naming no family or no unit adds nothing.
    CUnitFamily* uf = FamilyAt(family);
    if (!uf || name.empty()) continue;
    auto names = held.find(uf);
    if (names == held.end()) {
      names = held.emplace(uf, std::unordered_set<std::string>()).first;
      for (int i = 1; i <= uf->NumUnits(); ++i) names->second.insert(uf->UnitType(i)->Name);
    }
    // The insertion fails for a name the family already holds or an earlier line brought: with A
    // held, the lines B, A, B add one B, from the first of them.
    if (!names->second.insert(name).second) continue;
    added[uf].push_back({name, description, system, multiply, add});
  }
  // A family keeps its units in name order: the new units are inserted in that order, so that
  // each lands after the units of the family before it and no new unit moves (lines in any
  // order are read in n log n). Equal names keep the order read; a family that fills up keeps
  // the units read first.
  for (auto& [uf, units] : added) {
    // Positions are 16-bit, so a family with 32765 units has room for 2 more. The cut must precede
    // the sort, while the units are still in reading order.
    const std::size_t room = static_cast<std::size_t>(32767 - uf->NumUnits());
    if (units.size() > room) units.resize(room);
    std::stable_sort(units.begin(), units.end(), [](const NewUnit& a, const NewUnit& b) {
      return CompareUnitNames(a.name, b.name) < 0;
    });
    for (const NewUnit& u : units) {
      const std::int16_t before = uf->NumUnits();
      uf->InsertUnitType(u.name, u.system, 1, u.description, 1);
      // An unchanged count means nothing was inserted; going on would write these factors into
      // whatever unit NewUnitTypeIndex still points at.
      if (uf->NumUnits() == before) break;
      CUnitType* unit = uf->UnitType(uf->NewUnitTypeIndex());
      unit->ConvertMultiply = u.multiply;
      unit->ConvertAdd = u.add;
      unit->UsesOffset = false;
    }
  }
}

}  // namespace Units
