// The pipe window's Optimization page: whether the pipe is sized by the optimizer and priced in
// the cost report, the pipe size range set it may take its sizes from (which then restricts the
// material, size and type lists), its link to other pipes, its constraint sets and the cost
// databases that price it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/WORKMOD_Model.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/LinkedPipeGroups.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "windows/pipe/PipeForm.h"
#include "windows/pipe/PipeFormFields.h"

using PipeFormFields::SameText;

// These hooks are static and empty until something assigns them. A handler here tests its hook
// before calling it and shows the NotBuilt message when it is empty, because calling an empty
// std::function throws.
std::function<void(ui::Form&, const std::string&)> PipeForm::OpenPipeOptimizationWindow;
std::function<void(ui::Form&)> PipeForm::OpenOptimizationSummaryWindow;
std::function<void(ui::Form&)> PipeForm::OpenPipeCostApplicationWindow;

namespace {

// These values are the indexes of the OPT_Linking buttons, so they must keep the order of that
// control array. They are not what the pipe stores: SaveOptimizationPage turns them into
// OptimizeFlag and LinkData.
constexpr int kNoLink = 0, kLinkBasis = 1, kLinkToPipe = 2, kDependent = 3;
// This caption also serves as state. While FRM_Size shows it, the material, size and type lists
// are the restricted ones, and both ClearOptimizationChoice and LoadPipeRangeMaterials compare
// against it to decide whether the full lists must be brought back.
constexpr const char* kRangeCaption = "Size  (From Optimization Size Range)";

// Returns the index of the first button that is on, or -1 when none is. Callers rely on -1 to tell
// "nothing chosen" from option 0. The exists test skips gaps in the control array.
int Chosen(ui::ControlArray<ui::OptionButton>& options) {
  for (int i = options.lbound(); i <= options.ubound(); ++i)
    if (options.exists(i) && options[i].value()) return i;
  return -1;
}

// The pipe number of a link combo's selection (0 when none).
std::int16_t SelectedPipeNumber(const ui::ComboBox& combo) {
  const int i = combo.listIndex();
  if (i < 0) return 0;
  // An entry starts with the pipe number, followed by a blank and other text, so "12 Feed line"
  // gives 12. Without a blank, find returns npos and substr takes the whole text.
  const std::string text = combo.list(i);
  return static_cast<std::int16_t>(CommonNumbers::ParseLongValue(text.substr(0, text.find(' '))));
}

// Compares parsed numbers rather than whole texts, so the words after the number do not matter. On
// false the selection is untouched, and ShowOptimizationPage then falls back to the no-link
// option.
bool SelectPipeNumber(ui::ComboBox& combo, std::int16_t number) {
  for (int i = 0; i < combo.listCount(); ++i) {
    const std::string text = combo.list(i);
    if (CommonNumbers::ParseLongValue(text.substr(0, text.find(' '))) == number) {
      combo.setListIndex(i);
      return true;
    }
  }
  return false;
}

void NotBuilt() { COMMON::ShowMessageBox(CMainWindow::kNotBuiltText, COMMON::kMsgInformation); }

}  // namespace

// Returns null when the pipe is not optimized, no row is selected or the name has no valid index;
// index 0 counts as invalid. The pointer refers into the PipeSizeSets vector, so it must not be
// kept across anything that adds or removes sets.
const Optimization::PipeSizeRangeSet* PipeForm::SelectedRangeSet() {
  if (!OPT_Optimize[1].value()) return nullptr;
  const int i = LST_SizeRanges.listIndex();
  if (i < 0) return nullptr;
  const std::int16_t index = Optimization::GetPipeSizeRangeIndex(LST_SizeRanges.list(i));
  if (index < 1 || static_cast<std::size_t>(index) >= Optimization::PipeSizeSets.size()) return nullptr;
  return &Optimization::PipeSizeSets[static_cast<std::size_t>(index)];
}

