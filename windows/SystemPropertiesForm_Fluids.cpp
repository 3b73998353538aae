// The System Properties window's fluid source, the list of available fluids, the model-fluids
// tree, the alias table and the routines about the fluid's phase, variation mode and state.
#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "common/windows/NameForm.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/Chempak.h"
#include "model/fluids/FLUID.h"
#include "model/fluids/windows/FluidEditListForm.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"
#include "windows/CreateMixtureForm.h"
#include "windows/SystemPropertiesForm.h"
#include "windows/SystemPropertiesSupport.h"

using namespace sysprops;

namespace {

// This text is both the tree node's caption and the fluid's key in the alias table. OnSourceClick
// passes it to both, so that OnNodeClick can look the alias up by the node's text.
constexpr const char* kSteamNodeText = "ASME '97 Water";
constexpr const char* kUserLiquorItem = "(User Specified Bayer Liquor)";
// The list shows the bracketed text and the tree shows this one. OnAdd swaps them once the liquor
// is added, and OnAddToDatabase refuses this name for a database entry.
constexpr const char* kUserLiquorName = "User Specified Bayer Liquor";
constexpr int kNoSolidsAdded = 0;  // the "No Solids Added" option

}  // namespace

// Returns the index of the first option button that is set, or -1 when none is. The loop ends at
// kBayer, so a new source must be numbered within that range to be found.
int SystemPropertiesForm::FluidSource() {
  for (int i = 0; i <= kBayer; ++i) {
    if (OPT_Database[i].value()) return i;
  }
  return -1;
}

// List items count from 1, and OnAdd takes 0 to mean that nothing is chosen.
int SystemPropertiesForm::SelectedListItem() { return LVW_AvailableFluids.selectedIndex(); }

void SystemPropertiesForm::SelectListItem(int index) { LVW_AvailableFluids.select(index); }

// The first root stands for the window's chosen fluid in most of the routines below. It is null
// while the tree is empty, so callers must test it.
ui::TreeView::Node* SystemPropertiesForm::FirstNode() {
  return TVW_ProjectFluids.roots().empty() ? nullptr : TVW_ProjectFluids.roots().front();
}

// ---- the list of available fluids ----

void SystemPropertiesForm::FillAvailableFluids(int kind, ui::ListView& list, bool withUserComponents) {
  ui::HourglassGuard hourglass(backend().services());
  list.clear();
  list.columns = {{"Name", 4200}};
  // Library fluids and Bayer liquors share one branch because both come from CustomFluidNames and
  // differ just in their FluidType, which is compared with the kind asked for.
  switch (kind) {
    case kUnspecified: {
      list.addItem("n1", "Unspecified");
      break;
    }
    case kLibrary:
    case kBayer: {
      // Counts the fluids that match, not the slots. If slots 1, 2 and 3 hold a library fluid, a
      // liquor and a library fluid, the library list gets keys n1 and n2 for slots 1 and 3. The
      // key n0 is thus left free for the liquor typed by the user, and other routines recognise
      // that liquor by it.
      int position = 0;
      if (kind == kBayer) {
        const int n = list.addItem("n0", kUserLiquorItem);
        list.item(n).tag = "0";
      }
      for (std::size_t i = 1; i < COMPDATA::CustomFluidNames.size(); ++i) {
        const CFluid* fluid = COMPDATA::CustomFluidNames[i].get();
        if (fluid == nullptr || fluid->FluidType != kind) continue;
        ++position;
        const int n = list.addItem("n" + std::to_string(position), fluid->FluidName);
        list.item(n).tag = std::to_string(fluid->DBSourceNum);
      }
      break;
    }
    case kChempakFluid:
    case kChempakMixture: {
      list.columns = {{"Name", 3000}, {"Synonym #1", 1800}, {"Synonym #2", 1800}, {"Formula", 1200}, {"Structure", 1200}};
      // The component names are loaded on the first use and then kept, so a later fill finds a
      // positive count and skips the load.
      if (FLUID::NumChempakComponents <= 0) FLUID::LoadChempakFluidList();
      const auto& names = FLUID::ChempakComponentNames;
      // The loop below stops before this value. Without the user's components it reaches slot 600
      // at the latest, and with them it runs to the end of the names.
      const std::size_t last = withUserComponents ? names.size() : std::min<std::size_t>(names.size(), 601);
      for (std::size_t slot = 1; slot < last; ++slot) {
        const auto& entry = names[slot];
        if (CommonStrings::TrimBlanks(entry[1]).empty()) continue;
        // The key ends in the slot number itself, and blank slots are skipped without renumbering.
        // BuildChempakFluidFromTree reads this number back from the key as CPFluid_IR, so the key
        // must keep the true slot.
        const int n = list.addItem(FLUID::BuildFluidListKey(0, 0) + std::to_string(slot), entry[1]);
        list.item(n).subItems = {entry[2], entry[3], entry[0], entry[4]};
      }
      break;
    }
    default:
      break;
  }
  if (list.count() > 0) list.select(1);
  // The focus moves just for this window's own list. A list passed in by another caller is filled
  // and its first item selected, but the focus stays where it was.
  if (&list == &LVW_AvailableFluids && list.count() > 0) FocusIfUsable(list);
}

// Sets which controls show for a source, without touching the data. OnSourceClick calls this first
// and then hides or shows some of the same frames again for its own case, so the call has to stay
// ahead of that switch.
void SystemPropertiesForm::ArrangeSourceControls(int index) {
  const bool liquor = WORKMOD::EnableZavuzFeatures && index == kBayer;
  FRM_Liquor.setVisible(liquor);
  LBL_Pressure.setVisible(!liquor);
  TXT_Pressure.setVisible(!liquor);
  CMB_PressureUnits.setVisible(!liquor);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_SpecificHeat, &TXT_SpecificHeat, &CMB_SpecificHeatUnits,
                                                          &LBL_ThermalConductivity, &TXT_ThermalConductivity,
                                                          &CMB_ThermalConductivityUnits}) {
    c->setVisible(index == kBayer);
  }
  // The alias box: the fluid's name for an unspecified fluid, its alias otherwise.
  LBL_Alias.setCaption(index == kUnspecified ? "Na&me:" : "Al&ias:");
  BTN_ResetAlias.setVisible(index != kUnspecified && index != kBayer);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_Alias, &TXT_Alias, &LBL_Optional}) {
    c->setVisible(index != kBayer);
    c->setEnabled(true);
  }
  // These are the sources whose fluid is picked from the list by OnAdd. The steam and unspecified
  // nodes are put into the tree by OnSourceClick.
  const bool list = index == kLibrary || index == kChempakFluid || index == kBayer;
  LBL_AvailableFluids.setVisible(list);
  LVW_AvailableFluids.setVisible(list);
  BTN_Add.setVisible(list);
  TVW_ProjectFluids.setVisible(index != kUnspecified);
  LBL_ProjectFluids.setVisible(index != kUnspecified);
  BTN_Remove.setVisible(index != kUnspecified && index != kSteam);
  BTN_AddToDatabase.setVisible(index == kLibrary || index == kBayer);
  FRM_MixtureFraction.setVisible(index == kChempakMixture);
  BTN_EditMixture.setVisible(index == kChempakMixture);
  BTN_CreateMixture.setVisible(index == kChempakMixture);
  // For kChempakFluid neither branch applies and the frame stays as it was. OnSourceClick settles
  // it afterwards by hiding the frame and showing it again for both Chempak sources.
  if (index == kChempakMixture) FRM_Accuracy.setVisible(true);
  else if (index != kChempakFluid) FRM_Accuracy.setVisible(false);
}

