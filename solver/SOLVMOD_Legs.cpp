// Leg construction: the model is cut into legs by walking from junctions along pipes and
// through pass-through junctions; every pipe and junction records the leg that holds it and
// every end junction the legs that meet at it.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/SOLVMOD_JctTypeValues.h"

#include "common/COMMON.h"
#include "common/CommonFiles_Paths.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"
#include "solver/PUMPMod.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace SOLVMOD {

std::vector<std::unique_ptr<CLegObject>> Legs(1);
std::int16_t NumLegs = 0;
std::uint32_t LegStructureGeneration = 0;
std::uint32_t LegBuildGeneration = 0;
std::uint32_t LegWalkReadingNumber = 0;
bool LegsKeptAsRead = false;

namespace {

// The last generation handed out: each value is used once, so a build that keeps its
// predecessor's generations never meets lists gathered for another state under the same number.
std::uint32_t lastGeneration = 0;

// The walk readings taken whole, and the junction types the last of them met (types 0 to 62 by
// bit; bit 63 for a type past them or a junction missing from the list).
std::uint32_t wholeReadings = 0;
std::uint64_t readingJctTypes = ~std::uint64_t{0};
constexpr std::uint64_t kUntoldJctType = std::uint64_t{1} << 63;

// A reading of the model as a list of words and one of elevations (the floats' bits), written
// straight on and compared with a kept reading whole at the end; the two then change places, so
// that each keeps its storage from build to build. The lists are only ever lengthened: the counts
// say how much of them the reading fills, and room is made for each object before its words are
// put.
struct ReadingLists {
  std::vector<std::int16_t> words;
  std::vector<std::uint32_t> elevations;
  std::size_t wordCount = 0, elevationCount = 0;

  void Restart() {
    wordCount = 0;
    elevationCount = 0;
  }
  std::int16_t* RoomForWords(std::size_t count) {
    if (wordCount + count > words.size()) words.resize(std::max(2 * words.size(), wordCount + count + 64));
    return words.data() + wordCount;
  }
  // Counts the words put from start up to end.
  void Put(const std::int16_t* start, const std::int16_t* end) { wordCount += static_cast<std::size_t>(end - start); }
  void PutWord(std::int16_t word) {
    *RoomForWords(1) = word;
    ++wordCount;
  }
  // A run of words put through a pointer of the caller's own (at) up to the end of the room made
  // (end): a pass that calls out between its puts keeps both where the list's own would be read
  // again after each call. The count is set once, where the run ends (EndRun).
  struct WordRun {
    std::int16_t* at;
    std::int16_t* end;
  };
  WordRun StartRun(std::size_t count) {
    std::int16_t* const at = RoomForWords(count);
    return WordRun{at, words.data() + words.size()};
  }
  // Room for count more words from at, a place in the run: the list is lengthened, the words put
  // so far kept.
  [[gnu::noinline]] WordRun WidenRun(const std::int16_t* at, std::size_t count) {
    wordCount = static_cast<std::size_t>(at - words.data());
    return StartRun(count);
  }
  void EndRun(const std::int16_t* at) { wordCount = static_cast<std::size_t>(at - words.data()); }
  void RoomForElevations(std::size_t count) {
    if (elevationCount + count > elevations.size()) {
      elevations.resize(std::max(2 * elevations.size(), elevationCount + count + 16));
    }
  }
  // The branch's elevations as PutBranchElevations puts them, from z on, with room for pipes + 2
  // of them made there (a float's bits each, in as many places of z's kind as they take); the end
  // of what was put.
  template <class Place>
  [[gnu::always_inline]] static inline Place* BranchElevationsAt(Place* z, const CJctCommon& jct,
                                                                std::int16_t jctIndex, std::int16_t pipes,
                                                                const ListsAtHand& lists,
                                                                const std::int16_t* entries, std::int16_t held);
  // A branch's own two elevations and the elevations of its pipes' ends at it, its pipes found
  // through the lists given and its entries as PipeIndexEntries gives them (entries, held).
  // Inline in the readings' passes, which have told the junction a branch and hold the lists
  // already.
  [[gnu::always_inline]] inline void PutBranchElevations(const CJctCommon& jct, std::int16_t jctIndex,
                                                         std::int16_t pipes, const ListsAtHand& lists,
                                                         const std::int16_t* entries, std::int16_t held);
  // Each pipe's number, end junctions and the word lastWord gives of it; -1 for a missing pipe.
  // The pipes are found through the lists given (the words' stores change no list or count).
  template <class LastWord>
  void PutPipes(const ListsAtHand& lists, LastWord lastWord);
  bool SameAs(const ReadingLists& kept) const {
    return wordCount == kept.wordCount && elevationCount == kept.elevationCount &&
           std::equal(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(wordCount), kept.words.begin()) &&
           std::equal(elevations.begin(), elevations.begin() + static_cast<std::ptrdiff_t>(elevationCount),
                      kept.elevations.begin());
  }
};

// What the lists kept per leg build read of the legs and of the model around them: each leg's
// junctions and pipes in order, its type and ends; each junction's type, pipes, legs and leg
// counts, and the elevations where a pipe joins a branch; each pipe's end junctions and leg.
struct LegMakeUp {
  std::uint32_t generation = 0;  // the build it was taken of
  ReadingLists kept;

  // Takes the make-up of the legs standing now in place of the kept one; true when it is the
  // same.
  bool Retake();

 private:
  ReadingLists taken_;
};

LegMakeUp& LastMakeUp() {
  static LegMakeUp last;
  return last;
}

// What the walk of the legs reads of the model, taken once the junctions' solver states are
// cleared: the counts and whether closed pipes are walked; each junction's type, number, entries,
// fixed-flow system curve and closure, and what the walk asks of it (whether it ends legs, with
// closed pipes counted and without, leads its legs, starts a leg with a flow entering the system,
// holds a pressure or counts as a pump in its leg); each pipe's number, ends and closure; and the
// elevations the make-up holds, put among the words after each branch's entries (the reading has
// no list of elevations of its own). Legs walked from the same reading are the same legs, with the
// same records on the junctions and pipes: a build that finds the reading of the legs standing
// keeps them as they were walked instead of walking them again.
struct WalkReading {
  ReadingLists kept;
  // The legs standing were walked from words, without a fault, in the build of this generation;
  // each one's type and pump mark as the walk left them.
  bool held = false;
  std::uint32_t generation = 0;
  struct Walked {
    std::int16_t legType;
    bool pumpInLeg;
  };
  std::vector<Walked> walked;
  // Each junction's legs (count, signed indexes), closed legs and leg it lies in, then each pipe's
  // leg, as the build recorded them.
  std::vector<std::int16_t> records;

