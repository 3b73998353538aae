// The pipe window's fluid page (the pipe's own fluid under variable properties, shown read-only
// and changed through the System Properties window) and its design alerts page (minima and
// maxima of results that the output flags).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Catalogue.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/CViscosityModel.h"
#include "model/fluids/FLUID.h"
#include "model/pipes/CPipe.h"
#include "windows/SystemPropertiesForm.h"
#include "windows/pipe/PipeForm.h"
#include "windows/pipe/PipeFormFields.h"

using PipeFormFields::NumberText;
using PipeFormFields::SameText;

namespace {

// Rows 0 to 5 are shown for every fluid and rows 6 to 8 only for slurries. kFluidTitles is in row
// order, so its first six entries serve the short grid and all nine the long one.
constexpr int kFluidRows = 6, kSlurryRows = 9;
constexpr const char* kFluidTitles[] = {"Fluid",          "Temperature",         "Pressure",
                                        "Density",        "Dynamic Viscosity",   "Vapor Pressure",
                                        "Solid Concentration", "Solid Name",     "Solid Density"};

// The parameters a pipe's design alert may watch: pipe result ids, and minus the id of a
// settling slurry result.
constexpr std::int16_t kAlertParameters[] = {3, 4, 7, 10, 13, 23, 37, 150, 151};
// Kept out of kAlertParameters because it is offered only in one slurry mode. It is positive here
// and negated where it is used, so -38 is the id that lists and stored alerts carry.
constexpr std::int16_t kSlurryVelocityRatio = 38;

// The sign picks the table: 7 looks up result 7 of the pipe table, and -38 looks up result 38 of
// the slurry table. Callers test the pointer for null before using it.
const COutputParam* AlertParameter(std::int16_t parameter) {
  return parameter < 0 ? OUTPUT::FindOutputParam(OUTPUT::kSlurryTable, -parameter)
                       : OUTPUT::FindOutputParam(OUTPUT::kPipeTable, parameter);
}

// Shows a state value with its unit, or both cells empty when the unit is not given.
void ShowState(ui::FlexGrid& grid, int row, float value, const std::string& units) {
  // The unit decides, not the value: a 0 with a unit is shown as a number, while a value without a
  // unit leaves the row blank.
  const bool given = CommonStrings::IsTextSpecified(units);
  grid.setTextMatrix(row, 1, given ? NumberText(value) : "");
  grid.setTextMatrix(row, 2, given ? units : "");
}

// Reads a state row back: an empty value gives 0 and "None".
void ReadState(const ui::FlexGrid& grid, int row, float& value, SharedText& units) {
  // Counterpart of ShowState. The not-applicable text has to be caught here because ShowFluidData
  // puts it in the pressure row, and it would otherwise be parsed as a number.
  const std::string text = CommonStrings::TrimBlanks(grid.textMatrix(row, 1));
  if (text.empty() || text == COMMON::GetNotApplicableText()) {
    value = 0.0f;
    units = "None";
    return;
  }
  value = CommonNumbers::ParseSingleValue(text);
  units = CommonStrings::TrimBlanks(grid.textMatrix(row, 2));
}

}  // namespace

// ---- fluid page ----

