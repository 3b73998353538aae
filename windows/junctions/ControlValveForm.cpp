// ControlValveForm: construction, the set-up by valve kind, the set point, the failure actions,
// the fully open loss, showing the control valve, moving the window into it and the checks.
#include "windows/junctions/ControlValveForm.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/optimization/LinkedPipeGroups.h"
#include "model/optimization/OptimizationLists.h"
#include "platform/ui/TextCompare.h"

namespace {

// Gives the base window its page order and the position of each special page, so the indexes and
// the caption list must change together: 2 is "O&ptional", 4 is "No&tes", 5 is "S&tatus". Type 9
// is the number ControlValve() uses to fetch its slot. UpdateTabPictures and CheckFormData look
// pages up by the words "Transient" and "Optional", so rewording those captions would make the
// lookups miss.
JctWindow::Frame ControlValveFrame() {
  JctWindow::Frame f;
  f.name = "ControlValveForm";
  f.caption = "Control Valve Specifications";
  f.jctType = 9;
  f.pages = {"  Control Valve Mode&l  ", "  &Transient  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  S&tatus  "};
  f.optionalPage = 2;
  f.notesPage = 4;
  f.statusPage = 5;
  f.specialConditions = {"&None", "Closed", "Fully Open - &No Control"};
  f.helpContext = 507;
  return f;
}

}  // namespace

// Wires the controls to the handlers but loads no junction data; that waits for Load, which runs
// OnLoad. Handlers shared by user clicks and loading test Loading wherever a step should follow a
// user action only.
ControlValveForm::ControlValveForm(ui::Backend& backend) : JctWindow(backend, ControlValveFrame()) {
  LBL_DesignFactor.setCaption("Junction &Friction Loss:");
  LST_CVList.setEnabled(false);
  LBL_CVList.setEnabled(false);
  ArrangeLayout();

  Load = [this] { OnLoad(); };
  OPT_ValveType.Click = [this](int i) { OnValveTypeClick(i); };
  OPT_ControlType.Click = [this](int i) { OnControlTypeClick(i); };
  // The transient heading shows the unit text, so it is rebuilt when a unit is picked. With no
  // unit selected the heading stays as it is.
  CMB_ControlUnits.Click = [this] {
    if (CMB_ControlUnits.listIndex() >= 0) SetupTransientGridHeadings();
  };
  CHK_DefaultFailure.Click = [this] { OnDefaultFailureClick(); };
  OPT_Loss.Click = [this](int i) { OnLossClick(i); };
  BTN_AlwaysControlInfo.Click = [] { DIALOG::ShowHelpContext(603); };
  Transient.OPT_AbsoluteTransient.Click = [this](int) { SetupTransientGridHeadings(); };
  Transient.Relayout = [this] { SetupTransientGridHeadings(); };
  // Copies the table into the valve first, because the graph is drawn from the valve's data set
  // and not from the grid. No graph appears when the valve has no data set.
  PctOpen.BTN_ShowCVOpenPctGraph.Click = [this] {
    XferOpenPctData();
    if (const CRawDataSet* set = ControlValve().OpenPctInfo()) PctOpen.ShowGraph(*set, FormJctObj->Number());
  };
  OPT_Optimize.Click = [this](int i) {
    CommonControls::EnableContainerControls(*this, FRM_Linking, i == 1);
    LST_CVList.setEnabled(i == 1);
    LBL_CVList.setEnabled(i == 1);
    if (!Loading) ApplyOptimizationList();
  };
  LST_CVList.Click = [this] {
    if (!Loading) ApplyOptimizationList();
  };
  // Refills the lists from the model and tries to select the same name again. Loading is raised so
  // that a click caused by the refill does not apply a list, and its earlier value is put back
  // instead of a plain false. The message needs a name that was chosen before, nothing selected
  // now and at least one list left.
  Cost.ParametersClosed = [this] {
    const int chosen = LST_CVList.listIndex();
    const std::string listName = chosen >= 0 ? LST_CVList.list(chosen) : std::string();
    const bool wasLoading = Loading;
    Loading = true;
    FillControlValveLists(listName);
    Loading = wasLoading;
    if (!listName.empty() && LST_CVList.listIndex() < 0 && LST_CVList.listCount() > 0)
      COMMON::ShowMessageBoxTitled("Control Valve List " + listName + " was deleted. No List is currently specified for this control valve.",
                                   COMMON::kMsgInformation, GLOBAL::AppTitle);
  };
  Cost.OPT_IncludeCost.Click = [this](int) { Cost.UpdateTabIcon(TAB_Specs); };
  Cost.LST_Constraints.Click = [this] { Cost.UpdateTabIcon(TAB_Specs); };
  // The capture copies the handler already installed before this assignment replaces it. Without
  // that copy the buttons would refresh the tab icon but no longer change the selection.
  Cost.BTN_SelectConstraint.Click = [this, select = Cost.BTN_SelectConstraint.Click.fn](int i) {
    if (select) select(i);
    Cost.UpdateTabIcon(TAB_Specs);
  };
  Cost.BTN_Constraints.Click = [this] { Cost.EditParameters(TAB_Specs); };
  // Chains to the tab handler that was already set, in the same way, so its work is done before
  // the pictures are refreshed.
  TAB_Specs.Click = [this, frame = TAB_Specs.Click](int previous) {
    if (frame) frame(previous);
    UpdateTabPictures();
  };
}

