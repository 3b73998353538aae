// AreaChangeForm: the area change window, its page, what it shows and stores and its checks.
#include "windows/junctions/AreaChangeForm.h"

#include <algorithm>
#include <cstdlib>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLossCurve.h"
#include "model/junctions/JunctionLosses.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/pipes/CPipe.h"
#include "windows/junctions/FittingPictures.h"

namespace {

// Fills the area change window from a junction, works out its loss factor and stores the boxes
// back. ShowAreaRatio compares the areas of the two connected pipes and leaves its result in
// direction_ and in the ratio label. CalcStandardLoss reads both from there, so the ratio has to
// be shown before a loss is calculated. UpdateLossField puts the K into TXT_Loss, and
// XferDataFromForm stores whatever that box holds. The click handlers run both for the user and
// while data is loaded; Loading keeps focus moves and database matching out of the second case.
JctWindow::Frame AreaChangeFrame() {
  JctWindow::Frame f;
  f.name = "AreaChangeForm";
  f.caption = "Area Change Specifications";
  f.jctType = 5;
  f.pages = {"  Area Change Mode&l  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "};
  // Page numbers count from 0 in the order of the names above. The constructor lays out pages 0 to
  // 2 by the same numbers, so a page inserted here shifts those too.
  f.optionalPage = 1;
  f.notesPage = 3;
  f.statusPage = 4;
  f.helpContext = 503;
  // Only the common transfer writes its steps to the trace log.
  f.traceSteps = false;
  f.traceOk = false;
  return f;
}

// Pi / 4, which turns a squared diameter into a circle's area.
constexpr double kQuarterPi = 0.785398163397448;

// Pipe entries carry a sign besides the number, so the lookup takes the absolute value. Number 0,
// an index of 0 or below and an index past the list all give null, which callers must test.
const CPipe* PipeByNumber(int number) {
  const std::int16_t index = number != 0 ? WORKMOD::GetPipeIndex(std::abs(number)) : 0;
  return index > 0 && static_cast<std::size_t>(index) < GLOBAL::PipeList.size() ? GLOBAL::PipeList[static_cast<std::size_t>(index)].get()
                                                                                : nullptr;
}

}  // namespace

AreaChangeForm::AreaChangeForm(ui::Backend& backend) : JctWindow(backend, AreaChangeFrame()) {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Stretch;
  LBL_DesignFactor.setCaption("Junction &Friction Loss:");
  LBL_InitialTemperature.setCaption("I&nitial Temperature:");
  Cost.BTN_SetJctCost.setCaption("Cost Applicatio&n...");
  FRM_SpecialCondition.setVisible(false);
  FittingPictures::Register();
  // Gives the control a conical contraction picture from the start; it stays hidden until
  // ShowTransitionImage has a picture to show.
  IMG_Transition.picture = FittingPictures::TransitionPictureName(0, 2);
  IMG_Transition.setVisible(false);
  FRM_Type.setLayout(Column({OPT_Type[0], OPT_Type[1], OPT_Type[2]}));
  FRM_Angle.setLayout(Row({TXT_Angle, LBL_Degree}));
  FRM_BaseAreaType.setLayout(Column({CMB_BaseAreaType, Row({TXT_UserBaseArea, CMB_UserBaseAreaUnits})}));
  TAB_Specs.page(0).setLayout(Row({Column({FRM_Type, FRM_Angle, Row({LBL_Loss, TXT_Loss, Stretch()}), Stretch()}),
                                   Column({Row({LBL_AreaRatioHeader, LBL_AreaRatio}), LBL_Image, IMG_Transition, FRM_BaseAreaType, LBL_BaseArea, Stretch()})}));
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(1).setLayout(Row({Column({common, Stretch()}), Column({FRM_Design, Stretch()})}));
  TAB_Specs.page(2).setLayout(Cost.Arrangement());
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits},
                                     {LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame}});
  setLayout(Column({HeaderLayout(elevation), ui::Layout(TAB_Specs).grow(), CommandRow()}));

  Load = [this] {
    LoadFormFromJct();
    TAB_Specs.setTab(0);
  };
  OPT_Type.Click = [this](int i) { OnTypeClick(i); };
  CMB_BaseAreaType.Click = [this] { OnBaseAreaTypeClick(); };
  // The typed basis area scales K, so a new one needs a new K.
  TXT_UserBaseArea.LostFocus = [this] { UpdateLossField(); };
  TXT_Angle.Change = [this] {
    // An emptied angle takes its K away at once. A changed angle waits until the box loses the
    // focus, when its range is checked before K is calculated.
    if (JctForm::Text(TXT_Angle).empty()) TXT_Loss.setText("");
  };
  TXT_Angle.LostFocus = [this] {
    bool failed = false;
    CheckAngle(failed);
  };
  // The standard kinds compute their K: it cannot be typed, deleted or pasted over.
  TXT_Loss.KeyDown = [this](int& key, int) {
    // Other keys pass here, so the arrow keys still move through a K that cannot be edited.
    // Setting key to 0 swallows the refused ones.
    if (key != ui::Key::Delete && key != ui::Key::Insert) return;
    if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
    if (RefuseLossKey()) key = 0;
  };
  TXT_Loss.KeyPress = [this](int& key) {
    if (key == 0) return;
    if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
    if (RefuseLossKey()) key = 0;
  };
  // The capture copies the handler already on the tab before this assignment replaces it. Without
  // the call to the copy, the window's own work on a tab change would be lost.
  TAB_Specs.Click = [this, frameClick = TAB_Specs.Click](int previous) {
    frameClick(previous);
    Junction::MarkTab(TAB_Specs, 1, JctForm::Text(TXT_DesignFactorJct) != "1" ? "jctwin-optional" : "");
  };
}

