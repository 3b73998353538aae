#include "platform/matrix/MatrixLib.h"

#include "platform/matrix/BandLdlt.h"
#include "platform/matrix/Dissection.h"
#include "platform/matrix/Kernels.h"
#include "platform/matrix/SupernodalLdlt.h"

// The index checks of the linear algebra templates cost more than the factorisation itself in
// the unoptimised test build; every index used here is checked before it reaches them.
#ifndef EIGEN_NO_DEBUG
#define EIGEN_NO_DEBUG
#endif
#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <Eigen/SparseLU>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace matrixlib {

namespace {

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
using Cholesky = Eigen::SimplicialLDLT<SparseMatrix, Eigen::Lower>;
using Permutation = Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int>;

bool RightSideUsable(const std::vector<double>& b, int n) {
  if (n < 1 || b.size() < static_cast<std::size_t>(n) + 1) return false;
  return AllFinite(b.data() + 1, static_cast<std::size_t>(n));
}

// Position of the stored entry (row, col) of a compressed lower-triangle matrix, row >= col, or
// -1 when it is not stored.
std::ptrdiff_t FindEntry(const SparseMatrix& m, int row, int col) {
  const int* outer = m.outerIndexPtr();
  const int* inner = m.innerIndexPtr();
  const int* first = inner + outer[col];
  const int* last = inner + outer[col + 1];
  const int* found = std::lower_bound(first, last, row);
  if (found == last || *found != row) return -1;
  return found - inner;
}

// Position of the diagonal entry of column col, which the library's matrices store first in
// their column; -1 when it is not stored.
std::ptrdiff_t FindDiagonal(const SparseMatrix& m, int col) {
  const int k = m.outerIndexPtr()[col];
  if (k < m.outerIndexPtr()[col + 1] && m.innerIndexPtr()[k] == col) return k;
  return FindEntry(m, col, col);
}

// The pressure matrix has a negative diagonal. Rows whose diagonal is negative are negated
// (S A x = S b with S = diag(+-1)), which keeps the matrix symmetric as long as no coupling joins
// a negated row to one that is not; when one does, no row is negated (the factorisation does not
// need a positive diagonal, the negation only keeps its pivots positive). The signs of 'source'
// into 'sign'; false when a value is not finite.
bool SignsOfDiagonal(const SparseMatrix& source, std::vector<double>& sign) {
  const int n = static_cast<int>(source.cols());
  sign.assign(static_cast<std::size_t>(n), 1.0);
  const int* outer = source.outerIndexPtr();
  const int* inner = source.innerIndexPtr();
  const double* values = source.valuePtr();
  if (!AllFinite(values, static_cast<std::size_t>(source.nonZeros()))) return false;
  for (int col = 0; col < n; ++col) {
    const std::ptrdiff_t diag = FindDiagonal(source, col);
    if (diag >= 0 && values[diag] < 0.0) sign[static_cast<std::size_t>(col)] = -1.0;
  }
  bool keepsSymmetry = true;
  for (int col = 0; col < n && keepsSymmetry; ++col) {
    for (int k = outer[col]; k < outer[col + 1]; ++k) {
      if (values[k] != 0.0 && sign[static_cast<std::size_t>(inner[k])] != sign[static_cast<std::size_t>(col)]) {
        keepsSymmetry = false;
        break;
      }
    }
  }
  if (!keepsSymmetry) sign.assign(static_cast<std::size_t>(n), 1.0);
  return true;
}

// The values of 'source' scaled by its signs into 'out', entry k at out[k]. False when a value is
// not finite.
bool ScaleBySignOfDiagonal(const SparseMatrix& source, double* out, std::vector<double>& sign) {
  if (!SignsOfDiagonal(source, sign)) return false;
  const int n = static_cast<int>(source.cols());
  const int* outer = source.outerIndexPtr();
  const int* inner = source.innerIndexPtr();
  const double* values = source.valuePtr();
  for (int col = 0; col < n; ++col) {
    for (int k = outer[col]; k < outer[col + 1]; ++k) {
      out[k] = values[k] * sign[static_cast<std::size_t>(inner[k])];
    }
  }
  return true;
}

// Solves with an already analysed factorisation of 'scaled'; writes b only on success.
bool FactoriseAndSolve(Cholesky& ldlt, const SparseMatrix& scaled, const std::vector<double>& sign,
                       std::vector<double>& b) {
  const int n = static_cast<int>(scaled.cols());
  ldlt.factorize(scaled);
  if (ldlt.info() != Eigen::Success) return false;
  Eigen::VectorXd rhs(n);
  for (int i = 0; i < n; ++i) rhs[i] = sign[static_cast<std::size_t>(i)] * b[static_cast<std::size_t>(i) + 1];
  Eigen::VectorXd y = ldlt.solve(rhs);
  if (ldlt.info() != Eigen::Success || !AllFinite(y.data(), static_cast<std::size_t>(n))) return false;
  for (int i = 0; i < n; ++i) b[static_cast<std::size_t>(i) + 1] = y[i];
  return true;
}

// True when 'm' is the n x n compressed lower triangle of the given couplings (sorted, unique,
// (col, row) with row > col) with the diagonal first in every column.
bool SamePattern(const SparseMatrix& m, int n, const std::vector<int>& perColumn,
                 const std::vector<std::pair<int, int>>& couplings) {
  if (m.cols() != n || m.rows() != n || !m.isCompressed()) return false;
  if (static_cast<std::size_t>(m.nonZeros()) != couplings.size() + static_cast<std::size_t>(n)) return false;
  const int* outer = m.outerIndexPtr();
  const int* inner = m.innerIndexPtr();
  std::size_t next = 0;
  for (int col = 0; col < n; ++col) {
    int k = outer[col];
    if (outer[col + 1] - k != perColumn[static_cast<std::size_t>(col)] || inner[k] != col) return false;
    for (++k; k < outer[col + 1]; ++k, ++next) {
      if (couplings[next].first != col || couplings[next].second != inner[k]) return false;
    }
  }
  return true;
}

// Sorts the couplings (col, row) of n unknowns by column, then row, and drops repeats: two
// stable passes of counting, by row and then by column.
void SortCouplings(std::vector<std::pair<int, int>>& couplings, int n) {
  std::vector<std::pair<int, int>> sorted(couplings.size());
  std::vector<std::size_t> start(static_cast<std::size_t>(n) + 1);
  auto pass = [&](auto key, const std::vector<std::pair<int, int>>& from, std::vector<std::pair<int, int>>& to) {
    std::fill(start.begin(), start.end(), 0);
    for (const auto& c : from) ++start[static_cast<std::size_t>(key(c)) + 1];
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    for (const auto& c : from) to[start[static_cast<std::size_t>(key(c))]++] = c;
  };
  pass([](const std::pair<int, int>& c) { return c.second; }, couplings, sorted);
  pass([](const std::pair<int, int>& c) { return c.first; }, sorted, couplings);
  couplings.erase(std::unique(couplings.begin(), couplings.end()), couplings.end());
}

// The compressed n x n matrix of the given entries per column (sorted rows), all values 0, with
// room for 'spare' entries more.
SparseMatrix CompressedPattern(int n, const std::vector<int>& outer, const std::vector<int>& inner,
                               std::size_t spare = 0) {
  SparseMatrix m(n, n);
  m.data().reserve(static_cast<Eigen::Index>(inner.size() + spare));
  m.resizeNonZeros(static_cast<Eigen::Index>(inner.size()));
  std::copy(outer.begin(), outer.end(), m.outerIndexPtr());
  std::copy(inner.begin(), inner.end(), m.innerIndexPtr());
  std::fill(m.valuePtr(), m.valuePtr() + inner.size(), 0.0);
  return m;
}

// The factors of a minimum-degree order storing more values than this are compared with those of
// a nested-dissection order.
constexpr std::size_t kDissectionTriedAbove = 2048;

// The band factor is taken where its work and its storage are no more than the supernodal
// factor's and its rows are short enough for its unrolled loops: on long, narrow networks, whose
// band is a few entries wide. Each of its operations then costs a fraction of one of the
// supernodal factor's, which gathers and scatters by index.
bool BandIsCheaper(int n, int width, const SupernodalLdlt::Cost& supernodal) {
  return width <= BandLdlt::kUnrolledWidth && BandLdlt::Operations(n, width) <= supernodal.operations &&
         BandLdlt::StoredEntries(n, width) <= supernodal.stored;
}

}  // namespace

