// ReservoirForm: construction, arrangement and the handlers that keep the pages consistent while
// the user chooses the tank model, the known parameters, the cross-section and the depth kind.
#include "windows/junctions/ReservoirForm.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/Chempak.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "platform/ui/Services.h"
#include "platform/ui/TextCompare.h"
#include "solver/SOLVMOD.h"
#include "windows/junctions/FittingPictures.h"

namespace {

// Builds the window for a reservoir or tank and keeps its controls consistent as the user makes
// choices. The tank model leads: it decides which frames show, which starting values may be
// unknown and which transient types are offered, and those in turn set the headings of the
// transient table. In the pipe table the entrance type of a row decides which of its cells can be
// edited. Density can follow temperature through the fluid's own data, steam properties or the
// property library. Many handlers test Loading, so that filling the window does not move the focus
// or recalculate values.
JctWindow::Frame ReservoirFrame() {
  JctWindow::Frame f;
  f.name = "ReservoirForm";
  f.caption = "Reservoir Specifications";
  f.jctType = 2;
  f.pages = {"  Mode&l  ",         "  Pipe &Depth && Loss Coefficients  ", "  &Transient  ", "  O&ptional  ",
             "  Optimi&zation  ", "  No&tes  ",                            "  S&tatus  "};
  // These are positions in the page list counted from 0. Moving or inserting a page means changing
  // them together with the page numbers in ArrangeLayout and ArrangeModelPage.
  f.optionalPage = 3;
  f.notesPage = 5;
  f.statusPage = 6;
  f.helpContext = 541;
  f.traceAny = false;
  f.helpFocusesOk = false;
  f.asksNameDisplayAlways = true;
  f.conditionsClearResults = false;
  return f;
}

}  // namespace

