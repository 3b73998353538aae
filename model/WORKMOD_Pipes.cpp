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
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    if (valid(i) && GLOBAL::PipeList[i]->Number() == number) {
      if (COMPDATA::PipeTagRegister) COMPDATA::PipeTagRegister->UpdateTagIndexMap(number, i);
      return i;
    }
  }
  return 0;
}

}  // namespace WORKMOD

namespace WORKMOD {

namespace {
float Snap(float value) {
  const WorkspacePrefsData& ws = COMPDATA::WorkspacePrefs;
  if (!ws.SnapToGrid || ws.GridSpacing <= 0.0f) return value;
  return std::nearbyint(value / ws.GridSpacing) * ws.GridSpacing;
}
}  // namespace

float SnapXToGrid(float x) { return Snap(x); }
float SnapYToGrid(float y) { return Snap(y); }

}  // namespace WORKMOD
