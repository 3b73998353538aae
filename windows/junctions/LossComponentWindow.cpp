// LossComponentWindow: construction, arrangement and the loss model page's handlers: the loss
// kind, the curve-data button and its flashing, the basis area and the table menu.
#include "windows/junctions/LossComponentWindow.h"

#include <cstddef>
#include <functional>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/COMPDATA_Prefs.h"
#include "common/units/Units.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/JunctionLossCurve.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/junctions/JunctionWindows.h"
#include "platform/ui/Services.h"
#include "platform/ui/TextCompare.h"
#include "windows/junctions/LossModelPage.h"

namespace {

// Turns the list of loss codes into captions indexed by code, so that an option's index is its
// loss code. Codes 1 and 3 give four captions, with 0 and 2 left empty for the constructor to
// unload. No kinds give an empty list, a repeated code keeps its last caption, and codes must not
// be negative because they are used as indices.
std::vector<std::string> KindCaptions(const LossComponentWindow::LossKinds& kinds) {
  int last = -1;
  for (const auto& k : kinds) last = k.first > last ? k.first : last;
  std::vector<std::string> captions(static_cast<std::size_t>(last + 1));
  for (const auto& k : kinds) captions[static_cast<std::size_t>(k.first)] = k.second;
  return captions;
}

}  // namespace