// Returns true when the key has to be dropped. Only the user-specified kind, option 2, lets its K
// be typed.
bool AreaChangeForm::RefuseLossKey() {
  if (OPT_Type[2].value()) return false;
  COMMON::Beep();
  COMMON::ShowMessageBox("Standard type area change losses cannot be modified. To enter a custom loss coefficient select the User "
                         "Specified type area change.",
                         COMMON::kMsgExclamation);
  return true;
}

// The slot number is the jctType given in AreaChangeFrame. FormJctObj must be set before this is
// called.
CJctAreaChange& AreaChangeForm::AreaChange() const { return *FormJctObj->TypedSlot<CJctAreaChange>(5); }

void AreaChangeForm::FillTypeLists() {
  Units::FillTemperatureUnitsList(CMB_InitialTemperatureUnits);
  // ShowDataOnForm looks up the stored basis type in this list by item data, so the list has to be
  // filled first.
  Junction::FillBaseAreaTypeCombo(CMB_BaseAreaType, 0, false);
}

// Entries count from 1. The result 0 stands for "no area": no such entry, no pipe, a geometry
// other than 0 or 3, or a diameter without a unit. An inside diameter of 0.5 ft gives 0.7854 *
// 0.25 = 0.196 square feet.
double AreaChangeForm::PipeAreaOfEntry(int entry) const {
  const CJctCommon& j = *FormJctObj;
  if (entry > j.NumberOfPipes()) return 0.0;
  const CPipe* pipe = PipeByNumber(j.PipeNumber(static_cast<std::int16_t>(entry)));
  if (!pipe || (pipe->Geometry() != 0 && pipe->Geometry() != 3) || !CommonStrings::IsTextSpecified(pipe->IDUnits())) return 0.0;
  const double id = pipe->IDFeet(0);
  return kQuarterPi * id * id;
}

void AreaChangeForm::ShowAreaRatio() {
  const CJctCommon& j = *FormJctObj;
  const auto texts = Junction::ConnectedPipeTexts(j);
  LBL_ConnectedPipe[0].setCaption(texts.first);
  LBL_ConnectedPipe[1].setCaption(texts.second);
  const int e1 = j.NumberOfPipes() >= 1 ? j.PipeNumber(1) : 0;
  const int e2 = j.NumberOfPipes() >= 2 ? j.PipeNumber(2) : 0;
  // Only circular pipes have standard area changes.
  for (int e : {e1, e2}) {
    const CPipe* pipe = PipeByNumber(e);
    if (pipe && (pipe->Geometry() == 1 || pipe->Geometry() == 2 || pipe->Geometry() == 4)) {
      if (!OPT_Type[2].value()) JctForm::Choose(OPT_Type, 2);
      // ShowDataOnForm tests these two buttons to decide whether a stored standard kind can be
      // calculated at all.
      OPT_Type[0].setEnabled(false);
      OPT_Type[1].setEnabled(false);
    }
  }
  ShowBaseArea();
  const double a1 = e1 != 0 ? PipeAreaOfEntry(1) : 0.0, a2 = e2 != 0 ? PipeAreaOfEntry(2) : 0.0;
  if (a1 <= 0 || a2 <= 0) {
    LBL_AreaRatioHeader.setCaption("Area ratio (A1/A2):");
    // UpdateLossField compares the caption with this exact word, so both places must change
    // together.
    LBL_AreaRatio.setCaption("Undefined");
    IMG_Transition.setVisible(false);
    return;
  }
  // A positive entry marks the side the comparison starts from. With entries 4 and -7 and areas
  // 0.2 and 0.05, the first test holds and the result is 2, a contraction. With -4 and 7 neither
  // test holds and it is 1, an expansion. Equal areas also give 1, with a ratio of 1.0.
  direction_ = (e1 > 0 && a1 > a2) || (e2 > 0 && a1 < a2) ? 2 : 1;
  LBL_AreaRatioHeader.setCaption(direction_ == 2 ? "Area ratio (A2/A1):" : "Area ratio (A1/A2):");
  // Smaller over larger keeps the ratio above 0 and at most 1, whichever way the change goes; the
  // header names the order used.
  const double ratio = std::min(a1, a2) / std::max(a1, a2);
  // CalcStandardLoss parses this caption, so it works with the ratio as rounded here: 1/3 enters
  // the correlations as 0.3333.
  LBL_AreaRatio.setCaption(ratio == 1.0 ? "1.0" : CommonNumbers::FormatPattern(ratio, "0.0###"));
  ShowTransition();
}

