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

namespace {

// The flows of every leg before and after a flow pass (CheckFlowConvergence), kept between passes.
struct PassFlows {
  std::vector<double> old;
  std::vector<double> newFlows;
  std::vector<double> pressure;    // by junction index: the junctions' pressures, read once per pass
  std::int16_t absLeg = 0, relLeg = 0;  // the pass's legs of the largest changes, for its display
};
constinit PassFlows g_passFlows;
PassFlows& PassFlowLists() { return g_passFlows; }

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
  const double q = std::sqrt(std::fabs(d) / leg.RLeg);
  return d < 0.0 ? -q : q;
}

// True when the leg's flow follows the square-root law of LegFlowFromPressures, its driving
// pressure d: a variable leg with a resistance.
template <class Pressure>
[[gnu::always_inline]] inline bool PlainLawLeg(const CLegObject& leg, std::int16_t first, std::int16_t last,
                                               Pressure&& pressureOf, double& d) {
  if (leg.LegType != 0 || leg.RLeg == 0.0) return false;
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
  // Two junctions at a time: a junction's reading is a few instructions, the loop's own test as
  // many again.
#pragma GCC unroll 2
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

  // The next two legs in leg order (1 and 2 first), with their changes and their flows before (as
  // floats) in lanes 0 and 1. Their absolute changes are taken in lanes 0 and 1 of their own,
  // their relative changes in lanes 2 and 3: each lane keeps the largest change of its legs and
  // its leg as the whole does. A lane whose change is NaN takes nothing.
  [[gnu::always_inline]] void Take(__m128 change, __m128 before) {
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 nonZero = _mm_cmpneq_ps(before, _mm_setzero_ps());
    const __m128 relative = _mm_or_ps(_mm_and_ps(nonZero, _mm_and_ps(magnitude, _mm_div_ps(change, before))),
                                      _mm_andnot_ps(nonZero, change));
    const __m128 changes = _mm_movelh_ps(change, relative);
    const __m128i taken = _mm_castps_si128(_mm_cmpge_ps(changes, largest_));
    largest_ = _mm_max_ps(changes, largest_);
    leg_ = _mm_or_si128(_mm_and_si128(taken, legs_), _mm_andnot_si128(taken, leg_));
    legs_ = _mm_add_epi32(legs_, _mm_set1_epi32(2));
  }

  // The largest changes and their legs from the lanes, once every leg is taken: the larger of the
  // two lanes of each (neither is NaN), with the later of its legs. Legs are below 32768: each
  // lane's leg is its low 16 bits, its high 16 bits 0.
  void Finish() {
    // Both lanes of each test hold the larger of its two.
    const __m128 top = _mm_max_ps(largest_, _mm_shuffle_ps(largest_, largest_, _MM_SHUFFLE(2, 3, 0, 1)));
    const __m128i legsOfTop = _mm_and_si128(_mm_castps_si128(_mm_cmpeq_ps(largest_, top)), leg_);
    const __m128i legs = _mm_max_epi16(legsOfTop, _mm_shuffle_epi32(legsOfTop, _MM_SHUFFLE(2, 3, 0, 1)));
    largestAbs = _mm_cvtss_f32(top);
    largestRel = _mm_cvtss_f32(_mm_movehl_ps(top, top));
    absLeg = static_cast<std::int16_t>(_mm_cvtsi128_si32(legs));
    relLeg = static_cast<std::int16_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(legs, legs)));
  }

 private:
  __m128 largest_ = _mm_setzero_ps();  // by lane, the largest change taken in it
  __m128i leg_ = _mm_setzero_si128();  // its leg, 0 while none
  __m128i legs_ = _mm_set_epi32(2, 1, 2, 1);  // the next legs to take, by lane
};

// The changes of a pair as the tests take them: where two is false (a last leg alone), lane 1
// NaN, which they never take.
[[gnu::always_inline]] inline __m128 ChangeOfPair(__m128 change, bool two) {
  return two ? change : _mm_or_ps(change, _mm_castsi128_ps(_mm_set_epi32(0, 0, -1, 0)));
}

