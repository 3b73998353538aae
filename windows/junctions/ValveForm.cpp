// ValveForm: construction, arrangement and the handlers that keep the loss model page consistent
// while the user chooses the source, the loss model, the Cv data and the exit valve.
#include "windows/junctions/ValveForm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/JunctionFittings.h"
#include "model/junctions/JunctionLossCurve.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/junctions/JunctionWindows.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Services.h"
#include "platform/ui/TextCompare.h"
#include "windows/junctions/LossModelPage.h"


namespace {

// Describes the window to the JctWindow base. The page numbers below are zero-based positions in
// f.pages (Optional is 2, Notes 4, Status 5), and ArrangeLayout and the header's member
// initialisers address TAB_Specs.page(0) to page(3) in the same order. Reordering the captions
// means changing all of these together.
JctWindow::Frame ValveFrame() {
  JctWindow::Frame f;
  f.name = "ValveForm";
  f.caption = "Valve Specifications";
  // The same number selects the typed slot that Valve() reads from the junction.
  f.jctType = 8;
  f.pages = {"  &Loss Model  ", "  &Transient  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  S&tatus  "};
  f.optionalPage = 2;
  f.notesPage = 4;
  f.statusPage = 5;
  f.specialConditions = {"&None", "Clo&sed"};
  f.helpContext = 554;
  return f;
}

// The inner diameter in feet of the pipe whose number a connected-pipe label shows; -1 when none.
double LabelPipeDiameter(const ui::Label& label) {
  // ShowGenericValveLoss treats any result of zero or less as "no diameter". A label reads "None"
  // on the downstream side once OnExitValveClick has marked the valve as an exit valve, so a
  // downstream basis then gives no diameter.
  if (label.caption() == "None") return -1.0;
  const std::int16_t index = WORKMOD::GetPipeIndex(CommonNumbers::ParseIntegerValue(label.caption()));
  // Index 0 is not a usable pipe, and a slot of the list may be empty, so both are ruled out
  // before the pointer is dereferenced.
  if (index <= 0 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size() || !GLOBAL::PipeList[static_cast<std::size_t>(index)]) return -1.0;
  const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
  // A pipe without diameter units has no diameter entered yet; it counts as having none rather
  // than being converted.
  if (!CommonStrings::IsTextSpecified(pipe.IDUnits())) return -1.0;
  return pipe.IDFeet(2);
}

}  // namespace

