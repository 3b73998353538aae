// The two-loop network on the engineer's road: the model file the program saved with its
// optimization control (a discrete sizing by the default method, least pipe purchase cost, the
// default tolerances) and its cost settings, opened with File > Open beside its pipe and cost
// databases, run with Analysis > Run Model, saved, closed and opened again. Every message box
// that a step does not expect fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/OptimizationNames.h"
#include "model/pipes/CPipe.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizerRun.h"
#include "output/windows/OutputPreferenceForm.h"
#include "tests/optimization/SavedModelRun.h"
#include "tests/optimization/TwoLoopData.h"
#include "common/CommonStrings.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/DatabaseManagerForm.h"
#include "model/optimization/windows/CostDatabaseForm.h"
#include "optimization/windows/CostApplyMgrForm.h"
#include "platform/ui/InputRouter.h"
#include "windows/optimization/AdvancedOptControlForm.h"
#include "windows/pipe/PipeForm.h"
#include "workspace/WorkspaceForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/optimization/PipeOptimizationForm.h"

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

  // Nominal Size added to the pipe table in Analysis > Output Control: the sized pipes point at
  // the optimization's tables.
  h_.onModal<OutputPreferenceForm>([](OutputPreferenceForm& f, ui::test::User& u) {
    const std::string name = COMPDATA::PipeOutputParams[112].OutputCtrlName;
    for (int i = 0; i < f.LST_OutputTypeParameters.listCount(); ++i)
      f.LST_OutputTypeParameters.setSelected(i, f.LST_OutputTypeParameters.list(i) == name);
    u.click(f.BTN_AddOutputParam);
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1302);
  h_.verifyAllConsumed();
  const OutputControlData::ChosenParams& pipeList = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  int sizeColumn = 0;
  for (std::int16_t i = 1; i <= pipeList.Count(); ++i)
    if (pipeList.Params[static_cast<std::size_t>(i)] == 112) sizeColumn = pipeList.Columns[static_cast<std::size_t>(i)];
  ASSERT_GT(sizeColumn, 0);
  ASSERT_EQ(Output().GRD_PipeOutput.rows(), 9);
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(Output().GRD_PipeOutput.textMatrix(r, sizeColumn), "See Optimization") << r;

  SaveAs("Two Loop run.qrl");
  main_->Dispatch(1001);  // File > New: the model closes
  ASSERT_EQ(GLOBAL::NumPipes, 0);
  Open("Two Loop run.qrl");  // its databases are in the user's list since the first opening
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
      {"continuous, feasible directions", 1, true, "Continuous Optimum Obtained", "Modified Method of Feasible Directions"},
      {"continuous, linear approximations", 2, true, "Continuous Optimum Obtained", "Sequential Linear Programming"},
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
      // Every continuous method ends within half a percent of the cheapest continuous optimum
      // known from this start, $415,675 (the fourth pipe at its least size, the other pipes but
      // the first and sixth on catalogue sizes), which the linear programs' steps reach; the
      // quadratic steps and the moving asymptotes alone stop at $418,820.
      EXPECT_LT(Optimization::ComputeObjective(), 415675.0 * 1.005) << Sizes();
      EXPECT_GT(Optimization::ComputeObjective(), 415675.0 * 0.995) << Sizes();
    } else {
      // The genetic and penalty searches are heuristics: with the default settings they end near
      // the least cost, not always on it.
      EXPECT_GE(CatalogueCost(), 419000.0) << Sizes();
      EXPECT_LE(CatalogueCost(), 1.1 * 419000.0) << Sizes();
    }
  }
}

