// Junction results worked out from the solved pipes around a junction: its loss factor and
// stagnation pressure drop, the net flow it adds to or takes from the system, grade lines,
// dynamic pressures on either side and the velocity in a valve or orifice restriction.
#include "output/values/SOLVMOD_Results.h"

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctTeeWye.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "solver/SOLVMOD.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

// Special results travel in the same float as real ones, so a caller must test for them before
// doing arithmetic on what these functions return.
float JctResultsSpecial(int kind) { return static_cast<float>(COMMON::GetSpecialValue(kind)); }
float JctResultsMultLosses() { return JctResultsSpecial(COMMON::kSpecialSeeMultLosses); }
// Lower bound for real numbers: the grade lines hand back a pressure below it unconverted, and the
// search for the largest pipe flow skips a stored flow at or below it.
const double kJctResultsThreshold = COMMON::GetSpecialValue(COMMON::kSpecialMissing, true);

// Loss factor K of the junction for one pipe at that pipe's own flow, and its resistance.
double JctResultsLoss(std::int16_t jctIndex, std::int16_t pipeIndex, double pressure, float& k) {
  // Cleared before the pipe lookup, so a missing pipe leaves a defined K of 0 beside the returned
  // resistance of 0.
  k = 0.0f;
  const CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
  if (!pipe) return 0.0;
  // The -1 stands where a stored time step would go and asks for the current results. The
  // resistance comes back as the return value and K through the reference.
  return GetJctLossFactor(jctIndex, pipeIndex, pipe->OutputFlowPipe, pressure, -1, k);
}

float JctResultsK(std::int16_t jctIndex, std::int16_t pipeIndex, double pressure = 0.0) {
  float k = 0.0f;
  JctResultsLoss(jctIndex, pipeIndex, pressure, k);
  return k;
}

// R x m^2 of a pipe's flow through the junction.
double JctResultsLossDrop(std::int16_t jctIndex, std::int16_t pipeIndex) {
  const CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
  if (!pipe) return 0.0;
  float k = 0.0f;
  const double r = JctResultsLoss(jctIndex, pipeIndex, 0.0, k);
  // Squaring drops the sign of the flow, so the result takes its sign from the resistance alone.
  // With R = 0.5 and a flow of 4 or -4 the drop is 8.
  return r * pipe->OutputFlowPipe * pipe->OutputFlowPipe;
}

// Stagnation pressure of a connected pipe at its end at the junction.
double JctResultsPipeEndStag(std::int16_t signedPipe) {
  // The sign is removed for the lookup but kept for EndAtJct: positive means the pipe flows into
  // the junction, negative that it leaves. Passing a bare index for an outgoing pipe would pick
  // the end for an incoming one.
  const CPipe* pipe = ResultsAccess::PipeOf(std::abs(signedPipe));
  return pipe ? pipe->OutputPressureStag(ResultsAccess::EndAtJct(signedPipe)) : 0.0;
}

// Returns 0 when the junction has no relief valve data, and callers take 0 as "no particular valve
// type".
std::int16_t JctResultsReliefType(const CJctCommon& jct) {
  const auto* relief = jct.TypedSlot<CJctReliefValve>(ResultsAccess::kReliefValve);
  return relief ? relief->ValveType : 0;
}

bool JctResultsIsBoundaryType(std::int16_t type) {
  return type == ResultsAccess::kReservoir || type == ResultsAccess::kAssignedPressure || type == ResultsAccess::kAssignedFlow;
}

