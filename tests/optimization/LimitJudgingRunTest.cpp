// The saved trunk main network with limits on pipe results added in the pipe optimization window,
// and continuous searches chosen in the Optimization Control window with the violated tolerance
// typed in its Advanced window: each limit is judged by each pipe's own result in the limit's
// units, a velocity limit moves the sizes, and every search ends on a design that meets the limits
// by the tolerance typed, using the room a tolerance gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/windows/GeneralOptionsForm.h"
#include "model/optimization/OptimizationNames.h"
#include "optimization/OptimizerEngine.h"
#include "optimization/OptimizerRun.h"
#include "output/values/SOLVMOD_Output.h"
#include "platform/ui/Values.h"
#include "tests/optimization/SavedModelRun.h"
#include "windows/optimization/AdvancedOptControlForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/optimization/OptimizationSetupForm.h"
#include "windows/optimization/PipeOptimizationForm.h"

namespace limit_judging_runs {

// A limit typed in the constraint set: its catalogue row, value and units ("" keeps the unit the
// window offers).
struct Typed {
  const char* row;
  std::string value;
  std::string units;
};

double Shown(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  return std::stod(text);
}

class LimitJudgingRunTest : public SavedModelRun {
 protected:
  LimitJudgingRunTest() : SavedModelRun({"Trunk Main.qrl", "TrunkMainPipe.dat", "TrunkMainPrices.cst"}, 34) {}
  LimitJudgingRunTest(std::vector<std::string> files, std::int16_t pipes) : SavedModelRun(std::move(files), pipes) {}

  // The limits typed into the saved model's constraint set; `resultsShown` when a run's results
  // are shown (OK then asks to clear them).
  void TypeLimits(const std::vector<Typed>& limits, bool resultsShown) {
    h_.onModal<PipeOptimizationForm>([&](PipeOptimizationForm& f, ui::test::User& u) {
      u.selectTab(f.SSTab, OptimizationSetupForm::kConstraintPage);
      u.select(f.LST_ConstraintDataSets, "Service head");
      u.click(f.OPT_ShowConstraintParams[1]);  // every type
      ui::FlexGrid& grid = f.GRD_ConstraintParams;
      for (const Typed& t : limits) {
        int row = -1;
        for (int r = 1; r < grid.rows(); ++r)
          if (grid.textMatrix(r, OptimizationSetupForm::kNameCol) == t.row) row = r;
        ASSERT_GT(row, 0) << t.row;
        if (grid.textMatrix(row, OptimizationSetupForm::kUnitsCol).empty()) {
          ASSERT_TRUE(u.toggleCell(grid, row, OptimizationSetupForm::kApplyCol));
        }
        EXPECT_TRUE(u.editCell(grid, row, OptimizationSetupForm::kValueCol, t.value)) << t.row;
        if (!t.units.empty()) {
          EXPECT_TRUE(u.pickCell(grid, row, OptimizationSetupForm::kUnitsCol, t.units)) << t.row;
        }
        if (!t.units.empty()) {
          EXPECT_EQ(grid.textMatrix(row, OptimizationSetupForm::kUnitsCol), t.units);
        }
      }
      if (resultsShown) h_.onModal<GeneralOptionsForm>([](GeneralOptionsForm& c, ui::test::User& cu) { cu.click(c.BTN_OK); });
      u.click(f.BTN_OK);
    });
    main_->Dispatch(1401);
    h_.verifyAllConsumed();
  }

