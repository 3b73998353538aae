// ScreenForm: the screen type, its open flow area and the loss kinds of a screen.
#include "windows/junctions/ScreenForm.h"

#include <cstddef>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/JunctionLossCurve.h"
#include "model/junctions/JunctionLosses.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/TextCompare.h"
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/LossModelPage.h"

namespace {

// Runs the window of a screen junction, which is either a standard screen, whose loss factor is
// computed, or a user-specified one, whose loss is entered. For a standard screen, changes to the
// type, flow area, unit or r/D lead to UpdateLossFromGeometry, which compares the screen with the
// adjoining pipes and fills the loss box. ShowKindData and XferKindData carry the screen's own
// fields from and to the model, while the base window handles the general loss data. Handlers test
// Loading to tell program changes from the user's, and a refused entry clears entriesValid_.
JctWindow::Frame ScreenFrame() {
  JctWindow::Frame f;
  f.name = "ScreenForm";
  f.caption = "Screen Specifications";
  f.jctType = 14;
  f.pages = {"  &Loss Model  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "};
  // The page numbers count from 0 in the list above, so they must be changed along with it if a
  // page is added or moved.
  f.optionalPage = 1;
  f.notesPage = 3;
  f.statusPage = 4;
  f.helpContext = 544;
  return f;
}

}  // namespace

ScreenForm::ScreenForm(ui::Backend& backend)
    : LossComponentWindow(backend, ScreenFrame(), {{1, "K &Factor (Constant)"}, {2, "K Factor (Variabl&e)"}, {3, "&Resistance Curve"}},
                          "Enter Cur&ve Data...") {
  BTN_ScaleMultiplier.setCaption("Ca&lculate Multipliers");
  LossModelPage::WireConstantsGrid(
      GRD_Constants, [this] { return CurvePage(); }, [this] { return FormJctObj.get(); },
      "Only real numbers are allowed for loss factors. Please enter a new loss factor.");
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  FRM_ScreenType.setLayout(Column({OPT_ScreenType[0], CMB_StandardTypeScreens, Row({LBL_R_D, TXT_R_D}), OPT_ScreenType[1]}));
  FRM_ScreenDimensions.setLayout(Column({Row({LBL_FlowArea, TXT_FlowArea, CMB_FlowAreaUnits}), Row({LBL_AreaRatioUpstreamHeader, LBL_AreaRatioUpstream})}));
  FRM_SpecialCondition.setVisible(false);
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits}, {LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame}});
  ArrangeWindow(elevation, LossPageLayout(Column({FRM_ScreenType, FRM_ScreenDimensions})), Column({}));
  // The list is filled before its Click handler is attached, so this first selection does not
  // trigger a loss calculation.
  FillStandardScreenList();
  OPT_ScreenType.Click = [this](int i) { OnScreenTypeClick(i); };
  CMB_StandardTypeScreens.Click = [this] {
    const int position = CMB_StandardTypeScreens.listIndex();
    if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
    // Position 1 is the one standard screen that needs a radius ratio, so the r/D box is open for
    // it alone.
    const bool round = position == 1;
    if (position >= 0) {
      CommonControls::SetTextBoxEnabled(TXT_R_D, round, !round, !round);
      LBL_R_D.setEnabled(round);
    }
    if (round) {
      // The old factor belongs to another screen, and a new one cannot be computed until r/D is
      // known, so the box is emptied.
      TXT_Loss.setText("");
      if (!Loading && TXT_R_D.enabled() && TXT_R_D.visible()) TXT_R_D.setFocus();
    } else if (position >= 0 && !Loading && !CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty()) {
      UpdateLossFromGeometry();
    }
    if (highlightOn_) RefreshHighlight();
  };
  TXT_FlowArea.LostFocus = [this] { OnFlowAreaLeft(); };
  // The same number in another unit is a different area, so both the ratio and the loss have to be
  // worked out again.
  CMB_FlowAreaUnits.Click = [this] {
    if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
    UpdateRatio();
    if (!Loading) UpdateLossFromGeometry();
  };
  TXT_R_D.LostFocus = [this] { OnRadiusRatioLeft(); };
  // The flow area is checked again whenever the window becomes active (after the curve-fit
  // window or another window closed over it).
  Activate = [this] {
    if (Loading || CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty()) return;
    bool failed = false;
    CommonControls::ValidateNumericEntry(TXT_FlowArea, "Flow Area", 0, CommonControls::kLimitExcluded, 0, CommonControls::kNoMaximum, failed);
  };
  GuardLossBox([this] { return !OPT_ScreenType[0].value(); },
               "Standard losses cannot be modified. To enter a custom loss coefficient select the Custom type screen.");
}