// Whether a junction passes its flow from an inlet pipe to an outlet pipe, so that its pressure
// drop is the drop between those two pipes.
bool JctResultsIsThroughFlow(std::int16_t jctIndex, const CJctCommon& jct) {
  const std::int16_t type = jct.JctType;
  if (JctResultsIsBoundaryType(type) || type == ResultsAccess::kBranch || type == ResultsAccess::kTee || type == ResultsAccess::kSpray || type == ResultsAccess::kThreeWayValve) {
    return false;
  }
  // Relief valves of types 2 and 3 in state 0 do not count as passing flow from pipe to pipe. In
  // another state they go on to the exit test like other junctions.
  if (type == ResultsAccess::kReliefValve) {
    const std::int16_t valveType = JctResultsReliefType(jct);
    if ((valveType == 3 || valveType == 2) && jct.GetJctState() == 0) return false;
  }
  return !IsExitJunction(jctIndex);
}

// The signed inlet and outlet pipes of a through-flow junction: the inlet is connection 2 when
// connection 1 is a downstream pipe, else connection 1.
void JctResultsInletOutlet(const CJctCommon& jct, std::int16_t& inlet, std::int16_t& outlet) {
  // Needs two connections, which callers check first. Signs stay on the results because the
  // pressure lookup uses them to choose the pipe end. Connections (-12, 7) and (7, -12) both give
  // inlet 7 and outlet -12.
  const std::int16_t first = jct.PipeIndexSigned(1);
  const std::int16_t second = jct.PipeIndexSigned(2);
  if (first < 0) {
    inlet = second;
    outlet = first;
  } else {
    inlet = first;
    outlet = second;
  }
}

}  // namespace

// Tests the resistance of each connected pipe at that pipe's own flow and stops at the first one
// that is not exactly zero. An unknown junction, or one without pipes, counts as having no loss.
bool JunctionHasNoLoss(std::int16_t jctIndex) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct) return true;
  for (std::int16_t i = 1; i <= jct->NumberOfPipes(); ++i) {
    float k = 0.0f;
    if (JctResultsLoss(jctIndex, jct->PipeIndex(i), 0.0, k) != 0.0) return false;
  }
  return true;
}

