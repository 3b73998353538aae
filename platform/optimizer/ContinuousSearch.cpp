#include "platform/optimizer/ContinuousSearch.h"

#include <nlopt.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/optimizer/SequentialLinear.h"

namespace optimizer {

namespace {

// What the searches' callbacks share: the caller's evaluation, the values and gradients of the last
// design asked for (NLopt asks for objective and constraints of one design in two calls).
struct ContinuousState {
  ContinuousSettings Settings;
  const SearchStepper::Evaluate* Evaluate = nullptr;
  nlopt_opt Opt = nullptr;
  bool Stopped = false;
  std::vector<double> LastX;
  Evaluation LastValues;
  bool HaveLast = false;
  std::vector<double> GradientX;
  std::vector<double> ObjectiveGradient;
  std::vector<double> ConstraintGradient;  // row per constraint, n entries each
  std::vector<double> LastEvaluatedX;      // the design the caller's model holds
  // Work vectors sized once and reused: the design of a callback, the points a gradient steps to,
  // and the values at the centre and at the forward point of a central difference.
  std::vector<double> CallX;
  std::vector<double> Forward;
  std::vector<double> Backward;
  Evaluation Centre;
  Evaluation Plus;
  // The feasible design of least objective evaluated: inside the aim where one was met, else by
  // the caller's tolerance (BestFeasibleRank 2 or 1).
  std::vector<double> BestFeasibleX;
  double BestFeasibleObjective = 0.0;
  int BestFeasibleRank = 0;

  double Sign() const { return Settings.Maximize ? -1.0 : 1.0; }
  // The method's own constraint tolerance: NLopt keeps as its result the best design it holds
  // feasible by it, and the iterates that close in on a constraint lie on either side of it by
  // less than this.
  double MethodTolerance() const { return std::max(Settings.ConstraintTolerance, 1e-6); }
  // How far the constraints are moved out for the method (a design within the method's tolerance
  // is then within the aim).
  double Shift() const { return std::max(0.0, MethodTolerance() - Aim()); }
  // What the methods hold their designs within: the caller's tolerance less the aim's margin.
  double Aim() const { return Settings.FeasibleTolerance - std::max(0.0, Settings.AimMargin); }
  // 2 inside the aim, 1 within the caller's tolerance only, 0 infeasible.
  int Rank(const Evaluation& values) const {
    return FeasibilityRank(LargestConstraint(values.Constraints), Aim(), Settings.FeasibleTolerance);
  }
  bool Feasible(const Evaluation& values) const { return Rank(values) == 2; }
  // Whether a design is as good a result as the best met: inside the aim where a design inside
  // it was met, else within the caller's tolerance.
  bool Keepable(const Evaluation& values) const {
    const int rank = Rank(values);
    return rank > 0 && rank >= BestFeasibleRank;
  }
  // Whether a feasible end `theirs` is a better result than `best`.
  bool Better(const Evaluation& theirs, const Evaluation& best) const {
    const int a = Rank(theirs), b = Rank(best);
    if (a == 0) return false;
    return a > b || (a == b && Sign() * theirs.Objective < Sign() * best.Objective);
  }

  // The values of x (asked of the caller unless they are those of the last design), or null when
  // the caller stopped the search. They stay valid until the next design is asked for.
  const Evaluation* At(const std::vector<double>& x) {
    if (HaveLast && x == LastX) return &LastValues;
    if (Stopped) return nullptr;
    // A refused request leaves the values in hand as they were.
    if (!(*Evaluate)(x, LastValues)) {
      Stopped = true;
      if (Opt != nullptr) nlopt_force_stop(Opt);
      return nullptr;
    }
    LastValues.Constraints.resize(static_cast<std::size_t>(Settings.NumConstraints), 0.0);
    LastEvaluatedX = x;
    LastX = x;
    HaveLast = true;
    Note(x, LastValues);
    return &LastValues;
  }
  bool Values(const std::vector<double>& x, Evaluation& out) {
    const Evaluation* values = At(x);
    if (values == nullptr) return false;
    out = *values;
    return true;
  }

