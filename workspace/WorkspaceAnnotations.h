#pragma once
// The Workspace's mouse on its annotations: a press on an annotation's box or near its line
// selects it (SHIFT adds or takes it away) and starts a drag that moves the selection; a press on
// a handle of a selected annotation stretches its box or moves an end of its line; a double click
// opens the annotation window. The Workspace's own gestures call these first; each returns true
// when the annotations took the event.
#include <cstdint>

class WorkspaceForm;

namespace WORKMOD {

bool AnnotationMouseDown(WorkspaceForm& w, int button, int shift, float x, float y);
bool AnnotationMouseMove(WorkspaceForm& w, int button, int shift, float x, float y);
bool AnnotationMouseUp(WorkspaceForm& w, int button, int shift, float x, float y);
bool AnnotationDblClick(WorkspaceForm& w);

// Gives an annotation its smallest size, half a base icon: a narrower or lower box grows to it,
// and a line shorter than it both across and down grows by it to the right and down (or from its
// start to the left and up where the workspace ends).
void ClampAnnotationToWorkspace(std::int16_t index);
// SHIFT on a line-end handle (4 the start, 5 the end) of an annotation dragged by (dx, dy): the
// line becomes vertical when the dragged end lies nearer the other end across than down, else
// horizontal. window 1 the Workspace, 2 the Visual Report (both draw in workspace units). Any
// other handle, or annotation 0, leaves (dx, dy).
void GetAnnotationLineEnd(std::int16_t window, float& dx, float& dy, int handle, std::int16_t index);

}  // namespace WORKMOD
