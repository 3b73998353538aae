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
        const auto& at = ends[static_cast<std::size_t>(l)];
        // A leg that leaves the junction and comes back to it (a loop through pass-through
        // junctions alone) takes out at its first end what it brings in at its last, whatever
        // the pressures: it has no part in the junction's balance, and none in its derivative,
        // which its two ends would otherwise both lower. Its flow follows from its own drive.
        if (at.first == at.last && at.first == EqnJct[static_cast<std::size_t>(row)]) continue;
        const bool starts = signedLeg < 0;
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
  std::int16_t first;  // FirstJctIndex
  std::int16_t last;   // LastJctIndex

  // What the leg's costing leaves: its resistance and its added pressure.
  void TakeCosting(const CLegObject& leg, double resistance) {
    r = resistance;
    added = leg.dPAddLeg();
  }
};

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

// The junctions' pressures and equation numbers and the legs' states, read once per assembly so
// the rows work on flat arrays and never go back to the junction and leg objects.
struct JunctionSnapshot {
  std::vector<double> pressure;
  std::vector<std::int16_t> equation;
  std::vector<std::int16_t> type;
  std::vector<double> demand;  // FlowJct
  std::vector<LegState> legs;
  RowTopology topology;
  // Where each row's diagonal lies among the matrix's values, and the legs' ends at the equations'
  // junctions as the assembly reads them (see RowEntry), leg by leg: leg l's are
  // [legEntries[l], legEntries[l + 1]), in the rows' topology order. For the matrix pattern
  // placeStamp and the leg structure placeGeneration.
  std::vector<std::ptrdiff_t> diagonalPlace;
  std::vector<RowEntry> entries;
  std::vector<std::uint32_t> legEntries;
  // By leg: whether every one of its ends at a row is one of the leg's two ends as the leg states
  // have them, with the other end as its far junction.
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

  // The junctions' types and the legs' ends stand while the legs do: Take reads them again only
  // after they changed, and the pressures, demands, equation numbers and leg states in every call.
  std::uint32_t standingGeneration = 0;
  bool standingTaken = false;
  bool StandingCurrent(std::size_t n, std::size_t m) const;
  void TakeStanding(std::size_t n, std::size_t m);

