// Leg resistances and hydrostatic pressures, and the walk back from a solution to the pressures
// along every leg.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/SOLVMOD_RecordFetch.h"
#include "solver/SOLVMOD_HeldCosting.h"

#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <type_traits>
#include <utility>

namespace SOLVMOD {

namespace {

double JctPressure(std::int16_t index) {
  const CJctCommon* jct = JctAt(index);
  return jct ? jct->OutputPressureStag : 0.0;
}

constexpr std::int16_t kSettlingSlurryModel = 5;
constexpr double kLbmPerFt3PerKgPerM3 = 0.06242796548856326;

// The weight of a column of the pipe's fluid per foot of height, lbm/ft3: a settling slurry
// weighs as its carrier with the solids' excess specific gravity, (1 + Sm - Sf) times the pure
// carrier's density; any other fluid by the pipe's density.
double HydrostaticDensity(std::int16_t viscosityModel, const CPipe& pipe) {
  if (viscosityModel != kSettlingSlurryModel) return pipe.rho();
  const CFluid* fluid = COMPDATA::SysProps.Fluid(pipe.FluidIndex > 0 ? pipe.FluidIndex : 1);
  const double carrier = fluid ? static_cast<double>(fluid->DensityPureFluid) * kLbmPerFt3PerKgPerM3 : 0.0;
  return (1.0 + pipe.Slurry().SLROutput_Sm - pipe.Slurry().SLROutput_Sf) * carrier;
}

// The pump at junction jct (null for none), and at the junction of that index.
const CJctPump* WalkPumpOf(const CJctCommon* jct) {
  return jct && jct->JctType == kPump ? jct->TypedSlot<CJctPump>(kPump) : nullptr;
}
const CJctPump* WalkPumpOf(std::int16_t index) { return WalkPumpOf(JctAt(index)); }

// A pump's control pressure at the dynamic pressure of the flow in its pipe of that slot.
double WalkControlPressure(std::int16_t jctIndex, std::int16_t slot) {
  const CJctCommon* jct = JctAt(jctIndex);
  const CJctPump* pump = WalkPumpOf(jctIndex);
  if (!jct || !pump) return 0.0;
  const std::int16_t pipe = jct->PipeIndex(slot);
  const double dynamic = PipeAt(pipe) ? GetDynamicPressure(PipeAt(pipe)->OutputFlowPipe, pipe) : 0.0;
  return pump->PumpControlPressure(dynamic);
}

// True when the pipe of the junction's slot is the first or the last pipe of the leg.
bool WalkPipeEndsLeg(const CLegObject& leg, std::int16_t jctIndex, std::int16_t slot) {
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct || leg.NumPipes() < 1) return false;
  const std::int16_t pipe = jct->PipeIndex(slot);
  return pipe > 0 && (leg.PipeIndex(1) == pipe || leg.PipeIndex(leg.NumPipes()) == pipe);
}

const CJctReservoir* OpenReservoir(std::int16_t index) {
  const CJctCommon* jct = JctAt(index);
  if (!jct || jct->JctType != kReservoir || jct->SystemCurveIsFixedFlow) return nullptr;
  return jct->TypedSlot<CJctReservoir>(kReservoir);
}

}  // namespace

std::int16_t GetPipeSlotAtJct(std::int16_t jctIndex, std::int16_t pipeIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct) return 0;
  if (jct->PipeIndex(1) == pipeIndex) return 1;
  if (jct->PipeIndex(2) == pipeIndex) return 2;
  return 0;
}

void GetPipeEndJcts(std::int16_t pipeIndex, std::int16_t& first, std::int16_t& second) {
  first = 0;
  second = 0;
  const CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe) return;
  first = pipe->UpstreamJctIndex;
  second = pipe->DownstreamJctIndex;
  if (first <= 0) std::swap(first, second);
}

double CalcPipeResistance(std::int16_t pipeIndex, double massFlow) {
  double held = 0.0;
  if (HeldPipeResistance(pipeIndex, massFlow, held)) return held;
  const CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe) return 0.0;
  const double rho = pipe->rho();
  const double area = pipe->Area(3);
  const double id = pipe->IDFeet(3);
  if (rho <= 0.0 || area <= 0.0 || id <= 0.0) return 0.0;
  const double f = GetPipeFrictionFactor(pipeIndex, massFlow, 0, -1.0f);
  const double k = GetPipeDesignAddLossK(pipeIndex);
  return (f * pipe->LengthTotalFeet() / id + k) * 0.5 * kFeetPerInch * kFeetPerInch /
         (kGravityConstant * rho * area * area);
}

PresentJunctionTypes PresentTypes;

bool ModelHasJunctionTypeLookup(std::int16_t type) {
  static std::vector<char> present;  // by junction type
  if (PresentTypes.junctions != GLOBAL::NumJcts || PresentTypes.generation != LegBuildGeneration) {
    present.clear();
    std::uint64_t mask = 0;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      const std::int16_t t = JctAt(j)->JctType;
      if (t < 0) continue;
      if (present.size() <= static_cast<std::size_t>(t)) present.resize(static_cast<std::size_t>(t) + 1, 0);
      present[static_cast<std::size_t>(t)] = 1;
      if (t < 64) mask |= std::uint64_t{1} << t;
    }
    PresentTypes.junctions = GLOBAL::NumJcts;
    PresentTypes.generation = LegBuildGeneration;
    PresentTypes.mask = mask;
  }
  return type >= 0 && static_cast<std::size_t>(type) < present.size() && present[static_cast<std::size_t>(type)] != 0;
}

namespace {

// A pipe's part of its leg's resistance: its own resistance plus the losses of its end junctions,
// with what a junction that gains pressure (negative loss) adds along the leg kept apart, in the
// order of the pipe's first and second end.
struct PipeLegPart {
  double r = 0.0;
  double addedA = 0.0;
  double addedB = 0.0;
  // When asked for: q dr/dq, the part's share of its leg's resistance-flow slope, and whether it
  // is known in closed form (the pipe's friction law and end losses whose factors do not follow
  // the flow).
  double flowSlope = 0.0;
  bool slopeKnown = false;
  // The part is the same at any flow of the same sign and size not below the costing's test for
  // no flow (ResistanceIgnoresFlowSize, between ends of fixed loss factors).
  bool flowFree = false;
};

// A leg's resistance, added tee pressure and flow slope, summed over its pipes' parts in the leg's
// own pipe order, then given to the leg (and its flow exponent, when asked for).
struct LegCostingSum {
  double r = 0.0;
  double added = 0.0;
  double slope = 0.0;
  bool known = true;
  bool flowFree = true;  // every part so far is flow-free

  void Add(const PipeLegPart& part) {
    added += part.addedA;
    added += part.addedB;
    r += part.r;
    slope += part.flowSlope;
    known = known && part.slopeKnown;
    flowFree = flowFree && part.flowFree;
  }
  // A pipe costed from its held values, with its part of the slope.
  void AddHeld(double resistance, double flowSlope) {
    r += resistance;
    slope += flowSlope;
    flowFree = false;
  }
  // A leg of flow-free parts alone has the exponent 0, as a costing at a flow a little above
  // finds (unknown where the resistance is not above 0, as there).
  void Store(CLegObject& leg, std::int16_t l, std::vector<double>* flowExponents) const {
    leg.RLeg = r;
    leg.AddedTYPressureInLeg = added;
    if (flowExponents) {
      constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
      (*flowExponents)[static_cast<std::size_t>(l)] = known      ? (r > 0.0 ? slope / r : 0.0)
                                                      : flowFree ? (r > 0.0 ? 0.0 : kUnknown)
                                                                 : kUnknown;
    }
  }
};

// True when the model holds a relief valve: only then are the valves' acting pressure differences
// looked up pipe by pipe.
bool ModelHasReliefValves() { return ModelHasJunctionType(kReliefValve); }

// The junction types by list index, read once per leg build: the costing of every pipe end
// then looks at its junction object only where the junction can have a loss there.
// Held at namespace scope, and the test inline: the costing and the walks ask for the list in
// every pass.
std::vector<std::int16_t> junctionTypes;
std::uint32_t junctionTypesGeneration = 0;
[[gnu::noinline]] void ReadJunctionTypes(std::size_t count) {
  junctionTypes.assign(count, 0);
  for (std::size_t j = 1; j < count; ++j) junctionTypes[j] = JctAt(static_cast<std::int16_t>(j))->JctType;
  junctionTypesGeneration = LegBuildGeneration;
}
[[gnu::always_inline]] inline const std::vector<std::int16_t>& JunctionTypes() {
  const std::size_t count = static_cast<std::size_t>(GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : 0) + 1;
  if (junctionTypes.size() != count || junctionTypesGeneration != LegBuildGeneration) ReadJunctionTypes(count);
  return junctionTypes;
}

// True when the junction j at an end of pipe p (upstream: the pipe's upstream junction) takes its
// loss factors from the pipe-end tables and both of that end's factors are 0: its loss is 0
// whichever way the flow goes.
inline bool EndWithoutLoss(std::int16_t j, std::int16_t p, std::int16_t upstream,
                           const std::vector<std::int16_t>& types) {
  if (j < 1 || static_cast<std::size_t>(j) >= types.size()) return false;
  const std::int16_t type = types[static_cast<std::size_t>(j)];
  if (type != kBranch && type != kReservoir && type != kAssignedPressure) return false;
  auto zero = [p](const std::vector<float>& values) {
    return static_cast<std::size_t>(p) >= values.size() || values[static_cast<std::size_t>(p)] == 0.0f;
  };
  return upstream == j ? zero(KInAtUpstreamEnd) && zero(KOutAtUpstreamEnd)
                                    : zero(KInAtDownstreamEnd) && zero(KOutAtDownstreamEnd);
}

// True when the loss the junction j gives a pipe end is a fixed factor times the flow squared in
// either direction: the pipe-end tables of branches, tanks and assigned pressures without the
// non-Newtonian correction of K factors, and pumps, which have no loss there.
bool EndLossFactorFixed(std::int16_t j, const std::vector<std::int16_t>& types) {
  if (j < 1 || static_cast<std::size_t>(j) >= types.size()) return false;
  switch (types[static_cast<std::size_t>(j)]) {
    case kBranch:
    case kReservoir:
    case kAssignedPressure: return CommonNumbers::GetBitFlag(2, COMPDATA::SysProps.NonnewtonianCorrect) == 0;
    case kPump: return true;
    default: return false;
  }
}

// True when the loss the junction j gives a pipe end follows the flow's direction alone: a fixed
// factor (EndLossFactorFixed), an assigned flow's own factor, which holds in the directions it
// applies to, or a valve's or component's constant K (JctLossModelFollowsFlowSign), without the
// non-Newtonian correction of K factors.
bool EndLossFollowsFlowSign(std::int16_t j, const std::vector<std::int16_t>& types) {
  if (EndLossFactorFixed(j, types)) return true;
  if (j < 1 || static_cast<std::size_t>(j) >= types.size() ||
      CommonNumbers::GetBitFlag(2, COMPDATA::SysProps.NonnewtonianCorrect) != 0) {
    return false;
  }
  return types[static_cast<std::size_t>(j)] == kAssignedFlow || JctLossModelFollowsFlowSign(j);
}

// True for the ends EndLossFollowsFlowSign takes by their loss model: what it read of them besides
// their type is looked at again before the ends found from it are kept.
bool EndLossByModel(std::int16_t j, const std::vector<std::int16_t>& types) {
  return j >= 1 && static_cast<std::size_t>(j) < types.size() && !EndLossFactorFixed(j, types) &&
         types[static_cast<std::size_t>(j)] != kAssignedFlow;
}

// True when the pipe's own resistance (CalcPipeResistance in full) is the same at the flow fp and
// at any flow of its sign a little larger: a Newtonian pipe of an explicit friction factor, a
// resistance or no friction, whose fittings' factor takes no non-Newtonian correction, at a flow
// of 0 or not below the costing's test for no flow.
bool ResistanceIgnoresFlowSize(std::int16_t p, const CPipe& pipe, double fp) {
  constexpr std::int16_t kExplicitFactor = 4, kNoFriction = 7, kResistanceGiven = 10;
  if (fp != 0.0 && !(std::fabs(fp) >= 1e-13)) return false;
  if (CommonNumbers::GetBitFlag(1, COMPDATA::SysProps.NonnewtonianCorrect) != 0) return false;
  const std::int16_t friction = pipe.RoughnessTypeSelect(1);
  if (friction != kExplicitFactor && friction != kNoFriction && friction != kResistanceGiven) return false;
  return GetPipeViscosityModel(p) == 0;
}

// The working lists of CalcLegResistances, by pipe list index; they live on between calls, as the
// resistances are refreshed in every pressure iteration.
struct PipePartLists {
  std::vector<double> flowInPipe;
  std::vector<PipeLegPart> parts;
};
PipePartLists& PipeParts() {
  static PipePartLists lists;
  return lists;
}

// Inline in PipeResistancePart, which most costings of a pipe in full go through.
[[gnu::always_inline]] inline PipeLegPart PipeResistancePartInFull(std::int16_t p, const CPipe& pipe, double fp,
                                                                   bool useStoredPipeResistances, bool reliefValves,
                                                                   const std::vector<std::int16_t>& types,
                                                                   bool withSlope) {
  PipeLegPart part;
  std::int16_t a = 0;
  std::int16_t b = 0;
  std::int16_t upstream = 0;
  if (!HeldPipeEnds(p, a, b, upstream)) {
    GetPipeEndJcts(p, a, b);
    upstream = pipe.UpstreamJctIndex;
  }
  float k = 0.0f;
  // A relief valve at the pipe's first end keeps its acting pressure difference; an open
  // internal valve with a variable Cv takes its loss from elsewhere.
  double reliefDrop = 0.0;
  if (reliefValves && a > 0 && GetReliefValveType(a) >= 1) {
    reliefDrop = GetReliefValveDeltaP(a, 0.0, true);
    if (auto* relief = JctAt(a)->TypedSlot<CJctReliefValve>(kReliefValve)) relief->DPValve = static_cast<float>(reliefDrop);
  }
  const double reliefDropB =
      reliefValves && b > 0 && GetReliefValveType(b) >= 1 ? GetReliefValveDeltaP(b, 0.0, true) : 0.0;
  const bool lossA = a > 0 && !EndWithoutLoss(a, p, upstream, types);
  const bool lossB = b > 0 && !EndWithoutLoss(b, p, upstream, types) && !(reliefValves && IsOpenVariableCvReliefValve(b));
  double ra = lossA ? GetJctLossFactor(a, p, fp, reliefDrop, -1, k) : 0.0;
  double rb = lossB ? GetJctLossFactor(b, p, fp, reliefDropB, -1, k) : 0.0;
  // A junction that gains pressure (negative loss) adds it along the leg instead.
  const double direction = fp < 0.0 ? -1.0 : 1.0;
  if (ra < 0.0) {
    part.addedA = direction * std::fabs(ra) * fp * fp;
    ra = 0.0;
  }
  if (rb < 0.0) {
    part.addedB = direction * std::fabs(rb) * fp * fp;
    rb = 0.0;
  }
  if (withSlope && !useStoredPipeResistances) {
    double own = 0.0;
    double exponent = 0.0;
    const bool held = HeldPipeResistance(p, fp, own, &exponent);
    if (!held) own = CalcPipeResistance(p, fp);
    const bool endsFixed = (!lossA || EndLossFactorFixed(a, types)) && (!lossB || EndLossFactorFixed(b, types));
    part.slopeKnown = held && endsFixed;
    part.flowSlope = part.slopeKnown ? exponent * own : 0.0;
    part.flowFree = !held && endsFixed && ResistanceIgnoresFlowSize(p, pipe, fp);
    part.r = ra + rb + own;
    return part;
  }
  part.r = ra + rb + (useStoredPipeResistances ? pipe.OutputRPipe : CalcPipeResistance(p, fp));
  return part;
}

// The flow-free parts (PipeLegPart::flowFree) found while the pipes' costing values are held, by
// pipe list index, for a flow along the pipe and against it: such a part is the same at every
// flow of that sign not below the costing's test for no flow, and what it reads (the pipe's and
// its end junctions' data) stands while the values are held. Each entry is kept for the reading
// of the held values it was found in (PipeCostingValuesStamp), so that every solution finds its
// parts afresh.
struct FlowFreeParts {
  struct Entry {
    std::uint32_t stamp[2] = {0, 0};  // ahead, back; 0 for none
    PipeLegPart part[2];
  };
  std::vector<Entry> entries;
};
FlowFreeParts& KeptFlowFreeParts() {
  static FlowFreeParts parts;
  return parts;
}

PipeLegPart PipeResistancePart(std::int16_t p, const CPipe& pipe, double fp, bool useStoredPipeResistances,
                               bool reliefValves, const std::vector<std::int16_t>& types, bool withSlope = false) {
  if (useStoredPipeResistances || !(std::fabs(fp) >= 1e-13)) {
    return PipeResistancePartInFull(p, pipe, fp, useStoredPipeResistances, reliefValves, types, withSlope);
  }
  // The stamp moves on as the values are given up too: an entry matches only while they are
  // held as they were when it was kept.
  std::vector<FlowFreeParts::Entry>& entries = KeptFlowFreeParts().entries;
  const std::uint32_t stamp = PipeCostingValuesStamp();
  const int side = fp > 0.0 ? 0 : 1;
  const std::size_t at = static_cast<std::size_t>(p);
  if (at < entries.size() && entries[at].stamp[side] == stamp) return entries[at].part[side];
  // Whether a part is flow-free is found with its slope; without it, the same resistance.
  const PipeLegPart part = PipeResistancePartInFull(p, pipe, fp, false, reliefValves, types, withSlope);
  if (part.flowFree && PipeCostingValuesHeld()) {
    if (entries.size() <= at) entries.resize(static_cast<std::size_t>(GLOBAL::NumPipes > p ? GLOBAL::NumPipes : p) + 1);
    entries[at].stamp[side] = stamp;
    entries[at].part[side] = part;
  }
  return part;
}

// The pipes of every leg in one flat list, read from the legs once per leg build: the loops run
// in every pressure iteration read it instead of each leg's own list. Only pipes that exist are
// kept, in the legs' own order and with their direction's sign.
struct LegPipeTable {
  std::uint32_t generation = 0;
  std::int16_t legs = -1;
  std::int16_t pipes = -1;
  std::vector<std::size_t> first;  // legs 1..legs: their pipes are pipe[first[l]] .. pipe[first[l + 1] - 1]
  std::vector<std::int16_t> pipe;
  std::vector<std::int16_t> costed;  // every pipe of a leg, once, in list order
  std::vector<std::int16_t> legOf;   // by pipe: its leg, negative where it runs against the leg
  // The pipes of costed with their legs (legOf) taken apart into the leg and the direction, in
  // the same order: the pass that gives every pipe its leg's flow reads them as they stand.
  struct PipeOfLeg {
    std::int16_t pipe, leg;
    bool against;
  };
  std::vector<PipeOfLeg> costedLegs;

