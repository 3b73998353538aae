/*
 * Defines the global manager and the parts of it that create a variable for a junction parameter,
 * look entries up and count them. Positions run from 1, which leaves 0 free to mean none or full,
 * and VariableObj turns a position back into an object or null. The lookup and the counts go by
 * the Apply flag; AddVariable sets it at once, so a new variable is found without a further step.
 */
#include "model/optimization/CvrkManager.h"

#include "common/COMMON.h"

namespace GLOBAL {

CvrkManager VrkManager;

}  // namespace GLOBAL

CvrkVariable::CvrkVariable() {
  // The solver bounds stay undefined until SetupBoundsSolver derives them from the user's bounds.
  const float undefined = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialMissing));
  BoundLowerSolver = BoundUpperSolver = undefined;
  // A bound the user did not give is "not applicable".
  BoundLower = BoundUpper = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
}

std::int16_t CvrkManager::AddVariable(std::int16_t jctNumber, std::int16_t parameter) {
  const std::int16_t index = AddVariable();
  if (index == 0) return 0;
  CvrkVariable& variable = *VariableObj(index);
  variable.VariableID = GetNextVaraibleIDToUse();
  variable.ObjectTag = jctNumber;
  variable.ParameterType = parameter;
  variable.Apply = true;
  return index;
}

std::int16_t CvrkManager::FindVarIndexForJunction(std::int16_t jctNumber, std::int16_t parameter) const {
  for (std::size_t i = 0; i < variables_.size(); ++i) {
    const CvrkVariable& v = *variables_[i];
    if (v.Apply && v.ObjectTag == jctNumber && v.ParameterType == parameter) {
      return static_cast<std::int16_t>(i + 1);
    }
  }
  return 0;
}

CvrkVariable* CvrkManager::VariableObj(std::int16_t index) const {
  if (index < 1 || index > NumVariables()) return nullptr;
  return variables_[static_cast<std::size_t>(index - 1)].get();
}

std::int16_t CvrkManager::NumAppliedVariables() const {
  std::int16_t count = 0;
  for (const auto& variable : variables_)
    if (variable->Apply) ++count;
  return count;
}

// With three applied variables of which one has LinkTag 12, the result is 2, since the linked one
// takes its value from junction 12's variable.
std::int16_t CvrkManager::NumAppliedUniqueVariables() const {
  std::int16_t count = 0;
  for (const auto& variable : variables_)
    if (variable->Apply && variable->LinkTag == 0) ++count;
  return count;
}

std::int16_t CvrkManager::NumAppliedGoals() const {
  std::int16_t count = 0;
  for (const auto& goal : goals_)
    if (goal->Apply) ++count;
  return count;
}
