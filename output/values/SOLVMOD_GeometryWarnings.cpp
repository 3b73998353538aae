// Warnings about junction types, transient data, geometry and run settings: valves that break
// their optimization constraints, reservoir intakes above the liquid surface, pipes shorter than
// their rise or below a tank bottom, transient data that ran out before the stop time, and
// relaxation factors that are not above the relative tolerances.
#include "output/values/SOLVMOD_Results.h"

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "solver/SOLVMOD.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace SOLVMOD {

namespace {

// Lower bound for a pressure drop that counts as a result. WriteValveConstraintErrors reports a
// negative drop only above this value, so the marker for a missing result is not mistaken for
// added pressure.
const double kGeometryWarnThreshold = COMMON::GetSpecialValue(COMMON::kSpecialMissing, true);

// Lists the junction indexes 1 to NumJcts in order of junction number, so warnings appear in the
// order users know. With numbers 30, 10 and 20 at indexes 1, 2 and 3 it returns 2, 3, 1. Equal
// numbers keep their index order. Each index must have a junction, because the comparison uses the
// pointer without a check.
std::vector<std::int16_t> GeometryWarnJctsByNumber() {
  std::vector<std::int16_t> order(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)));
  std::iota(order.begin(), order.end(), std::int16_t{1});
  std::stable_sort(order.begin(), order.end(), [](std::int16_t a, std::int16_t b) {
    return ResultsAccess::JctOf(a)->Number() < ResultsAccess::JctOf(b)->Number();
  });
  return order;
}

}  // namespace

// Called by the general output for optimization levels above 3. It looks for check, relief and
// control valves whose results contradict what the valve can do, which means the optimizer lacked
// a constraint there.
void WriteValveConstraintErrors() {
  bool first = true;
  auto line = [&](const char* message, std::int16_t j) {
    // The separator is written with the first message, so a model without violations leaves no
    // stray gap in the warnings. The other functions here use the same first flag.
    if (first) AddWarningSeparator();
    first = false;
    AddWarning(WarningWord::Error, OutputText(13, message, WarningJctName(j, false)));
  };
  for (std::int16_t j : GeometryWarnJctsByNumber()) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    // A junction with a special condition in the solver is not working as a normal valve, so its
    // results are not judged.
    if (jct->SpecialConditionSolver != 0) continue;
    const std::int16_t signedPipe = jct->PipeIndexSigned(1);
    // The sign belongs to the connection and is removed for the lookup. The flow test below uses
    // the pipe's own direction.
    const CPipe* pipe = ResultsAccess::PipeOf(std::abs(signedPipe));
    switch (jct->JctType) {
      case ResultsAccess::kCheckValve:
        if (pipe && pipe->OutputFlowPipe < 0.0) {
          line("Check Valve has negative flow at Junction xxxx. A constraint on the upstream pipe should be applied.", j);
        }
        break;
      case ResultsAccess::kReliefValve: {
        const auto* relief = jct->TypedSlot<CJctReliefValve>(ResultsAccess::kReliefValve);
        // Equality counts as a violation: a valve at exactly its cracking pressure is reported.
        if (pipe && relief && pipe->OutputPressureStag(2) >= relief->PrCrack) {
          line("Relief Valve upstream pressure greater than cracking pressure at Junction xxxx. A constraint on the "
               "upstream pipe should be applied.",
               j);
        }
        break;
      }
      case ResultsAccess::kControlValve: {
        // Control valves of this type are exempt from the pressure drop check.
        if (IsControlValveType3(j)) break;
        const float drop = GetJunctionStagPressureDrop(j);
        // A drop of -5 means that the valve would have to add 5 units of pressure, which is
        // reported. Zero and positive drops pass.
        if (drop < 0.0f && drop > kGeometryWarnThreshold) {
          line("Control valve has negative dP (added pressure) at Junction xxxx. A constraint on the junction should be "
               "applied.",
               j);
        }
        break;
      }
      default:
        break;
    }
  }
}

