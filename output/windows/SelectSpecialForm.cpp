/*
 * Runs a modal dialog that ticks pipes or junctions in two check lists by a chosen criterion and
 * hands the result back to a caller's list box. ChooseInList drives it: load, restrict to one
 * object kind, copy in the caller's ticks, show, then copy the ticks back unless the user
 * cancelled. Inside, the selection type decides which properties are offered, the property decides
 * whether a range or a value list appears, and ApplyCriterion tests the listed rows with
 * PipeMatches or JctMatches. Combo and list rows carry their meaning in item data, so positions
 * may change freely. The flag busy_ holds back property handling while combos are refilled, and
 * updating_ holds back the counts during bulk changes.
 */
#include "output/windows/SelectSpecialForm.h"

#include <algorithm>

#include "common/CBookmark.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "model/OUTPUT_Catalogue.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLists.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/LinkedPipeGroups.h"
#include "model/optimization/OptimizationNames.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "output/values/SOLVMOD_Output.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

// Doubles as the "nothing chosen" result of ChosenValue and as the item data of "None Defined".
// Being below 1 it is never a pipe index, so both link group tests fail on it.
constexpr std::int32_t kNoLinkBasis = -1;
// Values of the optimize level list.
constexpr std::int32_t kNoOptimization = 120101, kCostReportOnly = 120102, kCostInObjective = 120103;

// Model lists are used from index 1. The index is checked against the model's count and against
// the vector's size, so a stale or negative item data value gives null, which the callers treat as
// no match or skip.
CPipe* SelSpecialPipe(std::int32_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// Junction counterpart of SelSpecialPipe, with the same bounds and the same null result.
CJctCommon* SelSpecialJct(std::int32_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

// Whether a junction lets flow through in the model (closed junctions do not).
bool SelSpecialJctOpen(const CJctCommon& j) {
  // For check valves, relief valves and the default case, special condition 2 means open whatever
  // the model status is. Status is read in opposite senses: 0 is open for a check valve, but
  // nonzero is open for a relief valve. Example: type 21 with special 0 and status 0 is closed,
  // while a default type with the same values is open.
  const std::int16_t special = j.SpecialCondition();
  switch (j.JctType) {
    case 11:  // dead end
      return false;
    case 10:  // check valve
      if (special == 2) return true;
      if (special == 1) return false;
      return j.ModelStatus == 0;
    case 21:  // relief valve
      return special == 2 || j.ModelStatus != 0;
    default:
      return special == 2 || j.ModelStatus == 0 || j.ModelStatus == 6;
  }
}

// Names are numbered from 1 to count, and a count of 0 gives false. The lookup is passed in as a
// callable so that pipes and junction type objects, which have no common interface here, can share
// the loop.
bool SelSpecialHasConstraint(std::int16_t count, const std::string& name, auto nameOf) {
  for (std::int16_t i = 1; i <= count; ++i)
    if (nameOf(i) == name) return true;
  return false;
}

// The data goes to the index that addItem returns, not to the last row: in a sorted combo the new
// entry can land anywhere.
void SelSpecialAddProperty(ui::ComboBox& combo, const std::string& text, std::int32_t data) {
  combo.setItemData(combo.addItem(text), data);
}

}  // namespace

// The control arrays are indexed by object type, 1 for junctions and 2 for pipes, and the layout
// and handlers below rely on this.
SelectSpecialForm::SelectSpecialForm(ui::Backend& backend) : ui::Form(backend, "SelectSpecialForm", "Select Special") {
  using ui::lay::Buttons;
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  // Element 0 has no object type to stand for, so it is dropped. The remaining indices 1 and 2 go
  // unchanged to ApplyCriterion.
  BTN_Select.unload(0);
  BTN_Deselect.unload(0);
  // Sorting means that the first row need not be the first one added: "Pipe Linking" ends up ahead
  // of "Pipe Material" although it is added after it. Code must therefore identify a property by
  // its item data.
  CMB_SubSelectionType.sorted = true;
  LBL_Comment.wordWrap = true;
  LBL_Comment.setForeColor(ui::kBlue);
  for (ui::ListBox* list : {&LST_ShowPipes, &LST_ShowJcts}) {
    list->style = ui::ListStyle::CheckBoxes;
    list->multiSelect = ui::MultiSelect::Simple;
  }
  OPT_DisplayPipes[0].toolTip = "Show All Pipes";
  OPT_DisplayPipes[1].toolTip = "Only Show Pipes Currently Selected";
  OPT_DisplayJcts[0].toolTip = "Show All Junctions";
  OPT_DisplayJcts[1].toolTip = "Only Show Junctions Currently Selected";
  // Set before the Click handlers are attached further down, so these starting values cannot run
  // OnDisplayOption.
  OPT_DisplayPipes[0].setValue(true);
  OPT_DisplayJcts[0].setValue(true);
  TXT_From.move(0, 0, 1200, 300);
  TXT_To.move(0, 0, 1200, 300);

  FRA_ShowPipes.setLayout(Column({Row({OPT_DisplayPipes[0], OPT_DisplayPipes[1], Stretch()}),
                                  ui::Layout(LST_ShowPipes).minWidth(3900).grow(), LBL_PipeCount,
                                  Row({BTN_SelectPipes[0], BTN_SelectPipes[1], BTN_SelectPipes[2], Stretch()})}));
  FRA_ShowJcts.setLayout(Column({Row({OPT_DisplayJcts[0], OPT_DisplayJcts[1], Stretch()}),
                                 ui::Layout(LST_ShowJcts).minWidth(3900).grow(), LBL_JctCount,
                                 Row({BTN_SelectJcts[0], BTN_SelectJcts[1], BTN_SelectJcts[2], Stretch()})}));
  setLayout(Column({
      ui::lay::Grid({{LBL_SelectionType, ui::Layout(CMB_SelectionType).minWidth(4200)},
                     {LBL_SubSelectionType, ui::Layout(CMB_SubSelectionType).minWidth(4200)}}),
      Row({LBL_Range, LBL_From, ui::Layout(TXT_From).minWidth(1200), LBL_To, ui::Layout(TXT_To).minWidth(1200),
           ui::Layout(CMB_Units).minWidth(2400), Stretch()}),
      ui::Layout(LBL_Comment).minWidth(8000),
      Row({BTN_Select[2], BTN_Deselect[2], Stretch(), BTN_Select[1], BTN_Deselect[1]}),
      Row({ui::Layout(FRA_ShowPipes).grow(), ui::Layout(FRA_ShowJcts).grow()}).grow(),
      Buttons({BTN_OK, BTN_Cancel, BTN_Help}),
  }));

  keyPreview = true;
  Load = [this] { OnLoad(); };
  Activate = [this] {
    LST_ShowPipes.setListIndex(-1);
    LST_ShowJcts.setListIndex(-1);
    UpdateCount(true);
    UpdateCount(false);
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // Only an unload from code goes through, which is what ChooseInList does at its end. Other ways
  // of closing become a cancelled hide, because ChooseInList still reads Cancelled from this
  // window after the modal show returns.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    // Closing from the title bar leaves the caller's selection as it was.
    cancel = true;
    Cancelled = true;
    hide();
  };
  // Handled keys are set to 0 so that they are not processed further as ordinary input.
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    } else if (key == ui::Key::F1) {
      key = 0;
      BTN_Help.Click();
    }
  };
  CMB_SelectionType.Click = [this] { OnSelectionTypeClick(); };
  // While OnSelectionTypeClick refills this combo, busy_ is set and clicks are ignored; otherwise
  // the property handling could run on a half-filled list.
  CMB_SubSelectionType.Click = [this] {
    if (!busy_) OnPropertyClick();
  };
  BTN_Select.Click = [this](int i) { ApplyCriterion(static_cast<std::int16_t>(i), true); };
  BTN_Deselect.Click = [this](int i) { ApplyCriterion(static_cast<std::int16_t>(i), false); };
  BTN_SelectPipes.Click = [this](int i) { OnListCommand(true, i); };
  BTN_SelectJcts.Click = [this](int i) { OnListCommand(false, i); };
  OPT_DisplayPipes.Click = [this](int i) { OnDisplayOption(true, i); };
  OPT_DisplayJcts.Click = [this](int i) { OnDisplayOption(false, i); };
  // Bulk changes set updating_ and count once at their end instead of once per row.
  LST_ShowPipes.Click = [this] {
    if (!updating_) UpdateCount(true);
  };
  LST_ShowJcts.Click = [this] {
    if (!updating_) UpdateCount(false);
  };
  // OK just hides: the ticks stay in the list box, where ChooseInList picks them up, and Cancelled
  // is left alone.
  BTN_OK.Click = [this] { hide(); };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(545); };
}

