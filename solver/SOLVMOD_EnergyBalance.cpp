// The energy balance of heat-transfer models: one energy iteration (temperatures along the legs,
// fluid properties, mixing at the junctions and the convergence test), the enthalpy balance at
// junctions, temperatures from enthalpies, the fluid-side convection coefficient of a pipe, the
// closed-loop heat check.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_JctTypeValues.h"

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/Chempak.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"

#include <cmath>
#include <vector>

namespace SOLVMOD {

// Recomputes temperatures for the current flows and judges whether they have settled.
// DoEnergyIteration drives a pass: leg temperatures first, then the pipe properties and flows that
// follow from them, then mixing at the junctions, then the comparison with the temperatures held
// at entry. Mixing sums the enthalpy carried in and turns the mean back into a temperature, by
// fixed-point updates on specific heat or by a property lookup or search, depending on the fluid
// type. Failures travel through the shared RunStatus while a usable number is still returned. The
// film coefficient and the closed-loop check stand apart from that pass.
float EnergyMaxAbsChange = 0.0f, EnergyMaxRelChange = 0.0f;
std::int16_t EnergyMaxAbsJct = 0, EnergyMaxRelJct = 0;

namespace {

enum : std::int16_t { kEnergyBranch = 1, kEnergyReservoir = 2, kEnergyAssignedPressure = 4, kEnergyDeadEnd = 11,
                      kEnergyHeatExchanger = 15, kEnergyJetPump = 18 };

// Makes no range check, so callers pass 1..NumJcts; the one index that comes from another list is
// tested before it gets here.
CJctCommon& EnergyJct(std::int16_t index) { return *GLOBAL::JctList[static_cast<std::size_t>(index)]; }
// Indices are 1-based, and anything outside the model gives null, which callers take as "no pipe
// here". PipeList keeps ownership; the pointer is only borrowed.
CPipe* EnergyPipe(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) {
    return nullptr;
  }
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

bool EnergyIsHeatTransferModel() {
  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  return mode == 2 || mode == 3;
}

std::int16_t EnergyUnitCode(std::int16_t fluidIndex) {
  return fluidIndex >= 1 && static_cast<std::size_t>(fluidIndex) < FluidTempUnitCodes.size()
             ? FluidTempUnitCodes[static_cast<std::size_t>(fluidIndex)]
             : std::int16_t{4};
}

// A fluid without an entry gets a reference of 0, so TemperatureFromEnthalpy then works from t = h
// / cp.
double EnergyFluidReference(const std::vector<float>& values, std::int16_t fluidIndex) {
  return fluidIndex >= 1 && static_cast<std::size_t>(fluidIndex) < values.size()
             ? values[static_cast<std::size_t>(fluidIndex)]
             : 0.0;
}

// The pipe of a leg at one of its end junctions and the end of that pipe touching it.
void LegPipeAtJct(const CLegObject& leg, std::int16_t jctIndex, bool atFirstJct, std::int16_t& pipe,
                  std::int16_t& end) {
  pipe = atFirstJct ? leg.PipeIndex(1) : leg.LastPipeIndex(false);
  end = GetPipeEndAtJunction(pipe, jctIndex);
  // Where the pipe does not report which end touches the junction, the leg's direction decides: a
  // leg starting here touches with end 1, a leg finishing here with end 2.
  if (end == 0) end = atFirstJct ? 1 : 2;
}

int EnergySign(double value) { return value > 0.0 ? 1 : (value < 0.0 ? -1 : 0); }

// Viscosity (lbm/ft-s), specific heat (Btu/lbm-R) and conductivity (Btu/hr-ft-R) of a pipe's fluid
// at a temperature (deg. R) and pressure (psia).
void FilmProperties(const CPipe& pipe, double temperature, double pressure, double& mu, double& cp, double& k) {
  // Zeros remain for a missing fluid or an unlisted type. CalcInternalConvectionCoef answers a
  // conductivity of 0 with -1, so the lack of data shows as "no coefficient" and not as a division
  // by zero.
  mu = cp = k = 0.0;
  CFluid* fluid = COMPDATA::SysProps.Fluid(pipe.FluidIndex);
  if (!fluid) return;
  switch (fluid->FluidType) {
    case 1:
    case 5: {
      // The fluid's own property data is read at a temperature in that fluid's unit, so the
      // Rankine value is converted first; each result is then scaled from the fluid's unit to the
      // base unit.
      const float t = ConvertRankineTo(temperature, EnergyUnitCode(pipe.FluidIndex));
      mu = fluid->GetViscosityValue(t, true) * Units::ViscosityToBaseFactor(fluid->ViscosityUnits);
      cp = fluid->GetSpecificHeatValue(t, true) * Units::SpecificHeatToBaseFactor(fluid->SpecificHeatUnits);
      k = fluid->GetThermalConductivityValue(t, true) * Units::ConductivityToBaseFactor(fluid->ThermalConductivityUnits);
      break;
    }
    case 2:
    case 3: {
      std::int16_t error = 0;
      const float index = pipe.FluidIndex;
      mu = Chempak::GetChempakProperty(6, pressure, temperature, 0, error, 0, 0, index);
      cp = Chempak::GetChempakProperty(5, pressure, temperature, 0, error, 0, 0, index);
      k = Chempak::GetChempakProperty(7, pressure, temperature, 0, error, 0, 0, index);
      break;
    }
    case 4:
      mu = FLUID::GetSteamProperty(1, 2, 13, pressure, temperature, -1, false, pipe.FluidIndex);
      cp = FLUID::GetSteamProperty(1, 2, 14, pressure, temperature, -1, false, pipe.FluidIndex);
      k = FLUID::GetSteamProperty(1, 2, 12, pressure, temperature, -1, false, pipe.FluidIndex);
      break;
    default: break;
  }
}

// One stream entering a junction: its mass flow and enthalpy.
struct EnergyStream {
  double flow = 0.0;
  double enthalpy = 0.0;
  double temperature = 0.0;
};

// The flow is a magnitude, so the caller must settle whether the stream enters the junction. A
// missing pipe yields a stream of zero flow, which adds nothing to a sum.
EnergyStream PipeEndStream(std::int16_t pipeIndex, std::int16_t end, double pressure) {
  EnergyStream s;
  const CPipe* pipe = EnergyPipe(pipeIndex);
  if (!pipe) return s;
  s.temperature = pipe->OutputPipeTemperature(end);
  s.flow = std::fabs(pipe->OutputFlowPipe);
  const float cp = GetFluidSpecificHeat(static_cast<float>(s.temperature), pressure, pipe->FluidIndex);
  s.enthalpy = GetFluidEnthalpy(cp, s.temperature, pressure, pipe->FluidIndex);
  return s;
}

}  // namespace

// Sets each mixing junction to the temperature of its flow-weighted mean enthalpy: 2 lbm/s at 100
// Btu/lbm with 1 lbm/s at 40 gives (200 + 40) / 3 = 80 Btu/lbm, which is then converted to a
// temperature. Junctions with fewer than two legs are left alone, and so are energy boundaries
// other than branches. It reads pipe end temperatures and FlowJct, so both must be up to date
// before the call.
void MixJunctionTemperatures() {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = EnergyJct(j);
    if (jct.NumLegsAtJct() <= 1) continue;
    const bool boundary = static_cast<std::size_t>(j) < IsEnergyBoundaryJct.size() &&
                          IsEnergyBoundaryJct[static_cast<std::size_t>(j)];
    if (boundary && jct.JctType != kEnergyBranch) continue;

    double enthalpySum = 0.0, flowSum = 0.0, lastTemperature = 0.0;
    int streams = 0;
    for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
      const CLegObject* leg = Leg(jct.LegsAtJct(i));
      if (!leg) continue;
      const std::int16_t signedLeg = jct.LegsAtJctSigned(i);
      // A negative entry marks a leg that starts here, a positive one a leg that ends here, so
      // equal signs mean inflow. Entry 7 with flow 2.5 enters, entry -7 with flow 2.5 leaves, and
      // entry -7 with flow -2.5 enters again. A leg with zero flow has sign 0 and never matches a
      // nonzero entry.
      if (EnergySign(signedLeg) != EnergySign(leg->FlowLeg)) continue;
      std::int16_t pipe = 0, end = 0;
      LegPipeAtJct(*leg, j, signedLeg < 0, pipe, end);
      const CPipe* p = EnergyPipe(pipe);
      if (!p) continue;
      const EnergyStream s = PipeEndStream(pipe, end, p->OutputPipePressureAverage(-1));
      enthalpySum += s.flow * s.enthalpy;
      flowSum += s.flow;
      lastTemperature = s.temperature;
      ++streams;
    }
    // Flow supplied from outside counts as one more stream, at the junction's boundary
    // temperature. A branch adds it only when FlowJct is positive, since a withdrawal carries the
    // mixed temperature away and does not alter it; a jet pump adds the magnitude whatever the
    // sign.
    if ((jct.JctType == kEnergyBranch && jct.FlowJct > 0.0) || jct.JctType == kEnergyJetPump) {
      const double t = static_cast<std::size_t>(j) < JctBoundaryTemperatures.size()
                           ? JctBoundaryTemperatures[static_cast<std::size_t>(j)]
                           : 0.0;
      const double p = jct.OutputPressureStag;
      const float cp = GetFluidSpecificHeat(static_cast<float>(t), p, jct.FluidIndex);
      const double m = std::fabs(jct.FlowJct);
      enthalpySum += m * GetFluidEnthalpy(cp, t, p, jct.FluidIndex);
      flowSum += m;
      lastTemperature = t;
      ++streams;
    }