// Warns for each pipe that draws from a reservoir through an intake above the liquid. A steady run
// uses the final depth and flow, an extended run searches its output steps, and both end in the
// same message.
void WarnReservoirIntakeAboveSurface() {
  const bool extended = IsExtendedTimeRun();
  // An extended-time run is judged step by step from the stored results: the surface of the
  // step, each pipe's flow and the special condition stored for it.
  const std::vector<std::int32_t> steps = extended ? GetOutputSteps(-1, -1) : std::vector<std::int32_t>{};
  // One slot more than the number of pipes, so that a pipe index counted from 1 can be used
  // directly as a subscript.
  const std::size_t pipeSlots = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1;
  std::vector<std::vector<double>> flows, conditions;
  auto readSteps = [&] {
    // Flows and conditions cover the whole model, so they are read once, when the first shown
    // reservoir needs them, and reused for the later ones.
    if (!flows.empty()) return;
    for (const std::int32_t step : steps) {
      flows.emplace_back(pipeSlots, 0.0);
      conditions.emplace_back(pipeSlots, 0.0);
      GetPipeOutputValues(flows.back(), 4, "", 0, false, false, step, false, kRequesterOutput);
      GetPipeOutputValues(conditions.back(), 145, "", 0, false, false, step, false, kRequesterOutput);
    }
  };
  bool first = true;
  for (std::int16_t j : GeometryWarnJctsByNumber()) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    if (jct->JctType != ResultsAccess::kReservoir || !jct->ShowInOutput) continue;
    const auto* reservoir = jct->TypedSlot<CJctReservoir>(ResultsAccess::kReservoir);
    if (!reservoir) continue;
    std::vector<double> surfaces;
    if (extended) {
      readSteps();
      for (const std::int32_t step : steps) {
        // The getter counts list items from 1, so slot 0 is a filler and the answer arrives in
        // surface[1]. Parameter 4 is the liquid elevation, and with conversion off it stays in
        // feet like the intake elevation it is compared with.
        std::vector<double> surface(2, 0.0);
        GetReservoirOutputValues(1, std::vector<std::int16_t>{0, j}, surface, 4, "", 1, false, step, false);
        surfaces.push_back(surface[1]);
      }
    }
    for (std::int16_t i = 1; i <= jct->NumberOfPipes(); ++i) {
      const std::int16_t signedPipe = jct->PipeIndexSigned(i);
      const std::int16_t p = static_cast<std::int16_t>(std::abs(signedPipe));
      const CPipe* pipe = ResultsAccess::PipeOf(p);
      if (!pipe || signedPipe == 0) continue;
      // Turns the pipe's flow into flow relative to the reservoir: a negative product means that
      // liquid leaves it. For a signed index of -7 and a flow of 3 the product is -3, so the pipe
      // is drawing.
      const double sign = signedPipe > 0 ? 1.0 : -1.0;
      std::string when;
      if (!extended) {
        // The steady case needs both a negative depth, which puts the intake above the surface,
        // and flow out of the reservoir.
        if (!(reservoir->PipeDepth(i) < 0.0f && pipe->OutputFlowPipe * sign < 0.0)) continue;
      } else {
        // The first stored step at which the intake stands above the surface while the pipe
        // draws from the reservoir, or is held shut by the solver with no flow.
        const double intake = reservoir->PipeElevFt(i, p, false);
        bool found = false;
        for (std::size_t k = 0; k < steps.size() && !found; ++k) {
          const double flow = flows[k][static_cast<std::size_t>(p)];
          const bool drawing = flow * sign < 0.0;
          // Catches a pipe the solver closed in that step. The pipe's own special condition must
          // be 0, so that one closed by the model's input is not reported.
          const bool heldShut = flow == 0.0 && conditions[k][static_cast<std::size_t>(p)] == 1.0 &&
                                pipe->SpecialCondition() == 0;
          if (intake > surfaces[k] && (drawing || heldShut)) {
            found = true;
            when = " (" + WarningStepTime(steps[k]) + ")";
          }
        }
        if (!found) continue;
      }
      // The separator and the raised level are needed once, but the message is written for each
      // pipe, so a reservoir with two such intakes gets two lines.
      if (first) {
        AddWarningSeparator();
        RaiseWarningLevel(3);
      }
      first = false;
      AddWarning(WarningWord::Warning,
                 OutputText(14, "Flow is into system at Reservoir Junction xxxx", WarningJctName(j, true)) + ". " +
                     OutputText(14, "Pipe intake elevation above the surface will supply gas, not liquid") + "." +
                     when);
    }
  }
}

// Checks each pipe as a whole, then segment by segment. Both passes share the line helper, so they
// form one group under a single separator.
void WarnLengthShorterThanRise() {
  bool first = true;
  auto line = [&](const std::string& message) {
    if (first) AddWarningSeparator();
    first = false;
    AddWarning(WarningWord::Caution, message);
  };
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (!pipe) continue;
    // The absolute difference treats rising and falling pipes alike.
    const double rise = std::fabs(static_cast<double>(pipe->PipeElevationFeet(2)) - pipe->PipeElevationFeet(1));
    // The 0.1 percent margin absorbs rounding in entered lengths and elevations. For a length of
    // 100 feet the limit is 100.1: a rise of 100.05 passes and 100.2 is reported.
    if (rise > 1.001 * pipe->LengthTotalFeet()) {
      line(OutputText(14, "Pipe xxxx length is shorter than the elevation change (between Junction yyyy and zzzz).",
                      WarningPipeName(p, true), WarningJctName(pipe->UpstreamJctIndex, false),
                      WarningJctName(pipe->DownstreamJctIndex, false)));
    }
  }
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    // A pipe with one segment was already judged by its total length in the first pass.
    if (!pipe || pipe->NumLengthSegments() <= 1) continue;
    for (std::int16_t i = 1; i <= pipe->NumLengthSegments(); ++i) {
      // A segment starts where the one before it ended; the first starts at the beginning of the
      // pipe.
      const double start = i == 1 ? pipe->BeginElevFeet() : pipe->LengthSegmentEndElevFeet(static_cast<std::int16_t>(i - 1));
      const double rise = std::fabs(pipe->LengthSegmentEndElevFeet(i) - start);
      if (rise > 1.001 * pipe->LengthSegmentLengthFeet(i)) {
        line(OutputText(14, "Pipe xxxx segment length yyyy is shorter than the elevation change.",
                        WarningPipeName(p, true), std::to_string(i)));
      }
    }
  }
}

