#pragma once
// The pipes and junctions of the model by list index, as the Workspace code reaches them.
#include <cstddef>
#include <cstdint>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace WORKMOD {

// The pipe (junction) at a list index; null outside 1 to the count.
inline CPipe* PipeAt(std::int32_t i) {
  return i >= 1 && i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size()
             ? GLOBAL::PipeList[static_cast<std::size_t>(i)].get()
             : nullptr;
}
inline CJctCommon* JctAt(std::int32_t i) {
  return i >= 1 && i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size()
             ? GLOBAL::JctList[static_cast<std::size_t>(i)].get()
             : nullptr;
}
// SHIFT counts as held in the shift states 1, 3, 5 and 7.
inline bool ShiftHeld(int shift) { return shift == 1 || shift == 3 || shift == 5 || shift == 7; }
inline bool CtrlHeld(int shift) { return (shift & 2) != 0; }
inline bool OrthogonalDrawing() { return COMPDATA::WorkspacePrefs.OrthogonalGridOnly != 0; }

}  // namespace WORKMOD
