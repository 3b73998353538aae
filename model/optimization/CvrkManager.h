#pragma once
// CvrkManager: the variables of goal seek and control. Each variable names a junction (or pipe)
// and one of its parameters, with the user's bounds and the bounds in the solver's quantities
// that the junction types set before a run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/optimization/CvrkGoal.h"

class CRawDataSet;

class CvrkVariable {
 public:
  CvrkVariable();
  std::int16_t ObjectTag = 0;  // junction number
  std::int16_t ParameterType = 0;  // the varied parameter within the junction type's list
  float BoundLower;        // user units; the undefined special value when not set
  float BoundUpper;
  float BoundLowerSolver;  // the solver's quantity
  float BoundUpperSolver;
  // ---- what the run applies and reached ----
  bool Apply = false;              // applied in the current scenario
  std::int16_t ObjectType = 0;     // junction type code
  std::int16_t ObjectIndex = 0;    // junction index; 0 when not in the current scenario
  float VariableValueUser = 0.0f;  // the value reached, in VariableUserUnits
  std::string VariableUserUnits = "None";
  float VariableValueSolver() const { return variableValueSolver_; }
  // ---- the model file's record ----
  std::int32_t VariableID = 0;      // permanent id, unique within the model
  std::int16_t LinkTag = 0;         // 0, or the junction whose search variable this one follows
  std::int16_t LinkIndex = 0;
  std::int16_t DesignVariableIndex = 0;
  // The record: id, junction type, junction number, parameter, link, lower and upper bound.
  std::string BuildData() const;
  // Reads a record; an empty field keeps the member, missing bounds are "not given".
  void ParseData(const std::string& data);
  // Applied variables look their junction up again in the working model (0 when absent); others
  // keep the index they had.
  void SetObjectIndices();
  // The scenario archive's line: id and the final value in solver units. Reading one back (when
  // the id is this variable's) takes the value and puts it into the junction's input of the
  // parameter, marking the junction's design variable changed; false when nothing was read.
  std::string ArchiveOutput() const;
  bool UnarchiveOutput(const std::string& archive);
  // The final value from the junction (nothing without one): its current value of the parameter
  // with its user units; forced, the solver value is newValue and the user value its conversion.
  void SetVariableValueSolver(float newValue, bool forceNewValue);
  // The bounds in the base unit of the parameter's family (before the junction types rescale
  // them into their solver quantities): pressures through the pressure conversion, temperatures
  // into deg. R, others by their factor. A bound not given, or units of no family, give "N/A".
  void SetupBoundsSolver();

 private:
  float variableValueSolver_ = 0.0f;
};

class CvrkManager {
 public:
  // Appends an applied variable of a junction parameter with a new id and returns its index
  // (from 1).
  std::int16_t AddVariable(std::int16_t jctNumber, std::int16_t parameter);
  // Index of the first applied variable of that junction number and parameter, 0 when none.
  // Most models have none: the junctions' questions of a run's set-up are answered inline.
  std::int16_t GetVarIndexForJunction(std::int16_t jctNumber, std::int16_t parameter) const {
    return variables_.empty() ? std::int16_t{0} : FindVarIndexForJunction(jctNumber, parameter);
  }
  // Index of the first applied variable of that junction type, number and parameter, 0 when none.
  std::int16_t ActiveVariableIndex(std::int16_t objectType, std::int16_t objectTag, std::int16_t parameterType) const;
  // The variable at an index; null outside 1..count.
  CvrkVariable* VariableObj(std::int16_t index) const;
  std::int16_t NumVariables() const { return static_cast<std::int16_t>(variables_.size()); }
  void Clear() { ClearAllData(); }
  // The variables whose apply flag is set.
  std::int16_t NumAppliedVariables() const;
  // The goals whose apply flag is set.
  std::int16_t NumAppliedGoals() const;
  // The applied variables that follow no other junction's variable (link tag 0): the search
  // variables of a run.
  std::int16_t NumAppliedUniqueVariables() const;

