#pragma once
// Dense linear programs with bounded variables and ranged rows:
//   minimise Cost . x  subject to  RowLower <= A x <= RowUpper,  Lower <= x <= Upper,
// solved exactly by the primal simplex method on a dense tableau (bounded variables, a first
// phase over artificial variables where the starting basis breaks a row). Bounds may be open
// (infinite); a row's two bounds equal make it an equation. Degenerate runs of pivots switch to
// the smallest-index rule, which cannot cycle; a bound on the pivots ends a run that goes on.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace optimizer {

struct LinearProgram {
  std::size_t NumVariables = 0;
  std::vector<double> Cost;   // per variable
  std::vector<double> Lower;  // per variable, -infinity where open
  std::vector<double> Upper;  // per variable, +infinity where open
  std::vector<double> Rows;   // A, row by row (NumVariables entries each)
  std::vector<double> RowLower;
  std::vector<double> RowUpper;

  std::size_t NumRows() const { return RowLower.size(); }
  // Adds a row lower <= a . x <= upper; a has NumVariables entries.
  void AddRow(const std::vector<double>& a, double lower, double upper);
};

enum class LinearStatus {
  Optimal,
  Infeasible,      // no x satisfies the rows and bounds
  Unbounded,       // the objective falls without end along a direction the bounds leave open
  IterationLimit,  // the pivot bound was reached
  BadInput,        // sizes that do not match, a lower bound above its upper
};

struct LinearSolution {
  LinearStatus Status = LinearStatus::BadInput;
  std::vector<double> X;
  double Objective = 0.0;
  // At an optimum, the rate at which the objective changes with each row's bound that holds it
  // (0 for a row within its bounds): at most 0 for an upper bound, at least 0 for a lower one.
  std::vector<double> RowDuals;
  std::int32_t Pivots = 0;  // basis changes and bound flips of both phases
};

// maxPivots <= 0: a bound of 50 times the rows and columns together.
LinearSolution SolveLinearProgram(const LinearProgram& lp, std::int32_t maxPivots = 0);

}  // namespace optimizer
