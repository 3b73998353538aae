// Leg flows from the junction pressures, their relaxation and the flow convergence test.
#include "solver/SOLVMOD.h"

#include "common/CommonNumbers.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/SOLVMOD_RecordFetch.h"

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "platform/cpu/Processor.h"
#include "solver/CLegObject.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace SOLVMOD {

std::int32_t TotalPressureIterations = 0, TotalEnergyIterations = 0, TotalFlowIterations = 0;
bool SolveAbandoned = false;
float LoweredFlowRelaxation = 0.0f, LoweredFlowRelTolerance = 0.0f;

float AppliedFlowRelaxation = 1.0f;

namespace {

// The automatic relaxation's memory of the last flow pass: each variable leg's unrelaxed step
// relative to its flow, and that step vector's length.
struct StepMemory {
  std::vector<double> step;
  double length = 0.0;
  double largest = 0.0;  // the largest unrelaxed change of a leg's flow
  bool started = false;
};

// The flow check's lists stand at namespace scope, set up before the program starts: every pass
// takes them without asking whether they are made yet.
constinit StepMemory g_lastStep;
StepMemory& LastStep() { return g_lastStep; }

// The flows of every leg before and after a flow pass (CheckFlowConvergence), kept between passes.
struct PassFlows {
  std::vector<double> old;
  std::vector<double> newFlows;
  std::vector<double> spareSteps;  // FlowRelaxationOfPass's working list
  std::vector<double> pressure;    // by junction index: the junctions' pressures, read once per pass
  std::int16_t absLeg = 0, relLeg = 0;  // the pass's legs of the largest changes, for its display
};
constinit PassFlows g_passFlows;
PassFlows& PassFlowLists() { return g_passFlows; }

// The relaxation of this pass under automatic relaxation, from the unrelaxed steps newFlow - old
// of the variable legs, taken leg by leg in leg order (Take) as the flow check works them out.
// Passes whose steps point the same way (or shrink fast) raise it back toward FlowRelaxation; a
// step that turns back on the last one without shrinking much halves it: the flows overshoot.
class FlowRelaxationOfPass {
 public:
  // legs: the number of leg slots (slot 0 unused); step: a spare list, which trades places with
  // the last pass's steps once they are compared.
  FlowRelaxationOfPass(std::size_t legs, std::vector<double>& step)
      : memory_(LastStep()), step_(step), comparable_(memory_.started && memory_.step.size() == legs) {
    // Of the leg count already, but for the first passes of a solution. Slot 0, unused, holds the
    // 0 the list was made with.
    if (step_.size() != legs) step_.resize(legs);
  }
  // The leg l's step; a leg that is not variable has none.
  void Take(std::size_t l, bool variable, double old, double newFlow) {
    if (!variable) {
      step_[l] = 0.0;
      return;
    }
    const double scale = std::max({std::fabs(old), std::fabs(newFlow), 1.0e-9});
    const double step = (newFlow - old) / scale;
    step_[l] = step;
    largest_ = std::max(largest_, std::fabs(newFlow - old));
    length_ += step * step;
    if (comparable_) dot_ += step * memory_.step[l];
  }
  // The pass's relaxation, once every leg is taken; the pass's steps become the memory.
  // ceiling: FlowRelaxation, as the pass took it.
  double Finish(double ceiling) {
    const double floor = ceiling / 64.0;
    const double length = std::sqrt(length_);
    double w = AppliedFlowRelaxation;
    if (!comparable_ || !(w > 0.0) || w > ceiling) {
      w = ceiling;
    } else if (length > 0.0 && memory_.length > 0.0) {
      const double turn = dot_ / (length * memory_.length);
      // A turn while the largest change falls fast is the small flows settling, not an overshoot.
      const bool fallingFast = largest_ < 0.5 * memory_.largest;
      if (turn < -0.2 && length > 0.25 * memory_.length && !fallingFast) {
        w = std::max(0.5 * w, static_cast<double>(floor));
      } else if (turn >= 0.0 || length < 0.5 * memory_.length) {
        w = std::min(2.0 * w, static_cast<double>(ceiling));
      }
    }
    memory_.step.swap(step_);
    memory_.length = length;
    memory_.largest = largest_;
    memory_.started = true;
    AppliedFlowRelaxation = static_cast<float>(w);
    return w;
  }

