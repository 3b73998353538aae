#pragma once
// A junction type's list of model-data parameter ids, 1-based with slot 0 present, as the
// pump and jet pump keep it: lookups, selection and the default layout.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/SlotList.h"

namespace ui {
class ListBox;
}

namespace JctMDParams {

// The ids, slot 0 unused; a list that never held an id costs its object no allocation.
using ParamList = SlotList<std::int16_t>;

// The id at position i (1..count), 0 outside the list.
std::int16_t At(const ParamList& params, std::int16_t i);
// The position of id in the list, 0 when it is not there.
std::int16_t IndexOf(const ParamList& params, std::int16_t id);
// Appends id when selected and absent; removes it when not selected and present.
void Select(ParamList& params, std::int16_t id, bool selected);
// The default layout: common ids 1..numBefore (commonIds is 1-based), then the type's own ids,
// then common ids numBefore+1..numBefore+numAfter; a common id past the end counts as 0.
void SetDefaults(ParamList& params, const std::vector<std::int16_t>& commonIds,
                 std::int16_t numBefore, std::int16_t numAfter,
                 const std::vector<std::int16_t>& typeIds);
// Empties temp when clearTempOnly; otherwise rebuilds params from the ids kept in temp.
void ResetToTemp(ParamList& params, ParamList& temp,
                 bool clearTempOnly);

}  // namespace JctMDParams

namespace JctMDParams {

// The chosen listing parameters of a type object, with the copy kept while the selection
// dialog is open, for the type classes that keep no other listing state.
class JctMDChoice {
 public:
  using Items = std::vector<std::pair<std::int16_t, std::string>>;
  std::int16_t Count() const { return static_cast<std::int16_t>(params.size() - 1); }
  std::int16_t At(std::int16_t i) const { return JctMDParams::At(params, i); }
  std::int16_t IndexOf(std::int16_t id) const { return JctMDParams::IndexOf(params, id); }
  void Select(std::int16_t id, bool selected) { JctMDParams::Select(params, id, selected); }
  void Clear() { params.assign(1, 0); }
  void MakeTemp() { temp = params; }
  void ResetToTemp(bool clearTempOnly) { JctMDParams::ResetToTemp(params, temp, clearTempOnly); }
  // Common ids 1..numBefore, the type's own ids, then numAfter more common ids.
  void SetDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore, std::int16_t numAfter,
                   const std::vector<std::int16_t>& own);
  // Inserts the items after line (counted up before each), each with its id as item data, then
  // selects every entry of the list whose id is chosen.
  void FillSelection(ui::ListBox& list, int& line, const Items& items) const;

  ParamList params;
  ParamList temp;
};

}  // namespace JctMDParams
