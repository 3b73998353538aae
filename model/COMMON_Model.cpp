// The common helpers that read the model: list selection from the workspace, a pipe's crossing
// of a rectangle and the description of a pump configuration.
#include <algorithm>
#include <memory>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMMON_Model.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Controls.h"
#include "model/WORKMOD_Model.h"

namespace CommonControls {

namespace {

// Whether the pipe (kind 2) or junction (kind 3) of an item value is selected on the workspace.
template <class T>
bool IsObjectSelected(const std::vector<std::unique_ptr<T>>& list, std::int16_t count, std::int32_t value,
                      bool valueIsIndex, std::int16_t (*indexOfNumber)(std::int32_t)) {
  // Lists count from 1, so index 0, the lookup's answer for an unknown number, reads as not
  // selected. The index is held against both the count and the list's real size before the element
  // is touched.
  std::int32_t index = valueIsIndex ? value : indexOfNumber(value);
  if (index < 1 || index > count || index >= static_cast<std::int32_t>(list.size())) return false;
  const auto& object = list[static_cast<std::size_t>(index)];
  return object && object->Selected;
}

}  // namespace

void SetListSelection(int mode, ui::ListBox& list, bool valuesAreIndices) {
  // The list is hidden while its items change and then gets back the visibility it had, so a list
  // that was already hidden stays hidden.
  bool wasVisible = list.visible();
  list.setVisible(false);
  for (int i = 0; i < list.listCount(); ++i) {
    switch (mode) {
      case 0: list.setSelected(i, false); break;
      case -1: list.setSelected(i, true); break;
      case 1: list.setSelected(i, !list.selected(i)); break;
      case 2:
        list.setSelected(i, IsObjectSelected(GLOBAL::PipeList, GLOBAL::NumPipes, list.itemData(i),
                                              valuesAreIndices, &WORKMOD::GetPipeIndex));
        break;
      case 3:
        list.setSelected(i, IsObjectSelected(GLOBAL::JctList, GLOBAL::NumJcts, list.itemData(i),
                                              valuesAreIndices, &WORKMOD::GetJctIndex));
        break;
      default: break;
    }
  }
  list.setVisible(wasVisible);
  if (list.style == ui::ListStyle::CheckBoxes) list.setListIndex(-1);
}

}  // namespace CommonControls

namespace CommonNumbers {

bool PipeIntersectsRect(float xa, float xb, float ya, float yb, int pipeIndex, bool skipEnds,
                        int& segment, int& endCode) {
  if (xa > xb) std::swap(xa, xb);
  if (ya > yb) std::swap(ya, yb);
  // Set before the early returns so that a miss always reports 1. endCode is written only on a hit
  // and keeps the caller's value otherwise.
  segment = 1;
  if (pipeIndex < 0 || pipeIndex >= static_cast<int>(GLOBAL::PipeList.size())) return false;
  const CPipe* pipe = GLOBAL::PipeList[static_cast<size_t>(pipeIndex)].get();
  if (pipe == nullptr || pipe->ShowOnWorkspace == 0) return false;
  const int count = pipe->NumVerticies();
  auto inside = [&](int v) {
    return IsPointInRect(pipe->Xwksp(static_cast<std::int16_t>(v)), pipe->Ywksp(static_cast<std::int16_t>(v)), xa, xb,
                         ya, yb, true);
  };
  for (int i = 1; i < count; ++i) {
    float x1 = pipe->Xwksp(static_cast<std::int16_t>(i));
    float y1 = pipe->Ywksp(static_cast<std::int16_t>(i));
    float x2 = pipe->Xwksp(static_cast<std::int16_t>(i + 1));
    float y2 = pipe->Ywksp(static_cast<std::int16_t>(i + 1));
    // Skips a segment whose two ends lie beyond the same side of the rectangle. What remains may
    // still miss it by passing a corner diagonally.
    if ((x1 < xa && x2 < xa) || (x1 > xb && x2 > xb) || (y1 < ya && y2 < ya) || (y1 > yb && y2 > yb)) continue;
    bool hit;
    // Level and upright segments are settled first because they have no span in y or x for the
    // interpolation below to work over.
    if (y1 == y2) {
      hit = ya <= y1 && y1 <= yb;
    } else if (x1 == x2) {
      hit = xa <= x1 && x1 <= xb;
    } else if (inside(i) || inside(i + 1)) {
      hit = true;
    } else {
      // Both ends lie outside, so the line is cut with the four edge lines. For a rectangle from 0
      // to 10 both ways, (-5,5) to (5,-3) has y = 1 at x = 0 and hits; (-5,2) to (5,-8) has y = -3
      // there, meets no edge within its range and misses.
      float yAtXa = LinearInterpolate(xa, x1, x2, y1, y2);
      float yAtXb = LinearInterpolate(xb, x1, x2, y1, y2);
      float xAtYa = LinearInterpolate(ya, y1, y2, x1, x2);
      float xAtYb = LinearInterpolate(yb, y1, y2, x1, x2);
      hit = (ya <= yAtXa && yAtXa <= yb) || (ya <= yAtXb && yAtXb <= yb) || (xa <= xAtYa && xAtYa <= xb) ||
            (xa <= xAtYb && xAtYb <= xb);
    }
    // A pipe of two vertices has one segment that is both first and last, so either end inside
    // discards it. After a discarded hit the loop goes on, and a later segment can still count.
    if (hit && skipEnds) {
      if (i == 1 && inside(1)) hit = false;
      if (i == count - 1 && inside(count)) hit = false;
    }
    if (hit) {
      segment = i;
      // The start vertex is tested first, so a segment with both ends inside gives -1.
      endCode = inside(i) ? -1 : (inside(i + 1) ? 1 : 0);
      return true;
    }
  }
  segment = 1;
  return false;
}

}  // namespace CommonNumbers

namespace CommonStrings {

std::string GetPumpConfigDescription(const CPumpConfiguration& configuration) {
  std::string text = "RPM= " + CommonNumbers::NumberToText(configuration.RPM) + " - Impeller= " +
                     CommonNumbers::NumberToText(configuration.ImpellerDia) + " " +
                     configuration.ImpellerDiaUnits;
  // A name of blanks only counts as none and leaves no empty brackets; any other name is added as
  // stored, with its outer blanks.
  if (!TrimBlanks(configuration.ConfigName).empty()) text += " (" + configuration.ConfigName + ")";
  return text;
}

}  // namespace CommonStrings
