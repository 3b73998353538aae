// The System Properties window's state, property and environment fields, their unit lists and
// checks, the viscosity model page and Calculate Properties.
#include <cmath>
#include <initializer_list>
#include <memory>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/ASMEMod97.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/fluids/Chempak.h"
#include "model/fluids/FLUID.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/RheologicalDataForm.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Services.h"
#include "solver/SOLVMOD.h"
#include "windows/SystemPropertiesForm.h"
#include "windows/SystemPropertiesSupport.h"

using namespace sysprops;
using CommonControls::kLimitAllowed;
using CommonControls::kLimitExcluded;
using CommonControls::kNoMaximum;

namespace {

// The to-base factor of a property family (slot of the remembered units).
float ToBaseFactor(int slot, const std::string& unit) {
  switch (slot) {
    case kDensityList: return Units::DensityToLbmPerFt3Factor(unit);
    case kViscosityList: return Units::ViscosityToBaseFactor(unit);
    case kSpecificHeatList: return Units::SpecificHeatToBaseFactor(unit);
    case kConductivityList: return Units::ConductivityToBaseFactor(unit);
    // Vapor pressure has no case here because OnPropertyUnitClick sends it through
    // Units::ConvertPressure instead, so the 1 simply leaves the value of a slot without a case
    // unscaled.
    default: return 1.0f;
  }
}

std::string PlainText(float value) { return CommonNumbers::NumberToText(value); }

}  // namespace

// Formats a calculated value by size. Values below 0.001, zero and negatives among them, and
// values from 10000 up take the exponent pattern; the rest take the plain one with at most five
// decimals. So 0.0005 and 25000 are written with an exponent, while 0.001 and 62.4 are not.
std::string SystemPropertiesForm::ResultText(float value) {
  const bool scientific = value < 0.001f || value >= 10000.0f;
  return CommonStrings::TrimBlanks(CommonNumbers::FormatPattern(value, scientific ? "0.0000e+00" : "###0.0####"));
}

// ---- unit lists ----

void SystemPropertiesForm::FillUnitLists() {
  Units::FillTemperatureUnitsList(CMB_TemperatureUnits);
  Units::FillPressureUnitsList(CMB_PressureUnits);
  Units::FillDensityUnitsList(CMB_DensityUnits);
  Units::FillViscosityUnitsList(CMB_ViscosityUnits);
  Units::FillPressureUnitsList(CMB_VaporPressureUnits);
  Units::FillSpecificHeatUnitsList(CMB_SpecificHeatUnits);
  Units::FillConductivityUnitsList(CMB_ThermalConductivityUnits);
  Units::FillPressureAbsUnitsList(CMB_AtmosphericPressureUnits);
  // The remembered units must be read after the lists are filled. They start equal to what the
  // lists show, so the first unit click converts from the unit really on display.
  remembered_[kDensityList] = UnitText(CMB_DensityUnits);
  remembered_[kViscosityList] = UnitText(CMB_ViscosityUnits);
  remembered_[kVaporPressureList] = UnitText(CMB_VaporPressureUnits);
  remembered_[kSpecificHeatList] = UnitText(CMB_SpecificHeatUnits);
  remembered_[kConductivityList] = UnitText(CMB_ThermalConductivityUnits);
}

// Restates the shown value when another unit is picked. By then the list already holds the new
// unit, so the old one is known only from remembered_. A factor family goes old unit to base to
// new unit: 60 shown with a factor of 1, moved to a unit with a factor of 0.5, becomes 60 * 1 /
// 0.5 = 120.
void SystemPropertiesForm::OnPropertyUnitClick(ui::ComboBox& combo, ui::TextBox& box, int slot) {
  const std::string now = UnitText(combo);
  const std::string before = remembered_[slot];
  const auto convert = [&](ui::TextBox& field) {
    // An unspecified fluid's values are typed by the user, so a new unit changes their meaning and
    // not their number. A blank box, a list without a selection and a missing old unit leave
    // nothing to convert.
    if (IsLoading || FluidSource() == kUnspecified || IsBlank(field) || combo.listIndex() < 0 ||
        !CommonStrings::IsTextSpecified(before))
      return;
    const float shown = Number(field);
    const float converted = slot == kVaporPressureList ? Units::ConvertPressure(shown, before, now)
                                                       : shown * ToBaseFactor(slot, before) / ToBaseFactor(slot, now);
    field.setText(PlainText(converted));
  };
  convert(box);
  // The advanced slurry layout's slurry column shares the list with the pure fluid's value.
  if (LayoutState == 2) {
    // Specific heat and conductivity have no slurry box in this column, which is what the null
    // stands for.
    ui::TextBox* slurry = slot == kDensityList         ? &TXT_SlurryDensityAdv
                          : slot == kViscosityList     ? &TXT_SlurryViscosityAdv
                          : slot == kVaporPressureList ? &TXT_SlurryVaporPressureAdv
                                                       : nullptr;
    if (slurry) convert(*slurry);
  }
  // Updated even when no field was converted, as during loading or for a blank box; otherwise the
  // next click would convert from a unit that is no longer shown. It must follow both conversions,
  // and both work from the copy taken at the top.
  remembered_[slot] = now;
}

// ---- the state fields ----

void SystemPropertiesForm::OnTemperatureLostFocus() {
  // A rejected entry stops here, so the solid's values are not reloaded for a temperature that
  // failed its check.
  if (!CheckTemperatureEntry()) return;
  // A database solid's temperature-dependent values follow the new temperature.
  if (WORKMOD::IsSlurryModelActive() && SolidSource() == 2) LoadDatabaseSolidValues(-1);
}

// Checks the independent variable, which is not always a temperature. Returns true when the entry
// passes, and on failure lowers EntryValid without ever raising it; the OK-time checks set it true
// before they begin.
bool SystemPropertiesForm::CheckTemperatureEntry() {
  bool failed = false;
  // The unit list's tag carries the kind of variable. Zero is a real temperature, checked together
  // with its unit; any other kind is a plain number from 0 to 100, both ends allowed.
  const std::int16_t type = static_cast<std::int16_t>(CommonNumbers::ParseSingleValue(CMB_TemperatureUnits.tag, true));
  if (type == 0) {
    Junction::ValidateTemperatureEntry(TXT_Temperature, CMB_TemperatureUnits, failed);
  } else {
    CommonControls::ValidateNumericEntry(TXT_Temperature, FLUID::GetIndependentVariableName(type, -1, 0), 0.0f,
                                         kLimitAllowed, 100.0f, kLimitAllowed, failed, false);
  }
  if (failed) EntryValid = false;
  return !failed;
}

// For Chempak fluids and steam the permitted temperatures depend on the pressure, so leaving this
// box recalculates their range. The other sources need nothing beyond the entry check.
void SystemPropertiesForm::OnPressureLostFocus() {
  bool failed = false;
  Junction::ValidatePressureEntry(TXT_Pressure, CMB_PressureUnits, "Pressure", failed, true);
  // Blank is tested apart from the check's result, because without a pressure there is no range to
  // look up.
  if (failed || IsBlank(TXT_Pressure)) return;
  const int source = FluidSource();
  if (source == kChempakFluid || source == kChempakMixture) CalcChempakTemperatureRange();
  else if (source == kSteam) CalcSteamTemperatureRange();
}

