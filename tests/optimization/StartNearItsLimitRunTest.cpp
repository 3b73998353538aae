// The saved trunk main network with a limit of its constraint set moved (in the pipe optimization
// window) until the initial design, every pipe at its largest size, meets it with only 0.00005 of
// the limit to spare. The initial design meets every constraint. A search asked to tolerate no
// violated constraint (0) must end on a design that meets them, as a search tolerating 0.00001
// (or 0.000000001) does, and the run must say so: the progress window's best feasible cost and the
// end message agree, and the output marks no limit the design meets as violated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/windows/GeneralOptionsForm.h"
#include "model/optimization/OptimizationNames.h"
#include "optimization/OptimizerEngine.h"
#include "optimization/OptimizerRun.h"
#include "platform/ui/Values.h"
#include "tests/optimization/SavedModelRun.h"
#include "windows/optimization/AdvancedOptControlForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/optimization/OptimizationSetupForm.h"
#include "windows/optimization/PipeOptimizationForm.h"

namespace start_near_its_limit {

// A limit of the saved model's constraint set: the catalogue row, its type, and whether it is a
// maximum.
struct Limit {
  const char* row;
  std::int16_t type;
  bool maximum;
};
constexpr Limit kServiceHead{"Pressure Static Overall Minimum", 4, false};
constexpr Limit kRating{"Pressure Stagnation Overall Maximum", 14, true};

class StartNearItsLimitRunTest : public SavedModelRun {
 protected:
  StartNearItsLimitRunTest() : SavedModelRun({"Trunk Main.qrl", "TrunkMainPipe.dat", "TrunkMainPrices.cst"}, 34) {}

  // The value nearest the limit's side (the least for a minimum, the largest for a maximum) of
  // any pipe of the model as solved, in the units given.
  static double NearestValue(const Limit& limit, const std::string& units) {
    double nearest = limit.maximum ? -1e30 : 1e30;
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      double v = 0.0;
      std::int16_t status = 0;
      Optimization::EvaluateConstraint(limit.type, i, 1.0, units, false, v, status);
      nearest = limit.maximum ? std::max(nearest, v) : std::min(nearest, v);
    }
    return nearest;
  }

  // The model solved as entered (no optimization), every pipe at its largest size; then the
  // limit set, in the pipe optimization window, so that this design meets it with the share
  // `spare` of the limit to spare.
  void SetTheLimitBesideTheInitialDesign(const Limit& limit, double spare) {
    RunAsEntered();
    h_.onModal<PipeOptimizationForm>([&](PipeOptimizationForm& f, ui::test::User& u) {
      u.selectTab(f.SSTab, OptimizationSetupForm::kConstraintPage);
      u.select(f.LST_ConstraintDataSets, "Service head");
      u.click(f.OPT_ShowConstraintParams[1]);  // every type
      ui::FlexGrid& grid = f.GRD_ConstraintParams;
      int row = -1;
      for (int r = 1; r < grid.rows(); ++r)
        if (grid.textMatrix(r, OptimizationSetupForm::kNameCol) == limit.row) row = r;
      ASSERT_GT(row, 0);
      if (grid.textMatrix(row, OptimizationSetupForm::kUnitsCol).empty()) {
        ASSERT_TRUE(u.toggleCell(grid, row, OptimizationSetupForm::kApplyCol));
      }
      units_ = grid.textMatrix(row, OptimizationSetupForm::kUnitsCol);
      const double nearest = NearestValue(limit, units_);
      ASSERT_GT(std::fabs(nearest), 0.0);
      char text[32];
      std::snprintf(text, sizeof text, "%.7g", limit.maximum ? nearest * (1.0 + spare) : nearest / (1.0 + spare));
      text_ = text;
      EXPECT_TRUE(u.editCell(grid, row, OptimizationSetupForm::kValueCol, text));
      h_.onModal<GeneralOptionsForm>([](GeneralOptionsForm& c, ui::test::User& cu) { cu.click(c.BTN_OK); });
      u.click(f.BTN_OK);
    });
    main_->Dispatch(1401);
    h_.verifyAllConsumed();
  }