void PipeForm::ClearOptimizationChoice() {
  // Both flags are saved and put back rather than simply cleared, so a caller that has already
  // raised them keeps its protection. While updatingOptimization_ is set,
  // UpdateOptimizationControls returns at once and nothing is saved halfway through the reset.
  const bool was = updatingOptimization_, wasLoading = Loading;
  updatingOptimization_ = Loading = true;
  CommonControls::ClearOptionButtons(OPT_Optimize);
  OPT_Optimize[0].setValue(true);
  for (int k = 0; k < LST_Constraints.listCount(); ++k) LST_Constraints.setSelected(k, false);
  LST_SizeRanges.setListIndex(-1);
  // The material list is refilled just when it is a restricted one. Refilling a full list would
  // needlessly disturb the current material and the friction values that follow from it.
  if (FRM_Size.caption() == kRangeCaption) {
    PIPEMod::FillMaterialCombo(CMB_Material, true, false);
    FRM_Size.setCaption("Size");
  }
  Loading = wasLoading;
  updatingOptimization_ = was;
}

// Shows the stored pipe in three steps: fill the lists, select in them what the pipe names, then
// let UpdateOptimizationControls work out what is enabled. The lists must come first, because
// selections are found by text or pipe number among their entries.
void PipeForm::ShowOptimizationPage() {
  const CPipe& pipe = *FormPipeObj;
  const bool was = updatingOptimization_;
  updatingOptimization_ = true;
  CommonControls::ClearOptionButtons(OPT_Optimize);
  OPT_Optimize[0].setValue(true);
  LST_Constraints.clear();
  Optimization::PipeConstraints.LoadConstraintList(LST_Constraints, -2);
  for (std::int16_t k = 1; k <= pipe.NumConstraints(); ++k) {
    // Stored constraint names count from 1. A name that the list no longer holds is skipped here,
    // and it leaves the pipe at the next save, since SaveOptimizationPage rebuilds the constraints
    // from the selected rows.
    const int at = LST_Constraints.findItem(pipe.ConstraintName(k));
    if (at >= 0) LST_Constraints.setSelected(at, true);
  }
  for (int i = 0; i < 3; ++i) BTN_SelectConstraint[i].setEnabled(LST_Constraints.listCount() > 0);
  Optimization::FillPipeSizeRangeList(LST_SizeRanges);
  Optimization::FillLinkToPipeList(CMB_LinkToPipe);
  Optimization::FillDependentPipeList(CMB_LinkDependentToPipe, pipe.Number());
  CommonControls::ClearOptionButtons(OPT_Optimize);
  CommonControls::ClearOptionButtons(OPT_IncludeCost);
  CommonControls::ClearOptionButtons(OPT_Linking);
  CHK_ZeroInitialCost.setValue(0);
  const auto selectRange = [&] {
    if (CommonStrings::IsTextSpecified(pipe.PipeSizeRangeName())) {
      const int at = LST_SizeRanges.findItem(pipe.PipeSizeRangeName());
      if (at >= 0) LST_SizeRanges.setListIndex(at);
    }
  };
  // The Pipe Model lists of the chosen range set. Opening the window changes no stored data: a
  // pipe whose material, size and type are not in its set keeps the whole library until the user
  // picks the range set again.
  const auto loadRangeMaterials = [&] {
    const Optimization::PipeSizeRangeSet* set = SelectedRangeSet();
    if (!set || !SameText(set->MaterialName, pipe.Material)) return;
    // A set whose Kind is not 0 passes on the material name alone. A set of Kind 0 needs one entry
    // that matches both size and type; a size from one entry and a type from another do not count.
    const bool inSet = set->Kind != 0 || std::any_of(set->Sizes.begin(), set->Sizes.end(), [&](const Optimization::PipeSizeEntry& e) {
                         return SameText(e.SizeName, pipe.Size) && SameText(e.TypeName, pipe.MaterialType);
                       });
    if (inSet) LoadPipeRangeMaterials();
  };
  // The flag packs two choices. 1 is optimized with cost option 0 (a dependent pipe), 5 is
  // optimized with cost option 2, 2 is not optimized with cost option 1, and other values mean not
  // optimized with cost option 0. SaveOptimizationPage writes the same codes, so the two must
  // change together.
  switch (pipe.OptimizeFlag) {
    case 1:
      OPT_Optimize[1].setValue(true);
      OPT_IncludeCost[0].setValue(true);
      selectRange();
      loadRangeMaterials();
      // The linked pipe must still exist and be offered by the combo. If either test fails, the
      // page shows no link, and a later save then stores flag 5 with link 0 instead of flag 1.
      if (pipe.LinkData() > 0 && WORKMOD::GetPipeIndex(pipe.LinkData()) > 0 &&
          SelectPipeNumber(CMB_LinkDependentToPipe, pipe.LinkData()))
        OPT_Linking[kDependent].setValue(true);
      else
        OPT_Linking[kNoLink].setValue(true);
      break;
    case 5:
      OPT_Optimize[1].setValue(true);
      OPT_IncludeCost[2].setValue(true);
      selectRange();
      loadRangeMaterials();
      // LinkData of -1 marks this pipe as the basis of a link group, a positive value is the
      // number of the pipe it follows, and 0 is no link.
      if (pipe.LinkData() == -1) {
        OPT_Linking[kLinkBasis].setValue(true);
      } else if (pipe.LinkData() > 0 && WORKMOD::GetPipeIndex(pipe.LinkData()) > 0 &&
                 SelectPipeNumber(CMB_LinkToPipe, pipe.LinkData())) {
        OPT_Linking[kLinkToPipe].setValue(true);
      } else {
        OPT_Linking[kNoLink].setValue(true);
      }
      CHK_ZeroInitialCost.setValue(pipe.ZeroCostIfOptIsInitial ? 1 : 0);
      break;
    case 2:
      OPT_Optimize[0].setValue(true);
      OPT_IncludeCost[1].setValue(true);
      break;
    default:
      OPT_Optimize[0].setValue(true);
      OPT_IncludeCost[0].setValue(true);
      break;
  }
  // The flag has to be put back before the next call, which would otherwise return without setting
  // any control. If the caller had raised it already, the update stays suppressed.
  updatingOptimization_ = was;
  UpdateOptimizationControls();
  PIPEMod::ListPipeCostDatabases(LST_CostsInfo, pipe);
  RefreshOptimizationTab();
}