ReservoirForm::ReservoirForm(ui::Backend& backend) : JctWindow(backend, ReservoirFrame()) {
  LBL_DesignFactor.setCaption("Junction &Friction Loss:");
  LBL_DepthExplanation.wordWrap = true;
  FittingPictures::Register();
  IMG_Reservoir.picture = FittingPictures::ReservoirDepthPictureName();
  LBL_ZeroDepthMessage.setVisible(false);
  LBL_NeededPipes.setVisible(false);
  FRM_Pipes.setVisible(false);
  FRM_Elevation.setVisible(false);
  FRM_InitialHead.setVisible(false);
  FRM_SpecialCondition.setVisible(false);
  // The value column follows the tank model and the transient type.
  Transient.ValueHeader = [this](bool relative) -> std::string {
    // The tank model outranks the transient type: model 2 always gives the relief pressure and
    // model 1 the surface pressure. Only for the remaining model does the type choose between
    // elevation (1) and surface pressure (2), and type 0 gives an empty heading.
    const int model = JctForm::Chosen(OPT_ReservoirModel);
    const int type = CMB_TransientModel.listIndex() >= 0 ? CMB_TransientModel.itemData(CMB_TransientModel.listIndex()) : 0;
    if (model == 2) return relative ? "% Relief Pressure\r\nof Steady State" : "Relief Pressure\r\n(" + CMB_MaxPressureUnits.text() + ")";
    if (model == 1 || type == 2)
      return relative ? "% Surface Pressure\r\nof Steady State" : "Surface Pressure\r\n(" + CMB_SurfacePressureUnits.text() + ")";
    if (type == 1) return relative ? "% Surface Elev.\r\nof Steady State" : "Surface Elev.\r\n(" + CMB_LiquidElevationUnits.text() + ")";
    return std::string();
  };
  // The tests run in the same order as in ValueHeader. The two must change together, or the unit
  // handed out would differ from the one in the heading.
  Transient.ValueUnits = [this]() -> std::string {
    const int model = JctForm::Chosen(OPT_ReservoirModel);
    const int type = CMB_TransientModel.listIndex() >= 0 ? CMB_TransientModel.itemData(CMB_TransientModel.listIndex()) : 0;
    if (model == 2) return CMB_MaxPressureUnits.text();
    if (model == 1 || type == 2) return CMB_SurfacePressureUnits.text();
    return type == 1 ? CMB_LiquidElevationUnits.text() : std::string();
  };
  if (ui::Tool* offset = Transient.ABR_LocalTransient.tool(5)) offset->caption = "&Add Time Offset...";
  ArrangeLayout();

  Load = [this] {
    LoadFormFromJct();
    TAB_Specs.setTab(0);
  };
  OPT_ReservoirModel.Click = [this](int i) { OnReservoirModelClick(i); };
  OPT_LiquidSurfaceType.Click = [this](int i) { OnLiquidSurfaceTypeClick(i); };
  CHK_KnownInitial.Click = [this](int i) { OnKnownInitialClick(i); };
  CHK_MaxPressure.Click = [this] { OnLimitClick(true); };
  CHK_MinPressure.Click = [this] { OnLimitClick(false); };
  OPT_TankArea.Click = [this](int i) { OnTankAreaClick(i); };
  OPT_DepthType.Click = [this](int i) { OnDepthTypeClick(i); };
  CMB_DepthUnits.Click = [this] { SetDepthColumnHeader(); };
  CMB_TankHeightUnits.Click = [this] { SetupTankVolumeGrid(); };
  CMB_TankVolumeUnits.Click = [this] { SetupTankVolumeGrid(); };
  CMB_TransientModel.Click = [this] { OnTransientModelClick(); };
  // These three units appear in the heading of the transient table, so a new choice has to rebuild
  // it.
  for (ui::ComboBox* units : {&CMB_LiquidElevationUnits, &CMB_SurfacePressureUnits, &CMB_MaxPressureUnits})
    units->Click = [this] { Transient.SetupGrids(); };
  // The default is kept as -1 for elevation and 0 for depth.
  BTN_DepthDefault.Click = [this] { COMPDATA::InputPrefs.ReservoirDefault = OPT_DepthType[1].value() ? -1 : 0; };
  BTN_MakePipesSame.Click = [this] {
    const int col = GRD_PipeData.col();
    if (col < 4) return;
    const std::string text = GRD_PipeData.textMatrix(GRD_PipeData.row(), col);
    // Columns 4 and 5 depend on the entrance type, so they are copied only from a custom row and
    // only to custom rows. Column 6 goes to every row: a depth of 2 copied from row 3 lands in all
    // of them, whereas a value from column 4 passes over Sharp, Round and Reentrant rows.
    if (col <= 5 && GetRowEntranceType(GRD_PipeData.row()) != 0) return;
    for (int r = 1; r < GRD_PipeData.rows(); ++r)
      if (col == 6 || GetRowEntranceType(r) == 0) GRD_PipeData.setTextMatrix(r, col, text);
    UpdateZeroDepthNote();
  };
  // With a constant density the box refuses typing, Delete and Insert.
  const auto refuseDensityKey = [](int& key) {
    // Typing is allowed only when the system's properties vary and constant density is not forced.
    // Otherwise the key is set to 0, which swallows it before the message appears.
    if (COMPDATA::SysProps.PropertyVariation != 0 && !COMPDATA::SysProps.AlwaysUseConstantDensity) return;
    key = 0;
    COMMON::ShowMessageBox("Cannot change density because the current model is for a constant density. Variable density can be "
                           "selected in the System Properties window.",
                           COMMON::kMsgInformation);
  };
  TXT_Density.KeyPress = refuseDensityKey;
  TXT_Density.KeyDown = [refuseDensityKey](int& key, int) {
    // Delete and Insert can change the text without giving a character, so they are caught here.
    // Other keys pass through, which leaves the arrows usable and avoids a second message for a
    // typed character.
    if (key == ui::Key::Delete || key == ui::Key::Insert) refuseDensityKey(key);
  };
  // This runs even when CHK_UpdateDensity is not ticked, because the called method also checks the
  // temperature entry.
  TXT_Temperature.LostFocus = [this] { UpdateDensityFromTemperature(); };
  CMB_TemperatureUnits.LostFocus = [this] { UpdateDensityFromTemperature(); };
  CHK_UpdateDensity.Click = [this] {
    if (!Loading && CHK_UpdateDensity.value() == 1) UpdateDensityFromTemperature();
  };
  // With the box ticked the density is worked out again in the new unit. Without it the number
  // stays as typed and only its unit changes.
  CMB_DensityUnits.Click = [this] {
    if (!Loading && CHK_UpdateDensity.value() == 1) UpdateDensityFromTemperature();
  };

  GRD_PipeData.editable = true;
  GRD_PipeData.BeforeEdit = [this](int r, int c, bool& cancel) {
    // The entrance type in column 2 can always be changed. Column 3 opens only for a Round
    // entrance (2) and not while it reads "N/A", columns 4 and 5 only for a custom one (0), and
    // column 6 for every row. All other columns are read-only.
    if (c == 2) cancel = false;
    else if (c == 3) cancel = GetRowEntranceType(r) != 2 || GRD_PipeData.textMatrix(r, 3) == "N/A";
    else if (c == 4 || c == 5) cancel = GetRowEntranceType(r) != 0;
    else cancel = c != 6;
  };
  // The entrance type's list is shown dropped open as its edit starts.
  GRD_PipeData.StartEdit = [this](int, int c, bool&) {
    if (c == 2) GRD_PipeData.dropDownList();
  };
  GRD_PipeData.ValidateEdit = [this](int r, int c, bool& cancel) { OnPipeCellValidate(r, c, cancel); };
  // Enter takes the cursor to the cell below, in both tables of the window.
  for (ui::FlexGrid* grid : {&GRD_PipeData, &GRD_TankVolume})
    grid->KeyDownEdit = [](int, int, int& key, int) {
      if (key == ui::Key::Return) key = ui::Key::Down;
    };
  GRD_PipeData.AfterEdit = [this](int r, int c) {
    // A new entrance type makes the row's loss factors out of date, so they are set again before
    // the note is refreshed.
    if (c == 2) SetEntranceLossFactors(r, -1);
    UpdateZeroDepthNote();
  };
  GRD_PipeData.RowColChange = [this] { OnPipeCellChange(); };
  GRD_PipeData.MouseDown = [this](int button, int, ui::Twips x, ui::Twips y) {
    if (button != ui::RightButton || PipePopupShown() || CurrentJctIndex <= 0) return;
    // Only the first column, below the heading row, opens the pipe popup. It stays up while the
    // right button is held, since MouseUp hides it.
    if (x >= GRD_PipeData.colWidth(0) || y <= GRD_PipeData.rowHeight(0)) return;
    ShowPipePopup(Junction::GetGridRowAtPosition(GRD_PipeData, y), GRD_PipeData, x, y, 200);
  };
  GRD_PipeData.MouseUp = [this](int button, int, ui::Twips, ui::Twips) {
    if (button == ui::RightButton) HidePipePopup();
  };
  GRD_PipeData.DblClick = [this] {
    if (CurrentJctIndex <= 0 || GRD_PipeData.col() != 0) return;
    const int number = CommonNumbers::ParseIntegerValue(GRD_PipeData.textMatrix(GRD_PipeData.row(), 0));
    // The index must be set before the jump is made. A number that is not positive gives 0, and
    // then no jump follows.
    JumpToPipeIndex = number > 0 ? WORKMOD::GetPipeIndex(number) : 0;
    if (JumpToPipeIndex > 0) BTN_Jump_Click();
  };

  GRD_TankVolume.editable = true;
  // Column 0 holds the row numbers written by SetupTankVolumeGrid.
  GRD_TankVolume.BeforeEdit = [](int, int c, bool& cancel) { cancel = c == 0; };
  GRD_TankVolume.ValidateEdit = [this](int, int, bool& cancel) {
    // Line breaks (a pasted cell) are dropped from the entry; a decimal comma stays.
    const std::string typed = GRD_TankVolume.editText();
    const std::string unbroken = CommonStrings::RemoveAll(CommonStrings::RemoveAll(typed, "\r"), "\n");
    if (unbroken != typed) GRD_TankVolume.setEditText(unbroken);
    const std::string text = CommonStrings::TrimBlanks(unbroken);
    // A blank entry is accepted, so a point can be emptied. Anything else must be a number in the
    // regional format, or the edit is cancelled after the message.
    if (text.empty() || CommonNumbers::IsNumericRegional(text)) return;
    COMMON::ShowMessageBox("Only real numbers are allowed. Please enter a new value.", COMMON::kMsgExclamation);
    cancel = true;
  };
  // The numbers 1 to 4 given to the tools are the cases ABR_LocalArea_Click switches on, so both
  // places must agree.
  ABR_LocalArea.addTool(1, "&Paste").description = "Paste clipboard contents into table";
  ABR_LocalArea.addTool(2, "Clear All Data").description = "Clear all data in table";
  ABR_LocalArea.addTool(3, "Import From File...");
  ABR_LocalArea.addTool(4, "C&opy to Clipboard").description = "Copy table to clipboard";
  ABR_LocalArea.addBand("Table", ui::BandType::Popup).tools = {1, 2, 3, 4};
  ABR_LocalArea.setVisible(false);
  ABR_LocalArea.Click = [this](ui::Tool& tool) { ABR_LocalArea_Click(tool.id); };
  BTN_EditAreaGrid.Click = [this] {
    // The menu opens at the button's lower left corner, converted to screen coordinates.
    const ui::Point below = this->backend().services().clientToScreen(BTN_EditAreaGrid, {0, BTN_EditAreaGrid.height()});
    ABR_LocalArea.popupMenu("Table", below.x, below.y);
  };
  PIC_AreaTableButtonImage.picture = "dropdown";
  PIC_AreaTableButtonImage.move(0, 0, 180, 180);
  PIC_AreaTableButtonImage.Click = [this] {
    // The arrow picture is a control of its own beside the button, so its click is passed on, and
    // only while the button is enabled.
    if (BTN_EditAreaGrid.enabled()) BTN_EditAreaGrid.Click();
  };
  // The handler already on the tab control is captured by value before being replaced and is run
  // first. A plain assignment would lose what it does on a page change.
  TAB_Specs.Click = [this, frameClick = TAB_Specs.Click](int previous) {
    if (frameClick) frameClick(previous);
    MarkTabs();
  };
}