// Sets the fixed looks, lays out the pages and then wires the handlers. No junction data is read
// here; that waits for Load, because the handlers reach through FormJctObj.
ValveForm::ValveForm(ui::Backend& backend) : JctWindow(backend, ValveFrame()) {
  LBL_DesignFactor.setCaption("Junction &Friction Loss:");
  LBL_GenericValveMessage.wordWrap = true;
  LBL_GenericValveMessage.setVisible(false);
  LBL_GenericValveMessage.setForeColor(ui::kRed);
  FRM_ValveDef.setVisible(false);
  TIM_ButtonFlash.setInterval(250);
  TIM_ButtonFlash.setEnabled(false);
  GRD_LossMultiplier.editable = true;
  GRD_Constants.move(0, 0, 3600, 2400);
  GRD_LossMultiplier.move(0, 0, 3600, 2000);
  LBL_OptionalColor.setBackColor(ValveWindows::kOptionalColor);
  ArrangeLayout();

  Load = [this] { OnLoad(); };
  // The option arrays pass the chosen index to their handler, so the order of the captions in the
  // header is what the numbers in the handlers mean: for OPT_Loss 0 is constant Cv, 1 constant K,
  // 2 variable K and 3 the resistance curve.
  OPT_ValveSource.Click = [this](int i) { OnValveSourceClick(i); };
  OPT_Loss.Click = [this](int i) { OnLossClick(i); };
  OPT_CvType.Click = [this](int i) { OnCvTypeClick(i); };
  CHK_ExitValve.Click = [this] { OnExitValveClick(); };
  OPT_BackPressureType.Click = [this](int i) { OnBackPressureTypeClick(i); };
  TXT_PctOpen.LostFocus = [this] { OnPctOpenLostFocus(); };
  CMB_GenericValves.Click = [this] { ShowGenericValveLoss(); };
  // For basis type 2 the user types an area and for type 3 a diameter, which is how
  // ShowGenericValveLoss reads the box. The units list is therefore refilled before that call,
  // which takes its conversion factor from the units text.
  CMB_BaseAreaType.Click = [this] {
    const bool user = CommonControls::GetComboSelectedItemData(CMB_BaseAreaType) >= 2;
    CommonControls::SetTextBoxEnabled(TXT_UserBaseArea, user, true, !user);
    CMB_UserBaseAreaUnits.setEnabled(user);
    if (user) {
      if (CommonControls::GetComboSelectedItemData(CMB_BaseAreaType) == 2) Units::FillAreaUnitsList(CMB_UserBaseAreaUnits);
      else Units::FillDiameterUnitsList(CMB_UserBaseAreaUnits);
    }
    // With nothing selected the item data can be negative; the label is then worked out for type
    // 0.
    Junction::ShowBaseAreaLabel(LBL_BaseArea, *FormJctObj, std::max(0, CommonControls::GetComboSelectedItemData(CMB_BaseAreaType)));
    ShowGenericValveLoss();
    RefreshHighlight();
  };
  CMB_UserBaseAreaUnits.Click = [this] { ShowGenericValveLoss(); };
  TXT_UserBaseArea.LostFocus = [this] { ShowGenericValveLoss(); };
  CMB_CustomList.LostFocus = [this] { FRM_ValveDef.setVisible(false); };
  // Delete and Insert produce no character, so they are caught on key down, while typed characters
  // are caught in KeyPress below. Setting the key to 0 swallows it. Both handlers are needed to
  // keep a read-only value from being changed.
  TXT_Loss.KeyDown = [this](int& key, int) {
    if ((key == ui::Key::Delete || key == ui::Key::Insert) && RefuseLossKey()) key = 0;
  };
  TXT_Loss.KeyPress = [this](int& key) {
    if (key != 0 && RefuseLossKey()) key = 0;
  };
  BTN_Constants.Click = [this] { BTN_Constants_Click(); };
  // Ends the flashing that OnLossClick starts when it moves the focus to this button.
  BTN_Constants.LostFocus = [this] { FlashCurveDataButton(false); };
  // Typing stores the new limit and enables the update button but does not redraw; the graph
  // follows when the button is clicked or the graph is double-clicked.
  TXT_MaxAxisValue.Change = [this] {
    Valve().MaxGraphX = ValveWindows::BoxNumber(TXT_MaxAxisValue);
    BTN_UpdateGraph.setEnabled(true);
  };
  BTN_UpdateGraph.Click = [this] {
    Valve().MaxGraphX = ValveWindows::BoxNumber(TXT_MaxAxisValue);
    RefreshCurve(2);
  };
  // The page and the junction are passed as functions, not values, so the grid sees the current
  // temporary data at the time of an edit even if the curve-fit window has replaced it since.
  LossModelPage::WireConstantsGrid(
      GRD_Constants, [this] { return CurvePage(); }, [this] { return FormJctObj.get(); },
      "Only real numbers are allowed for constants. Please enter a new constant.");
  BTN_ScaleMultiplier.Click = [this] { Junction::CalcLossMultipliersFromGrid(GRD_LossMultiplier, "diameter"); };
  BTN_GetNominalID.Click = [this] { LossModelPage::GetNominalDiameter(*this, GRD_LossMultiplier, CMB_MultiplierDiameterUnits); };
  // A double-click stands in for the update button and does nothing while that button is disabled.
  GRA_Curve.DblClick = [this] {
    if (BTN_UpdateGraph.enabled()) BTN_UpdateGraph.Click();
  };
  LossModelPage::WireMultiplierGrid(GRD_LossMultiplier);
  GRD_LossMultiplier.ValidateEdit = [this](int r, int c, bool& cancel) { OnMultiplierValidate(r, c, cancel); };
  for (ui::ToolBar* bar : {&ABR_Local}) {
    bar->addTool(1, "&Paste").description = "Paste clipboard contents into table";
    bar->addTool(2, "Clear All Data").description = "Clear all data in table";
    bar->addTool(3, "Import From File...");
    bar->addTool(4, "C&opy to Clipboard").description = "Copy table to clipboard";
    bar->setVisible(false);
    // These ids are the cases that OnLocalMenu switches on. The bar itself stays hidden; its band
    // appears as a popup under the "Edit Table" button.
    bar->addBand("Table", ui::BandType::Popup).tools = {1, 2, 3, 4};
  }
  ABR_Local.Click = [this](ui::Tool& tool) { OnLocalMenu(tool.id); };
  PIC_ButtonImage.picture = "dropdown";
  PIC_ButtonImage.move(0, 0, 180, 180);
  PIC_ButtonImage.Click = [this] { BTN_EditLossGrid.Click(); };
  BTN_EditLossGrid.Click = [this] {
    // The point at the button's lower left corner, in screen coordinates, so that the menu drops
    // down from the button.
    const ui::Point below = this->backend().services().clientToScreen(BTN_EditLossGrid, {0, BTN_EditLossGrid.height()});
    ABR_Local.popupMenu("Table", below.x, below.y);
  };
  // The column heading depends on whether the values are absolute or relative to steady state, so
  // it is rebuilt when that choice changes.
  Transient.OPT_AbsoluteTransient.Click = [this](int) { SetupTransientGridHeadings(); };
  Transient.Relayout = [this] { SetupTransientGridHeadings(); };
  // Clearing the grid also empties the valve's own table; otherwise OnPctOpenLostFocus would go on
  // interpolating in the old points.
  PctOpen.Cleared = [this] {
    if (CRawDataSet* set = Valve().OpenPctInfo()) set->ClearAllXYData();
  };
  PctOpen.BTN_ShowCVOpenPctGraph.Click = [this] {
    // The grid rows are transferred first so that the graph shows what is on the page.
    XferOpenPctData();
    if (const CRawDataSet* set = Valve().OpenPctInfo()) PctOpen.ShowGraph(*set, FormJctObj->Number());
  };
  Cost.OPT_IncludeCost.Click = [this](int) { Cost.UpdateTabIcon(TAB_Specs); };
  Cost.LST_Constraints.Click = [this] { Cost.UpdateTabIcon(TAB_Specs); };
  // The handler already installed by the cost page is captured and run first, since assigning
  // Click replaces it. The tab icon is updated afterwards, when the selection has changed.
  Cost.BTN_SelectConstraint.Click = [this, select = Cost.BTN_SelectConstraint.Click.fn](int i) {
    if (select) select(i);
    Cost.UpdateTabIcon(TAB_Specs);
  };
  Cost.BTN_Constraints.Click = [this] { Cost.EditParameters(TAB_Specs); };
  // Keeps the handler already in place and calls it before the valve's own work, as assigning a
  // new one would drop it. The capture is a copy taken now, so a handler assigned before this line
  // is preserved.
  TAB_Specs.Click = [this, frame = TAB_Specs.Click](int previous) {
    if (frame) frame(previous);
    const int loss = ValveWindows::Chosen(OPT_Loss);
    if (loss == 2 || loss == 3) SetupTransientGridHeadings();
    UpdateTabPictures();
  };
}