    double t = jct.OutputTemperatureStag;
    if (flowSum == 0.0) {
      // A dead end without inflow keeps the temperature it already has.
      if (jct.JctType == kEnergyDeadEnd) continue;
      // Nothing flows in: every leg counts, whatever its direction.
      enthalpySum = flowSum = 0.0;
      double legFlow = 0.0;
      double firstTemperature = t;
      for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
        const CLegObject* leg = Leg(jct.LegsAtJct(i));
        if (!leg) continue;
        std::int16_t pipe = 0, end = 0;
        LegPipeAtJct(*leg, j, jct.LegsAtJctSigned(i) < 0, pipe, end);
        if (!EnergyPipe(pipe)) continue;
        const EnergyStream s = PipeEndStream(pipe, end, jct.OutputPressureStag);
        // If the first leg gives no pipe, the fallback stays at the junction's present
        // temperature, with which it was initialised.
        if (i == 1) firstTemperature = s.temperature;
        enthalpySum += s.flow * s.enthalpy;
        flowSum += s.flow;
        legFlow += std::fabs(leg->FlowLeg);
      }
      // The flowSum test also guards the division. With everything at rest there is no weighting
      // to apply, so the first leg's temperature stands in for the mean.
      t = legFlow == 0.0 || flowSum == 0.0
              ? firstTemperature
              : TemperatureFromEnthalpy(static_cast<float>(enthalpySum / flowSum), jct.OutputPressureStag, jct.FluidIndex);
    } else if (streams == 1) {
      // A single stream passes its temperature on unchanged, which spares the trip through
      // enthalpy and back with its rounding and iteration error.
      t = lastTemperature;
    } else {
      t = TemperatureFromEnthalpy(static_cast<float>(enthalpySum / flowSum), jct.OutputPressureStag, jct.FluidIndex);
    }
    jct.OutputTemperatureStag = ClampTemperature(t);
  }
}

