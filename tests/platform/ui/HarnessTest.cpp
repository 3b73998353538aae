// The test harness: scripted modal forms, boxes and dialogs, and the failures it reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"

namespace {

using ui::test::Harness;
using ui::test::User;

// Small dialog the tests show modally. It leaves its answer in Cancelled and in the text of
// TXT_Name, and the caller reads both once show() has returned.
class NameForm : public ui::Form {
 public:
  // Starts as true, so a form that goes away without a click on OK counts as cancelled.
  bool Cancelled = true;
  ui::TextBox TXT_Name{*this, "TXT_Name"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  explicit NameForm(ui::Backend& b) : Form(b, "NameForm", "Enter Name") {
    // OK hides the form instead of unloading it, so the text typed into TXT_Name can still be read
    // afterwards.
    BTN_OK.Click = [this] {
      Cancelled = false;
      hide();
    };
    // Only a close through the control menu sets the flag back; other ways of unloading leave an
    // earlier OK standing.
    QueryUnload = [this](int mode, bool&) {
      if (mode == ui::FromControlMenu) Cancelled = true;
    };
  }
};

// Collects failures instead of throwing, so a test can look at them.
class HarnessFailures : public ::testing::Test {
 protected:
  HarnessFailures() {
    h.onFailure = [this](const std::string& m) { failures.push_back(m); };
  }
  Harness h;
  std::vector<std::string> failures;
};

// With no handler there is no user to close the form, so show() would never return. The harness
// reports that and takes the form down itself.
TEST_F(HarnessFailures, ModalFormWithoutHandlerFailsNamingTheForm) {
  NameForm f(h);
  f.show(ui::Modal);
  // This has to be an ASSERT, because failures[0] does not exist when nothing was reported.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("'NameForm'"), std::string::npos) << failures[0];
  EXPECT_NE(failures[0].find("no scripted handler"), std::string::npos);
  EXPECT_FALSE(f.visible()) << "the loop ends so the test can go on";
}

// The handler types a name but neither presses OK nor closes the form. That is reported as a
// failure of its own, since the modal loop has nothing more to run.
TEST_F(HarnessFailures, HandlerReturningWhileTheFormIsShownFails) {
  h.onModal<NameForm>([](NameForm& f, User& u) { u.type(f.TXT_Name, "Pump"); });
  NameForm f(h);
  f.show(ui::Modal);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("still shown"), std::string::npos) << failures[0];
}

TEST_F(HarnessFailures, UnexpectedMessageBoxFailsWithItsTextAndGetsTheDefaultAnswer) {
  // MbDefaultButton2 makes the second button the default. In a Yes/No box that is No, hence the
  // MsgNo below.
  int answer = h.messageBox("Delete the pipe?", ui::MbYesNo | ui::MbDefaultButton2 | ui::MbQuestion, {}, -1);
  EXPECT_EQ(answer, ui::MsgNo);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "Unexpected message box: \"Delete the pipe?\"");
}

// The text matches, but an OK-only box has no Yes. The scripted answer is dropped and the box's
// own OK comes back, so the calling code never receives an answer its box could not give.
TEST_F(HarnessFailures, AnswerTheBoxDoesNotOfferFails) {
  h.expectMessage("Saved.", ui::MsgYes);
  EXPECT_EQ(h.messageBox("Saved.", ui::MbOkOnly, {}, -1), ui::MsgOK);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("offers no button"), std::string::npos);
}

// One expectation of each kind is left over: a message box, a modal handler and a file dialog. All
// three are gathered into a single failure, which is why each part is searched for in failures[0].
TEST_F(HarnessFailures, UnusedExpectationsAreListedOnce) {
  h.expectMessage(ui::test::StartsWith("A Maximum"), ui::MsgOK);
  h.onModal<NameForm>([](NameForm&, User&) {});
  h.onFileDialog(ui::SaveDialog).returns("models/x.qrl");
  h.verifyAllConsumed();
  ASSERT_EQ(failures.size(), 1u);
  for (const char* part : {"starting with \"A Maximum\"", "NameForm", "Save dialog"})
    EXPECT_NE(failures[0].find(part), std::string::npos) << part << " in " << failures[0];
  // What has been listed counts as dealt with, so a second call adds no failure.
  h.verifyAllConsumed();
  EXPECT_EQ(failures.size(), 1u);
}

// Each unscripted call records one failure and then acts as if the user had cancelled, so the code
// under test can carry on.
TEST_F(HarnessFailures, UnscriptedDialogsAndPopupsFail) {
  ui::FileDialogRequest req;
  req.kind = ui::OpenDialog;
  req.title = "Open Model";
  EXPECT_TRUE(h.fileDialog(req).cancelled);
  ui::Color c = 0;
  EXPECT_FALSE(h.chooseColor(c));
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0], "Unexpected Open dialog \"Open Model\"");
}

