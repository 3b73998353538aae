// Starting state of a steady solution: boundary pressures, grade-line guesses for the other
// junctions, leg flows from the user's guesses, and legs whose flow follows from their neighbours.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/SOLVMOD_RecordFetch.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/SameBytes.h"
#include "common/SharedText.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"
#include "solver/PUMPMod.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <vector>

namespace SOLVMOD {

namespace {


// Elevation of the junction's grade line: a reservoir's liquid level, else the junction's own.
double GradeElevation(const CJctCommon& jct) {
  if (jct.JctType == kReservoir) {
    if (const CJctReservoir* reservoir = jct.TypedSlot<CJctReservoir>(kReservoir)) return reservoir->LiquidElevationFt(1);
  }
  return jct.JctElevation(1);
}

// The factor of the junction's first pipe (HeadToPressureFactor at the run's gravity), read in place
// from the pipe the lists give for it (PipeAt, or ListsAtHand where the pipes are looked up for
// every junction). Inline: the first guesses take it for every junction.
[[gnu::always_inline]] inline double HeadToPressure(const CJctCommon& jct, double head, const CPipe* pipe) {
  const float factor = HeadToPressureFactorOf(pipe ? pipe->rho() : 0.0, Gravity);
  return factor * (head - GradeElevation(jct)) + AtmPressure;
}
[[gnu::always_inline]] inline double HeadToPressure(const CJctCommon& jct, double head) {
  return HeadToPressure(jct, head, PipeAt(jct.PipeIndex(1)));
}

double PressureToHead(const CJctCommon& jct, double pressure) {
  return GradeElevation(jct) + (pressure - AtmPressure) * PressureToHeadFactor(jct.PipeIndex(1), Gravity);
}

// The back pressure of an exit: a level of the grade line (type 0) or a pressure, psia.
double InitialBackPressure(const CJctCommon& jct, std::int16_t type, float value, const std::string& units) {
  if (type == 0) return HeadToPressure(jct, value * Units::LengthToFeetFactor(units));
  return Units::ConvertPressureToPsia(value, units);
}

// Five feet per second in the leg's first pipe, the pipe the lists give for it (PipeAt, or
// ListsAtHand in the passes over every leg). Inline: it is read for every leg twice a solution.
[[gnu::always_inline]] inline double DefaultLegFlowIn(const CPipe* pipe) {
  return pipe ? kDefaultGuessVelocity * pipe->rho() * pipe->Area(3) : 0.0;
}
[[gnu::always_inline]] inline double DefaultLegFlow(const CLegObject& leg) { return DefaultLegFlowIn(PipeAt(leg.PipeIndex(1))); }

// Whether a unit text is given. The pipes and junctions share their unit texts, so a run of
// records with the same text is checked once.
class UnitGiven {
 public:
  bool operator()(const std::string& units) {
    if (&units != last_) {
      last_ = &units;
      given_ = CommonStrings::IsTextSpecified(units);
    }
    return given_;
  }
  // The factor to base units of a guess of the given type (1 mass flow, 2 velocity, else volume
  // flow) in the given units: a run of guesses in the same units looks the units up once, and
  // then by the text's kept copy where the factors have a shared form.
  float GuessFactor(std::int16_t type, const SharedText& units) {
    const int kind = type == 1 ? 1 : type == 2 ? 2 : 0;
    if (kind != factorKind_ || &units.str() != factorUnits_) {
      factorKind_ = kind;
      factorUnits_ = &units.str();
      factor_ = kind == 1   ? Units::SharedMassFlowToLbmPerSecFactor(units)
                : kind == 2 ? Units::VelocityToFpsFactor(units)
                            : Units::SharedVolFlowToCfsFactor(units);
    }
    return factor_;
  }
  // The factor to feet of a length unit, looked up once for a run of guesses in the same units.
  float LengthFactor(const SharedText& units) {
    if (&units.str() != lengthUnits_) {
      lengthUnits_ = &units.str();
      lengthFactor_ = Units::SharedLengthToFeetFactor(units);
    }
    return lengthFactor_;
  }

 private:
  // The units last read: the records' unit texts are shared, one string per distinct text.
  const std::string* last_ = nullptr;
  bool given_ = false;
  int factorKind_ = -1;
  const std::string* factorUnits_ = nullptr;
  float factor_ = 0.0f;
  const std::string* lengthUnits_ = nullptr;
  float lengthFactor_ = 0.0f;
};

// Whether a pipe can have a deposition velocity: only a settling slurry of a fluid with solids.
bool AnyDepositionVelocity() {
  if (WORKMOD::GetSlurryModelMode() != 2) return false;
  const SysPropsData& sys = COMPDATA::SysProps;
  for (int i = 1; i <= sys.NumFluids; ++i) {
    const CFluid* fluid = sys.Fluid(i);
    if (fluid && fluid->SolidVolFraction > 0.0f && fluid->NumSolidsAdded != 0) return true;
  }
  return false;
}

// The largest of the user's guesses on the leg's pipes, 0 without one; a settling slurry without
// a guess (depositionGuesses) starts at a multiple of its deposition velocity. The leg's first
// pipe is given (firstIndex, first: as PipeIndex(1) and the lists give it), the others are looked
// up in the lists at hand, as PipeAt finds them.
[[gnu::always_inline]] inline double GuessedLegFlow(const CLegObject& leg, std::int16_t firstIndex, const CPipe* first,
                                                    bool depositionGuesses, UnitGiven& unitGiven,
                                                    const ListsAtHand& lists) {
  double value = 0.0;
  const auto take = [&](std::int16_t pipeIndex, const CPipe* pipe) __attribute__((always_inline)) {
    if (!pipe) return;
    if (!unitGiven(pipe->InitialFlowUnits)) {
      if (!depositionGuesses) return;
      const double vsm = GetSlurryDepositionVelocity(pipeIndex);
      if (vsm <= 0.0) return;
      const double guess = pipe->rho() * vsm * COMPDATA::SolutionControl.VsmMultiplier * pipe->Area(3);
      if (guess > value) value = guess;
      return;
    }
    double guess = 0.0;
    const float factor = unitGiven.GuessFactor(pipe->InitialFlowType, pipe->InitialFlowUnits);
    switch (pipe->InitialFlowType) {
      case 1: guess = pipe->InitialFlow * factor; break;
      case 2:
        guess = pipe->rho() * pipe->InitialFlow * factor * pipe->Area(3);
        if (guess > value) value = guess;
        return;
      default: guess = pipe->rho() * pipe->InitialFlow * factor; break;
    }
    if (std::fabs(guess) > std::fabs(value)) value = guess;
  };
  const std::int16_t pipes = leg.NumPipes();
  if (pipes >= 1) take(firstIndex, first);
  for (std::int16_t i = 2; i <= pipes; ++i) {
    const std::int16_t pipeIndex = leg.PipeIndex(i);
    take(pipeIndex, lists.Pipe(pipeIndex));
  }
  return value;
}

bool HasControlValves() { return ModelHasJunctionType(kControlValve); }

bool IsHeatTransferRun() {
  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  return mode == 2 || mode == 3;
}

// Heat-transfer models: junctions that do not fix a temperature start spread between the lowest
// and highest boundary temperatures, unless the user gave a starting temperature.
void GuessJunctionTemperatures() {
  double tMax = -99999.0, tMin = 99999.0;
  bool found = false;
  auto consider = [&](float value, const std::string& units) {
    if (!CommonStrings::IsTextSpecified(units)) return;
    const double t = Units::ConvertTemperature(value, units, "");
    tMax = std::max(tMax, t);
    tMin = std::min(tMin, t);
    found = true;
  };
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = JctRef(j);
    switch (jct.JctType) {
      case kReservoir:
        if (const CJctReservoir* r = jct.TypedSlot<CJctReservoir>(kReservoir)) consider(r->Temperature, r->TemperatureUnits);
        break;
      case kAssignedPressure:
        if (const CJctPressureKnown* p = jct.TypedSlot<CJctPressureKnown>(kAssignedPressure)) {
          consider(p->Temperature, p->TemperatureUnits);
        }
        break;
      case kBranch:
        if (const CJctBranch* b = jct.TypedSlot<CJctBranch>(kBranch); b && b->BoundaryFlow() > 0.0f) {
          consider(b->BoundaryTemperature, b->BoundaryTemperatureUnits);
        }
        break;
      case kAssignedFlow:
        if (const CJctFlowKnown* f = jct.TypedSlot<CJctFlowKnown>(kAssignedFlow); f && jct.FlowJct > 0.0) {
          consider(f->Temperature, f->TemperatureUnits);
        }
        break;
      default: break;
    }
  }
  if (!found || GLOBAL::NumJcts < 1) return;
  const double step = (tMax - tMin) / GLOBAL::NumJcts;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = JctRef(j);
    if (IsBoundaryJct(j)) continue;
    double t = 0.0;
    if (CommonStrings::IsTextSpecified(jct.InitialTemperatureUnits)) {
      t = Units::ConvertTemperature(static_cast<float>(jct.InitialTemperature), jct.InitialTemperatureUnits, "");
    } else {
      t = tMin + j * step;
      if (std::fabs(t) < 0.01) t = 0.1 * j;
    }
    jct.OutputTemperatureStag = ClampTemperature(t);
  }
}

