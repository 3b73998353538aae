#pragma once
// BranchForm ("Branch Specifications"): the property window of a branch junction: the loss
// factors and connection heights of its pipes, the time tables of its flow source or sink, the
// optional data (initial guesses, design factor, special condition, the flow source or sink with
// its temperature), the cost choice, the notes and the status list.
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/JctWindow.h"

class CJctBranch;

class BranchForm : public JctWindow {
 public:
  explicit BranchForm(ui::Backend& backend);
  ~BranchForm() override;
  CJctBranch& Branch() const;

  JctForm::PipeLossPage Losses{TAB_Specs.page(0)};
  JctTransientPage Transient{*this, TAB_Specs.page(1)};
  ui::CheckBox CHK_ImposedFlow{TAB_Specs.page(2), "CHK_ImposedFlow", "Flow Source or Sink"};
  ui::Frame FRM_Flow{TAB_Specs.page(2), "FRM_Flow", ""};
  ui::ControlArray<ui::OptionButton> OPT_Flow{FRM_Flow, "OPT_Flow", {"Volumetric Flow Rate", "Mass Flow Rate"}};
  ui::Label LBL_Flow{FRM_Flow, "LBL_Flow", "Source/Sin&k Flow Rate (+ = In / - = Out):"};
  ui::TextBox TXT_Flow{FRM_Flow, "TXT_Flow"};
  ui::ComboBox CMB_FlowUnits{FRM_Flow, "CMB_FlowUnits"};
  ui::Label LBL_BoundaryTemperature{FRM_Flow, "LBL_BoundaryTemperature", "Source/Sin&k Temperature:"};
  ui::TextBox TXT_BoundaryTemperature{FRM_Flow, "TXT_BoundaryTemperature"};
  ui::ComboBox CMB_BoundaryTemperatureUnits{FRM_Flow, "CMB_BoundaryTemperatureUnits"};
  JctForm::CostPage Cost{TAB_Specs, 3};
  ui::Label LBL_NeededPipes{*this, "LBL_NeededPipes", "At least two connecting pipes are needed."};

  void OnImposedFlowClick();
  void OnFlowClick(int index);

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  bool CheckFormData() override;
  void FillTypeLists() override;
  void ApplyHighlight(bool on) override;
  void EndTableEdits() override;
  // The cost choice and the transient page stay the window's when a database component is applied.
  void XferTypeDataFromForm() override;
  ui::ControlArray<ui::OptionButton>* TransientOptions() override { return &Transient.OPT_ApplyTransient; }
  bool NextOfAnyTypeOnShift() const override { return true; }
  // The loss factors and heights go with the pipes: the Same As window needs the pipe list.
  std::int16_t SameAsHandOverLevel() const override { return 1; }

 private:
  void MarkTabs();
};