// The slot number is the junction type given in ScreenFrame.
CJctScreen& ScreenForm::Screen() const { return *FormJctObj->TypedSlot<CJctScreen>(14); }

// Loss kinds count from 1, so a stored value below that is read as 1, the constant K factor.
int ScreenForm::StoredLossKind() const { return Screen().LossType() < 1 ? 1 : Screen().LossType(); }
void ScreenForm::StoreLossKind(int kind) { Screen().SetLossType(static_cast<std::int16_t>(kind)); }

void ScreenForm::ShowKindData() {
  CJctScreen& s = Screen();
  Units::FillAreaUnitsList(CMB_FlowAreaUnits);
  // The flow area is shown only in its own unit.
  const bool found = JctForm::SelectListedUnit(CMB_FlowAreaUnits, s.FlowAreaUnits());
  // If the stored unit is not listed, some unit is still selected for new entries, but the area
  // stays blank rather than appear under a unit it was not stored in.
  if (!found && CMB_FlowAreaUnits.listIndex() < 0) CMB_FlowAreaUnits.setListIndex(0);
  TXT_FlowArea.setText(found ? CommonNumbers::NumberToText(s.FlowArea()) : std::string());
  UpdateRatio();
  TXT_R_D.setText("");
  CommonControls::ClearOptionButtons(OPT_ScreenType);
  // Types 0 to 3 are positions in the standard list, and other values mean a user-specified
  // screen. The button is set before the position because OnScreenTypeClick refills the list and
  // goes back to position 0.
  if (s.ScreenType >= 0 && s.ScreenType <= 3) {
    OPT_ScreenType[0].setValue(true);
    CMB_StandardTypeScreens.setListIndex(s.ScreenType);
  } else {
    OPT_ScreenType[1].setValue(true);
  }
  // A negative ratio means none was entered, so the box stays blank.
  if (s.ScreenType == 1 && s.R_D >= 0.0f) TXT_R_D.setText(CommonNumbers::NumberToText(s.R_D));
}

void ScreenForm::AfterShowData() {
  // A standard screen's stored area is held to its bounds as it is shown.
  if (OPT_ScreenType[0].value() && !CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty()) {
    bool failed = false;
    CommonControls::ValidateNumericEntry(TXT_FlowArea, "Flow Area", 0, CommonControls::kLimitExcluded, 0, CommonControls::kNoMaximum, failed);
  }
  UpdateLossFromGeometry();
}

void ScreenForm::FillStandardScreenList() {
  CMB_StandardTypeScreens.clear();
  // Items are added in type order, so a list position can be stored directly as the screen type.
  for (std::int16_t i = 0; i <= 3; ++i) CMB_StandardTypeScreens.addItem(CJctScreen::ScreenTypeName(i));
  CMB_StandardTypeScreens.setListIndex(0);
}

void ScreenForm::XferKindData() {
  CJctScreen& s = Screen();
  // A user-specified screen is stored as 4, just past the standard types. A standard screen with
  // nothing selected is stored as 0.
  s.ScreenType = OPT_ScreenType[1].value() ? 4 : static_cast<std::int16_t>(CMB_StandardTypeScreens.listIndex() < 0 ? 0 : CMB_StandardTypeScreens.listIndex());
  // The ratio is kept only for type 1. In other cases, or with a blank box, -1 marks it as not
  // given.
  s.R_D = s.ScreenType == 1 && !CommonStrings::TrimBlanks(TXT_R_D.text()).empty() ? BoxValue(TXT_R_D) : -1.0f;
  const bool given = !CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty();
  s.SetFlowAreaUnits(given ? CMB_FlowAreaUnits.text() : std::string("None"));
  s.SetFlowArea(given ? BoxValue(TXT_FlowArea) : 0.0f);
}

// Returns false only when the area check refuses the entry, which CheckFields relies on.
bool ScreenForm::OnFlowAreaLeft() {
  // Without an area a standard screen has a handbook loss of 0.
  if (CommonStrings::TrimBlanks(TXT_FlowArea.text()).empty()) {
    if (OPT_ScreenType[0].value()) {
      // The earlier state is restored rather than set to false, because this can run while a load
      // is already under way.
      const bool was = Loading;
      Loading = true;
      TXT_Loss.setText("0");
      Loading = was;
    }
    UpdateRatio();
    return true;
  }
  if (!CheckFlowAreaEntry(TXT_FlowArea, CMB_FlowAreaUnits, false, "screen", true, LBL_AreaRatioUpstream)) return false;
  // Needed besides the next call, which returns early for a user-specified screen without touching
  // the ratio.
  UpdateRatio();
  UpdateLossFromGeometry();
  return true;
}

