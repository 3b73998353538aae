// The junction pressure equations: mass balances at the junctions whose pressure is unknown, with
// the flow of every variable leg written through its end pressures, solved by Newton's method.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/SOLVMOD_RecordFetch.h"
#include "solver/SOLVMOD_HeldCosting.h"

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctSpray.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"
#include "solver/GaussElimMod.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SOLVMOD {

std::int16_t MatrixSize = 0;
std::vector<std::int16_t> EqnJct{0};

namespace {




// One leg at an equation's junction: the leg, whether it starts there, and its far end.
struct RowLeg {
  std::int16_t leg;
  bool starts;
  std::int16_t far;
};

// A leg's end at an equation's junction as the assembly reads it: where the leg's coupling to a
// higher row lies among the matrix's values (kNoCoupling when its far end is no higher row, -1
// when the pattern lacks the coupling), its place in the row topology, its row, and whether the
// leg starts at the row's junction.
struct RowEntry {
  std::ptrdiff_t place;
  std::uint32_t entry;
  std::int16_t row;
  bool starts;
};
constexpr std::ptrdiff_t kNoCoupling = -2;

// A leg with an end at an equation's junction as the assembly takes it, kept while the matrix
// places and the legs stand: its first and last junctions, where its coupling lies among the
// matrix's values (for a leg that couples no two rows, where its row's diagonal lies: the leg's
// conductance is written there without a test, and the rows' finishing then sets the diagonal
// whatever the legs wrote, see FinishRows) and where the sums of the rows of its first and last
// junctions lie (SumsAt: twice the row, 0 for an end at no equation's junction).
// kByRows for a leg whose ends are not one at each of two rows of valid junctions, whose step does
// not serve every end, or whose coupling the pattern lacks: it is added as its rows have it. The
// leg and its junctions lie side by side as in StepEnds, so that a step takes them in one move.
struct LegRows {
  std::uint32_t leg;
  std::int16_t first;
  std::int16_t last;
  std::int32_t place;
  std::uint16_t firstSums;
  std::uint16_t lastSums;
};
// Twice a row (at most twice the largest MatrixSize) fits a LegRows' sums.
static_assert(2 * static_cast<long>(std::numeric_limits<std::int16_t>::max()) <=
              std::numeric_limits<std::uint16_t>::max());
constexpr std::int32_t kByRows = -3;

// The legs at every equation's junction, gathered once per leg build and equation numbering.
struct RowTopology {
  std::uint32_t generation = 0;
  bool built = false;
  std::vector<std::size_t> first;  // rows 1..MatrixSize: their legs are [first[row], first[row + 1])
  std::vector<RowLeg> legs;

  bool Current() const {
    return built && generation == LegStructureGeneration && first.size() == static_cast<std::size_t>(MatrixSize) + 2;
  }
  // From the junctions' lists of legs, with each leg's ends as ends (first, last) has them for
  // the legs standing now (index = leg).
  template <class Ends>
  void Build(const Ends& ends) {
    first.assign(static_cast<std::size_t>(MatrixSize) + 2, 0);
    legs.clear();
    for (std::int16_t row = 1; row <= MatrixSize; ++row) {
      first[static_cast<std::size_t>(row)] = legs.size();
      const CJctCommon& jct = JctRef(EqnJct[static_cast<std::size_t>(row)]);
      for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
        const std::int16_t signedLeg = jct.LegsAtJctSigned(i);
        const std::int16_t l = static_cast<std::int16_t>(std::abs(signedLeg));
        if (!Leg(l)) continue;
        const bool starts = signedLeg < 0;
        const auto& at = ends[static_cast<std::size_t>(l)];
        legs.push_back({l, starts, starts ? at.last : at.first});
      }
    }
    first[static_cast<std::size_t>(MatrixSize) + 1] = legs.size();
    generation = LegStructureGeneration;
    built = true;
  }
};

// What a leg's flow equation needs, copied from the leg.
struct LegState {
  std::int16_t type;
  double flow;
  double r;
  double added;
  double slope;      // PumpSlopeLeg
  double slopeFlow;  // PumpSlopeFlow
  std::int16_t first;  // FirstJctIndex
  std::int16_t last;   // LastJctIndex
  // How the leg's end pressures (first minus last) move with its own flow where an end's
  // stagnation set pressure follows the leg's flow (the dynamic pressure of its pipe).
  double endSlope = 0.0;

  // What the leg's costing leaves: its resistance, its added pressure and its pump slopes.
  void TakeCosting(const CLegObject& leg, double resistance) {
    r = resistance;
    added = leg.dPAddLeg();
    slope = leg.PumpSlopeLeg;
    slopeFlow = leg.PumpSlopeFlow;
  }
};

// The leg of a linearized leg's step and its first and last junctions.
struct StepEnds {
  std::uint32_t leg;
  std::int16_t first;
  std::int16_t last;
};

// Linearized legs' steps as the assembly works them out at the linearized flows q: each step's
// conductance c and its law's loss h(q), so that the step after the pressure update is
// q + c (D - h(q)) at the new driving pressure D = p(first) - p(last) + added. Held as a list by
// field, step by step, so that two steps one after the other are read and written as one pair of
// each field, wherever they start.
struct LegSteps {
  std::vector<double> conductance;
  std::vector<double> loss;
  std::vector<double> added;
  std::vector<StepEnds> ends;
  // Room for n steps in every list (the lists are sized together).
  void Size(std::size_t n) {
    if (conductance.size() >= n) return;
    conductance.resize(n);
    loss.resize(n);
    added.resize(n);
    ends.resize(n);
  }
};

// Where the assembly writes the steps it works out: the lists' first entries, and how many it
// wrote.
struct StepWriter {
  double* conductance;
  double* loss;
  double* added;
  StepEnds* ends;
  std::size_t count;
};

// The leg and its first and last junctions of a step, copied from its LegRows as one block of
// eight bytes (both hold them side by side).
[[gnu::always_inline]] inline void TakeLegAndEnds(StepEnds& ends, const LegRows& at) {
  static_assert(offsetof(LegRows, first) == offsetof(LegRows, leg) + 4 &&
                offsetof(LegRows, last) == offsetof(LegRows, leg) + 6);
  static_assert(offsetof(StepEnds, first) == 4 && offsetof(StepEnds, last) == 6 && sizeof(StepEnds) == 8);
  std::memcpy(&ends, reinterpret_cast<const char*>(&at) + offsetof(LegRows, leg), 8);
}

// A row's sums of its legs' inflows and of their derivatives by the row's own pressure.
struct RowSums {
  double inflow = 0.0;
  double diagonal = 0.0;
};

// A leg's flow and conductance c at its two rows: the first junction's row loses the flow, the
// last one's gains it, and both diagonals lose c. The pair of sums is taken as one: x - y is
// x + (-y), so the last row's sums take the flow and -c in one addition.
#if defined(__SSE2__)
// The same with the flow and conductance as one pair, (flow, c).
[[gnu::always_inline]] inline void AddToRows(RowSums& first, RowSums& last, __m128d step) {
  static_assert(sizeof(RowSums) == 2 * sizeof(double) && offsetof(RowSums, diagonal) == sizeof(double));
  _mm_storeu_pd(&first.inflow, _mm_sub_pd(_mm_loadu_pd(&first.inflow), step));
  _mm_storeu_pd(&last.inflow, _mm_add_pd(_mm_loadu_pd(&last.inflow), _mm_xor_pd(step, _mm_set_pd(-0.0, 0.0))));
}
#endif
// The sums of the row whose sums lie at `at` among the rows' sums taken as doubles (twice the
// row): an index the loads take as it is, without scaling it to the row. Taken as 32 bits, as the
// plain rows hold it: no twice a row is above 16 bits' reach.
[[gnu::always_inline]] inline RowSums& SumsAt(RowSums* rows, std::uint32_t at) {
  static_assert(sizeof(RowSums) == 2 * sizeof(double));
  return *reinterpret_cast<RowSums*>(reinterpret_cast<double*>(rows) + at);
}
[[gnu::always_inline]] inline void AddToRows(RowSums& first, RowSums& last, double flow, double c) {
#if defined(__SSE2__)
  AddToRows(first, last, _mm_set_pd(c, flow));
#else
  first.inflow -= flow;
  first.diagonal -= c;
  last.inflow += flow;
  last.diagonal -= c;
#endif
}

// A row whose junction neither sprays nor relieves, as the assembly finishes it: where its
// diagonal lies among the matrix's values, twice the row (as SumsAt and AtTwiceRow take it), and
// its junction's slot among the snapshot's junctions.
struct PlainRow {
  std::ptrdiff_t place;
  std::uint32_t twiceRow;
  std::uint32_t slot;
};

// The entry of a list by row (one double a row) for twice the row: an index the loads and stores
// take as it is, as SumsAt's.
[[gnu::always_inline]] inline double& AtTwiceRow(double* byRow, std::uint32_t twiceRow) {
  return *reinterpret_cast<double*>(reinterpret_cast<char*>(byRow) + std::size_t{twiceRow} * (sizeof(double) / 2));
}

struct JunctionSnapshot;
// Writes a note of the linearized flows still waiting for its step (see NewtonFlowSteps).
void TakePendingFlowNote(const JunctionSnapshot& snap);

// The junctions' pressures and equation numbers and the legs' states, read once per assembly so
// the rows work on flat arrays and never go back to the junction and leg objects.
struct JunctionSnapshot {
  std::vector<double> pressure;
  std::vector<std::int16_t> equation;
  std::vector<std::int16_t> type;
  std::vector<double> demand;  // FlowJct
  std::vector<LegState> legs;
  RowTopology topology;
  // Under automatic relaxation each variable leg's flow law is linearized about a flow of its own,
  // carried from one pressure iteration to the next (see UpdateJunctionPressures); index = leg.
  std::vector<double> linearFlow;
  bool linearized = false;
  // Each variable leg's resistance taken as a power of its flow, R ~ |q|^e, with e = d ln R / d ln q
  // at the leg's flow from its last costing (0 until then): the law's slope is then (2 + e) R |q|,
  // so that a laminar leg (e = -1) or a Hazen-Williams one is not stepped short.
  std::vector<double> exponent;
  std::uint32_t exponentGeneration = 0;
  std::uint32_t exponentNumbering = 0;
  // True while the legs and the equation numbering stand as they were when the exponents began.
  bool ExponentsCurrent() const;
  // Whether the last pressure iteration's tangent steps moved every linearized flow within the
  // flow tolerances.
  bool flowsSettled = true;
  // The legs whose next step follows the chord of their law (see StartPressureLoop); index = leg,
  // empty when none does.
  std::vector<char> chord;

  // Where each row's diagonal lies among the matrix's values, and the legs' ends at the equations'
  // junctions as the assembly reads them (see RowEntry), leg by leg: leg l's are
  // [legEntries[l], legEntries[l + 1]), in the rows' topology order. For the matrix pattern
  // placeStamp and the leg structure placeGeneration.
  std::vector<std::ptrdiff_t> diagonalPlace;
  std::vector<RowEntry> entries;
  std::vector<std::uint32_t> legEntries;
  // By leg: whether its step serves every one of its ends, each row and far junction being the
  // leg's ends as the leg states have them.
  std::vector<char> stepServesAll;
  // The rows' sums of their legs' inflows and derivatives while the matrix is assembled; index =
  // row.
  std::vector<RowSums> rowSums;
  std::size_t placeStamp = 0;
  std::uint32_t placeGeneration = 0;
  // The couplings (row, column pairs in the rows' order) of the pattern last given to the matrix,
  // with its stamp, and the list being gathered.
  std::vector<int> patternCouplings;
  std::vector<int> gatheredCouplings;
  std::size_t patternStamp = 0;
  // True while the pressures of the equations' junctions are newer here than in the junctions.
  bool recordsBehind = false;
  void WriteBack() {
    if (recordsBehind) WriteBackRecords();
  }
  // WriteBack's writing, out of line: most passes find nothing to write.
  [[gnu::noinline]] void WriteBackRecords() {
    recordsBehind = false;
    const std::size_t rows = LeadingValidRows();
    // Two rows at a time, as the pressure update's.
#pragma GCC unroll 2
    for (std::size_t row = 1; row <= rows; ++row) {
      const std::int16_t j = EqnJct[row];
      JctRef(j).OutputPressureStag = pressure[static_cast<std::uint16_t>(j)];
    }
    for (std::size_t row = rows + 1; row <= static_cast<std::size_t>(MatrixSize > 0 ? MatrixSize : 0) && row < EqnJct.size();
         ++row) {
      const std::int16_t j = EqnJct[row];
      if (Valid(j)) JctRef(j).OutputPressureStag = pressure[static_cast<std::size_t>(j)];
    }
  }

  void ForgetCostings() {
    exponent.clear();
    stepsTaken = false;
  }
  // Sizes the exponents to the legs before the legs' costings are noted.
  void SizeExponents() {
    if (exponent.size() != legs.size()) exponent.assign(legs.size(), 0.0);
  }
  // A leg that costs r at its flow, with the exponent e there, into its entry at of the exponents
  // (kept as it was when either is unknown). Written out where it is called, by the costings that
  // hold the exponents' list while they cost the legs.
  [[gnu::always_inline]] static void NoteExponentAt(double& at, double r, double e) {
    if (r > 0.0 && std::isfinite(e)) at = std::clamp(e, -1.0, 1.0);
  }
  // The same for the leg l (below the legs' count), inlined as the compiler chooses.
  void NoteExponent(std::size_t l, double r, double e) { NoteExponentAt(exponent[l], r, e); }
  double ExponentOf(std::size_t l) const { return l < exponent.size() ? exponent[l] : 0.0; }

  // The junctions' types and the legs' ends stand while the legs do: Take reads them again only
  // after they changed, and the pressures, demands, equation numbers and leg states in every call.
  std::uint32_t standingGeneration = 0;
  bool standingTaken = false;
  bool StandingCurrent(std::size_t n, std::size_t m) const;
  void TakeStanding(std::size_t n, std::size_t m);

