#include "platform/matrix/Kernels.h"

namespace matrixlib {

namespace {

bool ProcessorHasAvx2() {
#if defined(RUREVUV_MATRIX_AVX2)
  // The processor's features are read here, possibly before the library's own start-up has.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

const bool kProcessorHasAvx2 = ProcessorHasAvx2();
bool takesAvx2 = kProcessorHasAvx2;

}  // namespace

bool TakesAvx2Kernels() { return takesAvx2; }

bool TakeAvx2Kernels(bool wanted) {
  takesAvx2 = wanted && kProcessorHasAvx2;
  return takesAvx2;
}

}  // namespace matrixlib