// Counts the patterns built by every library object, so that no two patterns share a stamp.
std::atomic<std::size_t> PatternsBuilt{0};

struct MatrixLib::Impl {
  std::size_t stamp = 0;       // 0 while no pattern is analysed
  std::size_t builtStamp = 0;  // the stamp of the matrices in 'lower'
  int pendingSize = 0;
  bool pendingBad = false;
  std::vector<std::pair<int, int>> pendingCouplings;  // (col, row) 0-based with row > col

  int size = 0;
  bool analysed = false;
  SparseMatrix lower;  // the pattern, its entries numbered as the caller's places
  // The values as the caller assembles them, by place, and one 0 after them (the band factor reads
  // it for its entries outside the pattern).
  std::vector<double> values;
  // The factorisation of P A P^T, the matrix in its fill-reducing order P (a negative definite
  // matrix factorises as well as a positive one: only its pivots are negative): the
  // pattern is ordered and analysed once, and every factorisation starts from the place of each
  // entry of 'lower' in the factor's storage. Where the band factor is used, P is the band
  // ordering and the supernodal factor holds nothing; the band factor reads the values where the
  // caller assembled them.
  SupernodalLdlt factor;
  BandLdlt band;
  bool useBand = false;
  std::vector<std::size_t> orderedPlace;
  std::vector<std::size_t> bandSlot;  // where the band factor leaves the solution of each unknown
  std::vector<std::uint32_t> bandUnknown;  // the unknown of each slot (0 for the slots of none)
  Permutation order, orderInverse;
  Eigen::VectorXd orderedRhs;

