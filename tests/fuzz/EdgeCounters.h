#pragma once
#include <cstdint>

namespace fuzz {

// Sets every edge counter of libFuzzer's coverage to zero, as libFuzzer does before each input;
// does nothing where the program is built without coverage.
void ClearEdgeCounters();

}  // namespace fuzz
