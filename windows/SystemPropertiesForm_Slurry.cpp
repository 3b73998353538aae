// The Slurry Data page of the System Properties window: the slurry input type, the basic water
// slurry (library water with solids, calculated on this page), the solids the slurry carries
// (none, typed by the user, or a database solid whose values may be overridden), their checks
// and their transfer into the working fluid.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/CViscosityModel.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Layout.h"
#include "windows/SystemPropertiesForm.h"
#include "windows/SystemPropertiesSupport.h"

using namespace sysprops;

namespace {

// Library fluid that carries the basic water slurry. The same text is used as the lookup key for
// CUSTOM::LoadCustomFluid and stored as the fluid's name, so it must match the library entry
// exactly.
constexpr const char* kSlurryWaterName = "Water at 1 atm";
constexpr const char* kWaterSlurryAlias = "Water slurry";
// Remembered-unit slots of the slurry unit lists.
constexpr int kSlurryDensityList = 8, kSlurryViscosityList = 9, kSlurryVPList = 10;
// Solids sources and calculation methods.
constexpr int kNoSolids = 0, kUserSolids = 1, kDatabaseSolids = 2;
// The methods differ in the inputs that ValidateSolidsData asks for. Minimal needs the solids
// density and a sliding friction coefficient, simplified adds d50 and M, and detailed also needs
// the terminal velocity parameter. These values equal the option button positions and are stored
// as SlurryMethod, so they can't be renumbered freely.
constexpr int kMinimal = 0, kSimplified = 1, kDetailed = 2;
// Settling slurry viscosity model and the Newtonian one.
constexpr std::int32_t kSettlingModel = 5, kNewtonianModel = 0;

std::string SlurryNumberText(float value) { return CommonNumbers::NumberToText(value); }

void SetSlurryBoxEditable(ui::TextBox& box, bool editable) { CommonControls::SetTextBoxEnabled(box, editable); }

// Selects by the code stored with the item instead of by its position, so the order of the list
// doesn't matter. When no item carries the code the current selection stays as it was.
void SelectSlurryItemData(ui::ComboBox& combo, std::int32_t data) {
  for (int i = 0; i < combo.listCount(); ++i) {
    if (combo.itemData(i) == data) {
      combo.setListIndex(i);
      return;
    }
  }
}

// The input preferences' unit of a family, else the unit system's default.
std::string PreferredFamilyUnit(int family) {
  // A preference made up of blanks counts as not given, because it is trimmed before the test.
  std::string unit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[family]);
  if (!CommonStrings::IsTextSpecified(unit)) unit = Units::GetDefaultUnit(family, COMPDATA::InputPrefs.UnitSystem);
  return unit;
}

// A solid's density (kind 0) or particle size (kind 1) in the unit its list shows, which is not
// the solid's own unit when the list offers only one.
float InShownUnit(float value, const std::string& from, const std::string& shown, int kind) {
  // With either unit unspecified there is nothing to convert from or to, so the number is returned
  // unchanged instead of being scaled by a meaningless factor.
  if (SameText(from, shown) || !CommonStrings::IsTextSpecified(from) || !CommonStrings::IsTextSpecified(shown))
    return value;
  // The conversion goes through lbm/ft3, so a factor per unit is enough and no table of unit pairs
  // is needed. A solid of 2650 kg/m3 becomes about 165.4 lbm/ft3 first and is then scaled to the
  // shown unit.
  if (kind == 0) return value * Units::DensityToLbmPerFt3Factor(from) * Units::LbmPerFt3ToDensityFactor(shown);
  // Sizes take the same two steps through feet: 0.3048 mm is 0.001 ft, which is then scaled to the
  // shown length unit.
  return value * Units::LengthToFeetFactor(from) * Units::FeetToLengthFactor(shown);
}

// Recognizes the texts that stand for an absent solid, so that ValidateSolidsData can reject a
// database choice that names nothing.
bool IsNoSolidName(const std::string& text) {
  const std::string t = CommonStrings::TrimBlanks(text);
  return t.empty() || SameText(t, "None") || SameText(t, "(None)") || SameText(t, "NA");
}

}  // namespace

// ---- building the page ----

void SystemPropertiesForm::ArrangeSlurryPage() {
  using namespace ui::lay;
  // Gives a control a minimum width inside the grid, so entry boxes and unit lists keep room for
  // their text.
  auto w = [](ui::Control& c, int width) { return ui::Layout(c).minWidth(width); };
  FRM_FluidProps.setLayout(Grid({{LBL_SimpleFluidName, LBL_SimpleFluidWater, Skip()},
                                 {LBL_SimpleTemperature, w(TXT_SimpleTemperature, 1300), w(CMB_SimpleTemperatureUnits, 1700)},
                                 {Skip(), LBL_SimpleTempRange, Skip()}}));
  FRM_CalcMethod.setLayout(Column({OPT_SlurryCalcMethod[0], OPT_SlurryCalcMethod[1], OPT_SlurryCalcMethod[2]}));
  FRM_VsmCalc.setLayout(Column({OPT_VsmCalc[0], Row({OPT_VsmCalc[1], w(TXT_VsmValue, 1100), w(CMB_VsmUnits, 1500)})}));
  FRM_SlurryProps.setLayout(Column(
      {Grid({{LBL_SlurryModel, w(CMB_SlurryModel, 4200)},
             {LBL_SlurryAlias, Row({w(TXT_SlurryAlias, 3000), BTN_SlurryResetAlias})},
             {LBL_ConcType, w(CMB_SlurryConcType, 4200)},
             {LBL_SolidAmount, Row({w(TXT_SolidAmount, 1300), w(CMB_SolidConcentrationUnits, 1700)})}}),
       Grid({{Skip(), LBL_SlurryHeaderPure, LBL_SlurryHeaderSlurry, Skip(), Skip()},
             {LBL_SlurryDensity, w(TXT_PureFluidDensity, 1300), w(TXT_SlurryDensity, 1300), w(CMB_SlurryDensityUnits, 1700), Skip()},
             {LBL_SlurryViscosity, w(TXT_PureFluidViscosity, 1300), w(TXT_SlurryViscosity, 1300),
              w(CMB_SlurryViscosityUnits, 1700), CHK_SlurryViscosityOverride},
             {LBL_SlurryVP, w(TXT_PureFluidVP, 1300), w(TXT_SlurryVP, 1300), w(CMB_SlurryVPUnits, 1700), Skip()}}),
       Row({Stretch(), BTN_CalcSlurryProps}),
       Grid({{LBL_Mus, w(TXT_Mus, 1100), Skip(), Skip()},
             {LBL_BedCb, w(TXT_BedCb, 1100), w(CMB_BedCbUnits, 1500), LBL_BedCbOptional}})}));
  FRM_TermVelParam.setLayout(Column({Row({OPT_TermVelParam[0], OPT_TermVelParam[1]}),
                                     Row({w(TXT_SolidTermVelParam, 1100), CHK_SolidTermVelParamOverride, Stretch()})}));
  FRM_MExponent.setLayout(Column({Row({OPT_SolidMCalc[0], OPT_SolidMCalc[1]}),
                                  Row({w(TXT_SolidM, 1100), CHK_SolidMOverride, Stretch(), BTN_SlurryCalcM})}));
  FRM_SolidProps.setLayout(Column(
      {OPT_SolidSource[0], OPT_SolidSource[1], Row({OPT_SolidSource[2], w(CMB_SolidName, 3000).grow()}), LBL_SolidProps,
       Grid({{LBL_SolidDensity, w(TXT_SolidDensity, 1300), w(CMB_SolidDensityUnits, 1700), CHK_SolidDensityOverride},
             {LBL_SolidD50, w(TXT_SolidD50, 1300), w(CMB_SolidD50Units, 1700), CHK_SolidD50Override},
             {LBL_SolidD85, w(TXT_SolidD85, 1300), w(CMB_SolidD85Units, 1700), CHK_SolidD85Override}}),
       FRM_TermVelParam, FRM_MExponent}));
  // The page is addressed by position here and by caption in SelectSlurryDataPage. Reordering the
  // tabs affects this line, and renaming the tab affects that method.
  SSTab.page(1).setLayout(Row({Column({FRM_FluidProps, FRM_SlurryProps, Row({FRM_CalcMethod, FRM_VsmCalc}), Stretch()}),
                               Column({FRM_SolidProps, Stretch()})}));
}

