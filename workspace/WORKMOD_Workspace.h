#pragma once
// WORKMOD: the routines of the Workspace window that other code calls: drawing the network,
// labels, the selection, pipe ends and their junctions, the layout and extents of the drawing,
// the toolbox buttons and the openers of the property windows.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Values.h"

class CJctCommon;
class CPipe;
namespace ui {
class Canvas;
class Form;
}  // namespace ui

// ---- drawing ----
namespace WORKMOD {

// Draws the network on the Workspace: partial false the whole picture; partial true one object,
// kind 1 junction, 2 pipe, 4 annotation, 8 the heat-exchanger links. updateTools refreshes the
// Special Conditions tool and the status bar after; erase first paints a junction's selection
// outline away. Without a Workspace window nothing is drawn.
void RedrawWorkspace(bool partial = false, std::int16_t kind = 0, std::int16_t index = 0, bool updateTools = true,
                     bool erase = false);
// What a printed picture of the Workspace draws: the pipes, junctions and annotations marked by
// their indexes (no annotation marks: all the Workspace shows), pipe widths at the print's scale
// (pipeZoom above 0), and no selection colours or handles. A hidden object marked is drawn
// without its label.
struct PrintPass {
  std::vector<bool> pipes, jcts, annotations;
  float pipeZoom = 0;
  // Junction icons in their black-and-white pictures (the window's print option).
  bool blackAndWhiteIcons = false;
  // A black-and-white print: annotation boxes are filled white.
  bool monochrome = false;
  // The developer's label switches: the object's index, its leg number, its leg type and its
  // label index follow the printed number.
  bool labelIndex = false, labelLeg = false, labelLegType = false, labelWSIndex = false;
  bool HasPipe(std::int16_t i) const;
  bool HasJct(std::int16_t i) const;
  bool HasAnnotation(int i) const;
};
// Draws the network of a printed picture onto the canvas at zoom 1 (the caller sets its scale).
void DrawWorkspacePrintPicture(ui::Canvas& canvas, const PrintPass& pass);
// The background colour of the current scenario (by its generation; a disconnected scenario
// takes the optimized colour).
std::int32_t GetScenarioWorkspaceColor();
// The grid lines over the visible part of a picture, from the workspace origin.
void DrawGrid(ui::Canvas& canvas);
// The Workspace's background picture: its size in workspace units, false when none is loaded;
// painting it onto a canvas at the workspace origin (nothing without a picture).
bool BackgroundPictureSize(float& width, float& height);
void DrawBackgroundPicture(ui::Canvas& canvas);
// Widens print extents to the background picture from the workspace origin when the print job
// asks for the picture and the window (1 Workspace, 5 Visual Report) shows it: the Workspace
// when it has one, the Visual Report when its settings show it. True when widened.
bool IncludeBackgroundInPrintExtents(std::int16_t window, float& left, float& right, float& top, float& bottom);
// The path of the Workspace's background picture (empty when none) and setting it (an empty path
// takes the picture away).
std::string BackgroundPicturePath();
void SetBackgroundPicturePath(const std::string& path);
// The path of the picture the Workspace shows, empty when it shows none; no value without a
// Workspace window.
std::optional<std::string> ShownBackgroundPicturePath();
// One filled flow arrow at the middle of a segment; target 1 the workspace, -1 the preference
// sample (which passes its own style); scale is a size factor (at least 1).
void ComputeArrowGeometry(ui::Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t target,
                          std::int16_t style, float scale, float zoom);
// The rectangle round a junction's icon: margins in pixels outside (outer) and beyond (inner)
// the icon square of the given size.
void GetJctIconRect(const CJctCommon& jct, float outer, float inner, float size, float& x1, float& y1, float& x2,
                    float& y2);
// The icon side in twips: a junction (index above 0) by its size choice, else the base size; on
// the workspace (window 1) unzoomed, or times the zoom when zoomed.
float GetJctIconSize(std::int16_t jctIndex, std::int16_t window, bool zoomed);
// The two lines 4 pixels apart beside the line between two junctions' icon centres (the thermal
// link of two heat exchangers).
void GetJctPairBand(std::int16_t a, std::int16_t b, float band[8]);
// The vertex handles of a pipe: a small square on each vertex, which a press drags. Showing them
// draws them on the picture; hiding them takes them out of reach of the mouse (moveAway also
// forgets their pipe), and the next redraw out of sight. The redraw shows them for a single
// selected pipe.
void ShowPipeHandles(std::int16_t pipeIndex);
void HideHandles(bool moveAway);
// The pipe whose handles are shown, 0 for none.
std::int16_t HandlesPipe();
// The half side of a handle in workspace units at the Workspace's zoom.
float HandleHalfSize();

}  // namespace WORKMOD

