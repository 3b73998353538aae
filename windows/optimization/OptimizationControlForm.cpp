/*
 * Lets the user edit the search control record and the objective record in one modal window,
 * either as the full optimization control or as plain cost settings. Opening follows a fixed
 * order: the mode is set, loading fills the unit lists and keeps a copy of both global records, a
 * Show method moves the records into the controls, and then the window is shown. Filling the
 * controls and clicking them run the same handlers, which refill dependent lists and switch fields
 * on or off. OK writes the controls into the global records. Default, Recall and the parent copy
 * also touch those records while the window is open, so Cancel and closing the window put the kept
 * copies back.
 */
#include "windows/optimization/OptimizationControlForm.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/GRAPHICS_Clear.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/OptimizationNames.h"
#include "optimization/OptimizationOutput.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "windows/optimization/AdvancedOptControlForm.h"

namespace {

constexpr int kHelpTopic = 2506;
constexpr ui::Color kHighlightColor = 0x00FFFF00;
const char* const kDatabaseEnergyText =
    "Set costs in 'Energy Cost Databases' and enable them using the Database Manager.";
const char* const kFixedEnergyText =
    "Only this fixed energy cost set here will be used. All Energy Cost settings in the Database Manager will be "
    "ignored.";

// The optimization level of each optimization type option, and the option of a level.
constexpr std::int16_t kLevels[4] = {0, 2, 4, 5};
// The search starts at 1 because option 0 is also the answer for a level that is not listed: level
// 4 gives option 2, level 5 gives option 3, and level 1 or 3 gives option 0.
int OptionOfLevel(std::int16_t level) {
  for (int i = 1; i < 4; ++i)
    if (kLevels[i] == level) return i;
  return 0;
}

// The -1 stands for no option being set. Callers compare with a definite index or, like
// SaveControlData, turn a negative result into 0 before using it as an array index.
int SelectedIndex(ui::ControlArray<ui::OptionButton>& options) {
  return CommonControls::GetSelectedOptionIndex(options, -1);
}

std::string NumberText(float value) { return CommonStrings::VariantToText(value); }

// A unit that is not in the list leaves the selection as it was instead of clearing it.
void SelectUnit(ui::ComboBox& combo, const std::string& unit) {
  const int index = combo.findItem(unit);
  if (index >= 0) combo.setListIndex(index);
}

// No scenario manager or no active scenario counts as the base scenario too, so the parent copy is
// not offered then.
bool InBaseScenario() {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  CScenario* scenario = manager ? manager->ActiveScenario() : nullptr;
  return scenario == nullptr || scenario->Parent.empty();
}

}  // namespace