ControlValveForm::~ControlValveForm() = default;

// The model's lists count from 1, so entry 0 of names stays a blank placeholder. With three slots
// in ControlValveLists the result is a blank, list 1 and list 2.
bool ControlValveForm::FillControlValveLists(const std::string& selected) {
  std::vector<std::string> names(1);
  for (std::size_t i = 1; i < Optimization::ControlValveLists.size(); ++i) names.push_back(Optimization::ControlValveLists[i].ListName);
  return FillOptimizationLists(LST_CVList, names, selected);
}

// Builds the member lists with the same blank entry 0 as FillControlValveLists, which keeps
// positions aligned between the two.
void ControlValveForm::ApplyOptimizationList() {
  std::vector<std::vector<std::string>> members(1);
  for (std::size_t i = 1; i < Optimization::ControlValveLists.size(); ++i)
    members.push_back(Optimization::ControlValveLists[i].ListItemNames);
  // The class name is needed here: the overload without arguments in this class hides the base
  // one.
  JctWindow::ApplyOptimizationList(OPT_Optimize[1].value(), LST_CVList, members,
                                   "The current custom junction is not included in the control valve list selected.");
}

// Requires FormJctObj to be set and to hold a control valve in slot 9; the pointer is dereferenced
// without a test.
CJctControlValve& ControlValveForm::ControlValve() const { return *FormJctObj->TypedSlot<CJctControlValve>(9); }

