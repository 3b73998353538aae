/*
 * Runs a modal choice box whose layout is computed from what the caller has made visible. The
 * setters show or hide parts, and ArrangeForm then measures the captions, derives one common width
 * and stacks the visible parts downwards, so texts, NumOptions and setters must come before it.
 * OK, Cancel, the title bar and the timer end in OnOk or OnCancel, which stop the countdown, fill
 * the result fields and hide the window.
 */
#include "common/windows/GeneralOptionsForm.h"

#include <algorithm>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/DIALOG_Help.h"
#include "common/WORKMOD_Common.h"
#include "platform/ui/Services.h"

namespace {
constexpr ui::Twips kClientWidth = 6045, kClientHeight = 3930;
constexpr int kTimerMilliseconds = 30000;

// Places a line; the move tells the window system that the line's geometry changed.
void PlaceLine(ui::LineControl& line, ui::Twips x1, ui::Twips y1, ui::Twips x2, ui::Twips y2) {
  line.x1 = x1;
  line.y1 = y1;
  line.x2 = x2;
  line.y2 = y2;
  line.move(line.left(), line.top());
}
}  // namespace

GeneralOptionsForm::GeneralOptionsForm(ui::Backend& backend)
    : Form(backend, "GeneralOptionsForm", "Options") {
  layoutPolicy = ui::LayoutPolicy::Absolute;
  keyPreview = true;
  move(0, 0, kClientWidth + 120, kClientHeight + 390);

  LBL_GeneralOptions.move(240, 120, 1860, 195);
  LBL_GeneralOptions.autoSize = true;
  LBL_GeneralOptions.wordWrap = true;
  for (int i = 0; i < 2; ++i) {
    ui::LineControl& line = LIN_Separator[i];
    line.x1 = 120;
    line.x2 = 5820;
    // A grey line with a white one 15 twips below it gives the separator an engraved look.
    line.y1 = line.y2 = (i == 0) ? 1035 : 1050;
    line.setForeColor(i == 0 ? ui::Rgb(128, 128, 128) : ui::kWhite);
  }
  for (int i = 0; i < 5; ++i) OPT_GeneralOptions[i].move(240, 1200 + 360 * i, 5000, 300);
  CHK_RememberSelection.move(240, 3150, 4410, 195);
  BTN_OK.move(750, 3495, 1350, 345);
  BTN_Cancel.move(2220, 3495, 1350, 345);
  BTN_Help.move(3705, 3495, 1350, 345);
  LBL_TestWidth.autoSize = true;
  LBL_TestWidth.setVisible(false);

  Load = [this] { CommonControls::CenterFormInMainWindow(*this); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [this] { OnHelp(); };
  // The tick runs the same handler as a real press, and OnOk switches the timer off, so it fires
  // once per countdown.
  TIM_Timer.Tick = [this] { BTN_OK.Click(); };
  // Choosing an option or ticking the check box shows that the user is present, so the box no
  // longer answers by itself.
  OPT_GeneralOptions.Click = [this](int) { StopTimer(); };
  CHK_RememberSelection.Click = [this] { StopTimer(); };
  QueryUnload = [this](int unloadMode, bool&) {
    if (unloadMode == ui::FromControlMenu) OnCancel();
  };
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    } else if (key == ui::Key::F1) {
      OnHelp();
      key = 0;
    }
  };
}

void GeneralOptionsForm::SetShowHelp(std::int16_t showState) {
  showHelp_ = showState;
  // Help, Cancel and the check box appear for any nonzero value, while the explanation and
  // separator need exactly -1: a value of 1 shows Help but hides the separator.
  BTN_Help.setVisible(showState != 0);
}

void GeneralOptionsForm::SetShowCancel(std::int16_t showState) {
  showCancel_ = showState;
  BTN_Cancel.setVisible(showState != 0);
}

void GeneralOptionsForm::SetShowRemember(std::int16_t showState) {
  showRemember_ = showState;
  CHK_RememberSelection.setVisible(showState != 0);
}