void PipeForm::SaveOptimizationPage() {
  CPipe& pipe = *FormPipeObj;
  pipe.ClearConstraints();
  for (int k = 0; k < LST_Constraints.listCount(); ++k)
    if (LST_Constraints.selected(k)) pipe.AddConstraint(LST_Constraints.list(k));
  // Everything is first reset to "no range, no link, no zero cost", and each branch below then
  // sets just what applies to it. This keeps values of an earlier choice from surviving, for
  // example a link on a pipe that is no longer optimized.
  pipe.SetPipeSizeRangeName("None");
  pipe.SetLinkData(0);
  pipe.ZeroCostIfOptIsInitial = false;
  const int cost = Chosen(OPT_IncludeCost);
  if (!OPT_Optimize[1].value()) {
    pipe.OptimizeFlag = cost == 1 ? 2 : 0;
    return;
  }
  const int range = LST_SizeRanges.listIndex();
  if (range >= 0) pipe.SetPipeSizeRangeName(LST_SizeRanges.list(range));
  const int link = Chosen(OPT_Linking);
  // A dependent pipe keeps its range name but leaves with the zero-cost choice off. With nothing
  // selected in the combo, SelectedPipeNumber gives 0, which reads back as no link.
  if (link == kDependent) {
    pipe.OptimizeFlag = 1;
    pipe.SetLinkData(SelectedPipeNumber(CMB_LinkDependentToPipe));
    return;
  }
  pipe.OptimizeFlag = 5;
  // With "12 Feed line" selected under kLinkToPipe this stores 12; kLinkBasis stores -1, and no
  // link stores 0.
  pipe.SetLinkData(link == kLinkBasis ? -1 : link == kLinkToPipe ? SelectedPipeNumber(CMB_LinkToPipe) : 0);
  pipe.ZeroCostIfOptIsInitial = CHK_ZeroInitialCost.value() == 1;
}