// A system life of 0 typed into the Optimization Control: the pipes' material, the objective's
// one item, is a one-time cost, which needs no life, so the run sizes the pipes as it does over
// the saved life.
TEST_F(TwoLoopRunTest, ASystemLifeOfZeroStillSizesThePipesForTheirMaterialCost) {
  Open("Two Loop.qrl", true);
  h_.onModal<OptimizationControlForm>([](OptimizationControlForm& f, ui::test::User& u) {
    u.type(f.TXT_Life, "0");
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1304);
  h_.verifyAllConsumed();
  ASSERT_EQ(Optimization::Objective.SystemLife, 0.0f);
  Run("Discrete Optimum Obtained");
  EXPECT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  EXPECT_GT(SOLVMOD::OptimizationCalls, 0);
  EXPECT_GE(CatalogueCost(), 419000.0) << Sizes();
  EXPECT_LE(CatalogueCost(), 1.1 * 419000.0) << Sizes();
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

// The same file sized continuously by feasible directions (chosen in the Optimization Control
// window): the pipes end within half a percent of the cheapest continuous optimum known from
// this start ($415,904, which the linear programs' steps reach; the moving asymptotes alone stop
// at $420,443), not lost among the failed solutions of the start.
TEST_F(TwoLoopRunTest, AStartBelowTheCatalogueSizedContinuouslyEndsNearTheOptimum) {
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "optimization" / "Two Loop Below Catalogue.qrl",
                folder_ / "Two Loop Below Catalogue.qrl");
  Open("Two Loop Below Catalogue.qrl", true);
  h_.onModal<OptimizationControlForm>([](OptimizationControlForm& f, ui::test::User& u) {
    u.click(f.OPT_Optimize[2]);
    u.select(f.CMB_OptimizationMethod, Optimization::GetOptimizationMethodName(1, false));
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1304);
  h_.verifyAllConsumed();
  ASSERT_EQ(Optimization::OptControl.OptimizationLevel, 4);
  Run("Continuous Optimum Obtained");
  double largest = 0.0;
  EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << largest;
  EXPECT_LT(Optimization::ComputeObjective(), 415904.0 * 1.005) << Sizes();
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
    // The genetic search from a continuous optimum holds its members to the genetic table's own
    // violated-constraint tolerance (0.003 in the saved model), which the window leaves as it is.
    EXPECT_LE(largest, c.method >= 6 ? Optimization::GetViolatedConstraintTolerance() : 0.0);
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

namespace two_loop_run {

// The cost database without its 20 inch price: the run lists the size as missing its pipe
// purchase cost, and the engineer goes on without it. A size with no price is not free: the
// search leaves it out and says so, and still reaches the published least cost, which takes no
// 20 inch pipe (priced as published, the 20 inch size would cost more where it could serve).
TEST_F(TwoLoopRunTest, ASizeWithoutItsPriceIsLeftOutOfTheSearch) {
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "optimization" / "TwoLoopPricesWithout20.cst",
                folder_ / "TwoLoopPrices.cst", fs::copy_options::overwrite_existing);
  Open("Two Loop.qrl", true);
  std::vector<std::string> listed;
  h_.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Insufficient Pipe Cost Data");
    EXPECT_EQ(f.LBL_Question.caption(), "Do you want to continue without costs for these items?");
    listed = Lines(f.LST_Info);
    u.pressKey(ui::Key::Return);  // goes on, as OK does
  });
  Run("Discrete Optimum Obtained");
  EXPECT_TRUE(Has(listed, "Two-Loop Pipe, 20 inch, Class A - Material")) << testing::PrintToString(listed);
  EXPECT_TRUE(Has(messages_, "Range Set Catalogue: sizes without costs left out of the search: 20 inch, Class A"))
      << testing::PrintToString(messages_);
  for (std::int16_t p = 1; p <= 8; ++p) EXPECT_GT(std::fabs(Pipe(p).IDFeet(1) * 12.0 - 20.0), 1e-3) << "pipe " << p;
  EXPECT_GE(CatalogueCost(), 419000.0) << Sizes();
  EXPECT_LE(CatalogueCost(), 420000.0) << Sizes();
  // The objective the run reports is the price of what it chose, not a design priced at nothing,
  // and the progress window's cost boxes show it.
  EXPECT_NEAR(Optimization::ComputeObjective(), CatalogueCost(), 1.0);
  std::string best;
  for (char ch : bestCost_)
    if (ch != ',') best += ch;
  ASSERT_FALSE(best.empty());
  EXPECT_NEAR(std::stod(best), CatalogueCost(), 1.0) << bestCost_;
  EXPECT_NE(currentCost_, "0.00");
  // The cost settings list no fixed energy price the model never set.
  const std::vector<std::string> general = Lines(Output().LST_GeneralOutput);
  EXPECT_FALSE(Has(general, "Fixed Energy Cost")) << testing::PrintToString(general);
  // The cost report's summary rows keep their whole labels: the label column holds the longest.
  const ui::FlexGrid& report = Output().GRD_CostReport;
  int labelled = 0;
  for (int r = 1; r < report.rows(); ++r) {
    const std::string label = report.textMatrix(r, 1);
    if (label != "Items In Objective" && label != "Items Not In Objective") continue;
    ++labelled;
    EXPECT_GE(report.colWidth(1), Output().textWidth(label)) << label;
  }
  EXPECT_EQ(labelled, 2);
}

}  // namespace two_loop_run