// Works in two stages: first a plain K from the one or two connected pipes, then a switch by
// junction type that returns it, replaces it or answers with the "see multiple losses" marker.
float GetJunctionOutputK(std::int16_t jctIndex) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct) return 0.0f;
  const std::int16_t type = jct->JctType;
  const std::int16_t numPipes = jct->NumberOfPipes();

  // The upstream and downstream pipe among the first two connections.
  std::int16_t up = 0;
  std::int16_t down = 0;
  // Looking at two connections is enough, because a junction with more pipes has no single K and
  // takes the -1 branch below.
  for (std::int16_t i = 1; i <= std::min<std::int16_t>(numPipes, 2); ++i) {
    const std::int16_t signedPipe = jct->PipeIndexSigned(i);
    if (signedPipe > 0 && up == 0) up = signedPipe;
    if (signedPipe < 0 && down == 0) down = static_cast<std::int16_t>(-signedPipe);
  }

  float k = 0.0f;
  // A relief valve with a type above 0 skips the plain K, since its loss is evaluated further down
  // at the pressure difference on the valve. Until then k stays 0.
  if (!(type == ResultsAccess::kReliefValve && JctResultsReliefType(*jct) > 0)) {
    if (numPipes == 1 && up > 0) {
      k = JctResultsK(jctIndex, up);
    } else if (numPipes == 1 && down > 0) {
      k = JctResultsK(jctIndex, down);
    } else if (numPipes == 2 && up > 0 && down > 0) {
      // One pipe in and one out: each side may carry part of the loss, so the K values add up. A K
      // of 1.5 upstream and 0.5 downstream shows as 2.
      k = JctResultsK(jctIndex, up) + JctResultsK(jctIndex, down);
    } else {
      // Marks that no single K exists: no usable pipe, more than two pipes, or two pipes that both
      // flow in or both flow out.
      k = -1.0f;
    }
  }

  switch (type) {
    case ResultsAccess::kBranch:
    case ResultsAccess::kReservoir:
    case ResultsAccess::kAssignedPressure:
    case ResultsAccess::kDeadEnd:
    case ResultsAccess::kSpray: {
      // Must come before the -1 test. Otherwise a branch with four pipes and no losses would refer
      // the reader to the multiple losses instead of showing 0.
      if (JunctionHasNoLoss(jctIndex)) return 0.0f;
      // With a flow entering or leaving at the junction itself, the pipes on either side carry
      // different flows, so their K values cannot be added. The 1e-8 limit keeps round-off from
      // counting as such a flow.
      if (k == -1.0f || (numPipes > 1 && std::fabs(jct->FlowJct) > 1e-8)) return JctResultsMultLosses();
      if (type == ResultsAccess::kSpray && numPipes == 1) {
        // The downstream index was stored without its sign. It is put back here because the
        // stagnation pressure lookup needs it to find the right pipe end.
        const std::int16_t signedPipe = up > 0 ? up : static_cast<std::int16_t>(-down);
        const CPipe* pipe = ResultsAccess::PipeOf(std::abs(signedPipe));
        // Zero flow has to leave here, as the K below divides by the flow squared.
        if (!pipe || pipe->OutputFlowPipe == 0.0) return 0.0f;
        const double area = pipe->Area(3);
        const double flow = pipe->OutputFlowPipe;
        const double dp = JctResultsPipeEndStag(signedPipe) - jct->OutputPressureStag;
        // K is worked back from the pressure difference between pipe end and junction, based on
        // the pipe's area. At the same difference, twice the flow gives a quarter of the K. The
        // absolute value keeps K positive for flow in either direction.
        return static_cast<float>(std::fabs(64.34808 / (kFeetPerInch * kFeetPerInch) * dp * pipe->rho() * area *
                                            area / (flow * flow)));
      }
      if (numPipes != 2) {
        if (up > 0) {
          k = JctResultsK(jctIndex, up);
        } else if (down > 0) {
          k = JctResultsK(jctIndex, down);
        }
      }
      return k;
    }
    case ResultsAccess::kTee: {
      const auto* tee = jct->TypedSlot<CJctTeeWye>(ResultsAccess::kTee);
      // Zero needs both conditions. A tee with another loss type still refers to the multiple
      // losses even when its losses happen to come to zero at the present flows.
      if (JunctionHasNoLoss(jctIndex) && tee && tee->LossType == 2) return 0.0f;
      return JctResultsMultLosses();
    }
    case ResultsAccess::kThreeWayValve:
      return JctResultsMultLosses();
    case ResultsAccess::kControlValve:
      // The loss factor the valve takes to hold its set point (or its plain loss when it does
      // not control).
      return CalcControlValveValue(jctIndex);
    case ResultsAccess::kReliefValve: {
      // The loss factor at the pressure difference acting on the valve.
      const std::int16_t valveType = JctResultsReliefType(*jct);
      const double reliefDrop = GetReliefValveDeltaP(jctIndex, 0.0, false);
      // Type 2 takes its K from the incoming pipe and type 1 from the outgoing one, both at the
      // pressure difference just found. Without a pipe on that side the K is 0.
      if (valveType == 2) return up > 0 ? JctResultsK(jctIndex, up, reliefDrop) : 0.0f;
      if (valveType == 1) return down > 0 ? JctResultsK(jctIndex, down, reliefDrop) : 0.0f;
      return k;
    }
    default:
      return k;
  }
}

