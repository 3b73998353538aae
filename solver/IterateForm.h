#pragma once
// IterateForm: the Solution Progress window. A run happens inside its first activation: the run
// driver writes iteration counts, the largest changes and messages into it and polls its
// Cancelled and Paused properties; at the end its buttons lead to the results.
#include <cstdint>

#include "platform/ui/Form.h"

class IterateForm : public ui::Form {
 public:
  explicit IterateForm(ui::Backend& backend);
  ~IterateForm() override;

  bool Cancelled = false;
  bool Paused = false;
  bool Minimized = false;
  // The auto timer may press a button.
  bool UseTimer = false;
  // The primary window the View buttons asked for: 1 the Output window, 5 the Visual Report; 0
  // when the window closed otherwise.
  std::int16_t ViewWindow = 0;

  ui::Timer TIM_Auto{*this, "TIM_Auto"};
  ui::Frame FRM_Solver{*this, "FRM_Solver"};
  ui::Image IMG_AppIcon{FRM_Solver, "IMG_AppIcon"};
  ui::Label LBL_Iter{FRM_Solver, "LBL_Iter", "Total Iterations"};
  ui::Label LBL_TolAbs{FRM_Solver, "LBL_TolAbs", "Absolute Tolerance Max Out of Tol."};
  ui::Label LBL_TolRel{FRM_Solver, "LBL_TolRel", "Relative Tolerance Max Out of Tol."};
  ui::Label LBL_Flow{FRM_Solver, "LBL_Flow", "Flow Rate:"};
  ui::TextBox TXT_Q_Iter{FRM_Solver, "TXT_Q_Iter"};
  ui::TextBox TXT_Q_Out_Abs{FRM_Solver, "TXT_Q_Out_Abs"};
  ui::TextBox TXT_Q_Out_Rel{FRM_Solver, "TXT_Q_Out_Rel"};
  ui::Label LBL_Pressure{FRM_Solver, "LBL_Pressure", "Pressure:"};
  ui::TextBox TXT_P_Iter{FRM_Solver, "TXT_P_Iter"};
  ui::TextBox TXT_P_Out_Abs{FRM_Solver, "TXT_P_Out_Abs"};
  ui::TextBox TXT_P_Out_Rel{FRM_Solver, "TXT_P_Out_Rel"};
  ui::Label LBL_Temperature{FRM_Solver, "LBL_Temperature", "Temperature:"};
  ui::TextBox TXT_T_Iter{FRM_Solver, "TXT_T_Iter"};
  ui::TextBox TXT_T_Out_Abs{FRM_Solver, "TXT_T_Out_Abs"};
  ui::TextBox TXT_T_Out_Rel{FRM_Solver, "TXT_T_Out_Rel"};
  ui::Label LBL_CostHeader{FRM_Solver, "LBL_CostHeader", "Current Cost"};
  ui::Label LBL_BestCostHeader{FRM_Solver, "LBL_BestCostHeader", "Best Feasible Cost"};
  ui::Label LBL_Optimization{FRM_Solver, "LBL_Optimization", "Optimizer Calls To Solver:"};
  ui::TextBox TXT_Opt_Iter{FRM_Solver, "TXT_Opt_Iter"};
  ui::TextBox TXT_Cost{FRM_Solver, "TXT_Cost"};
  ui::TextBox TXT_BestCost{FRM_Solver, "TXT_BestCost"};
  ui::Label LBL_RelaxationHeader{FRM_Solver, "LBL_RelaxationHeader", "Relaxation:"};
  ui::Label LBL_Relaxation{FRM_Solver, "LBL_Relaxation"};
  ui::Label LBL_MaxIterHeader{FRM_Solver, "LBL_MaxIterHeader", "Maximum Iterations:"};
  ui::Label LBL_MaxIter{FRM_Solver, "LBL_MaxIter"};
  ui::Label LBL_TimeHeader{FRM_Solver, "LBL_TimeHeader", "Run Time:"};
  ui::TextBox TXT_Time{FRM_Solver, "TXT_Time"};
  ui::Label LBL_OptObjHeader{FRM_Solver, "LBL_OptObjHeader", "Optimization Objective:"};
  ui::Label LBL_OptObj{FRM_Solver, "LBL_OptObj"};
  ui::Label LBL_OptMethodHeader{FRM_Solver, "LBL_OptMethodHeader", "Optimization Method:"};
  ui::Label LBL_OptMethod{FRM_Solver, "LBL_OptMethod"};
  ui::Label LBL_TransientInfoHeader{FRM_Solver, "LBL_TransientInfoHeader", "Transient Parameters:"};
  ui::Label LBL_TransientInfo{FRM_Solver, "LBL_TransientInfo"};
  ui::Frame FRM_Transient{FRM_Solver, "FRM_Transient"};
  ui::ProgressBar PRG_Transient{FRM_Transient, "PRG_Transient"};
  ui::Label LBL_PercentComplete{FRM_Transient, "LBL_PercentComplete", "0%"};
  ui::ListBox LST_Message{*this, "LST_Message"};
  ui::CommandButton BTN_Pause{*this, "BTN_Pause", "&Pause"};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};
  ui::CommandButton BTN_ViewOutput{*this, "BTN_ViewOutput", "&View Output..."};
  ui::CommandButton BTN_ViewVisualResults{*this, "BTN_ViewVisualResults", "View Visual &Report..."};
  ui::CommandButton BTN_History{*this, "BTN_History", "H&istory..."};
  ui::CommandButton BTN_SolutionControl{*this, "BTN_SolutionControl", "&Solution Control..."};
  ui::CommandButton BTN_TransientControl{*this, "BTN_TransientControl", "&Transient Control..."};
  ui::CommandButton BTN_AcceptOptimum{*this, "BTN_AcceptOptimum", "&Accept Optimum..."};
  ui::CommandButton BTN_ViewOptCtrl{*this, "BTN_ViewOptCtrl", "Vie&w Optimization Parameters..."};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Starts the auto timer: a delay above 0 and at most 60 seconds; others are ignored.
  void StartTimer(float delaySeconds);
  // Cyan marks the value boxes that take part in convergence; the others are cleared.
  void ShowToleranceBoxes();
  void SetTextBoxesReadOnly();
  // The buttons' state while the solver runs (Pause, the rest disabled).
  void SetRunningButtons();
  // True after the first activation started the run.
  bool Activated() const { return activated_; }

 private:
  void OnLoad();
  void OnActivate();
  void OnPause();
  void OnSolutionControl();
  void OnViewOutput();
  void OnViewVisualReport();
  // Fills the Output window with the run's results.
  void ViewRunResults();
  void OnHistory();
  void OnHelp();
  void OnCancel();
  void OnAcceptOptimum();
  void OnTimer();
  bool activated_ = false;
  // The run driver is working inside one of this window's handlers.
  bool running_ = false;
};