// The cost page is taken to be the one right after the Optional page, so with optionalPage 1 it is
// page 2. A frame has to list its pages in that order.
LossComponentWindow::LossComponentWindow(ui::Backend& backend, const Frame& frame, const LossKinds& kinds,
                                         const std::string& curveButtonCaption)
    : JctWindow(backend, frame),
      OPT_Loss(FRM_LossModel, "OPT_Loss", KindCaptions(kinds)),
      BTN_Constants(FRM_LossModel, "BTN_Constants", curveButtonCaption),
      FRM_RestrictedArea(TAB_Specs.page(frame.optionalPage), "FRM_RestrictedArea", "Re&stricted Flow Area"),
      TXT_RestrictedArea(FRM_RestrictedArea, "TXT_RestrictedArea"),
      CMB_RestrictedAreaUnits(FRM_RestrictedArea, "CMB_RestrictedAreaUnits"),
      Cost(TAB_Specs, frame.optionalPage + 1),
      optionalPage_(frame.optionalPage),
      curveButtonCaption_(curveButtonCaption) {
  // Codes the window does not offer (the screen's 0, the relief valve's 4) leave no option.
  std::vector<int> offered;
  for (const auto& k : kinds) offered.push_back(k.first);
  // Only the gaps are unloaded and the other options keep their indices. The rest of the class
  // relies on this when it reads an option's index as the loss code.
  for (int i : OPT_Loss.indices()) {
    bool keep = false;
    for (int o : offered) keep = keep || o == i;
    if (!keep) OPT_Loss.unload(i);
  }
  Cost.FRM_IncludeCost.setCaption("Optimization");
  Cost.LBL_CostsInfo.setCaption("Cost Information:");
  Cost.LST_CostsInfo.tabStops = {50};
  LBL_Undefined.setCaption("Undefined Items:");
  TIM_ButtonFlash.setInterval(250);
  // The timer rests until FlashConstantsButton starts it.
  TIM_ButtonFlash.setEnabled(false);
  // Each page change also brings the Optional page's marker up to date.
  TAB_Specs.Click = [this, paging = TAB_Specs.Click.fn](int previous) {
    // The handler that was set before this one is kept and runs first, if there was one.
    if (paging) paging(previous);
    SetOptionalTabIcon();
  };
  TIM_ButtonFlash.Tick = [this] { OnFlashTick(); };
  OPT_Loss.Click = [this](int i) { OnLossClick(i); };
  BTN_Constants.Click = [this] { BTN_Constants_Click(); };
  BTN_Constants.LostFocus = [this] { FlashConstantsButton(false); };
  CMB_BaseAreaType.Click = [this] { OnBaseAreaTypeClick(); };
  // In this file the first argument is true only after a change of the area kind and the second
  // only after a change of its unit. A newly typed value passes false for both.
  TXT_UserBaseArea.LostFocus = [this] { AfterBaseAreaChange(false, false); };
  CMB_UserBaseAreaUnits.Click = [this] {
    if (!Loading) AfterBaseAreaChange(false, true);
  };
  TXT_Loss.Change = [this] {
    if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  };
  // The graph's right end is the curve's as it is typed; the graph follows on Update Graph.
  TXT_MaxAxisValue.Change = [this] {
    if (!Loading) TakeMaxAxisValue();
    BTN_UpdateGraph.setEnabled(true);
  };
  // The button is enabled by a change of the axis value and disabled again once the graph has been
  // refreshed, so its state tells whether the graph is behind the entry.
  BTN_UpdateGraph.Click = [this] {
    FillCurveFitConstantsGrid(2);
    BTN_UpdateGraph.setEnabled(false);
  };
  // A double click goes through the button's handler and does nothing while there is no new axis
  // value to draw.
  GRA_Curve.DblClick = [this] {
    if (BTN_UpdateGraph.enabled()) BTN_UpdateGraph.Click();
  };
  // Diameter, multiplier and the loss value of the kind, with the row numbers in front.
  GRD_LossMultiplier.setCols(4);
  // One row is the heading, which leaves ten for data. Of the four columns, the first holds the
  // row numbers.
  GRD_LossMultiplier.setRows(11);
  GRD_LossMultiplier.setFixedCols(1);
  GRD_LossMultiplier.setFixedRows(1);
  LossModelPage::WireMultiplierGrid(GRD_LossMultiplier);
  GRD_LossMultiplier.ValidateEdit = [this](int r, int c, bool& cancel) { OnMultiplierValidate(r, c, cancel); };
  // The curve page and the junction are passed as functions, so the grid asks for them when it
  // needs them and not once at construction.
  LossModelPage::WireConstantsGrid(
      GRD_Constants, [this] { return CurvePage(); }, [this] { return FormJctObj.get(); },
      "Only real numbers are allowed for constants. Please enter a new constant.");
  BTN_ScaleMultiplier.Click = [this] { Junction::CalcLossMultipliersFromGrid(GRD_LossMultiplier, MultiplierBaseName()); };
  BTN_GetNominalID.Click = [this] { LossModelPage::GetNominalDiameter(*this, GRD_LossMultiplier, CMB_MultiplierDiameterUnits); };
  // The tool numbers are the ones OnTableTool tests, and the popup band below lists the same four.
  ABR_Local.addTool(1, "&Paste").description = "Paste clipboard contents into table";
  ABR_Local.addTool(2, "Clear All Data").description = "Clear all data in table";
  ABR_Local.addTool(3, "Import From File...");
  ABR_Local.addTool(4, "C&opy to Clipboard").description = "Copy table to clipboard";
  ABR_Local.setVisible(false);
  ABR_Local.addBand("Junction", ui::BandType::Popup).tools = {1, 2, 3, 4};
  ABR_Local.Click = [this](ui::Tool& tool) { OnTableTool(tool.id); };
  PIC_ButtonImage.picture = "dropdown";
  PIC_ButtonImage.move(0, 0, 180, 180);
  // The picture lies on top of the button, so a click on it is passed on to the button's handler.
  PIC_ButtonImage.Click = [this] { BTN_EditLossGrid.Click(); };
  BTN_EditLossGrid.Click = [this] {
    // The menu opens at the button's lower left corner. The explicit this-> is needed because the
    // constructor's parameter named backend hides the method.
    const ui::Point below = this->backend().services().clientToScreen(BTN_EditLossGrid, {0, BTN_EditLossGrid.height()});
    ABR_Local.popupMenu("Junction", below.x, below.y);
  };
  Load = [this] {
    // Loading is set before the first control is filled and cleared after the last step. The
    // handlers raised in between then arrange controls without storing data, moving the focus or
    // touching the custom list.
    Loading = true;
    LoadFormFromJct();
    TAB_Specs.setTab(0);
    Junction::SetupCurveGraph(GRA_Curve);
    GRA_Curve.drawGraph();
    Loading = false;
  };
}

