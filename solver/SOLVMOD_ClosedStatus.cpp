// Closed status: which pipes and junctions a closure cuts off, with the objects that close them,
// and the classification of every leg by how its flow is determined.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/SOLVMOD_JctTypeValues.h"

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"

#include <algorithm>

namespace SOLVMOD {

namespace {





std::string JctToken(const CJctCommon& jct) { return "J" + std::to_string(jct.Number()); }

// The closed-by text of the leg's first pipe.
std::string LegText(const CLegObject& leg) {
  const CPipe* pipe = PipeAt(leg.PipeIndex(1));
  return pipe ? pipe->PipeClosedBy : std::string();
}


bool IsPressureBoundaryWithPipes(const CJctCommon& jct) {
  return (jct.JctType == kReservoir || jct.JctType == kAssignedPressure) && jct.NumberOfPipes() > 1 &&
         !jct.SystemCurveIsFixedFlow;
}

// Open branch pipes of the junction that belong to another leg than the one given.
std::int16_t OpenPipesOfOtherLegs(std::int16_t jctIndex, std::int16_t legIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  std::int16_t count = 0;
  for (std::int16_t k = 1; jct && k <= jct->NumberOfPipes(); ++k) {
    const CPipe* pipe = PipeAt(BranchPipe(*jct, k, false));
    if (pipe && pipe->ModelStatus == 0 && Magnitude(pipe->PipeInWhichLeg) != legIndex) ++count;
  }
  return count;
}

// Splits a closed-by text into its tokens: each begins at a "J" or "P" after the first character.
std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens;
  std::size_t start = 0;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == 'J' || text[i] == 'P' || text[i] == 'j' || text[i] == 'p') {
      if (i > start) tokens.push_back(text.substr(start, i - start));
      start = i;
    }
  }
  return tokens;
}

// Closes a junction k with status s: its legs, or the leg it lies in, or the junction alone.
void CloseJunction(CJctCommon& jct, std::int16_t status) {
  if (jct.NumLegsAtJct() > 0) {
    for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
      const std::int16_t legIndex = jct.LegsAtJct(i);
      if (const CLegObject* leg = Leg(legIndex)) CloseLeg(legIndex, LegText(*leg) + JctToken(jct));
    }
    jct.ModelStatus = status;
  } else if (const CLegObject* leg = Leg(jct.JctInWhichLeg)) {
    CloseLeg(jct.JctInWhichLeg, LegText(*leg) + JctToken(jct));
    jct.ModelStatus = status;
  } else {
    jct.ModelStatus = status;
    jct.JctClosedBy = JctToken(jct);
  }
}

}  // namespace

std::int16_t GetClosedStatusCode(const std::string& closedBy) {
  if (closedBy.empty()) return 0;
  const std::string upper = CommonStrings::ToUpper(closedBy);
  return upper.find_first_of("JP", 1) != std::string::npos ? 4 : 3;
}

void DetermineConnectivity(bool includeClosed, bool showMessage) {
  if (showMessage) AddProgressMessage("Determining connectivity...");
  SetupSolverLegObjects(includeClosed);
}

void MergeClosedByAtJct(std::int16_t jctIndex, std::int16_t legIndex, std::string& text, bool& changed) {
  const CLegObject* leg = Leg(legIndex);
  text = leg ? LegText(*leg) : std::string();
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct) return;
  std::vector<std::int16_t> met{legIndex};
  for (std::int16_t k = 1; k <= jct->NumberOfPipes(); ++k) {
    const CPipe* pipe = PipeAt(BranchPipe(*jct, k, false));
    if (!pipe) continue;
    const std::int16_t other = Magnitude(pipe->PipeInWhichLeg);
    if (std::find(met.begin(), met.end(), other) != met.end()) continue;
    met.push_back(other);
    const CLegObject* otherLeg = Leg(other);
    if (!otherLeg) continue;
    for (const std::string& token : Tokens(LegText(*otherLeg))) {
      if (CommonStrings::ToUpper(text).find(CommonStrings::ToUpper(token)) == std::string::npos) {
        text += token;
        changed = true;
      }
    }
  }
}

