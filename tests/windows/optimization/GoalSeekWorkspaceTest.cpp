// The Goal Seek and Control Manager over a drawn model: a double-click on a variable or goal row
// opens the property window of its junction or pipe.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "common/GLOBAL.h"
#include "model/optimization/CvrkManager.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/optimization/VRKForm.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

using ui::test::User;

class GoalSeekWorkspaceTest : public WorkspaceFixture {
 protected:
  void TearDown() override {
    GLOBAL::VrkManager.ClearAllData();
    WorkspaceFixture::TearDown();
  }
};

TEST_F(GoalSeekWorkspaceTest, DoubleClickOnARowOpensItsJunctionOrPipeWindow) {
  Drop(4, 3000, 3000);  // assigned pressure, J1
  Drop(1, 7000, 3000);  // branch, J2
  DrawPipe(3000, 3000, 7000, 3000);
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  ASSERT_EQ(GLOBAL::NumPipes, 1);
  std::vector<std::pair<std::int16_t, std::int16_t>> opened;  // window (0 pipe, else junction type), index
  for (const std::int16_t type : {0, 1, 4}) {
    WORKMOD::SetSpecWindowOpener(type, [&opened, type](std::int16_t index, std::int32_t, float, float) {
      opened.emplace_back(type, index);
      return WORKMOD::SpecWindowResult{};
    });
  }
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    u.click(f.BTN_NewVariable);
    ASSERT_EQ(f.GRD_Variables.textMatrix(1, VRKForm::kVJctType), "Assigned Pressure");
    u.dblClickCell(f.GRD_Variables, 1, 0);
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.BTN_NewGoal);
    ASSERT_EQ(f.GRD_Goals.textMatrix(1, VRKForm::kGObjectType), "Pipe");
    u.dblClickCell(f.GRD_Goals, 1, 0);
    u.click(f.BTN_Cancel);
  });
  VRKForm::ShowManager(h, main.get());
  h.verifyAllConsumed();
  const std::vector<std::pair<std::int16_t, std::int16_t>> expected = {{4, 1}, {0, 1}};
  EXPECT_EQ(opened, expected);
}

}  // namespace
