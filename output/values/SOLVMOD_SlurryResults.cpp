// Slurry pipe values worked out when the slurry table is filled: the Hazen-Williams coefficient
// of a pipe's head loss, the standard velocity and the velocity at the minimum gradient of the
// V50 heterogeneous-slurry model, and the settling velocity at the pipe's concentration.
#include "output/values/SOLVMOD_Results.h"

#include "common/COMMON.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "output/values/ResultsAccess.h"
#include "solver/SOLVMOD.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

constexpr double kSlurryFeetPerMeter = 3.28084;

// A zero or negative FluidIndex falls back to entry 1. An index past the end gives null, so
// callers must handle a pipe without a fluid.
const CFluid* SlurryResultsFluid(const CPipe& pipe) {
  const auto& fluids = COMPDATA::SysProps.Fluids;
  const std::int16_t index = pipe.FluidIndex > 0 ? pipe.FluidIndex : std::int16_t{1};
  if (static_cast<std::size_t>(index) >= fluids.size()) return nullptr;
  return fluids[static_cast<std::size_t>(index)].get();
}

// The shared iteration of the V50 model: the velocity (m/s) that the formula gives at the
// friction factor of the flow that velocity carries, repeated until it settles. The friction
// factor of the last pass is returned in lastFriction.
template <class VelocityOf>
double SlurryResultsIterate(std::int16_t pipeIndex, const CPipe& pipe, VelocityOf velocityOf, double& lastFriction) {
  const double flow = pipe.OutputFlowPipe;
  const double area = pipe.Area(3);
  // Mass flow over density and area gives ft/s, and the last division turns it into m/s, the unit
  // the whole iteration works in.
  const double mixture = flow / pipe.rho() / area / kSlurryFeetPerMeter;
  double working = flow;
  double previous = mixture;
  double velocity = mixture;
  lastFriction = 0.0;
  // The loop is capped at 1001 passes. If the velocity has not settled by then, the last value is
  // returned without any signal to the caller.
  for (std::int32_t pass = 1; pass <= 1001; ++pass) {
    lastFriction = GetPipeFrictionFactor(pipeIndex, working, -1, -1.0f);
    velocity = velocityOf(lastFriction);
    // Flow is scaled in proportion to velocity: with a mixture velocity of 2 m/s at flow 100, a
    // computed 3 m/s gives a working flow of 150. The sign of the flow cancels out here, so after
    // the first pass the friction factor is taken at a flow with the velocity's sign.
    working = mixture != 0.0 ? velocity / mixture * flow : 0.0;
    // The change is relative for a positive velocity and absolute otherwise, which avoids dividing
    // by zero. A step from 3.0002 to 3.0000 is about 0.00007 and ends the loop.
    const double change = velocity > 0.0 ? std::fabs((previous - velocity) / velocity) : std::fabs(previous - velocity);
    previous = velocity;
    if (!(change >= 0.0001)) break;  // settled (or no longer a number: nothing better will come)
  }
  return velocity;
}

// Whether the iterations apply: the V50 model of a flowing pipe.
bool SlurryResultsIterates(const CPipe& pipe) {
  // These tests keep zero out of the divisors and powers used by both velocity functions: flow,
  // density and area form the mixture velocity, while V50 and the diameter enter the formulas.
  return COMPDATA::SysProps.SlurryMethod != 0 && pipe.OutputFlowPipe != 0.0 && pipe.Slurry().SLROutput_V50 > 0.0f &&
         pipe.rho() > 0.0f && pipe.Area(3) > 0.0 && pipe.Slurry().IDMeters > 0.0f;
}

}  // namespace

// Solves V = 1.318 C R^0.63 S^0.54 for C, in feet and seconds. At 5 ft/s in a 1 ft pipe, R is
// 0.25, and with a slope of 0.01 C comes to about 109.
float GetPipeHazenWilliamsC(std::int16_t pipeIndex, double headLossFeet, double massFlow) {
  const CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
  if (!pipe || massFlow == 0.0) return 0.0f;
  // A slope of zero or less would divide by zero or give no real power, so it is reported as no
  // solution. Zero flow is tested earlier and gives plain 0 instead.
  if (headLossFeet <= 0.0) return static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNoSolution));
  const double area = pipe->Area(3);
  const double length = pipe->LengthTotalFeet();
  if (pipe->rho() <= 0.0f || area <= 0.0 || length <= 0.0) return 0.0f;
  const double velocity = massFlow / (pipe->rho() * area);
  const double radius = pipe->IDFeet(3) / 4.0;
  const double slope = headLossFeet / length;
  return static_cast<float>(velocity / (1.318 * std::pow(radius, 0.63) * std::pow(slope, 0.54)));
}

