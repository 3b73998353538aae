// PressureJctForm: the assigned pressure window, its pages, what it shows and stores and its
// checks.
#include "windows/junctions/PressureJctForm.h"

#include <string>

#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/OUTPUT_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionWindowCommon.h"

namespace {

// The page numbers set here are positions in the pages list, and the constructor fills TAB_Specs
// by the same positions. Inserting a page means moving optionalPage, notesPage and statusPage, the
// page() calls and the tab numbers in MarkTabs together.
JctWindow::Frame PressureFrame() {
  JctWindow::Frame f;
  f.name = "PressureJctForm";
  f.caption = "Assigned Pressure Specifications";
  // The same type number selects the junction's data slot in PressureJct(), so the two must stay
  // equal.
  f.jctType = 4;
  f.pages = {"  Pressure Mode&l  ", "  Loss Co&efficients", "  &Transient  ", "  O&ptional  ",
             "  Optimi&zation  ",   "  No&tes  ",            "  S&tatus  "};
  f.optionalPage = 3;
  f.notesPage = 5;
  f.statusPage = 6;
  f.helpContext = 535;
  f.traceSteps = false;
  f.traceOk = false;
  f.helpFocusesOk = false;
  f.templatePipeEntry = true;
  return f;
}

}  // namespace

PressureJctForm::PressureJctForm(ui::Backend& backend) : JctWindow(backend, PressureFrame()) {
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  LBL_DesignFactor.setCaption("Junction &Friction Loss:");
  // These inherited frames have no use here. The initial guess, for one, is not asked for:
  // XferDataFromForm takes it from the assigned pressure.
  FRM_Pipes.setVisible(false);
  FRM_InitialHead.setVisible(false);
  FRM_SpecialCondition.setVisible(false);
  LBL_NeededPipes.setVisible(false);
  // The accessors go in a fixed order, three readers and then the matching three writers. Each
  // looks up PressureJct() when it is called, so the page follows whichever junction the window
  // currently holds.
  Losses.Values = {[this](std::int16_t i) { return PressureJct().K_In(i); },
                   [this](std::int16_t i) { return PressureJct().K_Out(i); },
                   [this](std::int16_t i) { return PressureJct().ElevationDelta(i); },
                   [this](std::int16_t i, float v) { PressureJct().SetK_In(i, v); },
                   [this](std::int16_t i, float v) { PressureJct().SetK_Out(i, v); },
                   [this](std::int16_t i, float v) { PressureJct().SetElevationDelta(i, v); }};
  Losses.ConnectPipes(*this, true);
  // The heading is built from the controls at the time of the call, which is why the stagnation
  // and unit handlers below set the grids up again. With static chosen and psia selected it reads
  // "Static Press." over "(psia)".
  Transient.ValueHeader = [this](bool relative) -> std::string {
    if (relative) return "% Pressure of\r\nSteady State";
    return std::string(OPT_Stagnation[1].value() ? "Static Press." : "Stag. Press.") + "\r\n(" +
           CMB_PressureUnits.text() + ")";
  };
  Transient.ValueUnits = [this] { return CMB_PressureUnits.text(); };
  if (ui::Tool* offset = Transient.ABR_LocalTransient.tool(5)) offset->caption = "&Add Time Offset...";

  FRM_Pressure.setLayout(Column({Row({TXT_Pressure, CMB_PressureUnits}), Row({OPT_Stagnation[0], OPT_Stagnation[1]})}));
  FRM_Temperature.setLayout(Row({TXT_Temperature, CMB_TemperatureUnits}));
  TAB_Specs.page(0).setLayout(Row({Column({FRM_Pressure, FRM_Temperature, CHK_BalanceEnergy, Stretch()}), Stretch()}));
  TAB_Specs.page(1).setLayout(Losses.Arrangement());
  TAB_Specs.page(2).setLayout(Transient.Arrangement());
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(3).setLayout(Row({Column({common, FRM_Design, Stretch()}), Stretch()}));
  TAB_Specs.page(4).setLayout(Cost.Arrangement());
  setLayout(Column({HeaderLayout(Row({TXT_Elevation, CMB_ElevationUnits})), ui::Layout(TAB_Specs).grow(), Row({LBL_NeededPipes, Stretch()}),
                    CommandRow()}));

  Load = [this] {
    LoadFormFromJct();
    TAB_Specs.setTab(0);
  };
  OPT_Stagnation.Click = [this](int) {
    UpdateNeededPipes();
    // The tables' value column names the kind of pressure they hold.
    Transient.SetupGrids();
  };
  CMB_PressureUnits.Click = [this] { Transient.SetupGrids(); };
  // The frame's own handler is captured before this assignment replaces it, and it runs first so
  // that the frame's page change work is kept.
  TAB_Specs.Click = [this, frameClick = TAB_Specs.Click](int previous) {
    frameClick(previous);
    MarkTabs();
  };
}