ReservoirForm::~ReservoirForm() = default;

// There is no test for a missing slot, so FormJctObj must hold a junction of type 2 before this is
// called.
CJctReservoir& ReservoirForm::Reservoir() const { return *FormJctObj->TypedSlot<CJctReservoir>(2); }

void ReservoirForm::ArrangeLayout() {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Skip;
  using ui::lay::Stretch;
  GRD_TankVolume.move(0, 0, 2800, 1500);
  GRD_PipeData.move(0, 0, 4900, 1500);
  FRM_TankModel.setLayout(Column({OPT_ReservoirModel[0], OPT_ReservoirModel[1], OPT_ReservoirModel[2]}));
  FRM_InitialState.setLayout(Column({CHK_KnownInitial[0], CHK_KnownInitial[1]}));
  FRM_LiquidSurfaceType.setLayout(Row({OPT_LiquidSurfaceType[0], OPT_LiquidSurfaceType[1]}));
  FRM_ReservoirData.setLayout(Grid({{LBL_LiquidElevation, TXT_LiquidElevation, CMB_LiquidElevationUnits},
                                    {LBL_SurfacePressure, TXT_SurfacePressure, CMB_SurfacePressureUnits},
                                    {LBL_Temperature, TXT_Temperature, CMB_TemperatureUnits},
                                    {LBL_Density, TXT_Density, CMB_DensityUnits},
                                    {ui::Layout(CHK_UpdateDensity).span(3)}}));
  FRM_ReservoirConditions.setLayout(Column({FRM_LiquidSurfaceType, FRM_ReservoirData}));
  FRM_Polytropic.setLayout(Grid({{LBL_Polytropic, TXT_Polytropic, Skip()},
                                 {CHK_MaxPressure, TXT_MaxPressure, CMB_MaxPressureUnits},
                                 {CHK_MinPressure, TXT_MinPressure, CMB_MinPressureUnits}}));
  FRM_TankGeometry.setLayout(Column({Grid({{LBL_TankBottom, TXT_TankBottom, CMB_TankBottomUnits},
                                           {LBL_TankHeight, TXT_TankHeight, CMB_TankHeightUnits},
                                           {ui::Layout(LBL_CrossSection).span(3)},
                                           {OPT_TankArea[0], TXT_TankArea, CMB_TankAreaUnits},
                                           {OPT_TankArea[1], CMB_TankVolumeUnits, Row({BTN_EditAreaGrid, PIC_AreaTableButtonImage})}}),
                                     ui::Layout(GRD_TankVolume).grow()}));
  // The page starts in its open form. OnReservoirModelClick arranges it again when a model is
  // chosen.
  ArrangeModelPage(false);
  FRM_DepthType.setLayout(Column({Row({OPT_DepthType[0], OPT_DepthType[1]}), Row({LBL_Depth, CMB_DepthUnits}), BTN_DepthDefault}));
  TAB_Specs.page(1).setLayout(Column({Row({Column({ui::Layout(GRD_PipeData).minWidth(6500), Stretch()}),
                                           Column({FRM_DepthType, BTN_MakePipesSame, IMG_Reservoir, Stretch()}), Stretch()})
                                          .grow(),
                                      ui::Layout(LBL_DepthExplanation).minWidth(6000)}));
  TAB_Specs.page(2).setLayout(Column({Row({LBL_TransientType, CMB_TransientModel, Stretch()}), Transient.Arrangement().grow()}));
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(3).setLayout(Row({Column({common, FRM_Design, Stretch()}), Stretch()}));
  TAB_Specs.page(4).setLayout(Cost.Arrangement());
  setLayout(Column({HeaderLayout(Column({})), ui::Layout(TAB_Specs).grow(), Row({LBL_ZeroDepthMessage, LBL_NeededPipes, Stretch()}),
                    CommandRow()}));
}

