// The pipe's drawn path: vertex list and its editing, right angles, end junctions and reversal.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeText.h"

namespace {
constexpr std::int16_t kMaxVertices = CPipe::kMaxVertices;

// A workspace position as a key; -0 and +0 are one position.
std::uint64_t PositionKey(float x, float y) {
  // Adding +0 turns -0 into +0 and leaves other numbers unchanged, so the two zeros give the same
  // bit pattern below.
  x += 0.0f;
  y += 0.0f;
  std::uint32_t bx = 0;
  std::uint32_t by = 0;
  std::memcpy(&bx, &x, sizeof bx);
  std::memcpy(&by, &y, sizeof by);
  // The bits of x fill the high half and those of y the low half, so swapping two different
  // coordinates gives a different key.
  return (static_cast<std::uint64_t>(bx) << 32) | by;
}
}  // namespace

// Resizes the vertex part of path_ without losing the segment data stored behind it. A negative
// count is taken as 0. Going from 2 to 3 vertices, for example, moves the segments up by 3 floats
// and leaves x, y and z of vertex 3 at 0.
void CPipe::SetNumVerticies(std::int16_t count) {
  if (count < 0) count = 0;
  // The segments after the vertices move with the end of the vertices; new vertices read 0.
  const std::size_t oldEnd = VertexAt(numVerticies_ + 1), newEnd = VertexAt(count + 1);
  const std::size_t segments = path_.size() - oldEnd;
  if (newEnd > oldEnd) {
    path_.resize(newEnd + segments, 0.0f);
    std::memmove(path_.data() + newEnd, path_.data() + oldEnd, segments * sizeof(float));
    // The move leaves old segment values in the gap, so they have to be cleared before the gap is
    // read as vertices.
    std::fill(path_.data() + oldEnd, path_.data() + newEnd, 0.0f);
  } else if (newEnd < oldEnd) {
    // When shrinking, the segments move down before the resize; the other order would cut off
    // their tail.
    std::memmove(path_.data() + newEnd, path_.data() + oldEnd, segments * sizeof(float));
    path_.resize(newEnd + segments);
  }
  numVerticies_ = count;
  // Vertices count from 1 and entry 0 is a filler, hence one entry more than there are vertices.
  const std::size_t n = static_cast<std::size_t>(count) + 1;
  if (actual_) actual_->resize(n, {0.0f, 0.0f, 0.0f});
}

// A vertex number outside 1 to numVerticies_ reads as 0, and the setters ignore it, so callers may
// pass a number that has no vertex.
float CPipe::Xwksp(std::int16_t v) const { return v >= 1 && v <= numVerticies_ ? vx(v) : 0.0f; }
float CPipe::Ywksp(std::int16_t v) const { return v >= 1 && v <= numVerticies_ ? vy(v) : 0.0f; }
float CPipe::Zwksp(std::int16_t v) const { return v >= 1 && v <= numVerticies_ ? vz(v) : 0.0f; }
void CPipe::SetXwksp(std::int16_t v, float value) {
  if (v >= 1 && v <= numVerticies_) vx(v) = value;
}
void CPipe::SetYwksp(std::int16_t v, float value) {
  if (v >= 1 && v <= numVerticies_) vy(v) = value;
}
void CPipe::SetZwksp(std::int16_t v, float value) {
  if (v >= 1 && v <= numVerticies_) vz(v) = value;
}

// Inserts a vertex behind afterVert; 0 appends at the end of the path instead. When inserting,
// three zero coordinates ask for a computed place: between (0, 0) and (10, 4) that is (5, 2)
// before snapping. x and y are snapped to the grid, z is not. A bad number or a full list changes
// nothing.
void CPipe::AddVertex(std::int16_t afterVert, float x, float y, float z) {
  if (afterVert < 0 || afterVert > numVerticies_ || numVerticies_ >= kMaxVertices) return;
  const std::int16_t oldLast = numVerticies_;
  SetNumVerticies(static_cast<std::int16_t>(numVerticies_ + 1));
  if (afterVert == 0) {
    vx(numVerticies_) = WORKMOD::SnapXToGrid(x);
    vy(numVerticies_) = WORKMOD::SnapYToGrid(y);
    vz(numVerticies_) = z;
    return;
  }
  const std::int16_t at = static_cast<std::int16_t>(afterVert + 1);
  // Runs from the end down so that each vertex is copied before its place is overwritten. The slot
  // at the end was made by the resize above.
  for (std::int16_t i = oldLast; i >= at; --i) {
    vx(i + 1) = vx(i);
    vy(i + 1) = vy(i);
    vz(i + 1) = vz(i);
    if (actual_) (*actual_)[static_cast<std::size_t>(i + 1)] = (*actual_)[static_cast<std::size_t>(i)];
  }
  if (x != 0.0f || y != 0.0f || z != 0.0f) {
    vx(at) = x;
    vy(at) = y;
    vz(at) = z;
  } else if (at + 1 <= numVerticies_) {
    // Midway between the neighbours.
    vx(at) = (vx(afterVert) + vx(at + 1)) / 2.0f;
    vy(at) = (vy(afterVert) + vy(at + 1)) / 2.0f;
    vz(at) = (vz(afterVert) + vz(at + 1)) / 2.0f;
  } else {
    vx(at) = vy(at) = vz(at) = 0.0f;
  }
  vx(at) = WORKMOD::SnapXToGrid(vx(at));
  vy(at) = WORKMOD::SnapYToGrid(vy(at));
}