  // The cells of the output's pipe constraints table marked violated (red), in the columns whose
  // heading starts with `heading` (every column for an empty one).
  int RedConstraintCells(const std::string& heading = std::string()) {
    const ui::FlexGrid& grid = Output().GRD_PipeConstraints;
    int red = 0;
    for (int c = 1; c < grid.cols(); ++c) {
      if (grid.textMatrix(0, c).rfind(heading, 0) != 0) continue;
      for (int r = 1; r < grid.rows(); ++r) red += ui::ToInt(grid.cell(ui::CellProp::BackColor, r, c)) == 255 ? 1 : 0;
    }
    return red;
  }

  // With the limit beside the initial design, a run with no violated constraint tolerated and one
  // with 0.00001 tolerated: both end on a design that meets the constraints, cheaper than the
  // initial design (every pipe at 40 inches, $10,970,000), with no constraint marked violated in
  // their output; the initial design is feasible, its cost the first best feasible cost. No
  // tolerance asks for no more than 0.00001 allows: that run ends as cheaply, to a hundredth.
  void ExpectBothTolerancesOptimize(const Limit& limit, double spare) {
    Open("Trunk Main.qrl", true);
    SetTheLimitBesideTheInitialDesign(limit, spare);
    const char* tolerances[] = {"0.00001", "0.000000001", "0"};
    double costs[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(std::string("tolerance ") + tolerances[k]);
      // The previous run's results are cleared with the user's consent.
      if (k > 0) h_.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
      ChooseSearch(2, 3, tolerances[k]);  // sequential quadratic programming
      Run("Continuous Optimum Obtained");
      EXPECT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
      EXPECT_TRUE(Has(messages_, "Initial design is feasible.")) << testing::PrintToString(messages_);
      double largest = 0.0;
      EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << largest;
      costs[k] = Optimization::ComputeObjective();
      EXPECT_LT(costs[k], 10900000.0) << Sizes();
      EXPECT_NE(bestCost_, "N/A");
      SCOPED_TRACE(std::string(limit.row) + " " + text_ + " " + units_ + ": largest " + std::to_string(largest) +
                   ", cost " + std::to_string(costs[k]) + ", best feasible " + bestCost_);
      if (main_->OutputWindow() != nullptr) {
        // The limit met within 0.00005 is not marked violated, whatever the search did.
        EXPECT_EQ(RedConstraintCells(limit.row), 0);
        EXPECT_EQ(RedConstraintCells(), 0);
        EXPECT_FALSE(Has(Lines(Output().LST_GeneralWarnings), "CRITICAL WARNING"))
            << testing::PrintToString(Lines(Output().LST_GeneralWarnings));
      }
    }
    EXPECT_LT(costs[1], costs[0] * 1.01);
    EXPECT_LT(costs[2], costs[0] * 1.01);
  }

  std::string units_, text_;
};

// Every node's head: the initial design gives the farthest node 0.00005 of the limit to spare.
TEST_F(StartNearItsLimitRunTest, NoToleranceOptimizesWhenTheServiceHeadLeavesTheStartLittleToSpare) {
  ExpectBothTolerancesOptimize(kServiceHead, 0.00005);
}

// A pressure rating of the pipes 0.00005 above the reservoir's head, which no pipe's pressure
// can pass whatever the sizes.
TEST_F(StartNearItsLimitRunTest, NoToleranceOptimizesUnderARatingJustAboveTheSupply) {
  ExpectBothTolerancesOptimize(kRating, 0.00005);
}

// The saved model's own run, the discrete sizing by feasible directions with no violated
// constraint tolerated (as saved), under the same rating: it ends on catalogue sizes that meet
// the constraints (with 0.00001 tolerated it does, after some minutes).
TEST_F(StartNearItsLimitRunTest, TheSavedDiscreteSizingEndsOnAFeasibleDesignUnderARatingJustAboveTheSupply) {
  Open("Trunk Main.qrl", true);
  SetTheLimitBesideTheInitialDesign(kRating, 0.00005);
  ChooseSearch(3, 1, "0");
  Run("Discrete Optimum Obtained");
  EXPECT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  EXPECT_TRUE(Has(messages_, "Initial design is feasible.")) << testing::PrintToString(messages_);
  double largest = 0.0;
  EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << largest << ", best feasible cost " << bestCost_;
  EXPECT_NE(bestCost_, "N/A");
}

}  // namespace start_near_its_limit