float GetJunctionStagPressureDrop(std::int16_t jctIndex) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct) return 0.0f;
  const std::int16_t type = jct->JctType;
  const std::int16_t numPipes = jct->NumberOfPipes();
  // Checked ahead of everything else, so an unsolved junction shows the special value and not a
  // difference of leftover pressures.
  if (jct->SolutionStatus >= 8) return JctResultsSpecial(COMMON::kSpecialNoSolution);
  if ((!jct->JctClosedBy.empty() && jct->SolutionStatus != 0) || (type == ResultsAccess::kPump && jct->SpecialConditionSolver == 1)) {
    return JctResultsSpecial(COMMON::kSpecialNotApplicable);
  }
  if (type == ResultsAccess::kDeadEnd) return 0.0f;

  if (numPipes >= 2 && JctResultsIsThroughFlow(jctIndex, *jct)) {
    std::int16_t inlet = 0;
    std::int16_t outlet = 0;
    JctResultsInletOutlet(*jct, inlet, outlet);
    // Inlet minus outlet, so a junction that raises the pressure gives a negative drop: 50 in and
    // 80 out gives -30.
    return static_cast<float>(JctResultsPipeEndStag(inlet) - JctResultsPipeEndStag(outlet));
  }

  // A two-pipe branch is not treated as through-flow, so its drop is the sum of both pipes'
  // resistance losses, each at its own flow.
  if (type == ResultsAccess::kBranch && numPipes == 2) {
    return static_cast<float>(JctResultsLossDrop(jctIndex, jct->PipeIndex(1)) +
                              JctResultsLossDrop(jctIndex, jct->PipeIndex(2)));
  }
  if (type == ResultsAccess::kSpray && numPipes == 1) {
    const auto* spray = jct->TypedSlot<CJctSpray>(ResultsAccess::kSpray);
    const CPipe* pipe = ResultsAccess::PipeOf(jct->PipeIndex(1));
    if (!spray || !pipe) return 0.0f;
    return static_cast<float>(spray->RSpray * pipe->OutputFlowPipe * pipe->OutputFlowPipe);
  }
  if (type == ResultsAccess::kReliefValve && JctResultsReliefType(*jct) == 3 && jct->GetJctState() == 0 && numPipes == 1) {
    const std::vector<float>& exit = JctExitPressure;
    // The exit pressures are indexed directly by junction number. The bounds test gives a
    // discharge pressure of 0 when the list is too short for this junction.
    const double discharge = static_cast<std::size_t>(jctIndex) < exit.size() ? exit[static_cast<std::size_t>(jctIndex)] : 0.0;
    return static_cast<float>(jct->OutputPressureStag - discharge);
  }
  // The remaining types with a single pipe end, where the loss of that one pipe is the junction's
  // whole drop. Whatever fails this test ends in 0 or a reference to the multiple losses.
  const bool onePipeEnd = numPipes == 1 && (JctResultsIsBoundaryType(type) || type == ResultsAccess::kValve ||
                                            type == ResultsAccess::kReliefValve || type == ResultsAccess::kOrifice);
  if (!onePipeEnd) {
    const bool multiBoundary = (type == ResultsAccess::kBranch && numPipes > 2) || (type == ResultsAccess::kSpray && numPipes > 1) ||
                               (JctResultsIsBoundaryType(type) && numPipes > 1);
    if (multiBoundary) return JunctionHasNoLoss(jctIndex) ? 0.0f : JctResultsMultLosses();
    if (type == ResultsAccess::kTee) {
      const auto* tee = jct->TypedSlot<CJctTeeWye>(ResultsAccess::kTee);
      // Either condition is enough here, while the K of the same tee needs both before it shows 0.
      if ((tee && tee->LossType == 2) || JunctionHasNoLoss(jctIndex)) return 0.0f;
    }
    return JctResultsMultLosses();
  }
  // A relief valve whose Cv follows the pressure difference reports that difference itself.
  if (type == ResultsAccess::kReliefValve) {
    const auto* relief = jct->TypedSlot<CJctReliefValve>(ResultsAccess::kReliefValve);
    if (relief && relief->LossType == 5) return GetReliefValveDeltaP(jctIndex, 0.0, false);
  }
  return static_cast<float>(JctResultsLossDrop(jctIndex, jct->PipeIndex(1)));
}