LossComponentWindow::~LossComponentWindow() = default;

// Gives null when no junction is loaded, so callers can test the result.
CJctType* LossComponentWindow::Type() const { return FormJctObj ? FormJctObj->SpecificJunctionType() : nullptr; }

// The curve tabs take the remaining width on the right. Without withLossModel the left column
// leaves out the loss kinds and the loss value, and sideBySide then has no effect. With it,
// sideBySide puts them beside kindColumn instead of below it.
ui::Layout LossComponentWindow::LossPageLayout(ui::Layout kindColumn, bool withLossModel, bool sideBySide) {
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  GRD_LossMultiplier.move(0, 0, 3600, 1800);
  GRD_Constants.move(0, 0, 3600, 1800);
  std::vector<ui::Layout> options;
  ui::Layout lossOptions = Column({});
  // The column grows by one option per pass. Unloaded options are not among the indices and so
  // leave no gap.
  for (int i : OPT_Loss.indices()) lossOptions = Column({lossOptions, OPT_Loss[i]});
  FRM_LossModel.setLayout(Column({lossOptions, Row({BTN_Constants, Stretch()})}));
  FRM_BaseAreaType.setLayout(Column({CMB_BaseAreaType, Row({TXT_UserBaseArea, CMB_UserBaseAreaUnits})}));
  TAB_Curve.page(0).setLayout(Column({ui::Layout(GRD_LossMultiplier).grow(),
                                      Row({LBL_MultiplierDiameterUnits, CMB_MultiplierDiameterUnits, LBL_OptionalColor, Stretch()}),
                                      Row({BTN_EditLossGrid, PIC_ButtonImage, BTN_ScaleMultiplier, BTN_GetNominalID, Stretch()})}));
  TAB_Curve.page(1).setLayout(Column({ui::Layout(GRA_Curve).grow(), Row({LBL_MaxAxis, TXT_MaxAxisValue, BTN_UpdateGraph, Stretch()})}));
  TAB_Curve.page(2).setLayout(Row({ui::Layout(GRD_Constants).grow(), Column({IMG_Equation, Stretch()})}));
  ui::Layout left = !withLossModel ? Column({kindColumn, FRM_BaseAreaType, LBL_BaseArea, Stretch()})
                    : sideBySide
                        ? Column({Row({kindColumn, Column({FRM_LossModel, Row({LBL_Loss, TXT_Loss, Stretch()}), Stretch()})}), FRM_BaseAreaType,
                                  LBL_BaseArea, Stretch()})
                        : Column({kindColumn, FRM_LossModel, Row({LBL_Loss, TXT_Loss, Stretch()}), FRM_BaseAreaType, LBL_BaseArea, Stretch()});
  return Row({left, ui::Layout(TAB_Curve).grow()});
}

ui::Layout LossComponentWindow::OptionalPageLayout(ui::Layout extra) {
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  // Besides building the Optional page, whose layout is returned for the caller to set, this
  // method lays out the cost page behind it directly.
  FRM_RestrictedArea.setLayout(Row({TXT_RestrictedArea, CMB_RestrictedAreaUnits}));
  const ui::Layout common = CommonOptionalFrames();
  // The heat exchanger carries no constraint sets.
  TAB_Specs.page(optionalPage_ + 1).setLayout(Cost.Arrangement(JctType() != 15));
  return Row({common, Column({FRM_Design, FRM_RestrictedArea, FRM_SpecialCondition, extra, Stretch()})});
}

void LossComponentWindow::ArrangeWindow(ui::Layout elevation, ui::Layout lossPage, ui::Layout extraOptional) {
  using ui::lay::Column;
  TAB_Specs.page(0).setLayout(lossPage);
  TAB_Specs.page(optionalPage_).setLayout(OptionalPageLayout(extraOptional));
  setLayout(Column({HeaderLayout(elevation), ui::Layout(TAB_Specs).grow(), CommandRow()}));
}

// Returns the loss code of the chosen option, or -1 when none is chosen. Callers have to allow for
// -1.
int LossComponentWindow::ChosenLossKind() {
  for (int i : OPT_Loss.indices())
    if (OPT_Loss[i].value()) return i;
  return -1;
}

