/*
 * Runs the window where a table of X and Y values is typed, curve fitted, graphed and accepted.
 * StartMode sets dataMode_, and the visible controls, the grid columns, the fit components and the
 * accept path all branch on it. Typed values stay in GRD_Data until RebuildRawDataFromGrid copies
 * them into RawDataObj, while fit constants sit in a separate store indexed by slot. configStatus_
 * ties the steps together: 1 means edited but not fitted, and a status still at 1 after a fit
 * attempt tells the OK and accept paths that no fit was completed. OK and Cancel both hide the
 * window and leave the outcome in Cancelled.
 */
#include "model/curves/CurveFitConfigurationForm.h"

#include <algorithm>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "common/windows/WeightDensityConversionForm.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CPhysicalProperties.h"
#include "model/junctions/JunctionWindows.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/GraphCustomizeForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

// Creates the controls of one graph page. The index goes into the name of the graph control and is
// handed to the others as their control index, so that five pages can carry controls of the same
// name.
CurveFitConfigurationForm::GraphTab::GraphTab(ui::Container& page, int index)
    : GRA_Curve(page, "GRA_Curve" + std::to_string(index)),
      LBL_MaxAxis(page, "LBL_MaxAxis", "Max &X-Axis Value:", index),
      TXT_MaxAxisValue(page, "TXT_MaxAxisValue", index),
      BTN_Graph(page, "BTN_Graph", "Update G&raph", ui::NoRole, index),
      BTN_PrintGraph(page, "BTN_PrintGraph", "Prin&t Graph", ui::NoRole, index),
      BTN_CustomGraph(page, "BTN_CustomGraph", "Customize Graph...", ui::NoRole, index) {
  using namespace ui::lay;
  // The graph takes the spare space of the page; the axis limit and the buttons share one row
  // under it.
  page.setLayout(Column({ui::Layout(GRA_Curve).minWidth(7200).grow(),
                         Row({LBL_MaxAxis, ui::Layout(TXT_MaxAxisValue).minWidth(1200), Stretch(), BTN_Graph,
                              BTN_CustomGraph, BTN_PrintGraph})}));
}