// Inverts the enthalpy relation. For types 1 and 5 the specific heat depends on the unknown
// temperature, so t = tRef + (h - hRef) / cp is repeated until it settles. With tRef 530, hRef 0,
// a constant cp of 1 and h = 50, the first update gives 580 and the second confirms it. The other
// known types ask their property library; an unknown type or missing fluid returns 0.
float TemperatureFromEnthalpy(float enthalpy, double pressure, std::int16_t fluidIndex) {
  CFluid* fluid = COMPDATA::SysProps.Fluid(fluidIndex);
  if (!fluid) return 0.0f;
  switch (fluid->FluidType) {
    case 1:
    case 5: {
      const double tRef = EnergyFluidReference(FluidRefTemperatures, fluidIndex);
      const double hRef = EnergyFluidReference(FluidRefEnthalpies, fluidIndex);
      double t = tRef;
      for (int update = 1; update <= 500; ++update) {
        const float cp = GetFluidSpecificHeat(static_cast<float>(t), pressure, fluidIndex);
        if (!(cp > 0.0f)) return static_cast<float>(t);  // no specific heat: no temperature to find
        const double previous = t;
        t = tRef + (enthalpy - hRef) / cp;
        // The test is relative to t and so cannot be made at t = 0; the next line accepts two
        // zeros in a row instead.
        if (t != 0.0 && std::fabs(t - previous) / std::fabs(t) < 0.0001) return static_cast<float>(t);
        if (t == 0.0 && previous == 0.0) return 0.0f;
      }
      // After 500 updates the last estimate is still returned, and RunStatus alone tells the
      // caller that it did not settle.
      RunStatus = -6;
      return static_cast<float>(t);
    }
    case 2:
    case 3: return static_cast<float>(GetChempakPropertyFromState(1, 3, pressure, enthalpy));
    case 4: return static_cast<float>(FLUID::GetSteamProperty(1, 3, 2, pressure, enthalpy, -1, false, fluidIndex));
    default: return 0.0f;
  }
}