  // Out of line: the assembly, which takes the states once per flow pass, is flattened.
  [[gnu::noinline]] void Take() {
    WriteBack();
    stepsTaken = false;
    costingReadLegs = false;
    placesFound = false;
    const std::size_t n = static_cast<std::size_t>(GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : 0) + 1;
    const std::size_t m = static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1;
    if (!StandingCurrent(n, m)) TakeStanding(n, m);
    // A junction numbered otherwise than at the last taking renews what was gathered from the
    // numbers (see standingTakes).
    bool renumbered = false;
    const bool fetchAhead = FetchesAhead(static_cast<std::ptrdiff_t>(n) - 1);
    // Two junctions and two legs at a time below: each one's reading is a few instructions, the
    // loop's own test as many again.
#pragma GCC unroll 2
    for (std::size_t j = 1; j < n; ++j) {
      if (fetchAhead && j + kRecordsAhead < n) FetchLine(&JctRef(static_cast<std::int16_t>(j + kRecordsAhead)).OutputPressureStag);
      const CJctCommon& jct = JctRef(static_cast<std::int16_t>(j));
      pressure[j] = jct.OutputPressureStag;
      demand[j] = jct.FlowJct;
      renumbered = renumbered || equation[j] != jct.JctEqnNumber;
      equation[j] = jct.JctEqnNumber;
    }
    if (renumbered) ++standingTakes;
    // The leg objects of 1..NumLegs that exist (Leg(l) for l below m).
    const std::size_t present = std::min(m, Legs.size());
    std::uint64_t slopeBits = 0;
#pragma GCC unroll 2
    for (std::size_t l = 1; l < m; ++l) {
      LegState& state = legs[l];
      if (const CLegObject* leg = l < present ? Legs[l].get() : nullptr) {
        state.type = leg->LegType;
        state.flow = leg->FlowLeg;
        state.TakeCosting(*leg, leg->RLeg);
        state.endSlope = 0.0;
        slopeBits |= std::bit_cast<std::uint64_t>(state.slope) | std::bit_cast<std::uint64_t>(state.slopeFlow);
      } else {
        state = LegState{};
      }
    }
    slopesZero = slopeBits == 0;
    reliefValves = ModelHasJunctionType(kReliefValve);
    pumps = ModelHasJunctionType(kPump);
    // The legs' ends are the standing ones, taken for the same legs.
    if (!topology.Current()) topology.Build(legs);
    linearized = !UserRelaxation;
    if (linearFlow.size() != m) {
      TakePendingFlowNote(*this);
      linearFlow.assign(m, 0.0);
      for (std::size_t l = 1; l < m; ++l) linearFlow[l] = legs[l].flow;
    }
    takenJcts = GLOBAL::NumJcts;
    takenLegs = NumLegs;
    takenSize = MatrixSize;
    takenGeneration = LegStructureGeneration;
    statesTaken = true;
  }
  // What the matrix pattern reads (ForEachCouplingPosition): the equation numbers, the legs'
  // types and the rows' legs. The pressures, demands and the rest of the leg states are left as
  // they were, and the snapshot does not fit (Fits) until the next Take. True when every leg has
  // the type it had when the pattern's inputs were noted (patternType, of as many legs), and so is
  // variable where it was, found as the types are taken.
  bool TakeForPattern() {
    WriteBack();
    stepsTaken = false;
    costingReadLegs = false;
    placesFound = false;
    statesTaken = false;
    const std::size_t n = static_cast<std::size_t>(GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : 0) + 1;
    const std::size_t m = static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1;
    if (!StandingCurrent(n, m)) TakeStanding(n, m);
    bool renumbered = false;
    // Two junctions and two legs at a time, as in Take.
#pragma GCC unroll 2
    for (std::size_t j = 1; j < n; ++j) {
      const std::int16_t number = JctRef(static_cast<std::int16_t>(j)).JctEqnNumber;
      renumbered = renumbered || equation[j] != number;
      equation[j] = number;
    }
    if (renumbered) ++standingTakes;
    const std::size_t present = std::min(m, Legs.size());
    // legs holds m entries here (StandingCurrent).
    const auto takeTypes = [&](auto compare) {
      constexpr bool kCompare = decltype(compare)::value;
      // The types are compared without a test, and told apart only once all are taken.
      const std::int16_t* const noted = patternType.data();
      std::uint16_t differ = kCompare ? static_cast<std::uint16_t>(legs[0].type ^ noted[0]) : 0;
      const auto takeType = [&](std::size_t l, const CLegObject* leg) {
        if (leg) {
          legs[l].type = leg->LegType;
        } else {
          legs[l] = LegState{};
        }
        if (kCompare) differ = static_cast<std::uint16_t>(differ | (legs[l].type ^ noted[l]));
      };
      std::size_t l = 1;
      // The model's legs, two at a time (the compiler does not unroll a loop with the reset's
      // branch), then any the snapshot holds beyond them.
      for (; l + 1 < present; l += 2) {
        takeType(l, Legs[l].get());
        takeType(l + 1, Legs[l + 1].get());
      }
      for (; l < present; ++l) takeType(l, Legs[l].get());
      for (; l < m; ++l) takeType(l, nullptr);
      return kCompare && differ == 0;
    };
    const bool typesAsNoted = patternType.size() == m ? takeTypes(std::true_type{}) : takeTypes(std::false_type{});
    if (!topology.Current()) topology.Build(legs);
    linearized = !UserRelaxation;
    return typesAsNoted;
  }
  // True when the snapshot still describes the model's lists (sizes and leg structure) and holds
  // the junctions' and legs' states (Take). Take sizes the lists and builds the row topology for
  // the counts, equation count and leg structure it notes (takenJcts and the rest), and nothing
  // resizes or rebuilds them until the next taking, which TakeForPattern marks as due: the lists
  // fit while the model's counts and leg structure are still the noted ones.
  bool Fits() const {
    return statesTaken && GLOBAL::NumJcts == takenJcts && NumLegs == takenLegs && MatrixSize == takenSize &&
           LegStructureGeneration == takenGeneration;
  }
  bool Valid(std::int16_t index) const {
    return index >= 1 && static_cast<std::size_t>(index) < pressure.size();
  }
  double PressureOf(std::int16_t index) const { return Valid(index) ? pressure[static_cast<std::size_t>(index)] : 0.0; }

  // The legs with ends at the equations' junctions, in leg order (see LegRows), with the matrix
  // places (placeStamp, placeGeneration) and the counts of leg ends and junctions they were
  // gathered for.
  std::vector<LegRows> legRows;
  std::size_t legRowsStamp = 0;
  std::uint32_t legRowsGeneration = 0;
  std::size_t legRowsEnds = 0;
  std::size_t legRowsJunctions = 0;

  // The steps of the linearized legs the last assembly added in its loop without calls, in leg
  // order ([0, stepCount) of steps), each between two valid junctions. They stand (stepsTaken)
  // until the next pressure update has stepped the legs: nothing reads the legs' states, flows or
  // costings again in between.
  LegSteps steps;
  std::size_t stepCount = 0;
  bool stepsTaken = false;
  // True once the costing from the held values has read the legs' objects in this pressure loop
  // (CostLegsIntoSnapshot): within the loop nothing changes what it read of them besides the
  // resistances it writes, so a costing after it in the same loop reads the legs' added
  // pressures, slopes and types from their states. Cleared where the loop starts, the legs'
  // states are taken afresh, or the legs are costed otherwise.
  bool costingReadLegs = false;
  // What the costing from the held values took for the legs (LegsCostedFromHeldValues) where it
  // read them, with the held values' stamp of then: it stands with costingReadLegs while the values
  // are held as they were, as nothing else in the loop changes what it was taken from (the leg
  // build and the system's properties).
  HeldLegs costingLegs;
  std::uint32_t costingLegsStamp = 0;

  // Counts the takings of the standing lists (TakeStanding) and the changes of the equation
  // numbers, for the lists gathered from them.
  std::uint32_t standingTakes = 0;
  // The rows the assembly finishes in its loop without calls (PlainRow), in row order, and the
  // rows of sprays and relief valves, gathered with legRows (and for the same standing lists,
  // legRowsStanding).
  std::vector<PlainRow> plainRows;
  std::vector<std::int16_t> exitRows;
  std::uint32_t legRowsStanding = 0;
  // True when every place among the matrix's values (with the pattern's, gathered with legRows)
  // is one row's diagonal or one leg's coupling and no other's: the assembly then sets every value
  // as clearing them and adding would, 0 + x, without clearing them first (see AssembleRows).
  bool placesWrittenOnce = false;

  // What the couplings of the pattern last given to the matrix (patternCouplings) were gathered
  // from: the row topology's leg structure and size, every junction's equation number and the
  // legs' types (which tell the variable legs). While these stand, the couplings are the same
  // without gathering them.
  bool patternInputsNoted = false;
  std::uint32_t patternGeneration = 0;
  std::int16_t patternSize = 0;
  std::vector<std::int16_t> patternEquation;
  // standingTakes when patternEquation was noted: while it stands, the equation numbers are the
  // noted ones (each change of them counts a taking).
  std::uint32_t patternStanding = 0;
  std::vector<std::int16_t> patternType;
  // True while every row's sums (rowSums) are zero: the rows are cleared as they are finished.
  bool rowSumsClear = false;
  // How many rows from the first have junctions the snapshot holds (Valid), for the leg structure
  // (LegStructureGeneration, which changes with the equations' junctions), MatrixSize and count of
  // junctions it was counted for.
  std::size_t leadingValidRows = 0;
  std::uint32_t leadingValidGeneration = 0;
  std::int16_t leadingValidSize = -1;
  std::size_t leadingValidJunctions = 0;
  // Counted again only where what it was counted for changed.
  std::size_t LeadingValidRows() {
    if (leadingValidGeneration == LegStructureGeneration && leadingValidSize == MatrixSize &&
        leadingValidJunctions == pressure.size()) {
      return leadingValidRows;
    }
    return CountLeadingValidRows();
  }
  [[gnu::noinline]] std::size_t CountLeadingValidRows();
  // False after TakeForPattern until the next Take.
  bool statesTaken = false;
  // What the last Take took the states for: the counts of junctions and legs, MatrixSize and the
  // leg structure (see Fits).
  std::int16_t takenJcts = 0;
  std::int16_t takenLegs = 0;
  std::int16_t takenSize = 0;
  std::uint32_t takenGeneration = 0;
  // True once an assembly has found the matrix places and the legs' rows standing (FindMatrixPlaces,
  // GatherLegRows) since the states were last taken: the later assemblies of the same flow pass
  // take them as they are, as nothing in a pressure loop changes the pattern or the legs.
  bool placesFound = false;
  // True when every leg's pump slope and the flow it is taken about were +0 at the last Take.
  bool slopesZero = false;
  // Whether the model had a relief valve and a pump at the last Take (junction types stand while
  // the snapshot fits).
  bool reliefValves = false;
  bool pumps = false;
};

// The pressure a leg's flow q needs: its resistance and the fall of its pumps' rise about their
// flow, r q|q| + a (q - q0).
double LegLoss(const LegState& leg, double q) { return leg.r * q * std::fabs(q) + leg.slope * (q - leg.slopeFlow); }

// dq/dD of the leg's law at flow q, 1 / (2 r |q| + a); a flow below a millionth of a lbm/s counts
// as that much, so that a leg without flow still couples its ends. An end pressure that follows
// the leg's own flow takes its share off the slope, at most half of it.
double LinearConductance(const LegState& leg, double q, double exponent) {
  const double law = (2.0 + exponent) * leg.r * std::max(std::fabs(q), 1.0e-6) + leg.slope;
  return 1.0 / std::max(law - leg.endSlope, 0.5 * law);
}

// The conductance of a leg's next step at flow q: the tangent's, or for a leg marked for the chord
// (and still without pump slope or end slope) the chord's, q / h(q) = 1 / (r |q|).
// Taken in the loops over every leg of each pressure iteration.
[[gnu::always_inline]] inline double StepConductanceOf(const LegState& leg, double q, bool chord, double exponent) {
  if (chord && leg.slope == 0.0 && leg.endSlope == 0.0) return 1.0 / (leg.r * std::max(std::fabs(q), 1.0e-6));
  return LinearConductance(leg, q, exponent);
}
// The same for the leg l, with its chord mark and exponent from the snapshot.
[[gnu::always_inline]] inline double StepConductance(const JunctionSnapshot& snap, std::size_t l, const LegState& leg,
                                                     double q) {
  return StepConductanceOf(leg, q, l < snap.chord.size() && snap.chord[l], snap.ExponentOf(l));
}

// Held at namespace scope: every pass of a pressure iteration asks for it, and a local static's
// guard would be tested at each.
JunctionSnapshot equationSnapshot;
[[gnu::always_inline]] inline JunctionSnapshot& Snapshot() { return equationSnapshot; }

// The working lists of RefreshLinearizedLegResistances, refreshed in every pressure iteration.
struct RefreshLists {
  std::vector<double> kept;
  std::vector<double> lawExponent;
  std::vector<std::int16_t> costedTwice;
  std::vector<double> nearbyR;
  std::vector<double> ownR;
  std::vector<std::int16_t> setJunctions;
  // The legs given an end slope since the snapshot's legs were last read (every other leg's is 0).
  std::vector<std::size_t> endSlopeLegs;
  // The legs whose flows the costing of the legs costed twice reads.
  std::vector<std::int16_t> raised;
  // The dependent legs among the others of split legs (SetDependentFlowsOfOthers).
  std::vector<std::int16_t> dependent;
};
RefreshLists refreshLists;
[[gnu::always_inline]] inline RefreshLists& Refresh() { return refreshLists; }

// True when no leg's law has a pump slope or an end slope: every leg's slope and the flow it is
// taken about were +0 when the legs were taken, the model has no pump to give one since, and no
// end slope is in force (every one given is listed in endSlopeLegs until it is taken back). For a
// snapshot that fits.
bool SlopeFree(const JunctionSnapshot& snap) {
  return snap.slopesZero && Refresh().endSlopeLegs.empty() && !snap.pumps;
}

// The exit resistance of a spray or open relief valve discharging to its exit pressure (0 when
// the junction has none in force).
double ExitResistance(std::int16_t jctIndex) {
  CJctCommon& jct = JctRef(jctIndex);
  if (jct.JctType == kSpray) {
    const CJctSpray* spray = jct.TypedSlot<CJctSpray>(kSpray);
    return spray && IsJctFreeForSolver(jctIndex) ? spray->RSpray : 0.0;
  }
  if (jct.JctType == kReliefValve && GetReliefValveType(jctIndex) == 3 && jct.GetJctState() == 0) {
    const CJctReliefValve* relief = jct.TypedSlot<CJctReliefValve>(kReliefValve);
    return relief ? relief->RSpray : 0.0;
  }
  return 0.0;
}

double ExitPressure(std::int16_t jctIndex) {
  return static_cast<std::size_t>(jctIndex) < JctExitPressure.size() ? JctExitPressure[static_cast<std::size_t>(jctIndex)] : 0.0;
}

// One variable or known-flow leg of an equation row whose junction is at pressure p (e: the leg's
// place in the row topology): its inflow into the junction added to sum, its derivative by the
// row's own pressure to diag, and coupling(e, column, value) when it couples a higher row. A
// variable leg drives flow into the junction by its far end's pressure minus the junction's, less
// the added pressure for a leg starting there and plus it for a leg ending there; its derivative
// has the same size, negative on the diagonal and positive in the coupling.
template <class Coupling>
void EvaluateEntry(const JunctionSnapshot& snap, std::int16_t row, double p, std::size_t e, double& sum,
                   double& diag, Coupling&& coupling) {
  const RowLeg& at = snap.topology.legs[e];
  const LegState& leg = snap.legs[static_cast<std::size_t>(at.leg)];
  if (leg.type != 0) {
    sum += at.starts ? -leg.flow : leg.flow;
    return;
  }
  const double g = at.starts ? snap.PressureOf(at.far) - p - leg.added : snap.PressureOf(at.far) - p + leg.added;
  if (leg.r == 0.0) return;
  if (snap.linearized && leg.r > 0.0) {
    // The leg's flow law linearized about its flow q: q + c (D - h(q)), with D the driving
    // pressure in the leg's direction, h(q) = r q|q| + a (q - q0) and c = 1 / h'(q).
    const double d = at.starts ? -g : g;
    const double q = snap.linearFlow[static_cast<std::size_t>(at.leg)];
    const double c = StepConductance(snap, static_cast<std::size_t>(at.leg), leg, q);
    const double flow = q + c * (d - LegLoss(leg, q));
    sum += at.starts ? -flow : flow;
    diag -= c;
    if (snap.Valid(at.far)) {
      const std::int16_t col = snap.equation[static_cast<std::size_t>(at.far)];
      if (col > row) coupling(e, col, c);
    }
    return;
  }
  if (leg.slope > 0.0 && leg.r > 0.0) {
    // A leg whose pumps' rise falls with the flow: the inflow is the leg law at g, taken for a
    // leg starting here as minus the flow at -g (the law is odd in the driving pressure).
    const double d = at.starts ? -g : g;
    const double q = CLegObject::FlowLaw(d, leg.r, leg.slope, leg.slopeFlow);
    sum += at.starts ? -q : q;
    const double t = CLegObject::FlowLawDerivative(q, d, leg.r, leg.slope);
    diag -= t;
    if (snap.Valid(at.far)) {
      const std::int16_t c = snap.equation[static_cast<std::size_t>(at.far)];
      if (c > row) coupling(e, c, t);
    }
    return;
  }
  // The flow sqrt(|g| / R) and its derivative 1 / (2 sqrt(|g| R)), which is half the flow over |g|.
  const double ag = std::fabs(g);
  const double q = std::sqrt(ag / std::fabs(leg.r));
  sum += Sign(g) * (leg.r > 0.0 ? q : std::sqrt(ag / leg.r));
  if (ag > 0.0) {
    const double t = 0.5 * q / ag;
    diag -= t;
    if (snap.Valid(at.far)) {
      const std::int16_t c = snap.equation[static_cast<std::size_t>(at.far)];
      if (c > row) coupling(e, c, t);
    }
  }
}

// The diagonal of a row whose legs gave diag: 1 for a row without any derivative.
inline double RowDiagonal(double diag) { return diag == 0.0 ? 1.0 : diag; }

