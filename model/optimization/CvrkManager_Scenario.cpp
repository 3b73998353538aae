// Goal-seek data against the working model and the scenarios: the object indices of goals and
// variables, the removal of entries whose objects are gone from every scenario, the applied
// lists a scenario keeps by permanent id, and the archive lines of a goal-seek run.
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "common/units/CUnitFamily.h"
#include "common/units/Units.h"
#include "model/CGroupManager.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/CvrkManager.h"

namespace {

// An object number held as text ("12", " 12", "12.0"); 0 when the text is not a whole number
// that an object can carry.
std::int32_t VrkTagNumber(const std::string& tag) {
  const std::string trimmed = CommonStrings::TrimBlanks(tag);
  if (trimmed.empty()) return 0;
  char* end = nullptr;
  const double number = std::strtod(trimmed.c_str(), &end);
  if (end == nullptr || *end != '\0' || !std::isfinite(number) || number != std::floor(number)) return 0;
  if (number < -32768.0 || number > 32767.0) return 0;
  return static_cast<std::int32_t>(number);
}

// A number counts as free when no scenario's register holds it and no object of the working
// model carries it. Numbers outside 1..30000 are never free.
bool VrkTagFree(std::int32_t number, bool pipe) {
  if (number <= 0 || number > CTagRegister::kMaxTagNumber) return false;
  const CTagRegister* reg = pipe ? COMPDATA::PipeTagRegister.get() : COMPDATA::JctTagRegister.get();
  if (reg != nullptr && reg->GetTagRegIndex(number) != 0) return false;
  return (pipe ? WORKMOD::GetPipeIndex(number) : WORKMOD::GetJctIndex(number)) == 0;
}

std::int16_t VrkJctIndex(std::int32_t number) { return number == 0 ? std::int16_t{0} : WORKMOD::GetJctIndex(number); }
std::int16_t VrkPipeIndex(std::int32_t number) { return number == 0 ? std::int16_t{0} : WORKMOD::GetPipeIndex(number); }

CJctCommon* VrkJctAt(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

bool VrkIdListed(const std::vector<std::int32_t>& ids, std::int32_t id) {
  for (std::int32_t listed : ids)
    if (listed == id) return true;
  return false;
}

// The id that an archive line begins with; 0 when it cannot be read.
std::int32_t VrkArchiveId(const std::string& line) {
  std::int32_t position = 1;
  std::int32_t id = 0;
  int status = 0;
  READMOD::ReadNextLongField(line, position, 0, id, status);
  return status == 0 ? id : 0;
}

}  // namespace

// The junctions' solver values of goal seek.
constexpr std::int16_t kVrkSolverValue = 2;

// ---- variable -------------------------------------------------------------------------------------

void CvrkVariable::SetObjectIndices() {
  if (!Apply) return;
  ObjectIndex = VrkJctIndex(ObjectTag);
}

std::string CvrkVariable::ArchiveOutput() const {
  return std::to_string(VariableID) + "," + CommonNumbers::FileNumberText(variableValueSolver_);
}

bool CvrkVariable::UnarchiveOutput(const std::string& archive) {
  std::int32_t position = 1;
  std::int32_t id = 0;
  float value = 0.0f;
  int status = 0;
  READMOD::ReadNextLongField(archive, position, 0, id, status);
  if (status != 0 || id != VariableID) return false;
  READMOD::ReadCheckedSingleField(archive, position, 0, value, status);
  if (status != 0) return false;
  SetVariableValueSolver(value, true);
  if (CJctCommon* jct = VrkJctAt(ObjectIndex)) {
    jct->TransferPLDAndVRKValuesToSolver(kVrkSolverValue, ParameterType, value);
    jct->VRKDesignVariableDirty = true;
  }
  return true;
}

void CvrkVariable::SetVariableValueSolver(float newValue, bool forceNewValue) {
  CJctCommon* jct = VrkJctAt(ObjectIndex);
  if (jct == nullptr) return;
  std::string units;
  float solver = 0.0f;
  const float user = jct->GetSolverValueInUserUnits(kVrkSolverValue, ParameterType, units, solver);
  VariableUserUnits = units;
  if (!forceNewValue) {
    VariableValueUser = user;
    variableValueSolver_ = solver;
    return;
  }
  variableValueSolver_ = newValue;
  bool known = true;
  const float converted = CvrkGoal::SolverToUser(newValue, units, false, known);
  VariableValueUser = known ? converted : user;
}

void CvrkVariable::SetupBoundsSolver() {
  BoundLowerSolver = BoundLower;
  BoundUpperSolver = BoundUpper;
  if (ObjectIndex == 0 || (COMMON::IsSpecialValue(BoundLower) && COMMON::IsSpecialValue(BoundUpper))) return;
  CJctCommon* jct = VrkJctAt(ObjectIndex);
  if (jct == nullptr) return;
  std::string units;
  float solver = 0.0f;
  jct->GetSolverValueInUserUnits(kVrkSolverValue, ParameterType, units, solver);
  // Without units the entered bounds are already the solver's.
  if (!CommonStrings::IsTextSpecified(units)) return;
  const float na = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  const float lower = BoundLower < na ? 0.0f : BoundLower;
  const float upper = BoundUpper < na ? 0.0f : BoundUpper;
  const int family = Units::FindFamilyOfUnit(units);
  if (family < 0 || static_cast<std::size_t>(family) >= Units::UnitFamilies.size()) {
    BoundLowerSolver = BoundUpperSolver = na;
    return;
  }
  const std::string& base = Units::UnitFamilies[static_cast<std::size_t>(family)].BaseUnit;
  const auto toBase = [&](float value) -> float {
    if (family == Units::kPressure || family == Units::kPressureDiff || family == Units::kPressureAbs)
      return Units::ConvertPressure(value, units, base);
    if (family == Units::kTemperature) return Units::ConvertTemperature(value, units, "deg. R");
    return value * Units::GetUnitConversionFactor(family, units, base);
  };
  BoundLowerSolver = COMMON::IsSpecialValue(BoundLower) ? na : toBase(lower);
  BoundUpperSolver = COMMON::IsSpecialValue(BoundUpper) ? na : toBase(upper);
}

// ---- goal -----------------------------------------------------------------------------------------

void CvrkGoal::SetObjectIndices() {
  if (!Apply) return;
  if (ObjectType > 0) {
    ObjectIndex1 = VrkJctIndex(VrkTagNumber(Object1Tag));
    if (Differential != 0) ObjectIndex2 = VrkJctIndex(VrkTagNumber(Object2Tag));
  } else if (ObjectType == 0) {
    ObjectIndex1 = VrkPipeIndex(VrkTagNumber(Object1Tag));
    if (Differential != 0) ObjectIndex2 = VrkPipeIndex(VrkTagNumber(Object2Tag));
  } else {
    ObjectIndex1 = COMPDATA::GroupManager.GetGroupNameIndex(Object1Tag);
  }
  GroupMaxMinJctType = 0;
  if (ObjectType == -2 && ObjectIndex1 > 0) GroupMaxMinJctType = COMMON::ValidateGroupForGoal(ObjectIndex1, false);
}

std::string CvrkGoal::ArchiveOutput() const {
  return std::to_string(GoalID) + "," + CommonNumbers::FileNumberText(GoalValueSolver) + "," +
         std::to_string(maxMinObjIndex_);
}

bool CvrkGoal::UnarchiveOutput(const std::string& archive) {
  std::int32_t position = 1;
  std::int32_t id = 0;
  float stored = 0.0f;
  std::int16_t member = 0;
  int status = 0;
  READMOD::ReadNextLongField(archive, position, 0, id, status);
  if (status != 0 || id != GoalID) return false;
  // The stored goal value is not taken back: the run's set-up computes it from the goal.
  READMOD::ReadCheckedSingleField(archive, position, 0, stored, status);
  READMOD::ReadCheckedIntegerField(archive, position, 0, member, status);
  if (status != 0) return false;
  maxMinObjIndex_ = member;
  return true;
}

// ---- manager --------------------------------------------------------------------------------------

std::int16_t CvrkManager::ActiveVariableIndex(std::int16_t objectType, std::int16_t objectTag,
                                              std::int16_t parameterType) const {
  for (std::size_t i = 0; i < variables_.size(); ++i) {
    const CvrkVariable& v = *variables_[i];
    if (v.Apply && v.ObjectType == objectType && v.ObjectTag == objectTag && v.ParameterType == parameterType)
      return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

namespace {

// Whether the last SetObjectIndices marked a junction of the working model. A junction starts
// without marks and only SetObjectIndices sets them: when this is false, every junction is
// unmarked.
bool vrkJunctionsMarked = false;

// SetObjectIndices' work: the marks cleared, then each applied entry's indices looked up and its
// junction marked. Out of line: most models have no entries and nothing to clear.
[[gnu::noinline]] void SetIndicesAndMarks(const std::vector<std::unique_ptr<CvrkVariable>>& variables,
                                          const std::vector<std::unique_ptr<CvrkGoal>>& goals) {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    if (CJctCommon* jct = VrkJctAt(j)) jct->IsVRKGoal = jct->IsVRKVariable = false;
  }
  // Held as marked until the pass ends: a look-up that throws part way may have left marks.
  vrkJunctionsMarked = !variables.empty() || !goals.empty();
  bool marked = false;
  for (const auto& variable : variables) {
    variable->SetObjectIndices();
    if (variable->ObjectType > 0 && variable->Apply && variable->ObjectIndex > 0) {
      if (CJctCommon* jct = VrkJctAt(variable->ObjectIndex)) jct->IsVRKVariable = marked = true;
    }
  }
  for (const auto& goal : goals) {
    goal->SetObjectIndices();
    // Pipes carry no goal mark; differential and group goals mark nothing.
    if (goal->Apply && goal->Differential == 0 && goal->ObjectIndex1 > 0 && goal->ObjectType > 0) {
      if (CJctCommon* jct = VrkJctAt(goal->ObjectIndex1)) jct->IsVRKGoal = marked = true;
    }
  }
  vrkJunctionsMarked = marked;
}

}  // namespace

void CvrkManager::SetObjectIndices() {
  // Without variables and goals the pass only clears the marks: with none set, the clearing
  // leaves every junction as it finds it.
  if (variables_.empty() && goals_.empty() && !vrkJunctionsMarked) return;
  SetIndicesAndMarks(variables_, goals_);
}

void CvrkManager::SetupBoundsSolver() {
  SetObjectIndices();
  for (const auto& variable : variables_)
    if (variable->Apply) variable->SetupBoundsSolver();
}

void CvrkManager::ClearAllUnusedTags() {
  for (std::int16_t i = 1; i <= NumGoals();) {
    const CvrkGoal& goal = *GoalObj(i);
    bool unused = false;
    if (goal.ObjectType >= 0) {
      const bool pipe = goal.ObjectType == 0;
      unused = VrkTagFree(VrkTagNumber(goal.Object1Tag), pipe);
      if (!unused && goal.Differential != 0) unused = VrkTagFree(VrkTagNumber(goal.Object2Tag), pipe);
    }
    if (unused) {
      RemoveGoal(i);  // the former last goal now stands here: look at it again
    } else {
      ++i;
    }
  }
  for (std::int16_t i = 1; i <= NumVariables();) {
    const CvrkVariable& variable = *VariableObj(i);
    if (VrkTagFree(variable.ObjectTag, variable.ObjectType == 0)) {
      RemoveVariable(i);
    } else {
      ++i;
    }
  }
}

std::vector<std::int32_t> CvrkManager::AppliedVariableIDs() const {
  std::vector<std::int32_t> ids;
  for (const auto& variable : variables_)
    if (variable->Apply) ids.push_back(variable->VariableID);
  return ids;
}

std::vector<std::int32_t> CvrkManager::AppliedGoalIDs() const {
  std::vector<std::int32_t> ids;
  for (const auto& goal : goals_)
    if (goal->Apply) ids.push_back(goal->GoalID);
  return ids;
}

void CvrkManager::SetAppliedVariableIDs(const std::vector<std::int32_t>& ids) {
  for (const auto& variable : variables_) variable->Apply = variable->VariableID > 0 && VrkIdListed(ids, variable->VariableID);
}

void CvrkManager::SetAppliedGoalIDs(const std::vector<std::int32_t>& ids) {
  for (const auto& goal : goals_) goal->Apply = goal->GoalID > 0 && VrkIdListed(ids, goal->GoalID);
}

std::vector<std::string> CvrkManager::ArchiveVariables() const {
  std::vector<std::string> lines;
  for (const auto& variable : variables_) lines.push_back(variable->ArchiveOutput());
  return lines;
}

std::vector<std::string> CvrkManager::ArchiveGoals() const {
  std::vector<std::string> lines;
  for (const auto& goal : goals_) lines.push_back(goal->ArchiveOutput());
  return lines;
}

std::vector<std::int16_t> CvrkManager::UnarchiveVariables(const std::vector<std::string>& lines) {
  std::vector<std::int16_t> junctions;
  for (const std::string& line : lines) {
    const std::int32_t id = VrkArchiveId(line);
    if (id <= 0) continue;
    CvrkVariable* variable = VariableObj(GetVariableIndexFromID(id));
    if (variable == nullptr || !variable->Apply || !variable->UnarchiveOutput(line)) continue;
    if (variable->ObjectIndex > 0) junctions.push_back(variable->ObjectIndex);
  }
  return junctions;
}

std::vector<std::int16_t> CvrkManager::UnarchiveGoals(const std::vector<std::string>& lines) {
  std::vector<std::int16_t> taken;
  for (const std::string& line : lines) {
    const std::int32_t id = VrkArchiveId(line);
    if (id <= 0) continue;
    const std::int16_t index = GetGoalIndexFromID(id);
    CvrkGoal* goal = GoalObj(index);
    if (goal != nullptr && goal->Apply && goal->UnarchiveOutput(line)) taken.push_back(index);
  }
  return taken;
}

void CvrkManager::UpdateFinalValues() {
  for (const auto& variable : variables_)
    if (variable->Apply) variable->SetVariableValueSolver(0.0f, false);
  for (const auto& goal : goals_)
    if (goal->Apply) goal->SetGoalActualSolver(goal->GoalActualSolver());
}

void CvrkManager::TransferSolverValuesToUser(bool resetFlag) {
  for (const auto& variable : variables_) {
    if (!variable->Apply) continue;
    if (CJctCommon* jct = VrkJctAt(variable->ObjectIndex))
      jct->TransferSolverValuesToUser(kVrkSolverValue, variable->ParameterType, resetFlag);
  }
}