// Finds steam's temperature limits at the typed pressure and phase. The lookup works in psia and
// degrees Rankine, and the limits are stored in the preferred temperature unit before they are
// shown.
void SystemPropertiesForm::CalcSteamTemperatureRange() {
  ui::HourglassGuard hourglass(backend().services());
  const float psia = Units::ConvertPressure(Number(TXT_Pressure), UnitText(CMB_PressureUnits), "psia");
  float maximum = 0.0f, minimum = 0.0f;
  // The maximum comes before the minimum in the argument list. Both are floats passed by
  // reference, so swapping them would compile and silently reverse the range.
  ASMEMod97::GetSteamTemperatureRange(OPT_Phase[1].value() ? 1 : 0, psia, maximum, minimum);
  const std::string unit = PreferredTemperatureUnit();
  FluidMaxTemp = Units::ConvertTemperature(maximum, "deg. R", unit);
  FluidMinTemp = Units::ConvertTemperature(minimum, "deg. R", unit);
  ShowTemperatureRange();
}

// Finds the temperature limits by asking Chempak for the same property twice, with the fourth
// argument choosing the end of the range. In phase 0 an ordinary fluid asks with -1 for the
// maximum and 2 for the minimum; in phase 1 it asks with 1 and then -1. A user liquid asks for its
// maximum with 1 in either phase.
void SystemPropertiesForm::CalcChempakTemperatureRange() {
  ui::HourglassGuard hourglass(backend().services());
  const bool userLiquid = CheckUserChempakLiquid();
  const std::int16_t phase = OPT_Phase[1].value() ? 1 : 0;
  // A user liquid has no pressure of its own: EnableStateFields empties that box for it, so zero
  // is passed instead of reading the blank.
  const double psia = userLiquid ? 0.0 : Units::ConvertPressure(Number(TXT_Pressure), UnitText(CMB_PressureUnits), "psia");
  // The fluid is built from the tree before the state is prepared, and the fluid count is tested
  // only after both steps. With no fluids the method leaves before it touches the shared accuracy
  // setting.
  BuildChempakFluidFromTree();
  if (!ChempakPrepared) PrepareChempakState();
  if (COMPDATA::SysProps.NumFluids < 1) return;
  SysPropsData& sp = COMPDATA::SysProps;
  // InterpolationType belongs to the shared system properties. The page's accuracy choice is lent
  // to the two queries and the stored value put back right after them, so any exit added in
  // between must restore it too.
  const std::int16_t savedAccuracy = sp.InterpolationType;
  sp.InterpolationType = OPT_PropertyAccuracy[1].value() ? 2 : 1;
  std::int16_t error = 0;
  const std::int32_t upperQuestion = userLiquid ? 1 : (phase == 0 ? -1 : 1);
  const double maximum = Chempak::GetChempakProperty(1, psia, 0.0, upperQuestion, error, phase, 0, 0.0f);
  double minimum = 0.0;
  // The second query runs only if the first succeeded, which keeps the first error code from being
  // overwritten before it is reported.
  if (error == 0) minimum = Chempak::GetChempakProperty(1, psia, 0.0, phase == 0 ? 2 : -1, error, phase, 0, 0.0f);
  sp.InterpolationType = savedAccuracy;
  // These errors are reported and the focus goes to the field concerned: codes 1 and 2 to the
  // temperature, 3 and 4 to the pressure. The limits found earlier stay as they were.
  if (error >= 1 && error <= 4) {
    std::string text;
    SOLVMOD::GetPropertyRangeMessage(error, text, true);
    FocusIfUsable(error <= 2 ? TXT_Temperature : TXT_Pressure);
    return;
  }
  const std::string unit = PreferredTemperatureUnit();
  FluidMaxTemp = Units::ConvertTemperature(static_cast<float>(maximum), "deg. R", unit);
  FluidMinTemp = Units::ConvertTemperature(static_cast<float>(minimum), "deg. R", unit);
  ShowTemperatureRange();
}

// Empties results only. The temperature and pressure stay, so a user who declines an out-of-range
// calculation can correct the entry instead of typing it again.
void SystemPropertiesForm::ClearCalculatedProperties() {
  for (ui::TextBox* box : {&TXT_Density, &TXT_Viscosity, &TXT_VaporPressure, &TXT_SpecificHeat, &TXT_ThermalConductivity}) {
    box->setText("");
  }
  ClearSlurryCalculatedProperties();
}

// Empties and locks the state and property boxes along with their labels and unit lists.
// EnableStateFields is the counterpart that opens what the chosen source needs.
void SystemPropertiesForm::DisableStateFields() {
  for (ui::TextBox* box : {&TXT_Temperature, &TXT_Pressure, &TXT_Density, &TXT_Viscosity, &TXT_VaporPressure}) {
    // IsLoading is raised while the text is cleared so that handlers testing it stay quiet. The
    // earlier value is put back, not a plain false, because the caller may itself be in the middle
    // of loading.
    const bool wasLoading = IsLoading;
    IsLoading = true;
    box->setText("");
    IsLoading = wasLoading;
    CommonControls::SetTextBoxEnabled(*box, false);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_Temperature, &LBL_Pressure, &CMB_TemperatureUnits,
                                                          &CMB_PressureUnits, &CMB_DensityUnits, &CMB_ViscosityUnits,
                                                          &CMB_VaporPressureUnits}) {
    c->setEnabled(false);
  }
  if (WORKMOD::EnableZavuzFeatures) {
    for (ui::TextBox* box : {&TXT_SpecificHeat, &TXT_ThermalConductivity}) {
      box->setText("");
      CommonControls::SetTextBoxEnabled(*box, false);
    }
  }
  BTN_Calculate.setEnabled(false);
}

