#include "platform/optimizer/LinearProgram.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace optimizer {

void LinearProgram::AddRow(const std::vector<double>& a, double lower, double upper) {
  Rows.insert(Rows.end(), a.begin(), a.end());
  RowLower.push_back(lower);
  RowUpper.push_back(upper);
}

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A tableau entry smaller than this is no pivot.
constexpr double kPivotTolerance = 1e-9;
// A reduced cost within this of 0 does not improve the objective.
constexpr double kOptimalityTolerance = 1e-9;
// A step below this is degenerate.
constexpr double kDegenerateStep = 1e-12;
// Degenerate pivots in a row after which the smallest-index rule takes over until a step moves.
constexpr int kDegenerateRun = 10;

// The tableau B^-1 [A  -I  S] of the columns: the variables, then one per row for the row's value
// (w = A x, bounded by the row's bounds), then the artificial variables of the first phase (a
// signed unit column each). Each basic variable's value is held in Beta; a nonbasic one sits at
// its value in Value (a bound, or 0 when both are open).
class Tableau {
 public:
  explicit Tableau(const LinearProgram& lp) : lp_(lp), n_(lp.NumVariables), m_(lp.NumRows()) {}

  LinearSolution Solve(std::int32_t maxPivots) {
    LinearSolution solution;
    if (!Valid()) return solution;
    maxPivots_ = maxPivots > 0 ? maxPivots : static_cast<std::int32_t>(50 * (n_ + 2 * m_) + 100);
    Start();
    if (artificials_ > 0) {
      std::vector<double> cost(columns_, 0.0);
      for (std::size_t j = n_ + m_; j < columns_; ++j) cost[j] = 1.0;
      const LinearStatus first = Run(cost);
      if (first == LinearStatus::IterationLimit) return End(solution, first);
      double left = 0.0;
      for (std::size_t i = 0; i < m_; ++i)
        if (basis_[i] >= n_ + m_) left += beta_[i];
      if (first != LinearStatus::Optimal || left > 1e-9 * std::max(1.0, startInfeasibility_))
        return End(solution, LinearStatus::Infeasible);
      // The artificial variables are held at 0 from here on: those still basic leave at the
      // first pivot in their row.
      for (std::size_t j = n_ + m_; j < columns_; ++j) upper_[j] = 0.0;
    }
    std::vector<double> cost(columns_, 0.0);
    std::copy(lp_.Cost.begin(), lp_.Cost.end(), cost.begin());
    const LinearStatus second = Run(cost);
    End(solution, second);
    if (second == LinearStatus::Optimal) {
      solution.RowDuals.resize(m_);
      for (std::size_t i = 0; i < m_; ++i) solution.RowDuals[i] = inBasis_[n_ + i] ? 0.0 : reduced_[n_ + i];
    }
    return solution;
  }

 private:
  bool Valid() const {
    if (lp_.Cost.size() != n_ || lp_.Lower.size() != n_ || lp_.Upper.size() != n_ ||
        lp_.RowUpper.size() != m_ || lp_.Rows.size() != n_ * m_)
      return false;
    for (std::size_t j = 0; j < n_; ++j)
      if (!(lp_.Lower[j] <= lp_.Upper[j]) || lp_.Lower[j] == kInfinity || lp_.Upper[j] == -kInfinity)
        return false;
    for (std::size_t i = 0; i < m_; ++i)
      if (!(lp_.RowLower[i] <= lp_.RowUpper[i]) || lp_.RowLower[i] == kInfinity ||
          lp_.RowUpper[i] == -kInfinity)
        return false;
    for (const double a : lp_.Rows)
      if (!std::isfinite(a)) return false;
    for (const double c : lp_.Cost)
      if (!std::isfinite(c)) return false;
    return true;
  }

  double& At(std::size_t i, std::size_t j) { return table_[i * columns_ + j]; }

