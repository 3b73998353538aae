// Temperatures carried along the legs in the direction of flow: through pipes by their heat
// transfer model (section by section through the wall layers), through heat exchangers by their
// thermal configuration and through pumps by the part of their losses that heats the fluid.
#include "solver/SOLVMOD.h"

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace SOLVMOD {

namespace {

// These values are compared with JctType and also passed to TypedSlot, so each has to stay in step
// with the junction type codes used there.
enum : std::int16_t { kLegHeatExchanger = 15, kLegPump = 17 };

// Pipe numbers start at 1, so 0 and negative values count as "no pipe" and give null. The test
// against the list size covers a NumPipes that is larger than the list. The returned pointer does
// not own the pipe; PipeList does.
CPipe* LegTempPipe(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) {
    return nullptr;
  }
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// Same contract as LegTempPipe, for junctions: null for an index outside 1 to NumJcts, and no
// ownership passed on.
CJctCommon* LegTempJct(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) {
    return nullptr;
  }
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

// Accepts null, so the result of LegTempJct can go straight in; null comes back for a junction of
// another type as well.
CJctHeatExch* HexOf(CJctCommon* jct) {
  return jct && jct->JctType == kLegHeatExchanger ? jct->TypedSlot<CJctHeatExch>(kLegHeatExchanger) : nullptr;
}

// The change test of the temperature marches: relative when asked and the value is positive.
bool LegTempSettled(double value, double previous, bool relative, double tolerance) {
  // With tolerance 0.0001 a value of 500 settles relatively once it moves by less than 0.05, while
  // the absolute test demands less than 0.0001. Zero or negative values take the absolute test,
  // which also avoids dividing by zero.
  const double change = std::fabs(value - previous);
  return relative && value > 0.0 ? change / value < tolerance : change < tolerance;
}

// These are the types for which GetHeatExchangerEffectiveness has a relation; a new relation there
// has to be admitted here too, or the exchanger is passed through without heat.
bool IsEffectivenessType(std::int16_t type) { return (type >= 1 && type <= 6) || type == 9; }

}  // namespace

// Treats film, wall layers and outer film as resistances in series and finds the heat flux through
// them. Conductivity depends on the layer temperatures, which depend on the flux, so both are
// iterated. On entry, profile positions 2 to 5 serve as starting guesses; on return, 0 is the
// fluid, 1 to 5 the surfaces going outward and 6 the ambient. The result u is the overall
// conductance.
void CalcPipeWallProfile(std::int16_t pipeIndex, double massFlow, double fluidTemperature, double ambientTemperature,
                         std::array<double, 7>& profile, double& u) {
  // Set before the pipe is looked up, so that u is defined even when the function returns early.
  u = 1.0e10;
  CPipe* pipe = LegTempPipe(pipeIndex);
  if (!pipe) return;
  profile[0] = fluidTemperature;
  profile[6] = ambientTemperature;
  const double fh = pipe->DesignFactorHeatTransfer;
  const double radius = pipe->IDFeet(3) / 2.0;
  double hi = 0.0;
  // The inner film is evaluated once, outside the loop, because its arguments (flow and fluid
  // temperature) do not change between passes.
  if (pipe->HTResistance(pipe->HTResistanceOrder(1)).Applied) {
    hi = CalcFluidConvectionCoefficient(pipeIndex, std::fabs(massFlow), fluidTemperature);
  }
  double flux = 0.0;
  for (int pass = 1; pass <= 1001; ++pass) {
    if (pass > 1000) {
      // After 1000 passes without agreement the status goes to -9, and profile and u keep the
      // values of the last pass. Callers have to test RunStatus before using them.
      RunStatus = -9;
      return;
    }
    // Starts at zero in each pass, so a position that is not applied adds nothing to the sum.
    std::array<double, 7> r{};
    const CHTResistance& inner = pipe->HTResistance(pipe->HTResistanceOrder(1));
    if (inner.Applied && hi > 0.0 && inner.HTAreaRatio > 0.0f) r[1] = 1.0 / (hi * inner.HTAreaRatio);
    double g = 0.0;
    bool wallTerms = true;
    if (pipe->ResistanceGeometry() == 1) {
      g = 1.0;
    } else if (pipe->ResistanceGeometry() == 0) {
      g = 1.0;
    } else {
      // For a geometry other than 0 or 1, positions 2 to 6 stay at zero and the inner film is the
      // only resistance.
      wallTerms = false;
    }
    double outer = radius;
    if (wallTerms) {
      double previousSide = fluidTemperature;
      for (std::int16_t position = 2; position <= 5; ++position) {
        const std::int16_t slot = pipe->HTResistanceOrder(position);
        const CHTResistance& layer = pipe->HTResistance(slot);
        if (!layer.Applied) continue;
        // The thickness at index 1 wins when it is positive; otherwise index 0 is used.
        const double t = layer.ThicknessFeet(1) > 0.0f ? layer.ThicknessFeet(1) : layer.ThicknessFeet(0);
        // A position without a temperature yet (zero, or the -1 of an absent layer) borrows the
        // temperature of its inner face, so the first conductivity is taken there instead of at a
        // meaningless mean.
        const double outside = profile[static_cast<std::size_t>(position)] > 0.0 ? profile[static_cast<std::size_t>(position)]
                                                                                 : previousSide;
        const double k = pipe->WallConductivity(slot, static_cast<float>(0.5 * (previousSide + outside)));
        previousSide = outside;
        const double denominator = k * layer.HTAreaRatio * fh;
        // Written as a negated comparison so that NaN is skipped along with zero and negative
        // values. In the cylindrical case a skipped layer does not move the outer radius either.
        if (!(denominator > 0.0)) continue;
        if (pipe->ResistanceGeometry() == 1) {
          r[static_cast<std::size_t>(position)] = t / denominator;
        } else if (outer > 0.0) {
          const double next = outer + t;
          // Cylindrical layers are referred to the inside surface, which is why the inside radius
          // multiplies the logarithm. With radius 0.5 and t 0.05 the factor is 0.5 * ln(1.1) =
          // 0.0477, against 0.05 for a flat wall. The radius then grows, so layers must be taken
          // from the inside out.
          r[static_cast<std::size_t>(position)] = radius * std::log(next / outer) / denominator;
          outer = next;
        }
      }
      // The outer film acts on a larger area than the inside surface, so its resistance shrinks by
      // this ratio: 0.5 / 0.55 = 0.909. It needs the final outer radius and therefore follows the
      // layer loop.
      if (pipe->ResistanceGeometry() == 0 && outer > 0.0) g = radius / outer;
      const CHTResistance& outside = pipe->HTResistance(pipe->HTResistanceOrder(6));
      const double ho = pipe->AmbientConvectionCoef();
      if (outside.Applied && ho > 0.0 && outside.HTAreaRatio > 0.0f) r[6] = g / (ho * outside.HTAreaRatio * fh);
    }
    double sum = 0.0;
    for (std::size_t j = 1; j <= 6; ++j) sum += r[j];
    const double previousFlux = flux;
    // Flux is positive when heat enters the fluid. Without any resistance, u becomes so large that
    // the exponential in CalcPipeOutletTemperature vanishes for a flowing pipe and the fluid
    // reaches ambient.
    if (sum > 0.0) {
      u = 1.0 / sum;
      flux = (ambientTemperature - fluidTemperature) / sum;
    } else {
      u = 1.0e10;
      flux = 0.0;
    }
    // Each surface differs from the one inside it by flux times resistance. Fluid 600, ambient 500
    // and resistances 1, 3 and 1 (outer film) give flux -20 and surfaces at 580 and 520; the outer
    // film takes the last 20.
    double side = fluidTemperature;
    for (std::int16_t position = 1; position <= 5; ++position) {
      const CHTResistance& layer = pipe->HTResistance(pipe->HTResistanceOrder(position));
      if (!layer.Applied) {
        // The negative mark fails the positive test in the next pass, so an absent layer is not
        // mistaken for a surface temperature.
        profile[static_cast<std::size_t>(position)] = -1.0;
        continue;
      }
      side += flux * r[static_cast<std::size_t>(position)];
      profile[static_cast<std::size_t>(position)] = side;
    }
    // The zero test comes first because the flux is the divisor. A nonzero flux needs at least two
    // passes, so that the conductivities have been evaluated with a computed profile.
    if (flux == 0.0 || (pass > 1 && std::fabs(flux - previousFlux) / std::fabs(flux) < 0.0001)) return;
  }
}

// Marches from the flow inlet to the outlet, one section boundary at a time, and keeps the
// boundary temperatures in PipeWallHT as starting values for the next call. The inlet temperature
// must already be stored at the pipe's inlet end. The outlet is returned, not stored on the pipe;
// a missing pipe gives 0.
double CalcPipeOutletTemperature(std::int16_t pipeIndex) {
  CPipe* pipe = LegTempPipe(pipeIndex);
  if (!pipe) return 0.0;
  CPipeWallHT& wall = pipe->PipeWallHT();
  // At least one section must exist, since the length is divided by their number below.
  if (wall.NumSections() < 1) wall.CreateSections(1, false);
  const std::int16_t n = wall.NumSections();
  const double flow = pipe->OutputFlowPipe;
  const double m = std::fabs(flow);
  const bool forward = flow >= 0.0;
  // n sections have n + 1 boundaries, numbered 0 to n from end 1. With four sections, reverse flow
  // visits 4, 3, 2, 1, 0.
  const std::int16_t first = forward ? 0 : n;
  const std::int16_t step = forward ? 1 : -1;
  const double t0 = pipe->OutputPipeTemperature(forward ? 1 : 2);
  const double length = pipe->LengthTotalFeet();
  const double dx = length / n;
  const double perimeter = pipe->WettedPerimeter(3);
  const double pressure = pipe->OutputPipePressureAverage(-1);
  const double ambient = pipe->AmbientTemperatureDegR();
  const double fh = pipe->DesignFactorHeatTransfer;
  const bool relative = COMPDATA::SolutionControl.TempTolType != 0;

  // Every downstream boundary starts from its last value, shifted by the change at the inlet.
  const double shift = t0 - wall.TempProfile(0, first);
  // Has to follow the shift, which needs the old inlet value. If the inlet rises from 600 to 610,
  // a boundary last at 590 starts its iteration at 600.
  wall.SetTempProfile(0, first, t0);

  double previous = t0;
  if (pipe->HeatTransferModel == 2) {
    std::array<double, 7> profile{};
    // The stored layer temperatures of the inlet boundary are handed over as starting guesses for
    // its wall profile.
    for (std::int16_t layer = 0; layer <= 6; ++layer) profile[static_cast<std::size_t>(layer)] = wall.TempProfile(layer, first);
    double u = 0.0;
    CalcPipeWallProfile(pipeIndex, m, t0, ambient, profile, u);
    if (RunStatus != 0) return t0;
    for (std::int16_t layer = 0; layer <= 6; ++layer) wall.SetTempProfile(layer, first, profile[static_cast<std::size_t>(layer)]);
    // The two bounds end the march in either direction: k reaches n + 1 going forward and -1 going
    // backward.
    for (std::int16_t k = static_cast<std::int16_t>(first + step); k >= 0 && k <= n; k = static_cast<std::int16_t>(k + step)) {
      double tk = ClampTemperature(wall.TempProfile(0, k) + shift);
      for (std::int16_t layer = 1; layer <= 5; ++layer) {
        // The wall layers start from the neighbour just computed upstream, which is normally close
        // to the solution here.
        profile[static_cast<std::size_t>(layer)] = wall.TempProfile(layer, static_cast<std::int16_t>(k - step));
      }
      bool settled = false;
      for (int pass = 1; pass <= 1001 && !settled; ++pass) {
        if (pass > 1000) {
          RunStatus = -8;
          return tk;
        }
        const double before = tk;
        // Wall conductance and specific heat are both taken at the section's mean temperature,
        // which depends on the unknown outlet tk; hence the iteration.
        const double mean = LogMeanTemperature(previous, tk, ambient);
        CalcPipeWallProfile(pipeIndex, m, mean, ambient, profile, u);
        if (RunStatus != 0) return tk;
        const double cp = GetFluidSpecificHeat(static_cast<float>(mean), pressure, pipe->FluidIndex);
        // Without flow or a usable specific heat the exponent cannot be formed, so the temperature
        // is carried on unchanged.
        if (m == 0.0 || !(cp > 0.0)) {
          tk = previous;
        } else {
          // Exponential approach to ambient over one section. With ambient 500, inlet 600 and an
          // exponent of -1 the outlet is 500 + 100 * 0.368 = 536.8; it cannot pass ambient for a
          // positive u.
          tk = ambient - (ambient - previous) * std::exp(-u * perimeter * dx / (3600.0 * m * cp));
        }
        tk = ClampTemperature(tk);
        settled = LegTempSettled(tk, before, relative, 0.0001);
      }
      // The wall calculation left the section mean in position 0, so the boundary's own
      // temperature replaces it before storing. Positions 1 to 5 still belong to the mean.
      profile[0] = tk;
      profile[6] = ambient;
      for (std::int16_t layer = 0; layer <= 6; ++layer) wall.SetTempProfile(layer, k, profile[static_cast<std::size_t>(layer)]);
      previous = tk;
    }
    return previous;
  }

  // Constant heat flux (model 3) or constant heat rate (model 4).
  for (std::int16_t k = static_cast<std::int16_t>(first + step); k >= 0 && k <= n; k = static_cast<std::int16_t>(k + step)) {
    double tk = ClampTemperature(wall.TempProfile(0, k) + shift);
    bool settled = false;
    for (int pass = 1; pass <= 1001 && !settled; ++pass) {
      if (pass > 1000) {
        RunStatus = -8;
        return tk;
      }
      const double before = tk;
      // The heat given to a section is fixed here, so specific heat is the one quantity that
      // changes between passes.
      const double cp = GetFluidSpecificHeat(static_cast<float>(0.5 * (previous + tk)), pressure, pipe->FluidIndex);
      if (m == 0.0 || !(cp > 0.0) || length <= 0.0) {
        tk = previous;
      } else if (pipe->HeatTransferModel == 3) {
        // Flux acts on the wetted area of the section, dx times perimeter.
        tk = previous + pipe->PipeHeatFlux() * fh * (dx * perimeter / m) / cp;
      } else {
        // The rate is for the whole pipe and each section receives its share of the length. Rate
        // 100, four equal sections, flow 5, specific heat 1 and factor 1 give 5 degrees per
        // section, 20 in total.
        tk = previous + pipe->PipeHeatRate() * fh * (dx / length / m) / cp;
      }
      tk = ClampTemperature(tk);
      settled = LegTempSettled(tk, before, relative, 0.0001);
    }
    wall.SetTempProfile(0, k, tk);
    previous = tk;
  }
  return previous;
}

// Returns the ratio of heat exchanged to the most that could be exchanged, from the relation for
// the given type. The caller's stream is c1 and the other one c2; cMin and cMax are handed back
// because the caller multiplies the result by cMin. Unknown types, and two streams without
// capacity, give 0.
float GetHeatExchangerEffectiveness(std::int16_t type, double ntu, double c1, double c2, double& cMax, double& cMin) {
  cMin = std::min(c1, c2);
  cMax = std::max(c1, c2);
  if (!(cMax > 0.0)) return 0.0f;
  const double cr = cMin / cMax;
  double e = 0.0;
  auto shellAndTube = [&](double shellNtu) {
    const double root = std::sqrt(1.0 + cr * cr);
    // At zero NTU x would be 1 and the return expression would divide by zero, so callers use this
    // only for a positive NTU.
    const double x = std::exp(-shellNtu * root);
    return 2.0 / (1.0 + cr + root * (1.0 + x) / (1.0 - x));
  };
  switch (type) {
    // Streams in parallel: at ntu 1 and cr 1 this gives (1 - exp(-2)) / 2 = 0.432, where the
    // opposed arrangement of type 2 reaches 0.5.
    case 1: e = (1.0 - std::exp(-ntu * (1.0 + cr))) / (1.0 + cr); break;
    case 2:
      if (std::fabs(1.0 - cr) < 1.0e-9) {
        e = ntu / (1.0 + ntu);  // the limit of the relation as both streams become equal
      } else {
        const double x = std::exp(-ntu * (1.0 - cr));
        e = (1.0 - x) / (1.0 - cr * x);
      }
      break;
    case 3:
      // A ratio of zero has its own form because the general one divides by cr.
      e = cr > 0.0 ? 1.0 - std::exp((1.0 / cr) * std::pow(ntu, 0.22) * (std::exp(-cr * std::pow(ntu, 0.78)) - 1.0))
                   : 1.0 - std::exp(-ntu);
      break;
    case 4:
    case 5: {
      // Types 4 and 5 differ in which stream is mixed. The relation then depends on whether that
      // stream has the larger or the smaller capacity; when both are equal the two forms agree, so
      // the order of the tests does not matter.
      const double mixed = type == 4 ? c1 : c2;
      if (cr == 0.0) {
        e = 1.0 - std::exp(-ntu);
      } else if (mixed >= cMax) {
        e = (1.0 / cr) * (1.0 - std::exp(-cr * (1.0 - std::exp(-ntu))));
      } else {
        e = 1.0 - std::exp(-(1.0 / cr) * (1.0 - std::exp(-cr * ntu)));
      }
      break;
    }
    case 6: e = ntu > 0.0 ? shellAndTube(ntu) : 0.0; break;
    case 9: {
      // Two shells in series, each with half the exchanger's NTU.
      const double e1 = ntu > 0.0 ? shellAndTube(ntu / 2.0) : 0.0;
      // The next step divides by 1 - e1, so a shell that already reaches full effectiveness ends
      // the case here.
      if (e1 >= 1.0) {
        e = 1.0;
        break;
      }
      const double z = (1.0 - e1 * cr) / (1.0 - e1);
      e = std::fabs(z * z - cr) > 0.0 ? (z * z - 1.0) / (z * z - cr) : 0.0;
      break;
    }
    default: e = 0.0; break;
  }
  return static_cast<float>(e);
}

// With a positive jctIndex one exchanger is computed from the caller's flow and inlet temperature.
// Otherwise all exchangers are processed with flow and temperature read from their pipes, and the
// result is kept in HeatRateSolver alone, since outletTemperature is not written.
void CalcHeatExchangerOutletTemp(std::int16_t jctIndex, double flow, double& inletTemperature, double& outletTemperature) {
  const std::int16_t firstJct = jctIndex > 0 ? jctIndex : std::int16_t{1};
  const std::int16_t lastJct = jctIndex > 0 ? jctIndex : GLOBAL::NumJcts;
  const double tolerance = std::min(0.0001, static_cast<double>(TempRelTolerance));
  const std::int16_t tolType = COMPDATA::SolutionControl.TempTolType;
  for (std::int16_t j = firstJct; j <= lastJct; ++j) {
    CJctCommon* jct = LegTempJct(j);
    CJctHeatExch* hex = HexOf(jct);
    if (!hex) continue;
    const CPipe* inlet = LegTempPipe(jct->PipeIndex(1));
    const CPipe* outlet = LegTempPipe(jct->PipeIndex(2));
    double m = flow;
    double tIn = inletTemperature;
    if (jctIndex <= 0) {
      m = inlet ? inlet->OutputFlowPipe : 0.0;
      const CPipe* from = m >= 0.0 ? inlet : outlet;
      const std::int16_t fromIndex = m >= 0.0 ? jct->PipeIndex(1) : jct->PipeIndex(2);
      const std::int16_t end = GetPipeEndAtJunction(fromIndex, j);
      // The temperature comes from the pipe that feeds the exchanger, at the end touching it. If
      // that end is not found, end 2 of the first pipe is used for forward flow and end 1 of the
      // second for reverse.
      tIn = from ? from->OutputPipeTemperature(end != 0 ? end : (m >= 0.0 ? 2 : 1)) : 0.0;
    }
    double tOut = tIn;
    if (jctIndex > 0) outletTemperature = tIn;
    const CPipe* downstream = m >= 0.0 ? outlet : inlet;
    // CalcLegTemperatures sets a pipe with model 1 to ambient whatever enters it, so the exchanger
    // has no effect on it and the inlet temperature is passed through.
    if (downstream && downstream->HeatTransferModel == 1) continue;
    const double pressure = inlet ? inlet->OutputPressureStag(2) : 14.7;
    const double fh = hex->DesignFactorHeatTransfer;
    const double am = std::fabs(m);
    // No flow would also mean dividing by zero below. The earlier HeatRateSolver is left as it is.
    if (jct->SpecialConditionSolver == 2 || am == 0.0) {
      if (jctIndex > 0) outletTemperature = tIn;
      continue;
    }
    const std::int16_t type = hex->HexType;
    auto cpAt = [&](double t) {
      return static_cast<double>(GetFluidSpecificHeat(static_cast<float>(t), pressure, jct->FluidIndex));
    };
    auto settled = [&](double value, double before) {
      return tolType == 1 && value != 0.0 ? std::fabs(value - before) / std::fabs(value) < tolerance
                                          : std::fabs(value - before) < tolerance;
    };
    double cp = cpAt(tIn);
    double q = 0.0;
    // Separates the types that yield a heat rate, whose outlet is solved from q further down, from
    // those that give the outlet temperature, whose heat is worked out afterwards.
    bool heatFixed = false;
    switch (type) {
      case 0:
        q = hex->HexHeatRate * fh;
        heatFixed = true;
        break;
      case 7:
      case 8: tOut = hex->DischargeTemperatureR; break;
      case 10: tOut = tIn + hex->TemperatureRiseR * fh; break;
      case 11:
        q = hex->EnthalpyRise * am * fh;
        heatFixed = true;
        break;
      case 12: {
        double x = am;
        // Flow type 0 reads the curve against volume flow, mass flow over density; other values
        // use mass flow directly. No inlet pipe or density gives x = 0.
        if (hex->HeatRateFlowType == 0) x = inlet && inlet->rho() > 0.0f ? am / inlet->rho() : 0.0;
        double value = 0.0;
        if (hex->HeatRateCurveFitType == 2) {
          const std::int16_t set = COMPDATA::RawDataManager().GetDataSetIndex(hex->HeatRateRawDataFileName);
          // Set numbers start at 1. If the data set is not found the value stays 0 and the
          // exchanger adds no heat.
          if (CRawDataSet* data = set >= 1 ? COMPDATA::RawDataManager().RawDataSet(set) : nullptr) {
            std::int16_t hint = 1;
            bool extrapolated = false;
            value = data->GetInterpolatedValueSolverUnits(static_cast<float>(x), 1, true, hint, extrapolated);
          }
        } else {
          double power = 1.0;
          // Polynomial in x with at most five constants. Constants 10, 2 and 0.5 at x = 4 give 10
          // + 8 + 8 = 26.
          for (std::int16_t i = 0; i < hex->NumHeatRateCurveFitConsts && i <= 4; ++i) {
            value += hex->HeatRateCurveFitConstantSolver(i) * power;
            power *= x;
          }
        }
        q = value * fh;
        heatFixed = true;
        break;
      }
      default:
        if (IsEffectivenessType(type)) {
          heatFixed = true;
          bool done = false;
          // The outlet temperature changes the specific heat, which changes capacity, NTU and
          // effectiveness, so all of them are renewed in each pass.
          for (int pass = 1; pass <= 501 && !done; ++pass) {
            const double before = tOut;
            cp = cpAt(0.5 * (tIn + tOut));
            const double c1 = am * cp;
            const double cMinGuess = std::min(c1, hex->HexCSecond);
            q = 0.0;
            if (cMinGuess > 0.0) {
              const double ntu = (hex->HexU / 3600.0) * hex->HexArea / cMinGuess;
              double cMax = 0.0, cMin = 0.0;
              const double e = GetHeatExchangerEffectiveness(type, ntu, c1, hex->HexCSecond, cMax, cMin);
              // Positive when the second stream is hotter. Effectiveness 0.5, cMin 10 and inlets
              // of 600 and 500 give q = 500 with factor 1; a capacity c1 of 20 then heats the
              // fluid to 525. For linked exchangers SetLinkedHeatExchangerData must have supplied
              // HexCSecond and HexInletTemp.
              q = e * cMin * (hex->HexInletTemp - tIn) * fh;
            }
            tOut = c1 > 0.0 ? ClampTemperature(tIn + q / c1) : tIn;
            done = settled(tOut, before);
          }
        }
        break;
    }
    if (heatFixed) {
      bool done = false;
      int pass = 0;
      // Types with a given heat rate need a first estimate; the effectiveness types arrive with
      // tOut from their own loop.
      if (type == 0 || type == 11 || type == 12) tOut = cp > 0.0 ? tIn + q / (am * cp) : tIn;
      // Solves the energy balance with q held fixed, because the specific heat is taken at the
      // mean of inlet and outlet. Failing to settle sets the status to -7.
      while (!done && pass <= 500) {
        ++pass;
        const double before = tOut;
        cp = cpAt(0.5 * (tIn + tOut));
        tOut = cp > 0.0 ? ClampTemperature(tIn + q / (am * cp)) : tIn;
        done = settled(tOut, before);
      }
      if (!done) RunStatus = -7;
      hex->HeatRateSolver = static_cast<float>(q);
    } else {
      tOut = ClampTemperature(tOut);
      // The heat the fixed outlet temperature or rise takes up, for the results.
      hex->HeatRateSolver = static_cast<float>(am * cpAt(0.5 * (tIn + tOut)) * (tOut - tIn));
    }
    if (jctIndex > 0) outletTemperature = tOut;
  }
}

// Turns a share of the pump's power or losses, or a fixed heat rate, into a temperature rise q /
// (m * cp). The outlet is first set equal to the inlet, so every early return means "no heating".
void CalcPumpOutletTemperature(std::int16_t jctIndex, double massFlow, double inletTemperature, double& outletTemperature,
                               bool running) {
  outletTemperature = inletTemperature;
  CJctCommon* jct = LegTempJct(jctIndex);
  CJctPump* pump = jct && jct->JctType == kLegPump ? jct->TypedSlot<CJctPump>(kLegPump) : nullptr;
  const double m = std::fabs(massFlow);
  // Zero flow would divide by zero below. A zero percentage switches off all the types, the fixed
  // rate included.
  if (!pump || m == 0.0 || pump->ThermalPercentage == 0.0f) return;
  const double share = pump->ThermalPercentage / 100.0;
  double q = 0.0;
  switch (pump->ThermalEffType) {
    case 0: q = GetPumpFluidPower(jctIndex, false) * share; break;
    case 1: {
      double efficiency = 100.0;
      double corrected = 1.0;
      if (pump->CurrentConfig < 1) {
        // Without specified units no nominal efficiency is known; it stays at 100, and the test
        // below then returns without heating.
        if (CommonStrings::IsTextSpecified(pump->NominalEfficiencyUnits)) efficiency = pump->NominalEfficiencyDecimal * 100.0;
        corrected = efficiency / 100.0 * pump->PumpCE;
      } else {
        // The working curve holds the speed, impeller and viscosity corrections, the efficiency
        // factor included.
        GetPumpHeadRise(jctIndex, m, true, false, GetPumpSpeedRatio(jctIndex), false);
        // This efficiency already contains the corrections, so PumpCE is not applied again as it
        // is in the nominal case.
        efficiency = pump->GetPumpEfficiency(m) * 100.0;
        corrected = efficiency / 100.0;
      }
      if (efficiency == 100.0 || !(corrected > 0.0)) return;
      // Losses are shaft power minus fluid power. At efficiency 0.8 and fluid power 100 they are
      // 0.2 * 100 / 0.8 = 25, and a 50 percent share heats the fluid with 12.5.
      q = (1.0 - corrected) * GetPumpFluidPower(jctIndex, false) / corrected * share;
      break;
    }
    case 2: q = pump->HeatRateFixed; break;
    default: return;
  }
  (void)running;
  const CPipe* inlet = LegTempPipe(jct->PipeIndex(1));
  const double pressure = inlet ? inlet->OutputPipePressureAverage(-1) : 14.7;
  double t = inletTemperature;
  for (int pass = 1; pass <= 1001; ++pass) {
    const double previous = t;
    const double cp = GetFluidSpecificHeat(static_cast<float>(0.5 * (inletTemperature + t)), pressure, jct->FluidIndex);
    if (!(cp > 0.0)) break;
    t = ClampTemperature(inletTemperature + q / (m * cp));
    const double change = t - previous;
    if ((t != 0.0 ? change / t : change) < 0.0001) break;
  }
  outletTemperature = t;
}

// Gives each linked exchanger the flow, inlet temperature and specific heat of its partner as its
// second stream. The values are a snapshot of the partner's pipes, so this has to be repeated
// whenever those temperatures change.
void SetLinkedHeatExchangerData() {
  int exchangers = 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) exchangers += HexOf(LegTempJct(j)) ? 1 : 0;
  // A link needs a partner, so a single exchanger ends the work here.
  if (exchangers <= 1) return;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon* jct = LegTempJct(j);
    CJctHeatExch* hex = HexOf(jct);
    if (!hex || hex->LinkThermalToHexNumber() <= 0 || jct->SpecialConditionSolver != 0) continue;
    // The partner is looked up by number once and its index kept; a value below 1 means not yet
    // resolved.
    if (hex->LinkThermalToHexIndex() < 1) hex->SetLinkThermalToHexIndex(WORKMOD::GetJctIndex(hex->LinkThermalToHexNumber()));
    CJctCommon* linked = LegTempJct(hex->LinkThermalToHexIndex());
    if (!linked || linked->SpecialConditionSolver != 0) continue;
    const CPipe* in = LegTempPipe(linked->PipeIndex(1));
    const CPipe* out = LegTempPipe(linked->PipeIndex(2));
    if (!in) continue;
    hex->SecondFlowRateSolver = static_cast<float>(in->OutputFlowPipe);
    hex->SecondInletTempSolver = static_cast<float>(in->OutputPipeTemperature(2));
    // Without an outlet pipe the inlet temperature stands in, and the specific heat is then taken
    // at the inlet.
    const double outletT = out ? out->OutputPipeTemperature(1) : in->OutputPipeTemperature(2);
    hex->SecondSpecificHeatSolver = GetFluidSpecificHeat(static_cast<float>(0.5 * (hex->SecondInletTempSolver + outletT)),
                                                         in->OutputPressureStag(2), in->FluidIndex);
    hex->HexCSecond = static_cast<double>(hex->SecondFlowRateSolver) * hex->SecondSpecificHeatSolver;
    hex->HexInletTemp = hex->SecondInletTempSolver;
  }
}

