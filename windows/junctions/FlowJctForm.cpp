// FlowJctForm: the assigned flow window, its pages, what it shows and stores and its checks.
#include "windows/junctions/FlowJctForm.h"

#include <cstdlib>
#include <string>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/OUTPUT_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionWindowCommon.h"

namespace {

// Fills, checks and stores the property window of a junction whose flow is given. ShowDataOnForm
// copies the junction into the controls, CheckFormData validates the boxes and XferDataFromForm
// writes them back. Between these steps the click handlers keep the unit list, the pipe labels and
// the time tables in step with the chosen options. The handlers test Loading where a reaction is
// meant for the user's own changes and not for the filling of the window.
JctWindow::Frame FlowFrame() {
  JctWindow::Frame f;
  f.name = "FlowJctForm";
  f.caption = "Assigned Flow Specifications";
  f.jctType = 3;
  // Pages count from 0. The three page numbers below, and the literal 1, 2 and 3 used by the
  // constructor, the header and MarkTabs, depend on this order, so a page moved here must be moved
  // there too.
  f.pages = {"  Flow Mode&l  ", "  &Transient  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  S&tatus  "};
  f.optionalPage = 2;
  f.notesPage = 4;
  f.statusPage = 5;
  f.specialConditions = {"&None", "&Flow Off"};
  f.helpContext = 516;
  f.traceSteps = false;
  f.traceOk = false;
  f.helpFocusesOk = false;
  return f;
}

}  // namespace

FlowJctForm::FlowJctForm(ui::Backend& backend) : JctWindow(backend, FlowFrame()) {
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  LBL_DesignFactor.setCaption("Junction &Friction Loss:");
  CMB_FlowTypeSlurry.setVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_InitialTemperature, &TXT_InitialTemperature, &CMB_InitialTemperatureUnits})
    c->setVisible(false);
  // The heading stays empty until a flow kind is chosen. Otherwise it follows the options: kind 0
  // with the unit "m3/sec" gives "Vol. Flow" above "(m3/sec)", while relative tables show a
  // percentage heading without a unit.
  Transient.ValueHeader = [this](bool relative) -> std::string {
    const int kind = JctForm::Chosen(OPT_Flow);
    if (kind < 0) return std::string();
    if (relative) return "% Flow of\r\nSteady State";
    return std::string(kind == 0 ? "Vol. Flow" : "Mass Flow") + "\r\n(" + CMB_FlowUnits.text() + ")";
  };
  // A unit stored in the junction wins over the one in the list; the list counts only while the
  // junction has none specified.
  Transient.ValueUnits = [this] {
    const CJctFlowKnown& f = FlowJct();
    return CommonStrings::IsTextSpecified(f.FlowUnits) ? f.FlowUnits : CMB_FlowUnits.text();
  };
  // The toolbar may have no tool 5, so the caption changes only when one is returned.
  if (ui::Tool* offset = Transient.ABR_LocalTransient.tool(5)) offset->caption = "&Add Time Offset...";

  FRM_Type.setLayout(Column({OPT_Location[0], OPT_Location[1]}));
  FRM_Flow.setLayout(Column({OPT_Flow[0], OPT_Flow[1], Row({TXT_Flow, CMB_FlowUnits, CMB_FlowTypeSlurry})}));
  FRM_Temperature.setLayout(Row({TXT_Temperature, CMB_TemperatureUnits}));
  TAB_Specs.page(0).setLayout(Row({Column({FRM_Type, FRM_Flow, FRM_Temperature, Stretch()}), Stretch()}));
  TAB_Specs.page(1).setLayout(Transient.Arrangement());
  FRM_LossFactor.setLayout(Row({LBL_Loss, TXT_Loss}));
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(2).setLayout(Row({Column({common, Stretch()}), Column({FRM_Design, FRM_LossFactor, FRM_SpecialCondition, Stretch()})}));
  TAB_Specs.page(3).setLayout(Cost.Arrangement());
  setLayout(Column({HeaderLayout(Row({TXT_Elevation, CMB_ElevationUnits})), ui::Layout(TAB_Specs).grow(), CommandRow()}));

  Load = [this] {
    LoadFormFromJct();
    TAB_Specs.setTab(0);
  };
  OPT_Location.Click = [this](int i) { OnLocationClick(i); };
  OPT_Flow.Click = [this](int i) { OnFlowClick(i); };
  // The table heading quotes the flow unit, so another unit means the tables must be set up again.
  CMB_FlowUnits.Click = [this] { Transient.SetupGrids(); };
  TXT_Flow.LostFocus = [this] {
    if (!Loading) CheckFlowEntry();
  };
  // The capture copies the click handler already in place before this assignment replaces it.
  // Calling it first keeps the page handling it does; the marks are then refreshed with whatever
  // was typed on the page just left.
  TAB_Specs.Click = [this, frameClick = TAB_Specs.Click](int previous) {
    frameClick(previous);
    MarkTabs();
  };
}