// The units of the user base area are missing here because they depend on the area kind.
// OnBaseAreaTypeClick fills them.
void LossComponentWindow::FillTypeLists() {
  Units::FillAreaUnitsList(CMB_RestrictedAreaUnits);
  Units::FillDiameterUnitsList(CMB_MultiplierDiameterUnits);
  Units::FillTemperatureUnitsList(CMB_InitialTemperatureUnits);
}

void LossComponentWindow::ShowOpeningCurvePage() {
  // A curve kind without multipliers opens on its graph. The bend keeps its page; the orifice,
  // general component and heat exchanger keep theirs when there are multipliers to show, the
  // others then show the multiplier table.
  const std::int16_t type = JctType();
  // If OpensOnGraph is false, type 12 stays on its current page while type 10 goes to page 0. If
  // it is true, both go to page 1.
  if (type == 6) return;
  if (OpensOnGraph(TAB_Curve)) TAB_Curve.setTab(1);
  else if (type != 12 && type != 20 && type != 15) TAB_Curve.setTab(0);
}

// Arranges the page for a loss kind and, unless Loading, also stores the kind in the junction. The
// curve fit type is set before the kind is stored and before the constants grid is filled.
void LossComponentWindow::OnLossClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  if (!Loading) SetCurveFitTypeForKind(index);
  // Kinds 0 and 1 take a single loss value; 2, 3 and 5 take a curve. Any other kind is stored, but
  // its controls are left to AfterLossKindClick.
  const bool value = index == 0 || index == 1;
  if (value) {
    if (!Loading) StoreLossKind(index);
    LossModelPage::ShowLossEntryControls(TAB_Curve, TXT_Loss, LBL_Loss, BTN_Constants, false);
    LBL_Loss.setCaption(ValueLabel(index));
    Junction::SetupLossMultiplierGrid(GRD_LossMultiplier, LBL_OptionalColor, true, ValueColumn(index));
    if (!Loading && TXT_Loss.visible() && TXT_Loss.enabled()) TXT_Loss.setFocus();
  } else if (index == 2 || index == 3 || index == 5) {
    if (!Loading) StoreLossKind(index);
    LossModelPage::ShowLossEntryControls(TAB_Curve, TXT_Loss, LBL_Loss, BTN_Constants, true);
    FillCurveFitConstantsGrid(0);
    Junction::SetupLossMultiplierGrid(GRD_LossMultiplier, LBL_OptionalColor, false, std::string());
    // Focus and flashing lead the user to the curve data, which a curve kind still needs. They are
    // left out when the button is hidden or disabled.
    if (!Loading && BTN_Constants.visible() && BTN_Constants.enabled()) {
      BTN_Constants.setFocus();
      FlashConstantsButton(true);
    }
  } else if (!Loading) {
    StoreLossKind(index);
  }
  AfterLossKindClick(index);
  // The kind decides which boxes are in use, so a highlight that is on has to be painted again.
  if (highlightOn_) RefreshHighlight();
}

void LossComponentWindow::FlashConstantsButton(bool start) {
  // A preference of 0 flashes turns the feature off, and the timer is then never started here.
  if (COMPDATA::GeneralPrefs.NumFlashes == 0) return;
  flashCount_ = 0;
  // A start request that arrives while the timer is running ends the flashing, just as a stop
  // request does.
  if (!start || TIM_ButtonFlash.enabled()) {
    TIM_ButtonFlash.setEnabled(false);
    RestFlashingButtons();
    return;
  }
  TIM_ButtonFlash.setInterval(250);
  TIM_ButtonFlash.setEnabled(true);
}