  void Note(const std::vector<double>& x, const Evaluation& values) {
    const int rank = Rank(values);
    if (rank == 0 || rank < BestFeasibleRank) return;
    const double objective = Sign() * values.Objective;
    if (rank == BestFeasibleRank && !(objective < BestFeasibleObjective)) return;
    BestFeasibleX = x;
    BestFeasibleObjective = objective;
    BestFeasibleRank = rank;
  }

  // The gradients of objective and constraints at x, by finite differences.
  // x must not be one of the work vectors Forward and Backward.
  bool Gradients(const std::vector<double>& x) {
    if (GradientX == x && !ObjectiveGradient.empty()) return true;
    if (!Values(x, Centre)) return false;
    const std::size_t n = x.size();
    const std::size_t m = static_cast<std::size_t>(Settings.NumConstraints);
    ObjectiveGradient.assign(n, 0.0);
    ConstraintGradient.assign(n * m, 0.0);
    // Each step moves one variable from x and puts it back after.
    Forward = x;
    Backward = x;
    for (std::size_t i = 0; i < n; ++i) {
      // Open bounds (1e30 and beyond) give no range to step by.
      const bool bounded = std::fabs(Settings.Upper[i]) < 1e29 && std::fabs(Settings.Lower[i]) < 1e29;
      const double range = bounded ? Settings.Upper[i] - Settings.Lower[i] : 1.0;
      double h = Settings.RelativeStep * std::max(std::fabs(x[i]), 1e-3 * range);
      if (!(h > 0.0)) h = 1e-8;
      bool central = Settings.CentralDifferences;
      // Stay within the bounds: step the other way near the upper bound.
      if (x[i] + h > Settings.Upper[i]) h = -h;
      if (central && (x[i] - std::fabs(h) < Settings.Lower[i] || x[i] + std::fabs(h) > Settings.Upper[i])) central = false;
      Forward[i] = x[i] + h;
      const Evaluation* plus = At(Forward);
      Forward[i] = x[i];
      if (plus == nullptr) return false;
      const Evaluation* minus = &Centre;
      if (central) {
        // The backward point's values replace the forward point's in hand.
        Plus = *plus;
        plus = &Plus;
        Backward[i] = x[i] - h;
        minus = At(Backward);
        Backward[i] = x[i];
        if (minus == nullptr) return false;
      }
      const double span = central ? 2.0 * h : h;
      ObjectiveGradient[i] = Sign() * (plus->Objective - minus->Objective) / span;
      for (std::size_t j = 0; j < m; ++j)
        ConstraintGradient[j * n + i] = (plus->Constraints[j] - minus->Constraints[j]) / span;
    }
    // The caller's last answer is for a perturbed design; the centre's values stay current.
    LastX = x;
    LastValues = Centre;
    GradientX = x;
    return true;
  }
};

double ObjectiveCallback(unsigned n, const double* x, double* grad, void* data) {
  auto& state = *static_cast<ContinuousState*>(data);
  state.CallX.assign(x, x + n);
  const Evaluation* values = state.At(state.CallX);
  if (values == nullptr) return 0.0;
  const double objective = values->Objective;
  if (grad != nullptr) {
    if (!state.Gradients(state.CallX)) return 0.0;
    std::copy(state.ObjectiveGradient.begin(), state.ObjectiveGradient.end(), grad);
  }
  return state.Sign() * objective;
}

void ConstraintCallback(unsigned m, double* result, unsigned n, const double* x, double* grad, void* data) {
  auto& state = *static_cast<ContinuousState*>(data);
  state.CallX.assign(x, x + n);
  const Evaluation* values = state.At(state.CallX);
  if (values == nullptr) {
    std::fill(result, result + m, 0.0);
    return;
  }
  // The method sees each constraint moved out by the shift, so that a design it holds feasible
  // is feasible by the caller's tolerance too.
  const double shift = state.Shift();
  for (unsigned j = 0; j < m; ++j) result[j] = values->Constraints[j] + shift;
  if (grad != nullptr) {
    if (!state.Gradients(state.CallX)) return;
    std::copy(state.ConstraintGradient.begin(), state.ConstraintGradient.end(), grad);
  }
}

nlopt_algorithm NloptAlgorithm(ContinuousMethod method) {
  switch (method) {
    case ContinuousMethod::FeasibleDirections: return NLOPT_LD_MMA;
    case ContinuousMethod::SequentialLinear:  // a search of its own (SequentialLinear.h)
    case ContinuousMethod::SequentialQuadratic: break;
  }
  return NLOPT_LD_SLSQP;
}

// Runs the search within the settings' bounds, or, with a move limit, in passes within a box
// around the design reached: a pass that ends on a side of its box (not on a bound) starts the
// next from there with that side twice as far. within(low, high) runs one search within those
// bounds from x.
template <class Within>
nlopt_result WithinMoveLimits(ContinuousState& state, std::vector<double>& x, Within&& within) {
  const ContinuousSettings& settings = state.Settings;
  if (!(settings.MoveLimit > 0.0)) return within(settings.Lower, settings.Upper);
  const std::size_t n = x.size();
  nlopt_result result = NLOPT_SUCCESS;
  std::vector<double> half(n), low(n), high(n);
  for (std::size_t i = 0; i < n; ++i) half[i] = settings.MoveLimit * std::max(std::fabs(x[i]), 1.0);
  for (int pass = 0; pass < 60; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      low[i] = std::max(settings.Lower[i], x[i] - half[i]);
      high[i] = std::min(settings.Upper[i], x[i] + half[i]);
    }
    result = within(low, high);
    if (state.Stopped || (result < 0 && result != NLOPT_ROUNDOFF_LIMITED)) break;
    bool onSide = false;
    for (std::size_t i = 0; i < n; ++i) {
      const double near = 1e-6 * half[i];
      if ((low[i] > settings.Lower[i] && x[i] <= low[i] + near) || (high[i] < settings.Upper[i] && x[i] >= high[i] - near)) {
        onSide = true;
        half[i] *= 2.0;
      }
    }
    if (!onSide) break;
  }
  return result;
}

// The sequential linear search from x within the given bounds, on the constraints as the
// methods see them (moved out by the shift); x ends on its result.
nlopt_result SequentialLinearWithin(ContinuousState& state, std::vector<double>& x, const std::vector<double>& low,
                                    const std::vector<double>& high) {
  const ContinuousSettings& settings = state.Settings;
  SequentialLinearSettings linear;
  linear.Lower = low;
  linear.Upper = high;
  linear.NumConstraints = settings.NumConstraints;
  linear.MaxIterations = std::max<std::int32_t>(1, settings.MaxIterations);
  linear.ConvergenceIterations = std::max<std::int32_t>(1, settings.ConvergenceIterations);
  linear.DesignTolerance = settings.DesignTolerance;
  linear.ObjectiveTolerance = settings.ObjectiveTolerance;
  linear.ConstraintTolerance = state.MethodTolerance();
  const double shift = state.Shift();
  LinearizedProblem problem;
  problem.Values = [&state, shift](const std::vector<double>& design, Evaluation& out) {
    const Evaluation* values = state.At(design);
    if (values == nullptr) return false;
    out.Objective = state.Sign() * values->Objective;
    out.Constraints.resize(values->Constraints.size());
    for (std::size_t j = 0; j < out.Constraints.size(); ++j) out.Constraints[j] = values->Constraints[j] + shift;
    return true;
  };
  problem.Gradients = [&state](const std::vector<double>& design, std::vector<double>& objective,
                               std::vector<double>& constraints) {
    if (!state.Gradients(design)) return false;
    objective = state.ObjectiveGradient;
    constraints = state.ConstraintGradient;
    return true;
  };
  switch (SequentialLinearSearch(linear, problem, x)) {
    case SequentialLinearEnd::Converged: return NLOPT_XTOL_REACHED;
    case SequentialLinearEnd::IterationLimit: return NLOPT_MAXEVAL_REACHED;
    case SequentialLinearEnd::Stopped: return NLOPT_FORCED_STOP;
    case SequentialLinearEnd::Failed: break;
  }
  return NLOPT_INVALID_ARGS;
}

// One search by the given method from x, within the settings' bounds; x ends on its result.
// Above 0, evaluationLimit ends it after that many evaluations (their gradients not counted).
// A finishing turn takes on another method's search from where it stopped.
nlopt_result Optimize(ContinuousState& state, ContinuousMethod method, std::vector<double>& x,
                      std::int32_t evaluationLimit = 0, bool finishingTurn = false) {
  if (method == ContinuousMethod::SequentialLinear) {
    return WithinMoveLimits(state, x, [&](const std::vector<double>& low, const std::vector<double>& high) {
      return SequentialLinearWithin(state, x, low, high);
    });
  }
  const ContinuousSettings& settings = state.Settings;
  const std::size_t n = x.size();
  using Opt = std::unique_ptr<nlopt_opt_s, void (*)(nlopt_opt)>;
  Opt opt(nlopt_create(NloptAlgorithm(method), static_cast<unsigned>(n)), nlopt_destroy);
  if (!opt) return NLOPT_FAILURE;
  state.Opt = opt.get();
  if (method == ContinuousMethod::FeasibleDirections) {
    // Each step's inner loop (one design per pass) and its dual subproblem are bounded: on a rough
    // objective, such as one with failed solutions in it, they would otherwise run on without end.
    nlopt_set_param(opt.get(), "inner_maxeval", 20);
    nlopt_set_param(opt.get(), "dual_maxeval", std::max(1, settings.DualEvaluations));
  }
  const bool newtonDual =
      method == ContinuousMethod::FeasibleDirections && settings.NewtonDual && !finishingTurn;
  if (newtonDual) nlopt_set_param(opt.get(), "dual_algorithm", NLOPT_LD_TNEWTON);
  // A failed dual subproblem ends the library's search where it stood: the truncated Newton
  // steps' failure hands it on from there to the moving asymptotes' own subproblems, for the
  // rest of this search.
  bool handedOn = false;
  const auto optimize = [&](double& value) {
    nlopt_result ended = nlopt_optimize(opt.get(), x.data(), &value);
    if (newtonDual && !handedOn && ended == NLOPT_FAILURE && !state.Stopped) {
      handedOn = true;
      nlopt_set_param(opt.get(), "dual_algorithm", NLOPT_LD_MMA);
      ended = nlopt_optimize(opt.get(), x.data(), &value);
    }
    return ended;
  };
  nlopt_set_lower_bounds(opt.get(), settings.Lower.data());
  nlopt_set_upper_bounds(opt.get(), settings.Upper.data());
  nlopt_set_min_objective(opt.get(), ObjectiveCallback, &state);
  if (settings.NumConstraints > 0) {
    const std::vector<double> tolerances(static_cast<std::size_t>(settings.NumConstraints), state.MethodTolerance());
    nlopt_add_inequality_mconstraint(opt.get(), static_cast<unsigned>(settings.NumConstraints), ConstraintCallback,
                                     &state, tolerances.data());
  }
  if (settings.DesignTolerance > 0.0) nlopt_set_xtol_rel(opt.get(), settings.DesignTolerance);
  if (settings.ObjectiveTolerance > 0.0) nlopt_set_ftol_abs(opt.get(), settings.ObjectiveTolerance);
  if (evaluationLimit > 0) nlopt_set_maxeval(opt.get(), evaluationLimit);
  const nlopt_result result =
      WithinMoveLimits(state, x, [&](const std::vector<double>& low, const std::vector<double>& high) {
        if (settings.MoveLimit > 0.0) {
          nlopt_set_lower_bounds(opt.get(), low.data());
          nlopt_set_upper_bounds(opt.get(), high.data());
        }
        double objective = 0.0;
        return optimize(objective);
      });
  state.Opt = nullptr;
  return result;
}

// Steps from x towards the violated constraints' limits along their gradients: each round takes
// the gradients at x once and moves, by successive projections on the linear models of the
// constraints still beyond the target (a little within the caller's tolerance), to the nearest
// design that satisfies them all, within the bounds. True when x ends feasible.
bool ProjectOntoConstraints(ContinuousState& state, std::vector<double>& x) {
  const ContinuousSettings& settings = state.Settings;
  const std::size_t n = x.size();
  const std::size_t m = static_cast<std::size_t>(settings.NumConstraints);
  const double aim = state.Aim();
  const double target = aim - std::max(1e-7, 0.1 * std::fabs(aim));
  Evaluation now;
  if (!state.Values(x, now)) return false;
  for (int round = 0; round < 6 && !state.Feasible(now); ++round) {
    if (!state.Gradients(x)) return false;
    std::vector<double> y = x;
    const auto predicted = [&](std::size_t j) {
      double g = now.Constraints[j];
      for (std::size_t i = 0; i < n; ++i) g += state.ConstraintGradient[j * n + i] * (y[i] - x[i]);
      return g;
    };
    for (int sweep = 0; sweep < 50; ++sweep) {
      std::size_t worst = m;
      double largest = target;
      for (std::size_t j = 0; j < m; ++j) {
        const double g = predicted(j);
        if (g > largest) {
          largest = g;
          worst = j;
        }
      }
      if (worst == m) break;
      // Only the variables that may still move the way that lowers this constraint take part.
      double norm = 0.0;
      for (std::size_t i = 0; i < n; ++i) {
        const double a = state.ConstraintGradient[worst * n + i];
        if ((a > 0.0 && y[i] > settings.Lower[i]) || (a < 0.0 && y[i] < settings.Upper[i])) norm += a * a;
      }
      if (!(norm > 0.0)) break;
      const double step = (largest - target) / norm;
      for (std::size_t i = 0; i < n; ++i) {
        const double a = state.ConstraintGradient[worst * n + i];
        if ((a > 0.0 && y[i] > settings.Lower[i]) || (a < 0.0 && y[i] < settings.Upper[i]))
          y[i] = std::clamp(y[i] - step * a, settings.Lower[i], settings.Upper[i]);
      }
    }
    Evaluation moved;
    if (!state.Values(y, moved)) return false;
    if (!(LargestConstraint(moved.Constraints) < LargestConstraint(now.Constraints))) break;
    x = y;
    now = moved;
  }
  return state.Feasible(now);
}

// The design nearest x on the line from x to the best feasible design met that is as good a result
// (Keepable), by bisection. False when no feasible design was met.
bool RetreatToFeasible(ContinuousState& state, std::vector<double>& x) {
  if (state.BestFeasibleX.empty()) return false;
  const std::vector<double> feasible = state.BestFeasibleX;
  double inside = 1.0, outside = 0.0;
  std::vector<double> y = x;
  for (int k = 0; k < 40 && inside - outside > 1e-10; ++k) {
    const double t = 0.5 * (inside + outside);
    for (std::size_t i = 0; i < x.size(); ++i) y[i] = x[i] + t * (feasible[i] - x[i]);
    Evaluation values;
    if (!state.Values(y, values)) return false;
    (state.Keepable(values) ? inside : outside) = t;
  }
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = x[i] + inside * (feasible[i] - x[i]);
  if (inside == 1.0) x = feasible;
  return true;
}

// A search that ended beyond the aim is finished to a feasible design nearby: by projections on
// the violated constraints, else on the line back to the best feasible design. Where no design
// inside the aim was met, an end within the caller's tolerance stands, and the finish takes one
// within it.
void FinishFeasible(ContinuousState& state, std::vector<double>& x) {
  if (state.Settings.NumConstraints < 1 || state.Stopped) return;
  Evaluation end;
  if (!state.Values(x, end) || state.Feasible(end)) return;
  if (state.BestFeasibleRank < 2 && state.Rank(end) == 1) return;
  std::vector<double> projected = x;
  const bool inside = ProjectOntoConstraints(state, projected);
  if (state.Stopped) return;
  Evaluation moved;
  if (inside || (state.BestFeasibleRank < 2 && state.Values(projected, moved) && state.Rank(moved) == 1)) {
    x = projected;
    return;
  }
  if (state.Stopped) return;
  RetreatToFeasible(state, x);
}

// A start that breaks its constraints (sizes far below those that carry the flows) leaves the
// methods lost among failed and far infeasible designs: when the design at the upper bounds is
// feasible, the search starts instead from the feasible design nearest the start on the line to
// it. False when the caller stopped the search.
bool MoveToFeasibleStart(ContinuousState& state, std::vector<double>& start) {
  const ContinuousSettings& settings = state.Settings;
  Evaluation values;
  if (!state.Values(start, values)) return false;
  if (state.Rank(values) > 0) return true;
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (!(std::fabs(settings.Upper[i]) < 1e29)) return true;
  }
  Evaluation top;
  if (!state.Values(settings.Upper, top)) return false;
  if (state.Rank(top) == 0) return true;
  return RetreatToFeasible(state, start) || !state.Stopped;
}