// The legs' flows relaxed from previous towards newFlow (0 where the new flow is 0), keep being
// 1 - w for the relaxation w: the part of the change it leaves out.
[[gnu::always_inline]] inline __m128d Relaxed(__m128d previous, __m128d newFlow, __m128d keep) {
  const __m128d relaxed = _mm_add_pd(_mm_mul_pd(keep, _mm_sub_pd(previous, newFlow)), newFlow);
  return _mm_andnot_pd(_mm_cmpeq_pd(newFlow, _mm_setzero_pd()), relaxed);
}

// The flows of the legs l and l + 1 (of l alone where two is false) in lanes 0 and 1.
[[gnu::always_inline]] inline void StoreFlows(const std::unique_ptr<CLegObject>* legs, std::size_t l, bool two,
                                              __m128d flows) {
  _mm_storel_pd(&legs[l]->FlowLeg, flows);
  if (two) _mm_storeh_pd(&legs[l + 1]->FlowLeg, flows);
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
  // Every entry from 1 to NumLegs is written below; slot 0, unused, holds the 0 the lists were
  // made with. The legs are taken two at a time: a last leg alone takes the slot after it as its
  // pair's other lane, whose values are read and left unused. The two lists are sized here alone,
  // always together.
  const std::size_t slots = m + 1;
  if (old.size() != slots) {
    old.resize(slots);
    newFlows.resize(slots);
  }
  const LegEndList& ends = LegEnds().Current();
  GatherJunctionPressures(lists.pressure);
  // The ends are in the list or 0 (see LegEndList).
  const double* pressure = lists.pressure.data();
  auto pressureOf = [pressure](std::int16_t j) { return pressure[j]; };
  // Every leg's flow moves by the relaxation w from its flow before the pass to the law's flow.
  const double w = FlowRelaxation;
  const __m128d keeps = _mm_set1_pd(1.0 - w);
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  ChangeTests tests;
  // Every leg of 1..NumLegs is there (Legs[l] is Leg(l)); each is asked for a few legs ahead of
  // its turn. The lists are held in locals: the leg law's call would have them read again.
  const std::unique_ptr<CLegObject>* const legs = Legs.data();
  const std::int16_t* const firstEnds = ends.first.data();
  const std::int16_t* const lastEnds = ends.last.data();
  double* const oldFlows = old.data();
  double* const newFlowList = newFlows.data();
  // The legs are taken in blocks: the records of a block are read first, the square-root law of
  // its plain legs (PlainLawLeg) then worked out two legs at a time, and the legs' flows finally
  // relaxed and tested two at a time. The law's division and root are the costly steps of a leg.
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
        // The leg's values run from its type to its added tee pressure, over two lines where the
        // record straddles one; its flow and status are written.
        if (fetchAhead && at + kRecordsAhead < m) {
          const CLegObject* ahead = legs[at + kRecordsAhead].get();
          FetchLineToWrite(&ahead->LegType);
          FetchLine(&ahead->AddedTYPressureInLeg);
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
      // The legs at and at + 1 (at alone where two is false) relaxed and tested. The blocks
      // start at odd legs: a pair's place is even.
      for (std::size_t at = start; at < end; at += 2) {
        const bool two = at + 1 < end;
        const __m128d previous = _mm_loadu_pd(oldFlows + at);
        const __m128d relaxed = Relaxed(previous, _mm_loadu_pd(newFlowList + at), keeps);
        StoreFlows(legs, at, two, relaxed);
        const __m128 before = _mm_cvtpd_ps(previous);
        const __m128 change = _mm_and_ps(magnitude, _mm_sub_ps(_mm_cvtpd_ps(relaxed), before));
        tests.Take(ChangeOfPair(change, two), before);
      }
    }
  };
  if (FetchesAhead(static_cast<std::ptrdiff_t>(m) - 1)) {
    passLegs(std::true_type{});
  } else {
    passLegs(std::false_type{});
  }
  tests.Finish();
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

void ReleaseFlowCheckLists() {
  PassFlowLists() = PassFlows{};
  LegEnds() = LegEndList{};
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
