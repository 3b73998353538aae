/*
 * Sets up, saves and restores the search control record and picks the method a run will use. Two
 * constant default arrays are turned into 1-based tables at start-up, and initialization copies
 * these into a record. The text form holds values by position, without names, so the order of the
 * default arrays ties together the writer, the reader and the code that addresses lines by number.
 * A record has to be initialized before preferences are read into it, since the reader accepts no
 * more values than its tables hold.
 */
#include "model/optimization/OptControl.h"
#include "model/optimization/RunMethod.h"

#include <cstddef>

#include "common/CommonNumbers.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"

namespace Optimization {

OptControlData OptControl;
OptControlData VrkSearchControl;

namespace {

struct OptParamDefault {
  const char* name;
  std::int16_t kind;
  std::int16_t index;
  double value;
};

constexpr std::array<OptParamDefault, 24> kOptGradientDefaults{{
    {"Maximum Iterations", 0, 3, 100},
    {"Consecutive Iterations for Convergence", 0, 4, 3},
    {"Maximum Sub-Problem Iterations", 0, 8, 50},
    {"Consecutive Sub-Problem Iterations for Convergence", 0, 9, 3},
    {"Active Constraint Tolerance", 1, 1, -0.03},
    {"Violated Constraint Tolerance", 1, 2, 0.003},
    {"Absolute Objective Convergence", 1, 3, 0.0001},
    {"Relative Objective Convergence", 1, 4, 0.001},
    {"Relative Finite Difference Step Size", 1, 9, 0.001},
    {"Absolute Finite Difference Step Size", 1, 10, 0.0001},
    {"Initial Penalty Multiplier", 1, 14, 0.01},
    {"Penalty Parameter Multiplier", 1, 15, 5},
    {"Maximum Design Variables for Branch and Bound", 2, 1, 10},
    {"Discretes Around Penalty Method Continuous", 2, 7, 1},
    {"Additional Constraint Scale Factor", 3, 2, 1},
    {"Additional Constraint Tolerance Scale Factor", 3, 3, 1},
    {"Desired Objective Scaled Value", 3, 4, 1000},
    {"Print Formatted Debug File", 2, 5, 0},
    {"Print Text Debug File", 2, 6, 0},
    {"Gradient Method", 0, 1, 0},
    {"Desired Design Variable Scaled Values", 3, 8, 1},
    {"", 3, 9, 0},
    {"", 3, 10, 0},
    {"Weighting Factors for Goals", 2, 11, 0},
}};

constexpr std::array<OptParamDefault, 12> kOptGeneticDefaults{{
    {"Automatic Population Multiplier", 2, 3, 3},
    {"Initial Population Size", 0, 1, 100},
    {"Number of Generations", 0, 2, 100},
    {"Random Number Seed", 0, 3, 123},
    {"Consecutive Unimproved Generations Convergence", 2, 1, 10},
    {"Number of Discrete Sizes Above Continuous Optimum", 2, 2, 2},
    {"Crossover Rate", 1, 3, 0.95},
    {"Violated Constraint Tolerance", 1, 2, 0.003},
    {"Mutation Rate", 1, 4, 0.1},
    {"Penalty Factor", 1, 5, 1000000},
    {"Bonus Factor", 1, 6, 0.001},
    {"Print Text Debug File", 2, 4, 0},
}};

template <std::size_t N>
std::vector<OptParamLine> OptBuildTable(const std::array<OptParamDefault, N>& defaults) {
  std::vector<OptParamLine> table(N + 1);
  for (std::size_t i = 0; i < N; ++i) {
    table[i + 1] = OptParamLine{defaults[i].index, defaults[i].kind, defaults[i].value, defaults[i].name};
  }
  return table;
}

// The two tables as made new, built once: a record takes a copy over its own tables, which keeps
// their storage.
const std::vector<OptParamLine> kOptGradientTable = OptBuildTable(kOptGradientDefaults);
const std::vector<OptParamLine> kOptGeneticTable = OptBuildTable(kOptGeneticDefaults);

std::string OptTrimmed(const std::string& text) {
  // Carriage return is among the trimmed characters, so a heading from a file with CRLF line ends
  // still matches after getline.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::int16_t MethodOfRun(const OptControlData& record, std::int32_t numDesignVariables) {
  const std::size_t line = 13;
  const double limit = record.NumGradientInfo >= 13 && record.GradientInfo.size() > line ? record.GradientInfo[line].Value : 10.0;
  // At the discrete level, 11 variables against a limit of 10 turn method 1 into 4, while exactly
  // 10 leave it at 1.
  if (record.OptimizationLevel == 5 && numDesignVariables > limit && record.Method < 4) return 4;
  // The continuous level keeps methods up to 4; method 7, for example, becomes 1.
  if (record.OptimizationLevel == 4 && record.Method > 4) return 1;
  return record.Method;
}

void InitOptimizationControl(OptControlData& record, bool keepRunSettings, bool goalSeekVariant) {
  record.NumGradientInfo = static_cast<std::int16_t>(kOptGradientDefaults.size());
  record.GradientInfo = kOptGradientTable;
  record.NumGeneticInfo = static_cast<std::int16_t>(kOptGeneticDefaults.size());
  record.GeneticInfo = kOptGeneticTable;
  record.GeneralStrategy = 0;
  record.Method = 1;
  // Perturbation, NewIteration and ObjectiveScale are left as they were, whichever way this switch
  // is set.
  if (!keepRunSettings) {
    record.OptimizationLevel = 0;
    record.MinMaxFlag = 0;
    record.ObjectiveCategory = 10;
    record.NumberOfObjectiveCostTypes = 0;
    record.ObjectiveCostTypes.fill(0);
    record.DependentDesign = false;
  }
  if (goalSeekVariant) {
    record.GradientInfo[7].Value = 1e-6;
    record.GradientInfo[8].Value = 0.00001;
    record.GradientInfo[20].Value = -1;
  }
}

std::string OptimizationPreferencesLine(const OptControlData& record) {
  // The counts go ahead of the values so that the reader can tell where the gradient values end
  // and the genetic ones begin. A freshly initialized record gives 4 + 24 + 12 = 40 fields.
  std::string line = std::to_string(record.GeneralStrategy) + "," + std::to_string(record.Method) + "," +
                     std::to_string(record.NumGradientInfo) + "," + std::to_string(record.NumGeneticInfo);
  for (std::int32_t i = 1; i <= record.NumGradientInfo && i < static_cast<std::int32_t>(record.GradientInfo.size()); ++i) {
    line += "," + CommonNumbers::FileNumberText(record.GradientInfo[static_cast<std::size_t>(i)].Value);
  }
  for (std::int32_t i = 1; i <= record.NumGeneticInfo && i < static_cast<std::int32_t>(record.GeneticInfo.size()); ++i) {
    line += "," + CommonNumbers::FileNumberText(record.GeneticInfo[static_cast<std::size_t>(i)].Value);
  }
  return line;
}

bool ReadOptimizationPreferences(OptControlData& record, std::istream& file) {
  std::string line;
  bool found = false;
  while (std::getline(file, line)) {
    if (OptTrimmed(line) == "[Optimization Preferences]") {
      found = true;
      break;
    }
  }
  if (!found || !std::getline(file, line)) return false;
  line = OptTrimmed(line);

  // Read into a copy: a damaged line changes nothing.
  OptControlData read = record;
  std::int32_t position = 1;
  int status = 0;
  std::int16_t gradientCount = 0;
  std::int16_t geneticCount = 0;
  READMOD::ReadCheckedIntegerField(line, position, 0, read.GeneralStrategy, status);
  // Each read continues at the position the one before reached, and the first bad status stops the
  // chain.
  if (status == 0) READMOD::ReadCheckedIntegerField(line, position, 0, read.Method, status);
  if (status == 0) READMOD::ReadCheckedIntegerField(line, position, 0, gradientCount, status);
  if (status == 0) READMOD::ReadCheckedIntegerField(line, position, 0, geneticCount, status);
  if (status != 0) return false;
  // The counts come from the file: they may name no more lines than the record holds.
  const auto fits = [](std::int16_t count, std::int16_t tableCount, const std::vector<OptParamLine>& table) {
    return count >= 0 && count <= tableCount && (count == 0 || static_cast<std::size_t>(count) < table.size());
  };
  if (!fits(gradientCount, read.NumGradientInfo, read.GradientInfo) ||
      !fits(geneticCount, read.NumGeneticInfo, read.GeneticInfo)) {
    return false;
  }
  for (std::int32_t i = 1; i <= gradientCount; ++i) {
    READMOD::ReadCheckedDoubleField(line, position, 0, read.GradientInfo[static_cast<std::size_t>(i)].Value, status);
    if (status != 0) return false;
  }
  for (std::int32_t i = 1; i <= geneticCount; ++i) {
    READMOD::ReadCheckedDoubleField(line, position, 0, read.GeneticInfo[static_cast<std::size_t>(i)].Value, status);
    if (status != 0) return false;
  }
  record = read;
  return true;
}

}  // namespace Optimization