// Opens the whole constant-properties frame, locks the boxes again, then opens those the fluid
// source takes as input. The order matters: a box locked before the frame is enabled would come
// back open. With keepOverride set, the viscosity override check box and its typed value survive
// the pass.
void SystemPropertiesForm::EnableStateFields(bool keepOverride) {
  if (keepOverride) {
    // The box's own click would empty the typed viscosity on the way.
    const int overridden = CHK_ViscosityOverrideAdv.value();
    const bool wasLoading = IsLoading;
    IsLoading = true;
    CommonControls::EnableContainerControls(*this, FRM_Constant, true);
    // Enabling the frame can disturb the check box, so its value is set again while IsLoading is
    // still raised.
    CHK_ViscosityOverrideAdv.setValue(overridden);
    IsLoading = wasLoading;
  } else {
    CommonControls::EnableContainerControls(*this, FRM_Constant, true);
  }
  const int source = FluidSource();
  // With highlighting off, the atmospheric pressure box lends its colour as the ordinary
  // background for an editable field.
  const ui::Color highlight =
      COMPDATA::InputPrefs.Highlight != 0 ? kHighlightColor : TXT_AtmosphericPressure.backColor();
  auto editable = [](ui::TextBox& box, ui::Color colour) {
    CommonControls::SetTextBoxEnabled(box, true);
    box.setBackColor(colour);
  };
  auto readOnly = [](ui::TextBox& box) { CommonControls::SetTextBoxEnabled(box, false); };
  // All five boxes start locked and the switch below opens some of them, so a source without a
  // case ends with none open.
  for (ui::TextBox* box : {&TXT_Temperature, &TXT_Pressure, &TXT_Density, &TXT_Viscosity, &TXT_VaporPressure}) {
    readOnly(*box);
  }
  // The slurry column is calculated; its viscosity is the user's to type only when overridden.
  readOnly(TXT_SlurryDensityAdv);
  readOnly(TXT_SlurryVaporPressureAdv);
  // This must follow the enabling of the frame, which would otherwise leave the box open whether
  // or not the override is ticked.
  CommonControls::SetTextBoxEnabled(TXT_SlurryViscosityAdv, CHK_ViscosityOverrideAdv.value() == 1);
  if (WORKMOD::EnableZavuzFeatures) {
    readOnly(TXT_SpecificHeat);
    readOnly(TXT_ThermalConductivity);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_Temperature, &LBL_Pressure, &CMB_TemperatureUnits,
                                                          &CMB_PressureUnits}) {
    c->setEnabled(false);
  }
  CMB_DensityUnits.setEnabled(true);
  // A liquor's overridden slurry viscosity is given in the Slurry Data page's unit.
  CMB_ViscosityUnits.setEnabled(!(source == kBayer && CHK_SlurryViscosityOverride.value() == 1));
  CMB_VaporPressureUnits.setEnabled(true);
  BTN_Calculate.setEnabled(source != kUnspecified);
  switch (source) {
    case kUnspecified:
      // With no fluid to calculate from, the user types the properties. Density and viscosity are
      // marked as required, while vapor pressure keeps the ordinary colour, as it does in
      // PaintHighlight.
      editable(TXT_Density, highlight);
      editable(TXT_Viscosity, highlight);
      editable(TXT_VaporPressure, TXT_AtmosphericPressure.backColor());
      break;
    case kLibrary:
    case kBayer:
      editable(TXT_Temperature, highlight);
      LBL_Temperature.setEnabled(true);
      CMB_TemperatureUnits.setEnabled(true);
      // These sources are calculated from the independent variable alone, so an old pressure is
      // removed and the box blends into the window's background.
      TXT_Pressure.setText("");
      TXT_Pressure.setBackColor(backColor());
      // Without solids the slurry column has nothing of its own.
      if (WORKMOD::IsSlurryModelActive() && SolidSource() == 0) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_SlurryHeaderAdv, &TXT_SlurryDensityAdv,
                                                                &TXT_SlurryViscosityAdv, &TXT_SlurryVaporPressureAdv,
                                                                &CHK_ViscosityOverrideAdv}) {
          c->setEnabled(false);
        }
      }
      break;
    case kChempakFluid:
    case kChempakMixture:
      editable(TXT_Temperature, highlight);
      LBL_Temperature.setEnabled(true);
      CMB_TemperatureUnits.setEnabled(true);
      // The same test decides in both Chempak calculations whether a pressure is read. The three
      // must agree, or a calculation would ask for a pressure in a locked box.
      if (CheckUserChempakLiquid()) {
        TXT_Pressure.setText("");
      } else {
        editable(TXT_Pressure, highlight);
        LBL_Pressure.setEnabled(true);
        CMB_PressureUnits.setEnabled(true);
      }
      break;
    case kSteam:
      editable(TXT_Temperature, highlight);
      editable(TXT_Pressure, highlight);
      for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_Temperature, &LBL_Pressure, &CMB_TemperatureUnits,
                                                              &CMB_PressureUnits}) {
        c->setEnabled(true);
      }
      if (UsageMode == 1 && OPT_Phase[1].value()) {
        OPT_PropertyVariation[2].setEnabled(false);
        OPT_PropertyVariation[3].setEnabled(false);
      }
      break;
    default:
      break;
  }
}

// ---- highlighting ----

void SystemPropertiesForm::PaintHighlight() {
  // Only background colours change here; text and enabled states are left alone, so it can be
  // repeated at will. Required fields take the highlight, ordinary entries the window colour, and
  // calculated ones the form's own colour.
  const bool on = COMPDATA::InputPrefs.Highlight != 0;
  const ui::Color normal = ui::kWindowBackground;
  const ui::Color required = on ? kHighlightColor : normal;
  const ui::Color computed = backColor();
  const int source = FluidSource();
  // With no fluid in the project list the property boxes keep their colours, except in layout 1,
  // which is painted even when the list is empty.
  if (TVW_ProjectFluids.count() > 0 || LayoutState == 1) {
    if (source == kUnspecified) {
      TXT_Density.setBackColor(required);
      TXT_Viscosity.setBackColor(required);
      TXT_VaporPressure.setBackColor(normal);
    } else {
      for (ui::TextBox* box : {&TXT_Density, &TXT_Viscosity, &TXT_VaporPressure, &TXT_SlurryDensityAdv, &TXT_SlurryVaporPressureAdv,
                               &TXT_PureFluidDensity, &TXT_SlurryDensity, &TXT_PureFluidViscosity, &TXT_PureFluidVP, &TXT_SlurryVP})
        box->setBackColor(computed);
      // A slurry viscosity the user overrides is the user's to give.
      TXT_SlurryViscosityAdv.setBackColor(CHK_ViscosityOverrideAdv.value() == 1 ? required : computed);
      TXT_SlurryViscosity.setBackColor(CHK_SlurryViscosityOverride.value() == 1 ? required : computed);
    }
    if (source == kLibrary) {
      TXT_Temperature.setBackColor(required);
      TXT_Pressure.setBackColor(computed);
    } else if (source == kChempakFluid || source == kChempakMixture || source == kSteam) {
      TXT_Temperature.setBackColor(required);
      TXT_Pressure.setBackColor(required);
    }
  }
  if (!WORKMOD::IsSlurryModelActive()) return;
  // A value of -1 means that no option is chosen. No solid source then ends the painting further
  // down, while no calculation method still counts as "not 0" in the tests for M and D50.
  int method = -1, solids = -1;
  for (int i = 0; i < 3; ++i) {
    if (OPT_SlurryCalcMethod[i].value()) method = i;
    if (OPT_SolidSource[i].value()) solids = i;
  }
  const auto paintIf = [&](ui::TextBox& box, bool wanted) { box.setBackColor(wanted ? required : normal); };
  // Without solids the remaining solid fields are not needed, so only the temperature is marked.
  if (solids == 0) {
    TXT_SimpleTemperature.setBackColor(required);
    return;
  }
  if (solids != 1 && solids != 2) return;
  // Database solids give their own values unless the user overrides them.
  const auto given = [&](const ui::CheckBox& override) { return solids == 1 || override.value() == 1; };
  TXT_SimpleTemperature.setBackColor(required);
  paintIf(TXT_SolidDensity, given(CHK_SolidDensityOverride));
  // Each field is marked only under the methods that need it. With a database solid, method 2 and
  // no overrides, the density, M, terminal velocity, D85 and D50 boxes stay plain while the amount
  // is still marked. With source 1 under method 0, the density, amount and Mus boxes are marked
  // but not M, D85 or D50.
  paintIf(TXT_SolidM, method != 0 && OPT_SolidMCalc[0].value() && given(CHK_SolidMOverride));
  paintIf(TXT_SolidTermVelParam, method == 2 && given(CHK_SolidTermVelParamOverride));
  paintIf(TXT_SolidD85, method == 2 && OPT_SolidMCalc[1].value() && given(CHK_SolidD85Override));
  paintIf(TXT_SolidD50, method != 0 && given(CHK_SolidD50Override));
  paintIf(TXT_SolidAmount, true);
  paintIf(TXT_VsmValue, OPT_VsmCalc[1].value());
  paintIf(TXT_Mus, method == 0);
}

