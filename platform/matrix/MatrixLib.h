#pragma once
// Matrix library: solves the junction pressure equations of the network solver (matrix method 0).
//
// The pressure matrix is symmetric, has a negative diagonal and only a few entries per row, so it
// is kept sparse: the caller describes which unknowns are coupled once each time the legs are
// built (AnalysePattern orders and analyses that pattern), then in every pressure iteration clears
// the values, adds the diagonal and coupling terms and calls Solve, which only refactorises. The
// analysis factorises in a fill-reducing order by column blocks, or, where that costs more, in a
// band ordering as a band a few entries wide (long, narrow networks).
// GaussElimDLL takes a dense system for callers that hold one.
//
// Every failure (a pattern or argument out of range, a value that is not finite, a factorisation
// that breaks down, a solution that is not finite) is reported by a false return; the caller turns
// it into its matrix-failure status. Nothing is thrown.
//
// This library stands alone: it uses nothing of the rest of the program.
#include <cstddef>
#include <memory>
#include <vector>

namespace matrixlib {

// The library ships with the program and answers the program's own version.
inline constexpr int kVersionMajor = 7;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 1008;

class MatrixLib {
 public:
  MatrixLib();
  ~MatrixLib();
  MatrixLib(const MatrixLib&) = delete;
  MatrixLib& operator=(const MatrixLib&) = delete;

  // Version information: index 1 the major version, 2 the minor version, 3 the revision; any
  // other index gives -1.
  int VerInfo(int index) const;

  // ---- the sparse symmetric system ----
  // Starts a new pattern of n unknowns (1-based); the diagonal always belongs to it. Forgets the
  // previous pattern and its values.
  void BeginPattern(int n);
  // Adds the coupling of unknowns i and j (either order; repeats are merged; i == j is ignored).
  // Returns false for an index outside 1..n; the pattern then cannot be analysed.
  bool AddCoupling(int i, int j);
  // Builds the matrix of the pattern (all values 0) and analyses its structure; a pattern equal
  // to the last one analysed keeps that analysis. False when the pattern is empty or a coupling
  // was out of range.
  bool AnalysePattern();
  bool HasPattern() const;
  // Forgets the pattern, its analysis and its values and gives their memory back.
  void Release();
  // Number of unknowns of the analysed pattern (0 before one is analysed).
  int Size() const;
  // Number of stored entries of the lower triangle, diagonal included.
  std::size_t StoredEntries() const;
  // True when the analysis chose the band factor (a long, narrow pattern) over the supernodal one.
  bool UsesBandFactor() const;

  // Sets every value of the pattern to 0.
  void ClearValues();
  // Adds to the diagonal entry (i, i). False for an index out of range.
  bool AddToDiagonal(int i, double value);
  bool SetDiagonal(int i, double value);
  double Diagonal(int i) const;
  // Adds to the entries (i, j) and (j, i). False when i == j or the pair is not in the pattern.
  bool AddToCoupling(int i, int j, double value);
  // The entry (i, j); 0 off the pattern.
  double Entry(int i, int j) const;
  // Where the entry (i, j) (the diagonal when i == j) lies among the values, for a caller that
  // adds to the same entries in every iteration: -1 when it is not in the pattern. A place holds
  // while PatternStamp() stays the same.
  std::ptrdiff_t Place(int i, int j) const;
  // Adds to the entry at a place from Place (and to its mirror). False for a place out of range.
  bool AddAtPlace(std::ptrdiff_t place, double value);
  // The values by place (StoredEntries() of them), for a caller that adds at places it holds
  // without a call per entry; null while no pattern is analysed.
  double* ValuesByPlace();
  // Changes whenever a different pattern is analysed or the pattern is forgotten.
  std::size_t PatternStamp() const;

  // Factorises the present values and solves A x = b. b is 1-based (b[0] unused, at least n + 1
  // elements) and receives x. On failure b is left as it was.
  bool Solve(std::vector<double>& b);

  // ---- dense entry ----
  // Solves the n x n system whose entry (i, j) (1-based) lies at a[i * stride + j]; b is 1-based
  // and receives the solution. a is not changed, and neither is the analysed pattern. A symmetric
  // matrix is factorised as above, any other by a sparse LU factorisation. On failure b is left
  // as it was.
  bool GaussElimDLL(const double* a, std::size_t stride, std::vector<double>& b, int n);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace matrixlib