  // The Optimization Control window's option (0 solve only, 2 continuous, 3 discrete) by the
  // method given, with the violated tolerance typed ("" keeps the saved one).
  void Choose(int option, std::int16_t method, const std::string& tolerance, bool resultsShown) {
    if (resultsShown) h_.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    h_.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, ui::test::User& u) {
      u.click(f.OPT_Optimize[option]);
      if (option >= 2) {
        u.select(f.CMB_OptimizationMethod, Optimization::GetOptimizationMethodName(method, false));
        if (!tolerance.empty()) {
          h_.onModal<AdvancedOptControlForm>([&](AdvancedOptControlForm& a, ui::test::User& au) {
            au.type(a.TXT_ViolatedConstraintTol, tolerance);
            au.click(a.BTN_OK);
          });
          u.click(f.BTN_Advanced);
        }
      }
      u.click(f.BTN_OK);
    });
    main_->Dispatch(1304);
    h_.verifyAllConsumed();
  }

  int Column(const ui::FlexGrid& grid, const std::string& heading) {
    for (int c = 1; c < grid.cols(); ++c)
      if (grid.textMatrix(0, c).rfind(heading, 0) == 0) return c;
    return -1;
  }
  int RedCells(const std::string& heading = std::string()) {
    const ui::FlexGrid& grid = Output().GRD_PipeConstraints;
    int red = 0;
    for (int c = 1; c < grid.cols(); ++c) {
      if (grid.textMatrix(0, c).rfind(heading, 0) != 0) continue;
      for (int r = 1; r < grid.rows(); ++r) red += ui::ToInt(grid.cell(ui::CellProp::BackColor, r, c)) == 255 ? 1 : 0;
    }
    return red;
  }

  // The largest value of a constraint type over the pipes of the model as solved.
  static double LargestOver(std::int16_t type, const std::string& units, bool maximum) {
    double nearest = maximum ? -1e30 : 1e30;
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      double v = 0.0;
      std::int16_t status = 0;
      Optimization::EvaluateConstraint(type, i, 1.0, units, false, v, status);
      nearest = maximum ? std::max(nearest, v) : std::min(nearest, v);
    }
    return nearest;
  }
  static std::string Text(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", v);
    return text;
  }
};

// Limits on six pipe results (signed velocity minimum, mass flow, pressure and
// head gradients, the hydraulic and energy gradelines), each in a unit the engineer picks: every
// pipe's cell is its own result as the output's getter gives it for all pipes (the pipe results
// table's source) in that unit, red exactly where the limit is broken, each broken limit named in
// the warnings list.
TEST_F(LimitJudgingRunTest, EveryPipeResultLimitReadsEachPipesOwnResultInItsUnits) {
  struct Case {
    Typed typed;
    std::int16_t paramId;
    bool maximum;
  };
  const Case cases[] = {
      {{"Velocity Minimum", "0.01", "feet/sec"}, 7, false},
      {{"Mass Flow Rate Maximum", "30", "kg/sec"}, 4, true},
      {{"Pressure Gradient Maximum", "0.05", ""}, 23, true},
      {{"Head Gradient Maximum", "0.002", ""}, 26, true},
      {{"Gradeline Hydraulic (HGL) Overall Maximum", "80", "meters"}, 0, true},
      {{"Gradeline Energy (EGL) Inlet Minimum", "60", "meters"}, 29, false},
  };
  Open("Trunk Main.qrl", true);
  std::vector<Typed> typed;
  for (const Case& c : cases) typed.push_back(c.typed);
  TypeLimits(typed, false);
  RunAsEntered();
  ASSERT_NE(main_->OutputWindow(), nullptr);
  const ui::FlexGrid& grid = Output().GRD_PipeConstraints;
  const std::vector<std::string> warnings = Lines(Output().LST_GeneralWarnings);
  ASSERT_EQ(grid.rows(), 35);
  const double tolerance = Optimization::GetViolatedConstraintTolerance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.row);
    const int column = Column(grid, c.typed.row);
    ASSERT_GT(column, 0) << testing::PrintToString(Cells(grid));
    // The unit of the heading's second line ("< limit units"), as the window kept it.
    const std::string heading = grid.textMatrix(0, column);
    const std::size_t start = heading.find("\r\n") + 2;
    ASSERT_GT(start, 1u) << heading;
    const std::string second = heading.substr(start, heading.find("\r\n", start) - start);
    ASSERT_NE(second.find(' ', 2), std::string::npos) << heading;
    const std::string shownUnits = second.substr(second.find(' ', 2) + 1);
    if (!c.typed.units.empty()) {
      EXPECT_EQ(shownUnits, c.typed.units) << heading;
    }
    std::vector<double> a(static_cast<std::size_t>(GLOBAL::NumPipes) + 1, -1e30), b = a;
    const std::int16_t first = c.paramId == 0 ? 27 : c.paramId;
    SOLVMOD::GetPipeOutputValues(a, first, shownUnits, 0, false, true, -1, false, SOLVMOD::kRequesterOutput);
    if (c.paramId == 0) SOLVMOD::GetPipeOutputValues(b, 28, shownUnits, 0, false, true, -1, false, SOLVMOD::kRequesterOutput);
    const double limit = std::stod(c.typed.value);
    int red = 0, broken = 0;
    for (int r = 1; r < grid.rows(); ++r) {
      const std::int16_t number = static_cast<std::int16_t>(std::stoi(grid.textMatrix(r, 0)));
      std::int16_t index = 0;
      for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
        if (GLOBAL::PipeList[static_cast<std::size_t>(i)]->Number() == number) index = i;
      ASSERT_GT(index, 0);
      double result = a[static_cast<std::size_t>(index)];
      if (c.paramId == 0) result = std::max(result, b[static_cast<std::size_t>(index)]);
      SCOPED_TRACE("pipe " + std::to_string(number) + " (" + shownUnits + ")");
      const double value = Shown(grid.textMatrix(r, column));
      EXPECT_NEAR(value, result, 0.005 * std::fabs(result) + 1e-4);
      const double g = c.maximum ? result / limit - 1.0 : 1.0 - result / limit;
      const bool violated = ui::ToInt(grid.cell(ui::CellProp::BackColor, r, column)) == 255;
      EXPECT_EQ(violated, static_cast<float>(g) > static_cast<float>(tolerance)) << result << " against " << limit;
      red += violated ? 1 : 0;
      broken += g > tolerance ? 1 : 0;
    }
    if (broken > 0) {
      EXPECT_TRUE(Has(warnings, std::string(c.typed.row) + " = ")) << testing::PrintToString(warnings);
    }
  }
}

