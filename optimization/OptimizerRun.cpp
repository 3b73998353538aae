/*
 * Holds the values that one optimization run shares with its searches, and steps a genetic
 * population through evaluation one member per call. ResetRunValues sizes the 1-based lists first;
 * readers then use bounds-checked helpers that yield zero for a missing entry. The genetic
 * algorithm, the applying of a member and the closing of the output are reached through registered
 * function pointers, which may be null. RunGeneticStep applies a member, relies on the caller to
 * evaluate it into ConstraintValues and ObjectiveValue, and files that result on the next call.
 * Parameter lines of OptControl set the tolerances that decide feasibility.
 */
#include "optimization/OptimizerRun.h"

#include <cstddef>

#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "files/CommonFiles.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "optimization/ObjectiveData.h"
#include "output/values/SOLVMOD_Results.h"

namespace Optimization {

std::int32_t NumDesignVariables = 0;
std::int32_t NumOptConstraints = 0;
std::vector<double> DesignVariables(1, 0.0);
std::vector<double> DesignScaleFactors(1, 0.0);
std::vector<std::int16_t> DesignVariablePipes(1, 0);
std::vector<double> ConstraintValues(1, 0.0);
// 21 slots, so that indices 1 to 20 are usable and slot 0 stays idle; RealParams is laid out
// alike.
std::vector<std::int32_t> IntParams(21, 0);
std::vector<double> RealParams(21, 0.0);
std::int16_t NumDiscreteVariables = 0;
std::int16_t CurrentDesignVariable = 0;
bool DesignVariableChanged = false;
bool AcceptOptimumRequested = false;
GeneticPopulationData Genetic;
OptimizerOutputData OptimizerOutput;

namespace {

GeneticAlgorithmStep geneticStep = nullptr;
ApplyMemberToPipes applyMember = nullptr;
CloseOutputHook closeOutput = nullptr;

template <typename T>
T RunAt(const std::vector<T>& list, std::int32_t i) {
  if (i < 1 || static_cast<std::size_t>(i) >= list.size()) return T{};
  return list[static_cast<std::size_t>(i)];
}

// A parameter line's value, or the fallback when the table has no such line.
double RunParam(const std::vector<OptParamLine>& table, std::int16_t count, std::int32_t line, double fallback) {
  // Both limits matter: count is the number of lines in use, while the table itself may be shorter
  // or longer than that.
  if (line < 1 || line > count || static_cast<std::size_t>(line) >= table.size()) return fallback;
  return table[static_cast<std::size_t>(line)].Value;
}

bool RunGeneticMethod(std::int16_t method) { return method >= 5 && method <= 9; }

void RunPutMember(std::int32_t member) {
  if (applyMember != nullptr) applyMember(member);
}

}  // namespace

// Negative counts become 0, and each list gets one extra slot for the unused index 0. The
// registered hooks and OptimizerOutput are left alone, so a method held in UserMethod survives
// until CloseOptimizerOutput. Anything written to RealParams earlier is lost, so
// ApplyControlParameters has to come after this.
void ResetRunValues(std::int32_t numDesignVariables, std::int32_t numConstraints) {
  NumDesignVariables = numDesignVariables < 0 ? 0 : numDesignVariables;
  NumOptConstraints = numConstraints < 0 ? 0 : numConstraints;
  const std::size_t variables = static_cast<std::size_t>(NumDesignVariables) + 1;
  DesignVariables.assign(variables, 0.0);
  DesignScaleFactors.assign(variables, 0.0);
  DesignVariablePipes.assign(variables, 0);
  ConstraintValues.assign(static_cast<std::size_t>(NumOptConstraints) + 1, 0.0);
  IntParams.assign(21, 0);
  RealParams.assign(21, 0.0);
  NumDiscreteVariables = 0;
  CurrentDesignVariable = 0;
  DesignVariableChanged = false;
  AcceptOptimumRequested = false;
  Genetic = GeneticPopulationData{};
}

std::int32_t GetNumDesignVariables() { return NumDesignVariables; }
std::int32_t GetNumConstraints() { return NumOptConstraints; }

double GetDesignVariableValue(std::int32_t i) { return i <= NumDesignVariables ? RunAt(DesignVariables, i) : 0.0; }

// Divides by the variable's scale factor: 24 with a factor of 12 gives 2. ResetRunValues leaves
// factors at 0, which here means unscaled and also avoids a division by zero.
double GetScaledDesignVariableValue(std::int32_t i) {
  const double value = GetDesignVariableValue(i);
  const double factor = RunAt(DesignScaleFactors, i);
  return factor != 0.0 ? value / factor : value;
}

// Slot 1 of IntParams is also where RunGeneticStep reads the population size, so what this number
// means depends on the search under way.
std::int32_t GetDOTInfoFlag() { return RunAt(IntParams, 1); }
std::int16_t GetCurrentDesignVariable() { return CurrentDesignVariable; }

std::int16_t GetCurrentPipeNumber() {
  if (CurrentDesignVariable < 1) return 0;
  std::int32_t index = RunAt(DesignVariablePipes, CurrentDesignVariable);
  // A negative entry still refers to a pipe; only its magnitude is the index into PipeList.
  if (index < 0) index = -index;
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return 0;
  const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
  return pipe != nullptr ? pipe->Number() : std::int16_t{0};
}

bool IsRunBlocked() { return false; }

double GetConstraintValueAsIs(std::int16_t /*typeId*/, double value, const std::string& /*units*/) { return value; }

void ApplyControlParameters(bool goalSeekRun) {
  const OptControlData& control = goalSeekRun ? VrkSearchControl : OptControl;
  const double multiplier = RunParam(control.GradientInfo, control.NumGradientInfo, 7, 0.0);
  // Written as a negated test so that a NaN is turned away along with zero and negative values,
  // leaving RealParams as they were.
  if (!(multiplier > 0.0)) return;
  if (RealParams.size() < 21) RealParams.resize(21, 0.0);
  // The product uses ObjectiveValue as it stands now, so a later change of the objective does not
  // reach these two slots without another call.
  RealParams[3] = RealParams[12] = multiplier * ObjectiveValue;
}

double GetActiveConstraintTolerance() {
  if (RunGeneticMethod(OptControl.Method)) return -0.03;
  return RunParam(OptControl.GradientInfo, OptControl.NumGradientInfo, 5, -0.03);
}

double GetViolatedConstraintTolerance() {
  const OptControlData& c = OptControl;
  const double gradient = RunParam(c.GradientInfo, c.NumGradientInfo, 6, 0.003);
  const double genetic = RunParam(c.GeneticInfo, c.NumGeneticInfo, 8, 0.003);
  double tolerance = gradient;
  if (c.Method == 5) {
    tolerance = genetic;
  } else if (c.Method >= 6 && c.Method <= 9 && ContinuousOptimumObjective != 0.0) {
    tolerance = genetic;
  }
  const double scale = RunParam(c.GradientInfo, c.NumGradientInfo, 16, 0.0);
  if (scale > 0.0) tolerance *= scale;
  return tolerance;
}

// Hands back the largest constraint value as well as the verdict. With a tolerance of 0.003 the
// design is infeasible above 0.00303, the extra 1% keeping values right at the tolerance feasible.
// Without constraints the result is false and largest is 0.
bool IsDesignInfeasible(double& largest) {
  largest = 0.0;
  if (NumOptConstraints < 1) return false;
  for (std::int32_t i = 1; i <= NumOptConstraints; ++i) {
    const double value = RunAt(ConstraintValues, i);
    // The first value is taken even when negative; otherwise -0.4 and -0.1 would report 0 instead
    // of -0.1.
    if (i == 1 || value > largest) largest = value;
  }
  return largest > 1.01 * GetViolatedConstraintTolerance();
}

void SetGeneticAlgorithmStep(GeneticAlgorithmStep step) { geneticStep = step; }
void SetApplyMemberToPipes(ApplyMemberToPipes apply) { applyMember = apply; }

void StoreGeneticMemberResult(std::int32_t member) {
  if (member < 1) return;
  // Members lie end to end in one flat list: with 3 constraints, member 2 has row 3 and fills
  // slots 4 to 6, needing a size of 7.
  const std::size_t row = static_cast<std::size_t>(member - 1) * static_cast<std::size_t>(NumOptConstraints);
  const std::size_t need = row + static_cast<std::size_t>(NumOptConstraints) + 1;
  if (Genetic.MemberConstraints.size() < need) Genetic.MemberConstraints.resize(need, 0.0);
  for (std::int32_t i = 1; i <= NumOptConstraints; ++i)
    Genetic.MemberConstraints[row + static_cast<std::size_t>(i)] = RunAt(ConstraintValues, i);
  if (Genetic.MemberObjectives.size() < static_cast<std::size_t>(member) + 1)
    Genetic.MemberObjectives.resize(static_cast<std::size_t>(member) + 1, 0.0);
  Genetic.MemberObjectives[static_cast<std::size_t>(member)] = ObjectiveValue;
}

// A counter of 0 asks for a new generation; otherwise it is the next member to apply. With a
// population of 3, successive calls apply members 1, 2 and 3, and the counter then wraps to 0.
void RunGeneticStep(std::int32_t& stateCode, std::int32_t& memberCounter, std::int16_t optimizationLevel) {
  if (NumDiscreteVariables < 1 || optimizationLevel != 5) return;
  const std::int32_t population = RunAt(IntParams, 1);
  if (memberCounter == 0) {
    // The last member's result is still unfiled because the counter wrapped after applying it; it
    // must be stored before the algorithm works on the population.
    if (stateCode > 0) StoreGeneticMemberResult(population);
    if (geneticStep != nullptr) {
      geneticStep(stateCode, NumDesignVariables, NumOptConstraints, IntParams, RealParams, Genetic);
    } else {
      stateCode = 2;  // no algorithm: the search ends with what it has
    }
    memberCounter = 1;
    // A negative Generation is not advanced. Counting from 0 with a limit of 10, the eleventh step
    // ends the search.
    if (Genetic.Generation >= 0) ++Genetic.Generation;
    if (AcceptOptimumRequested || stateCode == 2 || Genetic.Generation > Genetic.GenerationLimit) {
      // Zero tells the caller the search is over and keeps the block below from applying another
      // member.
      stateCode = 0;
      RunPutMember(1);
      double largest = 0.0;
      if (IsDesignInfeasible(largest)) {
        for (std::int32_t i = 1; i <= NumDesignVariables && static_cast<std::size_t>(i) < DesignVariables.size(); ++i)
          DesignVariables[static_cast<std::size_t>(i)] = RunAt(Genetic.SavedDesign, i);
      }
    }
  }
  if (memberCounter > 0 && stateCode > 0) {
    // The design evaluated since the previous call belongs to the member before the counter.
    if (memberCounter > 1) StoreGeneticMemberResult(memberCounter - 1);
    if (memberCounter <= population) RunPutMember(memberCounter);
    ++memberCounter;
    if (memberCounter > population) memberCounter = 0;
  }
  if (CurrentDesignVariable == 0) {
    DesignVariableChanged = true;
    CurrentDesignVariable = 1;
  }
}

void SetCloseOptimizerOutputHook(CloseOutputHook hook) { closeOutput = hook; }

void CloseOptimizerOutput() {
  std::int32_t printLevel =
      CommonNumbers::RoundToLong(RunParam(OptControl.GradientInfo, OptControl.NumGradientInfo, 18, 0.0), true);
  if (OptimizerOutput.Redirected) {
    if (closeOutput != nullptr) closeOutput();
    OptimizerOutput.Redirected = false;
    if (OptimizerOutput.PrintLevel >= 0) printLevel = OptimizerOutput.PrintLevel;
    OptimizerOutput.PrintLevel = -1;
  }
  if (printLevel == 0) CommonFiles::DeleteFileIfExists(OptimizerOutput.Path);
  // Clearing UserMethod after the restore keeps a repeated call from overwriting a method chosen
  // later.
  if (OptimizerOutput.UserMethod != 0) {
    OptControl.Method = OptimizerOutput.UserMethod;
    OptimizerOutput.UserMethod = 0;
  }
}

void OpenOptimizerOutputFile() { CommonFiles::OpenFileInNotepad(OptimizerOutput.Path); }

void ShowOptimizationParameters(bool showValues) {
  if (GoalSeekOn()) return;
  ui::Backend* backend = ui::CurrentBackend();
  if (backend == nullptr) return;
  InfoForm form(*backend);
  form.load();
  form.setCaption("Optimization Control Parameters");
  form.LBL_Header.setCaption("These are the parameters being used in this optimization run:");
  form.HelpTopic = 2512;
  form.LST_Info.clear();
  SOLVMOD::WriteOptimizationSettingsOutput(form.LST_Info);
  SOLVMOD::WriteCostSettingsOutput(form.LST_Info);
  SOLVMOD::WriteSearchParametersOutput(form.LST_Info);
  if (showValues) {
    form.LST_Info.addItem("");
    form.LST_Info.addItem("Current Parameters");
    form.LST_Info.addItem("");
    for (std::int32_t i = 1; i <= 20; ++i)
      form.LST_Info.addItem("IPRM(" + std::to_string(i) + ")=" + std::to_string(RunAt(IntParams, i)));
    for (std::int32_t i = 1; i <= 20; ++i)
      form.LST_Info.addItem("RPRM(" + std::to_string(i) + ")=" + CommonNumbers::NumberToText(RunAt(RealParams, i)));
  }
  form.ShowData();
}

}  // namespace Optimization
