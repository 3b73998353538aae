// TeeWyeForm: the tee or wye window, its page, what it shows and stores and its checks.
#include "windows/junctions/TeeWyeForm.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/units/Units.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctTeeWye.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "windows/junctions/FittingPictures.h"

namespace {

// Carries a tee or wye between FormJctObj and the controls: ShowDataOnForm fills them,
// XferDataFromForm writes them back, and AfterStore repeats the leg order on the model junction.
// The constructor builds the layout and attaches handlers that share the quarter turn in
// rotation_, each leg's last list index in previous_ and the swapping_ guard. ShowArrangement
// turns rotation_ and the chosen type into a picture and leg positions, so a handler changes the
// state first and calls it afterwards. While Loading is set, the handlers leave the custom list
// alone.
JctWindow::Frame TeeWyeFrame() {
  JctWindow::Frame f;
  f.name = "TeeWyeForm";
  f.caption = "Tee/Wye Specifications";
  f.jctType = 7;
  f.pages = {"  Tee/Wye Mode&l  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  Status  "};
  // Page numbers count from 0 in the order of the captions above. The constructor and the MarkTab
  // calls use the same positions, so inserting a page shifts them all.
  f.optionalPage = 1;
  f.notesPage = 3;
  f.statusPage = 4;
  f.helpContext = 552;
  // Only the common transfer writes its steps to the trace log.
  f.traceSteps = false;
  f.traceOk = false;
  f.helpFocusesOk = false;
  // Turning the arrangement picture keeps the database link; changing the data resets the list.
  f.checksCustomLink = false;
  return f;
}

// Where each leg stands for each quarter turn: 0 above, 1 right, 2 below, 3 left.
const int kLegPlace[4][3] = {{3, 1, 2}, {0, 2, 3}, {1, 3, 0}, {2, 0, 1}};

// The four places around the picture (twips inside the legs' frame): a leg's label and, beside
// it, its list.
struct Place {
  ui::Twips labelLeft, labelTop, listLeft, listTop;
};
// Indexed by the place numbers in kLegPlace. At rotation 0 leg a has place 3, so its label goes to
// (480, 1170) and its list to (720, 1110), while b has place 1 and c place 2.
const Place kPlaces[4] = {{1950, 300, 2145, 240}, {3400, 1170, 3595, 1110}, {1950, 1950, 2145, 1890}, {480, 1170, 720, 1110}};
constexpr ui::Twips kLabelWidth = 180, kLabelHeight = 195, kListWidth = 1095, kListHeight = 315;
// The picture between the four places, and the frame around them all.
constexpr ui::Twips kPictureLeft = 2045, kPictureTop = 712, kPictureSize = 1110;
// The frame has to contain the outermost lists: the right one ends at 3595 + 1095 = 4690 and the
// lower one at 1890 + 315 = 2205.
constexpr ui::Twips kLegsWidth = 5170, kLegsHeight = 2445;

}  // namespace

