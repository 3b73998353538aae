#pragma once
// The designs a search over discrete choices has evaluated, by their positions in the lists of
// allowed values, with their values: a design met again is answered without a solution. The
// table is bounded: it holds at most Capacity() designs, as many as fit in the bytes it is given
// (a design's positions and constraint values decide its size), so that a search over many
// variables that meets millions of designs keeps its memory. It keeps the designs in two
// generations: when the newer fills half the capacity, the older is dropped and the newer takes
// its place; a design found in the older is carried into the newer, so that the designs a search
// keeps coming back to stay. The values handed out (shared) stay valid while a search holds them,
// after the table has dropped them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/optimizer/SearchStepper.h"

namespace optimizer {

// The values of a design evaluated, its largest constraint value (worked out once when the
// values are kept: a search compares designs by it many times over) and its positions.
struct KnownValues : Evaluation {
  double Largest = 0.0;
  std::vector<std::int32_t> Positions;
};

class DesignTable {
 public:
  using Positions = std::vector<std::int32_t>;
  using Values = std::shared_ptr<const KnownValues>;
  // The bytes given to the designs kept by default: a quarter of a gigabyte.
  static constexpr std::size_t kDefaultBytes = std::size_t{256} << 20;

  explicit DesignTable(std::size_t bytes = kDefaultBytes) : bytes_(bytes) {}

  // The values of design p (of hash h, Hash) when the table holds them, else null. The pointer
  // is the table's: it stays valid until the next design is kept (a caller that keeps it longer
  // takes a copy of the shared values, Share).
  const Values* Find(const Positions& p, std::uint64_t h) {
    if (const Values* found = newer_.Find(p, h)) return found;
    const Values* found = older_.Find(p, h);
    if (found == nullptr) return nullptr;
    const Values carried = *found;
    return &Keep(h, carried);
  }
  // Keeps the values of design p (not in the table), of hash h.
  Values Insert(const Positions& p, std::uint64_t h, const Evaluation& values) {
    auto kept = std::make_shared<KnownValues>();
    static_cast<Evaluation&>(*kept) = values;
    kept->Largest = LargestConstraint(kept->Constraints);
    kept->Positions = p;
    if (capacity_ == 0) {
      // The size of a design in the table: its values and positions, the record around them and
      // the table's entries for it.
      const std::size_t each = sizeof(KnownValues) + 64 + sizeof(double) * kept->Constraints.size() +
                               sizeof(std::int32_t) * p.size() + 2 * sizeof(Values) + 4 * sizeof(Slot);
      capacity_ = std::max<std::size_t>(64, bytes_ / each);
      capacity_ += capacity_ % 2;
    }
    Values shared = kept;
    Keep(h, shared);
    return shared;
  }
  // The designs held (a design carried from the older generation into the newer counts once in
  // each), never more than Capacity() once a design has been kept.
  std::size_t Size() const { return newer_.size() + older_.size(); }
  std::size_t Capacity() const { return capacity_; }

  // The hash of a design is the sum of one mixed term per variable: the hash of a design one
  // step from another is that of the other and the change of one term (Moved), without a pass
  // over every variable.
  static std::uint64_t Hash(const Positions& p) {
    std::uint64_t h = 0;
    for (std::size_t i = 0; i < p.size(); ++i) h += Term(i, p[i]);
    return h;
  }
  // The hash of the design of hash h with variable i moved from position `from` to `to`.
  static std::uint64_t Moved(std::uint64_t h, std::size_t i, std::int32_t from, std::int32_t to) {
    return h - Term(i, from) + Term(i, to);
  }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t entry = kEmpty;
  };
  static constexpr std::uint32_t kEmpty = 0xffffffffu;
  // One generation: an open-addressing table of slots over the values, in the order kept.
  class Generation {
   public:
    std::size_t size() const { return entries_.size(); }
    const Values* Find(const Positions& p, std::uint64_t h) const {
      if (slots_.empty()) return nullptr;
      for (std::size_t at = h & mask_;; at = (at + 1) & mask_) {
        const Slot& slot = slots_[at];
        if (slot.entry == kEmpty) return nullptr;
        if (slot.hash == h && entries_[slot.entry]->Positions == p) return &entries_[slot.entry];
      }
    }
    const Values& Add(std::uint64_t h, const Values& values) {
      if (2 * (entries_.size() + 1) > slots_.size()) Grow();
      const auto entry = static_cast<std::uint32_t>(entries_.size());
      entries_.push_back(values);
      Place(h, entry);
      return entries_.back();
    }

   private:
    void Place(std::uint64_t h, std::uint32_t entry) {
      std::size_t at = h & mask_;
      while (slots_[at].entry != kEmpty) at = (at + 1) & mask_;
      slots_[at] = Slot{h, entry};
    }
    void Grow() {
      std::vector<Slot> old = std::move(slots_);
      slots_.assign(std::max<std::size_t>(64, 2 * old.size()), Slot{});
      mask_ = slots_.size() - 1;
      for (const Slot& slot : old)
        if (slot.entry != kEmpty) Place(slot.hash, slot.entry);
    }
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::vector<Values> entries_;
  };

  static std::uint64_t Term(std::size_t i, std::int32_t position) {
    std::uint64_t z = (static_cast<std::uint64_t>(i) << 32 | static_cast<std::uint32_t>(position)) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  const Values& Keep(std::uint64_t h, const Values& values) {
    if (newer_.size() >= capacity_ / 2) {
      older_ = std::move(newer_);
      newer_ = Generation();
    }
    return newer_.Add(h, values);
  }

  std::size_t bytes_;
  std::size_t capacity_ = 0;
  Generation newer_;
  Generation older_;
};

}  // namespace optimizer
