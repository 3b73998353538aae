// Settling slurries in pipes: carrier friction, deposition velocities, the velocity at which half
// the solids are suspended and the excess gradient of the solids by the pipe's orientation, turned
// into an equivalent Darcy friction factor; and the check of the solids data before a run.
#include "solver/SOLVMOD.h"

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "solver/SOLVMOD_Access.h"

#include <cmath>

namespace SOLVMOD {

namespace {

// Works out a slurry pipe's pressure gradient in SI units and hands it back as a Darcy friction
// factor in the solver's foot-based units. The carrier's friction comes first, then the deposition
// and half-suspension velocities, then the solids' excess gradient weighted by the pipe's slope.
// The intermediate results are stored in the pipe's slurry outputs. A separate check reports
// missing solids data through messages and a false result.
constexpr double kSlurryG = 9.81;
// Twice kSlurryG; the two must be changed together.
constexpr double kSlurryTwoG = 19.62;
constexpr double kSlurryFeetPerMetre = 3.28084;

// A pipe whose fluid index is 0 or negative uses fluid 1.
CFluid* SlurryFluidOf(const CPipe& pipe) {
  return COMPDATA::SysProps.Fluid(pipe.FluidIndex > 0 ? pipe.FluidIndex : 1);
}

// Resets only the results of the friction calculation. Sm, Sf, Ss, the particle sizes and the drag
// values are its inputs and stay. The friction output becomes 1 to match the factor returned at
// negligible flow.
void ClearSlurryOutputs(CPipe& pipe) {
  pipe.EditSlurry().SLROutput_Vsm50 = pipe.EditSlurry().SLROutput_Vsm85 = pipe.EditSlurry().SLROutput_V50 = 0.0f;
  pipe.EditSlurry().SLROutput_if = pipe.EditSlurry().SLROutput_im = pipe.EditSlurry().SLROutput_jm = pipe.EditSlurry().SLROutput_imif_SmSf = 0.0f;
  pipe.EditSlurry().SLROutput_Rew = 0.0f;
  pipe.EditSlurry().SLROutput_fw = 1.0f;
}

// The comparison is exact, so even a slight tilt counts as sloping.
bool IsHorizontalSegment(float sine) { return sine == 0.0f; }
// The absolute value lets upward and downward segments both count as vertical.
bool IsVerticalSegment(float sine) { return CommonNumbers::AreValuesClose(std::fabs(sine), 1.0, 0.99999); }

// The term the pipe's inclination adds to the deposition Froude number.
double InclinationTerm(const CPipe& pipe) {
  const double length = pipe.LengthTotalFeet();
  const std::int16_t segments = pipe.NumLengthSegments();
  switch (pipe.PipeOrientation) {
    case 2: {
      // A single segment, or a pipe without length, uses the pipe's own angle, which also avoids
      // dividing by zero below.
      if (segments <= 1 || length <= 0.0) return PIPEMod::GetInclinationFactor(pipe.PipeAngle);
      double sum = 0.0;
      for (std::int16_t i = 1; i <= segments; ++i) {
        float angle = 0.0f, sine = 0.0f, cosine = 1.0f;
        pipe.GetPipeAngleValues(i, angle, sine, cosine);
        // Averages by length: segments of 30 and 70 feet in a 100 foot pipe weigh 0.3 and 0.7.
        sum += PIPEMod::GetInclinationFactor(angle) * pipe.LengthSegmentLengthFeet(i) / length;
      }
      return sum;
    }
    case 3: {
      // Takes the lowest factor among the sloping segments. Starting from 0 means the term is
      // never positive here: factors 0.1 and -0.2 give -0.2, while 0.1 alone gives 0.
      double smallest = 0.0;
      for (std::int16_t i = 1; i <= segments; ++i) {
        float angle = 0.0f, sine = 0.0f, cosine = 1.0f;
        pipe.GetPipeAngleValues(i, angle, sine, cosine);
        if (IsHorizontalSegment(sine) || IsVerticalSegment(sine)) continue;
        smallest = std::min(smallest, static_cast<double>(PIPEMod::GetInclinationFactor(angle)));
      }
      return smallest;
    }
    default: return 0.0;
  }
}

// Deposition velocity (m/s) of one particle size.
double DepositionVelocity(double size, double drag, double dm, double fw, double theta, double u, bool allowZeroSize) {
  double v = 0.0;
  // Lets a missing d85 give a velocity of 0; without the flag a zero size would fall through to
  // the coarse-particle formula.
  if (allowZeroSize && size <= 0.0) return 0.0;
  // The size is in millimetres and dm in metres, hence the 1000. With size 0.1, dm 0.2 and drag 1
  // the logarithm is about -3.3, so the velocity is about 1.01 times u when theta is 0. The guards
  // keep the logarithm's argument positive.
  if (size > 0.0 && size < 0.15 && drag > 0.0 && dm > 0.0) {
    v = (2.0 + 0.3 * std::log10(size / (1000.0 * dm * drag)) + theta) * u;
  } else {
    // At fw = 0.018 the power is 1 and the velocity is (1 + theta) times u. A zero fw drops the
    // friction part instead of dividing by it.
    v = ((fw > 0.0 ? std::pow(0.018 / fw, 0.13) : 0.0) + theta) * u;
  }
  // A strongly negative inclination term could push the sum below zero.
  return v < 0.0 ? 0.0 : v;
}

}  // namespace

float CalcPipeSettlingSlurry(std::int16_t pipeIndex, double massFlow) {
  if (pipeIndex < 1 || pipeIndex > GLOBAL::NumPipes) return 0.0f;
  CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)];
  const CFluid* fluid = SlurryFluidOf(pipe);
  const std::int16_t slurryMode = WORKMOD::GetSlurryModelMode();
  // Without solids the pipe is treated as an ordinary one. Returning here also guarantees a
  // positive solids fraction for the division by cv further down.
  if (slurryMode == 0 || !fluid || fluid->SolidVolFraction <= 0.0f) {
    return GetPipeFrictionFactor(pipeIndex, massFlow, 1, -1.0f);
  }
  // The flow's direction is dropped, so reversed flow gives the same friction factor.
  const double m = std::fabs(massFlow);
  if (m < 1e-13) {
    ClearSlurryOutputs(pipe);
    return 1.0f;
  }
  const double dm = pipe.Slurry().IDMeters;
  if (dm == 0.0) return 0.0f;
  const double rho = pipe.rho();
  const double area = pipe.Area(3);
  // Mass flow over density and area is in feet per second, then converted to metres. A flow of 100
  // at density 62.4 through 0.5 square feet gives 3.2 ft/s, or about 0.98 m/s.
  const double v = rho > 0.0 && area > 0.0 ? m / (rho * area) / kSlurryFeetPerMetre : 0.0;
  const double rhoF = fluid->DensityPureFluid;
  const double muF = fluid->ViscosityPureFluid;
  // Uses the pure carrier's density and viscosity, not the mixture's.
  const double reW = muF > 0.0 ? v * dm * rhoF / muF : 0.0;
  // Also catches the zero velocity set for a missing density or area. Past this point v is large
  // enough to divide by.
  if (std::fabs(v) < 1e-7) {
    ClearSlurryOutputs(pipe);
    return 1.0f;
  }

  // The carrier's own friction factor. The pipe's design factor multiplies the whole slurry
  // friction once, where the friction factor is asked for, so it is kept out of this one.
  double fw = 0.0;
  // For this roughness type the entered value is itself the friction factor.
  if (pipe.RoughnessTypeSelect(1) == 4) {
    fw = pipe.RoughnessSelect(1);
  } else if (slurryMode == 2) {
    const double designFactor = pipe.DesignFactor;
    // Dividing takes the design factor back out: 0.024 at a design factor of 1.2 gives 0.02.
    fw = designFactor > 0.0 ? GetPipeFrictionFactor(pipeIndex, massFlow, 1, static_cast<float>(reW)) / designFactor : 0.0;
  }
  // Carrier gradient as head per length, then as pascals per metre. With fw 0.02, v 2 and dm 0.2
  // it is 0.0204, or about 200 Pa/m at density 1000. Any later change to iF must recompute gF too.
  double iF = fw * v * v / (kSlurryTwoG * dm);
  double gF = iF * kSlurryG * rhoF;

  const double sm = pipe.Slurry().SLROutput_Sm, sf = pipe.Slurry().SLROutput_Sf, ss = pipe.Slurry().SLROutput_Ss;
  const double d50 = pipe.Slurry().SLROutput_d50, d85 = pipe.Slurry().SLROutput_d85;
  const double cv = fluid->SolidVolFraction;
  const std::int16_t method = COMPDATA::SysProps.SlurryMethod;
  double v50 = 0.0;
  if (method == 2) {
    v50 = fw > 0.0 ? fluid->w50 * std::sqrt(8.0 / fw) * pipe.Slurry().cosh60d50D : 0.0;
  } else if (method == 1 && ss > 1.0 && muF > 0.0) {
    const double muR = muF / 0.0010016;
    v50 = 3.93 * std::pow(d50, 0.35) * std::pow((ss - 1.0) / 1.65, 0.45) * std::pow(muR, -0.25);
  }

  const CSolids* solid = fluid->FluidSolid();
  const double theta = solid && fluid->VsmValue > 0.0f ? 0.0 : InclinationTerm(pipe);
  // With dm 0.2, an excess of 0.33 and cv 0.2 this is about 6.47, so u is about 2.54 m/s. A
  // negative excess gives u = 0 rather than a square root of a negative number.
  const double radicand = kSlurryTwoG * dm * (sm - sf) / cv;
  const double u = radicand > 0.0 ? std::sqrt(radicand) : 0.0;
  double vsm50 = 0.0, vsm85 = 0.0;
  if (!solid) {
    vsm50 = vsm85 = 0.0;
  } else if (fluid->VsmValue > 0.0f) {
    vsm50 = vsm85 = fluid->VsmValue;
  } else {
    vsm50 = DepositionVelocity(d50, pipe.Slurry().SLROutput_Cd50, dm, fw, theta, u, false);
    vsm85 = DepositionVelocity(d85, pipe.Slurry().SLROutput_Cd85, dm, fw, theta, u, true);
  }

  const double excess = sm - sf;
  double h = 0.0;
  // h is the solids' excess gradient for a horizontal pipe, which the switch below scales by
  // slope. Methods other than 0 build it on v50: at v = v50 and an excess of 0.33 it is 0.0726.
  // Method 0 builds it on the deposition velocity: at v = 0.55 times vsm50 and Mu_s = 0.4 it
  // equals the excess. Either way it shrinks as the flow speeds up when Mwac is positive or method
  // 0 is used.
  if (method != 0) {
    h = v50 > 0.0 ? 0.22 * excess * std::pow(v50 / v, pipe.Slurry().Mwac) : 0.0;
  } else {
    h = vsm50 > 0.0 ? excess * std::pow(0.55 * vsm50 / v, 0.25) * (fluid->Mu_s / 0.4) : 0.0;
  }
  const double length = pipe.LengthTotalFeet();
  const std::int16_t segments = pipe.NumLengthSegments();
  double deltaI = 0.0;
  switch (pipe.PipeOrientation) {
    case 0: deltaI = h; break;
    case 1:
      // A vertical pipe gets no deltaI. Fine particles instead raise the carrier friction by the
      // mixture's extra density, so an excess of 0.33 multiplies it by 1.33; coarser ones leave it
      // unchanged.
      if (d50 <= 0.15) {
        iF *= 1.0 + sm - sf;
        gF = iF * kSlurryG * rhoF;
      }
      break;
    case 2:
      if (segments <= 1 || length <= 0.0) {
        // The cosine reduces the horizontal value, so a 60 degree slope keeps half of h.
        deltaI = h * pipe.PipeCosineValue;
      } else {
        for (std::int16_t i = 1; i <= segments; ++i) {
          float angle = 0.0f, sine = 0.0f, cosine = 1.0f;
          pipe.GetPipeAngleValues(i, angle, sine, cosine);
          deltaI += h * cosine * pipe.LengthSegmentLengthFeet(i) / length;
        }
      }
      break;
    // Horizontal segments take h in full, sloping ones take it times their cosine, and vertical
    // ones only add to verticalLength. Each share is weighted by length.
    case 3: {
      double verticalLength = 0.0;
      for (std::int16_t i = 1; i <= segments && length > 0.0; ++i) {
        float angle = 0.0f, sine = 0.0f, cosine = 1.0f;
        pipe.GetPipeAngleValues(i, angle, sine, cosine);
        const double li = pipe.LengthSegmentLengthFeet(i);
        double w = 0.0;
        if (IsHorizontalSegment(sine)) {
          w = h;
        } else if (IsVerticalSegment(sine)) {
          verticalLength += li;
        } else {
          w = h * cosine;
        }
        deltaI += w * li / length;
      }
      if (verticalLength > 0.0 && d50 <= 0.15 && length > 0.0) {
        // Applies the fine-particle increase to the vertical share alone. With 40 of 100 feet
        // vertical and an excess of 0.33, iF grows by (60 + 40 * 1.33) / 100 = 1.132.
        iF = iF / length * (length - verticalLength + verticalLength * (1.0 + sm - sf));
        gF = iF * kSlurryG * rhoF;
      }
      break;
    }
    default: break;
  }
  // Total gradient in pascals per metre, carrier plus solids.
  const double g = gF + deltaI * kSlurryG * rhoF;

  pipe.EditSlurry().SLROutput_Vsm50 = static_cast<float>(vsm50);
  pipe.EditSlurry().SLROutput_Vsm85 = static_cast<float>(vsm85);
  pipe.EditSlurry().SLROutput_V50 = static_cast<float>(v50);
  pipe.EditSlurry().SLROutput_fw = static_cast<float>(fw);
  pipe.EditSlurry().SLROutput_if = static_cast<float>(iF);
  pipe.EditSlurry().SLROutput_im = static_cast<float>(iF + deltaI);
  // The ratios become 0 where their divisor is 0, as when the solids add no density.
  pipe.EditSlurry().SLROutput_jm = sm != 0.0 ? static_cast<float>((iF + deltaI) / sm) : 0.0f;
  pipe.EditSlurry().SLROutput_imif_SmSf = excess != 0.0 ? static_cast<float>(deltaI / excess) : 0.0f;
  pipe.EditSlurry().SLROutput_Rew = static_cast<float>(reW);

  const double dFeet = pipe.IDFeet(3);
  const double vFeet = kSlurryFeetPerMetre * v;
  // Tested after the outputs are stored, so they are filled even where the factor comes back as 0.
  if (length <= 0.0 || rho <= 0.0) return 0.0f;
  // Solves the Darcy equation for the factor. Gradient times length in metres gives pascals, the
  // small constant turns them into psi, and dividing by (1/12) squared gives pounds per square
  // foot. Diameter, length, density and velocity must therefore all be in feet here.
  const double f = 2.0 * (g * pipe.Slurry().LengthTotalMeters * 0.0001450377 / ((1.0 / 12.0) * (1.0 / 12.0))) * kGravityConstant *
                   dFeet / (length * rho * vFeet * vFeet);
  return static_cast<float>(f);
}

