// PumpForm: construction, arrangement and the handlers that keep the pages consistent while the
// user chooses options.
#include "windows/junctions/PumpForm.h"

#include <cstddef>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/junctions/JunctionWindows.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/OptimizationLists.h"
#include "platform/ui/Services.h"
#include "windows/junctions/JctFormFields.h"

namespace {

// Describes the window to the JctWindow base. The page positions run from 0 for the pump model to
// 8 for the status list, and ArrangeLayout fills them by number, so a new page shifts
// optionalPage, notesPage, statusPage and the page() calls after it.
JctWindow::Frame PumpFrame() {
  JctWindow::Frame f;
  f.name = "PumpForm";
  f.caption = "Pump Specifications";
  // Pump() and OnOptParameters use this same type number and must change with it.
  f.jctType = 17;
  f.pages = {"  Pump Mode&l  ", "  Variab&le Speed  ", "  &Thermal  ", "  &Slurry De-Rating  ", "  &Transient  ",
             "  O&ptional  ",   "  Optimi&zation  ",   "  No&tes  ",   "  S&tatus  "};
  f.optionalPage = 5;
  f.notesPage = 7;
  f.statusPage = 8;
  f.specialConditions = {"&None", "Pump Off &No Flow", "Pump O&ff With Flow Through"};
  f.helpContext = 539;
  return f;
}

// Returns the control's index, not its position, because these arrays can have gaps: two have
// element 0 unloaded and OPT_HeadCorrection jumps from 1 to 9. The result is -1 when nothing is
// chosen, so callers that test for more than 0 treat no choice like option 0.
int TypeChosen(ui::ControlArray<ui::OptionButton>& options) {
  for (int i : options.indices())
    if (options[i].value()) return i;
  return -1;
}

}  // namespace

// The page index is passed on to the label, box and button, so the controls on the three curve
// pages share their names and differ by index.
PumpForm::CurveGraph::CurveGraph(ui::Container& page, int index)
    : GRA_Curve(page, "GRA_Curve"),
      LBL_MaxAxis(page, "LBL_MaxAxis", "Max X-Axis Value:", index),
      TXT_MaxAxisValue(page, "TXT_MaxAxisValue", index),
      BTN_UpdateGraph(page, "BTN_UpdateGraph", "Update &Graph", ui::NoRole, index) {}

