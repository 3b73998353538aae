#include "platform/optimizer/SearchStepper.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace optimizer {

double LargestConstraint(const std::vector<double>& constraints) {
  double largest = 0.0;
  for (std::size_t i = 0; i < constraints.size(); ++i) {
    if (i == 0 || constraints[i] > largest) largest = constraints[i];
  }
  return largest;
}

SearchStepper::~SearchStepper() {
  task_ = SearchTask<SearchStatus>();
  if (worker_.joinable()) {
    Cancel();
    Join();
  }
}

void SearchStepper::Reset(std::int64_t maxEvaluations, double feasibleTolerance) {
  if (worker_.joinable() || !task_.Done()) Cancel();
  task_ = SearchTask<SearchStatus>();
  coroutine_ = false;
  maxEvaluations_ = maxEvaluations;
  tolerance_ = feasibleTolerance;
  evaluations_ = 0;
  hasFeasible_ = hasBest_ = false;
  best_.clear();
  bestValues_ = Evaluation{};
  request_.clear();
}

void SearchStepper::Start(CoBody body, std::int64_t maxEvaluations, double feasibleTolerance) {
  Reset(maxEvaluations, feasibleTolerance);
  coroutine_ = true;
  stopRequested_ = limitReached_ = false;
  status_ = SearchStatus::Running;
  try {
    task_ = body(requests_);
    task_.Get().resume();
  } catch (const std::exception&) {
    task_ = SearchTask<SearchStatus>();
  }
  CoroutineSuspended();
}

void SearchStepper::CoroutineSuspended() {
  if (!task_.Done() && requests_.Pending()) {
    if (maxEvaluations_ > 0 && evaluations_ >= maxEvaluations_) {
      task_ = SearchTask<SearchStatus>();
      status_ = SearchStatus::IterationLimit;
      running_ = false;
      return;
    }
    ++evaluations_;
    running_ = true;
    return;
  }
  running_ = false;
  SearchStatus result = SearchStatus::Failed;
  if (task_.Get()) {
    try {
      result = task_.await_resume();
    } catch (const std::exception&) {
      result = SearchStatus::Failed;
    }
  }
  task_ = SearchTask<SearchStatus>();
  status_ = result;
}

void SearchStepper::Start(Body body, std::int64_t maxEvaluations, double feasibleTolerance) {
  Reset(maxEvaluations, feasibleTolerance);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requestPending_ = answerReady_ = stopRequested_ = limitReached_ = false;
    finished_ = false;
  }
  status_ = SearchStatus::Running;
  worker_ = std::thread([this, body = std::move(body)] {
    SearchStatus result = SearchStatus::Failed;
    try {
      result = body([this](const std::vector<double>& x, Evaluation& values) { return WorkerEvaluate(x, values); });
    } catch (const std::exception&) {
      result = SearchStatus::Failed;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopRequested_) {
      result = SearchStatus::Cancelled;
    } else if (limitReached_ && result != SearchStatus::Failed) {
      result = SearchStatus::IterationLimit;
    }
    status_ = result;
    finished_ = true;
    changed_.notify_all();
  });
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return requestPending_ || finished_; });
  running_ = requestPending_;
  lock.unlock();
  if (!running_) Join();
}

void SearchStepper::Answer(const Evaluation& values) {
  if (!running_) return;
  if (coroutine_) {
    Keep(requests_.Design(), values);
    try {
      requests_.Resume(values);
    } catch (const std::exception&) {
      task_ = SearchTask<SearchStatus>();
    }
    CoroutineSuspended();
    return;
  }
  Keep(request_, values);
  std::unique_lock<std::mutex> lock(mutex_);
  answer_ = values;
  answerReady_ = true;
  requestPending_ = false;
  changed_.notify_all();
  changed_.wait(lock, [this] { return requestPending_ || finished_; });
  running_ = requestPending_;
  lock.unlock();
  if (!running_) Join();
}

void SearchStepper::Cancel() {
  if (coroutine_) {
    // The search stops where it waits: its frames are destroyed with it.
    if (!task_.Done()) status_ = SearchStatus::Cancelled;
    task_ = SearchTask<SearchStatus>();
    running_ = false;
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  stopRequested_ = true;
  if (requestPending_) {
    // The worker waits for the values of its request: it is told to stop instead.
    answerReady_ = true;
    requestPending_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return finished_; });
  }
  lock.unlock();
  running_ = false;
  Join();
}

void SearchStepper::Join() {
  if (worker_.joinable()) worker_.join();
}

bool SearchStepper::WorkerEvaluate(const std::vector<double>& x, Evaluation& values) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (stopRequested_) return false;
  if (maxEvaluations_ > 0 && evaluations_ >= maxEvaluations_) {
    limitReached_ = true;
    return false;
  }
  ++evaluations_;
  request_ = x;
  answerReady_ = false;
  requestPending_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return answerReady_; });
  answerReady_ = false;
  if (stopRequested_) return false;
  values = answer_;
  return true;
}

void SearchStepper::Keep(const std::vector<double>& x, const Evaluation& values) {
  const double largest = LargestConstraint(values.Constraints);
  const bool feasible = largest <= tolerance_;
  bool better = false;
  if (!hasBest_) {
    better = true;
  } else if (feasible) {
    better = !hasFeasible_ || values.Objective < bestValues_.Objective;
  } else if (!hasFeasible_) {
    better = largest < LargestConstraint(bestValues_.Constraints);
  }
  if (!better) return;
  hasBest_ = true;
  hasFeasible_ = hasFeasible_ || feasible;
  best_ = x;
  bestValues_ = values;
}

}  // namespace optimizer