// Every route goes through temperature: code 1 as input is already one, any other input is first
// solved for the temperature that produces it. With output code 1 that temperature is the answer
// and no further property call is made.
double GetChempakPropertyFromState(std::int16_t outCode, std::int16_t inCode, double pressure, double value) {
  const double t = inCode == 1 ? value : SolveChempakTemperature(inCode, value, pressure);
  if (outCode == 1) return t;
  std::int16_t error = 0;
  return Chempak::GetChempakProperty(outCode, pressure, t, 0, error, 0, 0, 0.0f);
}

// Finds the temperature at which a property takes the given value, in two stages: step outward
// from a start until two temperatures enclose the value, then narrow down with quadratics through
// three points. Both stages rely on the property rising with temperature. Failure sets RunStatus
// to -16 and returns 100 while bracketing, or the last estimate after 1000 refinement rounds.
double SolveChempakTemperature(std::int16_t code, double value, double pressure) {
  if (pressure <= 0.0) pressure = 14.7;
  const double tolerance = COMPDATA::SysProps.InterpolationType == 2 ? 0.0001 : 0.00001;
  std::int16_t error = 0;
  auto property = [&](double t, std::int16_t& status) {
    status = 0;
    return Chempak::GetChempakProperty(code, pressure, t, 0, status, 0, 0, 0.0f);
  };

  // Start at the saturation temperature, or a fixed guess when it cannot be had.
  const bool user = Chempak::IsUserComponent(Chempak::ComponentData.Number);
  double start = Chempak::GetChempakProperty(1, pressure, user ? 1.0 : 0.0, -1, error, 0, 0, 0.0f);
  double y0 = 0.0;
  if (error == 4) {
    start = 560.0;
    y0 = property(start, error);
  } else if (error == 0) {
    y0 = Chempak::GetChempakProperty(code, pressure, start, -1, error, 0, 0, 0.0f);
  } else {
    start = 750.0;
    y0 = property(start, error);
  }

  double t1 = 0.0, t3 = 0.0, y1 = 0.0, y3 = 0.0;
  // The value lies above the start, so the bracket climbs in steps of 10 degrees. From 600 with a
  // property of 100 rising 5 per step, a target of 112 passes 610 (105) and 620 (110) and stops at
  // 630 (115), leaving 620 to 630 as the bracket.
  if (y0 < value) {
    t1 = start;
    y1 = y0;
    t3 = start + 10.0;
    y3 = property(t3, error);
    if (error != 0) {
      RunStatus = -16;
      return 100.0;
    }
    int moves = 0;
    while (value > y3) {
      if (++moves > 100000) {
        RunStatus = -16;
        return 100.0;
      }
      t1 = t3;
      y1 = y3;
      t3 += 10.0;
      y3 = property(t3, error);
      if (error != 0) {
        RunStatus = -16;
        return 100.0;
      }
    }
  } else {
    // The value is at or below the start's, so two lower points are probed, 10 and 35 degrees
    // down. If the target lies above the nearer one, the bracket is that point and the start;
    // otherwise it slides down 25 degrees at a time.
    t3 = start - 10.0;
    y3 = property(t3, error);
    t1 = t3 - 25.0;
    y1 = property(t1, error);
    if (value > y3) {
      t1 = t3;
      y1 = y3;
      t3 = start;
      y3 = y0;
    } else {
      bool atLowerLimit = false;
      int moves = 0;
      while (value <= y1 && !atLowerLimit) {
        if (++moves > 100000) {
          RunStatus = -16;
          return 100.0;
        }
        t3 = t1;
        y3 = y1;
        t1 -= 25.0;
        y1 = property(t1, error);
        if (error == 1) {
          // Below the data range: the bracket ends at the lowest temperature there is data for.
          std::int16_t limitError = 0;
          t1 = Chempak::GetChempakProperty(1, pressure, t1, 2, limitError, 0, 0, 0.0f);
          y1 = property(t1, error);
          // Ends the descent even if the value is still below y1, since there is no data further
          // down to widen the bracket with.
          atLowerLimit = true;
        }
        // Above the data range the search keeps coming down (the start may lie above it).
        if (error != 0 && error != 2) {
          RunStatus = -16;
          return 100.0;
        }
      }
    }
  }

  // Equal end values leave no slope to interpolate on and would make the linear formula below
  // divide by zero, so the midpoint is the answer.
  if (y1 == y3) return ClampTemperature((t1 + t3) / 2.0);
  double t2 = (t1 + t3) / 2.0;
  double y2 = property(t2, error);
  double t = t2, previous = t2;
  for (int round = 1; round <= 1000; ++round) {
    // Least-squares quadratic T(y) through the three points, evaluated at the value.
    std::vector<double> ys{0.0, y1, y2, y3}, ts{0.0, t1, t2, t3}, c;
    std::int32_t order = 2;
    if (!COMPDATA::FitPolynomialLeastSquares(ys, ts, 3, order, c)) {
      t = t1 + (value - y1) * (t3 - t1) / (y3 - y1);
    } else {
      // The coefficients run from the constant term upward: 400, 2 and 0.01 at a value of 10 give
      // 400 + 20 + 1 = 421.
      t = c[0];
      double power = 1.0;
      for (std::int32_t i = 1; i <= order; ++i) {
        power *= value;
        t += c[static_cast<std::size_t>(i)] * power;
      }
    }
    double y = property(t, error);
    bool converged = false;
    // The old middle point becomes the end on the far side of the new estimate, so the points
    // close in on it; the estimate itself becomes the middle further down.
    if (y < y2) {
      t3 = t2;
      y3 = y2;
    } else if (y > y2) {
      t1 = t2;
      y1 = y2;
    }
    if (y1 != y3) {
      // An estimate that lands on an end value would leave two of the three points with the same
      // property, which a quadratic cannot use, so the round falls back to bisection.
      if (y == y1 || y == y3) {
        t2 = (t1 + t3) / 2.0;
        y2 = property(t2, error);
        t = t2;
        y = y2;
      } else {
        t2 = t;
        y2 = y;
      }
    } else {
      converged = true;
    }
    // The quadratic may put its estimate outside the bracket. The two swaps restore order among
    // the points, each temperature moving together with its property value.
    if (t2 < t1) {
      std::swap(t1, t2);
      std::swap(y1, y2);
    }
    if (t2 > t3) {
      std::swap(t2, t3);
      std::swap(y2, y3);
    }
    const double miss = std::fabs(value - y);
    // The absolute limit of 0.01 serves targets at or near zero, where a relative miss means
    // nothing. The temperature must also have stopped moving, because a flat property can match
    // the value well before the temperature is settled.
    const bool valueClose = (value != 0.0 && miss / std::fabs(value) < tolerance) || miss < 0.01;
    const bool tempClose = t != 0.0 && std::fabs(t - previous) / std::fabs(t) < tolerance;
    if (converged || (valueClose && tempClose)) return ClampTemperature(t);
    previous = t;
  }
  RunStatus = -16;
  return ClampTemperature(t);
}