PumpForm::PumpForm(ui::Backend& backend) : JctWindow(backend, PumpFrame()) {
  // Without element 0 the choices start at 1, which the handlers, the layout and the heading
  // tables count on. Code must not index element 0 of these two arrays after this.
  OPT_ImpellerRatio.unload(0);
  OPT_ControlType.unload(0);
  LBL_DesignFactor.setCaption("Pump Added Pre&ssure/Head:");
  BTN_ClearText.setCaption("Clear T&ext");
  // The graphs must exist before ArrangeLayout and the handler loop below, which both dereference
  // them.
  for (int i = 0; i < 3; ++i) Graphs[static_cast<std::size_t>(i)] = std::make_unique<CurveGraph>(TAB_Curve.page(i), i);
  // Several constraints can be picked at once; OnIncludeCostClick counts them.
  LST_Constraints.multiSelect = ui::MultiSelect::Extended;
  BTN_SetJctCost.Click = [this] { OpenCostApplication(LST_CostsInfo); };
  LST_CostsInfo.tabStops = {65};
  LBL_Speed.wordWrap = true;
  TIM_ButtonFlash.setInterval(250);
  TIM_ButtonFlash.setEnabled(false);
  ArrangeLayout();

  Load = [this] { OnLoad(); };
  OPT_Type.Click = [this](int i) { OnTypeClick(i); };
  BTN_PumpConfig.Click = [this] { BTN_PumpConfig_Click(); };
  // The flashing draws the eye to the button, so it stops once the focus moves on.
  BTN_PumpConfig.LostFocus = [this] { FlashCurveButton(false); };
  CMB_PumpConfig.Click = [this](int i) { OnConfigComboClick(i); };
  OPT_Speed.Click = [this](int i) { OnSpeedClick(i); };
  OPT_ControlType.Click = [this](int i) { OnControlTypeClick(i); };
  CMB_ControlSetpointUnits.Click = [this] { SetupTransientGridHeadings(); };
  CHK_ImpellerRatio.Click = [this] { OnImpellerRatioCheck(); };
  OPT_ImpellerRatio.Click = [this](int i) { OnImpellerRatioClick(i); };
  // The assigned value's unit is part of the transient heading, so the heading is rebuilt on each
  // choice. The custom list is matched again only for a user's click, not while a pump is being
  // loaded.
  CMB_FlowHeadUnits.Click = [this] {
    if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
    SetupTransientGridHeadings();
  };
  OPT_HeatAddedType.Click = [this](int i) { OnHeatAddedClick(i); };
  OPT_DeratingMethod.Click = [this](int i) { OnDeratingMethodClick(i); };
  // Option 1 opens the impeller size box and its unit list, and the other option closes them. The
  // focus moves on a user's click alone, because Loading is set while stored data fills the
  // window.
  OPT_DeratingImpellerLink.Click = [this](int i) {
    const bool direct = i == 1;
    LBL_DerateImpellerSize.setEnabled(direct);
    CommonControls::SetTextBoxEnabled(TXT_DerateImpellerSize, direct, true, !direct);
    CMB_DerateImpellerSizeUnits.setEnabled(direct);
    if (direct && !Loading && TXT_DerateImpellerSize.visible()) TXT_DerateImpellerSize.setFocus();
    RefreshHighlight();
  };
  OPT_EffDerating.Click = [this](int i) {
    CommonControls::SetTextBoxEnabled(TXT_EffDerating, i == 1, true, i != 1);
    if (i == 1 && !Loading && TXT_EffDerating.visible()) TXT_EffDerating.setFocus();
    RefreshHighlight();
  };
  CHK_ViscosityCorrection.Click = [this] { OnViscosityCheck(); };
  OPT_HeadCorrection.Click = [this](int i) { OnHeadCorrectionClick(i); };
  OPT_BEPFlow.Click = [this](int i) { OnBEPFlowClick(i); };
  OPT_MultiplePumps.Click = [this](int i) { OnMultiplePumpsClick(i); };
  // The transient page knows nothing of pump types, so it calls back here for a heading that
  // depends on the pump model, the speed choice and the control type.
  Transient.Relayout = [this] { SetupTransientGridHeadings(); };
  // Leaving a page shows on the tabs what was entered there.
  TAB_Specs.Click = [this, frame = TAB_Specs.Click](int previous) {
    // This is the handler that was in place before the assignment. It runs first, and an empty one
    // is skipped.
    if (frame) frame(previous);
    UpdateTabPictures();
  };
  OPT_IncludeCost.Click = [this](int) { OnIncludeCostClick(); };
  // Linking and the pump list belong to option 1, so both are closed for option 0. While loading,
  // the choice is shown without being applied.
  OPT_Optimize.Click = [this](int i) {
    CommonControls::EnableContainerControls(*this, FRM_Linking, i == 1);
    LST_PumpList.setEnabled(i == 1);
    LBL_PumpList.setEnabled(i == 1);
    if (!Loading) ApplyOptimizationList();
  };
  LST_PumpList.Click = [this] {
    if (!Loading) ApplyOptimizationList();
  };
  BTN_Constraints.Click = [this] { OnOptParameters(); };
  BTN_OptSummary.Click = [this] { ShowOptimizationSummary(); };
  LST_Constraints.Click = [this] { OnIncludeCostClick(); };
  BTN_SelectConstraint.Click = [this](int i) {
    // Button 0 selects every row, button 1 clears them and button 2 inverts them. With three rows
    // and the first selected, button 2 leaves the second and third selected.
    for (int k = 0; k < LST_Constraints.listCount(); ++k)
      LST_Constraints.setSelected(k, i == 0 ? true : i == 1 ? false : !LST_Constraints.selected(k));
    // The selection was changed from code, so the tab icon, which depends on the number of
    // selected rows, is brought up to date explicitly.
    OnIncludeCostClick();
  };
  for (int i = 0; i < 3; ++i) {
    CurveGraph& g = *Graphs[static_cast<std::size_t>(i)];
    // The handlers capture the index by value and not the local reference g, which ends with each
    // pass of the loop.
    g.TXT_MaxAxisValue.Change = [this, i] { OnMaxAxisChange(i); };
    g.BTN_UpdateGraph.Click = [this, i] { OnUpdateGraph(i); };
    g.GRA_Curve.DblClick = [this, i] {
      // A double click on the graph stands for the update button and does nothing while that
      // button is disabled.
      if (Graphs[static_cast<std::size_t>(i)]->BTN_UpdateGraph.enabled()) OnUpdateGraph(i);
    };
  }
  // The tool numbers are what ABR_Local_Click switches on, and the popup band below lists the same
  // four.
  ABR_Local.addTool(1, "&Paste").description = "Paste clipboard contents into table";
  ABR_Local.addTool(2, "Clear All Data").description = "Clear all data in table";
  ABR_Local.addTool(3, "Import From File...");
  ABR_Local.addTool(4, "C&opy to Clipboard").description = "Copy table to clipboard";
  // The bar itself stays hidden; its tools are reached through the popup band.
  ABR_Local.setVisible(false);
  ABR_Local.addBand("Table", ui::BandType::Popup).tools = {1, 2, 3, 4};
  ABR_Local.Click = [this](ui::Tool& tool) { ABR_Local_Click(tool.id); };
  BTN_EditLossGrid.Click = [this] {
    // The menu opens at the button's lower left corner. Popup menus take screen coordinates, hence
    // the conversion from the button's own.
    const ui::Point below = this->backend().services().clientToScreen(BTN_EditLossGrid, {0, BTN_EditLossGrid.height()});
    ABR_Local.popupMenu("Table", below.x, below.y);
  };
  PIC_ButtonImage.picture = "dropdown";
  PIC_ButtonImage.move(0, 0, 180, 180);
  // The picture passes its click to the button's handler, so either one opens the same menu.
  PIC_ButtonImage.Click = [this] { BTN_EditLossGrid.Click(); };
  GRD_EfficiencyData.editable = true;
  // One click on a power or efficiency cell opens its editor; the row numbers are never edited.
  GRD_EfficiencyData.BeforeEdit = [this](int r, int c, bool& cancel) {
    if (c == 0) {
      // Clicking a row number also forgets any recorded cell, so the next power or efficiency cell
      // starts afresh.
      effEditRow_ = effEditCol_ = 0;
      cancel = true;
      return;
    }
    // A cell recorded while its editor opens or is open passes; one left by an editor closed
    // without an edit (Esc) is forgotten.
    if ((effEditRow_ != 0 || effEditCol_ != 0) && (effEditOpening_ || GRD_EfficiencyData.editing())) return;
    // The cell and the opening flag are recorded before editCell runs, so a BeforeEdit raised
    // while the editor opens meets the test above and returns instead of opening the editor again.
    effEditRow_ = r;
    effEditCol_ = c;
    effEditOpening_ = true;
    // When no editor opens there is nothing to finish, so the record is dropped at once. Otherwise
    // AfterEdit clears it.
    if (!GRD_EfficiencyData.editCell()) effEditRow_ = effEditCol_ = 0;
    effEditOpening_ = false;
  };
  GRD_EfficiencyData.AfterEdit = [this](int, int) { effEditRow_ = effEditCol_ = 0; };
  GRD_EfficiencyData.ValidateEdit = [this](int r, int c, bool& cancel) { OnEfficiencyValidate(r, c, cancel); };
  // The NPSH reference elevation goes with the outlet elevation: the inlet's while "Same as
  // Inlet" is checked, the box's own otherwise, starting from the inlet's value and look.
  CHK_ElevationSame.Click = [this, frame = CHK_ElevationSame.Click] {
    const bool same = CHK_ElevationSame.value() == 1;
    if (same) TXT_NPSHRefElevation.setText("");
    CommonControls::SetTextBoxEnabled(TXT_NPSHRefElevation, !same);
    if (!same) {
      // Colour and text are copied after the box is enabled, so the inlet's look is what stays.
      // With an inlet elevation of 120, unchecking starts the box at 120.
      TXT_NPSHRefElevation.setBackColor(TXT_Elevation.backColor());
      TXT_NPSHRefElevation.setText(TXT_Elevation.text());
    }
    if (frame) frame();
  };
}

PumpForm::~PumpForm() = default;

// The slot is dereferenced without a test, so FormJctObj must hold a junction with type 17 data
// before any handler that calls this runs.
CJctPump& PumpForm::Pump() const { return *FormJctObj->TypedSlot<CJctPump>(17); }