// Starts the window afresh for a source: it empties the list, the tree and the alias table, resets
// the buttons, and then fills in what the source needs. An early return leaves all of these as
// they were. IsLoading marks calls made while the window shows stored data; these ask no question
// and leave the solids alone.
void SystemPropertiesForm::OnSourceClick(int index) {
  ownFluidData_ = false;
  if (previousSource_ == kChempakMixture) {
    // A second click on the mixture source would empty the tree and lose the mixture, so it does
    // nothing unless the window is loading.
    if (index == kChempakMixture && !IsLoading) return;
    if (index != kChempakMixture && TVW_ProjectFluids.count() > 0 && !IsLoading) {
      const int answer = COMMON::ShowMessageBox(
          "If you switch databases the mixture information will be lost. Do you still want to change databases?",
          4 + COMMON::kMsgQuestion);
      if (answer == 7) {
        // The user declined, so the option goes back to the mixture. previousSource_ has not
        // changed yet, so if setting the option raises this click again, the test above returns at
        // once and the tree survives.
        OPT_Database[kChempakMixture].setValue(true);
        FocusIfUsable(OPT_Database[kChempakMixture]);
        return;
      }
    }
  }
  // A source the user picks starts without solids; while the window shows the model's data the
  // stored solids, shown already, stand (enabling a frame would also clear its boxes).
  if (WORKMOD::EnableZavuzFeatures && !IsLoading) {
    // Only a liquor carries solids in the liquor layout.
    CommonControls::EnableContainerControls(*this, FRM_Liquor, false, false, true);
    CommonControls::EnableContainerControls(*this, FRM_SolidProps, index == kBayer, false, index != kBayer);
    OPT_SolidSource[kNoSolidsAdded].setValue(true);
    OnSolidSourceClick(kNoSolidsAdded);
  }
  // The unspecified source disables both of these frames further down. They are enabled again
  // here, so that moving on to another source brings the solids inputs back.
  if (LayoutState == 2 && !IsLoading) {
    CommonControls::EnableContainerControls(*this, FRM_SolidProps, true);
    CommonControls::EnableContainerControls(*this, FRM_SlurryProps, true);
    OnSolidSourceClick(SolidSource());
  }
  ArrangeSourceControls(index);
  BTN_EditMixture.setEnabled(false);
  BTN_EditFluids.setEnabled(true);
  BTN_AddToDatabase.setEnabled(false);
  BTN_Add.setEnabled(true);
  BTN_Remove.setEnabled(false);
  // OnAliasChange ignores changes while IsLoading is set, so emptying the box does not count as
  // typing. The earlier value is put back instead of false, because this click may itself come in
  // the middle of a load.
  const bool wasLoading = IsLoading;
  IsLoading = true;
  TXT_Alias.setText("");
  IsLoading = wasLoading;
  LVW_AvailableFluids.setEnabled(true);
  LVW_AvailableFluids.clear();
  TVW_ProjectFluids.clear();
  // The alias entries belong to the tree's nodes and go with them. An entry left behind would be
  // found first by GetAlias if a fluid of the same name were added later.
  AliasNames.clear();
  AliasTexts.clear();
  LBL_TempRange.setVisible(false);
  BTN_Search.setVisible(false);
  FRM_MixtureFraction.setVisible(false);
  FRM_Accuracy.setVisible(false);
  FRM_Phase.setVisible(false);
  BTN_CreateMixture.setEnabled(false);
  // The solver's fluid list and fractions still describe the previous fluid, so the next use must
  // run PrepareChempakState again.
  ChempakPrepared = false;
  switch (index) {
    case kUnspecified:
      ClearCalculatedProperties();
      EnableStateFields();
      FillAvailableFluids(kUnspecified, LVW_AvailableFluids, false);
      if (auto* node = TVW_ProjectFluids.add("", ui::NodeRelation::Last, "n1", "Unspecified")) node->tag = "";
      COMPDATA::SysProps.FluidDataKind = 0;
      OPT_PropertyVariation[0].setValue(true);
      // Typed properties cannot follow a thermal solution, so the two heat transfer variations are
      // closed, after option 0 has been set in place of whichever one was chosen.
      OPT_PropertyVariation[2].setEnabled(false);
      OPT_PropertyVariation[3].setEnabled(false);
      AddNewAlias("Unspecified");
      // The tag holds the fluid's own name, which is its key in the alias table, and the text
      // holds the alias. OnAliasChange and OnResetAlias rely on this split.
      TXT_Alias.tag = "Unspecified";
      IsLoading = true;
      TXT_Alias.setText(GetAlias("Unspecified"));
      IsLoading = wasLoading;
      if (LayoutState == 2) {
        // Typed properties carry no solids.
        OPT_SolidSource[kNoSolidsAdded].setValue(true);
        OnSolidSourceClick(kNoSolidsAdded);
        CommonControls::EnableContainerControls(*this, FRM_SolidProps, false);
        CommonControls::EnableContainerControls(*this, FRM_SlurryProps, false);
      }
      FocusIfUsable(TXT_Density);
      break;
    case kLibrary: {
      ClearCalculatedProperties();
      DisableStateFields();
      FillAvailableFluids(kLibrary, LVW_AvailableFluids, false);
      BTN_Search.setVisible(true);
      // FillAvailableFluids has already selected item 1. That choice stands if the list has no
      // fluid of this name.
      for (int i = 1; i <= LVW_AvailableFluids.count(); ++i) {
        if (SameText(LVW_AvailableFluids.item(i).text, "water at 1 atm")) SelectListItem(i);
      }
      break;
    }
    case kChempakFluid:
    case kChempakMixture:
      ClearCalculatedProperties();
      DisableStateFields();
      FRM_Phase.setVisible(UsageMode != 3 || index != kSteam);
      FRM_Accuracy.setVisible(true);
      if (index == kChempakFluid) {
        FillAvailableFluids(kChempakFluid, LVW_AvailableFluids, true);
        BTN_Search.setVisible(true);
      } else {
        FRM_MixtureFraction.setVisible(true);
        BTN_CreateMixture.setEnabled(true);
      }
      break;
    case kSteam: {
      ClearCalculatedProperties();
      DisableStateFields();
      FRM_Phase.setVisible(UsageMode != 3);
      // A slurry's carrier is a liquid.
      if (LayoutState == 2) OPT_Phase[0].setValue(true);
      OPT_Phase[1].setEnabled(LayoutState != 2);
      TVW_ProjectFluids.add("", ui::NodeRelation::Last, "n1", kSteamNodeText);
      AddNewAlias(kSteamNodeText);
      EnableStateFields();
      // A library fluid that runs on solids concentration leaves Percent as the sole unit in the
      // combo. For steam this call brings the temperature units and the caption back.
      ArrangeTemperatureField();
      FocusIfUsable(TXT_Pressure);
      EnableHeatTransferOptions();
      break;
    }
    case kBayer:
      if (CurrentFluidObj) CurrentFluidObj->SetBayerUnits();
      ClearCalculatedProperties();
      DisableStateFields();
      FillAvailableFluids(kBayer, LVW_AvailableFluids, false);
      break;
    default:
      break;
  }
  // Set last, so that the mixture question at the top still sees the source being left, and a
  // refused change does not alter it.
  previousSource_ = index;
}

// Allows Add for library and single Chempak fluids and blocks it for unspecified fluids and
// mixtures. For the other sources the button keeps the state it has.
void SystemPropertiesForm::OnListClick() {
  const int source = FluidSource();
  if (source == kUnspecified || source == kChempakMixture) BTN_Add.setEnabled(false);
  else if (source == kLibrary || source == kChempakFluid) BTN_Add.setEnabled(true);
}

void SystemPropertiesForm::OnSearch() {
  // A fluid found by the search is treated like one clicked in the list, so the Add button follows
  // it.
  if (SearchFluidList(*this, LVW_AvailableFluids) > 0) OnListClick();
  FocusIfUsable(LVW_AvailableFluids);
}

// ---- the model-fluids tree ----

bool SystemPropertiesForm::LoadLibraryFluidByFirstNode() {
  ui::TreeView::Node* first = FirstNode();
  if (first == nullptr || CurrentFluidObj == nullptr) return false;
  // While ownFluidData_ is set, CurrentFluidObj holds data that must not be replaced by the
  // database entry of the same name. A different name in the tree ends that state, and the fluid
  // is read from the database.
  if (ownFluidData_ && SameText(CurrentFluidObj->FluidName, first->text)) return true;
  ownFluidData_ = false;
  std::int16_t error = 0;
  // Loads the entry into the record CurrentFluidObj points to, so values set there earlier, such
  // as the alias, can be lost. IsTemperatureOutOfRange saves the alias around this call for that
  // reason.
  CUSTOM::LoadCustomFluid(first->text, *CurrentFluidObj, 0, error);
  return error == 0;
}

