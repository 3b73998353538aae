// CJctCommon: the list of connected pipes (signed pipe numbers: positive flows into the
// junction, negative flows out) and the solver legs that meet at the junction.
#include "model/junctions/CJctCommon.h"

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/JctIconIndex.h"
#include "model/junctions/PipeEndIndex.h"
#include "model/pipes/CPipe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

namespace {

std::int16_t Magnitude(std::int16_t value) { return static_cast<std::int16_t>(std::abs(value)); }
std::int16_t SignOf(std::int16_t value) { return value > 0 ? 1 : -1; }

}  // namespace

void CJctCommon::SetNumberOfPipes(std::int16_t count) {
  if (count == numberOfPipes_) return;
  numberOfPipes_ = count;
  if (specificJunctionType_) specificJunctionType_->NumJctTypePipes = count;
}

void CJctCommon::SwapEntries(std::int16_t a, std::int16_t b) {
  std::swap(pipeNumbers_[a], pipeNumbers_[b]);
  if (static_cast<std::size_t>(std::max(a, b)) < pipeIndices_.size()) std::swap(pipeIndices_[a], pipeIndices_[b]);
}

void CJctCommon::SetPipeIndex(std::int16_t i, std::int16_t value) {
  if (i == 0) {
    pipeIndices_.assign(pipeNumbers_.size(), 0);
    return;
  }
  const std::int16_t last = IsSlotLayout() ? 3 : numberOfPipes_;
  if (i < 1 || i > last) return;
  if (pipeIndices_.size() <= static_cast<std::size_t>(i)) pipeIndices_.resize(static_cast<std::size_t>(i) + 1, 0);
  pipeIndices_[i] = value;
}

void CJctCommon::TakePipeIndexes(const CJctHost& host) {
  const std::int16_t last = IsSlotLayout() ? 3 : numberOfPipes_;
  std::size_t size = pipeNumbers_.size();
  if (last >= 1) size = std::max(size, static_cast<std::size_t>(last) + 1);
  // An entry keeps the index it holds while the model's pipe there still has the entry's number
  // (a number names one pipe): the host is asked for pipes that moved in the list.
  if (pipeIndices_.size() != size) pipeIndices_.resize(size, 0);
  if (size == 0) return;
  const std::size_t pipes = std::min(GLOBAL::PipeList.size(), static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1);
  // The entries with a number, from 1; those past them, and place 0, hold no pipe.
  const std::size_t numbered = std::min(pipeNumbers_.size(), static_cast<std::size_t>(std::max<std::int16_t>(last, 0)) + 1);
  // The lists' places are read once: the entries' stores and the host's look-ups move none of
  // them.
  std::int16_t* const indexes = pipeIndices_.data();
  const std::int16_t* const numbers = pipeNumbers_.data();
  const std::unique_ptr<CPipe>* const list = GLOBAL::PipeList.data();
  indexes[0] = 0;
  std::size_t k = 1;
  for (; k < numbered; ++k) {
    const std::int16_t number = numbers[k];
    std::int16_t& index = indexes[k];
    if (number == 0) {
      index = 0;
      continue;
    }
    const auto held = static_cast<std::size_t>(index);
    const CPipe* pipe = index > 0 && held < pipes ? list[held].get() : nullptr;
    if (!pipe || pipe->Number() != Magnitude(number)) index = host.GetPipeIndex(number);
  }
  for (; k < size; ++k) indexes[k] = 0;
}

std::int16_t CJctCommon::PipeConnectedAt(std::int16_t pipeTag) const { return EntryOfPipe(pipeTag); }

std::int16_t CJctCommon::GetUpstreamPipeIndex() const {
  if (numberOfPipes_ >= 3) return 0;
  const std::int16_t last = IsSlotLayout() ? 3 : numberOfPipes_;
  for (std::int16_t i = 1; i <= last; ++i) {
    if (PipeNumber(i) > 0) return PipeIndex(i);
  }
  return 0;
}

std::int16_t CJctCommon::GetDownstreamPipeIndex() const {
  if (numberOfPipes_ >= 3) return 0;
  const std::int16_t last = IsSlotLayout() ? 3 : numberOfPipes_;
  for (std::int16_t i = 1; i <= last; ++i) {
    if (PipeNumber(i) < 0) return PipeIndex(i);
  }
  return 0;
}

