#pragma once
// CvrkGoal: one result that goal seek and control must reach: a value of a pipe, a junction or a
// group (or the difference of two objects), with the value the run reached.
#include <cstdint>
#include <string>

class CvrkGoal {
 public:
  std::int32_t GoalID = 0;
  std::int16_t Differential = 0;  // Boolean (-1/0): object 1 minus object 2
  std::int16_t ObjectType = 0;  // -2 group max/min, -1 group sum, 0 pipe, above 0 a junction type
  std::string Object1Tag;       // object number as text, or the group's name
  std::string Object2Tag = "None";
  std::int16_t Object1Location = 0;  // 0 none, 1 inlet, 2 outlet
  std::int16_t Object2Location = 0;
  std::int16_t ParameterType = 0;
  std::int16_t GoalOperator = 2;  // 1 ">=", 2 "=", 3 "<="
  float GoalValue = 0.0f;
  std::string GoalValueUnits = "None";
  std::string TransientTableName = "None";
  float GoalWeighting = 1.0f;
  bool Apply = false;
  std::int16_t ObjectIndex1 = 0;
  std::int16_t ObjectIndex2 = 0;
  std::int16_t GroupMaxMinJctType = 0;
  float GoalValueSolver = 0.0f;

  float GoalActualUser = 0.0f;  // the result reached, in GoalValueUnits

  float GoalActualSolver() const { return goalActualSolver_; }
  // The goal's value (base units) at the first solution of the last run.
  float InitialValue() const { return initialValue_; }
  void SetInitialValue(float value) { initialValue_ = value; }
  // The member of a group maximum or minimum goal that gave the extreme (pipe or junction index).
  std::int16_t MaxMinObjIndex() const { return maxMinObjIndex_; }
  void SetMaxMinObjIndex(std::int16_t index) { maxMinObjIndex_ = index; }
  // Takes the reached value in base units and converts it into GoalValueUnits (pressures through
  // the pressure conversion, a point temperature from deg. R, a temperature difference and every
  // other family by its factor; unspecified units keep the base value).
  void SetGoalActualSolver(float value);
  // A value in the base unit of the units' family in those units: pressures through the pressure
  // conversion, a temperature from deg. R (a difference by the factor of temperature differences),
  // others by their factor. Unspecified units keep the value; units of no known family keep it too
  // and clear knownUnits.
  static float SolverToUser(float value, const std::string& units, bool difference, bool& knownUnits);
  // Whether the reached value meets the goal value (within 0.5 % above 0.1 in magnitude, else
  // within 0.1 % relative, or 0.01 absolute for a goal of 0); when not, the message names both.
  bool CheckGoalResult(std::string& errorMessage) const;
  // True when the goal has no table over time.
  bool GoalSteady() const;
  // The model file's record of the goal, and its reading (an empty field keeps the member).
  std::string BuildData() const;
  void ParseData(const std::string& data);
  // Applied goals look their objects up again in the working model: pipes or junctions by
  // number, a group by name (0 when absent); a group maximum or minimum goal also takes the
  // junction type its group's junctions share. Goals not applied keep their indices.
  void SetObjectIndices();
  // The scenario archive's line: id, goal value in solver units and the extreme group member.
  // Reading one back takes the member when the id is this goal's; false otherwise.
  std::string ArchiveOutput() const;
  bool UnarchiveOutput(const std::string& archive);

 private:
  float goalActualSolver_ = 0.0f;
  float initialValue_ = 0.0f;
  std::int16_t maxMinObjIndex_ = 0;
};