  // Takes the reading of the model as it stands, first setting each junction's solver state
  // back as ResetJctSolverStates does (the reading of a junction reads it, and the reset reads and
  // writes that junction alone); true when it is the kept one. The taken reading replaces the
  // kept one with Keep. With withRecords the same pass tells whether the junctions and pipes
  // still hold the records kept with the reading (RecordsStood).
  bool Take(bool includeClosed, bool withRecords);
  // Keeps the reading last taken as that of the legs just walked (clean: walked without a fault),
  // with their records on the junctions and pipes.
  void Keep(bool clean);
  // Whether the last Take, with records asked for, found every record kept with the reading.
  bool RecordsStood() const { return recordsStood_; }

 private:
  ReadingLists taken_;
  // The records as the last Take found them on the junctions and pipes (its storage only).
  std::vector<std::int16_t> takenRecords_;
  bool takenWhole_ = false;
  bool recordsStood_ = false;
};

WalkReading& LastWalk() {
  static WalkReading last;
  return last;
}

// Leg objects of earlier builds, kept for the next one: a run builds its legs anew (often twice),
// and a leg keeps its lists' storage.
std::vector<std::unique_ptr<CLegObject>>& SpareLegs() {
  static std::vector<std::unique_ptr<CLegObject>> spare;
  return spare;
}

std::unique_ptr<CLegObject> NewLeg() {
  std::vector<std::unique_ptr<CLegObject>>& spare = SpareLegs();
  if (spare.empty()) return std::make_unique<CLegObject>();
  std::unique_ptr<CLegObject> leg = std::move(spare.back());
  spare.pop_back();
  leg->ResetForReuse();
  return leg;
}

bool IsSlotLayout(const CJctCommon& jct) { return jct.JctType == kTeeWye || jct.JctType == kThreeWayValve; }

void ReadingLists::PutBranchElevations(const CJctCommon& jct, std::int16_t jctIndex, std::int16_t pipes,
                                       const ListsAtHand& lists, const std::int16_t* entries,
                                       std::int16_t held) {
  RoomForElevations(static_cast<std::size_t>(std::max<std::int16_t>(pipes, 0)) + 2);
  // Written through a pointer of its own: a store into the list could be the count's.
  std::uint32_t* const start = elevations.data() + elevationCount;
  elevationCount +=
      static_cast<std::size_t>(BranchElevationsAt(start, jct, jctIndex, pipes, lists, entries, held) - start);
}

template <class Place>
Place* ReadingLists::BranchElevationsAt(Place* z, const CJctCommon& jct, std::int16_t jctIndex,
                                        std::int16_t pipes, const ListsAtHand& lists,
                                        const std::int16_t* entries, std::int16_t held) {
  static_assert(sizeof(float) % sizeof(Place) == 0);
  const auto put = [&z](float value) {
    std::memcpy(z, &value, sizeof value);
    z += sizeof value / sizeof(Place);
  };
  put(jct.JctElevation(1));
  put(jct.JctElevation(2));
  // A branch is no reservoir: a pipe's end read at it is the one held. The entries and the pipe
  // list are read once (the elevations' stores are no junction's or list's).
  // As PipeAt(jct.PipeIndex(k)) for k from 1 to pipes: past held there is no pipe.
  const std::int16_t withEntries = held < pipes ? held : pipes;
  for (std::int16_t k = 1; k <= withEntries; ++k) {
    if (const CPipe* pipe = lists.Pipe(entries[k])) {
      const float* end = pipe->HeldJctEndElevationFeet(jctIndex);
      put(end ? *end : pipe->JctEndElevationFeet(jct, jctIndex));
    }
  }
  return z;
}

template <class LastWord>
void ReadingLists::PutPipes(const ListsAtHand& lists, LastWord lastWord) {
  std::int16_t* w = RoomForWords(4 * static_cast<std::size_t>(std::max<std::int16_t>(lists.numPipes, 0)));
  std::int16_t* const start = w;
  // The pipes up to the list's bound are read from the list; those past it are missing.
  for (std::size_t p = 1; p <= lists.pipeBound; ++p) {
    const CPipe* pipe = lists.pipes[p].get();
    if (!pipe) {
      *w++ = -1;
      continue;
    }
    *w++ = pipe->Number();
    *w++ = pipe->UpstreamJctIndex;
    *w++ = pipe->DownstreamJctIndex;
    *w++ = lastWord(*pipe);
  }
  for (auto p = static_cast<std::int16_t>(lists.pipeBound); p < lists.numPipes; ++p) *w++ = -1;
  Put(start, w);
}

bool LegMakeUp::Retake() {
  taken_.Restart();
  std::int16_t* w = taken_.RoomForWords(3);
  *w++ = GLOBAL::NumPipes;
  *w++ = GLOBAL::NumJcts;
  *w++ = NumLegs;
  taken_.Put(w - 3, w);
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    const CLegObject& leg = *Legs[static_cast<std::size_t>(l)];
    w = taken_.RoomForWords(leg.MakeUpWords());
    taken_.Put(w, leg.PutMakeUp(w));
  }
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = JctAt(j);
    if (!jct) {
      taken_.PutWord(-1);
      continue;
    }
    const std::int16_t slots = IsSlotLayout(*jct) ? 3 : jct->NumberOfPipes();
    const std::int16_t legs = jct->NumLegsAtJct();
    w = taken_.RoomForWords(static_cast<std::size_t>(std::max<std::int16_t>(slots, 0)) + static_cast<std::size_t>(std::max<std::int16_t>(legs, 0)) + 6);
    std::int16_t* const start = w;
    *w++ = jct->JctType;
    *w++ = jct->Number();
    *w++ = jct->NumberOfPipes();
    w = jct->PutPipeIndexesSigned(w, slots);
    *w++ = legs;
    for (std::int16_t i = 1; i <= legs; ++i) *w++ = jct->LegsAtJctSigned(i);
    *w++ = jct->NumClosedLegsAtJct;
    *w++ = jct->JctInWhichLeg;
    taken_.Put(start, w);
    if (jct->JctType == kBranch) {
      std::int16_t held = 0;
      const std::int16_t* const entries = jct->PipeIndexEntries(held);
      taken_.PutBranchElevations(*jct, j, slots, ListsAtHand{}, entries, held);
    }
  }
  taken_.PutPipes(ListsAtHand{}, [](const CPipe& pipe) { return pipe.PipeInWhichLeg; });
  const bool same = taken_.SameAs(kept);
  std::swap(kept, taken_);
  return same;
}

bool PipeOpen(std::int16_t pipeIndex) {
  const CPipe* pipe = PipeAt(pipeIndex);
  return pipe && pipe->PipeClosedBy.empty();
}

bool JctOpen(const CJctCommon& jct) { return jct.JctClosedBy.empty(); }

