#pragma once
// GaussElimMod: the dense 1-based matrix and the Gauss-Jordan solver used by the curve fits.
#include <cstddef>
#include <vector>

namespace GaussElimMod {

// An n x n matrix of doubles addressed 1-based: At(i, j) is the coefficient of unknown j in
// equation i. Row 0 and column 0 exist but are never used.
class DenseMatrix {
 public:
  DenseMatrix() = default;
  explicit DenseMatrix(int n) { Resize(n); }

  // Makes the matrix n x n and sets every element to 0.
  void Resize(int n) {
    n_ = n < 0 ? 0 : n;
    cells_.assign(static_cast<std::size_t>(n_ + 1) * static_cast<std::size_t>(n_ + 1), 0.0);
  }
  int Size() const { return n_; }
  double& At(int i, int j) { return cells_[Offset(i, j)]; }
  double At(int i, int j) const { return cells_[Offset(i, j)]; }
  // The cells row by row: element (i, j) lies at Data()[i * Stride() + j].
  const double* Data() const { return cells_.data(); }
  std::size_t Stride() const { return static_cast<std::size_t>(n_) + 1; }

 private:
  std::size_t Offset(int i, int j) const {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(n_ + 1) + static_cast<std::size_t>(j);
  }
  int n_ = 0;
  std::vector<double> cells_;
};

// Solves A x = b in place by Gauss-Jordan elimination without pivoting; b (1..n) receives the
// solution and A is left reduced. For each pivot k, every other row whose entry in column k
// exceeds 1e-14 in magnitude has the multiple of row k that clears it subtracted, then row k is
// divided by its pivot.
// Returns false, and stops at that step, when a pivot is zero or not finite, when b does not
// hold finite values, or when the elimination would put a value that is not finite into b; the
// values already in b then stay finite. n below 1, or arrays smaller than n, also give false.
bool SolveGaussJordan(DenseMatrix& a, std::vector<double>& b, int n);

}  // namespace GaussElimMod