FlowJctForm::~FlowJctForm() = default;

// The slot number equals the jctType given in FlowFrame. FormJctObj must already point to an
// assigned flow junction, since the result is dereferenced at once.
CJctFlowKnown& FlowJctForm::FlowJct() const { return *FormJctObj->TypedSlot<CJctFlowKnown>(3); }

void FlowJctForm::FillTypeLists() {
  Units::FillTemperatureUnitsList(CMB_TemperatureUnits);
  FRM_Temperature.setVisible(OUTPUT::IsHeatTransferModel());
}

// Reads the direction from the sign of the pipe numbers: positive means the pipe is upstream of
// the junction, negative downstream. Pipes 7 and -4 give 7 upstream and 4 downstream; with an
// outflow the downstream label is then replaced by "None".
void FlowJctForm::ShowPipeLabels() {
  const CJctCommon& j = *FormJctObj;
  const int p1 = j.NumberOfPipes() >= 1 ? j.PipeNumber(1) : 0;
  const int p2 = j.NumberOfPipes() >= 2 ? j.PipeNumber(2) : 0;
  // When both pipes have the same sign the first one is shown; 0 stands for no pipe on that side.
  const int up = p1 > 0 ? p1 : p2 > 0 ? p2 : 0;
  const int down = p1 < 0 ? -p1 : p2 < 0 ? -p2 : 0;
  LBL_ConnectedPipe[0].setCaption(up > 0 ? std::to_string(up) : "None");
  LBL_ConnectedPipe[1].setCaption(down > 0 ? std::to_string(down) : "None");
  const bool inflow = OPT_Location[0].value();
  // An inflow feeds its downstream pipe; an outflow takes from its upstream pipe.
  LBL_ConnectedPipe[inflow ? 0 : 1].setCaption("None");
  LBL_ConnectedPipe[0].setEnabled(!inflow);
  LBL_UpstreamPipe.setEnabled(!inflow);
  LBL_ConnectedPipe[1].setEnabled(inflow);
  LBL_DownstreamPipe.setEnabled(inflow);
}

// Index 0 is an inflow. Only a fluid entering the system brings its own temperature, so in heat
// transfer models the temperature frame is enabled for an inflow and disabled for an outflow. The
// highlight is refreshed last because it depends on the direction too.
void FlowJctForm::OnLocationClick(int index) {
  if (CurrentJctIndex > 0) ShowPipeLabels();
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  if (OUTPUT::IsHeatTransferModel()) CommonControls::EnableContainerControls(*this, FRM_Temperature, index == 0);
  RefreshHighlight();
}

// The unit list must be filled before the tables are set up, because their heading reads the unit
// now shown in CMB_FlowUnits.
void FlowJctForm::OnFlowClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  Junction::FillBranchUnitsCombo(static_cast<std::int16_t>(index), CMB_FlowUnits);
  Transient.SetupGrids();
}

