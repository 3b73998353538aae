// ReservoirForm: showing the reservoir, moving the window into it, the input checks, the pipe
// table and the tab markers.
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "platform/ui/TextCompare.h"
#include "windows/junctions/ReservoirForm.h"

namespace {

// Moves a reservoir between its model object and the window's controls, in both directions, and
// keeps the pipe table in step with the chosen entrance types. ShowDataOnForm empties the
// controls, sets the option buttons that arrange the page, and then fills in values, falling back
// on system properties where the junction has none. CheckFormData reports whether the entries can
// be stored, and XferDataFromForm writes them back. Units double as markers here: storing writes
// "None" for a value that is not kept, and showing tests whether a unit is specified before using
// some values. A CurrentJctIndex of 0 or less stands for no single junction, so the pipe table
// then has one "All" row.
const char* const kEntranceNames[] = {"Custom", "Sharp", "Round", "Reentrant"};
// The pipe table's heading row and data rows (twips).
constexpr ui::Twips kPipeHeaderHeight = 450, kPipeRowHeight = 285;

void ShowRow(ui::Label& label, ui::TextBox& box, ui::ComboBox& units, bool shown) {
  label.setVisible(shown);
  box.setVisible(shown);
  units.setVisible(shown);
}

}  // namespace

// Boxes, check boxes and the volume table are emptied before anything is shown. Several values
// below are filled in only under a condition, for example the tank bottom for types 1 and 2, so
// without this step text from an earlier junction could stay in a skipped box.
void ReservoirForm::ShowDataOnForm() {
  CJctCommon& j = *FormJctObj;
  CJctReservoir& r = Reservoir();
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  for (ui::TextBox* box : {&TXT_LiquidElevation, &TXT_SurfacePressure, &TXT_Temperature, &TXT_Density, &TXT_Polytropic, &TXT_TankArea,
                           &TXT_TankBottom, &TXT_TankHeight})
    box->setText("");
  for (ui::CheckBox* check : {&CHK_UpdateDensity, &CHK_MaxPressure, &CHK_MinPressure}) check->setValue(0);
  // Row 0 holds the headings. Column 1 is the height and column 2 the volume.
  for (int row = 1; row < GRD_TankVolume.rows(); ++row) {
    GRD_TankVolume.setTextMatrix(row, 1, "");
    GRD_TankVolume.setTextMatrix(row, 2, "");
  }

  // Tank model, liquid surface and cross-section; their Clicks arrange the page.
  JctForm::Choose(OPT_ReservoirModel, r.ReservoirType);
  // The option buttons come before the text boxes because their clicks rearrange the page that the
  // values then go into.
  JctForm::Choose(OPT_LiquidSurfaceType, r.LiquidSurfaceType);
  JctForm::Choose(OPT_TankArea, r.UseTankVolumeData == 1 ? 1 : 0);
  // The stored code is 0 when both level and pressure are known, 1 for pressure alone and 2 for
  // level alone. Check box 0 is the level and box 1 the pressure, so a code of 2 checks box 0 and
  // clears box 1.
  const std::int16_t known = r.KnownParametersInitially();
  if (known == 0 || known == 2) {
    CHK_KnownInitial[0].setValue(1);
    CHK_KnownInitial[1].setValue(known == 0 ? 1 : 0);
  } else if (known == 1) {
    CHK_KnownInitial[1].setValue(1);
    CHK_KnownInitial[0].setValue(0);
  }
  // The click handler is run by hand with the index of a box in use: 0 if the level is known,
  // otherwise 1.
  OnKnownInitialClick(CHK_KnownInitial[0].value() == 1 ? 0 : 1);

  JctForm::ShowWithUnit(TXT_LiquidElevation, CMB_LiquidElevationUnits, r.LiquidElevation, r.LiquidElevationUnits);
  // If ShowWithUnit reports false for the stored pressure and pressure is a known parameter, the
  // system's atmospheric pressure is shown as the starting value.
  if (!JctForm::ShowWithUnit(TXT_SurfacePressure, CMB_SurfacePressureUnits, r.SurfacePressure, r.SurfacePressureUnits) &&
      CHK_KnownInitial[1].value() == 1)
    JctForm::ShowWithUnit(TXT_SurfacePressure, CMB_SurfacePressureUnits, COMPDATA::SysProps.AtmPressure, COMPDATA::SysProps.AtmPressureUnits);

  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  const bool constantDensity = COMPDATA::SysProps.AlwaysUseConstantDensity;
  const bool heat = mode >= 2;
  ShowRow(LBL_Temperature, TXT_Temperature, CMB_TemperatureUnits, heat);
  // Mode 1 shows the density, while modes of 2 and up show it only if constant density is not
  // forced. With mode 2 and constant density, the temperature row is visible but the density row
  // and its update box are hidden.
  const bool densityShown = mode == 1 || (heat && !constantDensity);
  ShowRow(LBL_Density, TXT_Density, CMB_DensityUnits, densityShown);
  CHK_UpdateDensity.setVisible(heat && !constantDensity);
  // The system's fluid temperature stands in only when the junction has no temperature unit at
  // all. A stored unit that ShowWithUnit could not handle does not bring in the default.
  if (heat && !JctForm::ShowWithUnit(TXT_Temperature, CMB_TemperatureUnits, r.Temperature, r.TemperatureUnits) &&
      !CommonStrings::IsTextSpecified(r.TemperatureUnits))
    JctForm::ShowWithUnit(TXT_Temperature, CMB_TemperatureUnits, COMPDATA::SysProps.FluidTemperature, COMPDATA::SysProps.FluidTemperatureUnits);
  if (densityShown) {
    // The stored density counts only if it has a unit and is above zero; otherwise the system's
    // fluid density is shown.
    if (CommonStrings::IsTextSpecified(r.DensityUnits) && r.Density > 0)
      JctForm::ShowWithUnit(TXT_Density, CMB_DensityUnits, r.Density, r.DensityUnits);
    else
      JctForm::ShowWithUnit(TXT_Density, CMB_DensityUnits, COMPDATA::SysProps.FluidDensity, COMPDATA::SysProps.FluidDensityUnits);
  }
  if (heat && !constantDensity) {
    // "Update Density On Temperature Changes" stays checked only while the density shown is the
    // fluid's at the temperature shown; otherwise the density shown is the one kept.
    const std::string shown = TXT_Density.text();
    CHK_UpdateDensity.setValue(1);
    UpdateDensityFromTemperature();
    const std::string computed = TXT_Density.text();
    // Equal text settles the question first. Otherwise both texts must be filled in and their
    // numbers nearly equal, so a mere difference in rounding does not clear the check box, while a
    // blank against a number does.
    const bool same = computed == shown || (!JctForm::Text(TXT_Density).empty() && !CommonStrings::TrimBlanks(shown).empty() &&
                                             CommonNumbers::AreValuesClose(CommonNumbers::ParseDoubleValue(shown),
                                                                           CommonNumbers::ParseDoubleValue(computed), 0.99999));
    if (!same) {
      CHK_UpdateDensity.setValue(0);
      // The trial computation wrote its own result into the box, so the saved text has to be put
      // back.
      TXT_Density.setText(shown);
    }
  }

  // Tank geometry of a finite tank.
  if (r.ReservoirType == 1 || r.ReservoirType == 2) {
    JctForm::ShowWithUnit(TXT_TankBottom, CMB_TankBottomUnits, r.TankElevationBottom, r.TankElevationBottomUnits);
    // With a volume table the height is not a single entry: only its unit is selected, and the box
    // gets "See Table" below.
    if (r.UseTankVolumeData != 1) JctForm::ShowWithUnit(TXT_TankHeight, CMB_TankHeightUnits, r.TankHeight, r.TankHeightUnits);
    else if (CommonStrings::IsTextSpecified(r.TankHeightUnits)) CommonControls::SelectComboItemByText(CMB_TankHeightUnits, r.TankHeightUnits);
  }
  if (r.UseTankVolumeData == 1) {
    TXT_TankHeight.setText("See Table");
    // TankAreaUnits holds the volume unit when a table is used. The table is loaded only if that
    // unit is found in the list, so its numbers do not appear beside a different unit.
    if (CommonStrings::IsTextSpecified(r.TankAreaUnits) && CommonControls::SelectComboItemByText(CMB_TankVolumeUnits, r.TankAreaUnits)) {
      SetupTankVolumeGrid();
      if (const CRawDataSet* table = r.TankVolumeData()) table->LoadDataIntoGrid(GRD_TankVolume);
      SetupTankVolumeGrid();
    }
  } else {
    JctForm::ShowWithUnit(TXT_TankArea, CMB_TankAreaUnits, r.TankArea, r.TankAreaUnits);
  }

  // Gas thermodynamics of a closed tank.
  if (r.ReservoirType == 2) {
    // A constant of zero or less means none was given, and the box stays blank.
    if (r.PolytropicConstant > 0) TXT_Polytropic.setText(CommonNumbers::NumberToText(r.PolytropicConstant));
    // The unit is the marker for a limit in use: XferDataFromForm leaves "None" when no limit was
    // entered. The minimum below works the same way.
    if (CommonStrings::IsTextSpecified(r.PressureMaxUnits)) {
      CHK_MaxPressure.setValue(1);
      JctForm::ShowWithUnit(TXT_MaxPressure, CMB_MaxPressureUnits, r.PressureMax, r.PressureMaxUnits);
    }
    if (CommonStrings::IsTextSpecified(r.PressureMinUnits)) {
      CHK_MinPressure.setValue(1);
      JctForm::ShowWithUnit(TXT_MinPressure, CMB_MinPressureUnits, r.PressureMin, r.PressureMinUnits);
    }
  }
  // Needed for all tank types, so that boxes and unit lists match their check boxes even where no
  // limit was set above.
  OnLimitClickForShow();
  // Flags are stored as -1 for yes and 0 for no, so they are tested against 0 and not against 1.
  CHK_BalanceEnergy.setValue(r.BalanceEnergy != 0 ? 1 : 0);

  JctForm::Choose(OPT_DepthType, r.UsePipeElevation != 0 ? 1 : 0);
  Cost.Show(j);
  FillPipeTable();

  // Transient page: the type list was rebuilt by the tank model; its stored type is selected.
  const int at = CommonControls::FindComboIndexByItemData(CMB_TransientModel, r.TransientModel);
  // A stored model that the rebuilt list does not offer falls back to the first entry.
  CMB_TransientModel.setListIndex(at >= 0 ? at : 0);
  Transient.Show(r, r);
  OnTransientModelClick();

  InitJctWindowCommon();
  // The marks are worked out from what the controls now contain, so this step has to come last.
  MarkTabs();
}