// One search by the given method from x, finished as below; x ends on its result. Failed when
// the method failed, Cancelled when the caller stopped it.
SearchStatus SearchFrom(ContinuousState& state, ContinuousMethod method, std::vector<double>& x) {
  const ContinuousSettings& settings = state.Settings;
  state.GradientX.clear();
  nlopt_result result = Optimize(state, method, x);
  if (method == ContinuousMethod::FeasibleDirections && !state.Stopped) {
    // The moving asymptotes approach the constraints from either side: a search that ends on the
    // infeasible side (or gives up) is finished by sequential quadratic steps from where it ended,
    // which restore feasibility at the least cost nearby.
    Evaluation end;
    bool infeasible = result < 0 && result != NLOPT_ROUNDOFF_LIMITED;
    if (!infeasible && state.Values(x, end)) {
      infeasible = !state.Feasible(end);
    }
    if (infeasible && !state.Stopped) {
      state.GradientX.clear();
      result = Optimize(state, ContinuousMethod::SequentialQuadratic, x);
    }
  }
  if (state.Stopped) return SearchStatus::Cancelled;  // the stepper tells cancel from the limit
  if (result < 0 && result != NLOPT_ROUNDOFF_LIMITED) return SearchStatus::Failed;
  if (settings.NumConstraints > 0) {
    // Every method slows down near a curved constraint and may stop short of the optimum (the
    // moving asymptotes and the linear approximations most): sequential quadratic steps from
    // where it stopped, started afresh while they gain, finish the search; an end is kept when
    // it is feasible and costs less.
    // Quadratic steps stall at a kink of the objective (prices interpolated between catalogue
    // sizes): after a search of their own, the moving asymptotes take the first turn (held to
    // the settings' finishing evaluations, when given).
    for (int restart = 0; restart < 4; ++restart) {
      Evaluation end;
      if (!state.Values(x, end)) break;
      std::vector<double> finished = x;
      state.GradientX.clear();
      const ContinuousMethod finisher = method == ContinuousMethod::SequentialQuadratic && restart == 0
                                            ? ContinuousMethod::FeasibleDirections
                                            : ContinuousMethod::SequentialQuadratic;
      const std::int32_t limit = finisher == ContinuousMethod::FeasibleDirections ? settings.FinishingEvaluations : 0;
      const nlopt_result polished = Optimize(state, finisher, finished, limit, true);
      if (state.Stopped) return SearchStatus::Cancelled;
      // A finished design is taken when it ranks above the end (inside the aim, or feasible, where
      // the end is not), or ranks with it and costs less.
      Evaluation values;
      if (!(polished > 0 || polished == NLOPT_ROUNDOFF_LIMITED) || !state.Values(finished, values) ||
          state.Rank(values) == 0 || state.Rank(values) < state.Rank(end))
        break;
      const bool sameRank = state.Rank(values) == state.Rank(end);
      const double before = state.Sign() * end.Objective;
      const double after = state.Sign() * values.Objective;
      if (sameRank && !(after < before)) break;
      x = finished;
      if (sameRank && before - after <= 1e-6 * std::max(1.0, std::fabs(before))) break;
    }
  }
  FinishFeasible(state, x);
  if (state.Stopped) return SearchStatus::Cancelled;
  return SearchStatus::Converged;
}

