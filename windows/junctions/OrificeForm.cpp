// OrificeForm: the orifice type, the flow area and the loss kinds of an orifice.
#include "windows/junctions/OrificeForm.h"

#include <cmath>
#include <cstddef>

#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/OUTPUT_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionLossCurve.h"
#include "model/junctions/JunctionLosses.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/TextCompare.h"
#include "windows/junctions/JctFormFields.h"

namespace {

// Edits an orifice junction and recalculates its loss factor as the geometry changes. ShowKindData
// copies the stored orifice into the controls and XferKindData copies the controls back. Between
// the two, changes to the flow area, its unit, the basis area or the exit setting lead to
// UpdateRatio, which shows the area ratios and, unless told not to, has UpdateLossFromGeometry
// fill in the loss of a standard orifice. The Loading flag marks values written by the code, so
// that handlers can tell them from the user's entries.
JctWindow::Frame OrificeFrame() {
  JctWindow::Frame f;
  f.name = "OrificeForm";
  f.caption = "Orifice Specifications";
  f.jctType = 12;
  f.pages = {"  &Loss Model  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "};
  // The page numbers count from 0 in the list above: 1 is Optional, 3 is Notes and 4 is Status.
  // Reordering the pages means changing these numbers too.
  f.optionalPage = 1;
  f.notesPage = 3;
  f.statusPage = 4;
  f.helpContext = 530;
  return f;
}

}  // namespace

// The numbers paired with the loss captions are the loss kinds, and they also index OPT_Loss:
// OnOrificeTypeClick selects 1 and disables 0, 2 and 3 for a standard orifice.
OrificeForm::OrificeForm(ui::Backend& backend)
    : LossComponentWindow(backend, OrificeFrame(),
                          {{0, "C&d (Discharge Coeff.)"}, {1, "K &Factor (Constant)"}, {2, "K Factor (Variabl&e)"}, {3, "&Resistance Curve"}},
                          "Enter Cur&ve Data...") {
  BTN_ScaleMultiplier.setCaption("Ca&lculate Multipliers");
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Stretch;
  FRM_OrificeType.setLayout(Column({OPT_OrificeType[0], Row({OPT_OrificeType[1], LBL_R_D, TXT_R_D}), OPT_OrificeType[2],
                                     Row({LBL_PipeGeometryHeader, LBL_PipeGeometry})}));
  FRM_OrificeDimensions.setLayout(Column({Row({OPT_FlowAreaType[0], OPT_FlowAreaType[1]}), Row({TXT_FlowArea, CMB_FlowAreaUnits}),
                                          ui::lay::Grid({{LBL_AreaRatioUpstreamHeader, LBL_AreaRatioUpstream},
                                                         {LBL_AreaRatioDownstreamHeader, LBL_AreaRatioDownstream}})}));
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits}, {LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame}});
  FRM_ExitOrifice.setLayout(Column({Row({OPT_BackPressureType[0], OPT_BackPressureType[1]}),
                                    Grid({{LBL_BackPressure, TXT_BackPressure, CMB_BackPressureUnits},
                                          {LBL_BackTemperature, TXT_BackTemperature, CMB_BackTemperatureUnits}})}));
  ArrangeWindow(elevation,
                LossPageLayout(Column({Row({FRM_OrificeType, FRM_OrificeDimensions}), Row({Column({CHK_ExitOrifice, Stretch()}), FRM_ExitOrifice})})),
                Column({}));
  CHK_ExitOrifice.Click = [this] { OnExitOrificeClick(); };
  // Type 1 gives the exit condition as a pressure, and the other type as a level in length units,
  // so the unit list is replaced at each choice. If no unit is selected after that, the first one
  // is taken.
  OPT_BackPressureType.Click = [this](int i) {
    if (i == 1) Units::FillPressureUnitsList(CMB_BackPressureUnits);
    else Units::FillLengthUnitsList(CMB_BackPressureUnits);
    if (CMB_BackPressureUnits.listIndex() < 0 && CMB_BackPressureUnits.listCount() > 0) CMB_BackPressureUnits.setListIndex(0);
    if (highlightOn_) RefreshHighlight();
  };
  OPT_OrificeType.Click = [this](int i) { OnOrificeTypeClick(i); };
  OPT_FlowAreaType.Click = [this](int i) { OnFlowAreaTypeClick(i); };
  TXT_FlowArea.LostFocus = [this] { OnFlowAreaLeft(); };
  CMB_FlowAreaUnits.Click = [this] {
    if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
    UpdateRatio();
  };
  // The flow area is checked again whenever the window becomes active (after the curve-fit
  // window or another window closed over it).
  Activate = [this] {
    // A blank area passes here. The check can clear entriesValid_ but never sets it, so a good
    // area does not cancel another entry's failure.
    if (Loading || CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty()) return;
    bool failed = false;
    CommonControls::ValidateNumericEntry(TXT_FlowArea, "Flow Area", 0, CommonControls::kLimitExcluded, 0, CommonControls::kNoMaximum, failed);
    if (failed) entriesValid_ = false;
  };
  GuardLossBox([this] { return OPT_OrificeType[2].value(); },
               "Standard losses cannot be modified. To enter a custom loss coefficient select the Custom type orifice.");
}

