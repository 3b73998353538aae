// Fuzz target: a sibling product's model file opened through File Open, the user agreeing to
// convert it (seeded with the first lines of each product this program reads).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/FuzzProject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::OpenThroughFileOpen(fuzz::WriteInput("fuzz.rvt", data, size), "fuzz.rvt");
  return 0;
}