// Builds the layout and wires the handlers without reading the records; that waits for OnLoad and
// the Show methods. Since the handlers are in place by then, filling the controls can run them.
OptimizationControlForm::OptimizationControlForm(ui::Backend& backend)
    : Form(backend, "OptimizationControlForm", "Optimization Control") {
  // The form sees keys before the focused control does, which the shortcuts in OnKeyDown depend
  // on.
  keyPreview = true;
  using namespace ui::lay;
  // Several cost kinds can be chosen together in this list, while LST_ObjectivesExclusive holds a
  // single choice; reading and selecting items treat the two lists differently for that reason.
  LST_Objectives.multiSelect = ui::MultiSelect::Simple;
  LBL_EnergyExplanation.wordWrap = true;
  FRM_Optimize.setLayout(Column({OPT_Optimize[0], OPT_Optimize[1], OPT_Optimize[2], OPT_Optimize[3],
                                 CHK_DependentDesignCase}));
  // The method list is filled only once a search is chosen: it is as wide as its longest method
  // from the first opening on, so that the method chosen reads whole then as later.
  ui::Twips methodWidth = 0;
  // Methods 1 to 9 are the two groups that FillMethodList offers, 1 to 4 and 5 to 9, so the width
  // fits whichever group is shown later.
  for (std::int16_t m = 1; m <= 9; ++m)
    methodWidth = std::max(methodWidth, textWidth(Optimization::GetOptimizationMethodName(m, false)));
  // Room for the drop-down arrow beside the text.
  methodWidth += 480;
  FRM_Parameters.setLayout(Column({Row({OPT_Strategy[0], OPT_Strategy[1]}),
                                   Row({LBL_OptimizationMethod, ui::Layout(CMB_OptimizationMethod).minWidth(methodWidth).grow()}),
                                   Row({BTN_Default, BTN_Advanced, Stretch()}),
                                   Row({BTN_RecallDefault, BTN_SaveAsDefaults, Stretch()})}));
  FRM_Objective.setLayout(Column({Row({OPT_Objective[0], OPT_Objective[1], Stretch()}), CMB_ObjectiveType,
                                  ui::Layout(LST_Objectives).grow(), ui::Layout(LST_ObjectivesExclusive).grow()}));
  FRM_SystemLife.setLayout(Grid({{LBL_Life, TXT_Life, Skip(), CMB_SystemLifeUnits},
                                 {LBL_InterestRate, TXT_InterestRate, LBL_Percent0, Skip()},
                                 {LBL_InflationRate, TXT_InflationRate, LBL_Percent1, Skip()},
                                 {LBL_RatePer, Skip(), Skip(), CMB_RatePerPeriod},
                                 {LBL_MaxInitialCost, TXT_MaxInitialCost, Skip(), CMB_MaxInitialCostUnits}}));
  FRM_EnergyCost.setLayout(Column({OPT_EnergyCostSource[0], OPT_EnergyCostSource[1],
                                   ui::Layout(LBL_EnergyExplanation).minWidth(4200),
                                   Grid({{LBL_EnergyCost, TXT_EnergyCost, CMB_EnergyMonetaryUnit},
                                         {LBL_EnergyPer, Skip(), CMB_EnergyCostPerUnits}})}));
  setLayout(Column({Row({ui::Layout(FRM_Optimize).grow(), ui::Layout(FRM_Parameters).grow()}),
                    Row({ui::Layout(FRM_Objective).grow(), Column({FRM_SystemLife, FRM_EnergyCost})}).grow(),
                    CHK_AlwaysWarn, Buttons({BTN_SameAsParent, BTN_OK, BTN_Cancel, BTN_Help})}));

  // The copy commands of the parent scenario's settings: the menu of Same As Parent.
  ui::Band& band = ABR_Local.addBand("Same As Parent", ui::BandType::Popup);
  // Tools 1 to 6 and 8 copy the part of that number, 7 every part; 9 is offered only with the
  // cost settings.
  const char* const tools[] = {"Optimization Type", "Methods and Limits", "Objective Data",
                               "System Life", "Interest/Inflation Rate", "Maximum Initial Cost",
                               "All Data", "Energy Costs", "Cost Definitions"};
  // Tool ids are one above the array index, so index 0 gets id 1 and index 8 gets id 9.
  // CopyFromParent and the layout code go by these ids, so reordering the captions changes what a
  // command copies.
  for (int i = 0; i < 9; ++i) {
    ABR_Local.addTool(i + 1, tools[i]);
    band.tools.push_back(i + 1);
  }
  // The bar itself stays hidden; its band appears as a popup under BTN_SameAsParent.
  ABR_Local.setVisible(false);

  Load = [this] { OnLoad(); };
  // The highlight preference is global and can change while another window is active, so the
  // colours are worked out again on each activation.
  Activate = [this] {
    ColourFields();
    EnableMaxInitialCost();
  };
  OPT_Optimize.Click = [this](int i) { OnOptimizeClick(i); };
  // The clicked index is not needed, because FillMethodList reads the chosen strategy from the
  // buttons.
  OPT_Strategy.Click = [this](int) { FillMethodList(); };
  CMB_ObjectiveType.Click = [this] { OnObjectiveTypeClick(); };
  LST_Objectives.Click = [this] {
    ColourFields();
    EnableMaxInitialCost();
  };
  OPT_EnergyCostSource.Click = [this](int i) { OnEnergySourceClick(i); };
  // The lower limit of 0 is itself allowed here, and there is no upper limit.
  TXT_Life.LostFocus = [this] {
    bool error = false;
    CommonControls::ValidateNumericEntry(TXT_Life, "System Life", 0.0f, CommonControls::kLimitAllowed, 0.0f,
                                         CommonControls::kNoMaximum, error, false);
  };
  // Here 0 is an excluded limit, which matches SaveObjectiveSettings: a cost that is not above 0
  // is stored as no limit.
  TXT_MaxInitialCost.LostFocus = [this] {
    bool error = false;
    CommonControls::ValidateNumericEntry(TXT_MaxInitialCost, "Max Initial Cost", 0.0f, CommonControls::kLimitExcluded,
                                         0.0f, CommonControls::kNoMaximum, error, false);
  };
  BTN_Default.Click = [this] { OnDefault(); };
  BTN_Advanced.Click = [this] { OnAdvanced(); };
  BTN_RecallDefault.Click = [this] { OnRecall(); };
  BTN_SaveAsDefaults.Click = [this] { OnSaveAsDefaults(); };
  // The menu opens at the lower left corner of the button: with a top of 300 and a height of 400
  // it appears at 700.
  BTN_SameAsParent.Click = [this] {
    if (BTN_SameAsParent.enabled())
      CommonControls::ShowPopupMenuAtPoint(*this, ABR_Local, BTN_SameAsParent.left(),
                                           BTN_SameAsParent.top() + BTN_SameAsParent.height(), 0);
  };
  ABR_Local.Click = [this](ui::Tool& tool) { CopyFromParent(tool.id); };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
  KeyDown = [this](int& key, int shift) { OnKeyDown(key, shift); };
  DblClick = [this] { ToggleHighlight(); };
  // Closing by other means than the code, such as the window's close box, acts like Cancel and
  // puts both records back. OnOk unloads from code, so what it has just stored is kept. The cancel
  // flag is left alone, so closing is not refused here.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode != ui::FromCode && loaded()) {
      Optimization::OptControl = savedOptControl_;
      Optimization::Objective = savedObjective_;
    }
    (void)cancel;
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

OptimizationControlForm::~OptimizationControlForm() = default;

// Loading must come before ShowControlData, because OnLoad fills the unit lists that the stored
// units are looked up in and takes the copies that Cancel needs. The modal show returns when the
// window is closed, and the form is destroyed at the end of this method.
void OptimizationControlForm::ShowOptimization(ui::Backend& backend, ui::Form* owner) {
  auto f = std::make_unique<OptimizationControlForm>(backend);
  f->ControlMode = 0;
  f->load();
  f->ShowControlData();
  // The cost definitions command belongs to the cost settings; CopyFromParent also ignores id 9 in
  // this mode.
  if (ui::Tool* tool = f->ABR_Local.tool(9)) tool->visible = false;
  f->show(ui::Modal, owner);
  // OK and Cancel have already unloaded the form by now, so it is unloaded here just for the case
  // that it is still loaded.
  if (f->loaded()) f->unload();
}