// Builds the window in a fixed order: pages, layouts, grid and list contents, then event handlers.
// Filling the lists first matters, because selecting an entry in code could otherwise run a
// handler that marks the data as edited before a mode has been chosen.
CurveFitConfigurationForm::CurveFitConfigurationForm(ui::Backend& backend)
    : Form(backend, "CurveFitConfigurationForm", "Pump Configuration") {
  // Lets the form see keys before the focused control does, which the KeyDown handler at the end
  // of this constructor relies on for its shortcuts.
  keyPreview = true;
  // Pages 0 and 1 hold the data and the optional inputs, so graph 0 goes on page 2 and graph 4 on
  // page 6. The graph tabs must exist before the loops below set them up and wire them.
  for (int i = 0; i < 5; ++i) Graphs[static_cast<std::size_t>(i)] = std::make_unique<GraphTab>(TAB_Data.page(i + 2), i);
  {
    using namespace ui::lay;
    FRM_Independent.setLayout(Grid({{LBL_TemperatureUnits, ui::Layout(CMB_TemperatureUnits).minWidth(1500)},
                                    {LBL_MinTemp, ui::Layout(TXT_MinTemp).minWidth(1500)},
                                    {LBL_MaxTemp, ui::Layout(TXT_MaxTemp).minWidth(1500)}}));
    FRM_CurveFitTo.setLayout(Column({ui::Layout(LST_CurveFitType).minWidth(2400),
                                     Row({LBL_CurveOrder, ui::Layout(CMB_CurveOrder).minWidth(700)}),
                                     LST_CurveFitComponents, Row({BTN_Select[0], BTN_Select[1], BTN_Select[2]}),
                                     BTN_PerformCurveFit, ui::Layout(GRD_Constants).grow(), IMG_Equation}));
    TAB_Data.page(0).setLayout(
        Column({Row({LBL_Name, ui::Layout(TXT_Name).minWidth(3000), FRM_Independent, Stretch()}),
                Row({Column({Row({LBL_RawData, Stretch(), BTN_EditGrid}), ui::Layout(GRD_Data).minWidth(4800).grow(),
                             Row({BTN_GraphXYData, BTN_CreateQuadratic, LBL_OptionalColor, Stretch()})})
                         .grow(),
                     FRM_CurveFitTo})
                    .grow()}));
    FRM_PipeDensity.setLayout(
        Column({Row({ui::Layout(TXT_MaterialDensity).minWidth(1500), ui::Layout(CMB_MaterialDensityUnits).minWidth(1500)}),
                BTN_DensityConversion}));
    FRM_Runout.setLayout(Row({ui::Layout(TXT_RunoutFlowRate).minWidth(1500), LBL_RunOutUnits, Stretch()}));
    FRM_BEP.setLayout(Column({OPT_BEP[0], Row({OPT_BEP[1], ui::Layout(TXT_BEP).minWidth(1500), LBL_BEPUnits})}));
    FRM_NPSH.setLayout(Column({Row({LBL_NPSHk, ui::Layout(TXT_NPSHVarSpeed).minWidth(900), Stretch(), IMG_NPSH_Speed}),
                               ui::Layout(LBL_NPSH).minWidth(6000)}));
    TAB_Data.page(1).setLayout(
        Column({Row({FRM_PipeDensity, Stretch()}), Row({FRM_Runout, FRM_BEP}), FRM_NPSH, Stretch()}));
    FRM_ConfigurationMethod.setLayout(Row({OPT_ConfigurationMethod[0], OPT_ConfigurationMethod[1]}));
    FRM_Optional.setLayout(Grid({{LBL_ConfigName, ui::Layout(TXT_ConfigName).minWidth(1500).span(2)},
                                 {LBL_RPM, ui::Layout(CMB_RPM).minWidth(1000), Skip()},
                                 {LBL_ImpellerDia, ui::Layout(CMB_ImpellerDia).minWidth(1000),
                                  ui::Layout(CMB_ImpellerDiaUnits).minWidth(900)}}));
    setLayout(Column({Row({FRM_ConfigurationMethod, Stretch()}),
                      Row({ui::Layout(TAB_Data).grow(),
                           Column({LBL_PumpConfigurations, ui::Layout(TVW_PumpConfigs).minWidth(2600).grow(),
                                   Row({BTN_Create, BTN_Delete}), FRM_Optional,
                                   ui::Layout(LBL_ConfigurationStatus).minWidth(2600), BTN_Accept})})
                          .grow(),
                      Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
  }

  // Window start: the grid's rows from the table size preference, the fit types, the orders.
  formLoading_ = true;
  // A preference of zero or less falls back to 50 points. Data begins at grid row 3, so 50 points
  // need 53 rows, numbered 0 to 52. The loops in OnOk and RebuildRawDataFromGrid start at the same
  // row and must change with this number.
  const int points = COMPDATA::GeneralPrefs.MaxDataPointsInTables > 0 ? COMPDATA::GeneralPrefs.MaxDataPointsInTables : 50;
  GRD_Data.setRows(points + 3);
  GRD_Data.setCols(3);
  GRD_Data.setFixedRows(1);
  GRD_Data.setFixedCols(1);
  GRD_Data.editable = ui::EditKeyMouse;
  GRD_Constants.setCols(2);
  GRD_Constants.setRows(1);
  // This grid has no fixed header row: FillConstantsGrid writes its section titles as ordinary
  // rows, which are told apart by their row data. Column 0 is fixed and carries the letters of the
  // constants.
  GRD_Constants.setFixedRows(0);
  GRD_Constants.setFixedCols(1);
  GRD_Constants.editable = ui::EditKeyMouse;
  GRD_Constants.setColWidth(0, 400);
  GRD_Constants.setColWidth(1, 2200);
  LST_CurveFitComponents.multiSelect = ui::MultiSelect::Simple;
  Junction::FillCurveFitTypeList(LST_CurveFitType, 0, true);
  for (const char* order : {"0", "1", "2", "3", "4"}) CMB_CurveOrder.addItem(order);
  // Entry 2 is the order "2", as the list starts at "0".
  CMB_CurveOrder.setListIndex(2);
  LBL_NPSH.wordWrap = true;
  LBL_ConfigurationStatus.wordWrap = true;
  LBL_ConfigurationStatus.move(0, 0, 2600, 1440);
  Units::FillDiameterUnitsList(CMB_ImpellerDiaUnits);
  TIM_ButtonFlash.setEnabled(false);
  LBL_OptionalColor.setBackColor(0xC0FFC0);
  LBL_OptionalColor.setVisible(false);
  for (auto& g : Graphs) Junction::SetupCurveGraph(g->GRA_Curve);
  formLoading_ = false;

  // Events.
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [this] { DIALOG::ShowHelpContext(helpContextId); };
  BTN_Accept.Click = [this] { BTN_Accept_Click(); };
  BTN_PerformCurveFit.Click = [this] { BTN_PerformCurveFit_Click(); };
  BTN_CreateQuadratic.Click = [this] { BTN_CreateQuadratic_Click(); };
  BTN_GraphXYData.Click = [this] { BTN_GraphXYData_Click(); };
  ABR_Local.addTool(1, "&Paste");
  ABR_Local.addTool(2, "&Clear Raw Data");
  ABR_Local.addTool(3, "Clear &All Data");
  ABR_Local.addTool(4, "&Import File...");
  ABR_Local.addTool(5, "C&opy");
  ABR_Local.addBand("Table", ui::BandType::Popup).tools = {1, 2, 3, 4, 5};
  ABR_Local.setVisible(false);
  ABR_Local.Click = [this](ui::Tool& tool) { ABR_Local_Click(tool.id); };
  BTN_EditGrid.Click = [this] {
    // The point just under the button's lower left corner is converted to screen coordinates, so
    // the menu drops down from the button wherever the window stands.
    const ui::Point below = this->backend().services().clientToScreen(BTN_EditGrid, {0, BTN_EditGrid.height()});
    ABR_Local.popupMenu("Table", below.x, below.y);
  };
  LST_CurveFitType.Click = [this] { OnCurveFitTypeClick(); };
  CMB_CurveOrder.Click = [this] {
    if (configStatus_ == 0) SetConfigStatus(1);
    ShowEquationPicture();
  };
  // The index is the button pressed: 0 selects all components, 1 clears them, and 2 inverts the
  // present selection.
  BTN_Select.Click = [this](int index) {
    for (int i = 0; i < LST_CurveFitComponents.listCount(); ++i) {
      const bool now = LST_CurveFitComponents.selected(i);
      LST_CurveFitComponents.setSelected(i, index == 0 ? true : index == 1 ? false : !now);
    }
  };
  GRD_Data.BeforeEdit = [this](int r, int c, bool& cancel) { OnDataBeforeEdit(r, c, cancel); };
  GRD_Data.ValidateEdit = [this](int r, int c, bool& cancel) { OnDataValidateEdit(r, c, cancel); };
  GRD_Data.AfterEdit = [this](int, int) { editRow_ = editCol_ = 0; };
  GRD_Data.KeyDownEdit = [this](int r, int c, int& key, int shift) { OnDataKeyDownEdit(r, c, key, shift); };
  GRD_Data.ComboCloseUp = [this](int r, int c, bool& finish) { OnDataComboCloseUp(r, c, finish); };
  GRD_Constants.BeforeEdit = [this](int r, int c, bool& cancel) { OnConstantsBeforeEdit(r, c, cancel); };
  GRD_Constants.ValidateEdit = [this](int r, int c, bool& cancel) { OnConstantsValidateEdit(r, c, cancel); };
  // Return is turned into Down while a constant is being edited, so that a column of values can be
  // entered from top to bottom.
  GRD_Constants.KeyDownEdit = [](int, int, int& key, int) {
    if (key == ui::Key::Return) key = ui::Key::Down;
  };
  // The edit position is cleared before the graphs are redrawn, so the redraw runs with no
  // constant cell marked as being edited.
  GRD_Constants.AfterEdit = [this](int, int) {
    constEditRow_ = constEditCol_ = 0;
    std::int16_t all = 0;
    UpdateCurveGraphs(all);
  };
  // The load flag keeps changes made in code from counting as edits. The status goes to 1 when the
  // working properties already had a specified unit and the new one differs from it; choosing a
  // unit where none was specified is not treated as an edit. The headers are rebuilt either way,
  // as they depend on the unit.
  CMB_TemperatureUnits.Click = [this] {
    if (formLoading_) return;
    if ((dataMode_ == 4 || dataMode_ == 5) && workingProperties_ &&
        CMB_TemperatureUnits.text() != workingProperties_->TemperatureUnits &&
        CommonStrings::IsTextSpecified(workingProperties_->TemperatureUnits))
      SetConfigStatus(1);
    BuildDataGridHeaders();
  };
  // Handlers take the loop index by value, since i is gone when they run. The one reference
  // captured, g, stays good because the tab is a heap object owned by Graphs and does not move.
  for (int i = 0; i < 5; ++i) {
    GraphTab& g = *Graphs[static_cast<std::size_t>(i)];
    g.BTN_Graph.Click = [this, i] { OnGraphButton(i); };
    g.BTN_PrintGraph.Click = [this, i] { BTN_PrintGraph_Click(i); };
    g.BTN_CustomGraph.Click = [this, &g] {
      graphCustomized_ = true;
      ui::CustomizeGraph(this->backend(), g.GRA_Curve, this);
    };
    // A double click acts as the graph button, and honours its disabled state, which a direct call
    // to OnGraphButton would bypass.
    g.GRA_Curve.DblClick = [this, i] {
      if (Graphs[static_cast<std::size_t>(i)]->BTN_Graph.enabled()) OnGraphButton(i);
    };
    g.TXT_MaxAxisValue.Change = [this, i] { OnMaxAxisChange(i); };
  }
  // The conversion window is shown modally, so its controls can be read as soon as show returns.
  // They must be read before unload. The unit is matched by its text, because the two lists need
  // not share the same positions.
  BTN_DensityConversion.Click = [this] {
    WeightDensityConversionForm conversion(this->backend());
    conversion.load();
    conversion.show(ui::Modal, this);
    if (!conversion.Cancelled) {
      TXT_MaterialDensity.setText(conversion.TXT_MaterialDensity.text());
      const int unit = CommonControls::FindComboItem(CMB_MaterialDensityUnits, conversion.CMB_DensityUnits.text());
      if (unit >= 0) CMB_MaterialDensityUnits.setListIndex(unit);
    }
    conversion.unload();
  };
  TAB_Data.Click = [](int) {};
  OPT_ConfigurationMethod.Click = [this](int index) { OnConfigurationMethod(index); };
  TVW_PumpConfigs.NodeClick = [this](ui::TreeView::Node&) { OnConfigNodeClick(); };
  BTN_Create.Click = [this] { OnCreate(); };
  BTN_Create.LostFocus = [this] { FlashCreateButton(false); };
  BTN_Delete.Click = [this] { OnDelete(); };
  TXT_ConfigName.Change = [this] { OnIdentityEdit(); };
  CMB_RPM.Change = [this] { OnIdentityEdit(); };
  CMB_ImpellerDia.Change = [this] { OnIdentityEdit(); };
  CMB_ImpellerDiaUnits.Click = [this] { OnIdentityEdit(); };
  TIM_ButtonFlash.Tick = [this] { OnFlashTick(); };
  TXT_RunoutFlowRate.LostFocus = [this] { OnRunoutLostFocus(); };
  // Status 1 is left alone here: raising it to 2 would show an unfitted table as completed and
  // enable the accept button.
  TXT_RunoutFlowRate.Click = [this] {
    if (configStatus_ != 1) SetConfigStatus(2);
  };
  // Option 1 is the typed value, so its box and unit label are enabled with it; going back to
  // option 0 also empties the box, which keeps a stale number from being read later.
  OPT_BEP.Click = [this](int index) {
    TXT_BEP.setEnabled(index == 1);
    LBL_BEPUnits.setEnabled(index == 1);
    if (index == 0) TXT_BEP.setText("");
  };
  // Closing from the window's own menu is turned into Cancel: the unload is stopped and the window
  // hidden, so its fields, Cancelled among them, can still be read. Other unload causes pass
  // through.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromControlMenu) {
      cancel = true;
      OnCancel();
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // Setting the key to 0 marks it as used, so the focused control does not act on it as well.
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    } else if (key == ui::Key::F1) {
      DIALOG::ShowHelpContext(helpContextId);
      key = 0;
    }
  };
}

CurveFitConfigurationForm::~CurveFitConfigurationForm() = default;

// ---- status ---------------------------------------------------------------------------------

void CurveFitConfigurationForm::SetConfigStatus(std::int16_t status) {
  // Stored before the early return, so that the modes and the method without a status label still
  // track their state. The values are 0 nothing selected, 1 edited but not fitted, 2 and 3
  // completed but not accepted, 4 selected and unchanged.
  configStatus_ = status;
  if (dataMode_ == 2 || dataMode_ == 8 || configMethod_ == 0) return;
  struct Look {
    const char* text;
    ui::Color back, fore;
    bool accept;
  };
  // Indexed by status, so the order of the entries is part of the meaning. The table is rebuilt on
  // each call because the first text depends on how many configurations exist at that moment. The
  // accept button is enabled for 2 and 3 alone.
  const Look looks[] = {
      {NumConfigs() > 0 ? "No configuration selected. Select an existing configuration or click the Create button to "
                          "create a new one."
                        : "Click the Create button to define the first configuration.",
       ui::Rgb(0, 255, 0), ui::Rgb(0, 0, 0), false},
      {"Editing configuration. Curve fit not completed yet.", ui::Rgb(255, 0, 0), ui::Rgb(255, 255, 255), false},
      {"Configuration completed but not yet updated. Click the 'Update Configuration Now' button to keep this data.",
       ui::Rgb(255, 255, 0), ui::Rgb(0, 0, 0), true},
      {"Configuration completed but not yet updated. Click the 'Update Configuration Now' button to keep this data.",
       ui::Rgb(255, 255, 0), ui::Rgb(0, 0, 0), true},
      {"Configuration selected but no changes made. If desired, you can now modify the data for this configuration.",
       ui::Rgb(0, 0, 0), ui::Rgb(255, 255, 255), false},
  };
  // Guards the table lookup; a status outside 0 to 4 leaves the label and button as they were.
  if (status < 0 || status > 4) return;
  const Look& look = looks[status];
  LBL_ConfigurationStatus.setCaption(look.text);
  LBL_ConfigurationStatus.setBackColor(look.back);
  LBL_ConfigurationStatus.setForeColor(look.fore);
  BTN_Accept.setEnabled(look.accept);
}

// ---- fit store --------------------------------------------------------------------------------

void CurveFitConfigurationForm::SizeFitStore(std::int16_t slots) {
  // Slots count from 1, hence the extra entry: SizeFitStore(1) makes entries 0 and 1. Each slot
  // has room for five constants, enough for a polynomial of order 4, the highest in the order
  // list. assign overwrites all entries, so earlier fits are lost on resizing.
  paramFitType_.assign(static_cast<std::size_t>(slots) + 1, 0);
  paramNumConstants_.assign(static_cast<std::size_t>(slots) + 1, 0);
  paramFitConstants_.assign(static_cast<std::size_t>(slots) + 1, std::vector<float>(5, 0.0f));
}

// A slot outside the store counts as having no constants, which FillConstantsGrid shows as "None".
std::int16_t CurveFitConfigurationForm::NumConstants(std::int16_t slot) const {
  if (slot < 0 || slot >= static_cast<std::int16_t>(paramNumConstants_.size())) return 0;
  return paramNumConstants_[static_cast<std::size_t>(slot)];
}

// Unlike slots, the index counts from 0: constant "a" is index 0 and "e" is index 4. Either number
// out of range gives 0.
float CurveFitConfigurationForm::Constants(std::int16_t index, std::int16_t slot) const {
  if (slot < 0 || slot >= static_cast<std::int16_t>(paramFitConstants_.size())) return 0.0f;
  const auto& c = paramFitConstants_[static_cast<std::size_t>(slot)];
  if (index < 0 || index >= static_cast<std::int16_t>(c.size())) return 0.0f;
  return c[static_cast<std::size_t>(index)];
}

// ---- opening -----------------------------------------------------------------------------------

void CurveFitConfigurationForm::StartMode(std::int16_t mode, int helpTopic) {
  // dataMode_ and configMethod_ must be set before the calls below, which read them. Method 2
  // keeps the configuration list hidden, as ArrangeControlsForMode shows it for method 1 alone.
  // The fit store is sized last and starts with zeroed constants in one usable slot.
  helpContextId = helpTopic;
  dataMode_ = mode;
  configMethod_ = 2;
  SetConfigStatus(0);
  ClearAllGraphs();
  ArrangeControlsForMode();
  SizeFitStore(1);
}

// ---- layout per mode ----------------------------------------------------------------------------

void CurveFitConfigurationForm::ArrangeControlsForMode() {
  // The column count must be set first, because the loop formats the columns that exist for this
  // mode. Rows 1 and 2 are formatted as a block, above the first data row.
  GRD_Data.setCols(DataGridColumnCount());
  for (int c = 1; c < GRD_Data.cols(); ++c) {
    GRD_Data.setCell(ui::CellProp::Data, 1, c, 2, c, std::int32_t{1});
    GRD_Data.setCell(ui::CellProp::Alignment, 1, c, 2, c, std::int32_t{1});
  }
  // Modes 4 and 5 are the property tables, with one Y column per polynomial property. They swap
  // the graph update and axis controls for temperature and density inputs.
  const bool property = dataMode_ == 4 || dataMode_ == 5;
  LBL_Name.setVisible(dataMode_ == 5);
  TXT_Name.setVisible(dataMode_ == 5);
  LBL_Name.setCaption("Insulation &Name");
  FRM_Independent.setVisible(property);
  FRM_PipeDensity.setVisible(property);
  BTN_DensityConversion.setVisible(dataMode_ == 4);
  FRM_Runout.setVisible(dataMode_ == 1);
  FRM_BEP.setVisible(dataMode_ == 1);
  FRM_NPSH.setVisible(dataMode_ == 1);
  FRM_ConfigurationMethod.setVisible(dataMode_ == 1);
  // These controls belong to working with several pump configurations, so they need both mode 1
  // and method 1. Changing either value calls for this visibility to be worked out again.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_PumpConfigurations, &TVW_PumpConfigs, &BTN_Create,
                                                           &BTN_Delete, &FRM_Optional, &LBL_ConfigurationStatus,
                                                           &BTN_Accept})
    c->setVisible(dataMode_ == 1 && configMethod_ == 1);
  for (auto& g : Graphs) {
    g->BTN_Graph.setVisible(!property);
    g->TXT_MaxAxisValue.setVisible(!property);
    g->LBL_MaxAxis.setVisible(!property);
  }
  static const char* const kTab0[] = {"", "", "  Junction Loss &Data  ", "", "  Material Property &Data  ",
                                      "  Insulation Property &Data  ", "", "  Heat Rate &Data  ", "  Cv &Data  "};
  // The range test has to stand before the lookup, as dataMode_ is used directly as the index.
  // Mode 7, for example, captions the first tab with "Heat Rate Data".
  if (dataMode_ >= 2 && dataMode_ <= 8 && kTab0[dataMode_][0] != '\0') TAB_Data.setTabCaption(0, kTab0[dataMode_]);
  SizeDataGridColumns(true);
}

