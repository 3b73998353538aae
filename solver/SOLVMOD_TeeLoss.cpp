// Tee and wye losses: the flow pattern from the directions of the three pipe flows, and the K of
// one pipe by the correlations of the tee or wye geometry and its loss type.
#include "solver/SOLVMOD.h"

#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctTeeWye.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"
#include "solver/CRunHost.h"
#include "solver/TEEMod.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace SOLVMOD {

namespace {

constexpr int kTeeA = 0;
constexpr int kTeeB = 1;
constexpr int kTeeC = 2;
constexpr std::int16_t kTeeTypeCode = 7;
constexpr double kTeeDegrees = 3.14159265358979 / 180.0;

int TeeSign(double value) { return value > 0.0 ? 1 : (value < 0.0 ? -1 : 0); }

// The working state of one evaluation: the flows (which the raising rules change), the pipe
// properties, the minimum flow split, the loss type and the pipe asked for.
class TeeEvaluation {
 public:
  TeeEvaluation(TeeFlows& flows, std::int16_t jctIndex, std::int16_t pipeIndex) : f_(flows) {
    for (int x = 0; x < 3; ++x) {
      const std::int16_t p = flows.Pipe[static_cast<std::size_t>(x)];
      if (p >= 1 && p <= GLOBAL::NumPipes) {
        const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
        rho_[static_cast<std::size_t>(x)] = pipe.rho();
        area_[static_cast<std::size_t>(x)] = pipe.Area(3);
      }
      if (p == pipeIndex && q_ < 0) q_ = x;
    }
    const double user = GLOBAL::UserMinFlowSplitTee;
    split_ = user >= 0.0 && user <= 0.1 ? user : 0.001;
    if (jctIndex >= 1 && jctIndex <= GLOBAL::NumJcts) {
      if (const auto* tee = GLOBAL::JctList[static_cast<std::size_t>(jctIndex)]->TypedSlot<CJctTeeWye>(kTeeTypeCode)) {
        lossType_ = tee->LossType;
      }
    }
  }

  int Asked() const { return q_; }
  std::int16_t LossType() const { return lossType_; }
  bool NoLoss() const { return lossType_ == 2 || q_ < 0; }
  double Flow(int x) const { return f_.Flow[static_cast<std::size_t>(x)]; }
  double Area(int x) const { return area_[static_cast<std::size_t>(x)]; }
  double AreaRatio(int x, int y) const { return Area(y) > 0.0 ? Area(x) / Area(y) : 0.0; }

  double Volume(int x) const {
    const double rho = rho_[static_cast<std::size_t>(x)];
    return rho > 0.0 ? Flow(x) / rho : 0.0;
  }
  double Velocity(int x) const {
    const double d = rho_[static_cast<std::size_t>(x)] * Area(x);
    return d > 0.0 ? Flow(x) / d : 0.0;
  }
  double Dynamic(int x) const { return GetDynamicPressure(Flow(x), f_.Pipe[static_cast<std::size_t>(x)]); }

  // A K based on the velocity of pipe s, referred to the velocity of pipe x.
  double ByVelocity(double k, int s, int x, double zeroBelow = 1e-10) const {
    const double vx = Velocity(x);
    if (std::fabs(vx) <= zeroBelow) return 0.0;
    const double ratio = Velocity(s) / vx;
    return k * ratio * ratio;
  }
  // A K based on the dynamic pressure of the outlet s, referred to the inlet x.
  double ByDynamicPressure(double k, int s, int x) const {
    if (Flow(x) == 0.0) return 0.0;
    const double px = Dynamic(x);
    return px > 0.0 ? k * Dynamic(s) / px : 0.0;
  }