float CJctCommon::PipeElevationFeet(std::int16_t pipeTag) const {
  // A junction that gives every pipe its elevation does so without looking for the pipe's entry
  // (a connected pipe's elevation + 0 is the same float, unless the elevation is -0).
  if (GivesEveryPipeItsElevation()) return elevationFeet_;
  // The junction's elevation for a pipe that is not among its entries (or for no pipe).
  const auto entryOf = [this, pipeTag]() { return pipeTag == 0 ? std::int16_t{0} : EntryOfPipe(pipeTag); };
  switch (JctType) {
    case 1:
    case 4:
    case 16: {
      const std::int16_t entry = entryOf();
      if (entry == 0 || !specificJunctionType_) return elevationFeet_;
      // Every length factor is finite, so a connection without a rise sits at the junction's
      // elevation (the same sum as with its units) and the units text is read only for a rise.
      const float delta = specificJunctionType_->ElevationDelta(entry);
      if (delta == 0.0f) return elevationFeet_ + 0.0f;
      const std::string units = specificJunctionType_->ElevationDeltaUnits();
      if (!CommonStrings::IsTextSpecified(units)) return elevationFeet_;
      return elevationFeet_ + delta * Units::LengthToFeetFactor(units);
    }
    case 2:
      return ReservoirPipeElevationFeet(pipeTag);
    default: {
      // The junction's elevation at every entry but the second, which has its own where a second
      // elevation is used (without one, GivesEveryPipeItsElevation answered above).
      const std::int16_t entry = entryOf();
      return entry == 0 ? elevationFeet_ : JctElevation(entry);
    }
  }
}

std::int16_t CJctCommon::AddPipe(std::int16_t pipeTag, bool updatePipeTags, bool forcePipeAdd) {
  if (forcePipeAdd) {
    if (pipeTag == 0) {
      SetNumberOfPipes(0);
      pipeNumbers_.assign(1, 0);
      return 0;
    }
    SetNumberOfPipes(static_cast<std::int16_t>(numberOfPipes_ + 1));
    pipeNumbers_.resize(static_cast<std::size_t>(numberOfPipes_) + 1, 0);
    pipeNumbers_[numberOfPipes_] = pipeTag;
    return 0;
  }
  CJctHost& host = JunctionModel::Host();
  const std::int16_t pipeIndex = host.GetPipeIndex(pipeTag);
  auto updatePipe = [&]() -> std::int16_t {
    if (updatePipeTags && pipeIndex > 0) {
      return host.UpdatePipeJctTag(pipeIndex, SignOf(pipeTag), number_, jctIndex_, false) ? -1 : 0;
    }
    return 0;
  };
  if (PipeConnectedAt(pipeTag) > 0 && pipeTag != 0) {
    if (updatePipeTags && pipeIndex > 0) return updatePipe();
    return 1;
  }
  if (numberOfPipes_ >= maxNumPipes_) return 1;
  if (maxNumPipes_ == 2 && numberOfPipes_ == 1 && SignOf(PipeNumber(1)) == SignOf(pipeTag)) return 2;

  // Room for one more entry (a tee's slots are all there).
  const std::size_t size = std::max(EmptyPipeListSize(), static_cast<std::size_t>(numberOfPipes_) + 2);
  if (pipeNumbers_.size() < size) pipeNumbers_.resize(size, 0);
  if (pipeIndices_.size() < size) pipeIndices_.resize(size, 0);

  if (IsSlotLayout()) {
    std::int16_t slot = 0;
    for (std::int16_t i = 1; i <= maxNumPipes_; ++i) {
      if (pipeNumbers_[i] == 0) {
        slot = i;
        break;
      }
    }
    if (slot == 0) return 0;
    pipeNumbers_[slot] = pipeTag;
    pipeIndices_[slot] = pipeIndex;
    SetNumberOfPipes(static_cast<std::int16_t>(numberOfPipes_ + 1));
    return updatePipe();
  }

  const bool pipeValues = specificJunctionType_ && specificJunctionType_->JctHasPipeValues;
  auto entry = static_cast<std::int16_t>(numberOfPipes_ + 1);
  while (entry > 1 && Magnitude(pipeNumbers_[entry - 1]) > Magnitude(pipeTag)) {
    pipeNumbers_[entry] = pipeNumbers_[entry - 1];
    pipeIndices_[entry] = pipeIndices_[entry - 1];
    if (pipeValues) specificJunctionType_->ShiftPipeValues(static_cast<std::int16_t>(entry - 1), entry);
    --entry;
  }
  pipeNumbers_[entry] = pipeTag;
  pipeIndices_[entry] = pipeIndex;
  if (pipeValues) specificJunctionType_->ShiftPipeValues(0, entry);
  SetNumberOfPipes(static_cast<std::int16_t>(numberOfPipes_ + 1));
  if (maxNumPipes_ == 2 && numberOfPipes_ == 2 && pipeNumbers_[1] < 0 && pipeNumbers_[2] > 0) SwapEntries(1, 2);
  return updatePipe();
}