bool CloseLeg(std::int16_t legIndex, const std::string& closedBy) {
  const CLegObject* leg = Leg(legIndex);
  if (!leg) return false;
  if (CPipe* first = PipeAt(leg->PipeIndex(1))) first->PipeClosedBy = closedBy;
  const std::int16_t code = GetClosedStatusCode(closedBy);
  for (std::int16_t i = 1; i <= leg->NumPipes(); ++i) {
    CPipe* pipe = PipeAt(leg->PipeIndex(i));
    if (!pipe) continue;
    if (pipe->ModelStatus != 1) pipe->ModelStatus = code;
    pipe->PipeClosedBy = closedBy;
    std::vector<std::int16_t> ends;
    if (i == 1) ends.push_back(leg->FirstJctIndex());
    ends.push_back(leg->JctIndex(i));
    for (const std::int16_t j : ends) {
      CJctCommon* jct = JctAt(j);
      bool closedOff = false;
      std::string merged;
      bool mergedMade = false;
      auto merge = [&] {
        bool changed = false;
        MergeClosedByAtJct(j, legIndex, merged, changed);
        mergedMade = true;
      };
      if (jct) {
        const std::int16_t pipes = jct->NumberOfPipes();
        const std::int16_t open = OpenPipesOfOtherLegs(j, legIndex);
        switch (jct->JctType) {
          case kBranch:
            closedOff = (pipes < 3 || open < 2) && !(open > 0 && JctTypeValues::HasBoundaryFlow(*jct));
            if (closedOff && pipes >= 3) merge();
            break;
          case kReservoir:
          case kAssignedPressure:
            if (IsBranchingJct(j)) {
              closedOff = pipes < 3 || open < 2;
              if (closedOff && pipes >= 3) merge();
            } else {
              closedOff = pipes < 2;
            }
            break;
          case kTeeWye:
          case kThreeWayValve:
            closedOff = open < 2;
            if (closedOff) merge();
            break;
          case kControlValve:
            if (jct->ModelStatus == 5) {
              jct->JctClosedBy = closedBy;
            } else {
              closedOff = IsControlValveType3(j) || jct->GetJctState() == 2 ||
                          JctTypeValues::AlwaysControl(*jct);
            }
            break;
          case kSpray:
            if (pipes < 2 || open < 2) {
              closedOff = jct->ModelStatus != 0 || open <= 0 || jct->SpecialConditionSolver != 0;
              if (closedOff && pipes >= 2) merge();
            }
            break;
          default: closedOff = true; break;
        }
      }
      if (closedOff) {
        const std::int16_t s = jct->ModelStatus;
        if (s != 1 && s != 2 && s != 5 && s != 7) jct->ModelStatus = code;
        jct->JctClosedBy = mergedMade ? merged : closedBy;
      } else if (!(i == 1 && j == ends.front() && ends.size() == 2)) {
        return true;
      }
    }
  }
  return false;
}

namespace {

// True when no pipe and no junction carries a closing cause: the legs built over the open pipes
// are then the legs of the whole network.
bool NothingClosed() {
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = PipeAt(p);
    if (pipe && !pipe->PipeClosedBy.empty()) return false;
  }
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = JctAt(j);
    if (jct && !jct->JctClosedBy.empty()) return false;
  }
  return true;
}

// The ways out of each junction the spreading counted (count), with the closings counter as it
// stood then (at, 0 before the first count): a count stands until the next closing.
struct SpreadingWays {
  std::vector<std::uint32_t> at;
  std::vector<std::int8_t> count;
  std::uint32_t closings = 1;

  void Start(std::size_t n) {
    at.assign(n, 0);
    count.resize(n);
    closings = 1;
  }
};

SpreadingWays& Ways() {
  static SpreadingWays ways;
  return ways;
}

