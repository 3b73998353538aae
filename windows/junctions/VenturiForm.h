#pragma once
// VenturiForm ("Venturi Specifications"): the property window of a venturi junction: its loss
// model (discharge coefficient, constant or variable K, resistance curve) and its throat area
// with the ratio to the upstream pipe's area.
#include "windows/junctions/LossComponentWindow.h"

class CJctVenturi;

class VenturiForm : public LossComponentWindow {
 public:
  explicit VenturiForm(ui::Backend& backend);
  CJctVenturi& Venturi() const;

  ui::Frame FRM_VenturiDimensions{TAB_Specs.page(0), "FRM_VenturiDimensions", "Venturi Dimensions"};
  ui::Label LBL_FlowArea{FRM_VenturiDimensions, "LBL_FlowArea", "Flo&w Area:"};
  ui::TextBox TXT_FlowArea{FRM_VenturiDimensions, "TXT_FlowArea"};
  ui::ComboBox CMB_FlowAreaUnits{FRM_VenturiDimensions, "CMB_FlowAreaUnits"};
  ui::Label LBL_AreaRatioUpstreamHeader{FRM_VenturiDimensions, "LBL_AreaRatioUpstreamHeader", "Area Ratio, Venturi/Pipe:"};
  ui::Label LBL_AreaRatioUpstream{FRM_VenturiDimensions, "LBL_AreaRatioUpstream", "Unspecified"};

 protected:
  int StoredLossKind() const override;
  void StoreLossKind(int kind) override;
  void ShowKindData() override;
  void XferKindData() override;
  void CheckFields(bool& failed) override;
  ui::TextBox* FlowAreaBox() override { return &TXT_FlowArea; }
  ui::ComboBox* FlowAreaUnitsBox() override { return &CMB_FlowAreaUnits; }
  void ApplyHighlight(bool on) override;

 private:
  // The flow area's unit chosen: the database list let go, the area held to the upstream pipe's.
  void OnFlowAreaUnitsClick();
  void UpdateRatio();
};
