// Heat exchanger and reservoir result getters: flows, pressure drop, temperatures, heat rate and
// accumulated totals of heat exchangers; liquid level, surface pressure, volumes, mass and net
// flows of reservoirs.
#include <algorithm>
#include <cmath>

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctReservoir.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_OutputFrame.h"
#include "output/values/SOLVMOD_Results.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

using OutputFrame::IsSpecial;
using OutputFrame::NotApplicable;

// Returns null for an index outside 1 to NumPipes, which also covers a connection with no pipe.
// Callers test for null before reading results.
const CPipe* HexResPipe(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// Special markers must leave unchanged, since converting one would turn it into an ordinary
// looking temperature. Temperatures need this function because their scales differ by an offset as
// well as a factor.
double HexResTemperature(double tempR, const std::string& units, bool convert) {
  if (IsSpecial(tempR) || !convert) return tempR;
  return Units::ConvertTemperature(static_cast<float>(tempR), "", units);
}

// Tells which exchanger types have a secondary fluid. Secondary temperatures and the log mean
// temperature difference are not applicable to the others.
bool HexHasSecondary(std::int16_t hexType) { return (hexType >= 1 && hexType <= 6) || hexType == 9; }

// Multiplier from the internal unit to the requested one. The temperatures 6, 10, 14 and 15 fall
// to the default of 1 because HexResTemperature converts them.
double HexFactor(std::int16_t id, const std::string& units, bool convert) {
  if (!convert) return 1.0;
  switch (id) {
    case 1: return Units::CfsToVolFlowFactor(units);
    case 2: return Units::LbmPerSecToMassFlowFactor(units);
    case 3: return Units::PsidToPressureDiffFactor(units);
    case 4: return Units::FeetToLengthFactor(units);
    case 5: case 17: return Units::DegFToTempDiffFactor(units);
    case 7: return Units::BtuPerSecToPowerFactor(units);
    case 9: return Units::FpsToVelocityFactor(units);
    case 11: return Units::CuFeetToVolumeFactor(units);
    case 12: return Units::LbmToMassFactor(units);
    // Goes through kilowatt hours: Btu to kWh divided by the target unit to kWh. A factor of 0 for
    // the target leaves the value in Btu rather than dividing by zero.
    case 13: {
      const double target = Units::EnergyToKwHrFactor(units);
      return target != 0.0 ? Units::EnergyToKwHrFactor("Btu") / target : 1.0;
    }
    default: return 1.0;
  }
}

// Computes one value from the results in memory. False means that the exchanger data or a needed
// pipe is absent and nothing was written to out; a parameter that does not apply returns true with
// the not applicable marker.
bool LiveHexValue(std::int16_t j, std::int16_t id, double f, const std::string& units, bool convert, double& out) {
  const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
  const auto* hex = jct.TypedSlot<CJctHeatExch>(15);
  const CPipe* pipe1 = HexResPipe(jct.PipeIndex(1));
  const CPipe* pipe2 = HexResPipe(jct.PipeIndex(2));
  if (hex == nullptr || pipe1 == nullptr) return false;
  const double flow = pipe1->OutputFlowPipe;
  // Closed by the solver or by another cause: flow, pressure drop and head loss are then reported
  // as exactly 0.
  const bool closed = jct.SpecialConditionSolver == 1 || !jct.JctClosedBy.empty();
  auto drop = [&]() -> double {
    const double loss = GetJunctionStagPressureDrop(j);
    // The marker is returned before the subtraction, which would otherwise alter it beyond
    // recognition. For a real value the elevation part is removed, leaving the loss of the
    // exchanger itself.
    return IsSpecial(loss) ? loss : loss - GetJctElevationChangePressure(j);
  };
  switch (id) {
    // The pipe's flow is a mass flow, so dividing by density gives volume: 124.8 lbm/s at 62.4
    // lbm/ft3 is 2 ft3/s.
    case 1: out = closed ? 0.0 : f * flow / pipe1->rho(); return true;
    case 2: out = closed ? 0.0 : f * flow; return true;
    case 3: {
      if (closed) { out = 0.0; return true; }
      const double d = drop();
      out = IsSpecial(d) ? NotApplicable()
            : convert ? static_cast<double>(Units::ConvertPressure(static_cast<float>(d), "psid", units)) : d;
      return true;
    }
    case 4: {
      if (closed) { out = 0.0; return true; }
      const double d = drop();
      out = IsSpecial(d) ? NotApplicable() : f * d * PressureToHeadFactor(jct.PipeIndex(1), Gravity);
      return true;
    }
    case 5: {
      if (!OUTPUT::IsHeatTransferModel()) { out = NotApplicable(); return true; }
      const double tIn = GetJunctionTemperatureAt(j, "Inlet");
      const double tOut = GetJunctionTemperatureAt(j, "Outlet");
      // If both ends carry a marker, the inlet's is passed on.
      if (IsSpecial(tIn) || IsSpecial(tOut)) { out = IsSpecial(tIn) ? tIn : tOut; return true; }
      // Both ends are converted before subtracting, so the offset of the scale cancels: 560 and
      // 510 degrees Rankine give 50 in Fahrenheit. The result is positive when the fluid cools.
      out = HexResTemperature(tIn, units, convert) - HexResTemperature(tOut, units, convert);
      return true;
    }
    case 6:
    case 14: {
      const bool forward = flow >= 0.0;
      // Outlet: the downstream pipe's inlet end; inlet: the upstream pipe's outlet end.
      const CPipe* pipe = (id == 6) == forward ? pipe2 : pipe1;
      if (pipe == nullptr) return false;
      const std::int16_t end = pipe == pipe2 ? 1 : 2;
      out = HexResTemperature(pipe->OutputPipeTemperature(end), units, convert);
      return true;
    }
    case 7: {
      const double tIn = GetJunctionTemperatureAt(j, "Inlet");
      const double tOut = GetJunctionTemperatureAt(j, "Outlet");
      if (flow == 0.0 || !OUTPUT::IsHeatTransferModel() || IsSpecial(tIn) || IsSpecial(tOut)) {
        out = NotApplicable();
        return true;
      }
      const double pm = pipe1->OutputPipePressureAverage(-1);
      // The specific heat is taken at the mean of the inlet and outlet temperatures and at the
      // average pressure of the first pipe.
      const float cp = GetFluidSpecificHeat(static_cast<float>((tIn + tOut) / 2.0), pm, pipe1->FluidIndex);
      // Outlet minus inlet, the opposite order to parameter 5, so the rate is positive when the
      // fluid gains heat. The absolute flow keeps that sign independent of the pipe's direction.
      out = f * std::abs(flow) * cp * (tOut - tIn);
      return true;
    }
    case 9: {
      // Velocity needs the tube loss model and its tube data; the test for 0 passes also protects
      // the division below.
      if (hex->LossType() != 4 || hex->HexTubeObj() == nullptr || hex->NumPasses == 0) {
        out = NotApplicable();
        return true;
      }
      // Tubes that share the flow in one pass: 200 tubes in 4 passes leave 50 side by side.
      const double tubes = static_cast<double>(hex->TotalNumTubes) / hex->NumPasses;
      double velocity = (std::abs(flow) / tubes) / (hex->HexTubeObj()->Area(3) * pipe1->rho());
      if (hex->PctBlockedTubes > 0.0f) velocity *= (100.0 - hex->PctBlockedTubes) / 100.0;
      out = f * velocity;
      return true;
    }
    case 10:
    case 15: {
      if (!HexHasSecondary(hex->HexType)) { out = NotApplicable(); return true; }
      double t = hex->SecondInletTempSolver;
      // The outlet follows from the heat balance of the secondary side: an inlet of 600, a heat
      // rate of 500 and a capacity rate of 10 give 550. Without flow, or with a capacity rate of
      // 0, the inlet value stands.
      if (id == 10 && flow != 0.0 && hex->HexCSecond != 0.0) t -= hex->HeatRateSolver / hex->HexCSecond;
      out = HexResTemperature(t, units, convert);
      return true;
    }
    case 11: out = f * hex->OutputVolFlowAcc; return true;
    case 12: out = f * hex->OutputMassFlowAcc; return true;
    case 13: out = f * hex->OutputEnergyAcc; return true;
    case 17:
      out = HexHasSecondary(hex->HexType) ? f * GetHeatExchangerLMTD(j) : NotApplicable();
      return true;
    default:
      out = NotApplicable();
      return true;
  }
}

bool IsHexParam(std::int16_t id) { return (id >= 1 && id <= 7) || (id >= 9 && id <= 15) || id == 17; }

}  // namespace

