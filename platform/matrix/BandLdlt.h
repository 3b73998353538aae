#pragma once
// The LDL^T factorisation of a sparse symmetric matrix kept as a band, without pivoting, for long,
// narrow networks whose unknowns a band ordering puts only a few places from their neighbours.
//
// Every row of the factor is stored from `width` columns left of its diagonal to the diagonal,
// contiguous (an envelope of constant width, its entries outside the matrix's pattern read as zero).
// The fill of the factorisation stays within the band, so Factorise forms each row by short dot
// products with the rows just before it, with no bookkeeping of columns or blocks, reading the
// matrix's values where the caller assembled them; it fails on a zero pivot, as the supernodal
// factor does, and on a value that is not finite.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace matrixlib {

// A band ordering of the symmetric pattern of n unknowns (column j of outer/inner lists the rows
// coupled to j, its own diagonal allowed): Cuthill-McKee from a far end of each connected part.
// position[i] receives the place of unknown i in the ordering.
void BandOrdering(int n, const int* outer, const int* inner, std::vector<int>& position);

// Whether count values are all finite (no infinity, no NaN), read without a branch per value.
bool AllFinite(const double* values, std::size_t count);

class BandLdlt {
 public:
  // Bands up to this wide are factorised by loops unrolled for their width; wider ones by general
  // loops.
  static constexpr int kUnrolledWidth = 8;

  // n rows of the ordered matrix, each reaching at most 'width' columns left of its diagonal.
  void Analyse(int n, int width);
  int Size() const { return n_; }
  int Width() const { return width_; }
  // True when the analysis chose to factorise from both ends at once (long bands).
  bool FromBothEnds() const { return split_ > 0; }
  // The storage and the work of a factorisation (the square of the width for every row) of n rows
  // of the given width, known before the analysis.
  static std::size_t StoredEntries(int n, int width) {
    return static_cast<std::size_t>(n) * static_cast<std::size_t>(width + 1);
  }
  static double Operations(int n, int width) { return static_cast<double>(n) * width * width; }

  // Where entry (row, col) of the ordered matrix, row - width <= col <= row, lies in the band.
  std::size_t Place(int row, int col) const {
    return static_cast<std::size_t>(row + width_) * static_cast<std::size_t>(width_ + 1) +
           static_cast<std::size_t>(col - row + width_);
  }
  // Names where the caller's values lie in the band: its value k (of places.size()) is the entry
  // at band place places[k]. Factorise reads them straight from the caller's array, in which the
  // value after the last must be 0: the band's other entries read it.
  void ReadFrom(const std::vector<std::size_t>& places);

  // Factorises the caller's values (as ReadFrom names them). False when a pivot is zero or a
  // value is not finite; the factor is then unusable until the next Factorise.
  bool Factorise(const double* values);
  // Solves the factorised system in place: x (n values, 0-based, in the factor's order) holds the
  // right-hand side and receives the solution.
  void SolveInPlace(double* x);
  // The same without copies: the right side of row i (in the factor's order) is rhs[rhsAt[Slot(i)]]
  // (rhsAt has Size() + Width() places), and the solution is left at Solution()[Slot(i)].
  void SolveRightSide(const double* rhs, const std::uint32_t* rhsAt);
  std::size_t Slot(int i) const {
    const int top = split_ > 0 ? split_ + width_ : n_;
    return static_cast<std::size_t>(i < top ? i : top + width_ + (n_ - 1 - i));
  }
  const double* Solution() const { return work_.data() + width_; }
  // Factorise and SolveRightSide in one pass over the rows, for a band factorised from the top
  // alone (FromBothEnds() false, Width() at most kUnrolledWidth): each row is factorised and
  // takes its forward step at once, while the rows it reads are still at hand, then the back
  // substitution follows. The factor, the solution and SolutionIsFinite() are those of the two
  // calls. False at a pivot that is zero or not finite, with nothing solved: Factorise then
  // tells the two apart.
  bool FactoriseAndSolve(const double* values, const double* rhs, const std::uint32_t* rhsAt);
  // Whether every value of the last solution is finite.
  bool SolutionIsFinite() const { return solutionIsFinite_; }

 private:
  // The factorisation, stopping at a pivot that is not finite when 'checked'.
  enum class Outcome { kDone = 0, kZeroPivot = 1, kPivotNotFinite = 2 };
  Outcome Factorise(const double* values, bool checked);
  // The middle rows of a band factorised from both ends, once both halves are.
  Outcome Join(const double* values, bool checked);

  int n_ = 0;
  int width_ = 0;
  // The factor. 'width' rows of zeros (with inverse pivots of 0) come before row 0, so that every
  // row reads the same number of rows before it.
  std::vector<double> values_;
  std::vector<double> inversePivots_;
  // For each place of rows 0..n-1, which of the caller's values it reads (one past the last: 0).
  std::vector<std::uint32_t> from_;
  std::size_t valueCount_ = 0;
  // The solution after 'width' zeros; where the band is factorised from both ends, the rows of the
  // bottom half, turned round, follow after 'width' zeros more.
  std::vector<double> work_;
  bool solutionIsFinite_ = false;
  // Factorised from both ends (when split_ > 0): rows 0..split_-1 from the top in values_, rows
  // split_+width..n-1 from the bottom, turned round (row n-1 first), in the reversed band, with
  // its own inverse pivots and places; the 'width' rows between them last, in values_.
  int split_ = 0;
  std::vector<double> reversed_;
  std::vector<double> reversedInverse_;
  std::vector<std::uint32_t> reversedFrom_;
};

}  // namespace matrixlib