namespace two_loop_run {

// The violated-constraint tolerance raised to 5 % in Advanced Optimization Control: the search
// may keep a design that breaks the static-pressure limits by up to that share, and does (it is
// cheaper than the least feasible cost). The constraint table shows each such cell as the run
// judged it, by the tolerance: not red, its value alone; the warnings list notes each of them as a
// caution, with the value, the limit and its share beyond the limit, and none as a critical
// warning.
TEST_F(TwoLoopRunTest, ADesignKeptWithinTheToleranceNamesTheConstraintsItBreaks) {
  Open("Two Loop.qrl", true);
  h_.onModal<OptimizationControlForm>([](OptimizationControlForm& f, ui::test::User& u) {
    u.click(f.BTN_Advanced);
    u.click(f.BTN_OK);
  });
  h_.onModal<AdvancedOptControlForm>([](AdvancedOptControlForm& f, ui::test::User& u) {
    u.type(f.TXT_ViolatedConstraintTol, "0.05");
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1304);
  h_.verifyAllConsumed();
  ASSERT_NEAR(Optimization::OptControl.GradientInfo[6].Value, 0.05, 1e-6);
  Run("Discrete Optimum Obtained");
  ASSERT_LT(CatalogueCost(), 419000.0) << Sizes();
  // The cost settings confirmed in the window set no fixed energy price: none is listed.
  const std::vector<std::string> general = Lines(Output().LST_GeneralOutput);
  for (const std::string& line : general) EXPECT_EQ(line.find("Fixed Energy Cost"), std::string::npos) << line;

  const ui::FlexGrid& grid = Output().GRD_PipeConstraints;
  const std::vector<std::string> warnings = Lines(Output().LST_GeneralWarnings);
  int broken = 0;
  for (int c = 1; c < grid.cols(); ++c) {
    // The header's second line: "> " or "< ", the limit and its units.
    const std::string header = grid.textMatrix(0, c);
    const std::size_t first = header.find("\r\n");
    ASSERT_NE(first, std::string::npos) << header;
    const std::string limitLine = header.substr(first + 2, header.find("\r\n", first + 2) - first - 2);
    const bool minimum = limitLine.rfind("> ", 0) == 0;
    const double limit = std::stod(limitLine.substr(2));
    for (int r = 1; r < grid.rows(); ++r) {
      const std::string cell = grid.textMatrix(r, c);
      if (cell.empty()) continue;
      std::string digits;
      for (char ch : cell)
        if (ch != ',') digits += ch;
      const double value = std::stod(digits);
      const bool beyond = minimum ? value < limit * (1.0 - 1e-5) : value > limit * (1.0 + 1e-5);
      if (!beyond) continue;
      ++broken;
      SCOPED_TRACE("pipe " + grid.textMatrix(r, 0) + ": " + cell + " against " + limitLine);
      EXPECT_NE(ui::ToInt(grid.cell(ui::CellProp::BackColor, r, c)), 255);  // not red
      EXPECT_EQ(cell.find("beyond"), std::string::npos);
      const std::string pipe = "Pipe P" + CommonStrings::TrimBlanks(grid.textMatrix(r, 0)) + " -- ";
      EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) {
        return w.find("***CAUTION*** Constraint Violated: " + pipe) == 0 && w.find(" = " + cell + " (") != std::string::npos &&
               w.find("% beyond the limit (within the violated constraint tolerance)") != std::string::npos;
      })) << testing::PrintToString(warnings);
      EXPECT_FALSE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) {
        return w.find("CRITICAL WARNING") != std::string::npos && w.find(pipe) != std::string::npos;
      })) << testing::PrintToString(warnings);
    }
  }
  EXPECT_GT(broken, 0) << "a design cheaper than the least feasible cost keeps every limit";
  EXPECT_FALSE(Has(warnings, "No Warnings"));
}

}  // namespace two_loop_run