 private:
  StepMemory& memory_;
  std::vector<double>& step_;
  const bool comparable_;
  double length_ = 0.0;  // of the squares, until Finish
  double largest_ = 0.0;
  double dot_ = 0.0;
};

double PressureOf(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts) return 0.0;
  return GLOBAL::JctList[static_cast<std::size_t>(index)]->OutputPressureStag;
}

// The flow the end pressures of a leg whose end junctions are first and last drive through it,
// with the pressures read by pressureOf. Forced inline, as into the flow check's AVX2 copy.
template <class Pressure>
[[gnu::always_inline]] inline double LegFlowFromPressures(const CLegObject& leg, std::int16_t first,
                                                          std::int16_t last, Pressure&& pressureOf) {
  if (leg.LegType == 4 || leg.LegType == 5) return 0.0;
  if (leg.LegType != 0) return leg.FlowLeg;
  if (leg.RLeg == 0.0) return 0.0;
  const double d = pressureOf(first) - pressureOf(last) + leg.dPAddLeg();
  // A leg without a falling pump rise: the square-root law, as FlowFromDrivingPressure takes it.
  if (!(leg.PumpSlopeLeg > 0.0) || leg.RLeg < 0.0) {
    const double q = std::sqrt(std::fabs(d) / leg.RLeg);
    return d < 0.0 ? -q : q;
  }
  return leg.FlowFromDrivingPressure(d);
}

// True when the leg's flow follows the plain square-root law of LegFlowFromPressures, its driving
// pressure d: a variable leg with a resistance and without a falling pump rise.
template <class Pressure>
[[gnu::always_inline]] inline bool PlainLawLeg(const CLegObject& leg, std::int16_t first, std::int16_t last,
                                               Pressure&& pressureOf, double& d) {
  if (leg.LegType != 0 || leg.RLeg == 0.0) return false;
  if (leg.PumpSlopeLeg > 0.0 && !(leg.RLeg < 0.0)) return false;
  d = pressureOf(first) - pressureOf(last) + leg.dPAddLeg();
  return true;
}

// Every junction's pressure in a list by junction index (slot 0, for a missing end, holds 0): the
// flow check reads two for every leg, and the junction records lie far apart. Forced inline, as
// into the flow check's AVX2 copy.
[[gnu::always_inline]] inline void GatherJunctionPressures(std::vector<double>& pressure) {
  const std::size_t n = static_cast<std::size_t>(GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : 0) + 1;
  // Of the junction count already, but for the first pass of a model.
  if (pressure.size() != n) pressure.resize(n);
  pressure[0] = 0.0;
  const bool fetchAhead = FetchesAhead(static_cast<std::ptrdiff_t>(n) - 1);
  for (std::size_t j = 1; j < n; ++j) {
    if (fetchAhead && j + kRecordsAhead < n) FetchLine(&GLOBAL::JctList[j + kRecordsAhead]->OutputPressureStag);
    pressure[j] = GLOBAL::JctList[j]->OutputPressureStag;
  }
}

// Every leg's end junctions, read from the legs once per leg build: the flow check reads them in
// every pass and fetches the junction records of the legs a few places on meanwhile. An end
// outside the junction list is kept as 0, whose slot in the gathered pressures holds 0.
struct LegEndList {
  std::uint32_t generation = 0;
  std::int16_t legs = -1;
  std::int16_t jcts = -1;
  std::vector<std::int16_t> first, last;  // by leg index

  // The test inline (also into the flow check's AVX2 copy), the reading out of line.
  [[gnu::always_inline]] const LegEndList& Current() {
    if (generation == LegBuildGeneration && legs == NumLegs && jcts == GLOBAL::NumJcts) return *this;
    return Read();
  }

  [[gnu::noinline]] const LegEndList& Read() {
    const std::size_t m = static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1;
    first.assign(m, 0);
    last.assign(m, 0);
    auto inList = [](std::int16_t j) { return j >= 1 && j <= GLOBAL::NumJcts ? j : std::int16_t{0}; };
    for (std::size_t l = 1; l < m; ++l) {
      const CLegObject& leg = *Leg(static_cast<std::int16_t>(l));
      first[l] = inList(leg.FirstJctIndex());
      last[l] = inList(leg.LastJctIndex());
    }
    generation = LegBuildGeneration;
    legs = NumLegs;
    jcts = GLOBAL::NumJcts;
    return *this;
  }
};
constinit LegEndList g_legEnds;
LegEndList& LegEnds() { return g_legEnds; }