// Offers the criteria that the current model can answer: output properties need shown results, and
// bookmarks and groups need at least one entry. The pipe and junction lists are not filled here
// but in SetAllowOnlyObjType, which has to run after the load.
void SelectSpecialForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  ui::ComboBox& c = CMB_SelectionType;
  c.clear();
  const bool results = COMPDATA::OutputControl.ResultsShown;
  SelSpecialAddProperty(c, "Selected On Workspace", kSelectedOnWorkspace);
  SelSpecialAddProperty(c, "Closed In Model", kClosedInModel);
  SelSpecialAddProperty(c, "Special Conditions Set", kSpecialConditions);
  SelSpecialAddProperty(c, "Number Range", kNumberRange);
  SelSpecialAddProperty(c, "Junction Type", kJunctionType);
  SelSpecialAddProperty(c, "Pipe Input Properties", kPipeInput);
  if (results) {
    SelSpecialAddProperty(c, "Pipe Output Properties", kPipeOutput);
    SelSpecialAddProperty(c, "Junction Output Properties", kJunctionOutput);
  }
  SelSpecialAddProperty(c, "Optimization Parameters", kOptimization);
  if (COMPDATA::Bookmarks.NumBookmarks() > 0) SelSpecialAddProperty(c, "Set As Bookmarks", kBookmarks);
  if (COMPDATA::GroupManager.NumGroups() > 0) SelSpecialAddProperty(c, "Groups", kGroups);
  c.setListIndex(0);
  UpdateCount(true);
  UpdateCount(false);
}