TeeWyeForm::TeeWyeForm(ui::Backend& backend) : JctWindow(backend, TeeWyeFrame()) {
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  // Element 0 is only a placeholder, so that the remaining indices 1 and 2 equal the LossType
  // values they are stored as.
  OPT_LossType.unload(0);
  FittingPictures::Register();
  IMG_Arrangement.picture = FittingPictures::TeeWyePictureName(0, 0);
  LBL_DesignFactor.setCaption("Junction &Friction Loss:");
  // This window's include-cost choices carry no access keys.
  const char* const kIncludeCost[] = {"Do Not Include Cost", "Include Cost in Cost Report Only", "Include Cost in Cost Report and Objective"};
  for (int i = 0; i < 3; ++i) Cost.OPT_IncludeCost[i].setCaption(kIncludeCost[i]);
  FRM_Pipes.setVisible(false);
  FRM_SpecialCondition.setVisible(false);
  LBL_Message.wordWrap = true;
  TXT_Angle.setText("90");
  FRM_Legs.border = false;
  // ShowArrangement positions the legs by coordinates, so this frame must not be arranged by a
  // layout.
  FRM_Legs.layoutPolicy = ui::LayoutPolicy::Absolute;
  FRM_Legs.move(0, 0, kLegsWidth, kLegsHeight);
  IMG_Arrangement.stretch = true;
  IMG_Arrangement.move(kPictureLeft, kPictureTop, kPictureSize, kPictureSize);
  for (int leg = 0; leg < 3; ++leg) {
    LBL_Pipes[leg].move(0, 0, kLabelWidth, kLabelHeight);
    CMB_Pipes[leg].move(0, 0, kListWidth, kListHeight);
  }
  FRA_Type.setLayout(Column({OPT_Type[0], OPT_Type[1], OPT_Type[2], OPT_Type[3]}));
  FRM_LossType.setLayout(Column({OPT_LossType[1], OPT_LossType[2]}));
  FRM_Arrangement.setLayout(Column({CHK_SyncArrangement, Row({BTN_Left, Stretch(), BTN_Right}), FRM_Legs,
                                    ui::Layout(LBL_Message).minWidth(4500)}));
  TAB_Specs.page(0).setLayout(
      Row({Column({FRA_Type, FRM_LossType, Row({LBL_Angle, TXT_Angle, LBL_Degree, Stretch()}), Stretch()}), Column({FRM_Arrangement, Stretch()})}));
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(1).setLayout(Row({Column({common, Stretch()}), Column({FRM_Design, Stretch()})}));
  TAB_Specs.page(2).setLayout(Cost.Arrangement());
  setLayout(Column({HeaderLayout(Row({TXT_Elevation, CMB_ElevationUnits})), ui::Layout(TAB_Specs).grow(), CommandRow()}));

  Load = [this] {
    LoadFormFromJct();
    TAB_Specs.setTab(0);
  };
  OPT_Type.Click = [this](int) {
    ShowArrangement();
    if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  };
  OPT_LossType.Click = [this](int) {
    if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  };
  TXT_Angle.Change = [this] {
    if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  };
  CMB_Pipes.Click = [this](int leg) { OnPipeClick(leg); };
  // A manual turn ends the sync with the icon, so the box is cleared first. Adding 3 modulo 4
  // steps back one quarter without going negative: 0 becomes 3.
  BTN_Left.Click = [this] {
    CHK_SyncArrangement.setValue(0);
    rotation_ = (rotation_ + 3) % 4;
    ShowArrangement();
  };
  BTN_Right.Click = [this] {
    CHK_SyncArrangement.setValue(0);
    rotation_ = (rotation_ + 1) % 4;
    ShowArrangement();
  };
  CHK_SyncArrangement.Click = [this] {
    if (CHK_SyncArrangement.value() != 1) return;
    // The remainder of a negative number is negative in C++, so 4 is added before the second
    // modulo: -1 gives 3 and 5 gives 1. The result is always a valid row of kLegPlace.
    rotation_ = ((FormJctObj->IconRotation % 4) + 4) % 4;
    ShowArrangement();
  };
  LBL_Pipes.MouseDown = [this](int leg, int button, int, ui::Twips x, ui::Twips y) {
    if (button != ui::RightButton) return;
    ShowPipePopup(LegPipeNumber(leg), LBL_Pipes[leg], x, y);
  };
  LBL_Pipes.MouseUp = [this](int, int button, int, ui::Twips, ui::Twips) {
    if (button == ui::RightButton) HidePipePopup();
  };
  LBL_Pipes.DblClick = [this](int leg) {
    const int number = LegPipeNumber(leg);
    if (number == 0 || CurrentJctIndex <= 0) return;
    JumpToPipeIndex = WORKMOD::GetPipeIndex(number);
    if (JumpToPipeIndex > 0) BTN_Jump_Click();
  };
  // The handler already attached is captured before this one replaces it, so its work still runs
  // first on a tab change.
  TAB_Specs.Click = [this, frameClick = TAB_Specs.Click](int previous) {
    frameClick(previous);
    Junction::MarkTab(TAB_Specs, 1, JctForm::Text(TXT_DesignFactorJct) != "1" ? "jctwin-optional" : "");
  };
}