// Places the controls on the pages by the positions given in PumpFrame. It runs once, from the
// constructor, after the curve graphs are created and before most handlers are attached.
void PumpForm::ArrangeLayout() {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Stretch;
  GRD_Constants.move(0, 0, 3600, 2400);
  GRD_EfficiencyData.move(0, 0, 3285, 1500);
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits},
                                     {LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame},
                                     {LBL_NPSHRefElevation, TXT_NPSHRefElevation, ui::lay::Skip()}});
  FRM_Type.setLayout(Column({OPT_Type[0], Row({BTN_PumpConfig, Stretch()}), Row({LBL_RPM, CMB_PumpConfig[0]}),
                             Row({LBL_ImpellerDia, CMB_PumpConfig[1]}), Row({LBL_ConfigNameHeader, LBL_ConfigName}),
                             OPT_Type[1], OPT_Type[2], OPT_Type[3], OPT_Type[4]}));
  FRM_AssignedFlowHead.setLayout(Grid({{LBL_AssignedFlowHead, TXT_AssignedFlowHead, CMB_FlowHeadUnits, CMB_FlowTypeSlurry},
                                       {LBL_NominalEfficiency, TXT_NominalEfficiency, CMB_NominalEfficiencyUnits, LBL_NominalEfficiencyOptional},
                                       {LBL_NominalNPSH, TXT_NominalNPSH, CMB_NominalNPSHUnits, LBL_NominalNPSHOptional}}));
  FRM_ImpellerRatio.setLayout(Grid({{OPT_ImpellerRatio[1], TXT_ImpellerRatio, ui::lay::Skip()},
                                    {OPT_ImpellerRatio[2], TXT_ImpellerTrim, LBL_ImpellerTrimUnits}}));
  for (int i = 0; i < 3; ++i) {
    CurveGraph& g = *Graphs[static_cast<std::size_t>(i)];
    TAB_Curve.page(i).setLayout(Column({ui::Layout(g.GRA_Curve).grow(), Row({g.LBL_MaxAxis, g.TXT_MaxAxisValue, g.BTN_UpdateGraph, Stretch()})}));
  }
  // The fourth curve page holds the table of constants instead of a graph, which is why the graph
  // loops stop at 3.
  TAB_Curve.page(3).setLayout(Row({ui::Layout(GRD_Constants).grow(), Column({IMG_Equation, LBL_EndofCurve, LBL_AffinityExponent, Stretch()})}));
  TAB_Specs.page(0).setLayout(Row({Column({FRM_Type, FRM_AssignedFlowHead, CHK_ImpellerRatio, FRM_ImpellerRatio, CHK_CheckValve, Stretch()}),
                                   ui::Layout(TAB_Curve).grow()}));
  FRM_Stag.setLayout(Column({OPT_Stagnation[0], OPT_Stagnation[1]}));
  FRM_ControlExceed.setLayout(Column({OPT_ControlExceed[0], OPT_ControlExceed[1], OPT_ControlExceed[2]}));
  FRM_Control.setLayout(Row({Column({OPT_ControlType[1], OPT_ControlType[2], OPT_ControlType[3], OPT_ControlType[4], OPT_ControlType[5],
                                     OPT_ControlType[6]}),
                             Column({Row({LBL_ControlSetpoint, TXT_ControlSetpoint, CMB_ControlSetpointUnits}),
                                     Row({LBL_ControlFlowTypeSlurry, CMB_ControlFlowTypeSlurry}), FRM_Stag, FRM_ControlExceed})}));
  FRM_Speed.setLayout(Column({Row({OPT_Speed[0], TXT_Speed, Stretch()}), ui::Layout(LBL_Speed), OPT_Speed[1], FRM_Control}));
  TAB_Specs.page(1).setLayout(Column({FRM_Speed, Stretch()}));
  FRM_Thermal.setLayout(Column({OPT_HeatAddedType[0], OPT_HeatAddedType[1], OPT_HeatAddedType[2],
                                Row({TXT_ThermalPercentage, CMB_ThermalPercentageUnits, Stretch()})}));
  TAB_Specs.page(2).setLayout(Column({FRM_Thermal, Stretch()}));
  FRM_DeratingMethod.setLayout(Column({OPT_DeratingMethod[0], OPT_DeratingMethod[1], OPT_DeratingMethod[2]}));
  FRM_DeratingData.setLayout(Column({OPT_DeratingImpellerLink[0], OPT_DeratingImpellerLink[1],
                                     Row({LBL_DerateImpellerSize, TXT_DerateImpellerSize, CMB_DerateImpellerSizeUnits}),
                                     Row({LBL_DeratePercentFines, TXT_DeratePercentFines, LBL_DeratePercent})}));
  FRM_EffDerating.setLayout(Column({OPT_EffDerating[0], Row({OPT_EffDerating[1], TXT_EffDerating})}));
  TAB_Specs.page(3).setLayout(Row({FRM_DeratingMethod, FRM_DeratingData, FRM_EffDerating}));
  TAB_Specs.page(4).setLayout(Transient.Arrangement());
  FRM_BEPFlow.setLayout(Column({OPT_BEPFlow[0], OPT_BEPFlow[1], Row({TXT_MaxEffFlowRate, CMB_MaxEffFlowRateUnits})}));
  // The Warman derating is offered only where the settings enable the Bayer-liquor features.
  OPT_HeadCorrection.load(9).setCaption("Use Warman Pump Derating");
  // Starts hidden; OnLoad shows or hides it on each load according to the setting.
  OPT_HeadCorrection[9].setVisible(false);
  FRM_Viscosity.setLayout(Column({LBL_HeadCorrection, OPT_HeadCorrection[0], OPT_HeadCorrection[1], OPT_HeadCorrection[9], FRM_BEPFlow,
                                  Row({LBL_RatedPumpSpeedRPM, TXT_RatedPumpSpeedRPM})}));
  FRM_NumParallelPumps.setLayout(Column({OPT_MultiplePumps[0], OPT_MultiplePumps[1], OPT_MultiplePumps[2], Row({LBL_NumPumps, CMB_NumPumps})}));
  FRM_ImpellerDia.setLayout(Grid({{LBL_MinImpellerDia, TXT_MinImpellerDia, CMB_ImpellerDiaUnits}, {LBL_MaxImpellerDia, TXT_MaxImpellerDia, ui::lay::Skip()}}));
  FRM_ShaftSize.setLayout(Row({TXT_ShaftSize, CMB_ShaftSizeUnits}));
  FRM_AddEfficiencyData.setLayout(Column({ui::Layout(GRD_EfficiencyData).grow(), Row({LBL_EffPowerUnits, CMB_EffPowerUnits, Stretch()}),
                                          Row({LBL_OptionalData, Stretch(), BTN_EditLossGrid, PIC_ButtonImage})}));
  // The common frames go in as one block, above the motor and drive efficiency table that takes
  // the remaining height.
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(5).setLayout(Row({Column({CHK_ViscosityCorrection, FRM_Viscosity, FRM_NumParallelPumps, Stretch()}),
                                   Column({FRM_Design, FRM_SpecialCondition, FRM_ImpellerDia, FRM_ShaftSize, Stretch()}),
                                   Column({common, ui::Layout(FRM_AddEfficiencyData).grow()})}));
  FRM_Optimization.setLayout(Column({OPT_Optimize[0], OPT_Optimize[1]}));
  FRM_IncludeCost.setLayout(Column({OPT_IncludeCost[0], OPT_IncludeCost[1], OPT_IncludeCost[2]}));
  FRM_Linking.setLayout(Column({OPT_Linking[0], OPT_Linking[1], Row({OPT_Linking[2], CMB_LinkToPump})}));
  TAB_Specs.page(6).setLayout(Row({Column({FRM_Optimization, FRM_IncludeCost, LBL_PumpList, ui::Layout(LST_PumpList).grow(), FRM_Linking}),
                                   Column({LBL_Constraints, ui::Layout(LST_Constraints).grow(),
                                           Row({BTN_SelectConstraint[0], BTN_SelectConstraint[1], BTN_SelectConstraint[2]}),
                                           Row({BTN_Constraints, BTN_OptSummary})})
                                       .grow(),
                                   Column({LBL_CostsInfo, ui::Layout(LST_CostsInfo).grow(),
                                           Row({BTN_SetJctCost, ui::lay::Stretch()})})
                                       .grow()}));
  setLayout(Column({HeaderLayout(elevation), ui::Layout(TAB_Specs).grow(), CommandRow()}));
}