// Goes round once for the maximum and once for the minimum, enabling each box and unit list
// exactly while its check box is checked.
void ReservoirForm::OnLimitClickForShow() {
  for (bool maximum : {true, false}) {
    ui::CheckBox& check = maximum ? CHK_MaxPressure : CHK_MinPressure;
    ui::TextBox& box = maximum ? TXT_MaxPressure : TXT_MinPressure;
    const bool on = check.value() == 1;
    CommonControls::SetTextBoxEnabled(box, on, false, !on);
    (maximum ? CMB_MaxPressureUnits : CMB_MinPressureUnits).setEnabled(on);
  }
}

// The reservoir type is stored near the start because the gas branch and XferTransientDataFromForm
// read it back from the model, not from the buttons.
void ReservoirForm::XferDataFromForm() {
  TransferCommonJctWindowData();
  CJctReservoir& r = Reservoir();
  // A negative result from Chosen is raised to 0, so the first option is stored. The same guard is
  // used for the liquid surface and the tank area.
  r.ReservoirType = static_cast<std::int16_t>(std::max(0, JctForm::Chosen(OPT_ReservoirModel)));
  r.LiquidSurfaceType = static_cast<std::int16_t>(std::max(0, JctForm::Chosen(OPT_LiquidSurfaceType)));
  const bool level = CHK_KnownInitial[0].value() == 1, pressure = CHK_KnownInitial[1].value() == 1;
  // This is the reverse of the decoding in ShowDataOnForm: both boxes give 0, level alone 2, and
  // anything else 1. With neither box checked, 1 is stored, which means a known pressure.
  r.SetKnownParametersInitially(level && pressure ? 0 : level ? 2 : 1);
  // The local copy starts from the stored unit, so the old unit survives if ReadWithUnit leaves it
  // alone.
  std::string liquidElevationUnits = r.LiquidElevationUnits;
  JctForm::ReadWithUnit(TXT_LiquidElevation, CMB_LiquidElevationUnits, r.LiquidElevation, liquidElevationUnits);
  r.LiquidElevationUnits = liquidElevationUnits;
  JctForm::ReadWithUnit(TXT_SurfacePressure, CMB_SurfacePressureUnits, r.SurfacePressure, r.SurfacePressureUnits);
  JctForm::ReadWithUnit(TXT_Temperature, CMB_TemperatureUnits, r.Temperature, r.TemperatureUnits);
  if (COMPDATA::SysProps.PropertyVariation >= 1 && !COMPDATA::SysProps.AlwaysUseConstantDensity) {
    JctForm::ReadWithUnit(TXT_Density, CMB_DensityUnits, r.Density, r.DensityUnits);
  } else {
    // A zero density makes ShowDataOnForm fall back on the system's fluid density the next time
    // the row is shown.
    r.Density = 0.0f;
    r.DensityUnits = "None";
  }
  r.BalanceEnergy = CHK_BalanceEnergy.value() == 1 ? -1 : 0;

  // Tank geometry.
  JctForm::ReadWithUnit(TXT_TankBottom, CMB_TankBottomUnits, r.TankElevationBottom, r.TankElevationBottomUnits);
  JctForm::ReadWithUnit(TXT_TankHeight, CMB_TankHeightUnits, r.TankHeight, r.TankHeightUnits);
  r.UseTankVolumeData = static_cast<std::int16_t>(std::max(0, JctForm::Chosen(OPT_TankArea)));
  if (r.UseTankVolumeData == 1) {
    // An open cell editor still holds its text outside the cells, so it is committed before the
    // table is read.
    if (GRD_TankVolume.editing()) GRD_TankVolume.commitEdit();
    // The old points are dropped before the grid is read. The next line dereferences the table at
    // once, so the clearing call has to leave a table object in place.
    r.ClearAllTankVolumeData(false);
    CRawDataSet& table = *r.TankVolumeData();
    table.TransferDataFromGrid(GRD_TankVolume, 1, 1, true);
    // A table without points leaves no geometry behind: both units become "None" and the height 0.
    if (table.NumDataPoints() == 0) {
      r.TankAreaUnits = "None";
      r.TankHeightUnits = "None";
      r.TankHeight = 0.0f;
    } else {
      // Volume is the table's first Y column and shares the field TankAreaUnits with the
      // constant-area case, so UseTankVolumeData decides how that unit is to be read.
      r.TankAreaUnits = CMB_TankVolumeUnits.text();
      table.SetYUnits(1, r.TankAreaUnits);
      r.TankHeightUnits = CMB_TankHeightUnits.text();
      table.XUnits = r.TankHeightUnits;
      // The tank height follows from the table as its largest height. Heights of 0, 5 and 12 give
      // a tank height of 12.
      r.TankHeight = table.GetMaxXValue();
    }
  } else {
    JctForm::ReadWithUnit(TXT_TankArea, CMB_TankAreaUnits, r.TankArea, r.TankAreaUnits);
  }

  // Gas thermodynamics.
  r.PressureMaxUnits = "None";
  r.PressureMinUnits = "None";
  if (r.ReservoirType == 2) {
    const float polytropic = JctForm::Number(TXT_Polytropic);
    // Blank, zero and negative entries are all stored as 0, which ShowDataOnForm shows as a blank
    // box.
    r.PolytropicConstant = polytropic > 0 ? polytropic : 0.0f;
    // A limit needs both its check box and some text. If either is missing, the "None" set above
    // stays and the limit is shown as unused.
    if (CHK_MaxPressure.value() == 1 && !JctForm::Text(TXT_MaxPressure).empty())
      JctForm::ReadWithUnit(TXT_MaxPressure, CMB_MaxPressureUnits, r.PressureMax, r.PressureMaxUnits);
    if (CHK_MinPressure.value() == 1 && !JctForm::Text(TXT_MinPressure).empty())
      JctForm::ReadWithUnit(TXT_MinPressure, CMB_MinPressureUnits, r.PressureMin, r.PressureMinUnits);
  } else {
    // Tanks that are not closed have no gas entry, so they get a fixed constant of 1.
    r.PolytropicConstant = 1.0f;
  }
  r.DepthUnits = CMB_DepthUnits.text();
  r.UsePipeElevation = OPT_DepthType[1].value() ? -1 : 0;
  XferTypeDataFromForm();
  StorePipeTable();
}