// Fills values for the chosen items at the chosen step. Each item is either computed by
// LiveHexValue or taken from the stored output, and the two paths apply unit conversion
// separately.
void GetHeatExchangerOutputValues(std::int16_t count, const std::vector<std::int16_t>& hexes, std::vector<double>& values,
                                  std::int16_t paramId, std::string units, std::int16_t selector, bool convert,
                                  std::int32_t timeStep, bool useDisplayedStep) {
  const OutputFrame::StepChoice step = OutputFrame::DecideStep(selector, timeStep, useDisplayedStep, kRequesterOutput);
  // Items count from 1, so a list such as {0, 5} holds one. The count is capped at the items
  // really present.
  const std::int32_t listCount = std::min<std::int32_t>(count, static_cast<std::int32_t>(hexes.size()) - 1);
  const OutputFrame::Range range = OutputFrame::GetRange(selector, OutputFrame::RowCount(22), listCount);
  if (!IsHexParam(paramId) || paramId == 8) {
    for (std::int32_t i = range.First; i <= range.Last; ++i) OutputFrame::Put(values, i, NotApplicable());
    return;
  }
  const double f = HexFactor(paramId, units, convert);
  const bool steady = JunctionModel::Host().AnalysisType() == 1;
  const bool accumulated = paramId >= 11 && paramId <= 13;
  for (std::int32_t i = range.First; i <= range.Last; ++i) {
    // Running totals have no meaning in a steady run, and at step 0 nothing has been accumulated
    // yet, hence the marker in one case and 0 in the other.
    if (accumulated && (steady || step.TimeStep == 0)) {
      OutputFrame::Put(values, i, steady ? NotApplicable() : 0.0);
      continue;
    }
    double stored = 0.0;
    // A valid junction index asks for a live value; otherwise the result is already in stored.
    const std::int16_t j = OutputFrame::ResolveListItem(22, selector, i, hexes, paramId, step, stored);
    if (j >= 1 && j <= GLOBAL::NumJcts) {
      double value = 0.0;
      // When no value can be formed, the caller's slot keeps its earlier content.
      if (LiveHexValue(j, paramId, f, units, convert, value)) OutputFrame::Put(values, i, value);
      continue;
    }
    // Markers are written without the unit factor so that they can still be recognized.
    if (j < 0 || IsSpecial(stored)) {
      OutputFrame::Put(values, i, stored);
    } else if (paramId == 6 || paramId == 10 || paramId == 14 || paramId == 15) {
      OutputFrame::Put(values, i, HexResTemperature(stored, units, convert));
    } else {
      OutputFrame::Put(values, i, f * stored);
    }
  }
}

