#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

class RectTransform;

/// Stands in for a tween's duration: units, or degrees, per second.
struct Speed {
  explicit Speed(float value) : perSecond(value) {}
  float perSecond;
};

/// Seconds or a `Speed`.
struct TweenTime {
  TweenTime(float seconds) : value(seconds) {}
  TweenTime(Speed speed) : value(speed.perSecond), isSpeed(true) {}
  float value;
  bool isSpeed = false;
};

/// The object that a tween belongs to: given as itself or by any of its components, as a reference, pointer or `Ref`.
struct TweenTarget {
  TweenTarget(SceneObject& target) : object(target) {}
  TweenTarget(const Component& component) : object(component.GetObject()) {}
  template <class T>
  TweenTarget(T* target) : TweenTarget(Ref<T>(target)) {}
  template <class T>
  TweenTarget(const Ref<T>& target) : TweenTarget(*target) {}
  SceneObject& object;
};

ENGINE_ENUM(LoopType, None, Loop, PingPong);

/// Whether a cancelled tween runs its completion callbacks. Either way it stays where it is.
enum class Completion { Skip, Run };

/// A handle to a timed change. It is a plain id, so keep and copy it freely: once the tween is over, or while the
/// handle is empty, everything done through it is harmless. A tween dies with its object.
///
///     _tilt.Cancel();
///     _tilt = Tween::RotateLocal(_spout, 35, 0.15f).With(Ease::OutBack).OnComplete(this, &Can::StartPouring);
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(int id) : _id(id) {}

  // Unless it is given, the start value is read when the delay ends.
  static Tween Move(TweenTarget target, Vector2 to, TweenTime time);
  static Tween MoveX(TweenTarget target, float to, TweenTime time);
  static Tween MoveY(TweenTarget target, float to, TweenTime time);
  static Tween MoveLocal(TweenTarget target, Vector2 to, TweenTime time);
  static Tween MoveLocalX(TweenTarget target, float to, TweenTime time);
  static Tween MoveLocalY(TweenTarget target, float to, TweenTime time);

  /// A cubic Bezier curve.
  struct Path {
    Vector2 start;
    Vector2 startHandle;
    Vector2 endHandle;
    Vector2 end;
  };
  static Tween MoveAlong(TweenTarget target, const Path& path, TweenTime time);
  static Tween MoveLocalAlong(TweenTarget target, const Path& path, TweenTime time);

  static Tween MoveAnchored(Ref<RectTransform> rect, Vector2 to, TweenTime time);
  /// Changes the size delta.
  static Tween Resize(Ref<RectTransform> rect, Vector2 to, TweenTime time);

  static Tween Scale(TweenTarget target, Vector2 to, TweenTime time);
  static Tween Scale(TweenTarget target, float to, TweenTime time) { return Scale(target, Vector2(to, to), time); }
  static Tween ScaleX(TweenTarget target, float to, TweenTime time);
  static Tween ScaleY(TweenTarget target, float to, TweenTime time);

  /// These two go the short way round.
  static Tween Rotate(TweenTarget target, float degrees, TweenTime time);
  static Tween RotateLocal(TweenTarget target, float degrees, TweenTime time);
  /// Turns by the whole amount. With 360 and `Loop()` it spins for ever.
  static Tween RotateBy(TweenTarget target, float degrees, TweenTime time);

  /// These two swing out by the amount, in local space, and end where they began.
  static Tween Shake(TweenTarget target, Vector2 amount, float seconds);
  static Tween PunchRotation(TweenTarget target, float degrees, float seconds);

  /// For a `Ref` or pointer to any component that has `GetColor` and `SetColor`.
  template <class Target>
  static Tween Tint(const Target& target, Color to, TweenTime time);
  /// The same, or one with `GetAlpha` and `SetAlpha`.
  template <class Target>
  static Tween Fade(const Target& target, float to, TweenTime time);

  /// Changes nothing itself: `OnUpdate` gets the value.
  static Tween Value(TweenTarget target, float from, float to, TweenTime time);
  /// Only takes time, for the sake of its callbacks.
  static Tween Wait(TweenTarget target, float seconds);
  /// One that belongs to no object.
  static Tween Wait(float seconds);
  /// A delayed call on the component's own object.
  template <class C, class F>
  static Tween After(C* owner, float seconds, F handler) {
    return Wait(owner, seconds).OnComplete(owner, std::move(handler));
  }

  /// Cancels the tweens and delayed calls of this object, but not those of its children.
  static void CancelAll(TweenTarget target, Completion completion = Completion::Skip);
  static bool IsAnyRunning(TweenTarget target);

  Tween With(Ease ease) const;
  Tween Delay(float seconds) const;
  /// Plays that many times in all, each from the start.
  Tween Loop(int count = kForever) const;
  /// Goes there and back that many times.
  Tween PingPong(int roundTrips = kForever) const;
  /// Endless, unless it is `None`.
  Tween With(LoopType loopType) const;
  /// Completion then runs each time that a loop reaches an end.
  Tween CompleteEachLeg() const;

  // Each call adds a callback, as an owner and a handler or as a `Callback`.
  /// When the delay ends.
  Tween OnStart(Callback<> callback) const;
  /// After every step, with the value of a `Value` tween or else the eased progress.
  Tween OnUpdate(Callback<float> callback) const;
  Tween OnComplete(Callback<> callback) const;
  template <class O, class F>
  Tween OnStart(const O& owner, F handler) const {
    return OnStart({owner, std::move(handler)});
  }
  template <class O, class F>
  Tween OnUpdate(const O& owner, F handler) const {
    return OnUpdate({owner, std::move(handler)});
  }
  template <class O, class F>
  Tween OnComplete(const O& owner, F handler) const {
    return OnComplete({owner, std::move(handler)});
  }

  /// Positive and never reused; 0 for an empty handle.
  int GetId() const { return _id; }
  /// Also while it is delayed or paused.
  bool IsRunning() const;
  void Pause() const;
  void Resume() const;
  /// Empties the handle, and tells whether the tween was still running.
  bool Cancel(Completion completion = Completion::Skip);

  bool operator==(const Tween&) const = default;

 private:
  /// Tweens up to four numbers of a component for as long as it lives.
  static Tween Drive(Component& component, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 to,
                     TweenTime time);

  int _id = 0;
};

template <class Target>
Tween Tween::Tint(const Target& target, Color to, TweenTime time) {
  auto* component = &*target;
  const auto numbers = [](Color color) { return Vector4(color.r, color.g, color.b, color.a); };
  return Drive(
      *component, [=] { return numbers(component->GetColor()); },
      [=](Vector4 value) { component->SetColor({value.x, value.y, value.z, value.w}); }, numbers(to), time);
}

template <class Target>
Tween Tween::Fade(const Target& target, float to, TweenTime time) {
  auto* component = &*target;
  if constexpr (requires { component->SetAlpha(component->GetAlpha()); }) {
    return Drive(
        *component, [=] { return Vector4(component->GetAlpha(), 0, 0, 0); },
        [=](Vector4 value) { component->SetAlpha(value.x); }, {to, 0, 0, 0}, time);
  } else {
    return Drive(
        *component, [=] { return Vector4(component->GetColor().a, 0, 0, 0); },
        [=](Vector4 value) { component->SetColor(component->GetColor().WithAlpha(value.x)); }, {to, 0, 0, 0}, time);
  }
}

}  // namespace engine
