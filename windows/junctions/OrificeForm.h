#pragma once
// OrificeForm ("Orifice Specifications"): the property window of an orifice junction. Its loss
// model page adds the orifice type (sharp-edged and round-edged orifices take a handbook loss,
// a user-specified orifice any loss model) and the orifice's flow area, given as an area or a
// diameter, with its ratio to the upstream pipe's area.
#include "windows/junctions/LossComponentWindow.h"

class CJctOrifice;

class OrificeForm : public LossComponentWindow {
 public:
  explicit OrificeForm(ui::Backend& backend);
  CJctOrifice& Orifice() const;

  ui::Frame FRM_OrificeType{TAB_Specs.page(0), "FRM_OrificeType", "Orifice Type"};
  ui::ControlArray<ui::OptionButton> OPT_OrificeType{FRM_OrificeType, "OPT_OrificeType", {"Sharp-Ed&ged", "Rou&nd-Edged", "&User Specified"}};
  ui::Label LBL_R_D{FRM_OrificeType, "LBL_R_D", "r/D:"};
  ui::TextBox TXT_R_D{FRM_OrificeType, "TXT_R_D"};
  ui::Frame FRM_OrificeDimensions{TAB_Specs.page(0), "FRM_OrificeDimensions", "Orifice Dimensions"};
  ui::ControlArray<ui::OptionButton> OPT_FlowAreaType{FRM_OrificeDimensions, "OPT_FlowAreaType", {"A&rea", "D&iameter"}};
  ui::TextBox TXT_FlowArea{FRM_OrificeDimensions, "TXT_FlowArea"};
  ui::ComboBox CMB_FlowAreaUnits{FRM_OrificeDimensions, "CMB_FlowAreaUnits"};
  // Shown in the type frame, whose last row is free.
  ui::Label LBL_PipeGeometryHeader{FRM_OrificeType, "LBL_PipeGeometryHeader", "Connecting Pipe Geometry:"};
  ui::Label LBL_PipeGeometry{FRM_OrificeType, "LBL_PipeGeometry", "Unspecified"};
  ui::Label LBL_AreaRatioUpstreamHeader{FRM_OrificeDimensions, "LBL_AreaRatioUpstreamHeader", "Area Ratio, Orifice/Upstream:"};
  ui::Label LBL_AreaRatioUpstream{FRM_OrificeDimensions, "LBL_AreaRatioUpstream", "Undefined"};
  ui::Label LBL_AreaRatioDownstreamHeader{FRM_OrificeDimensions, "LBL_AreaRatioDownstreamHeader", "Area Ratio, Orifice/Downstream:"};
  ui::Label LBL_AreaRatioDownstream{FRM_OrificeDimensions, "LBL_AreaRatioDownstream", "Unspecified"};
  ui::CheckBox CHK_ExitOrifice{TAB_Specs.page(0), "CHK_ExitOrifice", "E&xit Orifice (optional)"};
  ui::Frame FRM_ExitOrifice{TAB_Specs.page(0), "FRM_ExitOrifice", ""};
  ui::ControlArray<ui::OptionButton> OPT_BackPressureType{FRM_ExitOrifice, "OPT_BackPressureType", {"H&ead (HGL)", "Pre&ssure"}};
  ui::Label LBL_BackPressure{FRM_ExitOrifice, "LBL_BackPressure", "Ex&it Pressure:"};
  ui::TextBox TXT_BackPressure{FRM_ExitOrifice, "TXT_BackPressure"};
  ui::ComboBox CMB_BackPressureUnits{FRM_ExitOrifice, "CMB_BackPressureUnits"};
  ui::Label LBL_BackTemperature{FRM_ExitOrifice, "LBL_BackTemperature", "Ex&it Temperature:"};
  ui::TextBox TXT_BackTemperature{FRM_ExitOrifice, "TXT_BackTemperature"};
  ui::ComboBox CMB_BackTemperatureUnits{FRM_ExitOrifice, "CMB_BackTemperatureUnits"};

 protected:
  int StoredLossKind() const override;
  void StoreLossKind(int kind) override;
  void ShowKindData() override;
  void XferKindData() override;
  void CheckFields(bool& failed) override;
  void AfterComponentShown() override { OnFlowAreaLeft(); }
  void AfterBaseAreaChange(bool kindChosen, bool unitsClick) override;
  ui::TextBox* FlowAreaBox() override { return &TXT_FlowArea; }
  ui::ComboBox* FlowAreaUnitsBox() override { return &CMB_FlowAreaUnits; }
  void ApplyHighlight(bool on) override;
  void AfterShowData() override { UpdateLossFromGeometry(); }

 private:
  void OnOrificeTypeClick(int index);
  void OnFlowAreaTypeClick(int index);
  void OnExitOrificeClick();
  // The area ratios and the pipe geometry, then (withLoss) the handbook loss they give.
  void UpdateRatio(bool withLoss = true);
  // The flow area checked as the user leaves it; false when refused.
  bool OnFlowAreaLeft();
  // The downstream pipe's flow area in square feet (open space for an exit orifice); 0 without one.
  float DownstreamAreaSqFt() const;
  // The handbook loss factor of a sharp-edged or round-edged orifice shown in the loss box.
  void UpdateLossFromGeometry();
};
