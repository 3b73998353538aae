/*
 * Keeps one process-wide flag for the choice between AVX2 and plain loops, initialised at start-up
 * and replaceable later.
 */
#include "platform/matrix/Kernels.h"

#include "platform/cpu/Processor.h"

namespace matrixlib {

namespace {

#if defined(RUREVUV_MATRIX_AVX2)
const bool kAvx2Built = true;
#else
const bool kAvx2Built = false;
#endif

bool takesAvx2 = kAvx2Built && Processor::HasAvx2();

}  // namespace

bool TakesAvx2Kernels() { return takesAvx2; }

bool TakeAvx2Kernels(bool wanted) {
  // A wish for AVX2 that build or processor can't meet stores false.
  takesAvx2 = wanted && kAvx2Built && Processor::HasAvx2();
  return takesAvx2;
}

}  // namespace matrixlib