namespace two_loop_run {

// Every pipe set to "Do Not Optimize" in its Pipe window (double-clicked on the Workspace), and
// the discrete sizing run: the run says there is nothing to optimize and stops there. The
// progress window keeps its caption of an optimization: no search failed to converge.
TEST_F(TwoLoopRunTest, NoPipeToOptimizeStopsTheRunWithItsMessageOnly) {
  Open("Two Loop.qrl", true);
  WorkspaceForm& ws = *main_->WorkspaceWindow();
  // The pipes' middles on the Workspace (twips), from the pipes' end points as the opened model
  // has them (the open connects each end to its junction's centre).
  int middles[8][2] = {};
  for (std::int16_t p = 1; p <= 8; ++p) {
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    middles[p - 1][0] = static_cast<int>((pipe.Xwksp(1) + pipe.Xwksp(pipe.NumVerticies())) / 2);
    middles[p - 1][1] = static_cast<int>((pipe.Ywksp(1) + pipe.Ywksp(pipe.NumVerticies())) / 2);
  }
  for (std::int16_t p = 1; p <= 8; ++p) {
    h_.onModal<PipeForm>([](PipeForm& f, ui::test::User& u) {
      u.selectTab(f.TAB_Specs, PipeForm::kTabOptimization);
      u.click(f.OPT_Optimize[0]);
      u.click(f.BTN_OK);
    });
    h_.router().dblClick(ws.PIC_Workspace, middles[p - 1][0], middles[p - 1][1]);
    h_.advance(std::chrono::seconds(1));
    h_.verifyAllConsumed();
    ASSERT_FALSE(Pipe(p).IsPipeDiscreteOrDependent()) << "pipe " << p;
  }
  // The pipes, sized by the range set alone, name no catalogue size of their own to price: the
  // engineer goes on without their costs.
  h_.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Insufficient Pipe Cost Data");
    u.click(f.BTN_OK);
  });
  h_.expectMessage("Cannot optimize. There are no pipes selected to optimize.", ui::MsgOK);
  std::string caption;
  std::vector<std::string> lines;
  h_.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
    caption = f.caption();
    lines = Lines(f.LST_Message);
    u.click(f.BTN_Cancel);
  });
  main_->Dispatch(1305);
  h_.verifyAllConsumed();
  EXPECT_EQ(SOLVMOD::RunStatus, -32);
  EXPECT_EQ(caption, "Optimizing...");
  EXPECT_FALSE(Has(lines, "There were errors in the model setup for optimization.")) << testing::PrintToString(lines);
  EXPECT_EQ(SOLVMOD::OptimizationCalls, 0);
}

}  // namespace two_loop_run