// Restricts the dialog to one object kind: 0 allows both, 1 junctions, 2 pipes; other values are
// ignored. Call it after load, since OnLoad rebuilds the type combo and would bring back the entry
// removed here. allowOnly_ is set first because EnableSelectButtons reads it.
void SelectSpecialForm::SetAllowOnlyObjType(std::int16_t objType) {
  if (objType < 0 || objType > 2) return;
  allowOnly_ = objType;
  switch (objType) {
    case 0:
      EnableSelectButtons(true, true);
      FillObjectList(true);
      FillObjectList(false);
      break;
    case 2: {
      EnableSelectButtons(true, false);
      FillObjectList(true);
      CommonControls::EnableContainerControls(*this, FRA_ShowJcts, false);
      const int item = CommonControls::FindComboIndexByItemData(CMB_SelectionType, kJunctionType);
      if (item >= 0) {
        // Remembered before the removal, since afterwards the combo's index no longer tells
        // whether the removed entry was the chosen one. If it was, the first remaining type takes
        // its place.
        const bool wasChosen = CMB_SelectionType.listIndex() == item;
        CMB_SelectionType.removeItem(item);
        if (wasChosen && CMB_SelectionType.listCount() > 0) CMB_SelectionType.setListIndex(0);
      }
      break;
    }
    case 1:
      EnableSelectButtons(false, true);
      FillObjectList(false);
      CommonControls::EnableContainerControls(*this, FRA_ShowPipes, false);
      break;
    default:
      break;
  }
  // The chosen type may allow fewer buttons than the object kind does.
  if (CMB_SelectionType.listIndex() >= 0) OnSelectionTypeClick();
}

// The arguments say what the current criterion can be applied to, and allowOnly_ can narrow that
// but not widen it. Example: with allowOnly_ 2, a criterion asking for (true, true) still leaves
// the junction buttons disabled.
void SelectSpecialForm::EnableSelectButtons(bool pipes, bool junctions) {
  pipes = pipes && allowOnly_ != 1;
  junctions = junctions && allowOnly_ != 2;
  BTN_Select[2].setEnabled(pipes);
  BTN_Deselect[2].setEnabled(pipes);
  BTN_Select[1].setEnabled(junctions);
  BTN_Deselect[1].setEnabled(junctions);
}

// Refills one list from the model. It does not carry the ticks over; a caller that needs them must
// save them first, as OnDisplayOption does.
void SelectSpecialForm::FillObjectList(bool pipes) {
  updating_ = true;
  if (pipes) PIPEMod::FillPipeList(LST_ShowPipes, false, false);
  else Junction::FillJctListBox(LST_ShowJcts, 0);
  updating_ = false;
  UpdateCount(pipes);
}

// Passes three numbers to the caption: ticked rows, listed rows and objects in the model. The last
// two differ once unticked rows have been removed from the list.
void SelectSpecialForm::UpdateCount(bool pipes) {
  const ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
  const std::int32_t total = pipes ? GLOBAL::NumPipes : GLOBAL::NumJcts;
  (pipes ? LBL_PipeCount : LBL_JctCount)
      .setCaption(WORKMOD::GetListCountCaption(list.selCount(), list.listCount(), total, "Selected:"));
}

// Gives the chosen type's item data, or -1 when no row is chosen; callers test for a negative
// value before they go on.
std::int32_t SelectSpecialForm::ChosenType() const {
  const int i = CMB_SelectionType.listIndex();
  return i >= 0 ? CMB_SelectionType.itemData(i) : -1;
}

std::int32_t SelectSpecialForm::ChosenProperty() const {
  const int i = CMB_SubSelectionType.listIndex();
  return i >= 0 ? CMB_SubSelectionType.itemData(i) : -1;
}

// The meaning depends on the property: a link status code, an optimization level code, a pipe
// index or a set number. With no row chosen the result is -1, which matches none of the cases that
// PipeMatches and JctMatches test.
std::int32_t SelectSpecialForm::ChosenValue() const {
  const int i = CMB_Units.listIndex();
  return i >= 0 ? CMB_Units.itemData(i) : kNoLinkBasis;
}

// Shows the two bounds, with the unit combo for quantities that may have units. Both boxes are
// emptied so that bounds typed for one property are not applied to the next. Focus is moved only
// if the box is visible and enabled at that moment.
void SelectSpecialForm::ShowRange(bool withUnits) {
  LBL_Range.setCaption("Range:");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_Range, &LBL_From, &TXT_From, &LBL_To, &TXT_To})
    c->setVisible(true);
  CMB_Units.setVisible(withUnits);
  TXT_From.setText("");
  TXT_To.setText("");
  if (TXT_From.effectivelyVisible() && TXT_From.effectivelyEnabled()) TXT_From.setFocus();
}

// Turns the range row into a single list: the bounds disappear and CMB_Units, used for units
// elsewhere, holds the values to choose from. Fill the combo before the call, because its first
// row is selected here.
void SelectSpecialForm::ShowValueList(const std::string& label) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_From, &TXT_From, &LBL_To, &TXT_To}) c->setVisible(false);
  LBL_Range.setCaption(label);
  LBL_Range.setVisible(true);
  CMB_Units.setVisible(true);
  if (CMB_Units.listCount() > 0) CMB_Units.setListIndex(0);
  if (CMB_Units.effectivelyVisible() && CMB_Units.effectivelyEnabled()) CMB_Units.setFocus();
}