  // Orders the pattern of 'lower' (minimum degree on the whole symmetric pattern, and a band
  // ordering), chooses the factor and analyses its structure.
  void Order();

  bool InRange(int i) const { return analysed && i >= 1 && i <= size; }
};

void MatrixLib::Impl::Order() {
  const int n = static_cast<int>(lower.cols());
  // The whole symmetric pattern, each column's rows in increasing order, as the orderings read it:
  // column j holds the rows i < j coupled to it, j, then the rows below.
  const int* lowerOuter = lower.outerIndexPtr();
  const int* lowerInner = lower.innerIndexPtr();
  std::vector<int> outer(static_cast<std::size_t>(n) + 1, 0), inner(2 * static_cast<std::size_t>(lower.nonZeros()) - static_cast<std::size_t>(n));
  for (int col = 0; col < n; ++col) {
    outer[static_cast<std::size_t>(col) + 1] += lowerOuter[col + 1] - lowerOuter[col];
    for (int k = lowerOuter[col] + 1; k < lowerOuter[col + 1]; ++k) ++outer[static_cast<std::size_t>(lowerInner[k]) + 1];
  }
  for (std::size_t j = 1; j < outer.size(); ++j) outer[j] += outer[j - 1];
  {
    std::vector<int> next(outer.begin(), outer.end() - 1);
    for (int col = 0; col < n; ++col) {
      // The columns before have put their rows above this one's diagonal.
      for (int k = lowerOuter[col]; k < lowerOuter[col + 1]; ++k) {
        const int row = lowerInner[k];
        inner[static_cast<std::size_t>(next[static_cast<std::size_t>(col)]++)] = row;
        if (row != col) inner[static_cast<std::size_t>(next[static_cast<std::size_t>(row)]++)] = col;
      }
    }
  }

  // A band ordering and the width of its band.
  std::vector<int> position;
  BandOrdering(n, outer.data(), inner.data(), position);
  int width = 0;
  for (int col = 0; col < n; ++col) {
    for (int k = lowerOuter[col] + 1; k < lowerOuter[col + 1]; ++k) {
      width = std::max(width, std::abs(position[static_cast<std::size_t>(col)] - position[static_cast<std::size_t>(lowerInner[k])]));
    }
  }

  {
    // The ordering works in the matrix's own storage with a fifth more room and two entries an
    // unknown.
    SparseMatrix whole = CompressedPattern(n, outer, inner, inner.size() / 5 + 2 * static_cast<std::size_t>(n));
    Eigen::internal::minimum_degree_ordering(whole, orderInverse);
  }
  // The costs of the orders are compared by their column counts; only the factor kept is analysed.
  order = orderInverse.inverse();
  SupernodalLdlt::Cost cost = SupernodalLdlt::CostInOrder(n, outer.data(), inner.data(), orderInverse.indices().data(), order.indices().data());
  if (cost.stored > kDissectionTriedAbove) {
    // Beyond the small factors a meshed network's nested dissection may take fewer operations:
    // the order of fewer operations is kept.
    std::vector<int> sequence;
    DissectionOrdering(n, outer.data(), inner.data(), sequence);
    std::vector<int> placeOf(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) placeOf[static_cast<std::size_t>(sequence[static_cast<std::size_t>(k)])] = k;
    SupernodalLdlt::Cost dissected = SupernodalLdlt::CostInOrder(n, outer.data(), inner.data(), sequence.data(), placeOf.data());
    if (dissected.operations < cost.operations) {
      cost = std::move(dissected);
      std::copy(sequence.begin(), sequence.end(), orderInverse.indices().data());
      std::copy(placeOf.begin(), placeOf.end(), order.indices().data());
    }
  }

  useBand = BandIsCheaper(n, width, cost);
  // orderInverse: the unknown of each place in the order; order: the place of each unknown.
  const int* const sequence = orderInverse.indices().data();
  const int* const placeOf = order.indices().data();
  if (!useBand) {
    // The upper triangle in the order: column k holds the places up to k of the unknowns coupled
    // to the unknown at k, itself included.
    std::vector<int> upperOuter(static_cast<std::size_t>(n) + 1, 0), upperInner;
    upperInner.reserve(static_cast<std::size_t>(lower.nonZeros()));
    for (int k = 0; k < n; ++k) {
      const int u = sequence[k];
      for (int q = outer[static_cast<std::size_t>(u)]; q < outer[static_cast<std::size_t>(u) + 1]; ++q) {
        const int p = placeOf[inner[static_cast<std::size_t>(q)]];
        if (p <= k) upperInner.push_back(p);
      }
      upperOuter[static_cast<std::size_t>(k) + 1] = static_cast<int>(upperInner.size());
    }
    factor.Analyse(n, upperOuter.data(), upperInner.data(), std::move(cost));
  }
  orderedPlace.assign(static_cast<std::size_t>(lower.nonZeros()), 0);
  if (useBand) {
    factor = SupernodalLdlt();
    band.Analyse(n, width);
    for (int u = 0; u < n; ++u) order.indices()[u] = position[static_cast<std::size_t>(u)];
    orderInverse = order.inverse();
    for (int col = 0; col < n; ++col) {
      const int pc = position[static_cast<std::size_t>(col)];
      for (int k = lowerOuter[col]; k < lowerOuter[col + 1]; ++k) {
        const int pr = position[static_cast<std::size_t>(lowerInner[k])];
        orderedPlace[static_cast<std::size_t>(k)] = band.Place(std::max(pr, pc), std::min(pr, pc));
      }
    }
    band.ReadFrom(orderedPlace);
    bandSlot.resize(static_cast<std::size_t>(n));
    bandUnknown.assign(static_cast<std::size_t>(n + width), 0);
    for (int u = 0; u < n; ++u) {
      bandSlot[static_cast<std::size_t>(u)] = band.Slot(position[static_cast<std::size_t>(u)]);
      bandUnknown[bandSlot[static_cast<std::size_t>(u)]] = static_cast<std::uint32_t>(u);
    }
    return;
  }
  band = BandLdlt();
  bandSlot.clear();
  bandUnknown.clear();
  // Each entry of 'lower' at its place in the factor.
  for (int col = 0; col < n; ++col) {
    const int pc = placeOf[col];
    for (int k = lowerOuter[col]; k < lowerOuter[col + 1]; ++k) {
      const int pr = placeOf[lowerInner[k]];
      orderedPlace[static_cast<std::size_t>(k)] = factor.Place(std::max(pr, pc), std::min(pr, pc));
    }
  }
  factor.ReadFrom(orderedPlace);
}