double RunoutFlowOfPump(std::int16_t jctIndex, const CJctPump& pump, bool& densityRead, double& density);

// Pump rises at the first flows, over the pumps of the model. With dependentFlowsOnly, only the
// first flows of the pumps' dependent legs (type 1) are brought within the run-out, and no rise is
// added.
void AddInitialRisesOfPumps(bool dependentFlowsOnly) {
  for (const std::int16_t j : PumpJunctions()) {
    // The pump is found once for the tests, the run-out and the rise.
    const CJctCommon& jct = JctRef(j);
    CJctPump* const pump = jct.JctType == kPump ? jct.TypedSlot<CJctPump>(kPump) : nullptr;
    if (PUMPMod::GetPumpControlState(j) >= 4 || (pump && IsFlowSetPump(jct, *pump))) continue;
    CLegObject* leg = Leg(jct.JctInWhichLeg);
    if (!leg || (dependentFlowsOnly && leg->LegType != 1)) continue;
    // The pump's density, where the run-out read it, is passed on to the rise: it follows from
    // the pump's junction, its first pipe and their fluids alone, and only the leg's flow is
    // written in between.
    bool densityRead = false;
    double density = 0.0;
    // A first flow beyond the end of the pump's curve would give it no rise: start at half the
    // run-out flow instead.
    const double runout = pump ? RunoutFlowOfPump(j, *pump, densityRead, density) : 0.0;
    if (runout > 0.0 && leg->FlowLeg > runout && (leg->LegType == 0 || leg->LegType == 1)) leg->FlowLeg = runout / 2.0;
    if (dependentFlowsOnly) continue;
    leg->PumpDPArray += GetPumpHeadRiseAtDensity(jct, j, pump, leg->FlowLeg, densityRead ? &density : nullptr);
  }
}

// Pump and jet-pump rises at the first flows. The pumps are only gathered, and the jet pumps only
// looked for, in a model that has one.
[[gnu::always_inline]] inline void AddInitialPumpRises() {
  if (ModelHasJunctionType(kPump)) AddInitialRisesOfPumps(false);
  if (ModelHasJunctionType(kJetPump)) AddJetPumpRisesToLegs();
}

// The first pump rises of an initialization, where nothing after them in it reads them: only the
// first flows the known-flow search reads. The search (ResolveKnownFlowLegs), which follows every
// initialization that leaves RunStatus at 0, clears the pump pressures of every leg, then brings
// the pumps' legs within their run-outs and adds the rises again (SetInitialLegFlowsAndPumpRises).
// Until then only the leg types and flows are written: the pumps' curve inputs, fluids and states
// stand, so that the curves are brought up to date with the same inputs they would have been
// here. Of the first flows the search reads only those of legs that are not variable (type 0),
// and a pump's variable leg it leaves as it is or sets from the other legs alone. A variable leg
// left as it is comes within the run-out of its one pump there and takes its rise as it would
// have here: once within the run-out, a flow stays. A leg of two pumps would take the first one's
// rise at a flow the second then lowers, where here the flow is lowered before both: such a
// model, a heat-transfer set-up (its temperatures follow the rises) and curve resistances (they
// follow the flows) take the rises here.
[[gnu::always_inline]] inline void AddFirstPumpRisesOfInitialization(bool heatTransfer) {
  const bool pumps = ModelHasJunctionType(kPump);
  if (!pumps && !ModelHasJunctionType(kJetPump)) return;
  if (heatTransfer || RunStatus != 0 || ModelHasJunctionType(kSpray) || ModelHasJunctionType(kReliefValve) ||
      (pumps && !EveryPumpInALegOfItsOwn())) {
    AddInitialPumpRises();
  } else if (pumps) {
    AddInitialRisesOfPumps(true);
  }
}

}  // namespace

namespace {
double RunOutOfCurve(const CJctPump& pump, const CPumpConfiguration& config, double density, double headToPressure);
}  // namespace

double GetPumpCurveRunoutFlow(std::int16_t jctIndex) {
  const CJctCommon* jct = jctIndex >= 1 && jctIndex <= GLOBAL::NumJcts ? &JctRef(jctIndex) : nullptr;
  const CJctPump* pump = jct && jct->JctType == kPump ? jct->TypedSlot<CJctPump>(kPump) : nullptr;
  if (!pump) return 0.0;
  bool densityRead = false;
  double density = 0.0;
  return RunoutFlowOfPump(jctIndex, *pump, densityRead, density);
}

