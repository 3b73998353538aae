#pragma once
#include <functional>
// WORKMOD: model-wide helpers of the workspace and the main window.
#include <cstdint>

#include "common/WORKMOD_Common.h"
#include "model/WORKMOD_Model.h"

// ---- the project: the model's life from new or open to exit ----
namespace WORKMOD {

// Creates the per-model state: the model is marked saved and its input changed, the
// preference records take their defaults and a new scenario manager (one base scenario), curve
// data register and groups are made.
void InitializeProjectObjects();
// What the windows keep of the model that goes (the previous pipe a pipe window copies from):
// the window layer installs its reset, run by InitializeProjectObjects.
void SetProjectStateReset(std::function<void()> reset);
// Turns the freshly initialized state into an untitled model ("Untitled", the original version
// the program's own, the base scenario current).
void SetupNewProject();
// Empties the model: pipes, junctions, managers and curve data.
void ClearModel();
// Releases every pipe and junction (the lists keep their empty slots 0 and 1) and empties the
// per-type junction lists; the number registers keep their numbers.
void ClearWorkspaceObjects();
// Opens the model named in GLOBAL::ModelFileName (trimmed, quotes removed; a relative name is
// taken in the current folder).
void OpenModelFromPath();
// Exit: asks to save an unsaved model. cancelled is true when the user cancelled the question
// or the save; then nothing else happens.
void ExitProgram(bool& cancelled, bool keepRunning);

// ---- small shared procedures ----
// The counts of the workspace's saved selection (pipes, junctions, annotations).
void ClearSavedSelection();
bool HasSavedSelection();
// The scenario loader's junction image check; always true.
bool CheckJctImageLimit(std::int32_t total);

}  // namespace WORKMOD

// ---- junction icon images ----
namespace WORKMOD {

// The Arrange menu's Rotate Icons: every selected junction's icon turns one quarter turn right
// (+1) or left (-1), a cached picture being dropped first; the model is then unsaved.
void RotateSelectedJctIcons(std::int16_t turns);

// The workspace picture's extent in twips (scroll range included), set by the Workspace window;
// 0 while none is known, and then only the left and top edges hold a rotated selection back.
extern float WorkspaceWidth, WorkspaceHeight;
// Turns the selected pipes, junctions and unanchored annotations a quarter turn about the centre
// of their bounding rectangle: direction 1 clockwise on the screen, -1 counter-clockwise, any
// other value nothing. A single junction or annotation alone is not turned. What crosses the
// left or top edge (or the right or bottom edge of a known extent) is moved back inside by its
// largest overflow plus one twip; the junction icons turn with the selection.
void RotateSelection(std::int16_t direction);

}  // namespace WORKMOD

// ---- object-status view ----
namespace WORKMOD {

// The main toolbar's tool of the object-status view (undefined objects coloured on the workspace).
constexpr int kShowObjectStatusTool = 1211;
// The model check list after a change of defined states. With checkFlag, one object changed to
// defined (updateFlag) or undefined: the model is marked changed, and a complete item 3 ("Define
// All Pipes and Junctions") stays complete only when the object became defined. Without it,
// item 3 is set from whether every object is defined, and updateFlag redraws the workspace.
// With checkFlag, the workspace is redrawn while the object-status view is on.
void RefreshModelStatus(bool checkFlag, bool updateFlag);
// Inverts the object-status view (the check of its tool); switched on, every connection and
// defined state is recomputed first and the check list follows them; the workspace is redrawn
// and the undo state cleared.
void ToggleShowObjectStatus();
// True when every pipe and junction passes its defined test (each object's Defined is brought
// up to date); the view's labels are not recoloured by the test. With refresh, a result that
// differs from item 3 of the check list refreshes the check list.
bool AreAllObjectsDefined(bool refresh = false);
// With the view on, sets item 3 of the check list from the objects' states and redraws the
// workspace so that the labels follow them.
void RefreshObjectStatusColors();

}  // namespace WORKMOD

// ---- tool states that follow the selection and the clipboard ----
namespace WORKMOD {

// For the Workspace (1): Paste from network pieces on the clipboard; Cut, Copy, Delete,
// Duplicate, Duplicate Special, Lock Object and Special Conditions from any selected pipe,
// junction or annotation; Reverse Pipe Direction from selected pipes; Pipe Segments from pipes
// selected alone; all but Pipe Segments only while the Workspace is not minimized. For the Model
// Data window (2): Copy unless the window is minimized. Other windows: nothing.
void UpdateWindowToolStates(int window);
// True when a selected pipe, junction or annotation is locked.
bool IsAnySelectedLocked();
// True when a pipe, junction or annotation is selected.
bool IsAnythingSelected();

}  // namespace WORKMOD

// ---- initial guesses ----
namespace WORKMOD {

// Sets every initial guess of the model back to none: pipe flows, junction pressures and
// temperatures (0 with units "None"); control and check valves open, relief valves closed and
// pumps on, as a run starts them; the solver's special conditions from the user's. When a valve
// or pump was reset the closed parts of the network are found again.
void ClearInitialGuesses();

}  // namespace WORKMOD
