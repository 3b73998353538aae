// The goal seek manager's Numerical Control page as the user drives it.
#include <gtest/gtest.h>

#include <string>

#include "common/CommonStrings.h"
#include "platform/ui/Harness.h"
#include "tests/windows/optimization/GoalSeekFixture.h"
#include "windows/optimization/VRKForm.h"

namespace {

using ui::test::User;

class GoalSeekDefaultsTest : public GoalSeekFixture {};

// The product's defaults shown on the page clear the description line of the field pressed before.
TEST_F(GoalSeekDefaultsTest, DefaultsClearTheDescriptionLine) {
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 3);
    u.mouseDown(f.Search.TXT_MaxIterations, 1, 10, 10);
    ASSERT_NE(CommonStrings::TrimBlanks(f.LBL_Description.caption()), "Description:");
    u.click(f.BTN_Defaults);
    EXPECT_EQ(CommonStrings::TrimBlanks(f.LBL_Description.caption()), "Description:");
    u.click(f.BTN_Cancel);
  });
  VRKForm::ShowManager(h, nullptr);
  h.verifyAllConsumed();
}

}  // namespace
