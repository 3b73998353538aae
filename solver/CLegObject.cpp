/*
 * Holds a leg as one list of places: place i has pipe i and the junction after it, and place 0 has
 * only the starting junction. The sign of a pipe index gives the pipe's direction in the leg.
 * After a reset, AddPipe and AddJct fill the list, and a pipe must be added before a junction can
 * be placed by it. The pipe and junction counts are kept apart from the list's length, so the
 * methods keep the three in step.
 */
#include "solver/CLegObject.h"
#include "solver/SOLVMOD_Access.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Emptying the list first means that growing has no old places to copy. Without the self test,
// that step would lose the object's own places.
CLegObject::PlaceList& CLegObject::PlaceList::operator=(const PlaceList& other) {
  if (this != &other) {
    resize(0);
    resize(other.size());
    std::copy(other.Data(), other.Data() + other.size(), Data());
  }
  return *this;
}

// Takes at least double the capacity, so adding one by one seldom copies: from 4, a need of 5
// gives 8 and a need of 20 gives 20.
void CLegObject::PlaceList::Grow(std::size_t count) {
  const auto capacity = static_cast<std::uint32_t>(std::max<std::size_t>(count, 2 * std::size_t{capacity_}));
  Place* far = new Place[capacity];
  std::copy(Data(), Data() + size_, far);
  // Only a capacity above kNear means that the old store came from new[]; it is freed after its
  // places were copied.
  if (capacity_ > kNear) delete[] store_.far;
  store_.far = far;
  capacity_ = capacity;
  TakeStore();
}

void CLegObject::ReinitializeLeg() {
  numPipes_ = 0;
  numJcts_ = 0;
  places_.resize(0);
  // Place 0 must exist even in an empty leg, since ReverseLeg reads it.
  places_.resize(1);
  StartingJctMissing = true;
  PumpDPArray = JetPumpDPArray = LegDP_Hydro = AddedTYPressureInLeg = 0.0;
  BackFlowAllowedInLeg = true;
  SmallFlow = 0.000001f;
}

// The list is set aside while the other members are reset, so its store can serve the next leg.
void CLegObject::ResetForReuse() {
  PlaceList places = std::move(places_);
  *this = CLegObject(Blank{});
  places_ = std::move(places);
  ReinitializeLeg();
}

void CLegObject::AddJct(std::int16_t jctTag, std::int16_t jctIndex, std::int16_t leadingPipeIndex) {
  if (jctTag == 0 || jctIndex == 0) return;
  std::int16_t position = numJcts_;
  if (leadingPipeIndex != 0) {
    if (numPipes_ > 0) {
      // Searched from the end, so a pipe that occurs twice takes its last place. With pipes 4 and
      // -7, leading pipe 7 gives position 2; with no match the junction goes to the old junction
      // count.
      for (std::int16_t i = numPipes_; i >= 1; --i) {
        if (SOLVMOD::Magnitude(places_[static_cast<std::size_t>(i)].pipeIndex) == SOLVMOD::Magnitude(leadingPipeIndex)) {
          position = i;
          break;
        }
      }
    }
  } else {
    position = numPipes_ == 0 ? 0 : numJcts_;
  }
  ++numJcts_;
  // The junction places run to the larger of the count and the position; places past them
  // hold no junction.
  const auto size = static_cast<std::size_t>(std::max(numJcts_, position)) + 1;
  for (std::size_t i = size; i < places_.size(); ++i) places_[i].jctTag = places_[i].jctIndex = 0;
  // Pipes may reach further than the junctions, and their places must not be cut off.
  places_.resize(std::max(size, static_cast<std::size_t>(numPipes_) + 1));
  places_[static_cast<std::size_t>(position)].jctTag = jctTag;
  places_[static_cast<std::size_t>(position)].jctIndex = jctIndex;
  if (position == 0) StartingJctMissing = false;
}