namespace {

// Whether the check reads any fluid's solids: the pipes' fluids under the settling slurry
// viscosity model where the properties vary (with the extended features), else the system's
// fluid where the system's model is that one.
bool FluidsHaveSolidsToCheck(const SysPropsData& sys) {
  return sys.PropertyVariation != 0 ? WORKMOD::EnableZavuzFeatures
                                    : sys.ViscosityModel && sys.ViscosityModel->ViscosityModel() == 5;
}

// The whole check: the solids of the fluids a slurry viscosity model uses, then those of the pumps
// that derate for slurry; false after the messages where any are missing.
[[gnu::noinline]] bool CheckSlurryDataInFull() {
  const SysPropsData& sys = COMPDATA::SysProps;
  const std::int16_t method = sys.SlurryMethod;
  // Returns 0 when the solids suffice for the chosen method, else a code that reason turns into
  // text. The null tests come first because the later ones read through the pointers.
  auto fluidCode = [&](const CFluid* fluid, bool constantProperties) -> int {
    if (!fluid || fluid->NumSolidsAdded <= 0) return 1;
    if (!(fluid->SolidMassFraction > 0.0f)) return 2;
    const CSolids* solid = fluid->FluidSolid();
    if (!solid) return 3;
    // Each method asks only for what it uses: Mu_s for 0, d50 for 1, and d50, d85 and VoVs for 2.
    switch (method) {
      case 0: return fluid->Mu_s > 0.0f ? 0 : 8;
      case 1: return solid->d50() > 0.0f ? 0 : 4;
      case 2:
        if (!(solid->d50() > 0.0f)) return 4;
        // With constant properties a missing d85 is accepted unless MExponent is below -0.5; with
        // varying properties it is required.
        if (!(solid->d85() > 0.0f) && (!constantProperties || solid->MExponent < -0.5f)) return 5;
        if (solid->VoVs == 0.0f) return 6;
        return 0;
      default: return 0;
    }
  };
  auto reason = [](int code) -> std::string {
    switch (code) {
      case 1:
      case 2: return "No solids were added to the fluid or the mass fraction is zero.";
      case 4: return "The value for d50 is zero.";
      case 5: return "The value for d85 is zero.";
      case 6: return "The value for the Shape Factor or Vo/Vs is zero.";
      case 8: return "The value for the Sliding Friction Coefficient is zero.";
      // Code 3, a fluid without a solid object, ends here.
      default: return "Solid property error.";
    }
  };
  auto dataMessage = [&](int code, bool variable) {
    COMMON::ShowMessage(std::string("The model is using the Wilson, Addie, Clift slurry method but there is inadequate "
                                    "information for the solids.") +
                            "\r\n\r\n" + reason(code) + "\r\n\r\n" +
                            (variable ? "Please change the Viscocity Model on the Viscocity tab in the System Properties "
                                        "window."
                                      : "Please change the Viscocity Model on the Slurry Data tab in the System "
                                        "Properties window."),
                        48);
  };
  auto densityBad = [](const CFluid* fluid) {
    // Equal densities are rejected as well.
    return fluid && fluid->NumSolidsAdded > 0 && fluid->DensityPureFluid >= fluid->DensitySolids;
  };
  auto densityMessage = [] {
    COMMON::ShowMessage(std::string("The density of the solids is less than the pure fluid density.") +
                            " Please check the solid and fluid specifications in the System Properties window.",
                        48);
  };

  bool result = true;
  if (FluidsHaveSolidsToCheck(sys)) {
    if (sys.PropertyVariation != 0) {
      // Stops at the first pipe that fails, so a large model shows one message instead of one per
      // pipe.
      for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
        CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
        if (pipe.ViscosityData().ViscosityModel() != 5) continue;
        const CFluid* fluid = SlurryFluidOf(pipe);
        const int code = fluidCode(fluid, false);
        if (code != 0) {
          dataMessage(code, true);
          return false;
        }
        if (densityBad(fluid)) {
          densityMessage();
          return false;
        }
      }
    } else {
      const CFluid* fluid = sys.Fluid(1);
      const int code = fluidCode(fluid, true);
      if (code != 0) {
        dataMessage(code, false);
        // Unlike the pipe loop, this carries on, so the density message can follow and the pumps
        // are still checked.
        result = false;
      }
      if (densityBad(fluid)) {
        densityMessage();
        result = false;
      }
    }
  }

