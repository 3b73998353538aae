#include "platform/optimizer/DiscreteSearch.h"

#include <algorithm>
#include <cmath>
#include <coroutine>
#include <cstddef>
#include <functional>
#include <random>
#include <utility>

#include "platform/optimizer/DesignTable.h"

namespace optimizer {

namespace {

using Positions = std::vector<std::int32_t>;

using Values = DesignTable::Values;

// Over many variables (kManyDiscreteVariables) the search foretells the constraints of a step
// from the change it last measured for that variable's step from the same position, whatever the
// other variables stood at (in a network with few loops a pipe's size moves the heads the same
// way whatever the other sizes), and solves only the steps and pairs foretold feasible.
constexpr std::size_t kManyVariables = kManyDiscreteVariables;
constexpr std::int64_t kWalkSolutionsPerVariable = 1200;

// The change of every constraint measured for one step down and one step up of each variable:
// the position it was measured from and the design's hash. Held in single precision; a problem
// whose variables times constraints exceed kMaxValues keeps none (its descent solves the pairs).
class StepEffects {
 public:
  static constexpr std::size_t kMaxValues = std::size_t{1} << 25;
  static constexpr std::int32_t kNone = -1000000;

  // Ready for n variables and m constraints; false when the problem is too large.
  bool Prepare(std::size_t n, std::size_t m) {
    if (n_ == n && m_ == m) return enabled_;
    n_ = n;
    m_ = m;
    enabled_ = n > 0 && m > 0 && n <= kMaxValues / (2 * m);
    changes_.assign(enabled_ ? 2 * n * m : 0, 0.0f);
    from_.assign(enabled_ ? 2 * n : 0, kNone);
    design_.assign(enabled_ ? 2 * n : 0, 0);
    return enabled_;
  }
  // Variable i stepped from position `from` (design of hash h, values a) up (up true) or down to
  // values b.
  void Learn(std::size_t i, bool up, std::int32_t from, std::uint64_t h, const Evaluation& a, const Evaluation& b) {
    if (!enabled_ || i >= n_ || a.Constraints.size() != m_ || b.Constraints.size() != m_) return;
    if (!(std::fabs(a.Objective) < 1e29) || !(std::fabs(b.Objective) < 1e29)) return;
    const std::size_t slot = 2 * i + (up ? 1 : 0);
    float* change = changes_.data() + slot * m_;
    for (std::size_t k = 0; k < m_; ++k) change[k] = static_cast<float>(b.Constraints[k] - a.Constraints[k]);
    from_[slot] = from;
    design_[slot] = h;
  }
  // The changes of variable i's step from position `at`, else null.
  const float* Change(std::size_t i, bool up, std::int32_t at) const {
    if (!enabled_ || i >= n_) return nullptr;
    const std::size_t slot = 2 * i + (up ? 1 : 0);
    return from_[slot] == at ? changes_.data() + slot * m_ : nullptr;
  }
  std::size_t NumConstraints() const { return m_; }
  // Whether the change was measured from the design of hash h.
  bool MeasuredAt(std::size_t i, bool up, std::uint64_t h) const {
    const std::size_t slot = 2 * i + (up ? 1 : 0);
    return enabled_ && i < n_ && from_[slot] != kNone && design_[slot] == h;
  }
  // The largest constraint of values v changed by a and b (b may be null).
  double Largest(const Evaluation& v, const float* a, const float* b) const {
    if (v.Constraints.size() != m_) return 1e300;
    double largest = -1e300;
    for (std::size_t k = 0; k < m_; ++k) {
      const double g = v.Constraints[k] + static_cast<double>(a[k]) + (b != nullptr ? static_cast<double>(b[k]) : 0.0);
      largest = std::max(largest, g);
    }
    return largest;
  }

 private:
  std::size_t n_ = 0, m_ = 0;
  bool enabled_ = false;
  std::vector<float> changes_;
  std::vector<std::int32_t> from_;
  std::vector<std::uint64_t> design_;
};

// Evaluates designs given as positions in the lists, each once while the table of designs holds
// it; orders designs by feasibility, objective and violation.
class PositionEvaluator {
 public:
  PositionEvaluator(SearchRequests& requests, std::function<void(const Positions&, std::vector<double>&)> toDesign,
                    double tolerance)
      : requests_(requests), toDesign_(std::move(toDesign)), tolerance_(tolerance) {}