void SystemPropertiesForm::RefreshHighlight() {
  // During loading the options and fields are filled one after another, so a repaint would judge a
  // half-filled page.
  if (!IsLoading) PaintHighlight();
}

// ---- the OK-time checks ----

bool SystemPropertiesForm::ValidateSystemData() {
  // The temperature check reports through EntryValid and not through the local flag, so it is
  // reset first and both are combined at the end. Without the reset, an earlier bad entry would
  // keep failing the page after it was corrected.
  EntryValid = true;
  bool failed = false;
  Junction::ValidatePressureEntry(TXT_AtmosphericPressure, CMB_AtmosphericPressureUnits, "Atmospheric Pressure", failed,
                                  true);
  CommonControls::ValidateNumericEntry(TXT_Density, "Density", 0.0f, kLimitExcluded, 0.0f, kNoMaximum, failed, false);
  // The laminar limit must lie strictly below the turbulent one: 2000 against 4000 passes, 4000
  // against 4000 does not. The turbulent value has only its lower limit of zero, also excluded.
  CommonControls::ValidateNumericEntry(TXT_Laminar, "Laminar Reynolds Number", 0.0f, kLimitExcluded,
                                       Number(TXT_Turbulent), kLimitExcluded, failed, false);
  CommonControls::ValidateNumericEntry(TXT_Turbulent, "Turbulent Reynolds Number", 0.0f, kLimitExcluded, 0.0f,
                                       kNoMaximum, failed, false);
  CommonControls::ValidateNumericEntry(TXT_Viscosity, "Viscosity", 0.0f, kLimitExcluded, 0.0f, kNoMaximum, failed, false);
  Junction::ValidatePressureEntry(TXT_VaporPressure, CMB_VaporPressureUnits, "Vapor Pressure", failed);
  // The state of the fluid: a temperature above absolute zero, a pressure above a vacuum. Only
  // checked: the solid's values stay as shown, overrides included.
  if (TXT_Temperature.effectivelyEnabled() && !TXT_Temperature.readOnly) CheckTemperatureEntry();
  // A locked or read-only pressure is not an input of the current source, so it is not checked;
  // the temperature above follows the same rule.
  if (TXT_Pressure.effectivelyEnabled() && !TXT_Pressure.readOnly) {
    Junction::ValidatePressureEntry(TXT_Pressure, CMB_PressureUnits, "Pressure", failed, true);
  }
  // The cases are positions in the list, whereas ArrangeViscosityModelPage goes by the item data,
  // so reordering the list changes which boxes are checked here. A library Bingham plastic leaves
  // a single entry at position 0, and its read-only constants therefore get no check.
  switch (CMB_ViscModel.listIndex()) {
    case 1:
      CommonControls::ValidateNumericEntry(TXT_Correction, "Correction Factor", 0.0f, kLimitExcluded, 0.0f, kNoMaximum,
                                           failed, false);
      // Position 1 needs the dryness as well as the correction factor, so it goes on into the
      // check that position 2 makes alone.
      [[fallthrough]];
    case 2:
      CommonControls::ValidateNumericEntry(TXT_Dryness, "Pulp & Dryness", 0.0f, kLimitExcluded, 100.0f, kLimitAllowed,
                                           failed, false);
      break;
    case 3:
      CommonControls::ValidateNumericEntry(TXT_ViscModelValue[1], "K value", 0.0f, kLimitExcluded, 0.0f, kNoMaximum,
                                           failed, false);
      break;
    case 4:
      CommonControls::ValidateNumericEntry(TXT_ViscModelValue[1], "Coefficent of Rigidity", 0.0f, kLimitExcluded, 0.0f,
                                           kNoMaximum, failed, false);
      CommonControls::ValidateNumericEntry(TXT_ViscModelValue[2], "Yield Stress", 0.0f, kLimitExcluded, 0.0f, kNoMaximum,
                                           failed, false);
      break;
    default:
      break;
  }
  // The solids: always for Bayer liquor, for the other sources when the slurry model is on.
  const int source = FluidSource();
  if (source == kBayer || (source != kUnspecified && WORKMOD::IsSlurryModelActive())) {
    // The solids check reports by its return value, which is folded into the local flag so that it
    // adds to the earlier failures instead of replacing them.
    if (!ValidateSolidsData()) failed = true;
  }
  return !failed && EntryValid;
}

// The shorter check for a water slurry: solids if there are any, atmospheric pressure and the two
// Reynolds limits. Density, viscosity, fluid state and viscosity model are not looked at. A solids
// failure does not stop the other checks, so they still run.
bool SystemPropertiesForm::ValidateWaterSlurrySystemData() {
  EntryValid = true;
  bool failed = false;
  if (SolidSource() != 0 && !ValidateSolidsData()) failed = true;
  Junction::ValidatePressureEntry(TXT_AtmosphericPressure, CMB_AtmosphericPressureUnits, "Atmospheric Pressure", failed,
                                  true);
  CommonControls::ValidateNumericEntry(TXT_Laminar, "Laminar Reynolds Number", 0.0f, kLimitExcluded,
                                       Number(TXT_Turbulent), kLimitExcluded, failed, false);
  CommonControls::ValidateNumericEntry(TXT_Turbulent, "Turbulent Reynolds Number", 0.0f, kLimitExcluded, 0.0f,
                                       kNoMaximum, failed, false);
  return !failed && EntryValid;
}

// ---- the viscosity model page ----