// The largest absolute and relative changes of the legs' flows with their legs (a later leg takes
// an equal value), and whether every leg's change passes the absolute and the relative flow test.
// A change is never below 0 (it may be NaN, which passes either test and is never the largest):
// the first leg whose change is a number becomes the largest's leg, and a tolerance of 0 or more
// is passed by every leg exactly when the largest change passes it.
struct ChangeTests {
  float largestAbs = 0.0f;
  float largestRel = 0.0f;
  std::int16_t absLeg = 0, relLeg = 0;

  // Below 0, a tolerance fails every leg whose change is a number: it is passed where no leg had
  // one (NaN passes as it would at every leg).
  static bool Passed(float largest, std::int16_t leg, float tolerance) {
    return tolerance < 0.0f ? leg == 0 : !(largest > tolerance);
  }
  bool AbsPassed() const { return Passed(largestAbs, absLeg, FlowAbsTolerance); }
  bool RelPassed() const { return Passed(largestRel, relLeg, FlowRelTolerance); }

  void Take(std::int16_t l, float change, float before) {
    const float relative = before != 0.0f ? std::fabs(change / before) : change;
    if (change >= largestAbs) {
      largestAbs = change;
      absLeg = l;
    }
    if (relative >= largestRel) {
      largestRel = relative;
      relLeg = l;
    }
  }
};

// The leg's flow relaxed from previous towards newFlow (0 when the new flow is 0), keep being 1 - w
// for the relaxation w: the part of the change it leaves out.
double Relaxed(double previous, double newFlow, double keep) {
  return newFlow == 0.0 ? 0.0 : keep * (previous - newFlow) + newFlow;
}

}  // namespace

double CalcLegFlowFromPressures(std::int16_t legIndex) {
  const CLegObject* leg = Leg(legIndex);
  if (!leg) return 0.0;
  return LegFlowFromPressures(*leg, leg->FirstJctIndex(), leg->LastJctIndex(), PressureOf);
}

