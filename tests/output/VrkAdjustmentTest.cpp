// The F2 adjustment after a goal seek and control run whose goals were not met: the proposed
// common relative tolerance and gradient step, the option box, and what each choice changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/COMMON.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"

namespace {

struct VrkProposalCase {
  const char* name;
  std::int16_t flowType, presType, tempType;
  float flowTol, presTol, tempTol;
  bool heatTransfer;
  bool proposed;
  double tolerance;
};

// A tolerance given as -1 in the table stands for the missing-value special value.
constexpr float kSpecialTol = -1.0f;

const VrkProposalCase kProposalCases[] = {
    {"both 1e-4 step down", 1, 1, 0, 1e-4f, 1e-4f, 0.0f, false, true, 1e-5},
    {"both 1e-3 to 1e-4", 1, 1, 0, 1e-3f, 1e-3f, 0.0f, false, true, 1e-4},
    {"both 1e-5 to 1e-6", 1, 1, 0, 1e-5f, 1e-5f, 0.0f, false, true, 1e-6},
    {"just above 1e-5", 1, 1, 0, 2e-5f, 2e-5f, 0.0f, false, true, 1e-5},
    {"already 1e-6", 1, 1, 0, 1e-6f, 1e-6f, 0.0f, false, false, 0.0},
    {"below 1e-6", 1, 0, 0, 5e-7f, 0.0f, 0.0f, false, false, 0.0},
    {"unequal takes the tightest", 1, 1, 0, 1e-4f, 5e-5f, 0.0f, false, true, 5e-5},
    {"no relative tolerance in use", 0, 0, 1, 1e-4f, 1e-4f, 1e-4f, false, false, 0.0},
    {"temperature ignored without heat transfer", 1, 1, 1, 1e-4f, 1e-4f, 1e-3f, false, true, 1e-5},
    {"temperature counts with heat transfer", 1, 1, 1, 1e-4f, 1e-4f, 1e-3f, true, true, 1e-4},
    {"temperature alone with heat transfer", 0, 0, 1, 1e-4f, 1e-4f, 1e-4f, true, true, 1e-5},
    {"special flow tolerance gives way", 1, 1, 0, kSpecialTol, 2e-4f, 0.0f, false, true, 1e-4},
    {"special pressure tolerance gives way", 1, 1, 0, 2e-4f, kSpecialTol, 0.0f, false, true, 2e-4},
};

}  // namespace

TEST(VrkAdjustmentProposalTest, ToleranceLadderAndCommonTolerance) {
  const auto special = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialMissing));
  auto tol = [&](float t) { return t == kSpecialTol ? special : t; };
  for (const VrkProposalCase& c : kProposalCases) {
    SCOPED_TRACE(c.name);
    SolutionControlData control;
    control.FlowTolType = c.flowType;
    control.PresTolType = c.presType;
    control.TempTolType = c.tempType;
    control.FlowRelTol = tol(c.flowTol);
    control.PresRelTol = tol(c.presTol);
    control.TempRelTol = c.tempTol;
    const OUTPUT::VrkAdjustmentProposal p = OUTPUT::ProposeVrkAdjustment(control, c.heatTransfer, 0.01);
    EXPECT_EQ(p.ToleranceProposed, c.proposed);
    if (c.proposed) {
      EXPECT_NEAR(p.Tolerance, c.tolerance, c.tolerance * 1e-6);
    }
  }
}

TEST(VrkAdjustmentProposalTest, GradientStepLadder) {
  const SolutionControlData control;
  const double cases[][2] = {{0.01, 0.005}, {0.0100000001, 0.005}, {0.005, 0.001}, {0.001, 0.01}, {0.2, 0.01}, {0.0, 0.01}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(OUTPUT::ProposeVrkAdjustment(control, false, c[0]).GradientStep, c[1]) << c[0];
}

class VrkAdjustmentDialogTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    COMMON::SetBeepHandler([] {});
    COMPDATA::SolutionControl = SolutionControlData{};  // flow and pressure in use at 0.0001
    step = 0.01;
    out = std::make_unique<OutputForm>(h);
    out->load();
    out->ShowLabelDirections(false);
    COMPDATA::OutputControl.ResultsLoaded = true;
    COMPDATA::OutputControl.ResultsShown = true;
  }
  void TearDown() override {
    out.reset();
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }
  void ExpectResultsCleared(bool cleared) {
    EXPECT_EQ(COMPDATA::OutputControl.ResultsLoaded, !cleared);
    EXPECT_EQ(COMPDATA::OutputControl.ResultsShown, !cleared);
    EXPECT_EQ(out->LBL_Directions.visible(), cleared);
  }
  ui::test::Harness h;
  std::unique_ptr<OutputForm> out;
  double step = 0.01;
};