// Connects the page's controls to their handlers. Handlers that react to user edits test
// IsLoading, directly or in the method they call, because the form also fills these controls from
// stored data and must not treat that as an edit.
void SystemPropertiesForm::WireSlurryPage() {
  LocalSlurryMRawData = std::make_unique<CRawDataSet>();
  OPT_SlurryType[0].setVisible(false);
  // These boxes show results, so they start out locked. The two viscosity boxes among them are
  // unlocked later when their override check box is on.
  for (ui::TextBox* box : {&TXT_PureFluidDensity, &TXT_SlurryDensity, &TXT_PureFluidViscosity, &TXT_SlurryViscosity,
                           &TXT_PureFluidVP, &TXT_SlurryVP, &TXT_SlurryDensityAdv, &TXT_SlurryViscosityAdv,
                           &TXT_SlurryVaporPressureAdv}) {
    SetSlurryBoxEditable(*box, false);
  }
  OPT_SlurryType.Click = [this](int i) { OnSlurryTypeClick(i); };
  BTN_CalcSlurryProps.Click = [this] { OnCalcSlurryProps(); };
  CMB_SlurryDensityUnits.Click = [this] {
    OnSlurryUnitClick(CMB_SlurryDensityUnits, TXT_PureFluidDensity, TXT_SlurryDensity, kSlurryDensityList);
  };
  CMB_SlurryViscosityUnits.Click = [this] {
    OnSlurryUnitClick(CMB_SlurryViscosityUnits, TXT_PureFluidViscosity, TXT_SlurryViscosity, kSlurryViscosityList);
  };
  CMB_SlurryVPUnits.Click = [this] { OnSlurryUnitClick(CMB_SlurryVPUnits, TXT_PureFluidVP, TXT_SlurryVP, kSlurryVPList); };
  CMB_SlurryConcType.Click = [this] { OnConcTypeClick(); };
  // A changed concentration or unit makes the shown slurry properties stale, so they are cleared
  // instead of standing beside inputs they don't belong to.
  CMB_SolidConcentrationUnits.Click = [this] {
    if (!IsLoading) ClearCalculatedProperties();
  };
  TXT_SolidAmount.Change = [this] {
    if (!IsLoading) ClearCalculatedProperties();
  };
  CHK_SlurryViscosityOverride.Click = [this] {
    if (IsLoading) return;
    const bool on = CHK_SlurryViscosityOverride.value();
    // In this mode the typed viscosity brings its own unit list, so exactly one of the two
    // viscosity unit lists is enabled at a time. ShowSolidsData restores the same pairing when it
    // loads a stored override for a database solid.
    if (SlurryMode() == 1) {
      // The Bayer-liquor slurry's own viscosity replaces the calculated one with its own unit.
      CMB_SlurryViscosityUnits.setEnabled(on);
      CMB_ViscosityUnits.setEnabled(!on);
    } else if (!on) {
      // The box serves both the typed override and the calculated result. Once the override is
      // off, the typed number must go, or it would pass for a calculated viscosity.
      TXT_SlurryViscosity.setText("");
    }
    SetSlurryBoxEditable(TXT_SlurryViscosity, on);
  };
  CHK_ViscosityOverrideAdv.Click = [this] {
    if (IsLoading) return;
    if (!CHK_ViscosityOverrideAdv.value()) TXT_SlurryViscosityAdv.setText("");
    SetSlurryBoxEditable(TXT_SlurryViscosityAdv, CHK_ViscosityOverrideAdv.value());
  };
  BTN_SlurryResetAlias.Click = [this] {
    // The alias goes to the fluid and to the box, since CalcWaterSlurryProperties later copies the
    // box back to the fluid and would otherwise restore the old alias.
    if (CurrentFluidObj) CurrentFluidObj->FluidNameAlias = kWaterSlurryAlias;
    TXT_SlurryAlias.setText(kWaterSlurryAlias);
  };
  OPT_VsmCalc.Click = [this](int i) { OnVsmCalcClick(i); };
  OPT_SlurryCalcMethod.Click = [this](int) { EnableSolidsControls(); };
  TXT_SimpleTemperature.LostFocus = [this] { OnSimpleTemperatureLostFocus(); };
  TXT_SimpleTemperature.Change = [this] {
    if (!IsLoading) ClearCalculatedProperties();
  };
  OPT_SolidSource.Click = [this](int i) { OnSolidSourceClick(i); };
  // A newly chosen solid invalidates the results and the overrides typed for the previous one. The
  // overrides are reset before the load, and selector -1 then fills every solids field from the
  // database.
  CMB_SolidName.Click = [this] {
    if (IsLoading) return;
    ClearCalculatedProperties();
    ResetSolidsOverrides();
    LoadDatabaseSolidValues(-1);
  };
  // The last argument is the selector LoadDatabaseSolidValues uses when the override is switched
  // off: 0 for density, 3 for d50 and 4 for d85. Terminal velocity and M use 5 and 6 in their own
  // handlers.
  CHK_SolidDensityOverride.Click = [this] {
    OnSolidOverrideClick(CHK_SolidDensityOverride, TXT_SolidDensity, CMB_SolidDensityUnits, 0);
  };
  CHK_SolidD50Override.Click = [this] { OnSolidOverrideClick(CHK_SolidD50Override, TXT_SolidD50, CMB_SolidD50Units, 3); };
  CHK_SolidD85Override.Click = [this] { OnSolidOverrideClick(CHK_SolidD85Override, TXT_SolidD85, CMB_SolidD85Units, 4); };
  CHK_SolidTermVelParamOverride.Click = [this] { OnTermVelOverrideClick(); };
  CHK_SolidMOverride.Click = [this] { OnMOverrideClick(); };
  OPT_SolidMCalc.Click = [this](int i) { OnSolidMCalcClick(i); };
  // The fields a choice makes required follow it while highlighting is on.
  for (ui::CheckBox* box : {&CHK_SlurryViscosityOverride, &CHK_ViscosityOverrideAdv, &CHK_SolidDensityOverride, &CHK_SolidD50Override,
                            &CHK_SolidD85Override, &CHK_SolidTermVelParamOverride, &CHK_SolidMOverride})
    box->Click = [this, handler = box->Click] {
      handler();
      RefreshHighlight();
    };
  for (ui::ControlArray<ui::OptionButton>* options : {&OPT_VsmCalc, &OPT_SlurryCalcMethod, &OPT_SolidSource, &OPT_SolidMCalc})
    options->Click = [this, handler = options->Click](int i) {
      handler(i);
      RefreshHighlight();
    };
}

// Fills the unit lists and notes the units first shown. The lists must be filled before stored
// data is displayed, since SelectUnit can only pick units that are present.
void SystemPropertiesForm::FillSlurryUnitLists() {
  Units::FillTemperatureUnitsList(CMB_SimpleTemperatureUnits);
  Units::FillDensityUnitsList(CMB_SlurryDensityUnits);
  Units::FillViscosityUnitsList(CMB_SlurryViscosityUnits);
  Units::FillPressureUnitsList(CMB_SlurryVPUnits);
  Units::FillVelocityUnitsList(CMB_VsmUnits);
  Units::FillPercentUnitsList(CMB_BedCbUnits, 0);
  PIPEMod::FillViscosityModelCombo(CMB_SlurryModel, false);
  Units::FillDensityUnitsList(CMB_SolidDensityUnits);
  Units::FillDiameterUnitsList(CMB_SolidD50Units);
  Units::FillDiameterUnitsList(CMB_SolidD85Units);
  // OnSlurryUnitClick needs the previous unit to convert the shown numbers, and the list itself
  // only knows the new one. These slots therefore start with the units on display.
  remembered_[kSlurryDensityList] = UnitText(CMB_SlurryDensityUnits);
  remembered_[kSlurryViscosityList] = UnitText(CMB_SlurryViscosityUnits);
  remembered_[kSlurryVPList] = UnitText(CMB_SlurryVPUnits);
  if (SlurryMode() != 1) return;
  // The Bayer-liquor solids are given in kg/m3 and mm only.
  const auto single = [](ui::ComboBox& combo, const char* unit, int family) {
    // Replaces the full list with one entry but keeps the unit's regular index as item data, so
    // code reading the item data sees the same code as with the full list.
    combo.clear();
    const int at = combo.addItem(unit);
    combo.setItemData(at, Units::GetUnitIndex(family, unit));
    combo.setListIndex(at);
  };
  single(CMB_SolidDensityUnits, "kg/m3", Units::kDensity);
  single(CMB_SolidD50Units, "mm", Units::kDiameter);
  single(CMB_SolidD85Units, "mm", Units::kDiameter);
}

void SystemPropertiesForm::FillConcentrationTypes() {
  CMB_SlurryConcType.clear();
  const char* const names[] = {"Grams per Liter of Mixture", "Volume Fraction", "Mass Fraction",
                               "Solids Ratio (M-solids/M-liquid)"};
  // The item data is the concentration type the fluid stores: 0 grams per liter, 1 volume
  // fraction, 2 mass fraction, 3 solids ratio. OnConcTypeClick, CheckSolidsConcentration and the
  // transfer branch on these codes, so the names must keep this order.
  for (int i = 0; i < 4; ++i) CMB_SlurryConcType.setItemData(CMB_SlurryConcType.addItem(names[i]), i);
  const bool wasLoading = IsLoading;
  // Choosing the default type is not a user edit. Under IsLoading, OnConcTypeClick still fills the
  // matching unit list but leaves the calculated properties alone. The earlier flag value is
  // restored because this may run within a larger load.
  IsLoading = true;
  CMB_SlurryConcType.setListIndex(SlurryMode() == 1 ? 0 : 1);
  IsLoading = wasLoading;
}

void SystemPropertiesForm::FillSolidsList() {
  CMB_SolidName.clear();
  // Slot 0 is skipped because a solid number below 1 means no solid to the loading and transfer
  // code.
  for (std::size_t i = 1; i < COMPDATA::Solids.size(); ++i) {
    if (!COMPDATA::Solids[i]) continue;
    const int at = CMB_SolidName.addItem(COMPDATA::Solids[i]->SolidName);
    // The item data keeps the index into COMPDATA::Solids, which can differ from the list
    // position. If slot 2 is empty, the solid in slot 3 is the second item added but still carries
    // 3.
    CMB_SolidName.setItemData(at, static_cast<std::int32_t>(i));
  }
  const bool any = CMB_SolidName.listCount() > 0;
  CMB_SolidName.setEnabled(any);
  // With an empty database list there is nothing to choose, so the database source is blocked
  // together with its name list.
  OPT_SolidSource[kDatabaseSolids].setEnabled(any);
}

// Reads the source from the option buttons. When none is selected, as right after
// ClearOptionButtons, the answer is no solids, so callers need no separate case for it.
int SystemPropertiesForm::SolidSource() {
  for (int i = 0; i < 3; ++i) {
    if (OPT_SolidSource[i].value()) return i;
  }
  return kNoSolids;
}

int SystemPropertiesForm::SlurryCalcMethod() { return CommonControls::GetSelectedOptionIndex(OPT_SlurryCalcMethod, 2); }

// Brings the page forward when a check fails on it, so the user sees the field at fault. If the
// caption isn't found, the current tab stays.
void SystemPropertiesForm::SelectSlurryDataPage() {
  const int tab = CommonControls::FindTabIndexByCaption(SSTab, "Slurry Data", false, true);
  if (tab >= 0) SSTab.setTab(tab);
}

// ---- slurry type and the basic water slurry ----

void SystemPropertiesForm::OnSlurryTypeClick(int index) {
  SysPropsData& sp = COMPDATA::SysProps;
  if (index == 1) {
    sp.SlurryType = 2;
    SetupWaterSlurryFluid();
    // The water slurry is defined by its solids: frames the advanced input disabled for a typed
    // fluid come back.
    if (!IsLoading) {
      CommonControls::EnableContainerControls(*this, FRM_SolidProps, true, true);
      CommonControls::EnableContainerControls(*this, FRM_SlurryProps, true, true);
    }
  } else {
    sp.SlurryType = 3;
    // A slurry needs a carrier fluid: without a source (or with the unspecified fluid) the
    // library is offered.
    const int source = FluidSource();
    if ((source < 0 || source == kUnspecified) && !IsLoading) OPT_Database[kLibrary].setValue(true);
    PIPEMod::FillViscosityModelCombo(CMB_ViscModel, false);
    // While stored data is loading, the viscosity model comes from that data, so the settling
    // model is proposed only on a user's click.
    if (!IsLoading) SelectSlurryItemData(CMB_ViscModel, kSettlingModel);
  }
  ArrangeLayout();
  if (!IsLoading) {
    // The slurry page shows the method and the solids the fluid holds.
    const std::int16_t method = sp.SlurryMethod >= 0 && sp.SlurryMethod <= 2 ? sp.SlurryMethod : std::int16_t{kDetailed};
    // With IsLoading set, a click handler run by this selection can't replace the viscosity model
    // or reload the database solid. The method has to be selected before ShowSolidsData, which
    // reads it to decide between the friction coefficient and the bed concentration.
    IsLoading = true;
    OPT_SlurryCalcMethod[method].setValue(true);
    IsLoading = false;
    ShowSolidsData(0.0f);
  }
  if (index != 1 && LVW_AvailableFluids.visible()) FocusIfUsable(LVW_AvailableFluids);
}

