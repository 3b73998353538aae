// The optimizer library's searches on small problems whose answers are known in closed form or
// by enumeration, driven the way the program drives them: one design handed out per step, its
// values handed back.
#include <gtest/gtest.h>

#include "platform/optimizer/ContinuousSearch.h"
#include "platform/optimizer/DesignTable.h"
#include "platform/optimizer/DiscreteSearch.h"
#include "platform/optimizer/SearchStepper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using optimizer::Evaluation;
using optimizer::SearchStatus;
using optimizer::SearchStepper;
using Problem = std::function<Evaluation(const std::vector<double>&)>;

// Steps the search to its end, answering each design; stops by Cancel after cancelAfter answers.
void Drive(SearchStepper& stepper, const Problem& problem, std::int64_t cancelAfter = -1) {
  std::int64_t answered = 0;
  while (stepper.Running()) {
    if (answered == cancelAfter) {
      stepper.Cancel();
      break;
    }
    stepper.Answer(problem(stepper.Design()));
    ++answered;
  }
}

// Minimise (x - 3)^2 + (y - 2)^2 with x + y <= 4: the optimum is (2.5, 1.5), objective 0.5.
Evaluation Circle(const std::vector<double>& x) {
  Evaluation e;
  e.Objective = (x[0] - 3.0) * (x[0] - 3.0) + (x[1] - 2.0) * (x[1] - 2.0);
  e.Constraints = {(x[0] + x[1] - 4.0) / 4.0};
  return e;
}

optimizer::ContinuousSettings CircleSettings() {
  optimizer::ContinuousSettings s;
  s.Start = {0.5, 0.5};
  s.Lower = {0.0, 0.0};
  s.Upper = {10.0, 10.0};
  s.NumConstraints = 1;
  return s;
}

TEST(ContinuousSearchTest, ReachesTheConstrainedAndTheBoundedOptimum) {
  using M = optimizer::ContinuousMethod;
  struct Case {
    const char* name;
    M method;
    bool central;
    double upperX;
    double x, y;
  };
  const Case cases[] = {
      {"SQP, constraint active, forward differences", M::SequentialQuadratic, false, 10.0, 2.5, 1.5},
      {"SQP, constraint active, central differences", M::SequentialQuadratic, true, 10.0, 2.5, 1.5},
      {"SQP, upper bound of x active", M::SequentialQuadratic, false, 1.0, 1.0, 2.0},
      {"feasible directions, constraint active", M::FeasibleDirections, false, 10.0, 2.5, 1.5},
      {"feasible directions, upper bound of x active", M::FeasibleDirections, false, 1.0, 1.0, 2.0},
      {"linear approximations, constraint active", M::SequentialLinear, false, 10.0, 2.5, 1.5},
      {"linear approximations, upper bound of x active", M::SequentialLinear, false, 1.0, 1.0, 2.0},
  };
  for (const Case& c : cases) {
    optimizer::ContinuousSettings s = CircleSettings();
    s.Method = c.method;
    s.CentralDifferences = c.central;
    s.Upper[0] = c.upperX;
    SearchStepper stepper;
    stepper.Start(optimizer::ContinuousSearch(s), 0, 1e-6);
    Drive(stepper, Circle);
    EXPECT_EQ(stepper.Status(), SearchStatus::Converged) << c.name;
    // The last design handed out is the optimum itself.
    EXPECT_NEAR(stepper.Design()[0], c.x, 1e-3) << c.name;
    EXPECT_NEAR(stepper.Design()[1], c.y, 1e-3) << c.name;
    EXPECT_TRUE(stepper.HasFeasible()) << c.name;
    EXPECT_LT(stepper.Evaluations(), 200) << c.name;
  }
}

// With no violated constraint tolerated, each method ends on a design that satisfies the
// constraint exactly (the methods themselves close in on it from either side), at the optimum,
// not at the start nor at the best feasible design met on the way.
TEST(ContinuousSearchTest, AtAToleranceOfZeroTheSearchEndsFeasibleAtTheOptimum) {
  using M = optimizer::ContinuousMethod;
  for (const M method : {M::SequentialQuadratic, M::FeasibleDirections, M::SequentialLinear}) {
    optimizer::ContinuousSettings s = CircleSettings();
    s.Method = method;
    s.ConstraintTolerance = 1e-9;
    s.FeasibleTolerance = 0.0;
    SearchStepper stepper;
    stepper.Start(optimizer::ContinuousSearch(s), 0, 0.0);
    Drive(stepper, Circle);
    EXPECT_EQ(stepper.Status(), SearchStatus::Converged) << static_cast<int>(method);
    const Evaluation end = Circle(stepper.Design());
    EXPECT_LE(end.Constraints[0], 0.0) << static_cast<int>(method);
    EXPECT_NEAR(end.Objective, 0.5, 1e-3) << static_cast<int>(method);
  }
}