// Gives k / d times a Nusselt number: 3.66 in laminar flow, a * Re^b * Pr^n in turbulent flow, and
// a straight line between the two in transition. With limits of 2300 and 4000, a laminar
// coefficient of 13 and 200 at the turbulent limit, Re = 3150 is halfway and gives 106.5. A
// diameter or conductivity that is not positive returns -1.
float CalcInternalConvectionCoef(double re, double mu, double cp, double k, double d, double n, double b, double a) {
  const double laminarLimit = COMPDATA::SysProps.ReTransLam;
  const double turbulentLimit = COMPDATA::SysProps.ReTransTurb;
  if (d <= 0.0 || k <= 0.0) return -1.0f;
  auto turbulentAt = [&](double r) {
    // The 3600 turns viscosity from seconds to hours to match the conductivity, making the Prandtl
    // number dimensionless: cp 1, mu 0.0006 and k 0.35 give about 6.2.
    return a * std::pow(std::fabs(r), b) * std::pow(std::fabs(cp * mu / k * 3600.0), n) * k / d;
  };
  const double laminar = 3.66 * k / d;
  // The two flags overlap on purpose: both are true strictly between the limits, which is how the
  // transition range is recognised. A Reynolds number exactly at the lower of two distinct limits
  // is laminar, at the upper one turbulent.
  const bool hasTurbulent = re > laminarLimit;
  const bool hasLaminar = re < turbulentLimit;
  if (hasTurbulent && hasLaminar) {
    if (turbulentLimit == laminarLimit) return static_cast<float>(laminar);
    const double top = turbulentAt(turbulentLimit);
    return static_cast<float>(laminar + (top - laminar) * (re - laminarLimit) / (turbulentLimit - laminarLimit));
  }
  if (hasTurbulent) return static_cast<float>(turbulentAt(re));
  if (hasLaminar) return static_cast<float>(laminar);
  return -1.0f;
}

