#pragma once
// JetPumpForm ("Jet Pump Specifications"): the property window of a jet pump, a junction between
// a suction (upstream) and a discharge (downstream) pipe into which a supply stream is injected.
// Its first page holds the supply stream (head or pressure, volumetric or mass flow, and in
// heat-transfer models its temperature) and the pump's characteristic as three numbers: the
// pressure ratio at zero flow ratio, the pressure ratio at the largest flow ratio and that flow
// ratio. Then the optional data (with the closed condition and the design factor), the cost
// choice, the notes and the status list.
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctWindow.h"

class CJctJetPump;

class JetPumpForm : public JctWindow {
 public:
  explicit JetPumpForm(ui::Backend& backend);
  CJctJetPump& JetPump() const;

  // ---- Jet Pump Model page ----
  ui::Frame FRM_SupplyPressure{TAB_Specs.page(0), "FRM_SupplyPressure", "Supply Pressure"};
  ui::ControlArray<ui::OptionButton> OPT_SupplyPressureType{FRM_SupplyPressure, "OPT_SupplyPressureType", {"Hea&d (HGL)", "Pressu&re"}};
  ui::TextBox TXT_SupplyPressure{FRM_SupplyPressure, "TXT_SupplyPressure"};
  ui::ComboBox CMB_SupplyPressureUnits{FRM_SupplyPressure, "CMB_SupplyPressureUnits"};
  ui::Frame FRM_SupplyFLow{TAB_Specs.page(0), "FRM_SupplyFLow", "Supply Flow Rate"};
  ui::ControlArray<ui::OptionButton> OPT_SupplyFlowType{FRM_SupplyFLow, "OPT_SupplyFlowType", {"Volum&etric", "&Mass"}};
  ui::TextBox TXT_SupplyFlow{FRM_SupplyFLow, "TXT_SupplyFlow"};
  ui::ComboBox CMB_SupplyFlowUnits{FRM_SupplyFLow, "CMB_SupplyFlowUnits"};
  ui::Frame FRM_Temp{TAB_Specs.page(0), "FRM_Temp", "Suppl&y Temperature"};
  ui::TextBox TXT_SupplyTemp{FRM_Temp, "TXT_SupplyTemp"};
  ui::ComboBox CMB_SupplyTempUnits{FRM_Temp, "CMB_SupplyTempUnits"};
  ui::Label LBL_PZeroFlow{TAB_Specs.page(0), "LBL_PZeroFlow", "Pressure Ratio at &Zero Flow:"};
  ui::TextBox TXT_PZeroFlow{TAB_Specs.page(0), "TXT_PZeroFlow"};
  ui::Label LBL_PMaxFlow{TAB_Specs.page(0), "LBL_PMaxFlow", "Pressure Ratio at Ma&x Flow Ratio:"};
  ui::TextBox TXT_PMaxFlow{TAB_Specs.page(0), "TXT_PMaxFlow"};
  ui::Label LBL_MaxFlow{TAB_Specs.page(0), "LBL_MaxFlow", "Max &Flow Ratio:"};
  ui::TextBox TXT_MaxFlow{TAB_Specs.page(0), "TXT_MaxFlow"};
  ui::Image IMG_JetPump{TAB_Specs.page(0), "IMG_JetPump"};
  ui::Image IMG_Flow{TAB_Specs.page(0), "IMG_Flow"};
  ui::Image IMG_Pressure{TAB_Specs.page(0), "IMG_Pressure"};

  JctForm::CostPage Cost{TAB_Specs, 2};

  // The "Optional" page's picture: a design factor other than 1 or the closed condition.
  void MarkOptionalTab();

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  void XferTypeDataFromForm() override;
  bool CheckFormData() override;
  void FillTypeLists() override;
  void ApplyHighlight(bool on) override;

 private:
  void OnSupplyPressureTypeClick(int index);
  void OnSupplyFlowTypeClick(int index);
};