PressureJctForm::~PressureJctForm() = default;

// The slot is dereferenced without a test, so FormJctObj must already hold a junction that has
// type 4 data.
CJctPressureKnown& PressureJctForm::PressureJct() const { return *FormJctObj->TypedSlot<CJctPressureKnown>(4); }

void PressureJctForm::FillTypeLists() {
  Units::FillPressureUnitsList(CMB_PressureUnits);
  Units::FillTemperatureUnitsList(CMB_TemperatureUnits);
  Units::FillLengthUnitsList(Losses.CMB_ElevDeltaUnits);
  // Temperature and energy balance appear in heat transfer models alone. ShowDataOnForm and
  // ApplyHighlight make the same test.
  const bool heat = OUTPUT::IsHeatTransferModel();
  CHK_BalanceEnergy.setEnabled(heat);
  CHK_BalanceEnergy.setVisible(heat);
  FRM_Temperature.setVisible(heat);
}

void PressureJctForm::ShowDataOnForm() {
  CJctCommon& j = *FormJctObj;
  CJctPressureKnown& p = PressureJct();
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  JctForm::ShowWithUnit(TXT_Pressure, CMB_PressureUnits, p.Pressure, p.PressureUnits);
  // Blanked first, so that without heat transfer no temperature from an earlier junction stays in
  // the hidden box.
  TXT_Temperature.setText("");
  if (OUTPUT::IsHeatTransferModel()) JctForm::ShowWithUnit(TXT_Temperature, CMB_TemperatureUnits, p.Temperature, p.TemperatureUnits);
  // Any nonzero flag shows as checked, while XferDataFromForm writes -1 for checked and 0 for
  // unchecked.
  CHK_BalanceEnergy.setValue(p.BalanceEnergy != 0 ? 1 : 0);
  JctForm::Choose(OPT_Stagnation, p.Stagnation);
  Transient.Show(p, p);
  Cost.Show(j);
  Losses.Fill(j, CurrentJctIndex > 0);
  // The connection heights fall back to the junction's elevation unit when they have none of their
  // own. If neither is specified, the list keeps its selection.
  const std::string deltaUnits = CommonStrings::IsTextSpecified(p.ElevationDeltaUnits()) ? p.ElevationDeltaUnits() : j.ElevationUnits();
  if (CommonStrings::IsTextSpecified(deltaUnits)) CommonControls::SelectComboItemByText(Losses.CMB_ElevDeltaUnits, deltaUnits);
  InitJctWindowCommon();
  // Comes last because the marks are worked out from what the controls now show.
  MarkTabs();
}