void PipeForm::ShowFluidData() {
  const CPipe& pipe = *FormPipeObj;
  const SysPropsData& sp = COMPDATA::SysProps;
  const bool slurry = WORKMOD::IsSlurryModelActive();
  // The grid is laid out while loading, or when it still has too few rows. Later calls keep the
  // row count, which is why the solids block below tests the count as well as the slurry flag.
  if (Loading || GRD_Fluid.rows() < kFluidRows) {
    GRD_Fluid.setCols(3);
    GRD_Fluid.setFixedRows(0);
    GRD_Fluid.setFixedCols(1);
    GRD_Fluid.setRows(slurry ? kSlurryRows : kFluidRows);
    for (int r = 0; r < GRD_Fluid.rows(); ++r) GRD_Fluid.setTextMatrix(r, 0, kFluidTitles[r]);
  }
  const std::int16_t index = FLUID::FindFluidIndex(sp, pipe.FluidName, pipe.FluidType, CurrentPipeIndex);
  // A fluid other than the one shown before comes from the System Properties window; the fluids
  // no pipe uses any longer are dropped when the window closes.
  if (!Loading && !SameText(FormFluidName, pipe.FluidName)) FluidChanged = true;

  // The lookup can yield no fluid, so both the listed fluid and the pipe's own name must be
  // present before the name is shown.
  const CFluid* listed = sp.Fluid(index);
  if (listed && CommonStrings::IsTextSpecified(pipe.FluidName)) {
    FormFluidName = pipe.FluidName;
    const std::string& alias = listed->FluidNameAlias;
    // An alias is shown only if it adds something. Alias "Brine" with name "Salt water" gives
    // "Brine (Salt water)"; an alias equal to the name, or "Unspecified", leaves the plain name.
    const bool aliasShown = CommonStrings::IsTextSpecified(alias) && !SameText(alias, "Unspecified") &&
                            !SameText(alias, pipe.FluidName);
    GRD_Fluid.setTextMatrix(0, 1, aliasShown ? alias + " (" + pipe.FluidName + ")" : pipe.FluidName.str());
  } else {
    // SaveFluidData writes this name back to the pipe, so a pipe without a listed fluid is saved
    // with "None", not with the text in the grid.
    FormFluidName = "None";
    // Entry 1 stands for the system fluid. Its alias is shown in front of "(Unspecified)" when the
    // pipe has no fluid of its own.
    const CFluid* system = sp.Fluid(1);
    const bool systemAlias = system && CommonStrings::IsTextSpecified(system->FluidNameAlias);
    GRD_Fluid.setTextMatrix(0, 1, systemAlias ? system->FluidNameAlias + " (Unspecified)" : "Unspecified");
  }
  GRD_Fluid.setTextMatrix(0, 2, "");
  // The grid has no cell for the type, so it is held here for SaveFluidData.
  FormFluidType = pipe.FluidType;

  ShowState(GRD_Fluid, 1, pipe.FluidTemperature, pipe.FluidTemperatureUnits);
  // Pressure differs from the other states: without a unit both cells get the not-applicable text
  // instead of blanks. ReadState turns that back into 0 and "None".
  if (CommonStrings::IsTextSpecified(pipe.FluidPressureUnits)) {
    ShowState(GRD_Fluid, 2, pipe.FluidPressure, pipe.FluidPressureUnits);
  } else {
    GRD_Fluid.setTextMatrix(2, 1, COMMON::GetNotApplicableText());
    GRD_Fluid.setTextMatrix(2, 2, COMMON::GetNotApplicableText());
  }
  ShowState(GRD_Fluid, 3, pipe.FluidDensity, pipe.FluidDensityUnits);
  ShowState(GRD_Fluid, 4, pipe.FluidViscosity, pipe.FluidViscosityUnits);
  ShowState(GRD_Fluid, 5, pipe.FluidVaporPressure, pipe.FluidVaporPressureUnits);

  if (slurry && GRD_Fluid.rows() >= kSlurryRows) {
    // Cleared first, because the fluid may have changed since the last call and the steps below
    // fill only the cells that have data.
    for (int r = 6; r < kSlurryRows; ++r) GRD_Fluid.setTextMatrix(r, 1, ""), GRD_Fluid.setTextMatrix(r, 2, "");
    const CFluid* own = pipe.FluidIndex > 0 ? sp.Fluid(pipe.FluidIndex) : nullptr;
    if (own) {
      // Type 3 is a ratio and has no unit, so it is shown even when the unit is missing. Types 1
      // and 2 add their basis to the unit: "%" with type 1 becomes "% (by vol.)".
      const bool shown = CommonStrings::IsTextSpecified(own->SolidConcentrationUnits) || own->SolidConcentrationType == 3;
      if (shown) {
        GRD_Fluid.setTextMatrix(6, 1, NumberText(own->SolidConcentration));
        const std::string units = own->SolidConcentrationType == 3 ? "" : own->SolidConcentrationUnits;
        GRD_Fluid.setTextMatrix(6, 2, own->SolidConcentrationType == 1   ? units + " (by vol.)"
                                      : own->SolidConcentrationType == 2 ? units + " (by mass)"
                                      : own->SolidConcentrationType == 3 ? std::string(" (solid ratio)")
                                                                         : units);
      }
      const CSolids* solid = own->FluidSolid();
      // The name needs solid source 2, but the density below does not: a solid from another source
      // shows "Unspecified" together with its density.
      const bool named = own->FluidSolidSource == 2 && solid && CommonStrings::IsTextSpecified(solid->SolidName);
      GRD_Fluid.setTextMatrix(7, 1, named ? CommonStrings::DecodeCommas(solid->SolidName, false) : "Unspecified");
      if (solid && CommonStrings::IsTextSpecified(solid->DensityUnits)) {
        // The density is evaluated at the pipe's own fluid temperature, which is converted first
        // because the value is passed on in deg. C.
        const float celsius = Units::ConvertTemperature(pipe.FluidTemperature, pipe.FluidTemperatureUnits, "deg. C");
        GRD_Fluid.setTextMatrix(8, 1, NumberText(solid->GetDensityValue(celsius)));
        GRD_Fluid.setTextMatrix(8, 2, solid->DensityUnits);
      }
    }
  }

  // The text below the grid follows the model number. Each model lists just the constants it uses,
  // and a number without a case is described as Newtonian.
  const CViscosityModel& v = pipe.ViscosityData();
  const auto value = [&v](int i) { return NumberText(v.ViscosityConstant(i)); };
  std::string text;
  switch (v.ViscosityModel()) {
    case 1:
      text = "Viscosity model is Duffy Method for pulp and paper\nPulp Type= " + CViscosityModel::StockTextDuffy(v.PulpType) +
             "\nDryness= " + value(1) + "%";
      // A safety factor of 0 means none was given, so its line is left out.
      if (v.ViscosityConstant(2) > 0) text += "\nSafety Factor= " + value(2);
      break;
    case 2:
      text = "Viscosity model is Brecht & Heller for pulp and paper\nPulp Type= " + CViscosityModel::StockTextBH(v.PulpType) +
             "\nDryness= " + value(1) + "%";
      break;
    case 3:
      text = "Viscosity model is Power Law (non-newtonian)\nK= " + value(1) + " " + v.ViscosityConstantUnits(1) +
             "\nn= " + value(2);
      break;
    case 4:
      text = "Viscosity model is Bingham Plastic (non-newtonian)\nCoefficient of Rigidity= " + value(1) + " " +
             v.ViscosityConstantUnits(1) + "\nYield Stress= " + value(2) + " " + v.ViscosityConstantUnits(2);
      break;
    case 5: text = "Viscosity model is Settling Slurry - Wilson, Addie, Clift"; break;
    case 6: text = "Viscosity model is Homogeneous Scale-up"; break;
    default: text = "Viscosity model is Newtonian"; break;
  }
  TXT_ViscosityData.setText(text);
  GRD_Fluid.autoSize(0, 2);
  // The extra 300 twips must be added after autoSize, which sets the widths afresh.
  for (int c = 0; c < 3; ++c) GRD_Fluid.setColWidth(c, GRD_Fluid.colWidth(c) + 300);
  CommonControls::FitGridColumnWidths(GRD_Fluid, true);
}

