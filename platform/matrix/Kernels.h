#pragma once
// The factorisations' and substitutions' loops are built twice where the compiler can: for every
// x86-64 processor, and for those with AVX2, which take each four-lane operation as one
// instruction instead of two. Both copies make the same operations in the same order on every
// lane (no multiply and add are fused, no sum is reordered), so they leave the same bits. The AVX2
// copies are taken where the processor has AVX2 (asked once, at start-up).
#include <cstddef>

namespace matrixlib {

// The copies of values into and out of a factor's order: to[at[k]] = from[k] (Scatter), or
// to[k] = from[at[k]] (Gather), for k < count, four a turn. Inlined into each factor's copies.
template <class Index>
[[gnu::always_inline]] inline void Scatter(const double* from, const Index* at, double* to, std::size_t count) {
  std::size_t k = 0;
  for (; k + 4 <= count; k += 4) {
    to[at[k]] = from[k];
    to[at[k + 1]] = from[k + 1];
    to[at[k + 2]] = from[k + 2];
    to[at[k + 3]] = from[k + 3];
  }
  for (; k < count; ++k) to[at[k]] = from[k];
}
template <class Index>
[[gnu::always_inline]] inline void Gather(const double* from, const Index* at, double* to, std::size_t count) {
  std::size_t k = 0;
  for (; k + 4 <= count; k += 4) {
    to[k] = from[at[k]];
    to[k + 1] = from[at[k + 1]];
    to[k + 2] = from[at[k + 2]];
    to[k + 3] = from[at[k + 3]];
  }
  for (; k < count; ++k) to[k] = from[at[k]];
}

// Whether the factors take their AVX2 copies.
bool TakesAvx2Kernels();
// Takes the AVX2 copies where they were built and the processor has AVX2 (true), or the plain
// ones (false); returns whether the AVX2 copies are now taken. Only for comparing the two: not to
// be called while a factor is at work.
bool TakeAvx2Kernels(bool wanted);

}  // namespace matrixlib
