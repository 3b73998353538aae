#include "platform/optimizer/DiscreteSearch.h"

#include <algorithm>
#include <cmath>
#include <coroutine>
#include <cstddef>
#include <deque>
#include <functional>
#include <random>
#include <utility>

namespace optimizer {

namespace {

using Positions = std::vector<std::int32_t>;

// The values of a design evaluated and their largest constraint value, worked out once when the
// values are kept (the search compares designs by it many times over).
struct KnownValues : Evaluation {
  double Largest = 0.0;
};
using Values = const KnownValues*;

// The designs evaluated, by their positions: an open-addressing table over the positions kept
// side by side in one pool, the values beside them in a deque (whose elements never move, so
// that a search may hold them while it evaluates more).
class PositionTable {
 public:
  explicit PositionTable(std::size_t width) : width_(width) {}

  Values Find(const Positions& p) const { return Find(p, Hash(p)); }
  // The same with the hash of p (Hash) already worked out.
  Values Find(const Positions& p, std::uint64_t h) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t at = h & mask_;; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (slot.entry == kEmpty) return nullptr;
      if (slot.hash == h && Same(slot.entry, p)) return &values_[slot.entry];
    }
  }
  // Keeps the values of p (not yet in the table), whose hash is h.
  Values Insert(const Positions& p, std::uint64_t h, const Evaluation& values) {
    if (2 * (values_.size() + 1) > slots_.size()) Grow();
    const std::size_t entry = values_.size();
    keys_.insert(keys_.end(), p.begin(), p.end());
    KnownValues& kept = values_.emplace_back();
    static_cast<Evaluation&>(kept) = values;
    kept.Largest = LargestConstraint(kept.Constraints);
    Place(h, entry);
    return &kept;
  }

  // The hash of a design is the sum of one mixed term per variable: the hash of a design one
  // step from another is that of the other and the change of one term (Moved), without a pass
  // over every variable. The low bits pick the slot: every bit of a term is mixed into them.
  static std::uint64_t Hash(const Positions& p) {
    std::uint64_t h = 0;
    for (std::size_t i = 0; i < p.size(); ++i) h += Term(i, p[i]);
    return h;
  }
  // The hash of the design of hash h with variable i moved from position `from` to `to`.
  static std::uint64_t Moved(std::uint64_t h, std::size_t i, std::int32_t from, std::int32_t to) {
    return h - Term(i, from) + Term(i, to);
  }

 private:
  static std::uint64_t Term(std::size_t i, std::int32_t position) {
    std::uint64_t z = (static_cast<std::uint64_t>(i) << 32 | static_cast<std::uint32_t>(position)) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  static constexpr std::size_t kEmpty = static_cast<std::size_t>(-1);
  struct Slot {
    std::uint64_t hash = 0;
    std::size_t entry = kEmpty;
  };
  bool Same(std::size_t entry, const Positions& p) const {
    if (p.size() != width_) return false;
    // A plain loop: the positions are few, and a call to compare memory costs more than they.
    const std::int32_t* key = keys_.data() + entry * width_;
    bool same = true;
    for (std::size_t i = 0; i < width_; ++i) same &= key[i] == p[i];
    return same;
  }
  void Place(std::uint64_t h, std::size_t entry) {
    std::size_t at = h & mask_;
    while (slots_[at].entry != kEmpty) at = (at + 1) & mask_;
    slots_[at] = Slot{h, entry};
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(64, 2 * old.size()), Slot{});
    mask_ = slots_.size() - 1;
    for (const Slot& slot : old)
      if (slot.entry != kEmpty) Place(slot.hash, slot.entry);
  }

  std::size_t width_;
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::vector<std::int32_t> keys_;
  std::deque<KnownValues> values_;
};

// Evaluates designs given as positions in the lists, each once; orders designs by feasibility,
// objective and violation.
class PositionEvaluator {
 public:
  PositionEvaluator(SearchRequests& requests, std::function<void(const Positions&, std::vector<double>&)> toDesign,
                    double tolerance, std::size_t width)
      : requests_(requests), toDesign_(std::move(toDesign)), tolerance_(tolerance), cache_(width) {}

