// The dense linear program solver on small programs whose answers are known by hand.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "platform/optimizer/LinearProgram.h"

namespace {

using optimizer::LinearProgram;
using optimizer::LinearStatus;

constexpr double kOpen = std::numeric_limits<double>::infinity();

struct Row {
  std::vector<double> a;
  double lower, upper;
};

LinearProgram Program(std::vector<double> cost, std::vector<double> lower, std::vector<double> upper,
                      const std::vector<Row>& rows) {
  LinearProgram lp;
  lp.NumVariables = cost.size();
  lp.Cost = std::move(cost);
  lp.Lower = std::move(lower);
  lp.Upper = std::move(upper);
  for (const Row& r : rows) lp.AddRow(r.a, r.lower, r.upper);
  return lp;
}

TEST(LinearProgramTest, SolvesOrReportsEachKindOfProgram) {
  struct Case {
    const char* name;
    LinearProgram lp;
    LinearStatus status;
    std::vector<double> x;  // the optimum, when there is one
    std::vector<double> duals;
  };
  const Case cases[] = {
      // Maximise 3x + 5y under x <= 4, 2y <= 12, 3x + 2y <= 18: the vertex (2, 6), the second and
      // third rows holding it with multipliers 3/2 and 1.
      {"optimum at a vertex",
       Program({-3.0, -5.0}, {0.0, 0.0}, {kOpen, kOpen},
               {{{1.0, 0.0}, -kOpen, 4.0}, {{0.0, 2.0}, -kOpen, 12.0}, {{3.0, 2.0}, -kOpen, 18.0}}),
       LinearStatus::Optimal,
       {2.0, 6.0},
       {0.0, -1.5, -1.0}},
      // x - y <= 1 leaves x + y free to grow along (1, 1); the bound y <= 3 holds it at (4, 3).
      {"open direction held by a bound",
       Program({-1.0, -1.0}, {0.0, 0.0}, {kOpen, 3.0}, {{{1.0, -1.0}, -kOpen, 1.0}}),
       LinearStatus::Optimal,
       {4.0, 3.0},
       {-1.0}},
      {"open direction",
       Program({-1.0, -1.0}, {0.0, 0.0}, {kOpen, kOpen}, {{{1.0, -1.0}, -kOpen, 1.0}}),
       LinearStatus::Unbounded,
       {},
       {}},
      // x + y <= 1 with x, y >= 0 keeps x + 2y at most 2.
      {"inequalities that no point meets",
       Program({1.0, 1.0}, {0.0, 0.0}, {kOpen, kOpen}, {{{1.0, 1.0}, -kOpen, 1.0}, {{1.0, 2.0}, 4.0, kOpen}}),
       LinearStatus::Infeasible,
       {},
       {}},
      // A free variable fixed by an equation the starting point breaks: x = 1 + y, y = 0.
      {"equation with a free variable",
       Program({1.0, 1.0}, {-kOpen, 0.0}, {kOpen, 5.0}, {{{1.0, -1.0}, 1.0, 1.0}}),
       LinearStatus::Optimal,
       {1.0, 0.0},
       {1.0}},
      // A degenerate start (every row at 0 with its right side 0) on which the largest-cost rule
      // cycles through six bases without end; the optimum is (1, 0, 1, 0).
      {"degenerate vertex that cycles",
       Program({-0.75, 20.0, -0.5, 6.0}, {0.0, 0.0, 0.0, 0.0}, {kOpen, kOpen, kOpen, kOpen},
               {{{0.25, -8.0, -1.0, 9.0}, -kOpen, 0.0},
                {{0.5, -12.0, -0.5, 3.0}, -kOpen, 0.0},
                {{0.0, 0.0, 1.0, 0.0}, -kOpen, 1.0}}),
       LinearStatus::Optimal,
       {1.0, 0.0, 1.0, 0.0},
       {}},
  };
  for (const Case& c : cases) {
    const optimizer::LinearSolution s = optimizer::SolveLinearProgram(c.lp, 200);
    ASSERT_EQ(s.Status, c.status) << c.name;
    if (c.status != LinearStatus::Optimal) continue;
    double objective = 0.0;
    for (std::size_t j = 0; j < c.x.size(); ++j) {
      EXPECT_NEAR(s.X[j], c.x[j], 1e-9) << c.name << " x" << j;
      objective += c.lp.Cost[j] * c.x[j];
    }
    EXPECT_NEAR(s.Objective, objective, 1e-9) << c.name;
    for (std::size_t i = 0; i < c.duals.size(); ++i)
      EXPECT_NEAR(s.RowDuals[i], c.duals[i], 1e-9) << c.name << " row" << i;
  }
}

}  // namespace
