/*
 * Builds and checks flow paths through the pipe network and turns them into curves and axis scales
 * for profile graphs. CheckContinuousPath sorts a loose pipe selection into flow order,
 * FillFlowPath loads the result into a cFlowPath, and SetupPathOffsets then shifts paths that
 * share a pipe. The point functions share one walk along the path, so profile, design limit and
 * count agree point for point. Values come from the steady results or from an open transient
 * output file. Thinning and axis scaling work on the finished points. Pipes and junctions are read
 * from the global model lists, whose valid indices start at 1.
 */
#include "output/graphs/GraphPaths.h"

#include <algorithm>
#include <cmath>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/values/CTransientOutput.h"
#include "output/values/SOLVMOD_Output.h"

// ---- cFlowPath ----

void cFlowPath::AddPipe(std::int16_t pipeNumber) {
  // The entry is stored even when the pipe can't be found; only its length is left out. Positions
  // therefore keep matching the order in which pipes were added, and ForEachPathPoint skips the
  // same entries without adding length.
  Entry e{pipeNumber, WORKMOD::GetPipeIndex(pipeNumber)};
  if (e.index >= 1 && static_cast<std::size_t>(e.index) < GLOBAL::PipeList.size() &&
      GLOBAL::PipeList[static_cast<std::size_t>(e.index)]) {
    lengthFeet_ += GLOBAL::PipeList[static_cast<std::size_t>(e.index)]->LengthTotalFeet();
  }
  pipes_.push_back(e);
}

void cFlowPath::AddJct(std::int16_t jctNumber) { jcts_.push_back(Entry{jctNumber, WORKMOD::GetJctIndex(jctNumber)}); }

// Also drops the offset and the common pipe, so SetupPathOffsets has to run again after a path is
// refilled.
void cFlowPath::Clear() {
  pipes_.clear();
  jcts_.clear();
  lengthFeet_ = 0.0f;
  FlowPathLengthFeetOffSet = 0.0f;
  commonTag_ = 0;
  commonIndex_ = 0;
}

// Positions count from 1. Anything outside the path gives 0, which the walk in ForEachPathPoint
// treats as no pipe when it comes from PipeIndex.
std::int16_t cFlowPath::PipeTag(std::int32_t position) const {
  return position >= 1 && position <= NumPipes() ? pipes_[static_cast<std::size_t>(position - 1)].tag : std::int16_t{0};
}

std::int16_t cFlowPath::PipeIndex(std::int32_t position) const {
  return position >= 1 && position <= NumPipes() ? pipes_[static_cast<std::size_t>(position - 1)].index : std::int16_t{0};
}

std::int16_t cFlowPath::JctTag(std::int32_t position) const {
  // A path of n pipes has n + 1 junctions, and junction k is where the path enters pipe k. Surplus
  // junctions stay hidden, as do junctions added before their pipes: with no pipes yet, only
  // position 1 can answer.
  if (position < 1 || position > NumPipes() + 1 || position > NumJcts()) return 0;
  return jcts_[static_cast<std::size_t>(position - 1)].tag;
}

std::int16_t cFlowPath::JctIndex(std::int32_t position) const {
  if (position < 1 || position > NumPipes() + 1 || position > NumJcts()) return 0;
  return jcts_[static_cast<std::size_t>(position - 1)].index;
}

// Turns the path round in place. Total length, offset and common pipe are left as they were, so an
// offset that depended on the old direction must be set up again.
void cFlowPath::ReverseObjects() {
  if (pipes_.empty()) return;
  std::reverse(pipes_.begin(), pipes_.end());
  for (Entry& e : pipes_) e.index = WORKMOD::GetPipeIndex(e.tag);
  // Only the junctions that belong to the pipes are reversed. With 2 pipes and 5 stored junctions
  // the first 3 swap round and the last 2 keep their places, so surplus entries can't slip into
  // the visible part.
  const std::size_t n = std::min(jcts_.size(), pipes_.size() + 1);
  std::reverse(jcts_.begin(), jcts_.begin() + static_cast<std::ptrdiff_t>(n));
  for (Entry& e : jcts_) e.index = WORKMOD::GetJctIndex(e.tag);
}

// The pipe isn't checked against the path. Its index is what SetupPathOffsets compares to find
// paths that belong together.
void cFlowPath::SetPipeTagCommon(std::int16_t pipeNumber) {
  commonTag_ = pipeNumber;
  commonIndex_ = WORKMOD::GetPipeIndex(pipeNumber);
}