  bool Current() const { return generation == LegBuildGeneration && legs == NumLegs && pipes == GLOBAL::NumPipes; }
  [[gnu::noinline]] void Build() {
    const std::size_t pipeCount = static_cast<std::size_t>(GLOBAL::NumPipes > 0 ? GLOBAL::NumPipes : 0) + 1;
    std::vector<char> inLeg(pipeCount, 0);
    legOf.assign(pipeCount, 0);
    first.assign(static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 2, 0);
    pipe.clear();
    for (std::int16_t l = 1; l <= NumLegs; ++l) {
      first[static_cast<std::size_t>(l)] = pipe.size();
      const CLegObject& leg = *Leg(l);
      for (std::int16_t i = 1; i <= leg.NumPipes(); ++i) {
        const std::int16_t p = leg.PipeIndex(i);
        if (p < 1 || static_cast<std::size_t>(p) >= pipeCount || !PipeAt(p)) continue;
        pipe.push_back(leg.PipeIndexSigned(i));
        inLeg[static_cast<std::size_t>(p)] = 1;
        legOf[static_cast<std::size_t>(p)] = leg.PipeIndexSigned(i) < 0 ? static_cast<std::int16_t>(-l) : l;
      }
    }
    first[first.size() - 1] = pipe.size();
    costed.clear();
    costedLegs.clear();
    for (std::size_t p = 1; p < pipeCount; ++p) {
      if (!inLeg[p]) continue;
      costed.push_back(static_cast<std::int16_t>(p));
      costedLegs.push_back({static_cast<std::int16_t>(p), Magnitude(legOf[p]), legOf[p] < 0});
    }
    generation = LegBuildGeneration;
    legs = NumLegs;
    pipes = GLOBAL::NumPipes;
  }
};

// Held at namespace scope, and the test inline, for the same reason as the junction types.
LegPipeTable legPipeTable;
[[gnu::always_inline]] inline const LegPipeTable& LegPipes() {
  if (!legPipeTable.Current()) legPipeTable.Build();
  return legPipeTable;
}

}  // namespace

const std::int16_t* LegPipeList(const std::size_t*& first) {
  const LegPipeTable& table = LegPipes();
  first = table.first.data();
  return table.pipe.data();
}

namespace {

// The pipe-end loss factor lists (in and out at the upstream end, in and out at the downstream
// end) as they were last seen, and a count raised each time a look finds them differing from that
// copy bit for bit: what is worked out of the factors is kept with the count it was worked from,
// and stands while a look gives the same count. Anyone may write the lists between two looks; a
// factor written with the value it had leaves the count as it is. The count starts at 1, so that
// work not yet done (held with 0) never stands.
class EndLossFactorLists {
 public:
  std::uint32_t Look() {
    static const std::vector<float>* const lists[4] = {&KInAtUpstreamEnd, &KOutAtUpstreamEnd, &KInAtDownstreamEnd,
                                                       &KOutAtDownstreamEnd};
    bool same = true;
    for (int i = 0; i < 4; ++i) {
      const std::vector<float>& now = *lists[i];
      same = same && seen_[i].size() == now.size() &&
             (now.empty() || std::memcmp(seen_[i].data(), now.data(), now.size() * sizeof(float)) == 0);
    }
    if (!same) {
      for (int i = 0; i < 4; ++i) seen_[i] = *lists[i];
      ++changes_;
    }
    return changes_;
  }
  // The lists as the last look saw them.
  const std::vector<float>& Seen(int i) const { return seen_[i]; }

 private:
  std::vector<float> seen_[4];
  std::uint32_t changes_ = 1;
};

EndLossFactorLists& EndLossFactors() {
  static EndLossFactorLists lists;
  return lists;
}

// Which entries of the leg pipe table have ends that give their pipe no loss whichever way the
// flow goes: no junction, a branch, tank or assigned pressure whose loss factors at that end are
// 0, or a pump. Such a pipe's part of its leg is its own resistance alone. Worked out from the
// held costing values' pipe ends, by table entry, and kept while what it reads stays the same:
// the held ends (HeldPipeEndsStamp), the table's pipes, the junction types and the pipe-end loss
// factors. A new build of the same legs, or a new reading of the same ends, keeps it. While
// neither the reading of the held values nor the leg structure changed since the entries were
// last found current, they are taken as they are, without comparing.
struct LossFreeEnds {
  std::uint32_t heldStamp = 0;
  std::uint32_t generation = 0;
  std::int16_t legs = -1;
  std::uint32_t endsStamp = 0;
  std::int16_t pipes = -1;
  bool worked = false;
  // Counts the times the entries were worked out.
  std::uint32_t workings = 0;
  std::vector<std::int16_t> tablePipes;
  std::vector<std::int16_t> types;
  std::uint32_t factorsSeen = 0;  // the pipe-end loss factors' count (EndLossFactors) it was worked from
  std::vector<char> entry;
  std::vector<std::int16_t> others;  // the pipes of the other entries, in list order
  // Every entry is loss-free, or has ends whose loss is a fixed factor times the flow squared
  // (EndLossFactorFixed), and is costed from the held values alone: the costing then reads no
  // leg's flow but the one it is given for the leg.
  bool allHeld = false;
  // The entries with such ends, with the junctions at their ends that give a loss (0 elsewhere),
  // and by entry the ends' resistances for a flow along the pipe and against it (0 at the other
  // entries; empty where there are none). The factors read are those the comparisons below
  // cover; the densities and areas they are divided by are read again with every new reading of
  // the held values (FillEndResistances).
  struct FixedEnds {
    std::size_t entry;
    std::int16_t pipe, a, b;
  };
  std::vector<FixedEnds> fixedEnds;
  std::vector<double> endAhead, endBack;
  // By leg, where any is: a pipe of the leg has an end whose loss has no flow exponent in closed
  // form (EndLossFactorFixed does not hold), so that the leg's is unknown, as the costing in full
  // finds it.
  std::vector<char> legSlopeUnknown;
  // By leg, where any has a pipe of kHeldFlowFree: bit 1 such a pipe, bit 2 one of another law
  // (0 for legs without such pipes).
  std::vector<char> legFlowFree;
  std::vector<std::size_t> tableFirst;  // the legs' first entries it was found for
  std::int16_t nonNewtonianCorrect = 0;
  // The junctions at lossy ends whose loss follows their loss model (EndLossByModel), each once
  // (a junction between two pipes ends both), with whether it followed the flow's sign alone
  // (JctLossModelFollowsFlowSign): the entries stand while every one still does as it did.
  std::vector<std::pair<std::int16_t, bool>> modelEnds;