// The end of the row of a spray or relief valve j (at pressure p, type its type) whose legs gave
// sum and diag: its discharge to its exit pressure while it has an exit resistance in force.
void FinishExitRow(std::int16_t j, std::int16_t type, double p, double sum, double diag, double* imbalance,
                   double& diagonal) {
  const double r = ExitResistance(j);
  const double d = ExitPressure(j) - p;
  if (r != 0.0 && std::fabs(d) > 0.0) diag -= 0.5 / std::sqrt(std::fabs(d * r));
  diagonal = RowDiagonal(diag);
  if (!imbalance) return;
  if (type == kSpray) {
    if (r != 0.0) sum += Sign(d) * std::sqrt(std::fabs(d) / r);
  } else if (r != 0.0) {
    CJctReliefValve* relief = JctRef(j).TypedSlot<CJctReliefValve>(kReliefValve);
    const double discharge = -Sign(d) * std::sqrt(std::fabs(d) / r);
    if (relief) relief->MDotSpray = static_cast<float>(discharge);
    sum -= discharge;
  }
  *imbalance = sum;
}

// The end of the row of junction j (at pressure p) whose legs gave sum and diag: a spray's or
// relief valve's discharge (FinishExitRow), else the junction's demand, into *imbalance (when
// asked for), and the row's diagonal (1 for a row without any derivative).
[[gnu::always_inline]] inline void FinishRow(const JunctionSnapshot& snap, std::int16_t j, double p, double sum,
                                             double diag, double* imbalance, double& diagonal) {
  const std::size_t slot = snap.Valid(j) ? static_cast<std::size_t>(j) : 0;  // slot 0 holds no junction
  const std::int16_t type = snap.type[slot];
  if (type == kSpray || type == kReliefValve) {
    FinishExitRow(j, type, p, sum, diag, imbalance, diagonal);
    return;
  }
  diagonal = RowDiagonal(diag);
  if (imbalance) *imbalance = sum + snap.demand[slot];
}

// One equation row at the snapshot's pressures, reading each of its legs once: the net mass
// inflow into *imbalance (when asked for), the derivative by the row's own pressure into
// diagonal, and coupling(entry, column, value) for every variable leg to a higher row (entry: the
// leg's place in the row topology).
template <class Coupling>
void EvaluateRow(const JunctionSnapshot& snap, std::int16_t row, double* imbalance, double& diagonal,
                 Coupling&& coupling) {
  const std::int16_t j = EqnJct[static_cast<std::size_t>(row)];
  const double p = snap.PressureOf(j);
  double sum = 0.0;
  double diag = 0.0;
  const RowTopology& topology = snap.topology;
  const std::size_t end = topology.first[static_cast<std::size_t>(row) + 1];
  for (std::size_t e = topology.first[static_cast<std::size_t>(row)]; e < end; ++e) {
    EvaluateEntry(snap, row, p, e, sum, diag, coupling);
  }
  FinishRow(snap, j, p, sum, diag, imbalance, diagonal);
}

// Every coupling of a lower row to a higher one through a variable leg, whatever its value: the
// pattern of the matrix.
template <class Visit>
void ForEachCouplingPosition(const JunctionSnapshot& snap, Visit visit) {
  const RowTopology& topology = snap.topology;
  for (std::int16_t i = 1; i < MatrixSize; ++i) {
    const std::size_t end = topology.first[static_cast<std::size_t>(i) + 1];
    for (std::size_t e = topology.first[static_cast<std::size_t>(i)]; e < end; ++e) {
      const RowLeg& at = topology.legs[e];
      if (snap.legs[static_cast<std::size_t>(at.leg)].type != 0 || !snap.Valid(at.far)) continue;
      const std::int16_t c = snap.equation[static_cast<std::size_t>(at.far)];
      if (c > i) visit(i, c);
    }
  }
}

}  // namespace

namespace {
// Counts the numberings of the junction equations, whether they changed or not.
std::uint32_t EquationNumberings = 0;

// Whether junction j takes an equation: it joins at least two open legs, one of them variable,
// its pressure and flow are not set (a static chain from a lone pressure boundary sets the
// pressure where it ends), and it takes part in the solution as it is.
bool TakesEquation(std::int16_t j, const CJctCommon& jct) {
  if (jct.NumLegsAtJct() - jct.NumClosedLegsAtJct < 2) return false;
  if (IsPressureSetJct(j) || IsFlowSetJct(j) || IsIsolatedPressureEndJct(j)) return false;
  if (jct.ModelStatus == 1 || jct.ModelStatus == 3 || jct.ModelStatus == 4 || jct.ModelStatus == 5) return false;
  for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
    const CLegObject* leg = Leg(jct.LegsAtJct(i));
    if (leg && leg->LegType == 0) return true;
  }
  return false;
}

// A branch without a fixed-flow system curve that ends no static chain never has its pressure or
// flow set: whether it takes an equation follows from its legs, their types and its model status
// alone. isolatedPressures: the model has isolated pressures (NumIsolatedPressures, read once per
// pass over the junctions: the numbers the pass writes could otherwise be that count, and it
// would be read again at every junction); without them no junction ends a static chain.
bool PlainBranch(std::int16_t j, const CJctCommon& jct, bool isolatedPressures) {
  return jct.JctType == kBranch && !jct.SystemCurveIsFixedFlow && (!isolatedPressures || !IsIsolatedPressureEndJct(j));
}

// What the last numbering read, for the leg build it was made for: by junction, the model status
// of a plain branch (kOwnRule for any other junction, whose rule is taken again); by leg, its type
// (a numbering reads only whether it is variable, but a leg of the same type is variable or not
// alike, and the types compare without a test); and the number each junction was given. While these stand, a numbering gives
// the same equations: the junctions are given their numbers again (a run's set-up clears them)
// and nothing else is made again.
constexpr std::int16_t kOwnRule = std::numeric_limits<std::int16_t>::min();
struct NumberingInputs {
  std::uint32_t build = 0;
  std::int16_t jcts = -1;
  std::int16_t legs = -1;
  std::vector<std::int16_t> status;
  std::vector<std::int16_t> number;
  std::vector<std::int16_t> type;

  // True when the numbering stands, its numbers given to the junctions again.
  bool GiveAgain() {
    if (build != LegBuildGeneration || build == 0 || jcts != GLOBAL::NumJcts || legs != NumLegs ||
        EqnJct.size() != static_cast<std::size_t>(MatrixSize) + 1) {
      return false;
    }
    if (static_cast<std::size_t>(NumLegs) >= Legs.size()) return false;
    // Every leg of 1..NumLegs is there (Legs[l] is Leg(l)), and type holds one type for each: the
    // legs are compared without a branch, and told apart only once all are read.
    const std::unique_ptr<CLegObject>* const legs = Legs.data();
    const std::int16_t* const wasType = type.data();
    std::uint16_t differ = 0;
    // Two legs at a time: a leg's comparison is a few instructions, the loop's own test as many again.
#pragma GCC unroll 2
    for (std::size_t l = 1; l < type.size(); ++l) {
      differ = static_cast<std::uint16_t>(differ | (legs[l]->LegType ^ wasType[l]));
    }
    if (differ != 0) return false;
    // A junction given its number before one further on is found changed is numbered again with
    // all the others. The count of junctions is read once: the numbers written between are no
    // such count.
    const std::size_t n = static_cast<std::size_t>(jcts > 0 ? jcts : 0) + 1;
    const std::int16_t* const noted = status.data();
    const std::int16_t* const numbers = number.data();
    const std::unique_ptr<CJctCommon>* const list = GLOBAL::JctList.data();
    const bool isolatedPressures = NumIsolatedPressures >= 1;
    // Two junctions at a time, as the legs above.
#pragma GCC unroll 2
    for (std::size_t at = 1; at < n; ++at) {
      CJctCommon& jct = *list[at];
      const std::int16_t j = static_cast<std::int16_t>(at);
      if (PlainBranch(j, jct, isolatedPressures)) {
        if (jct.ModelStatus != noted[at]) return false;
      } else if (noted[at] != kOwnRule || TakesEquation(j, jct) != (numbers[at] != 0)) {
        return false;
      }
      jct.JctEqnNumber = numbers[at];
    }
    return true;
  }
  // Made ready for NoteJunction of every junction, then Note; nothing is given again until Note.
  void Start() {
    build = 0;
    const std::size_t n = static_cast<std::size_t>(GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : 0) + 1;
    status.assign(n, 0);
    number.assign(n, 0);
  }
  // Taken in the numbering's own pass over the junctions, once j has its number.
  void NoteJunction(std::int16_t j, const CJctCommon& jct, bool isolatedPressures) {
    status[static_cast<std::size_t>(j)] = PlainBranch(j, jct, isolatedPressures) ? jct.ModelStatus : kOwnRule;
    number[static_cast<std::size_t>(j)] = jct.JctEqnNumber;
  }
  void Note() {
    const std::size_t m = static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1;
    type.assign(m, 0);
    for (std::size_t l = 1; l < m; ++l) {
      const CLegObject* leg = Leg(static_cast<std::int16_t>(l));
      // A missing leg is told from every leg there (GiveAgain reads only legs that are there).
      type[l] = leg ? leg->LegType : kOwnRule;
    }
    build = LegBuildGeneration;
    jcts = GLOBAL::NumJcts;
    legs = NumLegs;
  }
};

// Held at namespace scope: a local static's guard would be tested at every numbering.
NumberingInputs lastNumbering;
[[gnu::always_inline]] inline NumberingInputs& LastNumbering() { return lastNumbering; }

}  // namespace

void AssignJunctionEquations() {
  ++EquationNumberings;
  NumberingInputs& last = LastNumbering();
  if (last.GiveAgain()) return;
  std::int16_t n = 0;
  // What is gathered from the numbering is kept when the junctions take the same numbers again.
  const std::vector<std::int16_t> before = std::move(EqnJct);
  EqnJct.assign(1, 0);
  last.Start();
  const bool isolatedPressures = NumIsolatedPressures >= 1;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = JctRef(j);
    jct.JctEqnNumber = 0;
    if (TakesEquation(j, jct)) {
      ++n;
      jct.JctEqnNumber = n;
      EqnJct.push_back(j);
    }
    last.NoteJunction(j, jct, isolatedPressures);
  }
  MatrixSize = n;
  if (EqnJct != before) LegStructureGeneration = NewLegGeneration();
  last.Note();
}

void BuildFlowImbalance(std::vector<double>& b) {
  JunctionSnapshot& snap = Snapshot();
  snap.Take();
  b.assign(static_cast<std::size_t>(MatrixSize) + 1, 0.0);
  double diagonal = 0.0;
  for (std::int16_t row = 1; row <= MatrixSize; ++row) {
    EvaluateRow(snap, row, &b[static_cast<std::size_t>(row)], diagonal, [](std::size_t, std::int16_t, double) {});
  }
}

void BuildJacobianDiagonal(GaussElimMod::DenseMatrix& a) {
  JunctionSnapshot& snap = Snapshot();
  snap.Take();
  a.Resize(MatrixSize);
  for (std::int16_t row = 1; row <= MatrixSize; ++row) {
    EvaluateRow(snap, row, nullptr, a.At(row, row), [](std::size_t, std::int16_t, double) {});
  }
}

void AddJacobianCouplings(GaussElimMod::DenseMatrix& a) {
  JunctionSnapshot& snap = Snapshot();
  snap.Take();
  double diagonal = 0.0;
  for (std::int16_t row = 1; row <= MatrixSize; ++row) {
    EvaluateRow(snap, row, nullptr, diagonal, [&](std::size_t, std::int16_t c, double value) {
      a.At(row, c) += value;
      a.At(c, row) = a.At(row, c);
    });
  }
}

namespace {

// True when the couplings were gathered (ForEachCouplingPosition) from the snapshot's row topology,
// equation numbers and legs' types as they stand now, so that gathering them again gives the
// same list. typesAsNoted: what TakeForPattern found of the legs' types.
bool PatternInputsStand(const JunctionSnapshot& snap, bool typesAsNoted) {
  return typesAsNoted && snap.patternInputsNoted && snap.topology.Current() &&
         snap.topology.generation == snap.patternGeneration && snap.patternSize == MatrixSize &&
         (snap.patternStanding == snap.standingTakes || snap.equation == snap.patternEquation) &&
         snap.legs.size() == snap.patternType.size();
}

void NotePatternInputs(JunctionSnapshot& snap) {
  snap.patternGeneration = snap.topology.generation;
  snap.patternSize = MatrixSize;
  snap.patternEquation = snap.equation;
  snap.patternStanding = snap.standingTakes;
  snap.patternType.resize(snap.legs.size());
  for (std::size_t l = 0; l < snap.legs.size(); ++l) snap.patternType[l] = snap.legs[l].type;
  snap.patternInputsNoted = true;
}

}  // namespace

bool AnalyseJacobianPattern(matrixlib::MatrixLib& lib) {
  if (MatrixSize < 1) return false;
  JunctionSnapshot& snap = Snapshot();
  const bool typesAsNoted = snap.TakeForPattern();
  const bool matrixHoldsLast = lib.HasPattern() && lib.Size() == MatrixSize && lib.PatternStamp() == snap.patternStamp;
  // Nothing the couplings are gathered from changed: the matrix holds them already.
  if (matrixHoldsLast && PatternInputsStand(snap, typesAsNoted)) return true;
  std::vector<int>& couplings = snap.gatheredCouplings;
  couplings.clear();
  ForEachCouplingPosition(snap, [&](int i, int c) {
    couplings.push_back(i);
    couplings.push_back(c);
  });
  // The same couplings in the same order as the pattern the matrix holds: its analysis stands.
  if (matrixHoldsLast && couplings == snap.patternCouplings) {
    NotePatternInputs(snap);
    return true;
  }
  snap.patternStamp = 0;
  snap.patternInputsNoted = false;
  lib.BeginPattern(MatrixSize);
  bool ok = true;
  for (std::size_t k = 0; k < couplings.size(); k += 2) ok = lib.AddCoupling(couplings[k], couplings[k + 1]) && ok;
  if (!ok || !lib.AnalysePattern()) return false;
  snap.patternStamp = lib.PatternStamp();
  std::swap(snap.patternCouplings, couplings);
  NotePatternInputs(snap);
  return true;
}

