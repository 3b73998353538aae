// SprayForm: the spray discharge window, its pages, what it shows and stores and its checks.
#include "windows/junctions/SprayForm.h"

#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/curves/GRAPHICS_Curves.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionLossCurve.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/junctions/JunctionWindows.h"
#include "platform/ui/TextCompare.h"
#include "windows/junctions/LossModelPage.h"
#include "windows/junctions/ValveWindows.h"

namespace {

// Builds the spray discharge window around one working junction, FormJctObj, whose spray data
// Spray() reaches. The constructor wires the controls and lays out the pages; ShowDataOnForm
// copies the junction into the controls, XferDataFromForm copies them back, and AfterStore passes
// curve data on to the model junction. The chosen loss model steers the rest: OnLossClick shows or
// hides the coefficient fields, geometry and curve area, then has the transient tables and
// highlighting follow. Curve points are held apart in TempRawDataObj. While Loading is set, the
// click handlers leave out focus moves and leave the junction's curve fit type alone.
JctWindow::Frame SprayFrame() {
  JctWindow::Frame f;
  f.name = "SprayForm";
  f.caption = "Spray Discharge Specifications";
  // The same number selects the typed slot in Spray(), so the two must stay equal.
  f.jctType = 16;
  f.pages = {"  &Loss Model  ", "  Pip&e Losses  ", "  &Transient  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  S&tatus  "};
  // Positions count from 0: page 3 is Optional, 5 Notes and 6 Status. A page inserted here shifts
  // these numbers as well as the page indexes used in the constructor, the cost page and MarkTabs.
  f.optionalPage = 3;
  f.notesPage = 5;
  f.statusPage = 6;
  // The order matters: MarkTabs reads option 1 as the closed condition.
  f.specialConditions = {"&None", "Clo&sed"};
  f.helpContext = 550;
  f.traceSteps = false;
  f.traceOk = false;
  f.helpFocusesOk = false;
  f.templatePipeEntry = true;
  return f;
}

}  // namespace

