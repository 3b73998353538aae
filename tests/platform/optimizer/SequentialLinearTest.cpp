// The sequential linear programming search on its own, with exact gradients, on small problems
// whose optima are known in closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/optimizer/SequentialLinear.h"

namespace {

using optimizer::Evaluation;
using optimizer::SequentialLinearEnd;

// A problem by its values and exact gradients; every design asked for is kept.
struct ExactProblem {
  std::function<Evaluation(const std::vector<double>&)> values;
  std::function<void(const std::vector<double>&, std::vector<double>&, std::vector<double>&)> gradients;
  std::vector<std::vector<double>> asked;
  int stopAfter = -1;  // the caller stops the search at this design

  optimizer::LinearizedProblem Linearized() {
    optimizer::LinearizedProblem p;
    p.Values = [this](const std::vector<double>& x, Evaluation& out) {
      if (static_cast<int>(asked.size()) == stopAfter) return false;
      asked.push_back(x);
      out = values(x);
      return true;
    };
    p.Gradients = [this](const std::vector<double>& x, std::vector<double>& g, std::vector<double>& j) {
      gradients(x, g, j);
      return true;
    };
    return p;
  }
};

// Minimise x + y within the unit disc around (5, 5), from (0, 0) in [0, 10]^2.
ExactProblem Disc() {
  ExactProblem p;
  p.values = [](const std::vector<double>& x) {
    return Evaluation{x[0] + x[1], {(x[0] - 5.0) * (x[0] - 5.0) + (x[1] - 5.0) * (x[1] - 5.0) - 1.0}};
  };
  p.gradients = [](const std::vector<double>& x, std::vector<double>& g, std::vector<double>& j) {
    g = {1.0, 1.0};
    j = {2.0 * (x[0] - 5.0), 2.0 * (x[1] - 5.0)};
  };
  return p;
}

optimizer::SequentialLinearSettings Box(int constraints, double upper) {
  optimizer::SequentialLinearSettings s;
  s.Lower = {0.0, 0.0};
  s.Upper = {upper, upper};
  s.NumConstraints = constraints;
  s.MaxIterations = 200;
  return s;
}

// At the start no step within the move limits (a tenth of the range) meets the linearized
// constraint, which asks x + y to grow by 4.9: the elastic step goes the whole limit towards the
// disc, and the search goes on to the optimum on its rim.
TEST(SequentialLinearTest, AnInfeasibleLinearizationStillStepsTowardsFeasibilityAndReachesTheOptimum) {
  ExactProblem p = Disc();
  std::vector<double> x = {0.0, 0.0};
  const SequentialLinearEnd end = optimizer::SequentialLinearSearch(Box(1, 10.0), p.Linearized(), x);
  EXPECT_EQ(end, SequentialLinearEnd::Converged);
  ASSERT_GE(p.asked.size(), 2u);
  EXPECT_NEAR(p.asked[1][0], 1.0, 1e-12);
  EXPECT_NEAR(p.asked[1][1], 1.0, 1e-12);
  const double optimum = 5.0 - std::sqrt(0.5);
  EXPECT_NEAR(x[0], optimum, 1e-3);
  EXPECT_NEAR(x[1], optimum, 1e-3);
  EXPECT_LE(p.values(x).Constraints[0], 1e-6);
}

TEST(SequentialLinearTest, ReachesOptimaOnACurvedConstraintOnABoundAndAtAVertex) {
  struct Case {
    const char* name;
    double upper;
    std::function<Evaluation(const std::vector<double>&)> values;
    std::function<void(const std::vector<double>&, std::vector<double>&, std::vector<double>&)> gradients;
    double x, y;
    std::size_t mostDesigns;
  };
  // (x - 3)^2 + (y - 2)^2 under x + y <= 4 (the optimum off every vertex of the steps' programs),
  // then with x <= 1 instead.
  const auto circle = [](const std::vector<double>& x) {
    return Evaluation{(x[0] - 3.0) * (x[0] - 3.0) + (x[1] - 2.0) * (x[1] - 2.0), {(x[0] + x[1] - 4.0) / 4.0}};
  };
  const auto circleGradients = [](const std::vector<double>& x, std::vector<double>& g,
                                  std::vector<double>& j) {
    g = {2.0 * (x[0] - 3.0), 2.0 * (x[1] - 2.0)};
    j = {0.25, 0.25};
  };
  // -x - y under x + 2y <= 4 and 3x + y <= 6: the vertex (1.6, 1.2), which one linear program
  // finds once the move limits reach it.
  const auto corner = [](const std::vector<double>& x) {
    return Evaluation{-x[0] - x[1], {x[0] + 2.0 * x[1] - 4.0, 3.0 * x[0] + x[1] - 6.0}};
  };
  const auto cornerGradients = [](const std::vector<double>&, std::vector<double>& g,
                                  std::vector<double>& j) {
    g = {-1.0, -1.0};
    j = {1.0, 2.0, 3.0, 1.0};
  };
  const Case cases[] = {
      {"constraint active", 10.0, circle, circleGradients, 2.5, 1.5, 400},
      {"bound of x active", 1.0, circle, circleGradients, 1.0, 2.0, 400},
      {"vertex of two constraints", 10.0, corner, cornerGradients, 1.6, 1.2, 20},
  };
  for (const Case& c : cases) {
    ExactProblem p;
    p.values = c.values;
    p.gradients = c.gradients;
    const int constraints = static_cast<int>(c.values({0.0, 0.0}).Constraints.size());
    optimizer::SequentialLinearSettings s = Box(constraints, 10.0);
    s.Upper[0] = c.upper;
    std::vector<double> x = {0.5, 0.5};
    EXPECT_EQ(optimizer::SequentialLinearSearch(s, p.Linearized(), x), SequentialLinearEnd::Converged)
        << c.name;
    EXPECT_NEAR(x[0], c.x, 1e-4) << c.name;
    EXPECT_NEAR(x[1], c.y, 1e-4) << c.name;
    EXPECT_LE(p.asked.size(), c.mostDesigns) << c.name;
  }
}

TEST(SequentialLinearTest, TheIterationLimitAndTheCallerStopTheSearch) {
  {
    ExactProblem p = Disc();
    optimizer::SequentialLinearSettings s = Box(1, 10.0);
    s.MaxIterations = 2;
    std::vector<double> x = {0.0, 0.0};
    EXPECT_EQ(optimizer::SequentialLinearSearch(s, p.Linearized(), x), SequentialLinearEnd::IterationLimit);
    EXPECT_EQ(p.asked.size(), 3u);  // the start and one step of each program
  }
  {
    ExactProblem p = Disc();
    p.stopAfter = 2;
    std::vector<double> x = {0.0, 0.0};
    EXPECT_EQ(optimizer::SequentialLinearSearch(Box(1, 10.0), p.Linearized(), x),
              SequentialLinearEnd::Stopped);
    EXPECT_EQ(x, std::vector<double>({1.0, 1.0}));  // the last step taken
  }
}

}  // namespace