namespace {

// What a pump's last run-out was found from, and the run-out (see RunoutFlowOfPump).
struct RunOut {
  const CJctPump* pump = nullptr;
  const CPumpConfiguration* config = nullptr;
  std::int16_t pressureType = 0, flowType = 0, flowTolType = 0;
  std::string pressureUnits, flowUnits;
  double density = 0.0, headToPressure = 0.0;
  std::vector<float> constants;
  double flow = 0.0;
};
// At namespace scope: a local static's guard would be tested for every pump of every solution.
constinit std::vector<RunOut> lastRunOuts;  // by junction index

// GetPumpCurveRunoutFlow of the junction at jctIndex, whose pump is pump, with the pump's density
// as GetDensity gives it, and densityRead set, where it was read.
double RunoutFlowOfPump(std::int16_t jctIndex, const CJctPump& pump, bool& densityRead, double& density) {
  if (pump.PumpType() != 0) return 0.0;
  const CPumpConfiguration* config = pump.PumpConfig(pump.CurrentConfig);
  if (!config || config->CurveFitType != 1) return 0.0;
  // The run-out follows from what is noted here alone: a pump whose curve, units and fluid stand
  // as at its last run-out (every solution asks for it) has it again without the curve being
  // converted and solved anew.
  // The constants are read in place: whether any of the first five is given, and whether they
  // stand as noted for the last run-out.
  const std::size_t count = static_cast<std::size_t>(std::max<std::int16_t>(config->NumCurveFitConsts, 5));
  const std::size_t at = static_cast<std::size_t>(jctIndex);
  RunOut* last = at < lastRunOuts.size() ? &lastRunOuts[at] : nullptr;
  // The constants as CurveFitConstant gives them: those past the count or the table are zero.
  const std::vector<float>& table = config->CurveFitConstants();
  const std::size_t given = std::min(static_cast<std::size_t>(std::max<std::int16_t>(config->NumCurveFitConsts, 0)), table.size());
  const auto constant = [&table, given](std::size_t i) { return i < given ? table[i] : 0.0f; };
  bool anyUser = false;
  for (std::size_t i = 0; i < 5; ++i) anyUser = anyUser || constant(i) != 0.0f;
  if (!anyUser) return 0.0;
  bool sameConstants = last && last->constants.size() == count;
  for (std::size_t i = 0; sameConstants && i < count; ++i) sameConstants = last->constants[i] == constant(i);
  if (!last) {
    lastRunOuts.resize(at + 1);
    last = &lastRunOuts[at];
  }
  double headToPressure = 0.0;
  pump.GetDensityAndHtoP(density, headToPressure);
  densityRead = true;
  const std::int16_t flowTolType = COMPDATA::SolutionControl.FlowTolType;
  if (sameConstants && last->pump == &pump && last->config == config && last->pressureType == pump.PressureType &&
      last->flowType == pump.FlowType && last->flowTolType == flowTolType &&
      CommonBytes::SameText(last->pressureUnits, pump.PressureUnits) &&
      CommonBytes::SameText(last->flowUnits, pump.FlowUnits) && last->density == density &&
      last->headToPressure == headToPressure) {
    return last->flow;
  }
  last->pump = &pump;
  last->config = config;
  last->pressureType = pump.PressureType;
  last->flowType = pump.FlowType;
  last->flowTolType = flowTolType;
  last->pressureUnits = pump.PressureUnits;
  last->flowUnits = pump.FlowUnits;
  last->density = density;
  last->headToPressure = headToPressure;
  last->constants.resize(count);
  for (std::size_t i = 0; i < count; ++i) last->constants[i] = constant(i);
  last->flow = RunOutOfCurve(pump, *config, density, headToPressure);
  return last->flow;
}

// The run-out flow of a pump's curve fit (see GetPumpCurveRunoutFlow), converted and solved.
double RunOutOfCurve(const CJctPump& pump, const CPumpConfiguration& config, double density, double headToPressure) {
  // The curve in solver units (psi against lbm/s) for the pump's fluid.
  CPumpConfiguration solverCurve(config);
  solverCurve.SetupSolverConstants(pump, density, headToPressure);
  std::vector<float> c;
  std::int16_t last = -1;
  for (std::int16_t i = 0; i < config.NumCurveFitConsts; ++i) {
    c.push_back(solverCurve.CurveFitConstantSolver(i));
    if (c.back() != 0.0f) last = i;
  }
  // A curve without rise at zero flow has no run-out; the root finder's codes are no flows.
  if (last < 0 || c[0] <= 0.0f) return 0.0;
  const float root = CommonNumbers::FindPolynomialRoot(c, last + 1, COMPDATA::SolutionControl.FlowTolType);
  return root > 0.0f ? root : 0.0;
}

}  // namespace

// Without isolated pressures there is no list to look in: every junction of the model asks.
bool IsIsolatedPressureEndJct(std::int16_t jctIndex) {
  return NumIsolatedPressures > 0 && FindIsolatedPressureJct(jctIndex, 2) > 0;
}

float GetSlurryDepositionVelocity(std::int16_t pipeIndex) {
  CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe) return 0.0f;
  const CFluid* fluid = COMPDATA::SysProps.Fluid(pipe->FluidIndex);
  if (!fluid || fluid->SolidVolFraction <= 0.0f || fluid->NumSolidsAdded == 0) return 0.0f;
  if (fluid->VsmValue > 0.0f && CommonStrings::IsTextSpecified(fluid->VsmUnits)) {
    return static_cast<float>(fluid->VsmValue * Units::VelocityToFpsFactor(fluid->VsmUnits));
  }
  double f = 0.0;
  if (pipe->RoughnessTypeSelect(1) == 4) {
    f = pipe->DesignFactor * pipe->RoughnessSelect(1);
  } else if (WORKMOD::GetSlurryModelMode() == 2) {
    // The friction factor at 10 ft/s with the fluid taken as Newtonian.
    f = GetPipeFrictionFactor(pipeIndex, pipe->rho() * 10.0 * pipe->Area(3), -1, -1.0f);
  }
  const double c = fluid->SolidVolFraction;
  const double d = pipe->Slurry().IDMeters;
  const double r = CommonNumbers::SafeSqrt(19.62 * d * (pipe->Slurry().SLROutput_Sm - pipe->Slurry().SLROutput_Sf) / c);
  const double d50 = pipe->Slurry().SLROutput_d50;
  double v = 0.0;
  if (d50 > 0.0 && d50 < 0.15) {
    const double ratio = d * 1000.0 * pipe->Slurry().SLROutput_Cd50;
    v = ratio > 0.0 ? (2.0 + 0.3 * std::log10(d50 / ratio)) * r : 0.0;
  } else if (f > 0.0) {
    v = std::pow(0.018 / f, 0.13) * r;
  }
  if (v < 0.0) v = 0.0;
  return static_cast<float>(v * 3.28084);
}

