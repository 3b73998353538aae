#pragma once
// FlowJctForm ("Assigned Flow Specifications"): the property window of an assigned flow
// junction: whether the known flow enters or leaves the system, its kind (volumetric or mass),
// value and unit, the temperature of an entering fluid, the time tables of extended-time runs,
// the optional data (initial guesses, the loss factor of the connection, the special
// condition), the cost choice, the notes and the status list.
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/JctWindow.h"

class CJctFlowKnown;

class FlowJctForm : public JctWindow {
 public:
  explicit FlowJctForm(ui::Backend& backend);
  ~FlowJctForm() override;
  CJctFlowKnown& FlowJct() const;

  // ---- Flow Model page ----
  ui::Frame FRM_Type{TAB_Specs.page(0), "FRM_Type", "Type"};
  ui::ControlArray<ui::OptionButton> OPT_Location{FRM_Type, "OPT_Location", {"&Inflow", "O&utflow"}};
  ui::Frame FRM_Flow{TAB_Specs.page(0), "FRM_Flow", "Flow Specification"};
  ui::ControlArray<ui::OptionButton> OPT_Flow{FRM_Flow, "OPT_Flow", {"Volumetric Flow &Rate", "Mass Flo&w Rate"}};
  ui::TextBox TXT_Flow{FRM_Flow, "TXT_Flow"};
  ui::ComboBox CMB_FlowUnits{FRM_Flow, "CMB_FlowUnits"};
  ui::ComboBox CMB_FlowTypeSlurry{FRM_Flow, "CMB_FlowTypeSlurry"};
  ui::Frame FRM_Temperature{TAB_Specs.page(0), "FRM_Temperature", "&Fluid Temperature"};
  ui::TextBox TXT_Temperature{FRM_Temperature, "TXT_Temperature"};
  ui::ComboBox CMB_TemperatureUnits{FRM_Temperature, "CMB_TemperatureUnits"};

  // ---- Transient, Optional and Optimization pages ----
  JctTransientPage Transient{*this, TAB_Specs.page(1)};
  ui::Frame FRM_LossFactor{TAB_Specs.page(2), "FRM_LossFactor", "Loss Factor"};
  ui::Label LBL_Loss{FRM_LossFactor, "LBL_Loss", "&K:"};
  ui::TextBox TXT_Loss{FRM_LossFactor, "TXT_Loss"};
  JctForm::CostPage Cost{TAB_Specs, 3};

  void OnLocationClick(int index);
  void OnFlowClick(int index);
  // The flow check; an empty box passes. Clears the check flag on failure.
  void CheckFlowEntry();

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  bool CheckFormData() override;
  void FillTypeLists() override;
  void ApplyHighlight(bool on) override;
  void EndTableEdits() override { Transient.EndEdits(); }
  // The cost choice and the transient page, which a database component does not carry.
  void XferTypeDataFromForm() override;
  ui::ControlArray<ui::OptionButton>* TransientOptions() override { return &Transient.OPT_ApplyTransient; }

 private:
  void ShowPipeLabels();
  void MarkTabs();
  bool flowPassed_ = true;
};