// Rebuilds the lower controls for a new selection type. It also runs from SetAllowOnlyObjType, so
// it must give the same result when repeated for an unchanged type.
void SelectSpecialForm::OnSelectionTypeClick() {
  // Everything optional is hidden first, and the chosen type then shows just what it needs. This
  // keeps a range or value list of the former type from staying on screen.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_Range, &LBL_From, &TXT_From, &LBL_To, &TXT_To, &CMB_Units,
                                                            &LBL_SubSelectionType, &CMB_SubSelectionType})
    c->setVisible(false);
  const std::int32_t type = ChosenType();
  if (type < 0) {
    BTN_Select[1].setEnabled(false);
    BTN_Select[2].setEnabled(false);
    BTN_Deselect[1].setEnabled(false);
    BTN_Deselect[2].setEnabled(false);
    LBL_Comment.setCaption("");
    return;
  }
  // Starts with both kinds enabled; types that concern one kind narrow this in their case below.
  EnableSelectButtons(true, true);
  auto showProperties = [this](const std::string& label) {
    LBL_SubSelectionType.setCaption(label);
    LBL_SubSelectionType.setVisible(true);
    CMB_SubSelectionType.setVisible(true);
  };
  // Held until the combo is complete and cleared before its first row is selected, since that
  // selection has to reach OnPropertyClick.
  busy_ = true;
  ui::ComboBox& props = CMB_SubSelectionType;
  props.clear();
  std::string comment;
  switch (type) {
    case kSelectedOnWorkspace:
      comment = "Chooses objects which are currently selected (highlighted) on the Workspace.";
      break;
    case kClosedInModel:
      comment = "Chooses objects which are closed in the model.";
      break;
    case kSpecialConditions:
      comment = "Chooses objects which have Special Conditions set on the Workspace.";
      break;
    case kNumberRange:
      comment = "Chooses objects within the number range sepecified in the From and To text boxes.";
      break;
    case kBookmarks:
      comment = "Chooses objects which are currently listed as bookmarks.";
      break;
    case kJunctionType:
      showProperties("Junction Type:");
      Junction::FillJctTypeCombo(props, true);
      EnableSelectButtons(false, true);
      comment = "Chooses junction of the type selected in the Junction Type list.";
      break;
    case kGroups:
      showProperties("Group Name:");
      COMPDATA::GroupManager.FillGroupNameList(props, 0);
      comment = "Chooses pipes and junctions which are included in the group selected.";
      break;
    case kPipeInput:
      showProperties("Pipe Property:");
      SelSpecialAddProperty(props, "Pipe Inner Diameter", kPipeDiameter);
      SelSpecialAddProperty(props, "Pipe Length", kPipeLength);
      SelSpecialAddProperty(props, "Pipe Material", kPipeMaterial);
      SelSpecialAddProperty(props, "Pipe Linking", kPipeLinking);
      EnableSelectButtons(true, false);
      break;
    case kPipeOutput:
    case kJunctionOutput: {
      const bool pipes = type == kPipeOutput;
      showProperties(pipes ? "Pipe Property:" : "Junction Property:");
      const std::int32_t kind = pipes ? OUTPUT::kPipeTable : OUTPUT::kJunctionTable;
      // The Selected marks of the output parameters serve here as "already listed" marks, so they
      // are cleared first. With ids 5, 7, 5 in the chosen list, the second 5 finds its mark set
      // and is skipped, leaving two entries.
      OUTPUT::ClearSelectedParams(kind);
      if (const OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind)) {
        for (std::int16_t i = 1; i <= list->Count() && static_cast<std::size_t>(i) < list->Params.size(); ++i) {
          const std::int32_t id = list->Params[static_cast<std::size_t>(i)];
          COutputParam* param = OUTPUT::FindOutputParam(kind, id);
          // Unknown ids and repeats are skipped, and so are parameters with text output only,
          // which have no number to compare with a range.
          if (!param || param->TextOnlyOutput || param->Selected) continue;
          param->Selected = true;
          SelSpecialAddProperty(props, param->OutputCtrlName, id);
        }
      }
      EnableSelectButtons(pipes, !pipes);
      break;
    }
    case kOptimization:
      showProperties("Opt. Parameters:");
      SelSpecialAddProperty(props, "Optimize Level", kOptimizeLevel);
      SelSpecialAddProperty(props, "Pipe Link Groups", kLinkGroups);
      SelSpecialAddProperty(props, "Pipe Link Groups (no Dependent Design Case)", kLinkGroupsNoDependent);
      // Here and in the tests that follow, a kind of set is offered only if at least one is
      // defined, so its value list will not come up empty.
      if (Optimization::PipeConstraints.NumConstraintSets() > 0)
        SelSpecialAddProperty(props, "Pipe Constraint Sets", kPipeConstraintSets);
      if (Optimization::PumpConstraints.NumConstraintSets() > 0)
        SelSpecialAddProperty(props, "Pump Constraint Sets", kPumpConstraintSets);
      if (Optimization::ControlValveConstraints.NumConstraintSets() > 0)
        SelSpecialAddProperty(props, "Control Valve Constraint Sets", kControlValveConstraintSets);
      if (Optimization::GeneralJctConstraints.NumConstraintSets() > 0)
        SelSpecialAddProperty(props, "General Junction Constraint Sets", kGeneralJctConstraintSets);
      if (Optimization::NumPipeSizeSets > 0) SelSpecialAddProperty(props, "Pipe Range Sets", kPipeRangeSets);
      break;
    default:
      break;
  }
  LBL_Comment.setCaption(comment);
  busy_ = false;
  // visible() tells whether the case above called showProperties. Types without a property combo
  // need no second step, apart from the number range, which shows its bounds without units.
  if (CMB_SubSelectionType.visible()) {
    if (props.listCount() > 0) props.setListIndex(0);  // runs the property's own handling
    if (props.effectivelyEnabled()) props.setFocus();
  } else if (type == kNumberRange) {
    ShowRange(false);
  }
}

