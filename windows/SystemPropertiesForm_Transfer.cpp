// The System Properties window shows the working system properties record and writes the
// user's entries back into it, into the pipes and into the fluid list.
#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/NameForm.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/fluids/FLUID.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "windows/SystemPropertiesForm.h"
#include "windows/SystemPropertiesSupport.h"

using namespace sysprops;

namespace {

// Moves data both ways between the working record COMPDATA::SysProps and the window's controls.
// Showing goes from the fluid source to the project fluid, its state, the property values, the
// environment and the viscosity model, in that order, because later steps read controls that
// earlier ones have set. Saving writes the controls into the record and then splits on UsageMode:
// mode 1 changes the system fluid and brings the pipes into line, while the other modes restore
// the saved record and hand the fluid to TargetPipe. Fluids and pipes are counted from 1, and an
// absent value is stored with the unit "None".
std::string ShownNumber(float value) { return CommonNumbers::NumberToText(value); }

}  // namespace

// Fills the window from the record, but also changes the record and the fluid on the way: the
// slurry type, placeholder names and aliases can be rewritten here. IsLoading marks the whole run
// and is lowered only around the property calculation. With arranged true, a viscosity model list
// that already has entries is kept; otherwise it is refilled.
void SystemPropertiesForm::ShowDataOnForm(bool arranged) {
  IsLoading = true;
  SysPropsData& sp = COMPDATA::SysProps;
  CFluid* fluid = CurrentFluidObj;
  if (fluid == nullptr) {
    IsLoading = false;
    return;
  }
  const std::int16_t slurryMode = WORKMOD::GetSlurryModelMode();
  // A stored water slurry has a display path of its own, so none of the fluid source handling
  // below runs for it.
  if (slurryMode == 2 && sp.SlurryType == 2 && UsageMode != 3) {
    ShowWaterSlurryData();
    return;
  }
  // The stored slurry type outlives this point only in slurry mode 2, which is why the test for
  // SlurryType 3 further down needs no mode check of its own.
  if (slurryMode != 2) {
    sp.SlurryType = 0;
    if (!WORKMOD::EnableZavuzFeatures) ClearFluidSolids();
  }
  // A density without a unit marks a record whose properties were never filled in. A library fluid
  // keeps its name and is added again from the database below; a fluid of another source loses its
  // name, so the named branch is skipped and nothing is restored for it.
  bool reAdd = false;
  if (UsageMode != 3 && CommonStrings::IsTextUnspecified(sp.FluidDensityUnits)) {
    if (CommonStrings::IsTextUnspecified(fluid->FluidName)) {
      fluid->FluidName.clear();
    } else {
      reAdd = true;
      if (fluid->FluidType != kLibrary) fluid->FluidName.clear();
    }
  }
  std::int16_t type = fluid->FluidType;
  // Only the local copy is corrected: an out-of-range source, a Bayer liquor without the Zavuz
  // features and a Chempak fluid without its data are all shown as source 0, while
  // fluid->FluidType keeps its value here.
  if (type < 0 || type > kBayer) type = 0;
  if (type == kBayer && !WORKMOD::EnableZavuzFeatures) type = 0;
  if ((type == kChempakFluid || type == kChempakMixture) && !FLUID::ChempakDataPresent()) type = 0;
  // The stored method and solids go onto the Slurry Data page first: loading a library fluid
  // below gives the fluid the database's record, and a calculation writes the page's solids back
  // into it.
  if (WORKMOD::IsSlurryModelActive()) {
    // A stored method outside 0 to 2 is read as 2, and SlurryMode() 1 forces 2 whatever is stored.
    // So a stored 1 stays 1 in the other modes, and a stored 7 becomes 2.
    const std::int16_t stored = sp.SlurryMethod >= 0 && sp.SlurryMethod <= 2 ? sp.SlurryMethod : std::int16_t{2};
    const std::int16_t method = SlurryMode() == 1 ? std::int16_t{2} : stored;
    OPT_SlurryCalcMethod[method].setValue(true);
    for (int i = 0; i < 3; ++i) {
      // When the window edits one pipe (UsageMode 2), the slurry method can be seen but not
      // changed, so the options that are not in force are disabled.
      if (UsageMode == 2 && i != method) OPT_SlurryCalcMethod[i].setEnabled(false);
    }
  }
  if (LayoutState == 2) {
    // A temperature without a unit cannot be converted, so the solids are then shown for 0 deg. C.
    const float celsius = CommonStrings::IsTextSpecified(sp.FluidTemperatureUnits)
                              ? Units::ConvertTemperature(sp.FluidTemperature, sp.FluidTemperatureUnits, "deg. C")
                              : 0.0f;
    ShowSolidsData(celsius);
    IsLoading = true;  // showing the solids ends their own loading; the fluid's goes on
  }
  // The option's click fills the list for the source.
  previousSource_ = -1;
  // The options all go off first, so that switching on the wanted one is a change of value even if
  // it was already chosen. Its click has to run, since the fluid list searched below is filled
  // there.
  OPT_Database[type].setValue(false);
  for (int i = 0; i <= kBayer; ++i) OPT_Database[i].setValue(false);
  OPT_Database[type].setValue(true);
  // Raised again so that the rest of the filling counts as loading, whatever the option's click
  // did with the flag.
  IsLoading = true;

  // A blank name and the name "None" both mean that no fluid is chosen; the source option is still
  // set, but no fluid is looked up.
  const bool named = !CommonStrings::TrimBlanks(fluid->FluidName).empty() && !SameText(fluid->FluidName, "None");
  if (named) {
    switch (type) {
      case kLibrary: {
        // Returns the 1-based position of the name in the list, or 0 when it is absent; with
        // duplicate names the last one wins. It is a lambda because the search is repeated after
        // the user has had the chance to add the fluid.
        const auto find = [this, fluid] {
          int at = 0;
          for (int i = 1; i <= LVW_AvailableFluids.count(); ++i) {
            if (SameText(LVW_AvailableFluids.item(i).text, fluid->FluidName)) at = i;
          }
          return at;
        };
        int found = find();
        if (found == 0) {
          COMMON::Beep();
          // The alias is what the user knows the fluid by, so it leads the message when it differs
          // from the name, with the name in brackets after it. Otherwise the name stands alone.
          const std::string text =
              !SameText(fluid->FluidNameAlias, fluid->FluidName) && CommonStrings::IsTextSpecified(fluid->FluidNameAlias)
                  ? "Could not find custom fluid '" + fluid->FluidNameAlias + "' (" + fluid->FluidName + ") in user database."
                  : "Could not find custom fluid '" + fluid->FluidName + "' in user database.";
          COMMON::ShowMessageBox(text + " You cannot use this fluid unless it is added to a fluid database.",
                                 COMMON::kMsgExclamation);
          // The model carries the fluid's data: the user may put it into the database now.
          OnAddToDatabase();
          found = find();
          // Still missing after the offer: the project tree gets no fluid, but the code after the
          // switch goes on to fill the other fields.
          if (found == 0) break;
        }
        SelectListItem(found);
        if (sp.NumFluids > 0) {
          if (reAdd) {
            // A record without properties has never had the fluid's data: they come from the
            // database. Otherwise the model's own fluid data stay, whatever the database now
            // holds under that name.
            const std::string alias = fluid->FluidNameAlias;
            // OnAdd brings in the database record, so the alias kept in the model is saved before
            // the call and put back after it.
            OnAdd();
            fluid->FluidNameAlias = alias;
          } else {
            // The node is added directly instead of through OnAdd, which would fetch the database
            // record. ownFluidData_ notes that the model's own data are in force.
            ui::TreeView::Node* node = TVW_ProjectFluids.add("", ui::NodeRelation::Last, "n1", fluid->FluidName);
            if (node) {
              node->tag = LVW_AvailableFluids.item(found).tag;
              AddNewAlias(node->text);
              ownFluidData_ = true;
            }
          }
          // The click handler is called outright after the selection, so that the fields depending
          // on the chosen node are brought up to date at once.
          if (ui::TreeView::Node* node = FirstNode()) {
            TVW_ProjectFluids.select(node);
            OnNodeClick(*node);
          }
        }
        if (TVW_ProjectFluids.count() == 0) break;
        EnableStateFields();
        ArrangeTemperatureField();
        const CFluid* first = sp.Fluid(1);
        // The temperature is shown for independent variable types 0 to 2, or when the list has no
        // first fluid to ask.
        if (!first || (first->IndependentVariableType >= 0 && first->IndependentVariableType <= 2)) {
          ShowTemperatureRange();
          // A number is shown only when its unit could be selected in the list; otherwise it would
          // stand beside a unit it does not belong to. The pressure and environment fields follow
          // the same rule.
          if (SelectUnit(CMB_TemperatureUnits, sp.FluidTemperatureUnits)) TXT_Temperature.setText(ShownNumber(sp.FluidTemperature));
        }
        SetAlias(fluid->FluidName, fluid->FluidNameAlias);
        BTN_Calculate.setEnabled(true);
        EnableHeatTransferOptions();
        break;
      }
      case kChempakFluid:
      case kChempakMixture:
        FillChempakTree();
        // Only a stored phase of 1 selects the second option; any other value selects the first.
        OPT_Phase[sp.SteamPhase == 1 ? 1 : 0].setValue(true);
        if (TVW_ProjectFluids.count() > 0) {
          EnableStateFields();
          // A user-defined liquid takes no pressure, so CheckUserChempakLiquid() decides first
          // whether the stored pressure is shown at all.
          if (!CheckUserChempakLiquid() && SelectUnit(CMB_PressureUnits, sp.SystemPressureUnits)) {
            TXT_Pressure.setText(ShownNumber(sp.SystemPressure));
          }
          // The limits of the fluid go into the window's own fields before the range is shown.
          // Saving a steam fluid later reads these same two fields.
          FluidMaxTemp = fluid->MaxTemp;
          FluidMinTemp = fluid->MinTemp;
          ShowTemperatureRange();
          if (SelectUnit(CMB_TemperatureUnits, sp.FluidTemperatureUnits)) {
            TXT_Temperature.setText(ShownNumber(sp.FluidTemperature));
          }
          BTN_Calculate.setEnabled(true);
          BTN_CreateMixture.setEnabled(false);
        }
        // A gas offers no heat-transfer modelling.
        if (UsageMode == 1 && OPT_Phase[1].value()) {
          OPT_PropertyVariation[2].setEnabled(false);
          OPT_PropertyVariation[3].setEnabled(false);
        }
        break;
      case kSteam:
        OPT_Phase[sp.SteamPhase == 1 ? 1 : 0].setValue(true);
        SetAlias(fluid->FluidName, fluid->FluidNameAlias);
        EnableStateFields();
        if (SelectUnit(CMB_PressureUnits, sp.SystemPressureUnits)) {
          TXT_Pressure.setText(ShownNumber(sp.SystemPressure));
          // The steam range is worked out only once a pressure has been put into its box.
          CalcSteamTemperatureRange();
        }
        if (SelectUnit(CMB_TemperatureUnits, sp.FluidTemperatureUnits)) {
          TXT_Temperature.setText(ShownNumber(sp.FluidTemperature));
        }
        BTN_Calculate.setEnabled(true);
        break;
      case kBayer: {
        // The user-specified liquor is stored without brackets but listed with them, so the search
        // compares a different text for it. If it is not in the list there is no message, as it is
        // not a database fluid that the user could add.
        const bool user = SameText(fluid->FluidName, "User Specified Bayer Liquor");
        const auto find = [this, fluid, user] {
          int at = 0;
          for (int i = 1; i <= LVW_AvailableFluids.count(); ++i) {
            const std::string& text = LVW_AvailableFluids.item(i).text;
            if (user ? text == "(User Specified Bayer Liquor)" : SameText(text, fluid->FluidName)) at = i;
          }
          return at;
        };
        int found = find();
        if (found == 0 && !user) {
          COMMON::Beep();
          COMMON::ShowMessageBox("Could not find custom Bayer fluid '" + fluid->FluidName +
                                     "' in user database. You cannot use this fluid unless it is added to a fluid "
                                     "database.",
                                 COMMON::kMsgExclamation);
          OnAddToDatabase();
          found = find();
        }
        if (found == 0) break;
        SelectListItem(found);
        ui::ListView::Item& item = LVW_AvailableFluids.item(found);
        // The list item's key is handed on to the node because XferDataFromForm looks at it: only
        // a first node with the key "N0" has its Bayer inputs read back.
        ui::TreeView::Node* node = TVW_ProjectFluids.add("", ui::NodeRelation::Last, item.key, fluid->FluidName);
        if (node) {
          node->tag = item.tag;
          TVW_ProjectFluids.select(node);
          OnNodeClick(*node);
        }
        AddNewAlias(fluid->FluidName);
        ShowBayerLiquor();
        EnableStateFields();
        ArrangeTemperatureField();
        if (SelectUnit(CMB_TemperatureUnits, sp.FluidTemperatureUnits)) TXT_Temperature.setText(ShownNumber(sp.FluidTemperature));
        BTN_Calculate.setEnabled(true);
        break;
      }
      default:
        break;
    }
  }

  // The property values: stored values show for an unspecified fluid; a named fluid's values
  // are calculated from its state.
  struct PropertyField {
    ui::TextBox* box;
    ui::ComboBox* units;
    float value;
    const std::string* unit;
    int slot;
  };
  const PropertyField properties[] = {
      {&TXT_Density, &CMB_DensityUnits, sp.FluidDensity, &sp.FluidDensityUnits, kDensityList},
      {&TXT_Viscosity, &CMB_ViscosityUnits, sp.FluidViscosity, &sp.FluidViscosityUnits, kViscosityList},
      {&TXT_VaporPressure, &CMB_VaporPressureUnits, sp.FluidVaporPressure, &sp.FluidVaporPressureUnits,
       kVaporPressureList}};
  // Decides where the three values come from: for a named fluid with a known source the stored
  // numbers are not shown, since they are worked out again from its state.
  const bool calculated = type != kUnspecified && named;
  for (const PropertyField& p : properties) {
    const bool found = SelectUnit(*p.units, *p.unit);
    // The unit is remembered before the loop moves on, so calculated properties have theirs
    // recorded too. It is read from the list, which may differ from the stored unit if that could
    // not be selected.
    remembered_[p.slot] = UnitText(*p.units);
    if (calculated) continue;
    p.box->setText(found ? ShownNumber(p.value) : std::string());
    if (p.box == &TXT_Density) TXT_Density.selectAll();
  }
  if (calculated && TVW_ProjectFluids.count() > 0) {
    // Each source needs a temperature. Steam also needs a pressure, and so does a Chempak fluid
    // unless it is a user-defined liquid. A library fluid with only a temperature is therefore
    // calculated, while steam with a blank pressure is left alone.
    const bool haveState = !IsBlank(TXT_Temperature) && (type == kLibrary || type == kBayer || !IsBlank(TXT_Pressure) ||
                                                          (type != kSteam && CheckUserChempakLiquid()));
    if (haveState) {
      // The calculation runs as it would for a user's own request, with the loading flag down; the
      // flag goes up again for the fields that follow.
      IsLoading = false;
      if (type == kLibrary) CalcLibraryFluidProperties();
      else if (type == kSteam) CalcSteamProperties();
      else if (type == kBayer) CalcBayerLiquorProperties();
      else CalcChempakProperties();
      IsLoading = true;
    }
  }
  if (type == kUnspecified) {
    // An unspecified fluid still needs a name, because aliases are looked up by name. Missing
    // names and aliases are filled in before the pair is registered.
    if (fluid->FluidName.empty() || SameText(fluid->FluidNameAlias, "None")) fluid->FluidName = "Unspecified";
    if (CommonStrings::IsTextUnspecified(fluid->FluidNameAlias)) fluid->FluidNameAlias = "Unspecified";
    AddNewAlias(fluid->FluidName);
    SetAlias(fluid->FluidName, fluid->FluidNameAlias);
    // The box shows the alias, while its tag keeps the name that the alias belongs to.
    TXT_Alias.tag = fluid->FluidName;
    TXT_Alias.setText(GetAlias(fluid->FluidName));
  } else if (TVW_ProjectFluids.count() > 0 && type == kLibrary) {
    TXT_Alias.setText(GetAlias(fluid->FluidName));
  }

  // Environment.
  if (SelectUnit(CMB_AtmosphericPressureUnits, sp.AtmPressureUnits)) TXT_AtmosphericPressure.setText(ShownNumber(sp.AtmPressure));
  TXT_Gravity.setText(ShownNumber(sp.Gravity));
  TXT_Laminar.setText(ShownNumber(sp.ReTransLam));
  TXT_Turbulent.setText(ShownNumber(sp.ReTransTurb));

  // Property variation.
  for (int i = 0; i < 4; ++i) OPT_PropertyVariation[i].setValue(false);
  const CMainWindow* main = CMainWindow::Current();
  // A stored mode outside 0 to 3 is shown as 0, and modes 2 and 3 are shown as 0 while the
  // analysis type is 0. The record itself is left as it is: with a stored 3 and analysis type 0,
  // the window shows 0 and sp.PropertyVariation stays 3.
  std::int16_t mode = sp.PropertyVariation < 0 || sp.PropertyVariation > 3 ? 0 : sp.PropertyVariation;
  if (main && main->AnalysisType() == 0 && mode >= 2) mode = 0;
  OPT_PropertyVariation[mode].setValue(true);
  // The constant density choice has a meaning only in modes 1 and 2; in the others the box is
  // cleared and locked.
  if (mode == 1 || mode == 2) {
    CHK_ConstantDensity.setEnabled(true);
    CHK_ConstantDensity.setValue(sp.AlwaysUseConstantDensity ? 1 : 0);
  } else {
    CHK_ConstantDensity.setEnabled(false);
    CHK_ConstantDensity.setValue(0);
  }
  // The record keeps 1 or 2 for these two settings while the options count from 0, so 2 selects
  // the second option and everything else the first. Saving turns the option back into 1 or 2.
  OPT_MixtureFraction[sp.FractionUnitsType == 2 ? 1 : 0].setValue(true);
  OPT_PropertyAccuracy[sp.InterpolationType == 2 ? 1 : 0].setValue(true);

  // Viscosity model.
  if (!arranged || CMB_ViscModel.listCount() == 0) {
    // The second argument is true for modes 2 and 3 and for the second phase option, so the mode
    // and the phase must both be settled before the list is filled.
    PIPEMod::FillViscosityModelCombo(CMB_ViscModel, mode >= 2 || OPT_Phase[1].value());
  }
  const CViscosityModel* vm = sp.ViscosityModel.get();
  const std::int16_t code = vm ? vm->ViscosityModel() : 0;
  // A stored model that the list does not offer falls back to the first entry. The code is then
  // read back from the list, and the fields below follow this shown code, so that the page and the
  // selected entry agree.
  int position = CommonControls::FindComboIndexByItemData(CMB_ViscModel, code);
  if (position < 0) position = 0;
  if (CMB_ViscModel.listCount() > 0) CMB_ViscModel.setListIndex(position);
  const std::int16_t shownCode = static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_ViscModel));
  ArrangeViscosityModelPage(shownCode);
  // The advanced water-slurry input shows its model in the Slurry Data page's list.
  if (sp.SlurryType == 3 && !WORKMOD::EnableZavuzFeatures && CMB_SlurryModel.listCount() > 0) {
    const int slurryPosition = CommonControls::FindComboIndexByItemData(CMB_SlurryModel, code);
    CMB_SlurryModel.setListIndex(slurryPosition < 0 ? 0 : slurryPosition);
  }
  if (vm && (shownCode == 1 || shownCode == 2)) {
    // The stored pulp type is a list position and is used only if the list reaches that far.
    if (vm->PulpType >= 0 && vm->PulpType < CMB_PulpModel.listCount()) CMB_PulpModel.setListIndex(vm->PulpType);
    TXT_Dryness.setText(ShownNumber(vm->ViscosityConstant(1)));
    if (shownCode == 1) {
      // A negative second constant is the mark for the first correction option, under which the
      // box is locked; saving writes it as -1. A stored 0.8 instead selects the second option and
      // shows 0.8.
      if (vm->ViscosityConstant(2) < 0.0f) {
        OPT_CorrectionFactor[0].setValue(true);
        CommonControls::SetTextBoxEnabled(TXT_Correction, false);
      } else {
        OPT_CorrectionFactor[1].setValue(true);
        TXT_Correction.setText(ShownNumber(vm->ViscosityConstant(2)));
      }
    }
  } else if (vm && (shownCode == 3 || shownCode == 4)) {
    // The constants' source first: its choice empties the boxes.
    if (WORKMOD::GetSlurryModelMode() == 3) {
      const int source = vm->RJBDataUsed ? 1 : 0;
      // The handler must run in either case. Setting an option that is already on would change
      // nothing, so the handler is then called directly.
      if (OPT_ZURConstantCalculation[source].value()) OnConstantSourceClick(source);
      else OPT_ZURConstantCalculation[source].setValue(true);
    }
    LocalZURCurveType = shownCode;
    const bool unitFound = SelectUnit(CMB_ViscModelUnits[1], vm->ViscosityConstantUnits(1));
    // Constants that were not entered are stored as -1, so only positive ones are shown.
    if (unitFound && vm->ViscosityConstant(1) > 0.0f) TXT_ViscModelValue[1].setText(ShownNumber(vm->ViscosityConstant(1)));
    // Only model 4 has a second constant with a unit of its own, which is added to the list if it
    // is not there yet. For model 3 the second constant is a plain number.
    if (shownCode == 4) {
      const std::string& stressUnit = vm->ViscosityConstantUnits(2);
      if (CommonStrings::IsTextSpecified(stressUnit) &&
          (SelectUnit(CMB_ViscModelUnits[2], stressUnit) ||
           Units::EnsureUnitInCombo(CMB_ViscModelUnits[2], Units::kPressure, stressUnit, 1)) &&
          vm->ViscosityConstant(2) > 0.0f)
        TXT_ViscModelValue[2].setText(ShownNumber(vm->ViscosityConstant(2)));
    } else if (unitFound && vm->ViscosityConstant(2) > 0.0f) {
      TXT_ViscModelValue[2].setText(ShownNumber(vm->ViscosityConstant(2)));
    }
    // The window works on its own copy of the rheological data and its constants. They return to a
    // model only when the entries are saved with the second constant source chosen.
    localRheologicalData_->CopyMeFrom(vm->RJBData());
    LocalZURConstant0 = vm->RJBConstant0;
    LocalZURConstant1 = vm->RJBConstant1;
    LocalZURSlope = vm->RJBSlopeConstant;
  }
  // The units now on show are kept as the reference for a later change of unit, so they are taken
  // after the stored units have been selected.
  for (int i = 1; i <= 2; ++i) rememberedConstantUnits_[i] = CMB_ViscModelUnits[i].text();
  // NonnewtonianCorrect packs four yes/no choices into one number, one per bit, and the bit
  // numbers 1 to 4 are also the indexes of the check boxes.
  for (int bit = 1; bit <= 4; ++bit) {
    CHK_NonNewtonianCorrectionToLosses[bit].setValue(CommonNumbers::GetBitFlag(bit, sp.NonnewtonianCorrect) != 0 ? 1 : 0);
  }
  OPT_Fittings[WORKMOD::GetSlurryModelMode() == 3 && sp.NonnewtonianCorrectMethod == 1 ? 1 : 0].setValue(true);
  OnPropertyVariationClick(mode);
  if (mode == 1 || mode == 2) {
    // Set a second time because the variation handler has run in between; the stored choice must
    // have the last word.
    CHK_ConstantDensity.setValue(sp.AlwaysUseConstantDensity ? 1 : 0);
  }
  // Modes 2 and 3 are not offered for an unspecified fluid. This comes after the variation handler
  // so that its settings cannot undo it.
  if (type == kUnspecified) {
    OPT_PropertyVariation[2].setEnabled(false);
    OPT_PropertyVariation[3].setEnabled(false);
  }
  IsLoading = false;
}