// Cancelled is read before the window is unloaded and released. After an accepted change
// ShowFluidData reads the pipe again, and a name that differs from FormFluidName sets FluidChanged
// there.
void PipeForm::OnFluidPropertiesClick() {
  SystemPropertiesForm window(backend());
  window.load();
  window.ShowPipeFluid(*FormPipeObj);
  if (!window.Cancelled) ShowFluidData();
  window.unload();
  window.release();
}

// Writes the name and type from the form's fields and the five states from the grid's text, so a
// saved value is the one displayed. The solids rows are not written back: they show data of the
// fluid, not of the pipe.
void PipeForm::SaveFluidData() {
  CPipe& pipe = *FormPipeObj;
  pipe.FluidType = FormFluidType;
  pipe.FluidName = FormFluidName;
  ReadState(GRD_Fluid, 1, pipe.FluidTemperature, pipe.FluidTemperatureUnits);
  ReadState(GRD_Fluid, 2, pipe.FluidPressure, pipe.FluidPressureUnits);
  ReadState(GRD_Fluid, 3, pipe.FluidDensity, pipe.FluidDensityUnits);
  ReadState(GRD_Fluid, 4, pipe.FluidViscosity, pipe.FluidViscosityUnits);
  ReadState(GRD_Fluid, 5, pipe.FluidVaporPressure, pipe.FluidVaporPressureUnits);
}

// ---- design alerts ----

bool PipeForm::AlertUsesUnits(std::int16_t parameter, std::int16_t* family) const {
  // Unit family 0 is valid; a negative one means no family. The optional family output is written
  // only when the result is true, so callers should set a start value.
  const COutputParam* p = AlertParameter(parameter);
  if (!p || !p->UsesUnits || p->UnitType < 0) return false;
  if (family) *family = p->UnitType;
  return true;
}

