#pragma once
// PipeEndIndex: the ends of the model's pipes on the drawing, by the square of the drawing they
// lie in, so that finding the pipes with an end on a junction's icon looks at the pipes near the
// icon rather than at every pipe. It is made from the pipes as they lie and holds while no pipe
// is drawn anew: a Scope made around a pass over every junction (the connections made from the
// drawing) lets each junction use it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/junctions/ActiveIndex.h"

// Active() and Scope come from ActiveIndex.
class PipeEndIndex : public ActiveIndex<PipeEndIndex> {
 public:
  // Indexes the pipes 1..NumPipes of the pipe list.
  PipeEndIndex();

  // The pipe-list places, in ascending order, of the pipes that may have an end inside the box
  // (edges included): every pipe that has one, and maybe others. False when the box is too large
  // or not a number for the index to help; the caller then looks at every pipe.
  bool Candidates(float left, float top, float size, std::vector<std::size_t>& places) const;

 private:
  struct End {
    std::int64_t column;
    std::int64_t row;
    std::size_t place;
  };
  std::vector<End> ends_;  // sorted by column, row, place
};