void CLegObject::AddPipe(std::int16_t pipeTag, std::int16_t signedPipeIndex) {
  if (pipeTag == 0 || signedPipeIndex == 0) return;
  ++numPipes_;
  const auto at = static_cast<std::size_t>(numPipes_);
  // The place may already exist, made for a junction; it is then kept.
  if (places_.size() <= at) places_.resize(at + 1);
  places_[at].pipeTag = pipeTag;
  places_[at].pipeIndex = signedPipeIndex;
}

// Gives 1 or -1 for the first match, whatever the sign of the argument, and 0 when the pipe is not
// in the leg.
std::int16_t CLegObject::GetPipeDirectionSign(std::int16_t pipeIndex) const {
  for (std::int16_t i = 1; i <= numPipes_; ++i) {
    const std::int16_t p = places_[static_cast<std::size_t>(i)].pipeIndex;
    if (SOLVMOD::Magnitude(p) == SOLVMOD::Magnitude(pipeIndex)) return p < 0 ? -1 : 1;
  }
  return 0;
}

std::int16_t CLegObject::JctTag(std::int16_t i) const {
  return i >= 0 && i <= numJcts_ && static_cast<std::size_t>(i) < places_.size()
             ? places_[static_cast<std::size_t>(i)].jctTag
             : 0;
}

// Writes 7 + numJcts_ + numPipes_ values, for which the caller must have room, and returns the
// position after the last: 3 junctions and 2 pipes take 12.
std::int16_t* CLegObject::PutMakeUp(std::int16_t* out) const {
  *out++ = LegType;
  *out++ = static_cast<std::int16_t>((IsAPumpInLeg ? 1 : 0) | (StartingJctMissing ? 2 : 0) | (BackFlowAllowedInLeg ? 4 : 0));
  *out++ = numPipes_;
  *out++ = numJcts_;
  *out++ = FirstJctIndex();
  *out++ = LastJctIndex();
  const std::size_t held = places_.size();
  for (std::int16_t i = 0; i <= numJcts_; ++i) {
    *out++ = static_cast<std::size_t>(i) < held ? places_[static_cast<std::size_t>(i)].jctIndex : std::int16_t{0};
  }
  for (std::int16_t i = 1; i <= numPipes_; ++i) *out++ = places_[static_cast<std::size_t>(i)].pipeIndex;
  return out;
}

// Junctions 10, 20, 30 with pipes 4, -7 become 30, 20, 10 with pipes 7, -4.
void CLegObject::ReverseLeg() {
  // Pipes: reversed order, every direction turned.
  const auto pipes = static_cast<std::size_t>(numPipes_);
  for (std::size_t i = 1, k = pipes; i < k; ++i, --k) {
    std::swap(places_[i].pipeTag, places_[k].pipeTag);
    std::swap(places_[i].pipeIndex, places_[k].pipeIndex);
  }
  for (std::size_t i = 1; i <= pipes; ++i) places_[i].pipeIndex = static_cast<std::int16_t>(-places_[i].pipeIndex);

  // Junctions: the full run 0..numPipes_ is reversed with the empty places kept as holes, so a
  // missing start becomes a missing far end and the other way round. Junctions past the run are
  // dropped.
  if (StartingJctMissing) places_[0].jctTag = places_[0].jctIndex = 0;
  for (std::size_t i = pipes + 1; i < places_.size(); ++i) places_[i].jctTag = places_[i].jctIndex = 0;
  // Starts at 0 where the pipes start at 1, because n pipes have n + 1 ends.
  for (std::size_t i = 0, k = pipes; i < k; ++i, --k) {
    std::swap(places_[i].jctTag, places_[k].jctTag);
    std::swap(places_[i].jctIndex, places_[k].jctIndex);
  }
  StartingJctMissing = places_[0].jctIndex == 0;
  // The count is unchanged; the list stays long enough for every position up to it.
  places_.resize(static_cast<std::size_t>(std::max<std::int16_t>(numJcts_, numPipes_)) + 1);
}