// A search that tolerates no violation and aims 0.0001 inside it (for a caller whose evaluations
// of one design differ by less than that) ends inside the aim where it can; where a second
// constraint that no design moves sits at -0.00005, between the aim and the tolerance, no design
// meets the aim, and the search still ends on a feasible design at the optimum, the stepper's
// best design among the feasible ones, not at the least violated.
TEST(ContinuousSearchTest, AnAimInsideTheToleranceKeepsAFeasibleDesignWhereNoneMeetsTheAim) {
  using M = optimizer::ContinuousMethod;
  for (const bool fixed : {false, true}) {
    for (const M method : {M::SequentialQuadratic, M::FeasibleDirections, M::SequentialLinear}) {
      SCOPED_TRACE(std::string(fixed ? "a constraint at -0.00005, " : "") + "method " +
                   std::to_string(static_cast<int>(method)));
      optimizer::ContinuousSettings s = CircleSettings();
      s.Method = method;
      s.NumConstraints = fixed ? 2 : 1;
      s.ConstraintTolerance = 1e-9;
      s.FeasibleTolerance = 0.0;
      s.AimMargin = 1e-4;
      const Problem problem = [fixed](const std::vector<double>& x) {
        Evaluation e = Circle(x);
        if (fixed) e.Constraints.push_back(-5e-5);
        return e;
      };
      SearchStepper stepper;
      stepper.Start(optimizer::ContinuousSearch(s), 0, 0.0, 1e-4);
      Drive(stepper, problem);
      EXPECT_EQ(stepper.Status(), SearchStatus::Converged);
      const Evaluation end = problem(stepper.Design());
      EXPECT_LE(end.Constraints[0], fixed ? 0.0 : -1e-4 * 0.999);
      EXPECT_NEAR(end.Objective, 0.5, 2e-3);
      ASSERT_TRUE(stepper.HasFeasible());
      EXPECT_EQ(stepper.BestMeetsAim(), !fixed);
      EXPECT_LE(optimizer::LargestConstraint(stepper.BestValues().Constraints), fixed ? 0.0 : -1e-4 * 0.999);
      EXPECT_NEAR(stepper.BestValues().Objective, 0.5, 2e-3);
    }
  }
}

// Feasible directions whose dual subproblem is held to a few evaluations a step, or solved by
// truncated Newton steps, still reach the optimum among many constraints, one of them active (the
// circle's, with thirty far from binding around it).
TEST(ContinuousSearchTest, FeasibleDirectionsWithAHeldDualReachTheOptimumAmongManyConstraints) {
  struct Case {
    std::int32_t dual;
    bool newton;
  };
  for (const Case c :
       {Case{2000, false}, Case{120, false}, Case{10, false}, Case{2000, true}, Case{10, true}}) {
    const std::int32_t dual = c.dual;
    SCOPED_TRACE(c.newton ? "truncated Newton dual" : "moving asymptotes' dual");
    optimizer::ContinuousSettings s = CircleSettings();
    s.Method = optimizer::ContinuousMethod::FeasibleDirections;
    s.NumConstraints = 31;
    s.DualEvaluations = dual;
    s.NewtonDual = c.newton;
    SearchStepper stepper;
    stepper.Start(optimizer::ContinuousSearch(s), 0, 1e-6);
    Drive(stepper, [](const std::vector<double>& x) {
      Evaluation e = Circle(x);
      for (int k = 1; k <= 30; ++k) e.Constraints.push_back((x[k % 2] - 5.0 - 0.1 * k) / 10.0);
      return e;
    });
    EXPECT_EQ(stepper.Status(), SearchStatus::Converged) << dual;
    EXPECT_NEAR(stepper.Design()[0], 2.5, 1e-3) << dual;
    EXPECT_NEAR(stepper.Design()[1], 1.5, 1e-3) << dual;
  }
}