// ---- OK: the entries into the model ----

bool SystemPropertiesForm::XferDataFromForm() {
  SysPropsData& sp = COMPDATA::SysProps;
  CFluid* fluid = CurrentFluidObj;
  // Without a current fluid there is nothing to save, and the record has not been touched yet.
  if (fluid == nullptr) return false;
  if (LayoutState == 1) {
    XferWaterSlurryFromForm();
    return true;
  }
  // Layout 2 is stored as slurry type 3 with the method chosen on the page; the ordinary layout
  // stores type 0 and method 2. The first layout has already left through its own transfer.
  sp.SlurryType = LayoutState == 2 ? 3 : 0;
  sp.SlurryMethod = LayoutState == 2 ? static_cast<std::int16_t>(SlurryCalcMethod()) : 2;
  std::int16_t type = static_cast<std::int16_t>(FluidSource());
  // An empty project tree means that no fluid was picked, whatever source option is on. The
  // branches below that read FirstNode() rely on this.
  if (TVW_ProjectFluids.count() == 0 || type < 0) type = 0;
  fluid->FluidType = type;
  const std::int16_t variation = CommonControls::GetSelectedOptionIndex(OPT_PropertyVariation);
  if (variation == 1 && UsageMode == 1) {
    bool anyOpen = false;
    for (std::size_t i = 1; i < GLOBAL::PipeList.size(); ++i) {
      // Under variation 1 the pipes hold their own properties. A pipe lacking a density or
      // viscosity unit is marked as not defined, and one such pipe is enough to reset the main
      // window's checklist entry.
      CPipe* pipe = GLOBAL::PipeList[i].get();
      if (pipe && (CommonStrings::IsTextUnspecified(pipe->FluidDensityUnits) ||
                   CommonStrings::IsTextUnspecified(pipe->FluidViscosityUnits))) {
        pipe->Defined = false;
        anyOpen = true;
      }
    }
    if (anyOpen) {
      if (CMainWindow* main = CMainWindow::Current()) main->SetCheckList_Status(3, false);
    }
  }
  // Reset first, so that the phase of an earlier gas does not stay behind when the new source is
  // one without a phase.
  sp.SteamPhase = 0;
  switch (type) {
    case kUnspecified: {
      if (sp.NumFluids == 0) sp.AddFluid(std::make_unique<CFluid>());
      const std::string name = CommonStrings::RemoveLineBreaks(TXT_Alias.text());
      // A name of blanks counts as none and becomes "Unspecified". The alias is set to the same
      // text, as the user typed only one name.
      fluid->FluidName = CommonStrings::TrimBlanks(name).empty() ? "Unspecified" : name;
      fluid->FluidNameAlias = fluid->FluidName;
      // Typed properties carry no solids.
      ClearFluidSolids();
      break;
    }
    case kLibrary:
      fluid->FluidName = FirstNode()->text;
      fluid->FluidNameAlias = GetAlias(fluid->FluidName);
      fluid->ClearAllMixtures();
      break;
    case kChempakFluid:
    case kChempakMixture:
      sp.SteamPhase = OPT_Phase[1].value() ? 1 : 0;
      BuildChempakFluidFromTree();
      // Building from the tree can put another object behind CurrentFluidObj, so the local pointer
      // is fetched again before anything more is written through it.
      fluid = CurrentFluidObj;
      // The fluid built afresh from the tree carries no solids: the slurry's go back into it
      // at the state entered, as Calculate puts them there.
      if (fluid != nullptr && LayoutState == 2 && WORKMOD::IsSlurryModelActive()) {
        // The solids are handed over with the state in deg. R and psia: 68 deg. F goes in as
        // 527.67 deg. R. A user-defined liquid has no pressure field to read, so it passes 0.
        const float rankine = static_cast<float>(
            Units::ConvertTemperature(Number(TXT_Temperature), UnitText(CMB_TemperatureUnits), "deg. R"));
        const float psia = CheckUserChempakLiquid()
                               ? 0.0f
                               : static_cast<float>(Units::ConvertPressure(Number(TXT_Pressure), UnitText(CMB_PressureUnits), "psia"));
        XferSolidsDataToFluid(psia, rankine);
      }
      break;
    case kSteam:
      sp.SteamPhase = OPT_Phase[1].value() ? 1 : 0;
      fluid->FluidName = FirstNode()->text;
      fluid->FluidNameAlias = GetAlias(fluid->FluidName);
      fluid->ClearAllMixtures();
      // The window holds the range in the preferred unit; the steam fluid keeps it in the unit
      // of the steam tables (a range of 0 is none yet).
      fluid->TemperatureUnits = FLUID::GetSteamPropertyUnits(2);
      fluid->MaxTemp = fluid->MinTemp = 0.0f;
      if (FluidMaxTemp != 0.0f) {
        fluid->MaxTemp = Units::ConvertTemperature(FluidMaxTemp, PreferredTemperatureUnit(), fluid->TemperatureUnits);
        fluid->MinTemp = Units::ConvertTemperature(FluidMinTemp, PreferredTemperatureUnit(), fluid->TemperatureUnits);
      }
      break;
    case kBayer:
      if (CommonStrings::ToUpper(FirstNode()->key) == "N0") ReadBayerLiquorInputs(*fluid);
      break;
    default:
      break;
  }
  sp.AlwaysUseConstantDensity = CHK_ConstantDensity.value() == 1;
  // The advanced slurry layout takes the slurry column; the Bayer-liquor slurry has a single
  // column that holds the values with the solids.
  const bool slurryColumn = LayoutState == 2 && SlurryMode() != 1 && type != kUnspecified;
  TakeField(slurryColumn ? TXT_SlurryDensityAdv : TXT_Density, CMB_DensityUnits, sp.FluidDensity, sp.FluidDensityUnits);
  TakeField(slurryColumn ? TXT_SlurryViscosityAdv : TXT_Viscosity, CMB_ViscosityUnits, sp.FluidViscosity,
            sp.FluidViscosityUnits);
  TakeField(slurryColumn ? TXT_SlurryVaporPressureAdv : TXT_VaporPressure, CMB_VaporPressureUnits,
            sp.FluidVaporPressure, sp.FluidVaporPressureUnits);
  if (type == kUnspecified) {
    sp.FluidTemperature = 0.0f;
    sp.FluidTemperatureUnits = "None";
  } else {
    TakeField(TXT_Temperature, CMB_TemperatureUnits, sp.FluidTemperature, sp.FluidTemperatureUnits);
    // These sources depend on temperature alone. Only the unit is set to "None"; that is what
    // marks the pressure as absent, and the old number stays.
    if (type == kLibrary || type == kBayer) sp.SystemPressureUnits = "None";
    else TakeField(TXT_Pressure, CMB_PressureUnits, sp.SystemPressure, sp.SystemPressureUnits);
  }

  // The viscosity model.
  auto model = std::make_unique<CViscosityModel>();
  // The water-slurry input chooses its model on the Slurry Data page.
  const ui::ComboBox& modelList = WORKMOD::GetSlurryModelMode() == 2 ? CMB_SlurryModel : CMB_ViscModel;
  const std::int16_t code = static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(modelList));
  model->SetViscosityModel(code);
  // Cleared for every model, then set again only for code 6, so that a change to another model
  // also ends the use of the scale data.
  fluid->RJBScaleDataUsed = false;
  switch (code) {
    case 1:
    case 2:
      model->PulpType = static_cast<std::int16_t>(CMB_PulpModel.listIndex());
      model->SetViscosityConstant(1, Number(TXT_Dryness));
      model->SetViscosityConstantUnits(1, "None");
      if (code == 1) {
        model->SetViscosityConstant(2, OPT_CorrectionFactor[0].value() ? -1.0f : Number(TXT_Correction));
        model->SetViscosityConstantUnits(2, "None");
      }
      break;
    case 3:
    case 4: {
      const float k = Number(TXT_ViscModelValue[1]);
      // A constant that is not positive is stored as -1 with the unit "None", which the display
      // reads as not entered. An entry of 0 thus comes back as an empty box, while 0.35 is kept
      // together with its unit.
      model->SetViscosityConstant(1, k > 0.0f ? k : -1.0f);
      model->SetViscosityConstantUnits(1, k > 0.0f ? UnitText(CMB_ViscModelUnits[1]) : "None");
      const float second = Number(TXT_ViscModelValue[2]);
      model->SetViscosityConstant(2, second > 0.0f ? second : -1.0f);
      model->SetViscosityConstantUnits(2, code == 4 && second > 0.0f ? UnitText(CMB_ViscModelUnits[2]) : "None");
      model->RJBDataUsed = OPT_ZURConstantCalculation[1].value();
      if (model->RJBDataUsed) {
        model->RJBData().CopyMeFrom(*localRheologicalData_);
        model->RJBConstant0 = LocalZURConstant0;
        model->RJBConstant1 = LocalZURConstant1;
        model->RJBSlopeConstant = LocalZURSlope;
      }
      break;
    }
    case 5:
      // Model 5 needs an active slurry model; without one the choice is stored as model 0.
      if (!WORKMOD::IsSlurryModelActive()) model->SetViscosityModel(0);
      break;
    case 6:
      fluid->RJBScaleDataUsed = true;
      break;
    default:
      break;
  }
  // The new model must be in the record before the pipes are updated, since they copy their
  // viscosity data from sp.ViscosityModel.
  sp.ViscosityModel = std::move(model);

  if (UsageMode == 1) {
    // Starting from 0 means that a hidden correction frame stores no corrections, even if its
    // boxes are still ticked.
    sp.NonnewtonianCorrect = 0;
    if (FRM_KNonNewtonian.visible()) {
      for (int bit = 1; bit <= 4; ++bit) {
        CommonNumbers::SetBitFlag(CHK_NonNewtonianCorrectionToLosses[bit].value() == 1 ? 1 : 0, bit, sp.NonnewtonianCorrect);
      }
    }
    sp.NonnewtonianCorrectMethod = static_cast<std::int16_t>(OPT_Fittings[1].value() ? 1 : 0);

    const CFluid* saved = SavedFirstFluid.get();
    // The fluid as it was when saved decides whether there is a change; no saved fluid counts as
    // one. Two mixtures can share name and type and still differ in make-up, and any fluid can
    // differ in its solids, so these are compared as well.
    bool fluidChanged = saved == nullptr || !SameText(fluid->FluidName, saved->FluidName) ||
                        fluid->FluidType != saved->FluidType;
    if (!fluidChanged && fluid->FluidType == kChempakMixture) fluidChanged = FLUID::MixtureDiffers(fluid, saved);
    if (!fluidChanged) fluidChanged = FLUID::SolidsDiffer(fluid, saved);
    // Compared before the next statement overwrites the stored mode; afterwards the two would
    // always be equal.
    const bool modeChanged = variation != sp.PropertyVariation;
    sp.PropertyVariation = variation;
    // Brings the list back to its earlier length, so that fluids added while the window was open
    // do not stay. Slot 0 is not counted, hence the extra one: with 3 saved and 5 now, NumFluids
    // becomes 3 and the vector has 4 elements. This must come before the old system fluid is
    // appended below.
    if (SavedSysProps.NumFluids > 0 && sp.NumFluids != SavedSysProps.NumFluids) {
      sp.NumFluids = SavedSysProps.NumFluids;
      sp.Fluids.resize(static_cast<std::size_t>(sp.NumFluids) + 1);
    }
    if (modeChanged) {
      for (std::size_t i = 1; i < GLOBAL::PipeList.size(); ++i) {
        CPipe* pipe = GLOBAL::PipeList[i].get();
        if (pipe == nullptr) continue;
        // On a switch to variation 1 a pipe receives the system fluid and state only where it has
        // none of its own, but the viscosity model is copied to every pipe. On a switch to another
        // mode the pipes give up their fluid and index 0 stands for none.
        if (variation == 1) {
          if (CommonStrings::IsTextUnspecified(pipe->FluidName)) {
            pipe->FluidName = fluid->FluidName;
            pipe->FluidType = fluid->FluidType;
            pipe->FluidIndex = 1;
          }
          if (CommonStrings::IsTextUnspecified(pipe->FluidTemperatureUnits)) {
            pipe->FluidTemperature = sp.FluidTemperature;
            pipe->FluidTemperatureUnits = CommonStrings::TrimBlanks(sp.FluidTemperatureUnits);
          }
          if (CommonStrings::IsTextUnspecified(pipe->FluidPressureUnits)) {
            pipe->FluidPressure = sp.SystemPressure;
            pipe->FluidPressureUnits = CommonStrings::TrimBlanks(sp.SystemPressureUnits);
          }
          pipe->ViscosityData().CopyMeFrom(*sp.ViscosityModel);
        } else {
          pipe->FluidName = "None";
          pipe->FluidIndex = 0;
        }
      }
      if (variation >= 1) COMPDATA::ApplySystemPropertiesChange();
    } else if (fluidChanged && variation == 1 && saved != nullptr) {
      // The pipes that used the old system fluid keep it as a new entry of the list.
      std::int16_t newIndex = 0;
      for (std::size_t i = 1; i < GLOBAL::PipeList.size(); ++i) {
        CPipe* pipe = GLOBAL::PipeList[i].get();
        if (pipe == nullptr || pipe->FluidIndex != 1) continue;
        // The old fluid is copied once, when the first pipe that needs it turns up, and the other
        // pipes share the entry. If pipes 2, 5 and 7 used entry 1 and the copy becomes entry 4,
        // all three end with index 4; if no pipe used it, nothing is added.
        if (newIndex == 0) {
          auto old = std::make_unique<CFluid>();
          old->CopyMeFromFluidData(*saved);
          newIndex = sp.AddFluid(std::move(old));
        }
        pipe->FluidIndex = newIndex;
      }
    }
    if (IsBlank(TXT_AtmosphericPressure)) {
      // Without an entry, one standard atmosphere (14.696 psia) is used for calculation, while the
      // unit "None" records that the user gave no value.
      sp.AtmPressureUnits = "None";
      sp.AtmPressurePsia = 14.696f;
    } else {
      sp.AtmPressure = Number(TXT_AtmosphericPressure);
      sp.AtmPressureUnits = UnitText(CMB_AtmosphericPressureUnits);
      sp.AtmPressurePsia = Units::ConvertPressure(sp.AtmPressure, sp.AtmPressureUnits, "psia");
    }
    sp.Gravity = Number(TXT_Gravity);
    sp.ReTransLam = Number(TXT_Laminar);
    sp.ReTransTurb = Number(TXT_Turbulent);
    sp.FractionUnitsType = OPT_MixtureFraction[1].value() ? 2 : 1;
    sp.InterpolationType = OPT_PropertyAccuracy[1].value() ? 2 : 1;
    // Runs after the pipes have their final indexes, since an entry has to be referred to before
    // this point to count as used.
    FLUID::RemoveUnusedFluids();
    CMainWindow* main = CMainWindow::Current();
    // The counterpart of the display rule: modes 2 and 3 do not go with analysis type 0, so
    // choosing one of them moves the analysis on to type 1.
    if (main && main->AnalysisType() == 0 && sp.PropertyVariation >= 2) main->SetAnalysisType(1);
    return true;
  }
  return XferTargetFluid();
}

