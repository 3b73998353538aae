#pragma once
// CMainWindow: the program's main window as the code below the windows sees it: its bar, status
// bar and autosave timer, the active primary window, the model check list, the analysis kind and
// the tool states. The main window derives from it and is the current one from its making to its
// destruction.
#include <cstdint>
#include <optional>
#include <string>

#include "common/PRIMARY.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Form.h"

class CMainWindow : public ui::MdiFrame {
 public:
  ~CMainWindow() override;

  // The main window in use; null without one.
  static CMainWindow* Current();

  ui::ToolBar ABR_Main{*this, "ABR_Main"};
  ui::StatusBar SBR_StatusBar{*this, "SBR_StatusBar"};
  ui::Timer TIM_AutoSave{*this, "TIM_AutoSave"};

  // Window codes of the primary windows.
  static constexpr std::int16_t kWorkspaceWindow = 1;
  static constexpr std::int16_t kModelDataWindow = 2;
  static constexpr std::int16_t kOutputWindow = 3;
  static constexpr std::int16_t kGraphWindow = 4;
  static constexpr std::int16_t kVisualReportWindow = 5;
  // The Window menu's entry of a primary window is this id plus its window code.
  static constexpr int kWindowMenuFirstId = 1800;
  // The Model Data toolbar's view-choice list (the Output toolbar's is OUTPUT::kOutputViewChoiceTool).
  static constexpr int kModelDataViewChoiceTool = 416;
  // The message of a command whose window is not part of this build.
  static constexpr const char* kNotBuiltText = "This command is not built yet.";

  std::int16_t PrimaryWindowActive = kWorkspaceWindow;
  std::int16_t ToolbarsTextStyle = 0;
  bool ShowTooltipsOnToolbars = true;
  bool ShowTooltipsOnToolbox = true;
  bool ShowTooltipsOnJunctions = true;
  std::int32_t vrkAccess = 0;

  // Whether the user may move and dock the main menu band.
  virtual bool DockableMainMenu() const = 0;
  virtual void SetDockableMainMenu(bool dockable) = 0;
  // The model check list's item (0 to 6) and the readiness of the model.
  virtual bool CheckList_Status(int index) const = 0;
  virtual void SetCheckList_Status(int index, bool value) = 0;
  virtual bool ModelReady() const = 0;
  // 0 extended-time analysis, 1 steady-state analysis.
  virtual std::int32_t AnalysisType() const = 0;
  virtual void SetAnalysisType(std::int32_t type) = 0;
  // Runs the command of a tool id.
  virtual void Dispatch(int toolId) = 0;
  // Recomputes the tool states for a primary window (1 to 5).
  virtual void UpdateToolStates(int window) = 0;
  // Fills the list tools of the primary windows' bands.
  virtual void SetupAllToolbarCombos() = 0;
  // The developer key (F10) over the Workspace or the Visual Report in normal use: the developer's
  // bar file of the program folder, where there is one, becomes the bar.
  virtual void LoadDevelopersBar() {}
  // The status bar's panels and its pipe and junction counts (of the selection, else the model).
  virtual void UpdateStatusBarObjectInfo() {}
  // The status bar's mark of a model file that could not be saved (its panel 10, hidden without
  // it), shown or taken away.
  static constexpr int kSaveFailedPanel = 10;
  static constexpr const char* kSaveFailedText = "Not Saved";
  static constexpr const char* kSaveFailedTip = "The last save of the model file failed";
  void ShowSaveFailedMark(bool shown);
  bool SaveFailedMarkShown() const { return saveFailedMark_; }
  // The form of a window code: 0 the main window, 1 to 5 the primary windows; null for a window
  // that is not made.
  virtual ui::Form* PrimaryForm(int window) = 0;
  // The printer settings of a primary window's form; no value (false) when that form is not made.
  virtual std::optional<PRIMARY::PrintSettings> PrimaryPrintSettings(int window) const = 0;
  virtual bool SetPrimaryPrintSettings(int window, const PRIMARY::PrintSettings& settings) = 0;

 protected:
  CMainWindow(ui::Backend& backend, const std::string& name, const std::string& caption);
  // Makes this window the current one, and ends that when it is.
  void MakeCurrent();
  void ReleaseCurrent();

 private:
  bool saveFailedMark_ = false;
};