// Returns the inside film coefficient multiplied by the pipe's design factor, or -1 when there is
// no such pipe or its first resistance layer is not applied. A positive user coefficient wins over
// the correlation. Otherwise fluid properties are taken at the film temperature, which depends on
// the wall temperature and hence on the coefficient itself, so the two are iterated.
float CalcFluidConvectionCoefficient(std::int16_t pipeIndex, double flow, double bulkTemperature) {
  const CPipe* pipe = EnergyPipe(pipeIndex);
  if (!pipe) return -1.0f;
  const CHTResistance& layer = pipe->HTResistance(1);
  if (!layer.Applied) return -1.0f;
  const double factor = pipe->DesignFactorHeatTransfer;
  if (pipe->InternalConvectionCoefUser() > 0.0f) return static_cast<float>(pipe->InternalConvectionCoefUser() * factor);

  const double ambient = pipe->AmbientTemperatureDegR();
  const double pressure = pipe->OutputPipePressureAverage(-1);
  const double d = pipe->IDFeet(3);
  const double area = pipe->Area(3);
  double a = 0.023, b = 0.8, n = 0.35;
  if (layer.ConvectionCoeff == -1.0f) {
    // The Prandtl exponent is 0.4 when the fluid is heated and 0.3 when it is cooled. Within 5
    // degrees it slides linearly between them, so that it does not jump as the temperatures cross:
    // ambient 2.5 degrees above the fluid gives 0.375.
    if (ambient - bulkTemperature > 5.0) {
      n = 0.4;
    } else if (bulkTemperature - ambient > 5.0) {
      n = 0.3;
    } else {
      n = 0.35 + 0.05 * (ambient - bulkTemperature) / 5.0;
    }
  }
  auto coefficientAt = [&](double film) {
    double mu = 0.0, cp = 0.0, k = 0.0;
    FilmProperties(*pipe, film, pressure, mu, cp, k);
    const double re = area > 0.0 && mu > 0.0 ? std::fabs(flow) * d / (area * mu) : 0.0;
    return static_cast<double>(CalcInternalConvectionCoef(re, mu, cp, k, d, n, b, a));
  };
  // The first estimate uses ambient for the wall temperature. Without an outside coefficient there
  // is nothing to refine it with, and it stands.
  double h = coefficientAt(ClampTemperature(0.5 * (bulkTemperature + ambient)));
  const double ho = pipe->AmbientConvectionCoef();
  if (ho > 0.0) {
    for (int pass = 1; pass <= 501; ++pass) {
      const double previous = h;
      double wall = bulkTemperature;
      if (!(h == 0.0 && ho == 0.0)) {
        // Both forms are the same weighted mean, (h * bulk + ho * ambient) / (h + ho), arranged so
        // that the larger coefficient is the divisor. With h 300, ho 100, bulk 600 and ambient 500
        // the wall comes to 575.
        wall = h < ho ? (bulkTemperature * h / ho + ambient) / (h / ho + 1.0)
                      : (bulkTemperature + ho / h * ambient) / (1.0 + ho / h);
      }
      // Averaging with the previous value damps the swing between wall temperature and
      // coefficient.
      h = 0.5 * (coefficientAt(ClampTemperature(0.5 * (wall + bulkTemperature))) + previous);
      if (h != 0.0 && std::fabs(h - previous) / std::fabs(h) < 0.0005) break;
    }
  }
  return static_cast<float>(std::fabs(h) * factor);
}