// Places the controls page by page, inner frames before the page that holds them. The list and
// link controls are laid out and then hidden; they still exist, so the code that fills and reads
// them keeps working.
void ControlValveForm::ArrangeLayout() {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Stretch;
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits}, {LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame}});
  FRM_ValveType.setLayout(Column({OPT_ValveType[0], OPT_ValveType[1], OPT_ValveType[2], OPT_ValveType[3]}));
  FRM_Stag.setLayout(Row({OPT_Stagnation[0], OPT_Stagnation[1]}));
  FRM_Control.setLayout(Column({Row({OPT_ControlType[0], OPT_ControlType[1]}), Row({LBL_Control, TXT_Control, CMB_ControlUnits}), FRM_Stag}));
  FRM_FailureInlet.setLayout(Row({OPT_FailureInlet[0], OPT_FailureInlet[1]}));
  FRM_FailureOutlet.setLayout(Row({OPT_FailureOutlet[0], OPT_FailureOutlet[1]}));
  FRM_Action.setLayout(Column({Row({CHK_AlwaysControl, BTN_AlwaysControlInfo, Stretch()}), CHK_DefaultFailure, FRM_FailureInlet, FRM_FailureOutlet}));
  FRM_Loss.setLayout(Column({Row({OPT_Loss[0], OPT_Loss[1], OPT_Loss[2]}), OPT_Loss[3], Row({TXT_Loss, Stretch()})}));
  TAB_Specs.page(0).setLayout(Row({Column({FRM_ValveType, FRM_Control, Stretch()}), Column({FRM_Action, FRM_Loss, Stretch()})}));
  TAB_Specs.page(1).setLayout(Transient.Arrangement());
  PctOpen.LayOut();
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(2).setLayout(Row({Column({FRM_Design, FRM_SpecialCondition, Stretch()}), common, ui::Layout(PctOpen.FRM_OpenPct).grow()}));
  FRM_Optimization.setLayout(Column({OPT_Optimize[0], OPT_Optimize[1]}));
  Cost.FRM_IncludeCost.setLayout(Column({Cost.OPT_IncludeCost[0], Cost.OPT_IncludeCost[1], Cost.OPT_IncludeCost[2]}));
  FRM_Linking.setLayout(Column({OPT_Linking[0], OPT_Linking[1], Row({OPT_Linking[2], CMB_LinkToCV})}));
  TAB_Specs.page(3).setLayout(Row({Column({FRM_Optimization, Cost.FRM_IncludeCost, LBL_CVList, ui::Layout(LST_CVList).grow(), FRM_Linking}),
                                   Column({Cost.LBL_Constraints, ui::Layout(Cost.LST_Constraints).grow(),
                                           Row({Cost.BTN_SelectConstraint[0], Cost.BTN_SelectConstraint[1], Cost.BTN_SelectConstraint[2]}),
                                           Row({Cost.BTN_Constraints, Cost.BTN_OptSummary})})
                                       .grow(),
                                   Column({Cost.LBL_CostsInfo, ui::Layout(Cost.LST_CostsInfo).grow(),
                                           Row({Cost.BTN_SetJctCost, ui::lay::Stretch()})})
                                       .grow()}));
  setLayout(Column({HeaderLayout(elevation), ui::Layout(TAB_Specs).grow(), CommandRow()}));
  // The older optimization from control valve lists is kept out of the user's reach.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&FRM_Optimization, &LBL_CVList, &LST_CVList, &FRM_Linking})
    c->setVisible(false);
}

// Loading stays true for the whole set-up, so clicks raised by filling the controls do not move
// the focus, match the custom list or apply an optimization list.
void ControlValveForm::OnLoad() {
  Loading = true;
  PctOpen.Setup();
  LoadFormFromJct();
  TAB_Specs.setTab(0);
  Loading = false;
}

void ControlValveForm::FillTypeLists() { PctOpen.FillLists(); }

// Adapts the page to the valve type: captions, preferred set point kind, enabled frames and
// default failure actions. It resets choices as it goes, so ShowDataOnForm must select the type
// first and put the stored values in afterwards.
void ControlValveForm::OnValveTypeClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  // The loss text and the "always control" tick are read before the frames are switched on or off
  // and written back afterwards, so that switching cannot lose them.
  const std::string lossText = ValveWindows::BoxText(TXT_Loss);
  const int always = CHK_AlwaysControl.value();
  const bool slurry = WORKMOD::IsSlurryModelActive();
  const auto enable = [this](ui::Control& frame, bool on) { CommonControls::EnableContainerControls(*this, frame, on); };
  if (index <= 1) {
    OPT_ControlType[0].setCaption("Hea&d (HGL)");
    OPT_ControlType[1].setCaption("P&ressure");
    LBL_Control.setCaption("Pressure &Setpoint:");
  } else if (index == 2) {
    OPT_ControlType[0].setCaption(std::string("Volumetric Flow &Rate") + (slurry ? " (Slurry)" : ""));
    OPT_ControlType[1].setCaption(std::string("Ma&ss Flow Rate") + (slurry ? " (Slurry)" : ""));
    LBL_Control.setCaption("Flo&w Setpoint:");
  } else {
    OPT_ControlType[0].setCaption("Hea&d Loss");
    OPT_ControlType[1].setCaption("P&ressure Loss");
    LBL_Control.setCaption("Pre&ssure Drop:");
  }
  // A new type starts from the user's preference. For a flow control valve, FlowRateType 1 selects
  // option 1, mass flow, and other values select volumetric flow; the other types follow
  // HGLPressure, where 1 selects pressure.
  ValveWindows::Choose(OPT_ControlType, index == 2 ? (COMPDATA::InputPrefs.FlowRateType == 1 ? 1 : 0)
                                                   : (COMPDATA::InputPrefs.HGLPressure == 1 ? 1 : 0));
  // A constant pressure drop valve has no fully open loss, so "None" is chosen before the frame is
  // disabled below.
  if (index == 3) ValveWindows::Choose(OPT_Loss, 2);
  enable(FRM_Stag, index <= 1);
  enable(FRM_Action, index <= 2);
  // Must follow the line that enables FRM_Action, since the outlet frame lies inside it and would
  // be enabled again. A flow control valve has no downstream pressure action.
  if (index == 2) enable(FRM_FailureOutlet, false);
  enable(FRM_Loss, index <= 2);
  // Only Cv (0) and K (1) use a typed number; "None" and the table keep the box as it is.
  if (index <= 2 && !OPT_Loss[2].value() && !OPT_Loss[3].value()) TXT_Loss.setText(lossText);
  CHK_AlwaysControl.setValue(always);
  CHK_DefaultFailure.setValue(index <= 2 ? 1 : 0);
  // Called directly so that the actions match the new type even if the box was ticked before, and
  // so that options enabled with the frame are limited again.
  OnDefaultFailureClick();
  if (index <= 1) FRM_FailureInlet.setCaption("Action If Upstream Pressure Insufficient");
  else if (index == 2) FRM_FailureInlet.setCaption("Action If Insufficient Pressure");
  if (!Loading && TXT_Control.visible() && TXT_Control.enabled()) {
    TXT_Control.setFocus();
    TXT_Control.selectAll();
  }
  RefreshHighlight();
  if (CurrentJctIndex >= 1) ShowConnectedPipes();
  SetupTransientGridHeadings();
}