// Prepares the tabs and defaults, loads the junction, then draws the graphs. The defaults come
// before LoadFormFromJct so that the stored pump's data is laid over them and not the other way
// round.
void PumpForm::OnLoad() {
  // While this is set, the handlers don't move the focus, apply optimization lists or fill in
  // starting values such as 100 percent speed. It is cleared on the last line, so an early return
  // added here would leave the window in its loading state.
  Loading = true;
  // Pages are found by caption, and a result below 0 means no such page, in which case nothing is
  // switched.
  const int thermal = CommonControls::FindTabIndexByCaption(TAB_Specs, "Thermal", false, true);
  if (thermal >= 0) TAB_Specs.setTabVisible(thermal, OUTPUT::IsHeatTransferModel());
  const int slurry = CommonControls::FindTabIndexByCaption(TAB_Specs, "Slurry De-Rating", false, true);
  if (slurry >= 0) TAB_Specs.setTabVisible(slurry, false);
  // Option 0, no derating, is put in place before the data is loaded, so a choice left by an
  // earlier pump does not carry over.
  CommonControls::ClearOptionButtons(OPT_DeratingMethod);
  OPT_DeratingMethod[0].setValue(true);
  CMB_ControlFlowTypeSlurry.setVisible(false);
  LBL_ControlFlowTypeSlurry.setVisible(false);
  OPT_HeadCorrection[9].setVisible(WORKMOD::EnableZavuzFeatures);
  // The graphs take their colours before the pump's curves are drawn on them.
  for (int i = 0; i < 3; ++i) Junction::SetupCurveGraph(Graphs[static_cast<std::size_t>(i)]->GRA_Curve);
  LoadFormFromJct();
  TAB_Specs.setTab(0);
  // The line formats need the curves in the graphs, so they are applied after loading, and each
  // graph is then redrawn to show them.
  for (int i = 0; i < 3; ++i) {
    ui::Graph& g = Graphs[static_cast<std::size_t>(i)]->GRA_Curve;
    Junction::ApplyGraphLineFormats(g, 1);
    g.drawGraph();
  }
  // A curve pump without any configuration still needs its curve entered, so the button for that
  // flashes.
  if (TypeChosen(OPT_Type) == 0 && Pump().NumConfigs() == 0) FlashCurveButton(true);
  Loading = false;
}

void PumpForm::ShowOpeningCurvePage() { TAB_Curve.setTab(0); }

// Fills the lists that do not depend on the pump model. The units of the assigned value, the
// nominal efficiency and the nominal NPSH are filled by OnTypeClick, and those of the control
// setpoint by SetupControlSetpoint.
void PumpForm::FillTypeLists() {
  Units::FillVolFlowUnitsList(CMB_MaxEffFlowRateUnits);
  Units::FillTemperatureUnitsList(CMB_InitialTemperatureUnits);
  Units::FillDiameterUnitsList(CMB_ImpellerDiaUnits);
  Units::FillDiameterUnitsList(CMB_ShaftSizeUnits);
  Units::FillDiameterUnitsList(CMB_DerateImpellerSizeUnits);
  Units::FillPowerUnitsList(CMB_EffPowerUnits);
  // The list runs from 1 to 40 in steps of 1, so row 0, selected next, is a single pump and row 2
  // is three pumps.
  CommonControls::FillComboWithNumbers(CMB_NumPumps, 1, 40, 1);
  CMB_NumPumps.setListIndex(0);
  // Both lists hold the same three names in the same order and start on "Slurry".
  for (ui::ComboBox* slurry : {&CMB_FlowTypeSlurry, &CMB_ControlFlowTypeSlurry}) {
    slurry->clear();
    for (const char* name : {"Slurry", "Solids", "Clear Liquid"}) slurry->addItem(name);
    slurry->setListIndex(0);
  }
}