bool CJctCommon::RemovePipe(std::int16_t pipeTag) {
  const std::int16_t entry = PipeConnectedAt(pipeTag);
  if (entry == 0 || pipeTag == 0) return false;
  CJctHost& host = JunctionModel::Host();
  bool result = false;
  auto clearPipeEnd = [&](std::int16_t e) {
    const std::int16_t index = host.GetPipeIndex(pipeNumbers_[e]);
    if (index > 0 && host.UpdatePipeJctTag(index, SignOf(pipeNumbers_[e]), 0, 0, false)) result = true;
  };
  if (IsSlotLayout()) {
    clearPipeEnd(entry);
    pipeNumbers_[entry] = 0;
    SetNumberOfPipes(static_cast<std::int16_t>(std::max(0, numberOfPipes_ - 1)));
  } else {
    const bool pipeValues = specificJunctionType_ && specificJunctionType_->JctHasPipeValues;
    clearPipeEnd(entry);
    pipeNumbers_[entry] = 0;
    if (static_cast<std::size_t>(entry) < pipeIndices_.size()) pipeIndices_[entry] = 0;
    if (pipeValues) specificJunctionType_->ShiftPipeValues(0, entry);
    for (auto k = static_cast<std::int16_t>(entry + 1); k <= numberOfPipes_; ++k) {
      pipeNumbers_[k - 1] = pipeNumbers_[k];
      pipeIndices_[k - 1] = pipeIndices_[k];
      if (pipeValues) specificJunctionType_->ShiftPipeValues(k, static_cast<std::int16_t>(k - 1));
    }
    pipeNumbers_[numberOfPipes_] = 0;
    pipeIndices_[numberOfPipes_] = 0;
    SetNumberOfPipes(static_cast<std::int16_t>(std::max(0, numberOfPipes_ - 1)));
    if (JctType == 1) {
      std::int16_t closed = 0;
      for (std::int16_t i = 1; i <= numberOfPipes_; ++i) {
        if (!host.PipeClosedBy(pipeIndices_[i]).empty()) ++closed;
      }
      if (closed > 0 && numberOfPipes_ == closed + 1) result = true;
    }
  }
  IsJctDefined(false, false);
  if (!JctClosedBy.empty()) result = true;
  return result;
}

void CJctCommon::RemoveAllPipes() {
  if (IsSlotLayout()) {
    for (std::int16_t i = 1; i <= 3 && static_cast<std::size_t>(i) < pipeNumbers_.size(); ++i) {
      if (pipeNumbers_[i] != 0) RemovePipe(pipeNumbers_[i]);
    }
  } else {
    while (numberOfPipes_ > 0) {
      const std::int16_t before = numberOfPipes_;
      RemovePipe(pipeNumbers_[numberOfPipes_]);
      if (numberOfPipes_ == before) break;  // an entry that cannot be removed
    }
  }
  pipeNumbers_.assign(EmptyPipeListSize(), 0);
  pipeIndices_.assign(EmptyPipeListSize(), 0);
  SetNumberOfPipes(0);
}

bool CJctCommon::ReversePipeTag(std::int16_t pipeTag) {
  const std::int16_t entry = PipeConnectedAt(pipeTag);
  if (entry == 0 || pipeTag == 0) return false;
  pipeNumbers_[entry] = static_cast<std::int16_t>(-pipeNumbers_[entry]);
  if (numberOfPipes_ == 2 && pipeNumbers_[1] < 0 && pipeNumbers_[2] > 0) SwapEntries(1, 2);
  IsJctDefined(false, true);
  return true;
}

