#pragma once
// A junction type's list of model-data parameter ids, 1-based with slot 0 present, as the
// pump and jet pump keep it: lookups, selection and the default layout.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace JctMDParams {

// The id at position i (1..count), 0 outside the list.
std::int16_t At(const std::vector<std::int16_t>& params, std::int16_t i);
// The position of id in the list, 0 when it is not there.
std::int16_t IndexOf(const std::vector<std::int16_t>& params, std::int16_t id);
// Appends id when selected and absent; removes it when not selected and present.
void Select(std::vector<std::int16_t>& params, std::int16_t id, bool selected);
// The default layout: common ids 1..numBefore (commonIds is 1-based), then the type's own ids,
// then common ids numBefore+1..numBefore+numAfter; a common id past the end counts as 0.
void SetDefaults(std::vector<std::int16_t>& params, const std::vector<std::int16_t>& commonIds,
                 std::int16_t numBefore, std::int16_t numAfter,
                 std::initializer_list<std::int16_t> typeIds);
// Empties temp when clearTempOnly; otherwise rebuilds params from the ids kept in temp.
void ResetToTemp(std::vector<std::int16_t>& params, std::vector<std::int16_t>& temp,
                 bool clearTempOnly);

}  // namespace JctMDParams