std::int16_t CurveFitConfigurationForm::DataGridColumnCount() const {
  // The count includes the fixed column 0 and the X column 1. A pump has three Y columns, so 5. A
  // property table with three polynomial properties also gets 2 + 3 = 5, and
  // RebuildRawDataFromGrid subtracts the same 2 to find its number of Y groups.
  switch (dataMode_) {
    case 1: return 5;
    case 2: case 7: case 8: return 3;
    case 4: case 5: return static_cast<std::int16_t>(2 + PolynomialPropertiesBelow(static_cast<std::int16_t>(NumPropertiesOfMode())));
    default: return 3;
  }
}

// Passing false hides the grid while it is resized, which avoids drawing the steps in between. The
// grid is shown at the end in that case, even if it was hidden before the call.
void CurveFitConfigurationForm::SizeDataGridColumns(bool keepVisible) {
  if (!keepVisible) GRD_Data.setVisible(false);
  GRD_Data.setCols(DataGridColumnCount());
  GRD_Data.setRowHeight(0, (dataMode_ == 4 || dataMode_ == 5) ? 450 : 675);
  GRD_Data.setColWidth(0, 1100);
  const ui::Twips width = dataMode_ == 1 ? 1400 : (dataMode_ == 2 || dataMode_ == 7) ? 1400 : dataMode_ == 8 ? 1700 : 2000;
  for (int c = 1; c < GRD_Data.cols(); ++c) GRD_Data.setColWidth(c, width);
  if (!keepVisible) GRD_Data.setVisible(true);
}