void AreaChangeForm::ShowTransition() {
  if (direction_ == 1) LBL_Image.setCaption("Expansion");
  else if (direction_ == 2) LBL_Image.setCaption("Contraction");
  ShowTransitionImage();
}

void AreaChangeForm::ShowTransitionImage() {
  // The user-specified kind shares the picture of the abrupt one. An empty name hides the image.
  const std::string picture = FittingPictures::TransitionPictureName(OPT_Type[0].value() ? 0 : 1, direction_);
  if (!picture.empty()) IMG_Transition.setPicture(picture);
  IMG_Transition.setVisible(!picture.empty());
}

void AreaChangeForm::ShowBaseArea() {
  // With nothing selected, a negative item data becomes type 0.
  Junction::ShowBaseAreaLabel(LBL_BaseArea, *FormJctObj, std::max(0, CommonControls::GetComboSelectedItemData(CMB_BaseAreaType)));
}

// Finds the K of the chosen standard kind from the shown ratio and, for a conical change, the
// angle; then moves it to the basis area. The user-specified kind matches neither branch and gives
// 0.
float AreaChangeForm::CalcStandardLoss() {
  const float angle = JctForm::Number(TXT_Angle);
  const float ratio = CommonNumbers::ParseSingleValue(LBL_AreaRatio.caption());
  // Without a known direction (no model junction, or pipes without sizes) there is no standard K.
  float k = 0.0f;
  const bool contraction = direction_ == 2, expansion = direction_ == 1;
  if (OPT_Type[0].value()) {
    if (contraction) k = Junction::CalcConicalContractionK(ratio, angle);
    else if (expansion) k = Junction::CalcConicalExpansionK(ratio, angle);
  } else if (OPT_Type[1].value()) {
    if (contraction) k = Junction::CalcSuddenContractionK(ratio);
    else if (expansion) k = Junction::CalcSuddenExpansionK(ratio);
  }
  // K refers to the basis area: the correlation's K on the first pipe's area times (base / first)^2.
  const double first = PipeAreaOfEntry(1);
  // Code 0 keeps the first pipe's area, which makes the scale 1.
  double base = first;
  const int code = CMB_BaseAreaType.listIndex() >= 0 ? CMB_BaseAreaType.itemData(CMB_BaseAreaType.listIndex()) : 0;
  if (code == 1) base = PipeAreaOfEntry(2);
  else if (code == 2) base = JctForm::Number(TXT_UserBaseArea) * Units::AreaToSqFeetFactor(CMB_UserBaseAreaUnits.text());
  else if (code == 3) {
    const double d = JctForm::Number(TXT_UserBaseArea) * Units::LengthToFeetFactor(CMB_UserBaseAreaUnits.text());
    // Code 3 holds a diameter: 6 inches become 0.5 ft and so 0.196 square feet.
    base = kQuarterPi * d * d;
  }
  // The same loss on a smaller area means a higher velocity and a smaller K. With K 0.5, a first
  // area of 0.2 and a base of 0.1, the scale is 0.5 and K becomes 0.125. A missing area leaves K
  // unscaled and avoids a division by zero.
  const double scale = first > 0 && base > 0 ? base / first : 1.0;
  return static_cast<float>(k * scale * scale);
}

