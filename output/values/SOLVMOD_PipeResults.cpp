// Pressures of a solved pipe that the pipe does not store as such: static pressures at its ends
// and along it, the pressure lost across its resistance and as a whole, and the submergence an
// intake needs.
#include "output/values/SOLVMOD_Results.h"

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "output/OUTPUT.h"
#include "output/values/ResultsAccess.h"
#include "solver/SOLVMOD.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

float PipeResultsNoSolution() { return static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNoSolution)); }

// Static pressure at one location of the pipe, formed from a stagnation pressure with the pipe's
// own flow, flow area and density.
float PipeResultsStatic(const CPipe& pipe, double stagnation) {
  return StagnationToStaticPressure(stagnation, pipe.OutputFlowPipe, pipe.Area(3), pipe.rho());
}

}  // namespace

float StagnationToStaticPressure(double stagnationPressure, double massFlow, double area, double density) {
  // Without an area or a density there is no velocity to speak of: the pressures coincide.
  if (area <= 0.0 || density <= 0.0) return static_cast<float>(stagnationPressure);
  const double velocity = massFlow / (density * area);
  return static_cast<float>(stagnationPressure -
                            0.5 * density * velocity * velocity * kFeetPerInch * kFeetPerInch / kGravityConstant);
}

float GetPipePressureAt(std::int16_t pipeIndex, std::int16_t location) {
  const CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
  if (!pipe) return 0.0f;
  const std::int16_t status = pipe->SolutionStatus;
  const double stagIn = pipe->OutputPressureStag(1);
  const double stagOut = pipe->OutputPressureStag(2);
  const float staticIn = PipeResultsStatic(*pipe, stagIn);
  const float staticOut = PipeResultsStatic(*pipe, stagOut);
  switch (location) {
    case 1:
    case 3:
      if (status == 8 || status == 10) return PipeResultsNoSolution();
      return location == 1 ? staticIn : static_cast<float>(stagIn);
    case 2:
    case 4:
      if (status == 8 || status == 9) return PipeResultsNoSolution();
      return location == 2 ? staticOut : static_cast<float>(stagOut);
    case 5:
    case 6: {
      if (status == 8) return PipeResultsNoSolution();
      // One end without solution: the static pressure of the solved end.
      if (status == 9) return staticIn;
      if (status == 10) return staticOut;
      if (pipe->NumLengthSegments() <= 1) {
        return location == 5 ? std::max(staticIn, staticOut) : std::min(staticIn, staticOut);
      }
      return PipeResultsStatic(*pipe, pipe->PressureStagMaxMin(location == 5 ? 1 : 0));
    }
    default:
      return 0.0f;
  }
}

float GetPipeResistancePressureDrop(std::int16_t pipeIndex) {
  const CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
  if (!pipe) return 0.0f;
  const double flow = pipe->OutputFlowPipe;
  if (flow == 0.0) return 0.0f;
  return static_cast<float>(pipe->OutputRPipe * flow * std::fabs(flow));
}

float GetPipeStaticPressureDrop(std::int16_t pipeIndex) {
  return GetPipeElevationPressureChange(pipeIndex) + GetPipeResistancePressureDrop(pipeIndex);
}

float GetRequiredSubmergence(double massFlow, double density, double idFeet) {
  if (Gravity <= 0.0f) return -1.0f;
  if (density <= 0.0 || idFeet <= 0.0) return 0.0f;
  const double velocity = (massFlow / density) / (0.785398175 * idFeet * idFeet);
  return static_cast<float>(idFeet * (1.0 + 2.3 * velocity / std::sqrt(idFeet * Gravity)));
}

std::string GetPressureDropUnits() {
  if (OUTPUT::IsJctOutputParamShown(6)) return OUTPUT::GetOutputParamUnits(OUTPUT::kJunctionTable, 6);
  if (OUTPUT::IsPipeOutputParamShown(18)) return OUTPUT::GetOutputParamUnits(OUTPUT::kPipeTable, 18);
  if (OUTPUT::IsPipeOutputParamShown(22)) return OUTPUT::GetOutputParamUnits(OUTPUT::kPipeTable, 22);
  return CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[11]);
}

}  // namespace SOLVMOD
