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
  // The labels of the data boxes 0 to 6 (ThermalLabel).
  ui::Label LBL_HeatRate{FRM_Thermal, "LBL_HeatRate", "Heat Flow Into &System:      (+ = In / - = Out)"};
  ui::Label LBL_SecondArea{FRM_Thermal, "LBL_SecondArea", "Heat T&ransfer Area:"};
  ui::Label LBL_SecondConvCoefficient{FRM_Thermal, "LBL_SecondConvCoefficient", "Overall Heat Tra&nsfer Coefficient:"};
  ui::Label LBL_SecondFlowRate{FRM_Thermal, "LBL_SecondFlowRate", "Flo&w Rate:"};
  ui::Label LBL_SecondSpecificHeat{FRM_Thermal, "LBL_SecondSpecificHeat", "Speci&fic Heat:"};
  ui::Label LBL_SecondInletTemp{FRM_Thermal, "LBL_SecondInletTemp", "&Inlet Temperature:"};
  ui::Label LBL_ControlTemp{FRM_Thermal, "LBL_ControlTemp", "Controll&ed Outlet Temperature:"};
  ui::ControlArray<ui::TextBox> TXT_Thermal{FRM_Thermal, "TXT_Thermal", 7};
  ui::ControlArray<ui::ComboBox> CMB_ThermalUnits{FRM_Thermal, "CMB_ThermalUnits", 7};
  ui::Label LBL_Secondary{FRM_Thermal, "LBL_Secondary", "Secondary Fluid Data:"};
  ui::CommandButton BTN_HeatRateConstants{TAB_Specs.page(1), "BTN_HeatRateConstants", "Enter Cur&ve Data..."};
  ui::TabbedDialog TAB_HeatRateCurve{TAB_Specs.page(1), "TAB_HeatRateCurve", {"  &Graph  ", "  Parameter&s and Constants   "}};
  ui::Graph GRA_HeatRateCurve{TAB_HeatRateCurve.page(0), "GRA_HeatRateCurve"};
  ui::Label LBL_HeatRateMaxAxis{TAB_HeatRateCurve.page(0), "LBL_HeatRateMaxAxis", "Max &X-Axis Value:"};
  ui::TextBox TXT_HeatRateMaxAxisValue{TAB_HeatRateCurve.page(0), "TXT_HeatRateMaxAxisValue"};
  ui::CommandButton BTN_HeatRateUpdateGraph{TAB_HeatRateCurve.page(0), "BTN_HeatRateUpdateGraph", "&Update Graph"};
  ui::FlexGrid GRD_HeatRateConstants{TAB_HeatRateCurve.page(1), "GRD_HeatRateConstants"};
  ui::Image IMG_HeatRateEquation{TAB_HeatRateCurve.page(1), "IMG_HeatRateEquation"};

  // ---- Loss Model page: the tube bundle of the loss kind "Tube Configuration" ----
  ui::Frame FRM_TubeMaterial{TAB_Specs.page(0), "FRM_TubeMaterial", "Exchanger Tubes"};
  ui::Label LBL_Material{FRM_TubeMaterial, "LBL_Material", "Mate&rial:"};
  ui::ComboBox CMB_Material{FRM_TubeMaterial, "CMB_Material"};
  ui::Label LBL_Size{FRM_TubeMaterial, "LBL_Size", "Si&ze:"};
  ui::ComboBox CMB_Size{FRM_TubeMaterial, "CMB_Size"};
  ui::Label LBL_Type{FRM_TubeMaterial, "LBL_Type", "T&ype:"};
  ui::ComboBox CMB_Type{FRM_TubeMaterial, "CMB_Type"};
  ui::Label LBL_InnerDiameter{FRM_TubeMaterial, "LBL_InnerDiameter", "Inner &Dia.:"};
  ui::TextBox TXT_InnerDiameter{FRM_TubeMaterial, "TXT_InnerDiameter"};
  ui::ComboBox CMB_InnerDiameterUnits{FRM_TubeMaterial, "CMB_InnerDiameterUnits"};
  ui::Label LBL_Length{FRM_TubeMaterial, "LBL_Length", "Tube Length:"};
  ui::TextBox TXT_Length{FRM_TubeMaterial, "TXT_Length"};
  ui::ComboBox CMB_LengthUnits{FRM_TubeMaterial, "CMB_LengthUnits"};
  ui::Label LBL_PerPass{FRM_TubeMaterial, "LBL_PerPass", "per pass"};
  ui::Label LBL_NumTubes{FRM_TubeMaterial, "LBL_NumTubes", "Total # Tubes:"};
  ui::TextBox TXT_NumTubes{FRM_TubeMaterial, "TXT_NumTubes"};
  ui::Label LBL_NumPasses{FRM_TubeMaterial, "LBL_NumPasses", "Number of Passes:"};
  ui::TextBox TXT_NumPasses{FRM_TubeMaterial, "TXT_NumPasses"};
  ui::Label LBL_PctBlocked{FRM_TubeMaterial, "LBL_PctBlocked", "Blocked Tubes:"};
  ui::TextBox TXT_PctBlocked{FRM_TubeMaterial, "TXT_PctBlocked"};
  ui::Label LBL_PctBlockedUnits{FRM_TubeMaterial, "LBL_PctBlockedUnits", "%"};
  ui::Label LBL_ScaleFactor{FRM_TubeMaterial, "LBL_ScaleFactor", "Scale Factor:"};
  ui::TextBox TXT_ScaleFactor{FRM_TubeMaterial, "TXT_ScaleFactor"};
  ui::Label LBL_ScaleFactorUnits{FRM_TubeMaterial, "LBL_ScaleFactorUnits", "%"};
  ui::Label LBL_AddLoss{FRM_TubeMaterial, "LBL_AddLoss", "Additional Loss (K):"};
  ui::TextBox TXT_AddLoss{FRM_TubeMaterial, "TXT_AddLoss"};
  ui::Frame FRM_Friction{TAB_Specs.page(0), "FRM_Friction", "Fr&iction Model"};
  ui::Frame FRM_FrictionDatabase{FRM_Friction, "FRM_FrictionDatabase", "Data Set"};
  ui::ControlArray<ui::OptionButton> OPT_FrictionDatabase{FRM_FrictionDatabase, "OPT_FrictionDatabase", {"Unspecified", ""}};
  ui::ComboBox CMB_FrictionDatabase{FRM_FrictionDatabase, "CMB_FrictionDatabase"};
  ui::ComboBox CMB_FrictionType{FRM_Friction, "CMB_FrictionType"};
  ui::TextBox TXT_Friction{FRM_Friction, "TXT_Friction"};
  ui::ComboBox CMB_FrictionUnits{FRM_Friction, "CMB_FrictionUnits"};
  ui::CommandButton BTN_LoadDefaultFrictionDataSet{FRM_Friction, "BTN_LoadDefaultFrictionDataSet", "Load D&efault"};

  // ---- Optional page ----
  ui::Label LBL_DesignFactorHeatTransfer{FRM_Design, "LBL_DesignFactorHeatTransfer", "Junction Heat Trans&fer:"};
  ui::TextBox TXT_DesignFactorHeatTransfer{FRM_Design, "TXT_DesignFactorHeatTransfer"};

  // The heat-rate curve display: 0 everything, 1 the grid, 2 the graph, 3 the equation picture.
  void ShowHeatRateCurve(int part);

 protected:
  int StoredLossKind() const override;
  std::string MultiplierBaseName() const override { return "cost"; }
  void StoreLossKind(int kind) override;
  void ShowKindData() override;
  void XferKindData() override;
  void CheckFields(bool& failed) override;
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
  // The heat-rate grid's editing: parameter and unit rows by drop-down list, constants typed.
  void OnHeatRateGridBeforeEdit(int row, int col, bool& cancel);
  void OnHeatRateGridValidate(int row, bool& cancel);
  void OnHeatRateGridAfterEdit(int row);
  // The X-Y points of the heat-rate curve: the window's edited set, else the model's set the
  // exchanger names; null when neither.
  const CRawDataSet* HeatRateDataSet() const;
  int ChosenModel() const;
  // The label of data box 0 to 6.
  ui::Label& ThermalLabel(int box);
  std::int16_t storedLink_ = -1;
  // The heat-rate curve set the model junction names, as the window found it.
  std::string storedHeatRateKey_;
  void FillThermalUnits();
  // ---- tube configuration ----
  ui::Layout TubeColumn();
  void WireTubeControls();
  void SelectDefaultTubeMaterial();
  bool IsTubeMaterialChosen() const;
  void FillTubeSizeList();
  void FillTubeTypeList();
  void FillFrictionDataSetList();
  void OnTubeMaterialClick();
  void OnTubeSizeClick();
  void OnTubeTypeClick();
  void OnFrictionSourceClick(int index);
  void OnFrictionDataSetClick();
  void OnFrictionTypeClick();
  void OnInnerDiameterChange();
  void OnFrictionLostFocus();
  // The library's tube type chosen in the three lists; null when the choice is incomplete.
  const class CPipeType* ChosenTubeType() const;
  void ShowTubeData();
  void ShowTubeFriction(bool withIdentity, bool useDataSet);
  void XferTubeDataFromForm();
  void XferTubeFrictionFromForm(bool withIdentity);
  void CheckTubeData(bool& failed);
  bool tubeEntriesValid_ = true;
};
