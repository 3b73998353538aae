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
  std::int16_t JctNumber = 0;
  std::int16_t Parameter = 0;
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
  // ---- the model file's record ----
  std::int32_t VariableID = 0;      // permanent id, unique within the model
  std::int16_t LinkTag = 0;         // 0, or the junction whose search variable this one follows
  std::int16_t LinkIndex = 0;
  std::int16_t DesignVariableIndex = 0;
  // The record: id, junction type, junction number, parameter, link, lower and upper bound.
  std::string BuildData() const;
  // Reads a record; an empty field keeps the member, missing bounds are "not given".
  void ParseData(const std::string& data);
};

class CvrkManager {
 public:
  // Appends a variable of a junction parameter and returns its index (from 1).
  std::int16_t AddVariable(std::int16_t jctNumber, std::int16_t parameter);
  // Index of the junction's variable of that parameter, 0 when none.
  std::int16_t GetVarIndexForJunction(std::int16_t jctNumber, std::int16_t parameter) const;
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

 private:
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
