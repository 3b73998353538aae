// OrificeForm: the orifice type, the flow area and the loss kinds of an orifice.
#include "windows/junctions/OrificeForm.h"

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/JunctionWindowCommon.h"

namespace {

JctWindow::Frame OrificeFrame() {
  JctWindow::Frame f;
  f.name = "OrificeForm";
  f.caption = "Orifice Specifications";
  f.jctType = 12;
  f.pages = {"  &Loss Model  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "};
  f.optionalPage = 1;
  f.notesPage = 3;
  f.statusPage = 4;
  f.helpContext = 530;
  return f;
}

}  // namespace

OrificeForm::OrificeForm(ui::Backend& backend)
    : LossComponentWindow(backend, OrificeFrame(),
                          {{0, "C&d (Discharge Coeff.)"}, {1, "K &Factor (Constant)"}, {2, "K Factor (Variabl&e)"}, {3, "&Resistance Curve"}},
                          "Enter Cur&ve Data...") {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Stretch;
  FRM_OrificeType.setLayout(Column({OPT_OrificeType[0], Row({OPT_OrificeType[1], LBL_R_D, TXT_R_D}), OPT_OrificeType[2]}));
  FRM_OrificeDimensions.setLayout(Column({Row({OPT_FlowAreaType[0], OPT_FlowAreaType[1]}), Row({TXT_FlowArea, CMB_FlowAreaUnits}),
                                          Row({LBL_AreaRatioUpstreamHeader, LBL_AreaRatioUpstream})}));
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits}, {LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame}});
  ArrangeWindow(elevation, LossPageLayout(Column({FRM_OrificeType, FRM_OrificeDimensions})), Column({}));
  OPT_OrificeType.Click = [this](int i) { OnOrificeTypeClick(i); };
  OPT_FlowAreaType.Click = [this](int i) { OnFlowAreaTypeClick(i); };
  TXT_FlowArea.LostFocus = [this] {
    if (CheckFlowAreaEntry(TXT_FlowArea, CMB_FlowAreaUnits, OPT_FlowAreaType[1].value(), "orifice", false, LBL_AreaRatioUpstream)) UpdateRatio();
  };
  CMB_FlowAreaUnits.Click = [this] { UpdateRatio(); };
  // The flow area is checked again whenever the window becomes active (after the curve-fit
  // window or another window closed over it).
  Activate = [this] {
    if (Loading || CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty()) return;
    bool failed = false;
    CommonControls::ValidateNumericEntry(TXT_FlowArea, "Flow Area", 0, CommonControls::kLimitExcluded, 0, CommonControls::kNoMaximum, failed);
  };
  GuardLossBox([this] { return OPT_OrificeType[2].value(); },
               "Standard losses cannot be modified. To enter a custom loss coefficient select the Custom type orifice.");
}

CJctOrifice& OrificeForm::Orifice() const { return *FormJctObj->TypedSlot<CJctOrifice>(12); }

int OrificeForm::StoredLossKind() const { return Orifice().LossType(); }
void OrificeForm::StoreLossKind(int kind) { Orifice().SetLossType(static_cast<std::int16_t>(kind)); }

void OrificeForm::ShowKindData() {
  CJctOrifice& o = Orifice();
  CommonControls::ClearOptionButtons(OPT_OrificeType);
  OPT_OrificeType[o.OrificeType >= 0 && o.OrificeType <= 2 ? o.OrificeType : 0].setValue(true);
  TXT_R_D.setText(o.R_D > 0.0f ? CommonNumbers::NumberToText(o.R_D) : std::string());
  CommonControls::ClearOptionButtons(OPT_FlowAreaType);
  OPT_FlowAreaType[o.FlowAreaType() == 1 ? 1 : 0].setValue(true);
  CommonControls::SelectComboItemByText(CMB_FlowAreaUnits, o.FlowAreaUnits());
  TXT_FlowArea.setText(o.FlowArea() > 0.0f && CommonStrings::IsTextSpecified(o.FlowAreaUnits()) ? CommonNumbers::NumberToText(o.FlowArea())
                                                                                               : std::string());
  UpdateRatio();
}

void OrificeForm::XferKindData() {
  CJctOrifice& o = Orifice();
  for (int i = 0; i <= 2; ++i)
    if (OPT_OrificeType[i].value()) o.OrificeType = static_cast<std::int16_t>(i);
  o.R_D = o.OrificeType == 1 && !CommonStrings::TrimBlanks(TXT_R_D.text()).empty() ? BoxValue(TXT_R_D) : -1.0f;
  o.SetFlowAreaType(OPT_FlowAreaType[1].value() ? 1 : 0);
  const bool given = !CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty();
  o.SetFlowAreaUnits(given ? CMB_FlowAreaUnits.text() : std::string("None"));
  o.SetFlowArea(given ? BoxValue(TXT_FlowArea) : 0.0f);
}

void OrificeForm::CheckKindData(bool& failed) {
  CheckNumber(TXT_FlowArea, OPT_FlowAreaType[1].value() ? "Flow Diameter" : "Flow Area", 0, CommonControls::kLimitExcluded, 0,
              CommonControls::kNoMaximum, failed);
  if (OPT_OrificeType[1].value()) CheckNumber(TXT_R_D, "R/D Ratio", 0, CommonControls::kLimitExcluded, 0.5f, CommonControls::kLimitAllowed, failed);
}

void OrificeForm::ApplyHighlight(bool on) {
  LossComponentWindow::ApplyHighlight(on);
  Paint(TXT_FlowArea, on, true);
  Paint(TXT_R_D, on, true, OPT_OrificeType[1].value());
}

void OrificeForm::OnOrificeTypeClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  const bool user = index == 2;
  CommonControls::SetTextBoxEnabled(TXT_R_D, index == 1, true, index != 1);
  LBL_R_D.setEnabled(index == 1);
  for (int k : {2, 3})
    if (OPT_Loss.exists(k)) OPT_Loss[k].setEnabled(user);
  if (!user && !Loading && (OPT_Loss[2].value() || OPT_Loss[3].value())) OPT_Loss[1].setValue(true);
  if (!Loading) Orifice().OrificeType = static_cast<std::int16_t>(index);
  if (highlightOn_) RefreshHighlight();
}

void OrificeForm::OnFlowAreaTypeClick(int index) {
  const std::string units = CMB_FlowAreaUnits.text();
  if (index == 1) Units::FillDiameterUnitsList(CMB_FlowAreaUnits);
  else Units::FillAreaUnitsList(CMB_FlowAreaUnits);
  if (!CommonControls::SelectComboItemByText(CMB_FlowAreaUnits, units) && CMB_FlowAreaUnits.listIndex() < 0 && CMB_FlowAreaUnits.listCount() > 0)
    CMB_FlowAreaUnits.setListIndex(0);
  UpdateRatio();
  if (highlightOn_) RefreshHighlight();
}

void OrificeForm::UpdateRatio() { ShowAreaRatio(LBL_AreaRatioUpstream, AreaSqFt(TXT_FlowArea, CMB_FlowAreaUnits, OPT_FlowAreaType[1].value())); }