MatrixLib::MatrixLib() : impl_(std::make_unique<Impl>()) {}
MatrixLib::~MatrixLib() = default;

void MatrixLib::Release() { impl_ = std::make_unique<Impl>(); }

int MatrixLib::VerInfo(int index) const {
  switch (index) {
    case 1: return kVersionMajor;
    case 2: return kVersionMinor;
    case 3: return kVersionRevision;
    default: return -1;
  }
}

void MatrixLib::BeginPattern(int n) {
  Impl& m = *impl_;
  m.pendingSize = n;
  m.pendingBad = n < 1;
  m.pendingCouplings.clear();
  m.size = 0;
  m.analysed = false;
  m.stamp = 0;
  // The matrices of the last pattern stay until AnalysePattern knows whether the new pattern is
  // the same one, whose analysis is then kept.
}

bool MatrixLib::AddCoupling(int i, int j) {
  Impl& m = *impl_;
  if (i < 1 || j < 1 || i > m.pendingSize || j > m.pendingSize) {
    m.pendingBad = true;
    return false;
  }
  if (i == j) return true;
  m.pendingCouplings.emplace_back(std::min(i, j) - 1, std::max(i, j) - 1);
  return true;
}

bool MatrixLib::AnalysePattern() {
  Impl& m = *impl_;
  if (m.pendingBad || m.pendingSize < 1) return false;
  const int n = m.pendingSize;
  SortCouplings(m.pendingCouplings, n);

  // Build the compressed lower triangle directly: per column the diagonal, then the rows below.
  std::vector<int> perColumn(static_cast<std::size_t>(n), 1);
  for (const auto& [col, row] : m.pendingCouplings) ++perColumn[static_cast<std::size_t>(col)];
  if (SamePattern(m.lower, n, perColumn, m.pendingCouplings)) {
    // The structure is the one already analysed (the legs were rebuilt alike): its ordering and
    // symbolic factorisation hold, only the values start again from 0.
    m.pendingCouplings.clear();
    std::fill(m.values.begin(), m.values.end(), 0.0);
    m.size = n;
    m.analysed = true;
    m.stamp = m.builtStamp;
    return true;
  }
  std::vector<int> outer(static_cast<std::size_t>(n) + 1, 0), inner;
  inner.reserve(m.pendingCouplings.size() + static_cast<std::size_t>(n));
  std::size_t next = 0;
  for (int col = 0; col < n; ++col) {
    inner.push_back(col);
    while (next < m.pendingCouplings.size() && m.pendingCouplings[next].first == col) {
      inner.push_back(m.pendingCouplings[next].second);
      ++next;
    }
    outer[static_cast<std::size_t>(col) + 1] = static_cast<int>(inner.size());
  }
  SparseMatrix lower = CompressedPattern(n, outer, inner);
  m.pendingCouplings.clear();
  m.pendingCouplings.shrink_to_fit();

  m.lower = std::move(lower);
  m.values.assign(static_cast<std::size_t>(m.lower.nonZeros()) + 1, 0.0);
  m.Order();
  m.size = n;
  m.analysed = true;
  m.builtStamp = ++PatternsBuilt;
  m.stamp = m.builtStamp;
  return true;
}