// This only replaces the layout of the first page. When the window is already built the caller has
// to follow with relayout(), as OnReservoirModelClick does.
void ReservoirForm::ArrangeModelPage(bool closedTank) {
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  // "Balance Energy" stands below the conditions frame, or for a closed tank below the tank
  // geometry (the gas thermodynamics then take the place below the conditions).
  const ui::Layout model = Row({FRM_TankModel, FRM_InitialState});
  if (closedTank)
    TAB_Specs.page(0).setLayout(Row({Column({model, FRM_ReservoirConditions, FRM_Polytropic, Stretch()}),
                                     Column({ui::Layout(FRM_TankGeometry).grow(), CHK_BalanceEnergy}).grow()}));
  else
    TAB_Specs.page(0).setLayout(Row({Column({model, FRM_ReservoirConditions, CHK_BalanceEnergy, Stretch()}),
                                     ui::Layout(FRM_TankGeometry).grow()}));
}

void ReservoirForm::FillTypeLists() {
  Units::FillLengthUnitsList(CMB_LiquidElevationUnits);
  Units::FillPressureUnitsList(CMB_SurfacePressureUnits);
  Units::FillTemperatureUnitsList(CMB_TemperatureUnits);
  Units::FillDensityUnitsList(CMB_DensityUnits);
  Units::FillPressureUnitsList(CMB_MaxPressureUnits);
  Units::FillPressureUnitsList(CMB_MinPressureUnits);
  Units::FillLengthUnitsList(CMB_TankBottomUnits);
  Units::FillLengthUnitsList(CMB_TankHeightUnits);
  Units::FillAreaUnitsList(CMB_TankAreaUnits);
  Units::FillVolumeUnitsCombo(CMB_TankVolumeUnits);
  Units::FillLengthUnitsList(CMB_DepthUnits);
  const bool heat = OUTPUT::IsHeatTransferModel();
  CHK_BalanceEnergy.setEnabled(heat);
  // Energy is balanced in the reservoir in steady-state runs only.
  const CMainWindow* main = CMainWindow::Current();
  // The box is hidden when there is no main window to ask for the analysis type, as well as when
  // heat transfer is not modelled.
  CHK_BalanceEnergy.setVisible(heat && main && main->AnalysisType() != 0);
  CHK_UpdateDensity.setVisible(COMPDATA::SysProps.PropertyVariation != 0);
  // The table comes last because its headings show the units chosen in the lists filled above.
  SetupTankVolumeGrid();
}