// ---- labels ----
namespace WORKMOD {

// The lines of the label of an object (index > 0 a junction, < 0 the pipe of that index):
// number label, name lines and, for pipes, size and schedule, as its label choice says. Empty
// when the object shows no label.
std::vector<std::string> ObjectLabelLines(std::int16_t signedIndex);
// The label lines of an object as a print gives them: the number line carries the suffixes of
// the pass's developer switches, and the leg type takes the line under it.
std::vector<std::string> PrintLabelLines(std::int16_t signedIndex, const PrintPass& pass);
// Refreshes label texts and positions: mode 1 one object (index > 0 a junction, < 0 a pipe),
// mode 0 all objects (0 both kinds, > 0 junctions only, < 0 pipes only), mode 2 the selected
// objects by the same sign rule. Labels are drawn with the picture; this marks them for the
// next redraw.
void UpdateAllObjectLabels(std::int16_t index, std::int16_t mode);
// The number of labels given out (an object's WSLabelIndex names its label).
extern std::int16_t WorkspaceLabelCount;
// Gives an object its label when it should have one.
void AddObjectLabel(std::int16_t signedIndex);

}  // namespace WORKMOD

// ---- selection ----
namespace WORKMOD {

void AddPipeToSelection(std::int16_t index);
void AddJctToSelection(std::int16_t index);
// Unmarks the object; its list entry takes the last entry of the list.
void RemovePipeFromSelection(std::int16_t index);
void RemoveJctFromSelection(std::int16_t index);
// Marks the annotation and appends it to the annotation list.
void AddAnnotationToSelection(std::int16_t index);
// Unmarks the annotation; the lists are then rebuilt from the marks.
void RemoveAnnotationFromSelection(std::int16_t index);
// Empties the selection; unless fast, it is saved first and the unmarked objects redrawn.
void ClearSelection(bool fast = false);
// Makes one object the selection: index > 0 a junction, < 0 the pipe of minus the index; keep
// leaves the old selection.
void SelectSingleObject(std::int16_t signedIndex, bool keep = false);
// The saved selection becomes the current one; with keep the current one is saved in its place.
void SwapSelection(bool keep);
void SwapWithSavedSelection();
// The Lock Object and Special Conditions tools from one object: kind 1 junction, 2 pipe,
// 4 annotation; index 0 switches both off; without reset the tools can only be switched on.
void UpdateObjectToolStates(std::int16_t kind, std::int16_t index, bool reset);
// Tool 1110's check mark and its caption, which says what the command will do.
void SetSpecialConditionsTool(bool on);
void RefreshSelectedObjects();
// Connections, definition and closed state of one junction (index > 0) or of every selected one.
void UpdateJctStatus(std::int16_t jctIndex);
// True when the model can take one more pipe (junction); otherwise says so.
bool CanAddPipe();
bool CanAddJct();

// The main window's Lock Object tool state, installed by the main window (the workspace reports
// whether a selected object is locked).
void SetLockToolUpdater(std::function<void(bool anySelectedLocked)> updater);
void UpdateLockToolState(bool anySelectedLocked);

}  // namespace WORKMOD

// ---- pipe ends, junctions and the grid ----
namespace WORKMOD {

// Arrange menu switches: snapping (tool 1615), the grid (1619) and orthogonal drawing (1616).
void SetSnapToGrid(bool on);
void SetShowGrid(bool on, bool redraw);
void ConfirmOrthogonalMode(bool on, bool silent);
// The grid, snapping and orthogonal commands' checks from the preference record, as a model or
// the defaults have just set it.
void ShowGridStateOfPreferences();
void KeepJunctionInWorkspace(std::int16_t jctIndex);
// True when another junction's icon stood at exactly the same place; act moves this one off it.
bool SeparateOverlappingJunction(std::int16_t jctIndex, bool act, bool skipSelected);
// True when no two vertices of the pipe lay within a quarter icon of each other; act pushes the
// examined vertex (vertex 0: every vertex) away.
bool SeparateCloseVertices(std::int16_t pipeIndex, std::int16_t vertex, bool act);
// True when an inner vertex lay exactly on another vertex; remove takes such vertices out.
bool RemoveCoincidentVertices(std::int16_t pipeIndex, bool remove);
float GetQuarterIconSize();
void CenterPipeEnds(std::int16_t pipeIndex);
void ConnectAllPipes();
void CenterPipeEndsOnJunction(std::int16_t jctIndex);
// The icon places of junctions before the move under way, from which the relative rule of
// MovePipeEndsWithJunctions measures each junction's displacement; forgotten when the move ends.
void RememberJunctionPlaces(const std::vector<std::int16_t>& jcts);
void ForgetJunctionPlaces();
void MovePipeEndsWithJunctions(std::int16_t pipeIndex, bool& locked, bool relative, std::int16_t upJct,
                               std::int16_t downJct, std::int16_t onlyJct);
// Reconnects a pipe (index > 0) or every selected pipe, refreshes its closed-by state and
// recomputes the model's closed state when a pipe asks for it.
void UpdatePipeConnections(std::int16_t pipeIndex);
// The next free pipe (junction) number: the suggestion when it is positive and free, else the
// one after the highest in use by the numbering step.
std::int16_t GetNextPipeNumber(std::int16_t suggested);
std::int16_t GetNextJctNumber(std::int16_t suggested);

}  // namespace WORKMOD

