/*
 * Shows a list of lines, alone or under a question, by rearranging one fixed design layout just
 * before the modal display. ShowData drops the question part and moves the list up, while
 * LayoutQuestion prepares both question forms. These moves are relative to the current positions,
 * so a window is laid out once and then discarded. The answer buttons record their result and hide
 * the window, whereas Close unloads it. In batch mode nothing is displayed, and the text goes to
 * the message list instead.
 */
#include "common/windows/InfoForm.h"

#include <fstream>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/DIALOG_Help.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/SOLVMOD_Messages.h"
#include "common/WORKMOD_Common.h"
#include "platform/ui/Services.h"

namespace {

constexpr ui::Twips kClientWidth = 7845, kClientHeight = 6720;

void MoveBy(ui::Control& c, ui::Twips dx, ui::Twips dy) { c.move(c.left() + dx, c.top() + dy); }
void Grow(ui::Control& c, ui::Twips dh) { c.move(c.left(), c.top(), c.width(), c.height() + dh); }
ui::Twips Right(const ui::Control& c) { return c.left() + c.width(); }
ui::Twips Bottom(const ui::Control& c) { return c.top() + c.height(); }

}  // namespace

InfoForm::InfoForm(ui::Backend& backend) : Form(backend, "InfoForm", "Information") {
  layoutPolicy = ui::LayoutPolicy::Absolute;
  FRM_QuestionControls.layoutPolicy = ui::LayoutPolicy::Absolute;
  FRM_InfoControls.layoutPolicy = ui::LayoutPolicy::Absolute;
  keyPreview = true;
  // The outer size holds the design client area (two borders and the title bar around it).
  move(0, 0, kClientWidth + 2 * 60, kClientHeight + 2 * 60 + 330);

  // The question part ends where the information part begins.
  FRM_QuestionControls.move(0, 0, 7785, 1560);
  IMG_Msgbox.move(240, 150, 480, 480);
  IMG_Msgbox.picture = "question";
  LBL_Question.move(960, 150, 6675, 645);
  LBL_Question.wordWrap = true;
  BTN_Yes.move(1035, 1020, 1395, 345);
  BTN_Yes.setVisible(false);
  BTN_Yes.setEnabled(false);
  BTN_OK.move(2580, 1020, 1395, 345);
  // No has the same place as OK; LayoutQuestion shows just one of the two.
  BTN_No.move(2580, 1020, 1395, 345);
  BTN_No.setVisible(false);
  BTN_No.setEnabled(false);
  BTN_Cancel.move(4110, 1020, 1395, 345);
  for (int i = 0; i < 2; ++i) {
    ui::LineControl& line = Line1[i];
    line.x1 = 240;
    line.x2 = 7620;
    line.y1 = line.y2 = (i == 0) ? 1515 : 1530;
    line.setForeColor(i == 0 ? ui::Rgb(128, 128, 128) : ui::kWhite);
  }
  // The information part starts at 1560, exactly where the question part ends. ShowData uses this
  // distance as the height to remove when there is no question.
  FRM_InfoControls.move(0, 1560, 7785, 5115);
  LBL_Header.move(225, 150, 7395, 300);
  LST_Info.move(240, 450, 7395, 4155);
  // Copy and Send To File at the left; the window's commands Close and Help at the right end.
  BTN_Copy.move(240, 4695, 1400, 345);
  BTN_File.move(1715, 4695, 1400, 345);
  // The list's right edge is 240 + 7395 = 7635. Close starts at 4760 and Help at 6235, which
  // leaves a gap of 75.
  BTN_Close.move(7635 - 2 * 1400 - 75, 4695, 1400, 345);
  BTN_Help.move(7635 - 1400, 4695, 1400, 345);

  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    FRM_QuestionControls.border = false;
    FRM_InfoControls.border = false;
    LST_Info.horizontalExtent = 1800;
  };
  Activate = [this] {
    if (mode_ == 1 && BTN_Close.visible() && BTN_Close.enabled()) BTN_Close.setFocus();
  };
  FRM_QuestionControls.border = false;
  FRM_InfoControls.border = false;
  // The selection is dropped at once, because the list is for reading only.
  LST_Info.Click = [this] { LST_Info.setListIndex(-1); };
  // OK leaves both result fields untouched, so in a new window it shows as Cancelled still being
  // 0.
  BTN_OK.Click = [this] { hide(); };
  BTN_Cancel.Click = [this] {
    Cancelled = -1;
    ResponseYesorNo = 0;
    hide();
  };
  BTN_Yes.Click = [this] {
    Cancelled = 0;
    ResponseYesorNo = ui::MsgYes;
    hide();
  };
  BTN_No.Click = [this] {
    Cancelled = 0;
    ResponseYesorNo = ui::MsgNo;
    hide();
  };
  BTN_Close.Click = [this] { Close(); };
  BTN_Copy.Click = [this] { OnCopy(); };
  BTN_File.Click = [this] { OnFile(); };
  BTN_Help.Click = [this] { OnHelp(); };
  QueryUnload = [this](int unloadMode, bool&) {
    // An unload from code must not count as Cancel, or the caller's own unload would overwrite the
    // answer. An information window has no answer to record.
    if (mode_ == 2 && unloadMode != ui::FromCode) BTN_Cancel.Click();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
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

void InfoForm::AddLines(const std::vector<std::string>& lines, std::int16_t numLines, bool clearList) {
  if (clearList) LST_Info.clear();
  // Element 0 is skipped because the lines count from 1. The second test guards a short array:
  // with numLines 3 and a vector of size 3, only elements 1 and 2 are added.
  for (int i = 1; i <= numLines && i < static_cast<int>(lines.size()); ++i) LST_Info.addItem(lines[static_cast<std::size_t>(i)]);
}

void InfoForm::ShowDataWithArray(const std::vector<std::string>& lines, std::int16_t numLines,
                                 bool clearList, bool showFormNow) {
  AddLines(lines, numLines, clearList);
  // With showFormNow false the lines are only collected, so a caller can fill the list in several
  // calls.
  if (showFormNow) ShowData();
}

void InfoForm::ShowOKCancelWithArray(const std::vector<std::string>& lines, std::int16_t numLines,
                                     bool clearList) {
  AddLines(lines, numLines, clearList);
  ShowOKCancel();
}

void InfoForm::ShowYesNoCancelWithArray(const std::vector<std::string>& lines,
                                        std::int16_t numLines, bool clearList) {
  AddLines(lines, numLines, clearList);
  ShowYesNoCancel();
}

void InfoForm::HideHelp() { BTN_Help.setVisible(false); }

void InfoForm::ShowFormCenterScreen() {
  ui::Services& s = backend().services();
  move((s.screenWidth() - width()) / 2, (s.screenHeight() - height()) / 2);
}

bool InfoForm::SentToBatchLog() {
  // Each Show method asks this first, so that a batch run does not stop at a modal window. No
  // answer is recorded: after a question, Cancelled and ResponseYesorNo keep the values they had.
  if (!GLOBAL::BatchMode) return false;
  SOLVMOD::AddMessageLine(LBL_Header.caption());
  for (int i = 0; i < LST_Info.listCount(); ++i) SOLVMOD::AddMessageLine(LST_Info.list(i));
  Close();
  return true;
}

void InfoForm::ShowModalKeepingPointer(bool setNormalPointer) {
  ui::Services& s = backend().services();
  const ui::MousePointer saved = s.mousePointer();
  // With false the pointer is neither changed nor restored; the Yes/No/Cancel form uses it that
  // way.
  if (setNormalPointer) s.setMousePointer(ui::MousePointer::Default);
  show(ui::Modal);
  if (setNormalPointer) s.setMousePointer(saved);
}

void InfoForm::ShowData() {
  if (SentToBatchLog()) return;
  mode_ = 1;
  // Escape closes the list as Close does.
  BTN_Close.isCancel = true;
  // Without Help, Close takes the row's right end.
  if (!BTN_Help.visible()) BTN_Close.move(BTN_Help.left(), BTN_Close.top());
  FRM_QuestionControls.setVisible(false);
  const ui::Twips extra = SizeInfo == 1 ? 1500 : SizeInfo == 2 ? 3000 : 0;
  // The distance is taken before the information part moves up, since the window's height depends
  // on it below.
  const ui::Twips d = FRM_InfoControls.top() - FRM_QuestionControls.top();
  FRM_InfoControls.move(FRM_InfoControls.left(), FRM_QuestionControls.top());
  Grow(FRM_InfoControls, extra);
  Grow(LST_Info, extra);
  for (ui::CommandButton* b : {&BTN_Copy, &BTN_File, &BTN_Help, &BTN_Close}) MoveBy(*b, 0, extra);
  // With SizeInfo 1 the designed height of 7170 becomes 7170 - 1560 + 1500 = 7110.
  move(left(), top(), width(), height() - d + extra);

  ui::Services& s = backend().services();
  // A window reaching past the bottom or right edge is pushed back just far enough. On a screen
  // 9000 high, a top of 3000 with a height of 7110 becomes 1890.
  if (top() + height() > s.screenHeight()) move(left(), s.screenHeight() - height());
  if (left() + width() > s.screenWidth()) move(s.screenWidth() - width(), top());
  ShowModalKeepingPointer(true);
}

void InfoForm::LayoutQuestion(bool yesNo) {
  mode_ = 2;
  // Enter gives the first answer (OK, or No of Yes/No/Cancel), Escape Cancel.
  BTN_OK.isDefault = !yesNo;
  BTN_Cancel.isCancel = true;
  BTN_Yes.setVisible(yesNo);
  BTN_Yes.setEnabled(yesNo);
  BTN_No.setVisible(yesNo);
  BTN_No.setEnabled(yesNo);
  BTN_OK.setVisible(!yesNo);
  BTN_OK.setEnabled(!yesNo);

  // Room for a question that needs more lines than the label holds; the label never shrinks.
  const int lines = CommonControls::CountWrappedLabelLines(*this, LBL_Question);
  const ui::Twips lineHeight = textHeight("A");
  const ui::Twips needed = lines * lineHeight;
  if (needed > LBL_Question.height()) {
    // One spare line is added to the needed height. At 195 per line, three lines (585) fit the
    // label's 645; four need 780, so it grows by 780 + 195 - 645 = 330 to 975.
    const ui::Twips g = needed + lineHeight - LBL_Question.height();
    Grow(LBL_Question, g);
    for (ui::CommandButton* b : {&BTN_OK, &BTN_Cancel, &BTN_Yes, &BTN_No}) MoveBy(*b, 0, g);
    for (int i = 0; i < 2; ++i) {
      // A line is placed by its end points, so both are shifted by hand.
      Line1[i].y1 += g;
      Line1[i].y2 += g;
      Line1[i].move(Line1[i].left(), Line1[i].top());  // tells the window system
    }
    Grow(FRM_QuestionControls, g);
    // The information part and the window's height follow by the same amount, so nothing overlaps
    // or is cut off.
    MoveBy(FRM_InfoControls, 0, g);
    move(left(), top(), width(), height() + g);
  }

  // Copy and Send To File stay at the left of their row, Help at its right end.
  BTN_Close.setVisible(false);
  // HelpTopic decides here, so it must be set before the question is shown.
  const bool withHelp = HelpTopic > 0;
  if (!withHelp) BTN_Help.setVisible(false);

  // The button row moves up between the question and the header.
  const ui::Twips r = Bottom(BTN_Copy) - Bottom(LST_Info);
  const ui::Twips rowTop = LBL_Header.top();
  BTN_Copy.move(BTN_Copy.left(), rowTop);
  BTN_File.move(BTN_File.left(), rowTop);
  if (withHelp) BTN_Help.move(BTN_Help.left(), rowTop);
  MoveBy(LBL_Header, 0, r);
  MoveBy(LST_Info, 0, r);

  // The answers at the right end of their row: OK and Cancel, or Yes, No and Cancel.
  const ui::Twips end = Right(LST_Info);
  if (!yesNo) {
    // The gap is read before Cancel moves: 4110 - 3975 = 135. Cancel then goes to 6240 and OK to
    // 4710.
    const ui::Twips gap = BTN_Cancel.left() - Right(BTN_OK);
    BTN_Cancel.move(end - BTN_Cancel.width(), BTN_Cancel.top());
    BTN_OK.move(BTN_Cancel.left() - gap - BTN_OK.width(), BTN_OK.top());
    // Nothing lies below the list any more, so the frame, list and window grow without moving
    // other controls. SizeInfo has effect here and in ShowData, not for Yes/No/Cancel.
    const ui::Twips extra = SizeInfo == 1 ? 1000 : SizeInfo == 2 ? 2000 : 0;
    Grow(FRM_InfoControls, extra);
    Grow(LST_Info, extra);
    move(left(), top(), width(), height() + extra);
  } else {
    const ui::Twips gap = BTN_Cancel.left() - Right(BTN_No);
    BTN_Cancel.move(end - BTN_Cancel.width(), BTN_Cancel.top());
    BTN_No.move(BTN_Cancel.left() - gap - BTN_No.width(), BTN_No.top());
    // With the design widths Yes lands at 4710 - 135 - 1395 = 3180.
    BTN_Yes.move(BTN_No.left() - gap - BTN_Yes.width(), BTN_Yes.top());
  }
}

void InfoForm::ShowOKCancel() {
  if (SentToBatchLog()) return;
  LayoutQuestion(false);
  ShowModalKeepingPointer(true);
}

void InfoForm::ShowYesNoCancel() {
  if (SentToBatchLog()) return;
  LayoutQuestion(true);
  ShowModalKeepingPointer(false);
}

void InfoForm::OnCopy() {
  ui::Services& s = backend().services();
  // An empty list leaves the clipboard as it is.
  if (LST_Info.listCount() == 0) return;
  std::string text;
  for (int i = 0; i < LST_Info.listCount(); ++i) {
    // The break goes between lines, so the text has none at its end; the header is not copied.
    if (i > 0) text += "\r\n";
    text += LST_Info.list(i);
  }
  bool taken = false;
  {
    ui::HourglassGuard wait(s);
    s.setClipboardText(text);
    // Reading the text back is how a failed transfer is noticed.
    taken = s.clipboardText() == text;
  }
  // The clipboard may belong to another program for the moment: say so when it did not take the
  // text.
  if (!taken)
    COMMON::ShowMessageBox("The following error occurred transferring information data to the clipboard:\r\n\r\n"
                           "      The clipboard could not be opened.",
                           COMMON::kMsgInformation);
}

void InfoForm::OnFile() {
  ui::Services& s = backend().services();
  const ui::FileDialogResult result = s.fileDialog(FileDialogRequests::SaveAs(
      "Save Information As", "Text (*.txt)|*.txt|Data (*.dat)|*.dat", "txt"));
  if (result.cancelled) return;
  bool written = false;
  {
    ui::HourglassGuard wait(s);
    // Binary mode keeps the written line ends as they are, and an existing file is replaced.
    std::ofstream out(result.fileName, std::ios::binary | std::ios::trunc);
    if (out) {
      out << LBL_Header.caption() << "\r\n\r\n";
      for (int i = 0; i < LST_Info.listCount(); ++i) out << LST_Info.list(i) << "\r\n";
      // Closing writes out what is still buffered, so an error such as a full disk may only appear
      // here. The result is therefore tested after it.
      out.close();
      written = !out.fail();
    }
  }
  // A file that could not be made or written is named, so that the user does not take it as
  // saved.
  if (!written) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The following error occurred while saving to file:\r\n\r\n      Cannot write " +
                               result.fileName,
                           COMMON::kMsgExclamation);
  }
}

// A HelpTopic of zero or below is passed on as 0, the value for no topic.
void InfoForm::OnHelp() { DIALOG::ShowHelpContext(HelpTopic > 0 ? HelpTopic : 0); }

// Unloading also runs the Unload handler, which brings the main window back to the front.
void InfoForm::Close() { unload(); }
