// The 34-pipe trunk main network (Fujiwara and Khang, 1990) on the engineer's road: one reservoir
// at a head of 100 m feeding 31 demand nodes through 34 Hazen-Williams pipes sized from six
// catalogue diameters of 12 to 40 inches priced at 1.1 D^1.5 dollars per metre; every node needs
// 30 m of head. The model file the program saved holds the discrete sizing by feasible directions
// with room for every pipe in the branch-and-bound search and no tolerance for a violated
// constraint.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/windows/GeneralOptionsForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/OptimizationNames.h"
#include "optimization/OptimizerRun.h"
#include "tests/optimization/SavedModelRun.h"
#include "windows/optimization/OptimizationControlForm.h"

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
  }
}

}  // namespace trunk_main_run
