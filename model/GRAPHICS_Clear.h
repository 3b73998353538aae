#pragma once
// GRAPHICS: clearing the results of the current scenario when the model changes.
#include <cstdint>
#include <functional>

namespace GRAPHICS {

// Asks before results are cleared (when results are shown or force is set, and the general
// preference "ConfirmClear" is on). True when the user cancelled: the action must not go on.
bool ConfirmClearResults(bool force);
// Clears the current scenario's results: mode 0 ordinary, -1 at the start of a run (a positive
// mode keeps the junction states); the archive too with clearArchive; asks first with ask.
void ClearScenarioResults(std::int16_t mode, bool clearArchive, bool ask, bool& cancelled, bool redraw);
// Empties the result windows.
void ResetOutputDisplays();

// The steps of clearing that belong to the solver, installed at start-up by the main window:
// the valves and pumps back to their starting states, and the closed parts of the network found
// again (with the clearing mode: the legs are walked anew, so that what is closed shows). Without
// them clearing leaves both as they are.
struct ResultClearingSteps {
  std::function<void()> resetJunctionStates;
  std::function<void(std::int16_t mode)> updateClosedStatus;
  // Takes the linked-pipe colours off the Workspace and puts them back as the linked-pipe tool
  // says, so that colours of links changed by the edit are drawn anew.
  std::function<void()> reapplyPipeLinks;
  // Draws the whole Workspace anew.
  std::function<void()> redrawWorkspace;
  // Drops the solver's work arrays: the legs, the sorted lists, the objects' results and solver
  // states.
  std::function<void()> eraseSolverArrays;
};
void SetResultClearingSteps(ResultClearingSteps steps);

// What clearing does to the Output window, installed by the window: with tables false it only
// shows the window's directions (nothing was shown), with tables true its tables go too. Without
// an installed routine there is no Output window to change.
void SetOutputWindowClearer(std::function<void(bool tables)> clearer);
// What clearing does to the Visual Report window, installed by the window: it empties the report;
// with minimize its pictures and scroll bars are hidden as well and the window is minimized.
void SetVisualReportClearer(std::function<void(bool minimize)> clearer);
// Closes the Select Graph Data window (its choices are of results that are gone), installed by
// the main window that owns it.
void SetGraphDataWindowCloser(std::function<void()> closer);
// What clearing does to the Graph Results window, installed by the window: its animation ends,
// its graph is emptied and its directions show; with minimize it is minimized as well, so that it
// never comes to the front by itself.
void SetResultGraphClearer(std::function<void(bool minimize)> clearer);
// Empties the Graph Results window (a new or opened model starts without the last one's graph).
void ClearResultGraph(bool minimize);

}  // namespace GRAPHICS