namespace GRAPHS {

namespace {

const CPipe* PipeOfNumber(std::int16_t number) {
  const std::int16_t index = WORKMOD::GetPipeIndex(number);
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// An unknown junction gives type 0, which matches neither of the two types below, so it is never
// preferred as the start of a loop.
std::int16_t JctTypeOfNumber(std::int16_t number) {
  const std::int16_t index = WORKMOD::GetJctIndex(number);
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size() || !GLOBAL::JctList[static_cast<std::size_t>(index)])
    return 0;
  return GLOBAL::JctList[static_cast<std::size_t>(index)]->JctType;
}

constexpr std::int16_t kReservoirType = 2;
constexpr std::int16_t kAssignedPressureType = 4;

// A number without a pipe keeps junctions 0 and flow 0. Such a selection is refused in step 7 at
// the latest, because a 0 junction is not accepted in the result.
struct PathPipe {
  std::int16_t number = 0, up = 0, down = 0;
  double flow = 0.0;  // only its sign matters: positive from the upstream to the downstream junction
};

const char* const kNotContinuous = "The selected pipes do not form a continuous path. ";

}  // namespace

// Returns an empty string on success and otherwise the message for the user. Both output vectors
// are cleared first and filled only at the very end, so a refusal leaves them empty. On success
// there is one more junction than pipes, and junction k lies before pipe k.
std::string CheckContinuousPath(const std::vector<std::int16_t>& pipes, std::vector<std::int16_t>& orderedPipes,
                                std::vector<std::int16_t>& orderedJcts) {
  orderedPipes.clear();
  orderedJcts.clear();
  const std::size_t n = pipes.size();
  if (n == 0) return "No pipes in path.";

  // The mass flow results of every pipe, for the signs of the flows.
  std::vector<double> flows(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1, 0.0);
  // Id 4 is the mass flow entry of ProfileParams. The vector has one slot more than there are
  // pipes because it is indexed from 1 by pipe index.
  SOLVMOD::GetPipeOutputValues(flows, 4, "lbm/sec", 0, false, false, -1, false, SOLVMOD::kRequesterOutput);
  std::vector<PathPipe> list(n);
  for (std::size_t i = 0; i < n; ++i) {
    list[i].number = pipes[i];
    if (const CPipe* pipe = PipeOfNumber(pipes[i])) {
      list[i].up = pipe->UpstreamJctLabel;
      list[i].down = pipe->DownstreamJctLabel;
      const std::size_t at = static_cast<std::size_t>(pipe->PipeIndex);
      // A pipe index beyond the result vector, or a negative one that wraps to a huge number in
      // the cast, falls back to the flow kept in the pipe itself.
      list[i].flow = at < flows.size() ? flows[at] : pipe->OutputFlowPipe;
    }
  }

  // 1. The ends: a junction of a listed pipe that no other listed pipe touches.
  struct End {
    std::int16_t jct = 0;
    std::size_t pipe = 0;
  };
  std::vector<End> ends;
  for (std::size_t i = 0; i < n; ++i) {
    for (int side = 0; side < 2; ++side) {
      const std::int16_t j = side == 0 ? list[i].up : list[i].down;
      std::vector<std::size_t> touching;
      // In list order; a pipe with both ends at J counts twice.
      for (std::size_t k = 0; k < n; ++k) {
        if (k == i) continue;
        if (list[k].up == j) touching.push_back(k);
        if (list[k].down == j) touching.push_back(k);
      }
      // Pipe i isn't in the list itself, so two entries already mean three pipe ends at the
      // junction, which is a branch.
      if (touching.size() > 1) {
        std::string text = std::string(kNotContinuous) + "Pipes " + std::to_string(list[i].number);
        for (std::size_t k : touching) text += ", " + std::to_string(list[k].number);
        return text + " all have " + std::to_string(j) + " as a connecting junction." +
               " To be continuous, at most 2 pipes should be connected to a junction.";
      }
      // For pipes 1-2 and 2-3 (by junction) this records junction 1 with the first pipe and
      // junction 3 with the second. A lone pipe records both of its junctions, so it is the end
      // pipe on both sides.
      if (touching.empty()) ends.push_back(End{j, i});
    }
  }

  // 2. Two ends make a path; a closed loop has none.
  std::int16_t end1 = 0, end2 = 0;
  std::size_t pipe1 = n, pipe2 = n;  // n: no end pipe
  if (ends.size() >= 3) {
    std::vector<std::int16_t> numbers;
    for (const End& e : ends) {
      // One pipe can own two ends, for example when it touches no other; its number is named once
      // in the message.
      if (std::find(numbers.begin(), numbers.end(), list[e.pipe].number) == numbers.end()) numbers.push_back(list[e.pipe].number);
    }
    std::string text = std::string(kNotContinuous) + "Pipes ";
    for (std::size_t k = 0; k < numbers.size(); ++k) text += (k ? ", " : "") + std::to_string(numbers[k]);
    return text + " all are connected to junctions that end a path." + " To be continuous, only 2 pipes should be connected" +
           " junctions that end paths.";
  }
  if (ends.size() == 1) {
    return "The selected pipes do not form a continuous path. Only pipe " + std::to_string(list[ends[0].pipe].number) +
           " connected to " + std::to_string(ends[0].jct) + " is an end point to the path." +
           " To be continuous, 2 pipes should be connected" + " to end point junctions.";
  }
  if (ends.size() == 2) {
    end1 = ends[0].jct;
    pipe1 = ends[0].pipe;
    end2 = ends[1].jct;
    pipe2 = ends[1].pipe;
  } else {
    // 3. A closed loop starts at a reservoir, else at an assigned pressure, else at the first
    // pipe's upstream junction; the end pipes are those that leave and arrive there.
    std::int16_t start = 0;
    for (std::size_t i = 0; i < n && start == 0; ++i) {
      if (JctTypeOfNumber(list[i].up) == kReservoirType) start = list[i].up;
      else if (JctTypeOfNumber(list[i].down) == kReservoirType) start = list[i].down;
      else if (JctTypeOfNumber(list[i].up) == kAssignedPressureType) start = list[i].up;
      else if (JctTypeOfNumber(list[i].down) == kAssignedPressureType) start = list[i].down;
    }
    // Without a reservoir or assigned pressure the start depends on the order of the selection.
    if (start == 0) start = list[0].up;
    end1 = end2 = start;
    for (std::size_t i = 0; i < n && (pipe1 == n || pipe2 == n); ++i) {
      // Which end pipe this is depends on the flow as well as the definition. A pipe defined away
      // from the start with flow -5 really brings fluid back to it, so it becomes pipe2, the
      // arriving one.
      if (list[i].up == start) {
        if (list[i].flow >= 0.0) pipe1 = i;
        else pipe2 = i;
      }
      if (pipe1 != n && pipe2 != n) break;
      if (list[i].down == start) {
        if (list[i].flow >= 0.0) pipe2 = i;
        else pipe1 = i;
      }
    }
  }

  // 4. The flow must enter at one end and leave at the other.
  const auto leaves = [&](std::size_t p, std::int16_t end) { return p < n && list[p].up == end; };
  // A pipe with both ends at the junction counts as leaving only, so the two tests never hold
  // together.
  const auto arrives = [&](std::size_t p, std::int16_t end) { return p < n && !leaves(p, end) && list[p].down == end; };
  double f1 = pipe1 < n ? list[pipe1].flow : 0.0;
  double f2 = pipe2 < n ? list[pipe2].flow : 0.0;
  // The comparisons are strict, so a pipe without flow is neither inward nor outward and can't
  // cause the refusal below. Example: a pipe that leaves the end with flow 3, or arrives there
  // with flow -3, is inward.
  const bool in1 = (leaves(pipe1, end1) && f1 > 0.0) || (arrives(pipe1, end1) && f1 < 0.0);
  const bool in2 = (leaves(pipe2, end2) && f2 > 0.0) || (arrives(pipe2, end2) && f2 < 0.0);
  const bool out1 = (leaves(pipe1, end1) && f1 < 0.0) || (arrives(pipe1, end1) && f1 > 0.0);
  const bool out2 = (leaves(pipe2, end2) && f2 < 0.0) || (arrives(pipe2, end2) && f2 > 0.0);
  const std::string p1 = pipe1 < n ? std::to_string(list[pipe1].number) : "0";
  const std::string p2 = pipe2 < n ? std::to_string(list[pipe2].number) : "0";
  if ((in1 && in2) || (out1 && out2)) {
    return std::string("The selected pipes form a continuous path, but") +
           (in1 ? " the flow apparently is inward at both ends (Pipes " : " the flow apparently is outward at both ends (Pipes ") +
           p1 + " and " + p2 + ")." + " The proper flow direction cannot be resolved so the" + " graph cannot be created.";
  }

  // 5. The start end.
  const bool anyStart = (leaves(pipe1, end1) && f1 >= 0.0) || (arrives(pipe1, end1) && f1 < 0.0) ||
                        (leaves(pipe2, end2) && f2 >= 0.0) || (arrives(pipe2, end2) && f2 < 0.0);
  // Reached when neither end has flow clearly entering, for instance when an end pipe defined
  // towards its end has flow 0. Setting both flows to 0 makes the tests below accept either end,
  // so a path without a usable direction still gets a start.
  if (!anyStart) f1 = f2 = 0.0;
  std::size_t first = n, last = n;
  std::int16_t startJct = 0, farJct = 0;
  // End 1 is tried first, so with zero flow at both ends the path starts at the end found first in
  // the selection.
  if ((leaves(pipe1, end1) && f1 >= 0.0) || (arrives(pipe1, end1) && f1 <= 0.0)) {
    first = pipe1;
    startJct = end1;
    last = pipe2;
    farJct = end2;
  } else if ((leaves(pipe2, end2) && f2 >= 0.0) || (arrives(pipe2, end2) && f2 <= 0.0)) {
    first = pipe2;
    startJct = end2;
    last = pipe1;
    farJct = end1;
  }
  const char* const kNotSingle = "The selected pipes and junctions do not form a single continuous path.";
  if (first == n) return kNotSingle;

  std::vector<std::int16_t> outPipes(n, 0), outJcts(n + 1, 0);
  outPipes[0] = list[first].number;
  outJcts[0] = startJct;
  // The last pipe is placed ahead of the walk, which normally writes the same pipe there again.
  // With a single pipe, first and last are the same entry.
  if (last < n) outPipes[n - 1] = list[last].number;
  outJcts[n] = farJct;
  // The walk goes on from the other side of the first pipe, whichever way that pipe is defined.
  std::int16_t current = list[first].up == startJct ? list[first].down : list[first].up;
  // 6. The walk from junction to junction.
  std::size_t previous = first;
  for (std::size_t k = 1; k < n; ++k) {
    std::size_t next = n;
    for (std::size_t i = 0; i < n && next == n; ++i) {
      // Excluding only the previous pipe is enough, because step 1 allows at most two pipe ends
      // per junction. If the walk did come round to a used pipe, step 7 finds the duplicate.
      if (i != previous && (list[i].up == current || list[i].down == current)) next = i;
    }
    if (next == n) continue;  // the place stays as it is; the validation below refuses it when empty
    outPipes[k] = list[next].number;
    outJcts[k] = current;
    current = list[next].up == current ? list[next].down : list[next].up;
    previous = next;
  }

  // 7. Every place filled, no pipe twice.
  for (std::size_t k = 0; k < n; ++k) {
    // Catches a selection of separate pieces. A chain of 3 pipes plus a separate loop of 3 has
    // just two ends and passes step 2, but the walk stops after the chain and leaves places at 0.
    if (outPipes[k] == 0) return kNotSingle;
    for (std::size_t m = 0; m < k; ++m) {
      if (outPipes[m] == outPipes[k]) return kNotSingle;
    }
  }
  for (std::int16_t j : outJcts) {
    if (j == 0) return kNotSingle;
  }
  orderedPipes = std::move(outPipes);
  orderedJcts = std::move(outJcts);
  return {};
}

// Expects the ordered lists from CheckContinuousPath. The first pipe becomes the common pipe until
// a caller sets another.
void FillFlowPath(cFlowPath& path, const std::vector<std::int16_t>& orderedPipes,
                  const std::vector<std::int16_t>& orderedJcts) {
  path.Clear();
  for (std::int16_t p : orderedPipes) path.AddPipe(p);
  if (!orderedPipes.empty()) path.SetPipeTagCommon(orderedPipes.front());
  for (std::int16_t j : orderedJcts) path.AddJct(j);
}

// Handles paths in groups with the same common pipe, each group once, so every path must have its
// pipes and common pipe set beforehand.
void SetupPathOffsets(std::vector<cFlowPath>& paths) {
  std::vector<bool> set(paths.size(), false);
  for (std::size_t j = 0; j < paths.size(); ++j) {
    if (set[j]) continue;
    cFlowPath& p = paths[j];
    double longest = -1.0;
    std::vector<std::size_t> partners;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      if (i == j || set[i] || paths[i].PipeIndexCommon() != p.PipeIndexCommon()) continue;
      partners.push_back(i);
      const cFlowPath& q = paths[i];
      const bool bothFirst = p.PipeIndexCommon() == p.PipeIndexFirst() && q.PipeIndexCommon() == q.PipeIndexFirst();
      const bool bothLast = p.PipeIndexCommon() == p.PipeIndexLast() && q.PipeIndexCommon() == q.PipeIndexLast();
      // Paths that end in the shared pipe are lined up at their ends. Lengths of 300 and 500 feet
      // give a longest of 500 and offsets of 200 and 0, so the shared pipe covers the same x range
      // in both. Paths that begin with it already line up at 0.
      if (!bothFirst && bothLast) longest = std::max({longest, static_cast<double>(p.PathLengthFeet()), static_cast<double>(q.PathLengthFeet())});
    }
    const auto offset = [&](const cFlowPath& path) {
      // A group where no pair ends in the shared pipe keeps longest at -1 and gets offset 0.
      return longest > 0.0 ? static_cast<float>(longest - path.PathLengthFeet()) : 0.0f;
    };
    p.FlowPathLengthFeetOffSet = offset(p);
    set[j] = true;
    for (std::size_t i : partners) {
      paths[i].FlowPathLengthFeetOffSet = offset(paths[i]);
      set[i] = true;
    }
  }
}