// Eight sizes, each priced by a convex price interpolated between whole sizes, with the sum of
// their inverses held: quadratic steps stall at the kinks. A finishing turn of the moving
// asymptotes held to a few evaluations takes the search to the optimum the unheld turn reaches,
// in fewer designs.
TEST(ContinuousSearchTest, AHeldFinishingTurnReachesTheOptimumOfAKinkedObjective) {
  const auto price = [](double x) {
    const double whole = std::floor(x);
    const double t = x - whole;
    return (1.0 - t) * whole * whole + t * (whole + 1.0) * (whole + 1.0);
  };
  const Problem kinked = [&](const std::vector<double>& x) {
    Evaluation e;
    double inverses = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      e.Objective += price(x[i]) * (1.0 + 0.1 * static_cast<double>(i));
      inverses += 1.0 / x[i];
    }
    e.Constraints = {inverses / 2.0 - 1.0};
    return e;
  };
  double objective[2] = {0.0, 0.0};
  std::int64_t designs[2] = {0, 0};
  for (const std::int32_t finishing : {0, 3}) {
    optimizer::ContinuousSettings s;
    s.Method = optimizer::ContinuousMethod::FeasibleDirections;
    s.Start.assign(8, 9.3);
    s.Lower.assign(8, 1.0);
    s.Upper.assign(8, 10.0);
    s.NumConstraints = 1;
    s.ConstraintTolerance = 1e-9;
    s.FinishingEvaluations = finishing;
    SearchStepper stepper;
    stepper.Start(optimizer::ContinuousSearch(s), 0, 0.0);
    Drive(stepper, kinked);
    ASSERT_EQ(stepper.Status(), SearchStatus::Converged) << finishing;
    const Evaluation end = kinked(stepper.Design());
    EXPECT_LE(end.Constraints[0], 0.0) << finishing;
    objective[finishing > 0] = end.Objective;
    designs[finishing > 0] = stepper.Evaluations();
  }
  EXPECT_NEAR(objective[1], objective[0], 1e-6 * objective[0]);
  EXPECT_LT(designs[1], designs[0]);
}

TEST(ContinuousSearchTest, MaximisesWhenAsked) {
  // Maximise -(x - 1)^2 on [0, 5]: x = 1.
  optimizer::ContinuousSettings s;
  s.Start = {4.0};
  s.Lower = {0.0};
  s.Upper = {5.0};
  s.Maximize = true;
  SearchStepper stepper;
  stepper.Start(optimizer::ContinuousSearch(s), 0, 0.0);
  Drive(stepper, [](const std::vector<double>& x) { return Evaluation{-(x[0] - 1.0) * (x[0] - 1.0), {}}; });
  EXPECT_NEAR(stepper.Design()[0], 1.0, 1e-3);
}

TEST(ContinuousSearchTest, CancelAndTheLimitStopAfterTheCurrentDesignAndKeepTheBestFeasible) {
  for (const bool cancel : {true, false}) {
    SearchStepper stepper;
    stepper.Start(optimizer::ContinuousSearch(CircleSettings()), cancel ? 0 : 7, 1e-6);
    std::vector<std::vector<double>> seen;
    Drive(
        stepper,
        [&](const std::vector<double>& x) {
          seen.push_back(x);
          return Circle(x);
        },
        cancel ? 7 : -1);
    EXPECT_FALSE(stepper.Running());
    EXPECT_EQ(stepper.Status(), cancel ? SearchStatus::Cancelled : SearchStatus::IterationLimit);
    ASSERT_EQ(seen.size(), 7u);
    // The best feasible design is the least objective among the feasible designs answered.
    double best = std::numeric_limits<double>::infinity();
    for (const auto& x : seen) {
      const Evaluation e = Circle(x);
      if (e.Constraints[0] <= 1e-6 && e.Objective < best) best = e.Objective;
    }
    ASSERT_TRUE(stepper.HasFeasible());
    EXPECT_EQ(stepper.BestValues().Objective, best);
  }
}