// The saved two-loop network sized continuously, then again with a velocity limit of four fifths
// of the largest velocity of its optimum: the search moves the sizes so that no pipe passes it (the
// design dearer), and the output shows no limit broken.
class TwoLoopVelocityLimitRunTest : public LimitJudgingRunTest {
 protected:
  TwoLoopVelocityLimitRunTest() : LimitJudgingRunTest({"Two Loop.qrl", "TwoLoopPipe.dat", "TwoLoopPrices.cst"}, 8) {}
};

TEST_F(TwoLoopVelocityLimitRunTest, AVelocityLimitMovesTheSizesToMeetIt) {
  Open("Two Loop.qrl", true);
  Choose(2, 3, "", false);
  Run("Continuous Optimum Obtained");
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double free = Optimization::ComputeObjective();
  const double fastest = LargestOver(1, "feet/sec", true);
  ASSERT_GT(fastest, 0.0);
  const double limit = 0.8 * fastest;
  TypeLimits({{"Velocity Maximum", Text(limit), "feet/sec"}}, true);
  Choose(2, 3, "", false);
  Run("Continuous Optimum Obtained");
  EXPECT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  const double tolerance = Optimization::GetViolatedConstraintTolerance();
  EXPECT_LE(LargestOver(1, "feet/sec", true), limit * (1.0 + 1.01 * tolerance) + 1e-9) << "fastest before " << fastest;
  EXPECT_GT(Optimization::ComputeObjective(), free) << Sizes();
  ASSERT_NE(main_->OutputWindow(), nullptr);
  EXPECT_EQ(RedCells(), 0);
  EXPECT_GT(Column(Output().GRD_PipeConstraints, "Velocity Maximum"), 0);
}

