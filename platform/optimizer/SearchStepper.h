#pragma once
// Optimizer library: searches driven by reverse communication. The program owns the loop: it
// asks a search for the next design, evaluates it (solves the network, works out the objective
// and the constraint values) and hands the values back, until the search reports that it has
// ended. A search written as an ordinary function that calls "evaluate" runs on a stack of its own
// on the caller's thread: every evaluation it asks for switches back to the caller, which
// answers it on its next step and switches into the search again (no thread, no lock, no wait).
// A search written as a coroutine (SearchTask.h) runs on the caller's thread as well, between
// the caller's steps.
//
// Constraint values follow the program's convention: a design is feasible when every value is
// at or below the feasibility tolerance; the objective is minimised (a search asked to maximise
// negates it).
//
// This library stands alone: it uses nothing of the rest of the program.
#if !defined(__x86_64__)
#include <ucontext.h>
#endif

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/optimizer/SearchTask.h"

namespace optimizer {

// How a search ended (or that it runs).
enum class SearchStatus {
  NotStarted,
  Running,
  Converged,       // the search's own convergence test was met
  IterationLimit,  // the evaluation limit was reached
  Cancelled,       // Cancel was called
  Failed,          // the search could not run (bad input, an error of the method)
};

// The values of one evaluated design.
struct Evaluation {
  double Objective = 0.0;
  std::vector<double> Constraints;
};

// The largest constraint value (0 without constraints).
double LargestConstraint(const std::vector<double>& constraints);

// How well a design with that largest constraint value meets a search's test: 2 inside its aim
// (the tolerance less the aim's margin), 1 within the tolerance only, 0 beyond it.
inline int FeasibilityRank(double largest, double aim, double tolerance) {
  return largest <= aim ? 2 : largest <= tolerance ? 1 : 0;
}

class SearchStepper {
 public:
  // The search body: calls evaluate(x, values) for every design it wants values of; evaluate
  // returns false when the search must stop at once (cancel or evaluation limit).
  using Evaluate = std::function<bool(const std::vector<double>& x, Evaluation& values)>;
  using Body = std::function<SearchStatus(const Evaluate& evaluate)>;
  // A coroutine search: asks for designs through the requests it is given.
  using CoBody = std::function<SearchTask<SearchStatus>(SearchRequests& requests)>;

  SearchStepper() = default;
  ~SearchStepper();
  SearchStepper(const SearchStepper&) = delete;
  SearchStepper& operator=(const SearchStepper&) = delete;

  // Starts the body on its own stack and runs it up to its first request. maxEvaluations <= 0:
  // no limit. The design of the first request is Design(); Running() tells whether there is one.
  // A design is feasible when every constraint is at or below feasibleTolerance; aimMargin > 0
  // asks the kept design to lie that much further inside where any evaluated design does.
  void Start(Body body, std::int64_t maxEvaluations, double feasibleTolerance, double aimMargin = 0.0);
  void Start(CoBody body, std::int64_t maxEvaluations, double feasibleTolerance, double aimMargin = 0.0);
  // Hands the values of Design() back and waits for the next request or the end.
  void Answer(const Evaluation& values);
  // Stops the search after the evaluation in hand: the body is told to stop at its next request.
  void Cancel();

  bool Running() const { return running_; }
  const std::vector<double>& Design() const { return coroutine_ ? requests_.Design() : request_; }
  SearchStatus Status() const { return status_; }
  std::int64_t Evaluations() const { return evaluations_; }
  // The best feasible design evaluated so far (least objective), and whether there is one; the
  // design of least constraint violation otherwise. Where feasible designs inside the aim's margin
  // were met, the best is the best of those; a feasible design always ranks above an infeasible
  // one.
  bool HasFeasible() const { return hasFeasible_; }
  // Whether the best design lies inside the aim's margin as well.
  bool BestMeetsAim() const { return bestRank_ == 2; }
  const std::vector<double>& BestDesign() const { return best_; }
  const Evaluation& BestValues() const { return bestValues_; }

 private:
  void Reset(std::int64_t maxEvaluations, double feasibleTolerance, double aimMargin);
  // Runs the body until its next request or its end.
  void SwitchToBody();
  void SwitchToCaller();
#if defined(__x86_64__)
  static void BodyEntry(void* stepper);
#else
  static void BodyEntry(unsigned high, unsigned low);
#endif
  void RunBody();
  // After the coroutine search has run up to its next request or its end.
  void CoroutineSuspended();
  bool WorkerEvaluate(const std::vector<double>& x, Evaluation& values);
  void Keep(const std::vector<double>& x, const Evaluation& values);

  struct StackDeleter {
    std::size_t size;
    void operator()(void* stack) const noexcept;
  };
  std::unique_ptr<void, StackDeleter> stack_{nullptr, StackDeleter{0}};
#if defined(__x86_64__)
  void* callerStack_ = nullptr;  // where each side's stack stands while the other runs
  void* bodyStack_ = nullptr;
#else
  ucontext_t callerContext_{};
  ucontext_t bodyContext_{};
#endif
  Body body_;
  // The address sanitizer's record of the caller's stack: read only in a sanitized build.
  [[maybe_unused]] void* callerFakeStack_ = nullptr;
  [[maybe_unused]] const void* callerStackBottom_ = nullptr;
  [[maybe_unused]] std::size_t callerStackSize_ = 0;
  bool requestPending_ = false;  // the body waits for an answer
  bool answerReady_ = false;
  bool finished_ = true;
  bool stopRequested_ = false;
  bool limitReached_ = false;
  bool running_ = false;
  SearchStatus status_ = SearchStatus::NotStarted;
  std::vector<double> request_;
  const Evaluation* answer_ = nullptr;  // the caller's values, while it answers
  std::int64_t evaluations_ = 0;
  std::int64_t maxEvaluations_ = 0;
  double tolerance_ = 0.0;
  double aim_ = 0.0;  // the tolerance less the aim's margin
  bool hasFeasible_ = false;
  int bestRank_ = 0;  // of the best design: 2 inside the aim, 1 feasible, 0 infeasible
  bool hasBest_ = false;
  std::vector<double> best_;
  Evaluation bestValues_;
  double bestLargest_ = 0.0;  // the largest constraint value of bestValues_
  bool coroutine_ = false;
  SearchRequests requests_;
  SearchTask<SearchStatus> task_;
};

}  // namespace optimizer