// Refills the unit list for the chosen kind of set point and tries to keep a fitting unit
// selected.
void ControlValveForm::OnControlTypeClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  // Read before the list is refilled, and stored under the option shown until now, not the new
  // one. Going from head in feet to pressure stores "feet" in slot 0; "feet" is not a pressure
  // unit, so slot 1 is tried next.
  const std::string remembered = CMB_ControlUnits.text();
  const int kind = ValveWindows::Chosen(OPT_ValveType);
  // The unit last chosen for each kind of set point comes back with that kind.
  if (shownControlType_ >= 0 && shownControlType_ <= 1 && !remembered.empty())
    lastControlUnits_[static_cast<std::size_t>(shownControlType_)] = remembered;
  shownControlType_ = index;
  if (kind == 2) {
    if (index == 0) Units::FillVolFlowUnitsList(CMB_ControlUnits);
    else Units::FillMassFlowUnitsList(CMB_ControlUnits);
  } else {
    if (index == 0) Units::FillLengthUnitsList(CMB_ControlUnits);
    else if (kind == 3) Units::FillPressureDiffUnitsList(CMB_ControlUnits);
    else Units::FillPressureUnitsList(CMB_ControlUnits);
    // The unit just shown has priority, then the one remembered for this option. If neither is in
    // the new list, the selection left by the fill call stands.
    int at = CommonControls::FindComboItem(CMB_ControlUnits, remembered);
    if (at < 0 && index >= 0 && index <= 1) at = CommonControls::FindComboItem(CMB_ControlUnits, lastControlUnits_[static_cast<std::size_t>(index)]);
    if (at >= 0) CMB_ControlUnits.setListIndex(at);
    // Supplies "Static" only when neither option is chosen, so a stored or earlier choice
    // survives.
    if (kind <= 1 && ValveWindows::Chosen(OPT_Stagnation) < 0) OPT_Stagnation[1].setValue(true);
  }
  RefreshHighlight();
  SetupTransientGridHeadings();
}

