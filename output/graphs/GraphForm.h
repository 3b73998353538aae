#pragma once
// GraphForm ("Graph Results"): primary window 4 of the main window. It holds the graph on which
// every graph of the Select Graph Data window is drawn, and the directions shown until the first
// graph. Closing it from its title bar only minimises it; the graph stays until the next one.
#include <cstdint>
#include <functional>
#include <string>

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
  // ---- time animation of a profile or gradeline graph over the stored steps of a run ----
  ui::Frame FRM_Animation{*this, "FRM_Animation", "Animation"};
  ui::CommandButton BTN_StepBack{FRM_Animation, "BTN_Step", "<", 0};
  ui::CommandButton BTN_Play{FRM_Animation, "BTN_Play", "Play"};
  ui::CommandButton BTN_Pause{FRM_Animation, "BTN_Pause", "Pause"};
  ui::CommandButton BTN_Stop{FRM_Animation, "BTN_Stop", "Stop"};
  ui::CommandButton BTN_StepForward{FRM_Animation, "BTN_Step", ">", 1};
  ui::CommandButton BTN_DefaultSpeed{FRM_Animation, "BTN_DefaultSpeed", "Default Speed"};
  ui::Label LBL_Faster{FRM_Animation, "LBL_Faster", "Faster"};
  ui::Slider SLD_AnimateSpeed{FRM_Animation, "SLD_AnimateSpeed"};
  ui::Label LBL_Slower{FRM_Animation, "LBL_Slower", "Slower"};
  ui::Slider SLD_AnimateTime{FRM_Animation, "SLD_AnimateTime"};
  ui::Label LBL_TimeCaption{FRM_Animation, "LBL_TimeCaption", "Time:"};
  ui::Label LBL_Time{FRM_Animation, "LBL_Time", ""};
  ui::Label LBL_StepCaption{FRM_Animation, "LBL_StepCaption", "Step:"};
  ui::Label LBL_Step{FRM_Animation, "LBL_Step", ""};
  ui::Timer TMR_Animation{*this, "TMR_Animation"};

  // Animation modes: 0 none, 1 set up (the panel shows the first step), 2 playing, 3 paused,
  // 4 stopped (back to the first step), 5 reset (as 0, for cleared results).
  static constexpr std::int32_t kAnimNone = 0, kAnimSetup = 1, kAnimPlay = 2, kAnimPause = 3, kAnimStop = 4,
                                kAnimReset = 5;
  std::int32_t AnimationMode() const { return animationMode_; }
  void SetAnimationMode(std::int32_t mode);
  // The Parameter Values option the animated graph was made with (4), and whether its title
  // carries the time of the step shown.
  std::int16_t AnimationType = 0;
  bool ShowTitle = false;
  // Installed with an animated graph: puts the values of a time step (a calculation step of the
  // run) on the graph's curves.
  std::function<void(std::int32_t step)> AnimationStep;
  // The graph's title without the time.
  std::string AnimationTitle;
  // Calculation steps moved per animation step (less one), the wait between steps in seconds
  // (none when not positive), and where the animation stands.
  std::int32_t StepSkip = 0;
  float FrameDelay = -1.0f;
  std::int32_t LastStep = 0, CurrentStep = 0;
  bool EndReached = false;
  // The speed slider (0 slowest to 20 fastest) into FrameDelay and StepSkip.
  void SetupSpeedSlider();
  // The time slider over the run's calculation steps, at the first step.
  void SetupTimeSlider();
  // One animation step forward or back within the run; false at an end.
  bool StepTimeSlider(bool forward);
  // The time of a calculation step, as the title and the panel show it.
  static std::string StepTimeText(std::int32_t step);

  // Whether the graph holds curves (a graph was shown, imported or loaded).
  bool HasGraph() const { return !GRA_Data.model.series.empty(); }
  // Fits the graph to the window.
  void ResizeGraph();
  // A new graph on the control: the directions go and the graph is drawn.
  void ShowGraph();
  // No graph: the animation ends, the graph is emptied and the directions show; minimized too
  // with minimize (cleared results never bring the window forward).
  void ClearGraph(bool minimize);

  // The graph drawn into `area` (twips) of a display list: what the window shows, for printing,
  // picture files and the clipboard.
  void DrawGraphPicture(const ui::Rect& area, ui::DisplayList& out) const;

  // Opens Select Graph Data (installed by the main window); a double-click or Enter on the graph.
  std::function<void()> OpenGraphData;
  // Whether Select Graph Data is offered now (tool 1204 enabled).
  std::function<bool()> GraphDataAvailable;

 private:
  void OnDoubleClick();
  void ShowAnimationStep(std::int32_t step);
  void ArrangeAnimationPanel();
  CMainWindow* main_ = nullptr;
  std::int32_t animationMode_ = 0;
};