// The shared controls are adjusted first, then the page helpers get their callbacks, then come the
// layouts and the handlers. The callbacks call Spray() when they run, not here, so they follow
// whichever junction the window holds at that moment.
SprayForm::SprayForm(ui::Backend& backend) : JctWindow(backend, SprayFrame()) {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Skip;
  using ui::lay::Stretch;
  // Option 2 has no caption and is taken out, which leaves 0, 1 and 3. The resistance curve
  // therefore keeps index 3, the number stored as LossType.
  OPT_Loss.unload(2);
  const char* const kIncludeCost[] = {"Do Not Include Cost", "Include Cost in Cost Report Only", "Include Cost in Cost Report and Objective"};
  for (int i = 0; i < 3; ++i) Cost.OPT_IncludeCost[i].setCaption(kIncludeCost[i]);
  LBL_DesignFactor.setCaption("Junction &Friction Loss:");
  // The exit pressure's "Pressu&re" keeps its access key; the initial guess takes another.
  OPT_InitialHead[1].setCaption("Pre&ssu&re");
  CHK_DisplayNumber.setCaption("Junction Number");
  FRM_Pipes.setVisible(false);
  LBL_NeededPipes.setVisible(false);
  TAB_Curve.setVisible(false);
  BTN_Constants.setVisible(false);
  // Three getters, then three setters, both in the order K in, K out, elevation change. The
  // entries within each group have the same signature, so a swapped pair would still compile and
  // put values in the wrong place.
  Losses.Values = {[this](std::int16_t i) { return Spray().K_In(i); },
                   [this](std::int16_t i) { return Spray().K_Out(i); },
                   [this](std::int16_t i) { return Spray().ElevationDelta(i); },
                   [this](std::int16_t i, float v) { Spray().SetK_In(i, v); },
                   [this](std::int16_t i, float v) { Spray().SetK_Out(i, v); },
                   [this](std::int16_t i, float v) { Spray().SetElevationDelta(i, v); }};
  Losses.ConnectPipes(*this, true);
  // Enter in a cell of the pipe table moves on to the row below.
  Losses.GRD_PipeData.KeyDownEdit = [](int, int, int& key, int) {
    // The key arrives by reference, so replacing it changes what the grid goes on to handle.
    if (key == ui::Key::Return) key = ui::Key::Down;
  };
  // The transient tables scale the discharge: the sprinkler K, or Cd times the flow area.
  Transient.ValueHeader = [this](bool relative) -> std::string {
    if (relative) return OPT_Loss[1].value() ? "% K Sprinkler\r\nof Steady State" : "% CdA\r\nof Steady State";
    // With gpm and psi selected the heading reads "K (gpm per", then "sqrt psi)" on the next line.
    if (OPT_Loss[1].value())
      return "K (" + CMB_SprinklerFlowUnits.text() + " per\r\nsqrt " + CMB_SprinklerPressureUnits.text() + ")";
    return "CdA\r\n(" + CMB_FlowAreaUnits.text() + ")";
  };
  // Absolute values are Cd times the flow area in the area's unit, or K in the sprinkler's units.
  Transient.ValueUnits = [this] {
    if (!OPT_Loss[0].value()) return std::string("None");
    // The unit stored with the junction comes before the one showing in the combo, which serves
    // only when no unit is stored.
    return CommonStrings::IsTextSpecified(Spray().FlowAreaUnits) ? Spray().FlowAreaUnits : CMB_FlowAreaUnits.text();
  };
  Transient.Relayout = [this] { SetupTransientGrids(); };

  GRA_Curve.move(0, 0, 3600, 2000);
  GRD_Constants.move(0, 0, 3600, 2000);
  FRM_LossModel.setLayout(Column({OPT_Loss[1], OPT_Loss[0], OPT_Loss[3], BTN_Constants}));
  FRM_Geometry.setLayout(Column({OPT_Geometry[0], OPT_Geometry[1]}));
  FRM_ExitValve.setLayout(Column({Row({OPT_BackPressureType[0], OPT_BackPressureType[1]}),
                                  Grid({{LBL_BackPressure, TXT_BackPressure, CMB_BackPressureUnits},
                                        {LBL_BackTemperature, TXT_BackTemperature, CMB_BackTemperatureUnits}})}));
  TAB_Curve.page(0).setLayout(Column({ui::Layout(GRA_Curve).grow(), Row({LBL_MaxAxis, TXT_MaxAxisValue, BTN_UpdateGraph, Stretch()})}));
  TAB_Curve.page(1).setLayout(Row({ui::Layout(GRD_Constants).grow(), Column({IMG_Equation, Stretch()})}));
  TAB_Specs.page(0).setLayout(Row({Column({Row({FRM_LossModel, FRM_Geometry}),
                                           Grid({{LBL_Loss, TXT_Loss, CMB_SprinklerFlowUnits},
                                                 {Skip(), LBL_SprinklerPer, CMB_SprinklerPressureUnits},
                                                 {LBL_FlowArea, TXT_FlowArea, CMB_FlowAreaUnits},
                                                 {LBL_Sparger, TXT_SpargerHoles, Skip()}}),
                                           FRM_ExitValve, Stretch()}),
                                   ui::Layout(TAB_Curve).grow()}));
  TAB_Specs.page(1).setLayout(Losses.Arrangement());
  TAB_Specs.page(2).setLayout(Transient.Arrangement());
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(3).setLayout(Row({Column({common, Stretch()}), Column({FRM_Design, FRM_SpecialCondition, Stretch()})}));
  TAB_Specs.page(4).setLayout(Cost.Arrangement());
  setLayout(Column({HeaderLayout(Row({TXT_Elevation, CMB_ElevationUnits})), ui::Layout(TAB_Specs).grow(), Row({LBL_NeededPipes, Stretch()}),
                    CommandRow()}));

  Load = [this] {
    LoadFormFromJct();
    TAB_Specs.setTab(0);
  };
  OPT_Loss.Click = [this](int i) { OnLossClick(i); };
  OPT_Geometry.Click = [this](int i) { OnGeometryClick(i); };
  OPT_BackPressureType.Click = [this](int i) { OnBackPressureTypeClick(i); };
  BTN_Constants.Click = [this] { BTN_Constants_Click(); };
  BTN_Constants.LostFocus = [this] { CurveButtonFlash.Flash(false); };
  // RefreshCurve also fills the curve page, and the Loading test keeps such a write from counting
  // as the user's edit. Typing only records the new axis end and enables the button; the graph
  // waits for Update Graph or a double click.
  TXT_MaxAxisValue.Change = [this] {
    if (Loading) return;
    Spray().MaxGraphX = JctForm::Number(TXT_MaxAxisValue);
    BTN_UpdateGraph.setEnabled(true);
  };
  BTN_UpdateGraph.Click = [this] {
    Spray().MaxGraphX = JctForm::Number(TXT_MaxAxisValue);
    RefreshCurve(0);
  };
  GRA_Curve.DblClick = [this] {
    if (BTN_UpdateGraph.enabled()) BTN_UpdateGraph.Click();
  };
  // The heading for absolute Cd values names the area unit, so a new unit needs the tables set up
  // again.
  CMB_FlowAreaUnits.Click = [this] { SetupTransientGrids(); };
  // The page and the junction are passed as functions because TempRawDataObj and FormJctObj can be
  // replaced while the window lives; each use then gets the current ones.
  LossModelPage::WireConstantsGrid(
      GRD_Constants, [this] { return CurvePage(); }, [this] { return FormJctObj.get(); },
      "Only real numbers are allowed for constants. Please enter a new constant.");
  // The frame's own handler is copied into the lambda before the assignment replaces it. Without
  // that copy the frame's work on a page change would be lost, and calling TAB_Specs.Click from
  // inside would call this lambda again.
  TAB_Specs.Click = [this, frameClick = TAB_Specs.Click](int previous) {
    frameClick(previous);
    if (OPT_Loss[3].value()) SetupTransientGrids();
    MarkTabs();
  };
}

