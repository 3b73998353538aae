#pragma once
// OptimizationControlForm ("Optimization Control"): whether and how the model is optimized (the
// optimization type, the search strategy and method), the objective, the optimization period with
// its rates and the maximum initial cost, and the energy cost. It edits the working records
// Optimization::OptControl and Optimization::Objective directly and keeps copies of both for
// Cancel. Opened for cost settings (ShowWBH) the same window is captioned "Cost Settings", hides
// everything about the search and edits the objective record alone.
#include <array>
#include <cstdint>
#include <string>

#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class OptimizationControlForm : public ui::Form {
 public:
  explicit OptimizationControlForm(ui::Backend& backend);
  ~OptimizationControlForm() override;

  // Opens the window modally over the owner for the optimization control (mode 0).
  static void ShowOptimization(ui::Backend& backend, ui::Form* owner);
  // Opens it modally for the cost settings (mode 1), or the energy cost settings alone (mode 2).
  static void ShowWBH(ui::Backend& backend, ui::Form* owner, bool energyOnly);

  // 0 optimization control, 1 cost settings, 2 cost settings for energy costs only.
  std::int16_t ControlMode = 0;

  ui::Frame FRM_Optimize{*this, "FRM_Optimize", "Optimization Type"};
  ui::ControlArray<ui::OptionButton> OPT_Optimize{FRM_Optimize, "OPT_Optimize",
                                                  {"Do &Not Optimize", "C&alculate Costs, Do Not Optimize",
                                                   "Perform &Continuous Optimization", "Perform &Discrete Optimization"}};
  ui::CheckBox CHK_DependentDesignCase{FRM_Optimize, "CHK_DependentDesignCase", "&Enable Dependent Design Cases"};
  ui::Frame FRM_Parameters{*this, "FRM_Parameters", "Methods and Control Parameters"};
  ui::ControlArray<ui::OptionButton> OPT_Strategy{FRM_Parameters, "OPT_Strategy",
                                                  {"Gradient Based Method", "Genetic Algorithm Method"}};
  ui::Label LBL_OptimizationMethod{FRM_Parameters, "LBL_OptimizationMethod", "&Search Method:"};
  ui::ComboBox CMB_OptimizationMethod{FRM_Parameters, "CMB_OptimizationMethod"};
  ui::CommandButton BTN_Default{FRM_Parameters, "BTN_Default", "De&fault"};
  ui::CommandButton BTN_Advanced{FRM_Parameters, "BTN_Advanced", "Advanced..."};
  ui::CommandButton BTN_RecallDefault{FRM_Parameters, "BTN_RecallDefault", "&Recall Control Format..."};
  ui::CommandButton BTN_SaveAsDefaults{FRM_Parameters, "BTN_SaveAsDefaults", "Save Control Format..."};
  ui::Frame FRM_Objective{*this, "FRM_Objective", "O&bjective"};
  ui::ControlArray<ui::OptionButton> OPT_Objective{FRM_Objective, "OPT_Objective", {"Minimi&ze", "Ma&ximize"}};
  ui::ComboBox CMB_ObjectiveType{FRM_Objective, "CMB_ObjectiveType"};
  ui::ListBox LST_Objectives{FRM_Objective, "LST_Objectives"};
  ui::ListBox LST_ObjectivesExclusive{FRM_Objective, "LST_ObjectivesExclusive"};
  ui::Frame FRM_SystemLife{*this, "FRM_SystemLife", "Optimization Period"};
  ui::Label LBL_Life{FRM_SystemLife, "LBL_Life", "System &Life:"};
  ui::TextBox TXT_Life{FRM_SystemLife, "TXT_Life"};
  ui::ComboBox CMB_SystemLifeUnits{FRM_SystemLife, "CMB_SystemLifeUnits"};
  ui::Label LBL_InterestRate{FRM_SystemLife, "LBL_InterestRate", "Interest &Rate:"};
  ui::TextBox TXT_InterestRate{FRM_SystemLife, "TXT_InterestRate"};
  ui::Label LBL_Percent0{FRM_SystemLife, "LBL_Percent0", "%"};
  ui::Label LBL_InflationRate{FRM_SystemLife, "LBL_InflationRate", "Inflation &Rate:"};
  ui::TextBox TXT_InflationRate{FRM_SystemLife, "TXT_InflationRate"};
  ui::Label LBL_Percent1{FRM_SystemLife, "LBL_Percent1", "%"};
  ui::Label LBL_RatePer{FRM_SystemLife, "LBL_RatePer", "Per"};
  ui::ComboBox CMB_RatePerPeriod{FRM_SystemLife, "CMB_RatePerPeriod"};
  ui::Label LBL_MaxInitialCost{FRM_SystemLife, "LBL_MaxInitialCost", "Max Initial Cost:"};
  ui::TextBox TXT_MaxInitialCost{FRM_SystemLife, "TXT_MaxInitialCost"};
  ui::ComboBox CMB_MaxInitialCostUnits{FRM_SystemLife, "CMB_MaxInitialCostUnits"};
  ui::Frame FRM_EnergyCost{*this, "FRM_EnergyCost", "Energy Cost"};
  ui::ControlArray<ui::OptionButton> OPT_EnergyCostSource{
      FRM_EnergyCost, "OPT_EnergyCostSource", {"Use Energy Cost Databases", "Use This Energy Cost Information"}};
  ui::Label LBL_EnergyExplanation{FRM_EnergyCost, "LBL_EnergyExplanation"};
  ui::Label LBL_EnergyCost{FRM_EnergyCost, "LBL_EnergyCost", "Cost:"};
  ui::TextBox TXT_EnergyCost{FRM_EnergyCost, "TXT_EnergyCost"};
  ui::ComboBox CMB_EnergyMonetaryUnit{FRM_EnergyCost, "CMB_EnergyMonetaryUnit"};
  ui::Label LBL_EnergyPer{FRM_EnergyCost, "LBL_EnergyPer", "&Per:"};
  ui::ComboBox CMB_EnergyCostPerUnits{FRM_EnergyCost, "CMB_EnergyCostPerUnits"};
  ui::CheckBox CHK_AlwaysWarn{*this, "CHK_AlwaysWarn", "Al&ways Warn for Incomplete Pipe Subcomponent Costs"};
  ui::CommandButton BTN_SameAsParent{*this, "BTN_SameAsParent", "Same As Paren&t"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};
  ui::ToolBar ABR_Local{*this, "ABR_Local"};

  // Fills the window from Optimization::OptControl (and its objective settings).
  void ShowControlData();
  // Fills the window from Optimization::Objective alone (the cost-settings modes).
  void ShowCostSettings(bool energyOnly);
  // The period, rates, maximum initial cost and energy cost (and, unless skipWarn, the warning
  // switch) from Optimization::Objective.
  void ShowObjectiveSettings(bool skipWarn);
  // The window into Optimization::OptControl and Optimization::Objective.
  void SaveControlData();
  // The window into Optimization::Objective (the cost-settings modes).
  void SaveCostSettings();
  // The search methods of the chosen strategy and optimization type.
  void FillMethodList();

 private:
  void OnLoad();
  void OnOptimizeClick(int index);
  void OnObjectiveTypeClick();
  void OnEnergySourceClick(int index);
  void OnDefault();
  void OnAdvanced();
  void OnRecall();
  void OnSaveAsDefaults();
  void OnOk();
  void OnCancel();
  // The Same As Parent menu: the current scenario takes that part of its parent's settings.
  void CopyFromParent(int toolId);
  void OnKeyDown(int& key, int shift);
  void ToggleHighlight();
  void ColourFields();
  void EnableMaxInitialCost();
  bool ObjectiveHasRecurringCost() const;
  void FillObjectiveKinds(bool energyOnly);
  void SelectObjectiveItems(std::int32_t kind, std::int16_t count, const std::array<std::int32_t, 11>& items);
  void ReadObjectiveItems(std::int16_t& count, std::array<std::int32_t, 11>& items) const;
  void SaveObjectiveSettings(Optimization::ObjectiveData& record);
  std::int32_t SelectedKind() const;
  void ApplyCostSettingsLayout();

  Optimization::OptControlData savedOptControl_;
  Optimization::ObjectiveData savedObjective_;
};
