// Solving the pressure matrix: the sparse matrix library against the dense matrix methods, on
// grid networks whose junction pressure equations form a Laplacian-like matrix (negative
// diagonal, couplings to the four neighbours, some junctions tied to a known pressure).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/matrix/Kernels.h"
#include "platform/matrix/MatrixLib.h"
#include "solver/GaussElimMod.h"

namespace {

struct Grid {
  int rows = 0;
  int cols = 0;
  int Size() const { return rows * cols; }
  int Index(int r, int c) const { return r * cols + c + 1; }
};

// About n unknowns on a near-square grid: 100 = 10 x 10, 1000 = 40 x 25, 9999 = 101 x 99.
Grid GridOf(int n) {
  switch (n) {
    case 100: return {10, 10};
    case 1000: return {40, 25};
    case 9999: return {101, 99};
    default: {
      const int side = static_cast<int>(std::sqrt(static_cast<double>(n)));
      return {side, side};
    }
  }
}

// Coupling of two neighbouring junctions, varied so that the matrix is not too regular.
double Coupling(int i, int j) { return 0.5 + 0.001 * ((i * 7 + j * 13) % 97); }

// Calls add(i, j, g) for every coupled pair and tie(i, g) for junctions next to a known pressure.
template <class Add, class Tie>
void ForEachTerm(const Grid& g, Add add, Tie tie) {
  for (int r = 0; r < g.rows; ++r) {
    for (int c = 0; c < g.cols; ++c) {
      const int i = g.Index(r, c);
      if (c + 1 < g.cols) add(i, g.Index(r, c + 1), Coupling(i, g.Index(r, c + 1)));
      if (r + 1 < g.rows) add(i, g.Index(r + 1, c), Coupling(i, g.Index(r + 1, c)));
      if ((r == 0 && c == 0) || (r + c) % 17 == 0) tie(i, 0.75);
    }
  }
}

void AnalyseGrid(matrixlib::MatrixLib& lib, const Grid& g) {
  lib.BeginPattern(g.Size());
  ForEachTerm(g, [&](int i, int j, double) { lib.AddCoupling(i, j); }, [](int, double) {});
  lib.AnalysePattern();
}

void AssembleGrid(matrixlib::MatrixLib& lib, const Grid& g) {
  lib.ClearValues();
  ForEachTerm(
      g,
      [&](int i, int j, double v) {
        lib.AddToCoupling(i, j, v);
        lib.AddToDiagonal(i, -v);
        lib.AddToDiagonal(j, -v);
      },
      [&](int i, double v) { lib.AddToDiagonal(i, -v); });
}

GaussElimMod::DenseMatrix DenseGrid(const Grid& g) {
  GaussElimMod::DenseMatrix a(g.Size());
  ForEachTerm(
      g,
      [&](int i, int j, double v) {
        a.At(i, j) += v;
        a.At(j, i) += v;
        a.At(i, i) -= v;
        a.At(j, j) -= v;
      },
      [&](int i, double v) { a.At(i, i) -= v; });
  return a;
}

std::vector<double> RightSide(int n) {
  std::vector<double> b(static_cast<std::size_t>(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i) b[static_cast<std::size_t>(i)] = ((i * 31) % 11) - 5.0;
  return b;
}

}  // namespace

// The pattern is analysed once each time the legs are built.
static void SparseAnalysePattern(benchmark::State& state) {
  const Grid g = GridOf(static_cast<int>(state.range(0)));
  matrixlib::MatrixLib lib;
  for (auto _ : state) AnalyseGrid(lib, g);
}
BENCHMARK(SparseAnalysePattern)->Arg(100)->Arg(1000)->Arg(9999)->Unit(benchmark::kMicrosecond);

// One pressure iteration of method 0: assemble the values, refactorise and solve.
static void SparseIteration(benchmark::State& state) {
  const Grid g = GridOf(static_cast<int>(state.range(0)));
  matrixlib::MatrixLib lib;
  AnalyseGrid(lib, g);
  const std::vector<double> rhs = RightSide(g.Size());
  for (auto _ : state) {
    AssembleGrid(lib, g);
    std::vector<double> b = rhs;
    if (!lib.Solve(b)) state.SkipWithError("the sparse solve failed");
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(SparseIteration)->Arg(100)->Arg(1000)->Arg(9999)->Unit(benchmark::kMicrosecond);

// The same iteration split: assembly alone, then factorisation and solve alone.
static void SparseAssembly(benchmark::State& state) {
  const Grid g = GridOf(static_cast<int>(state.range(0)));
  matrixlib::MatrixLib lib;
  AnalyseGrid(lib, g);
  for (auto _ : state) AssembleGrid(lib, g);
}
BENCHMARK(SparseAssembly)->Arg(100)->Arg(1000)->Arg(9999)->Unit(benchmark::kMicrosecond);

// Factorisation and solve of one assembled grid, timed round after round.
static void TimeFactoriseAndSolve(benchmark::State& state, const Grid& g) {
  matrixlib::MatrixLib lib;
  AnalyseGrid(lib, g);
  AssembleGrid(lib, g);
  const std::vector<double> rhs = RightSide(g.Size());
  for (auto _ : state) {
    std::vector<double> b = rhs;
    if (!lib.Solve(b)) state.SkipWithError("the sparse solve failed");
    benchmark::DoNotOptimize(b.data());
  }
}

static void SparseFactoriseAndSolve(benchmark::State& state) {
  TimeFactoriseAndSolve(state, GridOf(static_cast<int>(state.range(0))));
}
BENCHMARK(SparseFactoriseAndSolve)->Arg(100)->Arg(1000)->Arg(9999)->Unit(benchmark::kMicrosecond);

// The same on the plain loops (avx2 0) and on their AVX2 copies (avx2 1, where the processor has
// AVX2; see platform/matrix/Kernels.h), side by side: grids of about 1,000 and 9,999 unknowns
// (the supernodal factor) and a long grid four junctions deep (the band factor).
static void SparseFactoriseAndSolveByCopy(benchmark::State& state) {
  const Grid g{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  const bool avx2 = state.range(2) != 0;
  const bool taken = matrixlib::TakesAvx2Kernels();
  if (matrixlib::TakeAvx2Kernels(avx2) != avx2) {
    matrixlib::TakeAvx2Kernels(taken);
    state.SkipWithError("no AVX2 copies on this processor");
    return;
  }
  TimeFactoriseAndSolve(state, g);
  matrixlib::TakeAvx2Kernels(taken);
}
BENCHMARK(SparseFactoriseAndSolveByCopy)
    ->ArgNames({"rows", "cols", "avx2"})
    ->Args({40, 25, 0})
    ->Args({40, 25, 1})
    ->Args({101, 99, 0})
    ->Args({101, 99, 1})
    ->Args({4, 2500, 0})
    ->Args({4, 2500, 1})
    ->Unit(benchmark::kMicrosecond);

// The dense matrix methods (1 pivoting elimination, 2 LU decomposition, 3 Gauss-Jordan) and the
// matrix library's dense entry (0), each on a fresh copy of the matrix: small sizes only.
static void DenseMethod(benchmark::State& state) {
  const int method = static_cast<int>(state.range(0));
  const Grid g = GridOf(static_cast<int>(state.range(1)));
  const GaussElimMod::DenseMatrix original = DenseGrid(g);
  const std::vector<double> rhs = RightSide(g.Size());
  for (auto _ : state) {
    GaussElimMod::DenseMatrix a = original;
    std::vector<double> b = rhs;
    if (!GaussElimMod::SolveByMatrixMethod(method, a, b, g.Size())) state.SkipWithError("the dense solve failed");
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(DenseMethod)
    ->ArgsProduct({{0, 1, 2, 3}, {100, 1000}})
    ->ArgNames({"method", "n"})
    ->Unit(benchmark::kMillisecond);