  bool Current(const LegPipeTable& table, const std::vector<std::int16_t>& junctionTypes) {
    if (!worked || pipes != GLOBAL::NumPipes) return false;
    if (heldStamp == PipeCostingValuesStamp() && generation == LegStructureGeneration && legs == NumLegs) return true;
    if (endsStamp != HeldPipeEndsStamp() || tablePipes != table.pipe || types != junctionTypes ||
        nonNewtonianCorrect != COMPDATA::SysProps.NonnewtonianCorrect ||
        ((!legSlopeUnknown.empty() || !legFlowFree.empty()) && tableFirst != table.first) ||
        EndLossFactors().Look() != factorsSeen) {
      return false;
    }
    for (const auto& [j, followsSign] : modelEnds) {
      if (JctLossModelFollowsFlowSign(j) != followsSign) return false;
    }
    FillEndResistances();
    Checked();
    return true;
  }
  // The ends' resistances of the entries with fixed end losses, as the costing in full finds them
  // for a flow of either sign (a fixed factor gives the same for any flow of that sign).
  void FillEndResistances() {
    for (const FixedEnds& f : fixedEnds) {
      float k = 0.0f;
      auto ends = [&f, &k](double q) {
        const double ra = f.a > 0 ? GetJctLossFactor(f.a, f.pipe, q, 0.0, -1, k) : 0.0;
        const double rb = f.b > 0 ? GetJctLossFactor(f.b, f.pipe, q, 0.0, -1, k) : 0.0;
        return ra + rb;
      };
      endAhead[f.entry] = ends(1.0);
      endBack[f.entry] = ends(-1.0);
    }
  }
  void Checked() {
    heldStamp = PipeCostingValuesStamp();
    generation = LegStructureGeneration;
    legs = NumLegs;
  }
};

const LossFreeEnds& HeldLossFreeEnds(const LegPipeTable& table, const std::vector<std::int16_t>& types) {
  static LossFreeEnds ends;
  if (ends.Current(table, types)) return ends;
  auto noLoss = [&](std::int16_t j, std::int16_t p, std::int16_t upstream) {
    if (j < 1) return true;
    if (static_cast<std::size_t>(j) < types.size() && types[static_cast<std::size_t>(j)] == kPump) return true;
    return EndWithoutLoss(j, p, upstream, types);
  };
  ends.entry.assign(table.pipe.size(), 0);
  ends.fixedEnds.clear();
  ends.modelEnds.clear();
  ends.legSlopeUnknown.clear();
  ends.legFlowFree.clear();
  std::vector<char> legLaws(table.first.size(), 0);
  bool anyFlowFree = false;
  bool allHeld = true;
  std::vector<char> other(static_cast<std::size_t>(GLOBAL::NumPipes > 0 ? GLOBAL::NumPipes : 0) + 1, 0);
  std::vector<char> modelEndListed;  // by junction, once a model end is listed
  auto listModelEnd = [&](std::int16_t j) {
    if (modelEndListed.empty()) modelEndListed.assign(types.size(), 0);
    if (modelEndListed[static_cast<std::size_t>(j)]) return;
    modelEndListed[static_cast<std::size_t>(j)] = 1;
    ends.modelEnds.emplace_back(j, JctLossModelFollowsFlowSign(j));
  };
  for (std::size_t e = 0; e < table.pipe.size(); ++e) {
    const std::int16_t p = table.pipe[e] < 0 ? static_cast<std::int16_t>(-table.pipe[e]) : table.pipe[e];
    std::int16_t a = 0;
    std::int16_t b = 0;
    std::int16_t upstream = 0;
    const bool endsHeld = HeldPipeEnds(p, a, b, upstream);
    const bool freeA = endsHeld && noLoss(a, p, upstream);
    const bool freeB = endsHeld && noLoss(b, p, upstream);
    const bool lossFree = freeA && freeB;
    ends.entry[e] = lossFree ? 1 : 0;
    if (!lossFree) other[static_cast<std::size_t>(p)] = 1;
    if (endsHeld && !freeA && EndLossByModel(a, types)) listModelEnd(a);
    if (endsHeld && !freeB && EndLossByModel(b, types)) listModelEnd(b);
    const bool fixed = !lossFree && endsHeld && (freeA || EndLossFollowsFlowSign(a, types)) &&
                       (freeB || EndLossFollowsFlowSign(b, types));
    if (fixed) {
      ends.fixedEnds.push_back({e, p, freeA ? std::int16_t{0} : a, freeB ? std::int16_t{0} : b});
      if (!(freeA || EndLossFactorFixed(a, types)) || !(freeB || EndLossFactorFixed(b, types))) {
        const std::int16_t l = table.legOf[static_cast<std::size_t>(p)];
        ends.legSlopeUnknown.resize(table.first.size(), 0);
        ends.legSlopeUnknown[static_cast<std::size_t>(l < 0 ? -l : l)] = 1;
      }
    }
    const bool flowFree = PipeLegCostFlowFree(p);
    allHeld = allHeld && (lossFree || fixed) && (flowFree || PipeCostedFromHeldValues(p));
    const std::int16_t leg = table.legOf[static_cast<std::size_t>(p)];
    legLaws[static_cast<std::size_t>(leg < 0 ? -leg : leg)] |= flowFree ? 1 : 2;
    anyFlowFree = anyFlowFree || flowFree;
  }
  ends.endAhead.assign(ends.fixedEnds.empty() ? 0 : table.pipe.size(), 0.0);
  ends.endBack.assign(ends.endAhead.size(), 0.0);
  ends.nonNewtonianCorrect = COMPDATA::SysProps.NonnewtonianCorrect;
  ends.tableFirst = table.first;
  ends.FillEndResistances();
  ends.others.clear();
  for (const std::int16_t p : table.costed) {
    if (other[static_cast<std::size_t>(p)]) ends.others.push_back(p);
  }
  if (anyFlowFree) {
    ends.legFlowFree.assign(table.first.size(), 0);
    for (std::size_t l = 0; l < legLaws.size(); ++l) {
      if (legLaws[l] & 1) ends.legFlowFree[l] = legLaws[l];
    }
  }
  ends.allHeld = allHeld;
  ends.endsStamp = HeldPipeEndsStamp();
  ends.pipes = GLOBAL::NumPipes;
  ends.tablePipes = table.pipe;
  ends.types = types;
  ends.factorsSeen = EndLossFactors().Look();
  ends.worked = true;
  ++ends.workings;
  ends.Checked();
  return ends;
}

// The legs of the table as HeldLegs, for a model whose every entry the ends allow (allHeld).
HeldLegs HeldLegsOf(const LegPipeTable& table, const LossFreeEnds& ends, HeldCost* costs,
                    const TransitionLimits& limits) {
  return {table.first.data(),
          table.pipe.data(),
          costs,
          limits,
          NumLegs,
          ends.endAhead.empty() ? nullptr : ends.endAhead.data(),
          ends.endBack.empty() ? nullptr : ends.endBack.data(),
          ends.legSlopeUnknown.empty() ? nullptr : ends.legSlopeUnknown.data(),
          ends.legFlowFree.empty() ? nullptr : ends.legFlowFree.data(),
          HeldPipesMayBeColebrook()};
}

// The legs of CostLegsFromHeldValues costed one by one, where the ends do not let them all be
// costed from the held values alone. Built twice, for every x86-64 processor and for those with
// AVX2 (CostLegsOneByOneAvx2), with the same operations in the same order: both leave the same bits.
template <bool withSlope, bool listed, class FlowOf>
[[gnu::always_inline]] inline void CostLegsOneByOneBody(const LegPipeTable& table,
                                                        const std::vector<std::int16_t>& types,
                                                        const LossFreeEnds& ends,
                                                        std::vector<double>* flowExponents, FlowOf& flowOf,
                                                        const std::vector<std::int16_t>* onlyLegs, HeldCost* costs,
                                                        std::size_t heldCount, const TransitionLimits& limits) {
  const std::int16_t legCount = NumLegs;
  const std::size_t* const first = table.first.data();
  const std::int16_t* const pipes = table.pipe.data();
  const char* const lossFree = ends.entry.data();
  const bool reliefValves = ModelHasReliefValves();
  PipePartLists& lists = PipeParts();
  std::vector<PipeLegPart>& parts = lists.parts;
  if (!ends.others.empty()) {
    parts.resize(static_cast<std::size_t>(GLOBAL::NumPipes > 0 ? GLOBAL::NumPipes : 0) + 1);
    for (const std::int16_t p : ends.others) {
      const std::int16_t l = table.legOf[static_cast<std::size_t>(p)];
      const double fp = (l < 0 ? -1.0 : 1.0) * Leg(static_cast<std::int16_t>(l < 0 ? -l : l))->FlowLeg;
      parts[static_cast<std::size_t>(p)] = PipeResistancePart(p, *PipeAt(p), fp, false, reliefValves, types, withSlope);
    }
  }
  CostingStarts starts;
  // Legs 1..legCount are read from the list itself where it holds them all, as Leg(l) gives them;
  // with onlyLegs, just those legs.
  const std::unique_ptr<CLegObject>* const legObjects = Legs.data();
  const bool listHoldsLegs = Legs.size() > static_cast<std::size_t>(legCount);
  const std::size_t count = listed ? onlyLegs->size() : static_cast<std::size_t>(legCount > 0 ? legCount : 0);
  for (std::size_t n = 0; n < count; ++n) {
    const std::int16_t l = listed ? (*onlyLegs)[n] : static_cast<std::int16_t>(n + 1);
    CLegObject& leg = listHoldsLegs ? *legObjects[l] : *Leg(l);
    const double flow = flowOf(leg, l);
    LegCostingSum sum;
    const std::size_t begin = first[static_cast<std::size_t>(l)];
    const std::size_t end = first[static_cast<std::size_t>(l) + 1];
    if (end == begin + 1 && lossFree[begin] && costs) {
      // A leg of one loss-free pipe with a held record: costed as in the loop below, without it.
      const std::int16_t signedPipe = pipes[begin];
      const std::size_t at = static_cast<std::size_t>(signedPipe < 0 ? -signedPipe : signedPipe);
      if (at < heldCount && CostedByHeldLaw(costs[at].law)) {
        const HeldCosting costing = CostHeldPipe(costs[at], flow, limits, withSlope, nullptr, nullptr, &starts);
        sum.AddHeld(costing.resistance, costing.exponent * costing.resistance);
        sum.Store(leg, l, flowExponents);
        continue;
      }
    }
    for (std::size_t e = begin; e < end; ++e) {
      const std::int16_t signedPipe = pipes[e];
      const std::int16_t p = signedPipe < 0 ? static_cast<std::int16_t>(-signedPipe) : signedPipe;
      const std::size_t at = static_cast<std::size_t>(p);
      if (!lossFree[e]) {
        sum.Add(parts[at]);
        continue;
      }
      const double q = (signedPipe < 0 ? -1.0 : 1.0) * flow;
      if (costs && at < heldCount && CostedByHeldLaw(costs[at].law)) {
        // The slope is read only when it was asked for.
        const HeldCosting costing = CostHeldPipe(costs[at], q, limits, withSlope, nullptr, nullptr, &starts);
        sum.AddHeld(costing.resistance, costing.exponent * costing.resistance);
        continue;
      }
      double own = 0.0;
      double exponent = 0.0;
      if (!costs && HeldPipeResistance(p, q, own, withSlope ? &exponent : nullptr)) {
        sum.AddHeld(own, exponent * own);
        continue;
      }
      sum.Add(PipeResistancePart(p, *PipeAt(p), q, false, reliefValves, types, withSlope));
    }
    sum.Store(leg, l, flowExponents);
  }
}

#if defined(SOLVMOD_COSTING_AVX2)
template <bool withSlope, bool listed, class FlowOf>
[[gnu::noinline]] SOLVMOD_AVX2_COPY void CostLegsOneByOneAvx2(const LegPipeTable& table,
                                                              const std::vector<std::int16_t>& types,
                                                              const LossFreeEnds& ends,
                                                              std::vector<double>* flowExponents, FlowOf& flowOf,
                                                              const std::vector<std::int16_t>* onlyLegs,
                                                              HeldCost* costs, std::size_t heldCount,
                                                              const TransitionLimits& limits) {
  CostLegsOneByOneBody<withSlope, listed>(table, types, ends, flowExponents, flowOf, onlyLegs, costs, heldCount,
                                          limits);
}
#endif

// CalcLegResistances while the pipes' costing values are held: each leg's flow, flowOf(leg, l),
// is read once and its pipes costed in its own order, the pipes with loss-free ends from the held
// values alone; the other pipes are costed first, in list order, as in full. withSlope tells
// whether flowExponents is given, so that each costing loop is made once with the slopes and once
// without them.
// With listed (where the ends do not allow every leg, allHeld), only the legs of onlyLegs are
// costed, and only their exponents written.
template <bool withSlope, bool listed = false, class FlowOf>
void CostLegsFromHeldValues(const LegPipeTable& table, const std::vector<std::int16_t>& types,
                            const LossFreeEnds& ends, std::vector<double>* flowExponents, FlowOf flowOf,
                            const std::vector<std::int16_t>* onlyLegs = nullptr) {
  if (flowExponents && !listed) flowExponents->assign(static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1, 0.0);
  // The loss-free pipes are costed inline from the held values, or one by one where each costing
  // also writes the pipe's slurry outputs.
  std::size_t heldCount = 0;
  TransitionLimits limits;
  HeldCost* const costs = PlainHeldCosts(heldCount, limits);
  const std::int16_t legCount = NumLegs;
  if (!listed && ends.allHeld && costs && Legs.size() > static_cast<std::size_t>(legCount)) {
    // Every pipe of every leg has ends without loss or of fixed loss factors and a held record
    // (1 .. heldCount - 1), and each leg is the sum of its pipes' own resistances and their ends'.
    double* const exponents = withSlope ? flowExponents->data() : nullptr;
    const HeldLegs held = HeldLegsOf(table, ends, costs, limits);
    CostHeldLegs<withSlope>(held, Legs.data(), flowOf,
                            [exponents](CLegObject& leg, std::int16_t l, double r, double e) {
                              leg.RLeg = r;
                              leg.AddedTYPressureInLeg = 0.0;
                              if (withSlope) exponents[l] = e;
                            });
    return;
  }
#if defined(SOLVMOD_COSTING_AVX2)
  if (CostingTakesAvx2()) {
    CostLegsOneByOneAvx2<withSlope, listed>(table, types, ends, flowExponents, flowOf, onlyLegs, costs, heldCount,
                                            limits);
    return;
  }
#endif
  CostLegsOneByOneBody<withSlope, listed>(table, types, ends, flowExponents, flowOf, onlyLegs, costs, heldCount,
                                          limits);
}

// CostLegsFromHeldValues made with the flow slopes when flowExponents is given, else without them.
template <class FlowOf>
void CostLegsFromHeldValuesAsked(const LegPipeTable& table, const std::vector<std::int16_t>& types,
                                 const LossFreeEnds& ends, std::vector<double>* flowExponents, FlowOf flowOf) {
  if (flowExponents) {
    CostLegsFromHeldValues<true>(table, types, ends, flowExponents, flowOf);
  } else {
    CostLegsFromHeldValues<false>(table, types, ends, flowExponents, flowOf);
  }
}

}  // namespace

void CalcLegResistances(bool useStoredPipeResistances, std::vector<double>* flowExponents) {
  if (!useStoredPipeResistances && PipeCostingValuesHeld()) {
    const LegPipeTable& table = LegPipes();
    const std::vector<std::int16_t>& types = JunctionTypes();
    CostLegsFromHeldValuesAsked(table, types, HeldLossFreeEnds(table, types), flowExponents,
                                [](const CLegObject& leg, std::int16_t) { return leg.FlowLeg; });
    return;
  }
  // The pipes are visited in list order, the order their objects lie in memory, and their parts
  // summed leg by leg in the legs' own pipe order afterwards.
  const LegPipeTable& table = LegPipes();
  const std::size_t pipeCount = static_cast<std::size_t>(GLOBAL::NumPipes > 0 ? GLOBAL::NumPipes : 0) + 1;
  PipePartLists& lists = PipeParts();
  std::vector<double>& flowInPipe = lists.flowInPipe;
  std::vector<PipeLegPart>& parts = lists.parts;
  // Only the pipes of a leg are read back, each after it is written.
  flowInPipe.resize(pipeCount);
  parts.resize(pipeCount);
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    const double flow = Leg(l)->FlowLeg;
    const std::size_t end = table.first[static_cast<std::size_t>(l) + 1];
    for (std::size_t e = table.first[static_cast<std::size_t>(l)]; e < end; ++e) {
      const std::int16_t p = table.pipe[e];
      flowInPipe[static_cast<std::size_t>(p < 0 ? -p : p)] = (p < 0 ? -1.0 : 1.0) * flow;
    }
  }
  const bool reliefValves = ModelHasReliefValves();
  const std::vector<std::int16_t>& types = JunctionTypes();
  for (const std::int16_t p : table.costed) {
    const std::size_t at = static_cast<std::size_t>(p);
    parts[at] = PipeResistancePart(p, *PipeAt(p), flowInPipe[at], useStoredPipeResistances, reliefValves, types,
                                   flowExponents != nullptr);
  }
  if (flowExponents) flowExponents->assign(static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1, 0.0);
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    LegCostingSum sum;
    const std::size_t end = table.first[static_cast<std::size_t>(l) + 1];
    for (std::size_t e = table.first[static_cast<std::size_t>(l)]; e < end; ++e) {
      const std::int16_t p = table.pipe[e];
      sum.Add(parts[static_cast<std::size_t>(p < 0 ? -p : p)]);
    }
    sum.Store(*Leg(l), l, flowExponents);
  }
}

bool CalcLegResistancesAtFlows(const std::vector<double>& flows, std::vector<double>* flowExponents) {
  if (!PipeCostingValuesHeld() || flows.size() < static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1) {
    return false;
  }
  const LegPipeTable& table = LegPipes();
  const std::vector<std::int16_t>& types = JunctionTypes();
  const LossFreeEnds& ends = HeldLossFreeEnds(table, types);
  if (!ends.allHeld) return false;
  // Pipes with end losses are costed at the given flows only where the held values are costed
  // inline (else they are costed in full, at the legs' own flows).
  std::size_t heldCount = 0;
  TransitionLimits limits;
  if (!ends.others.empty() && !PlainHeldCosts(heldCount, limits)) return false;
  const double* const flow = flows.data();
  auto flowOf = [flow](const CLegObject& leg, std::int16_t l) {
    return leg.LegType == 0 ? flow[static_cast<std::size_t>(l)] : leg.FlowLeg;
  };
  CostLegsFromHeldValuesAsked(table, types, ends, flowExponents, flowOf);
  return true;
}

namespace {

// The leg build and structure and the lists' sizes as a kept list of the legs was found from: the
// counters never come back to a value once left, so while they stand the legs are the same.
struct LegListsWitness {
  std::uint32_t build = 0;
  std::uint32_t structure = 0;
  std::int16_t legs = -1;
  std::int16_t pipes = -1;
  std::int16_t jcts = -1;
  std::size_t legObjects = 0;

  bool Stands() const {
    return build == LegBuildGeneration && structure == LegStructureGeneration && legs == NumLegs &&
           pipes == GLOBAL::NumPipes && jcts == GLOBAL::NumJcts && legObjects == Legs.size();
  }
  void Take() {
    build = LegBuildGeneration;
    structure = LegStructureGeneration;
    legs = NumLegs;
    pipes = GLOBAL::NumPipes;
    jcts = GLOBAL::NumJcts;
    legObjects = Legs.size();
  }
};

// The legs as LegsSplitForCosting gives them, with what they were found from: the leg build and
// structure, the ends' workings, the lists' sizes, and the reading of the held values with its
// records. A new reading keeps the lists where every plain leg's pipes still have a held law (an
// other leg that now could be plain is still costed in full, which gives it the same).
struct KeptLegSplit {
  bool kept = false;
  std::uint32_t stamp = 0;
  LegListsWitness lists;
  std::uint32_t endsWorked = 0;
  const HeldCost* costs = nullptr;
  std::size_t heldCount = 0;
  // Plain leg k (from 1) is plain[k], its pipes pipe[first[k]] .. pipe[first[k + 1] - 1], its
  // object leg[k].
  std::vector<std::int16_t> plain;
  std::vector<std::size_t> first;
  std::vector<std::int16_t> pipe;
  std::vector<CLegObject*> leg;
  std::vector<std::int16_t> others;
  std::vector<std::int16_t> read;