// The button's colour serves as the state: a tick at rest counts a flash and colours the button,
// the next puts it back. With NumFlashes 3, ticks 1, 3 and 5 colour it, and tick 6 finds the count
// at 3, stops the timer and restores the button.
void LossComponentWindow::OnFlashTick() {
  ui::CommandButton& button = FlashingButton();
  // Such a tick is passed over without being counted, so the flashing goes on once the button can
  // be seen and used again.
  if (Loading || !button.visible() || !button.enabled()) return;
  if (flashCount_ >= COMPDATA::GeneralPrefs.NumFlashes) {
    flashCount_ = 0;
    TIM_ButtonFlash.setEnabled(false);
    RestFlashingButtons();
    return;
  }
  // A light yellow flash between rests in the button face colour.
  constexpr ui::Color kFlashColor = 0xC0FFFF;
  if (button.backColor() == ui::kButtonFace) {
    ++flashCount_;
    button.setBackColor(kFlashColor);
  } else {
    button.setBackColor(ui::kButtonFace);
  }
}

void LossComponentWindow::SetOptionalTabIcon() {
  // The page is looked up by its caption because its position differs between windows. A window
  // without such a page is left alone.
  const int page = CommonControls::FindTabIndexByCaption(TAB_Specs, "Optional", false, true);
  if (page < 0) return;
  bool set = CommonStrings::TrimBlanks(TXT_DesignFactorJct.text()) != "1";
  // Conditions in a hidden frame do not count, and neither does index 0, which stands for no
  // condition.
  if (OPT_SpecialCondition.count() > 0 && FRM_SpecialCondition.visible())
    for (int i : OPT_SpecialCondition.indices()) set = set || (i > 0 && OPT_SpecialCondition[i].value());
  Junction::MarkTab(TAB_Specs, page, set ? "jctwin-optional" : "");
}

void LossComponentWindow::ShowCurveFitWindow(CurveFitConfigurationForm& curves, CurveFitOwner& owner) { curves.ShowJctData(owner); }

// Opens the curve fit window on this window's data and takes the result over only if it was not
// cancelled. The owner record passes the address of TempRawDataObj, so the data set itself can be
// exchanged through it.
void LossComponentWindow::BTN_Constants_Click() {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  FlashConstantsButton(false);
  CurveFitOwner owner;
  owner.window = this;
  owner.FormJctObj = FormJctObj.get();
  owner.TempRawDataObj = &TempRawDataObj;
  owner.LossOption = static_cast<std::int16_t>(ChosenLossKind());
  CurveFitConfigurationForm curves(backend());
  curves.load();
  ShowCurveFitWindow(curves, owner);
  if (curves.Cancelled) {
    curves.unload();
    // A cancelled visit may leave a data set with no points and index 0. It is dropped so that it
    // does not pass for real data, while a set with points is kept.
    if (TempRawDataObj && TempRawDataObj->TempObjIndex == 0 && TempRawDataObj->NumDataPoints() == 0) TempRawDataObj.reset();
    return;
  }
  // The transfer comes before unload() because it reads the window's contents. The constants grid
  // is then filled from the data just taken over.
  curves.XferJctDataFromForm(owner);
  FillCurveFitConstantsGrid(0);
  curves.unload();
  RefreshHighlight();
}

void LossComponentWindow::OnBaseAreaTypeClick() {
  const int at = CMB_BaseAreaType.listIndex();
  // No selection counts as kind 0. Kind 2 is an area and kind 3 a diameter entered by the user;
  // the others need no entry, so the box and its unit list are disabled.
  const std::int32_t kind = at >= 0 ? CMB_BaseAreaType.itemData(at) : 0;
  const bool user = kind == 2 || kind == 3;
  CommonControls::SetTextBoxEnabled(TXT_UserBaseArea, user, true, !user);
  CMB_UserBaseAreaUnits.setEnabled(user);
  if (user) {
    // The list of the kind, with its preferred unit chosen.
    if (kind == 2) Units::FillAreaUnitsList(CMB_UserBaseAreaUnits);
    else Units::FillDiameterUnitsList(CMB_UserBaseAreaUnits);
    if (CMB_UserBaseAreaUnits.listCount() > 0 && CMB_UserBaseAreaUnits.listIndex() < 0) CMB_UserBaseAreaUnits.setListIndex(0);
    // A user area starts from the component's own flow area.
    ui::TextBox* flowArea = FlowAreaBox();
    ui::ComboBox* flowUnits = FlowAreaUnitsBox();
    // This applies to kind 2 only, because a flow area cannot stand in for a diameter. An empty
    // flow area leaves the entry as it was.
    if (kind == 2 && flowArea && flowUnits && !CommonStrings::TrimBlanks(flowArea->text()).empty()) {
      TXT_UserBaseArea.setText(flowArea->text());
      // The unit is carried over by position, which relies on both lists having the same order. A
      // position beyond the end of the target list is ignored.
      if (flowUnits->listIndex() >= 0 && flowUnits->listIndex() < CMB_UserBaseAreaUnits.listCount())
        CMB_UserBaseAreaUnits.setListIndex(flowUnits->listIndex());
    }
    // The venturi moves no focus for a user area.
    if (!Loading && TXT_UserBaseArea.visible() && !(kind == 2 && JctType() == 13)) TXT_UserBaseArea.setFocus();
  } else {
    CMB_UserBaseAreaUnits.clear();
  }
  Junction::ShowBaseAreaLabel(LBL_BaseArea, *FormJctObj, kind);
  // Runs after the box, units and label have been set for the new kind, so that it meets them in
  // their final state.
  AfterBaseAreaChange(true, false);
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  if (highlightOn_) RefreshHighlight();
}

