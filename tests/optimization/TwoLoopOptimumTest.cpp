// The two-loop network's optimum on the engineer's road, from the model file the program saved:
// the genetic population the Advanced Optimization window asks for, a search stopped by Cancel
// and shown as the end of the run, the costs the progress window and the output show, and the
// optimum taken into the model by Edit > Transfer Results to Initial Guesses, saved and opened
// again. Every message box that a step does not expect fails the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/PRIMARY.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/OptimizationNames.h"
#include "optimization/OptimizerRun.h"
#include "tests/optimization/SavedModelRun.h"
#include "tests/optimization/TwoLoopData.h"
#include "windows/optimization/AdvancedOptControlForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/optimization/OptimizationSetupForm.h"
#include "windows/optimization/PipeOptimizationForm.h"

namespace two_loop_optimum {

using namespace two_loop;

class TwoLoopOptimumTest : public SavedModelRun {
 protected:
  TwoLoopOptimumTest() : SavedModelRun({"Two Loop.qrl", "TwoLoopPipe.dat", "TwoLoopPrices.cst"}, 8) {}

  // Analysis > Optimization Control: the genetic strategy and method; with a population choice,
  // Advanced... first, where that choice (0 multiplier, 1 population, 2 automatic) is made with
  // its text.
  void ChooseGenetic(int populationChoice = -1, const std::string& text = "") {
    h_.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, ui::test::User& u) {
      u.click(f.OPT_Strategy[1]);
      u.select(f.CMB_OptimizationMethod, Optimization::GetOptimizationMethodName(5, false));
      if (populationChoice >= 0) u.click(f.BTN_Advanced);
      u.click(f.BTN_OK);
    });
    if (populationChoice >= 0) {
      h_.onModal<AdvancedOptControlForm>([&](AdvancedOptControlForm& f, ui::test::User& u) {
        u.click(f.OPT_GAPopulation[populationChoice]);
        if (populationChoice == 0) u.type(f.TXT_GAPopulationMultiplier, text);
        if (populationChoice == 1) u.type(f.TXT_GAPopulation, text);
        u.click(f.BTN_OK);
      });
    }
    main_->Dispatch(1304);
    h_.verifyAllConsumed();
    ASSERT_EQ(Optimization::OptControl.Method, 5);
  }

  // The catalogue cost of the pipes' sizes; -1 when a pipe is off the catalogue.
  static double CatalogueCost() {
    return two_loop::CatalogueCostOf([](std::int16_t p) { return Pipe(p).IDFeet(1) * 12.0; });
  }

  // The inches a size name ("3 inch") stands for.
  static double InchesOfName(const std::string& name) { return std::stod(name.substr(0, name.find(' '))); }

  // The progress window's line that starts so.
  std::string MessageStarting(const std::string& start) const {
    for (const std::string& line : messages_)
      if (line.find(start) != std::string::npos) return line;
    ADD_FAILURE() << start << ": " << testing::PrintToString(messages_);
    return std::string();
  }
};

// The population choices of the Advanced Optimization window, each run from the saved model: the
// automatic population is twice the sizes the eight pipes may take (14 each), a multiplier
// multiplies them, and a population given is the one run. The progress window names it.
TEST_F(TwoLoopOptimumTest, TheGeneticSearchRunsThePopulationTheAdvancedWindowAsksFor) {
  struct Case {
    const char* name;
    int choice;
    const char* text;
    const char* label;
  };
  const Case cases[] = {
      {"automatic", 2, "", "Genetic Algorithm - Population = 224"},
      {"multiplier", 0, "1", "Genetic Algorithm - Population = 112"},
      {"population", 1, "40", "Genetic Algorithm - Population = 40"},
  };
  Open("Two Loop.qrl", true);
  bool results = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (results) {
      h_.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) {
        EXPECT_EQ(f.caption(), "Confirmation");
        u.click(f.BTN_OK);
      });
    }
    results = true;
    ChooseGenetic(c.choice, c.text);
    Run("Discrete Optimum Obtained");
    EXPECT_EQ(method_, c.label);
    EXPECT_GE(CatalogueCost(), 419000.0) << Sizes();
  }
}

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

// What the progress window shows when the run ends after a Cancel pressed (and confirmed) once
// the search has made the given number of solver calls; View Output is pressed when enabled.
struct CancelledRun {
  bool pressed = false, shown = false, viewOutput = false;
  std::string caption;
  std::vector<std::string> lines;
};

