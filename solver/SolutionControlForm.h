#pragma once
// SolutionControlForm: the Solution Control window. Edits the model's solution control settings
// (tolerances and their kinds, relaxation, iteration limits, matrix method, global balances,
// iteration history, temperature limits and the slurry velocity guess); opened from the Analysis
// menu or from the Solution Progress window during a run.
#include <cstdint>
#include <string>

#include "model/COMPDATA.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Form.h"

class SolutionControlForm : public ui::Form {
 public:
  explicit SolutionControlForm(ui::Backend& backend);

  bool Cancelled = false;
  // True when opened from the Analysis menu; the Solution Progress window sets it False.
  bool CalledFromMenu = true;

  ui::TabbedDialog SSTab{*this, "SSTab", {"  &Tolerance  ", "  General  ", "  Special Controls  "}};
  // Tolerance tab.
  ui::Frame FRM_Pressure{SSTab.page(0), "FRM_Pressure", "Pressure/HGL Tolerance"};
  ui::ControlArray<ui::OptionButton> OPT_PressureToleranceType{
      FRM_Pressure, "OPT_PressureToleranceType",
      {"&Absolute", "&Relative", "Either &Absolute or Relative", "Both &Absolute and Relative"}};
  ui::Label LBL_PressureAbs{FRM_Pressure, "LBL_PressureAbs", "Absolute Tolerance:"};
  ui::Label LBL_PressureRel{FRM_Pressure, "LBL_PressureRel", "Relative Tolerance:"};
  ui::ControlArray<ui::TextBox> TXT_Pressure_Tolerance{FRM_Pressure, "TXT_Pressure_Tolerance", 2};
  ui::ComboBox CMB_Pressure_AbsToleranceUnits{FRM_Pressure, "CMB_Pressure_AbsToleranceUnits"};
  ui::Frame FRM_Flow{SSTab.page(0), "FRM_Flow", "Flow Rate Tolerance"};
  ui::ControlArray<ui::OptionButton> OPT_FlowToleranceType{
      FRM_Flow, "OPT_FlowToleranceType",
      {"A&bsolute", "R&elative", "Either Absolute &or Relative", "Both Absolute a&nd Relative"}};
  ui::Label LBL_FlowAbs{FRM_Flow, "LBL_FlowAbs", "Absolute Tolerance:"};
  ui::Label LBL_FlowRel{FRM_Flow, "LBL_FlowRel", "Relative Tolerance:"};
  ui::ControlArray<ui::TextBox> TXT_Flowrate_Tolerance{FRM_Flow, "TXT_Flowrate_Tolerance", 2};
  ui::ComboBox CMB_Flowrate_AbsToleranceUnits{FRM_Flow, "CMB_Flowrate_AbsToleranceUnits"};
  ui::Frame FRM_Temperature{SSTab.page(0), "FRM_Temperature", "Temperature Tolerance"};
  ui::ControlArray<ui::OptionButton> OPT_TemperatureToleranceType{
      FRM_Temperature, "OPT_TemperatureToleranceType",
      {"Absol&ute", "Relat&ive", "Either Absolute or Relati&ve", "Both Absolute and Relative"}};
  ui::Label LBL_TemperatureAbs{FRM_Temperature, "LBL_TemperatureAbs", "Absolute Tolerance:"};
  ui::Label LBL_TemperatureRel{FRM_Temperature, "LBL_TemperatureRel", "Relative Tolerance:"};
  ui::ControlArray<ui::TextBox> TXT_Temperature_Tolerance{FRM_Temperature, "TXT_Temperature_Tolerance", 2};
  ui::ComboBox CMB_Temperature_AbsToleranceUnits{FRM_Temperature, "CMB_Temperature_AbsToleranceUnits"};
  // General tab.
  ui::Frame FRM_Relaxation{SSTab.page(1), "FRM_Relaxation", "Relaxation"};
  ui::ControlArray<ui::OptionButton> OPT_Relax{FRM_Relaxation, "OPT_Relax", {"&Automatic", "&Fixed"}};
  ui::Label LBL_FlowRelaxation{FRM_Relaxation, "LBL_FlowRelaxation", "Flow &Rate Relaxation:"};
  ui::TextBox TXT_FlowRelaxation{FRM_Relaxation, "TXT_FlowRelaxation"};
  ui::Label LBL_PressureRelaxation{FRM_Relaxation, "LBL_PressureRelaxation", "&Pressure Relaxation:"};
  ui::TextBox TXT_PressureRelaxation{FRM_Relaxation, "TXT_PressureRelaxation"};
  ui::CheckBox CHK_UseAutoRelax{FRM_Relaxation, "CHK_UseAutoRelax", "Use Automatic Relaxation Reduction"};
  ui::Frame FRM_Matrix{SSTab.page(1), "FRM_Matrix", "Matrix Method"};
  ui::ComboBox CMB_MatrixMethod{FRM_Matrix, "CMB_MatrixMethod"};
  ui::Frame FRM_Balance{SSTab.page(1), "FRM_Balance", "Global Balance"};
  ui::CheckBox CHK_NoFlowBalance{FRM_Balance, "CHK_NoFlowBalance", "Disabl&e Global Mass Balance"};
  ui::CheckBox CHK_NoEnergyBalance{FRM_Balance, "CHK_NoEnergyBalance", "Disable Global Energy Balan&ce"};
  ui::CheckBox CHK_KeepHistory{SSTab.page(1), "CHK_KeepHistory", "&Keep Track of Iteration History"};
  ui::Frame FRM_Iterations{SSTab.page(1), "FRM_Iterations", "Iteration Limit"};
  ui::Label LBL_MaxIterations{FRM_Iterations, "LBL_MaxIterations", "&Maximum Iterations:"};
  ui::TextBox TXT_MaxIterations{FRM_Iterations, "TXT_MaxIterations"};
  ui::Label LBL_AutoDetect{FRM_Iterations, "LBL_AutoDetect", "Iteration Span for AutoDetect:"};
  ui::TextBox TXT_AutoDetect{FRM_Iterations, "TXT_AutoDetect"};
  ui::Frame FRM_TemperatureLimits{SSTab.page(1), "FRM_TemperatureLimits", "Temperature Limits (Optional)"};
  ui::Label LBL_MaximumTemperature{FRM_TemperatureLimits, "LBL_MaximumTemperature", "Ma&ximum:"};
  ui::TextBox TXT_MaximumTemperatureLimit{FRM_TemperatureLimits, "TXT_MaximumTemperatureLimit"};
  ui::Label LBL_MinimumTemperature{FRM_TemperatureLimits, "LBL_MinimumTemperature", "Mi&nimum:"};
  ui::TextBox TXT_MinimumTemperatureLimit{FRM_TemperatureLimits, "TXT_MinimumTemperatureLimit"};
  ui::ComboBox CMB_TemperatureLimitUnits{FRM_TemperatureLimits, "CMB_TemperatureLimitUnits"};
  // Special controls tab.
  ui::Frame FRM_Slurry{SSTab.page(2), "FRM_Slurry", "Slurry Parameters"};
  ui::Label LBL_VsmMultiplier{FRM_Slurry, "LBL_VsmMultiplier", "Initial Velocity Guess Ratio V/Vsm:"};
  ui::TextBox TXT_VsmMultiplier{FRM_Slurry, "TXT_VsmMultiplier"};
  // Buttons.
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_SetAsDefault{*this, "BTN_SetAsDefault", "&Set as Default"};
  ui::CommandButton BTN_UserDefault{*this, "BTN_UserDefault", "&User Default"};
  ui::CommandButton BTN_AppDefaults{*this, "BTN_AppDefaults", "Default"};
  ui::CommandButton BTN_SameAsParent{*this, "BTN_SameAsParent", "Same As Paren&t    "};
  // The drop-down arrow on Same As Parent; a click on it opens the same menu.
  ui::Image PIC_ButtonImage{*this, "PIC_ButtonImage"};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};
  // "Same As Parent": 1 tolerances, 2 relaxation, 3 maximum iterations, 4 temperature limits,
  // 5 all of them.
  ui::ToolBar ABR_Local{*this, "ABR_Local"};

  // The working record into the controls, and the controls into the record (with the model
  // check list's solution control item).
  void ShowSettings();
  void StoreSettings();
  void FillUnitCombos();
  // The record's settings are complete enough to run.
  static bool SettingsComplete(const SolutionControlData& record, std::int16_t propertyModel);

 private:
  void Arrange();
  void OnLoad();
  void OnToleranceType(int group, int index);
  void OnRelaxation(int index);
  void OnFlowRelaxationLostFocus();
  void OnPressureRelaxationLostFocus();
  void OnOk();
  void OnAppDefaults();
  void OnUserDefault();
  void OnSetAsDefault();
  // Shows the parent scenario's values of a part of the settings (the working record keeps its
  // own until OK).
  void OnSameAsParent(int tool);
  void OnHelp();
  void FillPressureUnits(std::int16_t absType);
  void FillFlowUnits(std::int16_t absType);
  void ShowToleranceGroup(int group, std::int16_t type, float absTol, const std::string& units, float relTol);
  bool HeatTransfer() const;
  bool valid_ = true;
  // Relaxations the user confirmed although they are outside the recommended values.
  std::string acceptedFlowRelaxation_, acceptedPressureRelaxation_;
};