void ScreenForm::CheckFields(bool& failed) {
  using CommonControls::kLimitAllowed;
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  CheckRestrictedArea(failed);
  CheckLossValue(failed, "", false);
  ValidateInitialPressureEntry(failed);
  CheckInitialTemperature(failed);
  CheckDesignFactor(failed);
  if (TXT_FlowArea.enabled()) {
    CheckNumber(TXT_FlowArea, "Flow Area", 0, kLimitExcluded, 0, kNoMaximum, failed);
    // The steps for leaving the box are repeated here, so the comparison with the pipe area is
    // also made when the window's fields are checked. They are skipped after an earlier failure.
    if (!failed && !OnFlowAreaLeft()) entriesValid_ = false;
  }
  // Tested only while the box is enabled, which is the case for the standard screen that takes
  // r/D. The upper limit of 0.5 is itself refused.
  if (TXT_R_D.enabled()) CheckNumber(TXT_R_D, "R/D Ratio", 0, kLimitAllowed, 0.5f, kLimitExcluded, failed);
  CheckUserBaseArea(failed);
}

void ScreenForm::AfterBaseAreaChange(bool kindChosen, bool unitsClick) {
  // Only leaving the user's area refreshes the screen's handbook loss.
  if (!kindChosen && !unitsClick) UpdateLossFromGeometry();
}

void ScreenForm::ApplyHighlight(bool on) {
  LossComponentWindow::ApplyHighlight(on);
  const bool standard = OPT_ScreenType[0].value();
  Paint(TXT_FlowArea, on, true, standard);
  // Only the round-edged perforated plate takes a radius ratio.
  Paint(TXT_R_D, on, true, standard && CMB_StandardTypeScreens.listIndex() == 1);
  PaintLabel(LBL_AreaRatioUpstream, on && standard && ui::EqualNoCase(LBL_AreaRatioUpstream.caption(), "Undefined"));
  PaintLabel(LBL_BaseArea, on && standard);
}

void ScreenForm::OnScreenTypeClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  if (index == 1) {
    // A user-specified screen has no dimensions of its own; its loss is given like any other.
    CommonControls::EnableContainerControls(*this, FRM_ScreenDimensions, false, true, true);
    CommonControls::SetTextBoxEnabled(TXT_R_D, false, true, true);
    LBL_R_D.setEnabled(false);
    // Variable K factors and resistance curves are open to user-specified screens only; the other
    // branch disables them again.
    for (int k : {2, 3}) OPT_Loss[k].setEnabled(true);
    CMB_StandardTypeScreens.setEnabled(false);
    CMB_StandardTypeScreens.clear();
  } else if (index == 0) {
    CommonControls::EnableContainerControls(*this, FRM_ScreenDimensions, true, true);
    for (int k : {2, 3}) OPT_Loss[k].setEnabled(false);
    TXT_Loss.setVisible(true);
    LBL_Loss.setVisible(true);
    // Removes a custom factor, so that it is not taken for the computed loss of a standard screen.
    TXT_Loss.setText("");
    CMB_StandardTypeScreens.setEnabled(true);
    FillStandardScreenList();
    // Kinds 2 and 3 have just been disabled, so the selection is moved to the constant K factor.
    OPT_Loss[1].setValue(true);
  }
  if (highlightOn_) RefreshHighlight();
}

void ScreenForm::AfterLossKindClick(int kind) {
  // Only a standard screen with a constant loss factor has dimensions.
  CommonControls::EnableContainerControls(*this, FRM_ScreenDimensions, kind == 1 && OPT_ScreenType[0].value(), true);
}