bool MatrixLib::HasPattern() const { return impl_->analysed; }
int MatrixLib::Size() const { return impl_->analysed ? impl_->size : 0; }
std::size_t MatrixLib::StoredEntries() const {
  return impl_->analysed ? static_cast<std::size_t>(impl_->lower.nonZeros()) : 0;
}

bool MatrixLib::UsesBandFactor() const { return impl_->analysed && impl_->useBand; }

void MatrixLib::ClearValues() {
  if (!impl_->analysed) return;
  std::fill(impl_->values.begin(), impl_->values.end() - 1, 0.0);
}

bool MatrixLib::AddToDiagonal(int i, double value) {
  if (!impl_->InRange(i)) return false;
  impl_->values[static_cast<std::size_t>(FindDiagonal(impl_->lower, i - 1))] += value;
  return true;
}

bool MatrixLib::SetDiagonal(int i, double value) {
  if (!impl_->InRange(i)) return false;
  impl_->values[static_cast<std::size_t>(FindDiagonal(impl_->lower, i - 1))] = value;
  return true;
}

double MatrixLib::Diagonal(int i) const { return Entry(i, i); }

bool MatrixLib::AddToCoupling(int i, int j, double value) {
  if (i == j || !impl_->InRange(i) || !impl_->InRange(j)) return false;
  const std::ptrdiff_t k = FindEntry(impl_->lower, std::max(i, j) - 1, std::min(i, j) - 1);
  if (k < 0) return false;
  impl_->values[static_cast<std::size_t>(k)] += value;
  return true;
}

