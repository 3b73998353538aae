// VenturiForm: the throat area and the loss kinds of a venturi.
#include "windows/junctions/VenturiForm.h"

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctVenturi.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "windows/junctions/JctFormFields.h"

namespace {

// The page indices count from 0 into the pages list, so a page added or moved there shifts
// optionalPage, notesPage and statusPage with it. Type 13 is also the slot that Venturi() asks
// for.
JctWindow::Frame VenturiFrame() {
  JctWindow::Frame f;
  f.name = "VenturiForm";
  f.caption = "Venturi Specifications";
  f.jctType = 13;
  f.pages = {"  &Loss Model  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "};
  f.optionalPage = 1;
  f.notesPage = 3;
  f.statusPage = 4;
  f.helpContext = 556;
  return f;
}

}  // namespace

// The keys 0 to 3 are the loss kinds as stored in the junction: StoredLossKind and StoreLossKind
// pass them to and from LossTypeValue unchanged, so renumbering them would change the meaning of
// stored junctions.
VenturiForm::VenturiForm(ui::Backend& backend)
    : LossComponentWindow(backend, VenturiFrame(),
                          {{0, "C&d (Discharge Coef.)"}, {1, "K &Factor (Constant)"}, {2, "&K Factor (Variable)"}, {3, "&Resistance Curve"}},
                          "&Enter Curve Data...") {
  BTN_ScaleMultiplier.setCaption("Calculate Multi&pliers");
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  FRM_VenturiDimensions.setLayout(Column({Row({LBL_FlowArea, TXT_FlowArea, CMB_FlowAreaUnits}), Row({LBL_AreaRatioUpstreamHeader, LBL_AreaRatioUpstream})}));
  FRM_SpecialCondition.setVisible(false);
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits}, {LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame}});
  ArrangeWindow(elevation, LossPageLayout(FRM_VenturiDimensions), Column({}));
  // Returning to the window runs the area box's leave handler by hand, so the area is checked and
  // its ratio shown again without the user entering the box. An empty box has nothing to check.
  Activate = [this] {
    if (!Loading && !CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty()) TXT_FlowArea.LostFocus();
  };
  TXT_FlowArea.LostFocus = [this] {
    // A zero or negative area has no ratio to show.
    const std::string text = CommonStrings::TrimBlanks(TXT_FlowArea.text());
    if (CommonNumbers::IsNumericRegional(text) && CommonNumbers::ParseSingleValue(text) <= 0.0f) LBL_AreaRatioUpstream.setCaption("0.00000");
    if (CheckFlowAreaEntry(TXT_FlowArea, CMB_FlowAreaUnits, false, "venturi", true, LBL_AreaRatioUpstream)) UpdateRatio();
  };
  CMB_FlowAreaUnits.Click = [this] { OnFlowAreaUnitsClick(); };
}

// The slot pointer is dereferenced without a test, so FormJctObj must be set and must hold venturi
// data.
CJctVenturi& VenturiForm::Venturi() const { return *FormJctObj->TypedSlot<CJctVenturi>(13); }

int VenturiForm::StoredLossKind() const { return Venturi().LossTypeValue; }
void VenturiForm::StoreLossKind(int kind) { Venturi().LossTypeValue = static_cast<std::int16_t>(kind); }

// The unit list is filled before the stored unit is looked up, and the ratio comes last because it
// reads both the box and the chosen unit.
void VenturiForm::ShowKindData() {
  CJctVenturi& v = Venturi();
  Units::FillAreaUnitsList(CMB_FlowAreaUnits);
  // The flow area is shown only in its own unit.
  const bool found = JctForm::SelectListedUnit(CMB_FlowAreaUnits, v.FlowAreaUnits);
  // Some unit is still selected when the stored one is not listed, but the box then stays empty,
  // as the stored number would be misread in another unit.
  if (!found && CMB_FlowAreaUnits.listIndex() < 0) CMB_FlowAreaUnits.setListIndex(0);
  TXT_FlowArea.setText(found ? CommonNumbers::NumberToText(v.FlowArea) : std::string());
  UpdateRatio();
}

// An emptied area is stored as 0 with the unit "None", so no unit is kept for a value that was not
// given.
void VenturiForm::XferKindData() {
  CJctVenturi& v = Venturi();
  const bool given = !CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty();
  v.FlowAreaUnits = given ? CMB_FlowAreaUnits.text() : std::string("None");
  v.FlowArea = given ? BoxValue(TXT_FlowArea) : 0.0f;
}

void VenturiForm::CheckFields(bool& failed) {
  CheckLossValue(failed, "Discharge Coefficent", false);
  CheckRestrictedArea(failed);
  CheckDesignFactor(failed);
  ValidateInitialPressureEntry(failed);
  CheckInitialTemperature(failed);
  // A disabled area box is not checked. The lower limit 0 is itself excluded, and this check sets
  // no upper limit.
  if (TXT_FlowArea.enabled())
    CheckNumber(TXT_FlowArea, "Flow Area", 0, CommonControls::kLimitExcluded, 0, CommonControls::kNoMaximum, failed);
  CheckUserBaseArea(failed);
}

// The painting of the area box also depends on whether the first loss option, the discharge
// coefficient, is on.
void VenturiForm::ApplyHighlight(bool on) {
  LossComponentWindow::ApplyHighlight(on);
  Paint(TXT_FlowArea, on, true, OPT_Loss[0].value());
  PaintLabel(LBL_AreaRatioUpstream, on);
  PaintLabel(LBL_BaseArea, on);
}

void VenturiForm::OnFlowAreaUnitsClick() {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  // In the unit chosen the area may outgrow the upstream pipe: the area is then refused.
  const float upstream = UpstreamPipeAreaSqFt();
  // With an upstream pipe of 2 square feet, an area of 100 passes in square inches (about 0.69
  // square feet) but is refused once the unit becomes square feet. Equal areas pass, and an
  // upstream area of 0 skips the comparison.
  if (!Loading && upstream > 0.0f && upstream < AreaSqFt(TXT_FlowArea, CMB_FlowAreaUnits, false)) {
    LBL_AreaRatioUpstream.setCaption("0.00000");
    COMMON::Beep();
    COMMON::ShowMessageBox("Venturi area cannot be larger than the upstream pipe area.", COMMON::kMsgExclamation);
    TXT_FlowArea.setText("");
    entriesValid_ = false;
    // Leaving here keeps the ratio at 0.00000; UpdateRatio would show "Unspecified" for the box
    // just emptied.
    return;
  }
  UpdateRatio();
}

void VenturiForm::UpdateRatio() {
  if (CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty()) LBL_AreaRatioUpstream.setCaption("Unspecified");
  else ShowAreaRatio(LBL_AreaRatioUpstream, AreaSqFt(TXT_FlowArea, CMB_FlowAreaUnits, false));
}