void ReservoirForm::OnReservoirModelClick(int index) {
  // Model 0 is the reservoir, whose level and pressure are both known. Models 1 and 2 are tanks,
  // for which one of the two may be left unknown.
  const bool finite = index >= 1;
  for (int i = 0; i <= 1; ++i) {
    // Both boxes are ticked before they are locked, so a model 0 junction cannot keep a parameter
    // that was unknown while it was a tank.
    if (!finite) CHK_KnownInitial[i].setValue(1);
    CHK_KnownInitial[i].setEnabled(finite);
  }
  if (!finite) {
    // Liquid height is a choice for tanks only. The frame is hidden below, so the choice goes back
    // to surface elevation first.
    if (OPT_LiquidSurfaceType[1].value()) JctForm::Choose(OPT_LiquidSurfaceType, 0);
    if (!Loading && TXT_LiquidElevation.visible() && TXT_LiquidElevation.enabled()) TXT_LiquidElevation.setFocus();
  }
  FRM_ReservoirConditions.setCaption(finite ? "Tank Conditions" : "Reservoir Conditions");
  FRM_LiquidSurfaceType.setVisible(finite);
  FRM_TankGeometry.setVisible(finite);
  FRM_Polytropic.setVisible(index == 2);
  ArrangeModelPage(index == 2);
  relayout();
  // The transient types depend on the model, and the rebuilt list decides what is required, so the
  // highlight is refreshed after it.
  FillTransientModelList();
  RefreshHighlight();
}

void ReservoirForm::OnLiquidSurfaceTypeClick(int index) {
  LBL_LiquidElevation.setCaption(index == 1 ? "Li&quid Height:" : "Li&quid Surface Elevation:");
}

void ReservoirForm::OnKnownInitialClick(int index) {
  // At least one parameter is always known initially.
  if (CHK_KnownInitial[index].value() == 0) CHK_KnownInitial[1 - index].setValue(1);
  const bool level = CHK_KnownInitial[0].value() == 1;
  LBL_LiquidElevation.setEnabled(level);
  CommonControls::SetTextBoxEnabled(TXT_LiquidElevation, level);
  CMB_LiquidElevationUnits.setEnabled(level);
  // A level that is not known keeps no text, so an old number cannot be taken for an entry.
  if (!level) TXT_LiquidElevation.setText("");
  const bool pressure = CHK_KnownInitial[1].value() == 1;
  LBL_SurfacePressure.setEnabled(pressure);
  CommonControls::SetTextBoxEnabled(TXT_SurfacePressure, pressure);
  CMB_SurfacePressureUnits.setEnabled(pressure);
  // When the pressure becomes known and its box is empty, it starts at the system's atmospheric
  // pressure, provided that value has a unit found in the list. Text already there is kept, and
  // model 2 is left blank for the user to fill.
  if (!pressure) {
    TXT_SurfacePressure.setText("");
  } else if (!OPT_ReservoirModel[2].value() && JctForm::Text(TXT_SurfacePressure).empty() &&
             CommonStrings::IsTextSpecified(COMPDATA::SysProps.AtmPressureUnits) &&
             CommonControls::SelectComboItemByText(CMB_SurfacePressureUnits, COMPDATA::SysProps.AtmPressureUnits)) {
    TXT_SurfacePressure.setText(CommonNumbers::NumberToText(COMPDATA::SysProps.AtmPressure));
  }
  // Only model 1 ties its transient list to this choice, because it offers "Surface Pressure" just
  // when the pressure is known.
  if (OPT_ReservoirModel[1].value()) FillTransientModelList();
  RefreshHighlight();
}