// ---- component list and constants grid ------------------------------------------------------------

void CurveFitConfigurationForm::FillCurveFitComponentList() {
  LST_CurveFitComponents.clear();
  // The item data holds the parameter number by which IsCurveFitComponentSelected finds the entry,
  // so entries can be found without knowing their position. New entries start out selected.
  auto add = [this](const std::string& text, std::int32_t data) {
    const int at = LST_CurveFitComponents.addItem(text);
    LST_CurveFitComponents.setItemData(at, data);
    LST_CurveFitComponents.setSelected(at, true);
  };
  // Parameter numbers count from 1 in the pump and single curve modes, but in modes 4 and 5 they
  // are property indexes from 0. Properties that are not polynomial are skipped, so there the list
  // position and the parameter number can differ.
  switch (dataMode_) {
    case 1:
      add(Junction::GetHeadParameterName(formPressureType_, 1, 0, false), 1);
      add(Junction::GetHeadParameterName(formPressureType_, 2, 1, true), 2);
      add(Junction::GetPowerParameterName(formPowerType_, 0), 3);
      break;
    case 2: add(variableKMode_ ? "K Value" : Junction::GetHeadParameterName(formPressureType_, 0, 0, false), 1); break;
    case 7: add("Heat Rate", 1); break;
    case 8: add("Cv Value", 1); break;
    case 4:
    case 5:
      for (int p = 0; p < NumPropertiesOfMode(); ++p)
        if (PropertyIsPolynomial(p)) add(PropertyName(p), p);
      // Scrolls back to the first entry after the additions.
      LST_CurveFitComponents.topIndex = 0;
      break;
    default: break;
  }
}

