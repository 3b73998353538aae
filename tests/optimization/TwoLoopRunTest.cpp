// The two-loop network on the engineer's road: the model file the program saved with its
// optimization control (a discrete sizing by the default method, least pipe purchase cost, the
// default tolerances) and its cost settings, opened with File > Open beside its pipe and cost
// databases, run with Analysis > Run Model, saved, closed and opened again. Every message box
// that a step does not expect fails the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/windows/GeneralOptionsForm.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/OptimizationNames.h"
#include "optimization/ObjectiveData.h"
#include "tests/optimization/SavedModelRun.h"
#include "tests/optimization/TwoLoopData.h"
#include "windows/optimization/AdvancedOptControlForm.h"
#include "windows/optimization/OptimizationControlForm.h"

namespace two_loop_run {

namespace fs = std::filesystem;
using namespace two_loop;

class TwoLoopRunTest : public SavedModelRun {
 protected:
  TwoLoopRunTest() : SavedModelRun({"Two Loop.qrl", "TwoLoopPipe.dat", "TwoLoopPrices.cst"}, 8) {}

  // Analysis > Optimization Control: the method chosen by its name (the genetic methods under the
  // genetic strategy), OK.
  void ChooseMethod(std::int16_t method) {
    h_.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, ui::test::User& u) {
      if (method >= 5) u.click(f.OPT_Strategy[1]);
      u.select(f.CMB_OptimizationMethod, Optimization::GetOptimizationMethodName(method, false));
      u.click(f.BTN_OK);
    });
    main_->Dispatch(1304);
    h_.verifyAllConsumed();
    ASSERT_EQ(Optimization::OptControl.Method, method);
  }

  // The catalogue cost of the pipes' sizes; -1 when a pipe is off the catalogue.
  static double CatalogueCost() {
    return two_loop::CatalogueCostOf([](std::int16_t p) { return Pipe(p).IDFeet(1) * 12.0; });
  }
};

// The saved model as it is: the discrete search reaches the published least cost, the general
// output counts the design variables and constraints, and the optimized-pipe, cost-report and
// constraint tables survive a save, a close and a reopen.
TEST_F(TwoLoopRunTest, DiscreteRunFromTheSavedModelKeepsItsResultsThroughSaveAndReopen) {
  Open("Two Loop.qrl", true);
  Run("Discrete Optimum Obtained");
  const double cost = CatalogueCost();
  EXPECT_GE(cost, 419000.0) << Sizes();
  EXPECT_LE(cost, 420000.0) << Sizes();
  const std::vector<std::string> general = Lines(Output().LST_GeneralOutput);
  EXPECT_TRUE(Has(general, "Number of Design Variables = 8")) << testing::PrintToString(general);
  EXPECT_TRUE(Has(general, "Number of Constraints = ")) << testing::PrintToString(general);
  EXPECT_FALSE(Has(general, "Number of Constraints = 0"));
  const std::vector<std::string> optimized = Cells(Output().GRD_PipeOptOutput);
  const std::vector<std::string> constraints = Cells(Output().GRD_PipeConstraints);
  const std::vector<std::string> costs = Cells(Output().GRD_CostReport);
  EXPECT_TRUE(Has(costs, "419,000") || Has(costs, "420,000")) << testing::PrintToString(costs);
  ASSERT_EQ(Output().GRD_PipeOptOutput.rows(), 9);
  ASSERT_EQ(Output().GRD_PipeConstraints.rows(), 9);

  SaveAs("Two Loop run.qrl");
  main_->Dispatch(1001);  // File > New: the model closes
  ASSERT_EQ(GLOBAL::NumPipes, 0);
  Open("Two Loop run.qrl", true);
  main_->MNU_WindowPrimary(MDI_Form::kOutputWindow);
  ASSERT_NE(main_->OutputWindow(), nullptr);
  ExpectSameCells(Cells(Output().GRD_PipeOptOutput), optimized, "optimized pipes");
  ExpectSameCells(Cells(Output().GRD_CostReport), costs, "cost report");
  ExpectSameCells(Cells(Output().GRD_PipeConstraints), constraints, "pipe constraints");
  EXPECT_TRUE(Has(Lines(Output().LST_GeneralOutput), "Number of Design Variables = 8"));
}

}  // namespace two_loop_run