// A search body left waiting for an answer is stopped and run to its end when its stepper starts
// another search or is destroyed (its stack is then free for the next one); a body that throws
// ends as failed, and the stepper runs the next search from the same stack.
TEST(SearchStepperTest, ABodyLeftWaitingIsEndedBeforeTheNextAndAThrowingBodyFails) {
  std::vector<int> ended;
  const auto counting = [&ended](int id) {
    return [&ended, id](const SearchStepper::Evaluate& evaluate) {
      Evaluation values;
      std::int32_t asked = 0;
      while (evaluate({static_cast<double>(id), static_cast<double>(asked)}, values)) ++asked;
      ended.push_back(id);
      return SearchStatus::Converged;
    };
  };
  {
    SearchStepper stepper;
    stepper.Start(counting(1), 0, 0.0);
    ASSERT_TRUE(stepper.Running());
    stepper.Answer(Evaluation{1.0, {}});
    EXPECT_EQ(stepper.Design(), (std::vector<double>{1.0, 1.0}));
    stepper.Start(counting(2), 0, 0.0);
    EXPECT_EQ(ended, std::vector<int>{1});
    EXPECT_EQ(stepper.Design(), (std::vector<double>{2.0, 0.0}));
    stepper.Start([](const SearchStepper::Evaluate& evaluate) -> SearchStatus {
      Evaluation values;
      evaluate({0.0}, values);
      throw std::runtime_error("the method broke");
    }, 0, 0.0);
    EXPECT_EQ(ended, (std::vector<int>{1, 2}));
    ASSERT_TRUE(stepper.Running());
    stepper.Answer(Evaluation{});
    EXPECT_FALSE(stepper.Running());
    EXPECT_EQ(stepper.Status(), SearchStatus::Failed);
    // The same stepper runs a real search to its end afterwards.
    stepper.Start(optimizer::ContinuousSearch(CircleSettings()), 0, 1e-6);
    Drive(stepper, Circle);
    EXPECT_EQ(stepper.Status(), SearchStatus::Converged);
    EXPECT_NEAR(stepper.BestValues().Objective, 0.5, 1e-4);
    stepper.Start(counting(3), 0, 0.0);
  }
  EXPECT_EQ(ended, (std::vector<int>{1, 2, 3}));
}

TEST(ContinuousSearchTest, BadInputFailsWithoutAskingForADesign) {
  optimizer::ContinuousSettings s = CircleSettings();
  s.Lower[1] = 20.0;  // above its upper bound
  SearchStepper stepper;
  stepper.Start(optimizer::ContinuousSearch(s), 0, 0.0);
  EXPECT_FALSE(stepper.Running());
  EXPECT_EQ(stepper.Status(), SearchStatus::Failed);
}

// A separable cost over catalogue sizes and a coupled requirement: the cheapest design is known by
// enumeration of every combination.
struct Catalogue {
  std::vector<double> sizes{1, 2, 3, 4, 6, 8, 10, 12};
  std::vector<double> prices{2, 5, 8, 11, 16, 23, 32, 50};
  double Price(double size) const {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      if (sizes[i] == size) return prices[i];
    }
    return 1e9;
  }
  // Three "pipes" in a row and two branches: capacity needs sum of 1/size^2 terms below a limit.
  Evaluation Evaluate(const std::vector<double>& x) const {
    Evaluation e;
    for (double v : x) e.Objective += Price(v);
    const double loss = 1.0 / (x[0] * x[0]) + 1.0 / (x[1] * x[1]) + 0.5 / (x[2] * x[2]);
    const double branch = 2.0 / (x[3] * x[3]) + 1.0 / (x[0] * x[3]);
    e.Constraints = {loss / 0.08 - 1.0, branch / 0.06 - 1.0};
    return e;
  }
  double Cheapest() const {
    double best = 1e18;
    std::vector<double> x(4);
    for (double a : sizes)
      for (double b : sizes)
        for (double c : sizes)
          for (double d : sizes) {
            x = {a, b, c, d};
            const Evaluation e = Evaluate(x);
            if (e.Constraints[0] <= 0.0 && e.Constraints[1] <= 0.0) best = std::min(best, e.Objective);
          }
    return best;
  }
};