// Moves the chosen list item into the tree and makes CurrentFluidObj match it. The tree holds one
// fluid at a time here, so an earlier one is removed first, with the user's consent. The closing
// steps then set the units, the range, the buttons and the alias box from the new node.
void SystemPropertiesForm::OnAdd() {
  ownFluidData_ = false;
  const int item = SelectedListItem();
  const int source = FluidSource();
  if (item == 0 || CurrentFluidObj == nullptr) return;
  ui::ListView::Item& chosen = LVW_AvailableFluids.item(item);
  if (source == kLibrary || source == kBayer || source == kChempakFluid) {
    if (ui::TreeView::Node* first = FirstNode()) {
      // Liquors are compared by key because the typed liquor's text differs between the list,
      // where it has brackets, and the tree, where it has none, while both keep the key n0.
      // Chempak nodes store the trimmed name, so the list text is trimmed before it is compared.
      const bool same = source == kBayer ? SameText(first->key, chosen.key) : SameText(first->text, CommonStrings::TrimBlanks(chosen.text));
      if (same) return;
      const int answer = COMMON::ShowMessageBox("If you add the fluid '" + chosen.text +
                                                    "' you must first remove the previous fluid '" + first->text +
                                                    "'. Would you like '" + first->text + "' removed?",
                                                1 + COMMON::kMsgQuestion);
      if (answer == 2) return;
      // RemoveFluid works on the selected node, so the fluid to be removed has to be selected
      // first.
      TVW_ProjectFluids.select(first);
      RemoveFluid();
    }
  }
  if (source == kChempakFluid) {
    ui::TreeView::Node* node =
        TVW_ProjectFluids.add("", ui::NodeRelation::Last, chosen.key, CommonStrings::TrimBlanks(chosen.text));
    if (node == nullptr) {
      COMMON::Beep();
      COMMON::ShowMessageBox("This fluid has already been added to the project.", COMMON::kMsgInformation);
      return;
    }
    TVW_ProjectFluids.select(node);
    AddNewAlias(node->text);
    CurrentFluidObj->FluidType = kChempakFluid;
    CurrentFluidObj->FluidName = node->text;
    ChempakPrepared = false;
  } else {
    ui::TreeView::Node* node = TVW_ProjectFluids.add("", ui::NodeRelation::Last, chosen.key, chosen.text);
    if (node == nullptr) return;
    // Carries over the list item's tag, which FillAvailableFluids set to the fluid's DBSourceNum,
    // or to 0 for the typed liquor.
    node->tag = chosen.tag;
    chosen.selected = false;
      AddNewAlias(node->text);
    // For the typed liquor a failed load is the normal path, since its bracketed list text names
    // no database fluid. Its record is then set up by hand below. For another fluid a failure
    // means that the database no longer has it.
    if (!LoadLibraryFluidByFirstNode()) {
      if (source == kBayer && SameText(node->key, "n0")) {
        CurrentFluidObj->FluidName = kUserLiquorName;
        CurrentFluidObj->FluidNameAlias = kUserLiquorName;
        CurrentFluidObj->FluidType = kBayer;
        CurrentFluidObj->ReadOnly = false;
        CurrentFluidObj->DBSourceNum = 0;
        CurrentFluidObj->SetBayerUnits();
        node->text = kUserLiquorName;
        // The entry just pushed by AddNewAlias carries the bracketed list text. It is the last one
        // in both tables, so back() reaches it as long as nothing else is added in between.
        AliasNames.back() = kUserLiquorName;
        AliasTexts.back() = kUserLiquorName;
      } else {
        COMMON::Beep();
        const CFluid* first = COMPDATA::SysProps.Fluid(1);
        COMMON::ShowMessageBox("Could not find custom fluid '" + (first ? first->FluidName : std::string()) +
                                   "' in user database.",
                               COMMON::kMsgExclamation);
        if (CFluid* f = COMPDATA::SysProps.Fluid(1)) f->FluidName = "None";
        OPT_PropertyVariation[0].setValue(true);
        return;
      }
    }
    // The load may have written a type of its own, so the type is set from the chosen source after
    // it. ArrangeTemperatureField comes next because it reads the loaded fluid's
    // IndependentVariableType.
    CurrentFluidObj->FluidType = static_cast<std::int16_t>(source);
    ArrangeTemperatureField();
  }
  EnableStateFields();
  EnableHeatTransferOptions();
  OPT_PropertyVariation[0].setValue(true);
  SelectUnit(CMB_TemperatureUnits, PreferredTemperatureUnit());
  // Keeps the remembered unit in step with the one just selected by code.
  remembered_[5] = UnitText(CMB_TemperatureUnits);
  if (source == kLibrary) {
    // A library fluid brings its limits with it. A component that CheckUserChempakLiquid accepts
    // has its range calculated at once, and the focus goes to the temperature. For other Chempak
    // fluids the focus goes to the pressure first.
    ShowTemperatureRange();
  } else if (CheckUserChempakLiquid()) {
    CalcChempakTemperatureRange();
  }
  if (ui::TreeView::Node* first = FirstNode()) {
    TVW_ProjectFluids.select(first);
    OnNodeClick(*first);
  }
  if (source == kLibrary || source == kBayer) FocusIfUsable(TXT_Temperature);
  else FocusIfUsable(CheckUserChempakLiquid() ? TXT_Temperature : TXT_Pressure);
  // Comes last because it fills the boxes from CurrentFluidObj and decides from its ReadOnly and
  // DBSourceNum whether they can be edited. Both must be settled by then.
  if (source == kBayer) ShowBayerLiquor();
}

// Removes the selected node, its children and their aliases without asking. Callers do the asking
// and must select the node beforehand; with no selection nothing happens.
void SystemPropertiesForm::RemoveFluid() {
  ui::TreeView::Node* node = TVW_ProjectFluids.selected();
  if (node == nullptr) return;
  ownFluidData_ = false;
  // The first child is fetched anew on each pass because the previous one has just been removed. A
  // child's text such as "Water (25%)" is stored in the alias table as "Water", so the fraction is
  // cut off before the lookup.
  while (ui::TreeView::Node* child = node->child()) {
    RemoveAlias(CommonStrings::RemoveTrailingParenthesis(child->text));
    TVW_ProjectFluids.remove(child->key);
  }
  // The root of a mixture built by FillChempakTree has no alias entry, and RemoveAlias then
  // changes nothing. The text is used here before the node itself is removed below.
  RemoveAlias(node->text);
  const bool wasLoading = IsLoading;
  IsLoading = true;
  TXT_Alias.setText("");
  IsLoading = wasLoading;
  TVW_ProjectFluids.remove(node->key);
  if (TVW_ProjectFluids.count() == 0) {
    BTN_Remove.setEnabled(false);
    BTN_EditMixture.setEnabled(false);
  }
  const int source = FluidSource();
  // The name "None" marks a record without a fluid. OnAddToDatabase tests for it and refuses to
  // store such a record.
  if ((source == kLibrary || source == kBayer) && CurrentFluidObj) CurrentFluidObj->FluidName = "None";
  LBL_TempRange.setVisible(false);
}

void SystemPropertiesForm::OnRemove() {
  ui::TreeView::Node* node = TVW_ProjectFluids.selected();
  if (node == nullptr) {
    COMMON::Beep();
    COMMON::ShowMessageBox("No fluid is selected. Cannot remove.", COMMON::kMsgInformation);
    return;
  }
  const char* where = UsageMode == 2 ? " from pipe?" : UsageMode == 3 ? " from group?" : " from model?";
  // Answer 2, Cancel, leaves the tree untouched. Removal and the reset of the fields start after
  // this point.
  if (COMMON::ShowMessageBox("Delete " + node->text + where, 1 + COMMON::kMsgQuestion) == 2) return;
  RemoveFluid();
  const int source = FluidSource();
  // The window holds one mixture, so a new one can be created just when the tree has become empty
  // and the mixture source is still chosen.
  BTN_CreateMixture.setEnabled(TVW_ProjectFluids.count() == 0 && source == kChempakMixture);
  BTN_Remove.setEnabled(false);
  BTN_AddToDatabase.setEnabled(false);
  if (source == kLibrary || source == kChempakFluid || source == kBayer) BTN_Add.setEnabled(true);
  ClearCalculatedProperties();
  DisableStateFields();
  if (WORKMOD::EnableZavuzFeatures) {
    CommonControls::EnableContainerControls(*this, FRM_Liquor, false, false, true);
    OPT_SolidSource[kNoSolidsAdded].setValue(true);
  }
}

