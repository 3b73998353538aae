// The 34-pipe trunk main network (Fujiwara and Khang, 1990) on the engineer's road: one reservoir
// at a head of 100 m feeding 31 demand nodes through 34 Hazen-Williams pipes sized from six
// catalogue diameters of 12 to 40 inches priced at 1.1 D^1.5 dollars per metre; every node needs
// 30 m of head. The model file the program saved holds the discrete sizing by feasible directions
// with room for every pipe in the branch-and-bound search and no tolerance for a violated
// constraint.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/windows/GeneralOptionsForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/OptimizationNames.h"
#include "optimization/OptimizerEngine.h"
#include "optimization/OptimizerRun.h"
#include "platform/ui/InputRouter.h"
#include "tests/optimization/SavedModelRun.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/pipe/PipeForm.h"
#include "workspace/WorkspaceForm.h"

namespace trunk_main_run {

class TrunkMainRunTest : public SavedModelRun {
 protected:
  TrunkMainRunTest() : SavedModelRun({"Trunk Main.qrl", "TrunkMainPipe.dat", "TrunkMainPrices.cst"}, 34) {}
};

// Each continuous search the user can choose, run from the saved model: it ends on a feasible
// design within the catalogue's range, and the results it leaves are the solution of that design,
// the same as the design solved again on its own.
TEST_F(TrunkMainRunTest, EachContinuousSearchLeavesTheSolutionOfItsDesign) {
  Open("Trunk Main.qrl", true);
  bool results = false;
  for (const std::int16_t method : {std::int16_t{3}, std::int16_t{1}}) {
    SCOPED_TRACE(Optimization::GetOptimizationMethodName(method, false));
    if (results) {
      h_.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    }
    results = true;
    h_.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, ui::test::User& u) {
      u.click(f.OPT_Optimize[2]);
      u.select(f.CMB_OptimizationMethod, Optimization::GetOptimizationMethodName(method, false));
      u.click(f.BTN_OK);
    });
    main_->Dispatch(1304);
    h_.verifyAllConsumed();
    Run("Continuous Optimum Obtained");
    double largest = 0.0;
    EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << largest;
    // The saved model tolerates no violated constraint: the search still ends near the continuous
    // optimum (below the best catalogue design, about $6,100,900), far from its start, every pipe
    // at 40 inches ($10,970,000).
    const double cost = Optimization::ComputeObjective();
    EXPECT_LT(cost, 6100900.0) << Sizes();
    EXPECT_GT(cost, 5500000.0) << Sizes();
    for (std::int16_t p = 1; p <= 34; ++p) {
      EXPECT_GE(Pipe(p).IDFeet(1) * 12.0, 12.0 - 1e-3) << "pipe " << p;
      EXPECT_LE(Pipe(p).IDFeet(1) * 12.0, 40.0 + 1e-3) << "pipe " << p;
    }
    std::vector<double> pressures;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
      pressures.push_back(GLOBAL::JctList[static_cast<std::size_t>(j)]->OutputPressureStag);
    SOLVMOD::RunStage = 0;
    SOLVMOD::SetupRelaxation(false);
    SOLVMOD::RunStatus = 0;
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(1, flag, text, -1);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
      EXPECT_NEAR(GLOBAL::JctList[static_cast<std::size_t>(j)]->OutputPressureStag, pressures[static_cast<std::size_t>(j - 1)],
                  0.05)
          << "junction " << GLOBAL::JctList[static_cast<std::size_t>(j)]->Number();
    // Solved again, the design still meets every constraint: the search kept it inside them by
    // more than the solver resolves.
    Optimization::EvaluateConstraintStatus();
    EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << largest;
  }
}

// A pipe of one of the loops (pipe 16) closed in its Pipe window (double-clicked on the
// Workspace) after a run: the next run solves the network without that pipe, whose pressure
// equations are coupled otherwise than in the first run, as the model saved and opened again
// solves it.
TEST_F(TrunkMainRunTest, APipeClosedAfterARunSolvesAsTheSavedModelOpenedAgain) {
  Open("Trunk Main.qrl", true);
  RunAsEntered();
  const double openFlow = Pipe(16).OutputFlowPipe;
  ASSERT_GT(std::fabs(openFlow), 0.0);

  const CPipe& closing = Pipe(16);
  const float x = (closing.Xwksp(1) + closing.Xwksp(2)) / 2.0f;
  const float y = (closing.Ywksp(1) + closing.Ywksp(2)) / 2.0f;
  // With the run's results shown, the edit first confirms that they will be cleared.
  h_.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Confirmation");
    u.click(f.BTN_OK);
  });
  h_.onModal<PipeForm>([](PipeForm& f, ui::test::User& u) {
    EXPECT_EQ(f.TXT_PipeNumber.text(), "16");
    u.selectTab(f.TAB_Specs, PipeForm::kTabOptional);
    u.click(f.OPT_SpecialCondition[1]);
    u.click(f.BTN_OK);
  });
  h_.router().dblClick(main_->WorkspaceWindow()->PIC_Workspace, static_cast<ui::Twips>(x), static_cast<ui::Twips>(y));
  h_.advance(std::chrono::seconds(1));
  h_.verifyAllConsumed();
  ASSERT_EQ(Pipe(16).SpecialCondition(), 1);

  // Every junction's pressure and every pipe's flow, by number.
  auto results = [] {
    std::map<int, double> pressures, flows;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
      pressures[jct.Number()] = jct.OutputPressureStag;
    }
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
      flows[pipe.Number()] = pipe.OutputFlowPipe;
    }
    return std::pair{pressures, flows};
  };
  Run("Converged");
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const auto [editedPressures, editedFlows] = results();
  EXPECT_EQ(editedFlows.at(16), 0.0);

  SaveAs("Trunk Main Closed.qrl");
  main_->Dispatch(1001);
  Open("Trunk Main Closed.qrl");
  ASSERT_EQ(Pipe(16).SpecialCondition(), 1);
  Run("Converged");
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const auto [pressures, flows] = results();
  ASSERT_EQ(pressures.size(), editedPressures.size());
  ASSERT_EQ(flows.size(), editedFlows.size());
  // Both runs meet the solution's tolerances, each from its own first guesses.
  for (const auto& [number, p] : pressures) {
    EXPECT_NEAR(p, editedPressures.at(number), 1e-3) << "junction " << number;
  }
  for (const auto& [number, q] : flows) {
    EXPECT_NEAR(q, editedFlows.at(number), 1e-3 * std::max(1.0, std::fabs(q))) << "pipe " << number;
  }
}

}  // namespace trunk_main_run