// Returns false, after telling the user, when heat is put into a closed loop that has no means of
// giving it up; true means the run may go on. Models without heat transfer pass at once.
bool CheckClosedLoopHeatBalance() {
  if (!EnergyIsHeatTransferModel()) return true;
  // Pressure boundaries that do not balance energy hold the temperature themselves. Where the
  // flow-path checks found pressure boundaries that no flow reaches (closed loops), those decide;
  // otherwise a single one that balances energy leaves the heat nowhere to go.
  if (NumIsolatedPressures > 0) {
    for (std::int16_t k = 1; k <= NumIsolatedPressures && static_cast<std::size_t>(k) < IsolatedPressureJcts.size(); ++k) {
      const std::int16_t j = IsolatedPressureJcts[static_cast<std::size_t>(k)];
      if (j < 1 || j > GLOBAL::NumJcts) continue;
      const CJctCommon& jct = EnergyJct(j);
      if ((jct.JctType == kEnergyReservoir || jct.JctType == kEnergyAssignedPressure) &&
          !JctTypeValues::BalancesEnergy(jct)) {
        // One isolated boundary that holds its own temperature is enough to pass; the search for
        // heat sources is reached only if none does.
        return true;
      }
    }
  } else {
    int pressureBoundaries = 0;
    bool singleBalances = false;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      const CJctCommon& jct = EnergyJct(j);
      if (jct.JctType != kEnergyReservoir && jct.JctType != kEnergyAssignedPressure) continue;
      ++pressureBoundaries;
      // Overwritten at each boundary, but read only when the count is exactly 1, so it then
      // belongs to that single boundary.
      singleBalances = JctTypeValues::BalancesEnergy(jct);
    }
    if (pressureBoundaries != 1 || !singleBalances) return true;
  }

  bool applies = false, removes = false;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const std::int16_t model = GLOBAL::PipeList[static_cast<std::size_t>(p)]->HeatTransferModel;
    if (model == 2) removes = true;
    if (model == 3 || model == 4) applies = true;
  }
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = EnergyJct(j);
    const CJctHeatExch* hex = jct.JctType == kEnergyHeatExchanger ? jct.TypedSlot<CJctHeatExch>(kEnergyHeatExchanger) : nullptr;
    if (!hex) continue;
    if (hex->HexType != 0 && jct.SpecialConditionSolver != 2) removes = true;
    if (hex->HexType == 0) applies = true;
  }
  // One remover anywhere outweighs any number of applied heat rates; the check looks at whether
  // one exists, not at how much heat it takes.
  if (!applies || removes) return true;
  COMMON::Beep();
  COMMON::ShowMessage(std::string("Applied heat rates exist for pipe or heat exchangers in the model,") +
                          " however, no compensating convective pipes or heat exchangers exist." +
                          " In a closed loop model this will cause an unstable system that cannot be solved." +
                          " Please modify your model accordingly.",
                      16);
  return false;
}

