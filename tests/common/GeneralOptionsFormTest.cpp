// The timed choice box: its layout around its contents, the 30-second timer and the answers.
#include <gtest/gtest.h>

#include <chrono>

#include "common/windows/GeneralOptionsForm.h"
#include "platform/ui/Harness.h"

namespace {

using ui::test::Harness;
using ui::test::User;
using namespace std::chrono_literals;

// Checks the choice box in three respects: how ArrangeForm sizes it from captions and option
// count, how the countdown presses OK when nobody acts, and what OptChosen, CancelProp and
// RememberChecked hold afterwards. Captions, NumOptions and the Show settings go in before
// ArrangeForm, and SetTimer comes before show. Time moves by h.advance, so the tests need not
// wait.
class ChoiceBox : public ::testing::Test {
 protected:
  // A start-up scenario question with three options, the second preselected.
  void Prepare(GeneralOptionsForm& f, int options = 3) {
    f.load();
    f.setCaption("Startup Scenario");
    f.NumOptions = static_cast<std::int16_t>(options);
    f.LBL_GeneralOptions.setCaption("Which scenario?");
    const char* texts[] = {"Most Recent Active Scenario", "The Base Scenario", "Open Scenario Manager"};
    // The second condition keeps the index inside the three texts when more options are asked for.
    for (int i = 0; i < options && i < 3; ++i) f.OPT_GeneralOptions[i].setCaption(texts[i]);
    // Options count from 0, so this is the second one and OptChosen reads 1 if it stays selected.
    f.OPT_GeneralOptions[1].setValue(true);
    // Comes last because the widths follow from the captions and the button row from NumOptions.
    f.ArrangeForm(false);
  }
  Harness h;
};

}  // namespace

TEST_F(ChoiceBox, UnattendedTimedBoxPressesOkWithThePreselectedOption) {
  GeneralOptionsForm f(h);
  Prepare(f);
  f.SetTimer();
  h.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& form, User&) {
    // Tests both sides of the limit: still open after 29 seconds, closed after 29 + 1 = 30.
    h.advance(29s);
    EXPECT_TRUE(form.visible());
    h.advance(1s);
    EXPECT_FALSE(form.visible());
  });
  f.show(ui::Modal);
  EXPECT_EQ(f.CancelProp, 0);
  EXPECT_EQ(f.OptChosen, 1);
  EXPECT_EQ(f.RememberChecked, 0);
}

TEST_F(ChoiceBox, AnyClickInTheBoxStopsTheCountdown) {
  for (int what = 0; what < 2; ++what) {
    GeneralOptionsForm f(h);
    Prepare(f);
    f.SetTimer();
    h.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& form, User& u) {
      h.advance(10s);
      if (what == 0) {
        u.click(form.OPT_GeneralOptions[2]);
      } else {
        u.click(form.CHK_RememberSelection);
      }
      // 10 + 60 = 70 seconds in total, well past 30, so a countdown still running would have
      // closed the box.
      h.advance(60s);
      EXPECT_TRUE(form.visible());
      u.pressKey(ui::Key::Return);  // Enter presses OK
    });
    f.show(ui::Modal);
    // Clicking an option changes the choice to 2; ticking the check box stops the timer but leaves
    // the preselected 1.
    EXPECT_EQ(f.OptChosen, what == 0 ? 2 : 1);
    EXPECT_EQ(f.RememberChecked, what == 0 ? 0 : -1);
  }
}

TEST_F(ChoiceBox, CancelEscapeAndTitleBarClose) {
  for (int way = 0; way < 3; ++way) {
    GeneralOptionsForm f(h);
    Prepare(f);
    f.SetTimer();
    h.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& form, User& u) {
      if (way == 0) u.click(form.BTN_Cancel);
      if (way == 1) u.pressKey(ui::Key::Escape);
      if (way == 2) u.close(form);
    });
    f.show(ui::Modal);
    EXPECT_EQ(f.CancelProp, -1) << way;
    EXPECT_EQ(f.OptChosen, -1);
    // The timer has to be stopped on each way out, or it could still fire for a box that is gone.
    EXPECT_FALSE(f.TIM_Timer.running());
  }
}

