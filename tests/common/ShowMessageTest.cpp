/*
 * A message goes to the message box handler in normal running and to SOLVMOD::BatchMessages in
 * batch mode, and this test checks both routes with a handler that records what it is given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "solver/SOLVMOD.h"

namespace {
struct Shown { std::string text; int buttons; std::string title; };
std::vector<Shown> g_shown;
int Record(const std::string& text, int buttons, const std::string& title, int) {
  g_shown.push_back({text, buttons, title});
  return 1;
}
}  // namespace

TEST(ShowMessage, BoxOutsideBatchAndLogLineInBatch) {
  g_shown.clear();
  SOLVMOD::ClearMessageLines();
  COMMON::SetMessageBoxHandler(&Record);

  COMMON::ShowMessage("Pipe 3 is not connected", COMMON::kMsgExclamation, -1);
  COMMON::ShowMessage("See help", COMMON::kMsgInformation, 120);
  ASSERT_EQ(g_shown.size(), 2u);
  EXPECT_EQ(g_shown[0].buttons, 48);
  EXPECT_EQ(g_shown[0].title, GLOBAL::AppTitle);
  // A help number of 120 adds 16384 to the buttons; -1 above adds nothing.
  EXPECT_EQ(g_shown[1].buttons, 64 | 16384);

  GLOBAL::BatchMode = true;
  COMMON::ShowMessage("No solution", COMMON::kMsgInformation, -1);
  // Reset before the assertions, because a failing ASSERT leaves the test at once and would keep
  // the global flag set.
  GLOBAL::BatchMode = false;
  EXPECT_EQ(g_shown.size(), 2u);
  ASSERT_EQ(SOLVMOD::BatchMessages.size(), 2u);
  EXPECT_EQ(SOLVMOD::BatchMessages[1], "  - No solution");
  COMMON::SetMessageBoxHandler(nullptr);
}
