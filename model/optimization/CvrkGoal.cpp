/*
 * Converts the result a run reached from base units into the goal's own units and judges whether
 * it meets the goal. SetGoalActualSolver stores both forms, and CheckGoalResult compares the
 * converted one, so it must be called after the result is set.
 */
#include "model/optimization/CvrkGoal.h"

#include <cmath>

#include "common/CLanguage.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/CUnitFamily.h"
#include "common/units/Units.h"

float CvrkGoal::SolverToUser(float value, const std::string& units, bool difference, bool& knownUnits) {
  knownUnits = true;
  if (!CommonStrings::IsTextSpecified(units)) return value;
  const int family = Units::FindFamilyOfUnit(units);
  // The negative test comes first, as the cast would turn a negative family into a huge index.
  if (family < 0 || static_cast<std::size_t>(family) >= Units::UnitFamilies.size()) {
    knownUnits = false;
    return value;
  }
  const std::string& base = Units::UnitFamilies[static_cast<std::size_t>(family)].BaseUnit;
  if (family == Units::kPressure || family == Units::kPressureDiff || family == Units::kPressureAbs) {
    return Units::ConvertPressure(value, base, units);
  }
  if (family == Units::kTemperature) {
    // A difference has no zero offset: 18 deg. R is 10 deg. C as a difference, but about -263 deg.
    // C as a point temperature.
    return difference ? value * Units::GetUnitConversionFactor(Units::kTempDiff, "deg. R", units)
                      : Units::ConvertTemperature(value, "deg. R", units);
  }
  return value * Units::GetUnitConversionFactor(family, base, units);
}

void CvrkGoal::SetGoalActualSolver(float value) {
  goalActualSolver_ = value;
  bool known = true;
  // Uses the units and Differential as they are now; changing them later does not convert the
  // result again.
  GoalActualUser = SolverToUser(value, GoalValueUnits, Differential != 0, known);
}

bool CvrkGoal::CheckGoalResult(std::string& errorMessage) const {
  errorMessage.clear();
  const double goal = GoalValue;
  const double actual = GoalActualUser;
  bool met = false;
  if (std::fabs(goal) > 0.1) {
    met = CommonNumbers::AreValuesClose(actual, goal, 0.995);
  } else if (goal != 0.0) {
    // For a goal of 0.05, a result of 0.05004 is off by 0.0008 and passes, while 0.0502 is off by
    // 0.004 and fails. Zero has its own branch because this one divides by the goal.
    met = std::fabs((actual - goal) / goal) <= 0.001;
  } else {
    met = std::fabs(actual - goal) <= 0.01;
  }
  if (met) return true;
  const std::string english = "VRK Goal may not be valid. User goal = xxxx. Final goal result = yyyy.";
  std::string text = GLOBAL::Language ? GLOBAL::Language->GetLangString(8, english) : english;
  const std::string goalText = CommonNumbers::NumberToText(GoalValue) + " " + GoalValueUnits;
  const std::string actualText = CommonStrings::FormatNumberForDisplay(GoalActualUser, true) + " " + GoalValueUnits;
  for (const auto& [placeholder, replacement] :
       {std::pair<std::string, std::string>{"xxxx", goalText}, {"yyyy", actualText}}) {
    // The search resumes behind the inserted text, so a replacement that holds the placeholder
    // cannot loop forever.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size()))
      text.replace(at, placeholder.size(), replacement);
  }
  errorMessage = text;
  return false;
}