// A path from pipe 3 to pipe 9 reads "Pipe 3 - 9", with the word in the output language; a
// one-pipe path shows a single number.
std::string SinglePathName(const cFlowPath& path) {
  const std::string pipe = COMMON::OutputLanguageText("Pipe") + " ";
  if (path.NumPipes() <= 1) return pipe + std::to_string(path.PipeTagFirst());
  return pipe + std::to_string(path.PipeTagFirst()) + " - " + std::to_string(path.PipeTagLast());
}

// The position in this table is the kind used throughout: ProfileBaseUnit, VariesAlongPipe and
// PointValue test these numbers directly. Inserting or moving a row means changing them too. The
// two ids are the inlet and outlet parameter, and they are equal where one value serves the whole
// pipe.
const std::vector<ProfileParamEntry>& ProfileParams() {
  static const std::vector<ProfileParamEntry> table = {
      {"Energy Gradeline", 29, 30},   {"Elevation", 130, 131},        {"Friction Factor", 86, 86},
      {"Hydraulic Gradeline", 27, 28}, {"Mass Flow Rate", 4, 4},      {"Pressure Stagnation", 11, 12},
      {"Pressure Static", 8, 9},       {"Residence Time", 128, 128},  {"Reynolds Number", 89, 89},
      {"Temperature", 35, 36},         {"Velocity", 7, 7},            {"Volumetric Flow Rate", 3, 3},
  };
  return table;
}