  // The volumetric ratio of the branch x to the whole flow s, raised to the minimum split (and
  // the branch flow with it), then limited to 1.
  double RaiseBranch(int x, int s) {
    const double whole = Volume(s);
    double ratio = whole > 0.0 ? Volume(x) / whole : 0.0;
    if (ratio < split_) {
      ratio = split_;
      SetFlow(x, split_ * Flow(s) * RhoRatio(x, s));
    }
    return std::min(ratio, 1.0);
  }
  // Raising of the stem patterns: the asked leg x against the stem C, or the stem against x.
  void RaiseAgainstStem(int x) {
    if (Flow(x) < split_ * Flow(kTeeC)) {
      SetFlow(x, split_ * Flow(kTeeC) * RhoRatio(x, kTeeC));
    } else if (Flow(kTeeC) < split_ * Flow(x)) {
      SetFlow(kTeeC, split_ * Flow(x) * RhoRatio(kTeeC, x));
    }
  }
  // A wye leg's ratio to the stem, limited to 1 and then raised to the minimum split.
  double RaiseWyeLeg(int x) {
    const double stem = Volume(kTeeC);
    double ratio = std::min(stem > 0.0 ? Volume(x) / stem : 0.0, 1.0);
    if (ratio < split_) {
      ratio = split_;
      SetFlow(x, split_ * Flow(kTeeC) * RhoRatio(x, kTeeC));
    }
    return ratio;
  }

  // Shares out the branch and run K of combining flow into outlet s from the inlet run pipe r
  // and the branch C by the loss type.
  double Combine(double kb, double kr, double x, int s, int r) const {
    const double branch = ByDynamicPressure(kb, s, kTeeC);
    const double run = ByDynamicPressure(kr, s, r);
    if (lossType_ == 0) return q_ == s ? x * branch + (1.0 - x) * run : 0.0;
    if (q_ == kTeeC) return branch;
    if (q_ == r) return run;
    return 0.0;
  }

  // Patterns 5 and 6 of the straight-run tees by their coefficient tables.
  double StemPatterns(std::int16_t pattern, std::int16_t dividingTable, std::int16_t combiningTable) {
    if (pattern == 5) {
      if (q_ == kTeeC) return 0.0;
      RaiseAgainstStem(q_);
      return TEEMod::GetTeeCoefficientTable(dividingTable, Flow(q_) / Flow(kTeeC)) *
             ByVelocity(1.0, kTeeC, q_, 0.0);
    }
    if (lossType_ == 0) {
      if (q_ != kTeeC) return 0.0;
      RaiseAgainstStem(kTeeB);
      const double ratio = Flow(kTeeB) > 0.0 ? Flow(kTeeC) / Flow(kTeeB) : 0.0;
      return TEEMod::GetTeeCoefficientTable(combiningTable, 1.0) * ratio * ratio;
    }
    if (q_ == kTeeC) return 0.0;
    RaiseAgainstStem(q_);
    return TEEMod::GetTeeCoefficientTable(combiningTable, Flow(q_) / Flow(kTeeC)) * ByVelocity(1.0, kTeeC, q_, 0.0);
  }

 private:
  double RhoRatio(int x, int y) const {
    const double rho = rho_[static_cast<std::size_t>(y)];
    return rho > 0.0 ? rho_[static_cast<std::size_t>(x)] / rho : 0.0;
  }
  void SetFlow(int x, double value) { f_.Flow[static_cast<std::size_t>(x)] = value; }