void GeneralOptionsForm::SetShowOnlyDontShowAgain(std::int16_t showState) {
  SetShowRemember(showState);
  // The shorter caption changes the width the check box needs, so this belongs before ArrangeForm.
  CHK_RememberSelection.setCaption("Don't Show This Again");
}

void GeneralOptionsForm::SetShowExplanationLabel(std::int16_t showState) {
  showExplanation_ = showState;
  LBL_GeneralOptions.setVisible(showState == -1);
}

void GeneralOptionsForm::SetShowSeparator(std::int16_t showState) {
  showSeparator_ = showState;
  LIN_Separator[0].setVisible(showState == -1);
  LIN_Separator[1].setVisible(showState == -1);
}

void GeneralOptionsForm::ArrangeForm(bool makeFormOnTop) {
  ui::Services& s = backend().services();
  const ui::Twips px = s.twipsPerPixelX(), py = s.twipsPerPixelY();
  const ui::Twips margin = 15 * py, rowGap = 2 * py, buttonGap = 8 * px;
  // The clamp keeps the option index inside the five controls: 7 counts as 5, and a negative
  // number as 0.
  const int n = std::clamp<int>(NumOptions, 0, 5);
  const bool withCancel = BTN_Cancel.visible(), withHelp = BTN_Help.visible();
  const bool withCheck = CHK_RememberSelection.visible();

  // Width: the widest option text (measured in the hidden auto-sizing label) and the buttons.
  ui::Twips w = 4000;
  for (int i = 0; i < n; ++i) {
    LBL_TestWidth.setCaption(OPT_GeneralOptions[i].caption());
    LBL_TestWidth.move(LBL_TestWidth.left(), LBL_TestWidth.top(),
                       textWidth(LBL_TestWidth.caption()), textHeight(LBL_TestWidth.caption()));
    w = std::max(w, LBL_TestWidth.width());
  }
  // With short options the floor of 4000 holds, giving 4000 + 315 = 4315.
  w += 315;  // the option's circle
  ui::Twips row = BTN_OK.width();
  if (withCancel) row += BTN_Cancel.width() + buttonGap;
  if (withHelp) row += BTN_Help.width() + buttonGap;
  // Three buttons of 1350 with two gaps of 120 (15 twips per pixel) need 4290, so a width of 4315
  // stands.
  w = std::max(w, row);
  if (withCheck) {
    // The check box as wide as its box and caption need, as every control of a window is.
    CHK_RememberSelection.move(CHK_RememberSelection.left(), CHK_RememberSelection.top(),
                               textWidth(CHK_RememberSelection.caption()) + 315 + 120, CHK_RememberSelection.height());
    w = std::max(w, CHK_RememberSelection.width());
  }

  for (int i = 0; i < n; ++i) {
    ui::OptionButton& o = OPT_GeneralOptions[i];
    o.move(o.left(), o.top(), w, o.height());
  }
  // The width is set before the wrapped lines are counted, because the number of lines depends on
  // it.
  LBL_GeneralOptions.move(LBL_GeneralOptions.left(), LBL_GeneralOptions.top(), w,
                          LBL_GeneralOptions.height());
  // The explanation keeps the width and takes the height its wrapped text needs.
  const int lines = CommonControls::CountWrappedLabelLines(*this, LBL_GeneralOptions);
  LBL_GeneralOptions.move(LBL_GeneralOptions.left(), LBL_GeneralOptions.top(), w,
                          lines * textHeight("A"));
  // The options' left margin of 240 is repeated at the right: a width of 4315 gives 4795.
  const ui::Twips formWidth = w + 2 * OPT_GeneralOptions[1].left();
  for (int i = 0; i < 2; ++i) {
    ui::LineControl& line = LIN_Separator[i];
    // Only the horizontal ends are settled here; the height follows once the explanation's height
    // is known.
    PlaceLine(line, LBL_GeneralOptions.left(), line.y1, LBL_GeneralOptions.left() + w, line.y2);
  }

  // Buttons in a row at the right end, under the options' right edge: OK, Cancel, Help, where
  // every dialog of the program has its commands.
  const ui::Twips g = buttonGap;
  ui::Twips right = OPT_GeneralOptions[1].left() + w;
  // The row is filled from the right, and a hidden Help or Cancel leaves no hole. With a right
  // edge of 4555 and gaps of 120, Help goes to 3205, Cancel to 1735 and OK to 265; without Help,
  // Cancel takes 3205.
  for (ui::CommandButton* b : {&BTN_Help, &BTN_Cancel, &BTN_OK}) {
    if (b != &BTN_OK && !b->visible()) continue;
    b->move(right - b->width(), b->top());
    right -= b->width() + g;
  }

  // Height: explanation, separator, options, check box, buttons.
  ui::Twips y = margin;
  if (LBL_GeneralOptions.visible()) {
    LBL_GeneralOptions.move(LBL_GeneralOptions.left(), margin);
    y = margin + LBL_GeneralOptions.height() + margin;
  }
  // Testing the first line is enough, since SetShowSeparator switches both together.
  if (LIN_Separator[0].visible()) {
    PlaceLine(LIN_Separator[0], LIN_Separator[0].x1, y, LIN_Separator[0].x2, y);
    PlaceLine(LIN_Separator[1], LIN_Separator[1].x1, y + py, LIN_Separator[1].x2, y + py);
    y += margin;
  }
  for (int i = 0; i < 5; ++i) {
    ui::OptionButton& o = OPT_GeneralOptions[i];
    if (i < n) {
      o.move(o.left(), y);
      y += o.height() + rowGap;
    } else {
      // Options beyond NumOptions are hidden and take no height.
      o.setVisible(false);
    }
  }
  // The gap after the last option is replaced by a full margin. With 15 twips per pixel, two
  // options of 300 starting at 450 bring y to 1110, and then to 1110 - 30 + 225 = 1305.
  y = y - rowGap + margin;
  if (withCheck) {
    CHK_RememberSelection.move(CHK_RememberSelection.left(), y);
    y += margin + CHK_RememberSelection.height();
  }
  for (ui::CommandButton* b : {&BTN_OK, &BTN_Cancel, &BTN_Help}) b->move(b->left(), y);
  // The form is sized by its outer height, so the title bar is added to the content.
  move(left(), top(), formWidth, y + BTN_OK.height() + margin + s.captionHeight());
  if (makeFormOnTop) s.bringToFront(*this);
}