  bool Stands(const LossFreeEnds& ends, const HeldCost* heldCosts, std::size_t count) {
    if (!kept || !lists.Stands() || endsWorked != ends.workings) return false;
    if (stamp == PipeCostingValuesStamp() && costs == heldCosts && heldCount == count) return true;
    for (const std::int16_t signedPipe : pipe) {
      const std::size_t at = static_cast<std::size_t>(signedPipe < 0 ? -signedPipe : signedPipe);
      if (at >= count || !CostedByHeldLaw(heldCosts[at].law)) return false;
    }
    stamp = PipeCostingValuesStamp();
    costs = heldCosts;
    heldCount = count;
    return true;
  }
  void Find(const LegPipeTable& table, const std::vector<std::int16_t>& types, const LossFreeEnds& ends,
            const HeldCost* heldCosts, std::size_t count) {
    plain.assign(1, 0);
    first.assign(2, 0);
    pipe.clear();
    leg.assign(1, nullptr);
    others.clear();
    const auto branch = [&types](std::int16_t j) {
      return j >= 1 && static_cast<std::size_t>(j) < types.size() && types[static_cast<std::size_t>(j)] == kBranch;
    };
    for (std::int16_t l = 1; l <= NumLegs; ++l) {
      const std::size_t begin = table.first[static_cast<std::size_t>(l)];
      const std::size_t end = table.first[static_cast<std::size_t>(l) + 1];
      bool isPlain = end > begin;
      for (std::size_t e = begin; isPlain && e < end; ++e) {
        const std::int16_t signedPipe = table.pipe[e];
        const std::int16_t p = signedPipe < 0 ? static_cast<std::int16_t>(-signedPipe) : signedPipe;
        std::int16_t a = 0;
        std::int16_t b = 0;
        std::int16_t upstream = 0;
        isPlain = ends.entry[e] && static_cast<std::size_t>(p) < count &&
                  CostedByHeldLaw(heldCosts[static_cast<std::size_t>(p)].law) && HeldPipeEnds(p, a, b, upstream) &&
                  branch(a) && branch(b);
      }
      if (!isPlain) {
        others.push_back(l);
        continue;
      }
      plain.push_back(l);
      pipe.insert(pipe.end(), table.pipe.begin() + static_cast<std::ptrdiff_t>(begin),
                  table.pipe.begin() + static_cast<std::ptrdiff_t>(end));
      first.push_back(pipe.size());
      leg.push_back(Legs[static_cast<std::size_t>(l)].get());
    }
    LegsReadByCostingOf(others, read);
    std::sort(read.begin(), read.end());
    stamp = PipeCostingValuesStamp();
    lists.Take();
    endsWorked = ends.workings;
    costs = heldCosts;
    heldCount = count;
    kept = true;
  }
};
KeptLegSplit keptLegSplit;

}  // namespace

bool LegsSplitForCosting(SplitLegs& split) {
  if (!PipeCostingValuesHeld() || Legs.size() <= static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0)) return false;
  std::size_t heldCount = 0;
  TransitionLimits limits;
  HeldCost* const costs = PlainHeldCosts(heldCount, limits);
  if (!costs) return false;
  const LegPipeTable& table = LegPipes();
  const std::vector<std::int16_t>& types = JunctionTypes();
  const LossFreeEnds& ends = HeldLossFreeEnds(table, types);
  if (ends.allHeld) return false;
  KeptLegSplit& kept = keptLegSplit;
  if (!kept.Stands(ends, costs, heldCount)) kept.Find(table, types, ends, costs, heldCount);
  split.held = HeldLegs{};
  split.held.first = kept.first.data();
  split.held.pipes = kept.pipe.data();
  split.held.costs = costs;
  split.held.limits = limits;
  split.held.colebrook = HeldPipesMayBeColebrook();
  split.held.legCount = static_cast<std::int16_t>(kept.plain.size() - 1);
  split.plain = kept.plain.data();
  split.legObjects = kept.leg.data();
  split.others = &kept.others;
  split.read = &kept.read;
  return true;
}

void CalcResistancesOfLegs(const std::vector<std::int16_t>& legs, std::vector<double>& flowExponents) {
  const LegPipeTable& table = LegPipes();
  const std::vector<std::int16_t>& types = JunctionTypes();
  flowExponents.resize(static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1, 0.0);
  CostLegsFromHeldValues<true, true>(
      table, types, HeldLossFreeEnds(table, types), &flowExponents,
      [](const CLegObject& leg, std::int16_t) { return leg.FlowLeg; }, &legs);
}

namespace {

// The legs as LegsCostedFromHeldValues last gave them, with what they were found from: the
// reading of the held values, the leg build and structure and the lists' sizes. The lists it
// points into (the leg pipe table, the ends' resistances) are made again only when one of those
// changes.
struct KeptHeldLegs {
  bool kept = false;
  std::uint32_t stamp = 0;
  LegListsWitness lists;
  HeldLegs held;

  bool Stands(const HeldCost* costs) const {
    return kept && stamp == PipeCostingValuesStamp() && lists.Stands() && costs == held.costs;
  }
  void Keep(const HeldLegs& legs) {
    held = legs;
    stamp = PipeCostingValuesStamp();
    lists.Take();
    kept = true;
  }
};
KeptHeldLegs keptHeldLegs;

}  // namespace

bool LegsCostedFromHeldValues(HeldLegs& legs) {
  if (!PipeCostingValuesHeld()) return false;
  std::size_t heldCount = 0;
  TransitionLimits limits;
  HeldCost* const costs = PlainHeldCosts(heldCount, limits);
  // Each pressure iteration asks again: while nothing the answer was found from moved, it stands,
  // with the transition limits as the system properties give them now.
  if (costs && keptHeldLegs.Stands(costs)) {
    legs = keptHeldLegs.held;
    legs.limits = limits;
    return true;
  }
  const LegPipeTable& table = LegPipes();
  const LossFreeEnds& ends = HeldLossFreeEnds(table, JunctionTypes());
  if (!ends.allHeld) return false;
  if (!costs || Legs.size() <= static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0)) return false;
  legs = HeldLegsOf(table, ends, costs, limits);
  keptHeldLegs.Keep(legs);
  return true;
}

void CostLegsAtTheirFlows(const std::vector<std::int16_t>& legs, std::vector<double>& resistances) {
  const bool reliefValves = ModelHasReliefValves();
  const std::vector<std::int16_t>& types = JunctionTypes();
  resistances.assign(legs.size(), 0.0);
  for (std::size_t n = 0; n < legs.size(); ++n) {
    const CLegObject* leg = Leg(legs[n]);
    if (!leg) continue;
    double r = 0.0;
    for (std::int16_t i = 1; i <= leg->NumPipes(); ++i) {
      const std::int16_t p = leg->PipeIndex(i);
      const CPipe* pipe = PipeAt(p);
      if (!pipe) continue;
      const double fp = (leg->PipeIndexSigned(i) < 0 ? -1.0 : 1.0) * leg->FlowLeg;
      r += PipeResistancePart(p, *pipe, fp, false, reliefValves, types).r;
    }
    resistances[n] = r;
  }
}

namespace {

// An end's elevation, and the pipe's depth below a tank's surface.
struct HydrostaticLevel {
  double elevation = 0.0, depth = 0.0;
};

// The level of pipe p's end at junction j: a tank's liquid level, else the junction's elevation
// (on its outlet side where a valve or pump sets the flow or pressure).
HydrostaticLevel LevelAtPipeEnd(std::int16_t j, bool upstream, std::int16_t p, double rho) {
  HydrostaticLevel at;
  const CJctCommon* jct = JctAt(j);
  if (!jct) return at;
  const std::int16_t type = jct->JctType;
  if (const CJctReservoir* reservoir = type == kReservoir ? OpenReservoir(j) : nullptr) {
    at.elevation = reservoir->LiquidElevationFt(1);
    const double d = reservoir->PipeDepthFt(0, p);
    at.depth = d < 0.0 ? -d : rho > 0.0 ? d * (reservoir->DensityReservoir - rho) / rho : 0.0;
  } else if (upstream && ((type == kControlValve && IsActiveControlValveType0(j)) ||
                          (type == kPump && IsFlowSetPump(j)))) {
    at.elevation = jct->JctElevation(2);
  } else {
    at.elevation = jct->JctElevation(1);
  }
  return at;
}

// The ends of each entry of the leg pipe table as the hydrostatic pressures read them, upstream
// along the leg first, and for each end whether it is a junction whose level is its own
// elevation whatever its state (no tank, control valve or pump). The pipes' ends and directions and the
// junction types belong to the leg build, so the list is kept per build. Where both ends are
// branches, the fall of their levels from the first to the second is kept too: only the model's
// input moves a branch's elevation, and a run's set-up that keeps the build has found the
// branches' elevations as they were (GatherLegWalkLists), as the walk's.
struct HydrostaticEnds {
  struct Ends {
    std::int16_t up = 0, down = 0;
    bool plainUp = false, plainDown = false;
    bool branches = false;
    bool level = false;  // between branches of one level (a fall of 0), told once per build
    double fall = 0.0;   // between branches: the first level less the second

    bool Level() const { return level; }
  };
  std::uint32_t generation = 0;
  std::int16_t legs = -1, pipes = -1, jcts = -1;
  std::vector<Ends> ends;  // by table entry
  // By leg: every entry of the leg is level, so that its sum is 0 without reading them.
  std::vector<char> levelLeg;

  bool Current() const {
    return generation == LegBuildGeneration && legs == NumLegs && pipes == GLOBAL::NumPipes &&
           jcts == GLOBAL::NumJcts;
  }
  void Build(const LegPipeTable& table) {
    auto plain = [](std::int16_t j) {
      const CJctCommon* jct = JctAt(j);
      return jct && jct->JctType != kReservoir && jct->JctType != kControlValve && jct->JctType != kPump;
    };
    ends.resize(table.pipe.size());
    for (std::size_t e = 0; e < table.pipe.size(); ++e) {
      const std::int16_t signedPipe = table.pipe[e];
      const CPipe& pipe = PipeRef(signedPipe < 0 ? static_cast<std::int16_t>(-signedPipe) : signedPipe);
      std::int16_t up = pipe.UpstreamJctIndex;
      std::int16_t down = pipe.DownstreamJctIndex;
      if (signedPipe < 0 || up <= 0) std::swap(up, down);
      const bool plainUp = plain(up);
      const bool plainDown = plain(down);
      ends[e] = {up, down, plainUp, plainDown, false, false, 0.0};
      const CJctCommon* a = JctAt(up);
      const CJctCommon* b = JctAt(down);
      if (a && b && a->JctType == kBranch && b->JctType == kBranch) {
        HydrostaticLevel first, second;
        first.elevation = a->JctElevation(1);
        second.elevation = b->JctElevation(1);
        ends[e].branches = true;
        ends[e].fall = first.elevation + first.depth - second.elevation - second.depth;
        ends[e].level = ends[e].fall == 0.0;
      }
    }
    levelLeg.assign(table.first.size(), 0);
    for (std::size_t l = 1; l + 1 < table.first.size(); ++l) {
      bool level = true;
      for (std::size_t e = table.first[l]; level && e < table.first[l + 1]; ++e) level = ends[e].level;
      levelLeg[l] = level ? 1 : 0;
    }
    generation = LegBuildGeneration;
    legs = NumLegs;
    pipes = GLOBAL::NumPipes;
    jcts = GLOBAL::NumJcts;
  }
};

HydrostaticEnds& KeptHydrostaticEnds() {
  static HydrostaticEnds kept;
  return kept;
}

}  // namespace

void CalcLegHydrostaticPressures() {
  // With constant properties every pipe has the system's viscosity model: it is looked at once.
  const SysPropsData& sys = COMPDATA::SysProps;
  const bool systemModel = sys.PropertyVariation == 0;
  const std::int16_t systemCode = sys.ViscosityModel ? sys.ViscosityModel->ViscosityModel() : std::int16_t{0};
  // Whether every pipe's fluid weighs as its density (HydrostaticDensity), told once.
  const bool densityWeighs = systemModel && systemCode != kSettlingSlurryModel;
  // Each leg's pipes that exist, in the leg's own order, from the table kept per leg build.
  const LegPipeTable& table = LegPipes();
  HydrostaticEnds& kept = KeptHydrostaticEnds();
  if (!kept.Current()) kept.Build(table);
  const HydrostaticEnds::Ends* const ends = kept.ends.data();
  const char* const levelLeg = kept.levelLeg.data();
  const std::size_t entries = table.pipe.size();
  // The lists and counts the loop reads, taken once: the calls of its rarer steps would have them
  // read again at every leg.
  const std::size_t* const first = table.first.data();
  const std::int16_t* const tablePipes = table.pipe.data();
  const std::unique_ptr<CLegObject>* const legs = Legs.data();
  const std::int16_t legCount = NumLegs;
  const double gravity = Gravity;
  // A small model's records stay in the cache: its loop asks for nothing ahead (FetchesAhead).
  const auto sumLegs = [&](auto fetch) {
    constexpr bool kFetch = decltype(fetch)::value;
    for (std::int16_t l = 1; l <= legCount; ++l) {
      if (kFetch && l + kRecordsAhead <= legCount) FetchLineToWrite(&legs[static_cast<std::size_t>(l + kRecordsAhead)]->LegDP_Hydro);
      CLegObject& leg = *legs[static_cast<std::size_t>(l)];
      double sum = 0.0;
      // A leg of level entries alone keeps the sum of 0 (its entries add nothing, below).
      const std::size_t end = levelLeg[l] ? first[static_cast<std::size_t>(l)] : first[static_cast<std::size_t>(l) + 1];
      for (std::size_t e = first[static_cast<std::size_t>(l)]; e < end; ++e) {
        // The density and the end elevations of the entry a few ahead, their list slots further.
        if (const std::size_t ahead = e + kSlotsAhead; kFetch && ahead < entries && !ends[ahead].Level()) {
          FetchPipeSlot(tablePipes[ahead]);
          if (!ends[ahead].branches) {
            FetchJctSlot(ends[ahead].up);
            FetchJctSlot(ends[ahead].down);
          }
        }
        if (const std::size_t ahead = e + kRecordsAhead; kFetch && ahead < entries && !ends[ahead].Level()) {
          if (const CPipe* pipe = FetchedPipe(tablePipes[ahead])) FetchLine(pipe->PlaceOfRho());
          if (!ends[ahead].branches) {
            FetchJctElevation(ends[ahead].up);
            FetchJctElevation(ends[ahead].down);
          }
        }
        const HydrostaticEnds::Ends& at = ends[e];
        // A level pipe between branches adds nothing to the sum, whatever its fluid weighs: its
        // record is not read.
        if (at.Level()) continue;
        const std::int16_t signedPipe = tablePipes[e];
        const std::int16_t p = signedPipe < 0 ? static_cast<std::int16_t>(-signedPipe) : signedPipe;
        const CPipe* pipe = &PipeRef(p);
        const double rho = pipe->rho();
        double f = at.fall;
        if (!at.branches) {
          // A plain end's level is its elevation (LevelAtPipeEnd's last case), read without the call.
          const HydrostaticLevel a =
              at.plainUp ? HydrostaticLevel{JctRef(at.up).JctElevation(1)} : LevelAtPipeEnd(at.up, true, p, rho);
          const HydrostaticLevel b =
              at.plainDown ? HydrostaticLevel{JctRef(at.down).JctElevation(1)} : LevelAtPipeEnd(at.down, false, p, rho);
          f = a.elevation + a.depth - b.elevation - b.depth;
        }
        sum += f * (densityWeighs ? rho : HydrostaticDensity(systemModel ? systemCode : GetPipeViscosityModel(p), *pipe));
      }
      leg.LegDP_Hydro = sum * gravity * kHeadFactor;
    }
  };
  if (FetchesAhead(NumLegs)) {
    sumLegs(std::true_type{});
  } else {
    sumLegs(std::false_type{});
  }
}