// The texts are made only when the trace is on: a build runs these a dozen times.
void Trace(const char* text, long value) {
  if (GLOBAL::DebugLevel == 7) CommonFiles::WriteDebugLog(std::string(text) + " " + std::to_string(value));
}

void TraceFlag(const char* text, bool value) {
  if (GLOBAL::DebugLevel == 7) CommonFiles::WriteDebugLog(std::string(text) + (value ? "True" : "False"));
}

// The number of the last run-time error a walk of the build in hand met, 0 when none did.
std::int16_t& LegBuildError() {
  static std::int16_t number = 0;
  return number;
}

// The walk's marks of the pipes and junctions taken, kept from build to build for their storage
// only: each build sets them all anew.
std::vector<bool>& PipeDoneMarks() {
  static std::vector<bool> marks;
  return marks;
}

std::vector<bool>& JctDoneMarks() {
  static std::vector<bool> marks;
  return marks;
}

// A junction that makes a leg start in the direction of its pipes: an assigned flow entering the
// system with one pipe, a control valve, a pump or an internal relief valve.
bool JctLeads(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct) return false;
  switch (jct->JctType) {
    case kAssignedFlow:
      return jct->SpecificJunctionType() && jct->SpecificJunctionType()->Position() == 0 &&
             jct->NumberOfPipes() == 1;
    case kControlValve:
    case kPump: return true;
    case kReliefValve: return GetReliefValveType(jctIndex) == 1;
    default: return false;
  }
}

void MarkPump(CLegObject& leg, const CJctCommon& jct) {
  if (jct.JctType == kPump && PUMPMod::GetPumpControlState(jct) < 4) leg.IsAPumpInLeg = true;
}

bool SomeNotDone(const std::vector<bool>& pipeDone, const std::vector<bool>& jctDone) {
  return std::find(pipeDone.begin() + 1, pipeDone.end(), false) != pipeDone.end() ||
         std::find(jctDone.begin() + 1, jctDone.end(), false) != jctDone.end();
}

// Starts a leg at the junction along each branch pipe that is not yet taken.
void StartLegsAtJct(std::int16_t j, bool skipClosedPipes, bool walkIncludeClosed, std::vector<bool>& pipeDone,
                    std::vector<bool>& jctDone) {
  const CJctCommon* jct = JctAt(j);
  if (!jct) return;
  for (std::int16_t k = 1; k <= jct->NumberOfPipes(); ++k) {
    const std::int16_t p = BranchPipe(*jct, k, false);
    if (p < 1 || p > GLOBAL::NumPipes || pipeDone[static_cast<std::size_t>(p)]) continue;
    if (skipClosedPipes && !PipeOpen(p)) continue;
    CreateLegsRecursive(j, p, pipeDone, jctDone, walkIncludeClosed);
  }
}

}  // namespace

void ClearLegObjects() {
  std::vector<std::unique_ptr<CLegObject>>& spare = SpareLegs();
  for (std::unique_ptr<CLegObject>& leg : Legs) {
    if (leg) spare.push_back(std::move(leg));
  }
  Legs.clear();
  Legs.resize(1);
  NumLegs = 0;
  LegStructureGeneration = NewLegGeneration();
  LegBuildGeneration = NewLegGeneration();
}

std::uint32_t NewLegGeneration() { return ++lastGeneration; }

std::uint32_t WholeWalkReadings() { return wholeReadings; }

bool WalkReadingMetJunctionType(std::int16_t type) {
  if (static_cast<std::uint16_t>(type) >= 63) return true;
  return (readingJctTypes & ((std::uint64_t{1} << type) | kUntoldJctType)) != 0;
}

void ReleaseSpareLegs() {
  std::vector<std::unique_ptr<CLegObject>>& spare = SpareLegs();
  spare.clear();
  spare.shrink_to_fit();
  LastMakeUp() = LegMakeUp{};
  LastWalk() = WalkReading{};
  LegWalkReadingNumber = 0;
  LegsKeptAsRead = false;
  PipeDoneMarks() = std::vector<bool>{};
  JctDoneMarks() = std::vector<bool>{};
}

std::string GetLegTypeName(std::int16_t legIndex) {
  static const char* names[] = {"Var", "Dep", "Sum", "Set", "Cls", "Top"};
  const CLegObject* leg = Leg(legIndex);
  if (!leg) return "LT: Var";
  if (leg->LegType < 0 || leg->LegType > 5) return "LT: ";
  return std::string("LT: ") + names[leg->LegType];
}

std::int16_t GetPipeLegIndex(std::int16_t pipeIndex) {
  const CPipe* pipe = PipeAt(pipeIndex);
  return pipe ? pipe->PipeInWhichLeg : 0;
}

std::int16_t GetJctBranchPipe(std::int16_t jctIndex, std::int16_t position, bool returnSigned) {
  const CJctCommon* jct = JctAt(jctIndex);
  return jct ? GetJctBranchPipe(*jct, position, returnSigned) : std::int16_t{0};
}

std::int16_t GetJctBranchPipe(const CJctCommon& jct, std::int16_t position, bool returnSigned) {
  if (position < 1) return 0;
  std::int16_t slot = position;
  if (IsSlotLayout(jct)) {
    slot = 0;
    std::int16_t occupied = 0;
    for (std::int16_t s = 1; s <= 3; ++s) {
      if (jct.PipeNumber(s) != 0 && ++occupied == position) {
        slot = s;
        break;
      }
    }
    if (slot == 0) return 0;
  }
  return returnSigned ? jct.PipeIndexSigned(slot) : jct.PipeIndex(slot);
}

namespace {

// Whether TakePipeIndexes would leave the junction's entries as they stand: the index list as long
// as it makes it, place 0 and every entry without a number holding no pipe, and every numbered
// entry holding the index of a pipe of its number in the lists given. Such a junction is passed
// by; any other takes its indexes.
bool PipeIndexesStand(const CJctCommon& jct, const ListsAtHand& lists) {
  const CJctCommon::SignedEntries entries = jct.SignedPipeEntries();
  const std::size_t last = entries.last > 0 ? static_cast<std::size_t>(entries.last) : 0;
  std::size_t size = entries.numberCount;
  if (entries.last >= 1) size = std::max(size, last + 1);
  if (entries.indexCount != size) return false;
  if (size == 0) return true;
  if (entries.indexes[0] != 0) return false;
  const std::size_t numbered = std::min(entries.numberCount, last + 1);
  std::size_t k = 1;
  for (; k < numbered; ++k) {
    const std::int16_t number = entries.numbers[k];
    const std::int16_t held = entries.indexes[k];
    if (number == 0) {
      if (held != 0) return false;
      continue;
    }
    const CPipe* pipe = lists.Pipe(held);
    if (!pipe || pipe->Number() != Magnitude(number)) return false;
  }
  for (; k < size; ++k) {
    if (entries.indexes[k] != 0) return false;
  }
  return true;
}

// The pipe indexes of the junctions from first to last that do not stand, taken.
[[gnu::noinline]] void TakeJctPipeIndexes(std::int16_t first, std::int16_t last, const CJctHost& host) {
  const ListsAtHand lists;
  for (std::int16_t j = first; j <= last; ++j) {
    CJctCommon* jct = lists.Jct(j);
    if (!jct || PipeIndexesStand(*jct, lists)) continue;
    jct->TakePipeIndexes(host);
  }
}

}  // namespace