// One pipe's or one group's fluid: the pipe (or carrier) takes the fluid and its state, the
// working record goes back to what it was, and the fluid list follows the pipes and groups.
bool SystemPropertiesForm::XferTargetFluid() {
  SysPropsData& sp = COMPDATA::SysProps;
  // Both pointers must be set before this is called. The fluid reference is good only until the
  // record is restored, after which the local copy is used instead.
  CFluid& fluid = *CurrentFluidObj;
  CPipe& pipe = *TargetPipe;
  if (fluid.FluidType == kUnspecified) {
    sp.FluidTemperatureUnits = "None";
    sp.SystemPressureUnits = "None";
  }
  // The pipe takes its values from sp now, because sp still holds what the user entered;
  // CopySysProps below replaces it with the saved record.
  pipe.FluidName = fluid.FluidName;
  pipe.FluidType = fluid.FluidType;
  pipe.FluidTemperature = sp.FluidTemperature;
  pipe.FluidTemperatureUnits = sp.FluidTemperatureUnits;
  pipe.FluidPressure = sp.SystemPressure;
  pipe.FluidPressureUnits = sp.SystemPressureUnits;
  pipe.FluidDensity = sp.FluidDensity;
  pipe.FluidDensityUnits = sp.FluidDensityUnits;
  pipe.FluidViscosity = sp.FluidViscosity;
  pipe.FluidViscosityUnits = sp.FluidViscosityUnits;
  pipe.FluidVaporPressure = sp.FluidVaporPressure;
  pipe.FluidVaporPressureUnits = sp.FluidVaporPressureUnits;
  pipe.ViscosityData().CopyMeFrom(*sp.ViscosityModel);

  // The current fluid as a stand-alone copy: restoring the record replaces the list's objects.
  CFluid current;
  current.CopyMeFromFluidData(fluid);
  COMPDATA::CopySysProps(SavedSysProps, sp);
  // Looked up after the restore, so it is the entry as it stood before the edit. An index outside
  // 1 to NumFluids gives null, meaning that the target had no fluid.
  const CFluid* old = TargetFluidIndex >= 1 && TargetFluidIndex <= sp.NumFluids ? sp.Fluid(TargetFluidIndex) : nullptr;
  // Asks whether anyone but the target itself uses the fluid. A pipe is left out of the search by
  // its number, a group by its name.
  auto usedElsewhere = [&](const std::string& name, std::int16_t type) {
    return UsageMode == 2 ? FLUID::IsFluidUsedByOtherPipe(name, type, pipe.Number())
                          : FLUID::IsFluidUsedByOtherGroup(name, type, pipe.Name());
  };
  // Adds the edited fluid as a new entry and makes it the target's; other users of the old entry
  // are unaffected.
  auto append = [&] {
    auto entry = std::make_unique<CFluid>();
    entry->CopyMeFromFluidData(current);
    TargetFluidIndex = sp.AddFluid(std::move(entry));
  };
  // Overwrites the entry in place, so whoever shares the index gets the change too. The branches
  // below therefore check for other users or ask first.
  auto replaceEntry = [&] {
    if (CFluid* entry = sp.Fluid(TargetFluidIndex)) entry->CopyMeFromFluidData(current);
  };
  if (sp.SlurryType == 3) {
    // In the advanced slurry input the pipe's entry carries its solids: other solids give the
    // pipe an entry of its own while the old one is still used elsewhere. The system fluid
    // (entry 1) is never overwritten from one pipe or group.
    const std::int16_t shown = UsageMode == 2 ? pipe.FluidIndex : TargetFluidIndex;
    const CFluid* entry = shown >= 1 && shown <= sp.NumFluids ? sp.Fluid(shown) : nullptr;
    // No entry at all is treated like different solids, so the target always ends up with one that
    // carries its solids.
    if (entry == nullptr || FLUID::SolidsDiffer(entry, &current)) {
      if ((old != nullptr && usedElsewhere(old->FluidName, old->FluidType)) || TargetFluidIndex <= 1) append();
      else replaceEntry();
    }
  } else if (old && SameText(current.FluidName, old->FluidName) && current.FluidType == old->FluidType) {
    // Name and type are unchanged here, so only a mixture can differ, by its components. If no
    // other pipe uses it, it is updated in place without asking.
    if (UsageMode == 2 && current.FluidType == kChempakMixture && FLUID::MixtureDiffers(old, &current)) {
      if (!usedElsewhere(old->FluidName, old->FluidType)) {
        replaceEntry();
      } else {
        // A mixture other pipes share: this pipe alone under a new name, or all of them.
        const int choice = AskSharedMixtureChange();
        if (choice < 0) return false;
        if (choice == 0) {
          std::string name;
          if (!AskNewMixtureName(name)) {
            OnCancel();
            return false;
          }
          // The alias follows the new name only if it was the same as the old one; an alias the
          // user chose separately is kept.
          if (SameText(current.FluidNameAlias, current.FluidName)) current.FluidNameAlias = name;
          current.FluidName = name;
          pipe.FluidName = name;
          append();
        } else {
          replaceEntry();
        }
      }
    }
  } else {
    const bool oldElsewhere = old != nullptr && usedElsewhere(old->FluidName, old->FluidType);
    const bool newElsewhere = usedElsewhere(current.FluidName, current.FluidType);
    // The old entry must stay for its other users. The target moves to the existing entry of the
    // new fluid if another pipe or group already uses it, and otherwise gets a new one.
    if (oldElsewhere) {
      if (!newElsewhere) append();
      else TargetFluidIndex = FLUID::FindFluidIndex(sp, current.FluidName, current.FluidType, 0);
    } else if (TargetFluidIndex > 1 && newElsewhere) {
      const std::size_t last = static_cast<std::size_t>(sp.NumFluids);
      sp.Fluids[static_cast<std::size_t>(TargetFluidIndex)] = std::move(sp.Fluids[last]);
      sp.Fluids.resize(last);
      sp.NumFluids = static_cast<std::int16_t>(last - 1);
      TargetFluidIndex = FLUID::FindFluidIndex(sp, current.FluidName, current.FluidType, 0);
    } else if (FLUID::FindFluidIndex(sp, current.FluidName, current.FluidType, 0) < 2) {
      // Here the new fluid has no entry beyond the system fluid's. The target's own entry can be
      // reused, as nobody else needs it, but entry 1 is left alone and a new one is added.
      if (TargetFluidIndex <= 1) append();
      else replaceEntry();
    }
  }
  // Only a pipe stores the index itself; for a group the result stays in TargetFluidIndex.
  if (UsageMode == 2) pipe.FluidIndex = TargetFluidIndex;
  CFluid* listed = sp.Fluid(TargetFluidIndex);
  // The alias is changed only on entries after the first, so that editing one pipe or group does
  // not rename the system fluid.
  if (listed && TargetFluidIndex > 1) {
    if (current.FluidType == kUnspecified) {
      listed->FluidNameAlias = current.FluidNameAlias;
    } else if ((current.FluidType == kLibrary || current.FluidType == kChempakFluid || current.FluidType == kSteam) &&
               !IsBlank(TXT_Alias)) {
      listed->FluidNameAlias = CommonStrings::RemoveLineBreaks(TXT_Alias.text());
    }
  }
  // The window gives up its fluid once the list holds a copy. The pointer is cleared first, so
  // that it does not refer to an object that has been destroyed.
  CurrentFluidObj = nullptr;
  ownedFluid_.reset();
  return true;
}