bool IsFlowSetJct(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct) return false;
  if (jct->JctType == kAssignedFlow || jct->JctType == kDeadEnd || jct->SystemCurveIsFixedFlow) return true;
  // Each remaining kind of junction sets its flow in its own way; the others never do.
  switch (jct->JctType) {
    case kPump: return IsFlowSetPump(jctIndex);
    case kReservoir: return IsSystemCurveEndJct(jctIndex);
    case kControlValve: return IsActiveControlValveType2(jctIndex);
    case kSpray: return jct->NumOpenLegsAtJct() == 1 && !IsJctFreeForSolver(jctIndex);
    case kReliefValve: {
      // A closed relief valve of type 2 also ends a system curve.
      const std::int16_t type = GetReliefValveType(jctIndex);
      return (type == 1 || type == 2) && jct->GetJctState() == 1;
    }
    default: return false;
  }
}

namespace {

// IsPressureKnownAtLegEnd for a junction jct of one of the kinds that can know its pressure.
[[gnu::noinline]] bool PressureKnownAtLegEnd(std::int16_t legIndex, std::int16_t jctIndex, const CJctCommon* jct) {
  const CLegObject* leg = Leg(legIndex);
  auto pipeInLeg = [&](std::int16_t pipeIndex) {
    const CPipe* pipe = PipeAt(pipeIndex);
    return pipe && pipe->PipeInWhichLeg == legIndex && jct->ModelStatus == 0 && leg && leg->LegType != 4;
  };
  switch (jct->JctType) {
    case kReservoir: return IsPressureSetJct(jctIndex);
    case kValve:
    case kOrifice:
    case kReliefValve: return IsExitJunction(jctIndex) && jct->GetJctState() == 0;
    case kControlValve:
      if (legIndex <= 0 || jct->GetJctState() != 0) return false;
      if (IsActiveControlValveType0(jctIndex)) return pipeInLeg(jct->PipeIndex(2));
      if (IsActiveControlValveType1(jctIndex)) return pipeInLeg(jct->PipeIndex(1));
      return false;
    case kSpray: return IsJctFreeForSolver(jctIndex) && jct->ModelStatus == 0;
    case kPump:
      // A submerged pump stands in its surroundings' pressure.
      if (const CJctPump* pump = jct->TypedSlot<CJctPump>(kPump); pump && pump->SubmergedPump != 0) {
        return jct->SpecialConditionSolver == 0;
      }
      if (legIndex <= 0) return false;
      if (IsDischargePressureControlPump(jctIndex)) return pipeInLeg(jct->PipeIndex(2));
      if (IsSuctionPressureControlPump(jctIndex)) return pipeInLeg(jct->PipeIndex(1));
      return false;
    case kAssignedPressure: return true;
    default: return false;
  }
}

}  // namespace

bool IsPressureKnownAtLegEnd(std::int16_t legIndex, std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct || jct->SystemCurveIsFixedFlow) return false;
  // The other kinds never know it: most ends the walks ask about, branches above all, are
  // answered here without the full test.
  constexpr std::uint32_t kKnowingKinds = JunctionTypeBit(kReservoir) | JunctionTypeBit(kValve) |
                                          JunctionTypeBit(kOrifice) | JunctionTypeBit(kReliefValve) |
                                          JunctionTypeBit(kControlValve) | JunctionTypeBit(kSpray) |
                                          JunctionTypeBit(kPump) | JunctionTypeBit(kAssignedPressure);
  if ((JunctionTypeBit(jct->JctType) & kKnowingKinds) == 0) return false;
  return PressureKnownAtLegEnd(legIndex, jctIndex, jct);
}

namespace {

// The pipes of leg l take its flow, negated where they run against it. Apart from the pass over
// every leg, which then keeps its values in registers that need no saving. The leg's pipes that
// exist are read from the leg pipe table, in the leg's order with their signs, and its flow once:
// no pipe's flow is the leg's.
[[gnu::noinline]] void SetPipeFlowsOfLeg(std::int16_t l) {
  const CLegObject* leg = Leg(l);
  if (!leg) return;
  const LegPipeTable& table = LegPipes();
  const double flow = leg->FlowLeg;
  const std::size_t end = table.first[static_cast<std::size_t>(l) + 1];
  for (std::size_t e = table.first[static_cast<std::size_t>(l)]; e < end; ++e) {
    const std::int16_t signedPipe = table.pipe[e];
    PipeRef(Magnitude(signedPipe)).OutputFlowPipe = (signedPipe < 0 ? -1.0 : 1.0) * flow;
  }
}

}  // namespace

void SetPipeFlowsFromLegs(std::int16_t legIndex) {
  if (legIndex == 0) {
    // The pipes are written in list order, the order their records lie in memory, each taking
    // its leg's flow, negated where it runs against the leg, straight from the leg's record.
    const LegPipeTable& table = LegPipes();
    // The table holds only pipes that exist, each in a leg of 1..NumLegs.
    const std::unique_ptr<CLegObject>* const legs = Legs.data();
    for (const LegPipeTable::PipeOfLeg& entry : table.costedLegs) {
      const double flow = legs[static_cast<std::size_t>(entry.leg)]->FlowLeg;
      PipeRef(entry.pipe).OutputFlowPipe = entry.against ? -flow : flow;
    }
    return;
  }
  SetPipeFlowsOfLeg(legIndex);
}

void SetPipeFlowsOfLegsAtJunctions(const std::vector<std::int16_t>& jcts) {
  const std::vector<std::int16_t>& legOf = LegPipes().legOf;
  // The pipes of a junction inside a leg, and of junctions one after another along it, are of one
  // leg: its pipes, which take its flow alone, are written once for them all.
  std::int16_t written = 0;
  for (const std::int16_t j : jcts) {
    const CJctCommon* jct = JctAt(j);
    if (!jct) continue;
    for (std::int16_t i = 1; i <= jct->NumberOfPipes(); ++i) {
      const std::int16_t p = jct->PipeIndex(i);
      // A pipe in no leg: the pass over all legs leaves it too.
      if (p < 1 || static_cast<std::size_t>(p) >= legOf.size() || legOf[static_cast<std::size_t>(p)] == 0) continue;
      const std::int16_t l = Magnitude(legOf[static_cast<std::size_t>(p)]);
      if (l == written) continue;
      SetPipeFlowsFromLegs(l);
      written = l;
    }
  }
}

namespace {

// The empty list JunctionsOfTypes gives for types the model holds none of.
const std::vector<std::int16_t> noJunctionsOfTypes;

// The lists JunctionsOfTypes found, from the leg build's type list (JunctionTypes) of the
// generation and junction count they were found for, and given up with it. At namespace scope:
// every pass asks for them, and a local static's guard would be tested at each.
struct JunctionsByType {
  struct Found {
    std::uint32_t mask = 0;
    std::vector<std::int16_t> jcts;
  };
  std::uint32_t generation = 0;
  std::size_t junctions = 0;
  std::deque<Found> found;  // by mask asked for; its entries stay in place as it grows
  // The lists found so far, by mask, side by side for the look-up each pass makes.
  std::vector<std::pair<std::uint32_t, const std::vector<std::int16_t>*>> byMask;
};
JunctionsByType junctionsByType;

// The list of a mask not found since the leg build's type list was last taken.
[[gnu::noinline]] const std::vector<std::int16_t>& FindJunctionsOfTypes(std::uint32_t typeMask) {
  JunctionsByType& lists = junctionsByType;
  const std::vector<std::int16_t>& types = JunctionTypes();
  if (lists.junctions != types.size() || lists.generation != LegBuildGeneration) {
    lists.found.clear();
    lists.byMask.clear();
    lists.junctions = types.size();
    lists.generation = LegBuildGeneration;
  }
  for (const JunctionsByType::Found& f : lists.found) {
    if (f.mask == typeMask) return f.jcts;
  }
  JunctionsByType::Found& f = lists.found.emplace_back();
  f.mask = typeMask;
  for (std::size_t j = 1; j < types.size(); ++j) {
    if ((JunctionTypeBit(types[j]) & typeMask) != 0) f.jcts.push_back(static_cast<std::int16_t>(j));
  }
  lists.byMask.emplace_back(typeMask, &f.jcts);
  return f.jcts;
}

}  // namespace

const std::vector<std::int16_t>& JunctionsOfTypes(std::uint32_t typeMask) {
  // Types the model holds none of give no junction: the types present stand while the legs'
  // build and the junction count do, as the lists below do.
  if (PresentTypes.junctions == GLOBAL::NumJcts && PresentTypes.generation == LegBuildGeneration &&
      (PresentTypes.mask & typeMask) == 0) {
    return noJunctionsOfTypes;
  }
  // The type list is the leg build's (JunctionTypes): while the build and the junction count are
  // those the lists were found for, they stand without asking for it.
  const JunctionsByType& lists = junctionsByType;
  const std::size_t count = static_cast<std::size_t>(GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : 0) + 1;
  if (lists.junctions == count && lists.generation == LegBuildGeneration) {
    for (const auto& [mask, jcts] : lists.byMask) {
      if (mask == typeMask) return *jcts;
    }
  }
  return FindJunctionsOfTypes(typeMask);
}

void LegsReadByCostingOf(const std::vector<std::int16_t>& legs, std::vector<std::int16_t>& read) {
  // The legs read follow from the legs' pipes and the pipes at their ends alone: the last answer
  // stands for the same legs asked while the legs' build and the model's lists stand (a pass asks
  // it in every pressure iteration).
  struct LastAnswer {
    std::uint32_t generation = 0;
    std::int16_t legCount = -1, pipes = -1, jcts = -1;
    std::vector<std::int16_t> asked;
    std::vector<std::int16_t> read;
  };
  static LastAnswer last;
  if (LegBuildGeneration != 0 && last.generation == LegBuildGeneration && last.legCount == NumLegs && last.pipes == GLOBAL::NumPipes &&
      last.jcts == GLOBAL::NumJcts && last.asked == legs) {
    read = last.read;
    return;
  }
  last.generation = 0;
  read.clear();
  static std::vector<char> listed;  // by leg; all clear between calls
  listed.resize(static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1, 0);
  auto add = [&](std::int16_t signedLeg) {
    const std::int16_t l = Magnitude(signedLeg);
    if (l < 1 || l > NumLegs || listed[static_cast<std::size_t>(l)]) return;
    listed[static_cast<std::size_t>(l)] = 1;
    read.push_back(l);
  };
  for (const std::int16_t l : legs) {
    const CLegObject* leg = Leg(l);
    if (!leg) continue;
    add(l);
    for (int i = 1; i <= leg->NumPipes(); ++i) {
      const CPipe* pipe = PipeAt(leg->PipeIndex(static_cast<std::int16_t>(i)));
      if (!pipe) continue;
      for (const std::int16_t j : {pipe->UpstreamJctIndex, pipe->DownstreamJctIndex}) {
        const CJctCommon* jct = JctAt(j);
        if (!jct) continue;
        for (int n = 1; n <= jct->NumberOfPipes(); ++n) {
          if (const CPipe* other = PipeAt(jct->PipeIndex(static_cast<std::int16_t>(n)))) add(other->PipeInWhichLeg);
        }
        for (int n = 1; n <= jct->NumLegsAtJct(); ++n) add(jct->LegsAtJct(static_cast<std::int16_t>(n)));
      }
    }
  }
  for (const std::int16_t l : read) listed[static_cast<std::size_t>(l)] = 0;
  last.asked = legs;
  last.read = read;
  last.legCount = NumLegs;
  last.pipes = GLOBAL::NumPipes;
  last.jcts = GLOBAL::NumJcts;
  last.generation = LegBuildGeneration;
}

double GetPumpControlRise(std::int16_t jctIndex, std::int16_t legIndex) {
  const CLegObject* leg = Leg(legIndex);
  if (!WalkPumpOf(jctIndex) || !leg) return 0.0;
  return WalkControlPressure(jctIndex, 2) - JctPressure(leg->GetOtherJctIndex(jctIndex)) -
         leg->RLeg * leg->FlowLeg * leg->FlowLeg + leg->dPAddLeg();
}

void ClearLegPumpPressures(std::int16_t legIndex) {
  const std::int16_t first = legIndex == -1 ? std::int16_t{1} : std::max<std::int16_t>(legIndex, 1);
  const std::int16_t last = legIndex == -1 ? NumLegs : std::min(legIndex, NumLegs);
  for (std::int16_t l = first; l <= last; ++l) {
    CLegObject& leg = *Legs[static_cast<std::size_t>(l)];
    leg.ClearPumpPressures();
  }
}

float SumPipeElevationPressures(std::int16_t legIndex, std::int16_t fromPipe, std::int16_t toPipe) {
  const CLegObject* leg = Leg(legIndex);
  if (!leg || fromPipe == toPipe || leg->NumPipes() < 1) return 0.0f;
  const std::int16_t n = leg->NumPipes();
  std::int16_t from = n;
  std::int16_t to = n;
  for (std::int16_t i = 1; i <= n; ++i) {
    if (leg->PipeIndexSigned(i) == fromPipe) from = i;
    if (leg->PipeIndexSigned(i) == toPipe) to = i;
  }
  double sum = 0.0;
  std::int16_t lastAdded = 0;
  for (std::int16_t i = from; i <= to; ++i) {
    sum += GetPipeElevationPressureChange(leg->PipeIndex(i));
    lastAdded = leg->PipeIndex(i);
  }
  // A pipe that ends in a tank below its surface also carries the tank's head at its connection.
  if (const CPipe* pipe = PipeAt(lastAdded)) {
    if (const CJctReservoir* reservoir = OpenReservoir(pipe->DownstreamJctIndex)) {
      sum += reservoir->HydroPressAtPipe(JctAt(pipe->DownstreamJctIndex)->PipeConnectedAt(pipe->Number()));
    }
  }
  return static_cast<float>(sum);
}