// FormJctObj must be set and must hold an orifice in slot 12, the type number given in
// OrificeFrame, since neither pointer is checked. The reference is writable although the method is
// const.
CJctOrifice& OrificeForm::Orifice() const { return *FormJctObj->TypedSlot<CJctOrifice>(12); }

int OrificeForm::StoredLossKind() const { return Orifice().LossType(); }
void OrificeForm::StoreLossKind(int kind) { Orifice().SetLossType(static_cast<std::int16_t>(kind)); }

// Controls that set defaults come before the stored values that replace them, and the ratios are
// worked out last, once every entry is in place.
void OrificeForm::ShowKindData() {
  CJctOrifice& o = Orifice();
  CommonControls::ClearOptionButtons(OPT_OrificeType);
  // A stored type outside 0 to 2 is shown as type 0, so one option is chosen in any case.
  OPT_OrificeType[o.OrificeType >= 0 && o.OrificeType <= 2 ? o.OrificeType : 0].setValue(true);
  // A negative R/D means that none was entered; XferKindData stores -1 for that, and the box stays
  // blank.
  TXT_R_D.setText(o.OrificeType == 1 && o.R_D >= 0.0f ? CommonNumbers::NumberToText(o.R_D) : std::string());
  CommonControls::ClearOptionButtons(OPT_FlowAreaType);
  // Without a unit the area is asked for as an area.
  OPT_FlowAreaType[o.FlowAreaType() == 1 && CommonStrings::IsTextSpecified(o.FlowAreaUnits()) ? 1 : 0].setValue(true);
  // The flow area is shown only in its own unit.
  const bool found = JctForm::SelectListedUnit(CMB_FlowAreaUnits, o.FlowAreaUnits());
  TXT_FlowArea.setText(found && o.FlowArea() > 0.0f ? CommonNumbers::NumberToText(o.FlowArea()) : std::string());
  Units::FillTemperatureUnitsList(CMB_BackTemperatureUnits);
  TXT_BackPressure.setText("");
  TXT_BackTemperature.setText("");
  CHK_ExitOrifice.setValue(o.ExitType() ? 1 : 0);
  // Called before the stored exit data are shown, because it selects the back pressure type from
  // the preferences. Run later, it would replace the junction's own type.
  OnExitOrificeClick();
  if (o.ExitType()) {
    CommonControls::ClearOptionButtons(OPT_BackPressureType);
    OPT_BackPressureType[o.BackPressureType == 1 ? 1 : 0].setValue(true);
    if (JctForm::SelectListedUnit(CMB_BackPressureUnits, o.BackPressureUnits))
      TXT_BackPressure.setText(CommonNumbers::NumberToText(o.BackPressure));
    if (OUTPUT::IsHeatTransferModel() && JctForm::SelectListedUnit(CMB_BackTemperatureUnits, o.BackTemperatureUnits))
      TXT_BackTemperature.setText(CommonNumbers::NumberToText(o.BackTemperature));
  }
  UpdateRatio();
}