void SystemPropertiesForm::OnNodeClick(ui::TreeView::Node& node) {
  const int source = FluidSource();
  // A node can be removed when it is a root, so a mixture's component cannot be taken out by
  // itself. Steam and the unspecified fluid are fixed nodes and stay in the tree.
  BTN_Remove.setEnabled(source != kSteam && source != kUnspecified && node.parent == nullptr);
  // Key kind 1 is a mixture's root and kind 2 one of its components, as FillChempakTree builds
  // them. Editing is offered on the root.
  BTN_EditMixture.setEnabled(FLUID::GetFluidKeyKind(node.key) == 1);
  const bool wasLoading = IsLoading;
  IsLoading = true;
  // A mixture's root gets no alias here, so the box is emptied and disabled, and clearing the tag
  // drops the name of the node shown before.
  if (CommonStrings::ToUpper(node.text).find("(MIXTURE)") != std::string::npos) {
    TXT_Alias.setEnabled(false);
    LBL_Alias.setEnabled(false);
    BTN_ResetAlias.setEnabled(false);
    TXT_Alias.setText("");
    TXT_Alias.tag.clear();
  } else {
    TXT_Alias.setEnabled(true);
    LBL_Alias.setEnabled(true);
    BTN_ResetAlias.setEnabled(true);
    // A mixture component's node ends in its fraction; any other node is the fluid's whole name,
    // which may end in brackets of its own ("... (by volume)").
    TXT_Alias.tag = FLUID::GetFluidKeyKind(node.key) == 2 ? CommonStrings::RemoveTrailingParenthesis(node.text) : node.text;
    TXT_Alias.setText(GetAlias(TXT_Alias.tag));
  }
  IsLoading = wasLoading;
  // A library fluid can be copied into the database under another name. A liquor can be added just
  // when it is the typed one, with the key n0.
  BTN_AddToDatabase.setEnabled(source == kLibrary || (source == kBayer && SameText(node.key, "n0")));
}

// ---- the alias table ----

void SystemPropertiesForm::AddNewAlias(const std::string& fluidName) {
  AliasNames.push_back(fluidName);
  AliasTexts.push_back(fluidName);
}

// A fluid that is not in the table is returned under its own name, so callers need no test for a
// missing entry.
std::string SystemPropertiesForm::GetAlias(const std::string& fluidName) const {
  for (std::size_t i = 0; i < AliasNames.size(); ++i) {
    if (SameText(AliasNames[i], fluidName)) return AliasTexts[i];
  }
  return fluidName;
}

// Changes an existing entry and adds none, so AddNewAlias must come first. "Water (25%)" is looked
// up whole and, when that fails, as "Water". A name that really ends in brackets is found in the
// first round and is not shortened.
void SystemPropertiesForm::SetAlias(const std::string& fluidName, const std::string& alias) {
  // The name as given first (a fluid's own name may end in brackets), else without a final
  // bracketed part (a mixture component's fraction).
  for (const std::string& name : {fluidName, CommonStrings::RemoveTrailingParenthesis(fluidName)}) {
    for (std::size_t i = 0; i < AliasNames.size(); ++i) {
      if (SameText(AliasNames[i], name)) {
        // An empty alias is ignored: a user who clears the box keeps the last alias that was not
        // empty. The search still ends here, so the shortened name is not tried.
        if (!alias.empty()) AliasTexts[i] = alias;
        return;
      }
    }
  }
}

// Moves the last entry into the gap and shortens both tables by one. The order of the entries
// therefore changes, and an index kept from before the call may point to a different fluid.
void SystemPropertiesForm::RemoveAlias(const std::string& fluidName) {
  for (std::size_t i = 0; i < AliasNames.size(); ++i) {
    if (SameText(AliasNames[i], fluidName)) {
      AliasNames[i] = AliasNames.back();
      AliasTexts[i] = AliasTexts.back();
      AliasNames.pop_back();
      AliasTexts.pop_back();
      return;
    }
  }
}

// Looks at mixtures alone: a stored single fluid of the same name has no mixture items and does
// not count.
bool SystemPropertiesForm::FluidAlreadyInProject(const std::string& fluidName) const {
  const SysPropsData& sp = COMPDATA::SysProps;
  for (int i = 1; i <= sp.NumFluids; ++i) {
    const CFluid* f = sp.Fluid(i);
    if (f && f->CPNumFluidsInMixture() > 0 && SameText(f->FluidName, fluidName)) return true;
  }
  return false;
}

void SystemPropertiesForm::OnAliasChange() {
  // The window fills the alias box itself with IsLoading set. Without this test such fills would
  // be stored as though the user had typed them.
  if (IsLoading) return;
  SetAlias(TXT_Alias.tag, TXT_Alias.text());
}

void SystemPropertiesForm::OnResetAlias() {
  if (!TXT_Alias.enabled()) return;
  TXT_Alias.setText(TXT_Alias.tag);
  // Stores the name directly as well, so the table is reset whether or not setting the text raises
  // the change event.
  SetAlias(TXT_Alias.tag, TXT_Alias.tag);
}

void SystemPropertiesForm::OnEditFluids() {
  // The fluid database window renames and deletes fluids of the connected databases; the chosen
  // library fluid is looked up again afterwards.
  const int source = FluidSource();
  ui::TreeView::Node* first = FirstNode();
  const bool library = source == kLibrary && first != nullptr;
  // The name, temperature and units are copied before the modal window opens, so that they can be
  // compared and put back once it has closed.
  const std::string name = library ? first->text : std::string();
  const std::string temperature = TXT_Temperature.text();
  const std::string units[4] = {UnitText(CMB_TemperatureUnits), UnitText(CMB_DensityUnits),
                                UnitText(CMB_ViscosityUnits), UnitText(CMB_VaporPressureUnits)};
  {
    backend().services().setMousePointer(ui::MousePointer::Hourglass);
    FluidEditListForm window(backend());
    window.load();
    window.show(ui::Modal, this);
    window.unload();
  }
  if (!library) {
    if (source == kBayer) FillAvailableFluids(kBayer, LVW_AvailableFluids, false);
    return;
  }
  // The list is read again, and the chosen name is searched in it to learn whether the fluid still
  // exists.
  FillAvailableFluids(kLibrary, LVW_AvailableFluids, false);
  bool found = false;
  for (int i = 1; i <= LVW_AvailableFluids.count(); ++i) found = found || SameText(LVW_AvailableFluids.item(i).text, name);
  if (!found) {
    COMMON::Beep();
    COMMON::ShowMessageBox("Previously specified custom fluid '" + name + "' is no longer in the database.",
                           COMMON::kMsgInformation);
    if (CFluid* f = COMPDATA::SysProps.Fluid(1)) f->FluidName = "None";
    TVW_ProjectFluids.clear();
    SelectUnit(CMB_DensityUnits, units[1]);
    SelectUnit(CMB_ViscosityUnits, units[2]);
    SelectUnit(CMB_VaporPressureUnits, units[3]);
    return;
  }
  // Fluids edited in the database: the chosen one is taken from there again.
  ownFluidData_ = false;
  TXT_Temperature.setText(temperature);
  SelectUnit(CMB_TemperatureUnits, units[0]);
  // Runs the handler as if the user had just left the temperature box. The temperature and its
  // unit must be back in place by then, and ownFluidData_ must be false so that
  // LoadLibraryFluidByFirstNode reads the edited entry.
  OnTemperatureLostFocus();
}