SprayForm::~SprayForm() = default;

// FormJctObj must already hold a spray junction, as both pointers are followed directly. The
// reference points into that junction, so fetch it anew after the junction is replaced.
CJctSpray& SprayForm::Spray() const { return *FormJctObj->TypedSlot<CJctSpray>(16); }

// The lists have to be filled before ShowDataOnForm selects units by their text. The exit pressure
// units are absent here because they depend on the head or pressure choice and are filled in
// OnBackPressureTypeClick.
void SprayForm::FillTypeLists() {
  Units::FillAreaUnitsList(CMB_FlowAreaUnits);
  Units::FillTemperatureUnitsList(CMB_InitialTemperatureUnits);
  Units::FillTemperatureUnitsList(CMB_BackTemperatureUnits);
  Units::FillPressureDiffUnitsList(CMB_SprinklerPressureUnits);
  Units::FillVolFlowUnitsList(CMB_SprinklerFlowUnits);
  Units::FillLengthUnitsList(Losses.CMB_ElevDeltaUnits);
  Junction::SetupCurveGraph(GRA_Curve);
}

// Undoes what the curve model hid and disabled, and shows the fields of both coefficient models
// together. OnLossClick must call it first and then hide those the chosen model does not use.
void SprayForm::ShowCoefficientFields() {
  BTN_Constants.setEnabled(false);
  BTN_Constants.setVisible(false);
  TAB_Curve.setVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_Loss, &LBL_FlowArea, &TXT_Loss, &TXT_FlowArea, &CMB_FlowAreaUnits,
                                                            &TXT_SpargerHoles, &LBL_Sparger, &CMB_SprinklerFlowUnits,
                                                            &CMB_SprinklerPressureUnits, &LBL_SprinklerPer, &FRM_Geometry})
    c->setVisible(true);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_Loss, &LBL_FlowArea, &LBL_Sparger}) c->setEnabled(true);
  CommonControls::SetTextBoxEnabled(TXT_Loss, true);
  CommonControls::SetTextBoxEnabled(TXT_FlowArea, true);
  CommonControls::SetTextBoxEnabled(TXT_SpargerHoles, true);
}

