// The check of numbers typed into text boxes: the fixed warning texts, the rewritten text, the
// error flag and the focus, scripted through a small entry form.
#include <gtest/gtest.h>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonMessages.h"
#include "platform/ui/Harness.h"

namespace {

using CommonControls::kLimitAllowed;
using CommonControls::kLimitExcluded;
using CommonControls::kNoMaximum;

// Entry form whose length box is checked when it loses the focus. Clicking OK moves the focus
// first, so the check runs before the Click handler and can stop it.
class LengthForm : public ui::Form {
 public:
  // Starts true, so closing the form in any way other than OK counts as cancelling.
  bool Cancelled = true;
  // Set by the check but not read by the OK handler: the click is stopped by the focus going back,
  // not by this flag.
  bool errorFlag = false;
  ui::TextBox TXT_Length{*this, "TXT_Length"};
  ui::TextBox TXT_Other{*this, "TXT_Other"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  explicit LengthForm(ui::Backend& b) : Form(b, "LengthForm", "Length") {
    TXT_Length.LostFocus = [this] {
      CommonControls::ValidateNumericEntry(TXT_Length, "Pipe Length", 0, kLimitAllowed, 0, kNoMaximum,
                                           errorFlag, true);
    };
    // Hides the form instead of unloading it, because the caller reads the text box after show
    // returns.
    BTN_OK.Click = [this] {
      Cancelled = false;
      hide();
    };
  }
};

class NumericEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both the parsed input and the limits quoted in messages depend on the separators, so they
    // are fixed before each test.
    COMMON::SetRegionalSettings(".", ",");
    // Sends the message boxes of the common helpers through the ui layer, where the harness can
    // match them against expected texts.
    ui::RouteCommonMessageBoxes();
  }
  // The handler is global. It is removed here, while the harness still exists, so no later test
  // reaches a destroyed one.
  void TearDown() override { COMMON::SetMessageBoxHandler(nullptr); }
  ui::test::Harness h;
};

// One check of a typed text. The message field holds just the opening sentence; the loop adds the
// request for a new value. textAfter is what the box must show afterwards, whether the text passed
// or not.
struct EntryCase {
  const char* text;
  float minimum;
  int minimumMode;
  float maximum;
  int maximumMode;
  bool required;
  const char* message;  // "" when the text passes
  const char* textAfter;
};