  // Awaiting it gives the values of design p, asked of the caller the first time; a design
  // evaluated before is answered at once, without suspending. p must outlive the co_await.
  class OfAwaiter {
   public:
    OfAwaiter(PositionEvaluator& eval, const Positions& p, std::uint64_t hash) : eval_(eval), p_(p), hash_(hash) {}
    bool await_ready() {
      if (const Values* found = eval_.cache_.Find(p_, hash_)) found_ = *found;
      return found_ != nullptr;
    }
    void await_suspend(std::coroutine_handle<> waiting) {
      ++eval_.solutions_;
      eval_.toDesign_(p_, eval_.design_);
      eval_.requests_.Ask(eval_.design_).await_suspend(waiting);
    }
    Values await_resume() {
      if (found_ != nullptr) return found_;
      return eval_.cache_.Insert(p_, hash_, eval_.requests_.Answer());
    }

   private:
    PositionEvaluator& eval_;
    const Positions& p_;
    std::uint64_t hash_;
    Values found_ = nullptr;
  };
  OfAwaiter Of(const Positions& p) { return OfAwaiter(*this, p, DesignTable::Hash(p)); }
  // The same for a design whose hash (DesignTable::Hash) is known.
  OfAwaiter Of(const Positions& p, std::uint64_t hash) { return OfAwaiter(*this, p, hash); }
  // The values of design p when it has been evaluated, else null.
  Values Known(const Positions& p, std::uint64_t hash) {
    const Values* found = cache_.Find(p, hash);
    return found != nullptr ? *found : nullptr;
  }
  double Tolerance() const { return tolerance_; }
  // The steps of the objective are learned from this position up (0 unless told).
  void SetLowestPosition(std::int32_t lowest) { lowest_ = std::min(0, lowest); }
  // The designs asked of the caller so far.
  std::int64_t Solutions() const { return solutions_; }
  double Violation(const KnownValues& values) const {
    return values.Largest > tolerance_ ? values.Largest : 0.0;
  }
  bool Feasible(const KnownValues& values) const { return Violation(values) == 0.0; }
  // True when design a is better than design b.
  bool Better(const KnownValues& a, const KnownValues& b) const {
    const double violationA = Violation(a);
    const double violationB = Violation(b);
    if (violationA == 0.0 && violationB == 0.0) return a.Objective < b.Objective;
    if (violationA == 0.0 || violationB == 0.0) return violationA == 0.0;
    return violationA < violationB;
  }
  SearchTask<bool> Better(const Positions& a, const Positions& b) {
    const Values va = co_await Of(a);
    const Values vb = co_await Of(b);
    co_return Better(*va, *vb);
  }

  // The objective of most problems is a sum of one term per variable (the price of each pipe's
  // size). Designs that differ by one step of one variable tell that variable's step in the
  // objective; from the steps known, the objective of a design one or two steps away is
  // foretold without evaluating it. Every design evaluated where a foretelling was possible
  // checks it: the first that disagrees shows that the objective is no such sum, and nothing is
  // foretold after it.
  void LearnStep(const Positions& lower, const Evaluation& atLower, std::size_t i, const Evaluation& atUpper) {
    // Steps are kept for positions from the lowest the search may take.
    if (!Usable(atLower) || !Usable(atUpper) || lower[i] < lowest_) return;
    if (steps_.size() <= i) steps_.resize(lower.size());
    std::vector<double>& row = steps_[i];
    const auto at = static_cast<std::size_t>(std::int64_t{lower[i]} - lowest_);
    if (row.size() <= at) row.resize(at + 1, kUnknown);
    const double step = atUpper.Objective - atLower.Objective;
    if (row[at] != kUnknown && !Agrees(row[at], step, atUpper.Objective)) separable_ = false;
    row[at] = step;
  }
  // The objective of `from` moved by `by` steps of variable j (from's own values given); false
  // when it cannot be foretold.
  bool Foretell(const Positions& from, const Evaluation& atFrom, std::size_t j, std::int32_t by, double& objective) const {
    if (!Usable(atFrom)) return false;
    return Foretell(from, atFrom.Objective, j, by, objective);
  }
  // The same from the objective of `from`.
  bool Foretell(const Positions& from, double atFrom, std::size_t j, std::int32_t by, double& objective) const {
    if (!separable_ || j >= steps_.size()) return false;
    objective = atFrom;
    const std::vector<double>& row = steps_[j];
    for (std::int32_t k = 0; k < std::abs(by); ++k) {
      const std::int64_t position = by > 0 ? std::int64_t{from[j]} + k : std::int64_t{from[j]} - k - 1;
      if (position < lowest_) return false;
      const auto at = static_cast<std::size_t>(position - lowest_);
      if (at >= row.size() || row[at] == kUnknown) return false;
      objective += by > 0 ? row[at] : -row[at];
    }
    return true;
  }
  // Whether a design lowered at one variable (below) and raised at another may be feasible: the
  // raise moves each constraint as it moves it from the design in hand (here to raised), which
  // holds closely where the two pipes share no loop. The foretold values may miss the limits by
  // a quarter of the violation the raise must remove; a failed solution tells nothing.
  bool PairMayBeFeasible(const Evaluation& here, const KnownValues& below, const Evaluation& raised) const {
    if (!Usable(here) || !Usable(below) || !Usable(raised)) return true;
    const std::size_t m = below.Constraints.size();
    if (here.Constraints.size() != m || raised.Constraints.size() != m) return true;
    const double allowed = tolerance_ + 0.5 * std::max(0.0, Violation(below) - tolerance_);
    for (std::size_t k = 0; k < m; ++k) {
      if (below.Constraints[k] + raised.Constraints[k] - here.Constraints[k] > allowed) return false;
    }
    return true;
  }
  // The steps' effects on the constraints (searches over many variables).
  StepEffects& Effects() { return effects_; }
  // A design evaluated where its objective had been foretold.
  void Check(double foretold, const Evaluation& values) {
    if (Usable(values) && !Agrees(foretold, values.Objective, values.Objective)) separable_ = false;
  }