void SprayForm::OnLossClick(int index) {
  CJctSpray& s = Spray();
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  // A Cd means nothing as a sprinkler K, so each change of model empties the box. ShowDataOnForm
  // for this reason writes the stored value after choosing the option.
  TXT_Loss.setText("");
  if (index == 0 || index == 1) {
    ShowCoefficientFields();
    const bool sprinkler = index == 1;
    // Only a user's click changes the fit type; merely showing a junction must leave its stored
    // type as it is.
    if (!Loading) s.CurveFitType = sprinkler ? -2 : 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&CMB_SprinklerFlowUnits, &CMB_SprinklerPressureUnits, &LBL_SprinklerPer})
      c->setVisible(sprinkler);
    if (sprinkler) {
      LBL_Loss.setCaption("K (Fire Sprinkler):");
      FRM_Geometry.setVisible(false);
      // The geometry frame is hidden, yet option 1 is still needed: XferDataFromForm stores the
      // count only with that option and would otherwise write -1 for the number of sprinklers.
      JctForm::Choose(OPT_Geometry, 1);
      for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_FlowArea, &TXT_FlowArea, &CMB_FlowAreaUnits}) c->setVisible(false);
      const std::string holes = JctForm::Text(TXT_SpargerHoles);
      // An empty box, text or 0 becomes 1, while an entered 4 stays.
      if (!CommonNumbers::IsNumericRegional(holes) || CommonNumbers::ParseIntegerValue(holes) <= 0) TXT_SpargerHoles.setText("1");
      LBL_Sparger.setCaption("Number of Sprink&lers:");
      LBL_Sparger.setVisible(true);
      TXT_SpargerHoles.setVisible(true);
    } else {
      LBL_Loss.setCaption("Cd (Discharge Coe&fficient):");
      LBL_Sparger.setCaption("Number of Sparger Ho&les:");
      const bool sparger = OPT_Geometry[1].value();
      LBL_Sparger.setVisible(sparger);
      TXT_SpargerHoles.setVisible(sparger);
    }
    if (!Loading && TXT_Loss.visible() && TXT_Loss.enabled()) TXT_Loss.setFocus();
  } else if (index == 3) {
    // A fit type of 1 or 2 is kept. Any other, such as the -2 set by the sprinkler option, becomes
    // 1.
    if (!Loading && s.CurveFitType != 1 && s.CurveFitType != 2) s.CurveFitType = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_FlowArea, &TXT_FlowArea, &CMB_FlowAreaUnits, &TXT_SpargerHoles, &LBL_Sparger,
                                                              &CMB_SprinklerFlowUnits, &CMB_SprinklerPressureUnits, &LBL_SprinklerPer,
                                                              &FRM_Geometry})
      c->setVisible(false);
    // With option 0 chosen, XferDataFromForm stores SprayType 0 and a hole count of -1 for a
    // curve.
    JctForm::Choose(OPT_Geometry, 0);
    LBL_Loss.setEnabled(false);
    CommonControls::SetTextBoxEnabled(TXT_Loss, false, true);
    BTN_Constants.setVisible(true);
    BTN_Constants.setEnabled(true);
    TAB_Curve.setVisible(true);
    TAB_Curve.setTab(1);
    RefreshCurve(0);
    if (!Loading && BTN_Constants.visible() && BTN_Constants.enabled()) BTN_Constants.setFocus();
    // The button flashes only after a user's choice, and stops when it is clicked or loses the
    // focus.
    if (!Loading) CurveButtonFlash.Flash(true);
  }
  // Comes after the branches because the tables depend on the model now chosen.
  SetupTransientGrids();
  RefreshHighlight();
}

// For a sparger the area is that of one hole, so the caption changes and the count appears.
// Returning to the nozzle empties the count, so a later switch back starts with a blank box.
void SprayForm::OnGeometryClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  if (index == 1) {
    LBL_FlowArea.setCaption("Single Hole Discharge &Flow Area:");
    LBL_Sparger.setVisible(true);
    TXT_SpargerHoles.setVisible(true);
    if (!Loading && TXT_SpargerHoles.visible() && TXT_SpargerHoles.enabled()) TXT_SpargerHoles.setFocus();
  } else {
    LBL_FlowArea.setCaption("Discharge &Flow Area:");
    LBL_Sparger.setVisible(false);
    TXT_SpargerHoles.setText("");
    TXT_SpargerHoles.setVisible(false);
  }
  RefreshHighlight();
}