// Second step after the type: fills CMB_Units with units or values for the chosen property.
// Junction types and groups match no branch, because the property alone completes their criterion.
void SelectSpecialForm::OnPropertyClick() {
  const std::int32_t type = ChosenType();
  const std::int32_t property = ChosenProperty();
  if (property < 0) return;
  ui::ComboBox& values = CMB_Units;
  if (type == kPipeInput) {
    values.clear();
    switch (property) {
      case kPipeDiameter:
      case kPipeLength:
        // The chosen unit is the one in which the bounds are read: PipeMatches converts a pipe's
        // own value to it before comparing.
        Units::FillUnitsList(values, property == kPipeDiameter ? 10 : 0);
        ShowRange(true);
        LBL_Comment.setCaption(property == kPipeDiameter
                                   ? "Chooses pipes within the diameter range sepecified in the From and To text boxes."
                                   : "Chooses pipes within the length range sepecified in the From and To text boxes.");
        break;
      case kPipeMaterial:
        PIPEMod::FillMaterialCombo(values, true, true);
        ShowValueList("Material:");
        break;
      case kPipeLinking:
        // The numbers are codes of this dialog, not values of LinkData. PipeMatches translates
        // them: code 1, for example, tests for a LinkData of -1.
        for (const auto& [text, data] : {std::pair<const char*, int>{"No Linking", 0}, {"Link Basis", 1},
                                         {"Linked to Another Pipe", 2}, {"Dependent Design Link", 3}})
          SelSpecialAddProperty(values, text, data);
        ShowValueList("Link Status:");
        LBL_Comment.setCaption("Chooses pipes with the linking status selected.");
        break;
      default:
        break;
    }
  } else if (type == kPipeOutput || type == kJunctionOutput) {
    const bool pipes = type == kPipeOutput;
    const COutputParam* param = OUTPUT::FindOutputParam(pipes ? OUTPUT::kPipeTable : OUTPUT::kJunctionTable, property);
    values.clear();
    // For a parameter without units the combo stays empty, and ApplyCriterion then asks for the
    // values with "None" as the unit.
    if (param && param->UsesUnits && param->UnitType >= 0) Units::FillUnitsList(values, param->UnitType);
    ShowRange(true);
    LBL_Comment.setCaption(std::string(pipes ? "Chooses pipes" : "Chooses junctions") +
                           " within the range sepecified in the From and To text boxes for " +
                           (param ? param->Description : std::string()));
  } else if (type == kOptimization) {
    values.clear();
    std::string label, comment;
    // Most optimization properties concern pipes, so that is the default. Optimize level adds
    // junctions, and the pump, valve and general sets switch to junctions alone.
    bool pipes = true, junctions = false;
    // The set number is stored as item data, but PipeMatches and JctMatches compare the name shown
    // in the combo, so the text must stay exactly the set's name.
    auto addSets = [&values](const CConstraintManager& manager) {
      for (std::int16_t s = 1; s <= manager.NumConstraintSets(); ++s)
        SelSpecialAddProperty(values, manager.ConstraintSet(s)->SetName, s);
    };
    switch (property) {
      case kOptimizeLevel:
        label = "Optimize Level:";
        SelSpecialAddProperty(values, "No Optimization", kNoOptimization);
        SelSpecialAddProperty(values, Optimization::GetPipeOptimizationTypeName(2), kCostReportOnly);
        SelSpecialAddProperty(values, Optimization::GetPipeOptimizationTypeName(3), kCostInObjective);
        junctions = true;
        comment = "Chooses objects with the optimization level selected.";
        break;
      case kLinkGroups:
      case kLinkGroupsNoDependent:
        label = "Link Basis:";
        // Collects the basis pipes as model indices, used from element 1. An index that does not
        // lead to a pipe gets no row. The item data is the pipe's index, which can differ from the
        // number shown in the text.
        Optimization::GetLinkedPipeGroups(numLinkBases_, linkBases_);
        for (std::int16_t i = 1; i <= numLinkBases_ && static_cast<std::size_t>(i) < linkBases_.size(); ++i)
          if (const CPipe* pipe = SelSpecialPipe(linkBases_[static_cast<std::size_t>(i)]))
            SelSpecialAddProperty(values, pipe->NumberAndName(false, 3, false), linkBases_[static_cast<std::size_t>(i)]);
        // Without a basis pipe there is nothing to select by. A placeholder row explains this, and
        // with pipes and junctions both false the select buttons are disabled.
        if (values.listCount() == 0) {
          SelSpecialAddProperty(values, "None Defined", kNoLinkBasis);
          pipes = false;
        }
        comment = property == kLinkGroups
                      ? "Chooses all pipes that are linked to the selected link basis pipe, including the basis pipe."
                      : "Chooses all pipes that are linked to the selected link basis pipe, including the basis pipe. "
                        "Pipes linked as a Dependenant Design Case link are not selected.";
        break;
      case kPipeConstraintSets:
        label = "Constraint Set:";
        addSets(Optimization::PipeConstraints);
        comment = "Chooses all pipes that use the selected pipe constraint set.";
        break;
      case kPumpConstraintSets:
        label = "Constraint Set:";
        addSets(Optimization::PumpConstraints);
        pipes = false, junctions = true;
        comment = "Chooses all pump that use the selected pump constraint set.";
        break;
      case kControlValveConstraintSets:
        label = "Constraint Set:";
        addSets(Optimization::ControlValveConstraints);
        pipes = false, junctions = true;
        comment = "Chooses all control valves that use the selected constraint set.";
        break;
      case kGeneralJctConstraintSets:
        label = "Constraint Set:";
        addSets(Optimization::GeneralJctConstraints);
        pipes = false, junctions = true;
        comment = "Chooses all junctions that use the selected general junction constraint set.";
        break;
      case kPipeRangeSets:
        label = "Range Set:";
        for (std::int16_t s = 1; s <= Optimization::NumPipeSizeSets &&
                                 static_cast<std::size_t>(s) < Optimization::PipeSizeSets.size();
             ++s)
          SelSpecialAddProperty(values, Optimization::PipeSizeSets[static_cast<std::size_t>(s)].Name, s);
        comment = "Chooses all pipes that use the selected pipe size range set.";
        break;
      default:
        return;
    }
    // Needed because the type alone enabled both kinds; the property now decides which of them
    // applies.
    EnableSelectButtons(pipes, junctions);
    ShowValueList(label);
    LBL_Comment.setCaption(comment);
  }
}