bool IsBoundaryJct(std::int16_t jctIndex) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts) return false;
  const std::int16_t type = JctRef(jctIndex).JctType;
  return type == kAssignedFlow || type == kReservoir || type == kAssignedPressure || type == kSpray ||
         IsExitJunction(jctIndex);
}

// Asked within a solution only: its pumps are found once per leg build.
bool AnyPumpFixedFlowOrControlling() {
  for (const std::int16_t j : JunctionsOfTypes(JunctionTypeBit(kPump))) {
    const CJctCommon& jct = JctRef(j);
    if (jct.JctType != kPump) continue;
    const CJctPump* pump = jct.TypedSlot<CJctPump>(kPump);
    if (pump && (pump->IsFixedFlowPump() || pump->IsPumpControlling())) return true;
  }
  return false;
}

void SetInitialLegFlowsAndPumpRises() {
  // The pump pressures of every leg are cleared in the same pass: the first flows do not read them.
  const std::unique_ptr<CLegObject>* const legs = Legs.data();
  const std::size_t m = static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1;
  // A small model's legs stay in the cache: its pass asks for nothing ahead (FetchesAhead), and
  // has a loop of its own that does not ask.
  const auto setFlows = [&](auto fetch) {
    for (std::size_t l = 1; l < m; ++l) {
      if (decltype(fetch)::value && l + kRecordsAhead < m) {
        FetchLineToWrite(&legs[l + kRecordsAhead]->FlowLeg);
        FetchLineToWrite(&legs[l + kRecordsAhead]->JetPumpDPArray);
      }
      CLegObject& leg = *legs[l];
      // The flow is asked first: after the first guesses, most legs have one.
      if (leg.FlowLeg == 0.0 && (leg.LegType == 0 || leg.LegType == 1)) leg.FlowLeg = DefaultLegFlow(leg);
      leg.ClearPumpPressures();
    }
  };
  if (FetchesAhead(static_cast<std::ptrdiff_t>(m) - 1)) {
    setFlows(std::true_type{});
  } else {
    setFlows(std::false_type{});
  }
  AddInitialPumpRises();
}

namespace {
// The leg types a pass over the legs below ended with, where a later pass could find them again:
// whether a leg takes a flow is decided from the types of the legs at its ends, the legs' build
// and the kinds of junction at those ends alone, never from a flow, so that a pass starting from
// the same types changes none of them. The kinds of junction whose say in it follows a state of
// the solution (sprays, relief valves, control valves, pumps) are not in the models it is kept
// for. Given up whenever the types are set afresh, before which the model may have been edited.
struct ResolvedLegTypes {
  bool kept = false;
  std::uint32_t generation = 0;
  std::int16_t legs = 0;
  std::int16_t jcts = 0;
  // The search whose steps the types end with (ResolutionSteps::search): taken from the types
  // those steps started from, by the search itself or by the steps taken again.
  std::uint32_t search = 0;
  std::vector<std::int16_t> types;  // by leg
};
// At namespace scope, as the lists below: a local static's guard would be tested at every
// resolution.
constinit ResolvedLegTypes lastResolvedLegTypes;
ResolvedLegTypes& LastResolvedLegTypes() { return lastResolvedLegTypes; }
constexpr std::uint32_t kStateDecidedKinds = JunctionTypeBit(kSpray) | JunctionTypeBit(kReliefValve) |
                                             JunctionTypeBit(kControlValve) | JunctionTypeBit(kPump);

// The legs the last search below found a flow for, in the order it found them, with the types the
// legs started from and what of each junction the search's choices read (its kind, its number of
// pipes, whether a system curve fixes its flow). Which legs take a flow, from which end and as
// which type, follows from those and the legs' build alone, never from a flow: a later resolution
// from the same types, build and junctions makes the same choices in the same order, and only the
// flows are summed again. Kept only for models without the kinds of junction whose say follows a
// state of the solution, and compared in full before each use, so that an edit between two runs
// that changes a choice is seen.
struct ResolutionSteps {
  struct JctKind {
    std::int16_t type = 0;
    std::int16_t pipes = 0;
    bool fixedFlowCurve = false;
    bool operator==(const JctKind&) const = default;
  };
  struct Step {
    std::int16_t leg = 0;
    std::int16_t jct = 0;
    std::int16_t type = 0;
  };
  bool kept = false;
  std::uint32_t generation = 0;
  std::uint32_t search = 0;  // counts the searches that found steps
  std::int16_t legs = 0;
  std::vector<std::int16_t> startTypes;  // by leg
  std::vector<JctKind> kinds;            // by junction
  std::vector<Step> steps;

  static JctKind KindOf(const CJctCommon& jct) {
    return JctKind{jct.JctType, jct.NumberOfPipes(), jct.SystemCurveIsFixedFlow};
  }
  // Whether the legs and junctions stand as they did when the steps were found.
  bool Stand() const {
    if (!kept || generation != LegBuildGeneration || legs != NumLegs ||
        kinds.size() != static_cast<std::size_t>(GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : 0) + 1) {
      return false;
    }
    // The legs 1..NumLegs and the junctions 1..NumJcts are each in their list (Legs[l] is Leg(l),
    // the junction list holds JctRef(j)) and as many are noted: both are walked by pointer.
    const std::unique_ptr<CLegObject>* leg = Legs.data() + 1;
    const std::int16_t* const lastType = startTypes.data() + startTypes.size();
    for (const std::int16_t* type = startTypes.data() + 1; type != lastType; ++type, ++leg) {
      if ((*leg)->LegType != *type) return false;
    }
    const std::unique_ptr<CJctCommon>* jct = GLOBAL::JctList.data() + 1;
    const JctKind* const lastKind = kinds.data() + kinds.size();
    for (const JctKind* kind = kinds.data() + 1; kind != lastKind; ++kind, ++jct) {
      if (!(KindOf(**jct) == *kind)) return false;
    }
    return JunctionsOfTypes(kStateDecidedKinds).empty();
  }
  // Takes the legs' types and the junctions as the search starts from them.
  void Start() {
    kept = false;
    ++search;
    generation = LegBuildGeneration;
    legs = NumLegs;
    startTypes.resize(static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1);
    for (std::int16_t l = 1; l <= NumLegs; ++l) {
      startTypes[static_cast<std::size_t>(l)] = Legs[static_cast<std::size_t>(l)]->LegType;
    }
    kinds.resize(static_cast<std::size_t>(GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : 0) + 1);
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) kinds[static_cast<std::size_t>(j)] = KindOf(JctRef(j));
    steps.clear();
  }
};
constinit ResolutionSteps lastResolutionSteps;
ResolutionSteps& LastResolutionSteps() { return lastResolutionSteps; }

// The search's counts of fixed leg ends by junction and its marks of the legs still to be looked
// at (see ResolveKnownFlowLegs).
constinit std::vector<std::int32_t> fixedEnds;
constinit std::vector<char> toLookAt;  // by leg
// The junctions the counts of ResolveKnownFlowLegs found a fixed leg end at, each once.
constinit std::vector<std::int16_t> fixedEndJcts;