// Mode 1 sums mass flow and mode 0 volume flow. The result is positive when more leaves through
// the pipes than arrives: 10 in and 12 out gives 2, the flow the junction adds to the system.
double GetJunctionFlowBalance(std::int16_t jctIndex, std::int16_t mode) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct || (mode != 0 && mode != 1)) return 0.0;
  double sum = 0.0;
  for (std::int16_t i = 1; i <= jct->NumberOfPipes(); ++i) {
    const std::int16_t signedPipe = jct->PipeIndexSigned(i);
    const CPipe* pipe = ResultsAccess::PipeOf(std::abs(signedPipe));
    if (!pipe || signedPipe == 0) continue;
    double flow = pipe->OutputFlowPipe;
    // Each pipe is converted with its own density before summing, so volume flows need not balance
    // where mass flows do. A pipe without a positive density adds nothing.
    if (mode == 0) flow = pipe->rho() > 0.0f ? flow / pipe->rho() : 0.0;
    sum += signedPipe > 0 ? -flow : flow;
  }
  if (mode == 1 && jct->JctType == ResultsAccess::kVolumeBalance) sum -= jct->FlowJct;
  return sum;
}

// Decides whether the pipe flows differ from the junction's own flow by more than the solver's
// tolerances could explain. If so, the pipe balance is reported; if not, the junction's own flow,
// or 0 when the caller asks for that.
double GetJunctionNetFlow(std::int16_t jctIndex, std::int16_t mode, bool zeroWhenBalanced) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct) return 0.0;
  const std::int16_t tolType = COMPDATA::SolutionControl.FlowTolType;
  const double absTol = FlowAbsTolerance;
  // A lowered tolerance above zero takes the place of the general one, so the test uses the limits
  // in force for the solution. The relaxation follows the same rule.
  const double relTol = LoweredFlowRelTolerance > 0.0f ? LoweredFlowRelTolerance : FlowRelTolerance;
  const double relaxation = LoweredFlowRelaxation > 0.0f ? LoweredFlowRelaxation : FlowRelaxation;

  double absSum = 0.0;
  double relSum = 0.0;
  // Tolerance type 0 gathers the absolute part, type 1 the relative part, and other types both.
  // Each flowing pipe may be off by its own tolerance, so the allowance grows with the number of
  // pipes.
  auto addTolerance = [&](double flow) {
    if (tolType != 1) absSum += absTol;
    if (tolType != 0) relSum += relTol * std::fabs(flow);
  };
  for (std::int16_t i = 1; i <= jct->NumberOfPipes(); ++i) {
    const CPipe* pipe = ResultsAccess::PipeOf(jct->PipeIndex(i));
    if (pipe && pipe->OutputFlowPipe != 0.0) addTolerance(pipe->OutputFlowPipe);
  }

  double own = 0.0;
  switch (jct->JctType) {
    case ResultsAccess::kBranch:
    case ResultsAccess::kAssignedFlow:
    case ResultsAccess::kVolumeBalance:
      own = jct->FlowJct;
      break;
    case ResultsAccess::kSpray: {
      const auto* spray = jct->TypedSlot<CJctSpray>(ResultsAccess::kSpray);
      if (spray && IsJctFreeForSolver(jctIndex) && spray->RSpray != 0.0f && jct->JctEqnNumber > 0) {
        const std::vector<float>& exit = JctExitPressure;
        const double discharge =
            static_cast<std::size_t>(jctIndex) < exit.size() ? exit[static_cast<std::size_t>(jctIndex)] : 0.0;
        const double dp = discharge - jct->OutputPressureStag;
        // The spray resistance law solved for flow, with the sign of the pressure difference put
        // back: positive enters the system. A difference of -16 with a resistance of 4 gives -2, a
        // discharge. The test above rules out a zero divisor.
        own = (dp > 0.0 ? 1.0 : (dp < 0.0 ? -1.0 : 0.0)) * std::sqrt(std::fabs(dp) / spray->RSpray);
      }
      break;
    }
    case ResultsAccess::kReliefValve: {
      // An open inline-exit relief valve discharges its spray flow out of the system.
      const auto* relief = jct->TypedSlot<CJctReliefValve>(ResultsAccess::kReliefValve);
      if (relief && relief->ValveType == 3 && IsJctOpen(jctIndex) && relief->RSpray != 0.0f && jct->JctEqnNumber > 0) {
        // Negative because the flow leaves the system, matching the sign used by the pipe balance.
        own = -relief->MDotSpray;
      }
      break;
    }
    default:
      break;
  }
  if (own != 0.0) addTolerance(own);
  // Dividing by a relaxation below 1 widens the limits. Three flows at an absolute tolerance of
  // 0.0001 and a relaxation of 0.5 allow 0.0006.
  if (relaxation > 0.0) {
    absSum /= relaxation;
    relSum /= relaxation;
  }

  // Compared as mass flow whatever mode was asked for, since the junction's own flow is a mass
  // flow too.
  const double balance = GetJunctionFlowBalance(jctIndex, 1);
  const double imbalance = std::fabs(balance - own);
  bool significant = false;
  switch (tolType) {
    case 0: significant = imbalance > absSum; break;
    case 1: significant = imbalance > relSum; break;
    // Type 2 requires both limits to be exceeded, while type 3 below is stricter and takes either
    // one.
    case 2: significant = imbalance > absSum && imbalance > relSum; break;
    case 3: significant = imbalance > absSum || imbalance > relSum; break;
    default: break;
  }
  if (significant) {
    const double shown = GetJunctionFlowBalance(jctIndex, mode);
    if (shown != 0.0) return shown;
  }
  // This also hides a real inflow or outflow of a balanced junction, so callers that want to see
  // it must pass false.
  if (zeroWhenBalanced) return 0.0;
  if (mode == 0) {
    const double density = GetJctMeanDensity(jctIndex);
    return density > 0.0 ? own / density : 0.0;
  }
  return own;
}