ValveForm::~ValveForm() = default;

// Returns a reference into the window's own junction, without testing for null. Handlers that use
// it need FormJctObj to be set and to hold the type 8 data.
CJctValve& ValveForm::Valve() const { return *FormJctObj->TypedSlot<CJctValve>(8); }

void ValveForm::ArrangeLayout() {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Stretch;
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits}, {LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame}});
  // The handbook list is as wide as its longest valve: the choice is read whole when the source
  // changes to the handbook after the window opened.
  ui::Twips handbookWidth = 0;
  if (const CAddLossCategory* category = COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->AddLossCategory(2) : nullptr) {
    for (std::int32_t n = 1; n <= category->count(); ++n) {
      const CAddLoss* item = category->AddLossItem(n);
      // The same filter as in FillGenericValveList, so that the width is measured over exactly the
      // entries the list will show. If one changes, the other must too. Without a fittings library
      // the width stays 0 and no minimum applies.
      if (item && item->Source >= 0 && item->Source <= 3)
        handbookWidth = std::max(handbookWidth, textWidth(item->GetDisplayName(2, true)));
    }
  }
  // Room for the drop-down arrow beside the text.
  if (handbookWidth > 0) handbookWidth += 480;
  FRM_ValveSource.setLayout(
      Row({OPT_ValveSource[0], OPT_ValveSource[1], ui::Layout(CMB_GenericValves).minWidth(handbookWidth).grow()}));
  FRM_ValveDef.setLayout(Column({LBL_Abbreviations, Grid({{LBL_Abbreviation[0], LBL_AbbreviationMeaning[0]},
                                                          {LBL_Abbreviation[1], LBL_AbbreviationMeaning[1]},
                                                          {LBL_Abbreviation[2], LBL_AbbreviationMeaning[2]}})}));
  FRM_Loss.setLayout(Column({OPT_Loss[0], OPT_Loss[1], OPT_Loss[2], OPT_Loss[3], Row({BTN_Constants, Stretch()}), Row({LBL_Loss, TXT_Loss, Stretch()})}));
  FRM_CvType.setLayout(Column({OPT_CvType[0], OPT_CvType[1], Row({LBL_PctOpen, TXT_PctOpen, Stretch()})}));
  FRM_BaseArea.setLayout(Column({CMB_BaseAreaType, Row({TXT_UserBaseArea, CMB_UserBaseAreaUnits}), LBL_BaseArea}));
  FRM_ExitValve.setLayout(Column({Row({OPT_BackPressureType[0], OPT_BackPressureType[1]}),
                                  Grid({{LBL_BackPressure, TXT_BackPressure, CMB_BackPressureUnits},
                                        {LBL_BackTemperature, TXT_BackTemperature, CMB_BackTemperatureUnits}})}));
  TAB_Curve.page(0).setLayout(Column({ui::Layout(GRD_LossMultiplier).grow(),
                                      Row({LBL_MultiplierDiameterUnits, CMB_MultiplierDiameterUnits, LBL_OptionalColor, Stretch()}),
                                      Row({BTN_EditLossGrid, PIC_ButtonImage, BTN_ScaleMultiplier, BTN_GetNominalID, Stretch()})}));
  TAB_Curve.page(1).setLayout(Column({ui::Layout(GRA_Curve).grow(), Row({LBL_MaxAxis, TXT_MaxAxisValue, BTN_UpdateGraph, Stretch()})}));
  TAB_Curve.page(2).setLayout(Row({ui::Layout(GRD_Constants).grow(), Column({IMG_Equation, Stretch()})}));
  // The key to the handbook names shows only with the handbook source, which hides the curve
  // pages: it takes their place, so that the window keeps its size when the source changes.
  // The source with its handbook list across the page, the loss model below it.
  TAB_Specs.page(0).setLayout(
      Column({FRM_ValveSource,
              Row({Column({FRM_Loss, FRM_CvType, Stretch()}),
                   Column({FRM_BaseArea, ui::Layout(LBL_GenericValveMessage), CHK_ExitValve, FRM_ExitValve, Stretch()}),
                   Column({FRM_ValveDef, ui::Layout(TAB_Curve).grow()}).grow()})
                  .grow()}));
  TAB_Specs.page(1).setLayout(Transient.Arrangement());
  PctOpen.LayOut();
  FRM_RestrictedArea.setLayout(Row({TXT_RestrictedArea, CMB_RestrictedAreaUnits}));
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(2).setLayout(Row({Column({FRM_Design, FRM_SpecialCondition, FRM_RestrictedArea, Stretch()}), common,
                                   ui::Layout(PctOpen.FRM_OpenPct).grow()}));
  Cost.FRM_IncludeCost.setLayout(Column({Cost.OPT_IncludeCost[0], Cost.OPT_IncludeCost[1], Cost.OPT_IncludeCost[2]}));
  TAB_Specs.page(3).setLayout(Row({Column({Cost.FRM_IncludeCost, Stretch()}),
                                   Column({Cost.LBL_Constraints, ui::Layout(Cost.LST_Constraints).grow(),
                                           Row({Cost.BTN_SelectConstraint[0], Cost.BTN_SelectConstraint[1], Cost.BTN_SelectConstraint[2]}),
                                           Row({Cost.BTN_Constraints, Cost.BTN_OptSummary})})
                                       .grow(),
                                   Column({Cost.LBL_CostsInfo, ui::Layout(Cost.LST_CostsInfo).grow(),
                                           Row({Cost.BTN_SetJctCost, ui::lay::Stretch()})})
                                       .grow()}));
  setLayout(Column({HeaderLayout(elevation), ui::Layout(TAB_Specs).grow(), CommandRow()}));
}

