/*
 * Builds the motions that the tween factories hand to `RunningTween::Start`. A motion's `begin`
 * runs once, when the delay ends, and gives the span from start to target; its `write`, if there
 * is one, puts the eased value back at each step. Values of every kind travel as a `Vector4`, with
 * the numbers they don't need at 0. The lambdas hold their object by reference or their component
 * by pointer or `Ref`, which works because that object or component is also the tween's subject,
 * and a tween whose subject is gone is no longer stepped.
 */
#include "engine/tween/running_tween.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

using detail::Motion;
using detail::RunningTween;

/// Two numbers of an object's pose.
struct Pair {
  // Member pointers let the same helpers serve position, local position and scale.
  Vector2 (Transform::*get)() const;
  void (Transform::*set)(Vector2);
};
constexpr Pair kPosition{&Transform::GetPosition, &Transform::SetPosition};
constexpr Pair kLocalPosition{&Transform::GetLocalPosition, &Transform::SetLocalPosition};
constexpr Pair kScale{&Transform::GetLocalScale, &Transform::SetLocalScale};

// All three angles are read and written together, but the tweens here change only z.
struct Angles {
  Vector3 (Transform::*get)() const;
  void (Transform::*set)(Vector3);
};
constexpr Angles kRotation{&Transform::GetRotation3D, &Transform::SetRotation3D};
constexpr Angles kLocalRotation{&Transform::GetLocalRotation3D, &Transform::SetLocalRotation3D};

constexpr int kX = 0;
constexpr int kY = 1;

// The spare zeros are alike at both ends, so they add nothing to the distance that a `Speed` has
// to cover: from (0, 0) to (3, 4) is 5 units, which takes half a second at 10 per second.
Vector4 Widen(float value) { return {value, 0, 0, 0}; }
Vector4 Widen(Vector2 value) { return {value, 0, 0}; }

template <class T>
Motion::Span Between(T from, T to) {
  return {Widen(from), Widen(to)};
}

// The object is both what `CancelAll` searches by and the subject that the tween ends with.
Tween Start(SceneObject& object, TweenTime time, Motion motion) {
  return RunningTween::Start(object, object, time, std::move(motion));
}

Tween ChangePair(SceneObject& object, Pair pair, Vector2 to, TweenTime time) {
  return Start(object, time,
               {[=, &object] { return Between((object.*pair.get)(), to); },
                [=, &object](Vector4 value) { (object.*pair.set)(Vector2(value)); }});
}

/// Leaves the other axis to whoever else is changing it.
Tween ChangeAxis(SceneObject& object, Pair pair, int axis, float to, TweenTime time) {
  const auto write = [=, &object](Vector4 value) {
    // Read again at each step. A value kept from the start would undo a `MoveY` that runs beside a
    // `MoveX`.
    Vector2 both = (object.*pair.get)();
    both[axis] = value.x;
    (object.*pair.set)(both);
  };
  return Start(object, time, {[=, &object] { return Between((object.*pair.get)()[axis], to); }, write});
}

// The weights add up to 1: at 0.5 they are 1/8, 3/8, 3/8 and 1/8. At 0 and 1 the result is the
// start and the end. An ease that overshoots passes a `t` outside that range, and the curve then
// runs on past its ends.
Vector2 PointOn(const Tween::Path& path, float t) {
  const float u = 1 - t;
  return u * u * u * path.start + 3 * u * u * t * path.startHandle + 3 * u * t * t * path.endHandle +
         t * t * t * path.end;
}

// Adds up 16 straight pieces, so a bent path comes out slightly short and a tween with a `Speed`
// finishes a little sooner than the true length would take.
float LengthOf(const Tween::Path& path) {
  constexpr int kPieces = 16;
  float length = 0;
  for (int i = 0; i < kPieces; ++i) {
    length += Distance(PointOn(path, float(i) / kPieces), PointOn(path, float(i + 1) / kPieces));
  }
  return length;
}

// What is tweened is the place on the curve, from 0 to 1, so the length has to be given: without
// it a `Speed` would see a distance of 1. Equal steps of that number need not cover equal
// distances, so even with `Linear` the pace can vary along the curve.
Tween Follow(SceneObject& object, Pair pair, const Tween::Path& path, TweenTime time) {
  return Start(object, time,
               {[=] { return Motion::Span{Widen(0), Widen(1), LengthOf(path)}; },
                [=, &object](Vector4 value) { (object.*pair.set)(PointOn(path, value.x)); }});
}

std::function<void(Vector4)> AngleWriter(SceneObject& object, Angles angles) {
  // x and y are read back at each step, so changes that others make to them survive.
  return [=, &object](Vector4 value) { (object.*angles.set)({Vector2((object.*angles.get)()), value.x}); };
}

// From 350 to 10 degrees the short way is 20, so the span runs from -10 to 10 and not back through
// 340.
Tween TurnTo(SceneObject& object, Angles angles, float degrees, TweenTime time) {
  // Counted back from the target, so that the last step is the very number that was asked for.
  const auto begin = [=, &object] { return Between(degrees - DeltaAngle((object.*angles.get)().z, degrees), degrees); };
  return Start(object, time, {begin, AngleWriter(object, angles)});
}

}  // namespace