void SystemPropertiesForm::ArrangeViscosityModelPage(std::int16_t code) {
  // Slurry mode 3 is the non-settling case. It opens the choice between typed and fitted
  // constants, which the other modes keep closed.
  const bool nonSettling = WORKMOD::GetSlurryModelMode() == 3;
  // The boxes the chosen model needs take the highlight colour while highlighting is on.
  const ui::Color needed = COMPDATA::InputPrefs.Highlight != 0 ? kHighlightColor : TXT_Dryness.backColor();
  // The layout every model starts from.
  FRM_PulpStock.setVisible(false);
  FRM_Nonnewtonian.setVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_VaporPressure, &TXT_VaporPressure,
                                                            &CMB_VaporPressureUnits, &LBL_VaporOptional})
    c->setVisible(false);
  LBL_PlasticViscosity.setVisible(false);
  BTN_EnterScaledData.setVisible(false);
  // The fitted-constants option and its button start disabled for every model. Only codes 3 and 4
  // in the non-settling mode open them again.
  OPT_ZURConstantCalculation[1].setEnabled(false);
  BTN_ZURConstantCalculation.setEnabled(false);
  FRM_ZURFittings.setVisible(UsageMode == 1 && nonSettling);
  // A default is set only when neither option is chosen, so a choice already made survives a
  // change of model.
  if (!OPT_Fittings[0].value() && !OPT_Fittings[1].value()) OPT_Fittings[nonSettling ? 1 : 0].setValue(true);
  const bool heatTransfer = OPT_PropertyVariation[2].value() || OPT_PropertyVariation[3].value();
  // In usage mode 1 the non-settling slurry shows this frame whatever the model. Otherwise the
  // model must be neither 0 nor 5 and no heat transfer variation may be chosen: code 3 shows it
  // with variation 0 or 1 and hides it with 2 or 3.
  FRM_KNonNewtonian.setVisible(UsageMode == 1 && (nonSettling || (code != 0 && code != 5 && !heatTransfer)));
  auto showVaporRow = [this] {
    LBL_VaporPressure.setVisible(true);
    TXT_VaporPressure.setVisible(true);
    CMB_VaporPressureUnits.setVisible(true);
    LBL_VaporOptional.setVisible(FluidSource() != kBayer);
  };
  switch (code) {
    case 1:
    case 2: {
      FRM_PulpStock.setVisible(true);
      FRM_Correction.setVisible(code == 1);
      CMB_PulpModel.clear();
      // The loop index is passed to the text function, so an entry's position in the list is also
      // its stock number. The two text sources have different lengths, 21 and 8, and each count
      // has to match its own.
      const int count = code == 1 ? 21 : 8;
      for (int i = 0; i < count; ++i)
        CMB_PulpModel.addItem(code == 1 ? CViscosityModel::StockTextDuffy(i) : CViscosityModel::StockTextBH(i));
      if (CMB_PulpModel.listCount() > 0) CMB_PulpModel.setListIndex(0);
      if (code == 1) {
        // Setting an option that is already on may raise no click, so its handler is called
        // directly in that case. Either way the correction factor starts from its default, with
        // the box emptied and locked.
        if (OPT_CorrectionFactor[0].value()) OnCorrectionFactorClick(0);
        else OPT_CorrectionFactor[0].setValue(true);
      }
      TXT_Dryness.setBackColor(needed);
      OPT_ZURConstantCalculation[0].setValue(true);
      if (!IsLoading) FocusIfUsable(TXT_Dryness);
      break;
    }
    case 3:
    case 4: {
      FRM_Nonnewtonian.setVisible(true);
      LBL_ViscModelValue[1].setCaption(code == 4 ? "Coeff&icient of Rigidity (Rc):" : "&K:");
      LBL_ViscModelValue[2].setCaption(code == 4 ? "Yield Stress (Sy):" : "&n:");
      CMB_ViscModelUnits[2].setVisible(code == 4);
      LBL_PlasticViscosity.setVisible(code == 4);
      TXT_ViscModelValue[1].setBackColor(needed);
      TXT_ViscModelValue[2].setBackColor(needed);
      // The vapor pressure row was hidden at the start for every model, so each branch that wants
      // it must bring it back. The pulp stock branch leaves it hidden.
      showVaporRow();
      if (nonSettling) {
        OPT_ZURConstantCalculation[0].setEnabled(true);
        OPT_ZURConstantCalculation[1].setEnabled(true);
        // The chosen source is kept, but applying it runs OnConstantSourceClick, which empties
        // both constants. Code that fills in constants must therefore arrange the page first and
        // write the values afterwards, as CalcLibraryFluidProperties does.
        const int chosen = OPT_ZURConstantCalculation[1].value() ? 1 : 0;
        if (OPT_ZURConstantCalculation[chosen].value()) OnConstantSourceClick(chosen);
        else OPT_ZURConstantCalculation[chosen].setValue(true);
      }
      if (!IsLoading) FocusIfUsable(TXT_ViscModelValue[1]);
      break;
    }
    case 6:
      showVaporRow();
      BTN_EnterScaledData.setVisible(nonSettling);
      break;
    default:  // Newtonian and the settling slurry
      showVaporRow();
      OPT_ZURConstantCalculation[0].setValue(true);
      break;
  }
}

void SystemPropertiesForm::OnViscModelClick() {
  if (IsLoading) return;
  // With nothing selected the first entry is taken, because the page is arranged from the selected
  // item's data.
  if (CMB_ViscModel.listIndex() < 0 && CMB_ViscModel.listCount() > 0) CMB_ViscModel.setListIndex(0);
  ArrangeViscosityModelPage(static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_ViscModel)));
}

// Decides whether a constant's number changes with its unit. Library values are converted, and so
// are fitted ones above zero; typed ones are not, so a typed 5 stays 5 and is simply read in the
// new unit.
void SystemPropertiesForm::OnViscModelUnitClick(int index) {
  if (index < 1 || index > 2) return;
  ui::ComboBox& combo = CMB_ViscModelUnits[index];
  ui::TextBox& box = TXT_ViscModelValue[index];
  const std::string before = rememberedConstantUnits_[index];
  const std::string now = UnitText(combo);
  const std::int16_t code = static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_ViscModel));
  const float value = Number(box);
  auto converted = [&](float v) {
    // The first constant is viscosity-like and scales by a factor. The second is a stress and goes
    // through the pressure conversion.
    return index == 1 ? v * Units::GetUnitConversionFactor(Units::kViscosity, before, now)
                      : Units::ConvertPressure(v, before, now);
  };
  // Type 2 marks the library fluid whose constants CalcLibraryFluidProperties shows as read-only
  // results.
  const bool concentrationFluid = FluidSource() == kLibrary && CurrentFluidObj != nullptr &&
                                  CurrentFluidObj->IndependentVariableType == 2;
  if (concentrationFluid) {
    // A library Bingham plastic: the shown constants come from the fluid and follow the unit.
    if (CommonStrings::IsTextSpecified(before) && !IsBlank(box)) box.setText(PlainText(converted(value)));
  } else if (OPT_ZURConstantCalculation[1].value() && (code == 3 || code == 4) && value > 0.0f &&
             CommonStrings::IsTextSpecified(before) && (index == 1 || code == 4)) {
    // Fitted constants are one value whatever the unit shows.
    box.setText(COMPDATA::FormatNumberForOutput(converted(value), converted(value), converted(value), 4));
  }
  // Typed constants keep their number, read in the new unit.
  rememberedConstantUnits_[index] = combo.text();
}

// Switches between typed constants (index 0) and fitted ones (index 1). Both boxes are emptied
// either way, so a value from one source is never taken for one of the other. With index 1 they
// stay locked and are filled by OnFitConstants.
void SystemPropertiesForm::OnConstantSourceClick(int index) {
  if (WORKMOD::GetSlurryModelMode() != 3) return;
  for (int i = 1; i <= 2; ++i) {
    TXT_ViscModelValue[i].setText("");
    CommonControls::SetTextBoxEnabled(TXT_ViscModelValue[i], index == 0);
  }
  BTN_ZURConstantCalculation.setEnabled(index == 1);
}

// Index 1 lets the user type a correction factor and moves the focus there. Any other index
// empties and locks the box, so no typed factor is left behind under the default.
void SystemPropertiesForm::OnCorrectionFactorClick(int index) {
  if (index == 1) {
    CommonControls::SetTextBoxEnabled(TXT_Correction, true);
    FocusIfUsable(TXT_Correction);
  } else {
    TXT_Correction.setText("");
    CommonControls::SetTextBoxEnabled(TXT_Correction, false);
  }
}

