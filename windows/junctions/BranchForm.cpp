// BranchForm: the branch window, its pages, what it shows and stores and its checks.
#include "windows/junctions/BranchForm.h"

#include <string>

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/OUTPUT_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionWindowCommon.h"

namespace {

// Shows a branch junction's pipe losses, flow source or sink, time tables and cost choice, and
// stores them back. The check box and the flow kind decide which units are offered, and the
// headers of the transient tables follow those units, so OnImposedFlowClick leads to OnFlowClick
// and that to Transient.SetupGrids. XferDataFromForm stores the common data, flow, losses and
// heights first, then leaves cost and time tables to XferTypeDataFromForm. A boundary flow unit
// other than "None" is what marks a stored source or sink.
JctWindow::Frame BranchFrame() {
  JctWindow::Frame f;
  f.name = "BranchForm";
  f.caption = "Branch Specifications";
  f.jctType = 1;
  f.pages = {"  &Loss Coefficients  ", "  &Transient  ", "  O&ptional  ", "  Optimi&zation  ", " Not&es  ", "  &Status  "};
  f.optionalPage = 2;
  f.notesPage = 4;
  f.statusPage = 5;
  // The order matters: MarkTabs tests option 1 as the closed branch.
  f.specialConditions = {"&None", "Clo&sed"};
  f.helpContext = 505;
  f.traceSteps = false;
  f.traceOk = false;
  f.helpFocusesOk = false;
  return f;
}

}  // namespace

BranchForm::BranchForm(ui::Backend& backend) : JctWindow(backend, BranchFrame()) {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Stretch;
  LBL_DesignFactor.setCaption("Junction &Friction Loss:");
  FRM_Pipes.setVisible(false);
  LBL_NeededPipes.setVisible(false);
  // Three readers, then the three matching writers. Each calls Branch() when used instead of
  // keeping a reference, so the page follows FormJctObj when the window turns to another junction.
  Losses.Values = {[this](std::int16_t i) { return Branch().K_In(i); },
                   [this](std::int16_t i) { return Branch().K_Out(i); },
                   [this](std::int16_t i) { return Branch().ElevationDelta(i); },
                   [this](std::int16_t i, float v) { Branch().SetK_In(i, v); },
                   [this](std::int16_t i, float v) { Branch().SetK_Out(i, v); },
                   [this](std::int16_t i, float v) { Branch().SetElevationDelta(i, v); }};
  Losses.ConnectPipes(*this, true);
  Transient.ResetSecondEventOnEveryDual = true;
  // A relative table is headed in percent whatever the flow kind is. Otherwise kind 0 with gal/min
  // gives "Vol. Flow" over "(gal/min)", and no chosen kind gives an empty header.
  Transient.ValueHeader = [this](bool relative) -> std::string {
    const int kind = JctForm::Chosen(OPT_Flow);
    if (relative) return "% Flow of\r\nSteady State";
    if (kind < 0) return std::string();
    return std::string(kind == 0 ? "Vol. Flow " : "Mass Flow ") + "\r\n(" + CMB_FlowUnits.text() + ")";
  };
  Transient.ValueUnits = [this] {
    const CJctBranch& b = Branch();
    // The stored unit comes before the one in the list, which serves only while no source is
    // stored.
    return CommonStrings::IsTextSpecified(b.BoundaryFlowUnits) ? b.BoundaryFlowUnits.str() : CMB_FlowUnits.text();
  };

  TAB_Specs.page(0).setLayout(Losses.Arrangement());
  TAB_Specs.page(1).setLayout(Transient.Arrangement());
  FRM_Flow.setLayout(Column({Row({OPT_Flow[0], OPT_Flow[1]}), LBL_Flow, Row({TXT_Flow, CMB_FlowUnits, Stretch()}),
                             Grid({{LBL_BoundaryTemperature, TXT_BoundaryTemperature, CMB_BoundaryTemperatureUnits}})}));
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(2).setLayout(Row({Column({common, Stretch()}), Column({FRM_Design, FRM_SpecialCondition, CHK_ImposedFlow, FRM_Flow, Stretch()})}));
  TAB_Specs.page(3).setLayout(Cost.Arrangement());
  setLayout(Column({HeaderLayout(Row({TXT_Elevation, CMB_ElevationUnits})), ui::Layout(TAB_Specs).grow(), Row({LBL_NeededPipes, Stretch()}),
                    CommandRow()}));

  Load = [this] {
    LoadFormFromJct();
    TAB_Specs.setTab(0);
    TXT_JctNumber.selectAll();
  };
  CHK_ImposedFlow.Click = [this] { OnImposedFlowClick(); };
  OPT_Flow.Click = [this](int i) { OnFlowClick(i); };
  // The table headers show this unit, so the grids are set up again.
  CMB_FlowUnits.Click = [this] { Transient.SetupGrids(); };
  TXT_Flow.LostFocus = [this] { RefreshHighlight(); };
  // Keeps a copy of the tab's earlier handler and runs it first, as the assignment would otherwise
  // drop it.
  TAB_Specs.Click = [this, frameClick = TAB_Specs.Click](int previous) {
    frameClick(previous);
    MarkTabs();
  };
}