void SetConnectionIndexes(std::int32_t mode, std::int16_t index) {
  CJctHost& host = JunctionModel::Host();
  // The ends' and entries' stores change no list or count.
  const ListsAtHand lists;
  if (mode == 0 || mode == 2) {
    // A pipe end keeps the index it holds while the junction there still has the end's number (a
    // number names one junction): the look-up is for ends whose junctions moved in the list.
    const auto jctIndexOf = [&host, &lists](std::int16_t label, std::int16_t held) -> std::int16_t {
      if (label == 0) return 0;
      if (const CJctCommon* jct = lists.Jct(held); jct && jct->Number() == label) return held;
      return host.GetJctIndex(label);
    };
    // Whether jctIndexOf gives the index held again.
    const auto endStands = [&lists](std::int16_t label, std::int16_t held) {
      if (label == 0) return held == 0;
      const CJctCommon* jct = lists.Jct(held);
      return jct && jct->Number() == label;
    };
    // Only the pipes from 1 up to the list's bound are in the list: the passes run over those
    // alone.
    const std::int16_t last =
        std::min(index == 0 ? lists.numPipes : index, static_cast<std::int16_t>(lists.pipeBound));
    std::int16_t i = std::max<std::int16_t>(index == 0 ? 1 : index, 1);
    // The pipes whose ends all stand are passed by first, in a pass that calls nothing (most runs
    // find every end standing); the ends from the first pipe with one that does not are taken.
    for (; i <= last; ++i) {
      const CPipe* pipe = lists.pipes[i].get();
      if (pipe && !(endStands(pipe->UpstreamJctLabel, pipe->UpstreamJctIndex) &&
                    endStands(pipe->DownstreamJctLabel, pipe->DownstreamJctIndex))) {
        break;
      }
    }
    for (; i <= last; ++i) {
      CPipe* pipe = lists.pipes[i].get();
      if (!pipe) continue;
      pipe->UpstreamJctIndex = jctIndexOf(pipe->UpstreamJctLabel, pipe->UpstreamJctIndex);
      pipe->DownstreamJctIndex = jctIndexOf(pipe->DownstreamJctLabel, pipe->DownstreamJctIndex);
    }
  }
  if (mode == 0 || mode == 1) {
    // As for the pipes: the junctions whose indexes stand are passed by first, without a call,
    // over those in the list alone.
    const std::int16_t last = std::min(index == 0 ? lists.numJcts : index, static_cast<std::int16_t>(lists.jctBound));
    std::int16_t j = std::max<std::int16_t>(index == 0 ? 1 : index, 1);
    for (; j <= last; ++j) {
      const CJctCommon* jct = lists.jcts[j].get();
      if (jct && !PipeIndexesStand(*jct, lists)) break;
    }
    if (j <= last) TakeJctPipeIndexes(j, last, host);
  }
}

namespace {

// A junction's solver state as a build of the legs starts from it: control, relief and check
// valves, pumps and valves take theirs from their solver condition and model status; other
// junctions have none. It reads and writes the junction alone.
[[gnu::always_inline]] inline void ResetJctSolverState(CJctCommon& jct) {
  const std::int16_t special = jct.SpecialConditionSolver;
  switch (jct.JctType) {
    case kControlValve:
      if (jct.GetJctState() != 2) jct.PutJctState(0);
      if (special == 1) {
        jct.PutJctState(1);
        if (jct.ModelStatus != 5) jct.ModelStatus = 1;
      } else if (jct.ModelStatus == 5) {
        jct.PutJctState(1);
      } else if (special == 2) {
        jct.PutJctState(2);
      }
      break;
    case kReliefValve:
      jct.PutJctState(special == 2 || jct.ModelStatus == 6 || jct.ModelStatus == 7 ? 0 : 1);
      break;
    case kCheckValve:
      if (special == 1) {
        jct.PutJctState(1);
        if (jct.ModelStatus != 5) jct.ModelStatus = 1;
      } else {
        jct.PutJctState(jct.ModelStatus == 5 ? 1 : 0);
      }
      break;
    case kPump:
    case kValve:
      if (special == 1) {
        jct.PutJctState(1);
        jct.ModelStatus = 1;
      } else {
        jct.PutJctState(jct.JctType == kPump && jct.ModelStatus == 5 ? 1 : 0);
      }
      break;
    default: break;
  }
}

}  // namespace

void ResetJctSolverStates() {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    if (CJctCommon* jct = JctAt(j)) ResetJctSolverState(*jct);
  }
}

namespace {

// Whether three of the junction's pipes count (open ones only unless closed ones are included):
// the count stops at three. Out of line, as are the branch's and valves' questions below, so that
// IsLegEndAt is a type dispatch, inline where it is asked (the walk reading asks it of every
// junction but a branch, tee or three-way valve).
[[gnu::noinline]] bool ThreePipesCount(const CJctCommon& jct, bool branchSlots, bool includeClosed) {
  std::int16_t count = 0;
  for (std::int16_t k = 1; k <= jct.NumberOfPipes() && count < 3; ++k) {
    const std::int16_t p = branchSlots ? BranchPipe(jct, k, false) : jct.PipeIndex(k);
    if (includeClosed || PipeOpen(p)) ++count;
  }
  return count >= 3;
}

[[gnu::noinline]] bool ReliefValveEndsLegs(const CJctCommon& jct, std::int16_t jctIndex) {
  const std::int16_t valveType = GetReliefValveType(jctIndex);
  if (valveType == 2) return true;
  if (valveType == 1) return jct.GetJctState() == 1;
  if (valveType == 3) return jct.GetJctState() == 0;
  return false;
}

[[gnu::noinline]] bool BranchEndsLegs(const CJctCommon& jct, bool includeClosed) {
  return JctTypeValues::HasBoundaryFlow(jct) || ThreePipesCount(jct, false, includeClosed);
}

// Of the control valves only an active one ends legs.
[[gnu::noinline]] bool ControlValveEndsLegs(std::int16_t jctIndex) {
  return IsActiveControlValveType0(jctIndex) || IsActiveControlValveType1(jctIndex) ||
         IsActiveControlValveType2(jctIndex);
}

// IsLegEndJct of a junction at hand.
[[gnu::always_inline]] inline bool IsLegEndAt(const CJctCommon& jct, std::int16_t jctIndex, bool includeClosed) {
  if (jct.SystemCurveIsFixedFlow) return true;
  switch (jct.JctType) {
    case kBranch: return BranchEndsLegs(jct, includeClosed);
    case kReservoir: return !(jct.NumberOfPipes() == 2 && !JctTypeValues::IsReferencePressure(jct));
    case kAssignedFlow:
    case kAssignedPressure:
    case kDeadEnd:
    case kJetPump:
    case kVolumeBalance: return true;
    case kTeeWye:
    case kThreeWayValve: return includeClosed || ThreePipesCount(jct, true, includeClosed);
    // IsExitJunction asked of the junction at hand, not looked up by its index again.
    case kValve:
    case kOrifice: return IsExitJunction(jct);
    case kSpray: return jct.NumberOfPipes() > 2 || jct.SpecialConditionSolver == 0;
    case kPump:
      return PumpEndsLegs(jct, jctIndex);
    case kReliefValve: return ReliefValveEndsLegs(jct, jctIndex);
    case kControlValve: return ControlValveEndsLegs(jctIndex);
    default: return false;
  }
}

}  // namespace