TEST(Harness, ModalProtocolReadsResultsAfterTheFormHides) {
  Harness h;
  // The type is given to onModal, so a generic handler works as well; f is still a NameForm.
  h.onModal<NameForm>([](auto& f, User& u) {
    u.type(f.TXT_Name, "Pump 1");
    // Return reaches BTN_OK because it is the IsDefault button; its Click clears Cancelled and
    // hides the form.
    u.pressKey(ui::Key::Return);
  });
  h.onModal<NameForm>([](NameForm& f, User& u) { u.close(f); });
  // Handlers are used up in the order they were added: the first pass meets the one that presses
  // Return, the second the one that closes. Swapping either order breaks the test.
  for (bool expectCancel : {false, true}) {
    NameForm f(h);  // each use starts from a fresh form
    f.load();
    f.show(ui::Modal);
    EXPECT_EQ(f.Cancelled, expectCancel);
    if (!expectCancel) {
      EXPECT_EQ(f.TXT_Name.text(), "Pump 1");
    }
    // The results are read before this call, while the form is hidden but still loaded.
    f.unload();
  }
  h.verifyAllConsumed();
  EXPECT_EQ(h.logOf("modal").size(), 2u);
}

TEST(Harness, MessageBoxesAnswerInOrderAndHelpOpensWithoutClosing) {
  Harness h;
  h.expectMessage(ui::test::Contains("overwrite"), ui::MsgNo);
  // This one accepts any text, so it has to come second; the first box must use up the narrower
  // expectation.
  h.expectMessage(ui::test::AnyText(), ui::MsgRetry).pressingHelp();
  EXPECT_EQ(h.messageBox("File exists: overwrite?", ui::MbYesNo, {}, -1), ui::MsgNo);
  // Help is pressed before the answer: 55 lands in the help log as text, the box stays open, and
  // Retry is still returned.
  EXPECT_EQ(h.messageBox("Disk busy", ui::MbRetryCancel | ui::MbHelpButton, {}, 55), ui::MsgRetry);
  EXPECT_EQ(h.logOf("help"), std::vector<std::string>{"55"});
  EXPECT_EQ(h.logOf("message"), (std::vector<std::string>{"File exists: overwrite?", "Disk busy"}));
  EXPECT_EQ(h.log().front().detail, ui::ApplicationTitle()) << "a box without a title shows the program's";
  h.verifyAllConsumed();
}

TEST(Harness, FileDialogsReturnAScriptedNameOrCancel) {
  Harness h;
  // The scripted name has no extension, so the request's defaultExt is added: "model" becomes
  // "model.qrl".
  h.onFileDialog(ui::Save).returns(std::filesystem::path("models/out") / "model").withFilterIndex(2);
  h.onFileDialog(ui::SaveDialog).cancel();
  ui::FileDialogRequest req;
  req.kind = ui::SaveDialog;
  req.filter = "Model Files (*.qrl)|*.qrl|All Files (*.*)|*.*";
  req.defaultExt = "qrl";
  auto r = h.fileDialog(req);
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(r.fileName, "models/out/model.qrl");
  EXPECT_EQ(r.fileTitle, "model.qrl");
  EXPECT_EQ(r.filterIndex, 2);
  // The same request again now meets the second script, which cancels.
  EXPECT_TRUE(h.fileDialog(req).cancelled);
  h.verifyAllConsumed();
}

// Unlike boxes and dialogs, these services need no script; they answer at once, and the harness
// remembers what was set or opened.
TEST(Harness, OtherServicesAreLoggedAndKeepState) {
  Harness h;
  h.setClipboardText("a\tb\r\n");
  EXPECT_EQ(h.clipboardText(), "a\tb\r\n");
  {
    // The guard puts the old pointer back when its block ends, so the check for Default must stay
    // outside the braces.
    ui::HourglassGuard busy(h);
    EXPECT_EQ(h.mousePointer(), ui::MousePointer::Hourglass);
  }
  EXPECT_EQ(h.mousePointer(), ui::MousePointer::Default);
  EXPECT_TRUE(h.openDocument("https://example.org/pumps"));
  EXPECT_EQ(h.logOf("open"), std::vector<std::string>{"https://example.org/pumps"});
  EXPECT_EQ(h.screenWidth(), 1024 * 15);
  NameForm f(h);
  f.move(1500, 3000);
  f.TXT_Name.move(100, 200);
  ui::Point p = h.clientToScreen(f.TXT_Name, {10, 20});
  // The form's position, the control's position and the point add up, plus a fixed offset of 60
  // across and 60 + 330 down: 1670 and 3610 twips.
  EXPECT_EQ(p.x, 1500 + 60 + 100 + 10);
  EXPECT_EQ(p.y, 3000 + 60 + 330 + 200 + 20);
}