// The reading (LegWalkReadingNumber) of the legs of the last spreading that closed nothing, where
// nothing was closed before it and every end it met had a single pipe, or two that count as open
// while all pipes are open, and no closed-by text to clear (no dead end): 0 for none. The same
// legs over the same reading, with nothing closed again, spread the same way, closing nothing and
// changing no text: whatever the spreading asks of an end is in the reading, which holds the
// junctions' types, entries and fixed-flow system curves and the pipes there are.
struct OpenSpreading {
  std::uint32_t reading = 0;
};

OpenSpreading& LastOpenSpreading() {
  static OpenSpreading spreading;
  return spreading;
}

// The junctions and pipes of the model that the closing passes of a status look at, in list order.
struct ClosingCandidates {
  std::vector<std::int16_t> jcts;
  std::vector<std::int16_t> pipes;
};

ClosingCandidates& Candidates() {
  static ClosingCandidates candidates;
  return candidates;
}

// A junction the closing pass can close: one out of the solution or closed by its condition (1, 2,
// a three-way valve's 3 or 4), a relief valve, or a dead end or tank, which may end a system curve.
// One held closed (status 5) is told by the reset, which reads the status first.
bool MayClose(const CJctCommon& jct) {
  constexpr std::uint32_t kClosingKinds = JunctionTypeBit(kThreeWayValve) | JunctionTypeBit(kReliefValve) |
                                          JunctionTypeBit(kDeadEnd) | JunctionTypeBit(kReservoir);
  const std::int16_t special = jct.SpecialConditionSolver;
  if (special == 1 || special == 2) return true;
  // The kinds told by one mask: of them only a three-way valve asks its condition.
  if (!JunctionTypeIn(kClosingKinds, jct.JctType)) return false;
  return jct.JctType != kThreeWayValve || special == 3 || special == 4;
}

}  // namespace

void SetModelStatus(bool splitAtClosures, bool showMessage, bool rebuildLegs) {
  // Legs split at closures are built again once the closures are known, unless nothing was
  // closed before the first build nor after the closures: the second build would repeat the first.
  // The build writes no closed-by text: whether any stood is read by the reset below, before it
  // clears them (without legs nothing asks).
  const bool askOpenBefore = splitAtClosures && rebuildLegs;
  if (rebuildLegs) DetermineConnectivity(!splitAtClosures, showMessage);
  const bool keptAsRead = rebuildLegs && LegsKeptAsRead;
  const std::uint32_t readingNumber = LegWalkReadingNumber;
  // Whether a closing came before the spreading.
  bool closedBefore = false;

  if (NumLegs == 0) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      CPipe* pipe = PipeAt(p);
      if (!pipe || !pipe->Selected || pipe->SpecialConditionSolver == -1) continue;
      pipe->ModelStatus = pipe->SpecialConditionSolver == 0 ? 0 : 1;
      pipe->PipeClosedBy = pipe->SpecialConditionSolver == 0 ? "" : "P" + std::to_string(pipe->Number());
    }
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      CJctCommon* jct = JctAt(j);
      if (!jct || !jct->Selected || jct->SpecialConditionSolver == -1) continue;
      const std::int16_t s = jct->SpecialConditionSolver;
      jct->ModelStatus = s == 0 ? 0 : (s == 2 ? 2 : 1);
      jct->JctClosedBy = s == 0 || s == 2 ? "" : JctToken(*jct);
    }
    return;
  }

  // Reset. The junctions and pipes that may close below are listed as the reset meets them: what
  // makes one of them close (its type, its solver condition, a status of 5) no closing changes.
  bool closedAtStart = false;
  ClosingCandidates& candidates = Candidates();
  candidates.jcts.clear();
  candidates.pipes.clear();
  // The reset's stores change no list or count. The junctions and pipes of a count past the bound
  // are not in their list: the reset stops at the bound.
  const ListsAtHand lists;
  for (std::size_t j = 1; j <= lists.jctBound; ++j) {
    CJctCommon* jct = lists.jcts[j].get();
    if (!jct) continue;
    if (!jct->JctClosedBy.empty()) {
      closedAtStart = true;
      if (jct->JctType != kDeadEnd) jct->JctClosedBy.clear();
    }
    // Most junctions are open (status 0) already: they are told first. One held closed (5) keeps
    // its status and may close.
    const std::int16_t s = jct->ModelStatus;
    if (s != 0) [[unlikely]] {
      if (s == 5) {
        candidates.jcts.push_back(static_cast<std::int16_t>(j));
        continue;
      }
      // A status of 11 stands in an extended-time analysis: the host is asked only for such one.
      if (s != 6 && s != 7 && !(s == 11 && JunctionModel::Host().AnalysisType() == 0)) jct->ModelStatus = 0;
    }
    if (MayClose(*jct)) candidates.jcts.push_back(static_cast<std::int16_t>(j));
  }
  // Two pipes at a time: a pipe's reset is a few instructions, the loop's own test as many again.