// Friction factor (2) and Reynolds number (8) have no unit and give an empty string, as does
// elevation's out-of-table neighbour, any unknown kind.
std::string ProfileBaseUnit(std::int16_t kind) {
  switch (kind) {
    case 0: case 1: case 3: return "feet";
    case 4: return "lbm/sec";
    case 5: case 6: return "psia";
    case 7: return "seconds";
    case 9: return "deg. R";
    case 10: return "feet/sec";
    case 11: return "ft3/sec";
    default: return "";
  }
}

namespace {

// Calls visit(pipe, s, m, fromInlet, x) for every point of a path in path order: s is the point
// counted from the pipe's inlet (its upstream end as defined), m the pipe's segment count,
// fromInlet the point's distance from the inlet and x its flow length from the path start plus
// the path's offset (feet). A junction between two pipes gives two points at the same x.
template <class Visit>
void ForEachPathPoint(const cFlowPath& path, Visit visit) {
  // Walking against a pipe with points at 0, 50 and 100 feet visits s = 2, 1, 0. Distances from
  // the inlet are 100, 50, 0, while x still grows by 0, 50, 100 from the pipe's start in the path.
  double x0 = path.FlowPathLengthFeetOffSet;
  for (std::int16_t k = 1; k <= path.NumPipes(); ++k) {
    const std::int16_t index = path.PipeIndex(k);
    if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size() || !GLOBAL::PipeList[static_cast<std::size_t>(index)])
      continue;
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
    // The path enters the pipe at its upstream junction unless it runs against the pipe's sense.
    const bool forward = path.JctTag(k) != pipe.DownstreamJctLabel || pipe.UpstreamJctLabel == pipe.DownstreamJctLabel;
    const double total = pipe.LengthTotalFeet();
    // At least one segment, so every pipe yields both its ends and the point value code never
    // works with m = 0.
    const std::int16_t m = std::max<std::int16_t>(pipe.NumLengthSegments(), 1);
    for (std::int32_t step = 0; step <= m; ++step) {
      const auto s = static_cast<std::int16_t>(forward ? step : m - step);
      const double fromInlet = s >= m ? total : pipe.LengthCumulative(s);
      visit(pipe, s, m, fromInlet, x0 + (forward ? fromInlet : total - fromInlet));
    }
    x0 += total;
  }
}

