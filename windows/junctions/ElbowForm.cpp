// ElbowForm: the bend type, its angle and r/D, and the handbook or user-specified loss factor.
#include "windows/junctions/ElbowForm.h"

#include <cstddef>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/JunctionLossCurve.h"
#include "model/junctions/JunctionLosses.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/pipes/CPipe.h"
#include "windows/junctions/FittingPictures.h"

namespace {

JctWindow::Frame ElbowFrame() {
  JctWindow::Frame f;
  f.name = "ElbowForm";
  f.caption = "Bend Specifications";
  f.jctType = 6;
  f.pages = {"  Bend Mode&l  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "};
  // Zero-based positions in pages. Page 0 is the bend model, which RefuseGeometryEntry brings up
  // by that number.
  f.optionalPage = 1;
  f.notesPage = 3;
  f.statusPage = 4;
  f.helpContext = 514;
  return f;
}

}  // namespace

ElbowForm::ElbowForm(ui::Backend& backend) : LossComponentWindow(backend, ElbowFrame(), {}, "") {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Stretch;
  FittingPictures::Register();
  // Help leaves the focus where it was.
  BTN_Help.Click = [this] { DIALOG::ShowHelpContext(HelpContext()); };
  IMG_Bend.picture = FittingPictures::BendPictureName(0, true);
  FRM_Type.setLayout(Column({OPT_Type[0], OPT_Type[1], OPT_Type[2], OPT_Type[3]}));
  FRM_Angle.setLayout(Column({Row({OPT_Angle[0], OPT_Angle[1]}), Row({LBL_Angle, TXT_Angle, LBL_Degree})}));
  FRM_LossModel.setVisible(false);
  FRM_SpecialCondition.setVisible(false);
  TAB_Curve.setTabCaption(0, "  Loss Multipliers  ");
  TAB_Curve.setTabVisible(1, false);
  TAB_Curve.setTabVisible(2, false);
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits}, {LBL_ElevationOut, TXT_ElevationOut, CHK_ElevationSame}});
  ArrangeWindow(elevation,
                LossPageLayout(Row({Column({FRM_Type, FRM_Angle, Row({LBL_R_D, TXT_R_D, Stretch()}), Row({LBL_Loss, TXT_Loss, Stretch()})}),
                                   Column({LBL_Image, IMG_Bend, Stretch()})}),
                              false),
                Column({}));
  OPT_Type.Click = [this](int i) { OnTypeClick(i); };
  OPT_Angle.Click = [this](int i) { OnAngleClick(i); };
  // The result of this handler and the next is dropped here; CheckFields calls the same two
  // methods and uses it.
  TXT_Angle.LostFocus = [this] { OnAngleLostFocus(); };
  TXT_R_D.LostFocus = [this] { OnRadiusRatioLostFocus(); };
  // The condition is true only for the user-specified type, the one type whose loss is typed in
  // and not calculated.
  GuardLossBox([this] { return OPT_Type[3].value(); },
               "Standard bend losses cannot be modified. To enter a custom loss coefficient select the Custom type bend.");
}

// The slot number 6 matches the jctType given in ElbowFrame.
CJctElbow& ElbowForm::Elbow() const { return *FormJctObj->TypedSlot<CJctElbow>(6); }

int ElbowForm::ChosenType() {
  for (int i = 0; i <= 3; ++i)
    if (OPT_Type[i].value()) return i;
  // No button is set, as just after ClearOptionButtons; callers must expect -1.
  return -1;
}

// Reads type, angle, r/D and basis area from the controls, not from the stored junction, so edits
// not yet saved count. A result of 0 means that no factor could be worked out.
float ElbowForm::CalcBendK(std::int16_t pipeIndex) {
  const CPipe* pipe = pipeIndex > 0 && static_cast<std::size_t>(pipeIndex) < GLOBAL::PipeList.size()
                          ? GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)].get()
                          : nullptr;
  const int type = ChosenType();
  if (!pipe || type < 0 || type > 2) return 0.0f;
  const float diameter = static_cast<float>(pipe->IDFeet(2));
  const float rd = CommonStrings::TrimBlanks(TXT_R_D.text()).empty() ? 0.0f : BoxValue(TXT_R_D);
  // The 90-degree option, a blank box and a typed 0 all give 90; with the other option, a typed 45
  // gives 45.
  float angle = OPT_Angle[0].value() || CommonStrings::TrimBlanks(TXT_Angle.text()).empty() ? 90.0f : BoxValue(TXT_Angle);
  if (angle == 0.0f) angle = 90.0f;
  // Only type 0 needs an r/D. A blank one was read as 0 above and stops the calculation here.
  if ((type == 0 && rd <= 0.0f) || diameter <= 0.0f) return 0.0f;
  // Referred to the basis area the window shows.
  const int at = CMB_BaseAreaType.listIndex();
  // With nothing selected in the list, listIndex is negative and must not reach itemData, so kind
  // 0 is passed.
  const float base = Junction::GetBaseAreaRatio(*FormJctObj, at >= 0 ? CMB_BaseAreaType.itemData(at) : 0, BoxValue(TXT_UserBaseArea),
                                                CMB_UserBaseAreaUnits.text());
  return static_cast<float>(Junction::CalcBendLossK(static_cast<std::int16_t>(type), diameter, angle, rd, base));
}