class TwoLoopCancelTest : public TwoLoopOptimumTest {
 protected:
  CancelledRun RunCancelledAfter(std::int32_t calls) {
    CancelledRun run;
    SearchWatcher watcher(h_);
    watcher.Start([&] {
      IterateForm* f = SOLVMOD::ProgressForm;
      if (run.pressed || f == nullptr || !f->visible() || SOLVMOD::OptimizationCalls < calls) return;
      run.pressed = true;
      watcher.TIM_Act.setEnabled(false);
      h_.expectMessage("Are you sure you want to cancel?", ui::MsgYes);
      h_.user().click(f->BTN_Cancel);
    });
    h_.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
      run.shown = f.visible();
      run.caption = f.caption();
      run.viewOutput = f.BTN_ViewOutput.enabled();
      run.lines = Lines(f.LST_Message);
      if (run.viewOutput) {
        u.click(f.BTN_ViewOutput);
      } else {
        u.click(f.BTN_Cancel);
      }
    });
    main_->Dispatch(1305);
    h_.verifyAllConsumed();
    watcher.unload();
    EXPECT_TRUE(run.pressed);
    // The search stopped where it was cancelled, and the run says the user stopped it.
    EXPECT_LT(SOLVMOD::OptimizationCalls, calls + 100);
    EXPECT_TRUE(SOLVMOD::UserStoppedOptimization);
    if (main_->OutputWindow() != nullptr) {
      EXPECT_TRUE(Has(Lines(Output().LST_GeneralWarnings), "User prematurely terminated optimization."))
          << testing::PrintToString(Lines(Output().LST_GeneralWarnings));
    }
    return run;
  }
};

// Cancel while the genetic search runs from the saved model: the search stops at its best design,
// and the progress window shows the run's end as that of a finished search, with View Output
// enabled; the output holds the design kept, with its tables.
TEST_F(TwoLoopCancelTest, ACancelledSearchShowsTheDesignItKeptAsTheRunsEnd) {
  Open("Two Loop.qrl", true);
  ChooseGenetic();
  const CancelledRun run = RunCancelledAfter(300);
  EXPECT_TRUE(run.shown);
  EXPECT_EQ(run.caption, "Discrete Optimum Obtained");
  ASSERT_TRUE(run.viewOutput);
  EXPECT_TRUE(Has(run.lines, "Optimization cancelled. The best feasible design is kept."))
      << testing::PrintToString(run.lines);
  // The design kept is a catalogue design that keeps every limit, and the model holds its results.
  EXPECT_GE(CatalogueCost(), 419000.0) << Sizes();
  double largest = 0.0;
  EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << largest;
  ASSERT_NE(main_->OutputWindow(), nullptr);
  EXPECT_EQ(Output().GRD_PipeOptOutput.rows(), 9);
  EXPECT_EQ(Output().GRD_PipeConstraints.rows(), 9);
}