// The flow a leg takes from the other legs at the junction at one of its ends: the junction's own
// known flow (a branch's) and theirs, signed by their directions there.
double FlowFromLegsAt(const CJctCommon& jct, std::int16_t l) {
  double sum = jct.JctType == kBranch && jct.FlowJct != 0.0 ? jct.FlowJct : 0.0;
  double sign = 0.0;
  for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
    const std::int16_t signedLeg = jct.LegsAtJctSigned(i);
    const std::int16_t m = static_cast<std::int16_t>(std::abs(signedLeg));
    if (m == l) {
      sign = Sign(signedLeg);
      continue;
    }
    if (const CLegObject* other = Leg(m)) sum += Sign(signedLeg) * other->FlowLeg;
  }
  return -sign * sum;
}

// The junctions at a leg's ends, as FirstJctIndex() and LastJctIndex() give them: a leg of one
// pipe walked from a junction, most legs, read with one look at its places (OnePipeWalk).
[[gnu::always_inline]] inline void LegEnds(const CLegObject& leg, std::int16_t& first, std::int16_t& last) {
  std::int16_t pipe = 0;
  if (leg.OnePipeWalk(first, last, pipe)) return;
  first = leg.FirstJctIndex();
  last = leg.LastJctIndex();
}

// Adds a step the search took (kept out of line: the search's loop stays as short as it was).
[[gnu::noinline]] void AddStep(ResolutionSteps& steps, std::int16_t leg, std::int16_t jct, std::int16_t type) {
  steps.steps.push_back({leg, jct, type});
}

// Takes the last search's steps again where the legs and junctions stand as they did for it:
// false, changing nothing, where they do not.
[[gnu::noinline]] bool TakeStepsAgain(const ResolutionSteps& steps) {
  if (!steps.Stand()) return false;
  for (const ResolutionSteps::Step& step : steps.steps) {
    CLegObject& leg = *Legs[static_cast<std::size_t>(step.leg)];
    leg.LegType = step.type;
    leg.FlowLeg = FlowFromLegsAt(JctRef(step.jct), step.leg);
  }
  return true;
}

// Counts the leg's ends at the junctions 1..jcts in ends (ResolveKnownFlowLegs' counts by
// junction), telling firstAt of each junction whose count leaves 0.
template <class FirstAt>
[[gnu::always_inline]] inline void CountFixedEnds(const CLegObject& leg, std::int32_t* ends, std::int16_t jcts,
                                                  FirstAt firstAt) {
  for (const std::int16_t j : {leg.FirstJctIndex(), leg.LastJctIndex()}) {
    if (j >= 1 && j <= jcts && ends[j]++ == 0) firstAt(j);
  }
}

// Whether the junction j holds its pressure for the search below: only a control valve or a pump
// can, and the checks look no further.
[[gnu::always_inline]] inline bool HoldsItsPressure(const CJctCommon& jct, std::int16_t j) {
  return (jct.JctType == kControlValve && (IsActiveControlValveType0(j) || IsActiveControlValveType1(j))) ||
         (jct.JctType == kPump && (IsDischargePressureControlPump(j) || IsSuctionPressureControlPump(j)));
}

// Whether another leg of the type at a junction ends the search's look there, leaving the leg
// looked at as it is: a variable leg, and at a junction that holds its pressure a dependent one.
[[gnu::always_inline]] inline bool EndsTheLook(std::int16_t type, bool controlling) {
  return type == 0 || (controlling && (type == 1 || type == 5));
}

// Whether the search below could find a flow for any leg, from the junctions where the counts it
// would start from have a fixed leg end (jcts). A leg takes a flow at one of its ends only where
// the look there meets no other leg that ends it (EndsTheLook). A junction where no leg that is
// not variable ends lists only variable legs (the legs listed at a junction are those that end
// there), so no leg takes a flow there: the search passes over the legs with only such ends for
// the same reason. Elsewhere, two different legs listed at the junction that end the look leave
// every leg there as it is. Where that holds at every junction, the search's first pass changes
// nothing, and it ends there.
bool SomeLegMayTakeAFlow(const std::vector<std::int16_t>& jcts) {
  for (const std::int16_t j : jcts) {
    const CJctCommon& jct = JctRef(j);
    const bool controlling = HoldsItsPressure(jct, j);
    std::int16_t ending = 0;  // the first leg listed that ends the look
    bool twoEnding = false;
    for (std::int16_t i = 1; i <= jct.NumLegsAtJct() && !twoEnding; ++i) {
      const std::int16_t m = static_cast<std::int16_t>(std::abs(jct.LegsAtJctSigned(i)));
      const CLegObject* other = Leg(m);
      if (!other || !EndsTheLook(other->LegType, controlling)) continue;
      twoEnding = ending != 0 && m != ending;
      ending = m;
    }
    if (!twoEnding) return true;
  }
  return false;
}