  TeeFlows& f_;
  std::array<double, 3> rho_{};
  std::array<double, 3> area_{};
  double split_ = 0.001;
  std::int16_t lossType_ = 2;
  int q_ = -1;
};

double TeeCos(double degrees) { return std::cos(degrees * kTeeDegrees); }

// The angle of a straight-run pattern: the branch angle towards pipe B for patterns 2 and 3,
// its supplement towards pipe A for patterns 1 and 4, never above 90 degrees.
double TeePatternAngle(std::int16_t pattern, float angle) {
  const double t = (pattern == 2 || pattern == 3) ? angle : 180.0 - angle;
  return std::min(t, 90.0);
}

// The sharp and rounded straight-run tees share their patterns; rounded selects the correlations.
double StraightRunTeeK(TeeEvaluation& e, std::int16_t pattern, float angle, bool rounded) {
  const int q = e.Asked();
  switch (pattern) {
    case 1:
    case 3: {
      const int s = pattern == 1 ? kTeeA : kTeeB;
      const int outlet = pattern == 1 ? kTeeB : kTeeA;
      const double t = TeePatternAngle(pattern, angle);
      const double x = e.RaiseBranch(kTeeC, s);
      const double r = e.AreaRatio(kTeeC, s);
      if (q == kTeeC) {
        double k = 0.0;
        if (rounded) {
          k = TEEMod::GetTeeDividingBranchLossByAngle(static_cast<float>(x), static_cast<float>(r), static_cast<float>(t));
        } else if (r > 0.0) {
          const double xr = x / r;
          k = TEEMod::GetTeeDividingBranchFactor(static_cast<float>(x), static_cast<float>(r)) *
              (1.0 + xr * xr - 2.0 * xr * TeeCos(t));
        }
        return e.ByVelocity(k, s, kTeeC);
      }
      if (q == outlet) {
        return e.ByVelocity(TEEMod::GetTeeDividingRunFactor(static_cast<float>(x), static_cast<float>(r)) * x * x, s,
                            outlet);
      }
      return 0.0;
    }
    case 2:
    case 4: {
      const int s = pattern == 2 ? kTeeB : kTeeA;
      const int run = pattern == 2 ? kTeeA : kTeeB;
      const double t = TeePatternAngle(pattern, angle);
      const double x = e.RaiseBranch(kTeeC, s);
      const double r = e.AreaRatio(kTeeC, s);
      double kb = 0.0;
      double kr = 0.0;
      if (rounded) {
        kb = TEEMod::GetTeeCombiningBranchLossByAngle(static_cast<float>(x), static_cast<float>(r), static_cast<float>(t));
        kr = TEEMod::GetTeeLossByAngle(static_cast<float>(x), static_cast<float>(r), static_cast<float>(t));
      } else if (r > 0.0) {
        const double bend = 2.0 * TeeCos(t) * x * x / r;
        kb = TEEMod::GetTeeCombiningBranchFactor(static_cast<float>(x), static_cast<float>(r)) *
             (1.0 + (x / r) * (x / r) - 2.0 * (1.0 - x) * (1.0 - x) - bend);
        kr = t < 75.0 ? 1.0 - (1.0 - x) * (1.0 - x) - bend : 1.55 * x - x * x;
      }
      return e.Combine(kb, kr, x, s, run);
    }
    case 5:
    case 6: return rounded ? e.StemPatterns(pattern, 2, 4) : e.StemPatterns(pattern, 1, 3);
    default: return 0.0;
  }
}

}  // namespace

std::int16_t GetTeeFlowPattern(const TeeFlows& flows) {
  const int a = flows.Sign[0];
  const int b = flows.Sign[1];
  const int c = flows.Sign[2];
  if (a == 1 && b <= 0 && c <= 0) return 1;
  if (a >= 0 && b == -1 && c == 1) return 2;
  if (a <= 0 && b == 1 && c <= 0) return 3;
  if (a == -1 && b >= 0 && c == 1) return 4;
  if (a == -1 && b == -1 && c == 1) return 5;
  if (a == 1 && b == 1 && c == -1) return 6;
  return 0;
}

float GetSharpTeeLossFactor(TeeFlows& flows, std::int16_t pattern, std::int16_t jctIndex, std::int16_t pipeIndex,
                            float angle) {
  TeeEvaluation e(flows, jctIndex, pipeIndex);
  if (e.NoLoss()) return 0.0f;
  return static_cast<float>(StraightRunTeeK(e, pattern, angle, false));
}