// Switches the window between a pump curve (index 0) and an assigned volume flow, mass flow, head
// rise or pressure rise (1 to 4). The same numbers index the label table below and the heading
// tables in SetupTransientGridHeadings, so the order of the options is fixed.
void PumpForm::OnTypeClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  const bool curve = index == 0;
  TAB_Curve.setVisible(curve);
  BTN_PumpConfig.setVisible(curve);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_RPM, &CMB_PumpConfig[0], &LBL_ImpellerDia, &CMB_PumpConfig[1],
                                                           &LBL_ConfigName, &LBL_ConfigNameHeader})
    c->setEnabled(curve);
  FRM_AssignedFlowHead.setVisible(!curve);
  if (curve) {
    // The speed and control choices are read before the option groups are cleared further down,
    // which would lose them. No speed choice counts as option 0, a fixed speed.
    int speed = TypeChosen(OPT_Speed);
    if (speed < 0) speed = 0;
    const int control = TypeChosen(OPT_ControlType);
    CommonControls::EnableContainerControls(*this, FRM_Speed, true);
    LBL_Speed.setEnabled(true);
    FRM_ImpellerRatio.setVisible(true);
    CHK_ImpellerRatio.setVisible(true);
    CHK_CheckValve.setVisible(true);
    CommonControls::ClearOptionButtons(OPT_Speed);
    OPT_Speed[speed].setValue(true);
    TXT_ControlSetpoint.setText("");
    if (speed == 1) {
      OPT_ControlExceed[0].setValue(true);
      CommonControls::ClearOptionButtons(OPT_ControlType);
      // The earlier control type is put back if there was one; -1, for no choice, becomes type 1.
      OPT_ControlType[control > 0 ? control : 1].setValue(true);
    }
    BTN_PumpConfig.setEnabled(true);
    ShowCurvePage();
    CommonControls::ClearOptionButtons(OPT_ImpellerRatio);
    CHK_ImpellerRatio.setValue(0);
    // The type is written to the pump object here, before the object is asked whether an impeller
    // trim can be used, so the question is put to a curve pump.
    Pump().SetPumpType(0);
    if (Pump().ImpellerTrimOkToUse()) {
      CHK_ImpellerRatio.setValue(1);
      OPT_ImpellerRatio[2].setEnabled(true);
      // The trim is entered in the diameter unit of the current configuration. Without a current
      // configuration the label is left alone.
      if (const CPumpConfiguration* c = Pump().PumpConfig(Pump().CurrentConfig)) LBL_ImpellerTrimUnits.setCaption(c->ImpellerDiaUnits);
    }
    // A curve pump can supply its own impeller size to the derating, so that link is offered
    // again. The branch for assigned pumps withdraws it and chooses direct entry.
    if (TypeChosen(OPT_DeratingMethod) > 0) OPT_DeratingImpellerLink[0].setEnabled(true);
    // After a user's click the next step is the curve, so its button gets the focus and flashes.
    // Loading a pump does neither.
    if (!Loading && BTN_PumpConfig.visible() && BTN_PumpConfig.enabled()) {
      BTN_PumpConfig.setFocus();
      FlashCurveButton(true);
    }
  } else {
    // The slurry flow type qualifies a flow rate, so it is shown for the two fixed flow models and
    // only in slurry mode 2.
    CMB_FlowTypeSlurry.setVisible(index <= 2 && WORKMOD::GetSlurryModelMode() == 2);
    // A check valve can go with a fixed head or pressure rise. For a fixed flow the box is
    // unchecked as well as hidden, so no hidden choice remains.
    if (index <= 2) {
      CHK_CheckValve.setValue(0);
      CHK_CheckValve.setVisible(false);
    } else {
      CHK_CheckValve.setVisible(true);
    }
    CommonControls::EnableContainerControls(*this, FRM_Speed, false);
    CommonControls::EnableContainerControls(*this, FRM_ImpellerRatio, false);
    LBL_Speed.setEnabled(false);
    FRM_ImpellerRatio.setVisible(false);
    CHK_ImpellerRatio.setVisible(false);
    CMB_FlowHeadUnits.setEnabled(true);
    BTN_PumpConfig.setEnabled(false);
    // Entry 0 is a filler that keeps the table in step with the option index; a curve pump never
    // reaches this branch.
    static const char* const kLabels[] = {"", "&Fixed Flowrate:", "&Fixed Flowrate:", "&Fixed Head Rise:", "&Fixed Pressure Rise:"};
    LBL_AssignedFlowHead.setCaption(kLabels[index]);
    // The unit list has to match the assigned quantity, so it is rebuilt on each change of model:
    // index 2 gives mass flow units, index 3 lengths.
    if (index == 1) Units::FillVolFlowUnitsList(CMB_FlowHeadUnits);
    else if (index == 2) Units::FillMassFlowUnitsList(CMB_FlowHeadUnits);
    else if (index == 3) Units::FillLengthUnitsList(CMB_FlowHeadUnits);
    else Units::FillPressureDiffUnitsList(CMB_FlowHeadUnits);
    Units::FillPercentUnitsList(CMB_NominalEfficiencyUnits, 0);
    Units::FillLengthUnitsList(CMB_NominalNPSHUnits);
    if (TypeChosen(OPT_DeratingMethod) > 0) {
      OPT_DeratingImpellerLink[0].setEnabled(false);
      OPT_DeratingImpellerLink[1].setValue(true);
    }
    if (!Loading && TXT_AssignedFlowHead.visible() && TXT_AssignedFlowHead.enabled()) TXT_AssignedFlowHead.setFocus();
  }
  if (highlightOn_) RefreshHighlight();
  // The heading names the assigned quantity or the speed, both of which may just have changed.
  SetupTransientGridHeadings();
  // A curve with efficiency data dictates its best efficiency flow, while the other models leave
  // it to the user, so the viscosity options are worked out again for the new model.
  if (CHK_ViscosityCorrection.value() == 1) OnViscosityCheck();
  // Frames were shown and hidden above, and the page is arranged again to suit.
  relayout();
}

// Option 1 lets a controlled quantity set the speed; the other option takes a fixed percentage.
// The control frame and the speed box are therefore open one at a time.
void PumpForm::OnSpeedClick(int index) {
  if (index == 1) {
    LBL_Speed.setEnabled(false);
    CommonControls::EnableContainerControls(*this, FRM_Control, true);
    TXT_Speed.setBackColor(ui::kButtonFace);
    // With no control type chosen, type 1 is taken. With one already chosen, its setpoint controls
    // are set up again here, except while loading.
    if (TypeChosen(OPT_ControlType) < 0) OPT_ControlType[1].setValue(true);
    else if (!Loading) SetupControlSetpoint();
  } else {
    CommonControls::EnableContainerControls(*this, FRM_Control, false);
    TXT_Speed.setEnabled(true);
    TXT_Speed.setBackColor(ui::kWindowBackground);
    LBL_Speed.setEnabled(true);
    if (!Loading) {
      // SetupControlSetpoint empties the speed box, so a return from controlled to fixed speed
      // finds it blank and starts at 100 percent. A speed already present is kept.
      if (TXT_Speed.text().empty()) TXT_Speed.setText("100");
      if (TXT_Speed.visible() && TXT_Speed.enabled()) TXT_Speed.setFocus();
    }
  }
  SetupTransientGridHeadings();
  if (highlightOn_) RefreshHighlight();
}

void PumpForm::OnControlTypeClick(int index) {
  if (index > 0) SetupControlSetpoint();
  SetupTransientGridHeadings();
}

// Fits the setpoint controls to the control type: 1 and 2 are flows, 3 and 5 heads, 4 and 6
// pressures.
void PumpForm::SetupControlSetpoint() {
  const int type = TypeChosen(OPT_ControlType);
  // Read before the list is refilled and selected again afterwards. Going from type 4 to type 6
  // therefore keeps the pressure unit, while a change from flow to pressure brings a list without
  // the old unit.
  const std::string kept = CMB_ControlSetpointUnits.text();
  const bool flow = type == 1 || type == 2;
  if (type == 1) Units::FillVolFlowUnitsList(CMB_ControlSetpointUnits);
  else if (type == 2) Units::FillMassFlowUnitsList(CMB_ControlSetpointUnits);
  else if (type == 3 || type == 5) Units::FillLengthUnitsList(CMB_ControlSetpointUnits);
  else if (type == 4 || type == 6) Units::FillPressureUnitsList(CMB_ControlSetpointUnits);
  if (!kept.empty()) CommonControls::SelectComboItemByText(CMB_ControlSetpointUnits, kept);
  // The stagnation or static choice and the exceed options have no meaning for a flow setpoint, so
  // the first exceed option is set before both frames are disabled.
  if (flow) OPT_ControlExceed[0].setValue(true);
  CommonControls::EnableContainerControls(*this, FRM_Stag, !flow);
  CommonControls::EnableContainerControls(*this, FRM_ControlExceed, !flow);
  const bool slurry = flow && WORKMOD::GetSlurryModelMode() == 2;
  CMB_ControlFlowTypeSlurry.setVisible(slurry);
  LBL_ControlFlowTypeSlurry.setVisible(slurry);
  FRM_Stag.setVisible(!flow);
  // A controlled pump has no assigned speed percentage, so the box is emptied.
  TXT_Speed.setText("");
  if (!Loading && TXT_ControlSetpoint.visible() && TXT_ControlSetpoint.enabled()) TXT_ControlSetpoint.setFocus();
}