// Runs when the box loses the focus and again from CheckFormData. It can only clear flowPassed_,
// so the caller has to set it before relying on it.
void FlowJctForm::CheckFlowEntry() {
  const std::string text = JctForm::Text(TXT_Flow);
  if (text.empty()) return;
  std::string message;
  if (!CommonNumbers::IsNumericRegional(text)) {
    message = "Only real numbers are allowed for flow rates. Please enter a new flow rate.";
  } else {
    const float value = CommonNumbers::ParseSingleValue(text);
    // The box is rewritten with the number as parsed, so the user sees the value that will be
    // stored.
    TXT_Flow.setText(CommonNumbers::NumberToText(value));
    if (value <= 0) {
      message = "Only positive flow rates can be accepted for this junction type. Please enter a new flow rate.";
      // A negative entry is turned positive but still refused once: -5 becomes 5 with a message,
      // and the next check accepts it. A zero is left as it is.
      if (value < 0) TXT_Flow.setText(CommonNumbers::NumberToText(-value));
    }
  }
  if (message.empty()) return;
  COMMON::Beep();
  COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
  TAB_Specs.setTab(0);
  // The flow page is brought up first, since the box can take the focus only while it is visible
  // and enabled.
  if (TXT_Flow.visible() && TXT_Flow.enabled()) {
    TXT_Flow.setFocus();
    TXT_Flow.selectAll();
  }
  flowPassed_ = false;
}

// Fills the window from the junction. The direction and the flow kind come first, because the
// tables, the pipe labels and the tab marks shown later are worked out from them.
void FlowJctForm::ShowDataOnForm() {
  CJctCommon& j = *FormJctObj;
  CJctFlowKnown& f = FlowJct();
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  // A single pipe decides the direction: an upstream pipe means the flow leaves the system.
  if (j.NumberOfPipes() == 1) {
    // Position 0 is an inflow and 1 an outflow. The junction itself is corrected here, not just
    // the option: with pipe 12 alone and position 0, the position becomes 1 before it is shown.
    if (j.PipeNumber(1) > 0 && f.Position() == 0) f.SetPosition(1);
    else if (j.PipeNumber(1) < 0 && f.Position() == 1) f.SetPosition(0);
  }
  JctForm::Choose(OPT_Location, f.Position());
  TXT_Flow.setText("");
  if (CommonStrings::IsTextSpecified(f.FlowUnits)) {
    // The kind is chosen before the value and unit are shown, because OnFlowClick refills the unit
    // list and could replace a unit set earlier.
    JctForm::Choose(OPT_Flow, f.FlowType);
    JctForm::ShowWithUnit(TXT_Flow, CMB_FlowUnits, f.Flow(), f.FlowUnits);
  } else {
    // Without a stored unit there is no flow to show: the box stays empty and the user's
    // preference decides the kind.
    JctForm::Choose(OPT_Flow, COMPDATA::InputPrefs.FlowRateType == 1 ? 1 : 0);
  }
  TXT_Loss.setText(CommonNumbers::NumberToText(f.LossValue));
  Transient.Show(f, f);
  Cost.Show(j);
  InitJctWindowCommon();
  TXT_Temperature.setText("");
  if (OUTPUT::IsHeatTransferModel()) JctForm::ShowWithUnit(TXT_Temperature, CMB_TemperatureUnits, f.Temperature, f.TemperatureUnits);
  if (CurrentJctIndex > 0) ShowPipeLabels();
  MarkTabs();
}