// Loading stays true until the end, so that handlers triggered by filling the controls do not move
// the focus, change the curve-fit type or clear a loss value just loaded. The grids are set up
// before LoadFormFromJct so that the data find their rows and headings ready.
void ValveForm::OnLoad() {
  Loading = true;
  SetupLossMultiplierGrid();
  PctOpen.Setup();
  LoadFormFromJct();
  TAB_Specs.setTab(0);
  Junction::SetupCurveGraph(GRA_Curve);
  GRA_Curve.drawGraph();
  Loading = false;
}

void ValveForm::ShowOpeningCurvePage() {
  // A curve loss without multipliers opens on its graph; otherwise the page stays.
  if (OpensOnGraph(TAB_Curve)) TAB_Curve.setTab(1);
}

// The units of the basis area and of the exit pressure are missing here because their lists depend
// on a choice: the CMB_BaseAreaType handler and OnBackPressureTypeClick fill them.
void ValveForm::FillTypeLists() {
  Units::FillAreaUnitsList(CMB_RestrictedAreaUnits);
  Units::FillTemperatureUnitsList(CMB_InitialTemperatureUnits);
  Units::FillDiameterUnitsList(CMB_MultiplierDiameterUnits);
  Units::FillTemperatureUnitsList(CMB_BackTemperatureUnits);
  PctOpen.FillLists();
}