// Walks each leg in the direction of flow, handing every pipe's outlet to the next pipe after the
// heat of the exchanger or pump between them. Results go to the pipe ends and to the junctions
// inside the leg.
void CalcLegTemperatures(bool running) {
  SetLinkedHeatExchangerData();
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    const CLegObject& leg = *Leg(l);
    const std::int16_t count = leg.NumPipes();
    if (count < 1) continue;
    const bool forward = leg.FlowLeg >= 0.0;
    double previousOutlet = 0.0;
    for (std::int16_t w = 1; w <= count; ++w) {
      // With reverse flow the leg is read from its far end: for three pipes the positions are 3,
      // 2, 1.
      const std::int16_t position = forward ? w : static_cast<std::int16_t>(count - w + 1);
      const std::int16_t signedPipe = leg.PipeIndexSigned(position);
      const std::int16_t p = static_cast<std::int16_t>(signedPipe < 0 ? -signedPipe : signedPipe);
      CPipe* pipe = LegTempPipe(p);
      if (!pipe) continue;
      // The sign of the pipe index tells how the pipe lies in the leg. A negative index in a leg
      // with reverse flow is reversed twice, so it is again walked from end 1 to end 2.
      const bool alongWalk = (signedPipe > 0) == forward;
      const std::int16_t inletEnd = alongWalk ? 1 : 2;
      const std::int16_t outletEnd = alongWalk ? 2 : 1;
      const std::int16_t inletJct = inletEnd == 1 ? pipe->UpstreamJctIndex : pipe->DownstreamJctIndex;
      const std::int16_t outletJct = outletEnd == 1 ? pipe->UpstreamJctIndex : pipe->DownstreamJctIndex;
      double inletT = 0.0;
      if (pipe->HeatTransferModel == 1) {
        inletT = pipe->AmbientTemperatureDegR();
      } else {
        double tUp = 0.0;
        if (w == 1) {
          const CJctCommon* jct = LegTempJct(inletJct);
          // The first pipe has no predecessor in the leg and takes the temperature of its inlet
          // junction, or its own stored value if there is no such junction.
          tUp = jct ? jct->OutputTemperatureStag : pipe->OutputPipeTemperature(inletEnd);
        } else {
          tUp = previousOutlet;
        }
        inletT = tUp;
        const CJctCommon* jct = LegTempJct(inletJct);
        if (jct && jct->JctType == kLegHeatExchanger) {
          double tIn = tUp, tOut = tUp;
          CalcHeatExchangerOutletTemp(inletJct, pipe->OutputFlowPipe, tIn, tOut);
          // If the exchanger fails, the upstream temperature is carried on, but RunStatus stays
          // set.
          if (RunStatus != 0) tOut = tUp;
          inletT = tOut;
        } else if (jct && jct->JctType == kLegPump) {
          double tOut = tUp;
          CalcPumpOutletTemperature(inletJct, std::fabs(pipe->OutputFlowPipe), tUp, tOut, running);
          inletT = tOut;
        }
      }
      inletT = ClampTemperature(inletT);
      // Must come before CalcPipeOutletTemperature, which reads its starting temperature from this
      // pipe end.
      pipe->SetOutputPipeTemperature(inletEnd, inletT);
      double outletT = inletT;
      // Pipes with other models keep one temperature from end to end.
      if (pipe->HeatTransferModel >= 2 && pipe->HeatTransferModel <= 4) {
        outletT = CalcPipeOutletTemperature(p);
        // A failed march abandons the remaining pipes and legs and also the closing update of the
        // linked exchangers.
        if (RunStatus != 0) return;
      }
      pipe->SetOutputPipeTemperature(outletEnd, outletT);
      previousOutlet = outletT;
      // The outlet junction of the leg's last pipe is not written here.
      if (w < count) {
        if (CJctCommon* jct = LegTempJct(outletJct)) jct->OutputTemperatureStag = ClampTemperature(outletT);
      }
    }
  }
  // Repeated because the march has changed the pipe temperatures from which the second streams
  // were taken at the start.
  SetLinkedHeatExchangerData();
}

}  // namespace SOLVMOD