// Lets the loss box be edited only while guardOpen returns true, and otherwise beeps and shows the
// message. Both arguments are captured by value because the handlers outlive this call.
void LossComponentWindow::GuardLossBox(std::function<bool()> guardOpen, std::string message) {
  const auto refuse = [message] {
    COMMON::Beep();
    COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
  };
  TXT_Loss.KeyPress = [guardOpen, refuse](int& ascii) {
    if (guardOpen()) return;
    refuse();
    // Setting the character to 0 swallows it, so the box keeps its text.
    ascii = 0;
  };
  TXT_Loss.KeyDown = [this, guardOpen, refuse](int& key, int) {
    if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
    // Delete and Insert produce no character and would slip past KeyPress, so they are stopped
    // here. Other keys go through and are judged there.
    if (guardOpen() || (key != ui::Key::Delete && key != ui::Key::Insert)) return;
    refuse();
    key = 0;
  };
}

// Copies the component's first raw data set by writing it out as text and parsing that into a new
// object. The window then has its own set, and changing it does not change the component. A
// component without raw data leaves the present set untouched.
void LossComponentWindow::TakeComponentRawData(const CCustomJct& component) {
  if (!component.IsThereRawData(1)) return;
  TempRawDataObj = std::make_shared<CRawDataSet>();
  std::int32_t position = 1;
  // The data record is read behind its key.
  TempRawDataObj->ParseDataSetData("None" + component.RawDataSet(1)->BuildDataSetData(false), position, true);
  // The copy belongs to no stored record or file, so the key and both file names, the junction's
  // and the window's, are set to "None".
  TempRawDataObj->RefKey = "None";
  FormJctObj->RawDataFileName = "None";
  RawDataFileName = "None";
}

void LossComponentWindow::OnTableTool(int tool) {
  // The hourglass stays until the method returns, whichever tool was chosen.
  ui::HourglassGuard hourglass(backend().services());
  if (tool == 1) Junction::PasteGridFromClipboard(GRD_LossMultiplier);
  else if (tool == 2) {
    // Both loops start at 1 to spare the heading row and the row numbers.
    for (int r = 1; r < GRD_LossMultiplier.rows(); ++r)
      for (int c = 1; c < GRD_LossMultiplier.cols(); ++c) GRD_LossMultiplier.setTextMatrix(r, c, "");
    // The emptied table is laid out again for the loss kind chosen.
    const int kind = ChosenLossKind();
    // With no kind chosen, the table is laid out as for kind 1, a single loss value.
    Junction::SetupLossMultiplierGrid(GRD_LossMultiplier, LBL_OptionalColor, kind < 0 || kind == 0 || kind == 1, ValueColumn(kind < 0 ? 1 : kind));
  } else if (tool == 3) Junction::ImportXYDataFile(GRD_LossMultiplier, 0);
  else if (tool == 4) Junction::CopyGridToClipboard(GRD_LossMultiplier, false, false);
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
}