// Applies or releases the default failure actions. It does nothing without a valve type or for
// type 3, which has no failure action.
void ControlValveForm::OnDefaultFailureClick() {
  const int kind = ValveWindows::Chosen(OPT_ValveType);
  if (kind < 0 || kind == 3) return;
  const bool useDefault = CHK_DefaultFailure.value() == 1;
  if (!useDefault) {
    for (int i = 0; i < 2; ++i) OPT_FailureInlet[i].setEnabled(true);
    if (kind <= 1)
      for (int i = 0; i < 2; ++i) OPT_FailureOutlet[i].setEnabled(true);
    return;
  }
  // PRV and FCV open fully on too little pressure, a PSV closes; a PRV closes on too much, a PSV
  // opens fully.
  const int inlet = kind == 1 ? 1 : 0;
  // Worked through by type: type 0 gets inlet 0 (open) and outlet 1 (close), type 1 gets inlet 1
  // and outlet 0, and type 2 gets inlet 0 with no outlet choice.
  ValveWindows::Choose(OPT_FailureInlet, inlet);
  // Disables just the option that is not the default, so the action in force stays readable.
  OPT_FailureInlet[1 - inlet].setEnabled(false);
  OPT_FailureInlet[inlet].setEnabled(true);
  if (kind <= 1) {
    const int outlet = kind == 0 ? 1 : 0;
    ValveWindows::Choose(OPT_FailureOutlet, outlet);
    OPT_FailureOutlet[1 - outlet].setEnabled(false);
    OPT_FailureOutlet[outlet].setEnabled(true);
  }
}

// Options 0 and 1 need a typed number. The other two empty and disable the box, so no old number
// is left beside a choice that does not use it.
void ControlValveForm::OnLossClick(int index) {
  const bool typed = index == 0 || index == 1;
  if (!typed) {
    TXT_Loss.setText("");
    CommonControls::SetTextBoxEnabled(TXT_Loss, false, true);
  } else {
    CommonControls::SetTextBoxEnabled(TXT_Loss, true, true);
    if (!Loading && TXT_Loss.visible()) TXT_Loss.setFocus();
  }
  SetupTransientGridHeadings();
  PctOpen.Setup();
  RefreshHighlight();
}

// Builds the heading of the transient value column from valve type, set point kind and unit. Type
// 1 with pressure in psia gives "Ctrl Press. " above "(psia)"; for relative data it reads "% Ctrl
// Press. " above "of Steady State". Without a valve type the heading is empty.
void ControlValveForm::SetupTransientGridHeadings() {
  const int kind = ValveWindows::Chosen(OPT_ValveType);
  std::string heading;
  if (kind >= 0) {
    const bool second = ValveWindows::Chosen(OPT_ControlType) != 0;
    static const char* const kNames[3][2] = {{"Ctrl Head ", "Ctrl Press. "}, {"Vol. Flow ", "Mass Flow "}, {"DH ", "DP "}};
    const std::string name = kNames[kind <= 1 ? 0 : kind == 2 ? 1 : 2][second ? 1 : 0];
    heading = Transient.Relative() ? "% " + name + "\r\nof Steady State" : name + "\r\n(" + CMB_ControlUnits.text() + ")";
  }
  Transient.SetupHeadings(heading);
}

