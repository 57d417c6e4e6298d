/*
 * Runs coroutines across frames, with one run object for each started routine and all that it
 * awaits. The run remembers the innermost suspended coroutine and its wait; Start takes the first
 * step at once, then Step and StepEndOfFrame resume whatever is due. Stopping frees the coroutine
 * frames, or only sets a flag while the run is executing, and the run object stays listed until
 * Step or StopEverything removes it.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

using detail::RoutineRun;
using detail::Wait;

/// One started routine, with the routines that it awaits.
struct detail::RoutineRun : Object {
  /// A wait such as 0.1f is a hair longer than its six frames.
  static constexpr double kTimeSlack = 1e-5;

  // The initializer of resumeAt reads root, so root must stay declared before it. The handle must
  // not be null, which Start checks.
  RoutineRun(Owner runOwner, Routine routine, std::string_view runName)
      : owner(runOwner), name(runName), root(std::move(routine)), resumeAt(root._handle) {
    root._handle.promise().run = this;
  }

  bool IsDue(bool atEndOfFrame) const {
    if (wait.kind == Wait::Kind::EndOfFrame) return atEndOfFrame;
    // A wait is not tested again in the frame that began it, so even Seconds(0) takes a frame.
    if (atEndOfFrame || Time::GetFrame() == waitFrame) return false;
    switch (wait.kind) {
      case Wait::Kind::GameTime: return Time::GetTime() + kTimeSlack >= deadline;
      case Wait::Kind::RealTime: return Time::GetRealTime() + kTimeSlack >= deadline;
      case Wait::Kind::Condition: return condition();
      default: return true;
    }
  }

  template <class Gate>
  void ResumeIf(Gate isDue) {
    // Set before the gate is asked, since a condition may stop this very run, and its frame must
    // not be freed while code in it is executing.
    isExecuting = true;
    // Stays true when the gate or the routine throws, so a failed run is stopped like a finished
    // one.
    bool isFinished = true;
    Guarded(owner, [&] {
      if (isDue() && !isStopped) resumeAt.resume();
      // Rethrows what the root routine left in its promise, so that the error surfaces inside the
      // guard.
      if (root._handle.done()) return root.await_resume();
      isFinished = false;
    });
    isExecuting = false;
    if (isFinished || isStopped) Stop();
  }

  // Destroying the root frame also destroys the awaited routines, as each lives in the frame of
  // its caller. A second call finds root empty and does nothing.
  void Stop() {
    isStopped = true;
    if (isExecuting) return;
    // Moved out first, since the destructors of its locals may stop it again.
    const Routine ending = std::move(root);
  }

  Owner owner;
  std::string name;
  Routine root;
  std::coroutine_handle<> resumeAt;
  Wait wait;
  int waitFrame = 0;
  double deadline = 0;
  std::function<bool()> condition;
  bool isExecuting = false;
  bool isStopped = false;
};

namespace {

/// In the order of starting. Only `Step` removes from it, so it can be walked by index while game code runs.
std::vector<std::unique_ptr<RoutineRun>> runs;

void ResumeDue(bool atEndOfFrame) {
  // The count is fixed first: routines started during the walk have just taken their first step
  // and wait for a later pass. They may make the vector grow, but the runs are held by pointer, so
  // the reference stays valid.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    if (!run.owner) run.Stop();
    if (!run.isStopped) run.ResumeIf([&] { return run.IsDue(atEndOfFrame); });
  }
}

template <class Predicate>
void StopWhere(Predicate matches) {
  for (size_t i = 0; i < runs.size(); ++i) {
    if (matches(*runs[i])) runs[i]->Stop();
  }
}

}  // namespace

void detail::Suspend(RoutineRun& run, std::coroutine_handle<> at, Wait wait, std::function<bool()> condition) {
  run.resumeAt = at;
  run.wait = wait;
  run.waitFrame = Time::GetFrame();
  run.deadline = (wait.kind == Wait::Kind::RealTime ? Time::GetRealTime() : Time::GetTime()) + wait.seconds;
  run.condition = std::move(condition);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) noexcept {
  const promise_type& promise = finished.promise();
  // A finished routine passes control straight to its caller, within the same frame. With no
  // caller, or once stopped, control returns to ResumeIf instead.
  return promise.caller && !promise.run->isStopped ? promise.caller : std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old frame moves into `other` and is destroyed along with it.
  std::swap(_handle, other._handle);
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  // The awaited routine joins its caller's run, so its waits are recorded there and resume it
  // directly.
  _handle.promise().run = caller.promise().run;
  _handle.promise().caller = caller;
  if (caller.promise().run->isStopped) return std::noop_coroutine();
  return _handle;
}

void Routine::await_resume() const {
  if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

bool RoutineHandle::IsRunning() const {
  const auto* run = static_cast<RoutineRun*>(detail::FindObject(_run));
  return run && !run->isStopped && run->owner;
}

void RoutineHandle::Stop() const {
  if (auto* run = static_cast<RoutineRun*>(detail::FindObject(_run))) run->Stop();
}

RoutineHandle Routines::Start(Owner owner, Routine routine, std::string_view name) {
  // An empty routine has nothing to run, and a dead owner would end it at once; both give a handle
  // that is not running.
  if (!owner || routine.await_ready()) return {};
  RoutineRun& run = *runs.emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine), name));
  run.ResumeIf([] { return true; });
  return RoutineHandle(run.GetId());
}

void Routines::Stop(Owner owner, std::string_view name) {
  StopWhere([&](const RoutineRun& run) { return run.owner == owner && run.name == name; });
}

void Routines::StopAll(Owner owner) {
  StopWhere([&](const RoutineRun& run) { return run.owner == owner; });
}

void Routines::Step() {
  ResumeDue(false);
  std::erase_if(runs, [](const auto& run) { return run->isStopped; });
}

void Routines::StepEndOfFrame() { ResumeDue(true); }

void Routines::StopEverything() {
  // Stopped before the list is cleared, so destructors of routine locals run while the list is
  // still intact.
  StopWhere([](const RoutineRun&) { return true; });
  runs.clear();
}

}  // namespace engine