void GeneralOptionsForm::SetTimer() {
  TIM_Timer.setInterval(kTimerMilliseconds);
  TIM_Timer.setEnabled(true);
}

void GeneralOptionsForm::StopTimer() { TIM_Timer.setEnabled(false); }

void GeneralOptionsForm::ShowFormCenterScreen() {
  ui::Services& s = backend().services();
  // This centres the size the window has now, so a later ArrangeForm would put it off centre.
  move((s.screenWidth() - width()) / 2, (s.screenHeight() - height()) / 2);
}

void GeneralOptionsForm::OnOk() {
  StopTimer();
  // Only the options in use are examined. When none is selected, OptChosen keeps its earlier
  // value, which is -1 in a new window.
  for (int i = 0; i < NumOptions && i < 5; ++i) {
    if (OPT_GeneralOptions[i].value()) {
      OptChosen = static_cast<std::int16_t>(i);
      break;
    }
  }
  RememberChecked = CHK_RememberSelection.value() == 1 ? -1 : 0;
  // Hiding instead of unloading keeps the window's fields there for the caller to read.
  hide();
}

void GeneralOptionsForm::OnCancel() {
  // OptChosen and RememberChecked are left as they were, so the caller has to look at CancelProp
  // first.
  CancelProp = -1;
  StopTimer();
  hide();
  COMMON::BringMainWindowToFront();
}

void GeneralOptionsForm::OnHelp() {
  // Without this the countdown could press OK while the user is reading the help.
  StopTimer();
  DIALOG::ShowHelpContext(helpContextId);
  if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}
