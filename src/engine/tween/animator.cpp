/*
 * Runs a small state machine in which each state is a clip. Each frame it first looks for a
 * transition opened by a trigger, and only without one does it advance the clip and look for a
 * transition at its end. _current points into _states, so that list must not change while a state
 * is current.
 */
#include "engine/tween/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

REGISTER_COMPONENT(Animator, Component, _states, _transitions, SetTrigger, ResetTrigger, Play);

void Animator::SetTrigger(const std::string& trigger) { _triggers.Add(trigger); }

void Animator::ResetTrigger(const std::string& trigger) { _triggers.Remove(trigger); }

void Animator::Play(const std::string& state) {
  const AnimationClip* found = FindState(state);
  if (!found) return Log::Error("{}: Animator has no state [{}]", GetObject().GetPath(), state);
  Enter(*found);
}

const std::string& Animator::GetCurrentState() const {
  static const std::string kNone;
  return _current ? _current->name : kNone;
}

void Animator::OnActivate() {
  // Cleared before entering, so that triggers set by the first state's opening events survive.
  _triggers.clear();
  _current = nullptr;
  if (!_states.empty()) Enter(_states.front());
}

void Animator::OnDeactivate() { _playback.Stop(); }

void Animator::OnFrame() {
  if (!_current) return;
  if (const AnimatorTransition* transition = FindTransition(false)) {
    // Removed before Play, whose opening events may set the same trigger again.
    _triggers.Remove(transition->trigger);
    return Play(transition->to);
  }
  // An event may enter a state without length, which has ended by the time Advance returns false.
  // Comparing with the old state leaves its end to the next frame.
  const AnimationClip* playing = _current;
  if (_playback.Advance(Time::GetDelta())) return;
  // The clip's own events may have moved it on already.
  if (_current != playing || _playback.IsPlaying()) return;
  if (const AnimatorTransition* transition = FindTransition(true)) Play(transition->to);
}

void Animator::Enter(const AnimationClip& state) {
  // Set before Start, because events at time 0 may already move on to another state.
  _current = &state;
  _playback.Start(state, GetObject());
}

const AnimatorTransition* Animator::FindTransition(bool clipEnded) const {
  // The first match in list order wins.
  for (const AnimatorTransition& transition : _transitions) {
    if (!transition.from.empty() && transition.from != _current->name) continue;
    const bool opens = clipEnded ? transition.trigger.empty() && !transition.from.empty()
                                 : !transition.trigger.empty() && _triggers.Contains(transition.trigger);
    if (opens) return &transition;
  }
  return nullptr;
}

const AnimationClip* Animator::FindState(std::string_view name) const {
  for (const AnimationClip& state : _states) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

}  // namespace engine