namespace {

// The places of the rows' diagonals and couplings in the matrix's values, with the legs' ends as
// the assembly reads them, when the pattern or the leg structure changed since they were found.
bool FindMatrixPlaces(JunctionSnapshot& snap, const matrixlib::MatrixLib& lib) {
  const RowTopology& topology = snap.topology;
  const std::size_t m = snap.legs.size();
  if (snap.placeStamp == lib.PatternStamp() && snap.placeStamp != 0 && snap.placeGeneration == topology.generation &&
      snap.diagonalPlace.size() == static_cast<std::size_t>(MatrixSize) + 1 &&
      snap.entries.size() == topology.legs.size() && snap.legEntries.size() == m + 1 &&
      snap.stepServesAll.size() == m) {
    return true;
  }
  // The entries are sorted by leg (counted, then placed), each leg's in the topology's order.
  snap.legEntries.assign(m + 1, 0);
  for (const RowLeg& at : topology.legs) {
    if (static_cast<std::size_t>(at.leg) < m) ++snap.legEntries[static_cast<std::size_t>(at.leg) + 1];
  }
  for (std::size_t l = 1; l <= m; ++l) snap.legEntries[l] += snap.legEntries[l - 1];
  std::vector<std::uint32_t> next(snap.legEntries.begin(), snap.legEntries.end() - 1);
  snap.entries.resize(snap.legEntries[m]);
  snap.stepServesAll.assign(m, 1);
  snap.diagonalPlace.assign(static_cast<std::size_t>(MatrixSize) + 1, -1);
  bool ok = snap.entries.size() == topology.legs.size();
  for (std::int16_t row = 1; row <= MatrixSize; ++row) {
    const std::ptrdiff_t diagonal = lib.Place(row, row);
    ok = ok && diagonal >= 0;
    snap.diagonalPlace[static_cast<std::size_t>(row)] = diagonal;
    const std::int16_t j = EqnJct[static_cast<std::size_t>(row)];
    const std::size_t end = topology.first[static_cast<std::size_t>(row) + 1];
    for (std::size_t e = topology.first[static_cast<std::size_t>(row)]; e < end; ++e) {
      const RowLeg& at = topology.legs[e];
      if (static_cast<std::size_t>(at.leg) >= m) continue;
      const LegState& leg = snap.legs[static_cast<std::size_t>(at.leg)];
      RowEntry& entry = snap.entries[next[static_cast<std::size_t>(at.leg)]++];
      entry.entry = static_cast<std::uint32_t>(e);
      entry.row = row;
      entry.starts = at.starts;
      const bool takesStep = at.starts ? leg.first == j && leg.last == at.far : leg.last == j && leg.first == at.far;
      if (!takesStep) snap.stepServesAll[static_cast<std::size_t>(at.leg)] = 0;
      entry.place = kNoCoupling;
      if (!snap.Valid(at.far)) continue;
      const std::int16_t col = snap.equation[static_cast<std::size_t>(at.far)];
      if (col > row) entry.place = lib.Place(row, col);
    }
  }
  snap.placeStamp = ok ? lib.PatternStamp() : 0;
  snap.placeGeneration = topology.generation;
  return ok;
}

// The ends [entry, end) of a leg that is not linearized or whose step does not serve every one of
// them, each added as EvaluateRow adds it (where the step serves an end, the row's own reading of
// the leg gives the same values); false when a coupling is missing from the pattern.
[[gnu::noinline]] bool AddLegAsItsRowsHaveIt(const JunctionSnapshot& snap, const RowEntry* entry, const RowEntry* end,
                                             RowSums* rows, double* values, bool cleared) {
  bool ok = true;
  // Values left uncleared (placesWrittenOnce): the leg's couplings are its own alone.
  if (!cleared) {
    for (const RowEntry* at = entry; at < end; ++at) {
      if (at->place >= 0) values[at->place] = 0.0;
    }
  }
  for (; entry < end; ++entry) {
    const std::size_t row = static_cast<std::size_t>(entry->row);
    const std::int16_t j = EqnJct[row];
    EvaluateEntry(snap, entry->row, snap.PressureOf(j), entry->entry, rows[row].inflow, rows[row].diagonal,
                  [&](std::size_t, std::int16_t, double value) {
                    if (entry->place >= 0) values[entry->place] += value;
                    else ok = false;
                  });
  }
  return ok;
}

// A leg the assembly's loop without calls leaves (at, with its ends [entry, end)), as its rows have
// it: a leg of known flow between its rows adds its flow out of its first junction's row and into
// its last one's, with no derivative (-0 on the last row's diagonal leaves it as it is, as 0 leaves
// the first's) and 0 at its place (its own coupling, or its row's diagonal, which FinishRows sets);
// any other as AddLegAsItsRowsHaveIt adds it.
[[gnu::noinline]] bool AddLegOffTheLoop(const JunctionSnapshot& snap, const LegRows& at, const RowEntry* entry,
                                        const RowEntry* end, RowSums* rows, double* values, bool cleared) {
  const LegState& leg = snap.legs[at.leg];
  if (at.place == kByRows || leg.type == 0) return AddLegAsItsRowsHaveIt(snap, entry, end, rows, values, cleared);
  AddToRows(SumsAt(rows, at.firstSums), SumsAt(rows, at.lastSums), leg.flow, 0.0);
  if (!cleared) values[at.place] = 0.0;
  return true;
}

// The legs' rows and couplings (LegRows) from the legs' ends at the rows, when the matrix places
// or the legs changed since they were gathered.
void GatherLegRows(JunctionSnapshot& snap, const matrixlib::MatrixLib& lib) {
  const std::size_t m = snap.legs.size();
  const std::size_t junctions = snap.pressure.size();
  if (snap.legRowsStamp == snap.placeStamp && snap.legRowsGeneration == snap.placeGeneration &&
      snap.legRowsEnds == snap.entries.size() && snap.legRowsJunctions == junctions &&
      snap.legEntries.size() == m + 1 && snap.legRowsStanding == snap.standingTakes) {
    return;
  }
  // How many diagonals and couplings each place takes.
  const std::size_t places = lib.StoredEntries();
  std::vector<std::uint8_t> writers(places, 0);
  bool once = true;
  const auto write = [&](std::ptrdiff_t place) {
    if (place < 0 || static_cast<std::size_t>(place) >= places || writers[static_cast<std::size_t>(place)] != 0) {
      once = false;
    } else {
      writers[static_cast<std::size_t>(place)] = 1;
    }
  };
  for (std::int16_t row = 1; row <= MatrixSize; ++row) write(snap.diagonalPlace[static_cast<std::size_t>(row)]);
  for (const RowEntry& entry : snap.entries) {
    if (entry.place != kNoCoupling) write(entry.place);
  }
  for (std::size_t place = 0; place < places && once; ++place) once = writers[place] != 0;
  snap.legRows.clear();
  const auto valid = [&](std::int16_t j) { return j >= 1 && static_cast<std::size_t>(j) < junctions; };
  for (std::size_t l = 1; l < m; ++l) {
    const std::uint32_t begin = snap.legEntries[l];
    const std::uint32_t end = snap.legEntries[l + 1];
    if (begin == end) continue;
    const LegState& leg = snap.legs[l];
    LegRows at{static_cast<std::uint32_t>(l), leg.first, leg.last, static_cast<std::int32_t>(kNoCoupling), 0, 0};
    bool plain = snap.stepServesAll[l] && end - begin <= 2 && valid(leg.first) && valid(leg.last);
    for (std::uint32_t k = begin; k < end && plain; ++k) {
      const RowEntry& entry = snap.entries[k];
      std::uint16_t& sums = entry.starts ? at.firstSums : at.lastSums;
      if (sums != 0 || entry.row < 1 || entry.place == -1 || entry.place > std::numeric_limits<std::int32_t>::max()) {
        plain = false;
      }
      sums = static_cast<std::uint16_t>(2 * entry.row);
      if (entry.place >= 0) {
        if (at.place >= 0) plain = false;
        at.place = static_cast<std::int32_t>(entry.place);
      }
    }
    if (!plain || at.firstSums == at.lastSums) {
      at.place = kByRows;
    } else if (at.place == kNoCoupling) {
      const std::ptrdiff_t diagonal =
          snap.diagonalPlace[static_cast<std::size_t>((at.firstSums != 0 ? at.firstSums : at.lastSums) / 2)];
      at.place = diagonal >= 0 && diagonal <= std::numeric_limits<std::int32_t>::max()
                     ? static_cast<std::int32_t>(diagonal)
                     : kByRows;
    }
    snap.legRows.push_back(at);
  }
  // Room for a step of every leg, which the assembly then takes as given.
  snap.steps.Size(snap.legRows.size());
  // The rows: those of sprays and relief valves apart, every other with its junction's slot (slot
  // 0 holds no junction).
  snap.plainRows.clear();
  snap.exitRows.clear();
  for (std::int16_t row = 1; row <= MatrixSize; ++row) {
    const std::int16_t j = EqnJct[static_cast<std::size_t>(row)];
    const std::size_t slot = valid(j) ? static_cast<std::size_t>(j) : 0;
    const std::int16_t type = snap.type[slot];
    if (type == kSpray || type == kReliefValve) {
      snap.exitRows.push_back(row);
    } else {
      snap.plainRows.push_back({snap.diagonalPlace[static_cast<std::size_t>(row)], 2 * static_cast<std::uint32_t>(row),
                                static_cast<std::uint32_t>(slot)});
    }
  }
  snap.legRowsStamp = snap.placeStamp;
  snap.legRowsGeneration = snap.placeGeneration;
  snap.legRowsEnds = snap.entries.size();
  snap.legRowsJunctions = junctions;
  snap.legRowsStanding = snap.standingTakes;
  snap.placesWrittenOnce = once;
}

// The matrix places (FindMatrixPlaces) and the legs' rows (GatherLegRows) for the snapshot's
// states, noted as found (placesFound); false when the places are not found.
[[gnu::noinline]] bool FindPlacesAndLegRows(JunctionSnapshot& snap, const matrixlib::MatrixLib& lib) {
  if (!FindMatrixPlaces(snap, lib)) return false;
  GatherLegRows(snap, lib);
  snap.placesFound = true;
  return true;
}

// The linearized legs from at up to the first that is not one, or whose rows have it (kByRows), or
// last, in a loop without calls: each leg's flow and step conductance at the snapshot's pressures,
// worked out once for both its ends, from the driving pressure in the leg's direction as the row
// of its last junction has it (the row of its first junction has the same value with the opposite
// sign), into rows and values, and its step into step. kChords: some leg is marked for the chord
// (chord, chords); kExponents: every leg has its exponent. Returns where it stopped.
template <bool kChords, bool kExponents, bool kSet>
[[gnu::always_inline]] inline const LegRows* AddLinearizedLegs(const JunctionSnapshot& snap, const LegRows* at,
                                                               const LegRows* const last, RowSums* rows,
                                                               double* values, StepWriter& step) {
  const LegState* legs = snap.legs.data();
  const double* linearFlow = snap.linearFlow.data();
  const double* pressure = snap.pressure.data();
  const char* chord = snap.chord.data();
  const std::size_t chords = snap.chord.size();
  const double* exponent = snap.exponent.data();
  const std::size_t exponents = snap.exponent.size();
  double* const conductances = step.conductance;
  double* const losses = step.loss;
  double* const addeds = step.added;
  StepEnds* const ends = step.ends;
  std::size_t next = step.count;
  for (; at < last; ++at) {
    const std::size_t l = at->leg;
    const LegState& leg = legs[l];
    if (at->place == kByRows || leg.type != 0 || !(leg.r > 0.0)) break;
    const double d = pressure[static_cast<std::size_t>(at->first)] - pressure[static_cast<std::size_t>(at->last)] +
                     leg.added;
    const double q = linearFlow[l];
    const double e = kExponents ? exponent[l] : (l < exponents ? exponent[l] : 0.0);
    const double c = StepConductanceOf(leg, q, kChords && l < chords && chord[l], e);
    const double loss = LegLoss(leg, q);
    const double flow = q + c * (d - loss);
    conductances[next] = c;
    losses[next] = loss;
    addeds[next] = leg.added;
    ends[next] = {static_cast<std::uint32_t>(l), at->first, at->last};
    ++next;
    AddToRows(SumsAt(rows, at->firstSums), SumsAt(rows, at->lastSums), flow, c);
    values[at->place] = (kSet ? 0.0 : values[at->place]) + c;
  }
  step.count = next;
  return at;
}

#if defined(__SSE2__)
// The linearized legs from at as AddLinearizedLegs<false, true> takes them, two legs side by side:
// each lane works out its leg's step conductance, loss and flow with the same operations in the
// same order as the loop of one leg, and the two legs then go into the rows, the values and the
// steps one after the other. Stops before a pair that is not two such legs; returns where. The
// lanes' arithmetic is LinearConductance's and LegLoss's written out: a change to either is a
// change here too (the sparse assembly is checked against the rows read leg by leg).
// kSlopeFree: no leg has a pump slope or an end slope (SlopeFree), and the lanes leave out the
// terms those would add. Each of them adds or subtracts +0, or multiplies +0 into a term added to
// one of the same sign, which changes no value: the law plus +0 is the law, the larger of half
// the law and the law is the law, and r q|q| plus +0 times q is r q|q| (both are zeros of q's
// sign where one is a zero). Only where q is infinite does the loss differ (NaN against an
// infinity), and there the conductance is 0, so the flow and the step are NaN either way.
// kChords (with kSlopeFree alone, where every leg's slope and end slope are 0): a lane whose leg is
// marked for the chord takes the chord's conductance, as StepConductanceOf does. kExponents: every
// leg has its exponent (else a leg past them takes 0, as AddLinearizedLegs<..., false> has it);
// kNoExponents: none is held, and every leg takes 0.
template <bool kSlopeFree, bool kSet, bool kChords = false, bool kExponents = true, bool kNoExponents = false>
[[gnu::always_inline]] inline const LegRows* AddLinearizedLegPairs(const JunctionSnapshot& snap, const LegRows* at,
                                                                   const LegRows* const last, RowSums* rows,
                                                                   double* values, StepWriter& step) {
  const LegState* legs = snap.legs.data();
  const double* linearFlow = snap.linearFlow.data();
  const double* pressure = snap.pressure.data();
  const double* exponent = snap.exponent.data();
  const std::size_t exponents = snap.exponent.size();
  const char* chord = snap.chord.data();
  const std::size_t chords = snap.chord.size();
  static_assert(!kChords || kSlopeFree);
  const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
  const __m128d least = _mm_set1_pd(1.0e-6);
  const __m128d two = _mm_set1_pd(2.0);
  const __m128d half = _mm_set1_pd(0.5);
  const __m128d one = _mm_set1_pd(1.0);
  // Without a pump slope or an end slope a lane's conductance is 1 over a law of (2 + e) r
  // max(|q|, 1e-6) (or r max(|q|, 1e-6)) with e within [-1, 1] and r above 0: positive, +0 or not
  // a number, which adding it to 0 leaves as it is. A coupling's place is then set to it.
  constexpr bool kSetToConductance = kSet && kSlopeFree;
  double* const conductances = step.conductance;
  double* const losses = step.loss;
  double* const addeds = step.added;
  StepEnds* const ends = step.ends;
  std::size_t next = step.count;
  // A pair starts before the last leg (at is below last where the legs' loop calls this).
  const LegRows* const lastPairStart = last - 1;
  for (; at < lastPairStart; at += 2) {
    const LegRows& a = at[0];
    const LegRows& b = at[1];
    const LegState& legA = legs[a.leg];
    const LegState& legB = legs[b.leg];
    if (a.place == kByRows || legA.type != 0 || !(legA.r > 0.0) || b.place == kByRows || legB.type != 0 ||
        !(legB.r > 0.0)) {
      break;
    }
    const __m128d r = _mm_set_pd(legB.r, legA.r);
    const __m128d added = _mm_set_pd(legB.added, legA.added);
    const __m128d q = _mm_set_pd(linearFlow[b.leg], linearFlow[a.leg]);
    const __m128d e = kExponents     ? _mm_set_pd(exponent[b.leg], exponent[a.leg])
                      : kNoExponents ? _mm_setzero_pd()
                                     : _mm_set_pd(b.leg < exponents ? exponent[b.leg] : 0.0,
                                                  a.leg < exponents ? exponent[a.leg] : 0.0);
    const __m128d d = _mm_add_pd(_mm_sub_pd(_mm_set_pd(pressure[b.first], pressure[a.first]),
                                            _mm_set_pd(pressure[b.last], pressure[a.last])),
                                 added);
    // LinearConductance: std::max(x, y) is maxpd(y, x), which gives x where they do not compare.
    const __m128d absQ = _mm_and_pd(q, magnitude);
    const __m128d friction = _mm_mul_pd(_mm_mul_pd(_mm_add_pd(two, e), r), _mm_max_pd(least, absQ));
    __m128d c;
    __m128d loss;
    if constexpr (kChords) {
      // The chord's conductance, 1 / (r max(|q|, 1e-6)), where the leg is marked for it.
      const __m128d marked = _mm_castsi128_pd(_mm_set_epi64x(b.leg < chords && chord[b.leg] ? -1 : 0,
                                                             a.leg < chords && chord[a.leg] ? -1 : 0));
      const __m128d chordLaw = _mm_mul_pd(r, _mm_max_pd(least, absQ));
      c = _mm_div_pd(one, _mm_or_pd(_mm_and_pd(marked, chordLaw), _mm_andnot_pd(marked, friction)));
      loss = _mm_mul_pd(_mm_mul_pd(r, q), absQ);
    } else if constexpr (kSlopeFree) {
      c = _mm_div_pd(one, friction);
      loss = _mm_mul_pd(_mm_mul_pd(r, q), absQ);
    } else {
      const __m128d slope = _mm_set_pd(legB.slope, legA.slope);
      const __m128d law = _mm_add_pd(friction, slope);
      c = _mm_div_pd(one,
                     _mm_max_pd(_mm_mul_pd(half, law), _mm_sub_pd(law, _mm_set_pd(legB.endSlope, legA.endSlope))));
      // LegLoss.
      loss = _mm_add_pd(_mm_mul_pd(_mm_mul_pd(r, q), absQ),
                        _mm_mul_pd(slope, _mm_sub_pd(q, _mm_set_pd(legB.slopeFlow, legA.slopeFlow))));
    }
    const __m128d flow = _mm_add_pd(q, _mm_mul_pd(c, _mm_sub_pd(d, loss)));
    // The two steps side by side in each list.
    _mm_storeu_pd(conductances + next, c);
    _mm_storeu_pd(losses + next, loss);
    _mm_storeu_pd(addeds + next, added);
    TakeLegAndEnds(ends[next], a);
    TakeLegAndEnds(ends[next + 1], b);
    next += 2;
    AddToRows(SumsAt(rows, a.firstSums), SumsAt(rows, a.lastSums), _mm_unpacklo_pd(flow, c));
    values[a.place] = kSetToConductance ? _mm_cvtsd_f64(c) : (kSet ? 0.0 : values[a.place]) + _mm_cvtsd_f64(c);
    AddToRows(SumsAt(rows, b.firstSums), SumsAt(rows, b.lastSums), _mm_unpackhi_pd(flow, c));
    const double cb = _mm_cvtsd_f64(_mm_unpackhi_pd(c, c));
    values[b.place] = kSetToConductance ? cb : (kSet ? 0.0 : values[b.place]) + cb;
  }
  step.count = next;
  return at;
}
#endif

// Every leg at its ends in the rows: the inflows and the derivatives by the rows' own pressures
// into rows and the couplings into values (by leg, in leg order); false when a coupling is missing
// from the pattern. A leg with no end at a row adds into row 0, which rows keep for it. The
// linearized legs of the loop without calls leave their steps in the snapshot's steps (stepCount
// of them). kSet: the values were not cleared (placesWrittenOnce), and each coupling is set to
// what adding it to 0 gives. Flattened, so that the step's arithmetic stays in the loop.
template <bool kSet>
[[gnu::flatten]] bool AddLegsToRows(JunctionSnapshot& snap, RowSums* rows, double* values) {
  const std::size_t m = snap.legs.size();
  const RowEntry* entries = snap.entries.data();
  const std::uint32_t* legEntries = snap.legEntries.data();
  const bool linearized = snap.linearized && snap.linearFlow.size() == m;
  const bool chords = !snap.chord.empty();
  const bool exponents = snap.exponent.size() >= m;
  const bool slopeFree = linearized && SlopeFree(snap);
  // The steps have room for every leg of legRows (GatherLegRows).
  StepWriter step{snap.steps.conductance.data(), snap.steps.loss.data(), snap.steps.added.data(),
                  snap.steps.ends.data(), 0};
  bool ok = true;
  const LegRows* at = snap.legRows.data();
  const LegRows* const last = at + snap.legRows.size();
  while (at < last) {
    // The legs up to the next one added as its rows have it.
    if (linearized) {
      if (chords) {
#if defined(__SSE2__)
        if (slopeFree) {
          at = exponents ? AddLinearizedLegPairs<true, kSet, true, true>(snap, at, last, rows, values, step)
               : snap.exponent.empty()
                   ? AddLinearizedLegPairs<true, kSet, true, false, true>(snap, at, last, rows, values, step)
                   : AddLinearizedLegPairs<true, kSet, true, false>(snap, at, last, rows, values, step);
        }
#endif
        at = exponents ? AddLinearizedLegs<true, true, kSet>(snap, at, last, rows, values, step)
                       : AddLinearizedLegs<true, false, kSet>(snap, at, last, rows, values, step);
      } else {
#if defined(__SSE2__)
        if (exponents) {
          at = slopeFree ? AddLinearizedLegPairs<true, kSet>(snap, at, last, rows, values, step)
                         : AddLinearizedLegPairs<false, kSet>(snap, at, last, rows, values, step);
        } else if (snap.exponent.empty()) {
          at = slopeFree
                   ? AddLinearizedLegPairs<true, kSet, false, false, true>(snap, at, last, rows, values, step)
                   : AddLinearizedLegPairs<false, kSet, false, false, true>(snap, at, last, rows, values,
                                                                            step);
        } else {
          at = slopeFree
                   ? AddLinearizedLegPairs<true, kSet, false, false>(snap, at, last, rows, values, step)
                   : AddLinearizedLegPairs<false, kSet, false, false>(snap, at, last, rows, values, step);
        }
        // The pairs took every leg left.
        if (at == last) break;
#endif
        at = exponents ? AddLinearizedLegs<false, true, kSet>(snap, at, last, rows, values, step)
                       : AddLinearizedLegs<false, false, kSet>(snap, at, last, rows, values, step);
      }
    }
    if (at == last) break;
    const std::size_t l = at->leg;
    if (!AddLegOffTheLoop(snap, *at, entries + legEntries[l], entries + legEntries[l + 1], rows, values, !kSet)) {
      ok = false;
    }
    ++at;
  }
  snap.stepCount = step.count;
  return ok;
}

// The rows, their legs added (AddLegsToRows): each row's diagonal into values and, into imbalance
// when given, its inflow with its demand or discharge, as FinishRow has them; the plain rows in a
// loop without calls, then the rows of sprays and relief valves through FinishRow. Each row's sums
// are cleared once read, and row 0's, for the next assembly. A diagonal's place is set to the row's
// diagonal, which is what adding it to the cleared value 0 gives, whether or not the values were
// cleared and whatever the legs that couple no two rows wrote there (see LegRows): every row is
// finished here, so no diagonal keeps what a leg wrote.
void FinishRows(JunctionSnapshot& snap, RowSums* rows, double* values, double* imbalance) {
  const double* demand = snap.demand.data();
  const PlainRow* const last = snap.plainRows.data() + snap.plainRows.size();
  if (imbalance) {
    for (const PlainRow* at = snap.plainRows.data(); at < last; ++at) {
      RowSums& sums = SumsAt(rows, at->twiceRow);
      values[at->place] = RowDiagonal(sums.diagonal);
      AtTwiceRow(imbalance, at->twiceRow) = sums.inflow + demand[at->slot];
      sums = RowSums{};
    }
  } else {
    for (const PlainRow* at = snap.plainRows.data(); at < last; ++at) {
      RowSums& sums = SumsAt(rows, at->twiceRow);
      values[at->place] = RowDiagonal(sums.diagonal);
      sums = RowSums{};
    }
  }
  for (const std::int16_t row : snap.exitRows) {
    const std::size_t r = static_cast<std::size_t>(row);
    const std::int16_t j = EqnJct[r];
    double diagonal = 0.0;
    FinishRow(snap, j, snap.PressureOf(j), rows[r].inflow, rows[r].diagonal, imbalance ? imbalance + r : nullptr,
              diagonal);
    values[snap.diagonalPlace[r]] = diagonal;
    rows[r] = RowSums{};
  }
  rows[0] = RowSums{};
  snap.rowSumsClear = true;
}

// The matrix (and, when b is given, the flow imbalance); sameFlowPass keeps the leg states and
// boundary pressures read at the pass's first pressure iteration. The legs are taken in leg order,
// each at all its ends, and then the rows are finished. A junction lists its legs in leg order
// (they are added to it as they are numbered), so each row adds up its legs in the order of its
// topology, as EvaluateRow does. Flattened, so that the loops over the legs stay in it as one
// whatever else the unit inlines; the taking of the states (Take) is kept out of line.
[[gnu::flatten]] bool AssembleRows(matrixlib::MatrixLib& lib, std::vector<double>* b, bool sameFlowPass) {
  JunctionSnapshot& snap = Snapshot();
  const bool keepStates = sameFlowPass && snap.Fits();
  // An assembly of the flow pass found the places in the matrix's pattern since the states were
  // taken (placesFound), which the matrix had for MatrixSize equations then and still has: nothing
  // in a pressure loop gives it another pattern, and MatrixSize is the one the states were taken
  // for (Fits).
  if (!(keepStates && snap.placesFound) && (!lib.HasPattern() || lib.Size() != MatrixSize)) return false;
  if (!keepStates) snap.Take();
  snap.stepsTaken = false;
  if (!snap.placesFound && !FindPlacesAndLegRows(snap, lib)) return false;
  const std::size_t n = static_cast<std::size_t>(MatrixSize) + 1;
  // Every row is plain or a spray's or relief valve's (GatherLegRows): the last finishing left
  // them all cleared.
  if (!snap.rowSumsClear || snap.rowSums.size() != n) snap.rowSums.assign(n, RowSums{});
  snap.rowSumsClear = false;
  // The places are the library's own (every diagonal has one): the values are added in place.
  // Where every place is one row's diagonal or one leg's coupling alone, each is set as clearing
  // and adding would set it, and the values are not cleared first.
  const bool set = snap.placesWrittenOnce;
  if (!set) lib.ClearValues();
  double* values = lib.ValuesByPlace();
  const bool ok = set ? AddLegsToRows<true>(snap, snap.rowSums.data(), values)
                      : AddLegsToRows<false>(snap, snap.rowSums.data(), values);
  snap.stepsTaken = snap.linearized;
  double* imbalance = nullptr;
  if (b) {
    // The same size as at the last assembly in all but the first of a solution.
    if (b->size() != n) b->resize(n);
    imbalance = b->data();
    imbalance[0] = 0.0;
  }
  FinishRows(snap, snap.rowSums.data(), values, imbalance);
  return ok;
}

}  // namespace