namespace {

// The flow check, built into CheckFlowConvergence and into its copy for processors with AVX2.
[[gnu::always_inline]] inline void CheckFlowConvergenceOf(bool& flowConverged, std::int32_t flowPass,
                                                          bool display, bool relaxationDisplay) {
  PassFlows& lists = PassFlowLists();
  std::vector<double>& old = lists.old;
  std::vector<double>& newFlows = lists.newFlows;
  const std::size_t m = static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1;
  // Every entry from 1 on is written below; slot 0, unused, holds the 0 the lists were made with.
  // The two lists are sized here alone, always together.
  if (old.size() != m) {
    old.resize(m);
    newFlows.resize(m);
  }
  const LegEndList& ends = LegEnds().Current();
  GatherJunctionPressures(lists.pressure);
  // The ends are in the list or 0 (see LegEndList).
  const double* pressure = lists.pressure.data();
  auto pressureOf = [pressure](std::int16_t j) { return pressure[j]; };
  // A relaxation chosen by the user holds as it is; the automatic one adapts pass by pass below
  // FlowRelaxation, and its passes are tested on the change FlowRelaxation would have made, so
  // that a lowered pass never looks converged for moving the flows less. Each leg first takes the
  // flow FlowRelaxation gives it, tested as it is made; a lowered pass takes its flows again.
  const bool adaptive = !UserRelaxation && COMPDATA::SolutionControl.RelaxationType == 0;
  const double ceiling = FlowRelaxation;
  const double ceilingKeeps = 1.0 - ceiling;
  ChangeTests tests;
  // Its sums stay in registers through the loop when it is a plain local.
  FlowRelaxationOfPass relaxationOfPass(m, lists.spareSteps);
  // Every leg of 1..NumLegs is there (Legs[l] is Leg(l)); each is asked for a few legs ahead of
  // its turn. The lists are held in locals: the leg law's call would have them read again.
  const std::unique_ptr<CLegObject>* const legs = Legs.data();
  const std::int16_t* const firstEnds = ends.first.data();
  const std::int16_t* const lastEnds = ends.last.data();
  double* const oldFlows = old.data();
  double* const newFlowList = newFlows.data();
  // The legs are taken in blocks: the records of a block are read first, the square-root law of
  // its plain legs (PlainLawLeg) then worked out two legs at a time, and each leg's flow finally
  // relaxed and tested in leg order. The law's division and root are the costly steps of a leg.
  constexpr std::size_t kBlock = 16;
  // A small model's records stay in the cache: its loop asks for nothing ahead (FetchesAhead).
  const auto passLegs = [&](auto fetch) __attribute__((always_inline)) {
    constexpr bool fetchAhead = decltype(fetch)::value;
    for (std::size_t start = 1; start < m; start += kBlock) {
      const std::size_t end = std::min(m, start + kBlock);
      alignas(16) double drive[kBlock + 1];
      alignas(16) double resistance[kBlock + 1];
      std::size_t lawLeg[kBlock];
      std::size_t laws = 0;
      for (std::size_t at = start; at < end; ++at) {
        // The leg's values run from its type to its pump slope, over two lines where the record
        // straddles one; its flow and status are written.
        if (fetchAhead && at + kRecordsAhead < m) {
          const CLegObject* ahead = legs[at + kRecordsAhead].get();
          FetchLineToWrite(&ahead->LegType);
          FetchLine(&ahead->PumpSlopeLeg);
        }
        CLegObject& leg = *legs[at];
        const double previous = leg.FlowLeg;
        oldFlows[at] = previous;
        leg.LegDoneStatus = 0;
        double d = 0.0;
        if (PlainLawLeg(leg, firstEnds[at], lastEnds[at], pressureOf, d)) {
          drive[laws] = d;
          resistance[laws] = leg.RLeg;
          lawLeg[laws++] = at;
        } else {
          newFlowList[at] = LegFlowFromPressures(leg, firstEnds[at], lastEnds[at], pressureOf);
        }
      }
      if (laws % 2 != 0) {
        // A spare lane, worked out and not used.
        drive[laws] = 0.0;
        resistance[laws] = 1.0;
      }
      for (std::size_t k = 0; k < laws; k += 2) {
        const __m128d d = _mm_load_pd(drive + k);
        const __m128d sign = _mm_set1_pd(-0.0);
        const __m128d q = _mm_sqrt_pd(_mm_div_pd(_mm_andnot_pd(sign, d), _mm_load_pd(resistance + k)));
        // Negated where the driving pressure is below 0, as LegFlowFromPressures does.
        alignas(16) double flows[2];
        _mm_store_pd(flows, _mm_xor_pd(q, _mm_and_pd(_mm_cmplt_pd(d, _mm_setzero_pd()), sign)));
        newFlowList[lawLeg[k]] = flows[0];
        if (k + 1 < laws) newFlowList[lawLeg[k + 1]] = flows[1];
      }
      // The leg at relaxed and tested, its step taken for the automatic relaxation where stepped
      // (adaptive, the same for every leg: a loop is made for each).
      const auto relaxAndTest = [&](std::size_t at, bool stepped) __attribute__((always_inline)) {
        CLegObject& leg = *legs[at];
        const double previous = oldFlows[at];
        const double newFlow = newFlowList[at];
        if (stepped) relaxationOfPass.Take(at, leg.LegType == 0, previous, newFlow);
        const double relaxed = Relaxed(previous, newFlow, ceilingKeeps);
        leg.FlowLeg = relaxed;
        const float before = static_cast<float>(previous);
        tests.Take(static_cast<std::int16_t>(at), std::fabs(static_cast<float>(relaxed) - before), before);
      };
      if (adaptive) {
        for (std::size_t at = start; at < end; ++at) relaxAndTest(at, true);
      } else {
        for (std::size_t at = start; at < end; ++at) relaxAndTest(at, false);
      }
    }
  };
  if (FetchesAhead(static_cast<std::ptrdiff_t>(m) - 1)) {
    passLegs(std::true_type{});
  } else {
    passLegs(std::false_type{});
  }
  const double w = adaptive ? relaxationOfPass.Finish(ceiling) : ceiling;
  if (w < ceiling) {
    // The pass's own relaxation is lower: every leg takes that one, still tested on the change at
    // FlowRelaxation (a new flow of 0 is taken as it is).
    tests = ChangeTests{};
    const double keeps = 1.0 - w;
    for (std::int16_t l = 1; l <= NumLegs; ++l) {
      const std::size_t at = static_cast<std::size_t>(l);
      const double newFlow = newFlows[at];
      const double previous = old[at];
      const double relaxed = Relaxed(previous, newFlow, keeps);
      Legs[at]->FlowLeg = relaxed;
      const float before = static_cast<float>(previous);
      const float change = newFlow == 0.0 ? std::fabs(static_cast<float>(relaxed) - before)
                                          : static_cast<float>(std::fabs(ceiling * (newFlow - previous)));
      tests.Take(l, change, before);
    }
  }
  // Only the tests the tolerance type reads (ToleranceTypeMet) are made.
  const std::int16_t tolType = COMPDATA::SolutionControl.FlowTolType;
  const bool absPassed = tolType != 1 && tests.AbsPassed();
  const bool relPassed = tolType != 0 && tests.RelPassed();
  const float largestAbs = tests.largestAbs;
  const float largestRel = tests.largestRel;
  // Shown only: kept with the lists rather than through the calls below.
  lists.absLeg = tests.absLeg;
  lists.relLeg = tests.relLeg;
  flowConverged = ToleranceTypeMet(tolType, absPassed, relPassed, false);
  // Only a model with pumps has one that fixes its flow or controls.
  if (ModelHasJunctionType(kControlValve) || (ModelHasJunctionType(kPump) && AnyPumpFixedFlowOrControlling())) {
    SetDependentLegFlows();
  }
  SetPipeFlowsFromLegs(0);
  ApplyStaticSetPressuresOfSolution(true);
  LowerRelaxationAutomatically(largestAbs * FlowDisplayFactor, largestRel, relaxationDisplay && display);
  if (display) ShowFlowPass(flowPass, largestAbs * FlowDisplayFactor, lists.absLeg, largestRel, lists.relLeg);
}

// The copies CheckFlowConvergence chooses from, each out of line: the choice is then the flag's
// test alone. The AVX2 copy makes the same operations in the same order in the three-operand
// encoding, which spares the legs' loops most of their register copies.
[[gnu::noinline]] void CheckFlowConvergencePlain(bool& flowConverged, std::int32_t flowPass, bool display,
                                                 bool relaxationDisplay) {
  CheckFlowConvergenceOf(flowConverged, flowPass, display, relaxationDisplay);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define SOLVMOD_FLOW_CHECK_AVX2 1
[[gnu::noinline]] __attribute__((target("avx2"))) void CheckFlowConvergenceAvx2(bool& flowConverged,
                                                                                std::int32_t flowPass,
                                                                                bool display,
                                                                                bool relaxationDisplay) {
  CheckFlowConvergenceOf(flowConverged, flowPass, display, relaxationDisplay);
}
bool flowCheckTakesAvx2 = Processor::HasAvx2();
#endif

}  // namespace

void CheckFlowConvergence(bool& flowConverged, std::int32_t flowPass, bool display, bool relaxationDisplay) {
#if defined(SOLVMOD_FLOW_CHECK_AVX2)
  if (flowCheckTakesAvx2) {
    CheckFlowConvergenceAvx2(flowConverged, flowPass, display, relaxationDisplay);
    return;
  }
#endif
  CheckFlowConvergencePlain(flowConverged, flowPass, display, relaxationDisplay);
}

bool TakeAvx2FlowCheck(bool wanted) {
#if defined(SOLVMOD_FLOW_CHECK_AVX2)
  flowCheckTakesAvx2 = wanted && Processor::HasAvx2();
  return flowCheckTakesAvx2;
#else
  (void)wanted;
  return false;
#endif
}

void ResetAppliedFlowRelaxation() {
  AppliedFlowRelaxation = FlowRelaxation;
  // The steps' list keeps its size and values: a pass reads them only after one has started the
  // memory (comparable), and the first pass's steps take their place. Kept at the leg count, it
  // leaves the spare list it trades places with of that size too, which the passes then take as
  // they are instead of sizing it again.
  StepMemory& memory = LastStep();
  memory.length = 0.0;
  memory.largest = 0.0;
  memory.started = false;
}

void ReleaseFlowCheckLists() {
  PassFlowLists() = PassFlows{};
  LegEnds() = LegEndList{};
  // Forgotten at the start of every steady solution as well.
  LastStep() = StepMemory{};
}

namespace {

// The step down of the flow relaxation once the flows stopped improving, apart from the count of
// passes without improvement that every pass keeps: a pass that improves never makes its room.
[[gnu::noinline]] void LowerRelaxationOneStep(const SolutionControlData& control, bool display) {
  IterationsWithoutImprovement = 0;
  if (control.AutoRelax == 0 && control.RelaxationType != 0) return;
  static constexpr float kSteps[] = {0.1f, 0.05f, 0.01f, 0.005f, 0.001f};
  static constexpr const char* kTexts[] = {"0.1", "0.05", "0.01", "0.005", "0.001"};
  std::string message;
  for (std::size_t i = 0; i < 5; ++i) {
    if (FlowRelaxation > kSteps[i]) {
      FlowRelaxation = kSteps[i];
      LoweredFlowRelaxation = kSteps[i];
      message = std::string("Flow rate relaxation lowered to ") + kTexts[i];
      break;
    }
  }
  if (!message.empty() && display) ShowLoweredRelaxation(message);
  // At the lowest relaxation a genetic search gives up the design in hand: the run driver counts
  // the abandoned solution as failed and goes on with the next design.
  const std::int16_t method = Optimization::OptControl.Method;
  if (message.empty() && RunStage > 0 && (method == 5 || (RunStage == 2 && method >= 6 && method <= 9)))
    SolveAbandoned = true;
  if (control.FlowTolType != 0 && FlowRelTolerance > FlowRelaxation / 100.0f) {
    FlowRelTolerance = FlowRelaxation / 100.0f;
    if (display) {
      AddProgressMessage("Relative flow tolerance lowered to " +
                         CommonNumbers::FormatPattern(FlowRelTolerance, "0.0#####E+00") +
                         " because relaxation was reduced automatically.");
      LoweredFlowRelTolerance = FlowRelTolerance;
    }
    ShowFlowCriteria(FlowRelTolerance);
  }
}

}  // namespace

void LowerRelaxationAutomatically(float largestAbsChange, float largestRelChange, bool display) {
  const SolutionControlData& control = COMPDATA::SolutionControl;
  ++IterationsWithoutImprovement;
  if (control.FlowTolType != 1 && largestAbsChange < BestFlowAbsChange) {
    IterationsWithoutImprovement = 0;
    BestFlowAbsChange = largestAbsChange;
  }
  if (control.FlowTolType != 0 && largestRelChange < BestFlowRelChange) {
    IterationsWithoutImprovement = 0;
    BestFlowRelChange = largestRelChange;
  }
  if (IterationsWithoutImprovement > control.AutoDetect) LowerRelaxationOneStep(control, display);
}

void SetDependentLegFlows() {
  // Only the dependent legs are left to do; they are gathered as they are marked, in leg order.
  static std::vector<std::int16_t> dependent;
  dependent.clear();
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    CLegObject& leg = *Legs[static_cast<std::size_t>(l)];
    const bool isDependent = leg.LegType == 1;
    leg.LegDoneStatus = isDependent ? 0 : 1;
    if (isDependent) dependent.push_back(l);
  }
  TakeDependentLegFlows(dependent);
}