// The service head raised to 120 m in the pipe optimization window, beyond what the reservoir
// can give any node: a search cancelled there has met no feasible design. The run ends as a search
// that found none does, and its output, whose constraint table marks the limits the design kept
// breaks, can be viewed.
TEST_F(TwoLoopCancelTest, ACancelledSearchWithoutAFeasibleDesignEndsAsOneThatFoundNone) {
  Open("Two Loop.qrl", true);
  h_.onModal<PipeOptimizationForm>([](PipeOptimizationForm& f, ui::test::User& u) {
    u.selectTab(f.SSTab, OptimizationSetupForm::kConstraintPage);
    u.select(f.LST_ConstraintDataSets, "Service head");
    ui::FlexGrid& grid = f.GRD_ConstraintParams;
    int row = -1;
    for (int r = 1; r < grid.rows(); ++r)
      if (grid.textMatrix(r, OptimizationSetupForm::kNameCol) == "Pressure Static Overall Minimum") row = r;
    ASSERT_GT(row, 0);
    EXPECT_TRUE(u.editCell(grid, row, OptimizationSetupForm::kValueCol, "170.6"));  // 120 m of water
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1401);
  h_.verifyAllConsumed();
  ChooseGenetic();
  const CancelledRun run = RunCancelledAfter(300);
  EXPECT_TRUE(run.shown);
  EXPECT_EQ(run.caption, "Convergence Failed");
  EXPECT_TRUE(Has(run.lines, "Optimization cancelled. No feasible design was found."))
      << testing::PrintToString(run.lines);
  EXPECT_TRUE(Has(run.lines, "No feasible design found for the discrete optimization problem."))
      << testing::PrintToString(run.lines);
  EXPECT_EQ(SOLVMOD::RunStatus, -205);
  ASSERT_TRUE(run.viewOutput);
  ASSERT_NE(main_->OutputWindow(), nullptr);
  const ui::FlexGrid& grid = Output().GRD_PipeConstraints;
  bool red = false;
  for (int r = 1; r < grid.rows(); ++r)
    for (int c = 1; c < grid.cols(); ++c) red = red || ui::ToInt(grid.cell(ui::CellProp::BackColor, r, c)) == 255;
  EXPECT_TRUE(red) << "no violated constraint marked";
}

// The costs of whole dollars per metre over whole metres (at the pipes' multiplier of 100 percent)
// come back whole: the initial design (the largest size, $550 a metre, over 8000 m) costs
// $4,400,000, and the optimum costs its catalogue price to the cent.
TEST_F(TwoLoopOptimumTest, CostsOfWholeDollarsShowWhole) {
  Open("Two Loop.qrl", true);
  Run("Discrete Optimum Obtained");
  EXPECT_NE(MessageStarting("Cost of initial design is ").find("Cost of initial design is 4,400,000.00 "),
            std::string::npos)
      << testing::PrintToString(messages_);
  const double catalogue = CatalogueCost();
  ASSERT_GE(catalogue, 419000.0) << Sizes();
  EXPECT_DOUBLE_EQ(Optimization::ComputeObjective(), catalogue);
  // The best cost shown, as the optimum's whole dollars.
  ASSERT_GE(bestCost_.size(), 3u);
  EXPECT_EQ(bestCost_.substr(bestCost_.size() - 3), ".00") << bestCost_;
  std::string digits;
  for (char ch : bestCost_)
    if (ch != ',') digits += ch;
  EXPECT_DOUBLE_EQ(std::stod(digits), catalogue) << bestCost_;
}

// The optimum taken into the model from the Output window (Edit > Transfer Results to Initial
// Guesses, both the sizes and the results): every pipe takes the size the run chose, with that
// size's bore from the pipe library as its own diameter, and keeps both through a save and a
// reopen (the run's results, solved at the optimum, come back as they were).
TEST_F(TwoLoopOptimumTest, TheTransferredOptimumKeepsItsLibraryBoreThroughSaveAndReopen) {
  Open("Two Loop.qrl", true);
  Run("Discrete Optimum Obtained");
  std::vector<std::string> chosen;
  for (std::int16_t p = 1; p <= 8; ++p) chosen.push_back(Pipe(p).SolverSize);
  const std::string optimum = Sizes();
  EXPECT_TRUE(PRIMARY::IsToolVisible(1115));
  EXPECT_TRUE(PRIMARY::IsToolEnabled(1115));
  h_.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Transfer Results Options");
    EXPECT_TRUE(f.OPT_GeneralOptions[0].value());  // both sizes and results, for a discrete run
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1115);
  h_.verifyAllConsumed();
  const auto expectOptimum = [&](const char* when) {
    SCOPED_TRACE(when);
    for (std::int16_t p = 1; p <= 8; ++p) {
      const CPipe& pipe = Pipe(p);
      EXPECT_EQ(std::string(pipe.Size), chosen[static_cast<std::size_t>(p - 1)]) << "pipe " << p;
      // The pipe's own diameter (the input the file keeps), in the pipe's unit.
      EXPECT_EQ(pipe.IDUnits(), "inches") << "pipe " << p;
      EXPECT_NEAR(pipe.ID(), InchesOfName(pipe.Size), 1e-4) << "pipe " << p << ", " << std::string(pipe.Size);
      EXPECT_NEAR(pipe.IDFeet(0) * 12.0, InchesOfName(pipe.Size), 1e-4) << "pipe " << p;
    }
    EXPECT_EQ(Sizes(), optimum);
  };
  expectOptimum("transferred");
  SaveAs("Two Loop optimum.qrl");
  main_->Dispatch(1001);  // File > New: the model closes
  ASSERT_EQ(GLOBAL::NumPipes, 0);
  Open("Two Loop optimum.qrl");
  expectOptimum("saved and opened again");
}

}  // namespace two_loop_optimum