 private:
  static constexpr double kUnknown = -1e300;
  // Failed solutions carry an objective far beyond any design's.
  static bool Usable(const Evaluation& values) { return std::fabs(values.Objective) < 1e29; }
  static bool Agrees(double a, double b, double scale) {
    return std::fabs(a - b) <= 1e-7 * std::max(1.0, std::fabs(scale));
  }
  std::vector<std::vector<double>> steps_;
  bool separable_ = true;
  StepEffects effects_;
  std::int64_t solutions_ = 0;
  // The lowest position the search may take (below 0: a genetic search's closing walk reaches
  // below the choices bred).
  std::int32_t lowest_ = 0;

  SearchRequests& requests_;
  std::function<void(const Positions&, std::vector<double>&)> toDesign_;
  double tolerance_;
  DesignTable cache_;
  std::vector<double> design_;
};

SearchTask<bool> ManyVariables(PositionEvaluator& eval, const Positions& x);
SearchTask<bool> RepairMany(PositionEvaluator& eval, Positions& x, const Positions& hi);

// Makes the design feasible by raising one variable a step at a time (the one that lowers the
// violation most per objective added); false when no raise lowers it any more (over many
// variables, RepairMany).
SearchTask<bool> Repair(PositionEvaluator& eval, Positions& x, const Positions& hi) {
  if (co_await ManyVariables(eval, x)) co_return co_await RepairMany(eval, x, hi);
  for (;;) {
    // The values evaluated stay where they are while the search goes on.
    const std::uint64_t hashX = DesignTable::Hash(x);
    const Values held = co_await eval.Of(x, hashX);
    const KnownValues& now = *held;
    if (eval.Feasible(now)) co_return true;
    const double violation = eval.Violation(now);
    double bestScore = 0.0;
    Positions best;
    Positions y = x;
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (x[i] >= hi[i]) continue;
      y = x;
      ++y[i];
      const Values raised = co_await eval.Of(y, DesignTable::Moved(hashX, i, x[i], y[i]));
      const KnownValues& values = *raised;
      eval.LearnStep(x, now, i, values);
      const double gain = violation - eval.Violation(values);
      if (!(gain > 0.0)) continue;
      const double added = std::max(values.Objective - now.Objective, 1e-12 * std::max(1.0, std::abs(now.Objective)));
      const double score = gain / added;
      if (best.empty() || score > bestScore) {
        bestScore = score;
        best = y;
      }
    }
    if (best.empty()) co_return false;
    x = std::move(best);
  }
}

// How far beyond the feasible tolerance a foretold constraint may lie for the step to be solved
// (the foretelling misses a little where pipes share loops).
constexpr double kForetoldSlack = 1e-3;

// Variable i's step (up or down) from design x (of hash hashX, values here) to design y (values
// there), measured: its changes of the constraints and of the objective.
void LearnStep(PositionEvaluator& eval, const Positions& x, std::uint64_t hashX, const KnownValues& here, std::size_t i,
               bool up, const Positions& y, const KnownValues& there) {
  // (The step back from y is not kept in the other direction's place: that place holds the
  // other direction's step from x, which the descent may yet need.)
  eval.Effects().Learn(i, up, x[i], hashX, here, there);
  if (up) {
    eval.LearnStep(x, here, i, there);
  } else {
    eval.LearnStep(y, there, i, here);
  }
}

// Measures variable i's step from design x: a solution, unless the design one step away is in
// the table. A statement, not a task of its own: a loop over tasks that end at once would deepen
// the stack with each where the compiler makes no tail calls.
#define RUREVUV_MEASURE_STEP(eval, x, hashX, here, i, up)                                         \
  do {                                                                                            \
    Positions stepped_ = (x);                                                                     \
    stepped_[(i)] += (up) ? 1 : -1;                                                               \
    const std::uint64_t steppedHash_ = DesignTable::Moved((hashX), (i), (x)[(i)], stepped_[(i)]); \
    const Values steppedValues_ = co_await (eval).Of(stepped_, steppedHash_);                     \
    LearnStep((eval), (x), (hashX), (here), (i), (up), stepped_, *steppedValues_);                \
  } while (false)

// Repair over many variables: the raise chosen as Repair chooses it, from the foretold
// constraints of each raise (those not known from the variable's position are measured); a raise
// that disappoints is measured again from the design in hand before the next choice.
SearchTask<bool> RepairMany(PositionEvaluator& eval, Positions& x, const Positions& hi) {
  StepEffects& effects = eval.Effects();
  const double tolerance = eval.Tolerance();
  bool measuredAll = false;
  // The raises solved from the design in hand that lowered nothing.
  std::vector<char> tried(x.size(), 0);
  for (;;) {
    const std::uint64_t hashX = DesignTable::Hash(x);
    const Values held = co_await eval.Of(x, hashX);
    const KnownValues& now = *held;
    if (eval.Feasible(now)) co_return true;
    const double violation = eval.Violation(now);
    double bestScore = 0.0;
    std::size_t best = x.size();
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (x[i] >= hi[i] || tried[i] != 0) continue;
      if (effects.Change(i, true, x[i]) == nullptr) RUREVUV_MEASURE_STEP(eval, x, hashX, now, i, true);
      const float* change = effects.Change(i, true, x[i]);
      double raised = 0.0;
      if (change == nullptr || !eval.Foretell(x, now, i, 1, raised)) continue;
      const double largest = effects.Largest(now, change, nullptr);
      const double gain = violation - (largest > tolerance ? largest : 0.0);
      if (!(gain > 0.0)) continue;
      const double added = std::max(raised - now.Objective, 1e-12 * std::max(1.0, std::abs(now.Objective)));
      const double score = gain / added;
      if (best == x.size() || score > bestScore) {
        bestScore = score;
        best = i;
      }
    }
    if (best == x.size()) {
      // Nothing foretold helps: once every raise has been measured from the design in hand,
      // nothing does.
      if (measuredAll) co_return false;
      for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] < hi[i] && !effects.MeasuredAt(i, true, hashX)) RUREVUV_MEASURE_STEP(eval, x, hashX, now, i, true);
      }
      measuredAll = true;
      continue;
    }
    const bool fresh = effects.MeasuredAt(best, true, hashX);
    Positions y = x;
    ++y[best];
    const Values raisedHeld = co_await eval.Of(y, DesignTable::Moved(hashX, best, x[best], y[best]));
    if (!fresh) RUREVUV_MEASURE_STEP(eval, x, hashX, now, best, true);
    if (eval.Violation(*raisedHeld) < violation) {
      x = std::move(y);
      measuredAll = false;
      std::fill(tried.begin(), tried.end(), 0);
    } else {
      tried[best] = 1;
    }
  }
}