namespace two_loop_run {

// The model's prices disconnected in the Database Manager, then connected again there from the
// available databases: the run prices every size from them and reaches the published least cost
// without a missing-cost question.
TEST_F(TwoLoopRunTest, PricesConnectedAgainInTheDatabaseManagerAreTheOnesTheRunUses) {
  Open("Two Loop.qrl", true);
  h_.onModal<DatabaseManagerForm>([](DatabaseManagerForm& f, ui::test::User& u) {
    const ui::TreeView::Node* prices = nullptr;
    for (int i = 1; i <= f.TVW_ConnectedDB.count(); ++i)
      if (f.TVW_ConnectedDB.node(i)->text == "Two-loop prices") prices = f.TVW_ConnectedDB.node(i);
    ASSERT_NE(prices, nullptr);
    u.clickNode(f.TVW_ConnectedDB, prices->key);
    u.click(f.BTN_DisconnectDB);
    u.click(f.BTN_Close);
  });
  main_->Dispatch(1508);
  h_.verifyAllConsumed();
  ASSERT_EQ(CUSTOM::FindCostDBIndex("Two-loop prices"), 0);

  h_.onModal<DatabaseManagerForm>([](DatabaseManagerForm& f, ui::test::User& u) {
    const ui::TreeView::Node* prices = nullptr;
    for (int i = 1; i <= f.TVW_AvailableDB.count(); ++i)
      if (f.TVW_AvailableDB.node(i)->text == "Two-loop prices") prices = f.TVW_AvailableDB.node(i);
    ASSERT_NE(prices, nullptr);
    u.clickNode(f.TVW_AvailableDB, prices->key);
    ASSERT_TRUE(f.BTN_AddConnection.enabled());
    u.click(f.BTN_AddConnection);
    u.click(f.BTN_Close);
  });
  main_->Dispatch(1508);
  h_.verifyAllConsumed();
  ASSERT_GT(CUSTOM::FindCostDBIndex("Two-loop prices"), 0);

  Run("Discrete Optimum Obtained");
  EXPECT_GE(CatalogueCost(), 419000.0) << Sizes();
  EXPECT_LE(CatalogueCost(), 420000.0) << Sizes();
  EXPECT_NEAR(Optimization::ComputeObjective(), CatalogueCost(), 1.0);
}

}  // namespace two_loop_run

namespace two_loop_run {

// A hidden window whose timer acts as the user does while the search runs: its tick comes
// whenever the run lets window events happen.
class SearchWatcher : public ui::Form {
 public:
  explicit SearchWatcher(ui::Backend& backend) : Form(backend, "SearchWatcher", "") {
    TIM_Act.setInterval(1);
    TIM_Act.Tick = [this] {
      if (act) act();
      if (TIM_Act.enabled()) TIM_Act.dueAt = 0.0;
    };
  }
  void Start(std::function<void()> fn) {
    act = std::move(fn);
    load();
    TIM_Act.dueAt = 0;
  }
  ui::Timer TIM_Act{*this, "TIM_Act"};
  std::function<void()> act;
};

// The genetic search paused after 400 designs (it has met feasible ones by then): View
// Optimization Parameters lists the run's settings, Accept Optimum asks whether to stop after the
// generation in hand, and after Yes and Continue the search ends with its best feasible member.
TEST_F(TwoLoopRunTest, PausedGeneticSearchShowsItsParametersAndStopsWhenTheOptimumIsAccepted) {
  Open("Two Loop.qrl", true);
  ChooseMethod(5);
  SearchWatcher watcher(h_);
  bool acted = false, acceptEnabled = false, listed = false;
  std::int32_t acceptedGeneration = -1;
  watcher.Start([&] {
    IterateForm* f = SOLVMOD::ProgressForm;
    if (acted || f == nullptr || !f->visible() || SOLVMOD::OptimizationCalls < 400) return;
    acted = true;
    watcher.TIM_Act.setEnabled(false);
    h_.user().click(f->BTN_Pause);
    acceptEnabled = f->BTN_AcceptOptimum.enabled();
    h_.onModal<InfoForm>([&](InfoForm& info, ui::test::User& u) {
      listed = info.caption() == "Optimization Control Parameters" && info.LST_Info.listCount() > 0;
      u.click(info.BTN_Close);
    });
    h_.user().click(f->BTN_ViewOptCtrl);
    h_.expectMessage("Stop the Genetic Algorithm optimization after the current generation?", ui::MsgYes);
    if (acceptEnabled) h_.user().click(f->BTN_AcceptOptimum);
    acceptedGeneration = Optimization::Genetic.Generation;
    h_.user().click(f->BTN_Pause);  // Continue
  });
  h_.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  main_->Dispatch(1305);
  h_.verifyAllConsumed();
  watcher.unload();
  ASSERT_TRUE(acted);
  EXPECT_TRUE(acceptEnabled);
  EXPECT_TRUE(listed);
  EXPECT_TRUE(Optimization::AcceptOptimumRequested);
  EXPECT_LE(Optimization::Genetic.Generation, acceptedGeneration + 1);
  EXPECT_LT(Optimization::Genetic.Generation, Optimization::Genetic.GenerationLimit);
  // The accepted optimum is the best feasible member, solved with its own sizes.
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
  double largest = 0.0;
  EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << largest;
}

}  // namespace two_loop_run