TEST_F(VrkAdjustmentDialogTest, OffersBothChangesAndAppliesTheChosenOne) {
  struct Choice {
    int option;
    double step;
    float tolerance;
  };
  for (const Choice& c : {Choice{0, 0.005, 1e-4f}, Choice{1, 0.01, 1e-5f}, Choice{2, 0.005, 1e-5f}}) {
    SCOPED_TRACE(c.option);
    SetUp();
    h.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& f, ui::test::User& u) {
      EXPECT_EQ(f.caption(), "Goal Seek & Control Parameter Adjustment");
      EXPECT_EQ(f.NumOptions, 3);
      EXPECT_EQ(f.helpContextId, 4002);
      EXPECT_FALSE(f.CHK_RememberSelection.visible());
      EXPECT_TRUE(f.BTN_Cancel.visible());
      EXPECT_EQ(f.OPT_GeneralOptions[0].caption(), "Change Gradient Finite Difference Step Size to: 0.005");
      EXPECT_EQ(f.OPT_GeneralOptions[1].caption(), "Change All Solution Control Relative Tolerances to: 1E-05");
      EXPECT_EQ(f.OPT_GeneralOptions[2].caption(), "Change Both");
      EXPECT_TRUE(f.OPT_GeneralOptions[2].value());
      EXPECT_NE(f.LBL_GeneralOptions.caption().find("To change these manually use the Solution Control window"),
                std::string::npos);
      if (c.option != 2) u.click(f.OPT_GeneralOptions[c.option]);
      u.click(f.BTN_OK);
    });
    EXPECT_TRUE(OUTPUT::OfferVrkParameterAdjustment(1, step));
    h.verifyAllConsumed();
    EXPECT_DOUBLE_EQ(step, c.step);
    EXPECT_EQ(COMPDATA::SolutionControl.FlowRelTol, c.tolerance);
    EXPECT_EQ(COMPDATA::SolutionControl.PresRelTol, c.tolerance);
    EXPECT_EQ(COMPDATA::SolutionControl.TempRelTol, 1e-4f);  // no heat transfer model
    ExpectResultsCleared(true);
    TearDown();
  }
}

TEST_F(VrkAdjustmentDialogTest, OnlyTheStepWhenNoToleranceCanBeTightened) {
  COMPDATA::SolutionControl.FlowTolType = 0;
  COMPDATA::SolutionControl.PresTolType = 0;
  h.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& f, ui::test::User& u) {
    EXPECT_EQ(f.NumOptions, 1);
    EXPECT_TRUE(f.OPT_GeneralOptions[0].value());
    EXPECT_FALSE(f.OPT_GeneralOptions[1].visible());
    u.click(f.BTN_OK);
  });
  EXPECT_TRUE(OUTPUT::OfferVrkParameterAdjustment(1, step));
  h.verifyAllConsumed();
  EXPECT_DOUBLE_EQ(step, 0.005);
  EXPECT_EQ(COMPDATA::SolutionControl.FlowRelTol, 1e-4f);
  ExpectResultsCleared(true);
}

TEST_F(VrkAdjustmentDialogTest, CancelOrAnotherModeChangesNothing) {
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  EXPECT_FALSE(OUTPUT::OfferVrkParameterAdjustment(1, step));
  h.verifyAllConsumed();
  EXPECT_FALSE(OUTPUT::OfferVrkParameterAdjustment(0, step));  // no box shown
  EXPECT_DOUBLE_EQ(step, 0.01);
  EXPECT_EQ(COMPDATA::SolutionControl.FlowRelTol, 1e-4f);
  ExpectResultsCleared(false);
}