void ReservoirForm::OnLimitClick(bool maximum) {
  ui::CheckBox& check = maximum ? CHK_MaxPressure : CHK_MinPressure;
  ui::TextBox& box = maximum ? TXT_MaxPressure : TXT_MinPressure;
  ui::ComboBox& units = maximum ? CMB_MaxPressureUnits : CMB_MinPressureUnits;
  const bool on = check.value() == 1;
  // The text is cleared when the limit is ticked as well as when it is unticked, so code that
  // fills the box has to tick it first and write the value afterwards.
  box.setText("");
  CommonControls::SetTextBoxEnabled(box, on, false, !on);
  units.setEnabled(on);
  if (on && !Loading && box.visible() && box.enabled()) box.setFocus();
  RefreshHighlight();
}

void ReservoirForm::OnTankAreaClick(int index) {
  const bool table = index == 1;
  // The table lists volume against height, so a separate tank height and area are not entered with
  // it. The height box shows a marker text in place of a number.
  if (table) {
    CommonControls::SetTextBoxEnabled(TXT_TankHeight, false, true);
    TXT_TankHeight.setText("See Table");
    TXT_TankArea.setText("");
  } else {
    CommonControls::SetTextBoxEnabled(TXT_TankHeight, true);
    // Only the marker is removed. A height that was really typed stays.
    if (TXT_TankHeight.text() == "See Table") TXT_TankHeight.setText("");
  }
  CommonControls::SetTextBoxEnabled(TXT_TankArea, !table, true);
  CMB_TankAreaUnits.setEnabled(!table);
  CMB_TankVolumeUnits.setVisible(table);
  CommonControls::SetGridEnabled(GRD_TankVolume, table);
  BTN_EditAreaGrid.setEnabled(table);
  PIC_AreaTableButtonImage.setEnabled(table);
  PIC_AreaTableButtonImage.setVisible(table);
  LBL_CrossSection.setCaption(table ? "Volume vs. Height" : "Cross-Sectional Area");
  if (!Loading) {
    if (!table && TXT_TankArea.visible() && TXT_TankArea.enabled()) TXT_TankArea.setFocus();
    else if (table && GRD_TankVolume.visible() && GRD_TankVolume.enabled()) GRD_TankVolume.select(1, 1);
  }
  RefreshHighlight();
}

void ReservoirForm::OnDepthTypeClick(int index) {
  const bool depth = index == 0;
  LBL_DepthExplanation.setVisible(depth);
  IMG_Reservoir.setVisible(depth);
  LBL_Depth.setCaption(depth ? "Pipe &Depth Units:" : "Elevation Units:");
  LBL_ZeroDepthMessage.setCaption(depth ? "Note: All pipes are currently specified as zero depth"
                                        : "Note: All pipes are currently specified as zero elevation");
  // The heading takes its wording from OPT_DepthType[1], and the note above uses the same
  // distinction between depth and elevation.
  SetDepthColumnHeader();
  OnPipeCellChange();
}

void ReservoirForm::SetDepthColumnHeader() {
  ui::FlexGrid& g = GRD_PipeData;
  const std::string heading = std::string(OPT_DepthType[1].value() ? "Pipe Elev." : "Pipe Depth") + "\r\n(" + CMB_DepthUnits.text() + ")";
  g.setTextMatrix(0, 6, heading);
  // The column keeps its 1000 twips unless the heading with its unit needs more to show whole.
  const ui::Twips width = std::max<ui::Twips>(1000, g.widthForText(heading));
  // The new heading is already written at this point. The return only saves sizing the table again
  // when the width is unchanged.
  if (width == g.colWidth(6)) return;
  g.setColWidth(6, width);
  SizePipeGrid();
}

void ReservoirForm::SetupTankVolumeGrid() {
  ui::FlexGrid& g = GRD_TankVolume;
  const int points = COMPDATA::GeneralPrefs.MaxDataPointsInTables;
  g.setCols(3);
  // The limit from the preferences gets three more rows, one of which is the heading: a limit of
  // 100 gives 103 rows with 102 for data. A limit of 0 or less falls back to 53 rows with 52 for
  // data.
  g.setRows(points > 0 ? points + 3 : 53);
  g.setFixedRows(1);
  g.setFixedCols(1);
  g.setRowHeight(0, 450);
  g.setTextMatrix(0, 0, "Data\r\nPoint");
  g.setTextMatrix(0, 1, "Height\r\n(" + CMB_TankHeightUnits.text() + ")");
  g.setTextMatrix(0, 2, "Volume\r\n(" + CMB_TankVolumeUnits.text() + ")");
  for (int r = 1; r < g.rows(); ++r) g.setTextMatrix(r, 0, std::to_string(r));
  // Columns are only ever widened here, so one already wider than 900 twips keeps its width.
  for (int c = 1; c <= 2; ++c)
    if (g.colWidth(c) < 900) g.setColWidth(c, 900);
}