void WarnPipeBelowTankBottom() {
  if (!IsExtendedTimeRun()) return;
  bool first = true;
  const std::vector<CJctCommon*>& reservoirs = GLOBAL::JctTypeLists[ResultsAccess::kReservoir];
  // Entries are read from slot 1 on, and null entries are passed over by the check below.
  for (std::size_t r = 1; r < reservoirs.size(); ++r) {
    const CJctCommon* jct = reservoirs[r];
    const auto* reservoir = jct ? jct->TypedSlot<CJctReservoir>(ResultsAccess::kReservoir) : nullptr;
    // Limited to reservoir types 1 and 2, the ones treated here as tanks with a bottom.
    if (!reservoir || (reservoir->ReservoirType != 1 && reservoir->ReservoirType != 2)) continue;
    const std::string units = CommonStrings::TrimBlanks(reservoir->TankElevationBottomUnits);
    for (std::int16_t i = 1; i <= jct->NumberOfPipes(); ++i) {
      const std::int16_t pipeIndex = jct->PipeIndex(i);
      const double pipeElevation = reservoir->PipeElevFt(i, pipeIndex, false);
      // Compared in feet and strictly: a pipe exactly at the tank bottom gives no caution.
      if (!(reservoir->BottomTankElevationFt > pipeElevation)) continue;
      if (first) {
        RaiseWarningLevel(2);
        AddWarningText("", 0);
      }
      first = false;
      // Converted to the unit in which the bottom elevation was entered, so both numbers in the
      // message can be compared directly.
      const double shown = pipeElevation * Units::FeetToLengthFactor(units);
      std::string elevationText = COMPDATA::FormatNumberForOutput(shown, shown, shown, 4);
      CommonStrings::TrimTrailingZeros(elevationText, true);
      AddWarning(WarningWord::Caution,
                 OutputText(2,
                            "The elevation of pipe xxxx, yyyy, is below the tank bottom elevation of reservoir "
                            "zzzz, aaaa.",
                            WarningPipeName(pipeIndex, true), elevationText + " " + units,
                            WarningJctName(jct->JctIndex(), true),
                            CommonNumbers::NumberToText(reservoir->TankElevationBottom) + " " + units));
    }
  }
}

void WarnTransientDataExtrapolated() {
  bool first = true;
  for (std::int16_t j : GeometryWarnJctsByNumber()) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    if (!jct->TransientDataExtrapolated) continue;
    if (first) AddWarningSeparator();
    first = false;
    const std::string name = WarningJctName(j, false);
    // The flag says that the data ended too early; this preference says what was done about it.
    // Extrapolated data earns a warning, holding the last point a milder caution.
    if (COMPDATA::GeneralPrefs.Extrapolate != 0) {
      AddWarning(WarningWord::Warning, OutputText(12, "Transient data was extrapolated at Junction xxxx.", name));
    } else {
      AddWarning(WarningWord::Caution, OutputText(12, "Transient data did not extend to Stop Time at Junction xxxx", name) +
                                           ". " + OutputText(12, "Final data point was used."));
    }
  }
}

void WarnRelaxationBelowTolerance() {
  const SolutionControlData& control = COMPDATA::SolutionControl;
  const double pressureRelaxation = PressureRelaxation;
  // A lowered value above 0 replaces the ordinary one, so the check uses what the solver ended up
  // working with. With relaxation lowered from 0.5 to 0.125 and a tolerance of 0.125, equality
  // already triggers the warning.
  const double flowRelaxation = LoweredFlowRelaxation > 0.0f ? LoweredFlowRelaxation : FlowRelaxation;
  const double flowTolerance = LoweredFlowRelTolerance > 0.0f ? LoweredFlowRelTolerance : FlowRelTolerance;
  // A tolerance type of 0 skips the check, here for pressure and below for flow.
  if (control.PresTolType != 0 && PressureRelTolerance >= pressureRelaxation) {
    AddWarning(WarningWord::CriticalWarning,
               OutputText(12, "Setting relaxation lower than relative pressure tolerance gives unreliable results") + ".");
  }
  if (control.FlowTolType != 0 && flowTolerance >= flowRelaxation) {
    AddWarning(WarningWord::CriticalWarning,
               OutputText(12, "Setting relaxation lower than relative flow tolerance gives unreliable results") + ".");
  }
}

}  // namespace SOLVMOD