void CurveFitConfigurationForm::FillConstantsGrid() {
  // Returns before the grid is cleared, so under fit type 2 the rows already there stay.
  if (SelectedCurveFitType() == 2) return;
  GRD_Constants.clear();
  GRD_Constants.setRows(0);
  // Adds one titled block and tags its rows so that a row can be traced back to its constant. A
  // title holds the negative slot, a constant holds k + 100 * slot, and a "None" row holds 0. For
  // slot 2 the title is -2 and constant "d" (k = 3) is 203. With five constants at most per slot,
  // k stays far below 100 and the codes cannot overlap.
  auto section = [this](const std::string& title, std::int16_t slot, bool show) {
    const int row = GRD_Constants.rows();
    GRD_Constants.setRows(row + 1);
    GRD_Constants.setTextMatrix(row, 1, title);
    GRD_Constants.setCell(ui::CellProp::BackColor, row, 1, static_cast<std::int32_t>(ui::kButtonFace));
    GRD_Constants.setRowData(row, std::int32_t{-slot});
    const std::int16_t n = NumConstants(slot);
    if (show && n > 0) {
      for (std::int16_t k = 0; k < n; ++k) {
        const int r = GRD_Constants.rows();
        GRD_Constants.setRows(r + 1);
        GRD_Constants.setTextMatrix(r, 0, std::string(1, static_cast<char>('a' + k)));
        GRD_Constants.setTextMatrix(r, 1, CommonNumbers::NumberToText(Constants(k, slot)));
        GRD_Constants.setRowData(r, std::int32_t{k + 100 * slot});
      }
    } else {
      const int r = GRD_Constants.rows();
      GRD_Constants.setRows(r + 1);
      GRD_Constants.setTextMatrix(r, 1, "None");
      GRD_Constants.setRowData(r, std::int32_t{0});
    }
  };
  switch (dataMode_) {
    case 1:
      // The pump curve block shows whatever constants its slot has, while the other two also
      // require data in the grid, so constants left over from deleted data are not displayed.
      section("PUMP CURVE", 1, true);
      section("NPSH", 2, DataExists(2));
      section("EFFICIENCY", 3, DataExists(3));
      break;
    case 2: case 7: case 8: section("CONSTANTS", 1, true); break;
    case 4:
    case 5:
      for (int p = 0; p < NumPropertiesOfMode(); ++p) {
        if (!PropertyIsPolynomial(p)) continue;
        // The points are read for their number alone: a property without data gets "None" even if
        // its slot still holds constants. The column and the slot are looked up separately, since
        // they are numbered in different ways.
        std::vector<float> x, y;
        int n = 0;
        ReadFitData(GetDataGridColumnForParameter(static_cast<std::int16_t>(p)), 1, x, y, n);
        section(CommonStrings::ToUpper(PropertyName(p)), GetConstantsIndexForParameter(static_cast<std::int16_t>(p)), n > 0);
      }
      break;
    default: break;
  }
  // Keeps one row in the grid when the mode added no section.
  if (GRD_Constants.rows() == 0) GRD_Constants.setRows(1);
}