namespace {

// The pressure a submerged pump's surroundings give its junction: a pressure, or a head of
// liquid above the junction over the atmosphere.
double WalkSubmergedPumpPressure(const CJctCommon& jct, const CJctPump& pump, std::int16_t pipeIndex) {
  if (pump.SubmergedPumpPressureType != 0) {
    return Units::ConvertPressure(pump.SubmergedPumpPressure, pump.SubmergedPumpPressureUnits, "psia");
  }
  (void)jct;
  const double head = static_cast<double>(pump.SubmergedPumpPressure) * Units::LengthToFeetFactor(pump.SubmergedPumpPressureUnits);
  return head * HeadToPressureFactor(pipeIndex, Gravity, true) + AtmPressure;
}

// The pressure-sustaining valve, flow control valve or set-flow pump whose pipe 2 opens or
// closes the leg: the pressure on that side is not the leg's to give.
// Each question goes only to the kind of junction (type, the junction's) it can be true of.
bool WalkTargetHoldsItsOutlet(const CLegObject& leg, std::int16_t jctIndex, std::int16_t type) {
  const bool holds = type == kControlValve ? IsActiveControlValveType1(jctIndex) || IsActiveControlValveType2(jctIndex)
                                           : type == kPump && IsFlowSetPump(jctIndex);
  return holds && WalkPipeEndsLeg(leg, jctIndex, 2);
}

bool WalkRegulatesDownstream(std::int16_t jctIndex, std::int16_t type) {
  return type == kControlValve ? IsActiveControlValveType0(jctIndex)
                               : type == kPump && IsDischargePressureControlPump(jctIndex);
}

bool WalkRegulatesUpstream(std::int16_t jctIndex, std::int16_t type) {
  switch (type) {
    case kControlValve: return IsActiveControlValveType1(jctIndex);
    case kReliefValve: return GetReliefValveType(jctIndex) == 1;
    case kPump: return IsSuctionPressureControlPump(jctIndex);
    default: return false;
  }
}

float WalkPrSet(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  const auto* valve = jct ? jct->TypedSlot<CJctControlValve>(kControlValve) : nullptr;
  return valve ? valve->PrSet : 0.0f;
}

// What the walk reads of a pipe's ends, gathered in pipe-list order once per leg build (a run's
// set-up keeps it only where the legs built again kept their generation, whose make-up holds the
// branches' elevations; a new numbering of the junction equations leaves it standing): the walk
// goes leg by leg, in an order that jumps about the pipe and junction records. Only a branch's
// elevations are kept, as only the model's input moves them, and the legs are built again
// before every run; a tank's pipe elevations follow its level and are read in the walk.
struct WalkEnd {
  float z = 0.0f;      // the branch's elevation where the pipe joins it
  float slotZ = 0.0f;  // the branch's own elevation at the pipe's slot
  bool branch = false;
};
struct WalkPipe {
  std::int16_t up = 0, down = 0;
  WalkEnd upEnd, downEnd;
};
// A leg's end junctions, which stand while the leg does, whether every pipe of the leg lies
// between two branches (WalkBetweenBranches walks it), and whether it has one pipe only.
struct WalkLegEnds {
  std::int16_t first = 0, last = 0;
  bool betweenBranches = false;
  bool onePipe = false;
};
// Whether both loss factors of each end of a pipe are 0 (EndWithoutLoss for an end the walk's list
// already knows to be a branch's), by pipe list index: bit 1 the upstream end's, bit 2 the
// downstream end's. The walk asks it at both ends of every pipe it passes; nothing in the walk
// writes the factors, so the bits are worked out again only when the factors' count
// (EndLossFactors) moved since they were worked out.
struct BranchEndLosses {
  std::uint32_t factorsSeen = 0;
  std::vector<std::uint8_t> free;  // NumPipes + 1 entries at least

  void Refresh() {
    EndLossFactorLists& lists = EndLossFactors();
    const std::uint32_t factors = lists.Look();
    std::size_t n = static_cast<std::size_t>(GLOBAL::NumPipes > 0 ? GLOBAL::NumPipes : 0) + 1;
    if (factors == factorsSeen && free.size() >= n) return;
    for (int i = 0; i < 4; ++i) n = std::max(n, lists.Seen(i).size());
    auto zero = [&lists](int i, std::size_t at) {
      const std::vector<float>& f = lists.Seen(i);
      return at >= f.size() || f[at] == 0.0f;
    };
    free.assign(n, 0);
    for (std::size_t at = 0; at < n; ++at) {
      free[at] = static_cast<std::uint8_t>((zero(0, at) && zero(1, at) ? 1 : 0) | (zero(2, at) && zero(3, at) ? 2 : 0));
    }
    factorsSeen = factors;
  }

  // For a pipe p of the list, at its upstream end or its downstream end.
  [[gnu::always_inline]] bool WithoutLoss(std::int16_t p, bool upstreamEnd) const {
    return WithoutLoss(free[static_cast<std::size_t>(p)], upstreamEnd);
  }
  // The same from a pipe's bits read once, for a walk that asks at both its ends.
  [[gnu::always_inline]] static bool WithoutLoss(std::uint8_t bits, bool upstreamEnd) {
    return (bits & (upstreamEnd ? 1 : 2)) != 0;
  }
};

struct WalkLists {
  std::uint32_t generation = 0;
  std::int16_t pipes = -1;
  std::int16_t jcts = -1;
  std::int16_t legs = -1;
  std::vector<WalkPipe> pipe;      // by pipe list index; the pipes of the legs only
  std::vector<WalkLegEnds> leg;    // by leg index
  // By pipe list index: the leg whose only pipe it is (0 for a pipe of a longer leg or of none),
  // as the leg pipe table's leg of the pipe and that leg's ends tell.
  std::vector<std::int16_t> onlyPipeOf;
  std::vector<std::int16_t> toOutflow;  // the legs whose last junction is an outflow, in leg order
  std::vector<std::int16_t> known;  // the known-flow legs waiting for an end pressure (working list)
  BranchEndLosses losses;  // kept from walk to walk, whatever the legs' build

  bool Current() const {
    return generation == LegBuildGeneration && pipes == GLOBAL::NumPipes && jcts == GLOBAL::NumJcts &&
           legs == NumLegs;
  }
};

WalkLists& Walk() {
  static WalkLists lists;
  return lists;
}

// Junction j's own elevation at pipe p's slot: the pipe's slot matters only where the junction has
// a second elevation.
float ElevationAtPipeSlot(const CJctCommon& jct, std::int16_t j, std::int16_t p) {
  return jct.SecondElevationUsed ? jct.JctElevation(GetPipeSlotAtJct(j, p) == 2 ? 2 : 1) : jct.JctElevation(1);
}

WalkEnd GatherWalkEnd(std::int16_t j, std::int16_t p, const CPipe& pipe, const std::vector<std::int16_t>& types) {
  WalkEnd end;
  if (j < 1 || static_cast<std::size_t>(j) >= types.size() || types[static_cast<std::size_t>(j)] != kBranch) return end;
  const CJctCommon* jct = JctAt(j);
  if (!jct) return end;
  end.branch = true;
  end.z = pipe.JctEndElevationFeet(*jct, j);
  end.slotZ = ElevationAtPipeSlot(*jct, j, p);
  return end;
}

// True when each pipe of the leg, from its first junction to its last, joins two different
// branches and has its ends in the list.
bool LegLiesBetweenBranches(const CLegObject& leg, const std::vector<WalkPipe>& pipes, WalkLegEnds ends) {
  if (leg.NumPipes() < 1) return false;
  std::int16_t cj = ends.first;
  for (std::int16_t i = 1; i <= leg.NumPipes(); ++i) {
    const std::int16_t p = leg.PipeIndex(i);
    if (!PipeAt(p) || static_cast<std::size_t>(p) >= pipes.size()) return false;
    const WalkPipe& w = pipes[static_cast<std::size_t>(p)];
    if (!w.upEnd.branch || !w.downEnd.branch || w.up == w.down || (w.up != cj && w.down != cj)) return false;
    cj = w.up == cj ? w.down : w.up;
  }
  return cj == ends.last;
}

// The type of junction j from the walk's type list (0 outside it).
std::int16_t WalkType(const std::vector<std::int16_t>& types, std::int16_t j) {
  return j >= 1 && static_cast<std::size_t>(j) < types.size() ? types[static_cast<std::size_t>(j)] : std::int16_t{0};
}

// The walk's lists gathered afresh, out of line: every walk asks whether they stand, and a walk
// whose lists stand then takes no frame of the gathering.
[[gnu::noinline]] WalkLists& GatherWalkPipes(WalkLists& walk, const std::vector<std::int16_t>& costed,
                                             const std::vector<std::int16_t>& types) {
  walk.pipe.assign(static_cast<std::size_t>(GLOBAL::NumPipes > 0 ? GLOBAL::NumPipes : 0) + 1, WalkPipe{});
  for (const std::int16_t p : costed) {
    const CPipe& pipe = *PipeAt(p);
    WalkPipe& w = walk.pipe[static_cast<std::size_t>(p)];
    w.up = pipe.UpstreamJctIndex;
    w.down = pipe.DownstreamJctIndex;
    w.upEnd = GatherWalkEnd(w.up, p, pipe, types);
    w.downEnd = GatherWalkEnd(w.down, p, pipe, types);
  }
  walk.leg.assign(static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1, WalkLegEnds{});
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    const CLegObject* leg = Leg(l);
    if (!leg) continue;
    WalkLegEnds& ends = walk.leg[static_cast<std::size_t>(l)];
    ends.first = leg->FirstJctIndex();
    ends.last = leg->LastJctIndex();
    ends.betweenBranches = LegLiesBetweenBranches(*leg, walk.pipe, ends);
    ends.onePipe = leg->NumPipes() == 1;
  }
  const std::vector<std::int16_t>& legOf = LegPipes().legOf;
  walk.onlyPipeOf.assign(legOf.size(), 0);
  for (const std::int16_t p : costed) {
    const std::int16_t l = Magnitude(legOf[static_cast<std::size_t>(p)]);
    if (walk.leg[static_cast<std::size_t>(l)].onePipe) walk.onlyPipeOf[static_cast<std::size_t>(p)] = l;
  }
  walk.toOutflow.clear();
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    if (WalkType(types, walk.leg[static_cast<std::size_t>(l)].last) == kAssignedFlow) walk.toOutflow.push_back(l);
  }
  walk.generation = LegBuildGeneration;
  walk.pipes = GLOBAL::NumPipes;
  walk.jcts = GLOBAL::NumJcts;
  walk.legs = NumLegs;
  return walk;
}

[[gnu::always_inline]] inline WalkLists& WalkPipes(const std::vector<std::int16_t>& costed,
                                                   const std::vector<std::int16_t>& types) {
  WalkLists& walk = Walk();
  return walk.Current() ? walk : GatherWalkPipes(walk, costed, types);
}

// HeadToPressureFactor(p, Gravity, true) for a pipe the walk holds, without the call (gravity:
// Gravity as a walk read it).
[[gnu::always_inline]] inline double WalkHeadFactor(const CPipe& pipe, double gravity = Gravity) {
  return HeadToPressureFactorOf(pipe.rho(), gravity);
}

// The walk along a leg that lies between branches (LegLiesBetweenBranches), from its junction cj
// in the direction of its flow: each step takes the branches' loss and elevation terms as the full
// walk in CalcPressuresThroughLegs does, without its tests for the other kinds of junction. The
// leg's n pipes are read from its entries in the leg build's pipe table (signed, in leg order),
// which hold every pipe of such a leg: of the leg's record only its flow is read. kOnePipe, where
// the leg is known to have one pipe (n is 1), makes the walk of that pipe alone. gravity is
// Gravity, which no step sets, read once by the caller.
template <bool kOnePipe = false>
[[gnu::always_inline]] inline void WalkBetweenBranches(const CLegObject& leg, const std::int16_t* legPipes,
                                                      std::int16_t legPipeCount, const WalkPipe* walkPipes,
                                                      const BranchEndLosses& losses, std::int16_t cj,
                                                      bool setPipeResistances, bool stopBeforeEndJct, bool oneLeg,
                                                      float& endDrop, double gravity) {
  const std::int16_t n = kOnePipe ? std::int16_t{1} : legPipeCount;
  const double legFlow = leg.FlowLeg;
  const bool forward = legFlow >= 0.0;
  for (std::int16_t step = 1; step <= n; ++step) {
    const std::int16_t p = Magnitude(legPipes[forward ? step - 1 : n - step]);
    CPipe& pipe = PipeRef(p);
    const WalkPipe& w = walkPipes[static_cast<std::size_t>(p)];
    const bool lastPipe = step == n;
    // The step from the pipe's upstream end or from its downstream end, made for each apart: the
    // ends' places in the records are then fixed.
    const auto stepFrom = [&](auto upstream) __attribute__((always_inline)) {
      constexpr bool fromUp = decltype(upstream)::value;
      const std::int16_t oj = fromUp ? w.down : w.up;
      constexpr std::int16_t eC = fromUp ? 1 : 2;
      constexpr std::int16_t eO = 3 - eC;
      const WalkEnd& cEnd = fromUp ? w.upEnd : w.downEnd;
      const WalkEnd& oEnd = fromUp ? w.downEnd : w.upEnd;
      const double zpC = cEnd.z;
      const double zpO = oEnd.z;
      const double h = WalkHeadFactor(pipe, gravity);
      const double fp = pipe.OutputFlowPipe;
      float k = 0.0f;
      const std::uint8_t freeEnds = losses.free[static_cast<std::size_t>(p)];
      const double drop =
          (BranchEndLosses::WithoutLoss(freeEnds, fromUp) ? 0.0 : GetJctLossFactor(cj, p, fp, 0.0, -1, k)) * fp * fp;
      const double dropElevation = h * (zpC - cEnd.slotZ);
      const double inlet = JctRef(cj).OutputPressureStag - drop - dropElevation;
      pipe.SetOutputPressureStag(eC, inlet);
      const double gain =
          (BranchEndLosses::WithoutLoss(freeEnds, !fromUp) ? 0.0 : GetJctLossFactor(oj, p, fp, 0.0, -1, k)) * fp * fp;
      const double gainElevation = h * (oEnd.slotZ - zpO);
      CJctCommon& other = JctRef(oj);
      if (!lastPipe || stopBeforeEndJct) {
        const double outlet = inlet - h * (zpO - zpC) - (fp != 0.0 ? pipe.OutputRPipe * fp * fp : 0.0);
        pipe.SetOutputPressureStag(eO, outlet);
        if (!lastPipe) other.OutputPressureStag = outlet - gain - gainElevation;
        if (lastPipe && oneLeg) endDrop = static_cast<float>(std::max(0.0, outlet - JctPressure(oj)));
      } else {
        // The last pipe closes on the end branch's pressure.
        const double outlet = other.OutputPressureStag + gain + gainElevation;
        pipe.SetOutputPressureStag(eO, outlet);
        if (setPipeResistances && legFlow != 0.0 && fp != 0.0) [[likely]] {
          pipe.OutputRPipe = std::fabs((inlet - outlet + h * (zpC - zpO)) / (fp * fp));
        }
      }
      cj = oj;
    };
    if (w.up == cj) {
      stepFrom(std::true_type{});
    } else {
      stepFrom(std::false_type{});
    }
  }
}