// Switches between a library valve, whose K is calculated and shown, and values the user enters.
// Both ways select the constant K model, the only one that fits a handbook loss.
void ValveForm::OnValveSourceClick(int index) {
  if (index == 1) {
    // An empty list has no selection, which makes ShowGenericValveLoss return at once; later
    // changes of the basis area then leave the user's own K alone.
    CMB_GenericValves.clear();
    CMB_GenericValves.setEnabled(false);
    FRM_ValveDef.setVisible(false);
    // Brings back the loss models that the handbook branch disables one by one.
    CommonControls::EnableContainerControls(*this, FRM_Loss, true);
    TAB_Curve.setVisible(true);
    LBL_GenericValveMessage.setVisible(false);
    ValveWindows::Choose(OPT_Loss, 1);
  } else if (index == 0) {
    FillGenericValveList();
    ValveWindows::Choose(OPT_Loss, 1);
    // K is chosen before the other models are disabled, so the selected option is never one of the
    // disabled ones.
    for (int i : {0, 2, 3}) OPT_Loss[i].setEnabled(false);
    FRM_ValveDef.setVisible(true);
  }
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  RefreshHighlight();
}

void ValveForm::FillGenericValveList() {
  CMB_GenericValves.setEnabled(true);
  CMB_GenericValves.clear();
  const CAddLossCategory* category = COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->AddLossCategory(2) : nullptr;
  for (std::int32_t n = 1; category && n <= category->count(); ++n) {
    const CAddLoss* item = category->AddLossItem(n);
    if (!item || item->Source < 0 || item->Source > 3) continue;
    // The item data hold the library-wide index of the fitting, not its position in the category,
    // because ShowGenericValveLoss looks it up through AddLossMgr directly. Skipped items make the
    // list position differ from n as well.
    CMB_GenericValves.setItemData(CMB_GenericValves.addItem(item->GetDisplayName(2, true)), category->LossItemIndex(n));
  }
  if (CMB_GenericValves.listCount() > 0 && CMB_GenericValves.listIndex() < 0) CMB_GenericValves.setListIndex(0);
}

// Finds the basis diameter in feet from the connected pipe or the user's entry, then asks the
// fittings library for K at that diameter. It runs again whenever the valve, the basis type, the
// value or its units change.
void ValveForm::ShowGenericValveLoss() {
  if (CMB_GenericValves.listIndex() < 0) return;
  const std::int32_t index = CommonControls::GetComboSelectedItemData(CMB_GenericValves);
  if (index == 0) return;
  LBL_GenericValveMessage.setVisible(false);
  double diameter = 0.0;
  const std::int32_t kind = CommonControls::GetComboSelectedItemData(CMB_BaseAreaType);
  const float user = ValveWindows::BoxNumber(TXT_UserBaseArea);
  const bool userGiven = user > 0 && CommonStrings::IsTextSpecified(CMB_UserBaseAreaUnits.text());
  if (kind == 0 || kind == 4) diameter = LabelPipeDiameter(LBL_ConnectedPipe[0]);
  else if (kind == 1 || kind == 5) diameter = LabelPipeDiameter(LBL_ConnectedPipe[1]);
  else if (kind == 2) diameter = userGiven ? std::sqrt(4.0 * user * Units::AreaToSqFeetFactor(CMB_UserBaseAreaUnits.text()) / 3.1415927) : -1.0;
  else if (kind == 3) diameter = userGiven ? user * Units::LengthToFeetFactor(CMB_UserBaseAreaUnits.text()) : -1.0;
  // Loading is raised while K is selected so that OnLossClick neither moves the focus nor alters
  // the curve-fit type. The previous value is restored instead of false, because this method can
  // also run during OnLoad.
  const bool loading = Loading;
  Loading = true;
  ValveWindows::Choose(OPT_Loss, 1);
  Loading = loading;
  const CAddLoss* item = COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->AddLossItem(index) : nullptr;
  // The message appears just for library items with Source 1 while no diameter is known; it was
  // hidden at the top, so it goes away once a diameter is found.
  if (diameter <= 0 && item && item->Source == 1 && OPT_ValveSource[0].value()) LBL_GenericValveMessage.setVisible(true);
  TXT_Loss.setText(CommonStrings::FormatNumberForDisplay(static_cast<float>(Junction::GetFittingLossForPipe(index, diameter, 1.0)), true));
}

