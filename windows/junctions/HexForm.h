#pragma once
// HexForm ("Heat Exchanger Specifications"): the property window of a heat exchanger junction:
// its flow loss (constant K, K curve, resistance curve) and, in a model with heat transfer, its
// thermal model: a heat flow into the fluid, a secondary fluid exchanger or a link to another
// exchanger, a controlled outlet temperature, temperature rise or enthalpy rise, or a heat flow
// against the flow rate given as a curve.
#include <array>
#include <memory>

#include "windows/junctions/LossComponentWindow.h"

class CJctHeatExch;

class HexForm : public LossComponentWindow {
 public:
  explicit HexForm(ui::Backend& backend);
  ~HexForm() override;
  CJctHeatExch& Exchanger() const;

  // The temporary heat-rate curve data; null until the curve-fit window made one.
  std::shared_ptr<CRawDataSet> TempHeatRawDataObj;
  std::int16_t TempHeatRawDataOverwrite = 0;
  std::string RawDataHeatFileName = "None";

  // ---- Thermal Data page ----
  ui::Frame FRM_Thermal{TAB_Specs.page(1), "FRM_Thermal", "Thermal Data"};
  ui::Label LBL_ThermalModel{FRM_Thermal, "LBL_ThermalModel", "Thermal Model:"};
  ui::ComboBox CMB_HeatExchangerType{FRM_Thermal, "CMB_HeatExchangerType"};
  ui::CheckBox CHK_HeatTransferSecondary{FRM_Thermal, "CHK_HeatTransferSecondary", "Link to Heat Exchanger:"};
  ui::ComboBox CMB_HeatTransferSecondary{FRM_Thermal, "CMB_HeatTransferSecondary"};
  ui::ControlArray<ui::Label> LBL_Thermal{FRM_Thermal, "LBL_Thermal",
                                          {"Heat Flow Into &System:      (+ = In / - = Out)", "Heat T&ransfer Area:",
                                           "Overall Heat Tra&nsfer Coefficient:", "Flo&w Rate:", "Speci&fic Heat:", "&Inlet Temperature:",
                                           "Controll&ed Outlet Temperature:"}};
  ui::ControlArray<ui::TextBox> TXT_Thermal{FRM_Thermal, "TXT_Thermal", 7};
  ui::ControlArray<ui::ComboBox> CMB_ThermalUnits{FRM_Thermal, "CMB_ThermalUnits", 7};
  ui::Label LBL_Secondary{FRM_Thermal, "LBL_Secondary", "Secondary Fluid Data:"};
  ui::CommandButton BTN_HeatRateConstants{TAB_Specs.page(1), "BTN_HeatRateConstants", "Enter Cur&ve Data..."};
  ui::TabbedDialog TAB_HeatRateCurve{TAB_Specs.page(1), "TAB_HeatRateCurve", {"  &Graph  ", "  Parameter&s and Constants   "}};
  ui::Graph GRA_HeatRateCurve{TAB_HeatRateCurve.page(0), "GRA_HeatRateCurve"};
  ui::Label LBL_HeatRateMaxAxis{TAB_HeatRateCurve.page(0), "LBL_HeatRateMaxAxis", "Max &X-Axis Value:"};
  ui::TextBox TXT_HeatRateMaxAxisValue{TAB_HeatRateCurve.page(0), "TXT_HeatRateMaxAxisValue"};
  ui::FlexGrid GRD_HeatRateConstants{TAB_HeatRateCurve.page(1), "GRD_HeatRateConstants"};
  ui::Image IMG_HeatRateEquation{TAB_HeatRateCurve.page(1), "IMG_HeatRateEquation"};

  // ---- Optional page ----
  ui::Label LBL_DesignFactorHeatTransfer{FRM_Design, "LBL_DesignFactorHeatTransfer", "Junction Heat Trans&fer:"};
  ui::TextBox TXT_DesignFactorHeatTransfer{FRM_Design, "TXT_DesignFactorHeatTransfer"};

  // The heat-rate curve display: 0 everything, 1 the grid, 2 the graph, 3 the equation picture.
  void ShowHeatRateCurve(int part);

 protected:
  int StoredLossKind() const override;
  void StoreLossKind(int kind) override;
  void ShowKindData() override;
  void XferKindData() override;
  void CheckKindData(bool& failed) override;
  void ApplyHighlight(bool on) override;
  void AfterLossKindClick(int kind) override;
  bool AskExtraRawData() override;
  void SaveExtraRawData() override;
  void AfterStore(CJctCommon& modelJct) override;
  void DiscardTempData() override;
  ui::CommandButton& FlashingButton() override { return TAB_Specs.tab() == 1 ? BTN_HeatRateConstants : BTN_Constants; }
  void RestFlashingButtons() override {
    BTN_Constants.setBackColor(ui::kButtonFace);
    BTN_HeatRateConstants.setBackColor(ui::kButtonFace);
  }

 private:
  void OnThermalModelClick();
  void OnLinkClick();
  void BTN_HeatRateConstants_Click();
  int ChosenModel() const;
  std::int16_t storedLink_ = -1;
  void FillThermalUnits();
};