void ElbowForm::UpdateLossFromGeometry() {
  // A user-specified loss belongs to the user and must not be overwritten.
  if (OPT_Type[3].value()) return;
  // The earlier Loading value is put back at the end, so a call made during a load does not end
  // that load's quiet state.
  const bool was = Loading;
  Loading = true;
  // Cleared first, so that a missing upstream pipe leaves the box blank and not with the loss of
  // an earlier geometry.
  TXT_Loss.setText("");
  const std::string upstream = LBL_ConnectedPipe[0].caption();
  // The pipe is found from the label's text, so the connected pipe labels must be filled before
  // this runs.
  const std::int16_t pipe = upstream == "None" ? 0 : WORKMOD::GetPipeIndex(CommonNumbers::ParseIntegerValue(upstream));
  if (pipe > 0) {
    const CPipe* p = GLOBAL::PipeList[static_cast<std::size_t>(pipe)].get();
    // The -1 stands for a pipe without diameter units and leaves the box blank. A 0 from CalcBendK
    // passes the test below and is written.
    const float k = p && CommonStrings::IsTextSpecified(p->IDUnits()) ? CalcBendK(pipe) : -1.0f;
    if (k >= 0.0f) TXT_Loss.setText(CommonStrings::FormatNumberForDisplay(k, true));
  }
  Loading = was;
}

void ElbowForm::ShowBendPicture() {
  const int type = ChosenType();
  LBL_Image.setCaption(type == 0 ? "Smooth Bend" : type == 1 ? "Standard Elbow" : type == 2 ? "Mitre Bend" : "");
  LBL_Image.setVisible(type >= 0 && type <= 2);
  // The 90-degree pictures for a right-angle bend, the 45-degree ones for any other angle.
  const std::string picture = FittingPictures::BendPictureName(type, OPT_Angle[0].value());
  if (!picture.empty()) IMG_Bend.setPicture(picture);
  IMG_Bend.setVisible(!picture.empty());
}

void ElbowForm::LockTypeToPipeGeometry() {
  // The handbook bends are round pipe bends: an annulus or a noncylindrical pipe takes a
  // user-specified bend.
  for (std::int16_t entry : {1, 2}) {
    const std::int16_t number = FormJctObj->PipeNumber(entry);
    if (number == 0) continue;
    // A connected pipe's number can carry a minus sign; -12 is looked up as 12.
    const std::int16_t index = WORKMOD::GetPipeIndex(static_cast<std::int16_t>(number < 0 ? -number : number));
    const CPipe* pipe = index > 0 && static_cast<std::size_t>(index) < GLOBAL::PipeList.size() ? GLOBAL::PipeList[static_cast<std::size_t>(index)].get()
                                                                                             : nullptr;
    if (!pipe || (pipe->Geometry() != 1 && pipe->Geometry() != 2)) continue;
    OPT_Type[3].setValue(true);
    // The buttons stay disabled after ShowKindData clears the choice, which is how OnTypeClick can
    // still refuse a stored handbook type.
    for (int i = 0; i <= 2; ++i) OPT_Type[i].setEnabled(false);
  }
}

