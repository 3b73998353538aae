#pragma once
// GraphForm ("Graph Results"): primary window 4 of the main window. It holds the graph on which
// every graph of the Select Graph Data window is drawn, and the directions shown until the first
// graph. Closing it from its title bar only minimises it; the graph stays until the next one.
#include <cstdint>
#include <functional>

#include "common/GLOBAL.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"

class CMainWindow;

class GraphForm : public ui::Form {
 public:
  explicit GraphForm(ui::Backend& backend, CMainWindow* main = nullptr);
  ~GraphForm() override;

  // The Graph Results window of the program, or nullptr before the main window made it.
  static GraphForm* Instance();

  ui::Graph GRA_Data{*this, "GRA_Data"};
  ui::Label LBL_Directions{*this, "LBL_Directions",
                           "To create a graph first run the model then choose Select Graph Data from the View Menu or toolbar"};

  // Print margins of this window (-1 until first printed), orientation and printer.
  std::int32_t MarginLeft = -1, MarginRight = -1, MarginTop = -1, MarginBottom = -1;
  std::int32_t Orientation = 0;
  std::string DeviceName;
  // 0 the graph shows a profile, 1 a gradeline.
  std::int16_t PlotType = 0;
  // A system-curve kind of graph is solving the model again (the solver reads it).
  bool RunningSolverForSystemCurve() const { return GLOBAL::RunningSolverForSystemCurve; }
  void SetRunningSolverForSystemCurve(bool running) { GLOBAL::RunningSolverForSystemCurve = running; }
  // Time animation is not part of the program: requests are accepted and nothing is kept.
  std::int32_t AnimationMode() const { return 0; }
  void SetAnimationMode(std::int32_t) {}

  // Whether the graph holds curves (a graph was shown, imported or loaded).
  bool HasGraph() const { return !GRA_Data.model.series.empty(); }
  // Fits the graph to the window.
  void ResizeGraph();
  // A new graph on the control: the directions go and the graph is drawn.
  void ShowGraph();

  // The graph drawn into `area` (twips) of a display list: what the window shows, for printing,
  // picture files and the clipboard.
  void DrawGraphPicture(const ui::Rect& area, ui::DisplayList& out) const;

  // Opens Select Graph Data (installed by the main window); a double-click or Enter on the graph.
  std::function<void()> OpenGraphData;
  // Whether Select Graph Data is offered now (tool 1204 enabled).
  std::function<bool()> GraphDataAvailable;

 private:
  void OnDoubleClick();
  CMainWindow* main_ = nullptr;
};