// Makes the current fluid the library water and shows its temperature range. It is used when the
// type is chosen and again when stored data is shown; after it returns, CurrentFluidObj is not
// null.
void SystemPropertiesForm::SetupWaterSlurryFluid() {
  if (CurrentFluidObj == nullptr) {
    // The form owns a fluid it creates here through ownedFluid_, while CurrentFluidObj only points
    // to it. An existing fluid is reused, so its owner doesn't change.
    ownedFluid_ = std::make_unique<CFluid>();
    CurrentFluidObj = ownedFluid_.get();
  }
  CFluid& fluid = *CurrentFluidObj;
  fluid.FluidType = kLibrary;
  fluid.FluidName = kSlurryWaterName;
  std::int16_t error = 0;
  CUSTOM::LoadCustomFluid(kSlurryWaterName, fluid, 0, error);
  // The alias is set after the library load, so whatever the load leaves there is replaced by the
  // water slurry's name.
  fluid.FluidNameAlias = kWaterSlurryAlias;
  TXT_SlurryAlias.setText(fluid.FluidNameAlias);
  const std::string unit = PreferredTemperatureUnit();
  // The limits are stored in the fluid's own unit and converted to the preferred one for display
  // only. OnCalcSlurryProps compares in the fluid's unit and quotes this caption in its warning.
  const float low = Units::ConvertTemperature(fluid.MinTemp, fluid.TemperatureUnits, unit);
  const float high = Units::ConvertTemperature(fluid.MaxTemp, fluid.TemperatureUnits, unit);
  LBL_SimpleTempRange.setCaption(RangeText(low, high, unit));
}

// Loads the stored water slurry into the page: units and system values first, then the solids,
// then the water, and last the results. IsLoading stays on throughout, so filling the boxes
// doesn't clear results or reset the solids' overrides.
void SystemPropertiesForm::ShowWaterSlurryData() {
  IsLoading = true;
  SysPropsData& sp = COMPDATA::SysProps;
  const int method = sp.SlurryMethod >= 0 && sp.SlurryMethod <= 2 ? sp.SlurryMethod : kDetailed;
  OPT_SlurryCalcMethod[method].setValue(true);
  OPT_Database[kLibrary].setValue(true);
  OPT_PropertyVariation[0].setValue(true);
  // Stays at 0 when the stored temperature unit isn't in the list. The value serves
  // ShowSolidsData, which evaluates the solid's density at this Celsius temperature.
  float celsius = 0.0f;
  TXT_SimpleTemperature.setText("");
  if (SelectUnit(CMB_SimpleTemperatureUnits, sp.FluidTemperatureUnits)) {
    TXT_SimpleTemperature.setText(SlurryNumberText(sp.FluidTemperature));
    celsius = Units::ConvertTemperature(sp.FluidTemperature, sp.FluidTemperatureUnits, "deg. C");
  }
  SelectUnit(CMB_SlurryDensityUnits, sp.FluidDensityUnits);
  SelectUnit(CMB_SlurryViscosityUnits, sp.FluidViscosityUnits);
  SelectUnit(CMB_SlurryVPUnits, sp.FluidVaporPressureUnits);
  // The stored units may differ from those noted when the lists were filled. Without this update
  // the next unit change would convert from the wrong unit.
  remembered_[kSlurryDensityList] = UnitText(CMB_SlurryDensityUnits);
  remembered_[kSlurryViscosityList] = UnitText(CMB_SlurryViscosityUnits);
  remembered_[kSlurryVPList] = UnitText(CMB_SlurryVPUnits);
  if (sp.ViscosityModel) SelectSlurryItemData(CMB_SlurryModel, sp.ViscosityModel->ViscosityModel());
  if (SelectUnit(CMB_AtmosphericPressureUnits, CommonStrings::TrimBlanks(sp.AtmPressureUnits)))
    TXT_AtmosphericPressure.setText(SlurryNumberText(sp.AtmPressure));
  TXT_Gravity.setText(SlurryNumberText(sp.Gravity));
  TXT_Laminar.setText(SlurryNumberText(sp.ReTransLam));
  TXT_Turbulent.setText(SlurryNumberText(sp.ReTransTurb));
  // The stored solids are read before the library water replaces the fluid's carrier data.
  ShowSolidsData(celsius);
  SetupWaterSlurryFluid();
  // Results are recalculated only if a slurry was stored earlier and the inputs are complete. A
  // new form, with no stored density unit or no temperature, thus opens without a calculation and
  // its messages.
  if (CommonStrings::IsTextSpecified(sp.FluidDensityUnits) && !IsBlank(TXT_SimpleTemperature) &&
      (!IsBlank(TXT_SolidAmount) || OPT_SolidSource[kNoSolids].value())) {
    OnCalcSlurryProps();
  }
  IsLoading = false;
}

// Handles the Calculate button and the recalculation on load. Temperature, concentration and
// solids data are checked in that order, and only when they pass does CalcWaterSlurryProperties
// write to the fluid.
void SystemPropertiesForm::OnCalcSlurryProps() {
  if (IsBlank(TXT_SimpleTemperature)) {
    // While loading, a missing temperature ends the calculation without a message, as the user
    // hasn't asked for anything yet.
    if (!IsLoading) COMMON::ShowMessageBox("First enter a Temperature.", COMMON::kMsgExclamation);
    FocusIfUsable(TXT_SimpleTemperature);
    return;
  }
  CFluid* fluid = CurrentFluidObj;
  if (fluid == nullptr) return;
  // The limits are in the fluid's unit, so the entry is converted before comparing. With limits of
  // 32 and 212 deg. F, an entry of 50 deg. C is compared as 122 and passes.
  const float t = Units::ConvertTemperature(Number(TXT_SimpleTemperature), UnitText(CMB_SimpleTemperatureUnits),
                                            fluid->TemperatureUnits);
  if (t < fluid->MinTemp || t > fluid->MaxTemp) {
    const std::string text = FLUID::GetIndependentVariableName(fluid->IndependentVariableType, 1, 0) +
                             " is outside range of " + LBL_SimpleTempRange.caption() +
                             ". Do you want to calculate properties anyway?";
    // An answer of 7 drops the calculation and clears the old results. Any other answer goes on
    // with the temperature outside the range.
    if (COMMON::ShowMessageBox(text, 4 + COMMON::kMsgExclamation) == 7) {
      ClearCalculatedProperties();
      return;
    }
  }
  if (!CheckSolidsConcentration()) return;
  if (!ValidateSolidsData()) return;
  CalcWaterSlurryProperties();
}

// Calculates the water row, moves the solids into the fluid, then calculates the slurry row. It
// also stores atmospheric pressure, gravity and the Reynolds number limits from the form. It
// doesn't check the entries itself; OnCalcSlurryProps does that beforehand, and
// XferWaterSlurryFromForm calls it directly. CurrentFluidObj must not be null.
void SystemPropertiesForm::CalcWaterSlurryProperties() {
  SysPropsData& sp = COMPDATA::SysProps;
  EntryValid = true;
  CFluid& fluid = *CurrentFluidObj;
  std::int16_t error = 0;
  // The water is loaded afresh for each calculation, so the pure row starts from library data
  // whatever the fluid held before. Type, name and alias are set after the load for the same
  // reason.
  CUSTOM::LoadCustomFluid(kSlurryWaterName, fluid, 0, error);
  fluid.FluidType = kLibrary;
  fluid.FluidName = kSlurryWaterName;
  fluid.FluidNameAlias = CommonStrings::RemoveLineBreaks(TXT_SlurryAlias.text());
  const float state = fluid.IndependentVariableType == 0
                          ? Units::ConvertTemperature(Number(TXT_SimpleTemperature),
                                                      UnitText(CMB_SimpleTemperatureUnits), fluid.TemperatureUnits)
                          : Number(TXT_Temperature);
  // A state outside the range marks the entry invalid but doesn't stop the calculation, so the
  // boxes are still filled.
  if (state < fluid.MinTemp || state > fluid.MaxTemp) EntryValid = false;

  // Density, viscosity and vapor pressure, without or with the solids, into a row's box.
  const auto show = [&](bool withSolids, ui::TextBox& density, ui::TextBox& viscosity, ui::TextBox& vapor) {
    float rho = fluid.GetDensityValue(state, withSolids);
    // The fluid returns the density in its own unit. It is scaled through lbm/ft3 to the listed
    // unit, or shown unconverted when the list has no usable unit.
    if (CommonStrings::IsTextSpecified(UnitText(CMB_SlurryDensityUnits)))
      rho = static_cast<float>(rho * Units::DensityToLbmPerFt3Factor(fluid.DensityUnits) *
                               Units::LbmPerFt3ToDensityFactor(UnitText(CMB_SlurryDensityUnits)));
    density.setText(ResultText(rho));
    // With the override on, the slurry viscosity box holds the user's input, so the calculated
    // value must not overwrite it. The pure fluid's viscosity is still shown.
    if (!(withSolids && CHK_SlurryViscosityOverride.value())) {
      float mu = fluid.GetViscosityValue(state, withSolids);
      if (CommonStrings::IsTextSpecified(UnitText(CMB_SlurryViscosityUnits)))
        mu = static_cast<float>(mu * Units::ViscosityToBaseFactor(fluid.ViscosityUnits) *
                                Units::BaseToViscosityFactor(UnitText(CMB_SlurryViscosityUnits)));
      viscosity.setText(ResultText(mu));
    }
    // Vapor pressure is shown only when the fluid has a unit for it and its independent variable
    // is the temperature kind, type 0. The call takes no solids flag, so both rows ask the fluid
    // the same question.
    if (CommonStrings::IsTextSpecified(fluid.VaporPressureUnits) && fluid.IndependentVariableType == 0) {
      float pv = fluid.GetVaporPressureValue(state);
      if (CommonStrings::IsTextSpecified(UnitText(CMB_SlurryVPUnits)))
        pv = Units::ConvertPressure(pv, fluid.VaporPressureUnits, UnitText(CMB_SlurryVPUnits));
      vapor.setText(ResultText(pv));
    }
  };
  const bool wasLoading = IsLoading;
  IsLoading = true;
  // The order matters: the slurry row can reflect the entered solids only after
  // XferSolidsDataToFluid has put them and their fractions into the fluid.
  show(false, TXT_PureFluidDensity, TXT_PureFluidViscosity, TXT_PureFluidVP);
  XferSolidsDataToFluid(sp.AtmPressurePsia, state);
  show(true, TXT_SlurryDensity, TXT_SlurryViscosity, TXT_SlurryVP);
  IsLoading = wasLoading;

  if (IsBlank(TXT_AtmosphericPressure)) {
    // An empty box stores no unit but still leaves a usable pressure in psia, so code that reads
    // AtmPressurePsia has a number to work with.
    sp.AtmPressureUnits = "None";
    sp.AtmPressurePsia = 14.69598f;
  } else {
    sp.AtmPressure = Number(TXT_AtmosphericPressure);
    sp.AtmPressureUnits = UnitText(CMB_AtmosphericPressureUnits);
    sp.AtmPressurePsia = Units::ConvertPressure(sp.AtmPressure, sp.AtmPressureUnits, "psia");
  }
  sp.Gravity = IsBlank(TXT_Gravity) ? 0.0f : Number(TXT_Gravity);
  sp.ReTransLam = Number(TXT_Laminar);
  sp.ReTransTurb = Number(TXT_Turbulent);
}

