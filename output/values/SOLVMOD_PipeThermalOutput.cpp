// Temperature and heat-transfer values of the pipe getter: end and wall temperatures, the
// temperature loss, thermal properties, heat rate and flux, convection coefficients, heat
// transfer area, flow energy and ambient temperature.
#include <cmath>

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_PipeOutputIds.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD::PipeOutputIds {

// Produces the thermal values of a pipe by two routes that share the same unit helpers.
// LivePipeThermalValue computes a value from the pipe's current end temperatures and flow, while
// StoredPipeThermalValue only converts a number that was computed before. Temperatures are held in
// degrees Rankine and converted with their offset; the other quantities are multiplied by the
// factor from ThermalFactor. Special values such as no solution or not applicable stand in for
// numbers and pass through temperature conversion unchanged.
bool IsPipeThermalParam(std::int16_t id) {
  switch (id) {
    case kTempIn: case kTempOut: case kTempLoss: case kConductivity: case kSpecificHeat:
    case kHeatRate: case kHeatFlux: case kTempWallIn: case kTempWallOut: case kTempWallAvg:
    case kFlowEnergyIn: case kFlowEnergyOut: case kConvectionInternal: case kConvectionOverall:
    case kHTArea: case kTempAmbient:
      return true;
    default:
      return false;
  }
}

}  // namespace SOLVMOD::PipeOutputIds

