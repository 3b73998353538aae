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
  x += 0.0f;
  y += 0.0f;
  std::uint32_t bx = 0;
  std::uint32_t by = 0;
  std::memcpy(&bx, &x, sizeof bx);
  std::memcpy(&by, &y, sizeof by);
  return (static_cast<std::uint64_t>(bx) << 32) | by;
}
}  // namespace

void CPipe::SetNumVerticies(std::int16_t count) {
  if (count < 0) count = 0;
  numVerticies_ = count;
  const std::size_t n = static_cast<std::size_t>(count) + 1;
  x_.resize(n, 0.0f);
  y_.resize(n, 0.0f);
  z_.resize(n, 0.0f);
  if (actual_) actual_->resize(n, {0.0f, 0.0f, 0.0f});
}

float CPipe::Xwksp(std::int16_t v) const { return v >= 1 && v <= numVerticies_ ? x_[v] : 0.0f; }
float CPipe::Ywksp(std::int16_t v) const { return v >= 1 && v <= numVerticies_ ? y_[v] : 0.0f; }
float CPipe::Zwksp(std::int16_t v) const { return v >= 1 && v <= numVerticies_ ? z_[v] : 0.0f; }
void CPipe::SetXwksp(std::int16_t v, float value) {
  if (v >= 1 && v <= numVerticies_) x_[v] = value;
}
void CPipe::SetYwksp(std::int16_t v, float value) {
  if (v >= 1 && v <= numVerticies_) y_[v] = value;
}
void CPipe::SetZwksp(std::int16_t v, float value) {
  if (v >= 1 && v <= numVerticies_) z_[v] = value;
}

void CPipe::AddVertex(std::int16_t afterVert, float x, float y, float z) {
  if (afterVert < 0 || afterVert > numVerticies_ || numVerticies_ >= kMaxVertices) return;
  const std::int16_t oldLast = numVerticies_;
  SetNumVerticies(static_cast<std::int16_t>(numVerticies_ + 1));
  if (afterVert == 0) {
    x_[numVerticies_] = WORKMOD::SnapXToGrid(x);
    y_[numVerticies_] = WORKMOD::SnapYToGrid(y);
    z_[numVerticies_] = z;
    return;
  }
  const std::int16_t at = static_cast<std::int16_t>(afterVert + 1);
  for (std::int16_t i = oldLast; i >= at; --i) {
    x_[i + 1] = x_[i];
    y_[i + 1] = y_[i];
    z_[i + 1] = z_[i];
    if (actual_) (*actual_)[static_cast<std::size_t>(i + 1)] = (*actual_)[static_cast<std::size_t>(i)];
  }
  if (x != 0.0f || y != 0.0f || z != 0.0f) {
    x_[at] = x;
    y_[at] = y;
    z_[at] = z;
  } else if (at + 1 <= numVerticies_) {
    // Midway between the neighbours.
    x_[at] = (x_[afterVert] + x_[at + 1]) / 2.0f;
    y_[at] = (y_[afterVert] + y_[at + 1]) / 2.0f;
    z_[at] = (z_[afterVert] + z_[at + 1]) / 2.0f;
  } else {
    x_[at] = y_[at] = z_[at] = 0.0f;
  }
  x_[at] = WORKMOD::SnapXToGrid(x_[at]);
  y_[at] = WORKMOD::SnapYToGrid(y_[at]);
}

void CPipe::RemoveVertex(std::int16_t vertexNum) {
  if (vertexNum <= 0 || vertexNum > numVerticies_ || numVerticies_ == 2) return;
  for (auto* list : {&x_, &y_, &z_}) list->erase(list->begin() + vertexNum);
  if (actual_) actual_->erase(actual_->begin() + vertexNum);
  --numVerticies_;
}

void CPipe::RemoveAllVertices() {
  while (numVerticies_ > 2) RemoveVertex(2);
}

void CPipe::RemoveRedundantVertices() {
  for (std::int16_t i = static_cast<std::int16_t>(numVerticies_ - 1); i >= 2; --i) {
    if (i + 1 > numVerticies_) continue;
    const bool sameX = x_[i] == x_[i - 1] && x_[i] == x_[i + 1];
    const bool sameY = y_[i] == y_[i - 1] && y_[i] == y_[i + 1];
    if (sameX || sameY) RemoveVertex(i);
  }
}

void CPipe::FlipVertex(std::int16_t v) {
  if (v < 2 || v >= numVerticies_) return;
  if (x_[v] == x_[v + 1] && y_[v] == y_[v - 1]) {
    x_[v] = x_[v - 1];
    y_[v] = y_[v + 1];
  } else if (x_[v] == x_[v - 1] && y_[v] == y_[v + 1]) {
    x_[v] = x_[v + 1];
    y_[v] = y_[v - 1];
  }
}

bool CPipe::IsVertexOrthogonal(std::int16_t vertex) const {
  if (vertex < 1 || vertex > numVerticies_ || numVerticies_ < 2) return false;
  const std::int16_t other = vertex == 1 ? 2 : static_cast<std::int16_t>(vertex - 1);
  return x_[vertex] == x_[other] || y_[vertex] == y_[other];
}

