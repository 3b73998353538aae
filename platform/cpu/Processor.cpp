#include "platform/cpu/Processor.h"

namespace Processor {

bool HasAvx2() {
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
  // Read on the first call, which may come before the C library's own start-up has read the
  // processor's features (a static object's initializer).
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
#else
  return false;
#endif
}

}  // namespace Processor