// Builds the line shown in the list of defined alerts. Kind 1, value 5 and unit "psi" give the
// name followed by " Minimum = 5  (psi)". The average suffix is removed for pipe results alone,
// and the unit is added under the same condition as in AlertUsesUnits.
std::string PipeForm::DesignAlertText(std::int16_t parameter, std::int16_t minMax, float value, const std::string& units) {
  const COutputParam* p = AlertParameter(parameter);
  std::string name = p ? p->OutputCtrlName : std::string();
  if (parameter > 0) name = CommonStrings::RemoveAverageSuffix(name);
  std::string text = name + (minMax == 1 ? " Minimum = " : " Maximum = ") + CommonNumbers::NumberToText(value);
  if (p && p->UsesUnits && p->UnitType >= 0) text += "  (" + units + ")";
  return text;
}

void PipeForm::FillAvailableDesignAlerts() {
  CMB_AvailableDL.clear();
  // The id travels as item data because a parameter missing from the catalogue is skipped, which
  // shifts the positions of those after it.
  for (std::int16_t id : kAlertParameters)
    if (const COutputParam* p = AlertParameter(id)) CMB_AvailableDL.setItemData(CMB_AvailableDL.addItem(p->OutputCtrlName), id);
  if (WORKMOD::GetSlurryModelMode() == 2)
    if (const COutputParam* p = AlertParameter(-kSlurryVelocityRatio))
      CMB_AvailableDL.setItemData(CMB_AvailableDL.addItem(p->OutputCtrlName), -kSlurryVelocityRatio);
  CMB_AvailableDL.setListIndex(-1);
  OPT_MinMaxDL[0].setValue(true);
  CMB_DLUnits.clear();
  CMB_DLUnits.setEnabled(false);
}

void PipeForm::OnAvailableDLClick() {
  std::int16_t family = 0;
  const int i = CMB_AvailableDL.listIndex();
  // The item data holds the signed id, so the slurry ratio finds its table here too. A result
  // without units empties and disables the unit list, and such an alert is stored with a blank
  // unit.
  if (i >= 0 && AlertUsesUnits(static_cast<std::int16_t>(CMB_AvailableDL.itemData(i)), &family)) {
    CMB_DLUnits.setEnabled(true);
    Units::FillUnitsList(CMB_DLUnits, family);
    if (CMB_DLUnits.listCount() > 0) CMB_DLUnits.setListIndex(0);
  } else {
    CMB_DLUnits.clear();
    CMB_DLUnits.setEnabled(false);
  }
}

void PipeForm::OnAddDLClick() {
  const int i = CMB_AvailableDL.listIndex();
  const std::string valueText = CommonStrings::TrimBlanks(TXT_DLValue.text());
  // Nothing is added, and no message appears, while no parameter is chosen or the value is blank.
  if (i < 0 || valueText.empty()) return;
  const std::int16_t parameter = static_cast<std::int16_t>(CMB_AvailableDL.itemData(i));
  const std::int16_t kind = OPT_MinMaxDL[0].value() ? 1 : 2;
  // A duplicate has the same parameter and the same kind, whatever its value. A minimum and a
  // maximum of one parameter can stand together, but a second minimum with another value is
  // refused.
  if (std::any_of(alerts_.begin(), alerts_.end(),
                  [&](const Alert& a) { return a.parameter == parameter && a.minMax == kind; })) {
    COMMON::ShowMessageBox("You have already added that design alert.", COMMON::kMsgExclamation);
    return;
  }
  Alert alert;
  alert.parameter = parameter;
  alert.minMax = kind;
  alert.value = CommonNumbers::IsNumericRegional(valueText) ? CommonNumbers::ParseSingleValue(valueText) : 0.0f;
  alert.units = CommonStrings::TrimBlanks(CMB_DLUnits.text());
  // alerts_ and LST_DefinedDL must grow and shrink together, since OnRemoveDLClick uses one index
  // for both.
  alerts_.push_back(alert);
  LST_DefinedDL.addItem(DesignAlertText(alert.parameter, alert.minMax, alert.value, alert.units));
  CMB_AvailableDL.setListIndex(-1);
  OPT_MinMaxDL[0].setValue(true);
  TXT_DLValue.setText("");
  CMB_DLUnits.clear();
  CMB_DLUnits.setEnabled(false);
  RefreshTabMarks();
}

void PipeForm::OnRemoveDLClick() {
  const int i = LST_DefinedDL.listIndex();
  // Guards against an empty selection and against a list position that has no entry in alerts_.
  if (i < 0 || static_cast<std::size_t>(i) >= alerts_.size()) return;
  LST_DefinedDL.removeItem(i);
  alerts_.erase(alerts_.begin() + i);
  RefreshTabMarks();
}