// Fills the window from the junction. The order matters: the valve type comes first because its
// handler resets set point kind, loss and failure actions, and the tab pictures come last because
// they read the filled controls.
void ControlValveForm::ShowDataOnForm() {
  CJctCommon& j = *FormJctObj;
  CJctControlValve& v = ControlValve();
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  if (CurrentJctIndex >= 1) {
    const auto texts = Junction::ConnectedPipeTexts(j);
    LBL_ConnectedPipe[0].setCaption(texts.first);
    LBL_ConnectedPipe[1].setCaption(texts.second);
  }
  // Stays empty unless a custom component was loaded. XferDataFromForm compares against this
  // snapshot to see whether the user changed the component.
  customTypeDataAtShow_.clear();
  if (LoadCustomComponentIntoWindow()) customTypeDataAtShow_ = v.BuildJctTypeData(true);
  TXT_Control.setText("");
  Units::FillTemperatureUnitsList(CMB_InitialTemperatureUnits);
  CommonControls::ClearOptionButtons(OPT_ValveType);
  // The clamp keeps the index within the four options: a stored -1 shows as type 0.
  OPT_ValveType[std::clamp<int>(v.ValveType, 0, 3)].setValue(true);
  if (v.ValveType <= 1) ValveWindows::Choose(OPT_Stagnation, v.Stagnation == 0 ? 0 : 1);
  ValveWindows::Choose(OPT_ControlType, v.ControlType == 1 ? 1 : 0);
  if (CommonStrings::IsTextSpecified(v.ControlUnits)) {
    // A pressure set point whose unit the list lacks shows the preferred unit and no value.
    if (v.ValveType != 2)
      CommonControls::SelectComboItemByText(CMB_ControlUnits,
                                            COMPDATA::GetDefaultPressureUnits(COMPDATA::InputPrefs.HGLPressure, v.ValveType == 3));
    // The number appears only if its own unit could be selected, so it never stands beside a
    // different unit.
    if (ValveWindows::SelectUnit(CMB_ControlUnits, v.ControlUnits)) TXT_Control.setText(ValveWindows::Shown(v.ControlValue));
  } else {
    ValveWindows::Choose(OPT_ControlType, COMPDATA::InputPrefs.HGLPressure == 1 ? 1 : 0);
  }
  CHK_AlwaysControl.setValue(v.AlwaysControl ? 1 : 0);
  CHK_DefaultFailure.setValue(v.UseDefaultFailureAction ? 1 : 0);
  OnDefaultFailureClick();
  // Stored actions are chosen after the default handling, which has just enabled the options. A
  // stored -1, meaning no choice was made, shows as option 0, "Open Fully".
  if (!v.UseDefaultFailureAction) {
    ValveWindows::Choose(OPT_FailureInlet, std::max<int>(0, v.FailureActionInlet));
    ValveWindows::Choose(OPT_FailureOutlet, std::max<int>(0, v.FailureActionOutlet));
  }
  if (v.ControlType != 3) {
    // Stored loss types map to options as -1 to 2 (none) and -2 to 3 (table), while 0 and 1 keep
    // their number. XferDataFromForm holds the reverse mapping, so both must change together.
    ValveWindows::Choose(OPT_Loss, v.LossType == -1 ? 2 : v.LossType == -2 ? 3 : v.LossType);
    // A Cv of 0 leaves the box empty, whereas a K of 0 is shown, in line with the limits in
    // CheckFormData.
    if (v.LossType == 0) TXT_Loss.setText(v.FullOpenLoss > 0 ? ValveWindows::Shown(v.FullOpenLoss) : std::string());
    else if (v.LossType == 1) TXT_Loss.setText(ValveWindows::Shown(v.FullOpenLoss));
    else TXT_Loss.setText("");
  }
  PctOpen.Show(v.OpenPctInfo());
  SetupTransientGridHeadings();
  Transient.Show(v, v);
  if (!KeepSpecTab() && !FillControlValveLists(v.CVListName)) v.CVListName = "None";
  // A component taken from the chosen list keeps the window optimizing from that list.
  if (!KeepSpecTab()) ValveWindows::Choose(OPT_Optimize, v.OptimizeFlag() == 0 || v.OptimizeFlag() == 2 || v.OptimizeFlag() == 3 ? 0 : 1);
  Optimization::FillLinkToControlValveList(CMB_LinkToCV);
  // 0 means no link and -1 a link basis; another value selects "link to", and a positive one is
  // the number of the basis junction.
  ValveWindows::Choose(OPT_Linking, v.LinkDataValue == 0 ? 0 : v.LinkDataValue == -1 ? 1 : 2);
  if (v.LinkDataValue > 0) {
    // The stored value is a junction number, not a position in JctList. It is converted, then
    // tested for range and for an empty slot before use.
    const std::int16_t basis = WORKMOD::GetJctIndex(v.LinkDataValue);
    if (basis >= 1 && static_cast<std::size_t>(basis) < GLOBAL::JctList.size() && GLOBAL::JctList[static_cast<std::size_t>(basis)])
      CommonControls::SelectComboItemByText(CMB_LinkToCV, GLOBAL::JctList[static_cast<std::size_t>(basis)]->NumberAndName(false, 3, true));
  }
  Cost.Show(j, v, v.Constraints, TAB_Specs);
  InitJctWindowCommon();
  if (!KeepSpecTab()) ApplyOptimizationList();
  if (j.SpecialCondition() == 2) OPT_SpecialCondition[2].setValue(true);
  UpdateTabPictures();
}

