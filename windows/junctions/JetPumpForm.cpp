// JetPumpForm: the jet pump window, its pages, what it shows and stores, its checks and its
// pictures.
#include "windows/junctions/JetPumpForm.h"

#include <string>

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/OUTPUT_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctJetPump.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "platform/ui/Sketch.h"

namespace {

// The page numbers are zero-based positions in the pages list, so 1, 3 and 4 are Optional, Notes
// and Status. Position 2, Optimization, has no entry here: the Cost member takes it as TAB_Specs
// page 2. Moving a page means changing this function, the constructor's page layouts, the Cost
// member and MarkOptionalTab together.
JctWindow::Frame JetPumpFrame() {
  JctWindow::Frame f;
  f.name = "JetPumpForm";
  f.caption = "Jet Pump Specifications";
  f.jctType = 18;
  f.pages = {"  Jet Pump Mode&l  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", " &Status  "};
  f.optionalPage = 1;
  f.notesPage = 3;
  f.statusPage = 4;
  // The order matters: index 0 has to stay the "no condition" choice, because MarkOptionalTab
  // treats any other chosen index as something to mark.
  f.specialConditions = {"&None", "Clo&sed"};
  f.helpContext = 528;
  // Only the common transfer writes its steps to the trace log.
  f.traceSteps = false;
  f.traceOk = false;
  f.helpFocusesOk = false;
  return f;
}

// The pictures of the model page: the pump with its three streams, and the definitions of the
// flow ratio and the pressure ratio. Drawn once.
void RegisterJetPumpPictures() {
  // The flag is shared by all windows of this type, so a second jet pump window reuses the names
  // registered by the first instead of drawing them again.
  static bool drawn = false;
  if (drawn) return;
  drawn = true;
  const ui::Color blue = ui::Rgb(0, 0, 160), red = ui::Rgb(180, 0, 0), grey = ui::Rgb(200, 200, 200);
  ui::Font font;
  font.size = 8.0f;
  {
    ui::Sketch s(4200, 1500);
    // Suction pipe on the left, mixing throat and diffuser to the right, nozzle from above.
    s.polygon({{100, 500}, {1500, 500}, {2100, 650}, {2700, 650}, {3500, 450}, {3500, 1150}, {2700, 950}, {2100, 950}, {1500, 1100}, {100, 1100}},
              ui::kBlack, grey);
    s.box(1000, 100, 1150, 700, ui::kBlack, grey);
    s.polygon({{1000, 700}, {1150, 700}, {1600, 800}, {1000, 760}}, ui::kBlack, grey);
    s.line(1080, 150, 1080, 650, red, 2);
    s.line(1080, 650, 1550, 790, red, 2);
    s.line(200, 800, 900, 800, blue, 2);
    s.line(2800, 800, 3400, 800, blue, 2);
    s.polygon({{3400, 760}, {3480, 800}, {3400, 840}}, blue, blue);
    s.text(200, 1150, "Suction (1)", font, blue);
    s.text(1200, 100, "Supply (s)", font, red);
    s.text(2600, 1150, "Discharge (2)", font, blue);
    // The constructor finds the pictures by the names registered here, so a name has to change in
    // both places.
    s.registerAs("jetpump-model");
  }
  {
    ui::Sketch s(4400, 400);
    // With a suction flow of 2 and a supply flow of 4 in the same unit, M = 2 / 4 = 0.5.
    s.text(100, 50, "Flow ratio M = m1 / ms", font, ui::kBlack);
    s.registerAs("jetpump-flow");
  }
  {
    ui::Sketch s(4400, 400);
    // With Ps = 500, P1 = 100 and P2 = 200, N = (500 - 100) / (200 - 100) = 4.
    s.text(100, 50, "Pressure ratio N = (Ps - P1) / (P2 - P1)", font, ui::kBlack);
    s.registerAs("jetpump-pressure");
  }
}

}  // namespace

