#pragma once
// CheckValveForm ("Check Valve Specifications"): the property window of a check valve junction:
// its loss model (constant Cv, constant or variable K, resistance curve) and the pressure or head
// difference at which a closed valve opens again.
#include "windows/junctions/LossComponentWindow.h"

class CJctCheckValve;

class CheckValveForm : public LossComponentWindow {
 public:
  explicit CheckValveForm(ui::Backend& backend);
  CJctCheckValve& Valve() const;

  ui::Frame FRM_DeltaPressure{TAB_Specs.page(0), "FRM_DeltaPressure", "Delta Pressure/Head to Reopen"};
  ui::ControlArray<ui::OptionButton> OPT_DeltaPressureType{FRM_DeltaPressure, "OPT_DeltaPressureType", {"Hea&d", "Pressu&re"}};
  ui::Label LBL_DeltaPressure{FRM_DeltaPressure, "LBL_DeltaPressure", "Delta Press&ure:"};
  ui::TextBox TXT_DeltaPressure{FRM_DeltaPressure, "TXT_DeltaPressure"};
  ui::ComboBox CMB_DeltaPressureUnits{FRM_DeltaPressure, "CMB_DeltaPressureUnits"};

 protected:
  int StoredLossKind() const override;
  void StoreLossKind(int kind) override;
  void ShowKindData() override;
  void XferKindData() override;
  void CheckFields(bool& failed) override;
  // An empty Cv or K box is a valve without loss.
  float EmptyLossValue() const override { return 0.0f; }
  std::string ValueLabel(int kind) const override { return kind == 0 ? "C&v:" : "&K:"; }
  std::string ValueColumn(int kind) const override { return kind == 0 ? "Cv" : "K"; }
  void ApplyHighlight(bool on) override;
};