// Opens the rheological data window for the power law (code 3) or the Bingham model (code 4) and
// takes over the fitted constants. Cancelling leaves the boxes, the stored data and the remembered
// units untouched.
void SystemPropertiesForm::OnFitConstants() {
  if (WORKMOD::GetSlurryModelMode() != 3 || CMB_ViscModel.listIndex() < 0) return;
  const std::int16_t code = static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_ViscModel));
  if (code != 3 && code != 4) return;
  const bool bingham = code == 4;
  auto fit = std::make_unique<RheologicalDataForm>(backend());
  fit->ShowRheologicalData(this, bingham ? RheologicalDataForm::kBingham : RheologicalDataForm::kPowerLaw,
                           localRheologicalData_.get(), UnitText(CMB_ViscModelUnits[1]),
                           bingham ? UnitText(CMB_ViscModelUnits[2]) : std::string());
  if (!fit->Cancelled) {
    // The fit returns its first constant in base viscosity units, so it is scaled to the unit of
    // the list. The yield stress arrives in psia and is converted as a pressure, while n is shown
    // as it is.
    const double factor = Units::BaseToViscosityFactor(UnitText(CMB_ViscModelUnits[1]));
    auto shown = [](double v) { return COMPDATA::FormatNumberForOutput(v, v, v, 4); };
    if (bingham) {
      TXT_ViscModelValue[1].setText(shown(fit->RcBingham_lbm_p_sec_ft * factor));
      TXT_ViscModelValue[2].setText(
          shown(Units::ConvertPressure(static_cast<float>(fit->SyBinghamPsia), "psia", UnitText(CMB_ViscModelUnits[2]))));
    } else {
      TXT_ViscModelValue[1].setText(shown(fit->KPowerLaw_lbm_p_sec_ft * factor));
      TXT_ViscModelValue[2].setText(shown(fit->nPowerLaw));
    }
    // The raw data is kept because it is handed to the window on the next opening, which lets the
    // user go on from the last accepted set.
    localRheologicalData_->CopyMeFrom(fit->RawData());
    LocalZURConstant0 = fit->Constants(0, 1);
    LocalZURConstant1 = fit->Constants(1, 1);
    // The boxes now hold values in the units shown, so these become the old units for
    // OnViscModelUnitClick. A stale entry would make the next unit change scale the constants
    // wrongly.
    rememberedConstantUnits_[1] = CMB_ViscModelUnits[1].text();
    if (bingham) rememberedConstantUnits_[2] = CMB_ViscModelUnits[2].text();
    // The slope of a Bingham fit is fixed at 1; a power law uses its fitted exponent.
    LocalZURSlope = static_cast<float>(bingham ? 1.0 : fit->nPowerLaw);
    LocalZURCurveType = code;
  }
  // The window is unloaded only after its results have been read, and on the cancelled path as
  // well.
  fit->unload();
}

// ---- Calculate Properties ----

void SystemPropertiesForm::OnCalculate() {
  // Checks the inputs the source needs, asks before leaving the valid range, makes sure of the
  // solids, then hands over to the routine for that source. Without a chosen fluid there is
  // nothing to calculate and the click is ignored.
  const int source = FluidSource();
  if (source == kUnspecified || CurrentFluidObj == nullptr) return;
  auto rangeQuestion = [this](const std::string& name) {
    const int answer = COMMON::ShowMessageBox(name + " is outside range of " + LBL_TempRange.caption() +
                                                  ". Do you want to calculate properties anyway?",
                                              4 + COMMON::kMsgExclamation);
    // Only answer 7 stops the calculation. It also empties the old results, so none stays on
    // display beside a temperature it was not calculated for.
    if (answer == 7) {
      ClearCalculatedProperties();
      return false;
    }
    return true;
  };
  if (source == kLibrary || source == kBayer) {
    // A liquor always counts as type 0, a temperature; a library fluid names its own variable,
    // which then appears in the messages.
    const std::int16_t type = source == kLibrary ? CurrentFluidObj->IndependentVariableType : 0;
    if (IsBlank(TXT_Temperature)) {
      COMMON::ShowMessageBox("First enter a " + FLUID::GetIndependentVariableName(type, 0, 0) + ".",
                             COMMON::kMsgExclamation);
      FocusIfUsable(TXT_Temperature);
      return;
    }
    // The liquor leaves before the range question, and its solids are validated inside
    // CalcBayerLiquorProperties instead of here.
    if (source == kBayer) {
      CheckSolidsConcentration();
      CalcBayerLiquorProperties();
      return;
    }
    if (IsTemperatureOutOfRange() && !rangeQuestion(FLUID::GetIndependentVariableName(type, -1, 0))) return;
    // Layout 2 also fills a slurry column, so the solids must be valid before anything is
    // calculated.
    if (LayoutState == 2) {
      if (!ValidateSolidsData()) return;
      CheckSolidsConcentration();
    }
    CalcLibraryFluidProperties();
    return;
  }
  // Steam is excluded first, so the Chempak test is not run for it. A user liquid may go on with a
  // blank pressure.
  const bool userLiquid = source != kSteam && CheckUserChempakLiquid();
  if (IsBlank(TXT_Pressure) && !userLiquid) {
    COMMON::Beep();
    COMMON::ShowMessageBox(IsBlank(TXT_Temperature) ? "First enter a pressure and temperature." : "First enter a pressure.",
                           COMMON::kMsgExclamation);
    FocusIfUsable(TXT_Pressure);
    return;
  }
  if (IsBlank(TXT_Temperature)) {
    COMMON::Beep();
    COMMON::ShowMessageBox("First enter a temperature.", COMMON::kMsgExclamation);
    FocusIfUsable(TXT_Temperature);
    return;
  }
  // If no range is on display yet, steam's limits are worked out now, because the range test that
  // follows depends on them.
  if (source == kSteam && !LBL_TempRange.visible()) CalcSteamTemperatureRange();
  if (IsTemperatureOutOfRange() && !rangeQuestion("Temperature")) return;
  if (LayoutState == 2) {
    if (!ValidateSolidsData()) return;
    CheckSolidsConcentration();
  }
  if (source == kSteam) CalcSteamProperties();
  else CalcChempakProperties();
  COMPDATA::SysProps.FluidDataKind = 2;
}