namespace two_loop_run {

// A search keeps a pipe's price while the pipe keeps its size. Cost multipliers edited in the Cost
// Application window between two runs price the second run: it starts and ends where a fresh
// opening of the model saved with the edit does, at the same costs and sizes.
TEST_F(TwoLoopRunTest, ACostMultiplierEditedBetweenRunsPricesTheNextRun) {
  Open("Two Loop.qrl", true);
  Run("Discrete Optimum Obtained");
  const std::string firstBest = bestCost_;
  h_.onModalNamed("CostApplyMgrForm", [&](ui::Form& form, ui::test::User& u) {
    auto& f = static_cast<CostApplyMgrForm&>(form);
    u.select(f.CMB_ExpandCollapse, 4);  // Expand All
    ui::FlexGrid& g = f.GRD_CostApply;
    // Pipe 1's material at three times its price, pipe 2's at twice.
    for (int r = 0; r < g.rows(); ++r) {
      const std::string key = ui::ToText(g.rowData(r));
      if (key == "P-1-M-1") {
        EXPECT_TRUE(u.editCell(g, r, 2, "300"));
      } else if (key == "P-2-M-1") {
        EXPECT_TRUE(u.editCell(g, r, 2, "200"));
      }
    }
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1227);
  h_.verifyAllConsumed();
  ASSERT_FLOAT_EQ(Pipe(1).GetCostMult(1), 300.0f);
  ASSERT_FLOAT_EQ(Pipe(2).GetCostMult(1), 200.0f);
  SaveAs("Two Loop Dearer Feed.qrl");
  // The progress window's line on the initial design, which the run prices first.
  const auto initialLine = [this] {
    for (const std::string& line : messages_)
      if (line.find("Cost of initial design") != std::string::npos) return line;
    ADD_FAILURE() << testing::PrintToString(messages_);
    return std::string();
  };
  const std::string firstInitial = initialLine();
  Run("Discrete Optimum Obtained");
  const std::string edited = Sizes();
  const std::string editedBest = bestCost_;
  const std::string editedInitial = initialLine();
  EXPECT_NE(editedBest, firstBest);
  EXPECT_NE(editedInitial, firstInitial);

  Open("Two Loop Dearer Feed.qrl");
  Run("Discrete Optimum Obtained");
  EXPECT_EQ(Sizes(), edited);
  EXPECT_EQ(bestCost_, editedBest);
  EXPECT_EQ(initialLine(), editedInitial);
}

}  // namespace two_loop_run

namespace two_loop_run {

// The service-head limit's unit changed in the pipe optimization window between two runs: the
// second run holds its constraints to the new unit (psia, the same number: about 14.7 psi less
// head, a cheaper design), as the saved and reopened file does.
TEST_F(TwoLoopRunTest, AConstraintUnitEditedBetweenRunsLimitsTheNextRun) {
  Open("Two Loop.qrl", true);
  h_.onModal<OptimizationControlForm>([](OptimizationControlForm& f, ui::test::User& u) {
    u.click(f.OPT_Optimize[2]);
    u.select(f.CMB_OptimizationMethod, Optimization::GetOptimizationMethodName(3, false));
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1304);
  h_.verifyAllConsumed();
  Run("Continuous Optimum Obtained");
  const double firstCost = Optimization::ComputeObjective();
  const std::string firstSizes = Sizes();

  // With the run's results shown, the window first confirms that they will be cleared.
  h_.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Confirmation");
    u.click(f.BTN_OK);
  });
  h_.onModal<PipeOptimizationForm>([&](PipeOptimizationForm& f, ui::test::User& u) {
    u.selectTab(f.SSTab, OptimizationSetupForm::kConstraintPage);
    u.select(f.LST_ConstraintDataSets, "Service head");
    ui::FlexGrid& grid = f.GRD_ConstraintParams;
    int row = -1;
    for (int r = 1; r < grid.rows(); ++r)
      if (grid.textMatrix(r, OptimizationSetupForm::kNameCol) == "Pressure Static Overall Minimum") row = r;
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid.textMatrix(row, OptimizationSetupForm::kUnitsCol), "psig");
    EXPECT_TRUE(u.pickCell(grid, row, OptimizationSetupForm::kUnitsCol, "psia"));
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1401);
  h_.verifyAllConsumed();
  SaveAs("Two Loop Absolute Head.qrl");
  Run("Continuous Optimum Obtained");
  const double editedCost = Optimization::ComputeObjective();
  const std::string edited = Sizes();
  EXPECT_LT(editedCost, 0.99 * firstCost) << firstSizes << " / " << edited;

