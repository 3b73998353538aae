#include "common/COMMON.h"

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
