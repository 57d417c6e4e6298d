#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

namespace detail {

struct RoutineRun;

/// What a suspended routine is waiting for.
struct Wait {
  enum class Kind { Frame, GameTime, RealTime, EndOfFrame, Condition };

  Kind kind = Kind::Frame;
  float seconds = 0;
};

void Suspend(RoutineRun& run, std::coroutine_handle<> at, Wait wait, std::function<bool()> condition = {});

}  // namespace detail

/// A procedure that spans frames. It does nothing until it is started or awaited by another routine.
/// Write it as a function that takes its arguments by value, never as a lambda that captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::RoutineRun* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool await_ready() const { return !_handle; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend struct detail::RoutineRun;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

namespace detail {

struct WaitAwaiter : std::suspend_always {
  explicit WaitAwaiter(Wait what) : wait(what) {}
  void await_suspend(Routine::Handle at) const { Suspend(*at.promise().run, at, wait); }

  Wait wait;
};

}  // namespace detail

inline detail::WaitAwaiter NextFrame() { return detail::WaitAwaiter({}); }
/// Waits in game time. Zero or less still takes a frame.
inline detail::WaitAwaiter Seconds(float seconds) {
  return detail::WaitAwaiter({detail::Wait::Kind::GameTime, seconds});
}
/// Waits regardless of the time scale.
inline detail::WaitAwaiter RealSeconds(float seconds) {
  return detail::WaitAwaiter({detail::Wait::Kind::RealTime, seconds});
}
/// Waits until this frame has been drawn.
inline detail::WaitAwaiter EndOfFrame() { return detail::WaitAwaiter({detail::Wait::Kind::EndOfFrame}); }

/// Waits until the condition holds, testing it at once and then on every frame: `co_await Until([&] { ... })`.
template <class Condition>
class Until {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "Capture by reference: the routine's locals outlive the wait, and GCC 12 frees copies twice.");

 public:
  explicit Until(Condition condition) : _condition(condition) {}

  bool await_ready() { return static_cast<bool>(_condition()); }
  void await_suspend(Routine::Handle at) {
    detail::Suspend(*at.promise().run, at, {detail::Wait::Kind::Condition}, [this] { return await_ready(); });
  }
  void await_resume() const {}

 private:
  Condition _condition;
};

/// Names a started routine. Harmless to use once that has ended; `co_await` it to wait for the end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(ObjectId run) : _run(run) {}

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  /// Ends the routine and frees its locals. From inside the routine itself, it ends at its next wait.
  void Stop() const;

  auto operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
  }

 private:
  ObjectId _run = ObjectId::None;
};

/// Runs routines. Components go through their own `StartRoutine`.
namespace Routines {

/// Runs the first step at once. The routine ends with its owner.
RoutineHandle Start(Owner owner, Routine routine, std::string_view name = {});
void Stop(Owner owner, std::string_view name);
void StopAll(Owner owner);

void Step();
void StepEndOfFrame();
void StopEverything();

}  // namespace Routines

}  // namespace engine
