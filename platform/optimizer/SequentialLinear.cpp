#include "platform/optimizer/SequentialLinear.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "platform/optimizer/LinearProgram.h"

namespace optimizer {

namespace {

constexpr double kOpenBound = std::numeric_limits<double>::infinity();

double SumOfViolations(const std::vector<double>& constraints) {
  double sum = 0.0;
  for (const double c : constraints) sum += std::max(0.0, c);
  return sum;
}

// The step's linear program at one design, in units of the move limits: variable i moves by
// z_i times its scale, z_i within the move limits and the bounds, and each constraint that a step
// within them can reach has its row (scaled to a largest entry of 1) and its elastic variable
// (the linearized violation over the row's scale) after the steps.
struct StepProgram {
  LinearProgram Program;
  std::vector<std::size_t> Constraints;  // the constraint of each row
  std::vector<double> RowScale;
  double ObjectiveScale = 1.0;

  // Costs of the step's objective: the linearized objective and the penalty mu on the
  // violations, both over the objective's scale; without the objective (withObjective false) the
  // violations alone.
  void Price(const std::vector<double>& gradient, const std::vector<double>& scale, double mu,
             bool withObjective) {
    const std::size_t n = scale.size();
    for (std::size_t i = 0; i < n; ++i)
      Program.Cost[i] = withObjective ? gradient[i] * scale[i] / ObjectiveScale : 0.0;
    for (std::size_t k = 0; k < Constraints.size(); ++k)
      Program.Cost[n + k] = withObjective ? mu * RowScale[k] / ObjectiveScale : RowScale[k];
  }

  // The linearized violation (summed over the rows) of the program's solution.
  double Violation(const LinearSolution& solution, std::size_t n) const {
    double sum = 0.0;
    for (std::size_t k = 0; k < Constraints.size(); ++k) sum += RowScale[k] * solution.X[n + k];
    return sum;
  }
};

void BuildStep(StepProgram& step, const std::vector<double>& x, const std::vector<double>& lower,
               const std::vector<double>& upper, const std::vector<double>& scale, double move,
               const std::vector<double>& objectiveGradient, const std::vector<double>& constraintGradient,
               const std::vector<double>& constraints) {
  const std::size_t n = x.size();
  const std::size_t m = constraints.size();
  std::vector<double> low(n), high(n);
  double objectiveScale = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    low[i] = std::min(0.0, std::max(lower[i] - x[i], -move * scale[i]) / scale[i]);
    high[i] = std::max(0.0, std::min(upper[i] - x[i], move * scale[i]) / scale[i]);
    objectiveScale = std::max(objectiveScale, std::fabs(objectiveGradient[i] * scale[i]));
  }
  step.ObjectiveScale = objectiveScale > 0.0 ? objectiveScale : 1.0;
  step.Constraints.clear();
  step.RowScale.clear();
  std::vector<double> row(n);
  std::vector<std::vector<double>> rows;
  std::vector<double> bounds;
  for (std::size_t j = 0; j < m; ++j) {
    const double* a = &constraintGradient[j * n];
    double largest = 0.0, reach = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      row[i] = a[i] * scale[i];
      largest = std::max(largest, std::fabs(row[i]));
      reach += std::max(row[i] * low[i], row[i] * high[i]);
    }
    // A constraint no step can bring to its limit, or that no step moves, takes no row.
    if (!(largest > 0.0) || constraints[j] + reach <= 0.0) continue;
    for (double& v : row) v /= largest;
    step.Constraints.push_back(j);
    step.RowScale.push_back(largest);
    rows.push_back(row);
    bounds.push_back(-constraints[j] / largest);
  }
  const std::size_t k = step.Constraints.size();
  LinearProgram& lp = step.Program;
  lp.NumVariables = n + k;
  lp.Cost.assign(n + k, 0.0);
  lp.Lower = low;
  lp.Upper = high;
  lp.Lower.resize(n + k, 0.0);
  lp.Upper.resize(n + k, kOpenBound);
  lp.Rows.assign(k * (n + k), 0.0);
  lp.RowLower.assign(k, -kOpenBound);
  lp.RowUpper = bounds;
  for (std::size_t r = 0; r < k; ++r) {
    double* out = &lp.Rows[r * (n + k)];
    std::copy(rows[r].begin(), rows[r].end(), out);
    out[n + r] = -1.0;
  }
}

}  // namespace