// Mode 1 is the cost settings, mode 2 the same reduced to energy cost. The mode must be set before
// the controls are filled, because OnObjectiveTypeClick reads it to decide which cost kinds to
// list.
void OptimizationControlForm::ShowWBH(ui::Backend& backend, ui::Form* owner, bool energyOnly) {
  auto f = std::make_unique<OptimizationControlForm>(backend);
  f->ControlMode = energyOnly ? 2 : 1;
  f->load();
  f->ShowCostSettings(energyOnly);
  f->ApplyCostSettingsLayout();
  f->show(ui::Modal, owner);
  if (f->loaded()) f->unload();
}

void OptimizationControlForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  // These copies must be taken before anything writes to the global records, as they are what
  // Cancel returns to.
  savedOptControl_ = Optimization::OptControl;
  savedObjective_ = Optimization::Objective;
  Units::FillTimeLongUnitsList(CMB_SystemLifeUnits);
  Units::FillTimeLongUnitsList(CMB_RatePerPeriod);
  Units::FillMonetaryUnitsList(CMB_EnergyMonetaryUnit);
  Units::FillMonetaryUnitsList(CMB_MaxInitialCostUnits);
  Units::FillEnergyUnitsList(CMB_EnergyCostPerUnits);
  LST_ObjectivesExclusive.setVisible(false);
  // The base scenario has no parent to copy from.
  BTN_SameAsParent.setEnabled(!InBaseScenario());
}

// Reuses the optimization controls for the cost settings. The first two type options become costs
// off and costs on, stored as cost level 0 and 2, and everything that concerns the search is
// hidden.
void OptimizationControlForm::ApplyCostSettingsLayout() {
  FRM_Parameters.setVisible(false);
  CHK_DependentDesignCase.setVisible(false);
  FRM_Optimize.setCaption("Cost Calculations");
  OPT_Optimize[0].setCaption("Do &Not Calculate Costs");
  OPT_Optimize[1].setCaption("C&alculate Costs");
  OPT_Optimize[2].setVisible(false);
  OPT_Optimize[3].setVisible(false);
  FRM_Objective.setCaption("Cost Definitions");
  OPT_Objective[0].setVisible(false);
  OPT_Objective[1].setVisible(false);
  FRM_SystemLife.setCaption("Cost Time Period");
  LBL_MaxInitialCost.setVisible(false);
  TXT_MaxInitialCost.setVisible(false);
  CMB_MaxInitialCostUnits.setVisible(false);
  setCaption("Cost Settings");
  // In the energy-only mode the warning box is cleared as well as hidden; SaveObjectiveSettings
  // stores false in this mode whatever the box holds.
  if (ControlMode == 2) {
    CHK_AlwaysWarn.setValue(0);
    CHK_AlwaysWarn.setVisible(false);
  }
  if (ui::Tool* tool = ABR_Local.tool(1)) tool->caption = "Cost Calculations";
  // Tools 2 and 6 would copy settings that are hidden here. Tool 3 goes because tool 9 takes its
  // place: CopyFromParent passes 9 on as part 3.
  for (int id : {2, 3, 6})
    if (ui::Tool* tool = ABR_Local.tool(id)) tool->visible = false;
}

// ---- filling ----

void OptimizationControlForm::FillObjectiveKinds(bool energyOnly) {
  // Kind 10 must stay the first entry, since SelectObjectiveItems and OnObjectiveTypeClick fall
  // back to index 0 and expect kind 10 there. The kind number travels as item data, so the rest of
  // the code does not depend on the wording.
  CMB_ObjectiveType.clear();
  CMB_ObjectiveType.setItemData(CMB_ObjectiveType.addItem(Optimization::GetObjectiveKindName(10)), 10);
  if (!energyOnly)
    CMB_ObjectiveType.setItemData(CMB_ObjectiveType.addItem(Optimization::GetObjectiveKindName(11)), 11);
}

// Selects the kind first, which refills the matching item list, and then marks the record's items
// in that list. The item rows do not exist until the kind has been chosen, so the two steps cannot
// be swapped.
void OptimizationControlForm::SelectObjectiveItems(std::int32_t kind, std::int16_t count,
                                                   const std::array<std::int32_t, 11>& items) {
  const int index = CommonControls::FindComboIndexByItemData(CMB_ObjectiveType, kind);
  // Going through -1 makes the next assignment a real change, so the click handler refills the
  // list even if the same kind was already selected.
  CMB_ObjectiveType.setListIndex(-1);
  // A kind that is not in the list, for instance kind 11 when just energy cost is offered, falls
  // back to the first entry.
  CMB_ObjectiveType.setListIndex(index >= 0 ? index : 0);
  ui::ListBox& list = SelectedKind() == 10 ? LST_Objectives : LST_ObjectivesExclusive;
  for (int i = 0; i < list.listCount(); ++i) {
    bool chosen = false;
    // Items are held from slot 1 on, slot 0 being unused, and the bound of 11 keeps a count that
    // is too large inside the array. With count 2 and the items 1 and 9, rows 0 and 3 of the list
    // 1, 2, 3, 9 are chosen.
    for (std::int16_t j = 1; j <= count && j < 11; ++j) chosen = chosen || items[static_cast<std::size_t>(j)] == list.itemData(i);
    // The list was just refilled by the kind's click: only the record's items are to be chosen
    // (the energy-only settings have chosen theirs already).
    if (!chosen) continue;
    if (&list == &LST_Objectives) list.setSelected(i, true);
    else list.setListIndex(i);
  }
}