// The descent over many variables: single steps down foretold feasible are solved in turn (the
// turn going on from the variable after the last step taken), then the pairs of a step down and
// a step up foretold feasible, by their saving; a pair that disappoints has its two steps
// measured again from the design in hand. With `measure`, a design where nothing foretold
// helps has every step measured from it and the descent goes on until that changes nothing.
SearchTask<void> DescendMany(PositionEvaluator& eval, Positions& x, const Positions& lo, const Positions& hi,
                             bool measure) {
  if (!co_await RepairMany(eval, x, hi)) co_return;
  StepEffects& effects = eval.Effects();
  const double limit = eval.Tolerance() + kForetoldSlack;
  const std::size_t n = x.size();
  std::size_t start = 0;
  Positions y, z;
  struct Pair {
    double saving;
    std::size_t down, up;
  };
  std::vector<Pair> pairs;
  std::vector<double> lowered;
  std::vector<std::size_t> beyond;
  for (;;) {
    const std::uint64_t hashX = DesignTable::Hash(x);
    const Values hereHeld = co_await eval.Of(x, hashX);
    const KnownValues& here = *hereHeld;
    const std::size_t m = here.Constraints.size();
    if (m != effects.NumConstraints()) co_return;
    bool moved = false;
    for (std::size_t t = 0; t < n && !moved; ++t) {
      const std::size_t i = (start + t) % n;
      if (x[i] - 1 < lo[i]) continue;
      const float* change = effects.Change(i, false, x[i]);
      if (change != nullptr && effects.Largest(here, change, nullptr) > limit) continue;
      y = x;
      --y[i];
      const Values below = co_await eval.Of(y, DesignTable::Moved(hashX, i, x[i], y[i]));
      RUREVUV_MEASURE_STEP(eval, x, hashX, here, i, false);
      if (eval.Better(*below, here)) {
        x = y;
        moved = true;
        start = i + 1;
      }
    }
    if (moved) continue;
    for (std::size_t j = 0; j < n; ++j) {
      if (x[j] < hi[j] && effects.Change(j, true, x[j]) == nullptr) RUREVUV_MEASURE_STEP(eval, x, hashX, here, j, true);
    }
    pairs.clear();
    for (std::size_t i = 0; i < n; ++i) {
      if (x[i] - 1 < lo[i]) continue;
      const float* down = effects.Change(i, false, x[i]);
      double lower = 0.0;
      if (down == nullptr || !eval.Foretell(x, here, i, -1, lower)) continue;
      // The constraints the step down would break: a pair's step up must mend each of them.
      lowered.resize(m);
      beyond.clear();
      for (std::size_t k = 0; k < m; ++k) {
        lowered[k] = here.Constraints[k] + static_cast<double>(down[k]);
        if (lowered[k] > limit) beyond.push_back(k);
      }
      for (std::size_t j = 0; j < n; ++j) {
        if (j == i || x[j] + 1 > hi[j]) continue;
        const float* up = effects.Change(j, true, x[j]);
        double paired = 0.0;
        if (up == nullptr || !eval.Foretell(x, lower, j, 1, paired) || !(paired < here.Objective)) continue;
        bool mends = true;
        for (std::size_t k : beyond) mends = mends && lowered[k] + static_cast<double>(up[k]) <= limit;
        if (!mends || effects.Largest(here, down, up) > limit) continue;
        pairs.push_back({here.Objective - paired, i, j});
      }
    }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
      return a.saving != b.saving ? a.saving > b.saving : (a.down != b.down ? a.down < b.down : a.up < b.up);
    });
    for (const Pair& pair : pairs) {
      const float* down = effects.Change(pair.down, false, x[pair.down]);
      const float* up = effects.Change(pair.up, true, x[pair.up]);
      if (down == nullptr || up == nullptr || effects.Largest(here, down, up) > limit) continue;
      z = x;
      --z[pair.down];
      ++z[pair.up];
      const Values paired = co_await eval.Of(z);
      if (eval.Better(*paired, here)) {
        x = z;
        moved = true;
        break;
      }
      if (!effects.MeasuredAt(pair.down, false, hashX)) RUREVUV_MEASURE_STEP(eval, x, hashX, here, pair.down, false);
      if (!effects.MeasuredAt(pair.up, true, hashX)) RUREVUV_MEASURE_STEP(eval, x, hashX, here, pair.up, true);
    }
    if (moved || !measure) {
      if (moved) continue;
      co_return;
    }
    bool stale = false;
    for (std::size_t i = 0; i < n; ++i) {
      if (x[i] - 1 >= lo[i] && !effects.MeasuredAt(i, false, hashX)) {
        stale = true;
        RUREVUV_MEASURE_STEP(eval, x, hashX, here, i, false);
      }
      if (x[i] + 1 <= hi[i] && !effects.MeasuredAt(i, true, hashX)) {
        stale = true;
        RUREVUV_MEASURE_STEP(eval, x, hashX, here, i, true);
      }
    }
    if (!stale) co_return;
  }
}