namespace {

// Multipliers for the reservoir parameters. Surface pressure, parameter 5, gets 1 here and goes
// through ConvertPressure instead.
double ReservoirFactor(std::int16_t id, const std::string& units, bool convert) {
  if (!convert) return 1.0;
  switch (id) {
    case 3: case 4: return Units::FeetToLengthFactor(units);
    case 6: case 7: case 11: return Units::CuFeetToVolumeFactor(units);
    case 8: case 12: return Units::LbmToMassFactor(units);
    case 9: return Units::CfsToVolFlowFactor(units);
    case 10: return Units::LbmPerSecToMassFlowFactor(units);
    default: return 1.0;
  }
}

}  // namespace

// Works like the heat exchanger getter, for parameters 3 to 12. WarnReservoirIntakeAboveSurface
// also uses it to read the surface elevation step by step.
void GetReservoirOutputValues(std::int16_t count, const std::vector<std::int16_t>& reservoirs,
                              std::vector<double>& values, std::int16_t paramId, std::string units,
                              std::int16_t selector, bool convert, std::int32_t timeStep, bool useDisplayedStep) {
  const OutputFrame::StepChoice step = OutputFrame::DecideStep(selector, timeStep, useDisplayedStep, kRequesterOutput);
  const std::int32_t listCount = std::min<std::int32_t>(count, static_cast<std::int32_t>(reservoirs.size()) - 1);
  const OutputFrame::Range range = OutputFrame::GetRange(selector, OutputFrame::RowCount(26), listCount);
  if (paramId < 3 || paramId > 12) {
    for (std::int32_t i = range.First; i <= range.Last; ++i) OutputFrame::Put(values, i, NotApplicable());
    return;
  }
  const double f = ReservoirFactor(paramId, units, convert);
  const bool steady = JunctionModel::Host().AnalysisType() == 1;
  const bool accumulated = paramId == 11 || paramId == 12;
  for (std::int32_t i = range.First; i <= range.Last; ++i) {
    if (accumulated && (steady || step.TimeStep == 0)) {
      OutputFrame::Put(values, i, steady ? NotApplicable() : 0.0);
      continue;
    }
    double stored = 0.0;
    const std::int16_t j = OutputFrame::ResolveListItem(26, selector, i, reservoirs, paramId, step, stored);
    // Outside the junction range the value comes from the stored output: markers unchanged,
    // pressure through its conversion, the rest through the factor.
    if (j < 1 || j > GLOBAL::NumJcts) {
      if (j < 0 || IsSpecial(stored)) OutputFrame::Put(values, i, stored);
      else if (paramId == 5) OutputFrame::Put(values, i, convert ? static_cast<double>(Units::ConvertPressure(static_cast<float>(stored), "psia", units)) : stored);
      else OutputFrame::Put(values, i, f * stored);
      continue;
    }
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    const auto* reservoir = jct.TypedSlot<CJctReservoir>(2);
    if (reservoir == nullptr) continue;
    // Type 0 has no finite contents, so liquid height, volume and mass do not apply, while its
    // surface elevation and pressure still do.
    const bool infinite = reservoir->ReservoirType == 0;
    double value = 0.0;
    switch (paramId) {
      case 3: value = infinite ? NotApplicable() : f * reservoir->LiquidHeightFt(1); break;
      case 4: value = f * reservoir->LiquidElevationFt(1); break;
      case 5:
        value = convert ? static_cast<double>(Units::ConvertPressure(reservoir->SurfacePressureSolver, "psia", units))
                        : reservoir->SurfacePressureSolver;
        break;
      // Gas volume exists for type 2 alone; the other types report it as not applicable.
      case 6: value = reservoir->ReservoirType != 2 ? NotApplicable() : f * reservoir->LastGasVolumeFt3; break;
      case 7: value = infinite ? NotApplicable() : f * reservoir->LastLiquidVolumeFt3; break;
      case 8:
        value = infinite ? NotApplicable()
                         : f * static_cast<double>(reservoir->LastLiquidVolumeFt3) * reservoir->DensityReservoir;
        break;
      // The sign is turned against that of GetJunctionNetFlow. The second argument separates the
      // volume flow, 0, from the mass flow, 1, on the next line.
      case 9: value = -f * GetJunctionNetFlow(j, 0, false); break;
      case 10: value = -f * GetJunctionNetFlow(j, 1, false); break;
      case 11: value = f * jct.OutputVolFlowAcc; break;
      case 12: value = f * jct.OutputMassFlowAcc; break;
      default: value = NotApplicable(); break;
    }
    OutputFrame::Put(values, i, value);
  }
}

}  // namespace SOLVMOD