std::string CurveFitConfigurationForm::PropertyName(int p) const {
  // Reached from modes 4 and 5; anything other than 4 is taken as the thermal property table.
  return dataMode_ == 4 ? PIPEMod::GetMaterialPropertyName(static_cast<std::int16_t>(p), 0)
                        : PIPEMod::GetThermalPropertyName(static_cast<std::int16_t>(p), 0);
}

bool CurveFitConfigurationForm::IsCurveFitComponentSelected(std::int16_t parameter) const {
  // A parameter that is not in the list gives a negative index and counts as not selected.
  const int i = CommonControls::FindListIndexByItemData(LST_CurveFitComponents, parameter);
  return i >= 0 && LST_CurveFitComponents.selected(i);
}

std::int16_t CurveFitConfigurationForm::SelectedCurveFitType() const {
  // An empty list gives 0. When nothing is selected the first entry stands in, so callers get a
  // type that exists in the list.
  if (LST_CurveFitType.listCount() == 0) return 0;
  const int i = LST_CurveFitType.listIndex() >= 0 ? LST_CurveFitType.listIndex() : 0;
  return static_cast<std::int16_t>(LST_CurveFitType.itemData(i));
}

// ---- OK, Cancel, Accept ------------------------------------------------------------------------

void CurveFitConfigurationForm::OnOk() {
  // Three cases lead to OK: stored configurations are settled by AskAcceptBeforeOk, which can keep
  // the window open; fit type 2 goes straight to accepting; other types need a fit first if the
  // table was edited.
  if (configMethod_ == 1) {
    if (!AskAcceptBeforeOk()) return;
  } else if (SelectedCurveFitType() == 2) {
    // The flag is raised around the nested call and lowered right after it, so it covers just this
    // accept.
    acceptInProgress_ = true;
    BTN_Accept_Click();
    acceptInProgress_ = false;
  } else if (configStatus_ == 1) {
    // The grid counts as empty only when no row holds an X: points typed below an empty first
    // row are data too and must not be thrown away.
    bool anyX = false;
    for (int r = 3; r < GRD_Data.rows() && !anyX; ++r) anyX = !GRD_Data.textMatrix(r, 1).empty();
    if (anyX) {
      const int answer = COMMON::ShowMessageBox(
          "The current data has not been curve fit yet. Do you want to curve fit the data and continue?",
          4 + COMMON::kMsgQuestion);
      // Any answer but Yes returns to the window with the typed data untouched.
      if (answer != ui::MsgYes) return;
      acceptInProgress_ = true;
      BTN_PerformCurveFit_Click();
      // The fit reports its result through the status: still 1 means it was not completed. The
      // value is saved because accepting resets the status to 0, and the flag must be lowered
      // before the early return.
      const bool stillEdited = configStatus_ == 1;
      if (!stillEdited) BTN_Accept_Click();
      acceptInProgress_ = false;
      if (stillEdited) return;
    } else if (RawDataObj) {
      // An edited but empty grid means the table was deleted, so the stored points are removed too
      // and the set goes back to a single Y group.
      RawDataObj->ClearAllXYData();
      RawDataObj->ResetNumYGroups(1);
    }
  }
  if (dataMode_ == 1) StorePumpOptionalData();
  // Property data that does not pass keeps the window open, although an accept above may already
  // have taken place.
  if ((dataMode_ == 4 || dataMode_ == 5) && !PropertyDataOK()) return;
  // Set before hiding, so that code which goes on once the window disappears finds the result in
  // place.
  Cancelled = false;
  hide();
}