// Does nothing when exactly two vertices are left, which keeps both ends of the pipe.
void CPipe::RemoveVertex(std::int16_t vertexNum) {
  if (vertexNum <= 0 || vertexNum > numVerticies_ || numVerticies_ == 2) return;
  const std::size_t at = VertexAt(vertexNum);
  // Everything behind the vertex moves down by its 3 floats, the segment data included, so
  // numVerticies_ has to drop with it for the segments to be found again.
  std::memmove(path_.data() + at, path_.data() + at + 3, (path_.size() - at - 3) * sizeof(float));
  path_.resize(path_.size() - 3);
  if (actual_) actual_->erase(actual_->begin() + vertexNum);
  --numVerticies_;
}

// Removing number 2 repeatedly takes out the inner vertices in order, so the first and the last
// survive.
void CPipe::RemoveAllVertices() {
  while (numVerticies_ > 2) RemoveVertex(2);
}

// Drops an inner vertex when it shares its exact x or its exact y with both neighbours: of (0, 0),
// (5, 0), (9, 0) the middle one goes. Walking backwards keeps the numbers of the vertices still to
// be checked valid.
void CPipe::RemoveRedundantVertices() {
  for (std::int16_t i = static_cast<std::int16_t>(numVerticies_ - 1); i >= 2; --i) {
    if (i + 1 > numVerticies_) continue;
    const bool sameX = vx(i) == vx(i - 1) && vx(i) == vx(i + 1);
    const bool sameY = vy(i) == vy(i - 1) && vy(i) == vy(i + 1);
    if (sameX || sameY) RemoveVertex(i);
  }
}

// Moves a right-angle corner to the opposite corner of the rectangle its neighbours span: between
// (0, 0) and (4, 3), the corner (0, 3) becomes (4, 0). End vertices and other bends stay as they
// are.
void CPipe::FlipVertex(std::int16_t v) {
  if (v < 2 || v >= numVerticies_) return;
  if (vx(v) == vx(v + 1) && vy(v) == vy(v - 1)) {
    vx(v) = vx(v - 1);
    vy(v) = vy(v + 1);
  } else if (vx(v) == vx(v - 1) && vy(v) == vy(v + 1)) {
    vx(v) = vx(v + 1);
    vy(v) = vy(v - 1);
  }
}

// Tests one segment: the one leading to the vertex, or for vertex 1 the one leaving it.
bool CPipe::IsVertexOrthogonal(std::int16_t vertex) const {
  if (vertex < 1 || vertex > numVerticies_ || numVerticies_ < 2) return false;
  const std::int16_t other = vertex == 1 ? 2 : static_cast<std::int16_t>(vertex - 1);
  return vx(vertex) == vx(other) || vy(vertex) == vy(other);
}

bool CPipe::IsPipeOrthogonal() const {
  for (std::int16_t i = 2; i <= numVerticies_; ++i)
    if (vx(i - 1) != vx(i) && vy(i - 1) != vy(i)) return false;
  return true;
}

void CPipe::MakeOrthogonal() {
  if (IsPipeOrthogonal()) return;
  bool inserted = true;
  while (inserted) {
    inserted = false;
    for (std::int16_t i = 2; i <= numVerticies_; ++i) {
      if (vx(i - 1) == vx(i) || vy(i - 1) == vy(i)) continue;
      if (numVerticies_ == 2) {
        AddVertex(1, vx(1), vy(2), 0.0f);  // vertical first, then horizontal
        inserted = true;
        break;
      }
      if (i < numVerticies_) {
        // With the x of the vertex before and the y of the one after, both adjoining segments
        // become straight: (0, 0), (3, 2), (8, 5) turns into (0, 0), (0, 5), (8, 5).
        vx(i) = vx(i - 1);
        vy(i) = vy(i + 1);
      }
    }
  }
  RemoveRedundantVertices();
}

// Straightens the path while both end vertices stay in place. A two-vertex pipe gets a corner that
// runs horizontally first, unlike in MakeOrthogonal.
void CPipe::MakeSegmentsHorzVertOnly() {
  const std::int16_t n = numVerticies_;
  if (n < 2) return;
  if (n == 2) {
    if (vx(1) != vx(2) && vy(1) != vy(2)) AddVertex(1, vx(2), vy(1), 0.0f);
    return;
  }
  if (IsPipeOrthogonal()) return;
  for (std::int16_t i = 1; i <= n - 2; ++i) {
    if (vx(i) == vx(i + 1) || vy(i) == vy(i + 1)) continue;
    // The longer offset decides the direction: from (0, 0) to (10, 1) the segment becomes
    // horizontal and its far vertex moves to (10, 0).
    if (std::fabs(vx(i) - vx(i + 1)) >= std::fabs(vy(i) - vy(i + 1)))
      vy(i + 1) = vy(i);
    else
      vx(i + 1) = vx(i);
  }
  // The last vertex must not move, so the one before it is placed again as the corner between
  // vertices n - 2 and n.
  if (std::fabs(vx(n - 2) - vx(n)) < std::fabs(vy(n - 2) - vy(n))) {
    vx(n - 1) = vx(n - 2);
    vy(n - 1) = vy(n);
  } else {
    vx(n - 1) = vx(n);
    vy(n - 1) = vy(n - 2);
  }
}

