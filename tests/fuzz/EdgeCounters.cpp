// The bounds of libFuzzer's edge counters, which the linker names after their section. This unit
// is compiled without the coverage pass (tests/fuzz/CMakeLists.txt): the pass declares the same
// bounds in every unit it instruments, under a start-up routine the linker keeps once for the
// whole program, and a unit of the pass that named them too would have its own renamed and
// unset. Where nothing is built with coverage (the replay build) the bounds are absent.
#include "tests/fuzz/EdgeCounters.h"

#include <cstring>

extern "C" {
extern std::uint8_t __start___sancov_cntrs[] __attribute__((weak, visibility("hidden")));
extern std::uint8_t __stop___sancov_cntrs[] __attribute__((weak, visibility("hidden")));
}

namespace fuzz {

void ClearEdgeCounters() {
  std::uint8_t* const begin = __start___sancov_cntrs;
  std::uint8_t* const end = __stop___sancov_cntrs;
  if (begin == nullptr || end <= begin) return;
  std::memset(begin, 0, static_cast<std::size_t>(end - begin));
}

}  // namespace fuzz