bool CJctCommon::ChangePipeTag(std::int16_t oldPipeTag, std::int16_t newPipeTag) {
  std::int16_t entry = PipeConnectedAt(oldPipeTag);
  if (entry == 0 || oldPipeTag == 0) return PipeConnectedAt(newPipeTag) > 0;
  pipeNumbers_[entry] = static_cast<std::int16_t>(SignOf(pipeNumbers_[entry]) * Magnitude(newPipeTag));
  if (IsSlotLayout() || numberOfPipes_ == 1 || (maxNumPipes_ == 2 && numberOfPipes_ == 2)) return true;
  const bool pipeValues = specificJunctionType_ && specificJunctionType_->JctHasPipeValues;
  while (entry < numberOfPipes_ && Magnitude(pipeNumbers_[entry]) >= Magnitude(pipeNumbers_[entry + 1])) {
    SwapEntries(entry, static_cast<std::int16_t>(entry + 1));
    if (pipeValues) specificJunctionType_->ShiftPipeValues(entry, static_cast<std::int16_t>(entry + 1));
    ++entry;
  }
  while (entry > 1 && Magnitude(pipeNumbers_[entry - 1]) >= Magnitude(pipeNumbers_[entry])) {
    SwapEntries(static_cast<std::int16_t>(entry - 1), entry);
    if (pipeValues) specificJunctionType_->ShiftPipeValues(static_cast<std::int16_t>(entry - 1), entry);
    --entry;
  }
  return true;
}

bool CJctCommon::ReorderPipes(std::int16_t numPipeTagOrder, const std::vector<std::int16_t>& pipeTagOrder) {
  if (numPipeTagOrder < 0 || static_cast<std::size_t>(numPipeTagOrder) >= pipeTagOrder.size()) return false;
  if (!IsSlotLayout() && numPipeTagOrder != numberOfPipes_) return false;
  std::vector<std::int16_t> indices(static_cast<std::size_t>(numPipeTagOrder) + 1, 0);
  bool same = true;
  for (std::int16_t i = 1; i <= numPipeTagOrder; ++i) {
    const std::int16_t tag = pipeTagOrder[static_cast<std::size_t>(i)];
    if (tag == 0) {
      if (!IsSlotLayout()) return false;
    } else {
      const std::int16_t entry = PipeConnectedAt(tag);
      if (entry == 0) return false;
      indices[static_cast<std::size_t>(i)] = PipeIndex(entry);
    }
    if (PipeNumber(i) != tag) same = false;
  }
  if (same) return true;
  const std::size_t size = static_cast<std::size_t>(numPipeTagOrder) + 1;
  if (pipeNumbers_.size() < size) pipeNumbers_.resize(size, 0);
  if (pipeIndices_.size() < size) pipeIndices_.resize(size, 0);
  std::int16_t withIndex = 0;
  for (std::int16_t i = 1; i <= numPipeTagOrder; ++i) {
    pipeNumbers_[i] = pipeTagOrder[static_cast<std::size_t>(i)];
    pipeIndices_[i] = indices[static_cast<std::size_t>(i)];
    if (pipeIndices_[i] > 0) ++withIndex;
  }
  if (withIndex != numberOfPipes_) SetNumberOfPipes(withIndex);
  return true;
}

// ---- pipe ends by square of the drawing ----

namespace {

// Side of a square of the index in twips: about two junction icons.
constexpr double kEndSquare = 1024.0;
// Coordinates beyond this are squared no more (they stay exact as 64-bit square numbers).
constexpr double kSquaredReach = 1.0e15;
// A box over more squares than this is searched by looking at every pipe.
constexpr double kMostSquares = 4096.0;

// The last place of the pipe list that holds one of the model's pipes.
std::size_t LastPipePlace() {
  return std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)),
                               GLOBAL::PipeList.empty() ? 0 : GLOBAL::PipeList.size() - 1);
}

bool SquareOf(float value, std::int64_t& square) {
  const double v = static_cast<double>(value);
  if (!(std::fabs(v) < kSquaredReach)) return false;  // also NaN
  square = static_cast<std::int64_t>(std::floor(v / kEndSquare));
  return true;
}

}  // namespace