// The largest flow is picked by mass, and the volume flow returned is that same pipe's. With 10 at
// density 50 and 8 at density 20 the volume result is 0.2, though the second pipe carries 0.4.
double GetJunctionLargestPipeFlow(std::int16_t jctIndex, bool massFlag, std::int32_t timeStep) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct) return 0.0;
  // A stored step: the mass flows and mean densities of every pipe at that step, base units.
  std::vector<double> flows;
  std::vector<double> densities;
  if (timeStep >= 0) {
    // Pipes are numbered from 1, so the arrays need one extra place and slot 0 stays unused.
    const std::size_t size = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1;
    flows.assign(size, 0.0);
    densities.assign(size, 0.0);
    GetPipeOutputValues(flows, 4, "", 0, false, false, timeStep, false, kRequesterOutput);
    GetPipeOutputValues(densities, 52, "", 0, false, false, timeStep, false, kRequesterOutput);
  }
  double largest = 0.0;
  double largestVolume = 0.0;
  for (std::int16_t i = 1; i <= jct->NumberOfPipes(); ++i) {
    const std::int16_t pipeIndex = jct->PipeIndex(i);
    const CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
    if (!pipe) continue;
    const auto at = static_cast<std::size_t>(pipeIndex);
    const double stored = timeStep >= 0 ? flows[at] : pipe->OutputFlowPipe;
    if (!(stored > kJctResultsThreshold)) continue;  // a step without a value for this pipe
    const double flow = std::fabs(stored);
    const double density = timeStep >= 0 ? densities[at] : pipe->rho();
    if (flow > largest) {
      largest = flow;
      largestVolume = density > 0.0 ? flow / density : 0.0;
    }
  }
  return massFlag ? largest : largestVolume;
}