void PumpForm::OnImpellerRatioCheck() {
  if (CHK_ImpellerRatio.value() == 1) {
    CommonControls::EnableContainerControls(*this, FRM_ImpellerRatio, true);
    // Checking the box starts with the percentage; the trim diameter is one click away if it is
    // allowed.
    CommonControls::ClearOptionButtons(OPT_ImpellerRatio);
    OPT_ImpellerRatio[1].setValue(true);
    // A trim is a diameter, so it needs a pump that accepts one and a visible impeller list.
    // Otherwise the percentage is the one choice open.
    const bool trim = CMB_PumpConfig[1].visible() && Pump().ImpellerTrimOkToUse();
    OPT_ImpellerRatio[2].setEnabled(trim);
    if (trim && !CommonStrings::IsTextSpecified(LBL_ImpellerTrimUnits.caption()))
      if (const CPumpConfiguration* c = Pump().PumpConfig(Pump().CurrentConfig)) LBL_ImpellerTrimUnits.setCaption(c->ImpellerDiaUnits);
  } else {
    CommonControls::EnableContainerControls(*this, FRM_ImpellerRatio, false);
    // Both boxes are emptied so that no ratio or trim remains behind the unchecked box.
    TXT_ImpellerRatio.setText("");
    TXT_ImpellerTrim.setText("");
  }
  RefreshHighlight();
}

// The ratio and the trim are two ways to give the same reduction, so opening one box closes the
// other.
void PumpForm::OnImpellerRatioClick(int index) {
  if (index == 1) {
    CommonControls::SetTextBoxEnabled(TXT_ImpellerRatio, true);
    // A blank ratio starts at 100 percent on a user's click. While loading it stays blank, leaving
    // the box to the stored value.
    if (TXT_ImpellerRatio.text().empty() && !Loading) TXT_ImpellerRatio.setText("100");
    CommonControls::SetTextBoxEnabled(TXT_ImpellerTrim, false, true, true);
    LBL_ImpellerTrimUnits.setEnabled(false);
    if (!Loading && TXT_ImpellerRatio.visible() && TXT_ImpellerRatio.enabled()) TXT_ImpellerRatio.setFocus();
  } else if (index == 2) {
    CommonControls::SetTextBoxEnabled(TXT_ImpellerRatio, false, true, true);
    CommonControls::SetTextBoxEnabled(TXT_ImpellerTrim, true);
    LBL_ImpellerTrimUnits.setEnabled(true);
    // A blank trim starts from the current configuration's own diameter, so the user edits down
    // from the actual size. With no configuration it stays blank.
    if (TXT_ImpellerTrim.text().empty() && CMB_PumpConfig[1].visible() && !Loading)
      if (const CPumpConfiguration* c = Pump().PumpConfig(Pump().CurrentConfig))
        TXT_ImpellerTrim.setText(CommonNumbers::NumberToText(c->ImpellerDia));
    if (!Loading && TXT_ImpellerTrim.visible() && TXT_ImpellerTrim.enabled()) TXT_ImpellerTrim.setFocus();
  }
  RefreshHighlight();
}

void PumpForm::OnHeatAddedClick(int index) {
  // Options 0 and 1 take a percentage and option 2 a heat rate, so the unit list is rebuilt to
  // match.
  if (index <= 1) Units::FillPercentUnitsList(CMB_ThermalPercentageUnits, -1);
  else Units::FillHeatRateUnitsList(CMB_ThermalPercentageUnits);
  if (!Loading && TXT_ThermalPercentage.visible() && TXT_ThermalPercentage.enabled()) TXT_ThermalPercentage.setFocus();
}

// Each click sets the efficiency derating back to option 0, and method 1 sets the percent of fines
// back to 0, so stored values for these have to be put in after the method is chosen.
void PumpForm::OnDeratingMethodClick(int index) {
  if (index == 1 || index == 2) {
    CommonControls::EnableContainerControls(*this, FRM_DeratingData, true);
    // The percent of fines enters into method 1 alone; method 2 leaves its box closed.
    const bool fines = index == 1;
    LBL_DeratePercentFines.setEnabled(fines);
    LBL_DeratePercent.setEnabled(fines);
    CommonControls::SetTextBoxEnabled(TXT_DeratePercentFines, fines, true, !fines);
    if (fines) TXT_DeratePercentFines.setText("0");
    // Only a curve pump has a configuration to take the impeller size from, so any other model has
    // to give the size directly.
    if (TypeChosen(OPT_Type) != 0) {
      OPT_DeratingImpellerLink[0].setEnabled(false);
      OPT_DeratingImpellerLink[1].setValue(true);
    } else {
      OPT_DeratingImpellerLink[0].setEnabled(true);
    }
    // A curve pump that has no link chosen yet takes the size from its own configuration. An
    // earlier choice is kept when the user moves between methods 1 and 2.
    if (TypeChosen(OPT_DeratingImpellerLink) < 0) OPT_DeratingImpellerLink[0].setValue(true);
    CommonControls::EnableContainerControls(*this, FRM_EffDerating, true);
  } else if (index == 0) {
    CommonControls::EnableContainerControls(*this, FRM_DeratingData, false);
    // Clearing the link here makes the default above apply when a method is chosen again.
    CommonControls::ClearOptionButtons(OPT_DeratingImpellerLink);
    CommonControls::EnableContainerControls(*this, FRM_EffDerating, false);
  }
  if (index >= 0 && index <= 2) {
    CommonControls::ClearOptionButtons(OPT_EffDerating);
    OPT_EffDerating[0].setValue(true);
  }
  RefreshHighlight();
}

// Opens or closes the viscosity options. On the first call for a window the pump's stored choice
// is restored; later checks start from option 0, after which OnHeadCorrectionClick may impose
// another.
void PumpForm::OnViscosityCheck() {
  const bool on = CHK_ViscosityCorrection.value() == 1;
  LBL_HeadCorrection.setEnabled(on);
  OPT_HeadCorrection[0].setEnabled(on);
  OPT_HeadCorrection[1].setEnabled(on);
  if (WORKMOD::EnableZavuzFeatures) OPT_HeadCorrection[9].setEnabled(on);
  CommonControls::EnableContainerControls(*this, FRM_BEPFlow, on);
  LBL_RatedPumpSpeedRPM.setEnabled(on);
  CommonControls::SetTextBoxEnabled(TXT_RatedPumpSpeedRPM, on, true, true);
  if (on) {
    const CJctPump& p = Pump();
    int correction = 0;
    if (viscosityFirstShow_) {
      // The stored type maps to an option: 1 or more is the correction at the best efficiency
      // flow, -1 the Warman derating and 0 no correction. A stored 2 therefore selects option 1.
      correction = p.MaxEfficiencyType >= 1 ? 1 : (p.MaxEfficiencyType == -1 ? 9 : 0);
      if (p.RatedPumpSpeedRPM > 0) TXT_RatedPumpSpeedRPM.setText(CommonNumbers::NumberToText(p.RatedPumpSpeedRPM));
    }
    OnHeadCorrectionClick(correction);
    RefreshHighlight();
  }
  // Cleared last, because OnBEPFlowClick, reached through the call above, still reads it to decide
  // whether to restore the stored flow. It is cleared whether the box is on or off.
  viscosityFirstShow_ = false;
}