namespace {

// A branch's elevations as PutBranchElevations puts them, from z on among the walk reading's words
// (with room for them there); the end of what was put. Out of line: for a branch with an end its
// pipe does not hold.
[[gnu::noinline]] std::int16_t* PutBranchElevationsAt(std::int16_t* z, const CJctCommon& jct,
                                                      std::int16_t jctIndex, std::int16_t pipes) {
  std::int16_t held = 0;
  const std::int16_t* const entries = jct.PipeIndexEntries(held);
  return ReadingLists::BranchElevationsAt(z, jct, jctIndex, pipes, ListsAtHand{}, entries, held);
}

bool WalkReading::Take(bool includeClosed, bool withRecords) {
  takenWhole_ = false;
  recordsStood_ = false;
  // The reading's stores change no list or count.
  const ListsAtHand lists;
  // The records as they stand are put into a list of their own, compared with the kept ones whole
  // at the end: q runs on through the junctions while their records fit in the kept ones' count,
  // and the pipes' records, one a pipe at most, have room past that count.
  const std::size_t keptRecords = records.size();
  const std::size_t recordRoom =
      keptRecords + static_cast<std::size_t>(std::max<std::int16_t>(lists.numPipes, 0));
  if (takenRecords_.size() < recordRoom) takenRecords_.resize(recordRoom);
  std::int16_t* const recordsStart = takenRecords_.data();
  std::int16_t* const recordsEnd = recordsStart + keptRecords;
  std::int16_t* q = withRecords ? recordsStart : nullptr;
  taken_.Restart();
  // The words run on through the junctions: their room is told from the run's own end.
  ReadingLists::WordRun run =
      taken_.StartRun(3 + static_cast<std::size_t>(std::max<std::int16_t>(lists.numJcts, 0)) * 8);
  std::int16_t* w = run.at;
  std::int16_t* wordsEnd = run.end;
  const auto room = [&taken = taken_, &w, &wordsEnd](std::size_t count) {
    if (static_cast<std::size_t>(wordsEnd - w) < count) {
      const ReadingLists::WordRun widened = taken.WidenRun(w, count);
      w = widened.at;
      wordsEnd = widened.end;
    }
  };
  *w++ = lists.numPipes;
  *w++ = lists.numJcts;
  *w++ = includeClosed ? 1 : 0;
  std::uint64_t types = 0;
  // A junction missing from the list, or past its bound.
  const auto putMissing = [&types, &room, &w] {
    types |= kUntoldJctType;
    room(1);
    *w++ = -1;
  };
  const auto inList = static_cast<std::int16_t>(lists.jctBound);
  for (std::int16_t j = 1; j <= inList; ++j) {
    CJctCommon* jct = lists.jcts[j].get();
    if (!jct) {
      putMissing();
      continue;
    }
    if (q) {
      const std::int16_t legs = jct->NumLegsAtJct();
      // Records past the kept ones' count cannot be the kept ones. A count below 0 comes out,
      // taken without sign, past any room left.
      if (static_cast<std::size_t>(recordsEnd - q) < std::size_t{static_cast<std::uint16_t>(legs)} + 3) {
        q = nullptr;
      } else {
        const std::int16_t* const legEntries = jct->LegsAtJctEntries() + 1;
        const std::int16_t closed = jct->NumClosedLegsAtJct;
        const std::int16_t inLeg = jct->JctInWhichLeg;
        *q++ = legs;
        // Most junctions have one to four legs: one entry, or two copies of two entries each
        // (overlapping for three), in place of a loop. A count of 0 or below puts none.
        if (static_cast<unsigned>(legs - 2) <= 2u) {
          const auto count = static_cast<std::size_t>(legs);
          std::memcpy(q, legEntries, 2 * sizeof *q);
          std::memcpy(q + count - 2, legEntries + count - 2, 2 * sizeof *q);
          q += count;
        } else if (legs == 1) {
          *q++ = *legEntries;
        } else if (legs > 4) {
          const auto count = static_cast<std::size_t>(legs);
          for (std::size_t i = 0; i < count; ++i) q[i] = legEntries[i];
          q += count;
        }
        *q++ = closed;
        *q++ = inLeg;
      }
    }
    // The junction's counts and entries are read before the words are put: a store of a word
    // could be one into the junction as far as the compiler knows, which would have them read
    // again after it.
    const std::int16_t type = jct->JctType;
    types |= static_cast<std::uint16_t>(type) < 63 ? std::uint64_t{1} << type : kUntoldJctType;
    const std::int16_t pipes = jct->NumberOfPipes();
    const std::int16_t number = jct->Number();
    // A branch, the junction met most, is told first.
    const bool slotLayout = type != kBranch && IsSlotLayout(*jct);
    const CJctCommon::SignedEntries signedEntries = jct->SignedPipeEntries();
    const std::size_t wanted = pipes > 0 ? static_cast<std::size_t>(pipes) : 0;
    // Room for a branch's elevations too, two words each.
    room((slotLayout ? 6 : 3 * wanted + 4) + 5);
    *w++ = type;
    *w++ = number;
    *w++ = pipes;
    if (slotLayout) {
      // The walk's positions skip the empty slots.
      for (std::int16_t s = 1; s <= 3; ++s) {
        *w++ = jct->PipeNumber(s);
        *w++ = jct->PipeIndexSigned(s);
      }
    } else if (type == kBranch) {
      // A branch's signed entries and its elevations in one pass over its entries: its own two,
      // then each entry's pipe's end at it, as PutBranchElevations puts them. The entries past
      // the list, or past the last entry, hold no pipe and put 0 (as PutPipeIndexesSigned). The
      // elevations follow the entries among the words (z), in the room made for the junction.
      std::int16_t* z = w + wanted;
      const auto put = [&z](float value) {
        std::memcpy(z, &value, sizeof value);
        z += sizeof value / sizeof *z;
      };
      std::int16_t* const branchStart = z;
      // Whether every entry's pipe holds its end at the branch: the pass reads no end afresh (a
      // call), and one that would is put again whole out of line.
      bool endsHeld = true;
      put(jct->JctElevation(1));
      put(jct->JctElevation(2));
      // A branch's last entry is its pipe count (signedEntries.last): only the lists bound it.
      const std::size_t withIndex =
          signedEntries.indexCount == 0 ? 0 : std::min(wanted, signedEntries.indexCount - 1);
      const std::size_t withNumber =
          signedEntries.numberCount == 0 ? 0 : std::min(withIndex, signedEntries.numberCount - 1);
      // An entry's index names a pipe only when it is 1 or more: where a pipe is found the index
      // is known positive, and an entry with a number puts it negative where the number is.
      const auto putEntry = [&](std::size_t i, bool numbered) {
        const std::int16_t index = signedEntries.indexes[i];
        const bool negative = numbered && signedEntries.numbers[i] < 0;
        const CPipe* pipe = lists.Pipe(index);
        if (!pipe) {
          *w++ = negative && index > 0 ? static_cast<std::int16_t>(-index) : index;
          return;
        }
        *w++ = negative ? static_cast<std::int16_t>(-index) : index;
        if (const float* end = pipe->HeldJctEndElevationFeet(j)) {
          put(*end);
        } else {
          endsHeld = false;
          put(0.0f);
        }
      };
      std::size_t i = 1;
      if (withNumber == wanted) {
        // Every entry has a number: one run, without the tails.
        for (; i <= wanted; ++i) putEntry(i, true);
      } else {
        for (; i <= withNumber; ++i) putEntry(i, true);
        for (; i <= withIndex; ++i) putEntry(i, false);
        for (; i <= wanted; ++i) *w++ = 0;
      }
      w = endsHeld ? z : PutBranchElevationsAt(branchStart, *jct, j, pipes);
    } else {
      // As PutPipeIndexesSigned(w, pipes).
      w = signedEntries.Put(w, pipes);
    }
    std::int16_t roles = 0;
    if (jct->SystemCurveIsFixedFlow) roles |= 1;
    if (JctOpen(*jct)) roles |= 2;
    switch (type) {
      case kBranch:
        // Whether a branch ends legs follows from its entries and their pipes' closures, both
        // read here, and its boundary flow (JctTypeValues::HasBoundaryFlow, its type known here).
        if (const CJctBranch* branch = jct->TypedSlot<CJctBranch>(kBranch);
            branch && branch->IsThereBoundaryFlow()) {
          roles |= 4;
        }
        break;
      case kTeeWye:
      case kThreeWayValve:
        // The same from the slots and the pipes' closures alone.
        break;
      default: {
        // Only these kinds, none a branch, tee or three-way valve, have a solver state.
        ResetJctSolverState(*jct);
        if (type == kAssignedFlow) {
          const CJctType* specific = jct->SpecificJunctionType();
          if (specific && specific->Position() == 0) roles |= 8;
        }
        if ((type == kReservoir && JctTypeValues::IsReferencePressure(*jct)) ||
            ((type == kValve || type == kOrifice) && JctTypeValues::IsExitType(*jct))) {
          roles |= 16;
        }
        // A walk over the open pipes also asks with closed pipes counted, for the closed ones left.
        // Only a branch, tee or three-way valve counts its pipes to tell: for any other junction
        // both questions have one answer.
        const bool endsLegs = IsLegEndAt(*jct, j, true);
        if (endsLegs) roles |= 32;
        if (!includeClosed && endsLegs) roles |= 64;
        if (type == kReliefValve && JctLeads(j)) roles |= 128;
        if (type == kPump && PUMPMod::GetPumpControlState(*jct) < 4) roles |= 256;
        break;
      }
    }
    *w++ = roles;
    *w++ = jct->SystemCurvePipeIndexWithFlow;
  }
  for (std::int16_t past = inList; past < lists.numJcts; ++past) putMissing();
  taken_.EndRun(w);
  // The pipes' records are put whether or not the junctions' fit: the room is there.
  const bool jctRecordsFit = q != nullptr;
  std::int16_t* pipeRecords = jctRecordsFit ? q : recordsStart;
  taken_.PutPipes(lists, [&pipeRecords](const CPipe& pipe) -> std::int16_t {
    *pipeRecords++ = pipe.PipeInWhichLeg;
    return pipe.PipeClosedBy.empty() ? 0 : 1;
  });
  recordsStood_ =
      jctRecordsFit && pipeRecords == recordsEnd && std::equal(recordsStart, recordsEnd, records.data());
  takenWhole_ = true;
  readingJctTypes = types;
  ++wholeReadings;
  return taken_.SameAs(kept);
}

void WalkReading::Keep(bool clean) {
  std::swap(kept, taken_);
  held = clean && takenWhole_;
  static std::uint32_t lastReadingNumber = 0;
  LegWalkReadingNumber = held ? ++lastReadingNumber : 0;
  generation = LegBuildGeneration;
  walked.resize(static_cast<std::size_t>(std::max<std::int16_t>(NumLegs, 0)) + 1);
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    const CLegObject& leg = *Legs[static_cast<std::size_t>(l)];
    walked[static_cast<std::size_t>(l)] = Walked{leg.LegType, leg.IsAPumpInLeg};
  }
  records.clear();
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = JctAt(j);
    if (!jct) continue;
    const std::int16_t legs = jct->NumLegsAtJct();
    records.push_back(legs);
    for (std::int16_t i = 1; i <= legs; ++i) records.push_back(jct->LegsAtJctSigned(i));
    records.push_back(jct->NumClosedLegsAtJct);
    records.push_back(jct->JctInWhichLeg);
  }
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    if (const CPipe* pipe = PipeAt(p)) records.push_back(pipe->PipeInWhichLeg);
  }
}

