#pragma once
// WORKMOD: the model-level part of the workspace module: finding pipes and junctions by number,
// grid snapping, the selection lists and the junctions' icon images.
#include <cstdint>
#include <functional>

class CJctCommon;

namespace WORKMOD {

// Slot of the pipe with this number (sign ignored) in the pipe list through the number
// register's map, with a linear search as fallback that repairs the map; 0 when there is none.
std::int16_t GetPipeIndex(std::int32_t pipeNumber);

// A coordinate on the grid when snapping is on; unchanged otherwise.
float SnapXToGrid(float x);
float SnapYToGrid(float y);
// The index in GLOBAL::JctList of the junction with that number (sign included); 0 for number 0
// or when no junction of the active scenario carries it.
std::int16_t GetJctIndex(std::int32_t number);

}  // namespace WORKMOD

// ---- selection lists ----
namespace WORKMOD {

// Rebuilds the selection lists of pipes and junctions from the objects' selected marks.
void SelectAllShownObjects();

}  // namespace WORKMOD

// ---- junction icon images ----
namespace WORKMOD {

// What the workspace window does to a junction's icon image: load its picture (icon source 0
// resources, 1 toolbox picture, 2 the icon cache's picture in the given hidden element; the
// loader may fall back to another rotation and reports it through rotation) and place it at the
// junction's icon position and size. Without a workspace window nothing is drawn.
struct JctImageView {
  std::function<void(CJctCommon& jct, std::int16_t iconSource, std::int16_t hiddenElement, std::int16_t& rotation)>
      LoadPicture;
  std::function<void(CJctCommon& jct)> Place;
};
void SetJctImageView(JctImageView view);

// Turns a junction's icon by -1, 0 or +1 quarter turns and reloads its picture (with icon
// source 2 through the icon cache); nothing when the junction is not shown as an icon image.
// The rotation follows the picture actually loaded.
void RotateJctIcon(CJctCommon& jct, std::int16_t turns, bool force);
// Moves and sizes a junction's icon image to its icon position and size.
void InvalidateJctIcon(CJctCommon& jct);

}  // namespace WORKMOD