  // ---- goals, tables, ids and the model file ----
  CvrkManager();
  ~CvrkManager();
  CvrkManager(const CvrkManager&) = delete;
  CvrkManager& operator=(const CvrkManager&) = delete;
  // Most variables, goals or tables the manager holds (16-bit counts).
  static constexpr std::int16_t kMaxEntries = 32000;
  std::int16_t NumGoals() const { return static_cast<std::int16_t>(goals_.size()); }
  std::int16_t NumTransientTables() const { return static_cast<std::int16_t>(tables_.size()); }
  // New empty entries; the new index, 0 when the list is full.
  std::int16_t AddVariable();
  std::int16_t AddGoal();
  std::int16_t AddTransientTable();
  // The last entry moves into the slot; an index outside the list changes nothing.
  void RemoveVariable(std::int16_t index);
  void RemoveGoal(std::int16_t index);
  void RemoveTransientTable(std::int16_t index);
  CvrkGoal* GoalObj(std::int16_t index) const;
  CRawDataSet* TransientTable(std::int16_t index) const;
  // The id for a new entry; advances by one (it stays at the largest 32-bit value).
  std::int32_t GetNextVaraibleIDToUse();
  std::int32_t GetNextGoalIDToUse();
  std::int16_t GetVariableIndexFromID(std::int32_t id) const;
  std::int16_t GetGoalIndexFromID(std::int32_t id) const;
  // Keeps goals and variables on a renumbered junction (objType 1) or pipe (2).
  void ChangeObjTag(std::int16_t objType, std::int16_t oldTag, std::int16_t newTag);
  // Empties the variables, the goals and the tables; the ids start again at 1.
  void ClearAllData();
  // Appends the "[VRK DATA]" section.
  void SaveAllData(std::string& out) const;
  // Reads the section already loaded into the keyword reader's table; errLocation names the
  // last line that was missing or could not be read.
  void ReadAllData(std::string& errLocation);

  // ---- the working model and the scenarios ----
  // Refreshes the object indices of every variable and goal and the goal and variable marks of
  // the junctions (which the workspace draws).
  void SetObjectIndices();
  // Removes the goals and variables whose pipe or junction number no longer stands for an object
  // in any scenario (nor in the working model); goals on groups stay.
  void ClearAllUnusedTags();
  // The ids of the applied variables and goals, in list order (what a scenario stores).
  std::vector<std::int32_t> AppliedVariableIDs() const;
  std::vector<std::int32_t> AppliedGoalIDs() const;
  // Applies exactly the listed ids (a scenario becomes the current one); ids no entry holds are
  // passed over.
  void SetAppliedVariableIDs(const std::vector<std::int32_t>& ids);
  void SetAppliedGoalIDs(const std::vector<std::int32_t>& ids);
  // The archive lines of every variable and goal after a goal-seek run, and their reading: a
  // line reaches the applied entry of its id wherever it stands now; other lines are passed over.
  // Reading variables gives the junction indexes whose boundary data must be set up again.
  std::vector<std::string> ArchiveVariables() const;
  std::vector<std::string> ArchiveGoals() const;
  std::vector<std::int16_t> UnarchiveVariables(const std::vector<std::string>& lines);
  // Returns the indexes of the goals that took their line.
  std::vector<std::int16_t> UnarchiveGoals(const std::vector<std::string>& lines);
  // The final values of the applied variables (from their junctions) and goals (from the goals'
  // reached values) at the end of a search.
  void UpdateFinalValues();
  // Each applied variable's junction copies its current solver value of the parameter into its
  // input data.
  void TransferSolverValuesToUser(bool resetFlag);
  // Before the junctions prepare their solver data: the object indices, then the base-unit
  // bounds of every applied variable.
  void SetupBoundsSolver();

 private:
  // GetVarIndexForJunction's search of a list that is not empty.
  std::int16_t FindVarIndexForJunction(std::int16_t jctNumber, std::int16_t parameter) const;
  std::vector<std::unique_ptr<CvrkVariable>> variables_;
  std::vector<std::unique_ptr<CvrkGoal>> goals_;
  std::vector<std::unique_ptr<CRawDataSet>> tables_;
  std::int32_t nextVariableId_ = 1;
  std::int32_t nextGoalId_ = 1;
};

namespace GLOBAL {

// The model's goal-seek-and-control manager.
extern CvrkManager VrkManager;

}  // namespace GLOBAL
