#pragma once
// JctIconIndex: the junctions' icon squares on the drawing, by the squares of the drawing they
// cover, so that finding the junction whose icon holds a pipe end looks at the junctions near
// the end rather than at every junction. It is made from the junctions as they lie and holds
// while no icon moves or changes its size: a Scope made around a pass over every pipe (the
// connections made from the drawing) lets each pipe use it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/junctions/ActiveIndex.h"

// Active() and Scope come from ActiveIndex.
class JctIconIndex : public ActiveIndex<JctIconIndex> {
 public:
  // Indexes the junctions 1..NumJcts of the junction list.
  JctIconIndex();

  // The junction-list places that may hold the point on their icon (edges included), each range
  // in ascending order: every junction whose icon holds it is in one of them, and maybe others.
  // False when the point is too far out or not a number for the index to help; the caller then
  // looks at every junction.
  struct Near {
    const std::int16_t* begin = nullptr;  // the junctions covering the point's square
    const std::int16_t* end = nullptr;
    const std::int16_t* wideBegin = nullptr;  // the junctions the index could not square
    const std::int16_t* wideEnd = nullptr;
  };
  bool Candidates(float x, float y, Near& near) const;

 private:
  struct Cover {
    std::int64_t column;
    std::int64_t row;
    std::int16_t place;
  };
  std::vector<Cover> covers_;        // sorted by column, row, place
  std::vector<std::int16_t> places_;  // the places of covers_, in the same order
  std::vector<std::int16_t> wide_;    // icons over too many squares or too far out, ascending
};
