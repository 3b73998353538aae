#include "platform/optimizer/SearchStepper.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <utility>

#if !defined(__x86_64__)
#include <ucontext.h>
#endif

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
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

#if defined(__x86_64__)
// A switch of stacks keeps what a call must keep (the callee-saved registers and the control
// words of the floating-point units) and nothing more: unlike swapcontext it leaves the signal
// mask alone and makes no system call. RurevuvSwitchStack(keep, resume) pushes the registers,
// stores the stack pointer in *keep and continues on the stack `resume` saved; a new stack starts
// in RurevuvStackStart, which calls the function in r13 with the argument in r12.
extern "C" void RurevuvSwitchStack(void** keep, void* resume);
extern "C" void RurevuvStackStart();
asm(R"(
    .pushsection .text
    .p2align 4
    .globl RurevuvSwitchStack
    .hidden RurevuvSwitchStack
    .type RurevuvSwitchStack, @function
RurevuvSwitchStack:
    pushq %rbp
    pushq %rbx
    pushq %r12
    pushq %r13
    pushq %r14
    pushq %r15
    subq $8, %rsp
    stmxcsr (%rsp)
    fnstcw 4(%rsp)
    movq %rsp, (%rdi)
    movq %rsi, %rsp
    ldmxcsr (%rsp)
    fldcw 4(%rsp)
    addq $8, %rsp
    popq %r15
    popq %r14
    popq %r13
    popq %r12
    popq %rbx
    popq %rbp
    ret
    .size RurevuvSwitchStack, .-RurevuvSwitchStack
    .p2align 4
    .globl RurevuvStackStart
    .hidden RurevuvStackStart
    .type RurevuvStackStart, @function
RurevuvStackStart:
    movq %r12, %rdi
    callq *%r13
    ud2
    .size RurevuvStackStart, .-RurevuvStackStart
    .popsection
)");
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

void SearchStepper::Reset(std::int64_t maxEvaluations, double feasibleTolerance, double aimMargin) {
  if (!finished_ || !task_.Done()) Cancel();
  task_ = SearchTask<SearchStatus>();
  coroutine_ = false;
  maxEvaluations_ = maxEvaluations;
  tolerance_ = feasibleTolerance;
  aim_ = feasibleTolerance - std::max(0.0, aimMargin);
  evaluations_ = 0;
  hasFeasible_ = hasBest_ = false;
  bestRank_ = 0;
  best_.clear();
  bestValues_ = Evaluation{};
  request_.clear();
}

void SearchStepper::Start(CoBody body, std::int64_t maxEvaluations, double feasibleTolerance, double aimMargin) {
  Reset(maxEvaluations, feasibleTolerance, aimMargin);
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

void SearchStepper::Start(Body body, std::int64_t maxEvaluations, double feasibleTolerance, double aimMargin) {
  Reset(maxEvaluations, feasibleTolerance, aimMargin);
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
#if defined(__x86_64__)
  // The new stack as RurevuvSwitchStack leaves a stack it switches away from: the control words
  // in force now, six registers (r13 the entry, r12 its argument) and the address to return to,
  // which lies 16-byte aligned above so that the entry is called on an aligned stack.
  auto* top = reinterpret_cast<std::uint64_t*>(static_cast<char*>(stack_.get()) + kBodyStackBytes);
  std::uint64_t* frame = top - 10;
#if RUREVUV_ASAN_FIBERS
  // The frames a body left on this stack when it was switched away from for good are still
  // marked in the sanitizer's shadow; the stack starts afresh, so its marks go too.
  __asan_unpoison_memory_region(stack_.get(), kBodyStackBytes);
#endif
  std::memset(frame, 0, 10 * sizeof(std::uint64_t));
  std::uint32_t mxcsr = 0;
  std::uint16_t control = 0;
  asm volatile("stmxcsr %0" : "=m"(mxcsr));
  asm volatile("fnstcw %0" : "=m"(control));
  std::memcpy(reinterpret_cast<char*>(frame), &mxcsr, sizeof mxcsr);
  std::memcpy(reinterpret_cast<char*>(frame) + 4, &control, sizeof control);
  frame[3] = reinterpret_cast<std::uint64_t>(&SearchStepper::BodyEntry);  // r13
  frame[4] = reinterpret_cast<std::uint64_t>(this);                       // r12
  frame[7] = reinterpret_cast<std::uint64_t>(&RurevuvStackStart);
  bodyStack_ = frame;
#else
  ::getcontext(&bodyContext_);
  bodyContext_.uc_stack.ss_sp = stack_.get();
  bodyContext_.uc_stack.ss_size = kBodyStackBytes;
  bodyContext_.uc_link = &callerContext_;
  // makecontext passes int arguments: the stepper's address goes in two halves.
  const auto address = reinterpret_cast<std::uintptr_t>(this);
  ::makecontext(&bodyContext_, reinterpret_cast<void (*)()>(&SearchStepper::BodyEntry), 2,
                static_cast<unsigned>(static_cast<std::uint64_t>(address) >> 32),
                static_cast<unsigned>(address & 0xffffffffu));
#endif
  SwitchToBody();
  running_ = requestPending_;
}

#if defined(__x86_64__)
void SearchStepper::BodyEntry(void* stepper) {
  auto* self = static_cast<SearchStepper*>(stepper);
  self->RunBody();
  // The body has ended: back to the caller for good (this stack is started afresh by Start).
  void* ended = nullptr;
  RurevuvSwitchStack(&ended, self->callerStack_);
}
#else
void SearchStepper::BodyEntry(unsigned high, unsigned low) {
  const std::uintptr_t address = static_cast<std::uintptr_t>((static_cast<std::uint64_t>(high) << 32) | low);
  reinterpret_cast<SearchStepper*>(address)->RunBody();
}
#endif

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
  // Returning resumes the caller.
}

void SearchStepper::SwitchToBody() {
#if RUREVUV_ASAN_FIBERS
  __sanitizer_start_switch_fiber(&callerFakeStack_, stack_.get(), kBodyStackBytes);
#endif
#if defined(__x86_64__)
  RurevuvSwitchStack(&callerStack_, bodyStack_);
#else
  ::swapcontext(&callerContext_, &bodyContext_);
#endif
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
#if defined(__x86_64__)
  RurevuvSwitchStack(&bodyStack_, callerStack_);
#else
  ::swapcontext(&bodyContext_, &callerContext_);
#endif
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
  // Inside the aim, feasible, or neither: a design of a higher rank is kept before any of a lower
  // one; among feasible designs of one rank the cheaper, among infeasible ones the less violated.
  const int rank = FeasibilityRank(largest, aim_, tolerance_);
  bool better = false;
  if (!hasBest_ || rank > bestRank_) {
    better = true;
  } else if (rank == bestRank_) {
    better = rank > 0 ? values.Objective < bestValues_.Objective : largest < bestLargest_;
  }
  if (!better) return;
  hasBest_ = true;
  bestLargest_ = largest;
  bestRank_ = rank;
  hasFeasible_ = rank > 0;
  best_ = x;
  bestValues_ = values;
}

}  // namespace optimizer