void ScreenForm::OnRadiusRatioLeft() {
  const std::string text = CommonStrings::TrimBlanks(TXT_R_D.text());
  if (text.empty()) {
    // A standard screen loses its computed factor along with the ratio it was based on.
    if (OPT_ScreenType[0].value()) TXT_Loss.setText("");
    return;
  }
  std::string message;
  float value = 0.0f;
  if (!CommonNumbers::IsNumericRegional(text)) {
    message = "Only real numbers are allowed for r/d values. Please enter a new r/d.";
  } else {
    value = CommonNumbers::ParseSingleValue(text);
    TXT_R_D.setText(CommonNumbers::NumberToText(value));
    if (value <= 0.0f) message = "Negative or zero r/d is not physically meaningful. Please enter a r/d that has a positive value.";
  }
  if (message.empty()) {
    UpdateLossFromGeometry();
    return;
  }
  COMMON::Beep();
  COMMON::ShowMessageBoxTitled(message, COMMON::kMsgExclamation, GLOBAL::AppTitle);
  // A negative ratio is offered again without its sign, so -0.2 becomes 0.2 for the user to
  // confirm. Zero or unreadable text leaves the box blank, since value is then 0.
  TXT_R_D.setText(value < 0.0f ? CommonNumbers::NumberToText(-value) : std::string());
  if (TXT_R_D.enabled() && TXT_R_D.visible()) {
    TXT_R_D.setFocus();
    TXT_R_D.selectAll();
  }
  // The entry still counts as refused, even if a corrected number was put in the box.
  entriesValid_ = false;
}

// Works out the handbook loss of a standard screen from areas in square feet. It leaves a
// user-specified screen alone, so an entered factor is not overwritten.
void ScreenForm::UpdateLossFromGeometry() {
  if (!OPT_ScreenType[0].value() || !FormJctObj) return;
  const float area = AreaSqFt(TXT_FlowArea, CMB_FlowAreaUnits, false);
  const float upstream = UpstreamPipeAreaSqFt();
  // An upstream area of 0 means there is nothing to compare with, so the check is skipped.
  // Otherwise a 2 sq ft screen on a 1.5 sq ft pipe is refused, while equal areas pass.
  if (upstream > 0.0f && upstream < area) {
    // The area may have outgrown the pipe through its unit, or since the pipe was resized.
    LBL_AreaRatioUpstream.setCaption("0.00000");
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled("Screen area cannot be larger than the upstream pipe area.", COMMON::kMsgExclamation, GLOBAL::AppTitle);
    if (!OPT_ScreenType[1].value()) {
      const bool was = Loading;
      // Loading is set while the boxes are emptied, so that handlers do not treat this as an entry
      // by the user.
      Loading = true;
      TXT_Loss.setText("");
      TXT_FlowArea.setText("");
      Loading = was;
    }
    entriesValid_ = false;
    return;
  }
  if (upstream > 0.0f) UpdateRatio();
  const int standard = CMB_StandardTypeScreens.listIndex();
  // A negative value stands for no result. It stays if an area or the selection is missing, or if
  // position 1 has no r/D.
  double k = -1.0;
  if (area > 0.0f && upstream > 0.0f && standard >= 0 && (standard != 1 || !CommonStrings::TrimBlanks(TXT_R_D.text()).empty())) {
    const float up = area / upstream;
    const std::int16_t downIndex = FormJctObj->GetDownstreamPipeIndex();
    const CPipe* down = downIndex > 0 && static_cast<std::size_t>(downIndex) < GLOBAL::PipeList.size()
                            ? GLOBAL::PipeList[static_cast<std::size_t>(downIndex)].get()
                            : nullptr;
    const float downArea = down ? static_cast<float>(down->Area(0)) : 0.0f;
    // Without a usable downstream pipe the upstream ratio serves for both sides. A screen of 0.5
    // sq ft in a 2 sq ft upstream pipe gives 0.25; a 1 sq ft downstream pipe gives 0.5, and no
    // downstream pipe gives 0.25 again.
    const float downRatio = downArea > 0.0f ? area / downArea : up;
    const int at = CMB_BaseAreaType.listIndex();
    const float base = Junction::GetBaseAreaRatio(*FormJctObj, at >= 0 ? CMB_BaseAreaType.itemData(at) : 0, BoxValue(TXT_UserBaseArea),
                                                  CMB_UserBaseAreaUnits.text());
    k = Junction::CalcScreenLossK(static_cast<std::int16_t>(standard), up, downRatio, BoxValue(TXT_R_D), base);
  }
  // A computed loss of 0 is a valid result and is shown, while a negative one leaves the box
  // blank.
  TXT_Loss.setText(k >= 0.0 ? CommonStrings::FormatNumberForDisplay(static_cast<float>(k), true) : std::string());
}

void ScreenForm::UpdateRatio() { ShowAreaRatio(LBL_AreaRatioUpstream, AreaSqFt(TXT_FlowArea, CMB_FlowAreaUnits, false)); }