// Whether a kind's value runs from its inlet value to its outlet value along a pipe (the others
// hold one value for the whole pipe).
bool VariesAlongPipe(std::int16_t kind) { return kind == 0 || kind == 3 || kind == 5 || kind == 6 || kind == 9; }

// The value of a kind at point s of a pipe from the inlet and outlet values of one step.
double PointValue(const CPipe& pipe, std::int16_t kind, std::int16_t s, std::int16_t m, double fromInlet, double vIn,
                  double vOut) {
  // Elevation comes straight from the pipe's geometry; the step values passed in are ignored.
  if (kind == 1) return pipe.LengthSegmentEndElevFeet(s);
  if (!VariesAlongPipe(kind)) return vIn;
  if (s <= 0) return vIn;
  if (s >= m) return vOut;
  const double total = pipe.LengthTotalFeet();
  const double w = total > 0.0 ? fromInlet / total : 0.0;
  // Linear in distance: a quarter of the way from 100 to 60 gives 90. A pipe of zero length uses
  // the inlet value.
  double value = vIn + w * (vOut - vIn);
  if (kind == 5 || kind == 6) {
    // A point below the straight line between the pipe's ends carries that much more pressure.
    const double zIn = pipe.PipeElevationFeet(1), zOut = pipe.PipeElevationFeet(2);
    // With the straight line at 50 feet and the point at 30, the pressure rises by 20 * HToP().
    // The ends returned earlier, so they keep their exact results.
    value += (zIn + w * (zOut - zIn) - pipe.LengthSegmentEndElevFeet(s)) * pipe.HToP();
  }
  return value;
}

