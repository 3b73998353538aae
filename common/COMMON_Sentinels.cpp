#include "common/COMMON.h"

#include "common/CLanguage.h"
#include "common/GLOBAL.h"

namespace COMMON {

namespace {
constexpr double kSentinels[7] = {-0.1e30, -1.0e30, -0.7e30, -0.9e30, -0.8e30, -0.6e30, -0.5e30};
constexpr double kThresholdGap = 0.05e30;
}  // namespace

double GetSpecialValue(int kind, bool wantThreshold) {
  if (kind < 0 || kind > 6) return 0.0;
  return wantThreshold ? kSentinels[kind] - kThresholdGap : kSentinels[kind];
}

bool IsSpecialValue(double value) { return value <= GetSpecialValue(kSpecialMissing, true); }
bool IsSpecialValue(float value) {
  return value <= static_cast<float>(GetSpecialValue(kSpecialMissing, true));
}

bool IsValuePresent(double value) { return value > GetSpecialValue(kSpecialMissing); }
bool IsValuePresent(float value) { return value > static_cast<float>(GetSpecialValue(kSpecialMissing)); }

}  // namespace COMMON

namespace COMMON {

namespace {
// An English text in the output language (text group 2); English when no language is set up.
std::string Translated(const std::string& english) {
  if (!GLOBAL::Language) return english;
  return GLOBAL::Language->GetLangString(2, english);
}
}  // namespace

std::string SpecialValueText(double value) {
  // The missing-value and not-stored sentinels (and anything above them) have no text.
  if (value > GetSpecialValue(kSpecialNotStored, true)) return std::string();
  if (value > GetSpecialValue(kSpecialSeeOptimization, true)) return Translated("See Optimization");
  if (value > GetSpecialValue(kSpecialSeeMultLosses, true)) return Translated("See Mult. Losses");
  if (value > GetSpecialValue(kSpecialNoSolution, true)) return Translated("No Solution");
  if (value > GetSpecialValue(kSpecialNotApplicable, true)) return Translated("N/A");
  if (value > GetSpecialValue(kSpecialSeeGeneral, true)) return Translated("See General");
  return std::string();
}

std::string GetNotApplicableText() { return Translated("N/A"); }
std::string GetNoSolutionText() { return Translated("No Solution"); }
std::string OutputLanguageText(const std::string& english) { return Translated(english); }

}  // namespace COMMON
