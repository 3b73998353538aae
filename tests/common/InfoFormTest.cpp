// The information window: its three modes, the layout of questions, copy and file export,
// batch runs and the window keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/CommonControls.h"
#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "platform/ui/Harness.h"
#include "solver/SOLVMOD.h"

namespace {

using ui::test::Harness;
using ui::test::User;

class InfoWindow : public ::testing::Test {
 protected:
  InfoWindow() { ui::RouteCommonMessageBoxes(); }
  // BatchMode is global and one test turns it on; left on, it would keep the windows of later
  // tests from being shown.
  ~InfoWindow() override { GLOBAL::BatchMode = false; }
  // Needs a loaded form. The two lines and the header are the texts that the batch, copy and file
  // checks compare with.
  void Fill(InfoForm& f) {
    f.LBL_Header.setCaption("Missing data:");
    f.LST_Info.addItem("Pipe 1");
    f.LST_Info.addItem("Pipe 7");
  }
  Harness h;
};

// Binary mode keeps each carriage return, so the comparisons can check for exact "\r\n" line ends.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST_F(InfoWindow, QuestionAnswers) {
  // One way of leaving the question and the two results it must give. Cancelled is -1 for the
  // Cancel button and for closing the window, otherwise 0; the response is 6 for Yes, 7 for No and
  // 0 where neither was chosen.
  struct Case {
    bool yesNo;
    std::function<void(InfoForm&, User&)> act;
    std::int16_t cancelled, response;
  };
  const Case cases[] = {
      {false, [](InfoForm& f, User& u) { u.click(f.BTN_OK); }, 0, 0},
      {false, [](InfoForm& f, User& u) { u.click(f.BTN_Cancel); }, -1, 0},
      {false, [](InfoForm& f, User& u) { u.close(f); }, -1, 0},
      {true, [](InfoForm& f, User& u) { u.click(f.BTN_Yes); }, 0, 6},
      {true, [](InfoForm&, User& u) { u.pressKey(ui::Key::Return); }, 0, 7},  // No is the default
      {true, [](InfoForm& f, User& u) { u.close(f); }, -1, 0},
  };
  for (const Case& c : cases) {
    // A new form for each case, so the answer of one case cannot pass for the result of the next.
    InfoForm f(h);
    f.load();
    Fill(f);
    h.onModal<InfoForm>([&](InfoForm& form, User& u) { c.act(form, u); });
    if (c.yesNo) {
      f.ShowYesNoCancel();
    } else {
      f.ShowOKCancel();
    }
    // The results are read before unload, while the form still holds them.
    EXPECT_EQ(f.Cancelled, c.cancelled);
    EXPECT_EQ(f.ResponseYesorNo, c.response);
    f.unload();
  }
  h.verifyAllConsumed();
}

TEST_F(InfoWindow, InformationModeLaysOutAndClosesFromItsCloseButton) {
  InfoForm f(h);
  f.load();
  Fill(f);
  f.SizeInfo = 2;
  // The design heights are taken before ShowData, which changes the layout; the script compares
  // against these copies.
  const double listHeight = f.LST_Info.height(), formHeight = f.height();
  h.onModal<InfoForm>([&](InfoForm& form, User& u) {
    EXPECT_FALSE(form.FRM_QuestionControls.visible());
    EXPECT_EQ(form.FRM_InfoControls.top(), 0);
    // SizeInfo 2 adds 3000 to the list, and the buttons below it move down by the same amount:
    // Copy goes from 4695 to 7695. The window loses the 1560 of the hidden question part, so it
    // grows by 1440 in all.
    EXPECT_EQ(form.LST_Info.height(), listHeight + 3000);
    EXPECT_EQ(form.BTN_Copy.top(), 4695 + 3000);
    EXPECT_EQ(form.height(), formHeight - 1560 + 3000);
    u.click(form.BTN_Close);
  });
  f.ShowData();
  // Close unloads the form, unlike the question modes, where the caller unloads it after reading
  // the answer.
  EXPECT_FALSE(f.loaded());
  h.verifyAllConsumed();
}

TEST_F(InfoWindow, InformationWindowBelowTheScreenMovesUp) {
  InfoForm f(h);
  f.load();
  f.SizeInfo = 2;
  // Only 2000 units remain between the top of the window and the bottom of the screen, less than
  // the enlarged window needs. It must move up until its lower edge meets the screen's.
  f.move(0, h.screenHeight() - 2000);
  h.onModal<InfoForm>([&](InfoForm& form, User& u) {
    EXPECT_EQ(form.top() + form.height(), h.screenHeight());
    u.click(form.BTN_Close);
  });
  f.ShowData();
}