bool CPipe::IsPipeOrthogonal() const {
  for (std::int16_t i = 2; i <= numVerticies_; ++i)
    if (x_[i - 1] != x_[i] && y_[i - 1] != y_[i]) return false;
  return true;
}

void CPipe::MakeOrthogonal() {
  if (IsPipeOrthogonal()) return;
  bool inserted = true;
  while (inserted) {
    inserted = false;
    for (std::int16_t i = 2; i <= numVerticies_; ++i) {
      if (x_[i - 1] == x_[i] || y_[i - 1] == y_[i]) continue;
      if (numVerticies_ == 2) {
        AddVertex(1, x_[1], y_[2], 0.0f);  // vertical first, then horizontal
        inserted = true;
        break;
      }
      if (i < numVerticies_) {
        x_[i] = x_[i - 1];
        y_[i] = y_[i + 1];
      }
    }
  }
  RemoveRedundantVertices();
}

void CPipe::MakeSegmentsHorzVertOnly() {
  const std::int16_t n = numVerticies_;
  if (n < 2) return;
  if (n == 2) {
    if (x_[1] != x_[2] && y_[1] != y_[2]) AddVertex(1, x_[2], y_[1], 0.0f);
    return;
  }
  if (IsPipeOrthogonal()) return;
  for (std::int16_t i = 1; i <= n - 2; ++i) {
    if (x_[i] == x_[i + 1] || y_[i] == y_[i + 1]) continue;
    if (std::fabs(x_[i] - x_[i + 1]) >= std::fabs(y_[i] - y_[i + 1]))
      y_[i + 1] = y_[i];
    else
      x_[i + 1] = x_[i];
  }
  if (std::fabs(x_[n - 2] - x_[n]) < std::fabs(y_[n - 2] - y_[n])) {
    x_[n - 1] = x_[n - 2];
    y_[n - 1] = y_[n];
  } else {
    x_[n - 1] = x_[n];
    y_[n - 1] = y_[n - 2];
  }
}

std::int16_t CPipe::GetOtherJctIndex(std::int16_t currentJctIndex) const {
  return UpstreamJctIndex == currentJctIndex ? DownstreamJctIndex : UpstreamJctIndex;
}

std::int16_t CPipe::JctIndexAtPipeEnd(std::int16_t endPoint) const {
  return endPoint == 2 ? DownstreamJctIndex : UpstreamJctIndex;
}

void CPipe::ReverseFlow() {
  std::reverse(x_.begin() + 1, x_.end());
  std::reverse(y_.begin() + 1, y_.end());
  std::reverse(z_.begin() + 1, z_.end());
  if (VertexType == 1 && actual_) std::reverse(actual_->begin() + 1, actual_->end());
  if (numLengthSegments_ > 1) {
    // Every reversed segment takes the elevation of its new end: shift the end elevations up
    // one place with the begin elevation first, then reverse the lists.
    for (std::int16_t i = numLengthSegments_; i >= 2; --i) segEndElev_[i] = segEndElev_[i - 1];
    segEndElev_[1] = beginElevation_;
    std::reverse(segEndElev_.begin() + 1, segEndElev_.end());
    std::reverse(segLength_.begin() + 1, segLength_.end());
    std::reverse(segLengthFeet_.begin() + 1, segLengthFeet_.end());
    UpdateElevationsFeet();
  }
  for (std::int16_t index : {UpstreamJctIndex, DownstreamJctIndex})
    if (index >= 1 && index <= GLOBAL::NumJcts && index < static_cast<std::int16_t>(GLOBAL::JctList.size()) &&
        GLOBAL::JctList[static_cast<std::size_t>(index)])
      GLOBAL::JctList[static_cast<std::size_t>(index)]->ReversePipeTag(number_);
  std::swap(UpstreamJctLabel, DownstreamJctLabel);
  std::swap(UpstreamJctIndex, DownstreamJctIndex);
  if (PipeText::IsSpecified(InitialFlowUnits)) InitialFlow = -InitialFlow;
  UpdateLabel(true);
  if (UpstreamJctIndex != 0 || DownstreamJctIndex != 0) SetEndElevationsToJcts();
}

void CPipe::RepairVertices() {
  const float s = COMPDATA::WorkspacePrefs.JctIconSize;
  if (numVerticies_ == 1) {
    SetNumVerticies(2);
    x_[2] = WORKMOD::SnapXToGrid(x_[1] + s);
    y_[2] = WORKMOD::SnapYToGrid(y_[1] + s);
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
    for (int move = 0; move < kMaxMoves && taken.count(PositionKey(x_[j], y_[j])) != 0; ++move) {
      const int n = ++movedOff[PositionKey(x_[j], y_[j])];
      const float x0 = x_[j];
      const float y0 = y_[j];
      for (int k = 1; k <= 10 && x_[j] == x0; ++k) x_[j] = WORKMOD::SnapXToGrid(x_[j] + s * k * n);
      for (int k = 1; k <= 10 && y_[j] == y0; ++k) y_[j] = WORKMOD::SnapYToGrid(y_[j] + s * k * n);
    }
    if (!std::isnan(x_[j]) && !std::isnan(y_[j])) taken.insert(PositionKey(x_[j], y_[j]));
  }
}
