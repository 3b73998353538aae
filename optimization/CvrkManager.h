#pragma once
// CvrkManager: the variables of goal seek and control. Each variable names a junction (or pipe)
// and one of its parameters, with the user's bounds and the bounds in the solver's quantities
// that the junction types set before a run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "optimization/CvrkGoal.h"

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
  void Clear() {
    variables_.clear();
    goals_.clear();
  }
  // The variables whose apply flag is set.
  std::int16_t NumAppliedVariables() const;


  // ---- goals ----
  // Appends a new goal and returns its index (from 1).
  std::int16_t AddGoal();
  // The goal at an index; null outside 1..NumGoals.
  CvrkGoal* GoalObj(std::int16_t index) const;
  std::int16_t NumGoals() const { return static_cast<std::int16_t>(goals_.size()); }
  // The goals whose apply flag is set.
  std::int16_t NumAppliedGoals() const;
  void ClearGoals() { goals_.clear(); }

 private:
  std::vector<std::unique_ptr<CvrkVariable>> variables_;
  std::vector<std::unique_ptr<CvrkGoal>> goals_;
};

namespace GLOBAL {

// The model's goal-seek-and-control manager.
extern CvrkManager VrkManager;

}  // namespace GLOBAL