void CPipe::ReverseFlow() {
  for (std::int32_t lo = 1, hi = numVerticies_; lo < hi; ++lo, --hi) {
    std::swap(vx(lo), vx(hi));
    std::swap(vy(lo), vy(hi));
    std::swap(vz(lo), vz(hi));
  }
  if (VertexType == 1 && actual_) std::reverse(actual_->begin() + 1, actual_->end());
  // With a begin elevation of 0 and segment ends at 10, 20, 30, the shift gives 0, 10, 20 and the
  // reversal 20, 10, 0.
  if (numLengthSegments_ > 1) {
    // Every reversed segment takes the elevation of its new end: shift the end elevations up
    // one place with the begin elevation first, then reverse the lists.
    for (std::int16_t i = numLengthSegments_; i >= 2; --i) segEndElev(i) = segEndElev(i - 1);
    segEndElev(1) = beginElevation_;
    for (std::int32_t lo = 1, hi = numLengthSegments_; lo < hi; ++lo, --hi) {
      std::swap(segEndElev(lo), segEndElev(hi));
      std::swap(segLength(lo), segLength(hi));
      std::swap(segLengthFeet(lo), segLengthFeet(hi));
    }
    UpdateElevationsFeet();
  }
  for (std::int16_t index : {UpstreamJctIndex, DownstreamJctIndex})
    if (index >= 1 && index <= GLOBAL::NumJcts && index < static_cast<std::int16_t>(GLOBAL::JctList.size()) &&
        GLOBAL::JctList[static_cast<std::size_t>(index)])
      GLOBAL::JctList[static_cast<std::size_t>(index)]->ReversePipeTag(number_);
  std::swap(UpstreamJctLabel, DownstreamJctLabel);
  std::swap(UpstreamJctIndex, DownstreamJctIndex);
  // The flow itself stays the same in space, so its sign changes with the direction of the pipe: 5
  // becomes -5.
  if (PipeText::IsSpecified(InitialFlowUnits)) InitialFlow = -InitialFlow;
  UpdateLabel(true);
  // Has to follow the swap of the junction indexes, so that each end is matched with its new
  // junction.
  if (UpstreamJctIndex != 0 || DownstreamJctIndex != 0) SetEndElevationsToJcts();
  // An assigned flow's symbol shows inflow or outflow by the direction of its pipe.
  for (std::int16_t index : {UpstreamJctIndex, DownstreamJctIndex})
    if (index >= 1 && index <= GLOBAL::NumJcts && index < static_cast<std::int16_t>(GLOBAL::JctList.size()))
      if (CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(index)].get(); jct && jct->JctType == 3)
        jct->UpdateJctLabel(true);
}

void CPipe::RepairVertices() {
  const float s = COMPDATA::WorkspacePrefs.JctIconSize;
  if (numVerticies_ == 1) {
    SetNumVerticies(2);
    vx(2) = WORKMOD::SnapXToGrid(vx(1) + s);
    vy(2) = WORKMOD::SnapYToGrid(vy(1) + s);
    return;
  }
  // A vertex on the position of an earlier one is moved off it, diagonally by the icon size;
  // the n-th vertex moved off one position goes n steps, so that a pile of vertices on one
  // spot spreads out in one pass. Positions are looked up, not compared pairwise.
  constexpr int kMaxMoves = 10;
  std::unordered_set<std::uint64_t> taken;
  std::unordered_map<std::uint64_t, int> movedOff;
  taken.reserve(static_cast<std::size_t>(numVerticies_) + 1);
  for (std::int32_t j = 1; j <= numVerticies_; ++j) {
    // The limit ends the search after 10 moves, even if the vertex still sits on a taken position.
    for (int move = 0; move < kMaxMoves && taken.count(PositionKey(vx(j), vy(j))) != 0; ++move) {
      const int n = ++movedOff[PositionKey(vx(j), vy(j))];
      const float x0 = vx(j);
      const float y0 = vy(j);
      // Snapping may pull a short step back to x0, so the step grows with k until the coordinate
      // really changes.
      for (int k = 1; k <= 10 && vx(j) == x0; ++k) vx(j) = WORKMOD::SnapXToGrid(vx(j) + s * k * n);
      for (int k = 1; k <= 10 && vy(j) == y0; ++k) vy(j) = WORKMOD::SnapYToGrid(vy(j) + s * k * n);
    }
    // Keys compare bits, so a stored NaN would make a later vertex with the same NaN look like a
    // duplicate.
    if (!std::isnan(vx(j)) && !std::isnan(vy(j))) taken.insert(PositionKey(vx(j), vy(j)));
  }
}