void CurveFitConfigurationForm::OnCancel() {
  Cancelled = true;
  hide();
}

void CurveFitConfigurationForm::RebuildRawDataFromGrid() {
  if (!RawDataObj) return;
  // Marks an empty Y entry. It is the same special value as CRawDataSet::EmptyMark, so a blank
  // cell stays distinct from a typed 0.
  const float missing = static_cast<float>(COMMON::GetSpecialValue(3));
  const bool property = dataMode_ == 4 || dataMode_ == 5;
  RawDataObj->ClearAllXYData();
  // The groups must be set before points are added, because writes to a group that does not exist
  // are ignored. A property grid of 5 columns gives 3 groups. Units follow the groups, as the set
  // keeps one unit per group.
  RawDataObj->ResetNumYGroups(static_cast<std::int16_t>(property ? GRD_Data.cols() - 2 : 1));
  TransferDataUnits();
  for (int r = 3; r < GRD_Data.rows(); ++r) {
    const std::string xText = GRD_Data.textMatrix(r, 1);
    // Rows without an X are skipped, even if they hold a Y, so gaps in the grid leave no gaps in
    // the points.
    if (xText.empty()) continue;
    const float x = CommonNumbers::ParseSingleValue(xText);
    const std::string yText = GRD_Data.textMatrix(r, 2);
    const float y = yText.empty() ? missing : CommonNumbers::ParseSingleValue(yText);
    if (!property) {
      // Placement -2 inserts by X: rows typed as 30, 10, 20 are stored as 10, 20, 30.
      RawDataObj->AddXYData(x, y, 1, -2);
      continue;
    }
    // Property tables keep the grid's order: the first Y makes the point, the others fill it.
    RawDataObj->AddXYData(x, y, 1, 0);
    // Column c fills group c - 1, so column 3 goes to group 2. Placement -1 addresses the last
    // point, the one just appended, which is why the append has to come first and must not sort.
    for (int c = 3; c < GRD_Data.cols(); ++c) {
      const std::string t = GRD_Data.textMatrix(r, c);
      RawDataObj->AddXYData(x, t.empty() ? missing : CommonNumbers::ParseSingleValue(t),
                            static_cast<std::int16_t>(c - 1), -1);
    }
  }
}