// A pressure rating of the pipes 0.000005 below the supply's head, which the pipe at the reservoir
// passes whatever the sizes, with a tolerance of 0.00001 typed: the initial design is feasible by
// that tolerance (the search's own aim inside the tolerance is not the run's test), its cell is
// not marked broken, and every continuous method ends on a feasible design cheaper than the start.
TEST_F(LimitJudgingRunTest, ARatingWithinTheTypedToleranceIsMetByTheStartAndByEveryMethodsEnd) {
  Open("Trunk Main.qrl", true);
  RunAsEntered();
  const double supply = LargestOver(14, "psig", true);
  TypeLimits({{"Pressure Stagnation Overall Maximum", Text(supply * (1.0 - 5e-6)), "psig"}}, true);
  for (const std::int16_t method : {std::int16_t{1}, std::int16_t{2}, std::int16_t{3}, std::int16_t{4}}) {
    SCOPED_TRACE(Optimization::GetOptimizationMethodName(method, false));
    Choose(2, method, "0.00001", method != 1);
    Run("Continuous Optimum Obtained");
    EXPECT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
    EXPECT_TRUE(Has(messages_, "Initial design is feasible.")) << testing::PrintToString(messages_);
    EXPECT_NE(bestCost_, "N/A");
    double largest = 0.0;
    EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << largest;
    EXPECT_GT(largest, 0.0);  // the rating is passed, within the tolerance
    EXPECT_LT(Optimization::ComputeObjective(), 10900000.0) << Sizes();
    ASSERT_NE(main_->OutputWindow(), nullptr);
    EXPECT_EQ(RedCells(), 0);
    EXPECT_FALSE(Has(Lines(Output().LST_GeneralWarnings), "CRITICAL WARNING"))
        << testing::PrintToString(Lines(Output().LST_GeneralWarnings));
  }
}

// Every continuous method under every small tolerance, from the saved model as saved, with its
// service head set 0.00005 beside the initial design, or with a rating 0.00005 above the supply
// (which no pipe's pressure reaches whatever the sizes).
enum class Setting { AsSaved, HeadBesideTheStart, RatingAboveTheSupply };

class EveryMethodAndTolerance : public LimitJudgingRunTest {
 protected:
  struct End {
    std::int16_t status;
    double largest, cost;
  };
  // The ends of the runs, method by method (1 to 4), tolerance by tolerance (0.0001, 0.00005,
  // 0.00001, 0.000000001, 0).
  std::vector<std::vector<End>> RunAll(Setting setting) {
    const char* tolerances[] = {"0.0001", "0.00005", "0.00001", "0.000000001", "0"};
    std::vector<std::vector<End>> ends;
    Open("Trunk Main.qrl", true);
    bool shown = false;
    if (setting != Setting::AsSaved) {
      RunAsEntered();
      if (setting == Setting::RatingAboveTheSupply) {
        TypeLimits({{"Pressure Stagnation Overall Maximum", Text(LargestOver(14, "psig", true) * (1.0 + 5e-5)), "psig"}}, true);
      } else {
        TypeLimits({{"Pressure Static Overall Minimum", Text(LargestOver(4, "psig", false) / (1.0 + 5e-5)), "psig"}}, true);
      }
    }
    for (const std::int16_t method : {std::int16_t{1}, std::int16_t{2}, std::int16_t{3}, std::int16_t{4}}) {
      ends.emplace_back();
      for (const char* tolerance : tolerances) {
        Choose(2, method, tolerance, shown);
        h_.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
          (void)f;
          u.click(f.BTN_ViewOutput);
        });
        main_->Dispatch(1305);
        h_.verifyAllConsumed();
        shown = true;
        double largest = 0.0;
        Optimization::IsDesignInfeasible(largest);
        ends.back().push_back({SOLVMOD::RunStatus, largest, Optimization::ComputeObjective()});
      }
    }
    return ends;
  }
  static std::string Name(std::size_t m, std::size_t t) {
    const char* tolerances[] = {"0.0001", "0.00005", "0.00001", "0.000000001", "0"};
    return "method " + std::to_string(m + 1) + ", tolerance " + tolerances[t];
  }

  // Each run ends on a design feasible by the tolerance typed; with the service head a tolerance
  // of half the solver's precision or more is used: the optimum lies at the limit or beyond it.
  void ExpectFeasibleEnds(Setting setting) {
    const auto ends = RunAll(setting);
    for (std::size_t m = 0; m < ends.size(); ++m) {
      for (std::size_t t = 0; t < ends[m].size(); ++t) {
        SCOPED_TRACE(Name(m, t));
        const End& e = ends[m][t];
        EXPECT_EQ(e.status, 0);
        const double tolerance = t == 0 ? 1e-4 : t == 1 ? 5e-5 : t == 2 ? 1e-5 : t == 3 ? 1e-9 : 0.0;
        EXPECT_LE(e.largest, 1.01 * tolerance);
        if (setting != Setting::RatingAboveTheSupply && t <= 1) {
          EXPECT_GT(e.largest, -1e-5) << "cost " << e.cost;
        }
      }
    }
  }
  // A tolerance below half the solver's precision costs no more than 0.5 % above the same method's
  // optimum with a tolerance of 0.00005: the design is held a little inside the limits, not sent to
  // another optimum.
  void ExpectCostsNearTheOptimumWithRoom(Setting setting) {
    const auto ends = RunAll(setting);
    for (std::size_t m = 0; m < ends.size(); ++m) {
      const double withRoom = ends[m][1].cost;
      for (std::size_t t = 2; t < ends[m].size(); ++t) {
        SCOPED_TRACE(Name(m, t));
        EXPECT_LT(ends[m][t].cost, withRoom * 1.005) << "with room " << withRoom;
      }
    }
  }
};