bool AssembleJacobian(matrixlib::MatrixLib& lib) { return AssembleRows(lib, nullptr, false); }

bool AssemblePressureEquations(matrixlib::MatrixLib& lib, std::vector<double>& b, bool sameFlowPass) {
  return AssembleRows(lib, &b, sameFlowPass);
}

namespace {

// The variable legs whose two ends hold known pressures, so that no pressure equation takes
// their flow: within each pressure iteration such a leg's flow meets its own law at the fixed
// driving pressure, not one Newton step towards it. Only legs whose law is the plain one qualify:
// Newtonian pipes and end or inner junctions whose pressure or loss does not follow the flow in a
// way the law leaves out. Gathered once per leg build and equation numbering; flags by leg.
struct KnownEndLegs {
  std::uint32_t generation = 0;
  std::uint32_t numbering = 0;
  std::vector<char> flag;
  bool any = false;
  // What the gathering read of the snapshot besides the legs' ends (which stand with the leg
  // structure): the legs' types and the junctions' equation numbers. A leg that is not variable
  // or has an end with an equation is never flagged; the others (candidates) are looked at in
  // full, reading the model as it stands, at every gathering.
  std::vector<std::int16_t> type;
  std::vector<std::int16_t> equation;
  std::vector<std::int16_t> candidates;

  // True when the snapshot's legs' types and equation numbers are those gathered from, for the
  // same leg structure: only the candidates can then be flagged otherwise.
  bool FirstTestsStand(const JunctionSnapshot& snap) const {
    const std::size_t m = snap.legs.size();
    if (flag.size() != m || type.size() != m || generation != LegStructureGeneration || equation != snap.equation) {
      return false;
    }
    const LegState* const legs = snap.legs.data();
    const std::int16_t* const was = type.data();
    std::uint16_t differ = 0;
    // Two legs at a time, as in Take.
#pragma GCC unroll 2
    for (std::size_t l = 1; l < m; ++l) differ = static_cast<std::uint16_t>(differ | (legs[l].type ^ was[l]));
    return differ == 0;
  }
};
KnownEndLegs knownEndLegs;
[[gnu::always_inline]] inline KnownEndLegs& KnownEnds() { return knownEndLegs; }

bool EndHoldsItsPressure(const JunctionSnapshot& snap, std::int16_t j) {
  if (!snap.Valid(j) || snap.equation[static_cast<std::size_t>(j)] != 0) return false;
  const std::int16_t type = snap.type[static_cast<std::size_t>(j)];
  if (type == kSpray || type == kReliefValve) return false;
  return IsPressureSetJct(j) || IsFixedPressureJct(j);
}

// Junctions inside a leg whose loss is a fixed factor or a closed-form law of the leg's own flow.
bool PlainInnerJunction(std::int16_t type) {
  switch (type) {
    case kBranch:
    case kAreaChange:
    case kBend:
    case kOrifice:
    case kVenturi:
    case kScreen:
      return true;
    default: return false;
  }
}

bool QualifiesForOwnLaw(const JunctionSnapshot& snap, std::int16_t l) {
  const CLegObject* leg = Leg(l);
  if (!leg || leg->LegType != 0 || leg->NumPipes() < 1) return false;
  const std::int16_t first = leg->FirstJctIndex();
  const std::int16_t last = leg->LastJctIndex();
  if (first == last || !EndHoldsItsPressure(snap, first) || !EndHoldsItsPressure(snap, last)) return false;
  constexpr std::int16_t kNewtonian = 0;
  for (std::int16_t i = 1; i <= leg->NumPipes(); ++i) {
    if (GetPipeViscosityModel(leg->PipeIndex(i)) != kNewtonian) return false;
  }
  for (std::int16_t i = 1; i < leg->NumPipes(); ++i) {
    const std::int16_t j = leg->JctIndex(i);
    if (!snap.Valid(j) || !PlainInnerJunction(snap.type[static_cast<std::size_t>(j)])) return false;
  }
  return true;
}

// The legs' flags for the snapshot's legs and numbering. A numbering since the last gathering
// (each solution has one) has only the candidates looked at again where the leg structure, the
// legs' types and the equation numbers are those gathered from; all legs are where one changed.
const KnownEndLegs& CurrentKnownEndLegs(const JunctionSnapshot& snap) {
  KnownEndLegs& known = KnownEnds();
  if (known.flag.size() == snap.legs.size() && known.generation == LegStructureGeneration &&
      known.numbering == EquationNumberings) {
    return known;
  }
  bool any = false;
  if (known.FirstTestsStand(snap)) {
    for (const std::int16_t l : known.candidates) {
      const char qualifies = QualifiesForOwnLaw(snap, l) ? 1 : 0;
      known.flag[static_cast<std::size_t>(l)] = qualifies;
      any = any || qualifies;
    }
    known.any = any;
    known.numbering = EquationNumberings;
    return known;
  }
  const std::size_t m = snap.legs.size();
  known.flag.assign(m, 0);
  known.type.assign(m, 0);
  known.equation = snap.equation;
  known.candidates.clear();
  // The snapshot's lists, read once: the flags written and the legs looked at in full would
  // otherwise have them read again at every leg.
  const LegState* const legs = snap.legs.data();
  const std::int16_t* const equation = snap.equation.data();
  const std::size_t junctions = snap.pressure.size();
  std::int16_t* const types = known.type.data();
  for (std::size_t l = 1; l < m; ++l) {
    // Most legs end at an equation's junction: the snapshot tells without the leg (Valid, for the
    // junctions the snapshot holds).
    const LegState& state = legs[l];
    types[l] = state.type;
    const std::int16_t first = state.first;
    const std::int16_t last = state.last;
    if (state.type != 0 || first < 1 || static_cast<std::size_t>(first) >= junctions || last < 1 ||
        static_cast<std::size_t>(last) >= junctions || equation[static_cast<std::size_t>(first)] != 0 ||
        equation[static_cast<std::size_t>(last)] != 0) {
      continue;
    }
    known.candidates.push_back(static_cast<std::int16_t>(l));
    if (QualifiesForOwnLaw(snap, static_cast<std::int16_t>(l))) {
      known.flag[l] = 1;
      any = true;
    }
  }
  known.any = any;
  known.generation = LegStructureGeneration;
  known.numbering = EquationNumberings;
  return known;
}

// The flow q of a leg that meets its law at the driving pressure d, with the resistance taken as
// r (|q| / |q0|)^e about the flow q0 it was costed at, its pumps' fall a (q - qs), and the drive
// moving by the end slope as the flow moves from q0: Newton's method from q0 until a step is
// below 1e-13 of the flow. False (q untouched) when the flow does not settle in 50 steps, would
// reverse or reach zero, or the law does not rise with the flow.
bool SolveOwnLaw(const LegState& leg, double e, double d, double q0, double& q) {
  if (q0 == 0.0 || !(leg.r > 0.0) || leg.slope < 0.0 || !std::isfinite(d)) return false;
  constexpr int kMaxSteps = 50;
  constexpr double kSettled = 1.0e-13;
  const double base = std::fabs(q0);
  double x = q0;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double ax = std::fabs(x);
    const double r = e == 0.0 ? leg.r : leg.r * std::pow(ax / base, e);
    const double residual = r * x * ax + leg.slope * (x - leg.slopeFlow) - (d + leg.endSlope * (x - q0));
    const double law = (2.0 + e) * r * ax + leg.slope;
    const double slope = law - leg.endSlope;
    if (!(slope > 0.0) || slope < 0.5 * law) return false;
    const double dx = residual / slope;
    x -= dx;
    if (!std::isfinite(x) || x == 0.0 || (x > 0.0) != (q0 > 0.0)) return false;
    if (std::fabs(dx) <= kSettled * std::fabs(x)) {
      q = x;
      return true;
    }
  }
  return false;
}

