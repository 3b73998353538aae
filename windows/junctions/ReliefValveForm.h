#pragma once
// ReliefValveForm ("Relief Valve Specifications"): the property window of a relief valve
// junction: where the valve sits (inside the network, at an exit, inline with an exit), the
// cracking pressure or head difference with the exit pressure, and its loss model (constant Cv,
// constant or variable K, resistance curve, or Cv against the pressure difference).
#include "windows/junctions/LossComponentWindow.h"

class CJctReliefValve;

class ReliefValveForm : public LossComponentWindow {
 public:
  explicit ReliefValveForm(ui::Backend& backend);
  CJctReliefValve& Valve() const;

  ui::Frame FRM_ValveType{TAB_Specs.page(0), "FRM_ValveType", "Valve Type"};
  ui::ControlArray<ui::OptionButton> OPT_ValveType{
      FRM_ValveType, "OPT_ValveType", {"", "Relief Valve (&Internal)", "Relief Valve (At E&xit)", "Inline Exit (Valve Between Two Pipes)"}};
  ui::Frame FRM_Pressure{TAB_Specs.page(0), "FRM_Pressure", "Cracking Pressure/Head Difference"};
  ui::ControlArray<ui::OptionButton> OPT_PressureControlType{FRM_Pressure, "OPT_PressureControlType", {"Head", "Pressure"}};
  ui::Label LBL_PressureControl{FRM_Pressure, "LBL_PressureControl", "Cracking Press&ure Diff:"};
  ui::TextBox TXT_Pressure{FRM_Pressure, "TXT_Pressure"};
  ui::ComboBox CMB_PressureUnits{FRM_Pressure, "CMB_PressureUnits"};
  ui::Label LBL_BackPressure{FRM_Pressure, "LBL_BackPressure", "Exit Press&ure:"};
  ui::TextBox TXT_BackPressure{FRM_Pressure, "TXT_BackPressure"};
  ui::ComboBox CMB_BackPressureUnits{FRM_Pressure, "CMB_BackPressureUnits"};

 protected:
  int StoredLossKind() const override;
  std::string MultiplierBaseName() const override { return "cost"; }
  void StoreLossKind(int kind) override;
  void ShowKindData() override;
  void XferKindData() override;
  void CheckFields(bool& failed) override;
  std::string ValueLabel(int kind) const override { return kind == 0 ? "C&v:" : "&K:"; }
  std::string ValueColumn(int kind) const override { return kind == 0 ? "Cv" : "K"; }
  void ShowCurveFitWindow(CurveFitConfigurationForm& curves, CurveFitOwner& owner) override;
  void AfterStore(CJctCommon& modelJct) override;
  void ApplyHighlight(bool on) override;

 private:
  void OnValveTypeClick(int index);
  void OnPressureControlClick(int index);
  std::int16_t storedValveType_ = 1;
};