BranchForm::~BranchForm() = default;

CJctBranch& BranchForm::Branch() const { return *FormJctObj->TypedSlot<CJctBranch>(1); }

void BranchForm::FillTypeLists() {
  Units::FillTemperatureUnitsList(CMB_InitialTemperatureUnits);
  Units::FillTemperatureUnitsList(CMB_BoundaryTemperatureUnits);
  Units::FillLengthUnitsList(Losses.CMB_ElevDeltaUnits);
}

void BranchForm::OnImposedFlowClick() {
  const bool on = CHK_ImposedFlow.value() == 1;
  // Switches the whole frame at once, so the temperature fields have to be turned off again below
  // when the model has no heat transfer. The other order would enable them again.
  CommonControls::EnableContainerControls(*this, FRM_Flow, on);
  if (on) {
    const int kind = JctForm::Chosen(OPT_Flow);
    if (kind >= 0) OnFlowClick(kind);
    if (!OUTPUT::IsHeatTransferModel()) {
      // Cleared as well as disabled, so that XferDataFromForm does not store a temperature the
      // model does not use.
      TXT_BoundaryTemperature.setText("");
      CommonControls::SetTextBoxEnabled(TXT_BoundaryTemperature, false, true);
      CMB_BoundaryTemperatureUnits.setEnabled(false);
      LBL_BoundaryTemperature.setEnabled(false);
    }
  }
  RefreshHighlight();
}

void BranchForm::OnFlowClick(int index) {
  // Filling the list replaces its selection, so the unit is remembered first and selected again by
  // its text afterwards.
  const std::string before = CMB_FlowUnits.text();
  Junction::FillBranchUnitsCombo(static_cast<std::int16_t>(index), CMB_FlowUnits);
  if (!before.empty()) CommonControls::SelectComboItemByText(CMB_FlowUnits, before);
  Transient.SetupGrids();
}

void BranchForm::ShowDataOnForm() {
  CJctCommon& j = *FormJctObj;
  CJctBranch& b = Branch();
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  // The list must hold the units of the stored flow kind before ShowWithUnit looks for the stored
  // unit in it.
  Junction::FillBranchUnitsCombo(b.BoundaryFlowType == 1 ? 1 : 0, CMB_FlowUnits);
  TXT_Flow.setText("");
  TXT_BoundaryTemperature.setText("");
  // The unit, not the flow value, tells whether there is a source: a flow of 0 with a temperature
  // is still one.
  if (CommonStrings::IsTextSpecified(b.BoundaryFlowUnits)) {
    CHK_ImposedFlow.setValue(1);
    JctForm::Choose(OPT_Flow, b.BoundaryFlowType == 1 ? 1 : 0);
    JctForm::ShowWithUnit(TXT_Flow, CMB_FlowUnits, b.BoundaryFlow(), b.BoundaryFlowUnits);
    if (OUTPUT::IsHeatTransferModel())
      JctForm::ShowWithUnit(TXT_BoundaryTemperature, CMB_BoundaryTemperatureUnits, b.BoundaryTemperature, b.BoundaryTemperatureUnits);
  } else {
    JctForm::Choose(OPT_Flow, b.BoundaryFlowType == 1 ? 1 : 0);
    CHK_ImposedFlow.setValue(0);
  }
  // Brings the frame, the units and the temperature fields in line with the check box after either
  // branch.
  OnImposedFlowClick();
  Losses.Fill(j, CurrentJctIndex > 0);
  // Heights without a unit of their own take the unit of the junction's elevation.
  const std::string deltaUnits = CommonStrings::IsTextSpecified(b.ElevationDeltaUnits()) ? b.ElevationDeltaUnits() : j.ElevationUnits();
  if (CommonStrings::IsTextSpecified(deltaUnits)) CommonControls::SelectComboItemByText(Losses.CMB_ElevDeltaUnits, deltaUnits);
  // Comes after the flow kind and units are set, because the table headers are built from them.
  Transient.Show(b, b);
  Cost.Show(j);
  InitJctWindowCommon();
  MarkTabs();
}

