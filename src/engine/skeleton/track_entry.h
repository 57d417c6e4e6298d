#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/pose.h"

namespace engine {

/// One playing of an animation on a track. Set its mix and time, and subscribe to it, after the call that made it.
class TrackEntry {
 public:
  /// A queued entry has come up.
  Event<> OnStart;
  /// Another entry has taken the track.
  Event<> OnInterrupt;
  /// The entry no longer shapes the pose: it has faded out, or its track was cleared.
  Event<> OnEnd;
  /// The animation has played to its end; on every loop, and never once it is interrupted.
  Event<> OnComplete;

  /// A blank entry that belongs to no track, to answer with when nothing can be played. Its events never fire.
  static Shared<TrackEntry> Detached();
  TrackEntry(int track, Shared<const Animation> animation, bool isLooping, float mixDuration);

  int GetTrack() const { return _track; }
  const Shared<const Animation>& GetAnimation() const { return _animation; }
  const std::string& GetName() const { return _animation->GetName(); }
  float GetDuration() const { return _animation->GetDuration(); }
  bool IsLooping() const { return _isLooping; }
  /// Whether it has played to its end at least once.
  bool IsComplete() const { return _isComplete; }

  /// Seconds played, over all loops.
  float GetTrackTime() const { return static_cast<float>(_time); }
  /// Jumps there, without the events on the way.
  void SetTrackTime(float seconds);
  /// Goes on from the same time in another form of the same movement, such as one made for what the figure holds now,
  /// blending over that many seconds from the form that was seen. Its listeners stay, and hear the new form's events.
  void ReplaceAnimation(Shared<const Animation> animation, float mixSeconds);
  /// Seconds over which it blends in from what played before.
  float GetMixDuration() const { return _mixDuration; }
  void SetMixDuration(float seconds) { _mixDuration = seconds; }

 private:
  friend class AnimationTracks;

  bool IsMixing() const { return _mixTime < _mixDuration; }
  float GetAnimationTime() const;
  /// The track time at which the pass now playing ends.
  double GetPassEnd() const;
  void Apply(Pose& pose);
  void BlendFromFadingPose(Pose& pose);
  void Unsubscribe();

  int _track;
  Shared<const Animation> _animation;
  bool _isLooping;
  double _time = 0;
  float _mixDuration;
  float _mixTime = 0;
  float _delay = 0;
  bool _hasStepped = false;
  bool _isComplete = false;
  bool _isInterrupted = false;
  bool _hasBeenPosed = false;

  Shared<TrackEntry> _fading;
  Pose _fadingPose;
  std::vector<float> _turnsToFading;
};

}  // namespace engine
