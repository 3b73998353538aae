// ReliefValveForm: the valve's place, its cracking difference and exit pressure, and its loss
// kinds, the variable Cv among them.
#include "windows/junctions/ReliefValveForm.h"

#include <cstddef>

#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "windows/junctions/JctFormFields.h"

namespace {

// Edits a relief valve junction through the shared loss-component window, which gets its pages and
// loss kinds from the constructor. ShowKindData copies the junction into the controls and
// XferKindData copies them back. The two option arrays work as a chain: choosing a valve type
// chooses the cracking kind again, and that handler refills the unit lists. Typed values therefore
// have to be noted before the chain runs and put back after it.
JctWindow::Frame ReliefValveFrame() {
  JctWindow::Frame f;
  f.name = "ReliefValveForm";
  f.caption = "Relief Valve Specifications";
  f.jctType = 21;
  f.pages = {"  Valve Mode&l  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "};
  f.optionalPage = 1;
  f.notesPage = 3;
  f.statusPage = 4;
  f.specialConditions = {"&None", "&Failed Open"};
  f.helpContext = 592;
  return f;
}

}  // namespace

// The number paired with each loss caption is the value stored as the loss kind, not its position
// in the list. The numbers skip 4, and ShowCurveFitWindow tests for 5.
ReliefValveForm::ReliefValveForm(ui::Backend& backend)
    : LossComponentWindow(backend, ReliefValveFrame(),
                          {{0, "Cv (Co&nstant)"}, {1, "K &Factor (Constant)"}, {2, "&K Factor (Variable)"}, {3, "&Resistance Curve"}, {5, "&Cv (Variable)"}},
                          "&Enter Curve Data...") {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  // Element 0 has an empty caption in the array. Without it the indices 1 to 3 are exactly the
  // ValveType values that are shown and stored.
  OPT_ValveType.unload(0);
  FRM_ValveType.setLayout(Column({OPT_ValveType[3], OPT_ValveType[1], OPT_ValveType[2]}));
  FRM_Pressure.setLayout(Column({Row({OPT_PressureControlType[1], OPT_PressureControlType[0]}),
                                 Grid({{LBL_PressureControl, TXT_Pressure, CMB_PressureUnits}, {LBL_BackPressure, TXT_BackPressure, CMB_BackPressureUnits}})}));
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits}, {LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame}});
  ArrangeWindow(elevation, LossPageLayout(Column({FRM_ValveType, FRM_Pressure}), true, true), Column({}));
  OPT_ValveType.Click = [this](int i) { OnValveTypeClick(i); };
  OPT_PressureControlType.Click = [this](int i) { OnPressureControlClick(i); };
}

// The slot is dereferenced without a test, so FormJctObj must hold a junction of type 21 before
// this is called.
CJctReliefValve& ReliefValveForm::Valve() const { return *FormJctObj->TypedSlot<CJctReliefValve>(21); }

int ReliefValveForm::StoredLossKind() const { return Valve().LossType; }
void ReliefValveForm::StoreLossKind(int kind) { Valve().LossType = static_cast<std::int16_t>(kind); }

