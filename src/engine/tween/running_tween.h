#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::detail {

/// What a tween changes. Both functions are called only while the tween's subject lives.
struct Motion {
  struct Span {
    Vector4 from;
    Vector4 to;
    /// What a speed has to cover, where that is not the straight way.
    std::optional<float> length = std::nullopt;
  };

  std::function<Span()> begin;
  /// Empty for a tween that only reports its value.
  std::function<void(Vector4)> write;
};

/// The state behind a `Tween` handle.
class RunningTween {
 public:
  /// `subject` is the object, one of its components or the run: the tween ends with it.
  static Tween Start(Ref<SceneObject> object, Owner subject, TweenTime time, Motion motion);
  /// Null once it is over. The pointer is good until the frame's tweens have all been stepped.
  static RunningTween* Find(int id);
  static std::vector<Tween> ListOf(SceneObject& object);
  static void StepAll();

  RunningTween(int id, Ref<SceneObject> object, Owner subject, TweenTime time, Motion motion);

  void End(Completion completion);

  Ease ease = Ease::Linear;
  float delay = 0;
  /// One way from end to end is a leg. Negative for no end.
  int legCount = 1;
  bool turnsBack = false;
  bool completesEachLeg = false;
  bool isPaused = false;
  std::vector<Callback<>> onStart;
  std::vector<Callback<float>> onUpdate;
  std::vector<Callback<>> onComplete;

 private:
  bool IsOver() const { return _isEnded || !_subject; }
  bool IsLastLeg() const { return legCount >= 0 && _leg + 1 >= legCount; }
  bool HasReachedLegEnd() const;
  void Step(double seconds);
  bool TryBegin();
  void BeginNextLeg();
  void Apply(float legTime);

  int _id;
  Ref<SceneObject> _object;
  Owner _subject;
  TweenTime _time;
  Motion _motion;

  Motion::Span _span;
  double _duration = 0;
  /// Since the creation while it is delayed, and since the leg's start afterwards.
  double _elapsed = 0;
  int64_t _leg = 0;
  bool _hasBegun = false;
  bool _isEnded = false;
};

}  // namespace engine::detail