// Brings the page into a consistent state after any change. It settles the linking and cost
// options, saves them to the form's pipe, then sets the range list and the restricted lists. The
// guard stops the clicks raised by its own setValue calls from starting it again.
void PipeForm::UpdateOptimizationControls() {
  if (updatingOptimization_) return;
  updatingOptimization_ = true;
  const bool optimize = OPT_Optimize[1].value();
  // Leaves one cost option enabled and turns it on, since the linking choice dictates it for an
  // optimized pipe. The value test avoids setting a button that is on already.
  const auto chooseOnly = [this](int option) {
    for (int i = 0; i < 3; ++i) OPT_IncludeCost[i].setEnabled(i == option);
    if (!OPT_IncludeCost[option].value()) OPT_IncludeCost[option].setValue(true);
  };
  if (!optimize) {
    OPT_IncludeCost[0].setEnabled(true);
    OPT_IncludeCost[1].setEnabled(true);
    // When optimization is switched off, a pipe that had option 2 moves to option 1 and is saved
    // with flag 2. With no option chosen at all it gets option 0 and flag 0.
    const bool objective = OPT_IncludeCost[2].value();
    OPT_IncludeCost[2].setEnabled(false);
    if (!OPT_IncludeCost[0].value() && !OPT_IncludeCost[1].value()) OPT_IncludeCost[objective ? 1 : 0].setValue(true);
    for (int i = 0; i < 4; ++i) OPT_Linking[i].setEnabled(false);
    CMB_LinkToPipe.setEnabled(false);
    CMB_LinkDependentToPipe.setEnabled(false);
  } else {
    for (int i = 0; i < 4; ++i) OPT_Linking[i].setEnabled(true);
    if (Chosen(OPT_Linking) < 0) OPT_Linking[kNoLink].setValue(true);
    // Without dependent design the dependent choice is withdrawn and replaced by no link. This
    // happens before link is read below, so the pipe then gets cost option 2 like any unlinked
    // pipe.
    if (!Optimization::OptControl.DependentDesign) {
      OPT_Linking[kDependent].setEnabled(false);
      CMB_LinkDependentToPipe.setEnabled(false);
      if (OPT_Linking[kDependent].value()) OPT_Linking[kNoLink].setValue(true);
    }
    const int link = Chosen(OPT_Linking);
    if (link == kNoLink || link == kLinkBasis) {
      CMB_LinkToPipe.setEnabled(false);
      CMB_LinkDependentToPipe.setEnabled(false);
      chooseOnly(2);
    } else if (link == kLinkToPipe) {
      CMB_LinkToPipe.setEnabled(true);
      CMB_LinkDependentToPipe.setEnabled(false);
      chooseOnly(2);
    } else if (link == kDependent) {
      CMB_LinkToPipe.setEnabled(false);
      CMB_LinkDependentToPipe.setEnabled(true);
      chooseOnly(0);
    }
  }
  UpdateCostControls();
  // While the window is loading, the controls must not be written back over the stored pipe.
  // Otherwise the save comes before the cost list, which is built from the pipe object and would
  // show the previous choice.
  if (!Loading) {
    SaveOptimizationPage();
    PIPEMod::ListPipeCostDatabases(LST_CostsInfo, *FormPipeObj);
  }
  const int link = Chosen(OPT_Linking);
  // This comes after UpdateCostControls, which enables the range list for every optimized pipe.
  // Here the list is disabled again for pipes that are linked to, or depend on, another pipe.
  const bool ranges = optimize && (link == kNoLink || link == kLinkBasis || link < 0);
  LBL_SizeRanges.setEnabled(ranges);
  LST_SizeRanges.setEnabled(ranges);
  updatingOptimization_ = false;
  if (!Loading) {
    // A single range set is selected for the user when none is chosen. In the other cases
    // LoadPipeRangeMaterials runs directly, which also restores the full lists when optimization
    // has just been turned off.
    if (ranges && LST_SizeRanges.listCount() == 1 && LST_SizeRanges.listIndex() < 0) LST_SizeRanges.setListIndex(0);
    else LoadPipeRangeMaterials();
  }
}