// Locations 1 and 2 are static pressure at inlet and outlet, 3 and 4 stagnation pressure there,
// and 5 and 6 the larger and smaller of the two static values. Other locations return 0.
float GetJunctionPressureAt(std::int16_t jctIndex, std::int16_t location) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct) return 0.0f;
  const std::int16_t status = jct->SolutionStatus;
  const float noSolution = JctResultsSpecial(COMMON::kSpecialNoSolution);
  // Both sides start from the junction's own pressure. A through-flow junction then replaces them
  // with the pressures at its pipe ends; elsewhere the sides differ by dynamic pressure alone.
  double stagIn = jct->OutputPressureStag;
  double stagOut = jct->OutputPressureStag;
  if (jct->NumberOfPipes() >= 2 && JctResultsIsThroughFlow(jctIndex, *jct)) {
    std::int16_t inlet = 0;
    std::int16_t outlet = 0;
    JctResultsInletOutlet(*jct, inlet, outlet);
    stagIn = JctResultsPipeEndStag(inlet);
    stagOut = JctResultsPipeEndStag(outlet);
  }
  const bool inletSolved = status < 8 && status != 10;
  const bool outletSolved = status < 8 && status != 9;
  const double staticIn = stagIn - GetJunctionDynamicPressure(jctIndex, 1);
  const double staticOut = stagOut - GetJunctionDynamicPressure(jctIndex, 2);
  switch (location) {
    case 1: return inletSolved ? static_cast<float>(staticIn) : noSolution;
    case 2: return outletSolved ? static_cast<float>(staticOut) : noSolution;
    case 3: return inletSolved ? static_cast<float>(stagIn) : noSolution;
    case 4: return outletSolved ? static_cast<float>(stagOut) : noSolution;
    case 5:
    case 6:
      if (!inletSolved && !outletSolved) return noSolution;
      if (!inletSolved) return static_cast<float>(staticOut);
      if (!outletSolved) return static_cast<float>(staticIn);
      return static_cast<float>(location == 5 ? std::max(staticIn, staticOut) : std::min(staticIn, staticOut));
    default:
      return 0.0f;
  }
}

// Parameters 7 and 8 build on static pressure, 9 and 10 on stagnation pressure; the odd one of
// each pair is the inlet side.
float GetJunctionGradeLine(std::int16_t jctIndex, std::int16_t parameter) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct) return 0.0f;
  std::int16_t location = 0;
  switch (parameter) {
    case 7: location = 1; break;
    case 8: location = 2; break;
    case 9: location = 3; break;
    case 10: location = 4; break;
    default: return 0.0f;
  }
  const std::int16_t elevationLocation = (parameter == 7 || parameter == 9) ? 1 : 2;
  const float pressure = GetJunctionPressureAt(jctIndex, location);
  // Must precede the conversion to head, which would turn a special value into something that
  // looks like a real grade line.
  if (pressure < kJctResultsThreshold) return pressure;
  const double gravity = Gravity != 0.0f ? static_cast<double>(Gravity) : kGravityConstant;
  const double headFactor = PressureToHeadFactor(jct->PipeIndex(1), gravity);
  // Such a reservoir is referred to its liquid surface, so all four parameters give one value.
  // With atmosphere 14.7, pressure 24.7, a head factor of 2.31 and a surface at 100, the line lies
  // at 123.1.
  if (jct->JctType == ResultsAccess::kReservoir && !jct->SystemCurveIsFixedFlow) {
    const CJctType* type = jct->SpecificJunctionType();
    const double surface = type ? type->LiquidElevationFt(0) : 0.0;
    return static_cast<float>((jct->OutputPressureStag - AtmPressure) * headFactor + surface);
  }
  return static_cast<float>((pressure - AtmPressure) * headFactor + jct->JctElevation(elevationLocation));
}

float GetEnergyGradeLineRange() {
  // Start values far outside real grade lines, so the first junction replaces both.
  double highest = -1e30;
  double lowest = 1e30;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    for (std::int16_t parameter : {std::int16_t{9}, std::int16_t{10}}) {
      const double egl = GetJunctionGradeLine(j, parameter);
      highest = std::max(highest, egl);
      lowest = std::min(lowest, egl);
    }
  }
  return static_cast<float>(highest - lowest);
}