PipeEndIndex::PipeEndIndex() {
  const std::size_t last = LastPipePlace();
  ends_.reserve(2 * last);
  for (std::size_t i = 1; i <= last; ++i) {
    const CPipe* pipe = GLOBAL::PipeList[i].get();
    if (!pipe) continue;
    // The two ends the icon test looks at: the outlet end, then the inlet end.
    const float xs[2] = {pipe->XEnd(), pipe->Xwksp(1)};
    const float ys[2] = {pipe->YEnd(), pipe->Ywksp(1)};
    // An end too far out to be squared (or not a number) lies in no box that can be squared.
    for (int e = 0; e < 2; ++e) {
      End end{0, 0, i};
      if (SquareOf(xs[e], end.column) && SquareOf(ys[e], end.row)) ends_.push_back(end);
    }
  }
  std::sort(ends_.begin(), ends_.end(), [](const End& a, const End& b) {
    if (a.column != b.column) return a.column < b.column;
    if (a.row != b.row) return a.row < b.row;
    return a.place < b.place;
  });
}

bool PipeEndIndex::Candidates(float left, float top, float size, std::vector<std::size_t>& places) const {
  places.clear();
  std::int64_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
  if (!SquareOf(left, firstColumn) || !SquareOf(left + size, lastColumn) || !SquareOf(top, firstRow) ||
      !SquareOf(top + size, lastRow) || lastColumn < firstColumn || lastRow < firstRow) {
    return false;
  }
  if (static_cast<double>(lastColumn - firstColumn + 1) * static_cast<double>(lastRow - firstRow + 1) > kMostSquares)
    return false;
  for (std::int64_t column = firstColumn; column <= lastColumn; ++column) {
    auto it = std::lower_bound(ends_.begin(), ends_.end(), std::pair{column, firstRow},
                               [](const End& e, const std::pair<std::int64_t, std::int64_t>& key) {
                                 return e.column < key.first || (e.column == key.first && e.row < key.second);
                               });
    for (; it != ends_.end() && it->column == column && it->row <= lastRow; ++it) places.push_back(it->place);
  }
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return true;
}

// ---- junction icons by square of the drawing ----

namespace {

// Side of a square of the index in twips: about two junction icons.
constexpr double kIconSquare = 1024.0;
// Coordinates beyond this are squared no more (they stay exact as 64-bit square numbers).
constexpr double kIconSquaredReach = 1.0e15;
// An icon over more squares than this is tested for every point instead.
constexpr double kMostIconSquares = 64.0;

bool IconSquareOf(float value, std::int64_t& square) {
  const double v = static_cast<double>(value);
  if (!(std::fabs(v) < kIconSquaredReach)) return false;  // also NaN
  square = static_cast<std::int64_t>(std::floor(v / kIconSquare));
  return true;
}

}  // namespace

JctIconIndex::JctIconIndex() {
  const auto& list = GLOBAL::JctList;
  const std::size_t count = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0));
  const std::size_t last = std::min(count, list.empty() ? std::size_t{0} : list.size() - 1);
  covers_.reserve(last);
  for (std::size_t i = 1; i <= last; ++i) {
    const CJctCommon* jct = list[i].get();
    if (!jct) continue;
    const auto place = static_cast<std::int16_t>(i);
    // The square the icon test looks at: left <= x <= left + s, top <= y <= top + s, the far
    // edges added in single precision as the test adds them. An icon no point can lie on (its
    // far edge before its near one) is left out.
    const float s = jct->JctIconSize();
    const float left = jct->ImageLeft();
    const float top = jct->ImageTop();
    const float right = left + s;
    const float bottom = top + s;
    if (right < left || bottom < top) continue;
    std::int64_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    if (!IconSquareOf(left, firstColumn) || !IconSquareOf(right, lastColumn) || !IconSquareOf(top, firstRow) ||
        !IconSquareOf(bottom, lastRow) ||
        static_cast<double>(lastColumn - firstColumn + 1) * static_cast<double>(lastRow - firstRow + 1) >
            kMostIconSquares) {
      wide_.push_back(place);
      continue;
    }
    for (std::int64_t column = firstColumn; column <= lastColumn; ++column)
      for (std::int64_t row = firstRow; row <= lastRow; ++row) covers_.push_back({column, row, place});
  }
  std::sort(covers_.begin(), covers_.end(), [](const Cover& a, const Cover& b) {
    if (a.column != b.column) return a.column < b.column;
    if (a.row != b.row) return a.row < b.row;
    return a.place < b.place;
  });
  places_.reserve(covers_.size());
  for (const Cover& c : covers_) places_.push_back(c.place);
}

