#pragma once
// CLegObject: one leg of the network solution, a chain of pipes joined by pass-through junctions
// between two end junctions. Its mass flow is one unknown. Pipes and junctions are kept in walk
// order from the first junction; position 0 of the junction lists is the starting junction and
// position i the junction at the far end of pipe i.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/memory/ObjectPool.h"

// What a leg holds besides its walk (its pipes and junctions, their counts): every value a new
// leg starts with, as the member defaults give it.
struct CLegValues {
  bool StartingJctMissing = true;
  // 0 "Var", 1 "Dep", 2 "Sum", 3 "Set", 4 "Cls", 5 "Top".
  std::int16_t LegType = 0;
  double FlowLeg = 0.0;   // lbm/s, positive in the leg direction
  double RLeg = 0.0;      // resistance coefficient of the flow equations
  std::int16_t LegDoneStatus = 0;
  double PumpDPArray = 0.0;           // psi
  double JetPumpDPArray = 0.0;        // psi
  double LegDP_Hydro = 0.0;           // psi
  double AddedTYPressureInLeg = 0.0;  // psi
  std::int16_t FluidGroup = 0;
  std::int16_t FluidIndex = 0;
  std::int16_t FluidPipeIndex = 0;
  bool IsAPumpInLeg = false;
  bool BackFlowAllowedInLeg = true;
  float SmallFlow = 0.000001f;
};

// The values of a new leg, copied whole over a kept leg's (a copy from one place instead of
// each value stored in turn).
inline constexpr CLegValues kNewLegValues{};

class CLegObject : public CLegValues {
 public:
  CLegObject() { ReinitializeLeg(); }
  // A large model's legs lie together in large pages, beside one another in the order made.
  static void* operator new(std::size_t bytes) { return ObjectPool::Allocate(bytes, alignof(CLegObject)); }
  static void operator delete(void* memory, std::size_t bytes) noexcept {
    ObjectPool::Release(memory, bytes, alignof(CLegObject));
  }

  // The leg as a new one, keeping its lists' storage: legs are built again in every run.
  void ResetForReuse();
  // The leg as its walk left it, with the same pipes and junctions: the type and pump mark given,
  // everything else as a new leg has it.
  // Inline: a build that keeps its legs resets every one of them in each run.
  void ResetKeepingWalk(std::int16_t walkedType, bool pumpInLeg) {
    // The walk's places and counts stay as they are; whether it started at a junction is its too.
    const bool startMissing = StartingJctMissing;
    static_cast<CLegValues&>(*this) = kNewLegValues;
    StartingJctMissing = startMissing;
    LegType = walkedType;
    IsAPumpInLeg = pumpInLeg;
  }

  // ---- building --------------------------------------------------------------------------------
  void ReinitializeLeg();
  // Stores a junction at the end of the leading pipe (see the position rule in the source).
  void AddJct(std::int16_t jctTag, std::int16_t jctIndex, std::int16_t leadingPipeIndex);
  void AddPipe(std::int16_t pipeTag, std::int16_t signedPipeIndex);
  // Turns the leg around; a missing end stays missing at the other end.
  void ReverseLeg();
  void CheckBackFlowAllowed() { BackFlowAllowedInLeg = true; }

  // ---- reading ---------------------------------------------------------------------------------
  // No pump rise: the state before the pumps' rises are added.
  void ClearPumpPressures() {
    PumpDPArray = 0.0;
    JetPumpDPArray = 0.0;
  }
  double dPAddLeg() const { return PumpDPArray + JetPumpDPArray + LegDP_Hydro + AddedTYPressureInLeg; }
  std::int16_t NumPipes() const { return numPipes_; }
  std::int16_t NumJcts() const { return numJcts_; }
  std::int16_t FirstJctIndex() const {
    if (numJcts_ == 0 || StartingJctMissing) return 0;
    return places_[0].jctIndex;
  }
  std::int16_t LastJctIndex() const {
    if (numJcts_ == 0) return 0;
    if ((numJcts_ == numPipes_ + 1 && !StartingJctMissing) || numJcts_ == numPipes_) {
      // As JctIndex(numPipes_): the position is within the junction count here.
      const auto at = static_cast<std::size_t>(numPipes_);
      return at < places_.size() ? places_[at].jctIndex : std::int16_t{0};
    }
    return 0;
  }
  // A leg of one pipe walked from a junction: its first and last junctions and its pipe (without
  // sign), as FirstJctIndex(), LastJctIndex() and PipeIndex(1) give them, read with one look at
  // the places. False, with nothing set, for any other leg.
  bool OnePipeWalk(std::int16_t& first, std::int16_t& last, std::int16_t& pipe) const {
    if (numPipes_ != 1 || numJcts_ != 2 || StartingJctMissing || places_.size() < 2) return false;
    const Place* const places = &places_[0];
    first = places[0].jctIndex;
    last = places[1].jctIndex;
    const std::int16_t signedPipe = places[1].pipeIndex;
    pipe = static_cast<std::int16_t>(signedPipe < 0 ? -signedPipe : signedPipe);
    return true;
  }
  std::int16_t GetOtherJctIndex(std::int16_t jctIndex) const {
    return jctIndex == FirstJctIndex() ? LastJctIndex() : FirstJctIndex();
  }
  // +1 or -1 as the pipe is stored, 0 when the pipe is not in the leg.
  std::int16_t GetPipeDirectionSign(std::int16_t pipeIndex) const;
  // End point 1 the first junction, any other value the last.
  std::int16_t JctIndexAtEndPoint(std::int16_t endPoint) const {
    return endPoint == 1 ? FirstJctIndex() : LastJctIndex();
  }
  std::int16_t LastPipeIndex(bool returnSigned) const {
    if (numPipes_ == 0) return 0;
    return returnSigned ? PipeIndexSigned(numPipes_) : PipeIndex(numPipes_);
  }
  std::int16_t PipeTag(std::int16_t i) const {
    return i >= 1 && i <= numPipes_ ? places_[static_cast<std::size_t>(i)].pipeTag : 0;
  }
  std::int16_t PipeIndex(std::int16_t i) const {
    const std::int16_t p = PipeIndexSigned(i);
    return static_cast<std::int16_t>(p < 0 ? -p : p);
  }
  // The counts are never below 0 (they only grow from 0 in a build): a position taken without
  // sign is inside one of them with a single comparison, a negative one coming out past it.
  std::int16_t PipeIndexSigned(std::int16_t i) const {
    const auto at = static_cast<std::size_t>(i);
    return at - 1 < static_cast<std::size_t>(numPipes_) ? places_[at].pipeIndex : std::int16_t{0};
  }
  std::int16_t JctIndex(std::int16_t i) const {
    const auto at = static_cast<std::size_t>(i);
    return at <= static_cast<std::size_t>(numJcts_) && at < places_.size() ? places_[at].jctIndex
                                                                            : std::int16_t{0};
  }
  std::int16_t JctTag(std::int16_t i) const;