// Rearranges the page for the chosen loss model: the value box for a constant, the curve button
// and curve pages for the others. The multiplier grid and the transient headings are set up again
// because both depend on the model.
void ValveForm::OnLossClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  const bool constant = index == 0 || index == 1;
  CJctValve& v = Valve();
  if (constant) {
    // A constant Cv or K: the value box, the multiplier table only; the handbook K is shown in
    // the box and its key guard refuses typing over it.
    if (!Loading) v.CurveFitType = 1;
    LossModelPage::ShowLossEntryControls(TAB_Curve, TXT_Loss, LBL_Loss, BTN_Constants, false);
    LBL_Loss.setCaption(index == 0 ? "C&v:" : "&K:");
    // A handbook valve uses the constant K model, so the curve pages are hidden for it and the
    // abbreviation key has the room.
    TAB_Curve.setVisible(index == 0 || OPT_ValveSource[1].value());
  } else {
    if (!Loading) {
      // Variable K is stored as -2. A resistance curve keeps a stored 1 or 2 and otherwise starts
      // at 1: going from variable K to the resistance curve changes -2 to 1, while a curve already
      // at 2 stays at 2.
      if (index == 2) v.CurveFitType = -2;
      else if (v.CurveFitType < 1 || v.CurveFitType > 2) v.CurveFitType = 1;
    }
    LossModelPage::ShowLossEntryControls(TAB_Curve, TXT_Loss, LBL_Loss, BTN_Constants, true);
    RefreshCurve(0);
  }
  SetupLossMultiplierGrid();
  CommonControls::EnableContainerControls(*this, FRM_CvType, index == 0);
  TXT_PctOpen.setVisible(index == 0);
  LBL_PctOpen.setVisible(index == 0);
  if (index == 0) {
    // EnableContainerControls has just switched the whole frame, so the percent box and its label
    // are set again to match the Cv type.
    const bool table = OPT_CvType[1].value();
    if (table) CommonControls::SetTextBoxEnabled(TXT_PctOpen, true, true);
    else CommonControls::SetTextBoxEnabled(TXT_PctOpen, false, true, true);
    LBL_PctOpen.setEnabled(table);
    if (OPT_CvType[0].value()) {
      if (!Loading && TXT_Loss.visible() && TXT_Loss.enabled()) TXT_Loss.setFocus();
    } else {
      // With no percent open there is nothing to look up in the table, so a Cv left from before
      // must not stay on show.
      if (ValveWindows::BoxText(TXT_PctOpen).empty()) TXT_Loss.setText("");
      if (!Loading && TXT_PctOpen.visible() && TXT_PctOpen.enabled()) TXT_PctOpen.setFocus();
    }
  } else if (index == 1 && !Loading && TXT_Loss.visible() && TXT_Loss.enabled()) {
    TXT_Loss.setFocus();
  }
  PctOpen.Setup();
  SetupTransientGridHeadings();
  // The focus moves first and the flashing starts after it, as the button stops flashing when it
  // loses the focus.
  if (!constant && !Loading && BTN_Constants.visible() && BTN_Constants.enabled()) {
    BTN_Constants.setFocus();
    FlashCurveDataButton(true);
  }
  RefreshHighlight();
}

// Decides which box takes the input: the percent open, from which the Cv is looked up in the
// table, or the Cv itself. The old Cv is cleared when the user changes to the table, but kept
// while loading.
void ValveForm::OnCvTypeClick(int index) {
  const bool table = index == 1;
  LBL_PctOpen.setEnabled(table);
  if (table) {
    CommonControls::SetTextBoxEnabled(TXT_Loss, false);
    if (!Loading) TXT_Loss.setText("");
    CommonControls::SetTextBoxEnabled(TXT_PctOpen, true, true);
    if (!Loading && TXT_PctOpen.visible() && TXT_PctOpen.enabled()) TXT_PctOpen.setFocus();
  } else {
    CommonControls::SetTextBoxEnabled(TXT_PctOpen, false, false, true);
    CommonControls::SetTextBoxEnabled(TXT_Loss, !OPT_ValveSource[0].value(), true);
    if (!Loading && TXT_Loss.visible() && TXT_Loss.enabled()) TXT_Loss.setFocus();
  }
  RefreshHighlight();
}

// The two refusals are tested in order, so the percent-open message wins if both apply. Callers
// cancel the key when the result is true.
bool ValveForm::RefuseLossKey() {
  std::string message;
  if (OPT_Loss[0].value() && OPT_CvType[1].value()) message = "Cv values cannot be entered when specifying valve percent open.";
  else if (OPT_ValveSource[0].value())
    message = "Handbook losses cannot be modified. To enter a custom loss coefficient select the User Specified option in Valve "
              "Data Source.";
  if (message.empty()) return false;
  COMMON::Beep();
  COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
  return true;
}

