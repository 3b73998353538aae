/*
 * Maps the numbers of cost kinds, unit bases and table usages to display names and back, and packs
 * kind, basis and two use flags into one decimal identifier. The reverse lookups loop over the
 * numbers and compare with the switch statements' names, so a changed name changes both
 * directions. Identifiers are read as decimal text from the right, at the places where MakeCostID
 * puts each part. Nothing here keeps state.
 */
#include "model/optimization/CostKinds.h"


namespace CostKinds {

namespace {

// The junction type code for which IsValidCostUnitBasis accepts Power in place of Diameter.
constexpr std::int16_t kPumpType = 17;

// Digits [from, from + 2) of the identifier's decimal text counted from its end, clipped to its start.
std::int32_t DigitsFromEnd(std::int32_t costID, std::size_t fromEnd) {
  // Widened before negating, as the lowest 32-bit number has no positive counterpart. For 10010301
  // and fromEnd 6, start is 2 and the digits "01" give 1; fromEnd 4 gives "03", so 3.
  const std::string text = std::to_string(costID < 0 ? -static_cast<std::int64_t>(costID) : costID);
  const std::size_t start = text.size() >= fromEnd ? text.size() - fromEnd : 0;
  std::int32_t value = 0;
  for (std::size_t i = start; i < start + 2 && i < text.size(); ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// Gives a null character when the identifier has too few digits, so the flag tests against '1'
// come out false.
char DigitFromEnd(std::int32_t costID, std::size_t fromEnd) {
  const std::string text = std::to_string(costID);
  return text.size() >= fromEnd ? text[text.size() - fromEnd] : '\0';
}

}  // namespace

std::string GetCostKindName(std::int32_t costType, bool withSuffix) {
  const char* name = "";
  const char* suffix = "";
  switch (costType) {
    case 1: name = "Material"; suffix = " (NR)"; break;
    case 2: name = "Installation"; suffix = " (NR)"; break;
    case 3: name = "Maintenance"; suffix = " (R)"; break;
    case 4: name = "Downtime Revenue Loss"; suffix = " (R)"; break;
    case 9: name = "Operation/Energy"; suffix = " (R)"; break;
    case 11: name = "Flow Volume"; break;
    case 12: name = "Pipe Inner Surface Area"; break;
    case 13: name = "Pipe Weight"; break;
    case 14: name = "Pipe and Fluid Weight"; break;
    default: break;
  }
  return withSuffix ? std::string(name) + suffix : std::string(name);
}

std::int32_t GetCostKindIndex(const std::string& text, bool withSuffix) {
  for (std::int32_t kind = 1; kind <= 14; ++kind) {
    const std::string name = GetCostKindName(kind, withSuffix);
    // Kinds 5 to 8 and 10 have no name; without the empty test an empty text would match kind 5
    // instead of giving 0.
    if (!name.empty() && name == text) return kind;
  }
  return 0;
}

bool IsMaintenanceOrEnergyCostKind(const std::string& nameWithSuffix) {
  return nameWithSuffix == GetCostKindName(3, true) || nameWithSuffix == GetCostKindName(9, true);
}

std::string GetCostUnitBasisName(std::int32_t basis) {
  switch (basis) {
    case 1: return "Item";
    case 2: return "Time";
    case 3: return "Length";
    case 4: return "Diameter";
    case 5: return "Mass";
    case 6: return "Power";
    case 7: return "Energy";
    case 10: return "Time per Item";
    case 11: return "Time per Length";
    case 12: return "Time per Mass";
    default: return std::string();
  }
}

std::int32_t GetCostUnitBasisIndex(const std::string& text) {
  // Not a basis name, so the loop below would give -1 for it.
  if (text == "NA") return 1;
  for (std::int32_t basis = 1; basis <= 12; ++basis) {
    const std::string name = GetCostUnitBasisName(basis);
    if (!name.empty() && name == text) return basis;
  }
  return -1;
}

std::string GetCostTableTypeName(std::int32_t usage) {
  switch (usage) {
    case 0: return "(None)";
    case 1: return "Table of Multipliers";
    case 2: return "Table of Costs";
    default: return std::string();
  }
}

std::int32_t GetCostTableTypeIndex(const std::string& text) {
  for (std::int32_t usage = 0; usage <= 2; ++usage) {
    if (GetCostTableTypeName(usage) == text) return usage;
  }
  return -1;
}

std::int32_t GetCostKindFromCostID(std::int32_t costID) { return DigitsFromEnd(costID, 6); }
std::int32_t GetCostUnitBasisFromCostID(std::int32_t costID) { return DigitsFromEnd(costID, 4); }
bool CostIDUsedByJct(std::int32_t costID) { return DigitFromEnd(costID, 2) == '1'; }
bool CostIDUsedByPipe(std::int32_t costID) { return DigitFromEnd(costID, 1) == '1'; }

std::string GetCostKindNameFromCostID(std::int32_t costID, bool withSuffix) {
  return GetCostKindName(GetCostKindFromCostID(costID), withSuffix);
}

std::string GetCostUnitBasisNameFromCostID(std::int32_t costID) {
  return GetCostUnitBasisName(GetCostUnitBasisFromCostID(costID));
}

// Kind and basis must each lie in 0 to 99, or they spill into the neighbouring digits. Kind 3,
// basis 2 for a junction gives 10000000 + 30000 + 200 + 10 = 10030210.
std::int32_t MakeCostID(std::int32_t kind, std::int32_t basis, bool usedByJct, bool usedByPipe) {
  return 10000000 + kind * 10000 + basis * 100 + (usedByJct ? 10 : 0) + (usedByPipe ? 1 : 0);
}

bool IsValidCostUnitBasis(std::int32_t refersToType, std::int32_t basis, std::int32_t kind,
                          std::int16_t jctType) {
  if (refersToType != 1 && refersToType != 2 && refersToType != 5) return false;
  // Decided before the object types are told apart, so Time is the one basis of Maintenance for
  // all of them.
  if (kind == 3) return basis == 2;
  if (kind != 1 && kind != 2) return false;
  if (refersToType == 2) return basis == 3 || basis == 5;
  // The pump code counts for junctions only; a fitting or loss (5) reaches the last line whatever
  // jctType holds.
  if (refersToType == 1 && jctType == kPumpType) return basis == 6 || basis == 1;
  return basis == 1 || basis == 4;
}

}  // namespace CostKinds