float GetRoundedTeeLossFactor(TeeFlows& flows, std::int16_t pattern, std::int16_t jctIndex, std::int16_t pipeIndex,
                              float angle) {
  TeeEvaluation e(flows, jctIndex, pipeIndex);
  if (e.NoLoss()) return 0.0f;
  // The run outlet of dividing flow takes the sharp tee's K.
  if ((pattern == 1 && e.Asked() == kTeeB) || (pattern == 3 && e.Asked() == kTeeA)) {
    return GetSharpTeeLossFactor(flows, pattern, jctIndex, pipeIndex, angle);
  }
  return static_cast<float>(StraightRunTeeK(e, pattern, angle, true));
}

float GetAreaChangeTeeLossFactor(TeeFlows& flows, std::int16_t pattern, std::int16_t jctIndex,
                                 std::int16_t pipeIndex, float angle) {
  TeeEvaluation e(flows, jctIndex, pipeIndex);
  if (e.NoLoss()) return 0.0f;
  const int q = e.Asked();
  double k = 0.0;
  switch (pattern) {
    case 1:
    case 3: {
      const int s = pattern == 1 ? kTeeA : kTeeB;
      const int outlet = pattern == 1 ? kTeeB : kTeeA;
      const double t = TeePatternAngle(pattern, angle);
      const double x = e.RaiseBranch(kTeeC, s);
      if (q == kTeeC) {
        const double r = e.AreaRatio(kTeeC, s);
        if (r > 0.0) {
          const double xr = x / r;
          const double d = TEEMod::GetTeeAngleFactor(static_cast<float>(t));
          k = e.ByVelocity(1.0 + (1.0 - d) * xr * xr - 2.0 * xr * TeeCos(t), s, kTeeC);
        }
      } else if (q == outlet) {
        k = e.ByVelocity(TEEMod::GetTeeFactorByRatio(static_cast<float>(x), static_cast<float>(e.AreaRatio(outlet, s)),
                                                     static_cast<float>(t)),
                         s, outlet);
      }
      break;
    }
    case 2:
    case 4: {
      const int s = pattern == 2 ? kTeeB : kTeeA;
      const int run = pattern == 2 ? kTeeA : kTeeB;
      const double t = TeePatternAngle(pattern, angle);
      const double x = e.RaiseBranch(kTeeC, s);
      const double rc = e.AreaRatio(kTeeC, s);
      const double rr = e.AreaRatio(run, s);
      if (rc > 0.0 && rr > 0.0) {
        const double common = -(2.0 / rr) * (1.0 - x) * (1.0 - x) - 2.0 * TeeCos(t) * x * x / rc;
        const double kb = 1.0 + (x / rc) * (x / rc) + common +
                          TEEMod::GetTeeCombiningBranchAreaTerm(static_cast<float>(rc), static_cast<float>(t));
        const double kr = 1.0 + ((1.0 - x) / rr) * ((1.0 - x) / rr) + common +
                          TEEMod::GetTeeFactorByAngle(static_cast<float>(rc), static_cast<float>(t));
        k = e.Combine(kb, kr, x, s, run);
      }
      break;
    }
    case 5:
    case 6: k = e.StemPatterns(pattern, 1, 3); break;
    default: break;
  }
  return static_cast<float>(k);
}

