#include "platform/optimizer/SearchStepper.h"

#include <sys/mman.h>
#include <ucontext.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

// Under the address sanitizer, each switch of stacks is announced to it.
#if defined(__SANITIZE_ADDRESS__)
#define RUREVUV_ASAN_FIBERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUREVUV_ASAN_FIBERS 1
#endif
#endif
#ifndef RUREVUV_ASAN_FIBERS
#define RUREVUV_ASAN_FIBERS 0
#endif
#if RUREVUV_ASAN_FIBERS
#include <sanitizer/common_interface_defs.h>
#endif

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
  Cancel();
}

void SearchStepper::Reset(std::int64_t maxEvaluations, double feasibleTolerance) {
  if (!finished_ || !task_.Done()) Cancel();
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

void SearchStepper::StackDeleter::operator()(void* stack) const noexcept {
  if (stack != nullptr) ::munmap(stack, size);
}

// The body's stack: room for the methods' own frames (their work arrays live on the heap).
constexpr std::size_t kBodyStackBytes = std::size_t{4} << 20;

void SearchStepper::Start(Body body, std::int64_t maxEvaluations, double feasibleTolerance) {
  Reset(maxEvaluations, feasibleTolerance);
  requestPending_ = answerReady_ = stopRequested_ = limitReached_ = false;
  status_ = SearchStatus::Running;
  if (!stack_) {
    void* stack = ::mmap(nullptr, kBodyStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED) {
      status_ = SearchStatus::Failed;
      running_ = false;
      return;
    }
    stack_ = std::unique_ptr<void, StackDeleter>(stack, StackDeleter{kBodyStackBytes});
  }
  body_ = std::move(body);
  finished_ = false;
  ::getcontext(&bodyContext_);
  bodyContext_.uc_stack.ss_sp = stack_.get();
  bodyContext_.uc_stack.ss_size = kBodyStackBytes;
  bodyContext_.uc_link = &callerContext_;
  // makecontext passes int arguments: the stepper's address goes in two halves.
  const auto address = reinterpret_cast<std::uintptr_t>(this);
  ::makecontext(&bodyContext_, reinterpret_cast<void (*)()>(&SearchStepper::BodyEntry), 2,
                static_cast<unsigned>(static_cast<std::uint64_t>(address) >> 32),
                static_cast<unsigned>(address & 0xffffffffu));
  SwitchToBody();
  running_ = requestPending_;
}

void SearchStepper::BodyEntry(unsigned high, unsigned low) {
  const std::uintptr_t address = static_cast<std::uintptr_t>((static_cast<std::uint64_t>(high) << 32) | low);
  reinterpret_cast<SearchStepper*>(address)->RunBody();
}

void SearchStepper::RunBody() {
#if RUREVUV_ASAN_FIBERS
  __sanitizer_finish_switch_fiber(nullptr, &callerStackBottom_, &callerStackSize_);
#endif
  SearchStatus result = SearchStatus::Failed;
  try {
    result = body_([this](const std::vector<double>& x, Evaluation& values) { return WorkerEvaluate(x, values); });
  } catch (const std::exception&) {
    result = SearchStatus::Failed;
  }
  if (stopRequested_) {
    result = SearchStatus::Cancelled;
  } else if (limitReached_ && result != SearchStatus::Failed) {
    result = SearchStatus::IterationLimit;
  }
  status_ = result;
  finished_ = true;
  requestPending_ = false;
#if RUREVUV_ASAN_FIBERS
  // The body's stack ends here: the sanitizer forgets it.
  __sanitizer_start_switch_fiber(nullptr, callerStackBottom_, callerStackSize_);
#endif
  // Returning resumes the caller (uc_link).
}

void SearchStepper::SwitchToBody() {
#if RUREVUV_ASAN_FIBERS
  __sanitizer_start_switch_fiber(&callerFakeStack_, stack_.get(), kBodyStackBytes);
#endif
  ::swapcontext(&callerContext_, &bodyContext_);
#if RUREVUV_ASAN_FIBERS
  __sanitizer_finish_switch_fiber(callerFakeStack_, nullptr, nullptr);
#endif
  if (finished_) body_ = Body();
}

void SearchStepper::SwitchToCaller() {
#if RUREVUV_ASAN_FIBERS
  void* bodyFakeStack = nullptr;
  __sanitizer_start_switch_fiber(&bodyFakeStack, callerStackBottom_, callerStackSize_);
#endif
  ::swapcontext(&bodyContext_, &callerContext_);
#if RUREVUV_ASAN_FIBERS
  __sanitizer_finish_switch_fiber(bodyFakeStack, &callerStackBottom_, &callerStackSize_);
#endif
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
  // The body copies the values as soon as it runs again, while they are still the caller's.
  answer_ = &values;
  answerReady_ = true;
  requestPending_ = false;
  SwitchToBody();
  running_ = requestPending_;
}

void SearchStepper::Cancel() {
  if (coroutine_) {
    // The search stops where it waits: its frames are destroyed with it.
    if (!task_.Done()) status_ = SearchStatus::Cancelled;
    task_ = SearchTask<SearchStatus>();
    running_ = false;
    return;
  }
  stopRequested_ = true;
  if (!finished_ && requestPending_) {
    // The body waits for the values of its request: it is told to stop instead, and runs to
    // its end.
    answerReady_ = true;
    requestPending_ = false;
    SwitchToBody();
  }
  running_ = false;
}

bool SearchStepper::WorkerEvaluate(const std::vector<double>& x, Evaluation& values) {
  if (stopRequested_) return false;
  if (maxEvaluations_ > 0 && evaluations_ >= maxEvaluations_) {
    limitReached_ = true;
    return false;
  }
  ++evaluations_;
  request_ = x;
  answerReady_ = false;
  requestPending_ = true;
  SwitchToCaller();
  answerReady_ = false;
  if (stopRequested_) return false;
  values = *answer_;
  answer_ = nullptr;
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
    better = largest < bestLargest_;
  }
  if (!better) return;
  hasBest_ = true;
  bestLargest_ = largest;
  hasFeasible_ = hasFeasible_ || feasible;
  best_ = x;
  bestValues_ = values;
}

}  // namespace optimizer