// Index 0 is head and 1 is pressure, and each has its own unit list. ShowDataOnForm therefore
// makes this choice before it shows the exit pressure with its unit.
void SprayForm::OnBackPressureTypeClick(int index) {
  Junction::FillInitialConditionUnits(static_cast<std::int16_t>(index), CMB_BackPressureUnits, false);
}

void SprayForm::BTN_Constants_Click() {
  CurveButtonFlash.Flash(false);
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  CurveFitConfigurationForm fit(backend());
  fit.load();
  CurveFitOwner owner;
  owner.window = this;
  owner.FormJctObj = FormJctObj.get();
  // The address of the shared pointer is passed, not the data set, so the curve-fit window can put
  // a different set into this window's keeping.
  owner.TempRawDataObj = &TempRawDataObj;
  owner.LossOption = 3;
  fit.ShowJctData(owner);
  if (!fit.Cancelled) {
    fit.XferJctDataFromForm(owner);
    RefreshCurve(0);
  } else if (TempRawDataObj && TempRawDataObj->TempObjIndex == 0 && TempRawDataObj->NumDataPoints() == 0) {
    TempRawDataObj.reset();
  }
  fit.unload();
}

// Built anew for each use, because it carries a plain pointer to the current data set. Do not keep
// the result: the curve-fit window or DiscardTempData may release that set.
Junction::LossCurvePage SprayForm::CurvePage() {
  return Junction::LossCurvePage{IMG_Equation, TXT_MaxAxisValue, GRA_Curve, BTN_UpdateGraph, GRD_Constants, false, TempRawDataObj.get()};
}

void SprayForm::RefreshCurve(int part) {
  // The earlier value is restored instead of false, since OnLossClick can call this while a
  // junction is still loading.
  const bool wasLoading = Loading;
  Loading = true;
  Junction::LossCurvePage page = CurvePage();
  Junction::FillCurveFitConstantsGrid(page, *FormJctObj, part);
  Loading = wasLoading;
}

void SprayForm::SetupTransientGrids() {
  // A resistance curve has no single K or CdA for the time tables to scale.
  if (OPT_Loss[3].value()) {
    Transient.SetFramesEnabled(false);
    return;
  }
  Transient.SetFramesEnabled(true);
  Transient.SetupGrids();
}

void SprayForm::ShowDataOnForm() {
  CJctCommon& j = *FormJctObj;
  CJctSpray& s = Spray();
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  TXT_FlowArea.setText("");
  TXT_Loss.setText("");
  JctForm::Choose(OPT_BackPressureType, s.ExitPressureType == 0 ? 0 : 1);
  JctForm::ShowWithUnit(TXT_BackPressure, CMB_BackPressureUnits, s.ExitPressure, s.ExitPressureUnits);
  const bool heat = OUTPUT::IsHeatTransferModel();
  TXT_BackTemperature.setText("");
  if (heat) JctForm::ShowWithUnit(TXT_BackTemperature, CMB_BackTemperatureUnits, s.ExitTemperature, s.ExitTemperatureUnits);
  // Without heat transfer the exit temperature is left blank and its box, unit and label are
  // disabled.
  CommonControls::SetTextBoxEnabled(TXT_BackTemperature, heat, true);
  CMB_BackTemperatureUnits.setEnabled(heat);
  LBL_BackTemperature.setEnabled(heat);
  // Geometry goes before the loss model: for a Cd spray, OnLossClick reads it to decide whether
  // the hole count is shown.
  JctForm::Choose(OPT_Geometry, s.SprayType == 1 ? 1 : 0);
  // Any stored type other than 1 or 3 is shown as Cd. That includes 2, whose option was unloaded.
  const int loss = s.LossType == 1 || s.LossType == 3 ? s.LossType : 0;
  JctForm::Choose(OPT_Loss, loss);
  if (loss == 0 || loss == 1) {
    // A negative Cd is shown as a blank box, while a sprinkler K is shown as stored.
    if (loss == 1 || s.LossValue >= 0) TXT_Loss.setText(CommonNumbers::NumberToText(s.LossValue));
    if (OPT_Geometry[1].value()) TXT_SpargerHoles.setText(s.SpargerHoles >= 0 ? std::to_string(s.SpargerHoles) : std::string());
    if (loss == 1) {
      if (CommonStrings::IsTextSpecified(s.FlowUnits)) CommonControls::SelectComboItemByText(CMB_SprinklerFlowUnits, s.FlowUnits);
      if (CommonStrings::IsTextSpecified(s.PressureUnits)) CommonControls::SelectComboItemByText(CMB_SprinklerPressureUnits, s.PressureUnits);
    }
  }
  JctForm::ShowWithUnit(TXT_FlowArea, CMB_FlowAreaUnits, s.FlowArea, s.FlowAreaUnits);
  Losses.Fill(j, CurrentJctIndex > 0);
  // When no unit is stored for the elevation changes, the junction's own elevation unit is used.
  const std::string deltaUnits = CommonStrings::IsTextSpecified(s.ElevationDeltaUnits()) ? s.ElevationDeltaUnits() : j.ElevationUnits();
  if (CommonStrings::IsTextSpecified(deltaUnits)) CommonControls::SelectComboItemByText(Losses.CMB_ElevDeltaUnits, deltaUnits);
  Transient.Show(s, s);
  Cost.Show(j);
  RawDataFileName = j.RawDataFileName;
  InitJctWindowCommon();
  // Runs last because it reads controls that the steps above have filled.
  MarkTabs();
}