void ElbowForm::OnTypeClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  // Undoes the lock that a standard elbow puts on the angle box. It must come before the index 1
  // branch below, which locks the box again.
  if (OPT_Angle[1].value()) CommonControls::SetTextBoxEnabled(TXT_Angle, true);
  // A click for a type disabled by LockTypeToPipeGeometry is answered by choosing the
  // user-specified one, and stops before the boxes are set up for the refused type.
  if (index >= 0 && index <= 2 && !OPT_Type[index].enabled()) {
    OPT_Type[3].setValue(true);
    return;
  }
  const bool smooth = index == 0;
  LBL_R_D.setEnabled(smooth);
  if (!smooth) TXT_R_D.setText("");
  CommonControls::SetTextBoxEnabled(TXT_R_D, smooth, true, !smooth);
  if (index == 1 && OPT_Angle[1].value()) {
    TXT_Angle.setText("45");
    CommonControls::SetTextBoxEnabled(TXT_Angle, false);
  }
  TAB_Curve.setVisible(index == 3);
  if (index == 3) {
    if (!Loading && TXT_Loss.visible() && TXT_Loss.enabled()) TXT_Loss.setFocus();
  } else if (smooth) {
    // A smooth bend's loss waits for its r/D.
    const bool was = Loading;
    Loading = true;
    TXT_Loss.setText("");
    Loading = was;
    // Tested after Loading is restored, so focus moves for a user's click but not while a junction
    // is being loaded.
    if (!Loading && TXT_R_D.visible()) TXT_R_D.setFocus();
  } else {
    UpdateLossFromGeometry();
  }
  ShowBendPicture();
  // Which boxes are highlighted depends on the chosen type, so a type change must repaint them.
  if (highlightOn_) RefreshHighlight();
}

void ElbowForm::OnAngleClick(int index) {
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  const bool other = index == 1;
  LBL_Angle.setEnabled(other);
  LBL_Degree.setEnabled(other);
  if (!other) {
    TXT_Angle.setText("");
    CommonControls::SetTextBoxEnabled(TXT_Angle, false);
  } else if (OPT_Type[1].value()) {
    // A standard elbow has 45 as its only other angle, so the box is filled and locked, and the
    // loss can be worked out at once.
    TXT_Angle.setText("45");
    CommonControls::SetTextBoxEnabled(TXT_Angle, false);
    if (LBL_ConnectedPipe[0].caption() != "None") UpdateLossFromGeometry();
  } else {
    // The handbook loss follows once the angle is typed.
    CommonControls::SetTextBoxEnabled(TXT_Angle, true);
  }
  ShowBendPicture();
}

void ElbowForm::ShowKindData() {
  CJctElbow& e = Elbow();
  CommonControls::ClearOptionButtons(OPT_Angle);
  // A stored angle of 0 is shown as 90 degrees, in line with CalcBendK.
  if (e.Angle == 90.0f || e.Angle == 0.0f) {
    OPT_Angle[0].setValue(true);
  } else {
    TXT_Angle.setText(CommonNumbers::NumberToText(e.Angle));
    OPT_Angle[1].setValue(true);
  }
  // The lock must be in place before the stored type is selected below, or a handbook type could
  // be chosen for a pipe that does not allow it.
  if (CurrentJctIndex > 0) LockTypeToPipeGeometry();
  CommonControls::ClearOptionButtons(OPT_Type);
  // A stored type outside 0 to 3 falls back to the smooth bend.
  OPT_Type[e.ElbowType >= 0 && e.ElbowType <= 3 ? e.ElbowType : 0].setValue(true);
  if (e.ElbowType == 0 && e.R_D > 0.0f) TXT_R_D.setText(CommonNumbers::NumberToText(e.R_D));
  else if (e.ElbowType != 0) e.R_D = -1.0f;
}

void ElbowForm::XferKindData() {
  CJctElbow& e = Elbow();
  e.ElbowType = static_cast<std::int16_t>(ChosenType());
  // A blank angle is stored as 0, which ShowKindData shows as 90 next time. A standard elbow's
  // locked box still holds 45, and that is stored.
  e.Angle = OPT_Angle[0].value() ? 90.0f : (CommonStrings::TrimBlanks(TXT_Angle.text()).empty() ? 0.0f : BoxValue(TXT_Angle));
  e.R_D = CommonStrings::TrimBlanks(TXT_R_D.text()).empty() ? 0.0f : BoxValue(TXT_R_D);
}