// The inlet and outlet values of a pipe at every step a plot kind takes (one step for the
// steady results and for one stored step), in base units.
struct PipeSteps {
  std::vector<double> in, out;
};

PipeSteps ReadPipeSteps(const CPipe& pipe, const ProfileParamEntry& param, std::int16_t kind, std::int16_t plotKind,
                        std::int32_t step, CTransientOutput* file, const std::vector<double>& steadyIn,
                        const std::vector<double>& steadyOut) {
  PipeSteps v;
  // One dummy step is needed, because PathPlotPoints evaluates a point once per step.
  if (kind == 1) {
    v.in.assign(1, 0.0);
    v.out.assign(1, 0.0);
    return v;
  }
  const auto at = [](const std::vector<double>& values, std::int16_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0.0;
  };
  // Without an open file every plot kind falls back to the steady results. PathPlotPoints fills
  // the steady vectors under the same condition, so the two tests must change together.
  if (plotKind == kPlotSteady || !file || !file->FileIsOpen) {
    v.in.assign(1, at(steadyIn, pipe.PipeIndex));
    v.out.assign(1, at(steadyOut, pipe.PipeIndex));
    return v;
  }
  const std::int16_t object = file->GetObjIndexFromTag(CTransientOutput::kPipe, pipe.Number());
  if (plotKind == kPlotAnimate) {
    v.in.assign(1, object > 0 ? file->GetSingleValue(CTransientOutput::kPipe, object, param.InletParamId, 0.0f, step, "None", true) : 0.0);
    v.out.assign(1, object > 0 ? file->GetSingleValue(CTransientOutput::kPipe, object, param.OutletParamId, 0.0f, step, "None", true) : 0.0);
    return v;
  }
  const auto range = [&](std::int16_t id) {
    std::int32_t count = 0;
    std::vector<float> values;
    if (object > 0)
      file->GetRangeValues(CTransientOutput::kPipe, object, id, count, values, 0.0f, -1.0f, 0, file->NumTimeSteps(), "None", true);
    std::vector<double> out;
    // The values are read from position 1 up to count; slot 0 is not used.
    for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < values.size(); ++i) out.push_back(values[static_cast<std::size_t>(i)]);
    if (out.empty()) out.push_back(0.0);  // not stored: read as 0
    return out;
  };
  v.in = range(param.InletParamId);
  v.out = param.OutletParamId == param.InletParamId ? v.in : range(param.OutletParamId);
  // Inlet and outlet are paired step by step, so both are cut to the shorter one. Otherwise the
  // loop over the inlet steps could read past the outlet values.
  const std::size_t n = std::min(v.in.size(), v.out.size());
  v.in.resize(n);
  v.out.resize(n);
  return v;
}

}  // namespace

std::vector<ui::GraphPoint> PathPlotPoints(const cFlowPath& path, std::int16_t kind, std::int16_t plotKind,
                                           std::int32_t step, CTransientOutput* file) {
  std::vector<ui::GraphPoint> points;
  const auto& table = ProfileParams();
  // An unknown kind gives no points at all.
  if (kind < 0 || static_cast<std::size_t>(kind) >= table.size()) return points;
  const ProfileParamEntry& param = table[static_cast<std::size_t>(kind)];
  std::vector<double> steadyIn, steadyOut;
  if (kind != 1 && (plotKind == kPlotSteady || !file || !file->FileIsOpen)) {
    const std::string unit = ProfileBaseUnit(kind);
    const std::size_t count = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1;
    steadyIn.assign(count, 0.0);
    steadyOut.assign(count, 0.0);
    SOLVMOD::GetPipeOutputValues(steadyIn, param.InletParamId, unit, 0, false, !unit.empty(), -1, false, SOLVMOD::kRequesterOutput);
    SOLVMOD::GetPipeOutputValues(steadyOut, param.OutletParamId, unit, 0, false, !unit.empty(), -1, false, SOLVMOD::kRequesterOutput);
  }
  // Every other plot kind takes the largest value, which for the one-step kinds is simply that
  // step's value.
  const bool smallest = plotKind == kPlotMinimum;
  const CPipe* current = nullptr;
  PipeSteps steps;
  ForEachPathPoint(path, [&](const CPipe& pipe, std::int16_t s, std::int16_t m, double fromInlet, double x) {
    // Points arrive pipe by pipe, so the steps are read once on entering a pipe and not again for
    // each of its points.
    if (&pipe != current) {
      current = &pipe;
      steps = ReadPipeSteps(pipe, param, kind, plotKind, step, file, steadyIn, steadyOut);
    }
    double best = 0.0;
    for (std::size_t i = 0; i < steps.in.size(); ++i) {
      const double v = PointValue(pipe, kind, s, m, fromInlet, steps.in[i], steps.out[i]);
      // The extreme is taken separately at each point, so a maximum curve can mix different time
      // steps. Values 10, 14 and 12 at one point give 14, or 10 for the minimum plot. The first
      // step sets the start value; starting from 0 would hide an all-negative maximum.
      if (i == 0 || (smallest ? v < best : v > best)) best = v;
    }
    points.push_back(ui::GraphPoint{x, best, false});
  });
  return points;
}