Tween Tween::Move(TweenTarget target, Vector2 to, TweenTime time) {
  return ChangePair(target.object, kPosition, to, time);
}

Tween Tween::MoveX(TweenTarget target, float to, TweenTime time) {
  return ChangeAxis(target.object, kPosition, kX, to, time);
}

Tween Tween::MoveY(TweenTarget target, float to, TweenTime time) {
  return ChangeAxis(target.object, kPosition, kY, to, time);
}

Tween Tween::MoveLocal(TweenTarget target, Vector2 to, TweenTime time) {
  return ChangePair(target.object, kLocalPosition, to, time);
}

Tween Tween::MoveLocalX(TweenTarget target, float to, TweenTime time) {
  return ChangeAxis(target.object, kLocalPosition, kX, to, time);
}

Tween Tween::MoveLocalY(TweenTarget target, float to, TweenTime time) {
  return ChangeAxis(target.object, kLocalPosition, kY, to, time);
}

Tween Tween::MoveAlong(TweenTarget target, const Path& path, TweenTime time) {
  return Follow(target.object, kPosition, path, time);
}

Tween Tween::MoveLocalAlong(TweenTarget target, const Path& path, TweenTime time) {
  return Follow(target.object, kLocalPosition, path, time);
}

Tween Tween::MoveAnchored(Ref<RectTransform> rect, Vector2 to, TweenTime time) {
  // The component is the subject here, so `rect` must not be null when this is called.
  return Drive(
      *rect, [rect] { return Widen(rect->GetAnchoredPosition()); },
      [rect](Vector4 value) { rect->SetAnchoredPosition(Vector2(value)); }, Widen(to), time);
}

Tween Tween::Resize(Ref<RectTransform> rect, Vector2 to, TweenTime time) {
  return Drive(
      *rect, [rect] { return Widen(rect->GetSizeDelta()); },
      [rect](Vector4 value) { rect->SetSizeDelta(Vector2(value)); }, Widen(to), time);
}

Tween Tween::Scale(TweenTarget target, Vector2 to, TweenTime time) {
  return ChangePair(target.object, kScale, to, time);
}

Tween Tween::ScaleX(TweenTarget target, float to, TweenTime time) {
  return ChangeAxis(target.object, kScale, kX, to, time);
}

Tween Tween::ScaleY(TweenTarget target, float to, TweenTime time) {
  return ChangeAxis(target.object, kScale, kY, to, time);
}

Tween Tween::Rotate(TweenTarget target, float degrees, TweenTime time) {
  return TurnTo(target.object, kRotation, degrees, time);
}

Tween Tween::RotateLocal(TweenTarget target, float degrees, TweenTime time) {
  return TurnTo(target.object, kLocalRotation, degrees, time);
}

Tween Tween::RotateBy(TweenTarget target, float degrees, TweenTime time) {
  SceneObject& object = target.object;
  // The sum is not wrapped, which is what makes 360 a whole turn. The span is read once, so with
  // `Loop` each leg starts from the same angle: 90 turns a quarter, jumps back and turns it again.
  const auto begin = [=, &object] { return Between(object.GetLocalRotation(), object.GetLocalRotation() + degrees); };
  return Start(object, time, {begin, AngleWriter(object, kLocalRotation)});
}

Tween Tween::Shake(TweenTarget target, Vector2 amount, float seconds) {
  SceneObject& object = target.object;
  // The target is the start plus the amount, and it is the ease alone that brings the object back.
  // Another ease chained after this, such as `Linear`, would leave it displaced by the amount.
  return Start(object, seconds,
               {[=, &object] { return Between(object.GetLocalPosition(), object.GetLocalPosition() + amount); },
                [&object](Vector4 value) { object.SetLocalPosition(Vector2(value)); }})
      .With(Ease::Shake);
}

Tween Tween::PunchRotation(TweenTarget target, float degrees, float seconds) {
  return RotateBy(target, degrees, seconds).With(Ease::Punch);
}

Tween Tween::Value(TweenTarget target, float from, float to, TweenTime time) {
  // With no `write`, `Apply` hands the value itself to `OnUpdate`. Otherwise that gets the eased
  // progress.
  return Start(target.object, time, {[=] { return Between(from, to); }, nullptr});
}

Tween Tween::Wait(TweenTarget target, float seconds) { return Value(target, 0, 1, seconds); }

Tween Tween::Wait(float seconds) {
  // There is no object to match, so `CancelAll` never finds this one. It lasts until it completes,
  // its handle cancels it or the run ends.
  return RunningTween::Start(nullptr, TheRun(), seconds, {[] { return Between(0.0f, 1.0f); }, nullptr});
}

// The subject is the component but the object is its owner, so `CancelAll` on the object finds the
// tween, while the loss of the component alone is enough to end it.
Tween Tween::Drive(Component& component, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 to,
                   TweenTime time) {
  const auto begin = [get = std::move(get), to] { return Motion::Span{get(), to}; };
  return RunningTween::Start(component.GetObject(), component, time, {begin, std::move(set)});
}

}  // namespace engine