// What the walk of CalcPressuresThroughLegs at leg l asks for of the legs ahead of it up to last:
// the pipe list's slots and the gathered ends of the pipes of the leg twice as far ahead, and the
// records the walk reads and writes of the leg a few ahead, of its pipes and of their ends'
// junctions. walkPipes holds the gathered ends of the pipes below known; tableFirst and tablePipes
// are the leg pipe table's lists, as the walk holds them.
[[gnu::always_inline]] inline void FetchWalkAhead(std::int16_t l, std::int16_t last, const std::size_t* tableFirst,
                                                  const std::int16_t* tablePipes,
                                                  const std::unique_ptr<CLegObject>* legObjects,
                                                  const WalkLegEnds* legEnds, const WalkPipe* walkPipes,
                                                  std::size_t known) {
  if (l + kSlotsAhead <= last) {
    const std::size_t ahead = static_cast<std::size_t>(l + kSlotsAhead);
    const std::size_t end = tableFirst[ahead + 1];
    for (std::size_t e = tableFirst[ahead]; e < end; ++e) {
      const std::int16_t p = tablePipes[e] < 0 ? static_cast<std::int16_t>(-tablePipes[e]) : tablePipes[e];
      FetchPipeSlot(p);
      if (static_cast<std::size_t>(p) < known) FetchLine(walkPipes + p);
    }
  }
  if (l + kRecordsAhead <= last) {
    const std::size_t ahead = static_cast<std::size_t>(l + kRecordsAhead);
    // A leg between branches is read for its type and flow alone, at the start of its record.
    const CLegObject* aheadLeg = legObjects[ahead].get();
    if (legEnds[ahead].betweenBranches) {
      FetchLine(aheadLeg);
    } else {
      FetchRecord(aheadLeg);
    }
    const std::size_t end = tableFirst[ahead + 1];
    for (std::size_t e = tableFirst[ahead]; e < end; ++e) {
      // FetchedPipe takes the signed entry: its magnitude is then found once for both.
      const CPipe* pipe = FetchedPipe(tablePipes[e]);
      const std::int16_t p = tablePipes[e] < 0 ? static_cast<std::int16_t>(-tablePipes[e]) : tablePipes[e];
      if (!pipe) continue;
      // Its flow, resistance, density and end pressures lie on the record's first line (CPipe).
      FetchLineToWrite(pipe->PlaceOfEndPressures());
      if (static_cast<std::size_t>(p) < known) {
        FetchJctPressure(walkPipes[p].up);
        FetchJctPressure(walkPipes[p].down);
      }
    }
  }
}

// What the walk along the legs between branches (WalkLegsBetweenBranches) reads besides each leg:
// the lists kept per leg build and CalcPressuresThroughLegs's own arguments.
struct BranchWalk {
  const LegPipeTable& table;
  const std::unique_ptr<CLegObject>* legObjects;
  const WalkLegEnds* legEnds;
  const WalkPipe* walkPipes;
  std::size_t knownPipes;  // the gathered ends' count
  const BranchEndLosses& losses;
  bool setPipeResistances, stopBeforeEndJct, oneLeg;
  float& endDrop;
};

// The walk of CalcPressuresThroughLegs along leg l, which lies between branches, and along the
// legs after it up to last that do too, closed ones passed over: a grid's legs, one after
// another, are walked in this loop of its own, out of the full walk's register load. With
// kFetchAhead, each leg after l asks for the records of the legs ahead as the full walk does (it
// has done so for l). Gives the last leg it took.
template <bool kFetchAhead>
[[gnu::noinline]] std::int16_t WalkLegsBetweenBranches(std::int16_t l, std::int16_t last, const BranchWalk& walk) {
  const std::size_t* const tableFirst = walk.table.first.data();
  const std::int16_t* const tablePipes = walk.table.pipe.data();
  const std::unique_ptr<CLegObject>* const legObjects = walk.legObjects;
  const WalkLegEnds* const legEnds = walk.legEnds;
  const WalkPipe* const walkPipes = walk.walkPipes;
  const BranchEndLosses& losses = walk.losses;
  const bool setPipeResistances = walk.setPipeResistances;
  const bool stopBeforeEndJct = walk.stopBeforeEndJct;
  const bool oneLeg = walk.oneLeg;
  float& endDrop = walk.endDrop;
  const double gravity = Gravity;
  for (;; ++l) {
    const CLegObject& leg = *legObjects[static_cast<std::size_t>(l)];
    if (leg.LegType != 4) {
      const WalkLegEnds ends = legEnds[static_cast<std::size_t>(l)];
      // Such a leg has a pipe at least, each one in the table.
      const std::size_t from = tableFirst[static_cast<std::size_t>(l)];
      const auto n = static_cast<std::int16_t>(tableFirst[static_cast<std::size_t>(l) + 1] - from);
      const std::int16_t start = leg.FlowLeg >= 0.0 ? ends.first : ends.last;
      if (n == 1) {
        WalkBetweenBranches<true>(leg, tablePipes + from, n, walkPipes, losses, start, setPipeResistances,
                                  stopBeforeEndJct, oneLeg, endDrop, gravity);
      } else {
        WalkBetweenBranches(leg, tablePipes + from, n, walkPipes, losses, start, setPipeResistances, stopBeforeEndJct,
                            oneLeg, endDrop, gravity);
      }
    }
    if (l >= last || !legEnds[static_cast<std::size_t>(l) + 1].betweenBranches) return l;
    if (kFetchAhead) {
      FetchWalkAhead(static_cast<std::int16_t>(l + 1), last, tableFirst, tablePipes, legObjects, legEnds, walkPipes,
                     walk.knownPipes);
    }
  }
}

// The resistances of the pipes of legs first..last (of every leg where allLegs) from their costing,
// before the walk of CalcPressuresThroughLegs along them. With kFetchAhead, the leg of a pipe a
// few ahead is asked for; a small model's pipes are not each tested for it.
template <bool kFetchAhead>
[[gnu::always_inline]] inline void CostPipesBeforeWalk(const LegPipeTable& table, std::int16_t first,
                                                       std::int16_t last, bool allLegs, bool stopBeforeEndJct,
                                                       const std::int16_t* onlyPipeOf,
                                                       const std::unique_ptr<CLegObject>* legObjects) {
  const SysPropsData& sys = COMPDATA::SysProps;
  const bool slurryOutputs = SlurryFrictionOutputsKept();
  const bool systemNewtonian = !sys.ViscosityModel || sys.ViscosityModel->ViscosityModel() == 0;
  const bool variableProperties = sys.PropertyVariation == 1;
  // Every leg's pipes are costed in list order, the order the pipe records lie in memory; one
  // leg's in its own order. Each pipe's costing stands alone, so the order does not matter.
  std::vector<std::int16_t> oneLeg;
  if (!allLegs) {
    for (std::size_t e = table.first[static_cast<std::size_t>(first)]; e < table.first[static_cast<std::size_t>(last) + 1]; ++e) {
      oneLeg.push_back(static_cast<std::int16_t>(table.pipe[e] < 0 ? -table.pipe[e] : table.pipe[e]));
    }
  }
  // The only pipe of an open leg with flow takes its resistance from its end pressures in the
  // walk that follows, which reads nothing of its costing here: a costing from the held values, which
  // leaves nothing else behind without slurry outputs, is skipped. Such a pipe is passed over
  // before its record is read, as it is whatever its flow.
  const bool walkMaySet = !slurryOutputs && !stopBeforeEndJct;
  std::size_t heldCount = 0;
  TransitionLimits limits;
  const HeldCost* const held = walkMaySet ? PlainHeldCosts(heldCount, limits) : nullptr;
  const std::int16_t* const legOf = table.legOf.data();
  auto walkSetsResistance = [&](std::int16_t index) {
    const std::int16_t l = onlyPipeOf[static_cast<std::size_t>(index)];
    if (l == 0) return false;
    const CLegObject& leg = *legObjects[static_cast<std::size_t>(l)];
    if (leg.LegType == 4 || leg.FlowLeg == 0.0) return false;
    return held ? static_cast<std::size_t>(index) < heldCount && CostedByHeldLaw(held[static_cast<std::size_t>(index)].law)
                : PipeCostedFromHeldValues(index);
  };
  const std::vector<std::int16_t>& costedList = allLegs ? table.costed : oneLeg;
  const std::int16_t* const costed = costedList.data();
  const std::size_t costedCount = costedList.size();
  // Made once for each answer of walkMaySet, the same for every pipe.
  const auto costPipes = [&](auto maySet) __attribute__((always_inline)) {
    constexpr bool kMaySet = decltype(maySet)::value;
    // Counted by a place in the list and its end, which stay in registers across the costings.
    const std::int16_t* const costedEnd = costed + costedCount;
    for (const std::int16_t* at = costed; at != costedEnd; ++at) {
      const std::int16_t index = *at;
      // The leg of the pipe a few ahead, whose type and flow the test reads.
      if (kFetchAhead && kMaySet && costedEnd - at > kRecordsAhead) {
        FetchLine(legObjects[static_cast<std::size_t>(Magnitude(legOf[static_cast<std::size_t>(at[kRecordsAhead])]))].get());
      }
      if (kMaySet && walkSetsResistance(index)) continue;
      CPipe* pipe = &PipeRef(index);
      if (pipe->OutputFlowPipe != 0.0) {
        pipe->OutputRPipe = CalcPipeResistance(index, pipe->OutputFlowPipe);
        // A slurry model's Newtonian pipes report their friction head per length as the
        // carrier's gradient; settling-slurry pipes have it from their own calculation.
        if (slurryOutputs && (systemNewtonian || (variableProperties && GetPipeViscosityModel(index) == 0)) &&
            pipe->LengthTotalFeet() > 0.0) {
          const double flow = pipe->OutputFlowPipe;
          pipe->EditSlurry().SLROutput_if = static_cast<float>(pipe->OutputRPipe * flow * flow *
                                                              PressureToHeadFactor(index, Gravity) /
                                                              pipe->LengthTotalFeet());
        }
      }
    }
  };
  if (walkMaySet) {
    costPipes(std::true_type{});
  } else {
    costPipes(std::false_type{});
  }
}

}  // namespace

void ReleaseLegResistanceLists() {
  PipeParts() = PipePartLists{};
  Walk() = WalkLists{};
  KeptFlowFreeParts() = FlowFreeParts{};
}

void GatherLegWalkLists(bool legsRebuilt) {
  if (!legsRebuilt) Walk().pipes = -1;  // gathered afresh whatever stands
  WalkPipes(LegPipes().costed, JunctionTypes());
  HydrostaticEnds& hydrostatic = KeptHydrostaticEnds();
  if (!legsRebuilt || !hydrostatic.Current()) hydrostatic.Build(LegPipes());
}