void SystemPropertiesForm::OnMixture(bool edit) {
  ui::TreeView::Node* selected = TVW_ProjectFluids.selected();
  // Editing needs a mixture's root to be selected. With a component or nothing selected the call
  // ends without opening the window.
  if (edit && (selected == nullptr || FLUID::GetFluidKeyKind(selected->key) != 1)) return;
  {
    CreateMixtureForm builder(backend(), *this);
    {
      // The guard's block ends before the window is shown, so the hourglass covers the loading and
      // not the user's work in the modal window.
      ui::HourglassGuard hourglass(backend().services());
      builder.load();
      builder.setCaption(edit ? "Edit Mixture" : "Create Mixture");
      if (edit) {
        builder.EditMode = true;
        builder.TXT_NewMixtureName.setText(CommonStrings::RemoveTrailingParenthesis(selected->text));
        // Called after the edit mode and the mixture's name have been set on the builder.
        builder.SetupEditMixtures();
      }
    }
    builder.show(ui::Modal, this);
    builder.unload();
  }
  ChempakPrepared = false;
  // The tree tells the outcome: a root means that a mixture exists, whether new, edited or left as
  // it was. Creating another stays blocked until that one is removed.
  if (ui::TreeView::Node* first = FirstNode()) {
    ClearCalculatedProperties();
    EnableStateFields();
    BTN_CreateMixture.setEnabled(false);
    TVW_ProjectFluids.select(first);
    OnNodeClick(*first);
    FocusIfUsable(TXT_Pressure);
    BTN_Calculate.setEnabled(true);
    // An edited mixture has a temperature range of its own.
    if (edit) OnPressureLostFocus();
  } else {
    BTN_CreateMixture.setEnabled(true);
  }
}

// Stores a copy of the current fluid in the database under a name that is not yet taken, asking
// for one where needed. A liquor must be given a name, while a library fluid is asked about when
// its name is already there. Cancelling the name window or declining the question leaves the
// database unchanged.
void SystemPropertiesForm::OnAddToDatabase() {
  if (CurrentFluidObj == nullptr) return;
  CFluid& fluid = *CurrentFluidObj;
  ui::TreeView::Node* first = FirstNode();
  std::string name = fluid.FluidName;
  // Asks for a name in the name window until one is given; false when the user cancels.
  auto askName = [this, &name](const std::string& proposed) {
    NameForm ask(backend());
    ask.load();
    ask.setCaption("Fluid Name");
    ask.TXT_Name.setText(proposed);
    ask.show(ui::Modal, this);
    const bool cancelled = ask.Cancelled;
    // Writes the name into the enclosing routine's variable even when the user cancels, so callers
    // must return on false without using it.
    name = CommonStrings::TrimBlanks(ask.TXT_Name.text());
    ask.unload();
    return !cancelled;
  };
  const bool liquor = fluid.FluidType == kBayer || FluidSource() == kBayer;
  if (liquor) {
    // A liquor whose key is not n0 came from the database itself, so it is turned away.
    if (first && !SameText(first->key, "n0")) {
      COMMON::ShowMessageBox("You cannot add a fluid that is already added to the database. Please remove the fluid "
                             "first by clicking Fluid Database Edit from the Database menu.",
                             COMMON::kMsgExclamation);
      return;
    }
    // A liquor typed in the window has no name of its own yet: none is proposed.
    std::string proposed = first ? std::string() : name;
    while (true) {
      if (!askName(proposed)) return;
      // A reserved or used name is cleared, which keeps the loop running and opens the name window
      // again with an empty box. The loop ends with a usable name or on Cancel.
      if (SameText(name, kUserLiquorName)) {
        COMMON::ShowMessageBox("That name is invlid for a database fluid. Please enter a new name.", COMMON::kMsgExclamation);
        name.clear();
      } else if (!name.empty() && CUSTOM::FindFluidIndex(name) != 0) {
        COMMON::ShowMessageBox("That name is already used as a database fluid. Please enter a new name.",
                               COMMON::kMsgExclamation);
        name.clear();
      }
      if (!name.empty()) break;
      proposed = name;
    }
    // This call also writes the fixed name of the typed liquor into the record, so the name chosen
    // by the user has to be assigned after it.
    if (first) ReadBayerLiquorInputs(fluid);
    fluid.FluidName = name;
    fluid.FluidNameAlias = name;
  } else if (first && SameText(first->text, name) && CUSTOM::FindFluidIndex(name) != 0) {
    // The proposal grows from the last name tried. If "Glycol" is taken, "Glycol_1" is offered; if
    // that is taken too, the next offer is "Glycol_1_1".
    while (CUSTOM::FindFluidIndex(name) != 0) {
      if (!askName(name + "_1")) return;
    }
  }
  if (COMMON::ShowMessageBox("Do you want to add '" + name + "' to the fluid database?", 4 + COMMON::kMsgQuestion) != 6) {
    return;
  }
  // The pointer is the normal one again while the warning shows.
  if (CommonStrings::TrimBlanks(fluid.FluidName).empty() || SameText(fluid.FluidName, "None")) {
    COMMON::ShowMessageBox("Could not find fluid in database.", COMMON::kMsgExclamation);
    return;
  }
  ui::HourglassGuard hourglass(backend().services());
  // The changes for the database are made on a copy, so giving the entry its name and type does
  // not alter the fluid in the window. The copy must come first, since it would overwrite those
  // fields.
  CFluid entry;
  entry.CopyMeFromFluidData(fluid);
  entry.FluidName = name;
  entry.ReadOnly = false;
  entry.FluidType = static_cast<std::int16_t>(FluidSource());
  CUSTOM::AddCustomFluidToDatabase(entry);
  FillAvailableFluids(entry.FluidType, LVW_AvailableFluids, true);
  // The typed liquor's node is replaced by one with the key and tag of the new database entry. Its
  // key is then no longer n0, so OnNodeClick stops offering to add it again.
  if (liquor && first) {
    TVW_ProjectFluids.select(first);
    RemoveFluid();
    TVW_ProjectFluids.clear();
    for (int i = 1; i <= LVW_AvailableFluids.count(); ++i) {
      ui::ListView::Item& item = LVW_AvailableFluids.item(i);
      item.selected = false;
      if (!SameText(item.text, name)) continue;
      if (ui::TreeView::Node* node = TVW_ProjectFluids.add("", ui::NodeRelation::Last, item.key, item.text)) {
        node->tag = item.tag;
        AddNewAlias(node->text);
        TVW_ProjectFluids.select(node);
        OnNodeClick(*node);
      }
    }
  }
}

// ---- Chempak fluids in the tree ----

void SystemPropertiesForm::FillChempakTree() {
  // In usage mode 1 the fluid is the model's first record; in the other modes it is the one
  // CurrentFluidObj points to. BuildChempakFluidFromTree makes the opposite journey, from the tree
  // to the record, and depends on the keys and tags set here.
  const std::int16_t index = UsageMode == 1 ? 1 : TargetFluidIndex;
  const CFluid* fluid = UsageMode == 1 ? COMPDATA::SysProps.Fluid(index) : CurrentFluidObj;
  if (fluid == nullptr || CommonStrings::TrimBlanks(fluid->FluidName).empty()) return;
  // A positive CPFluid_IR is a single component. Otherwise the record is a mixture, shown as a
  // root with one child per component.
  if (fluid->CPFluid_IR > 0) {
    TVW_ProjectFluids.add("", ui::NodeRelation::Last, FLUID::BuildFluidListKey(0, 0) + std::to_string(fluid->CPFluid_IR),
                          fluid->FluidName);
    AddNewAlias(fluid->FluidName);
    // SetAlias changes existing entries alone, so the name is added first. If the stored alias is
    // empty, the fluid's own name remains as the alias.
    SetAlias(fluid->FluidName, fluid->FluidNameAlias);
  } else {
    const std::string parentKey = FLUID::BuildFluidListKey(1, fluid->CPMixtureNumber);
    ui::TreeView::Node* parent =
        TVW_ProjectFluids.add("", ui::NodeRelation::Last, parentKey, fluid->FluidName + " (mixture)");
    if (parent == nullptr) return;
    for (int i = 1; i <= fluid->CPNumFluidsInMixture(); ++i) {
      const CCPMixture* item = fluid->CPMixture(i);
      if (item == nullptr) continue;
      // The text is for display: a fraction of 0.25 shows as "Water (25%)". The fraction itself
      // goes into the child's tag below, and that is where it is read back from.
      const std::string text = item->FluidName + " (" + CommonStrings::VariantToText(item->MixtureFraction * 100.0f) + "%)";
      ui::TreeView::Node* child = TVW_ProjectFluids.add(parentKey, ui::NodeRelation::Child,
                                                        FLUID::BuildFluidListKey(2, fluid->CPMixtureNumber) +
                                                            std::to_string(item->Fluid_IR),
                                                        text);
      // A node that cannot be added is skipped along with its alias, so the table gets no entry
      // without a node.
      if (child == nullptr) continue;
      child->tag = CommonStrings::VariantToText(item->MixtureFraction);
      AddNewAlias(item->FluidName);
      SetAlias(item->FluidName, item->FluidNameAlias);
    }
    TVW_ProjectFluids.setExpanded(*parent, true);
  }
  if (ui::TreeView::Node* first = FirstNode()) {
    TVW_ProjectFluids.select(first);
    OnNodeClick(*first);
    FocusIfUsable(TXT_Temperature);
  }
}

