/*
 * Plays clips by evaluating their curves onto scene objects and running the events that the time
 * has passed. Start and Advance pose first and run events second, so an event's calls find the
 * objects already in place. Either step may reach code that starts or stops this same playback, so
 * both report whether the clip is still the one they began with.
 */
#include "engine/tween/animation_clip.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

void Apply(SceneObject& object, ClipProperty property, float value) {
  switch (property) {
    case ClipProperty::X: return object.SetLocalX(value);
    case ClipProperty::Y: return object.SetLocalY(value);
    // Scale is set as a pair, so the other axis is read back and kept.
    case ClipProperty::ScaleX: return object.SetLocalScale({value, object.GetLocalScale().y});
    case ClipProperty::ScaleY: return object.SetLocalScale({object.GetLocalScale().x, value});
    case ClipProperty::Rotation: return object.SetLocalRotation(value);
    case ClipProperty::Alpha:
      if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>()) return group->SetAlpha(value);
      if (const Ref<Graphic> graphic = object.GetComponent<Graphic>()) graphic->SetAlpha(value);
      return;
    case ClipProperty::Active: return object.SetActive(value >= 0.5f);
  }
}

}  // namespace

float AnimationClip::GetLength() const {
  if (length > 0) return length;
  float last = 0;
  for (const ClipCurve& curve : curves) {
    // Takes the last key as the latest, which needs keys sorted by time.
    if (!curve.curve.keys.empty()) last = std::max(last, curve.curve.keys.back().time);
  }
  for (const ClipEvent& event : events) last = std::max(last, event.time);
  return last;
}

void ClipPlayback::Start(const AnimationClip& clip, SceneObject& owner) {
  _clip = &clip;
  _owner = &owner;
  _time = 0;
  // Tells a restart of the same clip from undisturbed play, where the clip pointer alone would
  // look the same.
  ++_generation;
  if (Pose(0) && RunEvents(0, 0, true) && clip.GetLength() <= 0 && !clip.loop) _clip = nullptr;
}

bool ClipPlayback::Advance(float seconds) {
  if (!_owner) Stop();
  if (!_clip) return false;
  const float length = _clip->GetLength();
  const float from = _time;
  _time += seconds;
  // A looping clip without length comes here too, because subtracting zero below would never
  // finish.
  if (!_clip->loop || length <= 0) {
    const bool ended = _time >= length;
    _time = std::min(_time, length);
    // After an interruption the fields belong to the new state, so nothing more is written to
    // them.
    if (!Pose(_time) || !RunEvents(from, _time, false)) return IsPlaying();
    if (ended) _clip = nullptr;
    return !ended;
  }
  // A long frame may pass the end more than once; each pass runs the events of a whole loop.
  float start = from;
  bool includeStart = false;
  // With length 1, time 0.9 and a step of 1.3, this runs the events in (0.9, 1], then those in [0,
  // 1], and leaves those in [0, 0.2] for after the loop.
  while (_time >= length) {
    _time -= length;
    if (!Pose(length) || !RunEvents(start, length, includeStart)) return IsPlaying();
    start = 0;
    includeStart = true;
  }
  if (Pose(_time)) RunEvents(start, _time, includeStart);
  return IsPlaying();
}

bool ClipPlayback::Pose(float time) {
  const AnimationClip* clip = _clip;
  const int generation = _generation;
  for (const ClipCurve& curve : clip->curves) {
    const Ref<SceneObject> target = curve.target ? curve.target : _owner;
    if (target && !curve.curve.keys.empty()) Apply(*target, curve.property, curve.curve.Evaluate(time));
    // Switching an object off may stop its player.
    if (generation != _generation || _clip != clip) return false;
  }
  return true;
}

bool ClipPlayback::RunEvents(float from, float to, bool includeFrom) {
  const AnimationClip* clip = _clip;
  const int generation = _generation;
  // Events run in list order, not sorted by time, even when one step passes several.
  for (const ClipEvent& event : clip->events) {
    const bool reached = includeFrom ? event.time >= from : event.time > from;
    if (!reached || event.time > to) continue;
    event.calls();
    if (generation != _generation || _clip != clip) return false;
  }
  return true;
}

}  // namespace engine