// Performs one energy pass and reports through converged whether the junction temperatures have
// settled. The order matters: properties need the new leg temperatures, volume-balance flows need
// the new densities, and mixing needs the updated flows. If the leg temperatures fail, it returns
// with converged false, leaving the largest changes of the pass before in place and showing
// nothing.
void DoEnergyIteration(bool& converged, bool /*notRead*/, std::int32_t energyIter, std::int32_t flowPass) {
  std::vector<double> old(static_cast<std::size_t>(GLOBAL::NumJcts) + 1, 0.0);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) old[static_cast<std::size_t>(j)] = EnergyJct(j).OutputTemperatureStag;

  CalcLegTemperatures(true);
  if (RunStatus != 0) {
    converged = false;
    return;
  }
  SetPipeFluidProperties();
  UpdateVolumeBalanceFlows();
  // Fixed volumetric flows and rises of pumps follow the new densities.
  InitializePumpSolverVariables(false);
  MixJunctionTemperatures();

  bool absPassed = true, relPassed = true;
  EnergyMaxAbsChange = EnergyMaxRelChange = 0.0f;
  EnergyMaxAbsJct = EnergyMaxRelJct = 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = EnergyJct(j);
    const std::int16_t status = jct.ModelStatus;
    // Junctions with these statuses are neither tested nor shown as the largest change, though
    // they may have been mixed above.
    if (status == 1 || status == 3 || status == 4 || status == 5) continue;
    const double before = old[static_cast<std::size_t>(j)];
    const double change = std::fabs(jct.OutputTemperatureStag - before);
    // From 540 to 541.08 the change is 1.08 and the relative change 0.002. A previous temperature
    // of 0 cannot be a divisor, so the absolute change takes its place.
    const double relative = before != 0.0 ? change / std::fabs(before) : change;
    if (change > TempAbsTolerance) absPassed = false;
    if (relative > TempRelTolerance) relPassed = false;
    // The strict comparison keeps the first junction on a tie. What is stored is the junction's
    // number, not its place in the list.
    if (change > EnergyMaxAbsChange) {
      EnergyMaxAbsChange = static_cast<float>(change);
      EnergyMaxAbsJct = jct.Number();
    }
    if (relative > EnergyMaxRelChange) {
      EnergyMaxRelChange = static_cast<float>(relative);
      EnergyMaxRelJct = jct.Number();
    }
  }
  // The tolerance type picks absolute, relative, either or both; an unknown type never converges.
  switch (COMPDATA::SolutionControl.TempTolType) {
    case 0: converged = absPassed; break;
    case 1: converged = relPassed; break;
    case 2: converged = absPassed || relPassed; break;
    case 3: converged = absPassed && relPassed; break;
    default: converged = false; break;
  }
  ShowEnergyIteration(energyIter, flowPass, EnergyMaxAbsChange, EnergyMaxAbsJct, EnergyMaxRelChange, EnergyMaxRelJct);
}

}  // namespace SOLVMOD