// ---- layout and extents ----
namespace WORKMOD {

// Sizes the Workspace picture from the pages, the zoom and the drawing's extent and places its
// scroll bars.
void ArrangeWorkspace();
float GetWorkspaceMaxRight();
float GetWorkspaceMaxBottom();
// Widens the rectangle to the listed objects (1-based lists): kinds 0 pipes and junctions,
// 1 junctions, 2 pipes; visibility 0 every object, 1 shown on the workspace, 2 on the visual
// report. reset starts from the empty rectangle.
void GetObjectsExtent(const std::vector<std::int16_t>& pipes, std::int16_t numPipes,
                      const std::vector<std::int16_t>& jcts, std::int16_t numJcts, std::int16_t kinds, float& left,
                      float& right, float& top, float& bottom, std::int16_t visibility, bool reset);
float GetToolboxBottom();
// The whole drawing in workspace twips: what the picture shows plus what its scroll bars reach.
// False without a Workspace window.
bool GetFullWorkspaceSize(float& width, float& height);
float GetCaptionHeight();

}  // namespace WORKMOD

// ---- toolbox ----
namespace WORKMOD {

// Releases the four drawing tools of the toolbox.
void ResetToolboxButtons();
// The Edit menu's tools after the selection or the undo state changed.
void UpdateEditMenus();

}  // namespace WORKMOD

// ---- property windows ----
namespace WORKMOD {

// What a property window tells its opener when it closes.
struct SpecWindowResult {
  bool Cancelled = false;
  std::int16_t JumpToPipeIndex = 0;
  std::int16_t JumpToJctIndex = 0;
};
// An opener of a property window: the object's index, the window usage and the place asked for
// (twips, negative: centred on the main window). The windows layer installs one per window.
using SpecWindowOpener = std::function<SpecWindowResult(std::int16_t index, std::int32_t usage, float left, float top)>;
// Installs the pipe window (type 0) or the window of a junction type code; an empty opener
// removes it.
void SetSpecWindowOpener(std::int16_t jctType, SpecWindowOpener opener);
bool HasSpecWindowOpener(std::int16_t jctType);

// Opens the windows of WorkspaceForm's WorkspaceJctIndex / WorkspacePipeIndex until no jump is
// asked for; a pipe window is placed at (left, top).
void OpenSpecWindow(float left, float top, std::int32_t usage);
// What the last OpenSpecWindow went on to from its first window: the user jumped to a pipe or
// to a junction (the windows that list objects rebuild what the jumps may have changed).
struct SpecWindowJumps {
  bool toPipe = false;
  bool toJct = false;
};
const SpecWindowJumps& LastSpecWindowJumps();
// A property window that stays open and goes on to another object of its kind tells the windows
// that list objects, as a jump from window to window does.
void NoteSpecWindowJump(bool toPipe);
// Opens the window of junction WorkspaceJctIndex after its pipe-count check; centreOnMain 1
// centres it on the main window, otherwise it goes beside the icon. In usage 2 (editing a library
// component) the window shows component customIndex over owner, the component editor.
void ShowJctSpecForm(std::int16_t centreOnMain, bool& cancelled, std::int32_t usage, std::int16_t customIndex,
                     ui::Form* owner = nullptr);
// While ShowJctSpecForm opens a window in usage 2: the component to show and the window that
// owns the junction window; otherwise 0 and null.
struct CustomEditRequest {
  std::int16_t CustomIndex = 0;
  ui::Form* Owner = nullptr;
};
CustomEditRequest CurrentCustomEdit();
// The pipe window's size before the window exists (twips).
void GetPipeFormSize(float& width, float& height);
// Where the window of a pipe opens: centred under the pipe's midpoint, one junction icon away from
// it, above the midpoint when that lies in the lower half of the screen, and kept on the screen.
// Centred on the main window when the pipe cannot be mapped to the screen.
void PlacePipeForm(std::int16_t pipeIndex, float& left, float& top);
// A junction type's window size before the window exists.
void GetJctSpecFormSize(std::int16_t jctIndex, float& width, float& height);
// The message refusing to open a junction's window for its pipe count, empty when it may open.
std::string JctSpecFormRefusal(std::int16_t jctIndex);
// The placement beside an icon: anchor (cx, cy) and icon size s, window W x H on a screen SW x SH;
// the default (left, top) stays when no side fits. All in twips.
void PlaceBesideIcon(float cx, float cy, float s, float w, float h, float sw, float sh, float& left, float& top);
// The first place beside an anchor (cx, cy) where a window of w x h fits on a screen of sw x sh,
// kept `gap` clear of the anchor: above, below (its bottom under `belowLimit`), right, left, then
// above or below against the left or right screen edge. False when none fits.
bool FirstPlaceBeside(double cx, double cy, double gap, double w, double h, double sw, double sh, double belowLimit,
                      double& left, double& top);

}  // namespace WORKMOD
