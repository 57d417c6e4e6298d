/*
 * Passes what is done to a handle on to the running tween with its id. The id is looked up anew
 * for each call and no pointer is kept, so an empty handle, or one whose tween is over, finds null
 * and changes nothing. The setters write straight into the tween, which reads its settings as it
 * steps, and return a copy of the handle for chaining.
 */
#include "engine/tween/tween.h"

#include "engine/tween/running_tween.h"

// The handle. What the tweens change is in tween_motions.cpp.
namespace engine {

using detail::RunningTween;

void Tween::CancelAll(TweenTarget target, Completion completion) {
  // The list holds copies of the handles, so a completion may start or cancel tweens during the
  // walk.
  for (Tween tween : RunningTween::ListOf(target.object)) tween.Cancel(completion);
}

bool Tween::IsAnyRunning(TweenTarget target) { return !RunningTween::ListOf(target.object).empty(); }

Tween Tween::With(Ease ease) const {
  if (RunningTween* tween = RunningTween::Find(_id)) tween->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  // Read only until the tween has begun, so a later change has no effect.
  if (RunningTween* tween = RunningTween::Find(_id)) tween->delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::Loop(int count) const {
  if (RunningTween* tween = RunningTween::Find(_id)) {
    tween->legCount = count;
    tween->turnsBack = false;
  }
  return *this;
}

Tween Tween::PingPong(int roundTrips) const {
  if (RunningTween* tween = RunningTween::Find(_id)) {
    // A round trip is two legs: 3 gives 6, and `kForever` gives -2, which is still negative and so
    // endless.
    tween->legCount = 2 * roundTrips;
    tween->turnsBack = true;
  }
  return *this;
}

Tween Tween::With(LoopType loopType) const {
  if (loopType == LoopType::PingPong) return PingPong();
  return Loop(loopType == LoopType::Loop ? kForever : 1);
}

Tween Tween::CompleteEachLeg() const {
  if (RunningTween* tween = RunningTween::Find(_id)) tween->completesEachLeg = true;
  return *this;
}

Tween Tween::OnStart(Callback<> callback) const {
  if (RunningTween* tween = RunningTween::Find(_id)) tween->onStart.push_back(std::move(callback));
  return *this;
}

Tween Tween::OnUpdate(Callback<float> callback) const {
  if (RunningTween* tween = RunningTween::Find(_id)) tween->onUpdate.push_back(std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (RunningTween* tween = RunningTween::Find(_id)) tween->onComplete.push_back(std::move(callback));
  return *this;
}

bool Tween::IsRunning() const { return RunningTween::Find(_id) != nullptr; }

void Tween::Pause() const {
  if (RunningTween* tween = RunningTween::Find(_id)) tween->isPaused = true;
}

void Tween::Resume() const {
  if (RunningTween* tween = RunningTween::Find(_id)) tween->isPaused = false;
}

bool Tween::Cancel(Completion completion) {
  // Emptied first, because a completion may put the next tween into this very handle.
  RunningTween* tween = RunningTween::Find(std::exchange(_id, 0));
  // `End` marks the tween as over before completions run, so a callback that looks it up finds
  // nothing.
  if (tween) tween->End(completion);
  return tween != nullptr;
}

}  // namespace engine
