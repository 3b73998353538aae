// The lines a pass asks for ahead of reading a pipe: a request covers what lies on its line only,
// so the values asked for with one request must share it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "model/pipes/CPipe.h"

namespace {

std::uintptr_t LineOf(const void* place) { return reinterpret_cast<std::uintptr_t>(place) / 64; }

// The first flow guesses' fetch asks for the user's guess alone, also for the pipe whose density and
// area the guess reads: the density, the flow area, what scales it and the guess must share the
// record's first line.
TEST(PipeRecordFetch, DensityAreaAndGuessShareTheFirstLine) {
  const auto pipe = std::make_unique<CPipe>();
  const void* record = pipe.get();
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(record) % 64, 0u);
  const struct {
    const char* name;
    const void* place;
  } values[] = {
      {"density", pipe->PlaceOfRho()},
      {"flow area", pipe->PlaceOfArea()},
      {"parallel count", pipe->PlaceOfParallelCount()},
      {"internal layer flag", pipe->PlaceOfLayerFlag()},
      {"area scaling", &pipe->ScalingFactor},
      {"initial flow units", &pipe->InitialFlowUnits},
  };
  for (const auto& v : values) EXPECT_EQ(LineOf(v.place), LineOf(record)) << v.name;
}

}  // namespace
