#pragma once
// The cost vocabulary: cost kinds, unit bases, size table usages and the eight-digit cost
// identifier that carries kind and basis ("10", kind as two digits, basis as two digits, then a
// junction flag digit and a pipe flag digit: a Material cost of a pipe per Length is 10010301).
#include <cstdint>
#include <string>

namespace CostKinds {

// 1 "Material", 2 "Installation", 3 "Maintenance", 4 "Downtime Revenue Loss",
// 9 "Operation/Energy"; 11 "Flow Volume", 12 "Pipe Inner Surface Area", 13 "Pipe Weight",
// 14 "Pipe and Fluid Weight"; "" for any other kind. With the suffix the nonrecurring kinds 1
// and 2 end in " (NR)" and the recurring kinds 3, 4 and 9 in " (R)".
std::string GetCostKindName(std::int32_t costType, bool withSuffix = false);
// The first kind 1 to 14 whose name (with its suffix when asked) equals the text exactly; 0 when none.
std::int32_t GetCostKindIndex(const std::string& text, bool withSuffix);
// True for the names with suffix of Maintenance and Operation/Energy.
bool IsMaintenanceOrEnergyCostKind(const std::string& nameWithSuffix);

// 1 "Item", 2 "Time", 3 "Length", 4 "Diameter", 5 "Mass", 6 "Power", 7 "Energy",
// 10 "Time per Item", 11 "Time per Length", 12 "Time per Mass"; "" otherwise.
std::string GetCostUnitBasisName(std::int32_t basis);
// 1 for "NA"; else the first basis 1 to 12 whose name equals the text exactly; -1 when none.
std::int32_t GetCostUnitBasisIndex(const std::string& text);

// 0 "(None)", 1 "Table of Multipliers", 2 "Table of Costs"; "" otherwise.
std::string GetCostTableTypeName(std::int32_t usage);
std::int32_t GetCostTableTypeIndex(const std::string& text);  // -1 when none

// The digits of an identifier: kind and basis as numbers, the junction and pipe flags.
std::int32_t GetCostKindFromCostID(std::int32_t costID);
std::int32_t GetCostUnitBasisFromCostID(std::int32_t costID);
bool CostIDUsedByJct(std::int32_t costID);
bool CostIDUsedByPipe(std::int32_t costID);
std::string GetCostKindNameFromCostID(std::int32_t costID, bool withSuffix);
std::string GetCostUnitBasisNameFromCostID(std::int32_t costID);
// The identifier of a kind and basis with its two flag digits.
std::int32_t MakeCostID(std::int32_t kind, std::int32_t basis, bool usedByJct, bool usedByPipe);

// True when a cost of the kind may be priced per the basis for what it refers to (2 pipe,
// 1 junction of the type code, 5 fitting or loss).
bool IsValidCostUnitBasis(std::int32_t refersToType, std::int32_t basis, std::int32_t kind,
                          std::int16_t jctType);

}  // namespace CostKinds