// Converts the water and slurry values of one property when its unit list changes, so the same
// quantity stays on display. Shown densities of 62.43 lbm/ft3, for instance, become about 1000
// when kg/m3 is chosen.
void SystemPropertiesForm::OnSlurryUnitClick(ui::ComboBox& combo, ui::TextBox& pure, ui::TextBox& slurry, int slot) {
  const std::string now = UnitText(combo);
  const std::string before = remembered_[slot];
  // Conversion applies only in the basic water slurry layout and needs a shown value, a selected
  // unit and a known earlier unit.
  if (LayoutState == 1 && !IsBlank(pure) && combo.listIndex() >= 0 && CommonStrings::IsTextSpecified(before)) {
    const auto convert = [&](float value) -> float {
      // Pressure goes through its own conversion function, while density and viscosity are scaled
      // by the ratio of the two units' factors to a common base.
      if (slot == kSlurryVPList) return Units::ConvertPressure(value, before, now);
      if (slot == kSlurryDensityList)
        return static_cast<float>(value * Units::DensityToLbmPerFt3Factor(before) / Units::DensityToLbmPerFt3Factor(now));
      return static_cast<float>(value * Units::ViscosityToBaseFactor(before) / Units::ViscosityToBaseFactor(now));
    };
    const bool wasLoading = IsLoading;
    IsLoading = true;
    pure.setText(SlurryNumberText(convert(Number(pure))));
    slurry.setText(SlurryNumberText(convert(Number(slurry))));
    IsLoading = wasLoading;
  }
  // The slot is updated even when nothing was converted, because the next change must start from
  // the unit now shown.
  remembered_[slot] = now;
}

// Rebuilds the concentration unit list for the chosen type. It must run before a stored
// concentration unit is selected, since SelectUnit searches the list this method fills.
void SystemPropertiesForm::OnConcTypeClick() {
  if (CMB_SlurryConcType.listIndex() < 0) return;
  const std::int32_t type = CommonControls::GetComboSelectedItemData(CMB_SlurryConcType);
  const bool wasLoading = IsLoading;
  IsLoading = true;
  // Grams per liter offers one unit, both fractions offer the percent units, and the solids ratio
  // has no unit, so its list is emptied and disabled.
  if (type == 0) {
    CMB_SolidConcentrationUnits.setEnabled(true);
    CMB_SolidConcentrationUnits.clear();
    CMB_SolidConcentrationUnits.setListIndex(CMB_SolidConcentrationUnits.addItem("gram/liter"));
  } else if (type == 1 || type == 2) {
    CMB_SolidConcentrationUnits.setEnabled(true);
    Units::FillPercentUnitsList(CMB_SolidConcentrationUnits, 0);
  } else {
    CMB_SolidConcentrationUnits.clear();
    CMB_SolidConcentrationUnits.setEnabled(false);
  }
  IsLoading = wasLoading;
  // Tested after the flag is restored: a user's change clears the results, whereas a call made
  // during loading keeps them.
  if (!IsLoading) ClearCalculatedProperties();
}

// Going back to the calculated deposition velocity erases the typed one. Index 1 only opens the
// box and its units and leaves the text alone.
void SystemPropertiesForm::OnVsmCalcClick(int index) {
  const bool user = index == 1;
  if (!user) TXT_VsmValue.setText("");
  SetSlurryBoxEditable(TXT_VsmValue, user);
  CMB_VsmUnits.setEnabled(user);
}

void SystemPropertiesForm::OnSimpleTemperatureLostFocus() {
  bool failed = false;
  Junction::ValidateTemperatureEntry(TXT_SimpleTemperature, CMB_SimpleTemperatureUnits, failed);
  if (failed) {
    EntryValid = false;
    return;
  }
  // A database solid's density is evaluated at the entered temperature, so it is read again once a
  // valid temperature has been entered. Selector -1 reloads the other solids fields as well.
  if (OPT_SolidSource[kDatabaseSolids].value()) LoadDatabaseSolidValues(-1);
}

// Empties the result boxes. A viscosity box whose override is on holds input, not a result, so its
// text is kept.
void SystemPropertiesForm::ClearSlurryCalculatedProperties() {
  const bool wasLoading = IsLoading;
  IsLoading = true;
  for (ui::TextBox* box : {&TXT_PureFluidDensity, &TXT_SlurryDensity, &TXT_PureFluidViscosity, &TXT_PureFluidVP,
                           &TXT_SlurryVP, &TXT_SlurryDensityAdv, &TXT_SlurryVaporPressureAdv}) {
    box->setText("");
  }
  if (!CHK_SlurryViscosityOverride.value()) TXT_SlurryViscosity.setText("");
  if (!CHK_ViscosityOverrideAdv.value()) TXT_SlurryViscosityAdv.setText("");
  IsLoading = wasLoading;
}

// ---- the solids fields ----

void SystemPropertiesForm::ShowTermVelParam(float voVs) {
  OPT_TermVelParam[voVs > 0.0f ? 1 : 0].setValue(true);
  TXT_SolidTermVelParam.setText(voVs == 0.0f ? std::string() : SlurryNumberText(std::fabs(voVs)));
}

// M doubles as a marker. Below the special value, the user option is chosen with an empty box;
// otherwise, anything under -0.5 means a calculated M, for which the transfer stores -1. The rest
// is shown as the typed number, so 1.7 selects option 0 and shows 1.7. The special value has to be
// tested first, as it is the lower limit.
void SystemPropertiesForm::ShowMExponent(float m) {
  TXT_SolidM.setText("");
  if (m < static_cast<float>(COMMON::GetSpecialValue(0, true))) {
    OPT_SolidMCalc[0].setValue(true);
  } else if (m < -0.5f) {
    OPT_SolidMCalc[1].setValue(true);
  } else {
    OPT_SolidMCalc[0].setValue(true);
    TXT_SolidM.setText(SlurryNumberText(m));
  }
}