double MatrixLib::Entry(int i, int j) const {
  if (!impl_->InRange(i) || !impl_->InRange(j)) return 0.0;
  const std::ptrdiff_t k = FindEntry(impl_->lower, std::max(i, j) - 1, std::min(i, j) - 1);
  return k < 0 ? 0.0 : impl_->values[static_cast<std::size_t>(k)];
}

std::ptrdiff_t MatrixLib::Place(int i, int j) const {
  if (!impl_->InRange(i) || !impl_->InRange(j)) return -1;
  return i == j ? FindDiagonal(impl_->lower, i - 1) : FindEntry(impl_->lower, std::max(i, j) - 1, std::min(i, j) - 1);
}

bool MatrixLib::AddAtPlace(std::ptrdiff_t place, double value) {
  if (!impl_->analysed || place < 0 || place >= impl_->lower.nonZeros()) return false;
  impl_->values[static_cast<std::size_t>(place)] += value;
  return true;
}

double* MatrixLib::ValuesByPlace() { return impl_->analysed ? impl_->values.data() : nullptr; }

std::size_t MatrixLib::PatternStamp() const { return impl_->stamp; }

bool MatrixLib::Solve(std::vector<double>& b) {
  Impl& m = *impl_;
  const int n = m.size;
  if (m.analysed && m.useBand) {
    // The band factor reads the values in place and checks them as it goes; its substitution reads
    // the right side where it is. It needs no check of its own: the substitutions only add,
    // subtract and multiply, none of which makes a value that is not finite finite again (times 0
    // it is NaN), so a right side that is not finite leaves its own row's solution not finite,
    // which the solution's check refuses.
    if (n < 1 || b.size() < static_cast<std::size_t>(n) + 1) return false;
    // A band factorised from the top alone is factorised and solved in one pass; where that pass
    // meets a pivot that fails, the factorisation on its own tells a zero pivot from one of
    // values that overflow.
    if (m.band.FromBothEnds() || !m.band.FactoriseAndSolve(m.values.data(), b.data() + 1, m.bandUnknown.data())) {
      if (!m.band.Factorise(m.values.data())) return false;
      m.band.SolveRightSide(b.data() + 1, m.bandUnknown.data());
    }
    if (!m.band.SolutionIsFinite()) return false;
    Gather(m.band.Solution(), m.bandSlot.data(), b.data() + 1, static_cast<std::size_t>(n));
    return true;
  }
  // The right side needs no check of its own, as the band's does not: one that is not finite
  // leaves its own row's solution not finite, which the solution's check refuses.
  if (!m.analysed || n < 1 || b.size() < static_cast<std::size_t>(n) + 1) return false;
  // Row i of the system is row order(i) of the ordered one.
  const int* to = m.order.indices().data();
  if (!AllFinite(m.values.data(), m.orderedPlace.size())) return false;
  m.orderedRhs.resize(n);
  Scatter(b.data() + 1, to, m.orderedRhs.data(), static_cast<std::size_t>(n));
  if (!m.factor.FactoriseAndSolve(m.values.data(), m.orderedRhs.data())) return false;
  if (!AllFinite(m.orderedRhs.data(), static_cast<std::size_t>(n))) return false;
  Gather(m.orderedRhs.data(), to, b.data() + 1, static_cast<std::size_t>(n));
  return true;
}