namespace SOLVMOD::PipeOutputDetail {

namespace {

using namespace PipeOutputIds;
using OutputFrame::IsSpecial;
using OutputFrame::NoSolution;
using OutputFrame::NotApplicable;

double ToTemperature(double tempR, const std::string& units, bool convert) {
  // A special value is a marker. Converting it would turn it into an ordinary-looking temperature
  // that later code could no longer recognise.
  if (IsSpecial(tempR) || !convert) return tempR;
  return Units::ConvertTemperature(static_cast<float>(tempR), "", units);
}

// The factor of a thermal id that is scaled rather than converted (1 without the convert flag).
double ThermalFactor(std::int16_t id, const std::string& units, bool convert) {
  if (!convert) return 1.0;
  switch (id) {
    case kTempLoss: return Units::DegFToTempDiffFactor(units);
    case kConductivity: return Units::BaseToConductivityFactor(units);
    case kSpecificHeat: return Units::BaseToSpecificHeatFactor(units);
    case kHeatRate: case kFlowEnergyIn: case kFlowEnergyOut: return Units::BtuPerSecToPowerFactor(units);
    case kHeatFlux: return Units::BaseToHeatFluxFactor(units);
    case kConvectionInternal: return Units::BaseToConvectionCoefFactor(units);
    // The overall coefficient is derived from a heat rate in Btu per second, and 3600 takes it
    // from per second to per hour. The cast keeps the product in double precision.
    case kConvectionOverall: return static_cast<double>(Units::BaseToConvectionCoefFactor(units)) * 3600.0;
    case kHTArea: return Units::SqFeetToAreaFactor(units);
    default: return 1.0;
  }
}

// Wall temperature ids 71, 72, 73 in degrees Rankine, or false to leave the element.
bool WallTemperature(const CPipe& pipe, std::int16_t id, double t1, double t2, double& out) {
  const std::int16_t status = pipe.SolutionStatus;
  // Status 8 leaves both ends unsolved, 9 the outlet only and 10 the inlet only. The average needs
  // both ends, so any of the three rules it out.
  const bool inletUnsolved = status == 8 || status == 10;
  const bool outletUnsolved = status == 8 || status == 9;
  const bool eitherUnsolved = status == 8 || status == 9 || status == 10;
  const std::int16_t model = COMPDATA::SysProps.PropertyVariation;
  if (model == 0 || model == 1) {
    // For property variation 0 and 1 all three wall ids give the inlet temperature, even the
    // outlet and average ones.
    out = eitherUnsolved ? NoSolution() : t1;
    return true;
  }
  if (model != 2 && model != 3) return false;
  double wallIn = t1, wallOut = t2;
  switch (pipe.HeatTransferModel) {
    // Models 0 and 1 have no wall profile here, so the wall takes the fluid temperatures set
    // above.
    case 0: case 1: break;
    case 2: {
      const CPipeWallHT& wall = pipe.PipeWallHT();
      wallIn = wall.TempProfile(1, 0);
      // The profile runs from point 0 to point NumSections, one point more than there are
      // sections: with 10 sections the ends are 0 and 10.
      wallOut = wall.TempProfile(1, wall.NumSections());
      break;
    }
    case 3: case 4:
      out = NotApplicable();
      return true;
    default:
      return false;
  }
  if (id == kTempWallIn) out = inletUnsolved ? NoSolution() : wallIn;
  else if (id == kTempWallOut) out = outletUnsolved ? NoSolution() : wallOut;
  else out = eitherUnsolved ? NoSolution() : (wallIn + wallOut) / 2.0;
  return true;
}

}  // namespace

// Returns true when out was set, possibly to a special value, and false when the caller should
// keep its element. p must be a valid pipe number, since the list is indexed without a test.
bool LivePipeThermalValue(std::int16_t p, std::int16_t id, const std::string& units, bool convert,
                          double& out) {
  const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
  const double t1 = pipe.OutputPipeTemperature(1);
  const double t2 = pipe.OutputPipeTemperature(2);
  const std::int16_t status = pipe.SolutionStatus;
  const double f = ThermalFactor(id, units, convert);
  const bool heatTransferOn = OUTPUT::IsHeatTransferModel();
  const double m = pipe.OutputFlowPipe;
  // Positive when the fluid gets warmer from end 1 to end 2 under positive flow. A flow of 2, cp
  // of 1 and a rise from 500 to 530 give 60. Heat rate, heat flux and the overall coefficient all
  // start from this value.
  const double heatRate = m * pipe.cp * (t2 - t1);
  const double perimeterLength = pipe.WettedPerimeter(3) * pipe.LengthTotalFeet();

  switch (id) {
    case kTempIn:
      out = status == 8 || status == 10 ? NoSolution() : ToTemperature(t1, units, convert);
      return true;
    case kTempOut:
      out = status == 8 || status == 9 ? NoSolution() : ToTemperature(t2, units, convert);
      return true;
    case kTempLoss:
      // Converts both ends and then subtracts, so the offset of the scale cancels out. For 540 and
      // 522 degrees Rankine shown in Fahrenheit, 80.33 - 62.33 gives 18. Without conversion the
      // difference stays in Rankine degrees.
      out = convert ? ToTemperature(t1, units, true) - ToTemperature(t2, units, true) : t1 - t2;
      return true;
    case kTempAmbient:
      // Only heat transfer model 2 exchanges heat with an ambient, so other models have no such
      // temperature to show.
      out = pipe.HeatTransferModel != 2 ? NotApplicable()
                                        : ToTemperature(pipe.AmbientTemperatureDegR(), units, convert);
      return true;
    case kTempWallIn:
    case kTempWallOut:
    case kTempWallAvg: {
      double wall = 0.0;
      if (!WallTemperature(pipe, id, t1, t2, wall)) return false;
      out = ToTemperature(wall, units, convert);
      return true;
    }
    default:
      break;
  }
  // The temperature ids have already returned, so they are available in any model. Only the
  // remaining quantities need heat transfer to be on.
  if (!heatTransferOn) {
    out = NotApplicable();
    return true;
  }
  switch (id) {
    case kConductivity: out = f * pipe.kt; return true;
    case kSpecificHeat: out = f * pipe.cp; return true;
    case kHeatRate: out = f * heatRate; return true;
    case kHeatFlux: out = f * heatRate / perimeterLength; return true;
    case kConvectionInternal: {
      const double h =
          pipe.HeatTransferModel != 2 ? 0.0 : CalcFluidConvectionCoefficient(p, m, (t1 + t2) / 2.0);
      // Models other than 2 show 0 here. A negative coefficient from the calculation is shown as
      // not applicable.
      out = h >= 0.0 ? f * h : NotApplicable();
      return true;
    }
    case kConvectionOverall: {
      const double flux = heatRate / perimeterLength;
      const double ambient = pipe.AmbientTemperatureDegR();
      const double tlm = LogMeanTemperature(t1, t2, ambient);
      // The difference is the divisor below, so equality has to be caught first. Comparing as
      // float also catches values that differ only by double rounding, which would otherwise give
      // a huge coefficient.
      if (static_cast<float>(tlm) == static_cast<float>(ambient)) {
        out = NotApplicable();
        return true;
      }
      // The absolute value makes the coefficient positive for heating and cooling alike.
      out = f * std::abs(flux / (tlm - ambient));
      return true;
    }
    case kHTArea: {
      double areaHT = perimeterLength;
      // An applied resistance scales the plain inner surface: 100 square feet with a ratio of 1.5
      // count as 150.
      if (pipe.HTResistance(1).Applied) areaHT *= pipe.HTResistance(1).HTAreaRatio;
      out = f * areaHT;
      return true;
    }
    case kFlowEnergyIn:
    case kFlowEnergyOut: {
      const double t = id == kFlowEnergyIn ? t1 : t2;
      // Both ends use the average pipe pressure. Inlet and outlet flow energy therefore differ
      // through temperature alone.
      const double pm = pipe.OutputPipePressureAverage(-1);
      const float c = GetFluidSpecificHeat(static_cast<float>(t), pm, pipe.FluidIndex);
      const float e = GetFluidEnthalpy(c, t, pm, pipe.FluidIndex);
      out = f * m * e;
      return true;
    }
    default:
      out = NotApplicable();
      return true;
  }
}

// v is a value saved earlier, so nothing is recomputed and no pipe is needed. Only the units are
// applied.
double StoredPipeThermalValue(std::int16_t id, double v, const std::string& units, bool convert) {
  if (IsSpecial(v)) return v;
  switch (id) {
    case kTempIn:
    case kTempOut:
      return ToTemperature(v, units, convert);
    case kTempAmbient:
    case kTempWallIn:
    case kTempWallOut:
    case kTempWallAvg:
      // These ids are converted whatever the convert flag says, unlike the inlet and outlet
      // temperatures above.
      return ToTemperature(v, units, true);
    default:
      // The stored temperature loss is already a difference, so it is scaled by a factor and must
      // not get the offset of a temperature conversion.
      return ThermalFactor(id, units, convert) * v;
  }
}

}  // namespace SOLVMOD::PipeOutputDetail