int TeeWyeForm::LegPipeNumber(int leg) {
  // The leg's list shows its pipe as the direction sign and the number.
  const std::string text = CMB_Pipes[leg].text();
  // Drops the leading letter, so "P12" gives 12. The empty test matters because substr(1) on an
  // empty string throws.
  return std::abs(CommonNumbers::ParseIntegerValue(text.substr(text.empty() ? 0 : 1)));
}

CJctTeeWye& TeeWyeForm::TeeWye() const { return *FormJctObj->TypedSlot<CJctTeeWye>(7); }

int TeeWyeForm::LegPlace(int rotation, int leg) {
  if (rotation < 0 || rotation > 3 || leg < 0 || leg > 2) return -1;
  return kLegPlace[rotation][leg];
}

void TeeWyeForm::ShowArrangement() {
  // The legs are hidden while they move to their places around the picture of the chosen
  // geometry turned by the rotation.
  for (int leg = 0; leg < 3; ++leg) {
    LBL_Pipes[leg].setVisible(false);
    CMB_Pipes[leg].setVisible(false);
  }
  int geometry = -1;
  for (int t = 0; t <= 3; ++t)
    if (OPT_Type[t].value()) geometry = t;
  const std::string picture = FittingPictures::TeeWyePictureName(geometry, rotation_);
  // An empty picture name leaves the image's picture unchanged, and the next line hides it.
  if (!picture.empty()) IMG_Arrangement.setPicture(picture);
  IMG_Arrangement.setVisible(!picture.empty());
  for (int leg = 0; leg < 3; ++leg) {
    const int place = LegPlace(rotation_, leg);
    if (place < 0) continue;
    LBL_Pipes[leg].move(kPlaces[place].labelLeft, kPlaces[place].labelTop);
    CMB_Pipes[leg].move(kPlaces[place].listLeft, kPlaces[place].listTop);
  }
  for (int leg = 0; leg < 3; ++leg) {
    LBL_Pipes[leg].setVisible(true);
    CMB_Pipes[leg].setVisible(true);
  }
}

// Keeps the legs distinct by swapping. With the lists at 0, 1, 2, choosing index 2 for leg a gives
// leg c the old index 0, and previous_ becomes 2, 1, 0.
void TeeWyeForm::OnPipeClick(int leg) {
  if (swapping_) return;
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  const int now = CMB_Pipes[leg].listIndex();
  // The three legs always hold three different pipes: a leg that now shows the same pipe takes
  // the one this leg showed before.
  for (int other = 0; other < 3; ++other)
    if (other != leg && CMB_Pipes[other].listIndex() == now) {
      swapping_ = true;
      CMB_Pipes[other].setListIndex(previous_[leg]);
      swapping_ = false;
      // A click raised by the swap returns at the swapping_ test, so the other leg's new index has
      // to be recorded here.
      previous_[other] = previous_[leg];
    }
  // Recorded last because the loop still needs the index this leg had before the click.
  previous_[leg] = now;
}

void TeeWyeForm::ShowDataOnForm() {
  CJctCommon& j = *FormJctObj;
  CJctTeeWye& t = TeeWye();
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  Units::FillTemperatureUnitsList(CMB_InitialTemperatureUnits);
  for (int leg = 0; leg < 3; ++leg) {
    ui::ComboBox& list = CMB_Pipes[leg];
    list.clear();
    list.setEnabled(CurrentJctIndex > 0);
    if (CurrentJctIndex <= 0) continue;
    // The text shows the pipe number without its sign, while the item data keeps the signed number
    // that XferDataFromForm later hands to SetPipeOrder.
    for (std::int16_t i = 1; i <= 3 && i <= j.NumberOfPipes(); ++i)
      list.setItemData(list.addItem("P" + std::to_string(std::abs(j.PipeNumber(i)))), j.PipeNumber(i));
    // Pipes are listed in their stored order, so leg 0 starts on the first, leg 1 on the second
    // and leg 2 on the third. With only two pipes the last leg gets no selection here.
    if (leg < list.listCount()) list.setListIndex(leg);
    previous_[leg] = list.listIndex();
  }
  // A negative Rotation means that the arrangement follows the icon; XferDataFromForm writes -1
  // for a ticked box. Other values are a turn of the window's own.
  if (t.Rotation < 0) {
    rotation_ = ((j.IconRotation % 4) + 4) % 4;
    CHK_SyncArrangement.setValue(1);
  } else {
    rotation_ = t.Rotation % 4;
    CHK_SyncArrangement.setValue(0);
  }
  if (t.LossType == 1 || t.LossType == 2) JctForm::Choose(OPT_LossType, t.LossType);
  JctForm::Choose(OPT_Type, t.TYType);
  ShowArrangement();
  TXT_Angle.setText(std::to_string(t.Angle));
  Cost.Show(j);
  InitJctWindowCommon();
  Junction::MarkTab(TAB_Specs, 1, JctForm::Text(TXT_DesignFactorJct) != "1" ? "jctwin-optional" : "");
}