float GetSlurryStandardVelocity(std::int16_t pipeIndex) {
  CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
  if (!pipe || !SlurryResultsIterates(*pipe)) return 0.0f;
  const double d = pipe->Slurry().IDMeters;
  const double m = pipe->Slurry().SLROutput_M;
  const double v50m = std::pow(static_cast<double>(pipe->Slurry().SLROutput_V50), m);
  double f = 0.0;
  const double velocity = SlurryResultsIterate(
      pipeIndex, *pipe, [&](double friction) { return std::pow(0.22 * v50m * 2.0 * 9.81 * d / friction, 1.0 / (m + 2.0)); },
      f);
  // This is f V²/(2 g D) at the balance velocity with V eliminated, so it needs the friction
  // factor of the last pass. In the example above it is about 0.13.
  pipe->EditSlurry().SLROutput_JmStandard =
      static_cast<float>(std::pow(f / (19.62 * d), m / (m + 2.0)) * std::pow(0.22 * v50m, 2.0 / (m + 2.0)));
  return static_cast<float>(velocity * kSlurryFeetPerMeter);
}

float GetSlurryVelocityAtMinimumIm(std::int16_t pipeIndex) {
  CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
  if (!pipe || !SlurryResultsIterates(*pipe)) return 0.0f;
  const double d = pipe->Slurry().IDMeters;
  const double m = pipe->Slurry().SLROutput_M;
  const double v50 = pipe->Slurry().SLROutput_V50;
  // Holding f constant and setting the derivative of the gradient to zero gives V^(M+2) = 1 / (f
  // h). Everything that stays fixed between passes is gathered in h, so each pass only supplies a
  // new f.
  const double h = std::pow(v50, -m) / (9.81 * d * m * 0.22 * (pipe->Slurry().SLROutput_Sm - pipe->Slurry().SLROutput_Sf));
  double f = 0.0;
  const double velocity =
      SlurryResultsIterate(pipeIndex, *pipe, [&](double friction) { return std::pow(friction * h, -1.0 / (m + 2.0)); }, f);
  pipe->EditSlurry().SLROutput_ImMin = static_cast<float>(f * velocity * velocity / (19.62 * d) +
                                             0.22 * pipe->Slurry().SolidsDensityRatioFunction * std::pow(v50 / velocity, m));
  return static_cast<float>(velocity * kSlurryFeetPerMeter);
}

float GetSlurrySettlingVelocity(std::int16_t pipeIndex) {
  const CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
  const float notApplicable = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  if (!pipe || COMPDATA::SysProps.SlurryMethod == 0 || pipe->Slurry().SLROutput_Vsm50 <= 0.0f) return notApplicable;
  const CFluid* fluid = SlurryResultsFluid(*pipe);
  const double bed = fluid && fluid->BedCb > 0.0f ? fluid->BedCb : 0.6;
  const double c = (fluid ? fluid->SolidVolFraction : 0.0) / bed;
  const double d50 = pipe->Slurry().SLROutput_d50;
  const double ss = pipe->Slurry().SLROutput_Ss;
  double shape = 0.16 * std::pow(static_cast<double>(pipe->Slurry().IDMeters), 0.4) * std::pow(d50, -0.84) *
                 std::pow((ss - 1.0) / 1.65, -0.17);
  // This test must come before the clamp, because std::clamp lets a NaN through. A solids density
  // ratio below 1 gives one, as a negative base is raised to a fractional power.
  if (std::isnan(shape)) return notApplicable;
  shape = std::clamp(shape, 0.05, 0.66);
  double ratio = 0.0;
  // Both branches give a curve that peaks at 1 where the relative concentration c equals shape.
  // Here c^g is then 0.333, and 6.75 x (1 - x)² has its maximum of 1 at x = 1/3.
  if (shape <= 0.33) {
    const double g = std::log(0.333) / std::log(shape);
    const double cg = std::pow(c, g);
    ratio = 6.75 * cg * (1.0 - cg) * (1.0 - cg);
  } else {
    // The mirrored form for a peak at higher concentration: at c = shape, (1 - c)^g is 0.666, and
    // 6.75 x² (1 - x) also reaches 1 there.
    const double g = std::log(0.666) / std::log(1.0 - shape);
    ratio = 6.75 * std::pow(1.0 - c, 2.0 * g) * (1.0 - std::pow(1.0 - c, g));
  }
  return static_cast<float>(ratio * pipe->Slurry().SLROutput_Vsm50);
}

}  // namespace SOLVMOD
