// Unit lists in the window layer's list and combo boxes.
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "common/units/Units_Detail.h"
#include "platform/ui/Controls.h"

namespace Units {

namespace {

using detail::FamilyAt;

// The text searches exist per concrete control type, so the base reference is cast to find the
// right one. A control that is neither a combo box nor a list box gives -1, which FillUnitsList
// takes as "not found".
int FindItem(ui::ListControl& control, const std::string& text) {
  if (auto* combo = dynamic_cast<ui::ComboBox*>(&control)) return CommonControls::FindComboItem(*combo, text);
  if (auto* list = dynamic_cast<ui::ListBox*>(&control)) return CommonControls::FindListItem(*list, text);
  return -1;
}

// Case is removed from both sides, and equal names are not "less" either way. EnsureUnitInCombo
// relies on this to step past rows that compare equal.
bool LessNoCase(const std::string& a, const std::string& b) {
  return CommonStrings::ToUpper(a) < CommonStrings::ToUpper(b);
}

}  // namespace

// The control is cleared first, so a family above 39 or one that FamilyAt does not resolve leaves
// it empty. That early return also comes before PreferredUnits is indexed with the family number.
void FillUnitsList(ui::ListControl& control, int family) {
  control.clear();
  const CUnitFamily* uf = family <= 39 ? FamilyAt(family) : nullptr;
  if (!uf) return;
  for (int i = 1; i <= uf->NumUnits(); ++i) {
    const CUnitType* u = uf->UnitType(i);
    // Only units of status 1 get a row, so row numbers and unit positions drift apart. With
    // statuses 1, 2, 1 at positions 1 to 3, two rows result with item data 1 and 3; code that
    // needs the unit must read the item data, not the row.
    if (u->Status != 1) continue;
    control.setItemData(control.addItem(u->Name), i);
  }
  // The selection falls back in three steps: the preferred unit, the family's default for the
  // current unit system, then the first row. A preferred unit that is not of status 1 has no row,
  // so it drops through to the next step. An empty list keeps no selection.
  int at = FindItem(control, COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)]);
  if (at < 0) at = FindItem(control, uf->DefaultUnits(COMPDATA::InputPrefs.UnitSystem));
  if (at < 0 && control.listCount() > 0) at = 0;
  if (at >= 0) control.setListIndex(at);
}

// From here to FillInverseTimeUnitsList each function only fixes the family, so rows, item data
// and preselection follow FillUnitsList.
void FillLengthUnitsList(ui::ListControl& control) { FillUnitsList(control, kLength); }
void FillAreaUnitsList(ui::ListControl& control) { FillUnitsList(control, kArea); }
void FillVolumeUnitsCombo(ui::ComboBox& combo) { FillUnitsList(combo, kVolume); }
void FillVelocityUnitsList(ui::ListControl& control) { FillUnitsList(control, kVelocity); }
void FillVolFlowUnitsList(ui::ListControl& control) { FillUnitsList(control, kVolFlow); }
void FillMassFlowUnitsList(ui::ListControl& control) { FillUnitsList(control, kMassFlow); }
void FillPressureUnitsList(ui::ListControl& control) { FillUnitsList(control, kPressure); }
void FillTemperatureUnitsList(ui::ListControl& control) { FillUnitsList(control, kTemperature); }
void FillDensityUnitsList(ui::ListControl& control) { FillUnitsList(control, kDensity); }
void FillPowerUnitsList(ui::ListControl& control) { FillUnitsList(control, kPower); }
void FillDiameterUnitsList(ui::ListControl& control) { FillUnitsList(control, kDiameter); }
void FillPressureDiffUnitsList(ui::ListControl& control) { FillUnitsList(control, kPressureDiff); }
void FillPressureAbsUnitsList(ui::ListControl& control) { FillUnitsList(control, kPressureAbs); }
void FillPressureGradientUnitsList(ui::ListControl& control) { FillUnitsList(control, kPressureGradient); }
void FillHeatFluxUnitsList(ui::ListControl& control) { FillUnitsList(control, kHeatFlux); }
void FillConductivityUnitsList(ui::ListControl& control) { FillUnitsList(control, kConductivity); }
void FillSpecificHeatUnitsList(ui::ListControl& control) { FillUnitsList(control, kSpecificHeat); }
void FillConvectionCoefUnitsList(ui::ListControl& control) { FillUnitsList(control, kConvectionCoef); }
void FillResistanceUnitsList(ui::ListControl& control) { FillUnitsList(control, kResistance); }
void FillViscosityUnitsList(ui::ListControl& control) { FillUnitsList(control, kViscosity); }
void FillMonetaryUnitsList(ui::ListControl& control) { FillUnitsList(control, kMonetary); }
void FillEnthalpyUnitsList(ui::ListControl& control) { FillUnitsList(control, kEnthalpy); }
void FillThermalResistanceUnitsList(ui::ListControl& control) { FillUnitsList(control, kThermalResistance); }
void FillTimeUnitsList(ui::ListControl& control) { FillUnitsList(control, kTime); }
void FillHeatRateUnitsList(ui::ListControl& control) { FillUnitsList(control, kHeatRate); }
void FillTempDiffUnitsList(ui::ListControl& control) { FillUnitsList(control, kTempDiff); }
void FillWeightPerLengthUnitsList(ui::ListControl& control) { FillUnitsList(control, kWeightPerLength); }
void FillMassUnitsList(ui::ListControl& control) { FillUnitsList(control, kMass); }
void FillEnergyUnitsList(ui::ListControl& control) { FillUnitsList(control, kEnergy); }
void FillHeadGradientUnitsList(ui::ListControl& control) { FillUnitsList(control, kHeadGradient); }
void FillValveCvUnitsList(ui::ListControl& control) { FillUnitsList(control, kValveCv); }
void FillTimeLongUnitsList(ui::ListControl& control) { FillUnitsList(control, kTimeLong); }
void FillSecUnitsList(ui::ListControl& control) { FillUnitsList(control, kSec); }
void FillInverseTimeUnitsList(ui::ListControl& control) { FillUnitsList(control, kTimeInverse); }