// The records of the legs on the junctions and pipes: the legs that end at each junction, the
// closed ones among them and the leg a junction lies in; the leg of each pipe.
void RecordLegsOnJctsAndPipes() {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    if (CJctCommon* jct = JctAt(j)) jct->AddLegToJct(0, true);
  }
  for (std::int16_t i = 1; i <= NumLegs; ++i) {
    CLegObject& leg = *Legs[static_cast<std::size_t>(i)];
    const std::int16_t first = leg.FirstJctIndex();
    const std::int16_t last = leg.LastJctIndex();
    if (CJctCommon* jct = JctAt(first)) {
      jct->AddLegToJct(static_cast<std::int16_t>(-i), false);
      jct->JctInWhichLeg = jct->NumLegsAtJct() == 1 ? i : 0;
      if (leg.LegType == 4) ++jct->NumClosedLegsAtJct;
    }
    if (CJctCommon* jct = JctAt(last); jct && leg.NumJcts() >= 2) {
      jct->AddLegToJct(i, false);
      if (jct->NumLegsAtJct() == 1) {
        jct->JctInWhichLeg = i;
      } else if (last != first) {
        jct->JctInWhichLeg = 0;
      }
      if (leg.LegType == 4) ++jct->NumClosedLegsAtJct;
    }
    for (std::int16_t k = 1; k <= leg.NumPipes(); ++k) {
      if (CPipe* pipe = PipeAt(leg.PipeIndex(k))) pipe->PipeInWhichLeg = i;
    }
    for (std::int16_t k = 1; k < leg.NumPipes(); ++k) {
      if (CJctCommon* jct = JctAt(leg.JctIndex(k))) jct->JctInWhichLeg = i;
    }
  }
}

}  // namespace