void TakeDependentLegFlows(const std::vector<std::int16_t>& dependent) {
  for (bool changed = !dependent.empty(); changed;) {
    changed = false;
    for (const std::int16_t l : dependent) {
      CLegObject& leg = *Leg(l);
      if (leg.LegDoneStatus != 0) continue;
      std::int16_t at = 0;
      if (IsActiveControlValveType0(leg.LastJctIndex())) {
        at = leg.LastJctIndex();
      } else if (IsActiveControlValveType1(leg.FirstJctIndex())) {
        at = leg.FirstJctIndex();
      } else if (IsDischargePressureControlPump(leg.LastJctIndex())) {
        at = leg.LastJctIndex();
      } else if (IsSuctionPressureControlPump(leg.FirstJctIndex())) {
        at = leg.FirstJctIndex();
      }
      if (at == 0) continue;
      const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(at)];
      std::int16_t neighbour = jct.LegsAtJct(1);
      if (neighbour == l) neighbour = jct.LegsAtJct(2);
      const CLegObject* other = Leg(neighbour);
      if (!other || (other->LegType == 1 && other->LegDoneStatus == 0)) continue;
      leg.FlowLeg = other->FlowLeg;
      leg.LegDoneStatus = 1;
      changed = true;
    }
  }
}

void UpdateVolumeBalanceFlows() {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    if (jct.JctType != kVolumeBalance) continue;
    const std::int16_t a = jct.PipeNumber(1) > 0 ? jct.PipeIndex(1) : jct.PipeIndex(2);
    const std::int16_t b = a == jct.PipeIndex(1) ? jct.PipeIndex(2) : jct.PipeIndex(1);
    if (a < 1 || a > GLOBAL::NumPipes || b < 1 || b > GLOBAL::NumPipes) continue;
    const CPipe& pipeA = *GLOBAL::PipeList[static_cast<std::size_t>(a)];
    const CPipe& pipeB = *GLOBAL::PipeList[static_cast<std::size_t>(b)];
    if (pipeA.rho() == 0.0f) continue;
    jct.FlowJct = -pipeA.OutputFlowPipe * (1.0 - static_cast<double>(pipeB.rho()) / pipeA.rho());
  }
}

}  // namespace SOLVMOD
