#pragma once
// WORKMOD: a change of the workspace preferences carried to the drawing.
#include <cstdint>

#include "model/COMPDATA.h"

namespace WORKMOD {

// Applies the differences between old and the current COMPDATA::WorkspacePrefs to the
// Workspace: label positions after a new pipe thickness, icon size, label font, label location
// or arrow kind; junction icons kept centred where their size follows the preference; then the
// questions whether to centre pipe ends on their junctions (AutoAdjust switched on) and whether to
// snap everything to a changed grid; and a full redraw.
void AlignAllObjects(const WorkspacePrefsData& old);

// Every junction and pipe vertex onto the grid, when snapping is on, without a redraw. Locked
// objects stay and give a beep unless `includeLocked` is set.
void SnapObjectsToGrid(bool includeLocked = false);
// Makes the selected pipes, or all pipes, orthogonal; whether any of them is not.
void MakePipesOrthogonal(bool selectedOnly);
bool AnyPipeNotOrthogonal(bool selectedOnly);
// Arrange Reverse Pipe Direction: the selected pipes' reference directions turn (a beep without
// a selected pipe); the undo data is forgotten.
void ReverseSelectedPipes();

// Arrange > Pipe Segments: bends of the selected pipes. Mode 2 (Add) gives each pipe a bend at
// the middle of its first segment; mode 0 (Remove All) takes every bend away; mode 1
// (Add/Remove Segment) bends a straight pipe and straightens a bent one. In orthogonal drawing
// it only beeps. A change cannot be undone (the undo data is forgotten) and leaves the model
// unsaved.
void SetSelectedPipeSegments(std::int16_t mode);

// The link view (Optimization > Color Linked Pipes): on gives every link basis pipe a colour of
// its own, different from the pipe colour and the background, and every linked pipe the colour
// of its basis; off draws the pipes as before. Redraws the Workspace.
void ApplyPipeLinks(bool on);

}  // namespace WORKMOD