void CurveFitConfigurationForm::BTN_Accept_Click() {
  // Nothing is pending in status 0. As the method ends by setting 0, a second click has no effect
  // until something is edited again.
  if (configStatus_ == 0) return;
  if (dataMode_ == 1) {
    AcceptPumpConfiguration();
    return;
  }
  if (dataMode_ == 2 || dataMode_ == 7 || dataMode_ == 8) {
    // In these modes the raw data is rebuilt before the fit, so it holds the grid's points even if
    // the fit is then not completed and the method returns early.
    RebuildRawDataFromGrid();
    if (configStatus_ == 1) {
      // The old flag is restored rather than cleared, because OnOk may have raised it already and
      // still counts on it after this call.
      const bool wasAccepting = acceptInProgress_;
      acceptInProgress_ = true;
      BTN_PerformCurveFit_Click();
      acceptInProgress_ = wasAccepting;
      if (configStatus_ == 1) return;
    }
  } else if (dataMode_ == 4 || dataMode_ == 5) {
    if (configStatus_ == 1) {
      const bool wasAccepting = acceptInProgress_;
      acceptInProgress_ = true;
      BTN_PerformCurveFit_Click();
      acceptInProgress_ = wasAccepting;
      // Returning here keeps status 1, so the data stays marked as edited.
      if (configStatus_ == 1) return;
    }
    // For property tables the rebuild comes after the fit check, so this method does not replace
    // the stored points when the fit was not completed.
    RebuildRawDataFromGrid();
  }
  SetConfigStatus(0);
}