bool JctIconIndex::Candidates(float x, float y, Near& near) const {
  std::int64_t column = 0, row = 0;
  if (!IconSquareOf(x, column) || !IconSquareOf(y, row)) return false;
  const auto key = [](const Cover& c, std::int64_t col, std::int64_t r) {
    return c.column < col || (c.column == col && c.row < r);
  };
  const auto first = std::lower_bound(covers_.begin(), covers_.end(), 0,
                                      [&](const Cover& c, int) { return key(c, column, row); });
  auto after = first;
  while (after != covers_.end() && after->column == column && after->row == row) ++after;
  const std::int16_t* base = places_.data();
  near.begin = base + (first - covers_.begin());
  near.end = base + (after - covers_.begin());
  near.wideBegin = wide_.data();
  near.wideEnd = wide_.data() + wide_.size();
  return true;
}

std::vector<std::int16_t> CJctCommon::PipesOnIcon(const std::vector<std::int16_t>* onlyThese, bool keepBound) const {
  CJctHost& host = JunctionModel::Host();
  const float d = host.GetJctIconSize(jctIndex_, 1, false);
  const float left = ImageLeft();
  const float top = ImageTop();
  auto inBox = [&](float x, float y) { return x >= left && x <= left + d && y >= top && y <= top + d; };
  // An end bound to another junction stays there while that junction's icon holds it.
  auto boundElsewhere = [&](std::int16_t label, float x, float y) {
    if (!keepBound || label == 0 || label == Number()) return false;
    const std::int16_t index = host.GetJctIndex(label);
    if (index < 1 || index == jctIndex_) return false;
    const CJctCommon* other = host.Jct(index);
    if (!other) return false;
    const float s = host.GetJctIconSize(index, 1, false);
    return x >= other->ImageLeft() && x <= other->ImageLeft() + s && y >= other->ImageTop() &&
           y <= other->ImageTop() + s;
  };
  // The outlet end on the icon: flow in (+); else the inlet end: flow out (-).
  auto test = [&](const CPipe& pipe) -> std::int16_t {
    const auto number = static_cast<std::int16_t>(pipe.Number());
    if (inBox(pipe.XEnd(), pipe.YEnd()) && !boundElsewhere(pipe.DownstreamJctLabel, pipe.XEnd(), pipe.YEnd()))
      return number;
    if (inBox(pipe.Xwksp(1), pipe.Ywksp(1)) && !boundElsewhere(pipe.UpstreamJctLabel, pipe.Xwksp(1), pipe.Ywksp(1)))
      return static_cast<std::int16_t>(-number);
    return 0;
  };
  std::vector<std::int16_t> found;
  if (onlyThese) {
    for (std::int16_t entry : *onlyThese) {
      const std::int16_t index = host.GetPipeIndex(entry);
      const CPipe* pipe = index > 0 && static_cast<std::size_t>(index) < GLOBAL::PipeList.size()
                              ? GLOBAL::PipeList[static_cast<std::size_t>(index)].get()
                              : nullptr;
      const std::int16_t signed_ = pipe ? test(*pipe) : 0;
      if (signed_ != 0) found.push_back(signed_);
    }
    return found;
  }
  const std::size_t last = LastPipePlace();
  // Near the icon only, in pipe-list order, where an index of the pipe ends is in force.
  std::vector<std::size_t> near;
  if (const PipeEndIndex* index = PipeEndIndex::Active(); index && index->Candidates(left, top, d, near)) {
    for (const std::size_t i : near) {
      if (i > last || !GLOBAL::PipeList[i]) continue;
      const std::int16_t signed_ = test(*GLOBAL::PipeList[i]);
      if (signed_ != 0) found.push_back(signed_);
    }
    return found;
  }
  for (std::size_t i = 1; i <= last; ++i) {
    if (!GLOBAL::PipeList[i]) continue;
    const std::int16_t signed_ = test(*GLOBAL::PipeList[i]);
    if (signed_ != 0) found.push_back(signed_);
  }
  return found;
}