// Applies the exit setting to the rest of the window. An exit orifice has no downstream pipe, so
// its outlet elevation is tied to the inlet and the exit conditions are opened for entry.
void OrificeForm::OnExitOrificeClick() {
  const bool exit = CHK_ExitOrifice.value() == 1;
  CommonControls::EnableContainerControls(*this, FRM_ExitOrifice, exit, false, true);
  if (exit) {
    CommonControls::ClearOptionButtons(OPT_BackPressureType);
    OPT_BackPressureType[COMPDATA::InputPrefs.HGLPressure != 0 ? 1 : 0].setValue(true);
    CHK_ElevationSame.setValue(1);
    CHK_ElevationSame.setEnabled(false);
    // Enabling the frame also enables the temperature controls, so they are switched off again
    // afterwards when the model has no heat transfer.
    if (!OUTPUT::IsHeatTransferModel()) {
      LBL_BackTemperature.setEnabled(false);
      CommonControls::SetTextBoxEnabled(TXT_BackTemperature, false);
      CMB_BackTemperatureUnits.setEnabled(false);
    }
  } else {
    TXT_BackPressure.setText("");
    CHK_ElevationSame.setEnabled(true);
  }
  UpdateRatio();
  // Only the label changes here. The junction still knows its pipes, so clearing the check box can
  // bring the downstream pipe's text back from it.
  if (CurrentJctIndex > 0 && exit) {
    LBL_ConnectedPipe[1].setCaption("None");
    LBL_ConnectedPipe[1].setEnabled(false);
    LBL_DownstreamPipe.setEnabled(false);
  } else if (CurrentJctIndex > 0) {
    LBL_ConnectedPipe[1].setCaption(Junction::ConnectedPipeTexts(*FormJctObj).second);
    LBL_ConnectedPipe[1].setEnabled(true);
    LBL_DownstreamPipe.setEnabled(true);
  }
  if (highlightOn_) RefreshHighlight();
}

// Copies the controls into the orifice. A blank entry is stored as a value that means "not given":
// -1 for R/D, and 0 with the unit "None" for the area, back pressure and temperature.
void OrificeForm::XferKindData() {
  CJctOrifice& o = Orifice();
  // An exit orifice keeps only the pipes the Workspace joins to it.
  if (CHK_ExitOrifice.value() == 1 && !ui::EqualNoCase(LBL_ConnectedPipe[0].caption(), "None")) FormJctObj->SetConnectedPipes(true);
  for (int i = 0; i <= 2; ++i)
    if (OPT_OrificeType[i].value()) o.OrificeType = static_cast<std::int16_t>(i);
  // Reads the type set by the loop above, so it has to follow it. R/D is kept for type 1 alone;
  // the other types store -1 even if the box holds text.
  o.R_D = o.OrificeType == 1 && !CommonStrings::TrimBlanks(TXT_R_D.text()).empty() ? BoxValue(TXT_R_D) : -1.0f;
  o.SetFlowAreaType(OPT_FlowAreaType[1].value() ? 1 : 0);
  const bool given = !CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty();
  o.SetFlowAreaUnits(given ? CMB_FlowAreaUnits.text() : std::string("None"));
  o.SetFlowArea(given ? BoxValue(TXT_FlowArea) : 0.0f);
  const bool exit = CHK_ExitOrifice.value() == 1;
  // The exit flag is stored as -1 for yes, so readers should test it against 0 and not compare it
  // with 1.
  o.SetExitType(exit ? -1 : 0);
  o.BackPressureType = exit && OPT_BackPressureType[0].value() ? 0 : 1;
  const bool back = exit && !CommonStrings::TrimBlanks(TXT_BackPressure.text()).empty();
  o.BackPressure = back ? BoxValue(TXT_BackPressure) : 0.0f;
  // The unit separates a blank box from an entered 0, since both store the value 0.
  o.BackPressureUnits = back ? CMB_BackPressureUnits.text() : std::string("None");
  const bool temperature = exit && OUTPUT::IsHeatTransferModel() && !CommonStrings::TrimBlanks(TXT_BackTemperature.text()).empty();
  o.BackTemperature = temperature ? BoxValue(TXT_BackTemperature) : 0.0f;
  o.BackTemperatureUnits = temperature ? CMB_BackTemperatureUnits.text() : std::string("None");
}

