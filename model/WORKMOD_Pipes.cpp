// Pipe look-ups of the workspace.
#include <cmath>
#include <cstdlib>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/pipes/CPipe.h"

namespace WORKMOD {

std::int16_t GetPipeIndex(std::int32_t pipeNumber) {
  const std::int32_t number = std::abs(pipeNumber);
  if (number == 0) return 0;
  const auto valid = [](std::int16_t slot) {
    return slot >= 1 && slot <= GLOBAL::NumPipes &&
           slot < static_cast<std::int16_t>(GLOBAL::PipeList.size()) && GLOBAL::PipeList[slot];
  };
  if (COMPDATA::PipeTagRegister) {
    const std::int16_t slot = COMPDATA::PipeTagRegister->GetObjIndexFromTag(number);
    if (valid(slot) && GLOBAL::PipeList[slot]->Number() == number) return slot;
  }
  // A stale or missing entry: one pass finds the pipe and puts every pipe it passes back into
  // the map (the first of two pipes with one number keeps the entry).
  std::int16_t found = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    if (!valid(i)) continue;
    const std::int32_t n = GLOBAL::PipeList[i]->Number();
    if (found == 0 && n == number) found = i;
    if (!COMPDATA::PipeTagRegister) continue;
    const std::int16_t mapped = COMPDATA::PipeTagRegister->GetObjIndexFromTag(n);
    if (!valid(mapped) || GLOBAL::PipeList[mapped]->Number() != n) COMPDATA::PipeTagRegister->UpdateTagIndexMap(n, i);
  }
  return found;
}

}  // namespace WORKMOD

namespace WORKMOD {

std::int32_t GetGridSpacing() {
  switch (COMPDATA::WorkspacePrefs.GridSize) {
    case 1: return 120;
    case 2: return 480;
    case 3: return 960;
    default: return 0;
  }
}

float ScrollUnit() {
  return GLOBAL::WorkspaceScaleFactor > 1 ? 0.125f / static_cast<float>(GLOBAL::WorkspaceScaleFactor) : 0.125f;
}

float MaxWorkspaceExtent() { return 32767.0f / ScrollUnit(); }

namespace {
float Snap(float value, float offset, bool applies) {
  const auto g = static_cast<float>(GetGridSpacing());
  if (!applies || g <= 0.0f) return value;
  // nearbyint rounds a half to the even neighbour in the default rounding mode.
  float r = g * std::nearbyint((value + offset) / g) - offset;
  if (r <= 0.0f) r = g / 2.0f;
  else if (r >= MaxWorkspaceExtent()) r -= g / 2.0f;
  return r;
}
}  // namespace

float SnapXToGrid(float value, float offset) {
  const WorkspacePrefsData& ws = COMPDATA::WorkspacePrefs;
  return Snap(value, offset, ws.SnapToGrid || ws.OrthogonalGridOnly != 0);
}
float SnapYToGrid(float value, float offset) { return Snap(value, offset, COMPDATA::WorkspacePrefs.SnapToGrid); }

}  // namespace WORKMOD
