// INPUTMOD: the goal-seek-and-control list of the Model Data window: how many variables and goals
// the model holds and how many the current scenario applies, then each variable and each goal
// with the object it names.
#include <string>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/CvrkManager.h"
#include "model/pipes/CPipe.h"
#include "optimization/VrkGoalParameterNames.h"
#include "optimization/VrkParameterNames.h"
#include "output/INPUTMOD.h"
#include "output/windows/InputForm.h"
#include "workspace/WORKMOD.h"

namespace {

// Serves as both the key and the caption of the tab, and is what the search for an existing tab
// looks for.
constexpr const char* kVRKTabKey = "Goal Seek and Control";

// The number a goal's object text holds; 0 when it is no number.
std::int32_t VRKTagNumber(const std::string& tag) {
  // Only digits are accepted once the blanks are trimmed: " 12 " gives 12, while "-5" and "1a"
  // give 0.
  const std::string text = CommonStrings::TrimBlanks(tag);
  if (text.empty()) return 0;
  std::int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    // Tested after every digit, so a long text returns 0 before the 32-bit value can overflow.
    if (value > 32767) return 0;
  }
  return value;
}

// Finds a junction by its number. The result is null for number 0, for an index outside the list
// and for an empty slot; list positions count from 1. The pointer is borrowed from the global list
// and must not be deleted.
const CJctCommon* VRKJct(std::int32_t number) {
  const std::int16_t index = number != 0 ? WORKMOD::GetJctIndex(number) : std::int16_t{0};
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

// The same lookup for pipes, with the same null cases and ownership.
const CPipe* VRKPipe(std::int32_t number) {
  const std::int16_t index = number != 0 ? WORKMOD::GetPipeIndex(number) : std::int16_t{0};
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// The text brings its own leading comma, so callers can append it directly; a location other than
// 1 or 2 adds nothing.
std::string VRKLocation(std::int16_t location) {
  if (location == 1) return ", Inlet";
  if (location == 2) return ", Outlet";
  return {};
}

// One object of a goal: a pipe (kind 0) or a junction of the type, with its end.
std::string VRKGoalObject(std::int16_t kind, const std::string& tag, std::int16_t location) {
  const std::int32_t number = VRKTagNumber(tag);
  if (kind == 0) {
    const CPipe* pipe = VRKPipe(number);
    // A pipe that isn't found is shown by its tag as written, not by the parsed number. Tag "12"
    // at location 1 then reads "Pipe, 12 (not in this scenario), Inlet".
    return "Pipe, " + (pipe ? pipe->NumberAndName(true, 1, false) : tag + " (not in this scenario)") +
           VRKLocation(location);
  }
  const CJctCommon* jct = VRKJct(number);
  return COMPDATA::GetJctTypeName(kind) + (jct ? jct->NumberAndName(true, 1, false) : tag + " (not in this scenario)") +
         VRKLocation(location);
}

}  // namespace

namespace INPUTMOD {

// Rebuilds the whole list from the goal-seek manager: first the totals, then a block for each
// variable and each goal. Objects that cannot be found are still listed, with a note, so no record
// drops out for that reason.
void ListVRKData() {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  // Tab positions count from 1, so an index below 1 means the tab is not there yet. The test keeps
  // repeated calls from adding it twice.
  if (f->TBS_MDGeneral.indexOf(kVRKTabKey) < 1) {
    const int at = f->TBS_MDGeneral.add(kVRKTabKey, kVRKTabKey);
    f->TBS_MDGeneral.tab(at).tag = "0";
  }
  ui::ListBox& list = f->LST_GeneralVRK;
  list.clear();
  const CvrkManager& vrk = GLOBAL::VrkManager;
  list.addItem("Total Number of Variables = " + std::to_string(vrk.NumVariables()));
  list.addItem("Total Number of Applied, Unlinked Variables In This Scenario = " +
               std::to_string(vrk.NumAppliedUniqueVariables()));
  list.addItem("Total Number of Goals = " + std::to_string(vrk.NumGoals()));
  list.addItem("Total Number of Applied Goals In This Scenario = " + std::to_string(vrk.NumAppliedGoals()));
  list.addItem("");

  if (vrk.NumVariables() > 0) list.addItem("=============== VARIABLES ===============");
  // Variables and goals count from 1. An empty entry is skipped but keeps its number, so the
  // listed numbers can have gaps and still match the manager's positions.
  for (std::int16_t i = 1; i <= vrk.NumVariables(); ++i) {
    const CvrkVariable* v = vrk.VariableObj(i);
    if (!v) continue;
    const CJctCommon* jct = VRKJct(v->ObjectTag);
    list.addItem("");
    list.addItem("Variable #" + std::to_string(i));
    list.addItem(std::string("Applied: ") + (v->Apply ? "Yes" : "No"));
    list.addItem("Junction: " + (jct ? jct->NumberAndName(true, 1, false)
                                     : std::to_string(v->ObjectTag) + " (not in this scenario)"));
    // The variable's record names its junction type; a record without one takes the junction's.
    const std::int16_t type = v->ObjectType > 0 ? v->ObjectType : (jct ? jct->JctType : std::int16_t{0});
    // The meaning of a parameter number depends on the junction type, so the type is settled
    // first; it is 0 when neither the record nor a junction supplies one.
    list.addItem("Parameter: " + Optimization::GetVariableParameterName(type, v->ParameterType));
    // A link tag below 1 means the variable is not linked, and no line is written.
    if (v->LinkTag >= 1) {
      const CJctCommon* linked = VRKJct(v->LinkTag);
      list.addItem("Linked: to Junction " + (linked ? linked->NumberAndName(true, 1, false)
                                                    : std::to_string(v->LinkTag) + ", not in this scenario"));
    }
  }

  if (vrk.NumGoals() > 0) {
    list.addItem("");
    list.addItem("");
    list.addItem("================ GOALS ===============");
  }
  for (std::int16_t i = 1; i <= vrk.NumGoals(); ++i) {
    const CvrkGoal* g = vrk.GoalObj(i);
    if (!g) continue;
    list.addItem("");
    list.addItem("Goal #" + std::to_string(i));
    list.addItem(std::string("Applied: ") + (g->Apply ? "Yes" : "No"));
    const bool differential = g->Differential != 0;
    list.addItem(std::string("Goal Type: ") + (differential ? "Differential" : "Point"));
    std::string object;
    // For the two group kinds Object1Tag is printed as it stands, without a search for a pipe or
    // junction. Every other kind goes through VRKGoalObject.
    if (g->ObjectType == -2) object = "Group Max/Min, " + g->Object1Tag;
    else if (g->ObjectType == -1) object = "Group Sum, " + g->Object1Tag;
    else object = VRKGoalObject(g->ObjectType, g->Object1Tag, g->Object1Location);
    list.addItem("Object Type and ID: " + object);
    // A differential goal has one object type for both ends, so the second object is looked up
    // with the same type but its own tag and location.
    if (differential)
      list.addItem("Second Object ID: " + VRKGoalObject(g->ObjectType, g->Object2Tag, g->Object2Location));
    // A max/min group goal takes its parameter name from the junction type stored for the group,
    // since -2 says only that it is a group. A group sum passes on its -1.
    const std::int16_t kind = g->ObjectType == -2 ? g->GroupMaxMinJctType : g->ObjectType;
    // Operator 1 is "at least" and 3 is "at most"; every other value is shown as equality.
    const char* op = g->GoalOperator == 1 ? " >= " : g->GoalOperator == 3 ? " <= " : " = ";
    std::string line = "Parameter: " + Optimization::GetGoalParameterName(kind, g->ParameterType) + op +
                       CommonNumbers::NumberToText(g->GoalValue);
    // Units are added only when the goal specifies some, so no stray blank follows the value.
    if (CommonStrings::IsTextSpecified(g->GoalValueUnits)) line += " " + g->GoalValueUnits;
    list.addItem(line);
  }
}

}  // namespace INPUTMOD