float GetSymmetricWyeLossFactor(TeeFlows& flows, std::int16_t pattern, std::int16_t jctIndex, std::int16_t pipeIndex,
                                float angle) {
  TeeEvaluation e(flows, jctIndex, pipeIndex);
  if (e.NoLoss() || (pattern != 5 && pattern != 6)) return 0.0f;
  const double h = angle / 2.0;
  const int q = e.Asked();
  const double xa = e.RaiseWyeLeg(kTeeA);
  const double xb = e.RaiseWyeLeg(kTeeB);
  if (pattern == 5) {
    if (q == kTeeC) return 0.0f;
    const double r = e.AreaRatio(q, kTeeC);
    if (r <= 0.0) return 0.0f;
    const double xr = (q == kTeeA ? xa : xb) / r;
    const double d = TEEMod::GetTeeAngleFactor(static_cast<float>(h));
    return static_cast<float>(e.ByVelocity(1.0 + (1.0 - d) * xr * xr - 2.0 * xr * TeeCos(h), kTeeC, q));
  }
  double a = 5.6, c = 0.5, d = 2.0, ee = 1.8;
  if (h < 20.0) {
    a = 7.3, c = 0.07, d = 3.7, ee = 2.64;
  } else if (h < 40.0) {
    a = 6.6, c = 0.25, d = 3.0, ee = 2.3;
  }
  const double fourth = std::pow(xa, 4.0) + std::pow(xb, 4.0);
  const double ka = a * xa + c * fourth - d * xa * xa - ee;
  const double kb = a * xb + c * fourth - d * xb * xb - ee;
  if (e.LossType() == 0) return q == kTeeC ? static_cast<float>(ka * xa + kb * xb) : 0.0f;
  if (q == kTeeA) return static_cast<float>(e.ByDynamicPressure(ka, kTeeC, kTeeA));
  if (q == kTeeB) return static_cast<float>(e.ByDynamicPressure(kb, kTeeC, kTeeB));
  return 0.0f;
}

float GetTeeLossFactor(std::int16_t jctIndex, std::int16_t pipeIndex, std::int32_t timeStep) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts) return 0.0f;
  const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)];
  const auto* tee = jct.TypedSlot<CJctTeeWye>(kTeeTypeCode);
  if (!tee) return 0.0f;
  // The flows of a stored time step come from the pipe results of that step in the run's
  // time-series file; a step that cannot be read gives no loss.
  TeeFlows flows;
  for (std::int16_t n = 1; n <= 3; ++n) {
    const auto slot = static_cast<std::size_t>(n - 1);
    const std::int16_t p = jct.PipeIndex(n);
    flows.Pipe[slot] = p;
    if (p < 1 || p > GLOBAL::NumPipes) continue;
    if (timeStep >= 0) {
      // Positive into the junction: the flow's own sign at the pipe's downstream end.
      double flow = 0.0;
      if (!RunHost().StoredPipeMassFlow(timeStep, p, flow)) return 0.0f;
      flows.Flow[slot] = std::fabs(flow);
      flows.Sign[slot] = GetPipeEndAtJunction(p, jctIndex) == 2 ? TeeSign(flow) : -TeeSign(flow);
      continue;
    }
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    const CLegObject* leg = Leg(static_cast<std::int16_t>(std::abs(pipe.PipeInWhichLeg)));
    if (!leg) continue;
    flows.Flow[slot] = std::fabs(leg->FlowLeg);
    flows.Sign[slot] = TeeSign(jct.PipeIndexSigned(n)) * leg->GetPipeDirectionSign(p) * TeeSign(leg->FlowLeg);
  }
  const std::int16_t pattern = GetTeeFlowPattern(flows);
  const auto angle = static_cast<float>(tee->Angle);
  float k = 0.0f;
  switch (tee->TYType) {
    case 0: k = GetSharpTeeLossFactor(flows, pattern, jctIndex, pipeIndex, angle); break;
    case 1: k = GetRoundedTeeLossFactor(flows, pattern, jctIndex, pipeIndex, angle); break;
    case 2: k = GetAreaChangeTeeLossFactor(flows, pattern, jctIndex, pipeIndex, angle); break;
    case 3: k = GetSymmetricWyeLossFactor(flows, pattern, jctIndex, pipeIndex, angle); break;
    default: break;
  }
  if (k < 0.0f && (flows.Sign[0] == 0 || flows.Sign[1] == 0 || flows.Sign[2] == 0)) k = 0.0f;
  return k;
}

}  // namespace SOLVMOD