// Turns the tree back into a fluid record, taking component numbers from the keys, fractions from
// the tags and aliases from the alias table. It ends with CurrentFluidObj pointing to the record
// that received the data.
void SystemPropertiesForm::BuildChempakFluidFromTree() {
  SysPropsData& sp = COMPDATA::SysProps;
  const std::int16_t index = UsageMode == 1 ? 1 : TargetFluidIndex;
  std::int16_t mixtureNumber = 0;
  for (ui::TreeView::Node* node : TVW_ProjectFluids.roots()) {
    auto fluid = std::make_unique<CFluid>();
    fluid->FluidType = static_cast<std::int16_t>(FluidSource());
    if (FLUID::GetFluidKeyKind(node->key) == 1) {
      fluid->FluidName = CommonStrings::RemoveTrailingParenthesis(node->text);
      fluid->FluidNameAlias = GetAlias(fluid->FluidName);
      // Zero marks the record as a mixture, which is what FillChempakTree tests for. A single
      // fluid has it the other way round, with a component number and a mixture number of 0.
      fluid->CPFluid_IR = 0;
      fluid->CPMixtureNumber = ++mixtureNumber;
      for (ui::TreeView::Node* child : node->children) {
        fluid->AddMixtureItem();
        // Items count from 1, so the count after adding is the index of the item just added.
        CCPMixture* item = fluid->CPMixture(fluid->CPNumFluidsInMixture());
        item->FluidName = CommonStrings::RemoveTrailingParenthesis(child->text);
        item->FluidNameAlias = GetAlias(item->FluidName);
        item->Fluid_IR = static_cast<std::int16_t>(FLUID::FluidKeyNumber(child->key));
        item->MixtureFraction = CommonNumbers::ParseSingleValue(child->tag, true);
      }
    } else {
      fluid->FluidName = node->text;
      fluid->FluidNameAlias = GetAlias(node->text);
      fluid->CPMixtureNumber = 0;
      fluid->CPFluid_IR = static_cast<std::int16_t>(FLUID::FluidKeyNumber(node->key));
    }
    fluid->MaxTemp = FluidMaxTemp;
    fluid->MinTemp = FluidMinTemp;
    fluid->TemperatureUnits = PreferredTemperatureUnit();
    // Here the data is copied into the existing record, which stays the same object. For a fluid
    // further along the model's list the whole object in the slot is replaced instead, and
    // CurrentFluidObj must be set to the new one, since it may still point to the old.
    if (UsageMode == 1 || index <= 1) {
      CFluid* target = UsageMode == 1 ? sp.Fluid(1) : CurrentFluidObj;
      if (target) target->CopyMeFromFluidData(*fluid);
      CurrentFluidObj = target;
    } else if (index <= sp.NumFluids) {
      sp.Fluids[static_cast<std::size_t>(index)] = std::move(fluid);
      CurrentFluidObj = sp.Fluid(index);
    }
  }
}

// This test also acts on the window. For a single component numbered 600 to 755 it sets phase 0,
// closes phase 1 and returns true; in other cases it opens phase 1 again. Callers must allow for
// that change even when they want just the answer.
bool SystemPropertiesForm::CheckUserChempakLiquid() {
  if (FluidSource() == kChempakFluid && TVW_ProjectFluids.count() == 1) {
    const std::int32_t number = FLUID::FluidKeyNumber(TVW_ProjectFluids.node(1)->key);
    if (number >= 600 && number <= 755) {
      OPT_Phase[0].setValue(true);
      OPT_Phase[1].setEnabled(false);
      return true;
    }
  }
  OPT_Phase[1].setEnabled(true);
  return false;
}

void SystemPropertiesForm::PrepareChempakState() {
  const std::int16_t index = UsageMode == 1 ? 1 : TargetFluidIndex;
  const CFluid* fluid = UsageMode == 1 ? COMPDATA::SysProps.Fluid(1) : CurrentFluidObj;
  if (fluid == nullptr) return;
  // The solver's list holds the components of this one fluid.
  const bool ownList = UsageMode != 1 && index <= 1;
  // First and last index are the same, so the list covers one fluid. When the window works on its
  // own fluid, TargetFluidIndex may be below 1, and 1 is passed in its place.
  if (!ownList) SOLVMOD::BuildModelFluidList(index, index);
  else SOLVMOD::BuildModelFluidList(1, 1);
  const std::int16_t count = fluid->CPNumFluidsInMixture() > 0 ? fluid->CPNumFluidsInMixture() : 1;
  // Rows count from 1, so one more than the number of components is needed and row 0 stays unused.
  // Fractions of 0.3 and 0.7 go to [1][1] and [2][1]; a single fluid has 1.0 in [1][1].
  Chempak::ChempakFractionMatrix fractions(static_cast<std::size_t>(count) + 1);
  if (fluid->CPNumFluidsInMixture() > 0) {
    for (int i = 1; i <= count; ++i) fractions[static_cast<std::size_t>(i)][1] = fluid->CPMixture(i)->MixtureFraction;
  } else {
    fractions[1][1] = 1.0;
  }
  Chempak::SetChempakMixtureFractions(fractions, count, 1, true, 1);
  // Set after both the fluid list and the fractions are in place. OnSourceClick, OnAdd and
  // OnMixture clear it when the fluid changes.
  ChempakPrepared = true;
}

// ---- phase, property variation and the fluid's state ----

void SystemPropertiesForm::OnPhaseClick(int index) {
  if (IsLoading) return;
  if (UsageMode == 1) EnableHeatTransferOptions();
  // The length of the combo tells which list it holds: one entry at most is the short list, more
  // is the full one. It is refilled just when the phase calls for the other list, so clicking the
  // same phase again keeps the chosen model.
  if (index == 0 && CMB_ViscModel.listCount() <= 1) PIPEMod::FillViscosityModelCombo(CMB_ViscModel, false);
  if (index == 1 && CMB_ViscModel.listCount() > 1) PIPEMod::FillViscosityModelCombo(CMB_ViscModel, true);
  // The shown properties belong to the other phase and are emptied. If a pressure is given, its
  // lost-focus handler runs again for the new phase.
  TXT_Density.setText("");
  TXT_Viscosity.setText("");
  TXT_VaporPressure.setText("");
  if (!IsBlank(TXT_Pressure)) OnPressureLostFocus();
}

void SystemPropertiesForm::OnPropertyVariationClick(int index) {
  const std::int16_t code = static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_ViscModel));
  // The correction frame applies in usage mode 1 and for model codes other than 0 and 5. The code
  // is read before the combo may be refilled further down.
  const bool correction = UsageMode == 1 && code != 0 && code != 5;
  // A non-settling slurry model always offers how fittings and other losses take the correction.
  const auto nonSettlingFrames = [this] {
    if (WORKMOD::GetSlurryModelMode() != 3 || UsageMode != 1) return;
    FRM_ZURFittings.setVisible(true);
    FRM_KNonNewtonian.setVisible(true);
  };
  if (index == 0) {
    CHK_ConstantDensity.setValue(0);
    CHK_ConstantDensity.setEnabled(false);
    LBL_PropNote.setVisible(false);
    FRM_KNonNewtonian.setVisible(correction);
    // Must follow the line above, which may hide FRM_KNonNewtonian; the non-settling model shows
    // it again.
    nonSettlingFrames();
    return;
  }
  CHK_ConstantDensity.setEnabled(true);
  CHK_ConstantDensity.setValue(0);
  static const char* const kNotes[4] = {
      "",
      "Note: For Variable Property modeling, the above properties are the defaults. The actual properties used in each "
      "pipe depend on user input in each Pipe Specifications window.",
      "Note: For Single Fluid Heat Transfer modeling, the above properties are the defaults. The actual properties used "
      "in each pipe depend on user input and the final hydraulic and thermal solution.",
      "Note: For Heat Transfer modeling with multiple fluids, the above fluid and its properties are merely defaults. "
      "The specific fluid used in each pipe is specified in the Group Manager and the property values used in each "
      "pipe further depend on user input and the final hydraulic and thermal solution."};
  // Besides limiting the note to usage mode 1, the test keeps the index within the four entries of
  // kNotes.
  if (UsageMode == 1 && index >= 1 && index <= 3) {
    LBL_PropNote.setCaption(kNotes[index]);
    LBL_PropNote.setVisible(true);
  }
  if (index >= 2) {
    // Both heat transfer variations use the short list of viscosity models, the one OnPhaseClick
    // loads for phase 1, and so they hide the correction frame.
    PIPEMod::FillViscosityModelCombo(CMB_ViscModel, true);
    FRM_KNonNewtonian.setVisible(false);
  } else {
    FRM_KNonNewtonian.setVisible(correction);
  }
  // Variation 3 takes back the enabling done above for the other variations. The box was cleared
  // there too, so it is left disabled and unchecked.
  if (index == 3) CHK_ConstantDensity.setEnabled(false);
  nonSettlingFrames();
}