void SprayForm::XferDataFromForm() {
  TransferCommonJctWindowData();
  CJctSpray& s = Spray();
  s.ExitPressureType = static_cast<std::int16_t>(JctForm::Chosen(OPT_BackPressureType));
  if (!JctForm::Text(TXT_BackPressure).empty()) {
    s.ExitPressure = JctForm::Number(TXT_BackPressure);
    s.ExitPressureUnits = CMB_BackPressureUnits.text();
  } else {
    // A blank exit pressure is recorded through the unit alone; the number in ExitPressure is not
    // touched.
    s.ExitPressureUnits = "None";
  }
  JctForm::ReadWithUnit(TXT_BackTemperature, CMB_BackTemperatureUnits, s.ExitTemperature, s.ExitTemperatureUnits);
  s.LossType = static_cast<std::int16_t>(JctForm::Chosen(OPT_Loss));
  if (s.LossType == 1) {
    s.FlowType = 0;
    s.PressureType = 1;
    s.FlowUnits = CMB_SprinklerFlowUnits.text();
    s.PressureUnits = CMB_SprinklerPressureUnits.text();
  }
  s.LossValue = JctForm::Number(TXT_Loss);
  // A fire sprinkler takes this branch too, since OnLossClick chose option 1 for it. SpargerHoles
  // then holds the number of sprinklers.
  if (OPT_Geometry[1].value()) {
    s.SprayType = 1;
    s.SpargerHoles = static_cast<std::int16_t>(CommonNumbers::ParseIntegerValue(JctForm::Text(TXT_SpargerHoles)));
  } else {
    s.SprayType = 0;
    s.SpargerHoles = -1;
  }
  const float area = JctForm::Number(TXT_FlowArea);
  // An area of -2 is stored as 0 with the unit "None"; an area of 3 keeps its value and the chosen
  // unit.
  s.FlowArea = area > 0 ? area : 0.0f;
  s.FlowAreaUnits = area > 0 ? CMB_FlowAreaUnits.text() : "None";
  Losses.Store();
  s.SetElevationDeltaUnits(Losses.CMB_ElevDeltaUnits.text());
  XferTypeDataFromForm();
  // Without curve data to store, a key taken from another junction is passed on after the copy
  // into the model as a changed reference; stored curve data go to the model after that copy.
  LossModelPage::NoteCurveDataReference(*this, TempRawDataObj.get());
}

// Called near the end of XferDataFromForm, once the flow area unit is stored, because
// Transient.ValueUnits prefers that stored unit to the combo.
void SprayForm::XferTypeDataFromForm() {
  CJctSpray& s = Spray();
  Cost.Store(*FormJctObj);
  Transient.Store(s, s, FormUsage() == 1);
}

void SprayForm::TakeComponentRawData(const CCustomJct& component) {
  // A component without curve data yields null, and the window then keeps the set it already has.
  if (auto set = ValveWindows::ComponentCurveData(component, *FormJctObj)) TempRawDataObj = std::move(set);
}