// The linearized flows before the last two steps, in single precision as the flow test compares
// them, and how many steps have been noted since the linearized flows last started afresh
// (StartPressureLoop), at most two. A note (NoteNewtonFlowsBeforeStep) leaves before to be
// written (pending): the step that follows writes each flow there as it takes it up, and
// anything that reads the note or moves the flows otherwise first writes it from the flows as
// they stand (TakePendingFlowNote), which are then the flows of the note.
struct NewtonFlowSteps {
  std::vector<float> before;      // before the last step
  std::vector<float> beforeThat;  // before the step ahead of it
  int known = 0;
  bool pending = false;
};
NewtonFlowSteps newtonFlowSteps;
[[gnu::always_inline]] inline NewtonFlowSteps& FlowSteps() { return newtonFlowSteps; }

// Writes a pending note from the linearized flows (sized to them when it was made).
void TakePendingFlowNote(const JunctionSnapshot& snap) {
  NewtonFlowSteps& steps = FlowSteps();
  if (!steps.pending) return;
  steps.pending = false;
  const std::size_t m = std::min(snap.linearFlow.size(), steps.before.size());
  const double* flow = snap.linearFlow.data();
  float* before = steps.before.data();
  for (std::size_t l = 0; l < m; ++l) before[l] = static_cast<float>(flow[l]);
}

// Whether every linearized leg's step kept within the absolute and the relative flow tolerance;
// false for a test the flow test's tolerance type does not read (it is not measured).
struct FlowTests {
  bool absPassed = true;
  bool relPassed = true;
};

// The linearized legs move their flows to the law's tangent at the new pressures (with
// kOwnLaw, the legs flagged in known to the root of their own law), each step measured as the
// flow test measures a pass's change. The legs whose steps the assembly left (stepsTaken) take
// their conductances and losses from there. With kNote, each leg's flow before its step is
// written to noted (by leg, 0 to the legs' count), as a pending note (NewtonFlowSteps) takes it.
// Flattened, so that the step's arithmetic stays in the loop.
template <bool kOwnLaw, bool kNote>
[[gnu::flatten]] FlowTests StepLinearizedLegs(JunctionSnapshot& snap, const KnownEndLegs& known, float* noted) {
  // Only the tests the tolerance type reads (ToleranceTypeMet) are measured.
  const std::int16_t tolType = COMPDATA::SolutionControl.FlowTolType;
  bool flowAbsPassed = tolType == 0 || tolType == 2 || tolType == 3;
  bool flowRelPassed = tolType == 1 || tolType == 2 || tolType == 3;
  const float absTolerance = FlowAbsTolerance;
  const float relTolerance = FlowRelTolerance;
  const std::size_t m = snap.legs.size();
  const LegState* legs = snap.legs.data();
  double* linearFlow = snap.linearFlow.data();
  const double* pressure = snap.pressure.data();
  const std::size_t junctions = snap.pressure.size();
  const auto pressureOf = [&](std::int16_t j) {
    return j >= 1 && static_cast<std::size_t>(j) < junctions ? pressure[static_cast<std::size_t>(j)] : 0.0;
  };
  // The legs' own-law flags (with kOwnLaw), held here: the flows written would otherwise have them
  // read again from the list at every pair of legs.
  const char* const ownLaw = known.flag.data();
  // Each test is decided by its first failing leg.
  const auto test = [&](float before, double q) {
    if (!flowAbsPassed && !flowRelPassed) return;
    const float change = std::fabs(static_cast<float>(q) - before);
    if (flowAbsPassed && change > absTolerance) flowAbsPassed = false;
    if (flowRelPassed && (before != 0.0f ? std::fabs(change / before) : change) > relTolerance) {
      flowRelPassed = false;
    }
  };
  if constexpr (kNote) noted[0] = static_cast<float>(linearFlow[0]);
  // The leg l with everything read from the snapshot.
  const auto stepLeg = [&](std::size_t l) {
    const LegState& leg = legs[l];
    if constexpr (kNote) noted[l] = static_cast<float>(linearFlow[l]);
    if (leg.type != 0 || !(leg.r > 0.0)) return;
    const double d = pressureOf(leg.first) - pressureOf(leg.last) + leg.added;
    double& q = linearFlow[l];
    const float before = static_cast<float>(q);
    if (!kOwnLaw || !ownLaw[l] || !SolveOwnLaw(leg, snap.ExponentOf(l), d, q, q)) {
      q += StepConductance(snap, l, leg, q) * (d - LegLoss(leg, q));
    }
    test(before, q);
  };
  std::size_t l = 1;
  if (snap.stepsTaken) {
    const double* const conductances = snap.steps.conductance.data();
    const double* const losses = snap.steps.loss.data();
    const double* const addeds = snap.steps.added.data();
    const StepEnds* const ends = snap.steps.ends.data();
    const std::size_t end = snap.stepCount;
    // The last step (or where they end, when there are none): a pair of steps starts before it.
    [[maybe_unused]] const std::size_t lastOfPair = end == 0 ? end : end - 1;
    // The steps from step on, measured while a test is still open or not at all once both have
    // failed; returns where it stopped. measured: kUnmeasured, kBothOpen (the absolute test may
    // be open) or kRelativeOnly (the absolute test failed, or is not measured, before the first
    // step: it stays failed, and only the relative one is looked at).
    using kUnmeasured = std::integral_constant<int, 0>;
    using kBothOpen = std::integral_constant<int, 1>;
    using kRelativeOnly = std::integral_constant<int, 2>;
    // Whether a test is still open, for the steps measured as measured tells.
    const auto open = [&](auto measured) {
      constexpr int kMode = decltype(measured)::value;
      return (kMode == 1 && flowAbsPassed) || flowRelPassed;
    };
#if defined(__SSE2__)
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 zero = _mm_setzero_ps();
    const __m128 absLimit = _mm_set1_ps(absTolerance);
    const __m128 relLimit = _mm_set1_ps(relTolerance);
    // The steps from step on two at a time while they are of two legs one after the other from l,
    // neither of its own law: each lane takes its step with the operations of one step, and
    // the two steps are measured as test measures each (the tests are decided by any failing
    // leg, so the order they are taken in does not matter). Returns where it stopped. The steps
    // go up by leg from l (each leg has one at most, and l follows the last leg stepped), so the
    // first of a pair whose second is of leg l + 1 is of leg l.
    const auto stepPairsFrom = [&](auto measured, std::size_t step) {
      constexpr bool kMeasured = decltype(measured)::value != 0;
      constexpr bool kAbsOpen = decltype(measured)::value == 1;
      for (; step < lastOfPair; step += 2) {
        if (kMeasured && !open(measured)) break;
        const StepEnds& a = ends[step];
        const StepEnds& b = ends[step + 1];
        if (b.leg != l + 1 || (kOwnLaw && (ownLaw[l] || ownLaw[l + 1]))) break;
        const __m128d first = _mm_set_pd(pressure[static_cast<std::size_t>(b.first)],
                                         pressure[static_cast<std::size_t>(a.first)]);
        const __m128d last = _mm_set_pd(pressure[static_cast<std::size_t>(b.last)],
                                        pressure[static_cast<std::size_t>(a.last)]);
        const __m128d d = _mm_add_pd(_mm_sub_pd(first, last), _mm_loadu_pd(addeds + step));
        double* const q = linearFlow + l;
        const __m128d before = _mm_loadu_pd(q);
        const __m128d after = _mm_add_pd(
            before, _mm_mul_pd(_mm_loadu_pd(conductances + step), _mm_sub_pd(d, _mm_loadu_pd(losses + step))));
        _mm_storeu_pd(q, after);
        // Lanes 2 and 3 hold zeros and are left out.
        [[maybe_unused]] const __m128 q1 = kMeasured || kNote ? _mm_cvtpd_ps(before) : _mm_setzero_ps();
        if constexpr (kNote) _mm_storel_pi(reinterpret_cast<__m64*>(noted + l), q1);
        l += 2;
        if constexpr (kMeasured) {
          const __m128 change = _mm_and_ps(_mm_sub_ps(_mm_cvtpd_ps(after), q1), magnitude);
          const __m128 nonzero = _mm_cmpneq_ps(q1, zero);
          const __m128 relative = _mm_or_ps(_mm_and_ps(nonzero, _mm_and_ps(_mm_div_ps(change, q1), magnitude)),
                                            _mm_andnot_ps(nonzero, change));
          // The absolute test only while it is open (the relative one alone is the usual type).
          if (kAbsOpen && flowAbsPassed && (_mm_movemask_ps(_mm_cmpgt_ps(change, absLimit)) & 3)) {
            flowAbsPassed = false;
          }
          if (_mm_movemask_ps(_mm_cmpgt_ps(relative, relLimit)) & 3) flowRelPassed = false;
        }
      }
      return step;
    };
#endif
    const auto stepFrom = [&](auto measured, std::size_t step) {
      constexpr bool kMeasured = decltype(measured)::value != 0;
      for (; step < end; ++step) {
#if defined(__SSE2__)
        step = stepPairsFrom(measured, step);
        if (step == end) break;
#endif
        if (kMeasured && !open(measured)) break;
        const std::size_t leg = ends[step].leg;
        if (leg != l) {
          // The legs the assembly added as their rows have them, or left out.
          for (; l < leg; ++l) stepLeg(l);
        }
        l = leg + 1;
        if (kOwnLaw && ownLaw[leg]) {
          stepLeg(leg);
          continue;
        }
        const double d = pressure[static_cast<std::size_t>(ends[step].first)] -
                         pressure[static_cast<std::size_t>(ends[step].last)] + addeds[step];
        double& q = linearFlow[leg];
        if constexpr (kNote) noted[leg] = static_cast<float>(q);
        if (kMeasured) {
          const float before = static_cast<float>(q);
          q += conductances[step] * (d - losses[step]);
          test(before, q);
        } else {
          q += conductances[step] * (d - losses[step]);
        }
      }
      return step;
    };
    const std::size_t measuredTo =
        flowAbsPassed ? stepFrom(kBothOpen{}, std::size_t{0}) : stepFrom(kRelativeOnly{}, std::size_t{0});
    stepFrom(kUnmeasured{}, measuredTo);
  }
  for (; l < m; ++l) stepLeg(l);
  snap.stepsTaken = false;
  return {flowAbsPassed, flowRelPassed};
}

}  // namespace

namespace {

#if defined(__SSE2__)
// The largest change and relative change of a pressure update and the first rows they came from
// (0 when no change was above 0).
struct RowChanges {
  float largestAbs = 0.0f;
  float largestRel = 0.0f;
  std::size_t absRow = 0;
  std::size_t relRow = 0;
};

// Lowers the pressure of rows 1..rows (a multiple of four; row r's junction rowJunction[r], each
// row's junction its own) by relaxation * corrections[r], four rows at a time with the operations
// of one row: the change and relative change of each row in single precision, the relative one
// the change itself where the new pressure is 0. Each lane keeps its largest values with the first
// of its rows above all before; of the lanes, the largest value from its first row wins.
RowChanges UpdateRowsFourAtATime(const std::int16_t* rowJunction, const double* corrections,
                                 double relaxation, double* pressure, std::size_t rows) {
  const __m128d w = _mm_set1_pd(relaxation);
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  const __m128 zero = _mm_setzero_ps();
  __m128 largestAbs = zero;
  __m128 largestRel = zero;
  __m128i absRow = _mm_setzero_si128();
  __m128i relRow = _mm_setzero_si128();
  __m128i row = _mm_set_epi32(4, 3, 2, 1);
  const __m128i four = _mm_set1_epi32(4);
  for (std::size_t r = 1; r <= rows; r += 4) {
    double* p0 = pressure + static_cast<std::uint16_t>(rowJunction[r]);
    double* p1 = pressure + static_cast<std::uint16_t>(rowJunction[r + 1]);
    double* p2 = pressure + static_cast<std::uint16_t>(rowJunction[r + 2]);
    double* p3 = pressure + static_cast<std::uint16_t>(rowJunction[r + 3]);
    const __m128d c01 = _mm_mul_pd(w, _mm_loadu_pd(corrections + r));
    const __m128d c23 = _mm_mul_pd(w, _mm_loadu_pd(corrections + r + 2));
    const __m128d q01 = _mm_sub_pd(_mm_loadh_pd(_mm_load_sd(p0), p1), c01);
    const __m128d q23 = _mm_sub_pd(_mm_loadh_pd(_mm_load_sd(p2), p3), c23);
    _mm_storel_pd(p0, q01);
    _mm_storeh_pd(p1, q01);
    _mm_storel_pd(p2, q23);
    _mm_storeh_pd(p3, q23);
    const __m128 change = _mm_and_ps(_mm_movelh_ps(_mm_cvtpd_ps(c01), _mm_cvtpd_ps(c23)), magnitude);
    const __m128 newP = _mm_movelh_ps(_mm_cvtpd_ps(q01), _mm_cvtpd_ps(q23));
    const __m128 nonzero = _mm_cmpneq_ps(newP, zero);
    const __m128 relative = _mm_or_ps(_mm_and_ps(nonzero, _mm_and_ps(_mm_div_ps(change, newP), magnitude)),
                                      _mm_andnot_ps(nonzero, change));
    const __m128 absAbove = _mm_cmpgt_ps(change, largestAbs);
    largestAbs = _mm_or_ps(_mm_and_ps(absAbove, change), _mm_andnot_ps(absAbove, largestAbs));
    absRow = _mm_or_si128(_mm_and_si128(_mm_castps_si128(absAbove), row),
                          _mm_andnot_si128(_mm_castps_si128(absAbove), absRow));
    const __m128 relAbove = _mm_cmpgt_ps(relative, largestRel);
    largestRel = _mm_or_ps(_mm_and_ps(relAbove, relative), _mm_andnot_ps(relAbove, largestRel));
    relRow = _mm_or_si128(_mm_and_si128(_mm_castps_si128(relAbove), row),
                          _mm_andnot_si128(_mm_castps_si128(relAbove), relRow));
    row = _mm_add_epi32(row, four);
  }
  RowChanges result;
  // A lane holds a row only once its largest value rose above 0 (a value that does not compare
  // raises none), and a lane without one holds 0: the largest of the lanes, when above 0, is the
  // largest value, and its first row the least among the lanes holding it.
  const auto pick = [](__m128 lanes, __m128i laneRows, float& largest, std::size_t& first) {
    __m128 top = _mm_max_ps(lanes, _mm_shuffle_ps(lanes, lanes, _MM_SHUFFLE(2, 3, 0, 1)));
    top = _mm_max_ps(top, _mm_shuffle_ps(top, top, _MM_SHUFFLE(1, 0, 3, 2)));
    const float value = _mm_cvtss_f32(top);
    if (!(value > 0.0f)) return;
    alignas(16) std::int32_t at[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), laneRows);
    unsigned holding = static_cast<unsigned>(_mm_movemask_ps(_mm_cmpeq_ps(lanes, top)));
    std::int32_t row = at[std::countr_zero(holding)];
    for (holding &= holding - 1; holding != 0; holding &= holding - 1) {
      row = std::min(row, at[std::countr_zero(holding)]);
    }
    largest = value;
    first = static_cast<std::size_t>(row);
  };
  pick(largestAbs, absRow, result.largestAbs, result.absRow);
  pick(largestRel, relRow, result.largestRel, result.relRow);
  return result;
}
#endif

}  // namespace