// Opens or closes variations 2 and 3 to suit the fluid, phase and analysis type. A library fluid
// qualifies by having thermal data, and the sources numbered above kLibrary qualify by themselves.
void SystemPropertiesForm::EnableHeatTransferOptions() {
  const int source = FluidSource();
  const bool custom = CurrentFluidObj && source == kLibrary && CUSTOM::GetFluidThermalDataLevel(CurrentFluidObj) > 0;
  bool enable = false;
  if (custom || source > kLibrary) {
    // The range test relies on the numbering of the sources from kChempakFluid to kSteam. In phase
    // 1 these lose both variations, and if one of them was chosen the window falls back to
    // variation 0. That choice is read before the options are disabled.
    if (OPT_Phase[1].value() && source >= kChempakFluid && source <= kSteam) {
      const bool wasSet = OPT_PropertyVariation[2].value() || OPT_PropertyVariation[3].value();
      OPT_PropertyVariation[2].setEnabled(false);
      OPT_PropertyVariation[3].setEnabled(false);
      if (wasSet) OPT_PropertyVariation[0].setValue(true);
      return;
    }
    const CMainWindow* main = CMainWindow::Current();
    // Without a main window the analysis type sets no limit. Variation 0 must itself be enabled,
    // so a closed group of options is not opened in part.
    enable = (main == nullptr || main->AnalysisType() != 0) && OPT_PropertyVariation[0].enabled();
  }
  OPT_PropertyVariation[2].setEnabled(enable);
  OPT_PropertyVariation[3].setEnabled(enable);
}

void SystemPropertiesForm::ArrangeTemperatureField() {
  const std::int16_t type = FluidSource() == kLibrary && CurrentFluidObj ? CurrentFluidObj->IndependentVariableType : 0;
  // For types 1 and 2 the temperature box takes a solids concentration in percent. Variations 2
  // and 3 are closed for these fluids, since there is no temperature to follow.
  if (type == 1 || type == 2) {
    LBL_Temperature.setCaption("Solids Concen&tration:");
    CMB_TemperatureUnits.clear();
    CMB_TemperatureUnits.addItem("Percent");
    CMB_TemperatureUnits.setListIndex(0);
    OPT_PropertyVariation[2].setEnabled(false);
    OPT_PropertyVariation[3].setEnabled(false);
  } else {
    LBL_Temperature.setCaption("Te&mperature:");
    const std::string previous = UnitText(CMB_TemperatureUnits);
    const bool wasLoading = IsLoading;
    IsLoading = true;
    Units::FillTemperatureUnitsList(CMB_TemperatureUnits);
    // Refilling the combo loses the selection, so the former unit is chosen again if the new list
    // has it. Otherwise the selection left by the fill stands. IsLoading is set around both steps,
    // so handlers that test it ignore the changes.
    if (CommonControls::FindComboItem(CMB_TemperatureUnits, previous) >= 0) SelectUnit(CMB_TemperatureUnits, previous);
    IsLoading = wasLoading;
    EnableHeatTransferOptions();
  }
  CMB_TemperatureUnits.tag = std::to_string(type);
}

void SystemPropertiesForm::ShowTemperatureRange() {
  const int source = FluidSource();
  if (source == kUnspecified || source == kBayer || CurrentFluidObj == nullptr) {
    LBL_TempRange.setVisible(false);
    return;
  }
  const std::string unit = PreferredTemperatureUnit();
  if (source == kLibrary) {
    if (CurrentFluidObj->IndependentVariableType == 1 || CurrentFluidObj->IndependentVariableType == 2) {
      LBL_TempRange.setCaption("Range: 0 to 100 percent");
    } else {
      // A library fluid's limits are stored in that fluid's own unit and must be converted.
      // FluidMinTemp and FluidMaxTemp, used for the other sources below, are already in the
      // preferred unit.
      const float low = Units::ConvertTemperature(CurrentFluidObj->MinTemp, CurrentFluidObj->TemperatureUnits, unit);
      const float high = Units::ConvertTemperature(CurrentFluidObj->MaxTemp, CurrentFluidObj->TemperatureUnits, unit);
      LBL_TempRange.setCaption(RangeText(low, high, unit));
    }
  } else {
    // Zero in deg. R is absolute zero, so an upper limit at or below it is no real temperature and
    // the label is left as it is. Written as a negated comparison, the test also stops a value
    // that is not a number.
    if (!(Units::ConvertTemperature(FluidMaxTemp, unit, "deg. R") > 0.0f)) return;
    LBL_TempRange.setCaption(RangeText(FluidMinTemp, FluidMaxTemp, unit));
  }
  LBL_TempRange.setVisible(true);
}

// Tells whether the typed value lies outside the fluid's limits. The limits themselves count as
// inside: with a range of 32 to 212, 212 passes and 213 does not. Unspecified fluids, liquors and
// library fluids that cannot be loaded give false.
bool SystemPropertiesForm::IsTemperatureOutOfRange() {
  const int source = FluidSource();
  if (source == kLibrary) {
    const std::string alias = CurrentFluidObj ? CurrentFluidObj->FluidNameAlias : std::string();
    if (!LoadLibraryFluidByFirstNode()) return false;
    // Loading the fluid may replace the alias in the record, so the one saved above is written
    // back.
    CurrentFluidObj->FluidNameAlias = alias;
    float t = Number(TXT_Temperature);
    // A concentration has no temperature unit and is compared as typed. A temperature is converted
    // to the unit of the fluid's limits first.
    if (CurrentFluidObj->IndependentVariableType == 0) {
      t = Units::ConvertTemperature(t, UnitText(CMB_TemperatureUnits), CurrentFluidObj->TemperatureUnits);
    }
    return t < CurrentFluidObj->MinTemp || t > CurrentFluidObj->MaxTemp;
  }
  if (source == kChempakFluid || source == kChempakMixture || source == kSteam) {
    const float t = Units::ConvertTemperature(Number(TXT_Temperature), UnitText(CMB_TemperatureUnits),
                                              PreferredTemperatureUnit());
    // Steam is tested first, so CheckUserChempakLiquid does not run for it. That call would enable
    // phase 1, which OnSourceClick keeps closed for steam in a slurry layout.
    if (source != kSteam && CheckUserChempakLiquid()) return false;
    return t < FluidMinTemp || t > FluidMaxTemp;
  }
  return false;
}

void SystemPropertiesForm::ShowBayerLiquor() {
  if (CurrentFluidObj == nullptr) return;
  // Enables the whole frame first; the loop below then sets the six boxes one by one. In the
  // opposite order the boxes of a database liquor would end up open for editing.
  CommonControls::EnableContainerControls(*this, FRM_Liquor, true);
  // A liquor can be edited when it is not read-only and has source number 0, which OnAdd gives to
  // the typed liquor. Others show their values in closed boxes.
  const bool editable = !CurrentFluidObj->ReadOnly && CurrentFluidObj->DBSourceNum == 0;
  const std::pair<ui::TextBox*, float> boxes[] = {
      {&TXT_BayerTA, CurrentFluidObj->BayerTA}, {&TXT_BayerTC, CurrentFluidObj->BayerTC},
      {&TXT_BayerA, CurrentFluidObj->BayerA},   {&TXT_BayerCl, CurrentFluidObj->BayerCl},
      {&TXT_BayerSO4, CurrentFluidObj->BayerSO4}, {&TXT_BayerTOC, CurrentFluidObj->BayerTOC}};
  for (const auto& [box, value] : boxes) {
    box->setText(CommonStrings::VariantToText(value));
    CommonControls::SetTextBoxEnabled(*box, editable);
  }
  // The liquor's solids follow it onto the Slurry Data page, at the record's temperature (while
  // the window fills itself they are shown already).
  if (WORKMOD::IsSlurryModelActive() && !IsLoading) {
    const SysPropsData& sp = COMPDATA::SysProps;
    const float celsius = CommonStrings::IsTextSpecified(sp.FluidTemperatureUnits)
                              ? Units::ConvertTemperature(sp.FluidTemperature, sp.FluidTemperatureUnits, "deg. C")
                              : 0.0f;
    ShowSolidsData(celsius);
  }
}