// The search of ResolveKnownFlowLegs, from the counts of fixed leg ends it made (ends, fixedEnds'
// place), its steps added to steps where recording. Out of line: a resolution without a leg that
// is not variable, or that takes the last steps again, does not search.
[[gnu::noinline]] void SearchKnownFlowLegs(ResolutionSteps& steps, bool recording, std::int16_t jcts,
                                          std::int32_t* ends) {
  // The search changes neither the legs' list nor their count, nor the size of the counts and of
  // the marks: those are held in locals, as the types, counts and marks written would have them
  // read again for every leg. Every leg of 1..NumLegs is there (Legs[l] is Leg(l)).
  const std::int16_t numLegs = NumLegs;
  auto countEnds = [jcts, ends](const CLegObject& leg) { CountFixedEnds(leg, ends, jcts, [](std::int16_t) {}); };
  auto noneFixedAtEnds = [jcts, ends](std::int16_t first, std::int16_t last) {
    for (const std::int16_t j : {first, last}) {
      if (j >= 1 && j <= jcts && ends[j] != 0) return false;
    }
    return true;
  };
  // A leg looked at takes a flow only from what is at its ends: until one of the legs there (or the
  // leg itself) changes, looking at it again would leave it as it is. Each pass looks, in leg
  // order, only at the legs still to be looked at, which are those a pass over every leg would
  // find a flow for.
  toLookAt.assign(static_cast<std::size_t>(numLegs > 0 ? numLegs : 0) + 1, 1);
  char* const look = toLookAt.data();
  auto changedAtEnds = [jcts, numLegs, look](const CLegObject& leg, std::int16_t l) {
    look[l] = 1;
    for (const std::int16_t j : {leg.FirstJctIndex(), leg.LastJctIndex()}) {
      if (j < 1 || j > jcts) continue;
      const CJctCommon& jct = JctRef(j);
      for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
        const std::int16_t m = static_cast<std::int16_t>(std::abs(jct.LegsAtJctSigned(i)));
        if (m >= 1 && m <= numLegs) look[m] = 1;
      }
    }
  };
  const std::unique_ptr<CLegObject>* const legList = Legs.data();
  for (bool changed = true; changed;) {
    changed = false;
    for (std::int16_t l = 1; l <= numLegs; ++l) {
      if (!look[l]) continue;
      look[l] = 0;
      CLegObject& leg = *legList[l];
      if (leg.LegType != 0 && leg.LegType != 1) continue;
      // The ends are read once for the look at them and the search there.
      std::int16_t first = 0, last = 0;
      LegEnds(leg, first, last);
      if (noneFixedAtEnds(first, last)) continue;
      // A volume balance or a jet pump at the leg's first end leaves the leg as it is, unless its
      // other end is a branch at which it is the only open leg (below).
      bool heldAtFirstEnd = false;
      for (std::int16_t end = 1; end <= 2; ++end) {
        const std::int16_t j = end == 1 ? first : last;
        if (j < 1 || j > jcts) continue;
        const CJctCommon& jct = JctRef(j);
        if (jct.JctType == kVolumeBalance || jct.JctType == kJetPump) {
          heldAtFirstEnd = end == 1;
          if (heldAtFirstEnd) continue;
          break;
        }
        if ((jct.JctType == kSpray && jct.SpecialConditionSolver == 0) ||
            (jct.JctType == kReservoir && jct.NumberOfPipes() > 1 && !jct.SystemCurveIsFixedFlow) ||
            (jct.JctType == kAssignedPressure && jct.NumberOfPipes() > 1) ||
            (jct.JctType == kReliefValve && IsExitJunction(j))) {
          continue;
        }
        double sum = jct.JctType == kBranch && jct.FlowJct != 0.0 ? jct.FlowJct : 0.0;
        double sign = 0.0;
        int known = 0;
        int dependent = 0;
        // A branch at which every other leg is closed, or which has no other leg, has no pressure
        // of its own to solve for (it has fewer than two open legs): the leg carries the
        // branch's own flow in or out, or nothing, whatever is at its other end.
        // A leg that starts and ends at the branch is not such a leg.
        bool onlyOpenLeg = jct.JctType == kBranch;
        int timesListed = 0;
        const bool controlling = HoldsItsPressure(jct, j);
        for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
          const std::int16_t signedLeg = jct.LegsAtJctSigned(i);
          const std::int16_t m = static_cast<std::int16_t>(std::abs(signedLeg));
          if (m == l) {
            sign = Sign(signedLeg);
            if (++timesListed > 1) onlyOpenLeg = false;
            continue;
          }
          const CLegObject* other = Leg(m);
          if (!other) continue;
          const std::int16_t type = other->LegType;
          if (type != 4) onlyOpenLeg = false;
          if (EndsTheLook(type, controlling)) {
            known = 0;
            dependent = 0;
            break;
          }
          sum += Sign(signedLeg) * other->FlowLeg;
          if (type == 2 || type == 3 || type == 4) ++known;
          if (type == 1 || type == 5) ++dependent;
        }
        if (heldAtFirstEnd && !onlyOpenLeg) break;
        if ((known >= 1 || onlyOpenLeg) && dependent == 0) {
          if (leg.LegType == 0) countEnds(leg);
          leg.LegType = 2;
          leg.FlowLeg = -sign * sum;
          if (recording) AddStep(steps, l, j, 2);
          changedAtEnds(leg, l);
          changed = true;
          break;
        }
        if (dependent == 1 && jct.NumLegsAtJct() == 2 && leg.LegType == 0) {
          countEnds(leg);
          leg.LegType = 1;
          leg.FlowLeg = -sign * sum;
          if (recording) AddStep(steps, l, j, 1);
          changedAtEnds(leg, l);
          changed = true;
          break;
        }
      }
    }
  }
}
}  // namespace

void ForgetResolvedLegTypes() { LastResolvedLegTypes().kept = false; }

void ResolveKnownFlowLegs() {
  // A leg takes a known or a dependent flow only from the other legs at one of its ends, and only
  // when one of them is not a variable leg (type 0). Per junction, the ends of such legs there: a
  // leg whose ends have none is passed over, as it would be left as it is. The counts follow the
  // legs that change in the search.
  const std::int16_t jcts = GLOBAL::NumJcts;
  ResolvedLegTypes& last = LastResolvedLegTypes();
  bool resolvedAlready = last.kept && last.generation == LegBuildGeneration && last.legs == NumLegs &&
                         last.jcts == jcts;
  if (resolvedAlready) {
    // The types noted hold one for each leg of 1..NumLegs, and every such leg is there (Legs[l] is
    // Leg(l)): the legs are compared without a branch, and told apart only once all are read.
    const std::unique_ptr<CLegObject>* const legList = Legs.data();
    const std::int16_t* const noted = last.types.data();
    std::uint16_t differ = 0;
    for (std::int16_t l = 1; l <= NumLegs; ++l) {
      differ = static_cast<std::uint16_t>(differ | (legList[l]->LegType ^ noted[l]));
    }
    resolvedAlready = differ == 0;
  }
  // The same choices as the last search: only the flows are taken again, in its order.
  ResolutionSteps& steps = LastResolutionSteps();
  const bool replayed = !resolvedAlready && steps.kept && TakeStepsAgain(steps);
  // The counts are made from the first such leg on: without one, nothing below reads them. Every
  // leg of 1..NumLegs is there (Legs[l] is Leg(l)).
  std::int32_t* ends = nullptr;  // fixedEnds' place, once made
  if (!resolvedAlready && !replayed) {
    const std::unique_ptr<CLegObject>* const legList = Legs.data();
    const std::int16_t count = NumLegs;
    // Two legs a turn: most legs are variable, and the test is a few instructions.
#pragma GCC unroll 2
    for (std::int16_t l = 1; l <= count; ++l) {
      const CLegObject& leg = *legList[l];
      if (leg.LegType == 0) continue;
      if (!ends) {
        fixedEnds.assign(static_cast<std::size_t>(jcts > 0 ? jcts : 0) + 1, 0);
        ends = fixedEnds.data();
        fixedEndJcts.clear();
      }
      CountFixedEnds(leg, ends, jcts, [](std::int16_t j) { fixedEndJcts.push_back(j); });
    }
    // A branch with a single leg fixes that leg's flow as a leg that is not variable there would
    // (the search gives it the branch's own flow): it counts as such an end.
    for (const std::int16_t j : JunctionsOfTypes(JunctionTypeBit(kBranch))) {
      if (j < 1 || j > jcts || JctRef(j).NumLegsAtJct() != 1) continue;
      if (!ends) {
        fixedEnds.assign(static_cast<std::size_t>(jcts > 0 ? jcts : 0) + 1, 0);
        ends = fixedEnds.data();
        fixedEndJcts.clear();
      }
      if (ends[j]++ == 0) fixedEndJcts.push_back(j);
    }
  }
  const bool anyFixed = ends != nullptr;
  // The search's choices are kept where nothing of the solution's state has a say in them.
  const bool recording = anyFixed && JunctionsOfTypes(kStateDecidedKinds).empty();
  if (recording) {
    steps.Start();
  } else if (anyFixed) {
    steps.kept = false;
  }
  // Without a non-variable leg every leg would be passed over; without a junction where a leg may
  // take a flow, the search would change nothing.
  if (anyFixed && SomeLegMayTakeAFlow(fixedEndJcts)) SearchKnownFlowLegs(steps, recording, jcts, ends);
  if (recording) steps.kept = true;
  // Kept only where there was a leg to look at: without one the pass above is already short. The
  // steps taken again were kept for a model without the kinds of junction that have a say.
  // The steps taken again end with the types they ended with before, which the types noted still
  // hold where they were noted from the same steps for the same legs: the steps start from the
  // types they were found from (ResolutionSteps::Stand) and set only the types they hold. Given up
  // (ForgetResolvedLegTypes), the types noted are left as they were.
  if (recording || replayed) {
    const bool typesHeld = replayed && last.search == steps.search &&
                           last.generation == LegBuildGeneration && last.legs == NumLegs && last.jcts == jcts &&
                           last.types.size() == static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1;
    last.kept = true;
    last.generation = LegBuildGeneration;
    last.legs = NumLegs;
    last.jcts = jcts;
    last.search = steps.search;
    if (!typesHeld) {
      last.types.resize(static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1);
      for (std::int16_t l = 1; l <= NumLegs; ++l) {
        last.types[static_cast<std::size_t>(l)] = Legs[static_cast<std::size_t>(l)]->LegType;
      }
    }
  }
  SetInitialLegFlowsAndPumpRises();
  SetPipeFlowsFromLegs(0);
  if (ModelHasJunctionType(kVolumeBalance)) UpdateVolumeBalanceFlows();
  AssignJunctionEquations();
}