// Ticks or unticks the rows that meet the criterion and leaves the others as they are, so criteria
// can be combined. Example: select the length range 10 to 50, then deselect "Closed In Model", and
// the open pipes of that range remain ticked along with those ticked earlier.
void SelectSpecialForm::ApplyCriterion(std::int16_t objType, bool select) {
  if (objType != 1 && objType != 2) return;
  const std::int32_t type = ChosenType();
  if (type < 0) return;
  // Groups are numbered from 1, so a missing choice (-1) is turned away here before it can be used
  // as a group number.
  if (type == kGroups && ChosenProperty() < 1) return;
  ui::HourglassGuard hourglass(backend().services());
  const bool pipes = objType == 2;
  ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;

  // The bounds go into members that PipeMatches and JctMatches read, so they must be parsed before
  // the loop. Object numbers are compared as integers, measured quantities as decimal values.
  if (type == kNumberRange) {
    fromNumber_ = CommonNumbers::ParseIntegerValue(TXT_From.text());
    toNumber_ = CommonNumbers::ParseIntegerValue(TXT_To.text());
  } else {
    from_ = CommonNumbers::ParseSingleValue(TXT_From.text());
    to_ = CommonNumbers::ParseSingleValue(TXT_To.text());
  }
  // Output values are fetched once for the whole model rather than per row. The vector stays empty
  // when the buttons' object kind does not fit the type, and the matchers then return false.
  std::vector<double> values;
  if (type == kPipeOutput || type == kJunctionOutput) {
    const std::string units = CMB_Units.listIndex() >= 0 ? CMB_Units.text() : std::string("None");
    const auto id = static_cast<std::int16_t>(ChosenProperty());
    if (type == kPipeOutput && pipes) {
      // One element more than there are pipes, because values are looked up by the model index
      // starting at 1: 12 pipes need 13 elements, with element 0 unused.
      values.assign(static_cast<std::size_t>(std::max<std::int32_t>(0, GLOBAL::NumPipes)) + 1, 0.0);
      SOLVMOD::GetPipeOutputValues(values, id, units, 0, false, true, -1, true, SOLVMOD::kRequesterOutput);
    } else if (type == kJunctionOutput && !pipes) {
      values.assign(static_cast<std::size_t>(std::max<std::int32_t>(0, GLOBAL::NumJcts)) + 1, 0.0);
      SOLVMOD::GetJunctionOutputValues(values, id, units, 0, true, -1, true, SOLVMOD::kRequesterOutput);
    }
  }

  list.setVisible(false);
  updating_ = true;
  for (int i = 0; i < list.listCount(); ++i) {
    // The row number is no substitute for the model index: after "Only Show Pipes Currently
    // Selected", row 0 may hold pipe index 7.
    const std::int32_t index = list.itemData(i);
    if (pipes ? PipeMatches(type, index, values) : JctMatches(type, index, values)) list.setSelected(i, select);
  }
  updating_ = false;
  list.setListIndex(-1);
  list.setVisible(true);
  UpdateCount(pipes);
}

