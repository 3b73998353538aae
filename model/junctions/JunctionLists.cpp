#include "model/junctions/JunctionLists.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/GLOBAL.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Controls.h"

namespace Junction {

void FillJctListBox(ui::ListControl& list, std::int16_t jctType) {
  list.clear();
  std::vector<std::pair<std::int16_t, std::int16_t>> jcts;  // number, index
  const auto size = static_cast<std::int32_t>(GLOBAL::JctList.size());
  for (std::int32_t i = 1; i <= GLOBAL::NumJcts && i < size; ++i) {
    const CJctCommon* j = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
    if (j && (jctType == 0 || j->JctType == jctType)) jcts.emplace_back(j->Number(), static_cast<std::int16_t>(i));
  }
  std::sort(jcts.begin(), jcts.end());
  for (const auto& [number, index] : jcts) {
    const int at = list.addItem(std::to_string(number) + "\t" + GLOBAL::JctList[static_cast<std::size_t>(index)]->Name());
    list.setItemData(at, index);
  }
  list.setListIndex(-1);
}

void FillJctTypeCombo(ui::ComboBox& combo, bool includeAll) {
  combo.clear();
  if (includeAll) combo.setItemData(combo.addItem("All Junctions"), 0);
  for (std::int16_t type = 1; type <= 27; ++type) {
    if (type > 21 && type != 27) continue;
    if (COMPDATA::JctTypeCounts[static_cast<std::size_t>(type)] <= 0) continue;
    combo.setItemData(combo.addItem(COMPDATA::GetJctTypeName(type)), type);
  }
  if (combo.listCount() > 0) combo.setListIndex(0);
}

}  // namespace Junction