std::vector<ui::GraphPoint> PathProfilePoints(const cFlowPath& path, std::int16_t kind) {
  return PathPlotPoints(path, kind, kPlotSteady, -1, nullptr);
}

// Points without a limit stay in the list as not drawn, which leaves a gap in the curve and keeps
// positions equal to those of the profile. SetupMaxMinScale skips them, so their 0 doesn't stretch
// the axis.
std::vector<ui::GraphPoint> PathDesignLimitPoints(const cFlowPath& path, std::int16_t kind, bool largest) {
  std::vector<ui::GraphPoint> points;
  ForEachPathPoint(path, [&](const CPipe& pipe, std::int16_t, std::int16_t, double, double x) {
    float limit = 0.0f;
    const bool has = pipe.DesignAlertExists(kind, largest ? 1 : 0, limit);
    points.push_back(ui::GraphPoint{x, has ? static_cast<double>(limit) : 0.0, !has});
  });
  return points;
}

std::int64_t CountPathPoints(const cFlowPath& path) {
  std::int64_t count = 0;
  ForEachPathPoint(path, [&](const CPipe&, std::int16_t, std::int16_t, double, double) { ++count; });
  return count;
}

// Limits one curve to about 32000 points and all curves together to about 128000. 50000 points in
// 4 plots give step 2, or 100000 in total, which fits; 10000 points in 20 plots start at step 1
// and are raised to 2.
std::int64_t ThinningStep(std::int64_t points, std::int64_t plots) {
  std::int64_t skip = points <= 32000 ? 1 : points / 32000 + 1;
  if (points * plots / skip > 128000) skip = points * plots / 128000 + 1;
  return std::max<std::int64_t>(skip, 1);
}

void ThinSeries(std::vector<ui::GraphPoint>& points, std::int64_t step) {
  if (step <= 1) return;
  std::vector<ui::GraphPoint> kept;
  kept.reserve(points.size() / static_cast<std::size_t>(step) + 1);
  // Keeps points 0, step, 2 * step and so on: 10 points with step 4 leave points 0, 4 and 8.
  for (std::size_t i = 0; i < points.size(); i += static_cast<std::size_t>(step)) kept.push_back(points[i]);
  points = std::move(kept);
}

}  // namespace GRAPHS