// Decides who supplies the best efficiency flow. A pump curve with efficiency data forces option 1
// and its own flow, even when index is 0, unless the Warman derating is chosen. In the remaining
// cases the option asked for is honoured.
void PumpForm::OnHeadCorrectionClick(int index) {
  const CJctPump& p = Pump();
  const CPumpConfiguration* c = p.PumpConfig(p.CurrentConfig);
  // A pump may have no current configuration, and that counts as having no efficiency data.
  const bool efficiencyData = c && c->EfficiencyDataExists();
  if (TypeChosen(OPT_Type) != 0 || index == 9 || OPT_HeadCorrection[9].value() || !efficiencyData) {
    if (index == 9) {
      // The derating takes the place of the best-efficiency-point correction.
      OPT_HeadCorrection[9].setValue(true);
      OPT_HeadCorrection[1].setEnabled(false);
      CommonControls::EnableContainerControls(*this, FRM_BEPFlow, false);
    } else if (index == 0) {
      OPT_HeadCorrection[0].setValue(true);
      CommonControls::EnableContainerControls(*this, FRM_BEPFlow, false);
    } else {
      // The flow at the best efficiency point is the user's to give.
      CommonControls::EnableContainerControls(*this, FRM_BEPFlow, true);
      OPT_HeadCorrection[0].setEnabled(true);
      OPT_HeadCorrection[1].setEnabled(true);
      OPT_HeadCorrection[1].setValue(true);
      // Option 0 of the flow choice opens the box for the user. It is run explicitly so that the
      // box, its unit list and any stored flow are set before the focus moves there.
      OnBEPFlowClick(0);
      if (!Loading && TXT_MaxEffFlowRate.effectivelyEnabled() && TXT_MaxEffFlowRate.effectivelyVisible())
        TXT_MaxEffFlowRate.setFocus();
    }
  } else {
    // A pump curve with efficiency data always takes its own best efficiency flow.
    OPT_HeadCorrection[0].setEnabled(false);
    OPT_HeadCorrection[1].setValue(true);
    OnBEPFlowClick(1);
  }
  RefreshHighlight();
}

// Index 0 lets the user type the flow, and index 1 shows the flow found from the pump curve in a
// closed box. Only the option in force stays enabled, so the user cannot switch between them by
// hand.
void PumpForm::OnBEPFlowClick(int index) {
  const CJctPump& p = Pump();
  if (index == 0) {
    OPT_BEPFlow[1].setEnabled(false);
    OPT_BEPFlow[0].setEnabled(true);
    OPT_BEPFlow[0].setValue(true);
    CommonControls::SetTextBoxEnabled(TXT_MaxEffFlowRate, true);
    TXT_MaxEffFlowRate.setText("");
    CMB_MaxEffFlowRateUnits.setEnabled(true);
    // The unit is noted before the list is refilled, because index 1 may have cut the list down to
    // a single unit. It is selected again below unless a stored flow is being restored.
    const std::string unit = CMB_MaxEffFlowRateUnits.text();
    Units::FillVolFlowUnitsList(CMB_MaxEffFlowRateUnits);
    if (viscosityFirstShow_ && (p.MaxEfficiencyType == 1 || p.MaxEfficiencyType == 2)) {
      // The number goes in only if its unit was found in the list, so a stored flow is not shown
      // beside a different unit.
      if (p.MaxEfficiencyFlow > 0 && JctForm::SelectListedUnit(CMB_MaxEffFlowRateUnits, p.MaxEfficiencyFlowUnits))
        TXT_MaxEffFlowRate.setText(CommonNumbers::NumberToText(p.MaxEfficiencyFlow));
    } else if (CommonStrings::IsTextSpecified(unit)) {
      CommonControls::SelectComboItemByText(CMB_MaxEffFlowRateUnits, unit);
    }
  } else {
    OPT_BEPFlow[1].setEnabled(true);
    OPT_BEPFlow[1].setValue(true);
    OPT_BEPFlow[0].setEnabled(false);
    CommonControls::SetTextBoxEnabled(TXT_MaxEffFlowRate, false, true, true);
    CMB_MaxEffFlowRateUnits.setEnabled(false);
    // Without a current configuration there is no curve to work from, and the box and unit list
    // keep what they have.
    if (p.PumpConfig(p.CurrentConfig)) {
      // The list is reduced to the pump's own flow unit, the one shown with the calculated flow,
      // so the two cannot be mismatched.
      CMB_MaxEffFlowRateUnits.clear();
      CMB_MaxEffFlowRateUnits.addItem(p.FlowUnits);
      CMB_MaxEffFlowRateUnits.setListIndex(0);
      TXT_MaxEffFlowRate.setText(CommonNumbers::NumberToText(p.BEP_Flow()));
    }
  }
}

void PumpForm::OnMultiplePumpsClick(int index) {
  // The number of pumps matters for the options other than 0, so its list is closed for a single
  // pump.
  LBL_NumPumps.setEnabled(index != 0);
  CMB_NumPumps.setEnabled(index != 0);
}

// Brings the optimization tab's icon and the cost list up to date. The constraint list and its
// buttons call it too, since the number of selected constraints goes into the icon.
void PumpForm::OnIncludeCostClick() {
  int selected = 0;
  for (int k = 0; k < LST_Constraints.listCount(); ++k)
    if (LST_Constraints.selected(k)) ++selected;
  const int cost = TypeChosen(OPT_IncludeCost);
  // The icon takes the cost option twice, once lowered by one: option 2 passes 1 and 2.
  Junction::SetOptimizationTabIcon(TAB_Specs, static_cast<std::int16_t>(cost - 1), static_cast<std::int16_t>(cost),
                                   static_cast<std::int16_t>(selected));
  // Cost data is open for editing only when the pump's cost is included and the objective in use
  // is category 10.
  const bool costInfo = cost > 0 && Optimization::OptControl.ObjectiveCategory == 10;
  LBL_CostsInfo.setEnabled(costInfo);
  LST_CostsInfo.setEnabled(costInfo);
  BTN_SetJctCost.setEnabled(costInfo);
}

namespace {

std::vector<std::string> PumpListNames() {
  // The lists are counted from 1, so an empty name holds position 0 and each name keeps the
  // position of its list.
  std::vector<std::string> names(1);
  for (std::size_t i = 1; i < Optimization::PumpLists.size(); ++i) names.push_back(Optimization::PumpLists[i].ListName);
  return names;
}

}  // namespace

void PumpForm::ApplyOptimizationList() {
  // Built with the same empty entry at 0 as PumpListNames, so a list's members stand at the same
  // position as its name.
  std::vector<std::vector<std::string>> members(1);
  for (std::size_t i = 1; i < Optimization::PumpLists.size(); ++i) members.push_back(Optimization::PumpLists[i].ListItemNames);
  // Passes on whether the pump belongs to a list and which one is chosen; the message is for a
  // pump that is not a member of that list.
  JctWindow::ApplyOptimizationList(OPT_Optimize[1].value(), LST_PumpList, members,
                                   "The current custom junction is not included in the pump list selected.");
}

void PumpForm::FillPumpLists(const std::string& selected) { FillOptimizationLists(LST_PumpList, PumpListNames(), selected); }