// Starts from -1 for "no K", which empties the box; a K of 0 is a real result and is shown. The
// user-specified kind has its angle cleared by OnTypeClick, so it reaches the second branch, where
// the typed K is only reformatted.
void AreaChangeForm::UpdateLossField() {
  float value = -1.0f;
  if (LBL_AreaRatio.caption() != "Undefined" && (!JctForm::Text(TXT_Angle).empty() || OPT_Type[1].value())) value = CalcStandardLoss();
  else if (OPT_Type[2].value() && !JctForm::Text(TXT_Loss).empty()) value = JctForm::Number(TXT_Loss);
  TXT_Loss.setText(value >= 0 ? CommonStrings::FormatNumberForDisplay(value, true) : std::string());
}

void AreaChangeForm::OnTypeClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  ShowTransition();
  const bool conical = index == 0;
  FRM_Angle.setEnabled(conical);
  CommonControls::SetTextBoxEnabled(TXT_Angle, conical);
  // Angle and K belong to the kind left behind, so both go before anything is calculated for the
  // new one.
  TXT_Angle.setText("");
  TXT_Loss.setText("");
  if (!Loading) {
    ui::TextBox& focus = conical ? TXT_Angle : TXT_Loss;
    if (focus.visible() && focus.enabled()) focus.setFocus();
  }
  // An abrupt change needs no angle and gets its K at once; a conical one waits for its angle.
  if (index == 1) UpdateLossField();
  RefreshHighlight();
}

void AreaChangeForm::OnBaseAreaTypeClick() {
  const int code = CMB_BaseAreaType.listIndex() >= 0 ? CMB_BaseAreaType.itemData(CMB_BaseAreaType.listIndex()) : -1;
  const bool user = code == 2 || code == 3;
  // Areas and diameters take different unit lists, so the old units and the number typed in them
  // are dropped together.
  CMB_UserBaseAreaUnits.clear();
  TXT_UserBaseArea.setText("");
  CMB_UserBaseAreaUnits.setEnabled(user);
  CommonControls::SetTextBoxEnabled(TXT_UserBaseArea, user, true);
  if (code == 2) Units::FillAreaUnitsList(CMB_UserBaseAreaUnits);
  else if (code == 3) Units::FillDiameterUnitsList(CMB_UserBaseAreaUnits);
  if (user && !Loading && TXT_UserBaseArea.visible()) TXT_UserBaseArea.setFocus();
  ShowBaseArea();
  UpdateLossField();
  RefreshHighlight();
}

void AreaChangeForm::ShowDataOnForm() {
  CJctCommon& j = *FormJctObj;
  CJctAreaChange& a = AreaChange();
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  // The first pass sets the ratio and direction that UpdateLossField needs below, and disables the
  // standard kinds when a pipe is not circular.
  if (CurrentJctIndex > 0) ShowAreaRatio();
  TXT_Angle.setText("");
  TXT_Loss.setText("");
  JctForm::Choose(OPT_Type, a.ACType);
  if ((a.ACType == 0 || a.ACType == 1) && OPT_Type[0].enabled() && OPT_Type[1].enabled()) {
    // A negative angle means none was stored.
    if (a.Angle >= 0) TXT_Angle.setText(CommonNumbers::FormatPattern(a.Angle, "###.###"));
    UpdateLossField();
  } else if (a.LossValueUser() >= 0) {
    TXT_Loss.setText(CommonNumbers::NumberToText(a.LossValueUser()));
  }
  // Choose may have put back a stored standard kind that the pipes do not allow; this second pass
  // returns it to user-specified and matches the picture to the final kind.
  if (CurrentJctIndex > 0) ShowAreaRatio();
  const int at = CommonControls::FindComboIndexByItemData(CMB_BaseAreaType, a.BaseAreaType());
  CMB_BaseAreaType.setListIndex(at >= 0 ? at : 0);
  // The handler empties the basis box and fills the units list, so it must run before the stored
  // value and unit are shown.
  OnBaseAreaTypeClick();
  if ((a.BaseAreaType() == 2 || a.BaseAreaType() == 3) && JctForm::ShowWithUnit(TXT_UserBaseArea, CMB_UserBaseAreaUnits, a.BaseAreaValue(), a.BaseAreaUnits()))
    UpdateLossField();
  Cost.Show(j);
  InitJctWindowCommon();
  Junction::MarkTab(TAB_Specs, 1, JctForm::Text(TXT_DesignFactorJct) != "1" ? "jctwin-optional" : "");
}