namespace GRAPHS {

namespace {

// The decade of a nonzero value, with its sign.
double Decade(double x) { return std::copysign(std::pow(10.0, std::floor(std::log10(std::abs(x)))), x); }

// The nice ceiling and floor of a mantissa (1 to below 10) and the ticks that go with the ceiling.
struct NiceStep {
  double ceiling, floor;
  int ticks;
};
// The comparison is strict, so a mantissa exactly on a bound moves up to the next row: 5 gives
// ceiling 6 and floor 5. Bounds and steps are parallel arrays and must stay the same length.
NiceStep Nice(double u) {
  static const double bounds[] = {1.2, 1.5, 2, 3, 4, 5, 6, 8};
  static const NiceStep steps[] = {{1.2, 1, 6}, {1.5, 1.2, 3}, {2, 1.5, 4}, {3, 2, 6}, {4, 3, 8},
                                   {5, 4, 5},   {6, 5, 6},     {8, 6, 4}};
  for (std::size_t i = 0; i < 8; ++i)
    if (u < bounds[i]) return steps[i];
  return {10, 8, 4};
}

// Spans are differences of scaled decimals and rarely hit a multiple exactly, hence the tolerant
// comparison.
bool Close(double a, double b) { return CommonNumbers::AreValuesClose(a, b, 0.99999); }

// The tick count of a span compared with multiples of a decade; `fallback` when none matches.
int TicksBySpan(double span, double decade, const std::vector<double>& factors, const std::vector<int>& ticks,
                int fallback) {
  for (std::size_t i = 0; i < factors.size(); ++i)
    if (Close(span, factors[i] * decade)) return ticks[i];
  return fallback;
}

}  // namespace

// Returns false for an empty or flat range and leaves the outputs untouched. Otherwise it picks
// round axis ends and a tick count that divides them evenly where the tables have a match.
bool MaxMinScale(double min, double max, double& yMax, double& yMin, int& ticks) {
  if (min >= max) return false;
  const double range = max - min;
  ticks = 4;
  const std::vector<double> spanUnlike{2, 4, 5, 6, 7, 9, 12};
  const std::vector<int> ticksUnlike{4, 4, 5, 6, 7, 9, 6};
  const std::vector<double> spanLike{0.2, 0.3, 0.5, 0.8, 1, 1.5, 1.8, 2, 2.5, 3, 4, 5, 6};
  const std::vector<int> ticksLike{4, 6, 5, 4, 4, 3, 9, 4, 5, 6, 4, 5, 6};
  const std::vector<double> symmetric{1, 1.2, 1.5, 2, 3, 4, 5, 6, 8, 10};
  const std::vector<int> ticksSymmetric{2, 6, 3, 2, 3, 4, 5, 3, 4, 5};
  // The data reach close enough to zero for the axis to start there. From 10 to 87 the range 77
  // exceeds 10, the mantissa 8.7 rounds up to 10, and the axis runs from 0 to 100 with 4 ticks.
  if (range > min && min >= 0.0) {
    const double p = Decade(max);
    const NiceStep n = Nice(std::abs(max / p));
    yMin = 0.0;
    yMax = n.ceiling * p;
    ticks = n.ticks;
  } else if (range > std::abs(max) && max <= 0.0) {
    // Decade carries the sign, so the ratio is positive and multiplying back gives a negative
    // lower end.
    const double p = Decade(min);
    const NiceStep n = Nice(std::abs(min / p));
    yMax = 0.0;
    yMin = n.ceiling * p;
    ticks = n.ticks;
  } else {
    const double pMax = Decade(max), pMin = Decade(min);
    yMax = Nice(std::abs(max / pMax)).ceiling * pMax;
    const double c = std::abs(min / pMin);
    const bool alike = pMin == pMax;
    if (min > 0.0) {
      // From 52 to 78 the axis becomes 50 to 80; the span is 3 decades of 10, which gives 6 ticks.
      // From 90 to 130 the decades differ, so the span 80 to 150 is measured in the smaller one: 7
      // tens, 7 ticks.
      yMin = Nice(c).floor * pMin;
      ticks = alike ? TicksBySpan(yMax - yMin, pMax, spanLike, ticksLike, 4)
                    : TicksBySpan(yMax - yMin, pMin, spanUnlike, ticksUnlike, 4);
    } else if (max > std::abs(min) && max > 0.0) {
      // Data on both sides of zero get a symmetric axis with zero in the middle. From -20 to 30 it
      // runs from -40 to 40.
      yMin = -yMax;
      ticks = TicksBySpan(yMax, pMax, symmetric, ticksSymmetric, 2);
    } else if (max > 0.0 && std::abs(min) > std::abs(max)) {
      yMin = Nice(c).ceiling * pMin;
      yMax = -yMin;
      ticks = TicksBySpan(yMax, pMax, symmetric, ticksSymmetric, 2);
    } else {
      yMin = Nice(c).ceiling * pMin;
      yMax = Nice(std::abs(max / pMax)).floor * pMax;
      // For two negative bounds both the span and the decade are negative, so their ratio matches
      // the positive factors. From -78 to -52 the axis is -80 to -50 and -30 equals 3 times -10,
      // giving 6 ticks.
      ticks = alike ? TicksBySpan(yMin - yMax, pMax, spanLike, ticksLike, 4)
                    : TicksBySpan(yMin - yMax, pMax, spanUnlike, ticksUnlike, 4);
    }
  }
  return true;
}

void SetupMaxMinScale(ui::GraphModel& graph, const std::vector<double>& extra, const std::vector<double>& largest,
                      const std::vector<double>& smallest) {
  // The start values are reversed on purpose: with nothing to take, min stays above max,
  // MaxMinScale refuses, and the graph falls back to its automatic axis. A completely flat curve
  // ends the same way.
  double max = -1e30, min = 1e30;
  const auto take = [&](double v) {
    max = std::max(max, v);
    min = std::min(min, v);
  };
  for (double v : extra) take(v);
  // These values can only raise the top of the axis, and the smallest ones only lower the bottom,
  // while the extra values count for both.
  for (double v : largest) max = std::max(max, v);
  for (double v : smallest) min = std::min(min, v);
  for (const ui::GraphSeries& s : graph.series)
    for (const ui::GraphPoint& p : s.points)
      if (!p.notDrawn) take(p.y);
  double yMax = 0.0, yMin = 0.0;
  int ticks = 4;
  if (!MaxMinScale(min, max, yMax, yMin, ticks)) {
    graph.yAutomatic = true;
    return;
  }
  graph.yAutomatic = false;
  graph.yMax = yMax;
  graph.yMin = yMin;
  graph.yTicks = ticks;
}

}  // namespace GRAPHS