JetPumpForm::JetPumpForm(ui::Backend& backend) : JctWindow(backend, JetPumpFrame()) {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Stretch;
  RegisterJetPumpPictures();
  IMG_JetPump.picture = "jetpump-model";
  IMG_Flow.picture = "jetpump-flow";
  IMG_Pressure.picture = "jetpump-pressure";
  LBL_DesignFactor.setCaption("Junction &Friction Loss:");

  // The unit lists are still empty at this point. Those for pressure and flow follow the kind of
  // value and are filled by the two click handlers, the temperature list by FillTypeLists.
  FRM_SupplyPressure.setLayout(Column({Row({OPT_SupplyPressureType[0], OPT_SupplyPressureType[1]}), Row({TXT_SupplyPressure, CMB_SupplyPressureUnits})}));
  FRM_SupplyFLow.setLayout(Column({Row({OPT_SupplyFlowType[0], OPT_SupplyFlowType[1]}), Row({TXT_SupplyFlow, CMB_SupplyFlowUnits})}));
  FRM_Temp.setLayout(Row({TXT_SupplyTemp, CMB_SupplyTempUnits}));
  const ui::Layout ratios = Grid({{LBL_PZeroFlow, TXT_PZeroFlow}, {LBL_PMaxFlow, TXT_PMaxFlow}, {LBL_MaxFlow, TXT_MaxFlow}});
  TAB_Specs.page(0).setLayout(Row({Column({FRM_SupplyPressure, FRM_SupplyFLow, FRM_Temp, Stretch()}),
                                   Column({IMG_JetPump, ratios, IMG_Flow, IMG_Pressure, Stretch()}), Stretch()}));
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(1).setLayout(Row({Column({common, Stretch()}), Column({FRM_SpecialCondition, FRM_Design, Stretch()}), Stretch()}));
  TAB_Specs.page(2).setLayout(Cost.Arrangement());
  setLayout(Column({HeaderLayout(Column({Row({LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits}),
                                         Row({LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame})})),
                    ui::Layout(TAB_Specs).grow(), CommandRow()}));

  Load = [this] {
    LoadFormFromJct();
    if (TXT_JctNumber.enabled()) TXT_JctNumber.selectAll();
  };
  OPT_SupplyPressureType.Click = [this](int index) { OnSupplyPressureTypeClick(index); };
  OPT_SupplyFlowType.Click = [this](int index) { OnSupplyFlowTypeClick(index); };
  // The frame's own handler is copied into the capture before the assignment replaces it. It runs
  // first, so the window's paging still works and the marker is refreshed afterwards.
  TAB_Specs.Click = [this, frameClick = TAB_Specs.Click](int previous) {
    frameClick(previous);
    MarkOptionalTab();
  };
}

// Slot 18 is the same number as the frame's jctType. Both the junction object and its slot are
// dereferenced, so this may be called only while a jet pump junction is loaded.
CJctJetPump& JetPumpForm::JetPump() const { return *FormJctObj->TypedSlot<CJctJetPump>(18); }

void JetPumpForm::FillTypeLists() { Units::FillTemperatureUnitsList(CMB_SupplyTempUnits); }

// Index 0 is a head, measured in length units, and 1 a pressure. Only the unit list changes: a
// typed 50 stays 50 and is not converted. While Loading, the custom list is left alone because no
// user has edited anything.
void JetPumpForm::OnSupplyPressureTypeClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  if (index == 0) Units::FillLengthUnitsList(CMB_SupplyPressureUnits);
  else Units::FillPressureUnitsList(CMB_SupplyPressureUnits);
}

// Works as for the supply pressure: 0 lists volumetric flow units, any other index mass flow
// units, and the typed flow is kept as it stands.
void JetPumpForm::OnSupplyFlowTypeClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  if (index == 0) Units::FillVolFlowUnitsList(CMB_SupplyFlowUnits);
  else Units::FillMassFlowUnitsList(CMB_SupplyFlowUnits);
}

