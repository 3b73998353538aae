#pragma once
// Searches over discrete choices: each design variable takes one of a list of allowed values
// (ascending). The discrete search starts from a continuous optimum and walks the neighbouring
// values; the genetic search breeds a population over the choices. Both are driven through
// SearchStepper; designs are handed over as values (the discrete search) or as choice numbers
// 0, 1, ... (the genetic search). Both use a fixed, settable seed: a run repeats exactly. Both
// are coroutines: they run on the caller's thread between its steps.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/optimizer/SearchStepper.h"

namespace optimizer {

// Beyond this many variables a descent over single and paired steps would solve every pair at
// each design: there the searches foretell the steps' constraints from the changes measured
// before and solve only the steps foretold feasible.
constexpr std::size_t kManyDiscreteVariables = 64;

struct DiscreteSettings {
  std::vector<std::vector<double>> Values;  // allowed values of each variable, ascending
  std::vector<double> Start;                // the continuous optimum
  double FeasibleTolerance = 0.0;
  // The values the search may use around the first value at or above the start: that many
  // below it and one fewer above it (1: the two values bracketing the start; 0: the whole list).
  std::int32_t Window = 0;
  // The window bounds the first descent only: the walk among local optima after it takes the
  // whole lists.
  bool WalkBeyondWindow = false;
  // Rounds of perturbation and renewed descent after the first descent (over many variables the
  // rounds end sooner, when they have taken 1200 solutions a variable).
  std::int32_t Restarts = 400;
  std::uint32_t Seed = 1;
};

// Descent from the start's neighbouring values: the start rounded up to allowed values is made
// feasible by raising the variable that reduces the violation most per objective added, then
// single steps down and pairs of one step down and one step up are taken while they lower the
// objective of a feasible design; then, Restarts times, a few variables of the best design are
// moved at random and the descent repeats. Every design is evaluated once while the table of
// designs (DesignTable, bounded) holds it. Over many variables (kManyDiscreteVariables) the
// steps and pairs are foretold from the constraint changes measured before, and only those
// foretold feasible are solved.
SearchStepper::CoBody DiscreteSearch(DiscreteSettings settings);

struct GeneticSettings {
  std::vector<std::int32_t> NumChoices;  // choices of each variable (at least 1 each)
  std::int32_t PopulationSize = 0;       // 0: twice the sum of the choices
  std::int32_t Generations = 100;
  // The search ends when the best design has not improved for this many generations (0: only
  // the generation limit).
  std::int32_t UnimprovedGenerationLimit = 0;
  std::uint32_t Seed = 1;
  double CrossoverRate = 0.9;
  double MutationRate = 0.0;  // per variable; 0: 1 / number of variables
  double FeasibleTolerance = 0.0;
  // A descent over single and paired steps from the best design at the end, and a short walk
  // among the local optima around it.
  bool PolishBest = true;
  // The choices that descent and walk may take, by variable, when they reach beyond those bred
  // (numbers below 0 or beyond the last choice stand for values the caller maps); empty: the
  // choices bred.
  std::vector<std::int32_t> PolishLowest;
  std::vector<std::int32_t> PolishHighest;
};

// Tournament selection (a feasible design beats an infeasible one; two feasible ones compare
// objectives, two infeasible ones their largest constraint value), uniform crossover, mutation
// to a random or a neighbouring choice, and the best design carried into each generation. Over
// many variables the best member of the first generation is finished by the descent before the
// breeding goes on.
SearchStepper::CoBody GeneticSearch(GeneticSettings settings);

}  // namespace optimizer
