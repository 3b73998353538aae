// The name entry window: the checks OK makes before it lets the user leave.
#include <gtest/gtest.h>

#include "common/CommonMessages.h"
#include "common/windows/NameForm.h"
#include "platform/ui/Harness.h"

namespace {

using ui::test::Harness;
using ui::test::User;

TEST(NameFormTest, OkRefusesForbiddenBlankAndNumericNames) {
  ui::RouteCommonMessageBoxes();
  struct Case {
    std::string typed;
    const char* refusal;  // nullptr: accepted
  };
  // Blanks around a number don't save it, and a decimal point still counts as numeric, while the
  // single letter in " 12a " is enough to pass.
  const Case cases[] = {{"A\\B", "The name cannot contain any of the following characters: \\"},
                        {"   ", "No name was entered."},
                        {" 12 ", "The name cannot be only numeric."},
                        {"3.5", "The name cannot be only numeric."},
                        {" 12a ", nullptr}};
  for (const Case& c : cases) {
    // A new harness for each case keeps expectations from carrying over, and the message boxes are
    // routed again after it is made.
    Harness h;
    ui::RouteCommonMessageBoxes();
    NameForm f(h);
    f.DontAllowOnlyNumeric = false;
    f.load();
    EXPECT_FALSE(f.DontAllowOnlyNumeric);  // loading resets it
    f.CharsNotAllowed = "\\";
    f.DontAllowOnlyNumeric = true;
    // Registered before the modal show below, which returns only once this handler has closed the
    // window. After a refusal the window is still open, so Cancel has to end it.
    h.onModal<NameForm>([&](NameForm& form, User& u) {
      u.type(form.TXT_Name, c.typed);
      if (c.refusal) {
        h.expectMessage(c.refusal, ui::MsgOK);
        u.click(form.BTN_OK);
        EXPECT_TRUE(form.visible()) << c.typed;
        u.click(form.BTN_Cancel);
      } else {
        u.click(form.BTN_OK);
      }
    });
    f.show(ui::Modal);
    // Cancelled tells the two ways out apart: true after a refused name, false after an accepted
    // one.
    EXPECT_EQ(f.Cancelled, c.refusal != nullptr) << c.typed;
    if (!c.refusal) {
      EXPECT_EQ(f.TXT_Name.text(), c.typed);  // returned as typed
    }
    h.verifyAllConsumed();
  }
}

}  // namespace