bool IsLegEndJct(std::int16_t jctIndex, bool includeClosed) {
  const CJctCommon* jct = JctAt(jctIndex);
  return jct && IsLegEndAt(*jct, jctIndex, includeClosed);
}

void CreateLegsRecursive(std::int16_t startJct, std::int16_t startPipe, std::vector<bool>& pipeDone,
                         std::vector<bool>& jctDone, bool includeClosed) {
  Legs.push_back(NewLeg());
  ++NumLegs;
  CLegObject& leg = *Legs.back();
  try {
    bool storedAgainst = false;
    // Stores the leading pipe of the walk from junction `from`; true when it was stored.
    auto storePipe = [&](std::int16_t from, std::int16_t p) {
      CPipe* pipe = PipeAt(p);
      if (!pipe) return;
      const bool along = from == 0 || pipe->UpstreamJctIndex == from;
      if (!along) storedAgainst = true;
      leg.AddPipe(pipe->Number(), static_cast<std::int16_t>(along ? p : -p));
      pipeDone[static_cast<std::size_t>(p)] = true;
      if (!pipe->PipeClosedBy.empty()) leg.LegType = 4;
    };

    if (const CJctCommon* s = JctAt(startJct)) {
      leg.AddJct(s->Number(), startJct, 0);
      jctDone[static_cast<std::size_t>(startJct)] = true;
      MarkPump(leg, *s);
    }
    std::int16_t leading = 0;
    if (startPipe >= 1 && PipeAt(startPipe)) {
      storePipe(startJct, startPipe);
      leading = startPipe;
    }
    std::int16_t current = startJct;
    while (leading != 0) {
      const CPipe* pipe = PipeAt(leading);
      // The other end of the leading pipe; a pipe walked without a start junction runs on to its
      // downstream end.
      std::int16_t next = current == 0 ? pipe->DownstreamJctIndex : pipe->GetOtherJctIndex(current);
      if (current != 0 && pipe->UpstreamJctIndex != current && pipe->DownstreamJctIndex != current) next = 0;
      CJctCommon* j = JctAt(next);
      if (!j) break;
      leg.AddJct(j->Number(), next, leading);
      jctDone[static_cast<std::size_t>(next)] = true;
      MarkPump(leg, *j);
      if (IsLegEndAt(*j, next, includeClosed) || j->NumberOfPipes() == 1) {
        for (std::int16_t k = 1; k <= j->NumberOfPipes(); ++k) {
          const std::int16_t signedPipe = BranchPipe(*j, k, true);
          const std::int16_t p = Magnitude(signedPipe);
          if (p == leading || signedPipe >= 0 || p > GLOBAL::NumPipes || pipeDone[static_cast<std::size_t>(p)]) {
            continue;
          }
          if (!includeClosed && !PipeOpen(p)) continue;
          CreateLegsRecursive(next, p, pipeDone, jctDone, includeClosed);
        }
        break;
      }
      std::int16_t following = 0;
      for (std::int16_t k = 1; k <= j->NumberOfPipes(); ++k) {
        const std::int16_t p = BranchPipe(*j, k, false);
        if (p < 1 || p == leading || p > GLOBAL::NumPipes || pipeDone[static_cast<std::size_t>(p)]) continue;
        if (!includeClosed && !PipeOpen(p)) continue;
        following = p;
        break;
      }
      if (following == 0) break;
      storePipe(next, following);
      current = next;
      leading = following;
    }

    // Orientation: legs through pumps, control valves and internal relief valves run with their
    // pipes.
    if (leg.NumPipes() > 0) {
      const bool firstAgainst = leg.PipeIndexSigned(1) < 0;
      const bool lastAgainst = leg.LastPipeIndex(true) < 0;
      bool reverse = (firstAgainst && lastAgainst) || (firstAgainst && JctLeads(leg.FirstJctIndex())) ||
                     (lastAgainst && JctLeads(leg.LastJctIndex()));
      if (!reverse && storedAgainst) {
        for (std::int16_t i = 1; i <= leg.NumPipes() && !reverse; ++i) {
          const CJctCommon* j = JctAt(leg.JctIndex(i));
          reverse = leg.PipeIndexSigned(i) < 0 && j && j->JctType == kPump;
        }
      }
      if (reverse) leg.ReverseLeg();
    }
  } catch (const std::exception& error) {
    RunStatus = -53;
    LegBuildError() = RunTimeErrorNumber(error);
    if (!GLOBAL::ExeMode) COMMON::ShowMessage("CreateLegsRecursive error #" + std::to_string(LegBuildError()) + "\n" + error.what(), 16);
  }
}