TEST(DiscreteSearchTest, FindsTheCheapestCatalogueDesignFromAContinuousStart) {
  const Catalogue catalogue;
  optimizer::DiscreteSettings s;
  s.Values.assign(4, catalogue.sizes);
  s.Start = {5.1, 4.2, 3.3, 7.0};
  SearchStepper stepper;
  stepper.Start(optimizer::DiscreteSearch(s), 0, 0.0);
  std::int64_t answered = 0;
  Drive(stepper, [&](const std::vector<double>& x) {
    ++answered;
    for (double v : x) EXPECT_NE(catalogue.Price(v), 1e9) << "a design off the catalogue";
    return catalogue.Evaluate(x);
  });
  EXPECT_EQ(stepper.Status(), SearchStatus::Converged);
  ASSERT_TRUE(stepper.HasFeasible());
  EXPECT_EQ(stepper.BestValues().Objective, catalogue.Cheapest());
  // The model ends with the best design; each design was evaluated once (plus that last one).
  EXPECT_EQ(stepper.Design(), stepper.BestDesign());
  EXPECT_LT(answered, 8 * 8 * 8 * 8);
}

TEST(DiscreteSearchTest, AWindowKeepsTheSearchNearTheStart) {
  const Catalogue catalogue;
  optimizer::DiscreteSettings s;
  s.Values.assign(4, catalogue.sizes);
  s.Start = {5.1, 4.2, 3.3, 7.0};  // first sizes at or above: 6, 6, 4, 8
  s.Window = 2;                    // two sizes below those, one above
  SearchStepper stepper;
  stepper.Start(optimizer::DiscreteSearch(s), 0, 0.0);
  Drive(stepper, [&](const std::vector<double>& x) {
    EXPECT_GE(x[0], 3.0);
    EXPECT_LE(x[0], 8.0);
    EXPECT_GE(x[3], 4.0);
    EXPECT_LE(x[3], 10.0);
    return catalogue.Evaluate(x);
  });
  EXPECT_TRUE(stepper.HasFeasible());
}

TEST(DiscreteSearchTest, AnInfeasibleProblemEndsWithItsLeastViolation) {
  optimizer::DiscreteSettings s;
  s.Values = {{1, 2, 3}, {1, 2, 3}};
  s.Start = {1, 1};
  SearchStepper stepper;
  stepper.Start(optimizer::DiscreteSearch(s), 0, 0.0);
  Drive(stepper, [](const std::vector<double>& x) { return Evaluation{x[0] + x[1], {1.0 - 0.1 * (x[0] + x[1])}}; });
  EXPECT_EQ(stepper.Status(), SearchStatus::Converged);
  EXPECT_FALSE(stepper.HasFeasible());
  EXPECT_EQ(stepper.BestDesign(), (std::vector<double>{3, 3}));
}

TEST(GeneticSearchTest, ASeedRepeatsItsRunAndTheSearchReachesTheCheapestDesign) {
  const Catalogue catalogue;
  optimizer::GeneticSettings s;
  s.NumChoices.assign(4, 8);
  s.Generations = 30;
  s.PopulationSize = 40;
  s.Seed = 7;
  const auto run = [&](std::vector<std::vector<double>>& seen) {
    SearchStepper stepper;
    stepper.Start(optimizer::GeneticSearch(s), 0, 0.0);
    Drive(stepper, [&](const std::vector<double>& choices) {
      seen.push_back(choices);
      std::vector<double> x;
      for (double c : choices) x.push_back(catalogue.sizes[static_cast<std::size_t>(c)]);
      return catalogue.Evaluate(x);
    });
    EXPECT_EQ(stepper.Status(), SearchStatus::Converged);
    return stepper.BestValues().Objective;
  };
  std::vector<std::vector<double>> first, second;
  EXPECT_EQ(run(first), catalogue.Cheapest());
  run(second);
  EXPECT_EQ(first, second);
  s.Seed = 8;
  std::vector<std::vector<double>> other;
  run(other);
  EXPECT_NE(first, other);
}

TEST(GeneticSearchTest, TheUnimprovedLimitEndsTheSearchEarlyAndCancelStopsIt) {
  optimizer::GeneticSettings s;
  s.NumChoices = {2, 2};
  s.PopulationSize = 4;
  s.Generations = 1000;
  s.UnimprovedGenerationLimit = 3;
  s.PolishBest = false;
  const Problem flat = [](const std::vector<double>&) { return Evaluation{1.0, {}}; };
  SearchStepper stepper;
  stepper.Start(optimizer::GeneticSearch(s), 0, 0.0);
  Drive(stepper, flat);
  EXPECT_EQ(stepper.Status(), SearchStatus::Converged);
  EXPECT_LE(stepper.Evaluations(), 5);  // four distinct designs at most, then the final one

  SearchStepper cancelled;
  s.NumChoices = {50, 50, 50};
  s.UnimprovedGenerationLimit = 0;
  cancelled.Start(optimizer::GeneticSearch(s), 0, 0.0);
  Drive(cancelled, [](const std::vector<double>& x) { return Evaluation{x[0] + x[1] + x[2], {}}; }, 10);
  EXPECT_EQ(cancelled.Status(), SearchStatus::Cancelled);
  EXPECT_EQ(cancelled.Evaluations(), 11);  // the request left unanswered was the eleventh
}

}  // namespace