// Averages velocity and density first and squares afterwards. Velocities of 4 and 8 give the
// dynamic pressure of 6, which is less than the mean of the two separate dynamic pressures.
float GetJunctionMeanDynamicPressure(std::int16_t jctIndex) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct || jct->JctType == ResultsAccess::kReservoir) return 0.0f;
  const std::int16_t n = jct->NumberOfPipes();
  if (n <= 0) return 0.0f;
  double velocitySum = 0.0;
  double densitySum = 0.0;
  for (std::int16_t i = 1; i <= n; ++i) {
    const CPipe* pipe = ResultsAccess::PipeOf(jct->PipeIndex(i));
    if (!pipe) continue;
    const double rhoA = pipe->rho() * pipe->Area(3);
    if (rhoA > 0.0) velocitySum += std::fabs(pipe->OutputFlowPipe) / rhoA;
    densitySum += pipe->rho();
  }
  const double velocity = velocitySum / n;
  const double density = densitySum / n;
  return static_cast<float>(0.5 * density * velocity * velocity * kFeetPerInch * kFeetPerInch / kGravityConstant);
}

// Side 1 means the incoming pipe and other values the outgoing one. Three or more pipes have no
// clear pair of sides and share the mean; a single pipe serves both sides; a reservoir gives 0.
float GetJunctionDynamicPressure(std::int16_t jctIndex, std::int16_t side) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct || jct->JctType == ResultsAccess::kReservoir) return 0.0f;
  const std::int16_t n = jct->NumberOfPipes();
  if (n >= 3 || (n >= 2 && jct->JctType == ResultsAccess::kAssignedPressure)) return GetJunctionMeanDynamicPressure(jctIndex);
  if (n == 1) {
    const CPipe* pipe = ResultsAccess::PipeOf(jct->PipeIndex(1));
    return pipe ? GetDynamicPressure(pipe->OutputFlowPipe, jct->PipeIndex(1)) : 0.0f;
  }
  std::int16_t up = 0;
  std::int16_t down = 0;
  for (std::int16_t i = 1; i <= n; ++i) {
    const std::int16_t signedPipe = jct->PipeIndexSigned(i);
    if (signedPipe > 0) up = signedPipe;
    if (signedPipe < 0) down = static_cast<std::int16_t>(-signedPipe);
  }
  const std::int16_t pipeIndex = side == 1 ? up : down;
  const CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
  return pipe ? GetDynamicPressure(pipe->OutputFlowPipe, pipeIndex) : 0.0f;
}

// Result is in square feet, with 0 meaning that no restriction area is known: another junction
// type, no type data, no positive area, or an area without units to convert from.
float GetJunctionRestrictedArea(std::int16_t jctIndex) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct) return 0.0f;
  const std::int16_t type = jct->JctType;
  if (type != ResultsAccess::kValve && type != ResultsAccess::kCheckValve && type != ResultsAccess::kOrifice && type != ResultsAccess::kScreen && type != ResultsAccess::kReliefValve) {
    return 0.0f;
  }
  const CJctType* typeObject = jct->SpecificJunctionType();
  float area = 0.0f;
  std::string units;
  if (!typeObject || !typeObject->GetRestrictedAreaForCopy(area, units)) return 0.0f;
  if (area <= 0.0f || !CommonStrings::IsTextSpecified(units)) return 0.0f;
  return area * Units::AreaToSqFeetFactor(units);
}

float GetVelocityThroughArea(double massFlow, double density, double area) {
  // An area of 0, as GetJunctionRestrictedArea returns for an unknown one, thus shows as missing
  // instead of causing a division by zero.
  if (area <= 0.0 || density <= 0.0) return static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialMissing, true));
  // The velocity keeps the sign of the mass flow: -100 at density 50 through an area of 0.5 gives
  // -4.
  return static_cast<float>(massFlow / (density * area));
}

}  // namespace SOLVMOD
