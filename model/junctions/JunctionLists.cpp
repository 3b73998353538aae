/*
 * Fills list controls from the junctions in GLOBAL::JctList and the type counts in COMPDATA.
 * FillJctListBox first collects the matching junctions, then sorts them, and only then adds items,
 * so the order does not depend on where a junction is stored. The type combo's item data can serve
 * as the other function's jctType, with 0 meaning all junctions in both.
 */
#include "model/junctions/JunctionLists.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/GLOBAL.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/JunctionWindows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextCompare.h"

namespace Junction {

void FillJctListBox(ui::ListControl& list, std::int16_t jctType, const JctListOptions& options) {
  if (options.clearFirst) list.clear();
  std::vector<std::pair<std::int16_t, std::int16_t>> jcts;  // number, index
  const auto size = static_cast<std::int32_t>(GLOBAL::JctList.size());
  // Junction indexes start at 1. The second limit guards against a list shorter than NumJcts, and
  // empty slots are skipped below.
  for (std::int32_t i = 1; i <= GLOBAL::NumJcts && i < size; ++i) {
    const CJctCommon* j = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
    if (!j || (jctType != 0 && j->JctType != jctType)) continue;
    if (options.leaveOut != 0 && j->Number() == options.leaveOut) continue;
    if (options.directionalOnly && !(j->SpecificJunctionType() && j->SpecificJunctionType()->JctDirectionalType)) continue;
    jcts.emplace_back(j->Number(), static_cast<std::int16_t>(i));
  }
  // Pairs compare by number first, then by index, so equal numbers keep a fixed order. Without
  // clearFirst, only the new items are sorted among themselves.
  std::sort(jcts.begin(), jcts.end());
  auto* listBox = dynamic_cast<ui::ListBox*>(&list);
  const bool combo = dynamic_cast<ui::ComboBox*>(&list) != nullptr;
  // Counts down the selected junctions still to be found, so that IsJctSelected is no longer
  // called once all are marked.
  std::int32_t selectedLeft = options.selectSelected ? std::max<std::int32_t>(0, GLOBAL::NumSelectedJcts) : 0;
  for (const auto& [number, index] : jcts) {
    const CJctCommon& j = *GLOBAL::JctList[static_cast<std::size_t>(index)];
    std::string text = combo ? j.NumberAndName(false, 3, true) : std::to_string(number) + "\t" + j.Name();
    if (options.appendTypeName) {
      const std::string typeName = COMPDATA::GetJctTypeName(j.JctType);
      // The comparison ignores case; a junction still carrying its type's name would otherwise
      // show it twice.
      if (!ui::EqualNoCase(j.Name(), typeName)) text += " (" + typeName + ")";
    }
    const int at = list.addItem(text);
    // Callers must read the item data back the same way: a number is not a valid position in
    // JctList.
    list.setItemData(at, options.itemDataIsNumber ? number : index);
    if (selectedLeft > 0 && listBox && IsJctSelected(index)) {
      listBox->setSelected(at, true);
      --selectedLeft;
    }
  }
  // Item 0 becomes current even if it is not a selected junction.
  list.setListIndex(options.selectSelected && list.listCount() > 0 ? 0 : -1);
}

void FillJctTypeCombo(ui::ComboBox& combo, bool includeAll) {
  combo.clear();
  if (includeAll) combo.setItemData(combo.addItem("All Junctions"), 0);
  for (std::int16_t type = 1; type <= 27; ++type) {
    if (type > 21 && type != 27) continue;
    if (COMPDATA::JctTypeCounts[static_cast<std::size_t>(type)] <= 0) continue;
    combo.setItemData(combo.addItem(COMPDATA::GetJctTypeName(type)), type);
  }
  // Without includeAll, a model with no junctions leaves the combo empty and with no current item.
  if (combo.listCount() > 0) combo.setListIndex(0);
}

}  // namespace Junction