// Tests one pipe against the criterion on screen. It reads the property and value combos itself
// but expects the bounds and output values to be prepared by ApplyCriterion. A null pipe, a
// junction criterion or an unknown property gives false.
bool SelectSpecialForm::PipeMatches(std::int32_t type, std::int32_t pipeIndex, const std::vector<double>& values) {
  const CPipe* pipe = SelSpecialPipe(pipeIndex);
  if (!pipe) return false;
  // Both bounds are included, so 10 to 10 finds exactly 10. A lower bound above the upper one,
  // such as 20 to 10, matches nothing.
  auto inRange = [this](double v) { return from_ <= v && v <= to_; };
  const std::int32_t property = ChosenProperty();
  switch (type) {
    case kSelectedOnWorkspace: return pipe->Selected;
    case kClosedInModel: return pipe->ModelStatus != 0;
    case kSpecialConditions: return pipe->SpecialCondition() > 0;
    // Compares the pipe's own number, not its index in the model: the pipe at index 3 may carry
    // number 120.
    case kNumberRange: return fromNumber_ <= pipe->Number() && pipe->Number() <= toNumber_;
    case kJunctionType: return false;
    case kBookmarks: return COMPDATA::Bookmarks.GetBookmarkIndex(pipe->Number(), CBookmark::kPipe) >= 1;
    case kGroups:
      return COMPDATA::GroupManager.GetObjIndexInGroup(static_cast<std::int16_t>(property), 2, pipe->Number(), true) != 0;
    case kPipeOutput:
      // The size test also covers an empty vector.
      return static_cast<std::size_t>(pipeIndex) < values.size() && inRange(values[static_cast<std::size_t>(pipeIndex)]);
    case kJunctionOutput: return false;
    case kPipeInput: {
      switch (property) {
        case kPipeDiameter:
        case kPipeLength: {
          const bool diameter = property == kPipeDiameter;
          const std::string& own = diameter ? pipe->IDUnits() : pipe->LengthUnits();
          // A dimension without a unit cannot be converted, so the pipe does not match, whatever
          // the range.
          if (!CommonStrings::IsTextSpecified(own)) return false;
          // Single precision throughout, as the values are kept.
          const float feet = (diameter ? pipe->ID() : pipe->LengthTotal()) * Units::LengthToFeetFactor(own);
          const float shown = feet * Units::FeetToLengthFactor(CMB_Units.text());
          return inRange(shown);
        }
        case kPipeMaterial: {
          // "(Unspecified)" stands for a pipe without a material.
          const std::string name = ChosenValue() == 0 ? std::string("None") : CMB_Units.text();
          return pipe->Material == name;
        }
        case kPipeLinking:
          // LinkData is 0 for no link, -1 for a basis pipe and positive for a linked pipe;
          // OptimizeFlag 1 separates dependent links from the other linked pipes. Example:
          // LinkData 40 with OptimizeFlag 0 answers to code 2, with OptimizeFlag 1 to code 3.
          switch (ChosenValue()) {
            case 0: return pipe->LinkData() == 0;
            case 1: return pipe->LinkData() == -1;
            case 2: return pipe->LinkData() > 0 && pipe->OptimizeFlag != 1;
            case 3: return pipe->LinkData() > 0 && pipe->OptimizeFlag == 1;
            default: return false;
          }
        default:
          return false;
      }
    }
    case kOptimization: {
      const std::string name = CMB_Units.text();
      switch (property) {
        case kOptimizeLevel:
          // The first two levels are plain flag values, while the cost objective level is left to
          // the pipe's own test instead of a single flag value.
          switch (ChosenValue()) {
            case kNoOptimization: return pipe->OptimizeFlag == 0;
            case kCostReportOnly: return pipe->OptimizeFlag == 2;
            case kCostInObjective: return pipe->IsPipeDiscreteOrDependent();
            default: return false;
          }
        // Compares model indices: the pipe's ultimate link pipe must be the chosen basis. The
        // check for at least 1 keeps "None Defined" from matching a negative result.
        case kLinkGroups: {
          const std::int32_t basis = ChosenValue();
          return basis >= 1 && pipe->GetUltimateLinkPipeIndex(true) == basis;
        }
        // Works with pipe numbers, unlike the case above. If the chosen basis has index 4 and
        // number 40, this case fetches pipe 4 and accepts pipes with LinkData 40 and pipe 40
        // itself.
        case kLinkGroupsNoDependent: {
          const CPipe* basis = SelSpecialPipe(ChosenValue());
          return basis && (pipe->LinkData() == basis->Number() || pipe->Number() == basis->Number());
        }
        case kPipeConstraintSets:
          return SelSpecialHasConstraint(pipe->NumConstraints(), name,
                                         [pipe](std::int16_t i) { return pipe->ConstraintName(i); });
        case kPipeRangeSets: return pipe->PipeSizeRangeName() == name;
        default: return false;
      }
    }
    default:
      return false;
  }
}

// Junction counterpart of PipeMatches, with the same dependence on ApplyCriterion. Pipe criteria
// end in the default case and give false.
bool SelectSpecialForm::JctMatches(std::int32_t type, std::int32_t jctIndex, const std::vector<double>& values) {
  const CJctCommon* jct = SelSpecialJct(jctIndex);
  if (!jct) return false;
  const std::int32_t property = ChosenProperty();
  switch (type) {
    case kSelectedOnWorkspace: return jct->Selected;
    case kClosedInModel: return !SelSpecialJctOpen(*jct);
    case kSpecialConditions: return jct->SpecialCondition() > 0;
    case kNumberRange: return fromNumber_ <= jct->Number() && jct->Number() <= toNumber_;
    case kJunctionType:
      // Property 0 stands for the whole range of types 1 to 27; another value must equal the
      // junction's type.
      return property == 0 ? jct->JctType >= 1 && jct->JctType <= 27 : jct->JctType == property;
    case kBookmarks: return COMPDATA::Bookmarks.GetBookmarkIndex(jct->Number(), CBookmark::kJunction) >= 1;
    case kGroups:
      return COMPDATA::GroupManager.GetObjIndexInGroup(static_cast<std::int16_t>(property), 1, jct->Number(), true) != 0;
    case kJunctionOutput:
      return static_cast<std::size_t>(jctIndex) < values.size() && from_ <= values[static_cast<std::size_t>(jctIndex)] &&
             values[static_cast<std::size_t>(jctIndex)] <= to_;
    case kOptimization: {
      const std::string name = CMB_Units.text();
      const CJctType* typeObject = jct->SpecificJunctionType();
      // Constraint names belong to the specific type object. Where a junction has none, the result
      // is false and nothing is dereferenced.
      auto usesSet = [&name, typeObject]() {
        return typeObject && SelSpecialHasConstraint(typeObject->NumConstraints(), name,
                                                     [typeObject](std::int16_t i) { return typeObject->ConstraintName(i); });
      };
      switch (property) {
        case kOptimizeLevel: {
          const std::int32_t level = jct->JctOptimizationLevel();
          switch (ChosenValue()) {
            case kNoOptimization: return level <= 0;
            case kCostReportOnly: return level == 2;
            case kCostInObjective: return level == 3;
            default: return false;
          }
        }
        // The junction type is tested as well as the name, so a pump set and a control valve set
        // that share a name are not confused.
        case kPumpConstraintSets: return jct->JctType == 17 && usesSet();
        case kControlValveConstraintSets: return jct->JctType == 9 && usesSet();
        case kGeneralJctConstraintSets: return typeObject && typeObject->JctHasConstraints && usesSet();
        default: return false;
      }
    }
    default:
      return false;
  }
}