bool ElbowForm::OnRadiusRatioLostFocus() {
  // Cleared before any test, so a refused or blank ratio does not leave a loss worked out from the
  // earlier one.
  TXT_Loss.setText("");
  const std::string text = CommonStrings::TrimBlanks(TXT_R_D.text());
  if (text.empty()) return true;
  // Text that is not a number counts as 0 and is refused by the same test as a low ratio. Exactly
  // 1 passes.
  const float rd = CommonNumbers::IsNumericRegional(text) ? CommonNumbers::ParseSingleValue(text) : 0.0f;
  if (rd < 1.0f) {
    RefuseGeometryEntry(TXT_R_D, "R/d ratios less than 1 are not physically meaningful. Please enter a new r/d ratio that is greater than 1.", rd);
    return false;
  }
  UpdateLossFromGeometry();
  // Past the handbook's data the factor is extrapolated: said once for the value, and kept (the
  // message box hands the focus back to the box, which it then leaves again).
  if (rd > 20.0f && text != radiusWarned_) {
    radiusWarned_ = text;
    COMMON::ShowMessageBox("R/d ratios greater than 20 are outside the data range used by " + GLOBAL::AppTitle +
                               ". The value returned was extrapolated.",
                           COMMON::kMsgExclamation);
  }
  return true;
}

bool ElbowForm::OnAngleLostFocus() {
  const std::string text = CommonStrings::TrimBlanks(TXT_Angle.text());
  if (text.empty()) return true;
  const bool numeric = CommonNumbers::IsNumericRegional(text);
  // For example, 100 is refused for a mitre bend but accepted for a smooth one, which stops at
  // 180. A user-specified bend has no upper limit here.
  const float angle = numeric ? CommonNumbers::ParseSingleValue(text) : 0.0f;
  std::string message;
  if (!numeric) message = "Only real numbers are allowed for bend angles. Please enter a new angle.";
  else if (angle < 0.0f) message = "Negative bend angles are not physically meaningful. Please enter a new angle that is positive.";
  else if (angle > 90.0f && OPT_Type[2].value()) message = "Mitre bend angles greater than 90 degrees are not allowed. Please enter a new angle.";
  else if (angle > 180.0f && OPT_Type[0].value()) message = "Smooth bend angles greater than 180 degrees are not allowed. Please enter a new angle.";
  if (message.empty()) {
    UpdateLossFromGeometry();
    return true;
  }
  RefuseGeometryEntry(TXT_Angle, message, angle);
  return false;
}

void ElbowForm::RefuseGeometryEntry(ui::TextBox& box, const std::string& message, float value) {
  COMMON::Beep();
  COMMON::ShowMessageBoxTitled(message, COMMON::kMsgExclamation, GLOBAL::AppTitle);
  // A typed -30 becomes 30 and is left selected for the user to confirm. Text that is not a number
  // comes with value 0 and stays as typed.
  if (value < 0.0f) box.setText(CommonNumbers::NumberToText(-value));
  // The first page is brought up before the box is asked whether it is visible and given the
  // focus.
  TAB_Specs.setTab(0);
  if (box.visible() && box.enabled()) {
    box.setFocus();
    box.selectAll();
  }
}

void ElbowForm::CheckFields(bool& failed) {
  CheckRestrictedArea(failed);
  CheckLossValue(failed, "", false);
  CheckInitialTemperature(failed);
  ValidateInitialPressureEntry(failed);
  CheckDesignFactor(failed);
  if (TXT_Angle.enabled() && !OnAngleLostFocus()) entriesValid_ = false;
  // The enabled test matters: the handler empties the loss box first, and for a user-specified
  // bend UpdateLossFromGeometry would not fill it again, so the typed loss would be lost.
  if (TXT_R_D.enabled() && !OnRadiusRatioLostFocus()) entriesValid_ = false;
  CheckUserBaseArea(failed);
}

void ElbowForm::AfterBaseAreaChange(bool kindChosen, bool unitsClick) {
  (void)kindChosen;
  (void)unitsClick;
  // The handbook loss is referred to the basis area, so whichever part of that choice changed, it
  // has to be worked out again.
  UpdateLossFromGeometry();
}

void ElbowForm::ApplyHighlight(bool on) {
  // The base class paints first, then the lines below settle the boxes that depend on the type:
  // the loss for a user-specified bend, r/D for a smooth one, and the angle only where it can be
  // typed.
  LossComponentWindow::ApplyHighlight(on);
  Paint(TXT_Loss, on, true, OPT_Type[3].value());
  Paint(TXT_R_D, on, true, OPT_Type[0].value());
  PaintLabel(LBL_BaseArea, on && !OPT_Type[3].value());
  Paint(TXT_Angle, on, true, OPT_Angle[1].value() && !OPT_Type[1].value());
}
