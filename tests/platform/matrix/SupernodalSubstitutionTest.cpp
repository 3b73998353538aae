#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/matrix/Dissection.h"
#include "platform/matrix/Kernels.h"
#include "platform/matrix/SupernodalLdlt.h"

namespace supernodal_substitution {

using matrixlib::SupernodalLdlt;

std::size_t At(int i) { return static_cast<std::size_t>(i); }
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// A grid of rows x columns unknowns, each coupled to its right and lower neighbours, dissected
// (its separators become blocks of many columns whose widths and rows leave every remainder of
// four) and factorised block by block; the reference below takes the same factor entry by entry.
struct DissectedGrid {
  int n = 0;
  std::vector<int> position;            // of each unknown in the factor's order
  std::vector<std::vector<char>> fill;  // fill[j][i]: entry (i, j) of the factor, i > j, in its order
  SupernodalLdlt factor;

  DissectedGrid(int rows, int columns) : n(rows * columns) {
    std::vector<std::vector<int>> coupled(At(n));
    for (int u = 0; u < n; ++u) {
      coupled[At(u)].push_back(u);
      if (u % columns + 1 < columns) coupled[At(u)].push_back(u + 1);
      if (u + columns < n) coupled[At(u)].push_back(u + columns);
    }
    std::vector<std::vector<int>> whole(At(n));
    for (int u = 0; u < n; ++u) {
      for (const int v : coupled[At(u)]) {
        whole[At(u)].push_back(v);
        if (v != u) whole[At(v)].push_back(u);
      }
    }
    std::vector<int> outer(1, 0), inner;
    for (auto& column : whole) {
      std::sort(column.begin(), column.end());
      inner.insert(inner.end(), column.begin(), column.end());
      outer.push_back(static_cast<int>(inner.size()));
    }
    std::vector<int> sequence;
    matrixlib::DissectionOrdering(n, outer.data(), inner.data(), sequence);
    position.assign(At(n), 0);
    for (int k = 0; k < n; ++k) position[At(sequence[At(k)])] = k;
    // The upper triangle of the ordered pattern by columns, and the factor's entries below the
    // diagonal: those of the matrix, then each pair of rows of a column fills the entry between
    // them.
    std::vector<std::vector<int>> upper(At(n));
    fill.assign(At(n), std::vector<char>(At(n), 0));
    for (int u = 0; u < n; ++u) {
      for (const int v : coupled[At(u)]) {
        const int i = std::max(position[At(u)], position[At(v)]),
                  j = std::min(position[At(u)], position[At(v)]);
        upper[At(i)].push_back(j);
        if (i != j) fill[At(j)][At(i)] = 1;
      }
    }
    for (int k = 0; k < n; ++k) {
      std::vector<int> below;
      for (int i = k + 1; i < n; ++i) {
        if (fill[At(k)][At(i)]) below.push_back(i);
      }
      for (std::size_t p = 0; p < below.size(); ++p) {
        for (std::size_t q = p + 1; q < below.size(); ++q) fill[At(below[p])][At(below[q])] = 1;
      }
    }
    std::vector<int> upperOuter(1, 0), upperInner;
    for (auto& column : upper) {
      std::sort(column.begin(), column.end());
      upperInner.insert(upperInner.end(), column.begin(), column.end());
      upperOuter.push_back(static_cast<int>(upperInner.size()));
    }
    factor.Analyse(n, upperOuter.data(), upperInner.data(), 0);
    // Diagonally dominant values, each coupling its own.
    factor.ClearValues();
    std::vector<double> diagonal(At(n), 0.0);
    int k = 0;
    for (int u = 0; u < n; ++u) {
      for (const int v : coupled[At(u)]) {
        if (v == u) continue;
        const double value = 0.5 + 0.01 * (k++ % 37);
        const int i = std::max(position[At(u)], position[At(v)]),
                  j = std::min(position[At(u)], position[At(v)]);
        factor.Values()[factor.Place(i, j)] = value;
        diagonal[At(i)] -= value;
        diagonal[At(j)] -= value;
      }
    }
    for (int i = 0; i < n; ++i) factor.Values()[factor.Place(i, i)] = diagonal[At(i)] - 0.01 * (1 + i % 3);
  }

  double L(int i, int j) const { return const_cast<SupernodalLdlt&>(factor).Values()[factor.Place(i, j)]; }

  // The substitutions entry by entry: forward, each row taking the columns before it in their
  // order; each value divided by its pivot; back, each column taking the rows below it in their
  // order.
  std::vector<double> Reference(std::vector<double> x) const {
    for (int j = 0; j < n; ++j) {
      for (int i = j + 1; i < n; ++i) {
        if (fill[At(j)][At(i)]) x[At(i)] -= L(i, j) * x[At(j)];
      }
    }
    for (int j = 0; j < n; ++j) x[At(j)] /= L(j, j);
    for (int j = n - 1; j >= 0; --j) {
      double sum = x[At(j)];
      for (int i = j + 1; i < n; ++i) {
        if (fill[At(j)][At(i)]) sum -= L(i, j) * x[At(i)];
      }
      x[At(j)] = sum;
    }
    return x;
  }
};

TEST(SupernodalSubstitution, LeavesTheBitsOfTheEntryByEntrySubstitution) {
  // The blocks' loops (four rows at a time, the last few among a column's last four, the wide
  // blocks' own rows and those below them) take every product and difference of the substitution
  // entry by entry in its order: the solution must agree to the last bit, in the plain loops and
  // in the AVX2 copies. Grids whose dissection gives separator blocks of many widths.
  struct Restore {
    bool avx2 = matrixlib::TakesAvx2Kernels();
    ~Restore() { matrixlib::TakeAvx2Kernels(avx2); }
  } restore;
  for (const auto& [rows, columns] : {std::pair{23, 29}, {31, 31}, {9, 40}, {17, 18}}) {
    SCOPED_TRACE(std::to_string(rows) + " x " + std::to_string(columns));
    DissectedGrid grid(rows, columns);
    ASSERT_TRUE(grid.factor.Factorise());
    std::vector<double> b(At(grid.n));
    for (int i = 0; i < grid.n; ++i) b[At(i)] = 1.0 + 0.37 * (i % 11) - 0.05 * (i % 5);
    const std::vector<double> expected = grid.Reference(b);
    for (const bool avx2 : {false, true}) {
      if (matrixlib::TakeAvx2Kernels(avx2) != avx2) continue;
      std::vector<double> x = b;
      grid.factor.SolveInPlace(x.data());
      for (int i = 0; i < grid.n; ++i) {
        ASSERT_EQ(Bits(x[At(i)]), Bits(expected[At(i)])) << "unknown " << i << (avx2 ? ", AVX2" : ", plain");
      }
    }
  }
}

}  // namespace supernodal_substitution