namespace {

// With a move limit the search over open bounds goes step by step: its first pass keeps within
// a box of the start's size around it (here 1 +/- 1), and the passes go on until the optimum,
// far away at 300, lies inside a box.
TEST(ContinuousSearchTest, AMoveLimitKeepsEachPassNearItsStartAndStillReachesAFarOptimum) {
  optimizer::ContinuousSettings s;
  s.Start = {1.0};
  s.Lower = {-1e30};
  s.Upper = {1e30};
  s.MoveLimit = 1.0;
  std::vector<double> asked;
  const Problem far = [&asked](const std::vector<double>& x) {
    asked.push_back(x[0]);
    Evaluation e;
    e.Objective = (x[0] - 300.0) * (x[0] - 300.0);
    return e;
  };
  SearchStepper stepper;
  stepper.Start(optimizer::ContinuousSearch(s), 0, 1e-6);
  Drive(stepper, far);
  EXPECT_EQ(stepper.Status(), SearchStatus::Converged);
  EXPECT_NEAR(stepper.Design()[0], 300.0, 1e-3);
  ASSERT_FALSE(asked.empty());
  // Until the first pass ends on its side at 2, nothing beyond it is asked for.
  for (double x : asked) {
    if (x >= 2.0 - 1e-9) break;
    EXPECT_GE(x, 0.0);
  }
  const auto beyond = std::find_if(asked.begin(), asked.end(), [](double x) { return x > 2.0 + 1e-6; });
  ASSERT_NE(beyond, asked.end());
  EXPECT_NE(std::find_if(asked.begin(), beyond, [](double x) { return std::fabs(x - 2.0) < 1e-6; }), beyond)
      << "the first pass did not stop at its side";
}

}  // namespace

namespace {

// The table of designs keeps to the designs its bytes hold, however many are put into it: the
// newest stay, a design looked up again stays, and values a search holds outlive the table's
// copy.
TEST(DesignTableTest, HoldsNoMoreDesignsThanItsCapacityAndKeepsTheDesignsInUse) {
  using optimizer::DesignTable;
  DesignTable table(64 * 1024);
  const auto design = [](std::int32_t k) { return std::vector<std::int32_t>{k % 7, k / 7 % 11, k / 77, 3}; };
  const auto values = [](std::int32_t k) { return Evaluation{static_cast<double>(k), std::vector<double>(20, 0.5 * k)}; };
  const DesignTable::Values first = table.Insert(design(0), DesignTable::Hash(design(0)), values(0));
  ASSERT_GT(table.Capacity(), 0u);
  const std::int32_t count = static_cast<std::int32_t>(10 * table.Capacity());
  for (std::int32_t k = 1; k < count; ++k) {
    const std::vector<std::int32_t> p = design(k);
    const std::uint64_t h = DesignTable::Hash(p);
    ASSERT_EQ(table.Find(p, h), nullptr) << k;
    table.Insert(p, h, values(k));
    ASSERT_LE(table.Size(), table.Capacity());
    // Design 1 is looked up all along: it stays.
    const DesignTable::Values* again = table.Find(design(1), DesignTable::Hash(design(1)));
    ASSERT_NE(again, nullptr) << k;
    EXPECT_EQ((*again)->Objective, 1.0);
  }
  EXPECT_GT(table.Size(), table.Capacity() / 2);
  // The newest design is there with its values; the first left the table, not the hand holding it.
  const DesignTable::Values* last = table.Find(design(count - 1), DesignTable::Hash(design(count - 1)));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ((*last)->Constraints, values(count - 1).Constraints);
  EXPECT_EQ((*last)->Largest, 0.5 * (count - 1));
  EXPECT_EQ(table.Find(design(0), DesignTable::Hash(design(0))), nullptr);
  EXPECT_EQ(first->Objective, 0.0);
  EXPECT_EQ(first->Positions, design(0));
  // A step's hash is the design's hash moved by one term.
  std::vector<std::int32_t> moved = design(5);
  moved[2] = 9;
  EXPECT_EQ(DesignTable::Moved(DesignTable::Hash(design(5)), 2, design(5)[2], 9), DesignTable::Hash(moved));
}

}  // namespace