#undef RUREVUV_MEASURE_STEP

// Whether the descent over many variables serves the design x (its values known).
SearchTask<bool> ManyVariables(PositionEvaluator& eval, const Positions& x) {
  if (x.size() <= kManyVariables) co_return false;
  const Values start = co_await eval.Of(x);
  co_return eval.Effects().Prepare(x.size(), start->Constraints.size());
}

// First-improvement descent over single steps down (1 or 2) and pairs of one such step down and
// one step up (1 or 2) of another variable, among feasible designs (over many variables,
// DescendMany; `measure` as there).
SearchTask<void> Descend(PositionEvaluator& eval, Positions& x, const Positions& lo, const Positions& hi,
                         bool measure = true) {
  if (co_await ManyVariables(eval, x)) {
    co_await DescendMany(eval, x, lo, hi, measure);
    co_return;
  }
  if (!co_await Repair(eval, x, hi)) co_return;
  const std::size_t n = x.size();
  Positions y = x, z = x, raised = x;
  std::vector<Values> raisedAt;
  bool improved = true;
  while (improved) {
    improved = false;
    const std::uint64_t hashX = DesignTable::Hash(x);
    const Values hereHeld = co_await eval.Of(x, hashX);
    const KnownValues& here = *hereHeld;
    // The designs one or two steps above the design in hand at each variable, as they are met.
    raisedAt.assign(2 * n, nullptr);
    for (std::size_t i = 0; i < n && !improved; ++i) {
      for (std::int32_t down = 1; down <= 2 && !improved; ++down) {
        if (x[i] - down < lo[i]) break;
        y = x;
        y[i] -= down;
        const std::uint64_t hashY = DesignTable::Moved(hashX, i, x[i], y[i]);
        const Values belowHeld = co_await eval.Of(y, hashY);
        const KnownValues& below = *belowHeld;
        if (down == 1) eval.LearnStep(y, below, i, here);
        if (eval.Better(below, here)) {
          x = y;
          improved = true;
          break;
        }
        // The pair differs from the lowered design at j alone: z is y but at the j in hand.
        z = y;
        for (std::size_t j = 0; j < n && !improved; ++j) {
          if (j == i) continue;
          for (std::int32_t up = 1; up <= 2; ++up) {
            if (y[j] + up > hi[j]) break;
            // A pair that costs no less than the design in hand (feasible, repaired above)
            // cannot be better: it is passed over when its objective can be foretold.
            double foretold = 0.0;
            const bool known = eval.Foretell(y, below, j, up, foretold);
            if (known && !(foretold < here.Objective)) continue;
            z[j] = y[j] + up;
            const std::uint64_t hashZ = DesignTable::Moved(hashY, j, y[j], z[j]);
            const Values cached = eval.Known(z, hashZ);
            // Nor is a pair whose raise, as it moves the constraints of the design in hand, would
            // leave the lowered design far beyond its limits.
            if (cached == nullptr && !eval.Feasible(below)) {
              Values& r = raisedAt[2 * j + static_cast<std::size_t>(up - 1)];
              if (r == nullptr) {
                raised = x;
                raised[j] += up;
                r = co_await eval.Of(raised, DesignTable::Moved(hashX, j, x[j], raised[j]));
              }
              if (!eval.PairMayBeFeasible(here, below, *r)) continue;
            }
            // (No co_await inside a conditional expression: the compiler mishandles its
            // temporaries.)
            Values pairedHeld = cached;
            if (pairedHeld == nullptr) pairedHeld = co_await eval.Of(z, hashZ);
            const KnownValues& paired = *pairedHeld;
            if (known && cached == nullptr) eval.Check(foretold, paired);
            if (up == 1) eval.LearnStep(y, below, j, paired);
            if (eval.Better(paired, here)) {
              x = z;
              improved = true;
              break;
            }
          }
          z[j] = y[j];
        }
      }
    }
  }
}