// Replaces the valve's table with the rows of the grid. Clearing first keeps repeated calls, from
// the graph button and from the transfer, from adding the same points twice.
void ControlValveForm::XferOpenPctData() {
  CJctControlValve& v = ControlValve();
  v.ClearAllOpenPctData(false);
  for (const ValveWindows::PctOpenRow& row : PctOpen.Rows()) v.AddOpenPct(row.pct, row.values[0], row.values[1]);
  if (CRawDataSet* set = v.OpenPctInfo(); set && set->NumDataPoints() > 0) set->SetYUnits(2, PctOpen.CMB_FlowAreaUnits.text());
}

// Writes the window into the valve. The steps depend on each other: the transient data needs the
// stored unit, and the custom component comparison needs all values in place.
void ControlValveForm::XferDataFromForm() {
  CJctCommon& j = *FormJctObj;
  CJctControlValve& v = ControlValve();
  v.ValveType = static_cast<std::int16_t>(ValveWindows::Chosen(OPT_ValveType));
  v.ControlType = static_cast<std::int16_t>(ValveWindows::Chosen(OPT_ControlType));
  // An empty box is stored as 0 with the unit "None". The unit marks the set point as absent,
  // because ShowDataOnForm tests the unit text and not the number.
  const bool given = !ValveWindows::BoxText(TXT_Control).empty();
  v.ControlValue = given ? ValveWindows::BoxNumber(TXT_Control) : 0.0f;
  v.ControlUnits = given ? CMB_ControlUnits.text() : "None";
  if (v.ValveType <= 1) v.Stagnation = static_cast<std::int16_t>(ValveWindows::Chosen(OPT_Stagnation));
  const int loss = ValveWindows::Chosen(OPT_Loss);
  // Option 2 or no choice becomes -1, option 3 becomes -2, and 0 and 1 stay as they are.
  v.LossType = static_cast<std::int16_t>(loss == 2 || loss < 0 ? -1 : loss == 3 ? -2 : loss);
  // A typed loss comes from the box, and a table loss is the Cv at 100% open. With loss type -1
  // the earlier FullOpenLoss is left untouched.
  if (v.LossType == 0 || v.LossType == 1) v.FullOpenLoss = ValveWindows::BoxNumber(TXT_Loss);
  else if (v.LossType == -2) v.FullOpenLoss = PctOpen.FullOpenCv();
  v.AlwaysControl = CHK_AlwaysControl.value() != 0;
  v.UseDefaultFailureAction = CHK_DefaultFailure.value() != 0;
  v.FailureActionInlet = static_cast<std::int16_t>(ValveWindows::Chosen(OPT_FailureInlet));
  v.FailureActionOutlet = static_cast<std::int16_t>(ValveWindows::Chosen(OPT_FailureOutlet));
  XferOpenPctData();
  Cost.Xfer(v, v.Constraints);
  // The older optimization from control valve lists is out of the user's reach: the valve keeps
  // no list or link, and the cost choice alone (above) sets its flag.
  v.CVListName = "None";
  v.LinkDataValue = 0;
  // Must come after ControlUnits is written, because the transient unit is taken from it.
  XferTransientDataFromForm();
  TransferCommonJctWindowData();
  // Decides whether the junction still counts as the named component. Any difference from the
  // snapshot drops the name when FormUsage() is 2; otherwise the difference must remain after the
  // non-custom data is removed from both sides.
  if (CommonStrings::IsTextSpecified(j.CustomName) && !customTypeDataAtShow_.empty() && v.BuildJctTypeData(true) != customTypeDataAtShow_) {
    const std::string now = v.RemoveNonCustomData(v.BuildJctTypeData(true));
    if (FormUsage() == 2 || now != v.RemoveNonCustomData(customTypeDataAtShow_)) j.CustomName = "None";
  }
}