// The cost controls need ObjectiveCategory 10. An optimized pipe needs nothing more, while another
// pipe must also have a cost option above 0: in category 10, option 1 enables them and option 0
// does not.
void PipeForm::UpdateCostControls() {
  const bool money = Optimization::OptControl.ObjectiveCategory == 10;
  const int cost = Chosen(OPT_IncludeCost);
  const auto costControls = [this](bool on) {
    LBL_CostsInfo.setEnabled(on);
    LST_CostsInfo.setEnabled(on);
    BTN_SetPipeCost.setEnabled(on);
  };
  if (OPT_Optimize[1].value()) {
    costControls(money);
    LBL_SizeRanges.setEnabled(true);
    LST_SizeRanges.setEnabled(true);
    CHK_ZeroInitialCost.setEnabled(cost > 0);
    return;
  }
  // With no cost option chosen yet, the controls keep the state they have.
  if (cost < 0) return;
  costControls(cost > 0 && money);
  LBL_SizeRanges.setEnabled(false);
  LST_SizeRanges.setEnabled(false);
  CHK_ZeroInitialCost.setEnabled(false);
}

void PipeForm::OnLinkingClick(int index) {
  if (index == kNoLink || index == kLinkBasis) {
    CMB_LinkToPipe.setEnabled(false);
    CMB_LinkDependentToPipe.setEnabled(false);
    LBL_SizeRanges.setEnabled(true);
    LST_SizeRanges.setEnabled(true);
  } else {
    ui::ComboBox& on = index == kLinkToPipe ? CMB_LinkToPipe : CMB_LinkDependentToPipe;
    ui::ComboBox& off = index == kLinkToPipe ? CMB_LinkDependentToPipe : CMB_LinkToPipe;
    on.setEnabled(true);
    off.setEnabled(false);
    LBL_SizeRanges.setEnabled(false);
    LST_SizeRanges.setEnabled(false);
    // The first pipe is offered when none is chosen; a pipe the user or the file chose stays,
    // so that trying another linking option and coming back keeps the link OK will store.
    if (!Loading && on.listCount() > 0 && on.listIndex() < 0) on.setListIndex(0);
  }
  // Runs after the combo has its selection, because it saves the page. Before that, a newly chosen
  // link would be stored with pipe number 0.
  UpdateOptimizationControls();
  RefreshOptimizationTab();
}

// A linked pipe cannot pick a range set itself, as its list is disabled, so it takes the set of
// the pipe it links to. If that pipe names no set, or one missing from the list, the present
// selection stays.
void PipeForm::OnLinkToPipeClick() {
  const std::int16_t index = WORKMOD::GetPipeIndex(SelectedPipeNumber(CMB_LinkToPipe));
  if (index <= 0 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size() || !GLOBAL::PipeList[index]) return;
  const std::string& range = GLOBAL::PipeList[static_cast<std::size_t>(index)]->PipeSizeRangeName();
  if (!CommonStrings::IsTextSpecified(range)) return;
  const int at = LST_SizeRanges.findItem(range);
  if (at >= 0) LST_SizeRanges.setListIndex(at);
}

void PipeForm::RefreshOptimizationTab() {
  std::int16_t selected = 0;
  for (int k = 0; k < LST_Constraints.listCount(); ++k)
    if (LST_Constraints.selected(k)) ++selected;
  Junction::SetOptimizationTabIcon(TAB_Specs, static_cast<std::int16_t>(OPT_Optimize[1].value() ? 1 : 0),
                                   static_cast<std::int16_t>(Chosen(OPT_IncludeCost)), selected);
}

void PipeForm::OnConstraintsClick() {
  if (!OpenPipeOptimizationWindow) return NotBuilt();
  // The range set and constraints are remembered by name, because both lists are refilled after
  // the window closes and row numbers may then mean other entries.
  const int before = LST_SizeRanges.listIndex();
  const std::string chosen = before >= 0 ? LST_SizeRanges.list(before) : std::string();
  std::vector<std::string> constraints;
  for (int k = 0; k < LST_Constraints.listCount(); ++k)
    if (LST_Constraints.selected(k)) constraints.push_back(LST_Constraints.list(k));
  OpenPipeOptimizationWindow(*this, chosen);
  Optimization::FillPipeSizeRangeList(LST_SizeRanges);
  if (chosen.empty()) {
    if (LST_SizeRanges.listCount() == 1) LST_SizeRanges.setListIndex(0);
  } else {
    const int at = LST_SizeRanges.findItem(chosen);
    // The message is given when other sets remain but the chosen name is gone. If the list is now
    // empty, no message appears and the selection is simply missing.
    if (at >= 0) LST_SizeRanges.setListIndex(at);
    else if (LST_SizeRanges.listCount() > 0)
      COMMON::ShowMessageBox("Pipe size range " + chosen +
                                 " was deleted. No size range data is currently specified for this pipe.",
                             COMMON::kMsgInformation);
  }
  LST_Constraints.clear();
  Optimization::PipeConstraints.LoadConstraintList(LST_Constraints, -2);
  for (const std::string& name : constraints) {
    const int at = LST_Constraints.findItem(name);
    if (at >= 0) LST_Constraints.setSelected(at, true);
  }
  for (int i = 0; i < 3; ++i) BTN_SelectConstraint[i].setEnabled(LST_Constraints.listCount() > 0);
  RefreshOptimizationTab();
}