#pragma GCC unroll 2
  for (std::size_t p = 1; p <= lists.pipeBound; ++p) {
    if (CPipe* pipe = lists.pipes[p].get()) {
      pipe->ModelStatus = 0;
      if (!pipe->PipeClosedBy.empty()) {
        closedAtStart = true;
        pipe->PipeClosedBy.clear();
      }
      if (pipe->SpecialConditionSolver == 1) candidates.pipes.push_back(static_cast<std::int16_t>(p));
    }
  }
  const bool openBefore = askOpenBefore && !closedAtStart;

  // Junctions that close.
  for (const std::int16_t j : candidates.jcts) {
    CJctCommon* jct = JctAt(j);
    if (jct->SpecialConditionSolver == 2 && jct->JctType != kThreeWayValve) {
      jct->ModelStatus = 2;
      continue;
    }
    if (jct->JctType == kThreeWayValve &&
        (jct->SpecialConditionSolver == 3 || jct->SpecialConditionSolver == 4)) {
      const std::int16_t slot = jct->SpecialConditionSolver == 3 ? 2 : 3;
      if (const CPipe* pipe = PipeAt(jct->PipeIndex(slot))) {
        CloseLeg(Magnitude(pipe->PipeInWhichLeg), pipe->PipeClosedBy + JctToken(*jct));
        closedBefore = true;
      }
      continue;
    }
    if (jct->SpecialConditionSolver == 1 || jct->ModelStatus == 5) {
      if (jct->JctType == kSpray && jct->NumberOfPipes() > 1) continue;
      CloseJunction(*jct, jct->ModelStatus == 5 ? 5 : 1);
      closedBefore = true;
    } else if (jct->JctType == kReliefValve) {
      const std::int16_t type = GetReliefValveType(j);
      if ((type == 1 && jct->ModelStatus == 0 && jct->SpecialConditionSolver == 0) ||
          (type == 2 && jct->ModelStatus == 0)) {
        CloseJunction(*jct, 0);
        closedBefore = true;
      }
    } else if ((jct->JctType == kDeadEnd || jct->JctType == kReservoir) && IsSystemCurveEndJct(*jct)) {
      // A system curve ends at a dead end, a tank or a relief valve (taken above).
      CloseJunction(*jct, jct->ModelStatus);
      closedBefore = true;
    }
  }

  // Pipes that close.
  for (const std::int16_t p : candidates.pipes) {
    CPipe* pipe = PipeAt(p);
    closedBefore = true;
    const std::string token = "P" + std::to_string(pipe->Number());
    if (Leg(Magnitude(pipe->PipeInWhichLeg))) {
      CloseLeg(Magnitude(pipe->PipeInWhichLeg), pipe->PipeClosedBy + token);
    } else {
      pipe->PipeClosedBy = token;
    }
    pipe->ModelStatus = 1;
  }

  // Nothing closed over the legs and the reading of an open spreading: the spreading would change
  // nothing. Nothing is closed at the end then when nothing was at the start: no closed-by text was
  // written since, and the reset cleared all but the dead ends', which were empty at the start.
  OpenSpreading& spreading = LastOpenSpreading();
  if (!closedBefore && keptAsRead && readingNumber != 0 && spreading.reading == readingNumber) {
    if (splitAtClosures && rebuildLegs && !openBefore) SetupSolverLegObjects(false);
    return;
  }
  spreading.reading = 0;
  // Whether the spreading stays an open one.
  bool plain = !closedBefore;
  // Spreading, until a pass changes nothing. Every pass can only add causes to closed-by texts,
  // so the number of passes is bounded by the number of legs and causes. The ways out of a
  // junction read the statuses that only a closing changes: counted once for all the legs that
  // end there until the next closing.
  // The first pass meets every leg's ends: whether a pressure junction with several pipes is
  // among them, which only the last step below looks at, is told there (closings change no
  // junction's type or pipes).
  SpreadingWays& ways = Ways();
  ways.Start(static_cast<std::size_t>(GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : 0) + 1);
  bool pressureEnds = false;
  bool changed = true;
  for (int pass = 0; changed && pass <= 4 * (NumLegs + GLOBAL::NumPipes + GLOBAL::NumJcts); ++pass) {
    changed = false;
    for (std::int16_t l = 1; l <= NumLegs; ++l) {
      const CLegObject& leg = *Leg(l);
      const CPipe* first = PipeAt(leg.PipeIndex(1));
      for (const std::int16_t k : {leg.FirstJctIndex(), leg.LastJctIndex()}) {
        CJctCommon* jct = JctAt(k);
        if (!jct) continue;
        if (IsPressureBoundaryWithPipes(*jct)) {
          pressureEnds = true;
          continue;
        }
        const bool legClosed = first && first->ModelStatus != 0;
        if (legClosed) {
          plain = false;
          if (jct->NumberOfPipes() == 2) {
            std::string text;
            bool added = false;
            MergeClosedByAtJct(k, l, text, added);
            if (added) {
              CloseLeg(l, text);
              ++ways.closings;
              changed = true;
            }
          }
          continue;
        }
        // Only whether a single way out is left matters: the count stops at two.
        std::int8_t& counted = ways.count[static_cast<std::size_t>(k)];
        if (ways.at[static_cast<std::size_t>(k)] != ways.closings) {
          std::int8_t open = 0;
          for (std::int16_t i = 1; i <= jct->NumberOfPipes() && open < 2; ++i) {
            const CPipe* pipe = PipeAt(BranchPipe(*jct, i, false));
            if (pipe && pipe->ModelStatus == 0) ++open;
          }
          if (open < 2 && jct->NumberOfPipes() > 1) plain = false;
          if (open < 2 && jct->JctType == kBranch && JctTypeValues::HasBoundaryFlow(*jct)) ++open;
          if (open < 2 && jct->JctType == kSpray && jct->SpecialConditionSolver == 0) ++open;
          if (open < 2 && GetReliefValveType(k) == 3 && (jct->SpecialConditionSolver == 2 || jct->ModelStatus == 7)) {
            ++open;
          }
          counted = open;
          ways.at[static_cast<std::size_t>(k)] = ways.closings;
        }
        if (counted == 1 && jct->NumberOfPipes() > 1) {
          std::string text;
          bool added = false;
          MergeClosedByAtJct(k, l, text, added);
          CloseLeg(l, text);
          ++ways.closings;
          changed = true;
          plain = false;
        } else {
          // Only a dead end keeps its text from before the spreading.
          if (jct->JctType == kDeadEnd) plain = false;
          jct->JctClosedBy.clear();
        }
      }
    }
  }

  // Pressure junctions with several pipes, all closed.
  for (std::int16_t l = 1; l <= NumLegs && pressureEnds; ++l) {
    const CLegObject& leg = *Leg(l);
    for (const std::int16_t k : {leg.FirstJctIndex(), leg.LastJctIndex()}) {
      CJctCommon* jct = JctAt(k);
      if (!jct || !jct->JctClosedBy.empty() || !IsPressureBoundaryWithPipes(*jct)) continue;
      bool anyOpen = false;
      for (std::int16_t i = 1; i <= jct->NumberOfPipes() && !anyOpen; ++i) {
        const CPipe* pipe = PipeAt(BranchPipe(*jct, i, false));
        anyOpen = pipe && pipe->PipeClosedBy.empty();
      }
      if (anyOpen) continue;
      plain = false;
      std::string text;
      bool added = false;
      MergeClosedByAtJct(k, l, text, added);
      jct->JctClosedBy = text;
      jct->ModelStatus = GetClosedStatusCode(text);
    }
  }

  if (plain && rebuildLegs && readingNumber != 0 && readingNumber == LegWalkReadingNumber) {
    spreading.reading = readingNumber;
  }
  if (splitAtClosures && rebuildLegs && !(openBefore && NothingClosed())) SetupSolverLegObjects(false);
}