bool MatrixLib::GaussElimDLL(const double* a, std::size_t stride, std::vector<double>& b, int n) {
  if (a == nullptr || !RightSideUsable(b, n) || stride < static_cast<std::size_t>(n) + 1) return false;
  auto at = [&](int i, int j) { return a[static_cast<std::size_t>(i) * stride + static_cast<std::size_t>(j)]; };

  bool symmetric = true;
  std::vector<Eigen::Triplet<double, int>> full;
  std::vector<Eigen::Triplet<double, int>> lowerOnly;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      const double v = at(i, j);
      if (!std::isfinite(v)) return false;
      if (v != at(j, i)) symmetric = false;
      if (v == 0.0 && i != j) continue;
      full.emplace_back(i - 1, j - 1, v);
      if (i >= j) lowerOnly.emplace_back(i - 1, j - 1, v);
    }
  }

  if (symmetric) {
    SparseMatrix lower(n, n);
    lower.setFromTriplets(lowerOnly.begin(), lowerOnly.end());
    lower.makeCompressed();
    SparseMatrix scaled = lower;
    std::vector<double> sign;
    Cholesky ldlt;
    ldlt.analyzePattern(scaled);
    if (ScaleBySignOfDiagonal(lower, scaled.valuePtr(), sign) && FactoriseAndSolve(ldlt, scaled, sign, b)) {
      return true;
    }
    // A symmetric matrix that is not definite may still be regular: the pivoting LU decides.
  }

  SparseMatrix general(n, n);
  general.setFromTriplets(full.begin(), full.end());
  general.makeCompressed();
  Eigen::SparseLU<SparseMatrix, Eigen::COLAMDOrdering<int>> lu;
  lu.analyzePattern(general);
  lu.factorize(general);
  if (lu.info() != Eigen::Success) return false;
  Eigen::VectorXd rhs(n);
  for (int i = 0; i < n; ++i) rhs[i] = b[static_cast<std::size_t>(i) + 1];
  Eigen::VectorXd x = lu.solve(rhs);
  if (lu.info() != Eigen::Success || !AllFinite(x.data(), static_cast<std::size_t>(n))) return false;
  for (int i = 0; i < n; ++i) b[static_cast<std::size_t>(i) + 1] = x[i];
  return true;
}

}  // namespace matrixlib
