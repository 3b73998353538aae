#pragma once
// Goal seek and control before and during a run: each applied goal and variable is prepared for
// the solver (objects found in the current scenario, the goal's target in base units), checked
// against the present model of its pipe, junction or group, and each goal's value is read from
// the current solution. Problems are appended to a report text, each starting with CR LF (set-up)
// or ending with it (checks); the run shows the report as a list, one line per text line.
#include <cstdint>
#include <string>
#include <vector>

class CRawDataSet;
class CvrkGoal;
class CvrkVariable;

namespace Optimization {

// Prepares an applied goal: its objects' indices (a missing object is reported), the target in
// base units (GoalValueSolver) and, for a junction goal, the junction type it names (a junction
// of another type is reported and the goal no longer applies). True when nothing was appended;
// a goal that is not applied returns true at once.
bool SetupGoalSolver(CvrkGoal& goal, std::string& report);
// Prepares an applied variable: its junction's index (missing: reported, no longer applied), the
// linked junction's index, the warning of a reservoir level varied with pipes given as depths,
// and the junction type it names (another type: reported, no longer applied).
bool SetupVariableSolver(CvrkVariable& variable, std::string& report);
// Whether the object (index and tag as the goal holds them; object 1 or 2) can carry the goal
// in its present model; each refusal appends one line. An index of 0 passes.
bool CheckGoal(const CvrkGoal& goal, std::string& report, std::int16_t objectIndex, const std::string& objectTag);
// Whether the variable's junction lets the parameter vary in its present model.
bool CheckVariable(const CvrkVariable& variable, std::string& report);
// The goal's value from the current solution in base units: object 1 (less object 2 for a
// differential goal), a group's sum, or a group's largest or smallest member (whose index is kept
// as the goal's extreme member). Results that are no number count 0.
double GoalCurrentSolverValue(CvrkGoal& goal);

// The manager's set-up: every goal, then every variable, then whether the applied goals and the
// applied unlinked variables are as many. False with the report when anything was appended.
bool SetupGoalSeekSolver(std::string& report);
// The manager's checks: every applied goal's objects, then every applied variable.
bool CheckGoalSeekVariablesAndGoals(std::string& report);
// Each applied goal's value at the first solution of the run.
void InitializeGoals();
// The table over time that a goal names (its transient table name matched against the tables'
// keys, without regard to case); null for a steady goal or a name no table has.
CRawDataSet* GoalTransientTable(const CvrkGoal& goal);
// The target of a goal with a table at a time of an extended-time run (seconds): the table's
// first Y column, in the goal's units, at the time in the table's X units (the end values beyond
// its ends). False, and the target unchanged, when the goal has no usable table.
bool GoalTargetAtTime(const CvrkGoal& goal, double timeSeconds, float& target);
// Every applied goal with a table takes its target at that time, in base units.
void SetGoalTargetsAtTime(double timeSeconds);
// The lines of a report as the run lists them (empty lines left out).
std::vector<std::string> GoalSeekReportLines(const std::string& report);

}  // namespace Optimization