void TeeWyeForm::XferDataFromForm() {
  TransferCommonJctWindowData();
  CJctTeeWye& t = TeeWye();
  t.TYType = static_cast<std::int16_t>(std::max(0, JctForm::Chosen(OPT_Type)));
  t.Rotation = static_cast<std::int16_t>(CHK_SyncArrangement.value() == 1 ? -1 : rotation_);
  const std::string angle = JctForm::Text(TXT_Angle);
  const double value = CommonNumbers::IsNumericRegional(angle) ? CommonNumbers::ParseDoubleValue(angle) : 0.0;
  // The range is tested before rounding, so 14.6 becomes 90 and not 15. Text that is not a number
  // was read as 0 and also ends up as 90, while 45.4 is stored as 45.
  t.Angle = static_cast<std::int16_t>(value < 15 || value > 165 ? 90 : std::nearbyint(value));
  // The order is set only when all three legs have a pipe; otherwise the junction keeps the order
  // it had.
  if (CurrentJctIndex > 0 && CMB_Pipes[0].listIndex() >= 0 && CMB_Pipes[1].listIndex() >= 0 && CMB_Pipes[2].listIndex() >= 0)
    t.SetPipeOrder(*FormJctObj, static_cast<std::int16_t>(CMB_Pipes[0].itemData(CMB_Pipes[0].listIndex())),
                   static_cast<std::int16_t>(CMB_Pipes[1].itemData(CMB_Pipes[1].listIndex())),
                   static_cast<std::int16_t>(CMB_Pipes[2].itemData(CMB_Pipes[2].listIndex())));
  t.LossType = static_cast<std::int16_t>(std::max(0, JctForm::Chosen(OPT_LossType)));
  Cost.Store(*FormJctObj);
}

void TeeWyeForm::AfterStore(CJctCommon& modelJct) {
  // The legs chosen become the model junction's pipe order.
  if (CurrentJctIndex <= 0 || FormJctObj->NumberOfPipes() < 3) return;
  // Reads the order that XferDataFromForm left in FormJctObj and applies it to the junction passed
  // in. Pipe positions count from 1.
  TeeWye().SetPipeOrder(modelJct, FormJctObj->PipeNumber(1), FormJctObj->PipeNumber(2), FormJctObj->PipeNumber(3));
}

bool TeeWyeForm::CheckFormData() {
  using CommonControls::kLimitAllowed;
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  bool failed = false;
  if (CurrentJctIndex > 0) {
    if (JctForm::Text(TXT_JctNumber).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  ValidateInitialPressureEntry(failed);
  ValidateInitialTemperatureEntry(failed);
  // Both limits are allowed values, the same 15 to 165 outside which XferDataFromForm stores 90.
  CommonControls::ValidateNumericEntry(TXT_Angle, "Pipe Angle", 15, kLimitAllowed, 165, kLimitAllowed, failed, false);
  CommonControls::ValidateNumericEntry(TXT_DesignFactorJct, "Design Factor", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  return !failed;
}

void TeeWyeForm::ApplyHighlight(bool on) { Paint(TXT_Angle, on, true); }