std::int32_t Below(std::mt19937& rng, std::int32_t n) {
  return n <= 1 ? 0 : static_cast<std::int32_t>(rng() % static_cast<std::uint32_t>(n));
}

double Unit(std::mt19937& rng) { return static_cast<double>(rng()) / 4294967296.0; }

// A walk among local optima from the best design: each round kicks the current design and
// descends again. The walk moves on to a feasible result that costs at most half a percent more
// than where it stands, so that it leaves a basin whose neighbours all cost more; it returns to
// the best design after a stretch without improvement, and every 25th round starts from a random
// design (more often, a search over many variables spends its solutions on repairing them; over
// many variables (kManyVariables), never: a random design of hundreds of sizes lies far from any
// good one).
SearchTask<void> Walk(PositionEvaluator& eval, Positions& best, const Positions& lo, const Positions& hi,
                      std::int32_t rounds, std::mt19937& rng) {
  const std::size_t n = best.size();
  Positions current = best;
  std::int32_t sinceImproved = 0;
  // Over many variables a round costs a few solutions a variable: the walk ends when its rounds
  // have taken kWalkSolutionsPerVariable solutions a variable.
  const bool many = co_await ManyVariables(eval, best);
  const std::int64_t budget = eval.Solutions() + kWalkSolutionsPerVariable * static_cast<std::int64_t>(n);
  for (std::int32_t round = 0; round < rounds && (!many || eval.Solutions() < budget); ++round) {
    Positions y = current;
    if (round % 25 == 24 && !many) {
      for (std::size_t i = 0; i < n; ++i) y[i] = lo[i] + Below(rng, hi[i] - lo[i] + 1);
    } else {
      const std::int32_t moves = 2 + Below(rng, 4);
      for (std::int32_t k = 0; k < moves; ++k) {
        const std::size_t i = static_cast<std::size_t>(Below(rng, static_cast<std::int32_t>(n)));
        const std::int32_t step = (Below(rng, 3) + 1) * (Below(rng, 2) == 0 ? -1 : 1);
        y[i] = std::clamp(y[i] + step, lo[i], hi[i]);
      }
    }
    co_await Descend(eval, y, lo, hi, false);
    const Values vyHeld = co_await eval.Of(y);
    const KnownValues& vy = *vyHeld;
    const Values atBest = co_await eval.Of(best);
    if (eval.Better(vy, *atBest)) {
      best = y;
      current = y;
      sinceImproved = 0;
      continue;
    }
    const Values vcHeld = co_await eval.Of(current);
    const KnownValues& vc = *vcHeld;
    if (eval.Feasible(vy) && eval.Feasible(vc) && vy.Objective <= vc.Objective * 1.005) current = y;
    if (++sinceImproved >= 25) {
      current = best;
      sinceImproved = 0;
    }
  }
  // Over many variables the rounds' descents trust the steps measured from other designs: the
  // best design's steps are measured from it.
  if (many) co_await Descend(eval, best, lo, hi, true);
}