SequentialLinearEnd SequentialLinearSearch(const SequentialLinearSettings& settings,
                                           const LinearizedProblem& problem, std::vector<double>& x) {
  const std::size_t n = x.size();
  if (n == 0 || settings.Lower.size() != n || settings.Upper.size() != n || settings.NumConstraints < 0)
    return SequentialLinearEnd::Failed;
  const std::size_t m = static_cast<std::size_t>(settings.NumConstraints);
  std::vector<double> scale(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (!(settings.Lower[i] <= settings.Upper[i])) return SequentialLinearEnd::Failed;
    x[i] = std::clamp(x[i], settings.Lower[i], settings.Upper[i]);
    const bool bounded = std::fabs(settings.Upper[i]) < 1e29 && std::fabs(settings.Lower[i]) < 1e29;
    scale[i] = bounded ? settings.Upper[i] - settings.Lower[i] : std::max(std::fabs(x[i]), 1.0);
    if (!(scale[i] > 0.0)) scale[i] = 1.0;
  }
  Evaluation now;
  if (!problem.Values(x, now)) return SequentialLinearEnd::Stopped;
  now.Constraints.resize(m, 0.0);
  std::vector<double> objectiveGradient, constraintGradient;
  bool haveGradients = false;
  double move = std::clamp(settings.InitialMove, 1e-12, 1.0);
  double mu = 0.0;
  std::int32_t met = 0;
  StepProgram step;
  std::vector<double> trial(n), d(n);
  Evaluation tried;
  for (std::int32_t iteration = 0;;) {
    if (move <= settings.DesignTolerance) return SequentialLinearEnd::Converged;
    if (iteration >= settings.MaxIterations) return SequentialLinearEnd::IterationLimit;
    if (!haveGradients) {
      if (!problem.Gradients(x, objectiveGradient, constraintGradient)) return SequentialLinearEnd::Stopped;
      if (objectiveGradient.size() != n || constraintGradient.size() != n * m)
        return SequentialLinearEnd::Failed;
      haveGradients = true;
    }
    ++iteration;
    BuildStep(step, x, settings.Lower, settings.Upper, scale, move, objectiveGradient, constraintGradient,
              now.Constraints);
    const double violation = SumOfViolations(now.Constraints);
    if (mu == 0.0 && m > 0) {
      // A first penalty well above the multipliers: twenty times the largest that a constraint
      // would take if it alone held the objective's gradient (over the moves' scales). Held
      // lower, the first long steps, whose violations the linearization underestimates, are
      // taken far beyond the constraints, and the search returns to them elsewhere, dearer.
      // Only the constraints that a move over the ranges could bring to their limits count: one
      // that hardly moves would give a penalty out of all measure.
      for (std::size_t j = 0; j < m; ++j) {
        double along = 0.0, norm = 0.0, reach = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
          const double a = constraintGradient[j * n + i] * scale[i];
          along += objectiveGradient[i] * scale[i] * a;
          norm += a * a;
          reach += std::fabs(a);
        }
        if (norm > 0.0 && now.Constraints[j] + reach >= 0.0)
          mu = std::max(mu, 20.0 * std::fabs(along) / norm);
      }
    }
    // Without that (an objective flat along every constraint), the objective's change over the
    // move limits against the constraints'.
    if (!(mu > 0.0) && !step.RowScale.empty())
      mu = step.ObjectiveScale / *std::min_element(step.RowScale.begin(), step.RowScale.end());
    step.Price(objectiveGradient, scale, mu, true);
    LinearSolution solution = SolveLinearProgram(step.Program);
    if (solution.Status == LinearStatus::Optimal && !step.Constraints.empty()) {
      // Steering: while the step leaves more of the linearized violation than the least any step
      // leaves (by more than a tenth of what that step would remove), the penalty is too low.
      const double tiny = 1e-12 * (1.0 + violation);
      double left = step.Violation(solution, n);
      if (left > tiny) {
        step.Price(objectiveGradient, scale, mu, false);
        const LinearSolution least = SolveLinearProgram(step.Program);
        const double floor = least.Status == LinearStatus::Optimal ? step.Violation(least, n) : 0.0;
        for (int raise = 0; raise < 8 && left - floor > 0.1 * std::max(0.0, violation - floor) + tiny;
             ++raise) {
          mu *= 10.0;
          step.Price(objectiveGradient, scale, mu, true);
          LinearSolution again = SolveLinearProgram(step.Program);
          if (again.Status != LinearStatus::Optimal) break;
          solution = std::move(again);
          left = step.Violation(solution, n);
        }
      } else {
        // The penalty stays above the multipliers of the constraints that hold the step, so that
        // the merit function's least lies at the constrained optimum.
        for (std::size_t r = 0; r < step.Constraints.size(); ++r)
          mu = std::max(mu, -2.0 * solution.RowDuals[r] * step.ObjectiveScale / step.RowScale[r]);
      }
    }
    if (solution.Status != LinearStatus::Optimal) {
      move *= 0.5;
      continue;
    }
    double stepSize = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      d[i] = solution.X[i] * scale[i];
      trial[i] = std::clamp(x[i] + d[i], settings.Lower[i], settings.Upper[i]);
      d[i] = trial[i] - x[i];
      stepSize = std::max(stepSize, std::fabs(d[i]) / scale[i]);
    }
    // What the linear model foretells of the merit function.
    double predicted = 0.0, linearViolation = 0.0;
    for (std::size_t i = 0; i < n; ++i) predicted -= objectiveGradient[i] * d[i];
    for (std::size_t j = 0; j < m; ++j) {
      double c = now.Constraints[j];
      for (std::size_t i = 0; i < n; ++i) c += constraintGradient[j * n + i] * d[i];
      linearViolation += std::max(0.0, c);
    }
    predicted += mu * (violation - linearViolation);
    const double merit = now.Objective + mu * violation;
    if (!(predicted > 1e-12 * std::max(1.0, std::fabs(merit)))) return SequentialLinearEnd::Converged;
    if (!problem.Values(trial, tried)) return SequentialLinearEnd::Stopped;
    tried.Constraints.resize(m, 0.0);
    const double ratio = (merit - (tried.Objective + mu * SumOfViolations(tried.Constraints))) / predicted;
    if (!(ratio >= 0.1)) {
      move = 0.5 * std::min(move, stepSize);
      continue;
    }
    const double change = std::fabs(tried.Objective - now.Objective);
    bool small = change <= settings.ObjectiveTolerance;
    if (!small) {
      small = true;
      for (std::size_t i = 0; i < n && small; ++i)
        small = std::fabs(d[i]) <= settings.DesignTolerance * std::max(std::fabs(x[i]), 1e-3 * scale[i]);
    }
    x = trial;
    std::swap(now, tried);
    haveGradients = false;
    if (ratio > 0.75 && stepSize >= 0.9 * move)
      move = std::min(2.0 * move, 1.0);
    else if (ratio < 0.25)
      move = 0.5 * stepSize;
    const bool feasible =
        now.Constraints.empty() ||
        *std::max_element(now.Constraints.begin(), now.Constraints.end()) <= settings.ConstraintTolerance;
    met = small && feasible ? met + 1 : 0;
    if (met >= std::max<std::int32_t>(1, settings.ConvergenceIterations))
      return SequentialLinearEnd::Converged;
  }
}

}  // namespace optimizer
