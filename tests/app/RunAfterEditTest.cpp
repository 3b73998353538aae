// A run after an edit through a junction's window, on the road a user takes: the trunk main
// network opened from its file and run as it stands, a junction's data changed in its window, run again. The
// second run must give what the saved model, opened afresh and run, gives: nothing the solver
// keeps from one run to the next may stand for the data before the edit.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/RunningProgramFixture.h"
#include "windows/junctions/FlowJctForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "workspace/WorkspaceForm.h"

namespace {

class RunAfterEditTest : public RunningProgramFixture {
 protected:
  RunAfterEditTest() : RunningProgramFixture("run-after-edit") {}

  // Its databases join the user's list, with a note the user closes.
  void OpenTrunkMain() {
    h.onModal<InfoForm>([](InfoForm& f, ui::test::User& u) { u.click(f.BTN_Close); });
    OpenFixtureModel("optimization", "Trunk Main.qrl", {"TrunkMainPipe.dat", "TrunkMainPrices.cst"});
    ASSERT_EQ(GLOBAL::NumPipes, 34);
  }
  // The saved model sizes its pipes: Analysis > Optimization Control set to solve the model as
  // it stands.
  void DoNotOptimize() {
    h.onModal<OptimizationControlForm>([](OptimizationControlForm& f, ui::test::User& u) {
      u.click(f.OPT_Optimize[0]);
      u.click(f.BTN_OK);
    });
    main->Dispatch(1304);
    h.verifyAllConsumed();
  }
  static CJctCommon& JctNumbered(std::int16_t number) {
    for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) {
      if (GLOBAL::JctList[j] && GLOBAL::JctList[j]->Number() == number) return *GLOBAL::JctList[j];
    }
    ADD_FAILURE() << "no junction " << number;
    return *GLOBAL::JctList[1];
  }
  // Every junction's pressure and every pipe's flow of the last run, by list order.
  static std::vector<double> Results() {
    std::vector<double> values;
    for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) values.push_back(GLOBAL::JctList[j]->OutputPressureStag);
    for (std::size_t p = 1; p < GLOBAL::PipeList.size(); ++p) values.push_back(GLOBAL::PipeList[p]->OutputFlowPipe);
    return values;
  }
};

// The loss factor of the dead end's assigned flow (junction 13, K 0 in the file) set to 40 in its
// window: the pipe into it loses the more, and the run after the edit is the run of the saved
// model opened afresh.
TEST_F(RunAfterEditTest, ALossFactorSetInAJunctionsWindowIsTheOneTheNextRunSolvesWith) {
  OpenTrunkMain();
  DoNotOptimize();
  RunToOutput();
  const std::vector<double> before = Results();

  CJctCommon& deadEnd = JctNumbered(13);
  ASSERT_EQ(deadEnd.JctType, 3);
  int opened = 0;
  h.onModal<FlowJctForm>([&](FlowJctForm& f, ui::test::User& u) {
    ++opened;
    u.selectTab(f.TAB_Specs, 2);
    u.type(f.TXT_Loss, "40");
    h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, ui::test::User& v) {
      EXPECT_EQ(box.caption(), "Confirmation");  // the results will be cleared
      v.click(box.BTN_OK);
    });
    u.click(f.BTN_OK);
  });
  WorkspaceForm& ws = *main->WorkspaceWindow();
  h.router().dblClick(ws.PIC_Workspace, deadEnd.ImageCenterX(), deadEnd.ImageCenterY());
  h.advance(std::chrono::seconds(1));
  h.verifyAllConsumed();
  ASSERT_EQ(opened, 1);
  RunToOutput();
  const std::vector<double> edited = Results();
  main->Dispatch(1004);
  h.verifyAllConsumed();

  // File > Open of the model just saved.
  h.onFileDialog(ui::OpenDialog).returns((scratch / "Trunk Main.qrl").string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumPipes, 34);
  RunToOutput();
  const std::vector<double> reopened = Results();
  ASSERT_EQ(edited.size(), reopened.size());
  ASSERT_EQ(before.size(), reopened.size());
  // The edit moved the dead end's pressure (its list place is that of junction 13).
  const std::size_t at = static_cast<std::size_t>(JctNumbered(13).JctIndex() - 1);
  EXPECT_GT(std::fabs(reopened[at] - before[at]), 0.1) << "the loss factor changed nothing";
  for (std::size_t i = 0; i < reopened.size(); ++i) {
    EXPECT_NEAR(edited[i], reopened[i], 1e-9 * std::fabs(reopened[i]) + 1e-12) << "value " << i;
  }
}

}  // namespace