SearchTask<SearchStatus> RunDiscrete(DiscreteSettings s, SearchRequests& requests) {
  const std::size_t n = s.Values.size();
  if (n == 0 || s.Start.size() != n) co_return SearchStatus::Failed;
  Positions start(n), lo(n), hi(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::vector<double>& list = s.Values[i];
    if (list.empty()) co_return SearchStatus::Failed;
    // The first value at or above the continuous optimum (within a relative 1e-5).
    const auto above = std::find_if(list.begin(), list.end(), [&](double v) { return s.Start[i] <= v * (1.0 + 1e-5); });
    const std::int32_t last = static_cast<std::int32_t>(list.size()) - 1;
    start[i] = above == list.end() ? last : static_cast<std::int32_t>(above - list.begin());
    lo[i] = s.Window > 0 ? std::max(0, start[i] - s.Window) : 0;
    hi[i] = s.Window > 0 ? std::min(last, start[i] + s.Window - 1 + (start[i] == 0 ? 1 : 0)) : last;
    hi[i] = std::max(hi[i], start[i]);
  }
  PositionEvaluator eval(
      requests,
      [&s](const Positions& p, std::vector<double>& x) {
        x.resize(p.size());
        for (std::size_t i = 0; i < p.size(); ++i) x[i] = s.Values[i][static_cast<std::size_t>(p[i])];
      },
      s.FeasibleTolerance);
  Positions best = start;
  // A window that holds no feasible design around the start (a start far below the sizes that
  // carry the flows) is widened upwards as far as the first feasible design found by raising.
  Positions top(n);
  for (std::size_t i = 0; i < n; ++i) top[i] = static_cast<std::int32_t>(s.Values[i].size()) - 1;
  if (!co_await Repair(eval, best, hi) && co_await Repair(eval, best, top)) {
    for (std::size_t i = 0; i < n; ++i) hi[i] = std::max(hi[i], best[i]);
  }
  co_await Descend(eval, best, lo, hi);
  if (s.WalkBeyondWindow) {
    std::fill(lo.begin(), lo.end(), 0);
    hi = top;
  }
  std::mt19937 rng(s.Seed);
  co_await Walk(eval, best, lo, hi, s.Restarts, rng);
  // The caller's model ends holding the best design.
  std::vector<double> x(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = s.Values[i][static_cast<std::size_t>(best[i])];
  co_await requests.Ask(x);
  co_return SearchStatus::Converged;
}

SearchTask<SearchStatus> RunGenetic(GeneticSettings s, SearchRequests& requests) {
  const std::size_t n = s.NumChoices.size();
  if (n == 0 || s.Generations < 1) co_return SearchStatus::Failed;
  std::int64_t total = 0;
  for (std::int32_t c : s.NumChoices) {
    if (c < 1) co_return SearchStatus::Failed;
    total += c;
  }
  const std::int32_t population = s.PopulationSize > 1 ? s.PopulationSize
                                                       : static_cast<std::int32_t>(std::min<std::int64_t>(2 * total, 100000));
  const double mutation = s.MutationRate > 0.0 ? s.MutationRate : 1.0 / static_cast<double>(n);
  PositionEvaluator eval(
      requests, [](const Positions& p, std::vector<double>& x) { x.assign(p.begin(), p.end()); }, s.FeasibleTolerance);
  // Over many variables the closing walk below the choices bred foretells its steps' objective
  // (it has no pairs of steps else).
  if (s.PolishLowest.size() == n && n > kManyVariables)
    eval.SetLowestPosition(*std::min_element(s.PolishLowest.begin(), s.PolishLowest.end()));
  std::mt19937 rng(s.Seed);
  Positions lo(n, 0), hi(n);
  for (std::size_t i = 0; i < n; ++i) hi[i] = s.NumChoices[i] - 1;
  std::vector<Positions> members(static_cast<std::size_t>(population), Positions(n));
  for (Positions& m : members) {
    for (std::size_t i = 0; i < n; ++i) m[i] = Below(rng, s.NumChoices[i]);
  }
  Positions best = members[0];
  std::int32_t unimproved = 0;
  // The values of each member, as the tournaments read them; the next generation is bred into
  // the second set of members, and the two sets change places.
  std::vector<Values> memberValues(members.size(), nullptr);
  std::vector<Positions> next(members.size(), Positions(n));
  for (std::int32_t generation = 0; generation < s.Generations; ++generation) {
    bool improved = generation == 0;
    for (std::size_t k = 0; k < members.size(); ++k) {
      const Positions& m = members[k];
      const Values values = co_await eval.Of(m);
      memberValues[k] = values;
      const Values atBest = co_await eval.Of(best);
      if (eval.Better(*values, *atBest)) {
        best = m;
        improved = true;
      }
    }
    // Over many variables breeding alone comes nowhere near a good design in the generations a
    // run can afford: the best member of the first generation is finished by the descent and
    // carried into the next generations.
    const bool many = generation == 0 && s.PolishBest && co_await ManyVariables(eval, best);
    if (many) {
      Positions polished = best;
      co_await Descend(eval, polished, lo, hi);
      if (co_await eval.Better(polished, best)) best = polished;
    }
    unimproved = improved ? 0 : unimproved + 1;
    if (s.UnimprovedGenerationLimit > 0 && unimproved > s.UnimprovedGenerationLimit) break;
    if (generation + 1 == s.Generations) break;
    // Every member has been evaluated: the tournaments read their values.
    const auto tournament = [&]() -> const Positions& {
      const std::size_t a = static_cast<std::size_t>(Below(rng, population));
      const std::size_t b = static_cast<std::size_t>(Below(rng, population));
      return eval.Better(*memberValues[a], *memberValues[b]) ? members[a] : members[b];
    };
    next[0] = best;
    for (std::size_t k = 1; k < next.size(); ++k) {
      const Positions& a = tournament();
      const Positions& b = tournament();
      Positions& child = next[k];
      child = a;
      if (Unit(rng) < s.CrossoverRate) {
        for (std::size_t i = 0; i < n; ++i) {
          if (Unit(rng) < 0.5) child[i] = b[i];
        }
      }
      for (std::size_t i = 0; i < n; ++i) {
        if (Unit(rng) >= mutation) continue;
        if (Unit(rng) < 0.5) {
          child[i] = Below(rng, s.NumChoices[i]);
        } else {
          child[i] = std::clamp(child[i] + (Below(rng, 2) == 0 ? -1 : 1), 0, hi[i]);
        }
      }
    }
    std::swap(members, next);
  }
  if (s.PolishBest) {
    // The best design bred is finished by the descent and a short walk among the local optima
    // around it, over the same choices or the wider ones given.
    Positions polished = best;
    if (s.PolishLowest.size() == n && s.PolishHighest.size() == n) {
      for (std::size_t i = 0; i < n; ++i) {
        lo[i] = std::min(lo[i], s.PolishLowest[i]);
        hi[i] = std::max(hi[i], s.PolishHighest[i]);
      }
    }
    co_await Descend(eval, polished, lo, hi);
    // (Over many variables the walk's rounds are held by its solutions: it takes the discrete
    // search's own number of rounds.)
    const bool many = co_await ManyVariables(eval, polished);
    co_await Walk(eval, polished, lo, hi, many ? 400 : 100, rng);
    if (co_await eval.Better(polished, best)) best = polished;
  }
  co_await requests.Ask(std::vector<double>(best.begin(), best.end()));
  co_return SearchStatus::Converged;
}

}  // namespace

SearchStepper::CoBody DiscreteSearch(DiscreteSettings settings) {
  return [settings = std::move(settings)](SearchRequests& requests) { return RunDiscrete(settings, requests); };
}

SearchStepper::CoBody GeneticSearch(GeneticSettings settings) {
  return [settings = std::move(settings)](SearchRequests& requests) { return RunGenetic(settings, requests); };
}

}  // namespace optimizer