void SetupSolverLegObjects(bool includeClosed) {
  // A build that gives the legs of the last one again keeps its generations, and with them every
  // list gathered for those legs, unless anything else cleared the legs since.
  const std::uint32_t lastBuild = LegBuildGeneration;
  const std::uint32_t lastStructure = LegStructureGeneration;
  const bool lastTaken = LastMakeUp().generation == lastBuild && lastBuild != 0;
  LegsKeptAsRead = false;
  if (GLOBAL::NumPipes <= 0 && GLOBAL::NumJcts <= 0) {
    ClearLegObjects();
    return;
  }
  // The legs standing stay when the model reads as it did for their walk: each is set back to
  // the state the walk left it in, and the junctions and pipes take their records again where
  // they no longer hold them.
  WalkReading& reading = LastWalk();
  const bool mayKeep = reading.held && lastTaken && reading.generation == lastBuild && NumLegs >= 0 &&
                       Legs.size() == static_cast<std::size_t>(NumLegs) + 1 && reading.walked.size() == Legs.size();
  bool sameReading = false;
  try {
    sameReading = reading.Take(includeClosed, mayKeep);
  } catch (const std::exception&) {
    // The reading stopped part way: every junction's solver state is set back again (setting one
    // back twice leaves it as once).
    ResetJctSolverStates();
    sameReading = false;
  }
  if (sameReading && mayKeep) {
    for (std::int16_t l = 1; l <= NumLegs; ++l) {
      const WalkReading::Walked& walked = reading.walked[static_cast<std::size_t>(l)];
      Legs[static_cast<std::size_t>(l)]->ResetKeepingWalk(walked.legType, walked.pumpInLeg);
    }
    if (!reading.RecordsStood()) RecordLegsOnJctsAndPipes();
    LegsKeptAsRead = LegWalkReadingNumber != 0;
    Trace("SetupSolverLegObjects: Legs of the last build kept:", NumLegs);
    return;
  }
  const bool faultBefore = RunStatus != 0;
  ClearLegObjects();
  LegBuildError() = 0;
  Trace("SetupSolverLegObjects: Starting to setup legs:", GLOBAL::NumJcts);

  std::vector<bool>& pipeDone = PipeDoneMarks();
  std::vector<bool>& jctDone = JctDoneMarks();
  pipeDone.assign(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1, false);
  jctDone.assign(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)) + 1, false);
  pipeDone[0] = jctDone[0] = true;

  // Flows entering the system and fixed-flow system curves.
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = JctAt(j);
    if (!jct) continue;
    if (jct->JctType == kAssignedFlow && !jct->SystemCurveIsFixedFlow) {
      const CJctType* type = jct->SpecificJunctionType();
      if (!type || type->Position() != 0 || jct->NumberOfPipes() != 1) continue;
      if (!includeClosed && !JctOpen(*jct)) continue;
      const std::int16_t p = jct->PipeIndex(1);
      if (p < 1 || p > GLOBAL::NumPipes || pipeDone[static_cast<std::size_t>(p)]) continue;
      CreateLegsRecursive(j, p, pipeDone, jctDone, includeClosed);
    } else if (jct->SystemCurveIsFixedFlow) {
      const std::int16_t p = jct->SystemCurvePipeIndexWithFlow;
      if (p < 1 || p > GLOBAL::NumPipes || pipeDone[static_cast<std::size_t>(p)]) continue;
      CreateLegsRecursive(j, p, pipeDone, jctDone, includeClosed);
    }
  }
  Trace("SetupSolverLegObjects: Done with flows:", NumLegs);

  // Pressure boundaries: legs leave along their outgoing pipes.
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = JctAt(j);
    if (!jct || jct->SystemCurveIsFixedFlow) continue;
    const bool pressure = jct->JctType == kAssignedPressure ||
                          JctTypeValues::IsReferencePressure(*jct) || JctTypeValues::IsExitType(*jct);
    if (!pressure) continue;
    for (std::int16_t k = 1; k <= jct->NumberOfPipes(); ++k) {
      const std::int16_t signedPipe = jct->PipeIndexSigned(k);
      const std::int16_t p = Magnitude(signedPipe);
      if (signedPipe >= 0 || p > GLOBAL::NumPipes || pipeDone[static_cast<std::size_t>(p)]) continue;
      if (!includeClosed && !PipeOpen(p)) continue;
      CreateLegsRecursive(j, p, pipeDone, jctDone, includeClosed);
    }
  }
  Trace("SetupSolverLegObjects: Done with pressures:", NumLegs);

  bool notDone = SomeNotDone(pipeDone, jctDone);
  TraceFlag("SetupSolverLegObjects: SomeNotDone= ", notDone);
  if (notDone) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      if (IsLegEndJct(j, includeClosed)) StartLegsAtJct(j, !includeClosed, includeClosed, pipeDone, jctDone);
    }
    Trace("SetupSolverLegObjects: Done with terminating junctions:", NumLegs);
    notDone = SomeNotDone(pipeDone, jctDone);
    TraceFlag("SetupSolverLegObjects: SomeNotDone= ", notDone);
  }

  // Pipes and junctions left over: chains without an end junction, loops, lone junctions.
  auto leftOvers = [&](bool skipClosed) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      if (pipeDone[static_cast<std::size_t>(p)]) continue;
      if (skipClosed && !PipeOpen(p)) continue;
      const CPipe* pipe = PipeAt(p);
      if (!pipe) continue;
      CreateLegsRecursive(pipe->UpstreamJctIndex, p, pipeDone, jctDone, includeClosed);
    }
    Trace(skipClosed || includeClosed ? "SetupSolverLegObjects: Done with pipes:"
                                      : "SetupSolverLegObjects: Done with closed pipes:",
          NumLegs);
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      if (jctDone[static_cast<std::size_t>(j)]) continue;
      const CJctCommon* jct = JctAt(j);
      if (!jct || (skipClosed && !JctOpen(*jct))) continue;
      if (jct->NumberOfPipes() == 0) {
        CreateLegsRecursive(j, 0, pipeDone, jctDone, includeClosed);
      } else {
        StartLegsAtJct(j, skipClosed, includeClosed, pipeDone, jctDone);
      }
    }
    Trace(skipClosed || includeClosed ? "SetupSolverLegObjects: Done with junctions:"
                                      : "SetupSolverLegObjects: Done with closed junctions:",
          NumLegs);
  };
  if (notDone) {
    leftOvers(!includeClosed);
    notDone = SomeNotDone(pipeDone, jctDone);
    TraceFlag("SetupSolverLegObjects: SomeNotDone= ", notDone);
  }
  if (!includeClosed && notDone) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      if (IsLegEndJct(j, true)) StartLegsAtJct(j, false, true, pipeDone, jctDone);
    }
    Trace("SetupSolverLegObjects: Done with closed terminating junctions:", NumLegs);
    leftOvers(false);
  }

  // Leg records on junctions and pipes.
  Trace("SetupSolverLegObjects: Setting leg info:", NumLegs);
  RecordLegsOnJctsAndPipes();
  Trace("SetupSolverLegObjects: Error =", LegBuildError());
  for (std::int16_t i = 1; i <= NumLegs; ++i) Legs[static_cast<std::size_t>(i)]->CheckBackFlowAllowed();
  LegMakeUp& last = LastMakeUp();
  if (last.Retake() && lastTaken) {
    LegStructureGeneration = lastStructure;
    LegBuildGeneration = lastBuild;
  } else {
    LegStructureGeneration = NewLegGeneration();
    LegBuildGeneration = NewLegGeneration();
  }
  last.generation = LegBuildGeneration;
  reading.Keep(!faultBefore && RunStatus == 0);
  Trace("SetupSolverLegObjects: Number of Pipes =", GLOBAL::NumPipes);
  Trace("SetupSolverLegObjects: Number of Junctions =", GLOBAL::NumJcts);
  Trace("SetupSolverLegObjects: Number of Legs =", NumLegs);
  Trace("SetupSolverLegObjects: Error =", LegBuildError());
}

}  // namespace SOLVMOD
