// The advanced optimization window with every part of a gradient search open: each box the user
// empties reads as 0 on OK; a box whose value must lie above 0 is refused with the window's own
// message when emptied, and nothing is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CommonMessages.h"
#include "model/optimization/OptControl.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "windows/optimization/AdvancedOptControlForm.h"

namespace {

using ui::test::User;

class AdvancedWindowEmptiedBoxes : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    COMMON::SetBeepHandler([] {});
    Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
  }
  void TearDown() override {
    Optimization::OptControl = Optimization::OptControlData{};
    ProjectFixture::TearDown();
  }
  ui::test::Harness h;
};

TEST_F(AdvancedWindowEmptiedBoxes, EmptiedBoxesStoreZeroAndPositiveOnesAreRefused) {
  struct Box {
    ui::TextBox AdvancedOptControlForm::*box;
    int line;
  };
  const std::vector<Box> zeroAllowed = {
      {&AdvancedOptControlForm::TXT_ActiveConstraintTol, 5},   {&AdvancedOptControlForm::TXT_ViolatedConstraintTol, 6},
      {&AdvancedOptControlForm::TXT_ObjScaledValue, 17},       {&AdvancedOptControlForm::TXT_InitialPenaltyMultiplier, 11},
      {&AdvancedOptControlForm::TXT_PenaltyParameterMultiplier, 12}};
  // Method 1 of a discrete type: the gradient, discrete and penalty parts are open.
  h.onModal<AdvancedOptControlForm>([&](AdvancedOptControlForm& f, User& u) {
    ASSERT_TRUE(f.GradientActive && f.DiscreteActive && f.PenaltyActive);
    for (const Box& b : zeroAllowed) u.type(f.*b.box, "\b");
    u.type(f.Search.TXT_MaxIterations, "\b");
    u.type(f.Search.TXT_AbsoluteObjConvergence, "\b");
    u.type(f.TXT_MaxBranchAndBoundDesignVars, "\b");
    h.expectMessage(ui::test::StartsWith("The Maximum Design Variables for Branch and Bound must be greater than zero."),
                    ui::MsgOK);
    u.click(f.BTN_OK);
    ASSERT_TRUE(f.visible());
    u.type(f.TXT_MaxBranchAndBoundDesignVars, "12");
    u.click(f.BTN_OK);
  });
  AdvancedOptControlForm f(h);
  f.MethodChosen = 1;
  f.TypeChosen = 3;
  f.show(ui::Modal);
  h.verifyAllConsumed();
  EXPECT_FALSE(f.Cancelled);
  const auto& g = Optimization::OptControl.GradientInfo;
  for (const Box& b : zeroAllowed) EXPECT_EQ(g[static_cast<std::size_t>(b.line)].Value, 0.0) << "line " << b.line;
  EXPECT_EQ(g[1].Value, 0.0);
  EXPECT_EQ(g[7].Value, 0.0);
  EXPECT_EQ(g[13].Value, 12.0);
  f.unload();
}

}  // namespace