namespace two_loop_run {

// The other searches the user can choose in Analysis > Optimization Control, each run from the
// saved model with its default settings: the progress window names the method it ran, and every
// search ends on a feasible design within the catalogue's range, near the published least cost
// (a continuous search, free of the catalogue's steps, below it).
TEST_F(TwoLoopRunTest, EachChosenSearchRunsFromTheSavedModelAndNamesItsMethod) {
  struct Case {
    const char* name;
    std::int16_t method;
    bool continuous;
    const char* caption;
    const char* methodLabel;  // the start of the progress window's method label
  };
  const Case cases[] = {
      {"genetic", 5, false, "Discrete Optimum Obtained", "Genetic Algorithm - Population = "},
      {"penalty", 4, false, "Discrete Optimum Obtained", "Modern Penalty Method"},
      {"continuous", 3, true, "Continuous Optimum Obtained", "Sequential Quadratic Programming"},
  };
  Open("Two Loop.qrl", true);
  bool results = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With the last run's results shown, the window first confirms that they will be cleared.
    if (results) {
      h_.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) {
        EXPECT_EQ(f.caption(), "Confirmation");
        u.click(f.BTN_OK);
      });
    }
    results = true;
    h_.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, ui::test::User& u) {
      u.click(f.OPT_Optimize[c.continuous ? 2 : 3]);
      u.click(f.OPT_Strategy[c.method >= 5 ? 1 : 0]);
      u.select(f.CMB_OptimizationMethod, Optimization::GetOptimizationMethodName(c.method, false));
      u.click(f.BTN_OK);
    });
    main_->Dispatch(1304);
    h_.verifyAllConsumed();
    ASSERT_EQ(Optimization::OptControl.Method, c.method);
    Run(c.caption);
    EXPECT_EQ(method_.rfind(c.methodLabel, 0), 0u) << method_;
    double largest = 0.0;
    EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << largest;
    for (std::int16_t p = 1; p <= 8; ++p) {
      const double inches = Pipe(p).IDFeet(1) * 12.0;
      EXPECT_GE(inches, 1.0 - 1e-3) << "pipe " << p;
      EXPECT_LE(inches, 24.0 + 1e-3) << "pipe " << p;
    }
    if (c.continuous) {
      EXPECT_LT(Optimization::ComputeObjective(), 419000.0);
    } else {
      // The genetic and penalty searches are heuristics: with the default settings they end near
      // the least cost, not always on it.
      EXPECT_GE(CatalogueCost(), 419000.0) << Sizes();
      EXPECT_LE(CatalogueCost(), 1.1 * 419000.0) << Sizes();
    }
  }
}