// Returns 0 to change this pipe alone, 1 to change all the pipes that use the mixture, and -1 to
// give up. The third option and a cancelled dialog both give -1, so the caller has a single case
// to test.
int SystemPropertiesForm::AskSharedMixtureChange() {
  GeneralOptionsForm choice(backend());
  choice.load();
  choice.setCaption("Pipe Fluid Changed");
  choice.LBL_GeneralOptions.setCaption(
      "The fluid mixture has changed for this pipe. However, it is also used in other pipes. How would you like to proceed?");
  choice.NumOptions = 3;
  const char* const options[] = {"Update this pipe only", "Update all pipes using this fluid", "Cancel change and return"};
  for (int i = 0; i < 3; ++i) choice.OPT_GeneralOptions[i].setCaption(options[i]);
  choice.OPT_GeneralOptions[0].setValue(true);
  choice.SetShowCancel(-1);
  choice.SetShowRemember(0);
  choice.ArrangeForm(false);
  COMMON::Beep();
  choice.show(ui::Modal, this);
  // The answer is read before the form is unloaded, and cancelling overrules whichever option was
  // marked.
  const int chosen = choice.CancelProp != 0 ? -1 : choice.OptChosen;
  choice.unload();
  return chosen == 0 || chosen == 1 ? chosen : -1;
}

// Asks until a name that is not blank is given or the user cancels. Only a return of true means
// that name may be used; on false it can hold text from the cancelled dialog.
bool SystemPropertiesForm::AskNewMixtureName(std::string& name) {
  COMMON::ShowMessageBox("Please enter a new mixture name.", COMMON::kMsgOkOnly);
  name.clear();
  while (name.empty()) {
    // Each round uses a new form, so a rejected blank entry does not carry over. The result is
    // copied out before the unload, and blanks are trimmed so that an entry of spaces alone brings
    // the question up again.
    NameForm ask(backend());
    ask.load();
    ask.setCaption("New Fluid Name");
    ask.LBL_Header.setCaption("New Fluid Mixture Name");
    ask.CharsNotAllowed.clear();
    ask.show(ui::Modal, this);
    const bool cancelled = ask.Cancelled;
    name = CommonStrings::TrimBlanks(ask.TXT_Name.text());
    ask.unload();
    if (cancelled) return false;
  }
  return true;
}