// Reloads the library fluid, reads its properties at the entered variable and shows them in the
// page's units. A type 2 fluid also brings its Bingham constants, and layout 2 repeats the reading
// with solids for the slurry column.
void SystemPropertiesForm::CalcLibraryFluidProperties() {
  // The alias is copied before the load and written back after it, since loading fills the fluid
  // from the library. The reference to the fluid is taken only after the load, so it refers to the
  // current object.
  const std::string alias = CurrentFluidObj->FluidNameAlias;
  if (!LoadLibraryFluidByFirstNode()) return;
  CurrentFluidObj->FluidNameAlias = alias;
  CFluid& fluid = *CurrentFluidObj;
  float x = Number(TXT_Temperature);
  const std::int16_t type = static_cast<std::int16_t>(CommonNumbers::ParseSingleValue(CMB_TemperatureUnits.tag, true));
  // Only a real temperature is converted to the fluid's own unit. Any other variable is used
  // exactly as typed.
  if (fluid.IndependentVariableType == 0) x = Units::ConvertTemperature(x, UnitText(CMB_TemperatureUnits), fluid.TemperatureUnits);
  float density = fluid.GetDensityValue(x, false);
  const std::string densityUnit = UnitText(CMB_DensityUnits);
  // The density goes through lbm/ft3: fluid unit to base, then base to the list's unit. If the
  // list shows no unit, the number stays in the fluid's own unit. The false passed to the property
  // calls asks for the fluid without solids.
  if (CommonStrings::IsTextSpecified(densityUnit)) {
    density = density * Units::DensityToLbmPerFt3Factor(fluid.DensityUnits) * Units::LbmPerFt3ToDensityFactor(densityUnit);
  }
  TXT_Density.setText(ResultText(density));
  float viscosity = fluid.GetViscosityValue(x, false);
  viscosity = viscosity * Units::ViscosityToBaseFactor(fluid.ViscosityUnits) *
              Units::BaseToViscosityFactor(UnitText(CMB_ViscosityUnits));
  TXT_Viscosity.setText(ResultText(viscosity));
  // A vapor pressure needs both a unit in the library record and a temperature as the variable;
  // without them the box keeps its text.
  if (CommonStrings::IsTextSpecified(fluid.VaporPressureUnits) && type == 0) {
    const float pv = Units::ConvertPressure(fluid.GetVaporPressureValue(x), fluid.VaporPressureUnits,
                                            UnitText(CMB_VaporPressureUnits));
    TXT_VaporPressure.setText(ResultText(pv));
  }
  if (fluid.IndependentVariableType == 2) {
    // A Bingham plastic of the library: its model and constants come with the fluid.
    CMB_ViscModel.clear();
    CViscosityModel names;
    CMB_ViscModel.addItem(names.GetViscText(4));
    // The item data is set before the entry is selected, because OnViscModelClick reads it to
    // arrange the page.
    CMB_ViscModel.setItemData(0, 4);
    CMB_ViscModel.setListIndex(0);
    // Arranging comes before the constants are shown, since it can empty both boxes.
    ArrangeViscosityModelPage(4);
    // Each constant is shown in the unit its list shows; a list without one takes the fluid's.
    const auto showConstant = [this](int i, float value, const std::string& fluidUnit) {
      const std::string shown = UnitText(CMB_ViscModelUnits[i]);
      if (CommonStrings::IsTextSpecified(shown)) {
        value = i == 1 ? value * Units::GetUnitConversionFactor(Units::kViscosity, fluidUnit, shown)
                       : Units::ConvertPressure(value, fluidUnit, shown);
      } else {
        // The box is emptied before a unit is put into the list. Otherwise OnViscModelUnitClick
        // could convert the number left from an earlier calculation.
        TXT_ViscModelValue[i].setText("");
        Units::EnsureUnitInCombo(CMB_ViscModelUnits[i], i == 1 ? Units::kViscosity : Units::kPressure, fluidUnit, 1);
        rememberedConstantUnits_[i] = CMB_ViscModelUnits[i].text();
      }
      TXT_ViscModelValue[i].setText(ResultText(value));
      // These constants belong to the library fluid, so the boxes are locked against typing.
      CommonControls::SetTextBoxEnabled(TXT_ViscModelValue[i], false);
    };
    if (CommonStrings::IsTextSpecified(fluid.RigidityCoefUnits))
      showConstant(1, fluid.GetRigidityCoefValue(x), fluid.RigidityCoefUnits);
    if (CommonStrings::IsTextSpecified(fluid.YieldStressUnits))
      showConstant(2, fluid.GetYieldStressValue(x), fluid.YieldStressUnits);
  }
  if (LayoutState == 0) {
    ClearFluidSolids();
  } else if (LayoutState == 2) {
    // The slurry column: the same properties with the page's solids in the fluid.
    XferSolidsDataToFluid(COMPDATA::SysProps.AtmPressurePsia, x);
    float slurryDensity = fluid.GetDensityValue(x, true);
    if (CommonStrings::IsTextSpecified(densityUnit)) {
      slurryDensity = slurryDensity * Units::DensityToLbmPerFt3Factor(fluid.DensityUnits) *
                      Units::LbmPerFt3ToDensityFactor(densityUnit);
    }
    TXT_SlurryDensityAdv.setText(ResultText(slurryDensity));
    // An overridden slurry viscosity is the user's own entry and is not replaced by a calculated
    // one.
    if (!CHK_ViscosityOverrideAdv.value()) {
      const float slurryViscosity = fluid.GetViscosityValue(x, true) * Units::ViscosityToBaseFactor(fluid.ViscosityUnits) *
                                    Units::BaseToViscosityFactor(UnitText(CMB_ViscosityUnits));
      TXT_SlurryViscosityAdv.setText(ResultText(slurryViscosity));
    }
    if (CommonStrings::IsTextSpecified(fluid.VaporPressureUnits) && fluid.IndependentVariableType == 0) {
      // The solids do not alter the vapor pressure here: the slurry box gets the same reading as
      // the pure fluid.
      TXT_SlurryVaporPressureAdv.setText(ResultText(Units::ConvertPressure(
          fluid.GetVaporPressureValue(x), fluid.VaporPressureUnits, UnitText(CMB_VaporPressureUnits))));
    }
  }
  COMPDATA::SysProps.FluidDataKind = CUSTOM::GetFluidThermalDataLevel(&fluid);
}

// Calculates steam in psia and degrees Rankine, converting only for display. The unrounded base
// values, not the texts in the boxes, go on to the slurry column.
void SystemPropertiesForm::CalcSteamProperties() {
  ui::HourglassGuard hourglass(backend().services());
  // Cleared first because the status is tested after the density call; a -50 left from earlier
  // work would end this calculation at once.
  SOLVMOD::RunStatus = 0;
  const std::int16_t phase = OPT_Phase[1].value() ? 1 : 0;
  const double rankine = Units::ConvertTemperature(Number(TXT_Temperature), UnitText(CMB_TemperatureUnits), "deg. R");
  const double psia = Units::ConvertPressure(Number(TXT_Pressure), UnitText(CMB_PressureUnits), "psia");
  const double density = FLUID::GetSteamProperty(1, 2, 4, psia, rankine, phase, false, 0);
  // A failed density leaves before any box is written, so the earlier results stay together as a
  // set.
  if (SOLVMOD::RunStatus == -50) return;
  const double viscosity = FLUID::GetSteamProperty(1, 2, 13, psia, rankine, phase, false, 0);
  TXT_Density.setText(PlainText(static_cast<float>(density) * Units::LbmPerFt3ToDensityFactor(UnitText(CMB_DensityUnits))));
  TXT_Viscosity.setText(
      PlainText(static_cast<float>(viscosity) * Units::BaseToViscosityFactor(UnitText(CMB_ViscosityUnits))));
  // Only phase 0 has a vapor pressure to show. In phase 1 the box is emptied so that no value from
  // the other phase remains.
  if (phase == 0) {
    const double pv = FLUID::GetSteamProperty(2, 9, 1, rankine, 0.0, phase, false, 0);
    TXT_VaporPressure.setText(PlainText(Units::ConvertPressure(static_cast<float>(pv), "psia", UnitText(CMB_VaporPressureUnits))));
  } else {
    TXT_VaporPressure.setText("");
  }
  ShowCarrierSlurryColumn(density, viscosity, psia, rankine);
}

// Fills the slurry column for steam and Chempak fluids from the carrier's density and viscosity in
// base units. Layout 0 clears the fluid's solids instead, and layouts other than 0 and 2 do
// nothing.
void SystemPropertiesForm::ShowCarrierSlurryColumn(double densityLbmFt3, double viscosityLbmSecFt, double psia,
                                                   double rankine) {
  if (LayoutState == 0) {
    ClearFluidSolids();
    return;
  }
  if (LayoutState != 2 || CurrentFluidObj == nullptr) return;
  // The slurry column: the carrier's values with the page's solids in the fluid.
  CFluid& fluid = *CurrentFluidObj;
  // The solids are handed to the fluid first, because GetSolidEffect is then asked how they change
  // the carrier's values.
  XferSolidsDataToFluid(static_cast<float>(psia), static_cast<float>(rankine));
  const double density = fluid.GetSolidEffect(0, densityLbmFt3, "lbm/ft3", rankine, "deg. R");
  TXT_SlurryDensityAdv.setText(
      PlainText(static_cast<float>(density) * Units::LbmPerFt3ToDensityFactor(UnitText(CMB_DensityUnits))));
  if (!CHK_ViscosityOverrideAdv.value()) {
    const double viscosity = fluid.GetSolidEffect(1, viscosityLbmSecFt, "lbm/s-ft", rankine, "deg. R");
    TXT_SlurryViscosityAdv.setText(
        PlainText(static_cast<float>(viscosity) * Units::BaseToViscosityFactor(UnitText(CMB_ViscosityUnits))));
  }
  // Copied as text from the carrier's box, so callers must write the vapor pressure before calling
  // this method. In phase 1 the copy is blank too.
  TXT_SlurryVaporPressureAdv.setText(TXT_VaporPressure.text());
}