// Checks the area, then brings the ratios and the loss into line with it. Returns false when the
// area is refused, which CheckFields turns into an invalid window.
bool OrificeForm::OnFlowAreaLeft() {
  if (!CheckFlowAreaEntry(TXT_FlowArea, CMB_FlowAreaUnits, OPT_FlowAreaType[1].value(), "orifice", false, LBL_AreaRatioUpstream)) {
    // A refused area leaves no handbook loss behind; the ratios follow what the box now holds.
    if (!OPT_OrificeType[2].value()) {
      // The former flag is put back instead of false, because this method also runs during a load
      // and must not end that load's Loading state early.
      const bool was = Loading;
      Loading = true;
      TXT_Loss.setText("");
      Loading = was;
    }
    // The loss is left out here; recalculating it would fill the box that was just cleared.
    UpdateRatio(false);
    return false;
  }
  UpdateRatio();
  // Without an area a handbook orifice has a loss of 0.
  if (CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty() && !OPT_OrificeType[2].value()) {
    const bool was = Loading;
    Loading = true;
    // Written after UpdateRatio, which leaves the box blank when the upstream pipe is unknown or a
    // rounded orifice has no R/D.
    TXT_Loss.setText("0");
    Loading = was;
  }
  return true;
}

// Runs the entry checks, passing the same failed flag from one to the next. Boxes that the current
// choices disable, such as R/D for other orifice types, are skipped.
void OrificeForm::CheckFields(bool& failed) {
  using CommonControls::kLimitAllowed;
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  if (TXT_BackPressure.enabled()) {
    Junction::ValidatePressureEntry(TXT_BackPressure, CMB_BackPressureUnits, "Exit Pressure", failed);
    Junction::ValidateTemperatureEntry(TXT_BackTemperature, CMB_BackTemperatureUnits, failed);
  }
  CheckRestrictedArea(failed);
  CheckLossValue(failed, "Discharge Coefficent", false);
  ValidateInitialPressureEntry(failed);
  CheckInitialTemperature(failed);
  if (TXT_FlowArea.enabled()) {
    CheckNumber(TXT_FlowArea, "Flow Area", 0, kLimitExcluded, 0, kNoMaximum, failed);
    // The number check covers the area's range, while OnFlowAreaLeft also checks it as an orifice
    // area and refreshes the loss. Its refusal is recorded in entriesValid_, not in failed.
    if (!OnFlowAreaLeft()) entriesValid_ = false;
  }
  // R/D must be above 0 and may reach 0.5: 0 is refused, 0.5 is accepted and 0.51 is refused.
  if (TXT_R_D.enabled()) CheckNumber(TXT_R_D, "R/D Ratio", 0, kLimitExcluded, 0.5f, kLimitAllowed, failed);
  CheckDesignFactor(failed);
  CheckUserBaseArea(failed);
}

// The loss factor of a standard orifice is referred to the basis area, so a new basis changes its
// value even though the geometry is the same. How the change came about makes no difference here.
void OrificeForm::AfterBaseAreaChange(bool kindChosen, bool unitsClick) {
  (void)kindChosen;
  (void)unitsClick;
  UpdateRatio();
}

