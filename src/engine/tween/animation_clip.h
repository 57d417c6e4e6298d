#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "engine/core/record.h"
#include "engine/scene/call_list.h"

namespace engine {

class SceneObject;

/// What a curve of a clip drives. `Alpha` is a canvas group's when the object has one, else its graphic's; an object
/// is active from 0.5 up.
ENGINE_ENUM(ClipProperty, X, Y, ScaleX, ScaleY, Rotation, Alpha, Active);

/// One property of one object over a clip's time. Without a target it is the player's own object.
struct ClipCurve {
  Ref<SceneObject> target;
  ClipProperty property = ClipProperty::X;
  Curve curve;
  ENGINE_RECORD(ClipCurve, target, property, curve);
};

/// Calls that run when a clip's time reaches a moment. They reach registered methods only.
struct ClipEvent {
  float time = 0;
  CallList calls;
  ENGINE_RECORD(ClipEvent, time, calls);
};

/// A named piece of animation of an object and its children, and the calls that it makes on its way:
///
///     { "name": "Switch", "curves": [{ "target": "Page", "property": "Alpha", "curve": [[0, 1], [0.2, 0], [0.4, 1]]
///     }],
///       "events": [{ "time": 0.2, "calls": [{ "target": "/Hub", "call": "HubCanvas.InvokeSwitchTabAction" }] }] }
struct AnimationClip {
  std::string name;
  /// Its last key or event unless given.
  float length = 0;
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;
  ENGINE_RECORD(AnimationClip, name, length, loop, curves, events);

  float GetLength() const;
};

/// Plays one clip at a time: poses what it drives and runs its events as its time passes them. The clip belongs to
/// whoever owns the playback, and must stay in place while it plays.
class ClipPlayback {
 public:
  /// Poses the first moment at once, and runs the events that lie there.
  void Start(const AnimationClip& clip, SceneObject& owner);
  /// False once a clip that does not loop has ended; its last pose stays.
  bool Advance(float seconds);
  void Stop() { _clip = nullptr; }

  bool IsPlaying() const { return _clip != nullptr; }
  /// Null when nothing plays.
  const AnimationClip* GetClip() const { return _clip; }
  float GetTime() const { return _time; }

 private:
  /// Each returns false when what it did started another clip or stopped this one.
  bool Pose(float time);
  /// Those in (from, to], or [from, to] when asked.
  bool RunEvents(float from, float to, bool includeFrom);

  const AnimationClip* _clip = nullptr;
  Ref<SceneObject> _owner;
  float _time = 0;
  int _generation = 0;
};

}  // namespace engine