// A system life of 0 typed into the Optimization Control would price every pipe at nothing: the
// run refuses it before solving, says why, and keeps the model as it was.
TEST_F(TwoLoopRunTest, ASystemLifeOfZeroIsRefusedBeforeTheRun) {
  Open("Two Loop.qrl", true);
  h_.onModal<OptimizationControlForm>([](OptimizationControlForm& f, ui::test::User& u) {
    u.type(f.TXT_Life, "0");
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1304);
  h_.verifyAllConsumed();
  ASSERT_EQ(Optimization::Objective.SystemLife, 0.0f);
  h_.expectMessage(ui::test::StartsWith("The system life of the cost settings is 0."), ui::MsgOK);
  h_.onModal<IterateForm>([](IterateForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  main_->Dispatch(1305);
  h_.verifyAllConsumed();
  EXPECT_EQ(SOLVMOD::RunStatus, -32);
  EXPECT_EQ(SOLVMOD::OptimizationCalls, 0);
  for (std::int16_t p = 1; p <= 8; ++p) EXPECT_NEAR(Pipe(p).IDFeet(1), 2.0, 1e-6) << "pipe " << p;
}

}  // namespace two_loop_run

namespace two_loop_run {

// The model saved with every pipe at 0.0001 mm, far below the catalogue (as a converted file can
// give them): such a size is priced at the smallest catalogue size, never below nothing, and the
// run starts from the smallest size, so that it sizes the pipes as a start within the catalogue
// does: by the saved method (branch and bound from the continuous optimum) and by the penalty
// method, which the run takes for models of more than ten sized pipes.
TEST_F(TwoLoopRunTest, AStartBelowTheCatalogueRunsFromTheSmallestSize) {
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "optimization" / "Two Loop Below Catalogue.qrl",
                folder_ / "Two Loop Below Catalogue.qrl");
  Open("Two Loop Below Catalogue.qrl", true);
  ASSERT_NEAR(Pipe(1).IDFeet(1), 0.0001 / 304.8, 1e-9);
  // Eight 1000 m pipes at the 1-inch price of $2 per metre.
  EXPECT_NEAR(Optimization::ComputeObjective(), 8 * 1000.0 * kPrice[0], 1.0);
  for (const std::int16_t method : {std::int16_t{1}, std::int16_t{4}}) {
    SCOPED_TRACE(Optimization::GetOptimizationMethodName(method, false));
    if (method != 1) {
      // The last run's results are shown: the window first confirms that they will be cleared.
      h_.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
      ChooseMethod(method);
    }
    Run("Discrete Optimum Obtained");
    EXPECT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
    EXPECT_TRUE(Has(messages_, "Initial design is infeasible. Cost of initial design is 16,000")) << testing::PrintToString(messages_);
    double largest = 0.0;
    EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << largest;
    EXPECT_GE(CatalogueCost(), 419000.0) << Sizes();
    EXPECT_LE(CatalogueCost(), 420000.0) << Sizes();
  }
}

// With no violated constraint tolerated (Advanced > Violated Constraint Tolerance 0), each search
// that passes through a continuous optimum ends on a feasible design near the least cost, never
// on its start (every pipe at 24 inches, $4,400,000): the continuous searches by SQP and by the
// penalty method, and the discrete searches that start from them.
TEST_F(TwoLoopRunTest, AtAViolatedToleranceOfZeroTheSearchesEndNearTheLeastCost) {
  struct Case {
    const char* name;
    std::int16_t level;
    std::int16_t method;
  };
  const Case cases[] = {
      {"continuous, SQP", 4, 3},
      {"continuous, penalty method", 4, 4},
      {"discrete, penalty method", 5, 4},
      {"genetic from SQP", 5, 7},
      {"genetic from the penalty method", 5, 9},
  };
  Open("Two Loop.qrl", true);
  bool results = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (results) {
      h_.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    }
    results = true;
    h_.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, ui::test::User& u) {
      u.click(f.OPT_Optimize[c.level == 4 ? 2 : 3]);
      u.click(f.OPT_Strategy[c.method >= 5 ? 1 : 0]);
      u.select(f.CMB_OptimizationMethod, Optimization::GetOptimizationMethodName(c.method, false));
      h_.onModal<AdvancedOptControlForm>([](AdvancedOptControlForm& a, ui::test::User& au) {
        au.type(a.TXT_ViolatedConstraintTol, "0");
        au.click(a.BTN_OK);
      });
      u.click(f.BTN_Advanced);
      u.click(f.BTN_OK);
    });
    main_->Dispatch(1304);
    h_.verifyAllConsumed();
    ASSERT_EQ(Optimization::OptControl.Method, c.method);
    Run(c.level == 4 ? "Continuous Optimum Obtained" : "Discrete Optimum Obtained");
    EXPECT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
    double largest = 0.0;
    EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << largest;
    EXPECT_LE(largest, 0.0);
    if (c.level == 4) {
      // The continuous optimum lies just below the catalogue's least cost.
      const double cost = Optimization::ComputeObjective();
      EXPECT_GT(cost, 400000.0) << Sizes();
      EXPECT_LT(cost, 419000.0) << Sizes();
    } else {
      EXPECT_GE(CatalogueCost(), 419000.0) << Sizes();
      EXPECT_LE(CatalogueCost(), 1.1 * 419000.0) << Sizes();
    }
  }
}

}  // namespace two_loop_run
