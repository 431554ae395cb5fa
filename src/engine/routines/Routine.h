#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

namespace detail {

template <class T>
struct Outcome {
  void return_value(T result) { value.emplace(std::move(result)); }
  T Take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct Outcome<void> {
  void return_void() {}
  void Take() {}
};

struct Fiber;

}  // namespace detail

/// A coroutine that runs across frames. It does nothing until a component starts it or another task
/// awaits it. Pass it arguments by value, and never make one of a lambda with captures: both dangle.
template <class T>
class [[nodiscard]] Task {
public:
  struct promise_type : detail::Outcome<T> {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Task() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    frame.promise().caller = caller;
    return frame;
  }
  T await_resume() {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    return frame.promise().Take();
  }

private:
  friend struct detail::Fiber;
  explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

using Routine = Task<void>;

/// Something for a routine to `co_await`; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

  Kind kind = Kind::GameTime;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<> routine);
  void await_resume() const {}
};

/// A timed wait always lasts into a later frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds, {}}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds, {}}; }
inline Wait NextFrame() { return RealSeconds(0); }
/// Goes on after this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }
/// Checks at once, then once a frame. This lambda may capture the routine's locals.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// Refers to a started routine; tests false once that has ended. Dropping it stops nothing.
class RoutineHandle {
public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::Fiber> fiber) : fiber(std::move(fiber)) {}

  explicit operator bool() const;
  /// Harmless on an ended routine. One that stops itself runs on to its next wait.
  void Stop() const;

private:
  std::weak_ptr<detail::Fiber> fiber;
};

}  // namespace engine