// Fills the solids part of the page from the current fluid, with densities taken at the given
// Celsius temperature. CurrentFluidObj must be set, and the calculation method must be selected
// beforehand, because it decides which slurry parameters are shown.
void SystemPropertiesForm::ShowSolidsData(float celsius) {
  const bool wasLoading = IsLoading;
  IsLoading = true;
  CFluid& fluid = *CurrentFluidObj;
  int source = fluid.FluidSolidSource;
  // A fluid that has solids but records no source is taken as using a database solid when this
  // feature flag is on.
  if (fluid.NumSolidsAdded != 0 && source == 0 && WORKMOD::EnableZavuzFeatures) source = kDatabaseSolids;
  // The source is believed only if it is in range and the fluid really holds a solid. Past this
  // line, a source other than kNoSolids guarantees that the solid pointer is not null.
  if (fluid.NumSolidsAdded == 0 || fluid.FluidSolid() == nullptr || source < 0 || source > 2) source = kNoSolids;
  CommonControls::ClearOptionButtons(OPT_SolidSource);
  ClearSolidsFields();
  const CSolids* solid = fluid.FluidSolid();
  if (source != kNoSolids) {
    const auto takeMData = [&] {
      // Notes whether the solid's M rests on raw data and, if so, builds the page's own data set
      // from it. The page then keeps its set even when the fluid's solid is reset during a
      // transfer.
      LocalSlurryMRawDataUsed = solid->MRawDataUsed == 1 ? 1 : 0;
      if (LocalSlurryMRawDataUsed == 1 && solid->HasMRawData())
        LocalSlurryMRawData = std::make_unique<CRawDataSet>(const_cast<CSolids*>(solid)->MRawData());
    };
    if (source == kUserSolids) {
      OPT_SolidSource[kUserSolids].setValue(true);
      const float rho = solid->GetDensityValue(celsius);
      // Density and sizes that are zero or negative count as not given and leave their boxes
      // empty.
      if (rho > 0.0f) TXT_SolidDensity.setText(SlurryNumberText(rho));
      SelectUnit(CMB_SolidDensityUnits, solid->DensityUnits);
      if (solid->d50() > 0.0f) TXT_SolidD50.setText(SlurryNumberText(solid->d50()));
      if (solid->d85() > 0.0f) TXT_SolidD85.setText(SlurryNumberText(solid->d85()));
      SelectUnit(CMB_SolidD50Units, solid->d50d85Units());
      SelectUnit(CMB_SolidD85Units, solid->d50d85Units());
    } else {
      OPT_SolidSource[kDatabaseSolids].setValue(true);
      const std::string name = CommonStrings::DecodeCommas(solid->SolidName, false);
      // A solid missing from the database is reported, but loading goes on with the values the
      // fluid itself holds, so they are still displayed.
      if (!CommonControls::SelectComboItemByText(CMB_SolidName, name))
        COMMON::ShowMessageBox("The solids data '" + name + "' was not found in the database.", COMMON::kMsgExclamation);
      CHK_SolidDensityOverride.setValue(solid->OverrideDensityFlag != 0);
      // An overridden density is shown as typed, in its own unit. Otherwise the density is
      // evaluated at the temperature.
      if (solid->OverrideDensityFlag != 0) {
        TXT_SolidDensity.setText(SlurryNumberText(solid->OverrideDensityValue));
        SelectUnit(CMB_SolidDensityUnits, solid->OverrideDensityUnits);
      } else {
        // The unit is selected before the value is computed, because InShownUnit converts to
        // whatever the list then shows. In the mode that lists only kg/m3, a solid stored in
        // another unit is thus converted instead of mislabeled.
        SelectUnit(CMB_SolidDensityUnits, solid->DensityUnits);
        TXT_SolidDensity.setText(SlurryNumberText(
            InShownUnit(solid->GetDensityValue(celsius), solid->DensityUnits, UnitText(CMB_SolidDensityUnits), 0)));
      }
      CHK_SolidD50Override.setValue(solid->OverrideD50 != 0);
      CHK_SolidD85Override.setValue(solid->OverrideD85 != 0);
      // An override writes its size into the solid itself but records the unit separately, so the
      // unit must be chosen by the flag before d50 or d85 is converted.
      const std::string d50Unit = solid->OverrideD50 != 0 ? solid->OverrideD50Units : solid->d50d85Units();
      const std::string d85Unit = solid->OverrideD85 != 0 ? solid->OverrideD85Units : solid->d50d85Units();
      SelectUnit(CMB_SolidD50Units, d50Unit);
      SelectUnit(CMB_SolidD85Units, d85Unit);
      if (solid->d50() > 0.0f)
        TXT_SolidD50.setText(SlurryNumberText(InShownUnit(solid->d50(), d50Unit, UnitText(CMB_SolidD50Units), 1)));
      if (solid->d85() > 0.0f)
        TXT_SolidD85.setText(SlurryNumberText(InShownUnit(solid->d85(), d85Unit, UnitText(CMB_SolidD85Units), 1)));
      CHK_SolidTermVelParamOverride.setValue(solid->OverrideVoVs != 0);
      CHK_SolidMOverride.setValue(solid->OverrideMExponent != 0);
    }
    ShowTermVelParam(solid->VoVs);
    ShowMExponent(solid->MExponent);
    takeMData();

    SelectSlurryItemData(CMB_SlurryConcType, fluid.SolidConcentrationType);
    // Called explicitly so that the unit list matches the stored type before the stored unit is
    // selected below. IsLoading is on, so no results are cleared.
    OnConcTypeClick();
    if (fluid.SolidConcentration > 0.0f) TXT_SolidAmount.setText(SlurryNumberText(fluid.SolidConcentration));
    if (fluid.SolidConcentrationType != 3) SelectUnit(CMB_SolidConcentrationUnits, fluid.SolidConcentrationUnits);
    if (fluid.OverrideViscosity) {
      const bool bayerSlurry = SlurryMode() == 1 && source == kDatabaseSolids;
      // The override returns to the viscosity box it was typed in: the basic one for the water
      // slurry or a Bayer-liquor database solid, the advanced one otherwise. The transfer uses a
      // similar split when it reads the boxes.
      if (LayoutState == 1 || bayerSlurry) {
        CHK_SlurryViscosityOverride.setValue(true);
        SelectUnit(CMB_SlurryViscosityUnits, fluid.NewViscosityUnits);
        TXT_SlurryViscosity.setText(SlurryNumberText(fluid.NewViscosity));
        SetSlurryBoxEditable(TXT_SlurryViscosity, true);
        if (bayerSlurry) {
          CMB_SlurryViscosityUnits.setEnabled(true);
          CMB_ViscosityUnits.setEnabled(false);
        }
      } else {
        CHK_ViscosityOverrideAdv.setValue(true);
        SelectUnit(CMB_ViscosityUnits, fluid.NewViscosityUnits);
        TXT_SlurryViscosityAdv.setText(SlurryNumberText(fluid.NewViscosity));
        SetSlurryBoxEditable(TXT_SlurryViscosityAdv, true);
      }
    }
    // A positive value with a unit means the user typed the deposition velocity. The transfer
    // stores -1 without a unit for the calculated one, which leads to the other branch.
    if (fluid.VsmValue > 0.0f && CommonStrings::IsTextSpecified(fluid.VsmUnits)) {
      OPT_VsmCalc[1].setValue(true);
      OnVsmCalcClick(1);
      TXT_VsmValue.setText(SlurryNumberText(fluid.VsmValue));
      SelectUnit(CMB_VsmUnits, fluid.VsmUnits);
    } else {
      OPT_VsmCalc[0].setValue(true);
      OnVsmCalcClick(0);
    }
    // The friction coefficient belongs to the minimal method and the bed concentration to the
    // other two, so just one of them is shown. A zero means not given and becomes an empty box.
    if (SlurryCalcMethod() == kMinimal) {
      TXT_Mus.setText(fluid.Mu_s > 0.0f ? SlurryNumberText(fluid.Mu_s) : std::string());
    } else if (fluid.BedCb > 0.0f) {
      TXT_BedCb.setText(SlurryNumberText(fluid.BedCb));
      SelectUnit(CMB_BedCbUnits, fluid.BedCbUnits);
    } else {
      TXT_BedCb.setText("");
    }
  } else {
    OPT_SolidSource[kNoSolids].setValue(true);
    OPT_VsmCalc[0].setValue(true);
    OnVsmCalcClick(0);
  }
  // Runs while IsLoading is still on. Otherwise it would choose a viscosity model itself and
  // reload the database solid over the values just shown.
  EnableSolidsControls();
  // The boxes filled above stay; the enabling only decided what the user may change.
  IsLoading = wasLoading;
  RefreshHighlight();
}

void SystemPropertiesForm::ClearSolidsFields() {
  for (ui::TextBox* box : {&TXT_SolidDensity, &TXT_SolidD50, &TXT_SolidD85, &TXT_SolidTermVelParam, &TXT_SolidM}) {
    box->setText("");
  }
  // An emptied page falls back to the calculated M, which needs no number in the M box.
  OPT_SolidMCalc[1].setValue(true);
}

void SystemPropertiesForm::ResetSolidsOverrides() {
  for (ui::CheckBox* box : {&CHK_SolidDensityOverride, &CHK_SolidD50Override, &CHK_SolidD85Override,
                            &CHK_SolidDensityOverride, &CHK_SolidTermVelParamOverride, &CHK_SolidMOverride}) {
    box->setValue(false);
  }
}

// A new source drops the overrides and results of the old one. Typed solids values are erased only
// for no solids; for the database source EnableSolidsControls triggers the reload.
void SystemPropertiesForm::OnSolidSourceClick(int index) {
  ResetSolidsOverrides();
  ClearCalculatedProperties();
  if (index == kNoSolids) ClearSolidsFields();
  EnableSolidsControls();
}

// Decides which solids and slurry controls the user may change, from the source, the method, the M
// option and the override boxes. Frames are switched as a whole first and exceptions are made
// afterwards, so the order within each block matters. When not loading, it also picks the
// viscosity model and reloads a database solid.
void SystemPropertiesForm::EnableSolidsControls() {
  const int source = SolidSource();
  const int method = SlurryCalcMethod();
  const bool none = source == kNoSolids, user = source == kUserSolids, database = source == kDatabaseSolids;
  const bool calculatedM = OPT_SolidMCalc[1].value();
  const bool wasLoading = IsLoading;

  CMB_SolidName.setEnabled(database && CMB_SolidName.listCount() > 0);
  LBL_SolidProps.setEnabled(!none);
  LBL_SolidDensity.setEnabled(!none);
  // Typed solids are always editable, but a database value can be changed only once its override
  // box is checked. The particle sizes follow the same rule, provided the method needs them.
  SetSlurryBoxEditable(TXT_SolidDensity, user || (database && CHK_SolidDensityOverride.value()));
  CMB_SolidDensityUnits.setEnabled(user || (database && CHK_SolidDensityOverride.value()));
  CHK_SolidDensityOverride.setEnabled(database);

  // M (stratification ratio exponent).
  if (none || method == kMinimal) {
    CommonControls::EnableContainerControls(*this, FRM_MExponent, false, false, true);
  } else if (user) {
    CommonControls::EnableContainerControls(*this, FRM_MExponent, true);
    CHK_SolidMOverride.setEnabled(false);
    // The simplified method can't calculate M for a typed solid, so the user option is forced. The
    // handler is called directly to bring the M box and its button into line with it.
    if (method == kSimplified) {
      OPT_SolidMCalc[1].setEnabled(false);
      OPT_SolidMCalc[0].setValue(true);
      OnSolidMCalcClick(0);
    } else if (!OPT_SolidMCalc[0].value()) {
      OPT_SolidMCalc[1].setValue(true);
      OnSolidMCalcClick(1);
    } else {
      OnSolidMCalcClick(0);
    }
  } else {
    CommonControls::EnableContainerControls(*this, FRM_MExponent, true);
    // Without an override M is the database's, so the number and the choice are both locked. The
    // override box is enabled after the frame call and is the way to open them.
    if (!CHK_SolidMOverride.value()) {
      SetSlurryBoxEditable(TXT_SolidM, false);
      OPT_SolidMCalc[0].setEnabled(false);
      OPT_SolidMCalc[1].setEnabled(false);
    }
    CHK_SolidMOverride.setEnabled(true);
    BTN_SlurryCalcM.setEnabled(false);
  }

  // Terminal velocity parameter.
  if (!none && method == kDetailed) {
    // The text is saved because switching the frame may change it. While loading it is put back,
    // so a parameter just read from the fluid is not lost.
    const std::string kept = TXT_SolidTermVelParam.text();
    CommonControls::EnableContainerControls(*this, FRM_TermVelParam, true, false, wasLoading ? false : true);
    if (wasLoading) TXT_SolidTermVelParam.setText(kept);
    if (user) {
      SetSlurryBoxEditable(TXT_SolidTermVelParam, true);
      // A typed solid with option 1 selected and no entry starts at 1, the highest value
      // ValidateSolidsData accepts for this parameter.
      if (IsBlank(TXT_SolidTermVelParam) && OPT_TermVelParam[1].value()) TXT_SolidTermVelParam.setText("1");
      CHK_SolidTermVelParamOverride.setEnabled(false);
    } else {
      const bool over = CHK_SolidTermVelParamOverride.value();
      SetSlurryBoxEditable(TXT_SolidTermVelParam, over);
      OPT_TermVelParam[0].setEnabled(over);
      OPT_TermVelParam[1].setEnabled(over);
      CHK_SolidTermVelParamOverride.setEnabled(true);
    }
  } else {
    CommonControls::EnableContainerControls(*this, FRM_TermVelParam, false, false, !wasLoading);
  }

  // Particle sizes.
  const bool d50Asked = !none && method != kMinimal;
  // d85 is asked for only when the detailed method calculates M. A typed M makes it unnecessary,
  // while d50 is needed by both methods above minimal.
  const bool d85Asked = !none && method == kDetailed && calculatedM;
  LBL_SolidD50.setEnabled(d50Asked);
  SetSlurryBoxEditable(TXT_SolidD50, d50Asked && (user || CHK_SolidD50Override.value()));
  CMB_SolidD50Units.setEnabled(d50Asked && (user || CHK_SolidD50Override.value()));
  CHK_SolidD50Override.setEnabled(database && d50Asked);
  LBL_SolidD85.setEnabled(d85Asked);
  SetSlurryBoxEditable(TXT_SolidD85, d85Asked && (user || CHK_SolidD85Override.value()));
  CMB_SolidD85Units.setEnabled(d85Asked && (user || CHK_SolidD85Override.value()));
  CHK_SolidD85Override.setEnabled(database && d85Asked);

  // Concentration and the slurry parameters of the method.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_ConcType, &CMB_SlurryConcType, &LBL_SolidAmount}) {
    c->setEnabled(!none);
  }
  SetSlurryBoxEditable(TXT_SolidAmount, !none);
  // The solids ratio, type 3, has no unit, so its unit list stays disabled even when solids are
  // present.
  CMB_SolidConcentrationUnits.setEnabled(!none && CommonControls::GetComboSelectedItemData(CMB_SlurryConcType) != 3);
  LBL_Mus.setEnabled(!none && method == kMinimal);
  TXT_Mus.setEnabled(!none && method == kMinimal);
  SetSlurryBoxEditable(TXT_Mus, !none && method == kMinimal);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_BedCb, &TXT_BedCb, &CMB_BedCbUnits}) {
    c->setEnabled(!none && method != kMinimal);
  }
  LBL_SlurryHeaderSlurry.setEnabled(!none);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&TXT_SlurryDensity, &TXT_SlurryViscosity, &TXT_SlurryVP,
                                                          &LBL_SlurryHeaderAdv, &TXT_SlurryDensityAdv,
                                                          &TXT_SlurryViscosityAdv, &TXT_SlurryVaporPressureAdv}) {
    c->setEnabled(!none);
  }
  CHK_SlurryViscosityOverride.setEnabled(!none);
  CHK_ViscosityOverrideAdv.setEnabled(!none);
  // Without solids there is no slurry viscosity to override. The boxes are unchecked before the
  // two lines below use them to set whether the viscosity can be edited.
  if (none) {
    CHK_SlurryViscosityOverride.setValue(false);
    CHK_ViscosityOverrideAdv.setValue(false);
  }
  SetSlurryBoxEditable(TXT_SlurryViscosity, !none && CHK_SlurryViscosityOverride.value());
  SetSlurryBoxEditable(TXT_SlurryViscosityAdv, !none && CHK_ViscosityOverrideAdv.value());
  if (none) {
    CommonControls::EnableContainerControls(*this, FRM_VsmCalc, false, false, true);
  } else {
    CommonControls::EnableContainerControls(*this, FRM_VsmCalc, true);
    // Enabling the frame opened its velocity box and units too. This call closes them again unless
    // the user option is selected.
    OnVsmCalcClick(OPT_VsmCalc[1].value() ? 1 : 0);
  }

  if (!wasLoading) {
    // The model follows the solids: settling when there are any, Newtonian when there are none.
    // While loading, the stored model is kept.
    SelectSlurryItemData(CMB_SlurryModel, none ? kNewtonianModel : kSettlingModel);
    // Runs the name list's handler as if the solid had been picked again, which resets the
    // overrides and reloads the database values. A user's change of method therefore also returns
    // a database solid to its database values. That handler doesn't call this method, so there is
    // no loop.
    if (database && CMB_SolidName.listIndex() >= 0) CMB_SolidName.Click();
  }
}