// Type and strategy are set before FillMethodList because it reads both, and the method is
// selected after it because the list must exist first. This also shows the objective record again,
// so a caller that wants to keep typed entries has to save them beforehand.
void OptimizationControlForm::ShowControlData() {
  const Optimization::OptControlData& c = Optimization::OptControl;
  CommonControls::ClearOptionButtons(OPT_Optimize);
  OPT_Optimize[OptionOfLevel(c.OptimizationLevel)].setValue(true);
  CommonControls::ClearOptionButtons(OPT_Strategy);
  OPT_Strategy[c.GeneralStrategy == 1 ? 1 : 0].setValue(true);
  FillMethodList();
  const int method = CommonControls::FindComboIndexByItemData(CMB_OptimizationMethod, c.Method);
  // If the stored method is not offered for this type and strategy, the default picked by
  // FillMethodList stays.
  if (method >= 0) CMB_OptimizationMethod.setListIndex(method);
  OPT_Objective[c.MinMaxFlag == 1 ? 1 : 0].setValue(true);
  FillObjectiveKinds(false);
  SelectObjectiveItems(c.ObjectiveCategory, c.NumberOfObjectiveCostTypes, c.ObjectiveCostTypes);
  CHK_DependentDesignCase.setValue(c.DependentDesign ? 1 : 0);
  ShowObjectiveSettings(false);
  // Called directly and last, so that enabling works on the final texts, kind and energy source.
  OnOptimizeClick(OptionOfLevel(c.OptimizationLevel));
}

// Cost level 2 means that costs are calculated; any other level is shown as off.
void OptimizationControlForm::ShowCostSettings(bool energyOnly) {
  const Optimization::ObjectiveData& o = Optimization::Objective;
  CommonControls::ClearOptionButtons(OPT_Optimize);
  OPT_Optimize[o.CostLevel == 2 ? 1 : 0].setValue(true);
  FillObjectiveKinds(energyOnly);
  SelectObjectiveItems(o.CostDataType, o.NumberOfCostTypes, o.CostTypes);
  ShowObjectiveSettings(energyOnly);
  OnOptimizeClick(o.CostLevel == 2 ? 1 : 0);
}

void OptimizationControlForm::ShowObjectiveSettings(bool skipWarn) {
  const Optimization::ObjectiveData& o = Optimization::Objective;
  // The unit text decides whether a system life counts as given; without one the field is first
  // left blank.
  if (CommonStrings::IsTextSpecified(o.SystemLifeUnits)) {
    TXT_Life.setText(NumberText(o.SystemLife));
    SelectUnit(CMB_SystemLifeUnits, o.SystemLifeUnits);
  } else {
    TXT_Life.setText("");
  }
  TXT_InterestRate.setText(NumberText(o.InterestRate));
  TXT_InflationRate.setText(NumberText(o.InflationRate));
  SelectUnit(CMB_RatePerPeriod, o.RatePeriodUnits);
  TXT_MaxInitialCost.setText("");
  SelectUnit(CMB_MaxInitialCostUnits, o.MaxInitialCostUnits);
  // A value of 0 or below means no limit, so the stored -1 appears as a blank field and not as a
  // number.
  if (o.MaxInitialCost > 0.0f) TXT_MaxInitialCost.setText(NumberText(o.MaxInitialCost));
  CommonControls::ClearOptionButtons(OPT_EnergyCostSource);
  OPT_EnergyCostSource[o.EnergyCostSource == 1 ? 1 : 0].setValue(true);
  TXT_EnergyCost.setText(o.EnergyCost > 0.0f ? NumberText(o.EnergyCost) : "");
  SelectUnit(CMB_EnergyMonetaryUnit, o.EnergyCostUnits);
  SelectUnit(CMB_EnergyCostPerUnits, o.EnergyCostPerUnits);
  if (!skipWarn) CHK_AlwaysWarn.setValue(o.WarnPipeSubCosts ? 1 : 0);
}

// Rebuilds the list from the chosen type and strategy. Types 2 and 3 with strategy 0 offer methods
// 1, 3, 2 and 4 and default to 1; type 3 with strategy 1 offers 5 to 9 and defaults to 6, the
// entry at index 1. Other combinations leave the list empty.
void OptimizationControlForm::FillMethodList() {
  // The method number is remembered before the list is cleared, because the same method can sit at
  // another index afterwards.
  const std::int32_t before =
      CMB_OptimizationMethod.listIndex() >= 0 ? CMB_OptimizationMethod.itemData(CMB_OptimizationMethod.listIndex()) : -1;
  CMB_OptimizationMethod.clear();
  const int type = SelectedIndex(OPT_Optimize);
  const bool searching = type == 2 || type == 3;
  // The method number is kept as item data because the order of display differs from the
  // numbering.
  const auto add = [this](std::int16_t method) {
    CMB_OptimizationMethod.setItemData(
        CMB_OptimizationMethod.addItem(Optimization::GetOptimizationMethodName(method, false)), method);
  };
  if (SelectedIndex(OPT_Strategy) != 1) {
    if (searching) {
      for (std::int16_t m : {1, 3, 2, 4}) add(m);
      CMB_OptimizationMethod.setListIndex(0);
    }
  } else if (type == 3) {
    for (std::int16_t m : {5, 6, 7, 8, 9}) add(m);
    CMB_OptimizationMethod.setListIndex(1);
  }
  // Keeps the user's method where it is still offered. Method 3 survives a change from type 2 to
  // type 3, but after a change to strategy 1 it is not found and the default 6 stays.
  if (before >= 0 && searching) {
    const int again = CommonControls::FindComboIndexByItemData(CMB_OptimizationMethod, before);
    if (again >= 0) CMB_OptimizationMethod.setListIndex(again);
  }
}