void ReservoirForm::ABR_LocalArea_Click(int tool) {
  // The hourglass guard is a local object, so the pointer is held until the method returns,
  // whichever case runs.
  ui::HourglassGuard hourglass(backend().services());
  switch (tool) {
    case 1: Junction::PasteGridFromClipboard(GRD_TankVolume); break;
    case 2:
      // Row 0 is left out to keep the headings, and column 0 to keep the point numbers.
      for (int r = 1; r < GRD_TankVolume.rows(); ++r) {
        GRD_TankVolume.setTextMatrix(r, 1, "");
        GRD_TankVolume.setTextMatrix(r, 2, "");
      }
      SetupTankVolumeGrid();
      break;
    case 3: Junction::ImportXYDataFile(GRD_TankVolume, 0); break;
    case 4: Junction::CopyGridToClipboard(GRD_TankVolume, false, false); break;
    default: break;
  }
}

float ReservoirForm::EntranceKFromRoundness(float ratio) {
  // A ratio above 0.5 is reported but not refused: the method goes on and returns 0.04.
  if (ratio > 0.5f) {
    COMMON::Beep();
    COMMON::ShowMessageBox("r/D ratios above 0.5 are not physically possible. Please select an r/D ratio between 0 and 0.5.",
                           COMMON::kMsgExclamation);
  }
  if (ratio == 0.0f) return 0.5f;
  // The two tables are paired by position, and the ratios must stay in rising order for the search
  // below to find the right interval.
  static const float kRatio[] = {0.0f, 0.02f, 0.04f, 0.06f, 0.10f, 0.15f};
  static const float kK[] = {0.5f, 0.28f, 0.24f, 0.15f, 0.09f, 0.04f};
  // Beyond the last ratio the last factor is held, with no extrapolation.
  if (ratio > 0.15f) return 0.04f;
  for (int i = 1; i < 6; ++i) {
    // The first table ratio not below the given one closes the interval, and the factor is
    // interpolated linearly. For 0.03 the interval is 0.02 to 0.04 with factors 0.28 and 0.24,
    // which gives 0.28 - 0.04 * 0.01 / 0.02 = 0.26.
    if (kRatio[i] >= ratio) return kK[i - 1] + (kK[i] - kK[i - 1]) * (ratio - kRatio[i - 1]) / (kRatio[i] - kRatio[i - 1]);
  }
  // Only a ratio that is not a number gets past the loop, since every comparison with it is false.
  return 0.04f;
}

int ReservoirForm::GetRowEntranceType(int row) const {
  const std::string text = CommonStrings::TrimBlanks(GRD_PipeData.textMatrix(row, 2));
  static const char* const kNames[] = {"Custom", "Sharp", "Round", "Reentrant"};
  // The search starts at 1, and case and surrounding blanks do not matter. Any text other than
  // Sharp, Round or Reentrant, a blank cell included, counts as 0, the custom type.
  for (int k = 1; k < 4; ++k)
    if (ui::EqualNoCase(text, kNames[k])) return k;
  return 0;
}

void ReservoirForm::FillTransientModelList() {
  // The text and position are noted before the list is cleared, because both are needed to restore
  // the choice.
  const std::string before = CMB_TransientModel.text();
  const int at = CMB_TransientModel.listIndex();
  CMB_TransientModel.clear();
  // Each item carries its type number as item data. Other handlers read that number and not the
  // position, since the position of "Surface Pressure" differs between models.
  const auto add = [this](const char* text, int data) { CMB_TransientModel.setItemData(CMB_TransientModel.addItem(text), data); };
  add("None", 0);
  const int model = JctForm::Chosen(OPT_ReservoirModel);
  if (model == 2) {
    add("Relief Pressure", 3);
  } else if (model == 1) {
    if (CHK_KnownInitial[1].value() == 1) add("Surface Pressure", 2);
  } else {
    add("Liquid Surface Elevation", 1);
    add("Surface Pressure", 2);
  }
  if (model <= 0) CMB_TransientModel.setListIndex(at >= 0 && at < CMB_TransientModel.listCount() ? at : 0);
  else CMB_TransientModel.setListIndex(0);
  // The text outranks the position. Going from model 1 to model 0, "Surface Pressure" stood at
  // position 1, which is now "Liquid Surface Elevation", and the search by text moves the choice
  // to position 2. For a tank whose list lacks the old text, "None" stays chosen.
  if (!before.empty()) CommonControls::SelectComboItemByText(CMB_TransientModel, before);
}

void ReservoirForm::OnTransientModelClick() {
  // No item may be selected while the list is being rebuilt, and reading item data then would use
  // a negative index.
  if (CMB_TransientModel.listIndex() < 0) return;
  const bool on = CMB_TransientModel.itemData(CMB_TransientModel.listIndex()) != 0;
  // Frames already in that state keep their boxes: the "Repeat Transient" choices shown for the
  // stored type stay when the type is chosen again.
  Transient.SetFramesEnabled(on);
  if (on) Transient.SetupGrids();
}