namespace {

// True for a branch without a fixed-flow system curve: it is no control valve, pump, relief
// valve or system curve end, none of the junctions that set a leg's type.
bool SetsNoLegType(const CJctCommon* jct) { return jct && jct->JctType == kBranch && !jct->SystemCurveIsFixedFlow; }

// Whether every leg at the junction is closed (type 4). Out of line: asked only when a leg is
// closed.
[[gnu::noinline]] bool AllLegsClosedAt(const CJctCommon& jct) {
  // The legs at 1 to legBound are both counted and in the list: one comparison tells them.
  const std::unique_ptr<CLegObject>* const legList = Legs.data();
  const std::size_t legBound = ListsAtHand::Bound(NumLegs, Legs.size());
  for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
    const std::int16_t legIndex = jct.LegsAtJct(i);
    const CLegObject* leg =
        static_cast<std::size_t>(legIndex) - 1 < legBound ? legList[legIndex].get() : nullptr;
    if (!leg || leg->LegType != 4) return false;
  }
  return true;
}

}  // namespace

void SetLegTypesAndStatus(bool showMessage) {
  if (showMessage) AddProgressMessage("Determining status...");
  ForgetResolvedLegTypes();
  // The pass sets types and statuses only: the lists of legs, junctions and pipes stay as they are.
  const ListsAtHand lists;
  const std::unique_ptr<CLegObject>* const legList = Legs.data();
  const std::int16_t numLegs = NumLegs;
  // Whether any leg was given type 4 (closed): without one, no junction has all its legs closed.
  bool anyClosed = false;
  // Most legs are one open pipe between two plain branches, the walk ending at the far one: the
  // walk below comes down to three stores of 0, made here in its order (true when made). A far
  // junction with no legs, or one whose legs are all closed, has the walk go on past it. A closed
  // pipe is walked, with the walk's outcome: the closing status of its first junction asks the
  // junction's role. The leg's ends, their junctions and its first pipe are given for the walk
  // either way.
  const auto oneOpenPipe = [&lists](CLegObject& leg, std::int16_t& first, std::int16_t& last,
                                    CJctCommon*& firstJct, CJctCommon*& lastJct, std::int16_t& onePipe) {
    leg.LegType = 0;
    if (!leg.OnePipeWalk(first, last, onePipe)) {
      first = leg.FirstJctIndex();
      last = leg.LastJctIndex();
      firstJct = lists.Jct(first);
      lastJct = lists.Jct(last);
      onePipe = leg.PipeIndex(1);
      return false;
    }
    firstJct = lists.Jct(first);
    lastJct = lists.Jct(last);
    CPipe* const pipe = SetsNoLegType(firstJct) && SetsNoLegType(lastJct) ? lists.Pipe(onePipe) : nullptr;
    if (!pipe || !pipe->PipeClosedBy.empty()) return false;
    // The far junction is the last one, told a plain branch already, but for a pipe that does not
    // run between the leg's two ends.
    const std::int16_t next = pipe->GetOtherJctIndex(first);
    CJctCommon* nextJct = lastJct;
    if (next != last) {
      nextJct = lists.Jct(next);
      if (!SetsNoLegType(nextJct)) return false;
    }
    // The closed legs' count is never below 0 (a leg build counts it up from 0): a junction
    // without legs has as many closed legs as legs, and goes the walk's way.
    if (nextJct->NumClosedLegsAtJct >= nextJct->NumLegsAtJct()) return false;
    // Most first junctions end two legs or more: that is told first.
    if (firstJct->NumLegsAtJct() < 2 && firstJct->NumLegsAtJct() >= firstJct->NumberOfPipes()) {
      firstJct->SolutionStatus = 0;
    }
    pipe->SolutionStatus = 0;
    // The walk gives the far junction 0 where its legs end all its pipes. One of two legs or more
    // has its status set last by the pass over the end junctions below (nothing in between reads
    // a status), which is left to set it: the store is made for a junction of one pipe, whose one
    // leg this is (or whose status that pass sets again).
    if (nextJct->NumberOfPipes() == 1) nextJct->SolutionStatus = 0;
    return true;
  };
  // Every leg of the count is in the list: the pass takes them from it without the bound. The
  // legs are gone through by their place in the list, those of one open pipe in a loop of their
  // own, which holds little: only a walk past a junction whose legs are all closed asks its index.
  const std::unique_ptr<CLegObject>* const legsEnd = legList + (numLegs > 0 ? numLegs + 1 : 0);
  for (const std::unique_ptr<CLegObject>* at = legList + (numLegs > 0 ? 1 : 0); at != legsEnd; ++at) {
    std::int16_t first = 0, last = 0, firstPipe = 0;
    CJctCommon* firstJct = nullptr;
    CJctCommon* lastJct = nullptr;
    while (oneOpenPipe(**at, first, last, firstJct, lastJct, firstPipe)) {
      if (++at == legsEnd) break;
    }
    if (at == legsEnd) break;
    CLegObject& leg = **at;
    std::int16_t status = 0;
    // Only a control valve or a pump at an end sets the type here: the questions are asked of
    // those kinds alone.
    const std::int16_t firstKind = firstJct ? firstJct->JctType : std::int16_t{0};
    const std::int16_t lastKind = lastJct ? lastJct->JctType : std::int16_t{0};
    if (firstKind == kControlValve) {
      if (IsActiveControlValveType1(first)) {
        leg.LegType = 1;
      } else if (IsActiveControlValveType2(first)) {
        leg.LegType = 3;
      }
    }
    if (lastKind == kControlValve) {
      if (IsActiveControlValveType0(last)) {
        leg.LegType = 1;
      } else if (IsActiveControlValveType2(last)) {
        leg.LegType = 3;
      }
    }
    if (firstKind == kPump && IsSuctionPressureControlPump(first)) leg.LegType = 1;
    if (lastKind == kPump && IsDischargePressureControlPump(last)) leg.LegType = 1;

    // The walk's junction and pipe go along with their indexes.
    std::int16_t j = first;
    CJctCommon* jct = firstJct;
    std::int16_t pipeIndex = firstPipe;
    CPipe* pipe = lists.Pipe(pipeIndex);
    if (pipe && pipe->UpstreamJctIndex != j && pipe->DownstreamJctIndex != j) {
      pipeIndex = leg.LastPipeIndex(false);
      pipe = lists.Pipe(pipeIndex);
    }
    if (pipe && !pipe->PipeClosedBy.empty()) {
      leg.LegType = 4;
      status = 8;
    }
    // How a junction of the walk (junction, at index at) sets the leg's type.
    // The junction is the one at index at. A relief valve alone has a relief type, a dead end, tank
    // or relief valve alone can end a system curve, and a pump alone sets a flow: the questions
    // are asked of those kinds alone.
    auto typeAt = [&](std::int16_t at, const CJctCommon* junction) {
      if (!junction || (junction->JctType == kBranch && !junction->SystemCurveIsFixedFlow)) return;
      const std::int16_t kind = junction->JctType;
      const std::int16_t reliefType = kind == kReliefValve ? GetReliefValveType(at) : std::int16_t{-1};
      if ((reliefType == 1 || reliefType == 2) && junction->GetJctState() == 1) {
        if (leg.LegType != 4 && junction->ModelStatus == 0 && (reliefType == 2 || junction->SpecialConditionSolver == 0)) {
          leg.LegType = 4;
        }
      } else if ((kind == kDeadEnd || kind == kReliefValve || kind == kReservoir) && IsSystemCurveEndJct(*junction) &&
                 leg.LegType != 4) {
        leg.LegType = 4;
      } else if (junction->SystemCurveIsFixedFlow ||
                 ((kind == kAssignedFlow || (kind == kPump && IsFlowSetPump(at))) && leg.LegType != 4)) {
        leg.LegType = 3;
      }
    };
    for (int step = 0; step <= leg.NumPipes() + 1; ++step) {
      typeAt(j, jct);
      if (jct) {
        if (jct->NumLegsAtJct() >= jct->NumberOfPipes() && jct->NumLegsAtJct() < 2) {
          // A junction that sets a pressure takes 0, as an open leg gives: asked only of a closed one.
          jct->SolutionStatus = status != 0 && !IsPressureSetJct(j) ? status : std::int16_t{0};
        }
      }
      if (!pipe || (step > 0 && j == last)) break;
      pipe->SolutionStatus = status;
      const std::int16_t next = pipe->GetOtherJctIndex(j);
      CJctCommon* nextJct = lists.Jct(next);
      if (!nextJct) break;
      std::int16_t following = 0;
      if (nextJct->NumLegsAtJct() > 0) {
        const bool allClosed = nextJct->NumClosedLegsAtJct >= nextJct->NumLegsAtJct();
        if (allClosed && leg.LegType < 4) {
          nextJct->SolutionStatus = status;
          const auto l = static_cast<std::int16_t>(at - legList);
          for (std::int16_t k = 1; k <= nextJct->NumberOfPipes() && following == 0; ++k) {
            const std::int16_t p = BranchPipe(*nextJct, k, false);
            const CPipe* candidate = lists.Pipe(p);
            if (p != pipeIndex && candidate && Magnitude(candidate->PipeInWhichLeg) == l) following = p;
          }
        } else {
          // The leg's far end is the last junction the walk tests.
          typeAt(next, nextJct);
          if (nextJct->NumLegsAtJct() == nextJct->NumberOfPipes()) nextJct->SolutionStatus = status;
          break;
        }
      } else {
        nextJct->SolutionStatus = status;
        following = nextJct->PipeIndex(1) == pipeIndex ? nextJct->PipeIndex(2) : nextJct->PipeIndex(1);
      }
      if (following == 0) break;
      j = next;
      jct = nextJct;
      pipeIndex = following;
      pipe = lists.Pipe(following);
    }
    anyClosed = anyClosed || leg.LegType == 4;
  }
  // End junctions where two or more legs meet and every pipe ends a leg: closed when all their
  // legs are closed, whatever the order of the legs.
  // The junctions of the count past the bound are not in the list: the pass stops at the bound.
  // Two at a time: without a closed leg a junction's test is a few instructions. The pass is
  // made in one form for each answer of anyClosed, which then is not asked per junction.
  const auto endJunctions = [&lists](auto statusOf) {
#pragma GCC unroll 2
    for (std::size_t j = 1; j <= lists.jctBound; ++j) {
      CJctCommon* jct = lists.jcts[j].get();
      if (!jct || jct->NumLegsAtJct() < 2 || jct->NumLegsAtJct() < jct->NumberOfPipes()) continue;
      jct->SolutionStatus = statusOf(*jct);
    }
  };
  if (anyClosed) {
    endJunctions([](const CJctCommon& jct) { return AllLegsClosedAt(jct) ? std::int16_t{8} : std::int16_t{0}; });
  } else {
    endJunctions([](const CJctCommon&) { return std::int16_t{0}; });
  }
}

}  // namespace SOLVMOD
