#pragma once
// PressureJctForm ("Assigned Pressure Specifications"): the property window of an assigned
// pressure junction. Its pages hold the pressure (stagnation or static) with the temperature of
// the entering fluid, the per-pipe loss factors and connection heights, the time tables of
// extended-time runs, the optional data, the cost choice, the notes and the status list.
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/JctWindow.h"

class CJctPressureKnown;

class PressureJctForm : public JctWindow {
 public:
  explicit PressureJctForm(ui::Backend& backend);
  ~PressureJctForm() override;
  CJctPressureKnown& PressureJct() const;

  // ---- Pressure Model page ----
  ui::Frame FRM_Pressure{TAB_Specs.page(0), "FRM_Pressure", "Pressu&re"};
  ui::TextBox TXT_Pressure{FRM_Pressure, "TXT_Pressure"};
  ui::ComboBox CMB_PressureUnits{FRM_Pressure, "CMB_PressureUnits"};
  ui::ControlArray<ui::OptionButton> OPT_Stagnation{FRM_Pressure, "OPT_Stagnation", {"Sta&gnation", "Stat&ic"}};
  ui::Frame FRM_Temperature{TAB_Specs.page(0), "FRM_Temperature", "Temperat&ure"};
  ui::TextBox TXT_Temperature{FRM_Temperature, "TXT_Temperature"};
  ui::ComboBox CMB_TemperatureUnits{FRM_Temperature, "CMB_TemperatureUnits"};
  ui::CheckBox CHK_BalanceEnergy{TAB_Specs.page(0), "CHK_BalanceEnergy", "Bala&nce Energy at Junction"};

  // ---- Loss Coefficients, Transient and Optimization pages ----
  JctForm::PipeLossPage Losses{TAB_Specs.page(1)};
  JctTransientPage Transient{*this, TAB_Specs.page(2)};
  JctForm::CostPage Cost{TAB_Specs, 4};

  ui::Label LBL_NeededPipes{*this, "LBL_NeededPipes", "At least one connecting pipe is needed."};

  // The pipe-count note: no pipe (while highlighting), or more than one with a static pressure.
  void UpdateNeededPipes();

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  bool CheckFormData() override;
  // Same As hands the window over with its pipes: per-pipe values follow the pipes.
  std::int16_t SameAsHandOverLevel() const override { return 1; }
  void FillTypeLists() override;
  void ApplyHighlight(bool on) override;
  void EndTableEdits() override;
  // The cost choice and the transient page, which a database component does not carry.
  void XferTypeDataFromForm() override;
  ui::ControlArray<ui::OptionButton>* TransientOptions() override { return &Transient.OPT_ApplyTransient; }

 private:
  void MarkTabs();
};