// Adds the orifice's own entries to the shared highlighting. What counts as required follows the
// current choices: R/D for type 1, exit conditions for an exit orifice, and a typed loss for the
// Custom type.
void OrificeForm::ApplyHighlight(bool on) {
  LossComponentWindow::ApplyHighlight(on);
  Paint(TXT_FlowArea, on, true);
  Paint(TXT_R_D, on, OPT_OrificeType[1].value());
  const bool exit = CHK_ExitOrifice.value() == 1;
  Paint(TXT_BackPressure, on, true, exit);
  Paint(TXT_BackTemperature, on, true, exit && OUTPUT::IsHeatTransferModel());
  const bool user = OPT_OrificeType[2].value();
  if (TXT_Loss.enabled()) Paint(TXT_Loss, on, user);
  // A handbook orifice needs the pipe that sizes it.
  for (ui::Label* label : {&LBL_PipeGeometry, &LBL_AreaRatioUpstream, &LBL_AreaRatioDownstream})
    PaintLabel(*label, on && !user && ui::EqualNoCase(label->caption(), "Undefined"));
  PaintLabel(LBL_BaseArea, on && !user);
}

// Type 0 is calculated as a sharp orifice, type 1 as a rounded one that also needs R/D, and type 2
// is Custom, where the user supplies the loss.
void OrificeForm::OnOrificeTypeClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  const bool user = index == 2;
  CommonControls::SetTextBoxEnabled(TXT_R_D, index == 1, true, index != 1);
  LBL_R_D.setEnabled(index == 1);
  // The two standard types take the handbook's constant loss factor.
  for (int k : {0, 2, 3})
    if (OPT_Loss.exists(k)) OPT_Loss[k].setEnabled(user);
  // The type goes into the junction at once, while the other entries wait for XferKindData. During
  // a load it is not written back.
  if (!Loading) Orifice().OrificeType = static_cast<std::int16_t>(index);
  if (index == 0) {
    if (!CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty()) {
      bool failed = false;
      CommonControls::ValidateNumericEntry(TXT_FlowArea, "Flow Area", 0, CommonControls::kLimitExcluded, 0, CommonControls::kNoMaximum, failed);
    } else {
      TXT_Loss.setText("");
    }
    // The constant K factor is selected before OnFlowAreaLeft calculates the loss that belongs in
    // its box.
    OPT_Loss[1].setValue(true);
    OnFlowAreaLeft();
  } else if (index == 1) {
    TXT_Loss.setText("");
    OPT_Loss[1].setValue(true);
    // Focus moves only when the user made the choice and the box can take it.
    if (!Loading && TXT_R_D.enabled() && TXT_R_D.visible()) TXT_R_D.setFocus();
    OnFlowAreaLeft();
  } else if (user) {
    // Going back to Custom applies the loss kind already chosen again, so its entry controls
    // return. A negative kind means none is chosen.
    if (const int kind = ChosenLossKind(); kind >= 0) OnLossClick(kind);
  }
  if (highlightOn_) RefreshHighlight();
}

void OrificeForm::OnFlowAreaTypeClick(int index) {
  // The unit is remembered because filling the list replaces its entries. It is selected again if
  // the new list has it; a length such as inches has no match among area units, and the first unit
  // is then taken if none is selected.
  const std::string units = CMB_FlowAreaUnits.text();
  if (index == 1) Units::FillDiameterUnitsList(CMB_FlowAreaUnits);
  else Units::FillAreaUnitsList(CMB_FlowAreaUnits);
  if (!CommonControls::SelectComboItemByText(CMB_FlowAreaUnits, units) && CMB_FlowAreaUnits.listIndex() < 0 && CMB_FlowAreaUnits.listCount() > 0)
    CMB_FlowAreaUnits.setListIndex(0);
  UpdateRatio();
  if (highlightOn_) RefreshHighlight();
}

// Each ratio is the orifice area over the pipe area, so 0.05 sq ft in a 0.2 sq ft pipe shows
// 0.25000. An area of 0 stands for unknown and shows "Undefined".
void OrificeForm::UpdateRatio(bool withLoss) {
  const float area = AreaSqFt(TXT_FlowArea, CMB_FlowAreaUnits, OPT_FlowAreaType[1].value());
  ShowAreaRatio(LBL_AreaRatioUpstream, area);
  const float upstream = UpstreamPipeAreaSqFt(), downstream = DownstreamAreaSqFt();
  LBL_AreaRatioDownstream.setCaption(downstream > 0.0f && area > 0.0f ? CommonNumbers::FormatPattern(area / downstream, "0.00000")
                                                                       : "Undefined");
  // Pipe areas within 1 percent count as equal: with 0.200 sq ft downstream, 0.201 upstream is
  // "Straight Pipe" and 0.205 is "Different Areas".
  if (upstream > 0.0f && downstream > 0.0f)
    LBL_PipeGeometry.setCaption(upstream < 0.99f * downstream || upstream > 1.01f * downstream ? "Different Areas" : "Straight Pipe");
  else
    LBL_PipeGeometry.setCaption("Undefined");
  if (withLoss) UpdateLossFromGeometry();
}