TEST_F(InfoWindow, QuestionWithoutHelpPutsCopyAndFileAboveTheListAndTheAnswersAtTheRight) {
  InfoForm f(h);
  f.load();
  Fill(f);
  f.SizeInfo = 1;
  // SizeInfo 1 is the middle step: it adds 1000 to the list where SizeInfo 2 adds 3000.
  const double listHeight = f.LST_Info.height();
  h.onModal<InfoForm>([&](InfoForm& form, User& u) {
    const double end = form.LST_Info.left() + form.LST_Info.width();
    EXPECT_FALSE(form.BTN_Help.visible());
    EXPECT_FALSE(form.BTN_Close.visible());
    EXPECT_EQ(form.BTN_Copy.left(), form.LST_Info.left());
    EXPECT_LT(form.BTN_Copy.left() + form.BTN_Copy.width(), form.BTN_File.left());
    EXPECT_EQ(form.BTN_Copy.top(), 150);  // where the header was
    // Copy and File take the header's old row at 150, so the header moves down by 435 to 585.
    EXPECT_EQ(form.LBL_Header.top(), 150 + 435);
    EXPECT_EQ(form.LST_Info.height(), listHeight + 1000);
    // OK and Cancel in that order at the right end of their row.
    EXPECT_EQ(form.BTN_Cancel.left() + form.BTN_Cancel.width(), end);
    // The answers are placed from the right: Cancel ends level with the list, and OK ends 135
    // before Cancel begins.
    EXPECT_EQ(form.BTN_Cancel.left() - (form.BTN_OK.left() + form.BTN_OK.width()), 135);
    u.click(form.BTN_OK);
  });
  f.ShowOKCancel();
  h.verifyAllConsumed();
}

TEST_F(InfoWindow, QuestionWithHelpKeepsHelpAtTheRightEndOfTheListsRow) {
  InfoForm f(h);
  f.load();
  // A topic other than 0 keeps the Help button in view, and F1 opens that same topic, which the
  // help log shows as "77".
  f.HelpTopic = 77;
  h.onModal<InfoForm>([&](InfoForm& form, User& u) {
    const double end = form.LST_Info.left() + form.LST_Info.width();
    EXPECT_TRUE(form.BTN_Help.visible());
    EXPECT_EQ(form.BTN_Help.left() + form.BTN_Help.width(), end);
    EXPECT_EQ(form.BTN_Help.top(), form.BTN_File.top());
    // Yes, No and Cancel in that order at the right end of their row.
    EXPECT_EQ(form.BTN_Cancel.left() + form.BTN_Cancel.width(), end);
    EXPECT_EQ(form.BTN_No.left() - (form.BTN_Yes.left() + form.BTN_Yes.width()), 135);
    EXPECT_EQ(form.BTN_Cancel.left() - (form.BTN_No.left() + form.BTN_No.width()), 135);
    u.pressKey(ui::Key::F1);
    u.click(form.BTN_Cancel);
  });
  f.ShowYesNoCancel();
  EXPECT_EQ(h.logOf("help"), std::vector<std::string>{"77"});
}

TEST_F(InfoWindow, BatchModeWritesHeaderAndLinesToTheBatchLogWithoutShowing) {
  GLOBAL::BatchMode = true;
  // The checks below read fixed positions in the batch log, so messages from earlier tests must be
  // gone first.
  SOLVMOD::ClearMessageLines();
  InfoForm f(h);
  f.load();
  Fill(f);
  f.ShowOKCancel();  // no modal script: showing the window would fail the test
  EXPECT_EQ(f.Cancelled, 0);
  EXPECT_EQ(f.ResponseYesorNo, 0);
  // In batch mode the call unloads the form itself, and both results stay 0 as if OK had been
  // clicked.
  EXPECT_FALSE(f.loaded());
  ASSERT_GE(SOLVMOD::BatchMessages.size(), 4u);
  // Position 1 holds the header and the list follows it, so the second line, Pipe 7, stands at
  // position 3.
  EXPECT_EQ(SOLVMOD::BatchMessages[1], "Missing data:");
  EXPECT_EQ(SOLVMOD::BatchMessages[3], "Pipe 7");
}