void UpdateJunctionPressures(const std::vector<double>& x, bool& pressureConverged, std::int32_t pressureIter,
                             std::int32_t flowPass, bool display) {
  bool absPassed = true;
  bool relPassed = true;
  float largestAbs = 0.0f, largestRel = 0.0f;
  std::int16_t absJct = 0, relJct = 0;
  const float w = UserRelaxation ? PressureRelaxation : 1.0f;
  // The snapshot of the pressure equations follows, for the next iteration of the same flow pass.
  JunctionSnapshot& snap = Snapshot();
  // The pressures stay in the snapshot while it describes the model's lists.
  const bool hold = snap.Fits();
  const float absTolerance = PressureAbsTolerance;
  const float relTolerance = PressureRelTolerance;
  const std::int16_t* rowJunction = EqnJct.data();
  const double* corrections = x.data();
  double* pressure = snap.pressure.data();
  const std::size_t junctions = snap.pressure.size();
  bool held = false;
  // The largest change and relative change of the iteration, and the junctions they came from.
  auto NoteLargest = [&](float change, float relative, std::int16_t j) {
    if (change > largestAbs) {
      largestAbs = change;
      absJct = j;
    }
    if (relative > largestRel) {
      largestRel = relative;
      relJct = j;
    }
  };
  std::int16_t row = 1;
  if (hold && absTolerance >= 0.0f && relTolerance >= 0.0f) {
    const double relaxation = w;
    // The rows up to the first of a junction the snapshot lacks. A change above a tolerance of 0
    // or more is above 0, so it raises the largest change: the tests follow from the largest.
    const std::size_t rows = snap.LeadingValidRows();
    std::size_t r = 1;
#if defined(__SSE2__)
    // Four rows at a time, each lane noting its own largest changes and their first rows; the
    // largest of the lanes, from the first row among equals, is what the rows one by one note.
    // A few rows are taken one by one: the lanes' setting up and their comparison at the end
    // would cost more than the rows themselves.
    constexpr std::size_t kRowsForLanes = 16;
    if (rows >= kRowsForLanes) {
      const RowChanges lanes =
          UpdateRowsFourAtATime(rowJunction, corrections, relaxation, pressure, rows & ~std::size_t{3});
      if (lanes.absRow != 0) {
        largestAbs = lanes.largestAbs;
        absJct = rowJunction[lanes.absRow];
      }
      if (lanes.relRow != 0) {
        largestRel = lanes.largestRel;
        relJct = rowJunction[lanes.relRow];
      }
      r = (rows & ~std::size_t{3}) + 1;
    }
#endif
    // Two rows at a time: a row's update is a few instructions more than the loop's own test.
#pragma GCC unroll 2
    for (; r <= rows; ++r) {
      const std::int16_t j = rowJunction[r];
      const double correction = relaxation * corrections[r];
      double& p = pressure[static_cast<std::uint16_t>(j)];
      p -= correction;
      const float change = std::fabs(static_cast<float>(correction));
      const float newP = static_cast<float>(p);
      const float relative = newP != 0.0f ? std::fabs(change / newP) : change;
      NoteLargest(change, relative, j);
    }
    row = static_cast<std::int16_t>(rows + 1);
    held = row > 1;
    absPassed = !(largestAbs > absTolerance);
    relPassed = !(largestRel > relTolerance);
  }
  for (; row <= MatrixSize; ++row) {
    const std::int16_t j = rowJunction[static_cast<std::size_t>(row)];
    const double correction = static_cast<double>(w) * corrections[static_cast<std::size_t>(row)];
    const bool valid = j >= 1 && static_cast<std::size_t>(j) < junctions;
    double updated = 0.0;
    if (hold && valid) {
      double& p = pressure[static_cast<std::size_t>(j)];
      p -= correction;
      updated = p;
      held = true;
    } else {
      CJctCommon& jct = JctRef(j);
      jct.OutputPressureStag -= correction;
      updated = jct.OutputPressureStag;
      if (valid) pressure[static_cast<std::size_t>(j)] = updated;
    }
    const float change = std::fabs(static_cast<float>(correction));
    const float newP = static_cast<float>(updated);
    if (change > absTolerance) absPassed = false;
    const float relative = newP != 0.0f ? std::fabs(change / newP) : change;
    if (relative > relTolerance) relPassed = false;
    NoteLargest(change, relative, j);
  }
  if (held) snap.recordsBehind = true;
  // The linearized legs step their flows at the new pressures.
  bool flowAbsPassed = true;
  bool flowRelPassed = true;
  // Nothing above changes what the snapshot describes: it fits as it did at the start.
  if (snap.linearized && hold && snap.linearFlow.size() == snap.legs.size()) {
    // A leg between two known pressures meets its own law at once (its resistances then follow
    // in the refresh); properties that vary with pressure leave every leg to the one step.
    const KnownEndLegs& known = CurrentKnownEndLegs(snap);
    const bool ownLaw = known.any && COMPDATA::SysProps.PropertyVariation == 0;
    // A pending note of the flows before this step is written as the legs take it. It has an
    // entry for every flow: the flows are sized afresh only once a pending note is written.
    NewtonFlowSteps& noted = FlowSteps();
    const bool note = noted.pending;
    noted.pending = false;
    float* const before = noted.before.data();
    const FlowTests tests = note ? (ownLaw ? StepLinearizedLegs<true, true>(snap, known, before)
                                           : StepLinearizedLegs<false, true>(snap, known, before))
                                 : (ownLaw ? StepLinearizedLegs<true, false>(snap, known, before)
                                           : StepLinearizedLegs<false, false>(snap, known, before));
    flowAbsPassed = tests.absPassed;
    flowRelPassed = tests.relPassed;
  }
  snap.chord.clear();  // one step only
  snap.stepsTaken = false;
  snap.flowsSettled = ToleranceTypeMet(COMPDATA::SolutionControl.FlowTolType, flowAbsPassed, flowRelPassed, true);
  pressureConverged = ToleranceTypeMet(COMPDATA::SolutionControl.PresTolType, absPassed, relPassed, false);
  if (display) ShowPressureIteration(pressureIter, flowPass, largestAbs * PressureDisplayFactor, absJct, largestRel, relJct);
  // Where the loop may end here, the junctions take their pressures.
  if (pressureConverged || pressureIter >= MaxIterations || RunStatus != 0) snap.WriteBack();
}

void WriteBackJunctionPressures() { Snapshot().WriteBack(); }

const std::vector<double>& LinearizedLegFlows() { return Snapshot().linearFlow; }

namespace {

// The end slopes given in the last refresh are taken back (every other leg's is 0).
void ForgetEndSlopes(JunctionSnapshot& snap) {
  std::vector<std::size_t>& endSlopeLegs = Refresh().endSlopeLegs;
  for (const std::size_t l : endSlopeLegs) {
    if (l < snap.legs.size()) snap.legs[l].endSlope = 0.0;
  }
  endSlopeLegs.clear();
}

// Where every leg is costed from the pipes' held values, costs each at its linearized flow and
// writes what the costing gives straight into its state, with its flow exponent noted: the legs'
// objects get their resistances as from CalcLegResistancesAtFlows, and every leg keeps its flow.
// False when the legs are not costed so, or when a variable leg's exponent came out unknown (to
// be found by costing it twice): the costing, which gives the same again, is then left to the
// full refresh.
bool CostLegsIntoSnapshot(JunctionSnapshot& snap) {
  const std::uint32_t stamp = PipeCostingValuesStamp();
  const bool readLegsBefore = snap.costingReadLegs && snap.costingLegsStamp == stamp;
  HeldLegs& held = snap.costingLegs;
  if (!readLegsBefore &&
      (!LegsCostedFromHeldValues(held) || static_cast<std::size_t>(held.legCount) + 1 != snap.legs.size())) {
    return false;
  }
  snap.costingLegsStamp = stamp;
  const double* const flow = snap.linearFlow.data();
  LegState* const states = snap.legs.data();
  // Sized to the legs (SizeExponents), and not sized again while the legs are costed.
  double* const exponents = snap.exponent.data();
  bool unknown = false;
  // The first costing of a pressure loop reads the legs' added pressures, slopes and types (the
  // added losses of tees cleared) into their states; a later one of the same loop finds them
  // standing there, with the held legs the first one was given, and writes only the resistances.
  const auto cost = [&](auto readLegs) {
    constexpr bool kReadLegs = decltype(readLegs)::value;
    CostHeldLegs<true>(
        held, Legs.data(),
        [flow, states](const CLegObject& leg, std::int16_t l) {
          const std::int16_t type = kReadLegs ? leg.LegType : states[l].type;
          return type == 0 ? flow[static_cast<std::size_t>(l)] : leg.FlowLeg;
        },
        [exponents, states, &unknown](CLegObject& leg, std::int16_t l, double r,
                                      double e) __attribute__((always_inline)) {
          leg.RLeg = r;
          if constexpr (kReadLegs) leg.AddedTYPressureInLeg = 0.0;
          LegState& state = states[l];
          if constexpr (kReadLegs) {
            state.TakeCosting(leg, r);
          } else {
            state.r = r;
          }
          // One test of the exponent's size parts the legs whose exponent is noted from the
          // others, of which a NaN one is unknown (an infinite one is not noted).
          if (!std::isfinite(e)) {
            if (std::isnan(e) && state.type == 0) unknown = true;
          } else if ((kReadLegs ? leg.LegType : state.type) == 0) {
            JunctionSnapshot::NoteExponentAt(exponents[l], r, e);
          }
        });
  };
  if (readLegsBefore) {
    cost(std::false_type{});
  } else {
    snap.costingReadLegs = true;
    cost(std::true_type{});
  }
  return !unknown;
}

// The plain legs of split (SplitLegs) costed at their linearized flows as the costing in full costs
// them (each pipe from its held values, as CostHeldLegs costs every leg), with what the refresh
// takes of each leg written into its state and its exponent noted: nothing after the costing
// changes them. False, with the plain legs to be costed again in full, where one is dependent (its
// flow follows another's) or a variable one's exponent came out unknown.
bool CostPlainLegs(JunctionSnapshot& snap, const SplitLegs& split, std::vector<double>& lawExponent) {
  const double* const linearFlow = snap.linearFlow.data();
  LegState* const states = snap.legs.data();
  const std::int16_t* const plain = split.plain;
  double* const exponents = lawExponent.data();
  // Sized to the legs (SizeExponents), and not sized again while the legs are costed.
  double* const legExponents = snap.exponent.data();
  bool costedSo = true;
  // Each plain leg's results are taken where it is costed, without a call.
  CostHeldLegs<true, true>(
      split.held, split.legObjects,
      [linearFlow, plain, &costedSo](const CLegObject& leg, std::int16_t k) {
        const std::int16_t type = leg.LegType;
        if (type == 1) costedSo = false;
        return type == 0 ? linearFlow[plain[k]] : leg.FlowLeg;
      },
      [legExponents, states, plain, exponents, &costedSo](CLegObject& leg, std::int16_t k, double r,
                                                          double e) __attribute__((always_inline)) {
        const std::size_t l = static_cast<std::size_t>(plain[k]);
        leg.RLeg = r;
        leg.AddedTYPressureInLeg = 0.0;
        exponents[l] = e;
        LegState& state = states[l];
        state.TakeCosting(leg, r);
        // One test of the exponent's size first, as in CostLegsIntoSnapshot.
        if (!std::isfinite(e)) {
          if (std::isnan(e) && state.type == 0) costedSo = false;
        } else if (leg.LegType == 0) {
          JunctionSnapshot::NoteExponentAt(legExponents[l], r, e);
        }
      });
  return costedSo;
}

// Where the legs are split (LegsSplitForCosting), the plain legs costed as CostPlainLegs costs
// them, with the others and the legs whose flows their costing reads; false where the legs are not
// split or the plain legs are to be costed again in full. Apart from the refresh, which most
// networks leave before it.
[[gnu::noinline]] bool CostSplitLegs(JunctionSnapshot& snap, std::vector<double>& lawExponent,
                                     const std::vector<std::int16_t>*& others, const std::vector<std::int16_t>*& read) {
  SplitLegs split;
  if (!LegsSplitForCosting(split)) return false;
  lawExponent.resize(snap.legs.size());
  if (!CostPlainLegs(snap, split, lawExponent)) return false;
  others = split.others;
  read = split.read;
  return true;
}

// SetDependentLegFlows over the others of split legs (SplitLegs): every dependent leg is among them
// (CostPlainLegs gives up on a plain one), and each takes its flow from a leg at its valve or pump,
// reading no plain leg's mark. The plain legs' marks, which no one reads before marking the legs
// afresh, are left as they were.
void SetDependentFlowsOfOthers(const std::vector<std::int16_t>& others) {
  std::vector<std::int16_t>& dependent = Refresh().dependent;
  dependent.clear();
  for (const std::int16_t l : others) {
    CLegObject& leg = *Legs[static_cast<std::size_t>(l)];
    const bool isDependent = leg.LegType == 1;
    leg.LegDoneStatus = isDependent ? 0 : 1;
    if (isDependent) dependent.push_back(l);
  }
  TakeDependentLegFlows(dependent);
}

bool plainLegsApart = true;

}  // namespace

void CostPlainLegsApart(bool apart) { plainLegsApart = apart; }

