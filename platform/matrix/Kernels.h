#pragma once
// The factorisations' and substitutions' loops are built twice where the compiler can: for every
// x86-64 processor, and for those with AVX2, which take each four-lane operation as one
// instruction instead of two. Both copies make the same operations in the same order on every
// lane (no multiply and add are fused, no sum is reordered), so they leave the same bits. The AVX2
// copies are taken where the processor has AVX2 (asked once, at start-up).
namespace matrixlib {

// Whether the factors take their AVX2 copies.
bool TakesAvx2Kernels();
// Takes the AVX2 copies where they were built and the processor has AVX2 (true), or the plain
// ones (false); returns whether the AVX2 copies are now taken. Only for comparing the two: not to
// be called while a factor is at work.
bool TakeAvx2Kernels(bool wanted);

}  // namespace matrixlib