void ReliefValveForm::ShowKindData() {
  CJctReliefValve& v = Valve();
  // The valve type the model junction holds: a Same As copy or a database component shown
  // since the window opened does not change it.
  storedValveType_ = v.ValveType;
  // With no stored junction, or one of another type, the valve type of the junction being shown
  // stays as the reference for AfterStore.
  if (const CJctCommon* own = StoredJct())
    if (const CJctReliefValve* stored = own->TypedSlot<CJctReliefValve>(21)) storedValveType_ = stored->ValveType;
  CommonControls::ClearOptionButtons(OPT_ValveType);
  // A stored type outside 1 to 3 is shown as 1. The type is chosen before the cracking kind
  // because OnPressureControlClick reads it to decide whether the exit unit list is filled.
  OPT_ValveType[v.ValveType >= 1 && v.ValveType <= 3 ? v.ValveType : 1].setValue(true);
  CommonControls::ClearOptionButtons(OPT_PressureControlType);
  OPT_PressureControlType[v.CrackPressureType == 0 ? 0 : 1].setValue(true);
  // Each value is shown only in its own unit.
  TXT_Pressure.setText("");
  TXT_BackPressure.setText("");
  if (JctForm::SelectListedUnit(CMB_PressureUnits, v.CrackPressureUnits))
    TXT_Pressure.setText(CommonNumbers::NumberToText(v.CrackPressure));
  // Only types 2 and 3 have an exit pressure. For type 1 the box stays blank even if the junction
  // still holds a value.
  if ((v.ValveType == 2 || v.ValveType == 3) && CommonStrings::IsTextSpecified(v.BackPressureUnits)) {
    CommonControls::SelectComboItemByText(CMB_BackPressureUnits, COMPDATA::GetDefaultPressureUnits(COMPDATA::InputPrefs.HGLPressure, false));
    if (JctForm::SelectListedUnit(CMB_BackPressureUnits, v.BackPressureUnits))
      TXT_BackPressure.setText(CommonNumbers::NumberToText(v.BackPressure));
  }
}

void ReliefValveForm::XferKindData() {
  CJctReliefValve& v = Valve();
  // The valve type is stored first because the exit pressure below depends on it. If no button is
  // chosen, the junction keeps the type it had.
  for (int i = 1; i <= 3; ++i)
    if (OPT_ValveType[i].value()) v.ValveType = static_cast<std::int16_t>(i);
  // With neither button chosen the kind follows the user's preference: pressure (1) when
  // HGLPressure is not zero, otherwise head (0).
  const int kind = JctForm::Chosen(OPT_PressureControlType);
  v.CrackPressureType = static_cast<std::int16_t>(kind >= 0 ? kind : (COMPDATA::InputPrefs.HGLPressure != 0 ? 1 : 0));
  // A blank box is stored as 0 with the unit "None", while a typed 0 keeps its real unit, so the
  // unit tells the two apart.
  const bool crack = !CommonStrings::TrimBlanks(TXT_Pressure.text()).empty();
  v.CrackPressure = crack ? BoxValue(TXT_Pressure) : 0.0f;
  v.CrackPressureUnits = crack ? CMB_PressureUnits.text() : std::string("None");
  const bool back = v.ValveType != 1 && !CommonStrings::TrimBlanks(TXT_BackPressure.text()).empty();
  v.BackPressure = back ? BoxValue(TXT_BackPressure) : 0.0f;
  v.BackPressureUnits = back ? CMB_BackPressureUnits.text() : std::string("None");
  // A valve failed open starts its run open.
  v.ValveState = FormJctObj->SpecialCondition() != 0 ? 0 : 1;
}

void ReliefValveForm::CheckFields(bool& failed) {
  CheckRestrictedArea(failed);
  // The pressure check applies only to an exit valve in pressure mode. In head mode the box holds
  // a length, for which pressure units have no meaning.
  if (TXT_BackPressure.enabled() && OPT_PressureControlType[1].value())
    Junction::ValidatePressureEntry(TXT_BackPressure, CMB_BackPressureUnits, "back pressure", failed);
  CheckLossValue(failed, "Valve Cv", true);
  CheckDesignFactor(failed);
  ValidateInitialPressureEntry(failed);
  CheckInitialTemperature(failed);
  CheckUserBaseArea(failed);
}

void ReliefValveForm::ShowCurveFitWindow(CurveFitConfigurationForm& curves, CurveFitOwner& owner) {
  if (ChosenLossKind() != 5) {
    curves.ShowJctData(owner);
    return;
  }
  // The Cv curve of kind 5 runs against the pressure or head difference, so the owner must carry
  // the chosen kind and unit before the curve window opens.
  owner.PressureControlType = OPT_PressureControlType[1].value() ? 1 : 0;
  owner.PressureUnitsText = CMB_PressureUnits.text();
  curves.ShowReliefValveData(owner);
}