// With no entry selected the kind counts as 10, so callers get a valid kind even while the list is
// being refilled.
std::int32_t OptimizationControlForm::SelectedKind() const {
  const int i = CMB_ObjectiveType.listIndex();
  return i >= 0 ? CMB_ObjectiveType.itemData(i) : 10;
}

// ---- reacting to choices ----

void OptimizationControlForm::OnOptimizeClick(int index) {
  // The search parameters apply to options 2 and 3 alone. This comes before the strategy buttons
  // are set further down, since switching the whole frame would undo the disabling of a single
  // button.
  CommonControls::EnableContainerControls(*this, FRM_Parameters, index > 1);
  // The texts are taken before the frames are switched, because the fields are written again from
  // these copies afterwards.
  const std::string texts[5] = {CommonStrings::TrimBlanks(TXT_Life.text()),
                                CommonStrings::TrimBlanks(TXT_InterestRate.text()),
                                CommonStrings::TrimBlanks(TXT_InflationRate.text()),
                                CommonStrings::TrimBlanks(TXT_MaxInitialCost.text()),
                                CommonStrings::TrimBlanks(TXT_EnergyCost.text())};
  const std::int32_t kind = SelectedKind();
  if (kind == 10) {
    CommonControls::EnableContainerControls(*this, FRM_SystemLife, index != 0);
    CommonControls::EnableContainerControls(*this, FRM_EnergyCost, index != 0);
    // Must follow the enabling of the frame: it narrows that down again, so that the fixed cost
    // fields are on just for the fixed source.
    if (index != 0) OnEnergySourceClick(SelectedIndex(OPT_EnergyCostSource) == 1 ? 1 : 0);
  } else {
    // For the other kind neither the time period nor the energy cost applies, whatever option is
    // chosen.
    CommonControls::EnableContainerControls(*this, FRM_SystemLife, false);
    CommonControls::EnableContainerControls(*this, FRM_EnergyCost, false);
  }
  CommonControls::EnableContainerControls(*this, FRM_Objective, index != 0);
  ColourFields();
  if (kind == 10) {
    const Optimization::ObjectiveData& o = Optimization::Objective;
    // Typed text wins over the record: with 20 stored, a blank field shows 20 while a typed 15
    // stays. The last two fields take the stored value just when it is above 0, so that the -1 for
    // no limit does not appear.
    TXT_Life.setText(texts[0].empty() ? NumberText(o.SystemLife) : texts[0]);
    TXT_InterestRate.setText(texts[1].empty() ? NumberText(o.InterestRate) : texts[1]);
    TXT_InflationRate.setText(texts[2].empty() ? NumberText(o.InflationRate) : texts[2]);
    TXT_MaxInitialCost.setText(texts[3].empty() && o.MaxInitialCost > 0.0f ? NumberText(o.MaxInitialCost) : texts[3]);
    TXT_EnergyCost.setText(texts[4].empty() && o.EnergyCost > 0.0f ? NumberText(o.EnergyCost) : texts[4]);
  }
  if (index == 2) {
    // Option 2 has no methods under strategy 1. The strategy is moved to 0 before the list is
    // refilled below, or the list would come out empty.
    if (OPT_Strategy[1].value()) OPT_Strategy[0].setValue(true);
    OPT_Strategy[1].setEnabled(false);
  } else if (index == 3) {
    OPT_Strategy[1].setEnabled(true);
  }
  FillMethodList();
  EnableMaxInitialCost();
}