  Open("Two Loop Absolute Head.qrl");
  Run("Continuous Optimum Obtained");
  EXPECT_EQ(Sizes(), edited);
  EXPECT_EQ(Optimization::ComputeObjective(), editedCost);
}

}  // namespace two_loop_run

namespace two_loop_run {

// The text debug file asked for in the Advanced Optimization window, comma separated: the cost
// column is headed with the scale the first evaluation gave the objective, and every solver
// call's cost is its objective times that scale.
TEST_F(TwoLoopRunTest, IterationReportHeadsTheCostColumnWithTheObjectiveScale) {
  Open("Two Loop.qrl", true);
  h_.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, ui::test::User& u) {
    u.click(f.OPT_Optimize[2]);
    u.select(f.CMB_OptimizationMethod, Optimization::GetOptimizationMethodName(3, false));
    u.click(f.BTN_Advanced);
    u.click(f.BTN_OK);
  });
  h_.onModal<AdvancedOptControlForm>([&](AdvancedOptControlForm& f, ui::test::User& u) {
    u.click(f.Debug.CHK_TextDebug);
    u.select(f.Debug.CMB_DebugSeparator, "Comma Separated");
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1304);
  h_.verifyAllConsumed();
  Run("Continuous Optimum Obtained");
  std::ifstream report(folder_ / "vad_aza.txt");
  std::vector<std::vector<std::string>> calls;
  std::string header;
  for (std::string line; std::getline(report, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("Solver Call,", 0) == 0) header = line;
    if (line.rfind("Continuous ", 0) == 0 || line.rfind("Normal ", 0) == 0) {
      calls.emplace_back();
      std::size_t start = 0;
      for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        calls.back().push_back(line.substr(start, comma - start));
      calls.back().push_back(line.substr(start));
    }
  }
  const std::string prefix = "Solver Call,Cost (";
  ASSERT_EQ(header.rfind(prefix, 0), 0u) << header;
  const std::size_t close = header.find(')', prefix.size());
  ASSERT_NE(close, std::string::npos) << header;
  const double scale = std::stod(header.substr(prefix.size(), close - prefix.size()));
  // The first objective, some hundred thousand dollars, is scaled down to the desired 1000.
  EXPECT_GT(scale, 100.0) << header;
  ASSERT_GT(calls.size(), 2u);
  for (const std::vector<std::string>& call : calls) {
    ASSERT_GT(call.size(), 3u);
    EXPECT_NEAR(std::stod(call[1]), std::stod(call[2]) * scale, 1e-5 * std::stod(call[1])) << call[0];
  }
}

}  // namespace two_loop_run