void ReliefValveForm::AfterStore(CJctCommon& modelJct) {
  // The workspace labels show where the valve sits.
  if (storedValveType_ != Valve().ValveType) GLOBAL::LabelsChanged = true;
  LossComponentWindow::AfterStore(modelJct);
}

void ReliefValveForm::OnValveTypeClick(int index) {
  // The result is negative while no cracking kind is chosen. The kind then comes from the
  // junction, and no text is put back.
  const int noted = JctForm::Chosen(OPT_PressureControlType);
  std::string pressure, back, pressureUnits = "None", backUnits = "None";
  if (noted >= 0) {
    pressure = TXT_Pressure.text();
    back = TXT_BackPressure.text();
    pressureUnits = CMB_PressureUnits.text();
    backUnits = CMB_BackPressureUnits.text();
  }
  // Another valve type leaves the database component the valve came from.
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  if (index >= 1 && index <= 3) {
    const bool exit = index != 1;
    LBL_BackPressure.setEnabled(exit);
    CMB_BackPressureUnits.setEnabled(exit);
    // The list emptied here is filled again by OnPressureControlClick once the valve type is 2 or
    // 3.
    if (!exit) CMB_BackPressureUnits.clear();
    CommonControls::SetTextBoxEnabled(TXT_BackPressure, exit, false, !exit);
    // A valve at an exit has one elevation.
    if (index == 2) CHK_ElevationSame.setValue(1);
    CHK_ElevationSame.setEnabled(index != 2);
    // The cracking kind is chosen again so that the unit lists suit the valve type; what was
    // typed stays where its unit is still offered.
    CommonControls::ClearOptionButtons(OPT_PressureControlType);
    const int kind = noted >= 0 ? noted : (Valve().CrackPressureType == 0 ? 0 : 1);
    OPT_PressureControlType[kind].setValue(true);
    // Going from type 1 to 2 with 50 typed, the click above refills the lists, then the old unit
    // is chosen again and 50 returns. If that unit is no longer listed, the 50 is not put back.
    if (noted >= 0) {
      if (JctForm::SelectListedUnit(CMB_PressureUnits, pressureUnits)) TXT_Pressure.setText(pressure);
      if (exit && JctForm::SelectListedUnit(CMB_BackPressureUnits, backUnits)) TXT_BackPressure.setText(back);
    }
  }
  if (highlightOn_) RefreshHighlight();
  ShowConnectedPipes();
}

void ReliefValveForm::OnPressureControlClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  // With no valve type chosen the result is below 2, so the exit list is left alone.
  const bool exit = JctForm::Chosen(OPT_ValveType) >= 2;
  const bool pressure = index == 1;
  // The cracking entry is a difference and takes difference units, whereas the exit entry is a
  // pressure in its own right and takes the plain pressure units. In head mode both take lengths.
  if (pressure) Units::FillPressureDiffUnitsList(CMB_PressureUnits);
  else Units::FillLengthUnitsList(CMB_PressureUnits);
  if (exit) {
    if (pressure) Units::FillPressureUnitsList(CMB_BackPressureUnits);
    else Units::FillLengthUnitsList(CMB_BackPressureUnits);
  }
  LBL_PressureControl.setCaption("Cracking Press&ure Diff.:");
  if (highlightOn_) RefreshHighlight();
}

void ReliefValveForm::ApplyHighlight(bool on) {
  LossComponentWindow::ApplyHighlight(on);
  // The kind stays -1 while no valve type is chosen, and neither box then counts as required.
  int kind = -1;
  for (int i : OPT_ValveType.indices())
    if (OPT_ValveType[i].value()) kind = i;
  // Every relief valve opens at its pressure; one at an exit also discharges against a pressure.
  Paint(TXT_Pressure, on, kind >= 1 && kind <= 3);
  Paint(TXT_BackPressure, on, kind == 2 || kind == 3, kind != 1);
}