// Refills the item list of the chosen kind and shows that list in place of the other. Clearing
// drops the items chosen before, so whoever sets the kind from a record has to select its items
// afterwards.
void OptimizationControlForm::OnObjectiveTypeClick() {
  std::int32_t kind = SelectedKind();
  // The energy-only settings know kind 10 alone; another choice is turned back to index 0 and
  // handled as kind 10 from here on.
  if (ControlMode == 2 && kind != 10) {
    CMB_ObjectiveType.setListIndex(0);
    kind = 10;
  }
  if (kind == 10) {
    LST_ObjectivesExclusive.setVisible(false);
    LST_Objectives.clear();
    for (std::int32_t k : {1, 2, 3, 9}) {
      if (ControlMode == 2 && k != 9) continue;
      LST_Objectives.setItemData(LST_Objectives.addItem(CostKinds::GetCostKindName(k)), k);
    }
    // In this mode the list holds the single entry 9, so its last row is the energy cost, which is
    // thus chosen from the start.
    if (ControlMode == 2) LST_Objectives.setSelected(LST_Objectives.listCount() - 1, true);
    LST_Objectives.setVisible(true);
    // With option 0 nothing is calculated, so the frames are not switched on just because the kind
    // has changed.
    if (SelectedIndex(OPT_Optimize) > 0) {
      CommonControls::EnableContainerControls(*this, FRM_SystemLife, true);
      CommonControls::EnableContainerControls(*this, FRM_EnergyCost, true);
      OnEnergySourceClick(SelectedIndex(OPT_EnergyCostSource) == 1 ? 1 : 0);
    }
    EnableMaxInitialCost();
  } else {
    LST_Objectives.setVisible(false);
    LST_ObjectivesExclusive.clear();
    for (std::int32_t k : {11, 12, 13, 14})
      LST_ObjectivesExclusive.setItemData(LST_ObjectivesExclusive.addItem(CostKinds::GetCostKindName(k)), k);
    LST_ObjectivesExclusive.setVisible(true);
    CommonControls::EnableContainerControls(*this, FRM_SystemLife, false);
    CommonControls::EnableContainerControls(*this, FRM_EnergyCost, false);
  }
}

// The fixed cost fields need both the fixed source and an enabled frame. Testing the frame keeps
// them off when costs are not calculated, even if the fixed source is selected.
void OptimizationControlForm::OnEnergySourceClick(int index) {
  const bool fixed = index == 1;
  LBL_EnergyExplanation.setCaption(fixed ? kFixedEnergyText : kDatabaseEnergyText);
  const bool frameOn = FRM_EnergyCost.enabled();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_EnergyCost, &TXT_EnergyCost, &CMB_EnergyMonetaryUnit,
                                                            &LBL_EnergyPer, &CMB_EnergyCostPerUnits})
    c->setEnabled(fixed && frameOn);
  ColourFields();
}

// Cost kinds 3 and 9 count as recurring here. The visibility test is needed because the list keeps
// its selected rows while the exclusive list is shown in its place, and those rows must not count.
bool OptimizationControlForm::ObjectiveHasRecurringCost() const {
  if (!LST_Objectives.visible()) return false;
  for (int i = 0; i < LST_Objectives.listCount(); ++i)
    if (LST_Objectives.selected(i) && (LST_Objectives.itemData(i) == 3 || LST_Objectives.itemData(i) == 9)) return true;
  return false;
}

// The limit on initial cost can be entered just when a recurring cost is part of the objective.
// The state of the system life frame is read here, so this has to run after that frame has been
// switched.
void OptimizationControlForm::EnableMaxInitialCost() {
  const bool on = ObjectiveHasRecurringCost() && FRM_SystemLife.enabled();
  LBL_MaxInitialCost.setEnabled(on);
  TXT_MaxInitialCost.setEnabled(on);
  CMB_MaxInitialCostUnits.setEnabled(on);
}

// Marks the fields that the chosen costs depend on, if the highlight preference is on. With kind 3
// alone the system life is marked; the energy cost is marked as well once kind 9 is chosen with
// the fixed source. Disabled fields keep the normal colour.
void OptimizationControlForm::ColourFields() {
  const bool highlight = COMPDATA::InputPrefs.Highlight != 0 && ObjectiveHasRecurringCost();
  // The colour of a control that is not highlighted here serves as the normal background.
  const ui::Color window = CMB_ObjectiveType.backColor();
  TXT_Life.setBackColor(highlight && TXT_Life.enabled() ? kHighlightColor : window);
  bool energy = false;
  for (int i = 0; i < LST_Objectives.listCount(); ++i)
    energy = energy || (LST_Objectives.selected(i) && LST_Objectives.itemData(i) == 9);
  TXT_EnergyCost.setBackColor(highlight && TXT_EnergyCost.enabled() && energy && OPT_EnergyCostSource[1].value()
                                  ? kHighlightColor
                                  : window);
}

// The change goes through the main window when there is one; otherwise the flag is flipped here,
// nonzero to 0 and 0 to -1. The recolouring comes last because it reads that flag.
void OptimizationControlForm::ToggleHighlight() {
  if (CMainWindow* main = CMainWindow::Current()) main->Dispatch(1711);
  else COMPDATA::InputPrefs.Highlight = COMPDATA::InputPrefs.Highlight != 0 ? 0 : -1;
  ColourFields();
}

// Setting the key to 0 marks it as used, so the focused control does not act on it too. The shift
// state must be exactly 2, so K with a further modifier is passed on.
void OptimizationControlForm::OnKeyDown(int& key, int shift) {
  if (key == 112) {  // F1
    DIALOG::ShowHelpContext(kHelpTopic);
    key = 0;
  } else if (key == 113) {  // F2
    ToggleHighlight();
    key = 0;
  } else if (key == 'K' && shift == 2) {
    WORKMOD::RunWindowsCalculator();
    key = 0;
  }
}

// ---- storing ----

void OptimizationControlForm::ReadObjectiveItems(std::int16_t& count, std::array<std::int32_t, 11>& items) const {
  const ui::ListBox& list = SelectedKind() == 10 ? LST_Objectives : LST_ObjectivesExclusive;
  // Clearing first removes items left from a longer earlier choice. With nothing chosen, slot 1 is
  // then 0, which matters to OnOk because it compares that slot.
  items.fill(0);
  count = 0;
  // The limit of 10 keeps the last write at slot 10, the end of the array of 11.
  for (int i = 0; i < list.listCount() && count < 10; ++i) {
    const bool chosen = &list == &LST_Objectives ? list.selected(i) : list.listIndex() == i;
    if (chosen) items[static_cast<std::size_t>(++count)] = list.itemData(i);
  }
}