void FillPercentUnitsList(ui::ListControl& control, int mode) {
  // Mode -1 gives a single fixed row, whatever the units' statuses and the preferred unit are;
  // other modes fill the whole family.
  if (mode != -1) {
    FillUnitsList(control, kPercent);
    return;
  }
  control.clear();
  const int at = control.addItem("Percent");
  // The position is looked up by name so that this row carries the same kind of item data as the
  // rows of FillUnitsList.
  control.setItemData(at, GetUnitIndex(kPercent, "Percent"));
  control.setListIndex(at);
}

void FillUnitFamilyList(ui::ListBox& list, int withPreferred) {
  list.clear();
  for (int f = 0; f < kNumFamilies; ++f) {
    const CUnitFamily* uf = FamilyAt(f);
    // Skipped families make row and family numbers differ, hence the family index in the item
    // data.
    if (!uf || uf->FamilyStatus != 1) continue;
    std::string text = uf->FamilyName;
    if (withPreferred != 0) text += "\t" + COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(f)];
    list.setItemData(list.addItem(text), f);
  }
}

void FillUnitsUsedList(bool& loadingForm, ui::ListBox& list, int family) {
  // The flag belongs to the caller and stays true through every change to the list, so handlers
  // that test it can tell filling from a user's choice. An unresolved family still reaches the
  // end, where it is lowered.
  loadingForm = true;
  list.clear();
  if (const CUnitFamily* uf = FamilyAt(family)) {
    for (int i = 1; i <= uf->NumUnits(); ++i) {
      const CUnitType* u = uf->UnitType(i);
      // Shown and hidden units both get a row, and the selection tells them apart: statuses 1, 2,
      // 0 give two rows with only the first selected.
      if (u->Status != 1 && u->Status != 2) continue;
      const int at = list.addItem(u->Name);
      list.setItemData(at, i);
      if (u->Status == 1) list.setSelected(at, true);
    }
  }
  list.setListIndex(-1);
  loadingForm = false;
}

void FillHiddenUnitsList(ui::ListBox& list, int family) {
  list.clear();
  const CUnitFamily* uf = FamilyAt(family);
  // The null test sits in the loop condition, so an unresolved family simply leaves the list
  // empty. The stored position is the one ShowUnit expects.
  for (int i = 1; uf && i <= uf->NumUnits(); ++i) {
    if (uf->UnitType(i)->Status == 2) list.setItemData(list.addItem(uf->UnitType(i)->Name), i);
  }
}

bool EnsureUnitInCombo(ui::ComboBox& combo, int family, const std::string& unitName, int select) {
  // A unit already in the combo ends here, so the select argument matters only for a unit added
  // below.
  if (CommonControls::SelectComboItemByText(combo, unitName, false, true)) return true;
  if (!CommonStrings::IsTextSpecified(unitName) || !IsUnitInFamily(family, unitName)) return false;
  // Looks for the first row that sorts after the new name. With rows "feet" and "meters", "inches"
  // passes row 0, stops at row 1 and is inserted there; a name that sorts last goes to the end.
  int at = 0;
  while (at < combo.listCount() && !LessNoCase(unitName, combo.list(at))) ++at;
  at = combo.addItem(unitName, at);
  const std::int16_t index = GetUnitIndex(family, unitName);
  if (index > 0) combo.setItemData(at, index);
  if (select != 0) CommonControls::SelectComboItemByText(combo, unitName, false, true);
  return true;
}

}  // namespace Units