// The checks share one flag that they can set to true, so a later field that passes does not
// cancel an earlier failure.
bool SprayForm::CheckFormData() {
  using CommonControls::kLimitAllowed;
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  bool failed = false;
  if (CurrentJctIndex > 0) {
    // An emptied number box gets the junction's present number back instead of being refused.
    if (JctForm::Text(TXT_JctNumber).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  // Cd must be above 0 and at most 1: 0.6 and 1 pass, 0 and 1.2 do not. A sprinkler K has only the
  // lower limit. With a curve neither check applies, as the box is blank and disabled.
  if (OPT_Loss[0].value()) CommonControls::ValidateNumericEntry(TXT_Loss, "Cd", 0, kLimitExcluded, 1, kLimitAllowed, failed, false);
  else if (OPT_Loss[1].value()) CommonControls::ValidateNumericEntry(TXT_Loss, "K Sprinkler", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  CommonControls::ValidateNumericEntry(TXT_FlowArea, "Flow Area", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  // Only an exit pressure is checked here; an exit head is not.
  if (OPT_BackPressureType[1].value()) Junction::ValidatePressureEntry(TXT_BackPressure, CMB_BackPressureUnits, "exit pressure", failed);
  ValidateInitialPressureEntry(failed);
  ValidateInitialTemperatureEntry(failed);
  CommonControls::ValidateNumericEntry(TXT_SpargerHoles, "Number of Holes", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  CommonControls::ValidateNumericEntry(TXT_DesignFactorJct, "Design Factor", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  // A false result from the question about the curve data fails the whole check, just as a bad
  // field does.
  if (!LossModelPage::AskCurveDataScope(*this, TempRawDataObj.get(), true, "variable loss raw data set")) failed = true;
  return !failed;
}

void SprayForm::AfterStore(CJctCommon& modelJct) {
  // The curve's X-Y data go to the model's data sets; the junction refers to them by key.
  LossModelPage::StoreCurveData(*this, TempRawDataObj.get(), modelJct);
}

// Closes open cell edits in the pipe, transient and constants tables, so that text still being
// typed is not left behind in an editor.
void SprayForm::EndTableEdits() {
  Losses.EndEdit();
  Transient.EndEdits();
  if (GRD_Constants.editing()) GRD_Constants.commitEdit();
}

void SprayForm::ApplyHighlight(bool on) {
  // The missing-pipe message needs highlighting on, a current junction index above 0 and no
  // connected pipes.
  LBL_NeededPipes.setVisible(on && CurrentJctIndex > 0 && FormJctObj->NumberOfPipes() == 0);
  LBL_NeededPipes.setBackColor(on ? Junction::GetHighlightColor() : ui::kButtonFace);
  const bool curve = OPT_Loss[3].value();
  Paint(TXT_Loss, on, !curve, !curve);
  // Only the Cd model uses a flow area; the sprinkler K and the curve do without it.
  Paint(TXT_FlowArea, on, OPT_Loss[0].value());
  // Geometry option 1 covers both sparger holes and sprinklers, so one test serves both counts.
  Paint(TXT_SpargerHoles, on, OPT_Geometry[1].value() && !curve);
  // A value of 1 asks for the first event's value, and 2 or more asks for the second as well.
  const int start = Transient.Initiation();
  Paint(Transient.Events[0]->TXT_EventValue, on, start > 0);
  Paint(Transient.Events[1]->TXT_EventValue, on, start > 1);
  Paint(TXT_BackPressure, on, true);
  if (OUTPUT::IsHeatTransferModel()) Paint(TXT_BackTemperature, on, true);
}

void SprayForm::MarkTabs() {
  Junction::MarkTab(TAB_Specs, 2, Transient.Marked() ? "jctwin-transient" : "");
  // The design factor is compared as text: "1" leaves the tab unmarked, while "1.2" marks it. A
  // closed junction marks it whatever the factor.
  Junction::MarkTab(TAB_Specs, 3, JctForm::Text(TXT_DesignFactorJct) != "1" || OPT_SpecialCondition[1].value() ? "jctwin-optional" : "");
}