TEST_F(InfoWindow, CopyAllAndSendToFile) {
  const auto path = std::filesystem::temp_directory_path() / "rurevuv-info-test.txt";
  InfoForm f(h);
  f.load();
  Fill(f);
  h.onFileDialog(ui::SaveDialog).returns(path.string());
  h.onModal<InfoForm>([&](InfoForm& form, User& u) {
    u.click(form.BTN_Copy);
    u.click(form.BTN_File);
    u.click(form.BTN_Close);
  });
  f.ShowData();
  // Copy takes only the list, with line ends between the lines and none after the last. The file
  // also gets the header and a blank line, and ends each line.
  EXPECT_EQ(h.clipboardText(), "Pipe 1\r\nPipe 7");
  EXPECT_EQ(ReadAll(path), "Missing data:\r\n\r\nPipe 1\r\nPipe 7\r\n");

  // An empty list copies nothing and still writes the header.
  InfoForm empty(h);
  empty.load();
  empty.LBL_Header.setCaption("Nothing:");
  h.onFileDialog(ui::SaveDialog).returns(path.string());
  h.onModal<InfoForm>([&](InfoForm& form, User& u) {
    u.click(form.BTN_Copy);
    u.click(form.BTN_File);
    u.click(form.BTN_Close);
  });
  empty.ShowData();
  // Still the text from the first window: copying an empty list leaves the clipboard as it was
  // instead of clearing it.
  EXPECT_EQ(h.clipboardText(), "Pipe 1\r\nPipe 7");
  // The same path was used twice, so this also shows that saving replaces the old contents and
  // does not append.
  EXPECT_EQ(ReadAll(path), "Nothing:\r\n\r\n");
  std::filesystem::remove(path);

  // A file in a folder that does not exist cannot be written: the user is told so.
  const auto nowhere = path.parent_path() / "rurevuv-no-such-folder" / "info.txt";
  InfoForm refused(h);
  refused.load();
  h.onFileDialog(ui::SaveDialog).returns(nowhere.string());
  h.expectMessage("The following error occurred while saving to file:\r\n\r\n      Cannot write " + nowhere.string(),
                  ui::MsgOK);
  // The failed save must leave the window open, since the script still has to click Close after
  // the message.
  h.onModal<InfoForm>([&](InfoForm& form, User& u) {
    u.click(form.BTN_File);
    u.click(form.BTN_Close);
  });
  refused.ShowData();
  EXPECT_FALSE(std::filesystem::exists(nowhere));
  h.verifyAllConsumed();
}

TEST_F(InfoWindow, CtrlKStartsTheCalculatorAndALineCannotBeSelected) {
  InfoForm f(h);
  f.load();
  Fill(f);
  h.onModal<InfoForm>([&](InfoForm& form, User& u) {
    u.pressKey(ui::Key::Letter('K'), ui::CtrlMask);
    u.pressKey(ui::Key::Letter('K'), ui::CtrlMask | ui::ShiftMask);  // not Ctrl alone
    u.select(form.LST_Info, 1);
    // The selection is dropped at once, so the list index goes back to -1.
    EXPECT_EQ(form.LST_Info.listIndex(), -1);
    u.click(form.BTN_Close);
  });
  f.ShowData();
  // Two key presses, one program start: the press with Shift must not count.
  EXPECT_EQ(h.logOf("program").size(), 1u);
}

TEST_F(InfoWindow, ShowDataWithArrayTakesLinesOneToN) {
  InfoForm f(h);
  f.load();
  f.LST_Info.addItem("old");
  // Entry 0 of the array is skipped and the count of 2 stops before "c", so "a" and "b" replace
  // "old". No modal script is set, so with these flags the call must fill the list without showing
  // the window.
  f.ShowDataWithArray({"", "a", "b", "c"}, 2, true, false);
  ASSERT_EQ(f.LST_Info.listCount(), 2);
  EXPECT_EQ(f.LST_Info.list(1), "b");
}

TEST_F(InfoWindow, ALongQuestionGrowsTheWindowByTheMissingLinesAndOneMore) {
  InfoForm shortOne(h);
  shortOne.load();
  shortOne.LBL_Question.setCaption("Delete the constraint sets?");
  // Read before the window is shown; the second form is compared with it too, as both start from
  // the same design.
  const double designHeight = shortOne.height();
  h.onModal<InfoForm>([&](InfoForm& f, User& u) {
    EXPECT_EQ(f.LBL_Question.height(), 645);  // a one-line question leaves the layout alone
    EXPECT_EQ(f.height(), designHeight);
    u.click(f.BTN_OK);
  });
  shortOne.ShowOKCancel();

  InfoForm longOne(h);
  longOne.load();
  std::string question;
  for (int i = 0; i < 60; ++i) question += "undefined ";  // 600 characters: 13 lines of the label
  longOne.LBL_Question.setCaption(question);
  const double line = longOne.textHeight("A");
  h.onModal<InfoForm>([&](InfoForm& f, User& u) {
    const int lines = CommonControls::CountWrappedLabelLines(f, f.LBL_Question);
    ASSERT_GT(lines * line, 645);
    const double g = lines * line + line - 645;
    EXPECT_EQ(f.LBL_Question.height(), 645 + g);
    // Everything below the question moves down by the same g, and the window grows by it, so the
    // lower part keeps its own layout.
    EXPECT_EQ(f.BTN_Cancel.top(), 1020 + g);
    EXPECT_EQ(f.FRM_InfoControls.top(), 1560 + g);
    EXPECT_EQ(f.height(), designHeight + g);
    u.click(f.BTN_Cancel);
  });
  longOne.ShowOKCancel();
  h.verifyAllConsumed();
}
