#pragma once
// The Workspace's mouse on its annotations: a press on an annotation's box or near its line
// selects it (SHIFT adds or takes it away) and starts a drag that moves the selection; a press on
// a handle of a selected annotation stretches its box or moves an end of its line; a double click
// opens the annotation window. The Workspace's own gestures call these first; each returns true
// when the annotations took the event.
class WorkspaceForm;

namespace WORKMOD {

bool AnnotationMouseDown(WorkspaceForm& w, int button, int shift, float x, float y);
bool AnnotationMouseMove(WorkspaceForm& w, int button, int shift, float x, float y);
bool AnnotationMouseUp(WorkspaceForm& w, int button, int shift, float x, float y);
bool AnnotationDblClick(WorkspaceForm& w);

}  // namespace WORKMOD