TEST_F(EveryMethodAndTolerance, EndsFeasibleAsSaved) { ExpectFeasibleEnds(Setting::AsSaved); }
TEST_F(EveryMethodAndTolerance, EndsFeasibleUnderAServiceHeadBesideTheStart) {
  ExpectFeasibleEnds(Setting::HeadBesideTheStart);
}
TEST_F(EveryMethodAndTolerance, EndsFeasibleUnderARatingJustAboveTheSupply) {
  ExpectFeasibleEnds(Setting::RatingAboveTheSupply);
}
TEST_F(EveryMethodAndTolerance, CostsNearTheOptimumWithRoomAsSaved) { ExpectCostsNearTheOptimumWithRoom(Setting::AsSaved); }

// The discrete sizing of the saved model by the quadratic steps, with a rating 0.00005 above the
// supply and a tolerance of 0.000000001: the relaxation the search over the sizes starts from
// ends feasible (no end for want of a feasible continuous
// design), and so does the search over the sizes.
class DiscreteRelaxationRunTest : public EveryMethodAndTolerance,
                                public testing::WithParamInterface<std::pair<std::int16_t, const char*>> {};

TEST_P(DiscreteRelaxationRunTest, TheRelaxationAndTheSizingEndFeasibleUnderARatingJustAboveTheSupply) {
  Open("Trunk Main.qrl", true);
  RunAsEntered();
  TypeLimits({{"Pressure Stagnation Overall Maximum", Text(LargestOver(14, "psig", true) * (1.0 + 5e-5)), "psig"}}, true);
  Choose(3, GetParam().first, GetParam().second, false);
  Run("Discrete Optimum Obtained");
  EXPECT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  EXPECT_FALSE(Has(messages_, "No feasible design")) << testing::PrintToString(messages_);
  double largest = 0.0;
  EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << largest;
}

INSTANTIATE_TEST_SUITE_P(Methods, DiscreteRelaxationRunTest,
                         testing::Values(std::make_pair(std::int16_t{3}, "0.000000001")),
                         [](const testing::TestParamInfo<std::pair<std::int16_t, const char*>>& info) {
                           return "Method" + std::to_string(info.param.first) + "AtABillionth";
                         });

}  // namespace limit_judging_runs