// Makes the record a typed liquor and fills it from the six boxes. The name is overwritten with
// the fixed one, so a caller that wants another must set it afterwards, as OnAddToDatabase does.
void SystemPropertiesForm::ReadBayerLiquorInputs(CFluid& fluid) {
  fluid.FluidName = kUserLiquorName;
  fluid.FluidType = kBayer;
  fluid.FluidNameAlias = fluid.FluidName;
  fluid.DBSourceNum = 0;
  fluid.ReadOnly = false;
  // A liquor typed here is no mixture, whatever fluid the record held before.
  fluid.ClearAllMixtures();
  fluid.SetBayerUnits();
  fluid.BayerTA = Number(TXT_BayerTA);
  fluid.BayerTC = Number(TXT_BayerTC);
  fluid.BayerA = Number(TXT_BayerA);
  fluid.BayerCl = Number(TXT_BayerCl);
  fluid.BayerSO4 = Number(TXT_BayerSO4);
  fluid.BayerTOC = Number(TXT_BayerTOC);
}

// A slurry model set in the program decides first. Without one, the mode is 1 when the liquor
// features are on and 0 when they are off.
std::int16_t SystemPropertiesForm::SlurryMode() const {
  const std::int16_t mode = WORKMOD::GetSlurryModelMode();
  if (mode != 0) return mode;
  return WORKMOD::EnableZavuzFeatures ? std::int16_t{1} : std::int16_t{0};
}

void SystemPropertiesForm::ArrangeLayout() {
  const std::int16_t slurryMode = SlurryMode();
  // Mode 1 gives layout 2. Mode 2 gives layout 1 or 2, depending on the slurry type option. Other
  // modes give layout 0, so mode 3, for example, shows no slurry page.
  LayoutState = slurryMode == 1 ? 2 : slurryMode != 2 ? 0 : OPT_SlurryType[1].value() ? 1 : 2;
  for (ui::CheckBox* box : {&CHK_SolidDensityOverride, &CHK_SolidD50Override, &CHK_SolidD85Override,
                            &CHK_SolidTermVelParamOverride, &CHK_SolidMOverride}) {
    box->setValue(false);
  }
  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (manager == nullptr || manager->CurrentNumber() == 1) {
    BTN_SameAsParent.setEnabled(false);
    PIC_ButtonImage.setVisible(false);
  }
  OPT_Database[kBayer].setVisible(WORKMOD::EnableZavuzFeatures);
  FRM_Liquor.setVisible(false);
  // The Bayer-liquor slurry keeps every page; a fluid group's window keeps its own layout.
  const bool bayerSlurry = slurryMode == 1 && UsageMode != 3;
  // A Bayer-liquor slurry keeps LayoutState at 2 but does not count as advanced, so tests on
  // LayoutState and on this flag differ for it.
  const bool basic = LayoutState == 1, advanced = LayoutState == 2 && !bayerSlurry;
  // The basic layout shows page 1 alone, the advanced one pages 0 and 1, the Bayer-liquor slurry
  // pages 0, 1 and 2, and a window without a slurry pages 0 and 2. In usage mode 3 page 2 stays
  // hidden.
  SSTab.setTabVisible(0, !basic);
  SSTab.setTabVisible(1, basic || LayoutState == 2);
  SSTab.setTabVisible(2, (LayoutState == 0 || bayerSlurry) && UsageMode != 3);
  // The clear-water frame and the page's own results belong to the basic layout.
  FRM_FluidProps.setVisible(basic);
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &LBL_SlurryHeaderPure, &LBL_SlurryHeaderSlurry, &LBL_SlurryDensity, &TXT_PureFluidDensity, &TXT_SlurryDensity,
           &CMB_SlurryDensityUnits, &LBL_SlurryViscosity, &TXT_PureFluidViscosity, &TXT_SlurryViscosity,
           &CMB_SlurryViscosityUnits, &CHK_SlurryViscosityOverride, &LBL_SlurryVP, &TXT_PureFluidVP, &TXT_SlurryVP,
           &CMB_SlurryVPUnits, &LBL_SlurryAlias, &TXT_SlurryAlias, &BTN_SlurryResetAlias}) {
    c->setVisible(basic);
  }
  // The slurry model is chosen on the Slurry Data page in both water-slurry layouts; the
  // Bayer-liquor slurry takes its model from the Viscosity Model page.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_SlurryModel, &CMB_SlurryModel})
    c->setVisible(basic || advanced);
  // The advanced layout calculates its slurry on the Fluid Data page: the button stays in view, disabled.
  BTN_CalcSlurryProps.setVisible(basic || LayoutState == 2);
  BTN_CalcSlurryProps.setEnabled(basic);
  // The advanced layout shows a pure-fluid and a slurry column on the Fluid Data page.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_PureHeaderAdv, &LBL_SlurryHeaderAdv,
                                                          &TXT_SlurryDensityAdv, &TXT_SlurryViscosityAdv,
                                                          &TXT_SlurryVaporPressureAdv, &CHK_ViscosityOverrideAdv}) {
    c->setVisible(advanced);
  }
  BTN_EditFluids.setEnabled(!basic);
  BTN_EditSolidDB.setVisible(basic || LayoutState == 2);
  CHK_SlurryViscosityOverride.setCaption(bayerSlurry ? "Override Viscosity" : "Override");
  // Has to follow the loop that hides the basic layout's controls, because it shows the slurry
  // viscosity row again for the liquor.
  if (bayerSlurry) ArrangeBayerSlurryPage();
  if (basic) {
    // The basic layout needs a solid source, so the first is set when none of the three is chosen.
    // An existing choice is kept.
    if (!OPT_SolidSource[0].value() && !OPT_SolidSource[1].value() && !OPT_SolidSource[2].value())
      OPT_SolidSource[0].setValue(true);
    SSTab.setTab(1);
  } else {
    SSTab.setTab(0);
  }
}

void SystemPropertiesForm::ArrangeBayerSlurryPage() {
  // The liquor's inputs wait for a liquor to be chosen.
  CommonControls::EnableContainerControls(*this, FRM_Liquor, false);
  const bool wasLoading = IsLoading;
  IsLoading = true;
  // These choices are fixed for a liquor slurry, and most of their controls are hidden below.
  // IsLoading is set meanwhile, so that handlers testing it do not react to the changes.
  OPT_SlurryCalcMethod[2].setValue(true);
  OPT_SolidMCalc[1].setValue(true);
  OPT_TermVelParam[1].setValue(true);
  OPT_VsmCalc[0].setValue(true);
  IsLoading = wasLoading;
  // Called directly once IsLoading has its former value back, so that the controls depending on
  // this choice are arranged for option 0.
  OnVsmCalcClick(0);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&FRM_CalcMethod, &OPT_SolidSource[1], &FRM_MExponent,
                                                          &OPT_TermVelParam[0], &FRM_VsmCalc, &LBL_Mus, &TXT_Mus,
                                                          &LBL_BedCb, &TXT_BedCb, &CMB_BedCbUnits,
                                                          &LBL_BedCbOptional}) {
    c->setVisible(false);
  }
  // The slurry's viscosity may be given on the Slurry Data page in place of the calculated one.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_SlurryViscosity, &TXT_SlurryViscosity,
                                                          &CMB_SlurryViscosityUnits, &CHK_SlurryViscosityOverride}) {
    c->setVisible(true);
  }
  // The unit can be changed just while the viscosity is overridden, so the combo follows the check
  // box from the start.
  CMB_SlurryViscosityUnits.setEnabled(CHK_SlurryViscosityOverride.value());
}
