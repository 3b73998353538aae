#pragma once
// Continuous search within bounds and under constraints by one of three methods (two of NLopt's,
// and sequential linear programming of our own), with finite-difference gradients. Every design
// it needs, the points of its gradients included, is asked of the caller through SearchStepper.
#include <cstdint>
#include <vector>

#include "platform/optimizer/SearchStepper.h"

namespace optimizer {

// The method of a continuous search.
enum class ContinuousMethod {
  // Feasible directions: the method of moving asymptotes (NLopt MMA), each step a convex
  // approximation that keeps the design feasible as it moves.
  FeasibleDirections,
  // Sequential linear programming (SequentialLinear.h): at each design, the linear program of
  // the step within move limits, on the gradients of objective and constraints.
  SequentialLinear,
  // Sequential quadratic programming: NLopt SLSQP.
  SequentialQuadratic,
};

struct ContinuousSettings {
  ContinuousMethod Method = ContinuousMethod::SequentialQuadratic;
  std::vector<double> Start;
  std::vector<double> Lower;
  std::vector<double> Upper;
  std::int32_t NumConstraints = 0;
  bool Maximize = false;
  // Gradient step: this fraction of the variable's size (at least of the bound range / 1000).
  double RelativeStep = 1e-4;
  bool CentralDifferences = false;
  // Convergence: relative change of the design, and absolute change of the objective.
  double DesignTolerance = 1e-6;
  double ObjectiveTolerance = 0.0;
  double ConstraintTolerance = 1e-6;
  // The caller's test of a feasible design: every constraint at or below this value. A search
  // that ends beyond it is finished to a design within it (see ContinuousSearch).
  double FeasibleTolerance = 0.0;
  // Above 0: the methods aim this much inside the caller's tolerance (their designs are held
  // within FeasibleTolerance - AimMargin), for a caller whose evaluations of one design differ by
  // up to about this much. The search keeps the best design inside the aim where it met one, and
  // otherwise the best design within the caller's tolerance.
  double AimMargin = 0.0;
  // Above 0: each pass of the search moves a variable by at most this fraction of its size (at
  // least of 1) from where the pass starts, and the passes go on while one ends at that limit.
  // Keeps a search over open bounds from leaping into designs far from the start.
  double MoveLimit = 0.0;
  // Sequential linear programming: the linear subproblems solved at most, and the steps in a row
  // within the tolerances that end it.
  std::int32_t MaxIterations = 50;
  std::int32_t ConvergenceIterations = 3;
  // The evaluations of the feasible directions' dual subproblem at each of their steps (the
  // subproblem has a variable per constraint, and each evaluation works through every constraint
  // at every variable).
  std::int32_t DualEvaluations = 2000;
  // The feasible directions' own search solves its dual subproblems by the library's truncated
  // Newton steps instead of its moving asymptotes: over many constraints these reach the
  // subproblem's optimum in a fraction of the evaluations. Where they fail on a subproblem, the
  // search goes on from the design it reached with the moving asymptotes' own subproblems. Their
  // turn finishing another search (see FinishingEvaluations) keeps their own subproblems.
  bool NewtonDual = false;
  // Above 0: where the moving asymptotes finish a search by sequential quadratic steps (which
  // stall at a kink of the objective), their turn is held to this many evaluations, enough to
  // step off the kink; the quadratic steps that follow finish the search, at a fraction of the
  // work of the moving asymptotes' subproblems over many constraints.
  std::int32_t FinishingEvaluations = 0;
  // Under constraints, a search by sequential linear programming from the same start is taken
  // too, after the method's own (and the quadratic steps' that the other methods take), and the
  // best feasible end is kept: the linear programs' long steps within their move limits reach
  // cheaper optima of a problem with kinks (prices interpolated between catalogue sizes) that the
  // gradient methods pass by.
  bool LinearSearchToo = false;
  // Under constraints, the methods other than sequential quadratic programming also take the
  // quadratic steps' search from the same start (and keep the best feasible end); false: the
  // method's own search alone (LinearSearchToo is then not taken either).
  bool QuadraticSearchToo = true;
  // The values of Start, already evaluated by the caller (the search's first design needs no
  // second evaluation); ignored when StartEvaluated is false.
  bool StartEvaluated = false;
  Evaluation StartValues;
};

// The search body for a SearchStepper. Under constraints the searches of the other methods the
// settings call for (quadratic steps after the moving asymptotes' or the linear programs' own, a
// linear programs' search where asked) start from the same start after the method's own, and the
// best feasible end is kept: a problem with kinks has many optima, and each method settles in its
// own. A method's search ends within its own constraint tolerance, which may lie just beyond the
// caller's: such an end is finished to a feasible design nearby (steps along the violated
// constraints' gradients, then, when those fail, the point nearest the end on the line to the best
// feasible design met). It ends by asking for the final design once more when it was not the last
// design evaluated, so that the caller's model holds the optimum.
SearchStepper::Body ContinuousSearch(ContinuousSettings settings);

}  // namespace optimizer