// A picture box with a label on it and a button beside it.
class BoardForm : public ui::Form {
 public:
  ui::PictureBox PIC_Board{*this, "PIC_Board"};
  // The parent is the picture box, not the form, which is what makes the label share its pointer.
  // PIC_Board must stay declared above, since members are built in that order.
  ui::Label LBL_Note{PIC_Board, "LBL_Note", "note"};
  ui::CommandButton BTN_Go{*this, "BTN_Go", "Go"};
  explicit BoardForm(ui::Backend& b) : Form(b, "BoardForm", "Board") {}
};

TEST(Harness, ThePointerShownFollowsTheControlUnderTheMouse) {
  Harness h;
  BoardForm f(h);
  f.show();
  // Moves the mouse before reading, so every check sees the pointer worked out afresh for that
  // control.
  const auto shown = [&](ui::Control& c) {
    h.user().mouseMove(c, 0, 10, 10);
    return std::make_pair(h.shownPointer().pointer, h.shownPointer().picture);
  };
  const auto standard = std::make_pair(ui::MousePointer::Default, std::string());
  EXPECT_EQ(shown(f.PIC_Board), standard);
  f.PIC_Board.setPointer(ui::MousePointer::Custom, "finger", {15, 0});
  EXPECT_EQ(f.PIC_Board.pointerHotSpot(), (ui::Point{15, 0}));
  // The label on the picture shares its pointer; the button beside it does not.
  EXPECT_EQ(shown(f.PIC_Board), std::make_pair(ui::MousePointer::Custom, std::string("finger")));
  EXPECT_EQ(shown(f.LBL_Note), std::make_pair(ui::MousePointer::Custom, std::string("finger")));
  EXPECT_EQ(shown(f.BTN_Go), standard);
  // A pointer of the label's own wins over the one it would take from the picture, and the
  // parent's picture name goes with it.
  f.LBL_Note.setPointer(ui::MousePointer::IBeam);
  EXPECT_EQ(shown(f.LBL_Note), std::make_pair(ui::MousePointer::IBeam, std::string()));
  {
    // The hourglass shows over everything while the program is busy.
    ui::HourglassGuard busy(h);
    EXPECT_EQ(shown(f.PIC_Board), std::make_pair(ui::MousePointer::Hourglass, std::string()));
  }
  // A picture pointer without a picture is the standard pointer.
  f.PIC_Board.setPointer(ui::MousePointer::Custom, "");
  // The control itself falls back to Default, not just what is shown.
  EXPECT_EQ(f.PIC_Board.pointer(), ui::MousePointer::Default);
  EXPECT_EQ(shown(f.PIC_Board), standard);
}

TEST(Harness, CommonMessageRoutineReachesTheCurrentBackend) {
  {
    // The harness is the current backend only while it lives; the block ends it, so the calls
    // below run with none.
    Harness h;
    h.expectMessage("Out of range", ui::MsgCancel);
    EXPECT_EQ(ui::CommonMessageBoxHandler("Out of range", ui::MbOkCancel, "Title", -1), ui::MsgCancel);
    h.verifyAllConsumed();
  }
  EXPECT_EQ(ui::CurrentBackend(), nullptr);
  // Without a backend nothing can be asked, yet an answer still comes back: Yes, the first button
  // of the pair.
  EXPECT_EQ(ui::CommonMessageBoxHandler("No window", ui::MbYesNo, "Title", -1), ui::MsgYes);
}

TEST(HarnessDeathTest, ExpectationLeftUnusedWithoutVerifyStopsTheTest) {
  // This style runs the test program again for the child process instead of going on from a bare
  // fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Harness h;
        h.expectMessage("Never shown", ui::MsgOK);
      },
      "Expectations left unused:\n  message box \"Never shown\"");
}

TEST(Harness, HeadlessFontMetricsAreFixed) {
  ui::Font font;
  font.size = 10;
  // Each character is half the font size wide, at 20 twips to the point: 4 * 0.5 * 10 * 20 = 400
  // twips.
  EXPECT_DOUBLE_EQ(ui::HeadlessTextWidth(font, "abcd"), 4 * 0.5 * 10 * 20);
  // The longest line decides and line breaks take no width, so "abc" gives 300.
  EXPECT_DOUBLE_EQ(ui::HeadlessTextWidth(font, "ab\r\nabc"), 3 * 0.5 * 10 * 20);
  EXPECT_DOUBLE_EQ(ui::HeadlessTextHeight(font, "ab\nc"), 2 * 1.15 * 10 * 20);
}

TEST(Harness, HelpPagesFallBackToTheIndex) {
  // The folder does not exist, so no page for the topic can be found; the index path is returned
  // without the index having to exist.
  EXPECT_EQ(ui::HelpPageFor("/nonexistent/help", 1701), "/nonexistent/help/index.html");
}

}  // namespace