SearchStatus RunContinuous(const ContinuousSettings& settings, const SearchStepper::Evaluate& evaluate) {
  const std::size_t n = settings.Start.size();
  if (n == 0 || settings.Lower.size() != n || settings.Upper.size() != n || settings.NumConstraints < 0)
    return SearchStatus::Failed;
  for (std::size_t i = 0; i < n; ++i) {
    if (!(settings.Lower[i] <= settings.Upper[i])) return SearchStatus::Failed;
  }
  ContinuousState state;
  state.Settings = settings;
  state.Evaluate = &evaluate;
  std::vector<double> start = settings.Start;
  for (std::size_t i = 0; i < n; ++i) start[i] = std::clamp(start[i], settings.Lower[i], settings.Upper[i]);
  if (settings.StartEvaluated && start == settings.Start) {
    state.LastX = start;
    state.LastValues = settings.StartValues;
    state.LastValues.Constraints.resize(static_cast<std::size_t>(settings.NumConstraints), 0.0);
    state.HaveLast = true;
    state.LastEvaluatedX = start;
    state.Note(start, state.LastValues);
  }
  if (settings.NumConstraints > 0 && !MoveToFeasibleStart(state, start)) return SearchStatus::Cancelled;
  std::vector<double> x = start;
  const SearchStatus status = SearchFrom(state, settings.Method, x);
  if (status != SearchStatus::Converged) return status;
  const bool quadraticToo = settings.QuadraticSearchToo && settings.Method != ContinuousMethod::SequentialQuadratic;
  const bool linearToo =
      settings.QuadraticSearchToo && settings.LinearSearchToo && settings.Method != ContinuousMethod::SequentialLinear;
  if (settings.NumConstraints > 0 && (quadraticToo || linearToo)) {
    // A problem with kinks (prices interpolated between catalogue sizes) has many optima, and the
    // methods settle in different ones from the same start: the moving asymptotes and the linear
    // approximations often in a dearer one than quadratic steps reach, the quadratic steps in a
    // dearer one than the linear programs' long steps within their move limits. The quadratic
    // steps' search from the start is taken too, and where asked the linear programs', and the
    // best feasible end is kept.
    // Each end's values are taken while they are still the ones in hand: no end is solved again
    // for the comparison.
    Evaluation best;
    if (!state.Values(x, best)) return SearchStatus::Cancelled;
    for (const ContinuousMethod other : {ContinuousMethod::SequentialQuadratic, ContinuousMethod::SequentialLinear}) {
      if (!(other == ContinuousMethod::SequentialQuadratic ? quadraticToo : linearToo)) continue;
      std::vector<double> second = start;
      const SearchStatus ended = SearchFrom(state, other, second);
      if (ended == SearchStatus::Cancelled) return ended;
      Evaluation theirs;
      if (ended == SearchStatus::Converged && state.Values(second, theirs) && state.Better(theirs, best)) {
        x = std::move(second);
        best = std::move(theirs);
      }
      if (state.Stopped) return SearchStatus::Cancelled;
    }
  }
  // The caller's model holds the last design evaluated: the optimum is evaluated once more when
  // it was not that design.
  if (x != state.LastEvaluatedX) {
    Evaluation values;
    if (!evaluate(x, values)) return SearchStatus::Cancelled;
  }
  return SearchStatus::Converged;
}

}  // namespace

SearchStepper::Body ContinuousSearch(ContinuousSettings settings) {
  return [settings = std::move(settings)](const SearchStepper::Evaluate& evaluate) {
    return RunContinuous(settings, evaluate);
  };
}

}  // namespace optimizer