// Takes the checked entries into the junction. The old position and flow are compared before they
// are overwritten, and the type data goes last, when the new flow unit is already stored and
// Transient.ValueUnits can return it.
void FlowJctForm::XferDataFromForm() {
  TransferCommonJctWindowData();
  CJctFlowKnown& f = FlowJct();
  f.FlowType = static_cast<std::int16_t>(JctForm::Chosen(OPT_Flow));
  const std::string text = JctForm::Text(TXT_Flow);
  const float typed = CommonNumbers::ParseSingleValue(text);
  const int location = JctForm::Chosen(OPT_Location);
  // Labels count as changed when the direction changes or the flow appears or disappears. Going
  // from 0 to 5 or from 5 to an empty box sets the flag; going from 5 to 8 does not.
  if (location != f.Position() || ((text.empty() || typed == 0) && f.Flow() != 0) || (typed != 0 && f.Flow() == 0))
    GLOBAL::LabelsChanged = true;
  f.SetPosition(static_cast<std::int16_t>(location));
  if (!text.empty()) {
    f.SetFlow(typed);
    f.FlowUnits = CMB_FlowUnits.text();
    if (CMB_FlowTypeSlurry.listIndex() >= 0) f.SlurryFlowType = static_cast<std::int16_t>(CMB_FlowTypeSlurry.listIndex());
  } else {
    f.FlowType = COMPDATA::InputPrefs.FlowRateType == 1 ? 1 : 0;
    // The unit "None" is what records that no flow was given; ShowDataOnForm tests the unit, not
    // the number, to decide whether to fill the box.
    f.FlowUnits = "None";
  }
  f.LossValue = JctForm::Number(TXT_Loss);
  JctForm::ReadWithUnit(TXT_Temperature, CMB_TemperatureUnits, f.Temperature, f.TemperatureUnits);
  XferTypeDataFromForm();
}

void FlowJctForm::XferTypeDataFromForm() {
  CJctFlowKnown& f = FlowJct();
  Cost.Store(*FormJctObj);
  Transient.Store(f, f, FormUsage() == 1);
}

// Two results are combined: the shared checks report through failed, the flow check through
// flowPassed_, which is therefore set again at the start of each run.
bool FlowJctForm::CheckFormData() {
  bool failed = false;
  flowPassed_ = true;
  if (CurrentJctIndex > 0) {
    // An emptied number box gets the junction's own number back and so needs no check.
    if (JctForm::Text(TXT_JctNumber).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  CheckFlowEntry();
  ValidateInitialPressureEntry(failed);
  Junction::ValidateTemperatureEntry(TXT_Temperature, CMB_TemperatureUnits, failed);
  // A loss of exactly 0 is accepted, while the design factor below must be greater than 0. Neither
  // has an upper limit.
  CommonControls::ValidateNumericEntry(TXT_Loss, "Loss factor", 0, CommonControls::kLimitAllowed, 0, CommonControls::kNoMaximum, failed, false);
  CommonControls::ValidateNumericEntry(TXT_DesignFactorJct, "Design Factor", 0, CommonControls::kLimitExcluded, 0,
                                       CommonControls::kNoMaximum, failed, false);
  return !failed && flowPassed_;
}

// Marks the fields that need an entry. The pipe label of the unused side is always set back to the
// plain colour, so changing the direction leaves no highlight behind.
void FlowJctForm::ApplyHighlight(bool on) {
  const bool inflow = OPT_Location[0].value();
  LBL_ConnectedPipe[inflow ? 1 : 0].setBackColor(on ? Junction::GetHighlightColor() : ui::kButtonFace);
  LBL_ConnectedPipe[inflow ? 0 : 1].setBackColor(ui::kButtonFace);
  // The number of event values painted follows the initiation choice: 0 paints none, 1 the first
  // and anything higher both.
  const int start = Transient.Initiation();
  Paint(Transient.Events[0]->TXT_EventValue, on, start > 0);
  Paint(Transient.Events[1]->TXT_EventValue, on, start > 1);
  Paint(TXT_Flow, on, true);
  Paint(TXT_Temperature, on, true, OUTPUT::IsHeatTransferModel() && inflow);
}

void FlowJctForm::MarkTabs() {
  Junction::MarkTab(TAB_Specs, 1, Transient.Marked() ? "jctwin-transient" : "");
  // The optional page counts as used when something differs from its defaults. The design factor
  // is compared as text, so an empty box counts as a difference as well.
  const bool optional = JctForm::Text(TXT_DesignFactorJct) != "1" || OPT_SpecialCondition[1].value() || JctForm::Number(TXT_Loss) > 0;
  Junction::MarkTab(TAB_Specs, 2, optional ? "jctwin-optional" : "");
}