void ReservoirForm::XferTypeDataFromForm() {
  Cost.Store(*FormJctObj);
  XferTransientDataFromForm();
}

// Reads ReservoirType from the model, so the type must be stored before this runs.
void ReservoirForm::XferTransientDataFromForm() {
  CJctReservoir& r = Reservoir();
  // Relief pressure data without a maximum pressure are not kept.
  const bool reliefWithoutLimit = r.ReservoirType == 2 && JctForm::Text(TXT_MaxPressure).empty() && CMB_TransientModel.listIndex() >= 0 &&
                                  CMB_TransientModel.itemData(CMB_TransientModel.listIndex()) == 3 &&
                                  !Transient.Transients[0]->GRD_TransientData.textMatrix(1, 1).empty() &&
                                  !Transient.Transients[0]->GRD_TransientData.textMatrix(1, 2).empty();
  // Both data sets are cleared along with the model number, so no points remain without a model
  // that uses them. CheckFormData has a matching message that tells the user about this.
  if (reliefWithoutLimit) {
    r.ClearAllTransientData(0, false);
    r.ClearAllTransientData(1, false);
    r.TransientModel = 0;
  } else {
    // The model number is the item data and not the list position, because the list is rebuilt for
    // each tank model and positions can shift. With nothing selected, 0 is stored.
    r.TransientModel = static_cast<std::int16_t>(CMB_TransientModel.listIndex() >= 0 ? CMB_TransientModel.itemData(CMB_TransientModel.listIndex()) : 0);
    Transient.Store(r, r, FormUsage() == 1);
    const CRawDataSet* first = r.TransientData(0);
    const CRawDataSet* second = r.TransientData(1);
    // This has to follow Store, which supplies the points being counted. A model chosen without
    // points in either set is stored as 0.
    if ((!first || first->NumDataPoints() == 0) && (!second || second->NumDataPoints() == 0)) r.TransientModel = 0;
  }
}

