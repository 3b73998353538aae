#pragma once
// The search control record that steers an optimization or a goal-seek search: the kind of run,
// the method, the objective and the two tables of optimizer parameters.
#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace Optimization {

// One optimizer parameter: the entry of the library's integer (kind 0) or real (kind 1)
// parameter array that it feeds, or the program's own number (kinds 2 integer, 3 real). The name
// is one of the program's own, which outlive every record: a record and its copies take no
// storage for the names of their lines.
struct OptParamLine {
  std::int16_t ParamIndex = 0;
  std::int16_t ParamKind = 0;
  double Value = 0.0;
  std::string_view Name;
};

struct OptControlData {
  std::int16_t GeneralStrategy = 0;    // 0 gradient based, 1 genetic algorithm
  std::int16_t OptimizationLevel = 0;  // 0 none, 2 costs only, 4 continuous, 5 discrete
  std::int16_t Method = 1;             // 1 to 9
  std::int16_t MinMaxFlag = 0;         // 0 minimize, 1 maximize
  std::int32_t ObjectiveCategory = 10;
  std::int16_t NumberOfObjectiveCostTypes = 0;
  std::array<std::int32_t, 11> ObjectiveCostTypes{};
  bool DependentDesign = false;
  std::int16_t Perturbation = 0;
  std::int16_t NumGradientInfo = 0;
  std::vector<OptParamLine> GradientInfo;  // 1-based: slot 0 unused
  std::int16_t NumGeneticInfo = 0;
  std::vector<OptParamLine> GeneticInfo;  // 1-based: slot 0 unused
  bool NewIteration = false;
  float ObjectiveScale = 1.0f;
};

// The current scenario's optimization and goal-seek search controls.
extern OptControlData OptControl;
extern OptControlData VrkSearchControl;

// Rebuilds both parameter tables with their names, kinds, indices and defaults and sets the
// gradient strategy with method 1. keepRunSettings keeps the level, direction, objective and
// dependent-design switch; goalSeekVariant takes the goal-seek convergence and gradient defaults.
void InitOptimizationControl(OptControlData& record, bool keepRunSettings, bool goalSeekVariant);

// The one-line text form of a record's strategy, method and parameter values (no heading).
std::string OptimizationPreferencesLine(const OptControlData& record);
// Skips lines up to "[Optimization Preferences]" and reads the next line into the record's
// strategy, method and parameter values. False, with the record unchanged, when the heading is
// missing or the line is damaged (a count beyond the record's table, a field not a number).
bool ReadOptimizationPreferences(OptControlData& record, std::istream& file);

}  // namespace Optimization