// An exit valve discharges to a given pressure or head instead of a second pipe, so its frame is
// enabled, the outlet elevation is tied to the inlet and the downstream pipe is shown as "None".
// Clearing the box undoes these and empties the exit pressure.
void ValveForm::OnExitValveClick() {
  const bool exit = CHK_ExitValve.value() == 1;
  CommonControls::EnableContainerControls(*this, FRM_ExitValve, exit, false, true);
  if (exit) {
    // The user's preference picks the starting kind: nonzero means pressure, zero means head.
    ValveWindows::Choose(OPT_BackPressureType, COMPDATA::InputPrefs.HGLPressure != 0 ? 1 : 0);
    CHK_ElevationSame.setValue(1);
    CHK_ElevationSame.setEnabled(false);
    // The frame was enabled as a whole above, so the temperature controls are switched off again
    // when the model does not calculate heat transfer.
    if (!OUTPUT::IsHeatTransferModel()) {
      LBL_BackTemperature.setEnabled(false);
      CommonControls::SetTextBoxEnabled(TXT_BackTemperature, false);
      CMB_BackTemperatureUnits.setEnabled(false);
    }
  } else {
    TXT_BackPressure.setText("");
    CHK_ElevationSame.setEnabled(true);
  }
  if (!Loading && TXT_BackPressure.visible() && TXT_BackPressure.enabled()) TXT_BackPressure.setFocus();
  RefreshHighlight();
  // The pipe texts are looked up again rather than remembered, so the downstream pipe returns when
  // the box is cleared.
  if (CurrentJctIndex > 0) {
    const auto texts = Junction::ConnectedPipeTexts(*FormJctObj);
    LBL_ConnectedPipe[0].setCaption(texts.first);
    LBL_ConnectedPipe[1].setCaption(exit ? "None" : texts.second);
    LBL_ConnectedPipe[1].setEnabled(!exit);
    LBL_DownstreamPipe.setEnabled(!exit);
  }
}

// Head is a length and pressure has its own units, so the list has to change with the choice.
void ValveForm::OnBackPressureTypeClick(int index) {
  if (index == 1) Units::FillPressureUnitsList(CMB_BackPressureUnits);
  else Units::FillLengthUnitsList(CMB_BackPressureUnits);
  RefreshHighlight();
}

// Looks up the Cv for the percent open just typed. If neither the valve's table nor the grid on
// the Optional page has data, the user is told so and both boxes are emptied.
void ValveForm::OnPctOpenLostFocus() {
  CRawDataSet* table = Valve().OpenPctInfo();
  if ((table && table->NumDataPoints() > 0) || PctOpen.HasFirstRow()) {
    // Rows typed into the grid do not reach the valve until they are transferred. The pointer is
    // fetched again afterwards because it may have been null before the transfer.
    if (!table || table->NumDataPoints() == 0) {
      XferOpenPctData();
      table = Valve().OpenPctInfo();
    }
    if (!CommonStrings::IsTextSpecified(ValveWindows::BoxText(TXT_PctOpen)) || !table) TXT_Loss.setText("");
    else TXT_Loss.setText(CommonNumbers::NumberToText(table->GetInterpolatedValue(ValveWindows::BoxNumber(TXT_PctOpen), 1, true, false)));
    return;
  }
  COMMON::Beep();
  COMMON::ShowMessageBox("You must enter a Cv vs. Percent Open profile on the Optional Tab.", COMMON::kMsgExclamation);
  TXT_PctOpen.setText("");
  TXT_Loss.setText("");
}

// Transient tables apply to a constant Cv or K; with a curve model the frames are disabled and the
// headings left alone. For a Cv with relative values the heading is "% Cv of Steady State", with
// absolute values just "Cv".
void ValveForm::SetupTransientGridHeadings() {
  const int loss = ValveWindows::Chosen(OPT_Loss);
  if (loss == 2 || loss == 3) {
    Transient.SetFramesEnabled(false);
    return;
  }
  if (loss >= 0) Transient.SetFramesEnabled(true);
  std::string heading;
  if (loss == 0) heading = Transient.Relative() ? "% Cv of\r\nSteady State" : "Cv";
  else if (loss == 1) heading = Transient.Relative() ? "% K of \r\nSteady State" : "K";
  Transient.SetupHeadings(heading);
}

void ValveForm::SetupLossMultiplierGrid() {
  const int loss = ValveWindows::Chosen(OPT_Loss);
  COMMON::SetGridRowCount(GRD_LossMultiplier, 3);
  // Room for every stored point: OK rebuilds the multipliers from the rows.
  if (const CRawDataSet* m = Valve().LossMultipliers(); m && GRD_LossMultiplier.rows() <= m->NumDataPoints())
    GRD_LossMultiplier.setRows(m->NumDataPoints() + 1);
  Junction::SetupLossMultiplierGrid(GRD_LossMultiplier, LBL_OptionalColor, loss == 0 || loss == 1, loss == 0 ? "Cv" : "K");
}