// Checks share one flag and carry on after a failure, so one pass can report several problems.
// Returns true when nothing was refused.
bool ReservoirForm::CheckFormData() {
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  bool failed = false;
  if (CurrentJctIndex > 0) {
    // A blank number is not an error: the junction's own number is put back.
    if (JctForm::Text(TXT_JctNumber).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  const bool limits = CHK_MaxPressure.value() == 1 && CHK_MinPressure.value() == 1;
  if (CHK_MaxPressure.value() == 1) Junction::ValidatePressureEntry(TXT_MaxPressure, CMB_MaxPressureUnits, "max pressure", failed);
  if (CHK_MinPressure.value() == 1) Junction::ValidatePressureEntry(TXT_MinPressure, CMB_MinPressureUnits, "min pressure", failed);
  // The limits are compared only if both are in use and filled in and nothing has failed so far,
  // so the comparison does not run on a refused number.
  if (limits && !failed && !JctForm::Text(TXT_MaxPressure).empty() && !JctForm::Text(TXT_MinPressure).empty()) {
    // The two boxes may have different units, so both are converted to psia first. A maximum of 28
    // psia with a minimum of 2 bar is refused, since 2 bar is about 29 psia. Equal limits are
    // refused as well.
    const float maximum = Units::ConvertPressure(JctForm::Number(TXT_MaxPressure), CMB_MaxPressureUnits.text(), "psia");
    const float minimum = Units::ConvertPressure(JctForm::Number(TXT_MinPressure), CMB_MinPressureUnits.text(), "psia");
    if (minimum >= maximum) {
      COMMON::ShowMessageBox("Maximum pressure must be greater than minimum.", COMMON::kMsgExclamation);
      failed = true;
    }
  }
  Junction::ValidatePressureEntry(TXT_SurfacePressure, CMB_SurfacePressureUnits, "surface pressure", failed);
  if (TXT_Density.visible())
    CommonControls::ValidateNumericEntry(TXT_Density, "Density", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  CommonControls::ValidateNumericEntry(TXT_DesignFactorJct, "Design Factor", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  // A temperature refused by its check keeps the window open: storing the emptied box would lose
  // the liquid temperature silently.
  if (TXT_Temperature.visible()) UpdateDensityFromTemperature(&failed);
  // CheckVolumeTable is called whether or not something failed earlier, so its messages still
  // appear.
  if (!CheckVolumeTable()) failed = true;
  // This is only a notice and does not set failed. The window can still be stored, and
  // XferTransientDataFromForm then drops the points.
  if (OPT_ReservoirModel[2].value() && JctForm::Text(TXT_MaxPressure).empty() && CMB_TransientModel.listIndex() >= 0 &&
      CMB_TransientModel.itemData(CMB_TransientModel.listIndex()) == 3 && !Transient.Transients[0]->GRD_TransientData.textMatrix(1, 1).empty() &&
      !Transient.Transients[0]->GRD_TransientData.textMatrix(1, 2).empty())
    COMMON::ShowMessageBox("Transient relief pressure data is entered but no Limit Maximum Pressure was entered. Transient data will not be saved.",
                           COMMON::kMsgInformation);
  return !failed;
}

// Applies only to a finite tank described by a table; otherwise it returns true at once.
bool ReservoirForm::CheckVolumeTable() {
  if (!(OPT_ReservoirModel[1].value() || OPT_ReservoirModel[2].value()) || !OPT_TankArea[1].value()) return true;
  const ui::FlexGrid& g = GRD_TankVolume;
  const auto cell = [&g](int row, int col) { return CommonStrings::TrimBlanks(g.textMatrix(row, col)); };
  const auto value = [&](int row, int col) { return CommonNumbers::ParseSingleValue(cell(row, col)); };
  bool ok = true;
  const auto warn = [&ok](const std::string& text) {
    COMMON::ShowMessageBox(text, COMMON::kMsgExclamation);
    ok = false;
  };
  // Each row is compared with the one above, so the loop starts at row 2. Heights of 0, 5 and 5 in
  // rows 1 to 3 fail at row 3, because equal values count as not increasing. Height is tested
  // before volume, so a row wrong in both is reported for its height.
  for (int row = 2; row < g.rows(); ++row) {
    if (cell(row, 1).empty() || cell(row, 2).empty()) continue;
    const std::string kind = value(row - 1, 1) >= value(row, 1) ? "height" : value(row - 1, 2) >= value(row, 2) ? "volume" : "";
    if (kind.empty()) continue;
    const int col = kind == "height" ? 1 : 2;
    warn("Variable cross-section tank geometry " + kind + " must increase for each data point. Row " + std::to_string(row) + " value of " +
         cell(row, col) + " is less than or equal to " + std::to_string(row - 1) + " value of " + cell(row - 1, col) + ".");
    // Stops at the first bad row, so a badly ordered table does not bring up one message after
    // another.
    break;
  }
  // The first point is tested even after a bad row was reported, so up to three messages can
  // appear. The small tolerance lets rounding noise around zero pass.
  if (value(1, 1) > 0.000001f)
    warn("Variable cross-section tank geometry height for first data point is " + cell(1, 1) + " " + CMB_TankHeightUnits.text() +
         " which is supposed to represent the bottom of the tank. Value should be changed to zero.");
  if (value(1, 2) > 0.000001f)
    warn("Variable cross-section tank geometry volume for first data point is " + cell(1, 2) + " " + CMB_TankVolumeUnits.text() +
         " which is supposed to represent the bottom of the tank. Value should be changed to zero.");
  return ok;
}

// Text still in an open cell editor is not part of its table yet, so every table on the window is
// committed, those of the transient page included.
void ReservoirForm::EndTableEdits() {
  for (ui::FlexGrid* grid : {&GRD_PipeData, &GRD_TankVolume})
    if (grid->editing()) grid->commitEdit();
  Transient.EndEdits();
}

// Each field is marked as needed according to the current choices, so this has to run again when a
// choice changes.
void ReservoirForm::ApplyHighlight(bool on) {
  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  const bool finite = OPT_ReservoirModel[1].value() || OPT_ReservoirModel[2].value();
  const bool closed = OPT_ReservoirModel[2].value();
  const bool constantArea = OPT_TankArea[0].value();
  Paint(TXT_Density, on, mode != 0 && !COMPDATA::SysProps.AlwaysUseConstantDensity);
  Paint(TXT_Temperature, on, mode >= 2);
  Paint(TXT_LiquidElevation, on, CHK_KnownInitial[0].value() == 1, CHK_KnownInitial[0].value() == 1);
  Paint(TXT_SurfacePressure, on, CHK_KnownInitial[1].value() == 1, CHK_KnownInitial[1].value() == 1);
  Paint(TXT_Polytropic, on, closed);
  Paint(TXT_TankBottom, on, finite);
  // Height and area are asked for only with a constant cross-section, since a volume table
  // supplies both.
  Paint(TXT_TankHeight, on, finite && constantArea, constantArea);
  Paint(TXT_TankArea, on, finite && constantArea, constantArea);
  Paint(TXT_MaxPressure, on, CHK_MaxPressure.value() == 1, CHK_MaxPressure.value() == 1);
  Paint(TXT_MinPressure, on, CHK_MinPressure.value() == 1, CHK_MinPressure.value() == 1);
  // The number of event values needed follows the initiation setting: 1 asks for the first event
  // alone, 2 for both.
  const int start = Transient.Initiation();
  Paint(Transient.Events[0]->TXT_EventValue, on, start > 0);
  Paint(Transient.Events[1]->TXT_EventValue, on, start > 1);
  const bool noPipes = CurrentJctIndex > 0 && FormJctObj->NumberOfPipes() == 0;
  LBL_NeededPipes.setVisible(on && noPipes);
  LBL_NeededPipes.setBackColor(on ? Junction::GetHighlightColor() : ui::kButtonFace);
}

void ReservoirForm::MarkTabs() {
  // This window's marked tabs keep their two leading blanks, the picture standing before them.
  Junction::MarkTabLeading(TAB_Specs, 2, Transient.Marked() ? "jctwin-transient" : "");
  // Text other than exactly "1" marks the tab, since 1 is taken as the ordinary design factor.
  Junction::MarkTabLeading(TAB_Specs, 3, JctForm::Text(TXT_DesignFactorJct) != "1" ? "jctwin-optional" : "");
}

// ---- pipe table ------------------------------------------------------------------------------------

void ReservoirForm::FillPipeTable() {
  ui::FlexGrid& g = GRD_PipeData;
  CJctReservoir& r = Reservoir();
  const CJctCommon& j = *FormJctObj;
  g.setCols(7);
  g.setFixedRows(1);
  g.setFixedCols(1);
  // Cutting the grid back to its heading drops the old rows before the new ones are built.
  g.setRows(1);
  // There are six headings for seven columns. The last one depends on the choice of depth or
  // elevation and is set through LayoutPipeGrid.
  const char* const kHeaders[] = {"Pipe", "Dir.", "Type.", "r/D", "K - Flow\r\ninto pipe", "K - Flow\r\nout of pipe"};
  for (int c = 0; c < 6; ++c) g.setTextMatrix(0, c, kHeaders[c]);
  const ui::Twips widths[] = {600, 500, 1200, 800, 1000, 1000, 1000};
  for (int c = 0; c < 7; ++c) g.setColWidth(c, widths[c]);
  // These names must stay in the order of kEntranceNames, whose index is the stored loss type.
  g.setColComboList(2, "Custom|Sharp|Round|Reentrant");
  g.setRowHeight(0, kPipeHeaderHeight);
  if (CurrentJctIndex <= 0) {
    g.setRows(2);
    const char* const kAll[] = {"All", "In", "", "", "0", "0", "0"};
    for (int c = 0; c < 7; ++c) g.setTextMatrix(1, c, kAll[c]);
  } else {
    const std::int16_t count = j.NumberOfPipes();
    // Without pipes one blank data row is kept. SizePipeGrid and StorePipeTable recognize this
    // case by the blank first cell.
    g.setRows(count > 0 ? count + 1 : 2);
    for (std::int16_t i = 1; i <= count; ++i) {
      // The sign of the pipe number carries the direction: 12 is shown as pipe 12 "In", and -12 as
      // pipe 12 "Out".
      const std::int16_t signedNumber = j.PipeNumber(i);
      const int number = std::abs(signedNumber);
      g.setRowData(i, number);
      g.setTextMatrix(i, 0, std::to_string(number));
      g.setTextMatrix(i, 1, signedNumber > 0 ? "In" : "Out");
      if (WORKMOD::GetPipeIndex(number) > 0) {
        // A stored type outside 0 to 3 is treated as Custom, which also keeps the index within
        // kEntranceNames.
        const int kind = r.LossType(i) >= 0 && r.LossType(i) <= 3 ? r.LossType(i) : 0;
        g.setTextMatrix(i, 2, kEntranceNames[kind]);
        SetEntranceLossFactors(i, kind);
        g.setTextMatrix(i, 6, CommonNumbers::NumberToText(r.PipeDepthElev(i)));
      } else {
        g.setTextMatrix(i, 2, "Custom");
        SetEntranceLossFactors(i, 0);
      }
    }
  }
  // Every type cell is a drop-down cell and shows its button.
  for (int row = 1; row < g.rows(); ++row) g.setCell(ui::CellProp::Data, row, 2, 1);
  CommonControls::RefreshGridComboButtons(g, 2, -1);
  if (CommonStrings::IsTextSpecified(r.DepthUnits)) CommonControls::SelectComboItemByText(CMB_DepthUnits, r.DepthUnits);
  // Reads the depth column, so the rows must be filled in first.
  UpdateZeroDepthNote();
  LayoutPipeGrid();
  g.select(1, g.rows() > 1 ? 1 : 0);
}

void ReservoirForm::LayoutPipeGrid() {
  ui::FlexGrid& g = GRD_PipeData;
  g.setRowHeight(0, kPipeHeaderHeight);
  for (int row = 1; row < g.rows(); ++row) g.setRowHeight(row, kPipeRowHeight);
  SizePipeGrid();
  SetDepthColumnHeader();
}

// Adds up column widths, row heights and 15-twip grid lines. The widths set in FillPipeTable total
// 6100, and seven lines and the border bring this to 6235. Two pipes give a height of 450 + 45 + 2
// * 300 + 15 = 1110.
void ReservoirForm::SizePipeGrid() {
  ui::FlexGrid& g = GRD_PipeData;
  const std::string first = g.rows() > 1 ? CommonStrings::TrimBlanks(g.textMatrix(1, 0)) : std::string();
  // The row count alone would be misleading, because a junction without pipes still has one blank
  // data row.
  const int pipes = first.empty() || first == "0" ? 0 : g.rows() - 1;
  constexpr ui::Twips kHeader = kPipeHeaderHeight, kRow = kPipeRowHeight, kPixel = 15, kScrollBar = 240;
  ui::Twips width = 2 * kPixel;
  for (int c = 0; c < g.cols(); ++c) width += g.colWidth(c) + kPixel;
  ui::Twips height = 0;
  if (pipes < 5) {
    height = kHeader + 3 * kPixel + pipes * (kRow + kPixel) + kPixel;
  } else {
    // Four rows shown, the others behind a vertical scroll bar.
    width += kScrollBar;
    height = kHeader + kPixel + 4 * (kRow + kPixel) + kPixel;
  }
  g.move(g.left(), g.top(), width, height);
}

void ReservoirForm::StorePipeTable() {
  ui::FlexGrid& g = GRD_PipeData;
  if (g.editing()) g.commitEdit();
  const std::string first = CommonStrings::TrimBlanks(g.textMatrix(1, 0));
  // The blank placeholder row must not be stored as a pipe.
  if (first.empty() || first == "0") return;
  CJctReservoir& r = Reservoir();
  for (int row = 1; row < g.rows(); ++row) {
    // Grid rows and the model's pipe positions both start at 1, so the row number is used
    // directly. The "All" row is therefore stored at position 1.
    const std::int16_t i = static_cast<std::int16_t>(row);
    r.SetLossType(i, static_cast<std::int16_t>(GetRowEntranceType(row)));
    r.SetK_In(i, CommonNumbers::ParseSingleValue(g.textMatrix(row, 4)));
    r.SetK_Out(i, CommonNumbers::ParseSingleValue(g.textMatrix(row, 5)));
    r.SetR_D(i, CommonNumbers::ParseSingleValue(g.textMatrix(row, 3)));
    r.SetPipeDepthElev(i, CommonNumbers::ParseSingleValue(g.textMatrix(row, 6)));
  }
}

// Fills columns 3 to 5 of one row. A negative kind means the type is read from the row itself.
// Custom factors and the r/D come from the model, so switching back to Custom shows the last
// stored values, not ones typed since.
void ReservoirForm::SetEntranceLossFactors(int row, int kind) {
  ui::FlexGrid& g = GRD_PipeData;
  if (kind < 0) kind = GetRowEntranceType(row);
  const CJctReservoir& r = Reservoir();
  const std::int16_t i = static_cast<std::int16_t>(row);
  g.setTextMatrix(row, 3, "N/A");
  switch (kind) {
    case 1:
      g.setTextMatrix(row, 4, CommonNumbers::ToRegionalDecimal("0.5"));
      g.setTextMatrix(row, 5, CommonNumbers::ToRegionalDecimal("1.0"));
      break;
    case 2:
      g.setTextMatrix(row, 3, CommonNumbers::NumberToText(r.R_D(i)));
      // For a rounded entrance the inflow factor is worked out from r/D and not stored on its own,
      // so it has to be refreshed when r/D changes, as OnPipeCellValidate does.
      g.setTextMatrix(row, 4, CommonNumbers::FormatPattern(EntranceKFromRoundness(r.R_D(i)), "0.####"));
      g.setTextMatrix(row, 5, CommonNumbers::ToRegionalDecimal("1.0"));
      // Moves the user on to the r/D cell to be filled in, but not while the table is being
      // loaded.
      if (!Loading) g.select(row, 3);
      break;
    case 3:
      g.setTextMatrix(row, 4, CommonNumbers::ToRegionalDecimal("0.78"));
      g.setTextMatrix(row, 5, CommonNumbers::ToRegionalDecimal("1.0"));
      break;
    default:
      g.setTextMatrix(row, 4, CommonNumbers::NumberToText(r.K_In(i)));
      g.setTextMatrix(row, 5, CommonNumbers::NumberToText(r.K_Out(i)));
      break;
  }
}

// Works on the editor's text before it reaches the cell. Setting cancel refuses the entry.
void ReservoirForm::OnPipeCellValidate(int row, int col, bool& cancel) {
  ui::FlexGrid& g = GRD_PipeData;
  const std::string text = CommonStrings::TrimBlanks(g.editText());
  if (col == 2) return;
  if (text.empty()) {
    // An emptied cell is taken as 0 rather than refused.
    g.setEditText("0");
    return;
  }
  const auto refuse = [&](const std::string& message) {
    COMMON::Beep();
    COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
    cancel = true;
  };
  if (!CommonNumbers::IsNumericRegional(text)) {
    if (col == 6) refuse("Only real numbers are allowed for pipe depth. Please enter a new pipe depth.");
    else if (col == 3) refuse("Only real numbers are allowed for roundness ratios.");
    else refuse("Only real numbers are allowed for loss factors. Please enter a new loss factor.");
    return;
  }
  const float value = CommonNumbers::ParseSingleValue(text);
  // Only the two loss factors are refused for being negative; a depth or elevation below zero
  // passes.
  if ((col == 4 || col == 5) && value < 0) {
    refuse("Loss factors cannot be negative. Please enter a new loss factor.");
    return;
  }
  // The new r/D is not in the cell yet, so the loss factor is computed from the parsed value.
  if (col == 3) g.setTextMatrix(row, 4, CommonNumbers::FormatPattern(EntranceKFromRoundness(value), "0.####"));
}

// The button copies whichever quantity the current column holds. K factors can be copied only from
// a Custom row, since the other types get theirs from SetEntranceLossFactors.
void ReservoirForm::OnPipeCellChange() {
  const int col = GRD_PipeData.col();
  if (col == 4 || col == 5) {
    BTN_MakePipesSame.setCaption("Make All Pipes Same &K Factor");
    BTN_MakePipesSame.setEnabled(GetRowEntranceType(GRD_PipeData.row()) == 0);
  } else if (col == 6) {
    BTN_MakePipesSame.setCaption(OPT_DepthType[1].value() ? "Ma&ke All Pipes Same Elevation" : "Ma&ke All Pipes Same Depth");
    BTN_MakePipesSame.setEnabled(true);
  } else {
    BTN_MakePipesSame.setEnabled(false);
  }
}

// The note appears only for a real junction with at least one pipe whose depths are all zero. The
// loop ends at the first other value.
void ReservoirForm::UpdateZeroDepthNote() {
  const ui::FlexGrid& g = GRD_PipeData;
  bool allZero = CurrentJctIndex > 0 && FormJctObj->NumberOfPipes() > 0;
  for (int row = 1; allZero && row < g.rows(); ++row)
    if (CommonNumbers::ParseSingleValue(g.textMatrix(row, 6)) != 0) allZero = false;
  LBL_ZeroDepthMessage.setVisible(allZero);
}
