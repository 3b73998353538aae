#include "model/junctions/JctMDParams.h"

#include <algorithm>
#include <cstddef>

#include "platform/ui/Controls.h"

namespace JctMDParams {

namespace {
std::int16_t Count(const ParamList& params) {
  return static_cast<std::int16_t>(params.size() - 1);
}
}  // namespace

std::int16_t At(const ParamList& params, std::int16_t i) {
  if (i < 1 || i > Count(params)) return 0;
  return params[static_cast<std::size_t>(i)];
}

std::int16_t IndexOf(const ParamList& params, std::int16_t id) {
  for (std::int16_t i = 1; i <= Count(params); ++i) {
    if (params[static_cast<std::size_t>(i)] == id) return i;
  }
  return 0;
}

void Select(ParamList& params, std::int16_t id, bool selected) {
  const std::int16_t at = IndexOf(params, id);
  if (at == 0 && selected) params.push_back(id);
  if (at != 0 && !selected) params.erase(params.begin() + at);
}

void SetDefaults(ParamList& params, const std::vector<std::int16_t>& commonIds,
                 std::int16_t numBefore, std::int16_t numAfter,
                 const std::vector<std::int16_t>& typeIds) {
  params.assign(1, 0);
  auto common = [&commonIds](int i) {
    return i >= 0 && static_cast<std::size_t>(i) < commonIds.size()
               ? commonIds[static_cast<std::size_t>(i)]
               : std::int16_t{0};
  };
  for (int i = 1; i <= numBefore; ++i) params.push_back(common(i));
  for (std::int16_t id : typeIds) params.push_back(id);
  for (int i = numBefore + 1; i <= numBefore + numAfter; ++i) params.push_back(common(i));
}

void ResetToTemp(ParamList& params, ParamList& temp,
                 bool clearTempOnly) {
  if (clearTempOnly) {
    temp.assign(1, 0);
    return;
  }
  const ParamList saved = temp;
  params.assign(1, 0);
  for (std::size_t i = 1; i < saved.size(); ++i) Select(params, saved[i], true);
}

}  // namespace JctMDParams

namespace JctMDParams {

void JctMDChoice::SetDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore,
                              std::int16_t numAfter, const std::vector<std::int16_t>& own) {
  JctMDParams::SetDefaults(params, commonIds, numBefore, numAfter, own);
}

void JctMDChoice::FillSelection(ui::ListBox& list, int& line, const Items& items) const {
  for (const auto& [id, text] : items) {
    ++line;
    const int at = list.addItem(text, line);
    list.setItemData(at, id);
  }
  for (int i = 0; i < list.listCount(); ++i) {
    if (IndexOf(static_cast<std::int16_t>(list.itemData(i))) > 0) list.setSelected(i, true);
  }
}

}  // namespace JctMDParams