  // Awaiting it gives the values of design p, asked of the caller the first time; a design
  // evaluated before is answered at once, without suspending. p must outlive the co_await.
  class OfAwaiter {
   public:
    OfAwaiter(PositionEvaluator& eval, const Positions& p, std::uint64_t hash) : eval_(eval), p_(p), hash_(hash) {}
    bool await_ready() {
      found_ = eval_.cache_.Find(p_, hash_);
      return found_ != nullptr;
    }
    void await_suspend(std::coroutine_handle<> waiting) {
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
  OfAwaiter Of(const Positions& p) { return OfAwaiter(*this, p, PositionTable::Hash(p)); }
  // The same for a design whose hash (PositionTable::Hash) is known.
  OfAwaiter Of(const Positions& p, std::uint64_t hash) { return OfAwaiter(*this, p, hash); }
  // The values of design p when it has been evaluated, else null.
  Values Known(const Positions& p) const { return cache_.Find(p); }
  Values Known(const Positions& p, std::uint64_t hash) const { return cache_.Find(p, hash); }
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
    const KnownValues& va = *co_await Of(a);
    const KnownValues& vb = *co_await Of(b);
    co_return Better(va, vb);
  }

  // The objective of most problems is a sum of one term per variable (the price of each pipe's
  // size). Designs that differ by one step of one variable tell that variable's step in the
  // objective; from the steps known, the objective of a design one or two steps away is
  // foretold without evaluating it. Every design evaluated where a foretelling was possible
  // checks it: the first that disagrees shows that the objective is no such sum, and nothing is
  // foretold after it.
  void LearnStep(const Positions& lower, const Evaluation& atLower, std::size_t i, const Evaluation& atUpper) {
    // Steps are kept for positions from 0 (a genetic search's closing walk may reach below).
    if (!Usable(atLower) || !Usable(atUpper) || lower[i] < 0) return;
    if (steps_.size() <= i) steps_.resize(lower.size());
    std::vector<double>& row = steps_[i];
    const std::size_t at = static_cast<std::size_t>(lower[i]);
    if (row.size() <= at) row.resize(at + 1, kUnknown);
    const double step = atUpper.Objective - atLower.Objective;
    if (row[at] != kUnknown && !Agrees(row[at], step, atUpper.Objective)) separable_ = false;
    row[at] = step;
  }
  // The objective of `from` moved by `by` steps of variable j (from's own values given); false
  // when it cannot be foretold.
  bool Foretell(const Positions& from, const Evaluation& atFrom, std::size_t j, std::int32_t by, double& objective) const {
    if (!separable_ || !Usable(atFrom) || j >= steps_.size()) return false;
    objective = atFrom.Objective;
    const std::vector<double>& row = steps_[j];
    for (std::int32_t k = 0; k < std::abs(by); ++k) {
      const std::int64_t position = by > 0 ? std::int64_t{from[j]} + k : std::int64_t{from[j]} - k - 1;
      if (position < 0) return false;
      const std::size_t at = static_cast<std::size_t>(position);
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

  SearchRequests& requests_;
  std::function<void(const Positions&, std::vector<double>&)> toDesign_;
  double tolerance_;
  PositionTable cache_;
  std::vector<double> design_;
};

// Makes the design feasible by raising one variable a step at a time (the one that lowers the
// violation most per objective added); false when no raise lowers it any more.
SearchTask<bool> Repair(PositionEvaluator& eval, Positions& x, const Positions& hi) {
  for (;;) {
    // The values evaluated stay where they are while the search goes on.
    const std::uint64_t hashX = PositionTable::Hash(x);
    const KnownValues& now = *co_await eval.Of(x, hashX);
    if (eval.Feasible(now)) co_return true;
    const double violation = eval.Violation(now);
    double bestScore = 0.0;
    Positions best;
    Positions y = x;
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (x[i] >= hi[i]) continue;
      y = x;
      ++y[i];
      const KnownValues& values = *co_await eval.Of(y, PositionTable::Moved(hashX, i, x[i], y[i]));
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

// First-improvement descent over single steps down (1 or 2) and pairs of one such step down and
// one step up (1 or 2) of another variable, among feasible designs.
SearchTask<void> Descend(PositionEvaluator& eval, Positions& x, const Positions& lo, const Positions& hi) {
  if (!co_await Repair(eval, x, hi)) co_return;
  const std::size_t n = x.size();
  Positions y = x, z = x, raised = x;
  std::vector<Values> raisedAt;
  bool improved = true;
  while (improved) {
    improved = false;
    const std::uint64_t hashX = PositionTable::Hash(x);
    const KnownValues& here = *co_await eval.Of(x, hashX);
    // The designs one or two steps above the design in hand at each variable, as they are met.
    raisedAt.assign(2 * n, nullptr);
    for (std::size_t i = 0; i < n && !improved; ++i) {
      for (std::int32_t down = 1; down <= 2 && !improved; ++down) {
        if (x[i] - down < lo[i]) break;
        y = x;
        y[i] -= down;
        const std::uint64_t hashY = PositionTable::Moved(hashX, i, x[i], y[i]);
        const KnownValues& below = *co_await eval.Of(y, hashY);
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
            const std::uint64_t hashZ = PositionTable::Moved(hashY, j, y[j], z[j]);
            const Values cached = eval.Known(z, hashZ);
            // Nor is a pair whose raise, as it moves the constraints of the design in hand, would
            // leave the lowered design far beyond its limits.
            if (cached == nullptr && !eval.Feasible(below)) {
              Values& r = raisedAt[2 * j + static_cast<std::size_t>(up - 1)];
              if (r == nullptr) {
                raised = x;
                raised[j] += up;
                r = co_await eval.Of(raised, PositionTable::Moved(hashX, j, x[j], raised[j]));
              }
              if (!eval.PairMayBeFeasible(here, below, *r)) continue;
            }
            const KnownValues& paired = cached != nullptr ? *cached : *co_await eval.Of(z, hashZ);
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
// design (more often, a search over many variables spends its solutions on repairing them).
SearchTask<void> Walk(PositionEvaluator& eval, Positions& best, const Positions& lo, const Positions& hi,
                      std::int32_t rounds, std::mt19937& rng) {
  const std::size_t n = best.size();
  Positions current = best;
  std::int32_t sinceImproved = 0;
  for (std::int32_t round = 0; round < rounds; ++round) {
    Positions y = current;
    if (round % 25 == 24) {
      for (std::size_t i = 0; i < n; ++i) y[i] = lo[i] + Below(rng, hi[i] - lo[i] + 1);
    } else {
      const std::int32_t moves = 2 + Below(rng, 4);
      for (std::int32_t k = 0; k < moves; ++k) {
        const std::size_t i = static_cast<std::size_t>(Below(rng, static_cast<std::int32_t>(n)));
        const std::int32_t step = (Below(rng, 3) + 1) * (Below(rng, 2) == 0 ? -1 : 1);
        y[i] = std::clamp(y[i] + step, lo[i], hi[i]);
      }
    }
    co_await Descend(eval, y, lo, hi);
    const KnownValues& vy = *co_await eval.Of(y);
    if (eval.Better(vy, *co_await eval.Of(best))) {
      best = y;
      current = y;
      sinceImproved = 0;
      continue;
    }
    const KnownValues& vc = *co_await eval.Of(current);
    if (eval.Feasible(vy) && eval.Feasible(vc) && vy.Objective <= vc.Objective * 1.005) current = y;
    if (++sinceImproved >= 25) {
      current = best;
      sinceImproved = 0;
    }
  }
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
      s.FeasibleTolerance, n);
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
      requests, [](const Positions& p, std::vector<double>& x) { x.assign(p.begin(), p.end()); }, s.FeasibleTolerance, n);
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
      if (eval.Better(*values, *co_await eval.Of(best))) {
        best = m;
        improved = true;
      }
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
    co_await Walk(eval, polished, lo, hi, 100, rng);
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