namespace {

// The rest of RefreshLinearizedLegResistances where the costing from the held values alone does
// not serve (CostLegsIntoSnapshot): apart, as most networks' refreshes end before it.
[[gnu::noinline]] void RefreshLegsInFull(JunctionSnapshot& snap, bool withPumps, bool withSetPressures) {
  // The legs are costed at the linearized flows and then keep the flows the pass started from:
  // the flow step still measures the change over the whole pass.
  const std::size_t m = snap.legs.size();
  std::vector<double>& kept = Refresh().kept;
  bool flowsWritten = false;
  // With pumps or set pressures to follow the flows, the plain legs (SplitLegs) are costed on
  // their own, and only the others, with the legs their costing reads, in full: the legs whose
  // flows are written (null for every leg).
  const std::vector<std::int16_t>* writtenLegs = nullptr;
  auto writeFlows = [&] {
    if (flowsWritten) return;
    kept.resize(m);
    if (writtenLegs) {
      for (const std::int16_t l : *writtenLegs) {
        CLegObject& leg = *Legs[static_cast<std::size_t>(l)];
        kept[static_cast<std::size_t>(l)] = leg.FlowLeg;
        if (leg.LegType == 0) leg.FlowLeg = snap.linearFlow[static_cast<std::size_t>(l)];
      }
      flowsWritten = true;
      return;
    }
    // Every leg of 1..NumLegs is there to cost (Legs[l] is Leg(l)). Last leg first, so that the
    // costing, which goes from the first, finds the legs it starts with in the cache.
    for (std::size_t l = m; l-- > 1;) {
      CLegObject& leg = *Legs[l];
      kept[l] = leg.FlowLeg;
      if (leg.LegType == 0) leg.FlowLeg = snap.linearFlow[l];
    }
    flowsWritten = true;
  };
  std::vector<double>& lawExponent = Refresh().lawExponent;
  // Costed below in full: the next held costing reads the legs again.
  snap.costingReadLegs = false;
  const std::vector<std::int16_t>* otherLegs = nullptr;
  const bool splitLegs = plainLegsApart && (withPumps || withSetPressures) &&
                         COMPDATA::SysProps.PropertyVariation == 0 && !ModelHasJunctionType(kReliefValve) &&
                         CostSplitLegs(snap, lawExponent, otherLegs, writtenLegs);
  if (splitLegs) {
    writeFlows();
    if (withSetPressures) SetDependentFlowsOfOthers(*otherLegs);
    CalcResistancesOfLegs(*otherLegs, lawExponent);
  } else if (withPumps || withSetPressures || !CalcLegResistancesAtFlows(snap.linearFlow, &lawExponent)) {
    writeFlows();
    if (withSetPressures) SetDependentLegFlows();
    CalcLegResistances(false, &lawExponent);
  }
  // The other variable legs are costed again at flows a tenth of a percent above, with the flows
  // of the variable legs their costing reads raised alike (a loss may follow its neighbours'
  // flows), and once more at their own flows for what the costing leaves in the junctions and
  // pipes.
  constexpr double kNearby = 1.001;
  std::vector<std::int16_t>& costedTwice = Refresh().costedTwice;
  std::vector<double>& nearbyR = Refresh().nearbyR;
  std::vector<double>& ownR = Refresh().ownR;
  costedTwice.clear();
  if (!flowsWritten && !withPumps && !withSetPressures) {
    // Every leg keeps its flow: only what the costing gives is taken, and the legs to cost twice
    // are found on the way. A leg whose exponent is unknown notes none; should any be costed
    // twice, every leg takes its values again below.
    const std::unique_ptr<CLegObject>* const legs = Legs.data();
    LegState* const states = snap.legs.data();
    const double* const exponents = lawExponent.data();
    // Last leg first: the costing has just gone from the first leg to the last, so the legs it
    // left last are still in the cache, and the assembly that follows starts from the first.
    for (std::size_t l = m; l-- > 1;) {
      const CLegObject& leg = *legs[l];
      LegState& state = states[l];
      state.TakeCosting(leg, leg.RLeg);
      const double e = exponents[l];
      if (std::isnan(e)) {
        if (state.type == 0) costedTwice.push_back(static_cast<std::int16_t>(l));
      } else if (leg.LegType == 0) {
        snap.NoteExponent(l, leg.RLeg, e);
      }
    }
    if (costedTwice.empty()) {
      ForgetEndSlopes(snap);
      return;
    }
    // In leg order, as the costing takes them.
    std::reverse(costedTwice.begin(), costedTwice.end());
  } else if (splitLegs) {
    // The plain legs' exponents are known (CostPlainLegs).
    for (const std::int16_t l : *otherLegs) {
      const std::size_t at = static_cast<std::size_t>(l);
      if (std::isnan(lawExponent[at]) && snap.legs[at].type == 0) costedTwice.push_back(l);
    }
  } else {
    // The legs' types are the snapshot's: nothing in a pressure loop changes them.
    for (std::size_t l = 1; l < m; ++l) {
      if (std::isnan(lawExponent[l]) && snap.legs[l].type == 0) costedTwice.push_back(static_cast<std::int16_t>(l));
    }
  }
  if (!costedTwice.empty()) {
    writeFlows();
    std::vector<std::int16_t>& raised = Refresh().raised;
    LegsReadByCostingOf(costedTwice, raised);
    // Every leg of 1..NumLegs is there (see writeFlows); the others keep their linearized flows.
    const double* const linearFlow = snap.linearFlow.data();
    for (const std::int16_t l : raised) {
      CLegObject& leg = *Legs[static_cast<std::size_t>(l)];
      if (leg.LegType == 0) leg.FlowLeg = linearFlow[l] * kNearby;
    }
    CostLegsAtTheirFlows(costedTwice, nearbyR);
    for (const std::int16_t l : raised) {
      CLegObject& leg = *Legs[static_cast<std::size_t>(l)];
      if (leg.LegType == 0) leg.FlowLeg = linearFlow[l];
    }
    CostLegsAtTheirFlows(costedTwice, ownR);
    for (std::size_t n = 0; n < costedTwice.size(); ++n) {
      const double r = ownR[n];
      lawExponent[static_cast<std::size_t>(costedTwice[n])] =
          r > 0.0 && nearbyR[n] > 0.0 ? std::log(nearbyR[n] / r) / std::log(kNearby) : std::nan("");
    }
  }
  if (withPumps) AddPumpRisesToLegs();
  std::vector<std::int16_t>& setJunctions = Refresh().setJunctions;
  setJunctions.clear();
  if (withSetPressures) {
    ApplyStaticSetPressuresAtLegFlows(setJunctions);
    for (const std::int16_t j : setJunctions) {
      if (snap.Valid(j)) snap.pressure[static_cast<std::size_t>(j)] = JctRef(j).OutputPressureStag;
    }
  }
  // A variable leg ending at such a junction drives its flow against the dynamic pressure of that
  // flow, k q^2 with slope 2 k q: its Newton steps take that in, else the leg's flow would settle
  // only by a fixed share per iteration.
  std::vector<std::size_t>& endSlopeLegs = Refresh().endSlopeLegs;
  ForgetEndSlopes(snap);
  for (const std::int16_t j : setJunctions) {
    const std::int16_t pipe = SetPressureFollowsPipe(j);
    const CPipe* followed = PipeAt(pipe);
    const std::size_t l = followed ? static_cast<std::size_t>(std::abs(followed->PipeInWhichLeg)) : 0;
    const CLegObject* leg = l >= 1 && l < m ? Leg(static_cast<std::int16_t>(l)) : nullptr;
    if (!leg || leg->LegType != 0) continue;
    const double q = snap.linearFlow[l];
    if (q == 0.0) continue;
    const double slope = 2.0 * static_cast<double>(GetDynamicPressure(q, pipe)) / q;
    if (leg->FirstJctIndex() == j) snap.legs[l].endSlope += slope;
    if (leg->LastJctIndex() == j) snap.legs[l].endSlope -= slope;
    endSlopeLegs.push_back(l);
  }
  // Here the legs' flows were written for the costing (every way to this point writes them): each
  // takes back its own (last leg first, as above). The plain legs took their states in their
  // costing, and only the others' flows were written.
  const auto takeBack = [&](std::size_t l) {
    CLegObject& leg = *Legs[l];
    LegState& state = snap.legs[l];
    if (withSetPressures && leg.LegType == 1) state.flow = leg.FlowLeg;
    leg.FlowLeg = kept[l];
    state.TakeCosting(leg, leg.RLeg);
    if (leg.LegType == 0) snap.NoteExponent(l, leg.RLeg, lawExponent[l]);
  };
  if (writtenLegs) {
    for (std::size_t n = writtenLegs->size(); n-- > 0;) takeBack(static_cast<std::size_t>((*writtenLegs)[n]));
  } else {
    for (std::size_t l = m; l-- > 1;) takeBack(l);
  }
}

}  // namespace

void RefreshLinearizedLegResistances(bool withPumps, bool withSetPressures, bool sameLoop) {
  JunctionSnapshot& snap = Snapshot();
  // Only a refresh of the same pressure loop takes what the last one read of the legs.
  if (!sameLoop) snap.costingReadLegs = false;
  if (!snap.linearized || !snap.Fits() || snap.linearFlow.size() != snap.legs.size() ||
      Legs.size() < snap.legs.size()) {
    return;
  }
  // Pumps, set pressures, relief valves and properties that vary read junction pressures.
  if (withPumps || withSetPressures || snap.reliefValves || COMPDATA::SysProps.PropertyVariation != 0) {
    snap.WriteBack();
  }
  // How each resistance varies with its flow comes with the costing where the friction laws and
  // end losses of the leg are known in closed form. Without pumps or set pressures to follow the
  // flows, a costing that reads no leg's flow but its own takes the linearized flows as a list.
  snap.SizeExponents();
  if (!withPumps && !withSetPressures && CostLegsIntoSnapshot(snap)) {
    // Most of these refreshes find no end slope to take back.
    if (!Refresh().endSlopeLegs.empty()) ForgetEndSlopes(snap);
    return;
  }
  RefreshLegsInFull(snap, withPumps, withSetPressures);
}

void ForgetLegLawSlopes() { Snapshot().ForgetCostings(); }

bool NewtonFlowsSettled() {
  const JunctionSnapshot& snap = Snapshot();
  return !snap.linearized || snap.flowsSettled;
}

namespace {

// Sizes a note of the flows to n flows, out of line: the notes of a pressure loop have the size
// of the last one.
[[gnu::noinline]] void SizeFlowNote(std::vector<float>& note, std::size_t n) { note.resize(n); }

}  // namespace

void NoteNewtonFlowsBeforeStep() {
  const JunctionSnapshot& snap = Snapshot();
  NewtonFlowSteps& steps = FlowSteps();
  // A note still waiting for its step is written first (the flows have not moved since).
  TakePendingFlowNote(snap);
  steps.beforeThat.swap(steps.before);
  if (steps.before.size() != snap.linearFlow.size()) SizeFlowNote(steps.before, snap.linearFlow.size());
  steps.pending = true;
  steps.known = std::min(steps.known + 1, 2);
}

bool NewtonFlowsSettleInOneStep() {
  const JunctionSnapshot& snap = Snapshot();
  TakePendingFlowNote(snap);
  const NewtonFlowSteps& steps = FlowSteps();
  const std::size_t m = snap.linearFlow.size();
  if (!snap.linearized || steps.known < 2 || steps.before.size() != m || steps.beforeThat.size() != m ||
      snap.legs.size() != m) {
    return true;
  }
  // The largest changes of the last step and of the one before, in single precision as the flow
  // test takes them, over the legs whose flows the steps move.
  float absLast = 0.0f, relLast = 0.0f, absBefore = 0.0f, relBefore = 0.0f;
  std::size_t l = 1;
#if defined(__SSE2__)
  // Four legs at a time, with the operations of one leg; a leg the steps do not move gives 0,
  // which raises no largest. Every change is 0 or more (or not a number, which raises none), so
  // the lanes' largest are the largest of all. Four legs none of whose changes is above its lane's
  // largest raise none whichever of them the steps move: the legs' states are read only for four
  // that may raise one.
  if (m > 4) {
    const std::size_t end = 1 + (m - 1) / 4 * 4;
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 zero = _mm_setzero_ps();
    __m128 largest[4] = {zero, zero, zero, zero};  // absLast, relLast, absBefore, relBefore
    const LegState* legs = snap.legs.data();
    const double* flow = snap.linearFlow.data();
    const float* before1 = steps.before.data();
    const float* before2 = steps.beforeThat.data();
    const auto moved = [&](std::size_t at) { return legs[at].type == 0 && legs[at].r > 0.0 ? -1 : 0; };
    // The change d relative to the flow q it is taken from, as the flow test takes it.
    const auto relativeTo = [&](__m128 d, __m128 q) {
      const __m128 nonzero = _mm_cmpneq_ps(q, zero);
      return _mm_or_ps(_mm_and_ps(nonzero, _mm_and_ps(_mm_div_ps(d, q), magnitude)),
                       _mm_andnot_ps(nonzero, d));
    };
    for (; l < end; l += 4) {
      const __m128 q =
          _mm_movelh_ps(_mm_cvtpd_ps(_mm_loadu_pd(flow + l)), _mm_cvtpd_ps(_mm_loadu_pd(flow + l + 2)));
      const __m128 q1 = _mm_loadu_ps(before1 + l);
      const __m128 q2 = _mm_loadu_ps(before2 + l);
      const __m128 last = _mm_and_ps(_mm_sub_ps(q, q1), magnitude);
      const __m128 before = _mm_and_ps(_mm_sub_ps(q1, q2), magnitude);
      const __m128 changes[4] = {last, relativeTo(last, q1), before, relativeTo(before, q2)};
      __m128 above = _mm_cmpgt_ps(changes[0], largest[0]);
      for (int k = 1; k < 4; ++k) above = _mm_or_ps(above, _mm_cmpgt_ps(changes[k], largest[k]));
      if (_mm_movemask_ps(above) == 0) continue;
      const __m128 counted =
          _mm_castsi128_ps(_mm_set_epi32(moved(l + 3), moved(l + 2), moved(l + 1), moved(l)));
      for (int k = 0; k < 4; ++k) largest[k] = _mm_max_ps(_mm_and_ps(counted, changes[k]), largest[k]);
    }
    alignas(16) float lanes[4][4];
    for (int k = 0; k < 4; ++k) _mm_store_ps(lanes[k], largest[k]);
    for (int lane = 0; lane < 4; ++lane) {
      absLast = std::max(absLast, lanes[0][lane]);
      relLast = std::max(relLast, lanes[1][lane]);
      absBefore = std::max(absBefore, lanes[2][lane]);
      relBefore = std::max(relBefore, lanes[3][lane]);
    }
  }
#endif
  for (; l < m; ++l) {
    const LegState& leg = snap.legs[l];
    if (leg.type != 0 || !(leg.r > 0.0)) continue;
    const float q = static_cast<float>(snap.linearFlow[l]);
    const float q1 = steps.before[l];
    const float q2 = steps.beforeThat[l];
    const float last = std::fabs(q - q1);
    const float before = std::fabs(q1 - q2);
    absLast = std::max(absLast, last);
    absBefore = std::max(absBefore, before);
    relLast = std::max(relLast, q1 != 0.0f ? std::fabs(last / q1) : last);
    relBefore = std::max(relBefore, q2 != 0.0f ? std::fabs(before / q2) : before);
  }
  // Newton's method near its solution: each step about C times the square of the one before,
  // with C taken from the last two steps.
  const auto next = [](float last, float before) {
    if (!(before > 0.0f)) return last;
    const float ratio = last / before;
    return last * ratio * ratio;
  };
  const bool absPassed = next(absLast, absBefore) <= FlowAbsTolerance;
  const bool relPassed = next(relLast, relBefore) <= FlowRelTolerance;
  return ToleranceTypeMet(COMPDATA::SolutionControl.FlowTolType, absPassed, relPassed, true);
}

void ReleasePressureEquationLists() {
  Snapshot() = JunctionSnapshot{};
  FlowSteps() = NewtonFlowSteps{};
  Refresh() = RefreshLists{};
}

bool JunctionSnapshot::StandingCurrent(std::size_t n, std::size_t m) const {
  return standingTaken && standingGeneration == LegStructureGeneration && pressure.size() == n && legs.size() == m;
}

void JunctionSnapshot::TakeStanding(std::size_t n, std::size_t m) {
  pressure.assign(n, 0.0);
  demand.assign(n, 0.0);
  equation.assign(n, 0);
  type.assign(n, 0);
  for (std::size_t j = 1; j < n; ++j) {
    const CJctCommon& jct = JctRef(static_cast<std::int16_t>(j));
    equation[j] = jct.JctEqnNumber;
    type[j] = jct.JctType;
  }
  legs.assign(m, LegState{});
  for (std::size_t l = 1; l < m; ++l) {
    if (const CLegObject* leg = Leg(static_cast<std::int16_t>(l))) {
      legs[l].first = leg->FirstJctIndex();
      legs[l].last = leg->LastJctIndex();
    }
  }
  standingGeneration = LegStructureGeneration;
  standingTaken = true;
  ++standingTakes;
}

std::size_t JunctionSnapshot::CountLeadingValidRows() {
  std::size_t row = 1;
  while (row <= static_cast<std::size_t>(MatrixSize > 0 ? MatrixSize : 0) && row < EqnJct.size() &&
         Valid(EqnJct[row])) {
    ++row;
  }
  leadingValidRows = row - 1;
  leadingValidGeneration = LegStructureGeneration;
  leadingValidSize = MatrixSize;
  leadingValidJunctions = pressure.size();
  return leadingValidRows;
}

bool JunctionSnapshot::ExponentsCurrent() const {
  return exponentGeneration == LegStructureGeneration && exponentNumbering == EquationNumberings;
}

bool LinearizedFlowsCarryOver() {
  const JunctionSnapshot& snap = Snapshot();
  return !UserRelaxation && snap.linearized && snap.Fits() && snap.linearFlow.size() == snap.legs.size() &&
         snap.ExponentsCurrent() && AppliedFlowRelaxation >= FlowRelaxation;
}

namespace {

// True when a pipe of the leg carries a settling slurry, whose flow must start above the
// deposition velocity.
constexpr std::int16_t kSettlingSlurryModel = 5;
bool CarriesSettlingSlurry(const CLegObject& leg) {
  for (std::int16_t i = 1; i <= leg.NumPipes(); ++i) {
    if (GetPipeViscosityModel(leg.PipeIndex(i)) == kSettlingSlurryModel) return true;
  }
  return false;
}

}  // namespace

void StartPressureLoop(bool carryOver, bool firstPass) {
  JunctionSnapshot& snap = Snapshot();
  TakePendingFlowNote(snap);
  // The junctions' pressures are the solution's own from here (every pressure loop gives its
  // pressures back where it ends; a solution broken off may not have).
  snap.recordsBehind = false;
  snap.costingReadLegs = false;
  const std::size_t m = static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1;
  if (carryOver && snap.linearFlow.size() == m && snap.ExponentsCurrent()) return;
  FlowSteps().known = 0;
  // Every entry from 1 on is written below.
  snap.linearFlow.resize(m);
  snap.linearFlow[0] = 0.0;
  snap.chord.clear();
  if (snap.legs.size() != m || !snap.ExponentsCurrent()) snap.ForgetCostings();
  snap.exponentGeneration = LegStructureGeneration;
  snap.exponentNumbering = EquationNumberings;
  // With constant properties every pipe has the system's viscosity model: a model other than the
  // settling slurry's leaves no leg to look at.
  const SysPropsData& sys = COMPDATA::SysProps;
  const bool slurryPossible =
      sys.PropertyVariation != 0 ||
      (sys.ViscosityModel && sys.ViscosityModel->ViscosityModel() == kSettlingSlurryModel);
  const std::unique_ptr<CLegObject>* const legs = Legs.data();
  // Two legs at a time, as in Take.
#pragma GCC unroll 2
  for (std::size_t l = 1; l < m; ++l) snap.linearFlow[l] = legs[l]->FlowLeg;
  if (!firstPass || !MarkVariableLegsAtTheDefaultGuess(snap.chord) || !slurryPossible) return;
  bool anyChord = false;
  for (std::size_t l = 1; l < m; ++l) {
    if (snap.chord[l] && CarriesSettlingSlurry(*legs[l])) snap.chord[l] = 0;
    anyChord = anyChord || snap.chord[l];
  }
  if (!anyChord) snap.chord.clear();
}

}  // namespace SOLVMOD
