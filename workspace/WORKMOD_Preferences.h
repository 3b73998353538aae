#pragma once
// WORKMOD: a change of the workspace preferences carried to the drawing.
#include "model/COMPDATA.h"

namespace WORKMOD {

// Applies the differences between old and the current COMPDATA::WorkspacePrefs to the
// Workspace: label positions after a new pipe thickness, icon size, label font, label location
// or arrow kind; junction icons kept centred where their size follows the preference; then the
// questions whether to centre pipe ends on their junctions (AutoAdjust switched on) and whether to
// snap everything to a changed grid; and a full redraw.
void AlignAllObjects(const WorkspacePrefsData& old);

// The link view (Optimization > Color Linked Pipes): on gives every link basis pipe a colour of
// its own, different from the pipe colour and the background, and every linked pipe the colour
// of its basis; off draws the pipes as before. Redraws the Workspace.
void ApplyPipeLinks(bool on);

}  // namespace WORKMOD