// Checks a cell before it is accepted. The third column takes its name from the grid heading, so a
// message agrees with the Cv or K shown there. The cancel flag is raised on a bad entry and
// otherwise left as it came.
void ValveForm::OnMultiplierValidate(int row, int col, bool& cancel) {
  (void)row;
  const std::string text = CommonStrings::TrimBlanks(GRD_LossMultiplier.editText());
  const int loss = ValveWindows::Chosen(OPT_Loss);
  std::string label;
  if (col == 1) label = "Diameter";
  else if (col == 2) label = "Multiplier";
  else if (col == 3 && (loss == 0 || loss == 1)) label = GRD_LossMultiplier.textMatrix(0, 3);
  if (!Junction::CheckLossMultiplierEntry(text, label)) cancel = true;
}

void ValveForm::OnLocalMenu(int tool) {
  ui::HourglassGuard hourglass(backend().services());
  switch (tool) {
    case 1: Junction::PasteGridFromClipboard(GRD_LossMultiplier); break;
    case 2:
      GRD_LossMultiplier.clear();
      // Clearing the grid takes the headings with it, so they are set up again.
      SetupLossMultiplierGrid();
      break;
    case 3: Junction::ImportXYDataFile(GRD_LossMultiplier, 0); break;
    case 4: Junction::CopyGridToClipboard(GRD_LossMultiplier, false, false); break;
    default: break;
  }
}

// Runs the curve-fit window on this junction's data and redraws the curve when the user accepts.
void ValveForm::BTN_Constants_Click() {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  FlashCurveDataButton(false);
  CurveFitConfigurationForm fit(backend());
  fit.load();
  CurveFitOwner owner;
  owner.window = this;
  owner.FormJctObj = FormJctObj.get();
  // The address of the shared pointer is handed over, not the data, so the fit window can put a
  // new data set in its place.
  owner.TempRawDataObj = &TempRawDataObj;
  owner.LossOption = static_cast<std::int16_t>(ValveWindows::Chosen(OPT_Loss));
  fit.ShowJctData(owner);
  if (fit.Cancelled) {
    // After a cancel, an empty temporary set with no TempObjIndex carries nothing and is dropped;
    // a set with points is kept.
    if (TempRawDataObj && TempRawDataObj->NumDataPoints() == 0 && TempRawDataObj->TempObjIndex == 0) TempRawDataObj.reset();
  } else {
    fit.XferJctDataFromForm(owner);
    RefreshCurve();
  }
  fit.unload();
}

// Built afresh for each use, because it holds a plain pointer to the temporary data, which would
// go stale once TempRawDataObj is replaced or reset. Do not store the result.
Junction::LossCurvePage ValveForm::CurvePage() {
  return Junction::LossCurvePage{IMG_Equation, TXT_MaxAxisValue, GRA_Curve, BTN_UpdateGraph, GRD_Constants, false, TempRawDataObj.get()};
}

void ValveForm::RefreshCurve(int part) {
  Junction::LossCurvePage page = CurvePage();
  Junction::FillCurveFitConstantsGrid(page, *FormJctObj, part);
}

void ValveForm::FlashCurveDataButton(bool start) { CurveButtonFlash.Flash(start); }

// Puts a mark on the Transient and Optional tabs when they hold data, so the user need not open
// them to find out. Tabs are found by caption, and one that is not found is skipped.
void ValveForm::UpdateTabPictures() {
  const int transient = CommonControls::FindTabIndexByCaption(TAB_Specs, "Transient", false, true);
  if (transient >= 0) {
    const bool marked = Transient.Marked();
    Junction::MarkTab(TAB_Specs, transient, marked ? "jctwin-transient" : "");
  }
  const int optional = CommonControls::FindTabIndexByCaption(TAB_Specs, "Optional", false, true);
  if (optional >= 0) {
    // The Optional tab is marked for a design factor other than 1, the closed condition, a
    // restricted area above zero, or a first row of the open-percentage table with both cells
    // filled.
    const bool marked = !ui::EqualNoCase(ValveWindows::BoxText(TXT_DesignFactorJct), "1") ||
                        (OPT_SpecialCondition.exists(1) && OPT_SpecialCondition[1].value()) ||
                        ValveWindows::BoxNumber(TXT_RestrictedArea) > 0 ||
                        (!PctOpen.GRD_PctOpen.textMatrix(1, 1).empty() && !PctOpen.GRD_PctOpen.textMatrix(1, 2).empty());
    Junction::MarkTab(TAB_Specs, optional, marked ? "jctwin-optional" : "");
  }
}
