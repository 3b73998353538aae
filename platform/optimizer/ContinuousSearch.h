#pragma once
// Continuous search: sequential quadratic programming (the SLSQP method of NLopt) within bounds
// and under constraints, with finite-difference gradients. Every design it needs, the points of
// its gradients included, is asked of the caller through SearchStepper.
#include <cstdint>
#include <vector>

#include "platform/optimizer/SearchStepper.h"

namespace optimizer {

struct ContinuousSettings {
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
  // Above 0: each pass of the search moves a variable by at most this fraction of its size (at
  // least of 1) from where the pass starts, and the passes go on while one ends at that limit.
  // Keeps a search over open bounds from leaping into designs far from the start.
  double MoveLimit = 0.0;
  // The values of Start, already evaluated by the caller (the search's first design needs no
  // second evaluation); ignored when StartEvaluated is false.
  bool StartEvaluated = false;
  Evaluation StartValues;
};

// The search body for a SearchStepper. It ends by asking for the final design once more when
// it was not the last design evaluated, so that the caller's model holds the optimum.
SearchStepper::Body ContinuousSearch(ContinuousSettings settings);

}  // namespace optimizer