  // Out of line: the assembly, which takes the states once per flow pass, is flattened.
  [[gnu::noinline]] void Take() {
    WriteBack();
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
#pragma GCC unroll 2
    for (std::size_t l = 1; l < m; ++l) {
      LegState& state = legs[l];
      if (const CLegObject* leg = l < present ? Legs[l].get() : nullptr) {
        state.type = leg->LegType;
        state.flow = leg->FlowLeg;
        state.TakeCosting(*leg, leg->RLeg);
      } else {
        state = LegState{};
      }
    }
    // The legs' ends are the standing ones, taken for the same legs.
    if (!topology.Current()) topology.Build(legs);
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
};

// Held at namespace scope: every pass of a pressure iteration asks for it, and a local static's
// guard would be tested at each.
JunctionSnapshot equationSnapshot;
[[gnu::always_inline]] inline JunctionSnapshot& Snapshot() { return equationSnapshot; }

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

// The rounding of a leg's driving pressure worked out of the end pressures a and b and the added
// pressure: a few units in the last place of the largest of them.
[[gnu::always_inline]] inline double RoundingOfDrive(double a, double b, double added) {
  constexpr double kUnits = 64.0 * std::numeric_limits<double>::epsilon();
  return kUnits * std::max({std::fabs(a), std::fabs(b), std::fabs(added)});
}

// The derivative of a variable leg's flow q = sqrt(|d| / r) by its driving pressure d,
// 1 / (2 sqrt(|d| r)), which is half the flow over |d|. It grows without bound as the drive falls
// to 0, and a drive within its rounding is no measure of the leg: there it is taken at the
// rounding. A leg whose ends balance its added pressure (after a correction that brought a
// junction with one flowing leg onto it, which half the Newton step of the square-root law does
// exactly) then still ties its ends together, where a derivative of 0 would leave the junctions
// beyond it without a pressure they can be solved from, and the matrix singular.
[[gnu::always_inline]] inline double LawDerivative(double ad, double q, double r, double rounding) {
  if (ad > rounding) return 0.5 * q / ad;
  return rounding > 0.0 ? 0.5 / std::sqrt(rounding * r) : 0.0;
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
  const double far = snap.PressureOf(at.far);
  const double g = at.starts ? far - p - leg.added : far - p + leg.added;
  if (leg.r == 0.0) return;
  // The flow sqrt(|g| / R) and its derivative (LawDerivative).
  const double ag = std::fabs(g);
  const double q = std::sqrt(ag / std::fabs(leg.r));
  sum += Sign(g) * (leg.r > 0.0 ? q : std::sqrt(ag / leg.r));
  const double t = LawDerivative(ag, q, std::fabs(leg.r), RoundingOfDrive(far, p, leg.added));
  if (t > 0.0) {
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

// The ends [entry, end) of a leg that the assembly's loop without calls leaves, each added as
// EvaluateRow adds it; false when a coupling is missing from the pattern.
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

// The variable legs from at up to the first that is not one, whose resistance is not above 0,
// whose rows have it (kByRows), or last, in a loop without calls: each leg's flow sqrt(|D| / R)
// and its derivative 1 / (2 sqrt(|D| R)) worked out once for both its ends, from the driving
// pressure D in the leg's direction as the row of its last junction has it, into rows and values.
// The row of its first junction has exactly -D, and so the same flow with the other sign and the
// same derivative: each end takes what EvaluateEntry gives it. A leg without a derivative adds 0
// (which leaves the sums as they are, and is what its cleared coupling holds).
// kSet: the values were not cleared (placesWrittenOnce), and each coupling is set to what adding
// it to 0 gives. Returns where it stopped.
template <bool kSet>
[[gnu::always_inline]] inline const LegRows* AddVariableLegs(const JunctionSnapshot& snap, const LegRows* at,
                                                             const LegRows* const last, RowSums* rows,
                                                             double* values) {
  const LegState* legs = snap.legs.data();
  const double* pressure = snap.pressure.data();
  for (; at < last; ++at) {
    const LegState& leg = legs[at->leg];
    if (at->place == kByRows || leg.type != 0 || !(leg.r > 0.0)) break;
    const double first = pressure[static_cast<std::size_t>(at->first)];
    const double lastEnd = pressure[static_cast<std::size_t>(at->last)];
    const double d = first - lastEnd + leg.added;
    const double ad = std::fabs(d);
    const double q = std::sqrt(ad / leg.r);
    const double t = LawDerivative(ad, q, leg.r, RoundingOfDrive(first, lastEnd, leg.added));
    AddToRows(SumsAt(rows, at->firstSums), SumsAt(rows, at->lastSums), Sign(d) * q, t);
    values[at->place] = (kSet ? 0.0 : values[at->place]) + t;
  }
  return at;
}

// Every leg at its ends in the rows: the inflows and the derivatives by the rows' own pressures
// into rows and the couplings into values (by leg, in leg order); false when a coupling is missing
// from the pattern. A leg with no end at a row adds into row 0, which rows keep for it. kSet: the
// values were not cleared (placesWrittenOnce), and each coupling is set to what adding it to 0
// gives. Flattened, so that the legs' arithmetic stays in the loop.
template <bool kSet>
[[gnu::flatten]] bool AddLegsToRows(JunctionSnapshot& snap, RowSums* rows, double* values) {
  const RowEntry* entries = snap.entries.data();
  const std::uint32_t* legEntries = snap.legEntries.data();
  bool ok = true;
  const LegRows* at = snap.legRows.data();
  const LegRows* const last = at + snap.legRows.size();
  while (at < last) {
    // The legs up to the next one added as its rows have it.
    at = AddVariableLegs<kSet>(snap, at, last, rows, values);
    if (at == last) break;
    const std::size_t l = at->leg;
    if (!AddLegOffTheLoop(snap, *at, entries + legEntries[l], entries + legEntries[l + 1], rows, values, !kSet)) {
      ok = false;
    }
    ++at;
  }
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
  const float w = PressureRelaxation;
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
  pressureConverged = ToleranceTypeMet(COMPDATA::SolutionControl.PresTolType, absPassed, relPassed, false);
  if (display) ShowPressureIteration(pressureIter, flowPass, largestAbs * PressureDisplayFactor, absJct, largestRel, relJct);
  // Where the loop may end here, the junctions take their pressures.
  if (pressureConverged || pressureIter >= MaxIterations || RunStatus != 0) snap.WriteBack();
}

void WriteBackJunctionPressures() { Snapshot().WriteBack(); }

void ReleasePressureEquationLists() {
  Snapshot() = JunctionSnapshot{};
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

void StartPressureLoop() {
  // The junctions' pressures are the solution's own from here (every pressure loop gives its
  // pressures back where it ends; a solution broken off may not have).
  Snapshot().recordsBehind = false;
}

}  // namespace SOLVMOD