bool CJctCommon::SetConnectedPipes(bool fastCheck) {
  std::vector<std::int16_t> oldList;
  const std::int16_t last = IsSlotLayout() ? 3 : numberOfPipes_;
  for (std::int16_t i = 1; i <= last; ++i) oldList.push_back(PipeNumber(i));
  if (fastCheck && maxNumPipes_ == 2) {
    std::vector<std::int16_t> nonZero;
    for (std::int16_t p : oldList) {
      if (p != 0) nonZero.push_back(p);
    }
    const std::vector<std::int16_t> still = PipesOnIcon(&nonZero, true);
    if (still.size() == 2 && still == oldList) {
      IsJctDefined(false, false);
      return false;
    }
  }
  const std::vector<std::int16_t> newList = PipesOnIcon(nullptr, fastCheck);
  bool result = false;
  for (std::int16_t p : oldList) {
    if (Magnitude(p) < 1) continue;
    if (std::find(newList.begin(), newList.end(), p) == newList.end()) result = RemovePipe(p);
  }
  for (std::int16_t p : newList) AddPipe(p, true, false);
  IsJctDefined(false, false);
  return result;
}

void CJctCommon::RebuildPipesFromIcon() {
  pipeNumbers_.assign(EmptyPipeListSize(), 0);
  pipeIndices_.assign(EmptyPipeListSize(), 0);
  SetNumberOfPipes(0);
  for (std::int16_t pipeTag : PipesOnIcon(nullptr)) AddPipe(pipeTag, false, false);
}

void CJctCommon::ResetJctTypePipeValues(std::int16_t oldJctIndex, std::int16_t oldNumPipes,
                                        const std::vector<std::int16_t>& oldPipeNumber) {
  if (!specificJunctionType_ || !specificJunctionType_->JctHasPipeValues) return;
  CJctHost& host = JunctionModel::Host();
  auto oldNumberOf = [&](std::int16_t pipeIndex) -> std::int16_t {
    return pipeIndex >= 0 && static_cast<std::size_t>(pipeIndex) < oldPipeNumber.size()
               ? oldPipeNumber[static_cast<std::size_t>(pipeIndex)]
               : 0;
  };
  const std::int16_t last = IsSlotLayout() ? 3 : numberOfPipes_;
  if (oldJctIndex > 0) {
    RebuildPipesFromIcon();
    const CJctCommon* source = host.Jct(oldJctIndex);
    if (!source) return;
    const std::int16_t newLast = IsSlotLayout() ? 3 : numberOfPipes_;
    for (std::int16_t e = 1; e <= newLast; ++e) {
      const std::int16_t pipeIndex = PipeIndex(e);
      if (pipeIndex <= oldNumPipes) continue;
      const std::int16_t sourceEntry = source->PipeConnectedAt(oldNumberOf(pipeIndex));
      if (sourceEntry > 0 && oldNumberOf(pipeIndex) != 0) specificJunctionType_->ShiftPipeValues(sourceEntry, e, oldJctIndex);
    }
    return;
  }
  // The junction still carries the old numbers; its values were saved in the scratch junction.
  std::vector<std::int16_t> noted(static_cast<std::size_t>(last) + 1, 0);
  for (std::int16_t e = 1; e <= last; ++e) {
    const std::int16_t number = PipeNumber(e);
    if (number == 0) continue;
    for (std::int16_t p = static_cast<std::int16_t>(oldNumPipes + 1); p <= host.NumPipes(); ++p) {
      if (oldNumberOf(p) == Magnitude(number)) {
        noted[static_cast<std::size_t>(e)] = static_cast<std::int16_t>(SignOf(number) * host.PipeNumberAt(p));
        break;
      }
    }
  }
  RebuildPipesFromIcon();
  const std::int16_t newLast = IsSlotLayout() ? 3 : numberOfPipes_;
  for (std::int16_t e = 1; e <= newLast; ++e) {
    for (std::int16_t k = 1; k <= last; ++k) {
      if (noted[static_cast<std::size_t>(k)] != 0 && noted[static_cast<std::size_t>(k)] == PipeNumber(e)) {
        specificJunctionType_->ShiftPipeValues(k, e, 0);
        break;
      }
    }
  }
}

// ---- legs ---------------------------------------------------------------------------------------

void CJctCommon::AddLegToJct(std::int16_t legIndex, bool clearAllLegs) {
  if (clearAllLegs) {
    numLegsAtJct_ = 0;
    NumClosedLegsAtJct = 0;
    legs_.assign(1, 0);
    JctInWhichLeg = 0;
    return;
  }
  legs_.push_back(legIndex);
  ++numLegsAtJct_;
}