namespace {

// A network of 100 "pipes" in a tree (pipe i fed through pipe (i - 1) / 3), each sized from 8
// values: a pipe's loss falls with its size, its price rises; the losses along the path from the
// root to each pipe's end must stay within 1. Over this many variables the descent foretells its
// steps from the changes it measured: it must still end on a design that no single step down and
// no step down paired with a step up improves.
struct TreeOfPipes {
  static constexpr std::size_t kPipes = 100;
  std::vector<double> sizes{1, 2, 3, 4, 5, 6, 7, 8};
  double Loss(std::size_t i, double size) const { return (0.02 + 0.001 * static_cast<double>(i % 7)) * 64.0 / (size * size * size); }
  Evaluation Evaluate(const std::vector<double>& x) const {
    Evaluation e;
    std::vector<double> path(kPipes, 0.0);
    for (std::size_t i = 0; i < kPipes; ++i) {
      e.Objective += (1.0 + 0.1 * static_cast<double>(i % 5)) * std::pow(x[i], 1.5);
      path[i] = Loss(i, x[i]) + (i == 0 ? 0.0 : path[(i - 1) / 3]);
      e.Constraints.push_back(path[i] - 1.0);
    }
    return e;
  }
  static bool Feasible(const Evaluation& e) {
    return std::all_of(e.Constraints.begin(), e.Constraints.end(), [](double g) { return g <= 0.0; });
  }
};

TEST(DiscreteSearchTest, OverManyVariablesTheDescentEndsWhereNoStepOrPairOfStepsImproves) {
  const TreeOfPipes tree;
  optimizer::DiscreteSettings s;
  s.Values.assign(TreeOfPipes::kPipes, tree.sizes);
  s.Start.assign(TreeOfPipes::kPipes, 8.0);
  s.Restarts = 20;
  SearchStepper stepper;
  stepper.Start(optimizer::DiscreteSearch(s), 0, 0.0);
  Drive(stepper, [&](const std::vector<double>& x) { return tree.Evaluate(x); });
  ASSERT_EQ(stepper.Status(), SearchStatus::Converged);
  ASSERT_TRUE(stepper.HasFeasible());
  const std::vector<double> best = stepper.BestDesign();
  const Evaluation atBest = tree.Evaluate(best);
  EXPECT_EQ(atBest.Objective, stepper.BestValues().Objective);
  const auto at = [&](double size) { return std::find(tree.sizes.begin(), tree.sizes.end(), size) - tree.sizes.begin(); };
  std::vector<double> y = best;
  for (std::size_t i = 0; i < TreeOfPipes::kPipes; ++i) {
    if (at(best[i]) == 0) continue;
    y[i] = tree.sizes[static_cast<std::size_t>(at(best[i]) - 1)];
    const Evaluation lowered = tree.Evaluate(y);
    EXPECT_FALSE(TreeOfPipes::Feasible(lowered)) << "pipe " << i << " could be a size smaller";
    for (std::size_t j = 0; j < TreeOfPipes::kPipes; ++j) {
      if (j == i || at(best[j]) + 1 >= static_cast<std::ptrdiff_t>(tree.sizes.size())) continue;
      y[j] = tree.sizes[static_cast<std::size_t>(at(best[j]) + 1)];
      const Evaluation paired = tree.Evaluate(y);
      EXPECT_FALSE(TreeOfPipes::Feasible(paired) && paired.Objective < atBest.Objective - 1e-9)
          << "pipe " << i << " a size smaller and pipe " << j << " a size larger cost less";
      y[j] = best[j];
    }
    y[i] = best[i];
  }
  // Far fewer solutions than a descent over every pair would take at a single design.
  EXPECT_LT(stepper.Evaluations(), static_cast<std::int64_t>(TreeOfPipes::kPipes * TreeOfPipes::kPipes));
}

}  // namespace