void AreaChangeForm::XferDataFromForm() {
  TransferCommonJctWindowData();
  CJctAreaChange& a = AreaChange();
  // A calculated K is stored through the same setter as a typed one, as the box shows it; -1
  // stands for an empty box.
  a.SetLossValueUser(JctForm::Text(TXT_Loss).empty() ? -1.0f : JctForm::Number(TXT_Loss));
  a.Transition = static_cast<std::int16_t>(direction_);
  a.ACType = static_cast<std::int16_t>(std::max(0, JctForm::Chosen(OPT_Type)));
  // Only a conical change keeps an angle; the other kinds store -1, which ShowDataOnForm reads as
  // none.
  a.Angle = a.ACType == 0 && !JctForm::Text(TXT_Angle).empty() ? JctForm::Number(TXT_Angle) : -1.0f;
  const int code = CMB_BaseAreaType.listIndex() >= 0 ? std::max(0, CMB_BaseAreaType.itemData(CMB_BaseAreaType.listIndex())) : 0;
  a.SetBaseAreaType(code);
  if (code == 2 || code == 3) {
    a.SetBaseAreaValue(JctForm::Number(TXT_UserBaseArea));
    a.SetBaseAreaUnits(CMB_UserBaseAreaUnits.text());
  } else {
    // Types without a typed basis get 0 and "None", so no value from an earlier type stays behind.
    a.SetBaseAreaValue(0.0f);
    a.SetBaseAreaUnits("None");
  }
  Cost.Store(*FormJctObj);
}

void AreaChangeForm::CheckAngle(bool& failed) {
  // Has its own flag because failed may already be true from an earlier check; K is renewed on the
  // result of this check alone. The caller's flag is set but never cleared here. Both 0 and 180
  // degrees are accepted.
  bool angleFailed = false;
  CommonControls::ValidateNumericEntry(TXT_Angle, "Area Change Angle", 0, CommonControls::kLimitAllowed, 180, CommonControls::kLimitAllowed,
                                       angleFailed, false);
  if (angleFailed) failed = true;
  else UpdateLossField();
}

bool AreaChangeForm::CheckFormData() {
  using CommonControls::kLimitAllowed;
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  bool failed = false;
  if (CurrentJctIndex > 0) {
    // An emptied number box gets the junction's present number back instead of failing.
    if (JctForm::Text(TXT_JctNumber).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  if (TXT_Angle.enabled()) CheckAngle(failed);
  ValidateInitialPressureEntry(failed);
  ValidateInitialTemperatureEntry(failed);
  // A K of 0 is allowed, while a design factor of 0 is refused, as is a basis area or diameter of
  // 0.
  CommonControls::ValidateNumericEntry(TXT_Loss, "Loss Factor", 0, kLimitAllowed, 0, kNoMaximum, failed, false);
  CommonControls::ValidateNumericEntry(TXT_DesignFactorJct, "Design Factor", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  // The box is enabled only for the typed basis types, codes 2 and 3, so the others are not
  // checked.
  if (TXT_UserBaseArea.enabled())
    CommonControls::ValidateNumericEntry(TXT_UserBaseArea, "Base Area/Diameter", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  return !failed;
}

void AreaChangeForm::ApplyHighlight(bool on) {
  Paint(TXT_Angle, on, OPT_Type[0].value());
  Paint(TXT_Loss, on, OPT_Type[2].value());
  // The standard kinds calculate K from the ratio, so a caption that reads as 0 is marked as
  // lacking; a user-specified K does not need it.
  const bool markRatio = on && !OPT_Type[2].value() && CommonNumbers::ParseSingleValue(LBL_AreaRatio.caption()) == 0;
  LBL_AreaRatio.setBackColor(markRatio ? Junction::GetHighlightColor() : ui::kButtonFace);
  LBL_BaseArea.setBackColor(on && !OPT_Type[2].value() ? Junction::GetHighlightColor() : ui::kButtonFace);
  const int code = CMB_BaseAreaType.listIndex() >= 0 ? CMB_BaseAreaType.itemData(CMB_BaseAreaType.listIndex()) : 0;
  Paint(TXT_UserBaseArea, on, code == 2 || code == 3);
  // The outlet elevation is required only while it is not tied to the inlet's.
  Paint(TXT_ElevationOut, on, CHK_ElevationSame.value() == 0, CHK_ElevationSame.value() == 0);
}
