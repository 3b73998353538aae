// An increment that is a whole number but moves every selected number past the largest allowed
// one has no conflict-free multiple: Duplicate Special asks whether to duplicate with default
// numbers, and Increment Pipe and Junction Numbers says that no valid increment was found.
#include <gtest/gtest.h>

#include <string>

#include "common/GLOBAL.h"
#include "platform/ui/Harness.h"
#include "tests/support/WorkspaceFixture.h"
#include "workspace/DupSpecialForm.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

constexpr const char* kNoFreeIncrement =
    "The increment you specified will conflict with other existing pipe or junction numbers, and cannot be used. "
    "A search of other valid increment ranges was not successful.";

class LargeIncrementTest : public WorkspaceFixture {
 protected:
  // Two tanks joined by a pipe, all three selected.
  void DrawAndSelectLine() {
    // (the selection stays through the window's Cancel and its refusals)
    Drop(2, 1000, 1000);
    Drop(2, 3880, 1000);
    DrawPipe(1000, 1000, 3880, 1000);
    ASSERT_EQ(GLOBAL::NumJcts, 2);
    ASSERT_EQ(GLOBAL::NumPipes, 1);
    WORKMOD::ClearSelection(false);
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) WORKMOD::AddJctToSelection(j);
    WORKMOD::AddPipeToSelection(1);
  }
};

TEST_F(LargeIncrementTest, IncrementBeyondTheNumberRangeFindsNoFreeMultiple) {
  struct Case {
    int tool;
    const char* typed;
  };
  DrawAndSelectLine();
  const std::int16_t jcts = GLOBAL::NumJcts;
  for (const Case& c : {Case{1118, "31000"}, Case{1192, "31000"}, Case{1118, "32000"}}) {
    SCOPED_TRACE(std::to_string(c.tool) + " " + c.typed);
    h.onModal<DupSpecialForm>([&](DupSpecialForm& f, ui::test::User& u) {
      u.type(f.CMB_Increment, c.typed);
      if (c.tool == 1118) {
        h.expectMessage(ui::test::StartsWith(kNoFreeIncrement), ui::MsgCancel);
      } else {
        h.expectMessage(kNoFreeIncrement, ui::MsgOK);
      }
      u.click(f.BTN_OK);
      if (f.visible()) u.click(f.BTN_Cancel);
    });
    main->Dispatch(c.tool);
    h.verifyAllConsumed();
    EXPECT_EQ(GLOBAL::NumJcts, jcts);
    EXPECT_EQ(GLOBAL::NumSelectedJcts, jcts);
  }
}

}  // namespace