void PipeForm::OnSetPipeCostClick() {
  if (!OpenPipeCostApplicationWindow) return NotBuilt();
  if (GLOBAL::PipeList.empty()) GLOBAL::PipeList.resize(1);
  // Slot 0 of PipeList is the scratch pipe through which the cost window exchanges data. It is
  // replaced by a fresh temporary unless the form is working on index 0, where the existing object
  // stays and is created below just if it is missing.
  if (CurrentPipeIndex > 0) {
    GLOBAL::PipeList[0] = std::make_unique<CPipe>();
    GLOBAL::PipeList[0]->ThisIsATempObj = true;
  }
  // The page is saved first so that the copy in slot 0 carries the choices now on screen. After
  // the window closes, the same copy mode 2 brings the result back into the form's pipe.
  SaveOptimizationPage();
  if (!GLOBAL::PipeList[0]) GLOBAL::PipeList[0] = std::make_unique<CPipe>();
  GLOBAL::PipeList[0]->CopyMeFrom(*FormPipeObj, 2);
  OpenPipeCostApplicationWindow(*this);
  FormPipeObj->CopyMeFrom(*GLOBAL::PipeList[0], 2);
  PIPEMod::ListPipeCostDatabases(LST_CostsInfo, *FormPipeObj);
}

// Switches the material, size and type lists between the range set and the whole library, keeping
// the user's choice when the new lists still hold it. With no set selected and full lists already
// showing, it does nothing.
void PipeForm::LoadPipeRangeMaterials() {
  const Optimization::PipeSizeRangeSet* set = SelectedRangeSet();
  const bool restricted = FRM_Size.caption() == kRangeCaption;
  if (!set && !restricted) return;
  // These texts must be read before the refill below, which empties or replaces the selections
  // they come from.
  const std::string material = CMB_Material.text(), size = CMB_Size.text(), type = CMB_Type.text();
  // The diameter and duct boxes with their units, shown again when the same type is chosen.
  struct Dimension {
    ui::TextBox& box;
    ui::ComboBox& units;
    std::string text, unit;
  };
  Dimension dimensions[] = {{TXT_InnerDiameter, CMB_InnerDiameterUnits, TXT_InnerDiameter.text(), CMB_InnerDiameterUnits.text()},
                            {TXT_NonCylinder1, CMB_NonCylinder1Units, TXT_NonCylinder1.text(), CMB_NonCylinder1Units.text()},
                            {TXT_NonCylinder2, CMB_NonCylinder2Units, TXT_NonCylinder2.text(), CMB_NonCylinder2Units.text()}};
  // The friction frame as it stands: refilling the material list sets it to the material's.
  const int frictionOption = OPT_FrictionDatabase[1].value() ? 1 : 0;
  const std::string dataSet = CMB_FrictionDatabase.text(), model = CMB_FrictionType.text(), value = TXT_Friction.text(),
                    units = CMB_FrictionUnits.text();
  const bool was = Loading;
  Loading = true;
  if (set) {
    CMB_Material.clear();
    for (std::size_t m = 1; m < COMPDATA::PipeMaterials.size(); ++m)
      if (COMPDATA::PipeMaterials[m] && COMPDATA::PipeMaterials[m]->Name() == set->MaterialName)
        CMB_Material.setItemData(CMB_Material.addItem(set->MaterialName), static_cast<std::int32_t>(m));
  } else {
    PIPEMod::FillMaterialCombo(CMB_Material, true, false);
  }
  // Loading goes back to the caller's value before the picks, so those selections are handled as
  // ordinary ones unless the caller is loading itself.
  Loading = was;
  // Selects an entry of exactly that text; false when the list lacks it.
  const auto pick = [](ui::ComboBox& combo, const std::string& text) {
    const int at = combo.findItem(text);
    if (at >= 0) combo.setListIndex(at);
    return at >= 0;
  };
  // The type by its text, else by its schedule word (an "STD ..." type takes the list's "STD ..." one).
  const auto pickType = [&] {
    if (pick(CMB_Type, type)) return true;
    const std::string schedule = PIPEMod::GetScheduleBaseName(type);
    for (int i = 0; i < CMB_Type.listCount(); ++i)
      if (PIPEMod::IsSameScheduleName(schedule, CMB_Type.list(i))) {
        CMB_Type.setListIndex(i);
        return true;
      }
    return false;
  };
  // Each pick is tried just when the one before it succeeded: a size is meaningful for its
  // material, and a type for its size.
  const bool haveMaterial = pick(CMB_Material, material);
  const bool haveSize = haveMaterial && pick(CMB_Size, size);
  const bool haveType = haveSize && pickType();
  if (set && set->Kind == 0 && !set->Sizes.empty() && (!haveMaterial || !haveSize || !haveType)) {
    // Half the entries, rounded up: the middle entry of an odd count.
    const std::size_t middle = std::max<std::size_t>(1, (set->Sizes.size() + 1) / 2);
    // Sizes counts from 0, hence the -1. Five entries give (5 + 1) / 2 = 3 and use Sizes[2]; four
    // give 2 and use Sizes[1].
    const Optimization::PipeSizeEntry& entry = set->Sizes[middle - 1];
    if (CMB_Material.listCount() > 0) CMB_Material.setListIndex(0);
    // Blanked before the size is picked, so the former diameter cannot stay beside the new choice
    // if the entry's size is not in the list.
    TXT_InnerDiameter.setText("");
    pick(CMB_Size, entry.SizeName);
    pick(CMB_Type, entry.TypeName);
  }
  FRM_Size.setCaption(set ? kRangeCaption : "Size");
  // The friction frame is restored just when the same material, size and type came back. After a
  // change, the values that belong to the new material must stand.
  if (CMB_Material.text() == material && CMB_Size.text() == size && CMB_Type.text() == type) {
    RestoreFrictionFrame(frictionOption, dataSet, model, value, units);
    if (!set) {
      Loading = true;
      for (Dimension& d : dimensions) {
        // If the former unit is not offered, the whole dimension is skipped, because its number
        // would be wrong under another unit. Otherwise the text is written last, so that nothing
        // the unit selection does to the box remains.
        if (d.units.findItem(d.unit) < 0) continue;
        d.units.setListIndex(d.units.findItem(d.unit));
        d.units.tag = d.unit;
        d.box.setText(d.text);
      }
      Loading = was;
    }
  }
}

void PipeForm::RestoreFrictionFrame(int option, const std::string& dataSet, const std::string& model, const std::string& value,
                                    const std::string& units) {
  // An option that is already on gets its click raised by hand, so the frame is set up for it in
  // either case before the lists below are searched.
  if (OPT_FrictionDatabase[option].value()) OPT_FrictionDatabase.Click(option);
  else OPT_FrictionDatabase[option].setValue(true);
  const auto pick = [](ui::ComboBox& combo, const std::string& text) {
    const int at = combo.findItem(text);
    if (at >= 0) combo.setListIndex(at);
  };
  // Option 1 takes its values from a named data set, so the set and units are enough. Option 0 has
  // a typed value, which is written after the model and units so that their selection cannot
  // replace it.
  if (OPT_FrictionDatabase[1].value()) {
    pick(CMB_FrictionDatabase, dataSet);
    pick(CMB_FrictionUnits, units);
  } else {
    pick(CMB_FrictionType, model);
    pick(CMB_FrictionUnits, units);
    TXT_Friction.setText(value);
  }
}