float OrificeForm::DownstreamAreaSqFt() const {
  // Open space is represented by a huge area, so the downstream ratio of an exit orifice shows as
  // 0.00000 and the geometry as "Different Areas" once the upstream pipe is known.
  if (CHK_ExitOrifice.value() == 1) return 1e10f;
  const std::int16_t index = FormJctObj ? FormJctObj->GetDownstreamPipeIndex() : 0;
  // Index 0 counts as no pipe, as does one past the end of the list. The result is then 0, which
  // callers read as unknown.
  const CPipe* down = index > 0 && static_cast<std::size_t>(index) < GLOBAL::PipeList.size() ? GLOBAL::PipeList[static_cast<std::size_t>(index)].get()
                                                                                             : nullptr;
  return down ? static_cast<float>(down->Area(0)) : 0.0f;
}

// Calculates the loss of a standard orifice from the two area ratios and writes it to the loss
// box. The Custom type returns at once, so the user's own value is kept.
void OrificeForm::UpdateLossFromGeometry() {
  const int type = OPT_OrificeType[0].value() ? 0 : OPT_OrificeType[1].value() ? 1 : 2;
  if (type == 2) return;
  const float area = AreaSqFt(TXT_FlowArea, CMB_FlowAreaUnits, OPT_FlowAreaType[1].value());
  const float upstream = UpstreamPipeAreaSqFt();
  const float downstream = DownstreamAreaSqFt();
  // The ratios as the window shows them, to five decimals.
  const auto rounded = [](double r) { return static_cast<float>(std::round(r * 100000.0) / 100000.0); };
  // Rounding makes the loss agree with the ratio on screen: 0.05 / 0.3 is used as 0.16667. A ratio
  // below 0.000005 becomes 0, which is why the tiny exit ratio below is not rounded.
  const float a = upstream > 0.0f ? rounded(area / upstream) : 0.0f;
  // An exit orifice discharges into open space: its downstream ratio is next to nothing, not 0.
  const float b = CHK_ExitOrifice.value() == 1 ? 1.0e-10f : downstream > 0.0f ? rounded(area / downstream) : 0.0f;
  const std::string rd = CommonStrings::TrimBlanks(TXT_R_D.text());
  // -1 stands for no result. It remains when the upstream pipe is unknown or a rounded orifice has
  // no R/D, and the loss box is then left blank.
  float k = -1.0f;
  if (upstream > 0.0f && (type == 0 || !rd.empty())) {
    // Referred to the basis area the window shows.
    const int at = CMB_BaseAreaType.listIndex();
    const float base = Junction::GetBaseAreaRatio(*FormJctObj, at >= 0 ? CMB_BaseAreaType.itemData(at) : 0, BoxValue(TXT_UserBaseArea),
                                                  CMB_UserBaseAreaUnits.text());
    // A ratio of 0, from a blank area or an unknown downstream pipe, gives a loss of 0 without
    // calling the loss formulas.
    if (a == 0.0f || b == 0.0f) k = 0.0f;
    else if (type == 0) k = Junction::CalcOrificeLossKSharp(a, b, base);
    else k = Junction::CalcOrificeLossKRounded(a, b, BoxValue(TXT_R_D), base);
  }
  const bool was = Loading;
  Loading = true;
  TXT_Loss.setText(k >= 0.0f ? CommonStrings::FormatNumberForDisplay(k, true) : std::string());
  Loading = was;
}