// Copies values of the selected database solid into the fields. The selector limits the load: -1
// takes everything, 0 density, 3 d50, 4 d85, 5 the terminal velocity parameter and 6 M. Thus
// switching off one override restores one field and leaves the other overrides untouched.
void SystemPropertiesForm::LoadDatabaseSolidValues(int selector) {
  float celsius = 0.0f;
  bool haveTemperature = false;
  // The basic layout has its own temperature box; the other layouts use the one for the fluid
  // data.
  ui::TextBox& tBox = LayoutState == 1 ? TXT_SimpleTemperature : TXT_Temperature;
  ui::ComboBox& tUnits = LayoutState == 1 ? CMB_SimpleTemperatureUnits : CMB_TemperatureUnits;
  if (!IsBlank(tBox) && CommonStrings::IsTextSpecified(UnitText(tUnits))) {
    celsius = Units::ConvertTemperature(Number(tBox), UnitText(tUnits), "deg. C");
    haveTemperature = true;
  }
  if (CMB_SolidName.listIndex() < 0) return;
  const std::int32_t number = CommonControls::GetComboSelectedItemData(CMB_SolidName);
  // The number is checked against the table before use, as a slot can be empty. With no such solid
  // a full load clears the fields, while a single-field load leaves them alone.
  if (number <= 0 || static_cast<std::size_t>(number) >= COMPDATA::Solids.size() ||
      !COMPDATA::Solids[static_cast<std::size_t>(number)]) {
    if (selector == -1) ClearSolidsFields();
    return;
  }
  const CSolids& solid = *COMPDATA::Solids[static_cast<std::size_t>(number)];
  const bool detailed = SlurryCalcMethod() == kDetailed;
  const bool minimal = SlurryCalcMethod() == kMinimal;
  if (selector == -1 || selector == 0) {
    // If the list lacks the solid's unit, the preferred unit is selected, and the value is then
    // converted to the unit really shown.
    if (!SelectUnit(CMB_SolidDensityUnits, solid.DensityUnits))
      SelectUnit(CMB_SolidDensityUnits, PreferredFamilyUnit(Units::kDensity));
    // Density depends on temperature, so without one the box stays empty instead of showing a
    // value for an assumed 0 deg. C.
    TXT_SolidDensity.setText(haveTemperature ? ResultText(InShownUnit(solid.GetDensityValue(celsius), solid.DensityUnits,
                                                                      UnitText(CMB_SolidDensityUnits), 0))
                                             : std::string());
  }
  const auto loadSize = [&](float value, ui::ComboBox& units, ui::TextBox& box) {
    const bool specified = CommonStrings::IsTextSpecified(solid.d50d85Units());
    // The size is shown only if the solid states a unit for it, since a bare number couldn't be
    // converted to the preferred unit that is selected instead.
    if (!specified || !SelectUnit(units, solid.d50d85Units()))
      SelectUnit(units, PreferredFamilyUnit(Units::kDiameter));
    box.setText(value > 0.0f && specified
                    ? SlurryNumberText(InShownUnit(value, solid.d50d85Units(), UnitText(units), 1))
                    : std::string());
  };
  if (selector == -1 || selector == 3) loadSize(solid.d50(), CMB_SolidD50Units, TXT_SolidD50);
  if (selector == -1 || selector == 4) loadSize(solid.d85(), CMB_SolidD85Units, TXT_SolidD85);
  if (selector == -1 || selector == 5) {
    // The sign picks the option, as in ShowTermVelParam, but a zero here leaves both options as
    // they are and only empties the box.
    if (solid.VoVs > 0.0f) {
      OPT_TermVelParam[1].setValue(true);
      OPT_TermVelParam[1].setEnabled(detailed);
    } else if (solid.VoVs < 0.0f) {
      OPT_TermVelParam[0].setValue(true);
      OPT_TermVelParam[0].setEnabled(detailed);
    }
    TXT_SolidTermVelParam.setText(solid.VoVs == 0.0f ? std::string() : SlurryNumberText(std::fabs(solid.VoVs)));
  }
  if (selector == -1 || selector == 6) {
    TXT_SolidM.setText("");
    const float m = solid.MExponent;
    // Reads the markers in M in the same order as ShowMExponent and also enables the matching
    // option. The user option stays disabled for the minimal method, which doesn't use M.
    if (m < static_cast<float>(COMMON::GetSpecialValue(0, true))) {
      OPT_SolidMCalc[0].setValue(true);
      OPT_SolidMCalc[0].setEnabled(!minimal);
    } else if (m < -0.5f) {
      OPT_SolidMCalc[1].setValue(true);
      OPT_SolidMCalc[1].setEnabled(true);
    } else {
      OPT_SolidMCalc[0].setValue(true);
      OPT_SolidMCalc[0].setEnabled(!minimal);
      TXT_SolidM.setText(SlurryNumberText(m));
    }
  }
}

void SystemPropertiesForm::OnSolidOverrideClick(ui::CheckBox& box, ui::TextBox& field, ui::ComboBox& units,
                                                int selector) {
  // Overrides apply to database solids only. During loading the boxes are set from stored data,
  // and a reload here would overwrite the stored override.
  if (IsLoading || !OPT_SolidSource[kDatabaseSolids].value()) return;
  const bool on = box.value();
  SetSlurryBoxEditable(field, on);
  units.setEnabled(on);
  if (!on) LoadDatabaseSolidValues(selector);
}

void SystemPropertiesForm::OnTermVelOverrideClick() {
  if (IsLoading || !OPT_SolidSource[kDatabaseSolids].value()) return;
  const bool on = CHK_SolidTermVelParamOverride.value();
  OPT_TermVelParam[0].setEnabled(on);
  OPT_TermVelParam[1].setEnabled(on);
  SetSlurryBoxEditable(TXT_SolidTermVelParam, on);
  if (!on) {
    // The reload doesn't touch the options when the database parameter is zero. Clearing them
    // first keeps the override's choice from remaining selected in that case.
    CommonControls::ClearOptionButtons(OPT_TermVelParam);
    LoadDatabaseSolidValues(5);
  }
}

void SystemPropertiesForm::OnMOverrideClick() {
  if (IsLoading || !OPT_SolidSource[kDatabaseSolids].value()) return;
  if (CHK_SolidMOverride.value()) {
    CommonControls::ClearOptionButtons(OPT_SolidMCalc);
    // The simplified method allows only a typed M, so the calculated option stays closed. Under
    // the other methods an override starts with the calculated M and leaves both options open.
    if (SlurryCalcMethod() == kSimplified) {
      OPT_SolidMCalc[0].setEnabled(true);
      OPT_SolidMCalc[1].setEnabled(false);
      OPT_SolidMCalc[0].setValue(true);
    } else {
      OPT_SolidMCalc[0].setEnabled(true);
      OPT_SolidMCalc[1].setEnabled(true);
      OPT_SolidMCalc[1].setValue(true);
    }
  } else {
    SetSlurryBoxEditable(TXT_SolidM, false);
    CommonControls::ClearOptionButtons(OPT_SolidMCalc);
    OPT_SolidMCalc[0].setEnabled(false);
    OPT_SolidMCalc[1].setEnabled(false);
    // The options are closed first because the reload opens the one that fits the database M. The
    // button is disabled last, since selecting the user option can run OnSolidMCalcClick, which
    // enables it.
    LoadDatabaseSolidValues(6);
    BTN_SlurryCalcM.setEnabled(false);
  }
}