  // The slack basis, each variable at its bound of least cost (a free one at 0); a row whose
  // value falls outside its bounds is held at the nearer bound by an artificial variable.
  void Start() {
    std::vector<double> value(n_);
    for (std::size_t j = 0; j < n_; ++j) {
      const double lo = lp_.Lower[j], up = lp_.Upper[j];
      if (lp_.Cost[j] < 0.0 && up < kInfinity)
        value[j] = up;
      else if (lo > -kInfinity)
        value[j] = lo;
      else if (up < kInfinity)
        value[j] = up;
      else
        value[j] = 0.0;
    }
    std::vector<double> rowValue(m_, 0.0);
    artificials_ = 0;
    for (std::size_t i = 0; i < m_; ++i) {
      const double* a = &lp_.Rows[i * n_];
      for (std::size_t j = 0; j < n_; ++j) rowValue[i] += a[j] * value[j];
      if (rowValue[i] < lp_.RowLower[i] || rowValue[i] > lp_.RowUpper[i]) ++artificials_;
    }
    columns_ = n_ + m_ + artificials_;
    table_.assign(m_ * columns_, 0.0);
    lower_.assign(columns_, 0.0);
    upper_.assign(columns_, kInfinity);
    value_.assign(columns_, 0.0);
    inBasis_.assign(columns_, false);
    basis_.assign(m_, 0);
    beta_.assign(m_, 0.0);
    for (std::size_t j = 0; j < n_; ++j) {
      lower_[j] = lp_.Lower[j];
      upper_[j] = lp_.Upper[j];
      value_[j] = value[j];
    }
    startInfeasibility_ = 0.0;
    std::size_t artificial = n_ + m_;
    for (std::size_t i = 0; i < m_; ++i) {
      const std::size_t w = n_ + i;
      lower_[w] = lp_.RowLower[i];
      upper_[w] = lp_.RowUpper[i];
      const double* a = &lp_.Rows[i * n_];
      double* row = &table_[i * columns_];
      if (rowValue[i] >= lp_.RowLower[i] && rowValue[i] <= lp_.RowUpper[i]) {
        // w basic: its row of the tableau is -[A_i  -e_i].
        for (std::size_t j = 0; j < n_; ++j) row[j] = -a[j];
        row[w] = 1.0;
        basis_[i] = w;
        beta_[i] = rowValue[i];
      } else {
        // w at the bound it breaks, the artificial a with sigma a = bound - A_i x basic.
        const double bound = rowValue[i] < lp_.RowLower[i] ? lp_.RowLower[i] : lp_.RowUpper[i];
        const double sigma = bound > rowValue[i] ? 1.0 : -1.0;
        for (std::size_t j = 0; j < n_; ++j) row[j] = sigma * a[j];
        row[w] = -sigma;
        row[artificial] = 1.0;
        value_[w] = bound;
        basis_[i] = artificial;
        beta_[i] = std::fabs(bound - rowValue[i]);
        startInfeasibility_ += beta_[i];
        ++artificial;
      }
      inBasis_[basis_[i]] = true;
    }
  }

  // The simplex method over the given costs from the basis in hand.
  LinearStatus Run(const std::vector<double>& cost) {
    reduced_ = cost;
    for (std::size_t i = 0; i < m_; ++i) {
      const double cb = cost[basis_[i]];
      if (cb == 0.0) continue;
      const double* row = &table_[i * columns_];
      for (std::size_t j = 0; j < columns_; ++j) reduced_[j] -= cb * row[j];
    }
    int degenerate = 0;
    for (;;) {
      const bool smallestIndex = degenerate >= kDegenerateRun;
      // The entering column and the way it moves.
      std::size_t entering = columns_;
      double direction = 0.0;
      double best = kOptimalityTolerance;
      for (std::size_t j = 0; j < columns_; ++j) {
        if (inBasis_[j] || !(lower_[j] < upper_[j])) continue;
        const double d = reduced_[j];
        double way = 0.0;
        if (d < -kOptimalityTolerance && value_[j] < upper_[j])
          way = 1.0;
        else if (d > kOptimalityTolerance && value_[j] > lower_[j])
          way = -1.0;
        if (way == 0.0) continue;
        if (smallestIndex) {
          entering = j;
          direction = way;
          break;
        }
        if (std::fabs(d) > best) {
          best = std::fabs(d);
          entering = j;
          direction = way;
        }
      }
      if (entering == columns_) {
        Refresh();
        return LinearStatus::Optimal;
      }
      if (pivots_ >= maxPivots_) return LinearStatus::IterationLimit;
      ++pivots_;
      // The ratio test: the least step at which a basic variable reaches a bound, or the entering
      // one its other bound.
      double step = upper_[entering] - lower_[entering];
      std::size_t leaving = m_;
      double leavingPivot = 0.0;
      for (std::size_t i = 0; i < m_; ++i) {
        const double alpha = direction * At(i, entering);
        if (std::fabs(alpha) <= kPivotTolerance) continue;
        const std::size_t b = basis_[i];
        double limit;
        if (alpha > 0.0) {
          if (lower_[b] == -kInfinity) continue;
          limit = (beta_[i] - lower_[b]) / alpha;
        } else {
          if (upper_[b] == kInfinity) continue;
          limit = (upper_[b] - beta_[i]) / -alpha;
        }
        limit = std::max(limit, 0.0);
        bool take = limit < step - kDegenerateStep;
        if (!take && leaving < m_ && limit <= step + kDegenerateStep) {
          // A tie: the smallest index, unless its pivot is far the smaller (the smallest index
          // alone under that rule).
          const double ratio = std::fabs(alpha) / std::fabs(leavingPivot);
          take = smallestIndex ? b < basis_[leaving] : ratio > 1e3 || (ratio >= 1e-3 && b < basis_[leaving]);
        }
        if (take) {
          step = limit;
          leaving = i;
          leavingPivot = alpha;
        }
      }
      if (step == kInfinity) return LinearStatus::Unbounded;
      degenerate = step <= kDegenerateStep ? degenerate + 1 : 0;
      for (std::size_t i = 0; i < m_; ++i) beta_[i] -= step * direction * At(i, entering);
      if (leaving == m_) {
        // The entering variable goes to its other bound and stays out of the basis.
        value_[entering] = direction > 0.0 ? upper_[entering] : lower_[entering];
        continue;
      }
      const std::size_t b = basis_[leaving];
      value_[b] = leavingPivot > 0.0 ? lower_[b] : upper_[b];
      inBasis_[b] = false;
      beta_[leaving] = value_[entering] + direction * step;
      basis_[leaving] = entering;
      inBasis_[entering] = true;
      Pivot(leaving, entering);
    }
  }

