// The pipe window's frame: creation, layout, loading a pipe, the usage modes, tab switching, the
// keys, OK, Cancel, the close box and the workspace opener.
#include "windows/pipe/PipeForm.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonFiles_Paths.h"
#include "common/CTagRegister.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/OUTPUT_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"
#include "windows/pipe/PipeEditGrid.h"
#include "windows/pipe/PipeSameAsForm.h"
#include "workspace/FindForm.h"
#include "workspace/PopupDisplayForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"

// Label number of the pipe last written by OK or by a jump, 0 before that. It is static because
// the opener builds a new window for each visit. It is a number and not a list index, so it goes
// through GetPipeIndex before use.
std::int16_t PipeForm::PreviousPipeNumber = 0;

namespace {

// FillSameAsList writes this text and the click handler of CMB_SameAs compares against it, so both
// must use the same constant.
constexpr const char* kParentPipeData = "Parent Pipe Data";

constexpr int kHelpContext = 533;

// Gives null for an index outside the list and for an empty slot, so callers must test the result.
// Index 0 is accepted: it is the slot for a temporary pipe outside the network, also used to
// exchange data with the Same As window.
CPipe* PipeSlot(std::int16_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

}  // namespace

// Creates the scratch pipe, arranges the controls and connects the events, but shows no pipe yet.
// That happens when load() raises Load, so CurrentPipeIndex and the usage must be set between
// construction and load().
PipeForm::PipeForm(ui::Backend& backend) : Form(backend, "PipeForm", "Pipe Specifications") {
  // Lets the window see keys before the control that has the focus, which OnKeyDown needs for its
  // function keys.
  keyPreview = true;
  InitFormPipeObj();
  Arrange();
  Load = [this] { OnLoad(); };
  KeyDown = [this](int& key, int shift) { OnKeyDown(key, shift); };
  DblClick = [this] { ToggleHighlight(); };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [this] { OnHelp(); };
  BTN_Jump.Click = [this] { OnJump(); };
  BTN_SameAsPrev.Click = [this] { CopyOtherPipe(WORKMOD::GetPipeIndex(PreviousPipeNumber), PreviousPipeNumber); };
  CMB_SameAs.Click = [this] {
    const int i = CMB_SameAs.listIndex();
    // A cleared selection and a click raised while the form is being filled must not start a copy.
    if (i < 0 || Loading) return;
    // The item data holds an index and not a pipe number; for the parent entry it is the index
    // that FindParentArrayIndex returned.
    const std::int16_t index = static_cast<std::int16_t>(CMB_SameAs.itemData(i));
    // Position and text are both tested, because without a parent pipe the first entry is an
    // ordinary pipe.
    if (i == 0 && CMB_SameAs.text() == kParentPipeData) CopyParentPipe(index);
    else if (index != CurrentPipeIndex)
      CopyOtherPipe(index, PipeSlot(index) ? PipeSlot(index)->Number() : static_cast<std::int16_t>(0));
  };
  // An entry is a one-time command to copy, so no selection stays behind once the list loses the
  // focus.
  CMB_SameAs.LostFocus = [this] { CMB_SameAs.setListIndex(-1); };
  QueryUnload = [this](int mode, bool& cancel) {
    // The close box acts as Cancel, or as OK once OnJump has disabled Cancel because the data are
    // already written. The unload itself is refused: both handlers end by hiding the window, and
    // the opener still has to read its results before unloading it from code, which passes this
    // test.
    if (mode != ui::FromCode && visible()) {
      if (BTN_Cancel.enabled()) OnCancel();
      else OnOk();
      cancel = true;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  TAB_Specs.Click = [this](int previous) { OnTabClick(previous); };
  TXT_PipeNumber.LostFocus = [this] {
    // With index 0 the number box is empty and disabled, so there is nothing to check.
    if (CurrentPipeIndex > 0 && !CheckPipeNumber()) DataCheckOK = false;
  };
  // A right-button press on a connected junction shows its pop-up until the button is released.
  LBL_ConnectedJct.MouseDown = [this](int i, int button, int, ui::Twips x, ui::Twips y) {
    const std::string text = LBL_ConnectedJct[i].caption();
    if (button != ui::RightButton || text == "None") return;
    PopupDisplayForm popup(this->backend());
    popup.load();
    if (WORKMOD::FillJctPopup(popup, static_cast<std::int16_t>(CommonNumbers::ParseLongValue(text)))) {
      // The mouse position is relative to the label, so the offsets of the label and of its frame
      // are added to place the pop-up within the window.
      WORKMOD::PositionFormNearObject(popup, *this, x + LBL_ConnectedJct[i].left() + FRM_Junctions.left(),
                                      y + LBL_ConnectedJct[i].top() + FRM_Junctions.top());
      popup.PopupFlag = true;
      popup.show(ui::Modal, this);
    }
    popup.unload();
    popup.release();
  };
  LBL_ConnectedJct.DblClick = [this](int i) {
    const std::string text = LBL_ConnectedJct[i].caption();
    if (text == "None" || formUsage_ == 5 || formUsage_ == 3) return;
    // The caption shows the junction's number while OnJump works with indices. With the target set
    // beforehand, OnJump goes straight to it instead of asking in the Find window.
    JumpToJctIndex = WORKMOD::GetJctIndex(CommonNumbers::ParseLongValue(text));
    JumpToPipeIndex = 0;
    if (JumpToJctIndex > 0) OnJump();
  };

  CMB_Material.Click = [this] { OnMaterialClick(); };
  CMB_Size.Click = [this] { OnSizeClick(); };
  CMB_Type.Click = [this] { OnTypeClick(); };
  CMB_Geometry.Click = [this] { OnGeometryClick(); };
  TXT_InnerDiameter.LostFocus = [this] { OnDiameterLostFocus(); };
  TXT_InnerDiameter.Change = [this] {
    // This is set by every change of the text, including those made while a pipe is loaded, which
    // is why LoadFormFromPipe clears it near its end.
    DiameterChanged = true;
    RefreshSummaryIfDiameterChanged();
  };
  // The hydraulic diameter of an annulus or a noncylindrical pipe follows from its two dimensions:
  // a key pressed in its box says so and the diameter is computed again.
  TXT_InnerDiameter.KeyPress = [this](int& ascii) {
    const std::int16_t geometry = GetGeometryCode();
    // The key passes through when another material entry is selected or the geometry is neither 1
    // nor 2, since the diameter is then not worked out from two typed dimensions.
    if (CMB_Material.listIndex() != 0 || (geometry != 1 && geometry != 2)) return;
    COMMON::Beep();
    COMMON::ShowMessageBox(std::string("The Hydraulic Diameter cannot be specfied directly. To determine the Hydraulic "
                                       "Diameter, enter the") +
                               (geometry == 1 ? " Outer Pipe ID and Inner Pipe OD." : " Flow Area and Wetted Perimeter."),
                           COMMON::kMsgExclamation);
    // Setting the code to 0 discards the key, so the typed character does not land in the box that
    // is emptied and computed again next.
    ascii = 0;
    TXT_InnerDiameter.setText("");
    UpdateHydraulicDiameter();
  };
  // A diameter taken from the chosen type is not editable text: a click leaves nothing selected in it.
  TXT_InnerDiameter.MouseUp = [this](int, int, ui::Twips, ui::Twips) {
    if (CMB_Type.listIndex() >= 0 && CMB_Type.enabled()) TXT_InnerDiameter.selLength = 0;
  };
  CMB_InnerDiameterUnits.Click = [this] { OnDiameterUnitsClick(); };
  TXT_NonCylinder1.LostFocus = [this] { UpdateHydraulicDiameter(); };
  TXT_NonCylinder2.LostFocus = [this] { UpdateHydraulicDiameter(); };
  // The last argument is true only for geometry 2, whose first dimension is a flow area and needs
  // area units. The second dimension is a length in either geometry, hence the fixed false below.
  CMB_NonCylinder1Units.Click = [this] { OnDimensionUnitsClick(TXT_NonCylinder1, CMB_NonCylinder1Units, GetGeometryCode() == 2); };
  CMB_NonCylinder2Units.Click = [this] { OnDimensionUnitsClick(TXT_NonCylinder2, CMB_NonCylinder2Units, false); };
  CHK_Scaling.Click = [this] {
    const bool on = CHK_Scaling.value() == 1;
    CommonControls::SetTextBoxEnabled(TXT_ScalingFactor, on, true);
    LBL_Scaling2.setEnabled(on);
    // Each run overwrites the factor, with "0" when the box is ticked and with nothing when it is
    // not, so a stored factor has to be written after the tick is set.
    TXT_ScalingFactor.setText(on ? "0" : "");
    if (on && !Loading && TXT_ScalingFactor.effectivelyEnabled()) TXT_ScalingFactor.setFocus();
  };
  CMB_FrictionType.Click = [this] { OnFrictionTypeClick(); };
  OPT_FrictionDatabase.Click = [this](int i) { OnFrictionDatabaseOption(i); };
  CMB_FrictionDatabase.Click = [this] { OnFrictionDatabaseClick(); };
  CMB_FrictionUnits.Click = [this] { OnFrictionUnitsClick(); };
  TXT_Friction.LostFocus = [this] {
    if (!CheckFrictionBox()) DataCheckOK = false;
  };
  // A data set's value is not editable text: a click leaves nothing selected in it.
  TXT_Friction.MouseUp = [this](int, int, ui::Twips, ui::Twips) {
    if (OPT_FrictionDatabase[1].value() && IsMaterialSpecified()) TXT_Friction.selLength = 0;
  };
  BTN_LoadDefaultFrictionDataSet.Click = [this] {
    // The data set is dropped on the scratch pipe first, because ShowSizeData is given that pipe
    // to show.
    FormPipeObj->SetRoughnessDB("None");
    ShowSizeData(*FormPipeObj, false, 2);
  };
  TXT_Length.Change = [this] {
    const std::string text = CommonStrings::TrimBlanks(TXT_Length.text());
    // Only an empty length switches the elevation table off. A text that reads as zero changes
    // nothing, so typing "0.5" does not lose the table when the box holds just "0".
    if (text.empty()) {
      CHK_UsePipeElev.setValue(0);
      CHK_UsePipeElev.setEnabled(false);
    } else if (CommonNumbers::ParseSingleValue(text) > 0) {
      CHK_UsePipeElev.setEnabled(true);
    }
  };
  TXT_Length.LostFocus = [this] {
    if (CHK_UsePipeElev.value() == 1) UpdateLastElevationRow();
  };
  CMB_Length.Click = [this] {
    if (CHK_UsePipeElev.value() != 1 || Loading) return;
    LayoutElevationGrid();
    GRD_PipeElev.setTextMatrix(0, 1, "Distance\n(" + CMB_Length.text() + ")");
  };

  BTN_Losses.Click = [this] { OnLossesClick(); };
  TXT_TotalLosses.KeyDown = [this](int& key, int) { OnTotalLossesKeyDown(key); };
  TXT_TotalLosses.LostFocus = [this] { OnTotalLossesLostFocus(); };
  LST_Summary.DblClick = [this] {
    if (BTN_Losses.effectivelyEnabled()) OnLossesClick();
  };
  CMB_HeatTransferModel.Click = [this] { OnHeatTransferModelClick(); };
  CMB_TAmbUnits.Click = [this] {
    const std::int32_t model = CommonControls::GetComboSelectedItemData(CMB_HeatTransferModel);
    bool failed = false;
    if (!Loading && model != 3 && model != 4 && TXT_TAmb.visible())
      Junction::ValidateTemperatureEntry(TXT_TAmb, CMB_TAmbUnits, failed);
  };
  CMB_ConductivityUnits.Click = [this] {
    if (!Loading) SetHeatGridHeaders();
  };
  CMB_ConvectionCoefficientUnits.Click = [this] {
    if (!Loading) SetHeatGridHeaders();
  };
  CMB_ThicknessUnits.Click = [this] {
    if (Loading) return;
    // The rows from kRowWall up to but not including kRowExternal are read again, and the headings
    // follow, so that values and headings show the same unit.
    for (int r = kRowWall; r < kRowExternal; ++r) LoadLayerThickness(r);
    SetHeatGridHeaders();
  };
  BTN_LoadDefaultheatTransferData.Click = [this] { SetupHeatTransferGrid(); };
  CMB_NumInsulations.Click = [this] {
    if (!Loading) OnNumInsulationsClick();
  };
  // One click on a cell the user may change opens its editor at once (a list cell its list).
  GRD_HeatTransfer.BeforeEdit = [this, pending = std::make_shared<PipeEditGrid::PendingEdit>()](int row, int col,
                                                                                                 bool& cancel) {
    OnHeatGridBeforeEdit(row, col, cancel);
    // OnHeatGridBeforeEdit has the first word on whether the cell may change. The Apply column is
    // ticked in place and needs no editor opened for it.
    if (cancel || col == kColApply) return;
    // The cell is recorded only when none is, so the second BeforeEdit raised while OpenAtOnce
    // opens the editor leaves the record as it is. AfterEdit sets both back to 0.
    if (EditRow == 0 && EditCol == 0) {
      EditRow = static_cast<std::int16_t>(row);
      EditCol = static_cast<std::int16_t>(col);
    }
    if (!Loading) PipeEditGrid::OpenAtOnce(GRD_HeatTransfer, *pending, row, col);
  };
  GRD_HeatTransfer.ValidateEdit = [this](int row, int col, bool& cancel) { OnHeatGridValidate(row, col, cancel); };
  GRD_HeatTransfer.ComboCloseUp = [this](int row, int col, bool&) { OnHeatGridComboCloseUp(row, col); };
  GRD_HeatTransfer.AfterEdit = [this](int, int col) {
    EditRow = EditCol = 0;
    // A change in the Apply column can alter how many insulation layers are in use, so the count
    // is taken from the grid before the grid is refreshed.
    if (col == kColApply) SetNumInsulationsFromGrid(true);
    RefreshHeatGrid();
  };
  CMB_InsulationType.Click = [this] { OnInsulationTypeClick(); };
  CMB_InsulationDataSource.Click = [this] { OnInsulationDataSourceClick(); };
  CMB_InsulationDataName.Click = [this] { OnInsulationDataNameClick(); };
  TXT_InsulationThickness.LostFocus = [this] { OnInsulationThicknessLostFocus(); };
  BTN_FluidProperties.Click = [this] { OnFluidPropertiesClick(); };
  BTN_InfoVolBalance.Click = [] { DIALOG::ShowHelpContext(558); };
  GRD_Fluid.Click = [this] {
    if (BTN_FluidProperties.effectivelyEnabled()) OnFluidPropertiesClick();
  };
  OPT_Optimize.Click = [this](int) {
    UpdateOptimizationControls();
    RefreshOptimizationTab();
  };
  OPT_IncludeCost.Click = [this](int) {
    // While updatingOptimization_ is set the cost controls are left alone, so an option changed
    // during such an update does not start another one. The linking options follow the same rule.
    if (!updatingOptimization_) UpdateCostControls();
    RefreshOptimizationTab();
  };
  OPT_Linking.Click = [this](int i) {
    if (!updatingOptimization_) OnLinkingClick(i);
  };
  CMB_LinkToPipe.Click = [this] { OnLinkToPipeClick(); };
  LST_SizeRanges.Click = [this] {
    if (!Loading) LoadPipeRangeMaterials();
  };
  LST_Constraints.Click = [this] { RefreshOptimizationTab(); };
  BTN_SelectConstraint.Click = [this](int i) {
    // Button 0 selects every constraint, button 1 clears them all and button 2 inverts the
    // selection.
    for (int k = 0; k < LST_Constraints.listCount(); ++k)
      LST_Constraints.setSelected(k, i == 0 ? true : i == 1 ? false : !LST_Constraints.selected(k));
    RefreshOptimizationTab();
  };
  BTN_ZeroCostInfo.Click = [] {
    COMMON::ShowMessageBox(
        "This feature should only be used if the pipe being modeled currently exists and the option of either leaving "
        "the pipe as is or replacing it with a new pipe is being considered.\n\nWhen this option is selected, the "
        "optimizer will not include any material or installation costs associated with the material, size and "
        "type/schedule selected in the Pipe Model tab. These pipe data are taken as the initial or existing "
        "pipe’s properties. Maintenance costs will still be calculated.",
        COMMON::kMsgInformation);
  };
  BTN_Constraints.Click = [this] { OnConstraintsClick(); };
  BTN_SetPipeCost.Click = [this] { OnSetPipeCostClick(); };
  BTN_OptSummary.Click = [this] {
    // This member is a hook that can be empty; a message then takes the place of the summary
    // window.
    if (OpenOptimizationSummaryWindow) OpenOptimizationSummaryWindow(*this);
    else COMMON::ShowMessageBox(CMainWindow::kNotBuiltText, COMMON::kMsgInformation);
  };
  CMB_AvailableDL.Click = [this] { OnAvailableDLClick(); };
  BTN_AddDL.Click = [this] { OnAddDLClick(); };
  BTN_RemoveDL.Click = [this] { OnRemoveDLClick(); };
  CMB_FlowParameterType.Click = [this] { OnFlowParameterTypeClick(); };
  CHK_UsePipeElev.Click = [this] { OnUsePipeElevClick(); };
  CMB_ElevationUnits.Click = [this] {
    if (!Loading && CMB_ElevationUnits.listIndex() >= 0) LayoutElevationGrid();
  };
  CMB_NumIntermediateElevations.Click = [this] {
    if (CHK_UsePipeElev.value() != 1 || Loading) return;
    const int n = CMB_NumIntermediateElevations.listIndex() + 1;
    // n intermediate points need n + 2 rows: the heading, the points and the pipe's end. Going
    // from 1 point to 2, the grid has 3 rows and needs 4, so row 2 turns from the computed end
    // into a point to fill in. Its old distance and elevation are cleared first, or they would
    // pass for entered values.
    if (GRD_PipeElev.rows() < n + 2) {
      GRD_PipeElev.setTextMatrix(GRD_PipeElev.rows() - 1, 1, "");
      GRD_PipeElev.setTextMatrix(GRD_PipeElev.rows() - 1, 2, "");
    }
    LayoutElevationGrid();
  };
  // The last row (the pipe's end) is computed; a click on any other point opens its editor at once.
  GRD_PipeElev.BeforeEdit = [this, pending = std::make_shared<PipeEditGrid::PendingEdit>()](int row, int col, bool& cancel) {
    if (row >= GRD_PipeElev.rows() - 1 || row < 1) cancel = true;
    if (!cancel && !Loading) PipeEditGrid::OpenAtOnce(GRD_PipeElev, *pending, row, col);
  };
  GRD_PipeElev.KeyDownEdit = [](int, int, int& key, int) {
    // Enter (13) is turned into the Down arrow (40), so finishing a cell moves on to the row
    // below.
    if (key == 13) key = 40;
  };
  GRD_PipeElev.ValidateEdit = [this](int row, int col, bool& cancel) { OnElevationValidate(row, col, cancel); };
  ABR_Local.addTool(1, "&Paste").description = "Paste clipboard contents into table";
  ABR_Local.addTool(2, "Clear All Data").description = "Clear all data in table";
  ABR_Local.addTool(3, "Import From File...");
  ABR_Local.addTool(4, "C&opy to Clipboard").description = "Copy table to clipboard";
  ABR_Local.setVisible(false);
  // The band refers to the tools by the ids given above, and OnElevationTableTool receives the
  // same ids, so the three must stay in step.
  ABR_Local.addBand("Pipe", ui::BandType::Popup).tools = {1, 2, 3, 4};
  ABR_Local.Click = [this](ui::Tool& tool) { OnElevationTableTool(tool.id); };
  BTN_EditElevGrid.Click = [this] {
    // The menu opens at the button's lower left corner: x is 0 and y is the button's height,
    // converted to screen coordinates.
    const ui::Point below = this->backend().services().clientToScreen(BTN_EditElevGrid, {0, BTN_EditElevGrid.height()});
    ABR_Local.popupMenu("Pipe", below.x, below.y);
  };
  PIC_ButtonImage.picture = "dropdown";
  PIC_ButtonImage.move(0, 0, 180, 180);
  PIC_ButtonImage.Click = [this] { BTN_EditElevGrid.Click(); };
  BTN_ShowElevGraph.Click = [this] { ShowElevationGraph(); };
  GRD_PipeElev.AfterEdit = [this](int, int) {
    EditRow = EditCol = 0;
    UpdateLastElevationRow();
  };
  // A customized line starts from the Workspace's pipe width and colour.
  OPT_SizeDefaults.Click = [this](int i) {
    CMB_PipeThickness.setEnabled(i == 1);
    LBL_PipeThickness.setEnabled(i == 1);
    LIN_Sample.setEnabled(i == 1);
    // Entry 0 of the list is width 1, so the width is reduced by one and then held within the ten
    // entries: a width of 3 selects entry 2 and a width of 12 selects entry 9. While a pipe is
    // loading this default is not applied, so it cannot replace the pipe's own width.
    if (i == 1 && !Loading)
      CMB_PipeThickness.setListIndex(std::clamp<int>(COMPDATA::WorkspacePrefs.PipeThickness - 1, 0, 9));
  };
  CMB_PipeThickness.Click = [this] {
    // Without a selection the index is -1; it counts as 0 here, so the sample line is never
    // thinner than 1.
    LIN_Sample.borderWidth = std::max(0, CMB_PipeThickness.listIndex()) + 1;
    // The sample is drawn again at its new width.
    LIN_Sample.move(LIN_Sample.left(), LIN_Sample.top());
  };
  OPT_ColorDefaults.Click = [this](int i) {
    BTN_SetColors.setEnabled(i == 1);
    LBL_PipeColor.setEnabled(i == 1);
    if (i == 1 && !Loading) LBL_PipeColor.setBackColor(static_cast<ui::Color>(COMPDATA::WorkspacePrefs.PipeColor));
  };
  BTN_SetColors.Click = [this] {
    ui::Color colour = LBL_PipeColor.backColor();
    // The dialog starts from the colour shown now, and the label changes only when a choice is
    // reported.
    if (this->backend().services().chooseColor(colour)) LBL_PipeColor.setBackColor(colour);
  };
  LBL_PipeColor.DblClick = [this] {
    if (BTN_SetColors.enabled()) BTN_SetColors.Click();
  };
  BTN_ClearText.Click = [this] {
    TXT_Notes.setText("");
    // Clearing the text from a button does not make the notes box lose the focus, so the tab marks
    // are refreshed here as well.
    RefreshTabMarks();
  };
  TXT_Notes.LostFocus = [this] { RefreshTabMarks(); };
}

// FormPipeObj is a unique pointer, and deleting its pipe needs the complete CPipe type, which this
// file includes.
PipeForm::~PipeForm() = default;

// Only builds the arrangement of the controls, page by page, and sets a few fixed display
// properties. What depends on the pipe or on the usage, such as hidden tabs and disabled boxes, is
// set later by OnLoad and the methods it calls.
void PipeForm::Arrange() {
  using namespace ui::lay;
  TXT_Notes.multiLine = true;
  LST_Summary.tabStops = {290, 340};
  // The K and Quantity columns are headed in the list's own header row.
  LST_Summary.columnHeads = {"", LBL_SummaryK.caption(), LBL_SummaryQuantity.caption()};
  LBL_SummaryK.setVisible(false);
  LBL_SummaryQuantity.setVisible(false);
  FRM_Junctions.setLayout(Grid({{LBL_Upstream, ui::Layout(LBL_ConnectedJct[0]).minWidth(700)},
                                {LBL_Downstream, ui::Layout(LBL_ConnectedJct[1]).minWidth(700)}}));
  // The two helpers give value boxes and unit lists the same minimum widths on every page, so
  // these columns line up.
  const auto box = [](ui::Control& c) { return ui::Layout(c).minWidth(1300); };
  const auto units = [](ui::Control& c) { return ui::Layout(c).minWidth(1500); };
  FRM_Size.setLayout(Grid({{LBL_Material, ui::Layout(CMB_Material).minWidth(2600).span(2)},
                           {LBL_Size, ui::Layout(CMB_Size).minWidth(2600).span(2)},
                           {LBL_Type, ui::Layout(CMB_Type).minWidth(2600).span(2)},
                           {LBL_Geometry, ui::Layout(CMB_Geometry).minWidth(2600).span(2)},
                           {LBL_InnerDiameter, box(TXT_InnerDiameter), units(CMB_InnerDiameterUnits)},
                           {LBL_NonCylinder1, box(TXT_NonCylinder1), units(CMB_NonCylinder1Units)},
                           {LBL_NonCylinder2, box(TXT_NonCylinder2), units(CMB_NonCylinder2Units)},
                           {CHK_Scaling, box(TXT_ScalingFactor), LBL_Scaling2}}));
  FRM_FrictionDatabase.setLayout(Column({OPT_FrictionDatabase[0],
                                         Row({OPT_FrictionDatabase[1], ui::Layout(CMB_FrictionDatabase).minWidth(2400).grow()}),
                                         Row({Stretch(), BTN_LoadDefaultFrictionDataSet})}));
  FRM_Friction.setLayout(Column({ui::Layout(CMB_FrictionType).minWidth(2600),
                                 Row({box(TXT_Friction), units(CMB_FrictionUnits), Stretch()}), FRM_FrictionDatabase}));
  FRM_Length.setLayout(Row({box(TXT_Length), units(CMB_Length), Stretch()}));
  TAB_Specs.page(kTabModel).setLayout(Row({Column({FRM_Size, Stretch()}), Column({FRM_Friction, FRM_Length, Stretch()})}));

  TAB_Specs.page(kTabFittings)
      .setLayout(Column({LBL_SummaryTitle,
                         ui::Layout(LST_Summary).minWidth(6000).grow(),
                         Row({LBL_TotalLosses, box(TXT_TotalLosses), Stretch(), BTN_Losses}),
                         Grid({{LBL_Abbrev1, LBL_Abbrev1Text}, {LBL_Abbrev2, LBL_Abbrev2Text}, {LBL_Abbrev3, LBL_Abbrev3Text}})}));

  LBL_InternalInsulation.wordWrap = true;
  FRM_HeatTransfer.setLayout(
      Column({Row({Grid({{LBL_HeatTransferModel, ui::Layout(CMB_HeatTransferModel).minWidth(3000).span(2)},
                         {LBL_AmbientTemperature, box(TXT_TAmb), units(CMB_TAmbUnits)}}),
                   Stretch(),
                   Grid({{LBL_ConvectionCoefficientUnits, units(CMB_ConvectionCoefficientUnits)},
                         {LBL_ConductivityUnits, units(CMB_ConductivityUnits)},
                         {LBL_ThicknessUnits, units(CMB_ThicknessUnits)}})}),
              Row({LBL_ResistanceGeometry, ui::Layout(CMB_ResistanceGeometry).minWidth(1200), LBL_NumInsulations,
                   ui::Layout(CMB_NumInsulations).minWidth(2600), Stretch(), BTN_LoadDefaultheatTransferData}),
              ui::Layout(GRD_HeatTransfer).minWidth(9000).grow(),
              ui::Layout(LBL_InternalInsulation).minWidth(9000)}));
  FRM_Insulation.setLayout(Grid({{LBL_InsulationType, ui::Layout(CMB_InsulationType).minWidth(2600).span(2)},
                                 {LBL_InsulationDataSource, ui::Layout(CMB_InsulationDataSource).minWidth(2600).span(2)},
                                 {LBL_InsulationDataName, ui::Layout(CMB_InsulationDataName).minWidth(3600).span(2)},
                                 {LBL_InsulationThickness, box(TXT_InsulationThickness), units(CMB_InsulationThicknessUnits)}}));
  TAB_Specs.page(kTabHeat).setLayout(Column({FRM_HeatTransfer, Row({FRM_Insulation, Stretch()}), Stretch()}));

  TXT_ViscosityData.multiLine = true;
  TXT_ViscosityData.readOnly = true;
  TAB_Specs.page(kTabFluid).setLayout(Column({ui::Layout(GRD_Fluid).minWidth(6000).grow(),
                                              ui::Layout(TXT_ViscosityData).minWidth(6000),
                                              Row({BTN_InfoVolBalance, Stretch(), BTN_FluidProperties})}));

  FRM_AvailableDL.setLayout(Column({ui::Layout(CMB_AvailableDL).minWidth(3600), Row({OPT_MinMaxDL[0], OPT_MinMaxDL[1]}),
                                    Row({box(TXT_DLValue), units(CMB_DLUnits)}), Row({Stretch(), BTN_AddDL})}));
  TAB_Specs.page(kTabAlerts)
      .setLayout(Row({Column({FRM_AvailableDL, Stretch()}),
                      ui::Layout(Column({LBL_DefinedDL, ui::Layout(LST_DefinedDL).minWidth(5000).grow(),
                                         Row({Stretch(), BTN_RemoveDL})}))
                          .grow()}));

  FRM_SpecialCondition.setLayout(Row({OPT_SpecialCondition[0], OPT_SpecialCondition[1]}));
  FRM_Display.setLayout(Grid({{CHK_ShowOnWorkspace[0], CHK_ShowOnWorkspace[2]},
                              {CHK_ShowOnWorkspace[1], CHK_ShowOnWorkspace[3]}}));
  FRM_PipeLineSize.setLayout(Column({OPT_SizeDefaults[0], OPT_SizeDefaults[1],
                                     Row({LBL_PipeThickness, ui::Layout(CMB_PipeThickness).minWidth(700),
                                          ui::Layout(LIN_Sample).minWidth(900)})}));
  FRM_PipeLineColor.setLayout(Column({OPT_ColorDefaults[0], OPT_ColorDefaults[1],
                                      Row({BTN_SetColors, ui::Layout(LBL_PipeColor).minWidth(900)})}));
  FRM_DesignFactors.setLayout(Grid({{LBL_DesignFactorPipe, box(TXT_DesignFactorPipe)},
                                    {LBL_DesignFactorPipeLosses, box(TXT_DesignFactorPipeLosses)},
                                    {LBL_DesignFactorHeatTransfer, box(TXT_DesignFactorHeatTransfer)}}));
  FRM_InitialFlow.setLayout(Column({ui::Layout(CMB_FlowParameterType).minWidth(2400),
                                    Row({box(TXT_InitialFlow), units(CMB_InitialFlowUnits)})}));
  FRM_PipeElev.setLayout(Column({Grid({{LBL_ElevationUnits, units(CMB_ElevationUnits)},
                                       {LBL_NumIntermediateElevations, ui::Layout(CMB_NumIntermediateElevations).minWidth(900)}}),
                                 ui::Layout(GRD_PipeElev).minWidth(3600).grow(),
                                 Row({BTN_EditElevGrid, PIC_ButtonImage, BTN_ShowElevGraph, Stretch()})}));
  TAB_Specs.page(kTabOptional)
      .setLayout(Row({Column({FRM_SpecialCondition, FRM_Display, FRM_PipeLineSize, FRM_PipeLineColor, Stretch()}),
                      Column({FRM_DesignFactors, Row({LBL_ParallelPipes, box(TXT_ParallelPipes)}), FRM_InitialFlow, Stretch()}),
                      Column({CHK_UsePipeElev, ui::Layout(FRM_PipeElev).grow()})}));

  LST_Constraints.multiSelect = ui::MultiSelect::Extended;
  LST_CostsInfo.tabStops = {55};
  FRM_Optimization.setLayout(Column({OPT_Optimize[0], OPT_Optimize[1]}));
  FRM_IncludeCost.setLayout(Column({OPT_IncludeCost[0], OPT_IncludeCost[1], OPT_IncludeCost[2]}));
  FRM_Linking.setLayout(Grid({{OPT_Linking[0], Skip()},
                              {OPT_Linking[1], Skip()},
                              {OPT_Linking[2], ui::Layout(CMB_LinkToPipe).minWidth(2600)},
                              {OPT_Linking[3], ui::Layout(CMB_LinkDependentToPipe).minWidth(2600)}}));
  TAB_Specs.page(kTabOptimization)
      .setLayout(Column({Row({FRM_Optimization, FRM_IncludeCost,
                              Column({LBL_SizeRanges, ui::Layout(LST_SizeRanges).minWidth(2600).grow()}).grow()}),
                         Row({CHK_ZeroInitialCost, BTN_ZeroCostInfo, Stretch()}),
                         Row({FRM_Linking,
                              Column({LBL_Constraints, ui::Layout(LST_Constraints).minWidth(2600).grow(),
                                      Row({BTN_SelectConstraint[0], BTN_SelectConstraint[1], BTN_SelectConstraint[2]})})
                                  .grow()}),
                         Column({LBL_CostsInfo, ui::Layout(LST_CostsInfo).minWidth(6000).grow()}).grow(),
                         Row({Stretch(), BTN_SetPipeCost, BTN_OptSummary, BTN_Constraints})}));

  TAB_Specs.page(kTabNotes).setLayout(Column({ui::Layout(TXT_Notes).minWidth(6000).grow(), Row({Stretch(), BTN_ClearText})}));
  TAB_Specs.page(kTabStatus).setLayout(Column({LBL_Undefined, ui::Layout(LST_Undefined).minWidth(6000).grow()}));

  setLayout(Column({Row({LBL_PipeNumber, ui::Layout(TXT_PipeNumber).minWidth(900), LBL_Name,
                         ui::Layout(CMB_Name).minWidth(2600).grow(), BTN_Jump}),
                    Row({FRM_Junctions, Column({Row({LBL_SameAs, ui::Layout(CMB_SameAs).minWidth(2600)}),
                                                Row({Stretch(), BTN_SameAsPrev})}),
                         Stretch()}), ui::Layout(TAB_Specs).grow(),
                    Buttons({LBL_ReadOnly, BTN_OK, BTN_Cancel, BTN_Help})}));
  // The label has its place in the button row from the start and stays hidden until SetReadOnly
  // shows it.
  LBL_ReadOnly.setVisible(false);
}

// Replaces the scratch pipe with an empty one. The form edits this copy, and the pipe in the list
// is written only by OnOk and OnJump. A jump to another pipe calls this again so that nothing of
// the former pipe carries over; pointers to the old scratch pipe are invalid afterwards.
void PipeForm::InitFormPipeObj() {
  FormPipeObj = std::make_unique<CPipe>();
  FormPipeObj->ThisIsATempObj = true;
  GLOBAL::LabelsChanged = false;
}

// Must be called before load(), since loading already depends on the usage. Usage 0 has OnOk and
// OnJump ask MarkModelChanged before writing, 1 hides the status tab and keeps OK from touching
// the saved and changed flags, 3 makes the window read-only, and 5 blocks jumps from the window.
void PipeForm::SetFormUsage(std::int32_t usage) {
  formUsage_ = usage;
  if (usage == 1) TAB_Specs.setTabVisible(kTabStatus, false);
}

void PipeForm::PositionForm(float left, float top) {
  // A negative coordinate counts as no position, so the window is centred on the main window
  // instead.
  if (GLOBAL::AlwaysCenterOwner || left < 0 || top < 0) CommonControls::CenterFormOnMainWindowClamped(*this);
  else move(left, top);
}

// The heat transfer state is read first because LoadFormFromPipe ends up in PaintHighlight, which
// uses it. The list of line widths is filled before the pipe is shown, so that its width can be
// selected.
void PipeForm::OnLoad() {
  heatTransferModel_ = OUTPUT::IsHeatTransferModel();
  CMB_PipeThickness.clear();
  // Entry i holds width i + 1, an offset that the handlers of the line width rely on.
  for (int i = 1; i <= 10; ++i) CMB_PipeThickness.addItem(std::to_string(i));
  LIN_Sample.x2 = 900;
  LIN_Sample.y1 = LIN_Sample.y2 = 120;
  LoadFormFromPipe();
  TAB_Specs.setTab(kTabModel);
  FillAvailableDesignAlerts();
  // Without an energy balance the heat transfer tab holds only the insulation layer; the fluid
  // page serves variable properties only.
  const std::int16_t variation = COMPDATA::SysProps.PropertyVariation;
  TAB_Specs.setTabVisible(kTabFluid, variation == 1);
  if (!heatTransferModel_) {
    FRM_HeatTransfer.setVisible(false);
    TAB_Specs.setTabCaption(kTabHeat, "  Ins&ulation  ");
    LBL_DesignFactorHeatTransfer.setEnabled(false);
    CommonControls::SetTextBoxEnabled(TXT_DesignFactorHeatTransfer, false, true, true);
  }
  TXT_ViscosityData.readOnly = true;
  RefreshTabMarks();
  // The button needs a pipe that still exists, is not the one shown, and a window open on a pipe
  // of the network. An earlier pipe that has been deleted fails the index lookup.
  const bool previous = PreviousPipeNumber > 0 && PreviousPipeNumber != FormPipeObj->Number() &&
                        WORKMOD::GetPipeIndex(PreviousPipeNumber) > 0 && CurrentPipeIndex > 0;
  BTN_SameAsPrev.setEnabled(previous);
  if (previous) BTN_SameAsPrev.toolTip = "Copy Data From Previous Pipe " + std::to_string(PreviousPipeNumber);
}

// Copies the pipe at CurrentPipeIndex into the scratch pipe and fills the controls from it. It
// serves both the first load and a jump that keeps the window open. Loading stays true meanwhile,
// so that handlers which test it do not take the filling for user input.
void PipeForm::LoadFormFromPipe() {
  Loading = true;
  // A jump that ended without a target disables Cancel; a newly loaded pipe has nothing written
  // yet, so it can be cancelled again.
  BTN_Cancel.setEnabled(true);
  // A flag left from before this pipe's visit is not this visit's change.
  GLOBAL::LabelsChanged = false;
  // This holds the opposite of the option, because the call to ToggleHighlight further down flips
  // it. With the option on it is false, and the flip turns the highlight on.
  const bool initialHighlight = COMPDATA::InputPrefs.Highlight == 0;
  CPipe* model = PipeSlot(CurrentPipeIndex);
  if (CurrentPipeIndex > 0 && model) {
    // The connected junctions are brought up to date before their labels are copied and shown
    // below.
    model->SetConnectedJcts(true);
    FormPipeObj->SetLoadFlagForObj(true);
    FormPipeObj->CopyMeFrom(*model, 1);
    FormPipeObj->SetLoadFlagForObj(false);
    FormPipeObj->UpstreamJctLabel = model->UpstreamJctLabel;
    FormPipeObj->DownstreamJctLabel = model->DownstreamJctLabel;
    TXT_PipeNumber.setText(std::to_string(model->Number()));
    FormPipeObj->PipeIndex = CurrentPipeIndex;
    LBL_ConnectedJct[0].setCaption(model->UpstreamJctLabel > 0 ? std::to_string(model->UpstreamJctLabel) : "None");
    LBL_ConnectedJct[1].setCaption(model->DownstreamJctLabel > 0 ? std::to_string(model->DownstreamJctLabel) : "None");
  } else {
    // A window on slot 0 copies that pipe if there is one; with an empty slot the scratch pipe
    // keeps its initial values. Either way there is no pipe number and no junction to show.
    if (model) {
      FormPipeObj->SetLoadFlagForObj(true);
      FormPipeObj->CopyMeFrom(*model, 1);
      FormPipeObj->SetLoadFlagForObj(false);
    }
    DisablePipeNumber();
  }
  SetupUnitCombos();
  FillSameAsList();
  ShowDataOnForm();
  FillSummaryList();
  if (formUsage_ == 3) SetReadOnly();
  if (formUsage_ == 5) BTN_Jump.setEnabled(false);
  DataCheckOK = false;
  HighlightOn = initialHighlight;
  // This has to run while Loading is still true, or the toggle could change the user's highlight
  // option instead of only painting the form.
  ToggleHighlight();
  DiameterChanged = false;
  Loading = false;
  // A pipe with neither a material nor a diameter is taken as new and receives the defaults. That
  // is done after Loading is cleared, so handlers that test it treat the defaults like entries of
  // the user.
  if (!IsMaterialSpecified() && CommonStrings::TrimBlanks(TXT_InnerDiameter.text()).empty()) SetNewPipeDefaults();
}

// Used for a pipe that has no place in the network. The caption "None" also matters to the
// junction handlers, which ignore clicks on a label that shows it.
void PipeForm::DisablePipeNumber() {
  TXT_PipeNumber.setText("");
  TXT_PipeNumber.setEnabled(false);
  LBL_PipeNumber.setEnabled(false);
  BTN_Jump.setEnabled(false);
  BTN_SameAsPrev.setEnabled(false);
  LBL_Upstream.setEnabled(false);
  LBL_Downstream.setEnabled(false);
  for (int i = 0; i < 2; ++i) {
    LBL_ConnectedJct[i].setCaption("None");
    LBL_ConnectedJct[i].setEnabled(false);
  }
}

// With OK hidden and Cancel enabled, the button and the close box both go through OnCancel, which
// does not write to the pipe. Copying from other pipes and jumping, which would write, are
// switched off too.
void PipeForm::SetReadOnly() {
  BTN_OK.setVisible(false);
  BTN_Cancel.setCaption("Close");
  BTN_Jump.setEnabled(false);
  CMB_SameAs.setEnabled(false);
  LBL_SameAs.setEnabled(false);
  BTN_SameAsPrev.setVisible(false);
  LBL_ReadOnly.setVisible(true);
}

void PipeForm::OnTabClick(int previous) {
  (void)previous;
  // The status list is rebuilt whenever its tab is opened, since entries on the other tabs may
  // have changed it in the meantime.
  if (TAB_Specs.tab() == kTabStatus) UpdateStatusList();
  RefreshTabMarks();
}

// The entries go into the scratch pipe first, so that the list judges what the form shows now and
// not what was last stored.
void PipeForm::UpdateStatusList() {
  XferDataFromForm();
  FormPipeObj->ShowSpecWindowStatus(LST_Undefined);
}

void PipeForm::OnHelp() {
  DIALOG::ShowHelpContext(kHelpContext);
  // In the read-only window OK is hidden and cannot take the focus.
  if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

// A key handled here is set to 0, so the control with the focus does not act on it as well.
void PipeForm::OnKeyDown(int& key, int shift) {
  constexpr int kCtrl = 2;
  if (key == 113) {  // F2
    ToggleHighlight();
    key = 0;
  } else if (key == 'K' && shift == kCtrl) {
    WORKMOD::RunWindowsCalculator();
    key = 0;
  } else if (key == 116) {  // F5 next pipe, Ctrl+F5 previous
    if (GLOBAL::NumPipes > 1 && formUsage_ != 5 && formUsage_ != 3 && CurrentPipeIndex > 0) {
      // A negative index asks for the previous pipe by number: with the pipe at index 7 open, F5
      // passes 7 and Ctrl+F5 passes -7.
      JumpToPipeIndex = PIPEMod::FindAdjacentPipeByNumber(shift == kCtrl ? static_cast<std::int16_t>(-CurrentPipeIndex)
                                                                         : CurrentPipeIndex);
      JumpToJctIndex = 0;
      if (JumpToPipeIndex > 0) OnJump();
    }
    key = 0;
  } else if (key == 112) {  // F1
    OnHelp();
    key = 0;
  }
}

// Flips the highlight and repaints. During loading only the state of this window changes; at other
// times the stored option is brought into line with it.
void PipeForm::ToggleHighlight() {
  HighlightOn = !HighlightOn;
  const bool option = COMPDATA::InputPrefs.Highlight != 0;
  if (HighlightOn != option && !Loading) {
    // The main window's command flips the option, so that its menu check and tool follow.
    if (CMainWindow* main = CMainWindow::Current()) main->Dispatch(1711);
    else COMPDATA::InputPrefs.Highlight = HighlightOn ? -1 : 0;
  }
  PaintHighlight();
}

// Colours the boxes that need a value under the present choices. It works everything out from the
// controls on each call and remembers nothing, so it has to run again after a choice that changes
// which values are needed.
void PipeForm::PaintHighlight() {
  // Off, a box the chosen database fills shows the button face.
  const auto paint = [this](ui::Control& c, bool required, bool fromDatabase = false) {
    c.setBackColor(HighlightOn && required ? kHighlightColor
                   : !HighlightOn && fromDatabase ? ui::kButtonFace
                                                  : ui::kWindowBackground);
  };
  const bool unspecified = !IsMaterialSpecified();
  const std::int16_t geometry = GetGeometryCode();
  // Without a library material the geometry decides what must be typed: 0 needs the diameter, 1
  // and 2 need both dimensions, and 3 needs the diameter and the first dimension.
  paint(TXT_InnerDiameter, unspecified && (geometry == 0 || geometry == 3), geometry == 0 && !unspecified);
  paint(TXT_NonCylinder1, unspecified && geometry != 0);
  paint(TXT_NonCylinder2, unspecified && geometry != 0 && geometry != 3);
  const std::int32_t model = CommonControls::GetComboSelectedItemData(CMB_FrictionType);
  const bool frictionValue = model == 0 || model == 1 || model == 3 || model == 4 || model == 10;
  // A friction value is needed only for models that take one, and only if it is typed: either no
  // material is chosen or the first database option is on. Otherwise the data set supplies it.
  paint(TXT_Friction, frictionValue && (unspecified || OPT_FrictionDatabase[0].value()),
        !unspecified && !OPT_FrictionDatabase[0].value());
  paint(TXT_Length, true);
  const std::int32_t heat = CommonControls::GetComboSelectedItemData(CMB_HeatTransferModel);
  paint(TXT_TAmb, heatTransferModel_ && heat >= 1 && heat <= 4);
  paint(TXT_InsulationThickness, TXT_InsulationThickness.enabled());
  for (int i = 0; i < 2; ++i)
    LBL_ConnectedJct[i].setBackColor(HighlightOn ? kHighlightColor : ui::kButtonFace);
  // The density and viscosity rows of the fluid page, value and unit.
  if (GRD_Fluid.rows() > 4 && GRD_Fluid.cols() > 2)
    GRD_Fluid.setCell(ui::CellProp::BackColor, 3, 1, 4, 2,
                      static_cast<std::int32_t>(HighlightOn ? kHighlightColor : ui::kButtonFace));
  // The convective model's layer grid paints the cells of its ticked rows the same way (a cell
  // being edited keeps its list; the grid is repainted when the edit ends).
  if (heatTransferModel_ && heat == 2 && GRD_HeatTransfer.rows() > kRowExternal && !GRD_HeatTransfer.editing())
    RefreshHeatGrid();
}

// Returns true when the number in the box may stand. It may rewrite the box but not the pipe; the
// new number reaches the pipe when OnOk or OnJump writes it. A refused entry is replaced by the
// present number and the box gets the focus back.
bool PipeForm::CheckPipeNumber() {
  CPipe* model = PipeSlot(CurrentPipeIndex);
  if (!model) return true;
  const std::string current = std::to_string(model->Number());
  const std::string text = CommonStrings::TrimBlanks(TXT_PipeNumber.text());
  const auto refuse = [&](const std::string& message) {
    COMMON::Beep();
    COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
    TXT_PipeNumber.setText(current);
    if (TXT_PipeNumber.effectivelyVisible() && TXT_PipeNumber.effectivelyEnabled()) TXT_PipeNumber.setFocus();
    TXT_PipeNumber.selectAll();
    return false;
  };
  // An emptied box is not an error: the present number is put back without a message.
  if (text.empty()) {
    TXT_PipeNumber.setText(current);
    return true;
  }
  bool overflow = false;
  const double read = CommonNumbers::ReadLeadingNumber(text, &overflow);
  // Values beyond 16 bits are stopped before rounding. An entry of 70000 gets this message, while
  // 31000 or 0 passes here and is refused by the range check below.
  if (overflow || read > 32767.0 || read < -32768.0)
    return refuse("Only integers are allowed for pipe label numbers. Please select a new pipe label.");
  const std::int32_t number = CommonNumbers::RoundToLong(read, true);
  if (number < 1 || number > 30000)
    return refuse("All pipe numbers must be integers between 0 and 30000. Please select a new pipe number.");
  // The box shows the number as it was understood, so an entry of 12.4 turns into 12.
  TXT_PipeNumber.setText(std::to_string(number));
  // The pipe's own number is already taken in the register, so an unchanged number must return
  // before the register is asked, or it would be refused.
  if (number == model->Number()) return true;
  CTagRegister* reg = COMPDATA::PipeTagRegister.get();
  if (reg && !reg->IsTagOKToUse(number))
    return refuse("A pipe has already been assigned '" + text + "' as a label number in one or more scenarios.\n" +
                  "Please select one that is not currently being used.");
  // The old number is looked up here and not the new one, because the old number is what ties the
  // pipe to its parent scenarios.
  if (reg && reg->IsTagUsedInAParentScenario(model->Number())) {
    const int answer = COMMON::ShowMessageBox(
        "This pipe exists in one or more parent scenarios. If you change the pipe number all pipe data will become "
        "permanently disconnected from the parent scenario.\n\nDo you want to change the pipe number here?",
        1 + COMMON::kMsgQuestion + 256);
    // Unlike a refused entry, a declined question leaves the typed number in the box; the false
    // result still tells the caller to stop.
    if (answer != 1) return false;
  }
  return true;
}

// Checks the form, moves its data to the scratch pipe and from there to the pipe in the list, then
// hides the window. A failed check or a declined change returns before anything is written to that
// pipe and leaves the window open.
void PipeForm::OnOk() {
  if (!CheckFormData()) return;
  if (formUsage_ == 0) {
    bool declined = false;
    COMPDATA::MarkModelChanged(false, true, declined);
    if (declined) return;
  }
  CPipe* model = PipeSlot(CurrentPipeIndex);
  {
    // The guard is limited to this block, so the hourglass is gone before the window is hidden.
    ui::HourglassGuard hourglass(backend().services());
    XferDataFromForm();
    if (model) {
      // A changed number goes through SetNumber before the data are copied, and only for a pipe of
      // the network; slot 0 has no number of its own to change.
      if (CurrentPipeIndex > 0 && FormPipeObj->Number() != model->Number()) model->SetNumber(FormPipeObj->Number());
      model->CopyMeFrom(*FormPipeObj, 0);
      // The source is a temporary pipe, so the flag and the index are set again after the copy.
      // Only slot 0 remains temporary.
      model->ThisIsATempObj = CurrentPipeIndex == 0;
      model->PipeIndex = CurrentPipeIndex;
      model->IsPipeDefined(true);
    }
    if (CurrentPipeIndex > 0 && model && GLOBAL::LabelsChanged) {
      model->UpdateLabel(true);
      // The workspace routines take a pipe as a negative index: the pipe at index 7 goes in as -7.
      WORKMOD::UpdateAllObjectLabels(static_cast<std::int16_t>(-CurrentPipeIndex), 1);
      // A pipe closed or opened changes which pipes and junctions the network closes off.
      SOLVMOD::SetModelStatus(false, false, true);
      CMainWindow* main = CMainWindow::Current();
      // Looking through all objects is worthwhile only while item 3 of the checklist is still open
      // and this pipe is now defined; an undefined pipe could not complete it.
      if (main && !main->CheckList_Status(3) && model->IsPipeDefined(false))
        main->SetCheckList_Status(3, COMPDATA::AllObjectsDefined());
      WORKMOD::RedrawWorkspace();
    }
    if (COMPDATA::InputPrefs.UseLastPipe != 0 && model) {
      COMPDATA::InputPrefs.LastMaterial = model->Material;
      COMPDATA::InputPrefs.LastSize = model->Size;
      COMPDATA::InputPrefs.LastType = model->MaterialType;
    }
    if (formUsage_ != 1) {
      GLOBAL::DataSaved = false;
      GLOBAL::InputChanged = true;
    }
    // The clean-up comes after the copy, when the pipe in the list already refers to its new
    // fluid. Done earlier, it could find that fluid unused and remove it.
    if (FluidChanged && formUsage_ != 1) FLUID::RemoveUnusedFluids();
    if (model && CurrentPipeIndex > 0) {
      PreviousPipeNumber = model->Number();
      // The pipe's data now belong to the scenario being edited.
      if (const CScenarioManager* manager = COMPDATA::ScenarioManager.get()) model->ScenarioName = manager->CurrentPathName();
    }
  }
  hide();
}

// Leaves the scratch data unwritten. Cancelled is set before hide(), because hiding ends the modal
// show and the opener then reads the flag. Fluids brought in during the visit but used by no pipe
// are removed.
void PipeForm::OnCancel() {
  if (FluidChanged) FLUID::RemoveUnusedFluids();
  Cancelled = true;
  hide();
}

void PipeForm::FillSameAsList() {
  CMB_SameAs.clear();
  // The pipe as the parent scenario holds it comes first.
  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  // An index of 0 means that no parent scenario holds this pipe, and the entry is then left out. A
  // window on slot 0 is not looked up at all.
  if (const std::int16_t parent = manager && CurrentPipeIndex > 0 ? manager->FindParentArrayIndex(2, FormPipeObj->Number()) : 0;
      parent > 0)
    CMB_SameAs.setItemData(CMB_SameAs.addItem(kParentPipeData), parent);
  std::vector<std::pair<std::int16_t, std::int16_t>> pipes;  // number, index
  // The search starts at 1 because slot 0 holds a temporary pipe. The open pipe is skipped, and
  // the list's size is checked besides NumPipes so that no index runs past its end.
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i)
    if (const CPipe* p = GLOBAL::PipeList[static_cast<std::size_t>(i)].get(); p && i != CurrentPipeIndex)
      pipes.emplace_back(p->Number(), i);
  // Sorting the pairs orders the entries by pipe number, whatever their order in the list; the
  // index travels along to become the item data.
  std::sort(pipes.begin(), pipes.end());
  for (const auto& [number, index] : pipes)
    CMB_SameAs.setItemData(CMB_SameAs.addItem(GLOBAL::PipeList[static_cast<std::size_t>(index)]->NumberAndName(false, 3, false)),
                           index);
}

// An index of 0 or an empty slot does nothing, which covers a previous pipe that no longer exists.
void PipeForm::CopyOtherPipe(std::int16_t pipeIndex, std::int16_t pipeNumber) {
  if (pipeIndex <= 0 || !PipeSlot(pipeIndex)) return;
  CopyThroughSameAs(pipeIndex, pipeNumber, false);
}

void PipeForm::CopyParentPipe(std::int16_t parentIndex) {
  if (CurrentPipeIndex <= 0 || parentIndex == 0) return;
  CopyThroughSameAs(parentIndex, 0, true);
}

// Exchanges data with the Same As window through slot 0 of the pipe list: the form's entries go
// into the slot, the window works while it is shown, and unless it is cancelled the slot is copied
// back to the scratch pipe and shown. The open pipe of the network changes only with a later OK or
// jump.
void PipeForm::CopyThroughSameAs(std::int16_t otherIndex, std::int16_t otherNumber, bool fromParent) {
  const auto trace = [](const std::string& text) {
    if (GLOBAL::DebugLevel == 10) CommonFiles::WriteDebugLog("Pipe Form: " + text);
  };
  if (!fromParent) trace("Entering CopyOtherPipe");
  if (GLOBAL::PipeList.empty()) GLOBAL::PipeList.resize(1);
  // For a pipe of the network the slot starts out empty. When the window was opened on slot 0
  // itself, the pipe there is the one being edited, so it is kept and only created if missing.
  if (CurrentPipeIndex > 0 || !GLOBAL::PipeList[0]) {
    GLOBAL::PipeList[0] = std::make_unique<CPipe>();
    GLOBAL::PipeList[0]->ThisIsATempObj = true;
  }
  CPipe& slot = *GLOBAL::PipeList[0];
  trace("Transfering data");
  // Entries not yet transferred must reach the scratch pipe first, or the copy would start from
  // old values and lose them.
  XferDataFromForm();
  trace("Copying to object");
  slot.CopyMeFrom(*FormPipeObj, 5);
  trace("Loading SameAsPipe form");
  PipeSameAsForm window(backend());
  window.load();
  window.OtherObjTag = otherNumber;
  window.OtherObjIndex = otherIndex;
  trace("Showing SameAsPipe form, tag = " + std::to_string(otherNumber) + ", index = " + std::to_string(otherIndex));
  if (fromParent) window.ShowPipeSameAsParent(*this);
  else window.ShowPipeSameAs(*this);
  trace("Back from SameAsPipe form");
  // The result is read before the window is unloaded.
  const bool cancelled = window.Cancelled;
  window.unload();
  window.release();
  if (!cancelled) {
    trace("Copying back to form object");
    FormPipeObj->CopyMeFrom(slot, 5);
    // Loading keeps the handlers that test it quiet while the controls are filled with the copied
    // data.
    Loading = true;
    // The copied size is looked up in the whole library, not in the range set chosen before.
    ClearOptimizationChoice();
    trace("Loading new data");
    ShowDataOnForm();
    FillSummaryList();
    Loading = false;
  }
  // The exchange slot is emptied again after use. This destroys the pipe that slot refers to, so
  // slot must not be used below. With index 0 the slot is the pipe under edit and stays.
  if (CurrentPipeIndex > 0) {
    GLOBAL::PipeList[0] = std::make_unique<CPipe>();
    GLOBAL::PipeList[0]->ThisIsATempObj = true;
  }
  if (!cancelled && HighlightOn) PaintHighlight();
  if (!cancelled) trace("Leaving CopyOtherPipe");
}

// Writes the open pipe and then goes to the target in JumpToPipeIndex or JumpToJctIndex, asking
// for one if neither is set. Another pipe is loaded into this same window; a junction hides it and
// leaves the rest to the opener. The data are written before the target is asked for, so
// cancelling the search does not undo them.
void PipeForm::OnJump() {
  if (CurrentPipeIndex <= 0) return;
  // A cell still being typed in (F5 reaches the window before the grid) belongs to this pipe: it
  // is finished first; one its check keeps open stops the jump.
  for (ui::FlexGrid* grid : {&GRD_HeatTransfer, &GRD_PipeElev}) {
    if (!grid->editing()) continue;
    if (!grid->commitEdit()) {
      // The targets are cleared so that the next jump does not go to one left over from this
      // attempt.
      JumpToJctIndex = JumpToPipeIndex = 0;
      return;
    }
    // Pending events of the finished edit get their turn before the form is checked.
    backend().doEvents();
  }
  if (!CheckFormData()) {
    JumpToJctIndex = JumpToPipeIndex = 0;
    return;
  }
  if (formUsage_ == 0) {
    bool declined = false;
    COMPDATA::MarkModelChanged(false, true, declined);
    if (declined) return;
  }
  CPipe* model = PipeSlot(CurrentPipeIndex);
  XferDataFromForm();
  if (model) {
    if (FormPipeObj->Number() != model->Number()) model->SetNumber(FormPipeObj->Number());
    model->CopyMeFrom(*FormPipeObj, 0);
    model->PipeIndex = CurrentPipeIndex;
    model->IsPipeDefined(true);
    if (GLOBAL::LabelsChanged) {
      model->UpdateLabel(true);
      WORKMOD::UpdateAllObjectLabels(static_cast<std::int16_t>(-CurrentPipeIndex), 1);
      WORKMOD::RedrawWorkspace();
    }
    PreviousPipeNumber = model->Number();
  }
  GLOBAL::DataSaved = false;
  if (JumpToPipeIndex <= 0 && JumpToJctIndex <= 0) {
    // Without a target of its own the window asks for one in the Find window, once the data of
    // this pipe is written.
    FindForm find(backend());
    find.load();
    find.ShowJump(this);
    const bool cancelled = find.Cancelled;
    // A cancelled search counts as no target, which leads past both branches below to the end of
    // the method.
    JumpToPipeIndex = cancelled ? std::int16_t{0} : find.JumpToPipeIndex;
    JumpToJctIndex = cancelled ? std::int16_t{0} : find.JumpToJctIndex;
    find.unload();
  }
  if (JumpToPipeIndex > 0 && JumpToPipeIndex != CurrentPipeIndex) {
    // Another pipe: the window stays and shows it.
    InitFormPipeObj();
    // The index changes before LoadFormFromPipe, which reads it to find the pipe, and after the
    // old pipe has been written.
    CurrentPipeIndex = JumpToPipeIndex;
    WORKMOD::SelectSingleObject(static_cast<std::int16_t>(-CurrentPipeIndex));
    LoadFormFromPipe();
    JumpToPipeIndex = JumpToJctIndex = 0;
    return;
  }
  if (JumpToJctIndex > 0) {
    // A junction: the opener opens its window next.
    JumpToPipeIndex = 0;
    // JumpToJctIndex keeps its value here, since the opener reads it once show() returns.
    hide();
    return;
  }
  // No target, or the same pipe: the data is written, so the window can only be closed by OK from
  // now on.
  BTN_Cancel.setEnabled(false);
  JumpToPipeIndex = JumpToJctIndex = 0;
}

// Registers the function that the workspace calls to open this window. It keeps a reference to the
// backend, which must therefore outlive the registration. Each call builds a new window, runs it
// to its end and hands back whether it was cancelled and which junction to open next.
void PipeForm::InstallOpener(ui::Backend& backend) {
  WORKMOD::SetSpecWindowOpener(0, [&backend](std::int16_t index, std::int32_t usage, float left, float top) {
    WORKMOD::SpecWindowResult result;
    PipeForm window(backend);
    // Usage and index must be in place before load(), which fills the form according to both.
    window.SetFormUsage(usage);
    window.CurrentPipeIndex = index;
    window.load();
    backend.services().setMousePointer(ui::MousePointer::Default);
    window.PositionForm(left, top);
    // The modal show returns only once the window is hidden, so the results are read after it and
    // before unload().
    window.show(ui::Modal, CMainWindow::Current());
    result.Cancelled = window.Cancelled;
    result.JumpToJctIndex = window.JumpToJctIndex;
    window.unload();
    window.release();
    return result;
  });
}
