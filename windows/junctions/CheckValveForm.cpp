// CheckValveForm: the reopening difference and the loss kinds of a check valve.
#include "windows/junctions/CheckValveForm.h"

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "windows/junctions/JctFormFields.h"

namespace {

// Adds the reopening difference of a check valve to the window that LossComponentWindow provides
// for components with several loss kinds. The base class handles the loss data, while the
// overrides here supply the stored loss kind and show, store, check and highlight the difference.
// The difference is a head or a pressure, and that choice decides which units its list offers, so
// the kind is always set before the unit.
JctWindow::Frame CheckValveFrame() {
  JctWindow::Frame f;
  f.name = "CheckValveForm";
  f.caption = "Check Valve Specifications";
  f.jctType = 10;
  f.pages = {"  Valve Mode&l  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "};
  f.optionalPage = 1;
  f.notesPage = 3;
  f.statusPage = 4;
  f.specialConditions = {"&None", "Closed", "Open"};
  f.helpContext = 591;
  return f;
}

// Head differences take length units, pressure differences the pressure-difference units.
// The units of the kind of difference chosen; filling selects the family's preferred unit.
void FillDifferenceUnits(ui::ComboBox& units, bool pressure) {
  if (pressure) Units::FillPressureDiffUnitsList(units);
  else Units::FillLengthUnitsList(units);
}

}  // namespace

CheckValveForm::CheckValveForm(ui::Backend& backend)
    : LossComponentWindow(backend, CheckValveFrame(),
                          {{0, "Cv (Co&nstant)"}, {1, "K &Factor (Constant)"}, {2, "&K Factor (Variable)"}, {3, "&Resistance Curve"}},
                          "&Enter Curve Data...") {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  FRM_DeltaPressure.setLayout(Column({Row({OPT_DeltaPressureType[0], OPT_DeltaPressureType[1]}), Row({LBL_DeltaPressure, TXT_DeltaPressure, CMB_DeltaPressureUnits})}));
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits}, {LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame}});
  ArrangeWindow(elevation, LossPageLayout(FRM_DeltaPressure), Column({}));
  OPT_DeltaPressureType.Click = [this](int i) {
    // Another kind of difference leaves the database component the valve came from.
    if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
    // The two kinds share no unit family, so the list is filled anew for the kind chosen; index 1
    // is the pressure difference.
    FillDifferenceUnits(CMB_DeltaPressureUnits, i == 1);
    if (HighlightOn()) RefreshHighlight();
  };
}

// Slot 10 is the jctType given in CheckValveFrame; FormJctObj must be set first.
CJctCheckValve& CheckValveForm::Valve() const { return *FormJctObj->TypedSlot<CJctCheckValve>(10); }

int CheckValveForm::StoredLossKind() const { return Valve().LossType; }
void CheckValveForm::StoreLossKind(int kind) { Valve().LossType = static_cast<std::int16_t>(kind); }

void CheckValveForm::ShowKindData() {
  CJctCheckValve& v = Valve();
  CommonControls::ClearOptionButtons(OPT_DeltaPressureType);
  // Any stored type other than 0 is shown as a pressure difference.
  OPT_DeltaPressureType[v.DeltaPressureType == 0 ? 0 : 1].setValue(true);
  // The difference is shown only in its own unit.
  const bool found = JctForm::SelectListedUnit(CMB_DeltaPressureUnits, v.DeltaPressureUnits);
  // When the list lacks the stored unit, the box stays empty instead of showing the number beside
  // a unit it was not given in.
  TXT_DeltaPressure.setText(found ? CommonNumbers::NumberToText(v.DeltaPressure) : std::string());
}

void CheckValveForm::XferKindData() {
  CJctCheckValve& v = Valve();
  v.DeltaPressureType = OPT_DeltaPressureType[1].value() ? 1 : 0;
  // Blanks count as empty. An empty box stores 0 with "None", while a typed 0 keeps its unit, so
  // the two can be told apart.
  const bool given = !CommonStrings::TrimBlanks(TXT_DeltaPressure.text()).empty();
  v.DeltaPressure = given ? BoxValue(TXT_DeltaPressure) : 0.0f;
  v.DeltaPressureUnits = given ? CMB_DeltaPressureUnits.text() : std::string("None");
  // A valve whose data the user has set starts its next run open.
  v.ValveState = 0;
}

void CheckValveForm::CheckFields(bool& failed) {
  CheckRestrictedArea(failed);
  // A difference of 0 is accepted and there is no upper limit; the message names the quantity by
  // the kind chosen.
  if (TXT_DeltaPressure.enabled())
    CheckNumber(TXT_DeltaPressure, OPT_DeltaPressureType[1].value() ? "Delta Reopen Pressure" : "Delta Reopen Pressure/Head", 0,
                CommonControls::kLimitAllowed, 0, CommonControls::kNoMaximum, failed);
  CheckLossValue(failed, "Valve Cv", true);
  CheckDesignFactor(failed);
  ValidateInitialPressureEntry(failed);
  CheckInitialTemperature(failed);
  CheckUserBaseArea(failed);
}

void CheckValveForm::ApplyHighlight(bool on) {
  // The base class paints the fields it owns first; this window then adds its own box, which is
  // required for both kinds of difference.
  LossComponentWindow::ApplyHighlight(on);
  Paint(TXT_DeltaPressure, on, true);
}
