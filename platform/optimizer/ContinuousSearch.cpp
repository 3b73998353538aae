#include "platform/optimizer/ContinuousSearch.h"

#include <nlopt.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

namespace optimizer {

namespace {

// What the NLopt callbacks share: the caller's evaluation, the values and gradients of the last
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

  double Sign() const { return Settings.Maximize ? -1.0 : 1.0; }

  bool Values(const std::vector<double>& x, Evaluation& out) {
    if (HaveLast && x == LastX) {
      out = LastValues;
      return true;
    }
    if (Stopped) return false;
    if (!(*Evaluate)(x, out)) {
      Stopped = true;
      nlopt_force_stop(Opt);
      return false;
    }
    out.Constraints.resize(static_cast<std::size_t>(Settings.NumConstraints), 0.0);
    LastEvaluatedX = x;
    LastX = x;
    LastValues = out;
    HaveLast = true;
    return true;
  }

  // The gradients of objective and constraints at x, by finite differences.
  bool Gradients(const std::vector<double>& x) {
    if (GradientX == x && !ObjectiveGradient.empty()) return true;
    Evaluation centre;
    if (!Values(x, centre)) return false;
    const std::size_t n = x.size();
    const std::size_t m = static_cast<std::size_t>(Settings.NumConstraints);
    ObjectiveGradient.assign(n, 0.0);
    ConstraintGradient.assign(n * m, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
      // Open bounds (1e30 and beyond) give no range to step by.
      const bool bounded = std::fabs(Settings.Upper[i]) < 1e29 && std::fabs(Settings.Lower[i]) < 1e29;
      const double range = bounded ? Settings.Upper[i] - Settings.Lower[i] : 1.0;
      double h = Settings.RelativeStep * std::max(std::fabs(x[i]), 1e-3 * range);
      if (!(h > 0.0)) h = 1e-8;
      std::vector<double> forward = x;
      std::vector<double> backward = x;
      bool central = Settings.CentralDifferences;
      // Stay within the bounds: step the other way near the upper bound.
      if (x[i] + h > Settings.Upper[i]) h = -h;
      if (central && (x[i] - std::fabs(h) < Settings.Lower[i] || x[i] + std::fabs(h) > Settings.Upper[i])) central = false;
      Evaluation plus, minus;
      forward[i] = x[i] + h;
      if (!Values(forward, plus)) return false;
      if (central) {
        backward[i] = x[i] - h;
        if (!Values(backward, minus)) return false;
      } else {
        minus = centre;
      }
      const double span = central ? 2.0 * h : h;
      ObjectiveGradient[i] = Sign() * (plus.Objective - minus.Objective) / span;
      for (std::size_t j = 0; j < m; ++j)
        ConstraintGradient[j * n + i] = (plus.Constraints[j] - minus.Constraints[j]) / span;
    }
    // The caller's last answer is for a perturbed design; the centre's values stay current.
    LastX = x;
    LastValues = centre;
    GradientX = x;
    return true;
  }
};

double ObjectiveCallback(unsigned n, const double* x, double* grad, void* data) {
  auto& state = *static_cast<ContinuousState*>(data);
  std::vector<double> design(x, x + n);
  Evaluation values;
  if (!state.Values(design, values)) return 0.0;
  if (grad != nullptr) {
    if (!state.Gradients(design)) return 0.0;
    std::copy(state.ObjectiveGradient.begin(), state.ObjectiveGradient.end(), grad);
  }
  return state.Sign() * values.Objective;
}

void ConstraintCallback(unsigned m, double* result, unsigned n, const double* x, double* grad, void* data) {
  auto& state = *static_cast<ContinuousState*>(data);
  std::vector<double> design(x, x + n);
  Evaluation values;
  if (!state.Values(design, values)) {
    std::fill(result, result + m, 0.0);
    return;
  }
  std::copy(values.Constraints.begin(), values.Constraints.begin() + m, result);
  if (grad != nullptr) {
    if (!state.Gradients(design)) return;
    std::copy(state.ConstraintGradient.begin(), state.ConstraintGradient.end(), grad);
  }
}

nlopt_algorithm NloptAlgorithm(ContinuousMethod method) {
  switch (method) {
    case ContinuousMethod::FeasibleDirections: return NLOPT_LD_MMA;
    case ContinuousMethod::SequentialLinear: return NLOPT_LN_COBYLA;
    case ContinuousMethod::SequentialQuadratic: break;
  }
  return NLOPT_LD_SLSQP;
}

// One search by the given method from x, within the settings' bounds; x ends on its result.
nlopt_result Optimize(ContinuousState& state, ContinuousMethod method, std::vector<double>& x) {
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
    nlopt_set_param(opt.get(), "dual_maxeval", 2000);
  }
  if (method == ContinuousMethod::SequentialLinear) {
    // The first simplex spans a tenth of each variable's range (its size where the range is open).
    std::vector<double> steps(n);
    for (std::size_t i = 0; i < n; ++i) {
      const bool bounded = std::fabs(settings.Upper[i]) < 1e29 && std::fabs(settings.Lower[i]) < 1e29;
      steps[i] = bounded ? 0.1 * (settings.Upper[i] - settings.Lower[i]) : 0.1 * std::max(std::fabs(settings.Start[i]), 1.0);
      if (!(steps[i] > 0.0)) steps[i] = 1e-3;
    }
    nlopt_set_initial_step(opt.get(), steps.data());
  }
  nlopt_set_lower_bounds(opt.get(), settings.Lower.data());
  nlopt_set_upper_bounds(opt.get(), settings.Upper.data());
  nlopt_set_min_objective(opt.get(), ObjectiveCallback, &state);
  if (settings.NumConstraints > 0) {
    const std::vector<double> tolerances(static_cast<std::size_t>(settings.NumConstraints), settings.ConstraintTolerance);
    nlopt_add_inequality_mconstraint(opt.get(), static_cast<unsigned>(settings.NumConstraints), ConstraintCallback,
                                     &state, tolerances.data());
  }
  if (settings.DesignTolerance > 0.0) nlopt_set_xtol_rel(opt.get(), settings.DesignTolerance);
  if (settings.ObjectiveTolerance > 0.0) nlopt_set_ftol_abs(opt.get(), settings.ObjectiveTolerance);
  double objective = 0.0;
  nlopt_result result = NLOPT_SUCCESS;
  if (settings.MoveLimit > 0.0) {
    // Passes within a box around the design reached: a pass that ends on a side of its box (not
    // on a bound) starts the next from there with that side twice as far.
    std::vector<double> half(n), low(n), high(n);
    for (std::size_t i = 0; i < n; ++i) half[i] = settings.MoveLimit * std::max(std::fabs(x[i]), 1.0);
    for (int pass = 0; pass < 60; ++pass) {
      for (std::size_t i = 0; i < n; ++i) {
        low[i] = std::max(settings.Lower[i], x[i] - half[i]);
        high[i] = std::min(settings.Upper[i], x[i] + half[i]);
      }
      nlopt_set_lower_bounds(opt.get(), low.data());
      nlopt_set_upper_bounds(opt.get(), high.data());
      result = nlopt_optimize(opt.get(), x.data(), &objective);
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
  } else {
    result = nlopt_optimize(opt.get(), x.data(), &objective);
  }
  state.Opt = nullptr;
  return result;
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
  std::vector<double> x = settings.Start;
  for (std::size_t i = 0; i < n; ++i) x[i] = std::clamp(x[i], settings.Lower[i], settings.Upper[i]);
  if (settings.StartEvaluated && x == settings.Start) {
    state.LastX = x;
    state.LastValues = settings.StartValues;
    state.LastValues.Constraints.resize(static_cast<std::size_t>(settings.NumConstraints), 0.0);
    state.HaveLast = true;
    state.LastEvaluatedX = x;
  }
  nlopt_result result = Optimize(state, settings.Method, x);
  if (settings.Method == ContinuousMethod::FeasibleDirections && !state.Stopped) {
    // The moving asymptotes approach the constraints from either side: a search that ends on the
    // infeasible side (or gives up) is finished by sequential quadratic steps from where it ended,
    // which restore feasibility at the least cost nearby.
    Evaluation end;
    bool infeasible = result < 0 && result != NLOPT_ROUNDOFF_LIMITED;
    if (!infeasible && state.Values(x, end)) {
      for (const double g : end.Constraints) infeasible = infeasible || g > settings.ConstraintTolerance;
    }
    if (infeasible && !state.Stopped) {
      state.GradientX.clear();
      result = Optimize(state, ContinuousMethod::SequentialQuadratic, x);
    }
  }
  if (state.Stopped) return SearchStatus::Cancelled;  // the stepper tells cancel from the limit
  if (result < 0 && result != NLOPT_ROUNDOFF_LIMITED) return SearchStatus::Failed;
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