void OptimizationControlForm::SaveObjectiveSettings(Optimization::ObjectiveData& o) {
  const std::string life = CommonStrings::TrimBlanks(TXT_Life.text());
  o.SystemLife = life.empty() ? 0.0f : CommonNumbers::ParseSingleValue(life);
  o.SystemLifeUnits = CMB_SystemLifeUnits.listIndex() >= 0 ? CMB_SystemLifeUnits.text() : "None";
  o.InterestRate = CommonNumbers::ParseSingleValue(TXT_InterestRate.text());
  o.InflationRate = CommonNumbers::ParseSingleValue(TXT_InflationRate.text());
  o.RatePeriodUnits = CMB_RatePerPeriod.text();
  const float maxCost = CommonNumbers::ParseSingleValue(TXT_MaxInitialCost.text());
  // An entry that is not above 0 is stored as -1, the mark for no limit that ShowObjectiveSettings
  // shows as blank.
  o.MaxInitialCost = maxCost > 0.0f ? maxCost : -1.0f;
  o.MaxInitialCostUnits = CMB_MaxInitialCostUnits.text();
  o.EnergyCostSource = OPT_EnergyCostSource[1].value() ? 1 : 0;
  const std::string energy = CommonStrings::TrimBlanks(TXT_EnergyCost.text());
  o.EnergyCost = energy.empty() ? 0.0f : CommonNumbers::ParseSingleValue(energy);
  o.EnergyCostUnits = CMB_EnergyMonetaryUnit.text();
  o.EnergyCostPerUnits = CMB_EnergyCostPerUnits.text();
  o.WarnPipeSubCosts = ControlMode != 2 && CHK_AlwaysWarn.value() == 1;
}

// Stores the window in both records. Other buttons use it as well as OK, to bring the records up
// to date before they are shown again.
void OptimizationControlForm::SaveControlData() {
  Optimization::OptControlData& c = Optimization::OptControl;
  const int type = SelectedIndex(OPT_Optimize);
  // The option index is turned into its level, so option 3 is stored as level 5; no option at all
  // is stored as level 0.
  c.OptimizationLevel = kLevels[type < 0 ? 0 : type];
  c.GeneralStrategy = static_cast<std::int16_t>(SelectedIndex(OPT_Strategy) == 1 ? 1 : 0);
  // The list is empty when no search is chosen; the method stored before is then kept for the next
  // time.
  if (CMB_OptimizationMethod.listIndex() >= 0)
    c.Method = static_cast<std::int16_t>(CMB_OptimizationMethod.itemData(CMB_OptimizationMethod.listIndex()));
  c.MinMaxFlag = OPT_Objective[1].value() ? 1 : 0;
  c.ObjectiveCategory = SelectedKind();
  ReadObjectiveItems(c.NumberOfObjectiveCostTypes, c.ObjectiveCostTypes);
  c.DependentDesign = CHK_DependentDesignCase.value() == 1;
  SaveObjectiveSettings(Optimization::Objective);
  // Comes after both records are written, because it carries the search control over into the
  // objective.
  Optimization::CopyOptimizationControlToObjective();
}

void OptimizationControlForm::SaveCostSettings() {
  Optimization::ObjectiveData& o = Optimization::Objective;
  o.CostLevel = OPT_Optimize[1].value() ? 2 : 0;
  o.CostDataType = SelectedKind();
  ReadObjectiveItems(o.NumberOfCostTypes, o.CostTypes);
  SaveObjectiveSettings(o);
  // Not followed by copying the search control into the objective: with no optimization that
  // copy would turn the costs just chosen off again.
}

// ---- buttons ----

void OptimizationControlForm::OnDefault() {
  // ShowControlData shows the objective record again, so entries typed but not yet stored would be
  // lost without this save.
  SaveControlData();
  const Optimization::OptControlData copy = Optimization::OptControl;
  Optimization::InitOptimizationControl(Optimization::OptControl, true, false);
  ShowControlData();
  Optimization::OptControlData defaults = Optimization::OptControl;
  // The defaults are now in the controls, and OK will store them from there; the record itself
  // goes back to the values before the reset.
  Optimization::OptControl = copy;
  // These four parts have no controls in this window, so SaveControlData would not pick them up.
  // They are taken over directly, and Cancel still undoes them through the copy from OnLoad.
  Optimization::OptControl.GradientInfo = defaults.GradientInfo;
  Optimization::OptControl.NumGradientInfo = defaults.NumGradientInfo;
  Optimization::OptControl.GeneticInfo = defaults.GeneticInfo;
  Optimization::OptControl.NumGeneticInfo = defaults.NumGeneticInfo;
}

void OptimizationControlForm::OnAdvanced() {
  AdvancedOptControlForm advanced(backend());
  // The method comes from the list because the record may not hold the current choice yet; the
  // record is used when the list is empty.
  advanced.MethodChosen = CMB_OptimizationMethod.listIndex() >= 0
                              ? static_cast<std::int16_t>(CMB_OptimizationMethod.itemData(CMB_OptimizationMethod.listIndex()))
                              : Optimization::OptControl.Method;
  // This passes the option index from 0 to 3, or -1 for none, and not the level number.
  advanced.TypeChosen = static_cast<std::int16_t>(SelectedIndex(OPT_Optimize));
  advanced.show(ui::Modal, this);
  advanced.unload();
}

