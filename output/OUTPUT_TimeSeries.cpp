// Shared procedures of the time-series output: file names and the stored step of a time.
#include <algorithm>
#include <cmath>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "files/CommonFiles.h"
#include "model/COMPDATA.h"
#include "output/OUTPUT.h"
#include "scenarios/CScenarioManager.h"

namespace OUTPUT {

std::string GetNewTransientOutputFileName() {
  std::string model = CommonFiles::GetFileNameOfPath(GLOBAL::ModelFilePath);
  if (CommonStrings::TrimBlanks(model).empty()) model = GLOBAL::ModelFileName;
  model = CommonStrings::RemoveExtension(model);
  for (int n = 1; n <= 10001; ++n) {
    const std::string name = model + "_" + std::to_string(n) + ".out";
    const std::string upper = CommonStrings::ToUpper(name);
    bool used = false;
    if (COMPDATA::ScenarioManager) {
      for (std::int16_t s = 1; s <= COMPDATA::ScenarioManager->NumScenarios() && !used; ++s) {
        const CScenario* scenario = COMPDATA::ScenarioManager->Scenario(s);
        used = scenario != nullptr && CommonStrings::ToUpper(scenario->TransientOutputFileName) == upper;
      }
    }
    if (!used) return name;
  }
  return std::string();
}

std::int32_t TimeToOutputStep(float time, bool exact) {
  const TransientControlData& tc = COMPDATA::TransientControl;
  if (!(tc.TimeStepSec > 0.0f) || !std::isfinite(time)) return 0;
  const double steps = std::nearbyint((static_cast<double>(time) - tc.StartTimeSec) / tc.TimeStepSec);
  if (!std::isfinite(steps)) return 0;
  const double limit = 2147483647.0;
  double n = std::clamp(steps, -limit, limit);
  const double total = tc.TotalSteps;
  double result = 0.0;
  if (exact || tc.Frequency <= 1) {
    result = std::min(n, total);
  } else {
    const double frequency = tc.Frequency;
    result = std::nearbyint(n / frequency) * frequency;
    if (result > total) result -= frequency;
  }
  if (result < 0.0) result = 0.0;
  return static_cast<std::int32_t>(std::min(result, limit));
}

}  // namespace OUTPUT
