/*
 * Turns the optimizer's numeric codes into display texts and help texts by plain switches and
 * comparisons that keep no state of their own. GetMethodProgressText, IsGeneticMethod and
 * IsGeneticWithContinuousStart also read the shared OptControl record, so their answers follow
 * what it holds at the moment of the call; the rest depend on their arguments alone. A code
 * without a text gives an empty string, except an unknown pipe optimization type, which gives
 * "N/A". GetObjectiveKindFromName goes the other way and compares against the very texts
 * GetObjectiveKindName returns.
 */
#include "model/optimization/OptimizationNames.h"

#include "model/optimization/OptControl.h"

#include <cmath>
#include <vector>

namespace Optimization {

std::string GetMethodProgressText(std::int16_t method, std::int32_t population) {
  std::string text = GetOptimizationMethodName(method, false);
  // The range has to match the genetic names in GetOptimizationMethodName. An unknown method
  // leaves here with an empty text, so the population never stands without a name before it.
  if (method < 5 || method > 9) return text;
  text += " - Population = " + std::to_string(population);
  const auto line = [](std::size_t i) {
    const std::vector<OptParamLine>& info = OptControl.GeneticInfo;
    return i < info.size() && static_cast<std::int32_t>(i) <= OptControl.NumGeneticInfo ? info[i].Value : 0.0;
  };
  // The value is rounded before the test: 0.4 becomes 0 and counts as no such limit, 0.5 becomes 1
  // and hides the generations.
  if (std::lround(line(5)) < 1) text += ", Generations = " + std::to_string(std::lround(line(3)));
  return text;
}

std::string GetOptimizationMethodName(std::int16_t method, bool markDefault) {
  switch (method) {
    // The explicit std::string is needed: without it the + would have two character pointers to
    // add, which does not compile.
    case 1: return std::string("Modified Method of Feasible Directions") + (markDefault ? " (Default)" : "");
    case 2: return "Sequential Linear Programming";
    case 3: return "Sequential Quadratic Programming";
    case 4: return "Modern Penalty Method";
    case 5: return "Genetic Algorithm";
    case 6: return "Genetic Algorithm - Start Continuous MMFD";
    case 7: return "Genetic Algorithm - Start Continuous SQP";
    case 8: return "Genetic Algorithm - Start Continuous SLP";
    case 9: return "Genetic Algorithm - Start Continuous MPM";
    default: return {};
  }
}

// The wording for 10 and 11 is also what GetObjectiveKindFromName accepts, so a change here
// changes which names are recognized there.
std::string GetObjectiveKindName(std::int32_t kind) {
  switch (kind) {
    case 10: return "Monetary Cost";
    case 11: return "Engineering Parameter";
    case 12: return "Non-Monetary Parameter";
    default: return {};
  }
}

// 0 is a type in its own right and gives "None"; a negative type or one above 5 gives "N/A", so a
// reader can tell the two apart.
std::string GetPipeOptimizationTypeName(std::int16_t type) {
  switch (type) {
    case 0: return "None";
    case 1: return "Dependent Design Case";
    case 2: return "Cost Report Only";
    case 3: return "Cost In Objective";
    case 4: return "Continous Optimization";
    case 5: return "Discrete Optimization";
    default: return "N/A";
  }
}

// The central method is coded -1, not 1: a value of 1 gives an empty text.
std::string GetGradientMethodName(std::int32_t value, bool markDefault) {
  if (value == 0) return std::string("Forward Difference") + (markDefault ? " (Default)" : "");
  if (value == -1) return "Central Difference";
  return {};
}

// Both names are settled first and the form then arranges them, so a further method needs just its
// two names. Method 1 in form 1 gives "MMFD  (Modified Method of Feasible Directions)", with two
// blanks before the parenthesis.
std::string GetVRKMethodName(std::int16_t method, std::int16_t form) {
  std::string longName;
  std::string shortName;
  if (method == 1) {
    longName = "Modified Method of Feasible Directions";
    shortName = "MMFD";
  } else if (method == 3) {
    longName = "Sequential Quadratic Programming";
    shortName = "SQP";
  } else {
    return {};
  }
  switch (form) {
    case 0: return longName;
    case 1: return shortName + "  (" + longName + ")";
    case 2: return shortName;
    case 3: return longName + "  (" + shortName + ")";
    default: return {};
  }
}

// The comparison is exact, case included: "monetary cost" gives 0, and so does "Non-Monetary
// Parameter", although kind 12 has that name.
std::int32_t GetObjectiveKindFromName(const std::string& name) {
  if (name == GetObjectiveKindName(10)) return 10;
  if (name == GetObjectiveKindName(11)) return 11;
  return 0;
}

// GetMethodProgressText tests the same range on its own argument, so a new genetic method number
// has to be entered in both places.
bool IsGeneticMethod() { return OptControl.Method >= 5 && OptControl.Method <= 9; }
bool IsGeneticWithContinuousStart() { return OptControl.Method >= 6 && OptControl.Method <= 9; }

// The kind is settled before the index because the numbering starts again for it: index 1 is the
// finite difference method under kind 0, the active constraint limit under kind 1 and the limit on
// design variables under kinds 2 and 3. The shortForm flag matters for indexes 8 and 9 of kind 0
// and has no effect elsewhere.
std::string GetOptimizationParameterDescription(std::int16_t index, std::int16_t kind, bool shortForm) {
  if (kind == 0) {
    switch (index) {
      case 1: return "Finite difference method for calculating gradients.";
      case 3: return "Maximum number of iterations allowed at the optimization level.";
      case 4: return "Number of consecutive iterations for which the absolute or relative convergence criteria.";
      case 8:
        // The short text leaves out the methods the limit belongs to; the long one names them.
        return shortForm ? "Maximum number of iterations allowed. This is the number of linearized subproblems solved."
                         : "Maximum number of iterations allowed for the Sequentional Linear Programming and "
                           "Sequentional Quadratic Programming methods. This is the number of linearized subproblems "
                           "solved.";
      case 9:
        return shortForm ? "Maximum number of consecutive iterations for which the absolute or relative convergence "
                           "criteria must be met to indicate convergence."
                         : "Maximum number of consecutive iterations for which the absolute or relative convergence "
                           "criteria must be met to indicate convergence in the the Sequentional Linear Programming "
                           "and Sequentional Quadratic Programming methods.";
      default: return {};
    }
  }
  if (kind == 1) {
    switch (index) {
      case 1:
        return "A constraint is active if its numerical value is more positive than this number. Should be a small "
               "negative number.";
      case 2: return "A constraint is violated if its numerical value is more positive than this.";
      case 3:
        return "Maximum absolute change in the objective between 'Consecutive Iterations for Convergence' iterations "
               "to indicate convergence in optimization. Multiply this parameter by the initial scaled objective "
               "function.";
      case 4:
        return "Maximum relative change in the objective between 'Consecutive Iterations for Convergence' iterations "
               "to indicate convergence in optimization.";
      case 9: return "Relative finite difference step when calculating gradients.";
      case 10:
        return "Minimum absolute value of the finite difference step when calculating gradients. This prevents too "
               "small a step when a design variable is near zero.";
      case 14:
        return "Initial penalty multiplier for the Modern Penalty Method. Each optimization cycle this parameter is "
               "multiplied by 'Penalty Parameter Multiplier'.";
      case 15: return "Penalty parameter multiplier. Only used for the Modern Penalty Method.";
      default: return {};
    }
  }
  // Kinds 2 and 3 share the table below, so index 2 gives the same text for both.
  if (kind != 2 && kind != 3) return {};
  switch (index) {
    case 1: return "Automatically use Modern Penalty Method if number of design variables exceeds this parameter.";
    case 2: return "Scale factor that multiplies constraints.";
    case 3: return "Scale factor that multiplies constraint tolerance.";
    case 4:
      return "The value that the objective should be scaled to. Default of 1000 is recommended. Set to -1 for no "
             "scaling.";
    case 5:
      return "Print a formatted debug file. Print levels are 0-7. Value of 6 is recommended for debugging. File is "
             "called 'opt_vrd.txt'.";
    case 6: return "Print a text debug file. File is called 'vad_aza.txt'.";
    // A value of 3 means 3 sizes above and 3 below the optimum, 6 in all.
    case 7:
      return "Number of discrete sizes to use above (and below) the Modern Penalty Method continuous optimum. The total "
             "number of discrete size equals twice this value.";
    case 8:
      return "The value that all design variables should be scaled to. Default of 1 is recommended. Set to -1 for no "
             "scaling.";
    case 9: return "Maximum allowed percent increase in design variable values when they are not on a discrete value.";
    case 10: return "Maximum allowed percent decrease in design variable values when they are not on a discrete value.";
    case 11:
      return "Weighting factors for goals. Only useful when there are multiple goals. If a goal is not being reached, "
             "increase its weighting factor.";
    default: return {};
  }
}

// Laid out like GetOptimizationParameterDescription but numbered separately: kind 0, index 1 is
// the population size here and the finite difference method there. The caller must therefore know
// which set of parameters a line belongs to.
std::string GetGeneticParameterDescription(std::int16_t index, std::int16_t kind) {
  if (kind == 0) {
    switch (index) {
      case 1: return "Population size for genetic search.";
      case 2: return "Number of generations for genetic search.";
      case 3: return "Seed for genetic search random number generation. Usually, leave this value as the default of 123.";
      default: return {};
    }
  }
  // The texts of this kind start at index 2; index 1 gives an empty one.
  if (kind == 1) {
    switch (index) {
      case 2: return "A constraint is violated if its numerical value is more positive than this.";
      case 3: return "Crossover rate for genetic algorithm.";
      case 4: return "Mutation rate for genetic search.";
      case 5: return "Penalty multiplier for genetic search.";
      case 6: return "Bonus multiplier for genetic search.";
      default: return {};
    }
  }
  if (kind != 2 && kind != 3) return {};
  switch (index) {
    case 1:
      return "Stopping criteria. If no design improvements occur over this number of generations, then stop.";
    case 2:
      return "Number of discrete sizes to use above (and below) the continuous optimum. The total number of discrete "
             "size equals twice this value.";
    // With 40 discrete possibilities a multiplier of 3 makes a population of 120.
    case 3:
      return "Multiplier on number of discrete possibilities to determine population size. Equal to 3 by default.";
    default: return {};
  }
}

}  // namespace Optimization