// Calculates density, viscosity and vapor pressure through Chempak, with the page's accuracy and
// mixture basis lent to the shared settings. The boxes are written only after all the queries, so
// a density error leaves the old results in place.
void SystemPropertiesForm::CalcChempakProperties() {
  ui::HourglassGuard hourglass(backend().services());
  const std::int16_t phase = OPT_Phase[1].value() ? 1 : 0;
  const bool userLiquid = CheckUserChempakLiquid();
  const double rankine = Units::ConvertTemperature(Number(TXT_Temperature), UnitText(CMB_TemperatureUnits), "deg. R");
  const double psia = userLiquid ? 0.0 : Units::ConvertPressure(Number(TXT_Pressure), UnitText(CMB_PressureUnits), "psia");
  BuildChempakFluidFromTree();
  SysPropsData& sp = COMPDATA::SysProps;
  if (sp.NumFluids < 1) return;
  if (!ChempakPrepared) {
    // The mixture basis chosen on the page is needed only while the state is prepared, so the
    // stored basis is put back at once. When the state is already prepared, this setting is not
    // touched at all.
    const std::int16_t savedBasis = sp.FractionUnitsType;
    sp.FractionUnitsType = OPT_MixtureFraction[1].value() ? 2 : 1;
    PrepareChempakState();
    sp.FractionUnitsType = savedBasis;
  }
  // From here to the matching restore, every exit has to put the accuracy back; the density error
  // path does so just before it returns.
  const std::int16_t savedAccuracy = sp.InterpolationType;
  sp.InterpolationType = OPT_PropertyAccuracy[1].value() ? 2 : 1;
  std::int16_t error = 0;
  const double density = Chempak::GetChempakProperty(2, psia, rankine, 0, error, phase, 0, 0.0f);
  if (error >= 1) {
    std::string text;
    SOLVMOD::GetPropertyRangeMessage(error, text, true);
    sp.InterpolationType = savedAccuracy;
    return;
  }
  double viscosity = Chempak::GetChempakProperty(6, psia, rankine, 0, error, phase, 0, 0.0f);
  // A zero viscosity in phase 0 is treated as no answer, and the value is asked for again with
  // phase 1.
  if (viscosity == 0.0 && phase == 0) viscosity = Chempak::GetChempakProperty(6, psia, rankine, 0, error, 1, 0, 0.0f);
  double pv = 0.0;
  if (!userLiquid && phase == 0) pv = Chempak::GetChempakProperty(0, psia, rankine, -1, error, phase, 0, 0.0f);
  // This error costs only the vapor pressure. The user is told, the value becomes zero, and the
  // density and viscosity are still shown.
  if (error == 2) {
    std::string text;
    SOLVMOD::GetPropertyRangeMessage(2, text, false);
    COMMON::ShowMessageBox(text + "\r\n\r\nAbove critical point. Cannot calculate vapor pressure.", COMMON::kMsgCritical);
    pv = 0.0;
  }
  sp.InterpolationType = savedAccuracy;
  TXT_Density.setText(PlainText(static_cast<float>(density) * Units::LbmPerFt3ToDensityFactor(UnitText(CMB_DensityUnits))));
  TXT_Viscosity.setText(
      PlainText(static_cast<float>(viscosity) * Units::BaseToViscosityFactor(UnitText(CMB_ViscosityUnits))));
  // A user liquid in phase 0 skips the vapor pressure query, so its box shows 0 psia converted to
  // the chosen unit, not a blank.
  if (phase == 0) {
    TXT_VaporPressure.setText(PlainText(Units::ConvertPressure(static_cast<float>(pv), "psia", UnitText(CMB_VaporPressureUnits))));
  } else {
    TXT_VaporPressure.setText("");
  }
  ShowCarrierSlurryColumn(density, viscosity, psia, rankine);
}

// Calculates the liquor with its solids included. Unlike the library route, which keeps the pure
// fluid and the slurry apart, the main property boxes here receive the values with solids.
void SystemPropertiesForm::CalcBayerLiquorProperties() {
  if (!ValidateSolidsData()) {
    EntryValid = false;
    COMMON::ShowMessageBox("Please complete the added solids area and then perform this function again.",
                           COMMON::kMsgExclamation);
    return;
  }
  ui::TreeView::Node* first = FirstNode();
  if (first == nullptr) return;
  CFluid& fluid = *CurrentFluidObj;
  const std::string alias = fluid.FluidNameAlias;
  // The node with key N0 stands for a liquor described on the page, so its inputs are read from
  // there. Any other first node is loaded from the library. Upper-casing makes "n0" match as well.
  if (CommonStrings::ToUpper(first->key) == "N0") {
    ReadBayerLiquorInputs(fluid);
  } else if (!LoadLibraryFluidByFirstNode()) {
    return;
  }
  fluid.FluidNameAlias = alias;
  const float x = Units::ConvertTemperature(Number(TXT_Temperature), UnitText(CMB_TemperatureUnits), fluid.TemperatureUnits);
  // The solids go into the fluid before any property is read, since the calls below that pass true
  // depend on them.
  XferSolidsDataToFluid(COMPDATA::SysProps.AtmPressurePsia, x);
  // Each property goes from the fluid's unit to the base unit and then to the list's unit. All
  // five are worked out before the first box is written.
  const float density = fluid.GetDensityValue(x, true) * Units::DensityToLbmPerFt3Factor(fluid.DensityUnits) *
                        Units::LbmPerFt3ToDensityFactor(UnitText(CMB_DensityUnits));
  const float viscosity = fluid.GetViscosityValue(x, true) * Units::ViscosityToBaseFactor(fluid.ViscosityUnits) *
                          Units::BaseToViscosityFactor(UnitText(CMB_ViscosityUnits));
  const float pv =
      Units::ConvertPressure(fluid.GetVaporPressureValue(x), fluid.VaporPressureUnits, UnitText(CMB_VaporPressureUnits));
  const float cp = fluid.GetSpecificHeatValue(x, true) * Units::SpecificHeatToBaseFactor(fluid.SpecificHeatUnits) *
                   Units::BaseToSpecificHeatFactor(UnitText(CMB_SpecificHeatUnits));
  const float k = fluid.GetThermalConductivityValue(x, true) *
                  Units::ConductivityToBaseFactor(fluid.ThermalConductivityUnits) *
                  Units::BaseToConductivityFactor(UnitText(CMB_ThermalConductivityUnits));
  TXT_Density.setText(ResultText(density));
  TXT_Viscosity.setText(ResultText(viscosity));
  TXT_VaporPressure.setText(ResultText(pv));
  TXT_SpecificHeat.setText(ResultText(cp));
  TXT_ThermalConductivity.setText(ResultText(k));
  COMPDATA::SysProps.FluidDataKind = 2;
}