void OptimizationControlForm::OnRecall() {
  ui::FileDialogRequest request = FileDialogRequests::Open("Recall Optimization Preferences",
                                                           "Data (*.dat)|*.dat|All (*.*)|*.*", "dat");
  // Allowing a name that does not exist leaves that case to the silent return below, in place of a
  // message from the dialog.
  request.fileMustExist = false;
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled) return;
  std::ifstream file(chosen.fileName, std::ios::binary);
  if (!file) return;  // a file that does not exist ends silently
  ui::HourglassGuard hourglass(backend().services());
  // Typed entries are stored first, since the window is shown again from the records after reading
  // and would otherwise lose them.
  SaveControlData();
  Optimization::ReadOptimizationPreferences(Optimization::OptControl, file);
  ShowControlData();
  if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

void OptimizationControlForm::OnSaveAsDefaults() {
  const ui::FileDialogRequest request =
      FileDialogRequests::SaveAs("Save Optimization Preferences As", "Data (*.dat)|*.dat", "dat");
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled) return;
  ui::HourglassGuard hourglass(backend().services());
  // The line written to the file is made from the global record, so the record is filled from the
  // window for the moment and the search control is put back afterwards.
  const Optimization::OptControlData copy = Optimization::OptControl;
  SaveControlData();
  {
    // Binary mode keeps the line ends exactly as written, and an existing file is replaced. The
    // inner block closes the file before the method goes on.
    std::ofstream file(chosen.fileName, std::ios::binary | std::ios::trunc);
    file << GLOBAL::ProductNameVersion << " Optimization Preferences\r\n[Optimization Preferences]\r\n"
         << Optimization::OptimizationPreferencesLine(Optimization::OptControl) << "\r\n";
  }
  Optimization::OptControl = copy;
  if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

void OptimizationControlForm::OnOk() {
  bool declined = false;
  // Asked before anything is stored: if the user declines, the records are unchanged by OK and the
  // window stays open.
  GRAPHICS::ClearScenarioResults(0, false, true, declined, true);
  if (declined) return;
  GLOBAL::DataSaved = false;
  // The kind and first item are noted before saving, because the save overwrites them and the
  // output settings depend on whether they change.
  const std::int32_t kindBefore = Optimization::OptControl.ObjectiveCategory;
  const std::int32_t itemBefore = Optimization::OptControl.ObjectiveCostTypes[1];
  if (ControlMode == 0) {
    SaveControlData();
  } else {
    // Cost settings and a search exclude each other, so the search is switched off here before the
    // cost choices are stored.
    Optimization::OptControl.OptimizationLevel = 0;
    SaveCostSettings();
  }
  Optimization::UpdateOptimizationChecklistStatus();
  const std::int32_t kind = Optimization::OptControl.ObjectiveCategory;
  const std::int32_t item = Optimization::OptControl.ObjectiveCostTypes[1];
  // The output settings are reset just when the kind of objective differs. Going from kind 10 to
  // 11 resets them, and so does going from item 11 to 12 within kind 11; another choice of items
  // within kind 10 leaves the user's output settings alone.
  if (kind != kindBefore || (kind == 11 && item != itemBefore)) {
    Optimization::SetOptimizationOutputUnits(kind, item);
    Optimization::SetOptimizationOutputDisplay(kind, item);
    Optimization::SetOptimizationOutputDefaults(COMPDATA::OutputControl, kind, item);
    Optimization::SetOptimizationDisplayUnits();
  }
  unload();
}

void OptimizationControlForm::CopyFromParent(int toolId) {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  const CScenario* scenario = manager ? manager->ActiveScenario() : nullptr;
  // Repeats the test for a parent, so the scenario is not used when there is none, and rejects ids
  // outside the menu.
  if (scenario == nullptr || scenario->Parent.empty() || toolId < 1 || toolId > 9) return;
  ui::HourglassGuard hourglass(backend().services());
  // The parent's values go into the records, the window shows them; the objective settings are
  // put back so that they, like the rest, change only on OK (Cancel restores the search control).
  const Optimization::ObjectiveData objective = Optimization::Objective;
  if (ControlMode == 0) {
    if (toolId == 9) return;
    // Part 0 stands for all parts, so the command for all data, id 7, becomes 0, while the other
    // ids are passed on unchanged.
    scenario->SetOptControlSameAsParent(toolId == 7 ? 0 : toolId);
    ShowControlData();
  } else {
    // The cost definitions are the cost part of the objective data.
    scenario->SetCostSettingsSameAsParent(toolId == 7 ? 0 : toolId == 9 ? 3 : toolId);
    ShowCostSettings(ControlMode == 2);
  }
  // Must follow the Show call above, which reads the parent's values out of the record; put back
  // any earlier, the window would show the old ones.
  Optimization::Objective = objective;
  if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

// Both records go back to their state at loading, which also undoes what Default, Recall, Save As
// Defaults or a parent copy wrote in the meantime.
void OptimizationControlForm::OnCancel() {
  Optimization::OptControl = savedOptControl_;
  Optimization::Objective = savedObjective_;
  unload();
}