void JetPumpForm::ShowDataOnForm() {
  CJctCommon& j = *FormJctObj;
  CJctJetPump& p = JetPump();
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  // Without a positive index there is no placed junction whose pipes could be named, so the two
  // captions stay as they are.
  if (CurrentJctIndex > 0) {
    const auto texts = Junction::ConnectedPipeTexts(j);
    LBL_ConnectedPipe[0].setCaption(texts.first);
    LBL_ConnectedPipe[1].setCaption(texts.second);
  }
  // The kinds first, so that each unit list holds the units of its stored kind.
  JctForm::Choose(OPT_SupplyFlowType, p.SupplyFlowType == 1 ? 1 : 0);
  // Called directly so that the unit list is filled even if choosing the option raises no click.
  // ShowWithUnit below needs the right list to find the stored unit in it.
  OnSupplyFlowTypeClick(JctForm::Chosen(OPT_SupplyFlowType));
  JctForm::Choose(OPT_SupplyPressureType, p.SupplyPressureType == 1 ? 1 : 0);
  OnSupplyPressureTypeClick(JctForm::Chosen(OPT_SupplyPressureType));
  // The boxes are emptied first because the lines below write only some of them. A ratio of zero
  // or less, such as the -1 stored for an empty box, therefore shows as blank.
  for (ui::TextBox* box : {&TXT_PZeroFlow, &TXT_PMaxFlow, &TXT_MaxFlow, &TXT_SupplyTemp}) box->setText("");
  if (p.PRatioZeroFlowRatio > 0) TXT_PZeroFlow.setText(CommonNumbers::NumberToText(p.PRatioZeroFlowRatio));
  if (p.PRatioMaxFlowRatio > 0) TXT_PMaxFlow.setText(CommonNumbers::NumberToText(p.PRatioMaxFlowRatio));
  if (p.MaxFlowRatio > 0) TXT_MaxFlow.setText(CommonNumbers::NumberToText(p.MaxFlowRatio));
  JctForm::ShowWithUnit(TXT_SupplyFlow, CMB_SupplyFlowUnits, p.SupplyFlow, p.SupplyFlowUnits);
  JctForm::ShowWithUnit(TXT_SupplyPressure, CMB_SupplyPressureUnits, p.SupplyPressure, p.SupplyPressureUnits);
  const bool heat = OUTPUT::IsHeatTransferModel();
  if (heat) JctForm::ShowWithUnit(TXT_SupplyTemp, CMB_SupplyTempUnits, p.SupplyTemperature, p.SupplyTemperatureUnits);
  // Outside heat-transfer models the temperature box has stayed empty from the clearing above, and
  // its whole frame is disabled.
  CommonControls::EnableContainerControls(*this, FRM_Temp, heat);
  Cost.Show(j);
  InitJctWindowCommon();
  // Reads the design factor and the special condition from the controls, so it runs after
  // everything has been shown.
  MarkOptionalTab();
}