void PressureJctForm::XferDataFromForm() {
  TransferCommonJctWindowData();
  CJctCommon& j = *FormJctObj;
  CJctPressureKnown& p = PressureJct();
  JctForm::ReadWithUnit(TXT_Pressure, CMB_PressureUnits, p.Pressure, p.PressureUnits);
  // The assigned pressure is also the junction's initial guess.
  j.InitialPressureType = 1;
  // Must follow the reading of the pressure box above, since it copies the value and unit just
  // stored.
  j.InitialPressure = p.Pressure;
  j.InitialPressureUnits = p.PressureUnits;
  JctForm::ReadWithUnit(TXT_Temperature, CMB_TemperatureUnits, p.Temperature, p.TemperatureUnits);
  p.BalanceEnergy = CHK_BalanceEnergy.value() == 1 ? -1 : 0;
  p.Stagnation = static_cast<std::int16_t>(JctForm::Chosen(OPT_Stagnation));
  Losses.Store();
  XferTypeDataFromForm();
  p.SetElevationDeltaUnits(Losses.CMB_ElevDeltaUnits.text());
}

void PressureJctForm::XferTypeDataFromForm() {
  CJctPressureKnown& p = PressureJct();
  Cost.Store(*FormJctObj);
  Transient.Store(p, p, FormUsage() == 1);
}

bool PressureJctForm::CheckFormData() {
  bool failed = false;
  if (CurrentJctIndex > 0) {
    // A blank number on a model junction is filled with the junction's present number instead of
    // being refused; a typed one is validated.
    if (JctForm::Text(TXT_JctNumber).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  Junction::ValidatePressureEntry(TXT_Pressure, CMB_PressureUnits, "junction pressure", failed);
  Junction::ValidateTemperatureEntry(TXT_Temperature, CMB_TemperatureUnits, failed);
  // Zero itself is excluded and there is no upper limit: 0 is refused, 0.5 and 20 pass.
  CommonControls::ValidateNumericEntry(TXT_DesignFactorJct, "Design Factor", 0, CommonControls::kLimitExcluded, 0,
                                       CommonControls::kNoMaximum, failed, false);
  return !failed;
}

// Closes an open cell editor on both table pages.
void PressureJctForm::EndTableEdits() {
  Losses.EndEdit();
  Transient.EndEdits();
}

void PressureJctForm::UpdateNeededPipes() {
  // Without a model junction the count is taken as 1, so neither message can appear.
  const int pipes = CurrentJctIndex > 0 ? FormJctObj->NumberOfPipes() : 1;
  if (pipes == 0) {
    LBL_NeededPipes.setCaption("At least one connecting pipe is needed.");
    // Missing pipes are pointed out while highlighting is on, but a static pressure with, say, two
    // pipes is reported at any time.
    LBL_NeededPipes.setVisible(highlightOn_);
  } else if (OPT_Stagnation[1].value() && pipes > 1) {
    LBL_NeededPipes.setCaption("Only one connecting pipe is allowed when the assigned pressure is static.");
    LBL_NeededPipes.setVisible(true);
  } else {
    LBL_NeededPipes.setVisible(false);
  }
}

void PressureJctForm::ApplyHighlight(bool on) {
  // The initiation choice tells how many events need a value: 1 marks the first event's box, 2
  // marks both, 0 marks none.
  const int start = Transient.Initiation();
  Paint(Transient.Events[0]->TXT_EventValue, on, start > 0);
  Paint(Transient.Events[1]->TXT_EventValue, on, start > 1);
  UpdateNeededPipes();
  Paint(TXT_Pressure, on, true);
  if (OUTPUT::IsHeatTransferModel()) Paint(TXT_Temperature, on, true);
  LBL_NeededPipes.setBackColor(on ? Junction::GetHighlightColor() : ui::kButtonFace);
}

void PressureJctForm::MarkTabs() {
  Junction::MarkTab(TAB_Specs, 2, Transient.Marked() ? "jctwin-transient" : "");
  // The design factor is compared as text: "1" leaves the tab without a picture, "1.2" gives it
  // one.
  Junction::MarkTab(TAB_Specs, 3, JctForm::Text(TXT_DesignFactorJct) != "1" ? "jctwin-optional" : "");
}