// Command 0 ticks the listed rows, 1 unticks them and other values invert them. With rows 1 and 3
// of three ticked, inverting leaves just row 2. Rows removed from the list are not touched.
void SelectSpecialForm::OnListCommand(bool pipes, int command) {
  ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
  list.setVisible(false);
  updating_ = true;
  for (int i = 0; i < list.listCount(); ++i) list.setSelected(i, command == 0 ? true : command == 1 ? false : !list.selected(i));
  updating_ = false;
  list.setListIndex(-1);
  list.setVisible(true);
  UpdateCount(pipes);
}

// Option 1 removes the unticked rows; the other option lists the whole model again. Example: of
// pipes 1 to 5, 2 and 4 are ticked, and option 1 leaves those two. If 4 is then unticked, going
// back lists five rows with 2 ticked.
void SelectSpecialForm::OnDisplayOption(bool pipes, int option) {
  ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
  updating_ = true;
  if (option == 1) {
    CommonControls::RemoveUnselectedListItems(list);
  } else if (!busy_ && (pipes ? GLOBAL::NumPipes : GLOBAL::NumJcts) > 0) {
    // Taken before the refill replaces the rows. Model indices are saved rather than row numbers,
    // since the rows move when the full list returns.
    const std::vector<std::int32_t> chosen = SelectedItemData(list);
    if (pipes) PIPEMod::FillPipeList(list, false, false);
    else Junction::FillJctListBox(list, 0);
    PresetList(list, chosen);
  }
  updating_ = false;
  list.setListIndex(-1);
  UpdateCount(pipes);
}

// Sets the rows both ways: those whose item data is in indices are ticked, the others unticked.
// Indices without a row are ignored, and an empty vector clears the list.
void SelectSpecialForm::PresetList(ui::ListBox& list, const std::vector<std::int32_t>& indices) {
  for (int i = 0; i < list.listCount(); ++i)
    list.setSelected(i, std::find(indices.begin(), indices.end(), list.itemData(i)) != indices.end());
  list.setListIndex(-1);
}

std::vector<std::int32_t> SelectSpecialForm::SelectedItemData(const ui::ListBox& list) {
  std::vector<std::int32_t> chosen;
  for (int i = 0; i < list.listCount(); ++i)
    if (list.selected(i)) chosen.push_back(list.itemData(i));
  return chosen;
}

// Lets the user edit the ticks of the caller's list, whose item data must hold the same model
// indices as this dialog's list. Returns true if the choice was taken over; after a cancel, or for
// an object type other than 1 or 2, the list is left unchanged and the result is false.
bool SelectSpecialForm::ChooseInList(ui::Form& owner, std::int16_t objType, ui::ListBox& list) {
  if (objType != 1 && objType != 2) return false;
  SelectSpecialForm window(owner.backend());
  ui::ListBox& special = objType == 2 ? window.LST_ShowPipes : window.LST_ShowJcts;
  {
    // The inner block ends the hourglass before the dialog is shown and waits for the user.
    ui::HourglassGuard hourglass(owner.backend().services());
    // The order matters: load builds the type combo, SetAllowOnlyObjType adjusts it and fills the
    // list, and only then are there rows for PresetList to tick.
    window.load();
    window.SetAllowOnlyObjType(objType);
    PresetList(special, SelectedItemData(list));
  }
  window.show(ui::Modal, &owner);
  const bool taken = !window.Cancelled;
  if (taken) {
    list.setVisible(false);
    for (int i = 0; i < special.listCount(); ++i) {
      // Rows are paired by model index because the two lists may differ in order and length. An
      // object that the caller does not list is skipped.
      const int own = CommonControls::FindListIndexByItemData(list, special.itemData(i));
      if (own >= 0) list.setSelected(own, special.selected(i));
    }
    list.setListIndex(-1);
    list.setVisible(true);
  }
  // Done last, since Cancelled and the ticks are read from the hidden window. This unload comes
  // from code, so QueryUnload lets it pass.
  window.unload();
  window.release();
  return taken;
}