// Passes one flag through the checks and returns true only if none of them set it.
bool ControlValveForm::CheckFormData() {
  bool failed = false;
  using CommonControls::kLimitAllowed;
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  if (CurrentJctIndex > 0) {
    // An emptied number box gets the junction's present number back instead of failing the check.
    if (ValveWindows::BoxText(TXT_JctNumber).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  if (OPT_ValveType[2].value())
    CommonControls::ValidateNumericEntry(TXT_Control, "Control Flow", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  else if (OPT_ControlType[1].value())
    Junction::ValidatePressureEntry(TXT_Control, CMB_ControlUnits, "Control pressure", failed);
  ValidateInitialPressureEntry(failed);
  Junction::ValidateTemperatureEntry(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
  const int loss = ValveWindows::Chosen(OPT_Loss);
  // K may be 0, a valve without loss, but a Cv must be greater than 0.
  if (loss == 1) {
    CommonControls::ValidateNumericEntry(TXT_Loss, "Loss Factor", 0, kLimitAllowed, 0, kNoMaximum, failed, false);
  } else if (loss == 0) {
    CommonControls::ValidateNumericEntry(TXT_Loss, "Valve Cv", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  } else if (loss == 3 && PctOpen.FullOpenCv() < 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("You selected to use the control valve loss from the optional Percent Open table, but no 100% open data point exists.",
                           COMMON::kMsgExclamation);
    // Opens the page where the missing 100% point has to be entered; if no such tab is found, the
    // current page stays and the check still fails.
    const int page = CommonControls::FindTabIndexByCaption(TAB_Specs, "Optional", false, true);
    if (page >= 0) TAB_Specs.setTab(page);
    failed = true;
  }
  CommonControls::ValidateNumericEntry(TXT_DesignFactorJct, "Design Factor", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  return !failed;
}

// Commits cells still being edited, so that their text is in the tables before these are read.
void ControlValveForm::EndTableEdits() {
  Transient.EndEdits();
  if (PctOpen.GRD_PctOpen.editing()) PctOpen.GRD_PctOpen.commitEdit();
}

void ControlValveForm::ApplyHighlight(bool on) {
  const int loss = ValveWindows::Chosen(OPT_Loss);
  Paint(TXT_Control, on, true);
  // A PDCV needs no fully open loss.
  Paint(TXT_Loss, on, !OPT_ValveType[3].value(), loss <= 1);
  PaintEventValues(Transient, on);
  Paint(TXT_DesignFactorJct, on, false);
}

void ControlValveForm::UpdateTabPictures() {
  const int transient = CommonControls::FindTabIndexByCaption(TAB_Specs, "Transient", false, true);
  if (transient >= 0)
    Junction::MarkTab(TAB_Specs, transient, Transient.Marked() ? "jctwin-transient" : "");
  const int optional = CommonControls::FindTabIndexByCaption(TAB_Specs, "Optional", false, true);
  if (optional >= 0) {
    // Marks the page when something differs from its resting state: a design factor text other
    // than "1", a first table cell with content, or special condition 1 or 2. The factor is
    // compared as text, so "1.0" also marks the page.
    const bool marked = !ui::EqualNoCase(ValveWindows::BoxText(TXT_DesignFactorJct), "1") || !PctOpen.GRD_PctOpen.textMatrix(1, 1).empty() ||
                        (OPT_SpecialCondition.exists(1) && (OPT_SpecialCondition[1].value() || OPT_SpecialCondition[2].value()));
    Junction::MarkTab(TAB_Specs, optional, marked ? "jctwin-optional" : "");
  }
}

// Relative data is stored in "Percent". Absolute data takes the valve's stored unit, or the unit
// shown in the list when the set point box was empty and the stored unit is therefore "None".
void ControlValveForm::XferTransientDataFromForm() {
  CJctControlValve& v = ControlValve();
  const std::string units = Transient.Relative() ? "Percent"
                            : CommonStrings::IsTextSpecified(v.ControlUnits) ? v.ControlUnits
                                                                             : CMB_ControlUnits.text();
  Transient.Store(v, v, FormUsage() == 1, units);
}

// Leaves valve type, set point and loss as the valve already holds them, so the transient unit
// follows the valve's own ControlUnits.
void ControlValveForm::XferTypeDataFromForm() {
  CJctControlValve& v = ControlValve();
  Cost.Xfer(v, v.Constraints);
  v.CVListName = "None";
  v.LinkDataValue = 0;
  XferTransientDataFromForm();
}
