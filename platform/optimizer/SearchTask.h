#pragma once
// Searches written as coroutines: a search asks for the values of a design with
// `co_await request.Ask(x)` and is resumed with them when the caller answers. The searches over
// allowed values run this way on the caller's own thread, without a thread of their own: handing
// a design over and its values back costs no more than a call.
//
// SearchTask<T> is a lazy coroutine that a search awaits to run a part of itself (a descent, a
// repair); the part runs until it asks for a design, and the answer resumes it there. Destroying
// the outermost task destroys every part under way.
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

namespace optimizer {

struct Evaluation;

template <class T>
class SearchTask;

namespace detail {

// What a task's promise shares whatever it returns: the coroutine that awaits it and an error
// thrown out of its body.
struct TaskPromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr error;

  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> done) noexcept {
      const std::coroutine_handle<> next = done.promise().continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
  T value{};
  SearchTask<T> get_return_object() noexcept;
  void return_value(T v) noexcept(noexcept(T(std::move(v)))) { value = std::move(v); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
  SearchTask<void> get_return_object() noexcept;
  void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] SearchTask {
 public:
  using promise_type = detail::TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  SearchTask() = default;
  explicit SearchTask(Handle h) noexcept : h_(h) {}
  SearchTask(SearchTask&& other) noexcept : h_(std::exchange(other.h_, {})) {}
  SearchTask& operator=(SearchTask&& other) noexcept {
    if (this != &other) {
      Reset();
      h_ = std::exchange(other.h_, {});
    }
    return *this;
  }
  SearchTask(const SearchTask&) = delete;
  SearchTask& operator=(const SearchTask&) = delete;
  ~SearchTask() { Reset(); }

  // Awaiting a task runs it; the awaiter goes on with its result when it has ended.
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    h_.promise().continuation = caller;
    return h_;
  }
  T await_resume() {
    if (h_.promise().error) std::rethrow_exception(h_.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(h_.promise().value);
  }

  // For the outermost task: started (or resumed) by its owner, not awaited.
  Handle Get() const noexcept { return h_; }
  bool Done() const noexcept { return !h_ || h_.done(); }

 private:
  void Reset() noexcept {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace detail {
template <class T>
SearchTask<T> TaskPromise<T>::get_return_object() noexcept {
  return SearchTask<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline SearchTask<void> TaskPromise<void>::get_return_object() noexcept {
  return SearchTask<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

// Where a coroutine search and its caller meet: the design asked for, the search suspended on
// it, and the values handed back.
class SearchRequests {
 public:
  struct Awaiter {
    SearchRequests& requests;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) noexcept { requests.waiting_ = waiting; }
    const Evaluation& await_resume() const noexcept { return *requests.answer_; }
  };
  // Hands x over; the search resumes with the values of x.
  Awaiter Ask(const std::vector<double>& x) {
    design_ = x;
    return Awaiter{*this};
  }

  // The caller's side.
  bool Pending() const noexcept { return static_cast<bool>(waiting_); }
  const std::vector<double>& Design() const noexcept { return design_; }
  // The values handed back, while the search runs on them.
  const Evaluation& Answer() const noexcept { return *answer_; }
  void Resume(const Evaluation& values) {
    answer_ = &values;
    std::exchange(waiting_, {}).resume();
  }

 private:
  std::vector<double> design_;
  const Evaluation* answer_ = nullptr;
  std::coroutine_handle<> waiting_;
};

}  // namespace optimizer
