#pragma once
// GaussElimMod: dense linear equation solvers on 1-based double arrays.
#include <string>
#include <vector>

#include "common/GaussElimMod_Dense.h"

namespace GaussElimMod {

// ---- the matrix methods of the pressure equations ----
// Every solver below returns the solution in b (1..n) and may overwrite A. It returns false when
// n is below 1, an array is smaller than n, A or b holds a value that is not finite, a pivot is
// zero or a value that is not finite arises; b then keeps the values it came with.

// The name of a matrix method: 0 "Gaussian Elimination", 1 "Gaussian Elimination With
// Pivoting", 2 "LU Decomposition", any other value an empty text.
std::string GetMatrixMethodName(int method);

// Solves by the matrix method: 0 the matrix library (SOLVMOD::MatrixLib, A left unchanged),
// 1 SolveScaledPivoting, 2 SolveLUDecomposition, any other value SolveGaussJordan.
bool SolveByMatrixMethod(int method, DenseMatrix& a, std::vector<double>& b, int n);

// Gaussian elimination with scaled partial pivoting, then back substitution.
bool SolveScaledPivoting(DenseMatrix& a, std::vector<double>& b, int n);
// Crout LU decomposition (L with the diagonal, U with a unit diagonal, both kept in A through the
// row permutation) with scaled partial pivoting, then forward and back substitution.
bool SolveLUDecomposition(DenseMatrix& a, std::vector<double>& b, int n);
// Relaxed Gauss-Seidel iteration (relaxation w), at most 10000 sweeps, starting from b. False
// also when the sweeps end without the changes falling within 1e-5 relative.
bool SolveGaussSeidel(DenseMatrix& a, std::vector<double>& b, int n, double relaxation);
// Divides each b(i) by A(i, i) and sets A(i, i) to 1 (the off-diagonal entries stay).
bool NormalizeDiagonal(DenseMatrix& a, std::vector<double>& b, int n);

// ---- building blocks of the pivoting solvers ----
// Work arrays are 1-based and sized n + 1: s the row scales, l the row permutation (l[k] is the
// matrix row used as the k-th pivot row), y the solution.

// l[i] = i; s[i] = the largest |A(i, j)| of row i. False when a row is all zero or a value is not
// finite.
bool InitPivotScales(std::vector<double>& s, std::vector<int>& l, const DenseMatrix& a, int n);
// Among the rows l[k..n], the one with the largest |A(l[i], k)| / s[l[i]] (the first one on a
// tie) has its entry of l swapped with l[k].
void SelectPivotRow(const std::vector<double>& s, const DenseMatrix& a, std::vector<int>& l, int n, int k);
// Forward elimination with row selection; entries at or below 1e-14 under a pivot are skipped.
bool EliminateWithPivoting(const std::vector<double>& s, std::vector<double>& b, DenseMatrix& a,
                           std::vector<int>& l, int n);
// y from the eliminated, permuted upper triangle.
bool BackSubstitute(const std::vector<double>& b, std::vector<double>& y, const DenseMatrix& a,
                    const std::vector<int>& l, int n);
// The Crout factors of A in place, with row selection.
bool DecomposeCrout(const std::vector<double>& s, DenseMatrix& a, std::vector<int>& l, int n);
// Forward and back substitution through the Crout factors into y.
bool SolveCroutFactors(const DenseMatrix& a, const std::vector<double>& b, std::vector<double>& y,
                       const std::vector<int>& l, int n);

}  // namespace GaussElimMod
