#pragma once
// WORKMOD: model-wide helpers of the workspace and the main window.
#include <cstdint>

namespace WORKMOD {

// The main window's slurry module state: 2 settling slurry, 3 non-settling slurry, else none.
extern std::int16_t SlurryModulesAccess;

// The model's slurry mode: SlurryModulesAccess when it is 2 or 3, else 0.
std::int16_t GetSlurryModelMode();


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

// ---- slurry model ----
namespace WORKMOD {

// The setting "EnableZavuzFeatures".
extern bool EnableZavuzFeatures;

// True when the setting "EnableZavuzFeatures" is on or the slurry mode is 2.
bool IsSlurryModelActive();

}  // namespace WORKMOD

// ---- calculator and user defaults ----
#include <string>
namespace WORKMOD {

// Starts the desktop calculator (Ctrl+K in every window). Reports "Could not find the Windows
// calculator executable in your path." when none can be started.
void RunWindowsCalculator();

// Checks that the settings file (GLOBAL::SettingsFilePath) can be opened before user defaults
// are recalled. cancel is true, after a warning, when it cannot.
void RecallUserDefaults(bool& cancel);

}  // namespace WORKMOD

// ---- the project: the model's life from new or open to exit ----
namespace WORKMOD {

// Creates the per-model state: the model is marked saved and its input changed, the
// preference records take their defaults and a new scenario manager (one base scenario), curve
// data register and groups are made.
void InitializeProjectObjects();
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
// The main window's caption: the application title, " - " and the model's file name.
std::string MainCaption();
void UpdateMainCaption();

// ---- small shared procedures ----
// The message text of a common-dialog error code.
std::string GetCommonDialogErrorText(std::int32_t code);
// "selected of count", with " (n not shown)" when count is below total, after text and a blank.
std::string GetListCountCaption(std::int32_t selected, std::int32_t count, std::int32_t total,
                                const std::string& text);
// True when the closed-by text names the object: its number followed by "P" (kind 2, a pipe)
// or "J", found anywhere without regard to case.
bool IsClosedByObject(std::int16_t kind, std::int32_t number, const std::string& closedBy);
// The counts of the workspace's saved selection (pipes, junctions, annotations).
void ClearSavedSelection();
bool HasSavedSelection();
extern std::int16_t SavedSelectionPipes, SavedSelectionJcts, SavedSelectionAnnotations;
// The scenario loader's junction image check; always true.
bool CheckJctImageLimit(std::int32_t total);

}  // namespace WORKMOD

// ---- selection lists ----
namespace WORKMOD {

// Rebuilds the selection lists of pipes and junctions from the objects' selected marks.
void SelectAllShownObjects();

}  // namespace WORKMOD

// ---- junction icon images ----
#include <functional>
class CJctCommon;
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
// Inverts the object-status view (the check of its tool); the workspace picture that colours
// the objects by status follows the tool.
void ToggleShowObjectStatus();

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