void BranchForm::XferDataFromForm() {
  TransferCommonJctWindowData();
  CJctBranch& b = Branch();
  b.BoundaryFlowType = static_cast<std::int16_t>(JctForm::Chosen(OPT_Flow));
  // A source becoming a sink (or none) changes the junction's picture on the Workspace.
  const std::string text = JctForm::Text(TXT_Flow);
  // The stored flow must be read before SetBoundaryFlow replaces it. Going from 100 to -100, from
  // 0 to 50 or from 100 to an empty box sets LabelsChanged; going from 100 to 80 does not.
  const float typed = JctForm::Number(TXT_Flow), stored = b.BoundaryFlow();
  if ((!text.empty() && typed < 0 && stored >= 0) || (typed > 0 && stored <= 0) || (!text.empty() && typed == 0 && stored != 0) ||
      (text.empty() && stored != 0))
    GLOBAL::LabelsChanged = true;
  const float temperature = JctForm::Number(TXT_BoundaryTemperature);
  // A ticked box with neither a flow nor a temperature above 0 counts as no source: the units
  // become "None" and the box is shown unticked next time.
  if (CHK_ImposedFlow.value() == 1 && (typed != 0 || temperature > 0)) {
    b.SetBoundaryFlow(typed);
    b.BoundaryFlowUnits = CMB_FlowUnits.text();
    b.BoundaryTemperature = temperature;
    b.BoundaryTemperatureUnits = JctForm::Text(TXT_BoundaryTemperature).empty() ? "None" : CMB_BoundaryTemperatureUnits.text();
  } else {
    b.SetBoundaryFlow(0.0f);
    b.BoundaryFlowUnits = "None";
    b.BoundaryTemperature = 0.0f;
    b.BoundaryTemperatureUnits = "None";
  }
  Losses.Store();
  b.SetElevationDeltaUnits(Losses.CMB_ElevDeltaUnits.text());
  // Runs last because Transient.ValueUnits reads the boundary flow unit stored above.
  XferTypeDataFromForm();
}

void BranchForm::XferTypeDataFromForm() {
  Cost.Store(*FormJctObj);
  CJctBranch& b = Branch();
  Transient.Store(b, b, FormUsage() == 1);
}

// The checks gather in one flag, and the result is true when none has set it. An empty number box
// is refilled with the present number before the other checks.
bool BranchForm::CheckFormData() {
  bool failed = false;
  if (CurrentJctIndex > 0) {
    if (JctForm::Text(TXT_JctNumber).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  ValidateInitialPressureEntry(failed);
  ValidateInitialTemperatureEntry(failed);
  Junction::ValidateTemperatureEntry(TXT_BoundaryTemperature, CMB_BoundaryTemperatureUnits, failed);
  CommonControls::ValidateNumericEntry(TXT_DesignFactorJct, "Design Factor", 0, CommonControls::kLimitExcluded, 0,
                                       CommonControls::kNoMaximum, failed, false);
  return !failed;
}

// The loss table and the time tables each keep an edit of their own, so both have to be ended.
void BranchForm::EndTableEdits() {
  Losses.EndEdit();
  Transient.EndEdits();
}

void BranchForm::ApplyHighlight(bool on) {
  // Two pipes and the heading make 3 rows, so fewer rows mean a pipe is lacking.
  LBL_NeededPipes.setVisible(on && CurrentJctIndex > 0 && Losses.GRD_PipeData.rows() < 3);
  LBL_NeededPipes.setBackColor(on ? Junction::GetHighlightColor() : ui::kButtonFace);
  // A start of 1 marks only the first event's value, a start of 2 both, and 0 neither.
  const int start = Transient.Initiation();
  Paint(Transient.Events[0]->TXT_EventValue, on, start > 0);
  Paint(Transient.Events[1]->TXT_EventValue, on, start > 1);
  const bool heat = OUTPUT::IsHeatTransferModel();
  // Only fluid coming in needs a temperature: a flow of 50 asks for one, -50 does not. A model
  // without heat transfer never does.
  Paint(TXT_BoundaryTemperature, on && JctForm::Number(TXT_Flow) > 0, true, heat && CHK_ImposedFlow.value() == 1);
}

void BranchForm::MarkTabs() {
  // This window's marked tabs keep their two leading blanks, the picture standing before them.
  Junction::MarkTabLeading(TAB_Specs, 1, Transient.Marked() ? "jctwin-transient" : "");
  const bool optional = JctForm::Text(TXT_DesignFactorJct) != "1" || JctForm::Number(TXT_Flow) > 0 || OPT_SpecialCondition[1].value();
  Junction::MarkTabLeading(TAB_Specs, 2, optional ? "jctwin-optional" : "");
}