TEST_F(ChoiceBox, OkWithNothingSelectedLeavesTheChoiceUnset) {
  GeneralOptionsForm f(h);
  Prepare(f);
  f.OPT_GeneralOptions[1].setValue(false);
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form, User& u) { u.click(form.BTN_OK); });
  f.show(ui::Modal);
  // The choice is -1 after a cancel too; CancelProp 0 is what tells that OK was pressed.
  EXPECT_EQ(f.OptChosen, -1);
  EXPECT_EQ(f.CancelProp, 0);
}

TEST_F(ChoiceBox, ArrangeFormWidthAndButtonPlaces) {
  // Short captions: 4,000 + 315 twips of content; the check box is as wide as its caption needs.
  GeneralOptionsForm withCheck(h);
  Prepare(withCheck);
  EXPECT_EQ(withCheck.OPT_GeneralOptions[0].width(), 4315);
  // The box is 480 twips wider than its options: 4315 + 480 = 4795.
  EXPECT_EQ(withCheck.width(), 4315 + 480);
  EXPECT_EQ(withCheck.CHK_RememberSelection.width(),
            withCheck.textWidth(withCheck.CHK_RememberSelection.caption()) + 315 + 120);

  GeneralOptionsForm plain(h);
  plain.load();
  // These settings decide which buttons take part in the layout, so they precede ArrangeForm.
  plain.SetShowRemember(0);
  plain.SetShowCancel(0);
  plain.SetShowHelp(0);
  plain.NumOptions = 2;
  plain.ArrangeForm(false);
  EXPECT_EQ(plain.OPT_GeneralOptions[0].width(), 4315);
  // Neither Cancel nor Help: OK stands at the right end, under the options' right edge.
  EXPECT_EQ(plain.BTN_OK.left() + plain.BTN_OK.width(),
            plain.OPT_GeneralOptions[0].left() + plain.OPT_GeneralOptions[0].width());
  // Two options: 3 to 5 hidden and the buttons right below option 2.
  EXPECT_FALSE(plain.OPT_GeneralOptions[2].visible());
  EXPECT_FALSE(plain.OPT_GeneralOptions[4].visible());
  const double optionBottom = plain.OPT_GeneralOptions[1].top() + plain.OPT_GeneralOptions[1].height();
  // The top follows the last shown option with a gap of 225 twips, so hidden options leave no
  // empty space.
  EXPECT_EQ(plain.BTN_OK.top(), optionBottom + 225);

  // All three buttons: OK, Cancel, Help equally spaced, Help at the right end.
  const double end = withCheck.OPT_GeneralOptions[0].left() + withCheck.OPT_GeneralOptions[0].width();
  const double w = withCheck.BTN_OK.width();
  EXPECT_EQ(withCheck.BTN_Help.left(), end - w);
  EXPECT_EQ(withCheck.BTN_Cancel.left(), end - 2 * w - 120);
  // Counted from the right end: three button widths and two gaps of 120, hence 240.
  EXPECT_EQ(withCheck.BTN_OK.left(), end - 3 * w - 240);

  // A long option text widens the box.
  GeneralOptionsForm wide(h);
  wide.load();
  wide.NumOptions = 1;
  wide.OPT_GeneralOptions[0].setCaption(std::string(80, 'x'));  // 80 characters of 80 twips
  wide.SetShowRemember(0);
  wide.ArrangeForm(false);
  // 80 * 80 = 6400 is above the 4,000 used for short captions, so the text sets the width: 6400 +
  // 315 = 6715.
  EXPECT_EQ(wide.OPT_GeneralOptions[0].width(), 6400 + 315);
}

TEST_F(ChoiceBox, DontShowAgainCaptionAndHelp) {
  GeneralOptionsForm f(h);
  f.load();
  f.SetShowOnlyDontShowAgain(-1);
  EXPECT_EQ(f.CHK_RememberSelection.caption(), "Don't Show This Again");
  f.SetHelpID(4321);
  f.NumOptions = 1;
  f.OPT_GeneralOptions[0].setValue(true);
  f.ArrangeForm(false);
  f.SetTimer();
  h.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& form, User& u) {
    u.pressKey(ui::Key::F1);
    h.advance(40s);  // help stopped the countdown
    EXPECT_TRUE(form.visible());
    u.click(form.BTN_OK);
  });
  f.show(ui::Modal);
  // One entry, holding the help number as text: F1 asked for help once.
  EXPECT_EQ(h.logOf("help"), std::vector<std::string>{"4321"});
  EXPECT_EQ(f.OptChosen, 0);
}