// Adjusts the M and d85 fields to the chosen way of getting M. EnableSolidsControls also calls it
// directly, so it must give the right state whatever was enabled before.
void SystemPropertiesForm::OnSolidMCalcClick(int index) {
  const int source = SolidSource();
  const bool detailed = SlurryCalcMethod() == kDetailed;
  if (index == 1) {
    TXT_SolidM.setText("");
    SetSlurryBoxEditable(TXT_SolidM, false);
    if (detailed) {
      // A calculated M needs d85. The box opens for a typed solid or for a database solid whose
      // d85 is overridden.
      const bool editable = source == kUserSolids || CHK_SolidD85Override.value();
      LBL_SolidD85.setEnabled(true);
      SetSlurryBoxEditable(TXT_SolidD85, editable);
      CMB_SolidD85Units.setEnabled(editable);
      CHK_SolidD85Override.setEnabled(source == kDatabaseSolids);
    }
    BTN_SlurryCalcM.setEnabled(false);
  } else {
    SetSlurryBoxEditable(TXT_SolidM, source == kUserSolids || (source == kDatabaseSolids && CHK_SolidMOverride.value()));
    if (detailed) {
      LBL_SolidD85.setEnabled(false);
      SetSlurryBoxEditable(TXT_SolidD85, false);
      CMB_SolidD85Units.setEnabled(false);
      // A typed M doesn't use d85, so its override is withdrawn; otherwise the transfer would
      // still write the overridden size into the solid.
      CHK_SolidD85Override.setValue(false);
      CHK_SolidD85Override.setEnabled(false);
    }
    BTN_SlurryCalcM.setEnabled(true);
  }
}

// ---- checks and transfer ----

bool SystemPropertiesForm::CheckSolidsConcentration() {
  if (SolidSource() == kNoSolids) return true;
  if (IsBlank(TXT_SolidAmount)) {
    COMMON::ShowMessageBox("No solids concentration has been entered on the Slurry Model tab.", COMMON::kMsgExclamation);
    SelectSlurryDataPage();
    FocusIfUsable(TXT_SolidAmount);
    return false;
  }
  bool failed = false;
  const std::int32_t type = CommonControls::GetComboSelectedItemData(CMB_SlurryConcType);
  if (type == 1 || type == 2) {
    // A fraction must lie strictly between zero and the whole, and the whole depends on the unit:
    // 35 passes in percent but fails as a plain fraction, where the limit is 1. The other types
    // have no upper limit.
    const float top = SameText(UnitText(CMB_SolidConcentrationUnits), "Percent") ? 100.0f : 1.0f;
    CommonControls::ValidateNumericEntry(TXT_SolidAmount, "Solids Concentration", 0.0f, CommonControls::kLimitExcluded,
                                         top, CommonControls::kLimitExcluded, failed);
  } else {
    CommonControls::ValidateNumericEntry(TXT_SolidAmount, "Solids Concentration", 0.0f, CommonControls::kLimitExcluded,
                                         0.0f, CommonControls::kNoMaximum, failed);
  }
  if (failed) SelectSlurryDataPage();
  return !failed;
}

// Checks the solids entries that the source and method call for. The checks share one flag and
// later ones still run after a failure. The names passed to them say whether a database value or
// its override is meant.
bool SystemPropertiesForm::ValidateSolidsData() {
  const int source = SolidSource();
  if (source == kNoSolids) return true;
  const int method = SlurryCalcMethod();
  const bool userM = OPT_SolidMCalc[0].value();
  const bool calculatedM = OPT_SolidMCalc[1].value();
  bool failed = false;
  using CommonControls::kLimitAllowed, CommonControls::kLimitExcluded, CommonControls::kNoMaximum;
  const auto positive = [&](ui::TextBox& box, const std::string& name) {
    CommonControls::ValidateNumericEntry(box, name, 0.0f, kLimitExcluded, 0.0f, kNoMaximum, failed, false);
  };
  const bool database = source == kDatabaseSolids;
  const auto label = [&](const ui::CheckBox& box, const std::string& overridden, const std::string& plain) {
    // The override wording is used only for a database solid with its box checked, so the message
    // points to the field the user has to correct.
    return database && box.value() ? overridden : plain;
  };
  if (database && IsNoSolidName(CMB_SolidName.text())) {
    COMMON::ShowMessageBox("Please select a solids name from the database or select 'No Solids Added'.",
                           COMMON::kMsgExclamation);
    failed = true;
  }
  positive(TXT_SolidDensity, label(CHK_SolidDensityOverride, "Solids Density Override", "Solids Density"));
  if (method != kMinimal)
    positive(TXT_SolidD50, database ? label(CHK_SolidD50Override, "D50 Size Override", "D50 Size") : "d50 Size");
  if (method != kMinimal && calculatedM) {
    positive(TXT_SolidD85, label(CHK_SolidD85Override, "d85 Size Override", "d85 Size"));
    if (Number(TXT_SolidD50) > Number(TXT_SolidD85)) {
      COMMON::ShowMessageBox("The d85 value must be greater than or equal to the d50 value.", COMMON::kMsgExclamation);
      failed = true;
    }
  }
  if (method == kDetailed) {
    // The parameter must be above 0 and at most 1. Its sign is not typed but comes from the
    // option, so a negative entry is rejected.
    CommonControls::ValidateNumericEntry(
        TXT_SolidTermVelParam,
        label(CHK_SolidTermVelParamOverride, "Terminal Velocity Parameter Override", "Terminal Velocity Parameter"), 0.0f,
        kLimitExcluded, 1.0f, kLimitAllowed, failed, false);
  }
  if (method != kMinimal && userM) positive(TXT_SolidM, "User Specified M Value");
  if (OPT_VsmCalc[1].value()) positive(TXT_VsmValue, "Deposition Velocity (Vsm) Value");
  if (method == kMinimal) positive(TXT_Mus, "Sliding Friction Coefficient");
  // Bed concentration is optional, so an empty box passes. Zero is allowed, but the full 100
  // percent, or 1 as a fraction, is not.
  if (!IsBlank(TXT_BedCb)) {
    const float top = SameText(UnitText(CMB_BedCbUnits), "Percent") ? 100.0f : 1.0f;
    CommonControls::ValidateNumericEntry(TXT_BedCb, "Bed Concentration", 0.0f, kLimitAllowed, top, kLimitExcluded,
                                         failed, false);
  }
  if (LayoutState == 1 && CHK_SlurryViscosityOverride.value()) positive(TXT_SlurryViscosity, "Viscosity Override");
  if (failed) SelectSlurryDataPage();
  return !failed;
}

// Takes the solids and what depends on them out of the fluid. It leaves FluidSolidSource alone,
// which XferSolidsDataToFluid sets before calling it. The -1 for the deposition velocity makes
// ShowSolidsData select the calculated option later.
void SystemPropertiesForm::ClearFluidSolids() {
  CFluid& fluid = *CurrentFluidObj;
  fluid.NumSolidsAdded = 0;
  fluid.ResetSolidObj(0);
  fluid.SolidConcentration = 0.0f;
  fluid.SolidConcentrationUnits = "None";
  fluid.OverrideViscosity = false;
  fluid.NewViscosityUnits = "None";
  fluid.OverrideSolidDensity = false;
  fluid.OverrideD50 = false;
  fluid.OverrideD85 = false;
  fluid.OverrideVoVs = false;
  fluid.OverrideMExponent = false;
  fluid.VsmValue = -1.0f;
  fluid.VsmUnits = "None";
  fluid.Mu_s = 0.0f;
  fluid.BedCb = 0.0f;
}