void CalcPressuresThroughLegs(std::int16_t legIndex, bool setPipeResistances, bool keepStatuses,
                              bool stopBeforeEndJct, float& endDrop) {
  endDrop = 0.0f;
  const std::int16_t first = legIndex == 0 ? std::int16_t{1} : legIndex;
  const std::int16_t last = legIndex == 0 ? NumLegs : legIndex;
  if (first < 1 || last > NumLegs) return;
  const bool allLegs = first == 1 && last == NumLegs;
  std::vector<std::int16_t> savedStatus;
  if (keepStatuses) {
    savedStatus.assign(static_cast<std::size_t>(GLOBAL::NumJcts) + 1, 0);
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) savedStatus[static_cast<std::size_t>(j)] = JctAt(j)->SolutionStatus;
  }

  // Pressures at the ends of the legs whose flow is known, spreading from known pressures. Only
  // the open known-flow legs of the range take part: they are gathered as they are marked.
  const std::vector<std::int16_t>& types = JunctionTypes();
  // The leg pipe table, taken once: nothing below builds the legs again.
  const LegPipeTable& table = LegPipes();
  WalkLists& walk = WalkPipes(table.costed, types);
  std::vector<std::int16_t>& knownFlowLegs = walk.known;
  knownFlowLegs.clear();
  const bool fetchAhead = FetchesAhead(NumLegs);
  // Whether any leg is closed, for the closed legs' pressures at the end (nothing below changes a
  // leg's type).
  bool anyClosed = false;
  // Read once: the list of known-flow legs grows in the loop, and its calls would have them read
  // again at every leg.
  const std::unique_ptr<CLegObject>* const legObjects = Legs.data();
  const std::int16_t legCount = NumLegs;
  // A small model's records stay in the cache: its loop asks for nothing ahead (FetchesAhead).
  const auto markLegs = [&](auto fetch) __attribute__((always_inline)) {
    for (std::int16_t l = 1; l <= legCount; ++l) {
      if (decltype(fetch)::value && l + kRecordsAhead <= legCount) {
        FetchLineToWrite(legObjects[static_cast<std::size_t>(l + kRecordsAhead)].get());
      }
      CLegObject& leg = *legObjects[static_cast<std::size_t>(l)];
      leg.LegDoneStatus = leg.LegType == 0 ? 1 : 0;
      anyClosed = anyClosed || leg.LegType == 4 || leg.LegType == 5;
      if (l >= first && l <= last && leg.LegType != 0 && leg.LegType != 4) knownFlowLegs.push_back(l);
    }
  };
  if (fetchAhead) {
    markLegs(std::true_type{});
  } else {
    markLegs(std::false_type{});
  }
  auto otherLegDone = [](std::int16_t jctIndex, std::int16_t legIdx) {
    const CJctCommon* jct = JctAt(jctIndex);
    if (!jct) return false;
    for (std::int16_t i = 1; i <= jct->NumLegsAtJct(); ++i) {
      const std::int16_t other = jct->LegsAtJct(i);
      if (other != legIdx && other >= 1 && other <= NumLegs && Leg(other)->LegDoneStatus != 0) return true;
    }
    return false;
  };
  constexpr std::uint32_t kRegulatingKinds =
      JunctionTypeBit(kControlValve) | JunctionTypeBit(kPump) | JunctionTypeBit(kReliefValve);
  for (bool processed = true; processed;) {
    processed = false;
    for (const std::int16_t l : knownFlowLegs) {
      CLegObject& leg = *Leg(l);
      if (leg.LegDoneStatus != 0) continue;
      const int orientations = (leg.LegType == 3 || leg.LegType == 1) ? 1 : 2;
      for (int o = 0; o < orientations && leg.LegDoneStatus == 0; ++o) {
        std::int16_t target = o == 0 ? leg.FirstJctIndex() : leg.LastJctIndex();
        std::int16_t source = o == 0 ? leg.LastJctIndex() : leg.FirstJctIndex();
        if (leg.LegType == 3 && IsFlowSetJct(source)) std::swap(target, source);
        if (leg.LegType == 1 && (IsControlledPump(source, true) || IsActiveControlValveType0(source) ||
                                 IsActiveControlValveType1(source))) {
          std::swap(target, source);
        }
        CJctCommon* const targetJct = JctAt(target);
        const CJctCommon* const sourceJct = JctAt(source);
        if (!targetJct || !sourceJct) continue;
        if (!IsPressureKnownAtLegEnd(l, source) && !otherLegDone(source, l)) continue;
        // Only control valves, pumps and relief valves regulate or hold a side, the tests below.
        const std::int16_t sourceType = sourceJct->JctType;
        const std::int16_t targetType = targetJct->JctType;
        const bool sourceRegulates = (JunctionTypeBit(sourceType) & kRegulatingKinds) != 0;
        const bool targetRegulates = (JunctionTypeBit(targetType) & kRegulatingKinds) != 0;
        // A valve or pump that holds a pressure or a flow does so on its own side only.
        if (targetRegulates && WalkTargetHoldsItsOutlet(leg, target, targetType)) continue;
        if (sourceRegulates && source == leg.LastJctIndex() && WalkRegulatesDownstream(source, sourceType)) continue;
        if (sourceRegulates && source == leg.FirstJctIndex() && WalkRegulatesUpstream(source, sourceType)) continue;
        if (!IsPressureKnownAtLegEnd(l, target)) {
          const double flow = leg.FlowLeg;
          const double s = target == leg.LastJctIndex() ? 1.0 : -1.0;
          const double added = leg.PumpDPArray + leg.JetPumpDPArray + leg.AddedTYPressureInLeg;
          double p = JctPressure(source);
          if (flow == 0.0) {
            p += s * leg.dPAddLeg();
          } else if (sourceType == kControlValve && IsActiveControlValveType0(source) && sourceJct->GetJctState() == 0) {
            p = WalkPrSet(source) + leg.dPAddLeg() - leg.RLeg * flow * flow;
          } else if (sourceType == kPump && IsDischargePressureControlPump(source)) {
            p = WalkControlPressure(source, 2) - leg.RLeg * flow * flow + leg.dPAddLeg();
          } else if (targetType == kPump && IsSuctionPressureControlPump(target)) {
            p = WalkControlPressure(target, 2);
          } else if ((flow > 0.0) == (target == leg.FirstJctIndex())) {  // the flow leaves the target
            p += s * leg.LegDP_Hydro + leg.RLeg * flow * flow - added;
          } else {
            p += s * leg.LegDP_Hydro - leg.RLeg * flow * flow + added;
          }
          targetJct->OutputPressureStag = p;
        }
        targetJct->SolutionStatus = 0;
        leg.LegDoneStatus = 1;
        processed = true;
      }
    }
  }

  if (setPipeResistances) {
    if (fetchAhead) {
      CostPipesBeforeWalk<true>(table, first, last, allLegs, stopBeforeEndJct, walk.onlyPipeOf.data(), legObjects);
    } else {
      CostPipesBeforeWalk<false>(table, first, last, allLegs, stopBeforeEndJct, walk.onlyPipeOf.data(), legObjects);
    }
  }

  // The walk along each open leg in the direction of its flow, with the pipes' ends, the branches'
  // elevations and the junctions' types from the lists kept per leg build.
  // The gathered ends and their count, read once: no call of the walk gathers them again, and
  // its stores and calls would have them read again at every pipe.
  const WalkPipe* const walkPipes = walk.pipe.data();
  const std::size_t walkPipeCount = walk.pipe.size();
  const WalkLegEnds* const legEnds = walk.leg.data();
  BranchEndLosses& losses = walk.losses;
  losses.Refresh();
  for (std::int16_t l = first; l <= last; ++l) {
    if (fetchAhead) {
      FetchWalkAhead(l, last, table.first.data(), table.pipe.data(), legObjects, legEnds, walkPipes, walkPipeCount);
    }
    const CLegObject& leg = *legObjects[static_cast<std::size_t>(l)];
    if (leg.LegType == 4) continue;
    const bool forward = leg.FlowLeg >= 0.0;
    const WalkLegEnds ends = legEnds[static_cast<std::size_t>(l)];
    if (ends.betweenBranches) {
      const BranchWalk inputs{table, legObjects, legEnds, walkPipes, walkPipeCount, losses, setPipeResistances,
                              stopBeforeEndJct, legIndex != 0, endDrop};
      l = fetchAhead ? WalkLegsBetweenBranches<true>(l, last, inputs) : WalkLegsBetweenBranches<false>(l, last, inputs);
      continue;
    }
    if (leg.NumPipes() < 1) continue;
    std::int16_t cj = forward ? ends.first : ends.last;
    const std::int16_t walkStart = cj;
    CJctCommon* const firstJct = JctAt(ends.first);
    CJctCommon* const lastJct = JctAt(ends.last);
    const double pFirst = firstJct ? firstJct->OutputPressureStag : 0.0;
    const double pEnd = lastJct ? lastJct->OutputPressureStag : 0.0;
    double pStart = forward ? pFirst : pEnd;
    const double pLegEnd = forward ? pEnd : pFirst;
    const double legFlow = leg.FlowLeg;
    const double legR = leg.RLeg;
    const double legAdded = leg.dPAddLeg();
    const std::int16_t n = leg.NumPipes();
    // The junction the walk stands on (at cj): each step's is the one the step before led to.
    CJctCommon* cJct = forward ? firstJct : lastJct;
    for (std::int16_t step = 1; step <= n; ++step) {
      const std::int16_t pos = forward ? step : static_cast<std::int16_t>(n - step + 1);
      const std::int16_t p = leg.PipeIndex(pos);
      CPipe* pipe = PipeAt(p);
      if (!pipe) break;
      // The pipe's ends and elevations from the gathered list where the walk stands on one of them.
      const WalkPipe* w = static_cast<std::size_t>(p) < walkPipeCount ? walkPipes + p : nullptr;
      if (w && w->up != cj && w->down != cj) w = nullptr;
      const std::int16_t up = w ? w->up : pipe->UpstreamJctIndex;
      const std::int16_t down = w ? w->down : pipe->DownstreamJctIndex;
      const std::int16_t oj = up == cj ? down : up;
      const std::int16_t eC = up != cj && down == cj ? 2 : 1;
      const std::int16_t eO = static_cast<std::int16_t>(3 - eC);
      // A branch at either end: its elevations from the gathered list, its loss and elevation
      // terms without the other junction kinds' tests.
      const WalkEnd* cEnd = w ? (up == cj ? &w->upEnd : &w->downEnd) : nullptr;
      const WalkEnd* oEnd = w ? (oj == up ? &w->upEnd : &w->downEnd) : nullptr;
      const bool cBranch = cEnd && cEnd->branch;
      const bool oBranch = oEnd && oEnd->branch;
      CJctCommon* const oJct = JctAt(oj);
      const double zpC = cBranch ? cEnd->z : cJct ? cJct->PipeElevationFeet(pipe->Number()) : 0.0;
      const double zpO = oBranch ? oEnd->z : oJct ? oJct->PipeElevationFeet(pipe->Number()) : zpC;
      const double h = WalkHeadFactor(*pipe);
      const double fp = pipe->OutputFlowPipe;
      const bool lastPipe = step == n;
      float k = 0.0f;
      // The loss factor of the pipe's end at a branch, a tank or a junction of known pressure j:
      // GetJctLossFactor reads it from the pipe-end factors, so where both of that end are 0 it
      // is 0 without the call.
      auto listedEndLoss = [&](std::int16_t j) {
        return losses.WithoutLoss(p, pipe->UpstreamJctIndex == j) ? 0.0 : GetJctLossFactor(j, p, fp, 0.0, -1, k);
      };

      // The rise of a pump the walk stands on.
      double rise = 0.0;
      if (const CJctPump* pump = cBranch ? nullptr : WalkPumpOf(cJct)) {
        if (pump->IsControlDischargePressurePump() && pump->IsPumpControlling()) {
          if (pump->SubmergedPump != 0) {
            if (CJctCommon* start = JctAt(walkStart)) start->OutputPressureStag = WalkSubmergedPumpPressure(*start, *pump, p);
            pStart = JctPressure(walkStart);
          }
          rise = WalkControlPressure(cj, pump->SubmergedPump != 0 ? 1 : 2) - JctPressure(cj);
        } else if (pump->IsControlSuctionPressurePump() && pump->IsPumpControlling()) {
          const CPipe* discharge = PipeAt(cJct->PipeIndex(2));
          rise = (discharge ? discharge->OutputPressureStag(1) : 0.0) - WalkControlPressure(cj, 1);
        } else if (!pump->IsFixedFlowPump() && !pump->IsControlFlowPump()) {
          rise = GetPumpHeadRise(cj, fp, false, false, -1.0f, false);
        } else {
          rise = -(pStart - pLegEnd + legAdded - legR * legFlow * legFlow - GetJctElevationChangePressure(walkStart));
        }
      }

      // The drop across the junction the walk stands on, and its elevation term.
      const double pC = cJct ? cJct->OutputPressureStag : 0.0;
      // The junction's elevation term, read only where a step below takes it: tanks, set
      // pressures, branches and sprays have terms of their own.
      const std::int16_t cType = cJct ? cJct->JctType : std::int16_t{0};
      const bool ownElevationTerm = cJct && !cBranch && cType != kReservoir && cType != kAssignedPressure &&
                                    cType != kBranch && cType != kSpray;
      // A junction without a second elevation has no such term (GetJctElevationChangePressure).
      const double eCj =
          ownElevationTerm && cJct->SecondElevationUsed ? GetJctElevationChangePressure(cj) : 0.0;
      double drop = 0.0;
      double dropElevation = eCj;
      if (cBranch) {
        drop = (losses.WithoutLoss(p, up == cj) ? 0.0 : GetJctLossFactor(cj, p, fp, 0.0, -1, k)) * fp * fp;
        dropElevation = h * (zpC - cEnd->slotZ);
      } else if (!cJct) {
        dropElevation = 0.0;
      } else if (cType == kControlValve && IsActiveControlValveType2(cj)) {
        // Only a control valve is an active one of a type: the other junctions are not asked.
        drop = pC - pEnd + legAdded - legR * legFlow * legFlow;
      } else if (cType == kControlValve && IsActiveControlValveType0(cj) && legFlow >= 0.0) {
        drop = legFlow > 0.0 ? pC - WalkPrSet(cj) - eCj : pC - pEnd;
      } else if (cType == kControlValve && IsActiveControlValveType1(cj) && legFlow >= 0.0) {
        drop = legFlow > 0.0 ? GetControlValveRise(cj, l) : pC - pEnd;
      } else if (cType == kPump && IsSuctionPressureControlPump(cj) && legFlow >= 0.0) {
        drop = legFlow > 0.0 ? GetPumpControlRise(cj, l) : pC - pEnd;
      } else if (cJct->JctType == kPump && cJct->GetJctState() == 1) {
        // A stopped pump passes the leg's pressure on to its discharge side by statics alone.
        const CPipe* discharge = PipeAt(cJct->PipeIndex(2));
        drop = discharge && discharge->DownstreamJctIndex == oj
                   ? pC - pEnd - SumPipeElevationPressures(l, cJct->PipeIndexSigned(2), leg.PipeIndexSigned(n))
                   : 0.0;
      } else if (cJct->JctType == kReservoir) {
        drop = listedEndLoss(cj) * fp * fp;
        const CJctReservoir* reservoir = cJct->TypedSlot<CJctReservoir>(kReservoir);
        dropElevation = reservoir ? -reservoir->HydroPressAtPipe(cJct->PipeConnectedAt(pipe->Number())) : 0.0;
      } else if (cJct->JctType == kAssignedPressure || cJct->JctType == kBranch || cJct->JctType == kSpray) {
        drop = (cJct->JctType == kSpray ? GetJctLossFactor(cj, p, fp, 0.0, -1, k) : listedEndLoss(cj)) * fp * fp;
        dropElevation = h * (zpC - ElevationAtPipeSlot(*cJct, cj, p));
      } else if (cJct->JctType == kJetPump) {
        drop = -CalcJetPumpPressureRise(cj);
      } else if (legFlow == 0.0) {
        drop = -rise;
        dropElevation = eC == 1 ? eCj : -eCj;
      } else {
        // Only a relief valve has a valve type (GetReliefValveType): no other junction is asked.
        const double reliefDrop =
            cType == kReliefValve && GetReliefValveType(cj) >= 1 ? GetReliefValveDeltaP(cj, 0.0, false) : 0.0;
        // A pump gives no loss at its pipes' ends (GetJctLossFactor's factor is 0): it is not asked.
        drop = (stopBeforeEndJct ? 0.0 : (cType == kPump ? 0.0 : GetJctLossFactor(cj, p, fp, reliefDrop, -1, k)) * fp * fp) -
               rise;
        dropElevation = eC == 1 ? eCj : 0.0;
      }
      const double inlet = (cJct ? cJct->OutputPressureStag : 0.0) - drop - dropElevation;
      pipe->SetOutputPressureStag(eC, inlet);

      // The loss at the junction the pipe leads to and its elevation term.
      double gain = 0.0;
      double gainElevation = 0.0;
      if (oBranch) {
        gain = (losses.WithoutLoss(p, up == oj) ? 0.0 : GetJctLossFactor(oj, p, fp, 0.0, -1, k)) * fp * fp;
        gainElevation = h * (oEnd->slotZ - zpO);
      } else if (oJct) {
        if (oJct->JctType == kAssignedPressure || oJct->JctType == kBranch || oJct->JctType == kSpray) {
          gain = (oJct->JctType == kSpray ? GetJctLossFactor(oj, p, fp, 0.0, -1, k) : listedEndLoss(oj)) * fp * fp;
          gainElevation = h * (ElevationAtPipeSlot(*oJct, oj, p) - zpO);
        } else if (oJct->JctType == kReservoir) {
          gain = listedEndLoss(oj) * fp * fp;
          const CJctReservoir* reservoir = oJct->TypedSlot<CJctReservoir>(kReservoir);
          gainElevation = reservoir ? reservoir->HydroPressAtPipe(oJct->PipeConnectedAt(pipe->Number())) : 0.0;
        } else {
          const double reliefDrop =
              oJct->JctType == kReliefValve && GetReliefValveType(oj) >= 1 && !IsOpenVariableCvReliefValve(oj)
                  ? GetReliefValveDeltaP(oj, 0.0, true)
                  : 0.0;
          gain = (oJct->JctType == kPump ? 0.0 : GetJctLossFactor(oj, p, fp, reliefDrop, -1, k)) * fp * fp;
          gainElevation = eO == 1 && fp < 0.0 ? -GetJctElevationChangePressure(oj) : 0.0;
        }
      }
      if (!lastPipe || stopBeforeEndJct) {
        const double outlet = inlet - h * (zpO - zpC) - (fp != 0.0 ? pipe->OutputRPipe * fp * fp : 0.0);
        pipe->SetOutputPressureStag(eO, outlet);
        if (!lastPipe && oJct) oJct->OutputPressureStag = outlet - gain - gainElevation;
        if (lastPipe && legIndex != 0) endDrop = static_cast<float>(std::max(0.0, outlet - JctPressure(oj)));
      } else {
        // The last pipe closes on the end junction's pressure; a control valve met against the
        // flow is reached from the walk's start.
        const bool intoValve = oJct && oJct->JctType == kControlValve && legFlow < 0.0;
        pipe->SetOutputPressureStag(eO, intoValve ? pStart - legR * legFlow * legFlow - legAdded
                                                  : (oJct ? oJct->OutputPressureStag : 0.0) + gain + gainElevation);
        if (setPipeResistances && legFlow != 0.0 && fp != 0.0) {
          pipe->OutputRPipe = std::fabs((pipe->OutputPressureStag(eC) - pipe->OutputPressureStag(eO) + h * (zpC - zpO)) /
                                        (fp * fp));
        }
      }
      cj = oj;
      cJct = oJct;
    }
  }

  // An outflow junction at a leg's end leaves at the temperature the leg brings it: the legs that
  // end at one are listed per leg build.
  const bool outflows = ModelHasJunctionType(kAssignedFlow);
  for (const std::int16_t l : walk.toOutflow) {
    if (!outflows || l > last) break;
    if (l < first) continue;
    const std::int16_t endIndex = legEnds[static_cast<std::size_t>(l)].last;
    const CLegObject& leg = *Leg(l);
    CJctCommon* end = JctAt(endIndex);
    if (!end || end->JctType != kAssignedFlow || leg.NumPipes() < 1) continue;
    const auto* known = end->TypedSlot<CJctFlowKnown>(kAssignedFlow);
    const CPipe* lastPipe = PipeAt(leg.PipeIndex(leg.NumPipes()));
    if (known && known->Position() == 1 && lastPipe) end->OutputTemperatureStag = lastPipe->OutputPipeTemperature(2);
  }

  if (anyClosed) CalcClosedLegPressures();
  if (keepStatuses) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) JctAt(j)->SolutionStatus = savedStatus[static_cast<std::size_t>(j)];
  }
}

}  // namespace SOLVMOD
