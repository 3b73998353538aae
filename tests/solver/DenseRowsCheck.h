#pragma once
// The pressure equations as the sparse assembly gives them, set against the dense rows built
// afresh from the same legs and junctions.
#include <gtest/gtest.h>

#include "common/GaussElimMod_Dense.h"
#include "solver/SOLVMOD.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// Assembles the equations into the matrix's places of the pattern analysed last, each place first
// set to a value no place keeps (the assembly gives each its own value alone), and expects every
// place and the right-hand side to be the dense rows' to the last bit.
inline void ExpectAssemblyEqualsDenseRows() {
  std::fill_n(SOLVMOD::MatrixLib.ValuesByPlace(), SOLVMOD::MatrixLib.StoredEntries(), 12345.0);
  std::vector<double> b;
  ASSERT_TRUE(SOLVMOD::AssemblePressureEquations(SOLVMOD::MatrixLib, b));
  const double* values = SOLVMOD::MatrixLib.ValuesByPlace();
  std::vector<double> denseB;
  GaussElimMod::DenseMatrix a;
  SOLVMOD::BuildFlowImbalance(denseB);
  SOLVMOD::BuildJacobianDiagonal(a);
  SOLVMOD::AddJacobianCouplings(a);
  const int n = SOLVMOD::MatrixSize;
  ASSERT_EQ(b.size(), denseB.size());
  for (int i = 1; i <= n; ++i) {
    EXPECT_EQ(b[static_cast<std::size_t>(i)], denseB[static_cast<std::size_t>(i)]) << "row " << i;
    for (int k = i; k <= n; ++k) {
      const std::ptrdiff_t place = SOLVMOD::MatrixLib.Place(i, k);
      const double sparse = place >= 0 ? values[place] : 0.0;
      EXPECT_EQ(sparse, a.At(i, k)) << "row " << i << " column " << k;
    }
  }
}