  // What a build of the legs compares with the last one: type, flags (pump, missing start, back
  // flow), counts, end junctions, every junction index (positions 0 to NumJcts) and every signed
  // pipe index, MakeUpWords() of them, written from out on; returns the end of what it wrote.
  std::size_t MakeUpWords() const {
    return 6 + static_cast<std::size_t>(numJcts_ > 0 ? numJcts_ : 0) + 1 +
           static_cast<std::size_t>(numPipes_ > 0 ? numPipes_ : 0);
  }
  std::int16_t* PutMakeUp(std::int16_t* out) const;

 private:
  struct Blank {};
  explicit CLegObject(Blank) {}

  // Position i of the walk: pipe i (positions 1..numPipes_, signed by its direction) and the
  // junction at its far end (position 0 the starting junction). One list for both; places a leg
  // does not fill hold zeros.
  struct Place {
    std::int16_t pipeTag;
    std::int16_t pipeIndex;
    std::int16_t jctTag;
    std::int16_t jctIndex;
  };
  // The places of a leg: those of a one-pipe leg (most legs: its two junctions, the far one at
  // position 1, and the list held one place longer) in the leg itself, more on the heap. A list
  // made shorter keeps its heap storage for the next build.
  class PlaceList {
   public:
    PlaceList() noexcept : data_(store_.near) {
      for (Place& place : store_.near) place = Place{};
    }
    PlaceList(const PlaceList& other) : PlaceList() { *this = other; }
    PlaceList(PlaceList&& other) noexcept : PlaceList() { Swap(other); }
    PlaceList& operator=(const PlaceList& other);
    PlaceList& operator=(PlaceList&& other) noexcept {
      Swap(other);
      return *this;
    }
    ~PlaceList() {
      if (capacity_ > kNear) delete[] store_.far;
    }
    std::size_t size() const { return size_; }
    Place& operator[](std::size_t i) { return Data()[i]; }
    const Place& operator[](std::size_t i) const { return Data()[i]; }
    // Shortens the list, or lengthens it with places holding zeros.
    void resize(std::size_t count) {
      if (count > capacity_) Grow(count);
      Place* places = Data();
      for (std::size_t i = size_; i < count; ++i) places[i] = Place{};
      size_ = static_cast<std::uint32_t>(count);
    }

   private:
    static constexpr std::uint32_t kNear = 3;
    // Room for count places at least, the places held kept.
    void Grow(std::size_t count);
    Place* Data() { return data_; }
    const Place* Data() const { return data_; }
    void Swap(PlaceList& other) noexcept {
      std::swap(store_, other.store_);
      std::swap(size_, other.size_);
      std::swap(capacity_, other.capacity_);
      TakeStore();
      other.TakeStore();
    }
    // The places where the store holds them: in the list itself up to kNear, else on the heap.
    void TakeStore() noexcept { data_ = capacity_ > kNear ? store_.far : store_.near; }
    union Store {
      Place near[kNear];
      Place* far;
    } store_;
    // The places as TakeStore last found them (every change of the store takes it again): read
    // without a test of the capacity in the legs' accessors.
    Place* data_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kNear;
  };

  std::int16_t numPipes_ = 0;
  std::int16_t numJcts_ = 0;
  PlaceList places_;
};