// Writes the page's solids entries into the current fluid for one of three cases: none, typed, or
// copied from the database with overrides. Values aren't checked here; an override without a
// usable number is mostly ignored. Pressure and temperature are passed on to SetSolidFractions.
void SystemPropertiesForm::XferSolidsDataToFluid(float pressurePsia, float temperature) {
  CFluid& fluid = *CurrentFluidObj;
  const int source = SolidSource();
  const int method = SlurryCalcMethod();
  const bool userM = OPT_SolidMCalc[0].value();
  const bool calculatedM = OPT_SolidMCalc[1].value();
  const float parsedM = Number(TXT_SolidM);
  // A user M that is empty, zero or negative is stored as a special value, so it stays distinct
  // from the -1 that means calculated.
  const float userMValue = parsedM > 0.0f ? parsedM : static_cast<float>(COMMON::GetSpecialValue(3));
  fluid.FluidSolidSource = source;
  // The basic water slurry's carrier is always the library water, whatever the Fluid Data page
  // last showed.
  if (LayoutState != 1) fluid.FluidType = static_cast<std::int16_t>(FluidSource());
  if (source == kNoSolids) {
    ClearFluidSolids();
    fluid.SetSolidFractions(pressurePsia, temperature);
    return;
  }
  const auto concentration = [&] {
    fluid.SolidConcentrationType = CommonControls::GetComboSelectedItemData(CMB_SlurryConcType);
    fluid.SolidConcentration = Number(TXT_SolidAmount);
    fluid.SolidConcentrationUnits =
        fluid.SolidConcentrationType == 3 ? std::string("None") : UnitText(CMB_SolidConcentrationUnits);
  };
  const auto mCurveData = [&](CSolids& solid) {
    // The raw data is kept only with a positive M, which means a typed one. NewMExponentValue must
    // therefore be set before this helper runs. The solid gets its own copy, so the page's set
    // stays available for the next transfer.
    if (LocalSlurryMRawDataUsed == 1 && fluid.NewMExponentValue > 0.0f && LocalSlurryMRawData) {
      solid.MRawDataUsed = 1;
      solid.SetMRawData(std::make_unique<CRawDataSet>(*LocalSlurryMRawData));
    } else {
      solid.ClearMRawData();
    }
  };
  const auto viscosityOverride = [&](bool basicFields) {
    ui::CheckBox& box = basicFields ? CHK_SlurryViscosityOverride : CHK_ViscosityOverrideAdv;
    ui::TextBox& value = basicFields ? TXT_SlurryViscosity : TXT_SlurryViscosityAdv;
    ui::ComboBox& units = basicFields ? CMB_SlurryViscosityUnits : CMB_ViscosityUnits;
    // A checked override without a positive number counts as no override, so an empty box can't
    // give the slurry a zero viscosity.
    if (box.value() && Number(value) > 0.0f) {
      fluid.OverrideViscosity = true;
      fluid.NewViscosity = Number(value);
      fluid.NewViscosityUnits = UnitText(units);
    } else {
      fluid.OverrideViscosity = false;
      fluid.NewViscosityUnits = "None";
    }
  };
  const auto depositionAndBed = [&] {
    if (OPT_VsmCalc[1].value()) {
      fluid.VsmValue = Number(TXT_VsmValue);
      fluid.VsmUnits = UnitText(CMB_VsmUnits);
    } else {
      fluid.VsmValue = -1.0f;
      fluid.VsmUnits = "None";
    }
    // Both parameters are reset when the method doesn't use them, so a number left in a disabled
    // box doesn't reach the fluid.
    fluid.Mu_s = method == kMinimal && !IsBlank(TXT_Mus) ? Number(TXT_Mus) : 0.0f;
    fluid.BedCb = 0.0f;
    fluid.BedCbUnits = "None";
    if (method != kMinimal && !IsBlank(TXT_BedCb)) {
      fluid.BedCb = Number(TXT_BedCb);
      fluid.BedCbUnits = UnitText(CMB_BedCbUnits);
    }
  };

  if (source == kUserSolids) {
    fluid.NumSolidsAdded = 1;
    fluid.ResetSolidObj(0);
    // The reference is taken after ResetSolidObj, so that it refers to the solid the reset leaves
    // in place and not to an earlier one.
    CSolids& solid = *fluid.FluidSolid();
    concentration();
    fluid.OverrideSolidDensity = false;
    fluid.NewSolidDensityValue = 0.0f;
    solid.DensityCurveFitType = 1;
    // A typed density is stored as a curve with a single constant and no temperature unit. It can
    // then be read back through GetDensityValue like a database density.
    solid.SetNumDensityCurveFitConstants(1);
    solid.SetDensityConstant(0, Number(TXT_SolidDensity));
    solid.DensityUnits = UnitText(CMB_SolidDensityUnits);
    solid.OverrideDensityFlag = 0;
    solid.CurveFitTemperatureUnits = "None";
    fluid.OverrideD50 = false;
    fluid.NewD50Value = 0.0f;
    fluid.OverrideD85 = false;
    fluid.NewD85Value = 0.0f;
    solid.OverrideD50 = 0;
    solid.OverrideD85 = 0;
    if (method == kMinimal) {
      // The minimal method doesn't use particle sizes, so zeros and no unit are stored, and
      // ShowSolidsData shows zeros as empty boxes.
      solid.Setd50d85Units("None");
      solid.Setd50(0.0f);
      solid.Setd85(0.0f);
    } else {
      solid.Setd50d85Units(UnitText(CMB_SolidD50Units));
      solid.Setd50(Number(TXT_SolidD50));
      if (calculatedM) {
        solid.Setd50d85Units(UnitText(CMB_SolidD85Units));
        solid.Setd50(Number(TXT_SolidD50));
        solid.Setd85(Number(TXT_SolidD85));
      } else {
        solid.Setd85(0.0f);
      }
    }
    fluid.OverrideVoVs = false;
    fluid.NewVoVsValue = 0.0f;
    // Option 0 stores the parameter as negative: an entry of 0.6 becomes -0.6. ShowTermVelParam
    // undoes this from the sign.
    solid.VoVs = OPT_TermVelParam[0].value() ? -Number(TXT_SolidTermVelParam) : Number(TXT_SolidTermVelParam);
    solid.OverrideVoVs = 0;
    fluid.OverrideMExponent = false;
    fluid.NewMExponentValue = userM ? userMValue : -1.0f;
    solid.MExponent = fluid.NewMExponentValue;
    solid.OverrideMExponent = 0;
    mCurveData(solid);
    // The fractions are set once the solid, its density and the concentration are in place, since
    // those describe the mixture they belong to.
    fluid.SetSolidFractions(pressurePsia, temperature);
    viscosityOverride(LayoutState == 1);
    depositionAndBed();
    return;
  }

  // From the database: the fluid's solid starts as a copy of the database solid.
  const std::int32_t number =
      CMB_SolidName.listIndex() >= 0 ? CommonControls::GetComboSelectedItemData(CMB_SolidName) : -1;
  // No valid database solid is selected, so the fluid is left without solids instead of keeping
  // those of an earlier transfer.
  if (number < 1) {
    ClearFluidSolids();
    return;
  }
  fluid.NumSolidsAdded = 1;
  // The number is the index into COMPDATA::Solids that FillSolidsList stored as item data.
  fluid.ResetSolidObj(static_cast<std::int16_t>(number));
  CSolids& solid = *fluid.FluidSolid();
  concentration();
  // Each override is recorded both in the fluid and in its solid, and only for a positive number.
  // In the other branch the copied database density stays in force.
  if (CHK_SolidDensityOverride.value() && Number(TXT_SolidDensity) > 0.0f) {
    fluid.OverrideSolidDensity = true;
    fluid.NewSolidDensityValue = Number(TXT_SolidDensity);
    fluid.NewSolidDensityUnits = UnitText(CMB_SolidDensityUnits);
    solid.OverrideDensityFlag = 1;
    solid.OverrideDensityValue = fluid.NewSolidDensityValue;
    solid.OverrideDensityUnits = fluid.NewSolidDensityUnits;
  } else {
    fluid.OverrideSolidDensity = false;
    fluid.NewSolidDensityValue = 0.0f;
    fluid.NewSolidDensityUnits = "None";
    solid.OverrideDensityFlag = 0;
    solid.OverrideDensityUnits = "None";
  }
  if (CHK_SolidD50Override.value() && Number(TXT_SolidD50) > 0.0f) {
    fluid.OverrideD50 = true;
    fluid.NewD50Value = Number(TXT_SolidD50);
    fluid.NewD50Units = UnitText(CMB_SolidD50Units);
    solid.OverrideD50 = 1;
    solid.OverrideD50Units = fluid.NewD50Units;
    // The overriding size replaces the copied one directly, with its unit kept in
    // OverrideD50Units. ShowSolidsData relies on that unit when the flag is set.
    solid.Setd50(fluid.NewD50Value);
  } else {
    fluid.OverrideD50 = false;
    fluid.NewD50Value = 0.0f;
    fluid.NewD50Units = "None";
    solid.OverrideD50 = 0;
    solid.OverrideD50Units = "None";
  }
  if (CHK_SolidD85Override.value() && Number(TXT_SolidD85) > 0.0f) {
    fluid.OverrideD85 = true;
    fluid.NewD85Value = Number(TXT_SolidD85);
    fluid.NewD85Units = UnitText(CMB_SolidD85Units);
    solid.OverrideD85 = 1;
    solid.OverrideD85Units = fluid.NewD85Units;
    solid.Setd85(fluid.NewD85Value);
  } else {
    fluid.OverrideD85 = false;
    fluid.NewD85Value = 0.0f;
    fluid.NewD85Units = "None";
    solid.OverrideD85 = 0;
    solid.OverrideD85Units = "None";
  }
  if (CHK_SolidTermVelParamOverride.value() && Number(TXT_SolidTermVelParam) != 0.0f) {
    fluid.OverrideVoVs = true;
    fluid.NewVoVsValue =
        OPT_TermVelParam[0].value() ? -Number(TXT_SolidTermVelParam) : Number(TXT_SolidTermVelParam);
    solid.OverrideVoVs = 1;
    solid.VoVs = fluid.NewVoVsValue;
  } else {
    fluid.OverrideVoVs = false;
    fluid.NewVoVsValue = 0.0f;
    // Only the flag is cleared. The solid's VoVs needs no reset because ResetSolidObj has just set
    // the solid up from the database.
    solid.OverrideVoVs = 0;
  }
  // Unlike the other overrides this one needs no positive number, because a calculated M, stored
  // as -1, is a valid override of a database M.
  if (CHK_SolidMOverride.value()) {
    fluid.OverrideMExponent = true;
    fluid.NewMExponentValue = userM ? userMValue : -1.0f;
    solid.OverrideMExponent = 1;
    solid.MExponent = fluid.NewMExponentValue;
    mCurveData(solid);
  } else {
    fluid.OverrideMExponent = false;
    fluid.NewMExponentValue = -1.0f;
    solid.OverrideMExponent = 0;
    solid.ClearMRawData();
  }
  fluid.SetSolidFractions(pressurePsia, temperature);
  // The Bayer-liquor mode takes its override from the basic viscosity box and unit list even
  // outside the basic layout.
  viscosityOverride(LayoutState == 1 || SlurryMode() == 1);
  depositionAndBed();
}

// ---- OK in the basic water slurry layout ----

void SystemPropertiesForm::XferWaterSlurryFromForm() {
  SysPropsData& sp = COMPDATA::SysProps;
  CFluid& fluid = *CurrentFluidObj;
  fluid.ClearAllMixtures();
  CalcWaterSlurryProperties();
  sp.SlurryType = 2;
  sp.SlurryMethod = static_cast<std::int16_t>(SlurryCalcMethod());
  // The basic water slurry is stored with constant properties at one temperature, so the settings
  // for property variation, steam and non-Newtonian correction are set to fixed values.
  sp.PropertyVariation = 0;
  sp.AlwaysUseConstantDensity = true;
  sp.SteamPhase = 0;
  sp.FluidDataKind = 0;
  sp.NonnewtonianCorrect = 0;
  sp.NonnewtonianCorrectMethod = 0;
  // The fluid count saved earlier is put back if there was one; otherwise the current count
  // stands.
  if (SavedSysProps.NumFluids > 0) sp.NumFluids = SavedSysProps.NumFluids;
  // A box left empty stores its unit as not given.
  TakeField(TXT_SlurryDensity, CMB_SlurryDensityUnits, sp.FluidDensity, sp.FluidDensityUnits);
  // With the viscosity override on, this box holds the typed value, so the working fluid takes
  // over the override instead of a calculated viscosity.
  TakeField(TXT_SlurryViscosity, CMB_SlurryViscosityUnits, sp.FluidViscosity, sp.FluidViscosityUnits);
  TakeField(TXT_SlurryVP, CMB_SlurryVPUnits, sp.FluidVaporPressure, sp.FluidVaporPressureUnits);
  TakeField(TXT_SimpleTemperature, CMB_SimpleTemperatureUnits, sp.FluidTemperature, sp.FluidTemperatureUnits);
  sp.SystemPressureUnits = "None";
  auto model = std::make_unique<CViscosityModel>();
  model->SetViscosityModel(static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_SlurryModel)));
  sp.ViscosityModel = std::move(model);
  fluid.RJBScaleDataUsed = false;
  // Called last, once the fluid and the system properties have their final values, so the cleanup
  // sees the finished state.
  FLUID::RemoveUnusedFluids();
}