TEST_F(NumericEntryTest, MessagesTextsAndErrorFlag) {
  const std::string again = " Please enter a new Pipe Length.";
  // Rows worth noting: "-5" is reported and also rewritten to "5". "1E30" passes a maximum of 100
  // because its mode is kNoMaximum. "12abc" is read up to the first letter. "1E39" is beyond the
  // largest single, about 3.4E38, and its text is left as typed.
  const EntryCase cases[] = {
      {"", 0, kLimitAllowed, 0, kNoMaximum, false, "", ""},
      {"", 0, kLimitAllowed, 0, kNoMaximum, true, "A value must be entered for Pipe Length.", ""},
      {"0", 0, kLimitExcluded, 0, kNoMaximum, true, "The Pipe Length must be greater than zero.", "0"},
      {"-5", 0, kLimitAllowed, 0, kNoMaximum, true, "A negative Pipe Length is not allowed.", "5"},
      {"2.5", 5, kLimitAllowed, 0, kNoMaximum, true, "A Pipe Length less than 5 is not allowed.", "2.5"},
      {"5", 5, kLimitExcluded, 0, kNoMaximum, true, "A Pipe Length less or equal to 5 is not allowed.", "5"},
      {"101", 0, kLimitAllowed, 100, kLimitAllowed, true, "A Pipe Length greater than 100 is not allowed.", "101"},
      {"100", 0, kLimitAllowed, 100, kLimitExcluded, true,
       "A Pipe Length greater or equal to 100 is not allowed.", "100"},
      {"0.25", 0, kLimitAllowed, 0.5f, kLimitAllowed, true, "", "0.25"},
      {"1E30", 0, kLimitAllowed, 100, kNoMaximum, true, "", "1E+30"},
      {"12abc", 0, kLimitAllowed, 0, kNoMaximum, true, "", "12"},
      {"007", 0, kLimitAllowed, 0, kNoMaximum, true, "", "7"},
      {"1.50", 0, kLimitAllowed, 0, kNoMaximum, true, "", "1.5"},
      {"1E39", 0, kLimitAllowed, 0, kNoMaximum, true, "Improper entry for Pipe Length.", "1E39"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    // A new form for each row keeps focus and text selection from carrying over.
    LengthForm f(h);
    f.show();
    f.TXT_Length.setText(c.text);
    std::string expected = c.message;
    // Negative entries end in their own request. The "A value" and "Improper" texts are already
    // complete, and an empty text means the row passes.
    if (expected.rfind("A negative", 0) == 0) expected += " Please enter a new Pipe Length that is non-negative.";
    else if (expected.rfind("A value", 0) != 0 && expected.rfind("Improper", 0) != 0 && !expected.empty())
      expected += again;
    // Has to be announced before the call, since the message box is answered while the check is
    // still running.
    if (!expected.empty()) h.expectMessage(expected, ui::MsgOK);
    bool flag = false;
    CommonControls::ValidateNumericEntry(f.TXT_Length, "Pipe Length", c.minimum, c.minimumMode, c.maximum,
                                         c.maximumMode, flag, c.required);
    EXPECT_EQ(flag, !expected.empty());
    EXPECT_EQ(f.TXT_Length.text(), c.textAfter);
    if (!expected.empty()) {
      EXPECT_EQ(f.activeControl(), &f.TXT_Length);
      // The whole text is selected, so the next key typed replaces the rejected entry.
      EXPECT_EQ(f.TXT_Length.selLength, static_cast<int>(f.TXT_Length.text().size()));
      EXPECT_EQ(h.log().back().detail, "Rurevuv");
    }
    // Fails if an announced message never appeared, which catches a check that sets the flag
    // without telling the user.
    h.verifyAllConsumed();
    f.unload();
  }
}

TEST_F(NumericEntryTest, ErrorFlagIsNeverCleared) {
  LengthForm f(h);
  f.show();
  bool flag = true;
  f.TXT_Length.setText("3");
  CommonControls::ValidateNumericEntry(f.TXT_Length, "Pipe Length", 0, kLimitAllowed, 0, kNoMaximum, flag, true);
  // A passing entry leaves the flag alone. Several boxes can thus share one flag, and the caller
  // must reset it before a new round.
  EXPECT_TRUE(flag);
}

TEST_F(NumericEntryTest, BadEntryStopsTheOkClickAndKeepsTheFocus) {
  LengthForm f(h);
  // The script is registered before the modal show, because that call doesn't return until the
  // form is closed.
  h.onModal<LengthForm>([&](LengthForm& form, ui::test::User& u) {
    u.type(form.TXT_Length, "-5");
    // Announced before the click, since the click itself moves the focus and starts the check.
    h.expectMessage(ui::test::StartsWith("A negative Pipe Length"), ui::MsgOK);
    u.click(form.BTN_OK);  // the check runs first and swallows the click
    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(form.errorFlag);
    EXPECT_EQ(form.TXT_Length.text(), "5");
    EXPECT_EQ(form.activeControl(), &form.TXT_Length);
    // This entry passes and is rewritten to "12", so the second click reaches the handler.
    // errorFlag is still true from the first try, yet the form closes.
    u.type(form.TXT_Length, "12.0");
    u.click(form.BTN_OK);
  });
  f.show(ui::Modal);
  EXPECT_FALSE(f.Cancelled);
  EXPECT_EQ(f.TXT_Length.text(), "12");
  h.verifyAllConsumed();
}

TEST_F(NumericEntryTest, CheckValueLimitsUsesTheZeroWordingsAndReturnsOrShows) {
  std::string message;
  bool flag = false;
  // 5 is below the minimum of 10, but the text speaks of a negative value: this helper words a
  // broken minimum as if it were zero, whatever the limit is. ValidateNumericEntry names the limit
  // instead.
  CommonControls::CheckValueLimits("5", "Flow", 10, kLimitAllowed, 0, kNoMaximum, false, message, flag);
  EXPECT_TRUE(flag);
  EXPECT_EQ(message, "A negative Flow is not allowed. Please enter a new Flow that is non-negative.");

  message.clear();
  // Text and flag are reset by hand, as a passing check would leave earlier results in place.
  flag = false;
  CommonControls::CheckValueLimits("10", "Flow", 10, kLimitExcluded, 0, kNoMaximum, false, message, flag);
  EXPECT_EQ(message, "The Flow must be greater than zero. Please enter a new Flow.");

  message.clear();
  flag = false;
  // 50 equals the maximum, and kLimitAllowed lets the limit itself pass.
  CommonControls::CheckValueLimits("50", "Flow", 10, kLimitAllowed, 50, kLimitAllowed, false, message, flag);
  EXPECT_FALSE(flag);
  EXPECT_EQ(message, "");

  h.expectMessage("A Flow greater than 50 is not allowed. Please enter a new Flow.", ui::MsgOK);
  CommonControls::CheckValueLimits("51", "Flow", 0, kLimitAllowed, 50, kLimitAllowed, true, message, flag);
  EXPECT_TRUE(flag);
  // When the message is shown in a box it is not returned as well, so the string stays empty and
  // only the flag reports the failure.
  EXPECT_EQ(message, "");
  h.verifyAllConsumed();
}

}  // namespace
