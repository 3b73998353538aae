// The message routine routed to the window layer: the harness answers COMMON's boxes.
#include <gtest/gtest.h>

#include "common/COMMON.h"
#include "common/CommonMessages.h"
#include "platform/ui/Harness.h"

TEST(UiMessageRouting, CommonMessagesReachTheScriptedAnswers) {
  ui::test::Harness h;
  ui::RouteCommonMessageBoxes();
  h.expectMessage(ui::test::StartsWith("Save changes"), ui::MsgNo).pressingHelp();
  int answer = COMMON::ShowMessageBox("Save changes to the model?", COMMON::kMsgQuestion | 3, 77);
  EXPECT_EQ(answer, ui::MsgNo);
  EXPECT_EQ(h.logOf("help"), std::vector<std::string>{"77"});
  h.verifyAllConsumed();
  COMMON::SetMessageBoxHandler(nullptr);
}