  void Pivot(std::size_t r, std::size_t q) {
    double* pivotRow = &table_[r * columns_];
    const double scale = 1.0 / pivotRow[q];
    for (std::size_t j = 0; j < columns_; ++j) pivotRow[j] *= scale;
    pivotRow[q] = 1.0;
    for (std::size_t i = 0; i < m_; ++i) {
      if (i == r) continue;
      double* row = &table_[i * columns_];
      const double f = row[q];
      if (f == 0.0) continue;
      for (std::size_t j = 0; j < columns_; ++j) row[j] -= f * pivotRow[j];
      row[q] = 0.0;
    }
    const double f = reduced_[q];
    if (f != 0.0) {
      for (std::size_t j = 0; j < columns_; ++j) reduced_[j] -= f * pivotRow[j];
      reduced_[q] = 0.0;
    }
  }

  // The basic values worked out afresh from the nonbasic ones (the updates drift).
  void Refresh() {
    for (std::size_t i = 0; i < m_; ++i) {
      const double* row = &table_[i * columns_];
      double v = 0.0;
      for (std::size_t j = 0; j < columns_; ++j)
        if (!inBasis_[j] && value_[j] != 0.0) v -= row[j] * value_[j];
      beta_[i] = v;
    }
  }

  LinearSolution& End(LinearSolution& solution, LinearStatus status) {
    solution.Status = status;
    solution.Pivots = pivots_;
    solution.X.assign(value_.begin(), value_.begin() + static_cast<std::ptrdiff_t>(n_));
    for (std::size_t i = 0; i < m_; ++i)
      if (basis_[i] < n_) solution.X[basis_[i]] = std::clamp(beta_[i], lower_[basis_[i]], upper_[basis_[i]]);
    solution.Objective = 0.0;
    for (std::size_t j = 0; j < n_; ++j) solution.Objective += lp_.Cost[j] * solution.X[j];
    return solution;
  }

  const LinearProgram& lp_;
  std::size_t n_;
  std::size_t m_;
  std::size_t artificials_ = 0;
  std::size_t columns_ = 0;
  std::vector<double> table_;
  std::vector<double> lower_;
  std::vector<double> upper_;
  std::vector<double> value_;
  std::vector<double> reduced_;
  std::vector<bool> inBasis_;
  std::vector<std::size_t> basis_;
  std::vector<double> beta_;
  double startInfeasibility_ = 0.0;
  std::int32_t pivots_ = 0;
  std::int32_t maxPivots_ = 0;
};

}  // namespace

LinearSolution SolveLinearProgram(const LinearProgram& lp, std::int32_t maxPivots) {
  Tableau tableau(lp);
  return tableau.Solve(maxPivots);
}

}  // namespace optimizer