void ReservoirForm::UpdateDensityFromTemperature(bool* refused) {
  bool failed = false;
  Junction::ValidateTemperatureEntry(TXT_Temperature, CMB_TemperatureUnits, failed);
  // The flag is only ever raised, so a caller can gather the results of several checks in it.
  // Callers that pass nothing just keep the old density.
  if (failed && refused) *refused = true;
  if (failed || CHK_UpdateDensity.value() != 1) return;
  const std::string text = JctForm::Text(TXT_Temperature);
  // An empty temperature empties the density too, so no value is left that belongs to an earlier
  // temperature.
  if (text.empty()) {
    TXT_Density.setText("");
    return;
  }
  CFluid* fluid = COMPDATA::SysProps.Fluid(1);
  if (!fluid) return;
  const float t = JctForm::Number(TXT_Temperature);
  const std::string unit = CMB_TemperatureUnits.text();
  double lbmPerFt3 = 0.0;
  // Types 1 and 5 take density from the fluid's own data, which expects the temperature in the
  // fluid's unit. The result is brought to lbm/ft3, as in the other branches.
  if (fluid->FluidType == 1 || fluid->FluidType == 5) {
    lbmPerFt3 = fluid->GetDensityValue(Units::ConvertTemperature(t, unit, fluid->TemperatureUnits), false) *
                Units::DensityToLbmPerFt3Factor(fluid->DensityUnits);
  } else if (fluid->FluidType == 2 || fluid->FluidType == 3 || fluid->FluidType == 4) {
    // Types 2, 3 and 4 need a pressure as well. With no surface pressure entered, standard
    // atmospheric pressure in psia is used.
    const double psia = JctForm::Text(TXT_SurfacePressure).empty()
                            ? 14.696
                            : Units::ConvertPressure(JctForm::Number(TXT_SurfacePressure), CMB_SurfacePressureUnits.text(), "psia");
    const double rankine = Units::ConvertTemperature(t, unit, "deg. R");
    // Type 4 uses the steam properties, and types 2 and 3 the property library. If the library
    // gives no result, the density box keeps its text.
    if (fluid->FluidType == 4) lbmPerFt3 = FLUID::GetSteamProperty(1, 2, 4, psia, rankine, 0, false, 0);
    else if (!PropertyLibraryDensity(*fluid, psia, rankine, lbmPerFt3)) return;
  } else {
    return;
  }
  // Every branch above delivers lbm/ft3, so a single conversion to the chosen unit serves them
  // all.
  const double density = lbmPerFt3 * Units::LbmPerFt3ToDensityFactor(CMB_DensityUnits.text());
  // Very small and very large values are shown in scientific form to keep their digits: 0.0005
  // becomes 5.0000e-04, while 62.4 is shown as 62.4.
  TXT_Density.setText(CommonNumbers::FormatPattern(density, density < 0.001 || density >= 10000 ? "0.0000e+00" : "###0.0####"));
}

bool ReservoirForm::PropertyLibraryDensity(const CFluid& fluid, double psia, double rankine, double& lbmPerFt3) {
  // The library is set up on the first call that gets this far. The flag is set only at the end,
  // so a failed setup is tried again on the next call.
  if (!propertyLibraryReady_) {
    if (!SOLVMOD::BuildModelFluidList(1, 1)) return false;
    // Every component of a mixture with its fraction (a pure fluid is one component).
    const std::int16_t count = fluid.FluidType == 2 ? std::int16_t{1} : fluid.CPNumFluidsInMixture();
    if (count < 1) return false;
    // The matrix is filled from index 1, hence the extra row, and row 0 stays at zero. A mixture
    // of 0.7 and 0.3 fills fractions[1][1] and fractions[2][1].
    Chempak::ChempakFractionMatrix fractions(static_cast<std::size_t>(count) + 1, std::array<double, 3>{});
    for (std::int16_t i = 1; i <= count; ++i) {
      const CCPMixture* component = fluid.FluidType == 2 ? nullptr : fluid.CPMixture(i);
      // A pure fluid has no component object and takes the whole fraction, 1.0.
      fractions[static_cast<std::size_t>(i)][1] = component ? component->MixtureFraction : 1.0;
    }
    Chempak::SetChempakMixtureFractions(fractions, count, 1, true, 1);
    propertyLibraryReady_ = true;
  }
  std::int16_t error = 0;
  lbmPerFt3 = Chempak::GetChempakProperty(2, psia, rankine, 0, error, 0, 0, 1.0f);
  // A reported error and a density that is not positive both count as failure. The output has been
  // overwritten by then, so the caller must go by the return value.
  return error == 0 && lbmPerFt3 > 0.0;
}