void InitializeModel(bool display) {
  TotalPressureIterations = 0;
  TotalEnergyIterations = 0;
  TotalFlowIterations = 0;
  HistoryIndex = 0;
  ResetProgressDisplay();
  if (display) AddProgressMessage("Initializing model...");
  AssignJunctionEquations();
  CalcLegHydrostaticPressures();

  // The boundaries' pressures and the average of their grade lines, from the junctions of the
  // kinds that can be one, in list order.
  constexpr std::uint32_t kBoundaryKinds = JunctionTypeBit(kReservoir) | JunctionTypeBit(kAssignedPressure) |
                                           JunctionTypeBit(kValve) | JunctionTypeBit(kOrifice) |
                                           JunctionTypeBit(kControlValve) | JunctionTypeBit(kSpray) |
                                           JunctionTypeBit(kReliefValve) | JunctionTypeBit(kPump);
  double gradeSum = 0.0;
  int gradeCount = 0;
  for (const std::int16_t j : JunctionsOfTypes(kBoundaryKinds)) {
    CJctCommon& jct = JctRef(j);
    bool boundary = false;
    if (jct.JctType == kReservoir && IsPressureSetJct(j) && !jct.SystemCurveIsFixedFlow) {
      if (const CJctReservoir* reservoir = jct.TypedSlot<CJctReservoir>(kReservoir)) {
        jct.OutputPressureStag = reservoir->SurfacePressureSolver;
        boundary = true;
      }
    } else if (jct.JctType == kAssignedPressure) {
      if (const CJctPressureKnown* known = jct.TypedSlot<CJctPressureKnown>(kAssignedPressure)) {
        jct.OutputPressureStag = known->PressureSolver;
        boundary = true;
      }
    } else if ((jct.JctType == kValve || jct.JctType == kOrifice) && IsExitJunction(j)) {
      if (const CJctValve* valve = jct.JctType == kValve ? jct.TypedSlot<CJctValve>(kValve) : nullptr) {
        jct.OutputPressureStag = InitialBackPressure(jct, valve->BackPressureType, valve->BackPressure, valve->BackPressureUnits);
        boundary = true;
      } else if (const CJctOrifice* orifice = jct.TypedSlot<CJctOrifice>(kOrifice)) {
        jct.OutputPressureStag =
            InitialBackPressure(jct, orifice->BackPressureType, orifice->BackPressure, orifice->BackPressureUnits);
        boundary = true;
      }
    } else if (jct.JctType == kControlValve && (IsActiveControlValveType0(j) || IsActiveControlValveType1(j))) {
      if (CJctControlValve* valve = jct.TypedSlot<CJctControlValve>(kControlValve)) {
        jct.OutputPressureStag = valve->PressureControlSolver;
        valve->PrSet = valve->PressureControlSolver;
        boundary = true;
      }
    } else if (jct.JctType == kSpray) {
      if (const CJctSpray* spray = jct.TypedSlot<CJctSpray>(kSpray)) {
        jct.OutputPressureStag = spray->ExitPressureSolver;
        boundary = true;
      }
    } else if (jct.JctType == kReliefValve && IsExitJunction(j) &&
               (GetReliefValveType(j) == 2 || GetReliefValveType(j) == 3)) {
      if (const CJctReliefValve* relief = jct.TypedSlot<CJctReliefValve>(kReliefValve)) {
        if (relief->CrackPressureType == 0 || relief->CrackPressureType == 1) {
          jct.OutputPressureStag =
              InitialBackPressure(jct, relief->CrackPressureType, relief->BackPressure, relief->BackPressureUnits);
        }
        boundary = true;
      }
    } else if (jct.JctType == kPump && (IsDischargePressureControlPump(j) || IsSuctionPressureControlPump(j))) {
      if (const CJctPump* pump = jct.TypedSlot<CJctPump>(kPump)) {
        jct.OutputPressureStag = pump->PumpControlPressure(0.0);
        // A suction set pressure counts among the boundaries without adding its grade line.
        if (IsDischargePressureControlPump(j)) {
          boundary = true;
        } else {
          ++gradeCount;
        }
      }
    }
    if (boundary) {
      gradeSum += PressureToHead(jct, jct.OutputPressureStag);
      ++gradeCount;
    }
  }

  // A junction out of the solution carries no flow. The junctions' first guesses below take it
  // in the same pass.
  auto clearFlowOutOfSolution = [](CJctCommon& jct) {
    if (jct.ModelStatus == 1 || jct.ModelStatus == 3 || jct.ModelStatus == 4) jct.FlowJct = 0.0;
  };
  if (MatrixSize >= GLOBAL::NumJcts) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) clearFlowOutOfSolution(JctRef(j));
    RunStatus = -5;
    return;
  }
  const double average = gradeCount > 0 ? gradeSum / gradeCount : 0.0;
  double s = 1.0;
  UnitGiven pressureUnitGiven;
  // Nothing in the passes over the junctions and legs below changes the lists, nor the count of
  // isolated pressures, which is read once for the guesses (IsIsolatedPressureEndJct asks no list
  // without one).
  const ListsAtHand lists;
  const bool isolatedPressures = NumIsolatedPressures > 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = JctRef(j);
    clearFlowOutOfSolution(jct);
    // A branch never sets its pressure.
    if (jct.NumLegsAtJct() < 1 || (jct.JctType != kBranch && IsPressureSetJct(j)) ||
        (isolatedPressures && IsIsolatedPressureEndJct(j))) {
      continue;
    }
    if (jct.JctType == kSpray && jct.JctEqnNumber == 0) continue;
    if (pressureUnitGiven(jct.InitialPressureUnits)) {
      if (jct.InitialPressureType != 0) {
        jct.OutputPressureStag = Units::ConvertPressureToPsia(static_cast<float>(jct.InitialPressure), jct.InitialPressureUnits);
      } else {
        jct.OutputPressureStag =
            HeadToPressure(jct, jct.InitialPressure * pressureUnitGiven.LengthFactor(jct.InitialPressureUnits));
      }
      continue;
    }
    s = -s;
    double head = average * (1.0 + s * 0.001 * j);
    if (std::fabs(head) < 0.01) head = 0.1 * j;
    jct.OutputPressureStag = HeadToPressure(jct, head, lists.Pipe(jct.PipeIndex(1)));
  }
  // Property-library and water-and-steam fluids need the pressures along the legs at once.
  const CFluid* firstFluid = COMPDATA::SysProps.Fluid(1);
  if (FindFirstFluidOfType2or3() > 0 || (firstFluid && firstFluid->FluidType == 4)) {
    float endDrop = 0.0f;
    CalcPressuresThroughLegs(0, false, true, false, endDrop);
  }
  if (IsHeatTransferRun()) GuessJunctionTemperatures();

  const double slurryFactor = WORKMOD::GetSlurryModelMode() == 2 ? 2.0 : 1.0;
  const bool depositionGuesses = AnyDepositionVelocity();
  UnitGiven flowUnitGiven;
  // A small model's records stay in the cache: its loop asks for nothing ahead (FetchesAhead).
  // Every leg of 1..NumLegs is there (Legs[l] is Leg(l)).
  const std::unique_ptr<CLegObject>* const legs = Legs.data();
  const std::size_t m = static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1;
  const auto guessLegFlows = [&](auto fetch) __attribute__((always_inline)) {
    // The legs' pipes, taken once for the pass: nothing in it changes the legs.
    const std::size_t* first = nullptr;
    const std::int16_t* const pipes = decltype(fetch)::value ? LegPipeList(first) : nullptr;
    for (std::size_t l = 1; l < m; ++l) {
      if (decltype(fetch)::value && l + kRecordsAhead < m) {
        FetchRecord(legs[l + kRecordsAhead].get());
        // The pipe list's slots of the leg as far again ahead.
        if (const std::size_t further = l + kSlotsAhead; further < m) {
          for (std::size_t e = first[further]; e < first[further + 1]; ++e) FetchPipeSlot(pipes[e]);
        }
        // The user's guess lies on the pipe record's first line, with the density and area that
        // the first pipe's guess reads (FetchPipeDensityAndArea): one request covers them.
        for (std::size_t e = first[l + kRecordsAhead]; e < first[l + kRecordsAhead + 1]; ++e) {
          if (const CPipe* const pipe = FetchedPipe(pipes[e])) FetchLine(&pipe->InitialFlowUnits);
        }
      }
      CLegObject& leg = *legs[l];
      switch (leg.LegType) {
        case 2: break;
        case 4:
        case 5: leg.FlowLeg = 0.0; break;
        case 3: leg.FlowLeg = GetLegSetFlow(static_cast<std::int16_t>(l)); break;
        default: {
          // The first pipe gives the default flow where the pipes give no guess.
          const std::int16_t firstIndex = leg.PipeIndex(1);
          const CPipe* const first = lists.Pipe(firstIndex);
          const double guess = GuessedLegFlow(leg, firstIndex, first, depositionGuesses, flowUnitGiven, lists);
          leg.FlowLeg = guess != 0.0 ? guess : slurryFactor * DefaultLegFlowIn(first);
          break;
        }
      }
      // The leg's pump pressures are cleared here for the first pump rises below: nothing up to
      // those reads them.
      leg.ClearPumpPressures();
    }
  };
  if (FetchesAhead(NumLegs)) {
    guessLegFlows(std::true_type{});
  } else {
    guessLegFlows(std::false_type{});
  }
  if (HasControlValves() || (ModelHasJunctionType(kPump) && AnyPumpFixedFlowOrControlling())) SetDependentLegFlows();
  // A static set pressure stands above its pipe's dynamic pressure at the guessed flow, not at the
  // flow the pipe kept from the last solution: every solution then starts alike. Only assigned
  // pressures, control valves and pumps have one. Pump rises and curve resistances below read
  // the flows of the pipes of jet pumps, sprays and relief valves too, and a controlling pump the
  // flows along its legs: the pipes of the legs at those junctions take their legs' flows here.
  // Every pipe takes its leg's flow when the known-flow legs have been resolved, which follows
  // every initialization.
  const bool staticSetPressures =
      ModelHasJunctionType(kAssignedPressure) || ModelHasJunctionType(kControlValve) || ModelHasJunctionType(kPump);
  constexpr std::uint32_t kReadingPipeFlows = JunctionTypeBit(kAssignedPressure) | JunctionTypeBit(kControlValve) |
                                              JunctionTypeBit(kPump) | JunctionTypeBit(kJetPump) |
                                              JunctionTypeBit(kSpray) | JunctionTypeBit(kReliefValve);
  SetPipeFlowsOfLegsAtJunctions(JunctionsOfTypes(kReadingPipeFlows));
  if (staticSetPressures) ApplyStaticSetPressuresOfSolution(true);
  const bool heatTransfer = IsHeatTransferRun();
  AddFirstPumpRisesOfInitialization(heatTransfer);
  // Heat-transfer models: pipe temperatures from their upstream junctions, then carried along the
  // legs, and the properties and junction data at those temperatures.
  if (heatTransfer) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
      if (pipe.UpstreamJctIndex < 1 || pipe.UpstreamJctIndex > GLOBAL::NumJcts) continue;
      const double t = ClampTemperature(JctRef(pipe.UpstreamJctIndex).OutputTemperatureStag);
      pipe.SetOutputPipeTemperature(1, t);
      pipe.SetOutputPipeTemperature(2, t);
    }
    SetPipeFlowsFromLegs(0);
    CalcLegTemperatures(true);
    if (RunStatus != 0) {
      ShowRunStatusMessage();
      return;
    }
    SetPipeFluidProperties();
    UpdateJctSolverData();
    CalcLegHydrostaticPressures();
  }
  // Only sprays and relief valves have a resistance from a curve.
  if (ModelHasJunctionType(kSpray) || ModelHasJunctionType(kReliefValve)) UpdateCurveResistances();
}

}  // namespace SOLVMOD