  if (!WORKMOD::IsSlurryModelActive()) return result;
  std::string lines;
  bool warmanLast = false;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    const CJctPump* pump = jct.JctType == 17 ? jct.TypedSlot<CJctPump>(17) : nullptr;
    if (!pump) continue;
    // Passes over pumps that use neither kind of slurry derating.
    if (pump->MaxEfficiencyType != -1 && pump->SlurryDerateMethod != 1 && pump->SlurryDerateMethod != 2) continue;
    // The pump's fluid is the system's fluid 1, unless PropertyVariation is 1 and its first pipe
    // names another.
    std::int16_t index = 1;
    if (sys.PropertyVariation == 1) {
      const std::int16_t p = jct.PipeIndex(1);
      if (p >= 1 && p <= GLOBAL::NumPipes && GLOBAL::PipeList[static_cast<std::size_t>(p)]->FluidIndex > 0) {
        index = GLOBAL::PipeList[static_cast<std::size_t>(p)]->FluidIndex;
      }
    }
    const CFluid* fluid = sys.Fluid(index);
    const CSolids* solid = fluid ? fluid->FluidSolid() : nullptr;
    const std::string name = "\r\n" + jct.NumberAndName(false, 1, false);
    // Testing solid here is what lets the next branch read d50.
    if (!fluid || fluid->NumSolidsAdded <= 0 || !(fluid->SolidMassFraction > 0.0f) || !solid) {
      lines += name + " -- No solids in fluid";
    } else if (!(solid->d50() > 0.0f)) {
      lines += name + " -- No d50 particle size";
    }
    warmanLast = pump->MaxEfficiencyType == -1;
  }
  // With no pump at fault, the outcome of the fluid check stands.
  if (lines.empty()) return result;
  const std::string text =
      warmanLast ? std::string("The following pump are using the Warman pump derating method but there is inadequate "
                               "information for the solids.") +
                       "\r\nPlease change the Viscocity Correction option on the Optional tab of the Pump Specifications "
                       "window."
                 : std::string("The following pump are using pump de-rating but there is inadequate information for "
                               "the solids.") +
                       "\r\nPlease change the De-Rating Method option on the Slurry De-Rating tab of the Pump "
                       "Specifications window or update the solids information in System Properties.";
  COMMON::ShowMessage(text + "\r\n" + lines, 48);
  return false;
}

}  // namespace

// On false the user has already been shown the reason, so a caller need not add a message.
bool CheckSlurryData() {
  // Only the pumps and a fluid under the settling slurry viscosity model have solids data to
  // check: without either the check passes, and says nothing.
  if (ModelHasJunctionType(kPump)) return CheckSlurryDataInFull();
  return !FluidsHaveSolidsToCheck(COMPDATA::SysProps) || CheckSlurryDataInFull();
}

}  // namespace SOLVMOD