void JetPumpForm::XferDataFromForm() {
  TransferCommonJctWindowData();
  CJctJetPump& p = JetPump();
  // An empty box is stored as -1, meaning not entered, and ShowDataOnForm turns that back into a
  // blank. An entry of 0.8 is stored as 0.8.
  const auto ratio = [](const ui::TextBox& box) { return JctForm::Text(box).empty() ? -1.0f : JctForm::Number(box); };
  p.PRatioZeroFlowRatio = ratio(TXT_PZeroFlow);
  p.PRatioMaxFlowRatio = ratio(TXT_PMaxFlow);
  p.MaxFlowRatio = ratio(TXT_MaxFlow);
  // A negative result means that no option is chosen. It is stored as 0, the same kind
  // ShowDataOnForm falls back to.
  const int flowKind = JctForm::Chosen(OPT_SupplyFlowType);
  p.SupplyFlowType = static_cast<std::int16_t>(flowKind < 0 ? 0 : flowKind);
  p.SupplyFlow = JctForm::Number(TXT_SupplyFlow);
  p.SupplyFlowUnits = CMB_SupplyFlowUnits.text();
  const int pressureKind = JctForm::Chosen(OPT_SupplyPressureType);
  p.SupplyPressureType = static_cast<std::int16_t>(pressureKind < 0 ? 0 : pressureKind);
  p.SupplyPressure = JctForm::Number(TXT_SupplyPressure);
  p.SupplyPressureUnits = CMB_SupplyPressureUnits.text();
  if (OUTPUT::IsHeatTransferModel()) {
    p.SupplyTemperature = JctForm::Number(TXT_SupplyTemp);
    p.SupplyTemperatureUnits = CMB_SupplyTempUnits.text();
  } else {
    // Without heat transfer the disabled entry is not read. The stored temperature is replaced by
    // 0 and "None", so an earlier value does not survive the transfer.
    p.SupplyTemperature = 0.0f;
    p.SupplyTemperatureUnits = "None";
  }
  XferTypeDataFromForm();
}

void JetPumpForm::XferTypeDataFromForm() { Cost.Store(*FormJctObj); }

bool JetPumpForm::CheckFormData() {
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  // One flag is handed by reference through all the checks, and the data are accepted only if none
  // of them has set it.
  bool failed = false;
  if (CurrentJctIndex > 0) {
    // An emptied junction number is no error: the box gets back the number the junction already
    // has.
    if (JctForm::Text(TXT_JctNumber).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  ValidateInitialPressureEntry(failed);
  ValidateInitialTemperatureEntry(failed);
  // The lower limit 0 is itself excluded and there is no upper limit, so 0.01 is in range while 0
  // is not. The same range holds for the ratios, the supply flow and the design factor.
  CommonControls::ValidateNumericEntry(TXT_MaxFlow, "Flow Ratio", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  CommonControls::ValidateNumericEntry(TXT_PMaxFlow, "Pressure Ratio", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  CommonControls::ValidateNumericEntry(TXT_PZeroFlow, "Pressure Ratio", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  CommonControls::ValidateNumericEntry(TXT_SupplyFlow, "Supply Flow Rate", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  Junction::ValidateTemperatureEntry(TXT_SupplyTemp, CMB_SupplyTempUnits, failed);
  CommonControls::ValidateNumericEntry(TXT_DesignFactorJct, "Design Factor", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  // A supply head may be below its datum; a supply pressure not below a vacuum.
  if (OPT_SupplyPressureType[1].value()) Junction::ValidatePressureEntry(TXT_SupplyPressure, CMB_SupplyPressureUnits, "supply pressure", failed);
  return !failed;
}

void JetPumpForm::ApplyHighlight(bool on) {
  // The outlet elevation counts for the highlight only while it is not tied to the inlet by the
  // check box, just as the supply temperature below counts only in heat-transfer models.
  Paint(TXT_ElevationOut, on, true, CHK_ElevationSame.value() != 1);
  for (ui::TextBox* box : {&TXT_SupplyPressure, &TXT_SupplyFlow, &TXT_PZeroFlow, &TXT_PMaxFlow, &TXT_MaxFlow}) Paint(*box, on, true);
  Paint(TXT_SupplyTemp, on, true, OUTPUT::IsHeatTransferModel());
}

void JetPumpForm::MarkOptionalTab() {
  bool special = false;
  for (int i : OPT_SpecialCondition.indices())
    if (i != 0 && OPT_SpecialCondition[i].value()) special = true;
  // The design factor is compared as text, not as a number: "1" leaves the page unmarked, while
  // "1.2", "1.0" or an empty box marks it.
  const bool marked = JctForm::Text(TXT_DesignFactorJct) != "1" || special;
  Junction::MarkTab(TAB_Specs, 1, marked ? "jctwin-optional" : "");
}
