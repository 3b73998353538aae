// Fuzz target: a model file opened through File Open (what the Open dialog does once a file is
// chosen: clear the model, start a project, read the file).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/FuzzProject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::OpenThroughFileOpen(fuzz::WriteInput("fuzz.qrl", data, size), "fuzz.qrl");
  return 0;
}
