#pragma once
// Sequential linear programming within bounds and under constraints c(x) <= 0. Each iteration
// linearizes objective and constraints at the design in hand by the gradients its caller gives,
// solves the linear program of the step within move limits (a box around the design, each
// variable's side a fraction of its range, cut by the bounds), and takes the step when the
// merit function (objective plus a penalty on the sum of the violations) falls by enough of what
// the linear model foretold. The move limits grow after good steps and shrink after poor or
// refused ones. The step's linear program is elastic: each constraint may be broken at the price
// of the penalty, so a linearization that no step within the move limits satisfies still gives
// the step that lessens the violation most; the penalty is raised while a dearer step would
// lessen it further, and kept above the constraints' multipliers.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/optimizer/SearchStepper.h"

namespace optimizer {

struct SequentialLinearSettings {
  std::vector<double> Lower;
  std::vector<double> Upper;
  std::int32_t NumConstraints = 0;
  // Linear programs solved, refused steps included.
  std::int32_t MaxIterations = 50;
  // Taken steps in a row that meet the convergence tests (below) before the search ends.
  std::int32_t ConvergenceIterations = 3;
  // A taken step within this relative change of the design, or of this absolute change of the
  // objective, meets the convergence tests; move limits shrunk below this fraction of the ranges
  // end the search.
  double DesignTolerance = 1e-6;
  double ObjectiveTolerance = 0.0;
  // A design whose constraints are at most this is feasible for the convergence tests.
  double ConstraintTolerance = 1e-6;
  // The first move limits: this fraction of each variable's range (of its size, at least 1,
  // where the range is open).
  double InitialMove = 0.1;
};

// What the search asks of its caller: the values of a design (the objective minimised), and the
// gradients at a design whose values it asked for last or before (the constraints' row by row,
// n entries each). Either returns false when the search must stop.
struct LinearizedProblem {
  std::function<bool(const std::vector<double>& x, Evaluation& values)> Values;
  std::function<bool(const std::vector<double>& x, std::vector<double>& objective,
                     std::vector<double>& constraints)>
      Gradients;
};

enum class SequentialLinearEnd {
  Converged,
  IterationLimit,
  Stopped,  // the caller stopped it
  Failed,   // bad input
};

// The search from x, which ends on the last step taken.
SequentialLinearEnd SequentialLinearSearch(const SequentialLinearSettings& settings,
                                           const LinearizedProblem& problem, std::vector<double>& x);

}  // namespace optimizer