// Opens the optimization parameters, where pump lists and constraints can change, then rebuilds
// both lists in this window while keeping the user's choice where it still exists.
void PumpForm::OnOptParameters() {
  const int current = LST_Constraints.listIndex();
  // The current constraint is handed over by name. With no valid row the name is blank.
  ShowOptimizationParameters(17, current >= 0 && current < LST_Constraints.listCount() ? LST_Constraints.list(current) : "");
  const int chosen = LST_PumpList.listIndex();
  // The list is remembered by name, since its row may have changed by the time the lists are
  // filled again.
  const std::string listName = chosen >= 0 ? LST_PumpList.list(chosen) : std::string();
  // Refilling must not act as the user choosing a list, so Loading is set for it. The earlier
  // value is put back instead of plain false, in case a load is already under way.
  const bool wasLoading = Loading;
  Loading = true;
  FillPumpLists(listName);
  Loading = wasLoading;
  // A remembered name that is no longer selected means its list was deleted, and the user is told.
  // If no lists remain at all, no message appears.
  if (!listName.empty() && LST_PumpList.listIndex() < 0 && LST_PumpList.listCount() > 0)
    COMMON::ShowMessageBoxTitled("Pump List " + listName + " was deleted. No List is currently specified for this pump.",
                                 COMMON::kMsgInformation, GLOBAL::AppTitle);
  ReloadConstraintList(LST_Constraints, BTN_SelectConstraint, Optimization::PumpConstraints, -2);
  OnIncludeCostClick();
}

void PumpForm::FlashCurveButton(bool start) { CurveButtonFlash.Flash(start); }

// Names the value column of the transient tables. A curve pump shows its speed or, when
// controlled, the setpoint; an assigned pump shows its assigned quantity. Anything that changes
// these choices or their units has to call this again.
void PumpForm::SetupTransientGridHeadings() {
  const int model = TypeChosen(OPT_Type), speed = TypeChosen(OPT_Speed), control = TypeChosen(OPT_ControlType);
  const bool relative = Transient.Relative();
  std::string heading;
  // Without a pump model, or with a controlled curve pump that has no control type yet, none of
  // these cases applies and the heading stays empty.
  if (model == 0 && speed == 0) heading = relative ? "% Speed of\r\nSteady State" : "Speed\r\n(Percent)";
  else if (model == 0 && speed == 1 && control >= 1) {
    static const char* const kRel[] = {"", "% Vol. Flow", "% Mass Flow", "% Disch. Head", "% Disch. Pressure", "% Suction Head", "% Suction Pressure"};
    static const char* const kAbs[] = {"", "Vol. Flow", "Mass Flow", "Disch. Head", "Disch. Pressure", "Suction Head", "Suction Pressure"};
    // For control type 5 and feet, absolute values are headed "Suction Head" over "(feet)" and
    // relative ones "% Suction Head" over "Steady State".
    heading = relative ? std::string(kRel[control]) + "\r\nSteady State" : std::string(kAbs[control]) + "\r\n(" + CMB_ControlSetpointUnits.text() + ")";
  } else if (model >= 1) {
    static const char* const kRel[] = {"", "% Vol. Flow of", "% Mass Flow of", "% Head Rise of", "% Pressure Rise of"};
    static const char* const kAbs[] = {"", "Vol. Flow", "Mass Flow", "Head Rise", "Pressure Rise"};
    heading = relative ? std::string(kRel[model]) + "\r\nSteady State" : std::string(kAbs[model]) + "\r\n(" + CMB_FlowHeadUnits.text() + ")";
  }
  Transient.SetupHeadings(heading);
}

// Sets the motor and drive efficiency table back to its empty starting state. The Clear All Data
// tool uses it too, so rows added by a paste or an import go as well.
void PumpForm::SetupEfficiencyGrid() {
  ui::FlexGrid& g = GRD_EfficiencyData;
  COMMON::SetGridRowCount(g, 3);
  g.setCols(5);
  g.setFixedRows(1);
  g.setFixedCols(1);
  // The cells are blanked before the headings and row numbers are written, as these are cells of
  // the same grid.
  for (int r = 0; r < g.rows(); ++r)
    for (int c = 0; c < 5; ++c) g.setTextMatrix(r, c, "");
  g.setRowHeight(0, 450);
  const char* const kHeadings[] = {"", "Motor\r\nPower", "Motor\r\nEff. (%)", "VFD\r\nPower", "VFD\r\nEff. (%)"};
  for (int c = 1; c < 5; ++c) {
    g.setTextMatrix(0, c, kHeadings[c]);
    g.setColWidth(c, 650);
  }
  for (int r = 1; r < g.rows(); ++r) g.setTextMatrix(r, 0, std::to_string(r));
  g.setColAlignment(0, ui::AlignCenterCenter);
  for (int c = 1; c < 5; ++c) g.setColAlignment(c, ui::AlignRightCenter);
  // The columns were just aligned right for their numbers, so centring the headings has to come
  // after that.
  g.setCell(ui::CellProp::Alignment, 0, 1, 0, 4, ui::AlignCenterCenter);
}

void PumpForm::ABR_Local_Click(int tool) {
  // The wait cursor stays for the whole call, since the guard lives until the function returns,
  // whichever tool was chosen.
  ui::HourglassGuard hourglass(backend().services());
  switch (tool) {
    case 1: Junction::PasteGridFromClipboard(GRD_EfficiencyData); break;
    case 2: SetupEfficiencyGrid(); break;
    case 3: Junction::ImportXYDataFile(GRD_EfficiencyData, 0); break;
    case 4: Junction::CopyGridToClipboard(GRD_EfficiencyData, false, false); break;
    default: break;
  }
}

// Setting cancel refuses the entry. It is only ever set to true here, so a valid entry leaves the
// caller's value as it was.
void PumpForm::OnEfficiencyValidate(int row, int col, bool& cancel) {
  (void)row;
  const std::string text = CommonStrings::TrimBlanks(GRD_EfficiencyData.editText());
  // A blank cell is accepted, because the efficiency data is optional and this is how a value is
  // removed.
  if (text.empty()) return;
  // Numbers are read in the user's regional format, and text that is not a number is refused
  // before its limits are looked at.
  if (!CommonNumbers::IsNumericRegional(text)) {
    COMMON::ShowMessageBox("Only real numbers are allowed. Please enter a new value.", COMMON::kMsgExclamation);
    cancel = true;
    return;
  }
  std::string message;
  bool failed = false;
  // Zero is allowed and there is no upper limit, so an efficiency above 100 passes this check. The
  // heading serves as the name in the message, with its line break made a blank: "Motor Power" for
  // column 1.
  CommonControls::CheckValueLimits(text, CommonStrings::ReplaceAll(GRD_EfficiencyData.textMatrix(0, col), "\r\n", " ", false), 0.0f,
                                   CommonControls::kLimitAllowed, 0.0f, CommonControls::kNoMaximum, true, message, failed);
  if (failed) cancel = true;
}
