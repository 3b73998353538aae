#pragma once
// WORKMOD: the model-level part of the workspace module: finding pipes and junctions by number,
// grid snapping, the selection lists and the junctions' icon images.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CJctCommon;

namespace WORKMOD {

// Slot of the pipe with this number (sign ignored) in the pipe list through the number
// register's map, with a linear search as fallback that repairs the map; 0 when there is none.
std::int16_t GetPipeIndex(std::int32_t pipeNumber);

// The snap grid's spacing in twips from the grid size preference: 1 fine (120), 2 medium (480),
// 3 coarse (960); any other size has no grid (0).
std::int32_t GetGridSpacing();
// A workspace coordinate on the grid: x snaps while snapping or orthogonal drawing is on, y only
// while snapping is on, both only with a grid. The offset is the distance from the point that is
// to lie on the grid to the coordinate given (half an icon for an icon's corner). A result at or
// below 0 becomes half a spacing; one at or beyond the far edge comes back by half a spacing.
float SnapXToGrid(float value, float offset = 0.0f);
float SnapYToGrid(float value, float offset = 0.0f);
// The scroll unit of the workspace (0.125, divided by the workspace scale factor above 1) and the
// workspace's extent each way, the largest coordinate its scroll bars reach (32767 / unit).
float ScrollUnit();
float MaxWorkspaceExtent();
// The index in GLOBAL::JctList of the junction with that number (sign included); 0 for number 0
// or when no junction of the active scenario carries it.
std::int16_t GetJctIndex(std::int32_t number);

}  // namespace WORKMOD

// ---- selection lists ----
namespace WORKMOD {

// Rebuilds the selection lists of pipes, junctions and annotations from the objects' selected
// marks, in index order; a marked object that is not shown on the Workspace loses its mark. The
// selection it replaces is saved first.
void SelectAllShownObjects();

// The saved selection (F12 swaps back to it): indexes and the numbers they held, and the counts
// of its pipes, junctions and annotations.
extern std::vector<std::int16_t> SavedPipes, SavedJcts, SavedAnnotations, SavedPipeNumbers, SavedJctNumbers;
extern std::int16_t SavedSelectionPipes, SavedSelectionJcts, SavedSelectionAnnotations;
// Copies the current selection (the pipe, junction and annotation lists) into the saved
// selection; an empty selection leaves the saved one as it was.
void SaveSelection();

// Index lists (1-based, slot 0 unused) of the pipes or junctions of a kind: 0 all, 1 selected,
// 2 optimized, 3 cost database component type equal to the criterion, 4 at least the criterion,
// 5 shown on the workspace, 6 shown on the visual report, 7 drawing id equal to the criterion
// text (any case), 8 members of the group the criterion names. Sorted by number on request. The
// junction list keeps only junctions of jctType unless it is 0. The count is returned; with no
// pipes (junctions) the list is left as it was.
std::int16_t GetSortedPipeList(std::int32_t kind, std::vector<std::int16_t>& list, bool sortByNumber,
                               double criterionNumber = 0, const std::string& criterionText = {});
std::int16_t GetSortedJctList(std::int32_t kind, std::vector<std::int16_t>& list, bool sortByNumber,
                              double criterionNumber = 0, const std::string& criterionText = {},
                              std::int16_t jctType = 0);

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
// source 2 through the icon cache); nothing when the junction is not shown as an icon.
// The rotation follows the picture actually loaded.
void RotateJctIcon(CJctCommon& jct, std::int16_t turns, bool force);
// Shows a junction as an icon when the icon limit leaves room for it, else as an open square.
// With warn the junction is to become an icon whatever its display state, and a junction refused
// by the limit is told with a message; without warn only a junction shown as an icon is checked.
bool ShowJctAsIcon(CJctCommon& jct, bool warn);
// Moves and sizes a junction's icon image to its icon position and size.
void InvalidateJctIcon(CJctCommon& jct);

}  // namespace WORKMOD
