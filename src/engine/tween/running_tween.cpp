#include "engine/tween/running_tween.h"

#include "engine/scene/app.h"

namespace engine::detail {
namespace {

/// So that six frames make a tenth of a second, whichever way the floats round.
constexpr double kTimeTolerance = 1e-5;

/// In the order of their ids.
PerRun<std::vector<std::unique_ptr<RunningTween>>> tweens;
/// Outlasts the run, so that a handle left over from one names nothing in the next.
int lastId = 0;

const PhaseStep kStep(Phase::Tweens, &RunningTween::StepAll);

float GetLength(const Motion::Span& span) {
  const Vector4 way = span.to - span.from;
  return span.length.value_or(std::hypot(Length(Vector2(way.x, way.y)), Length(Vector2(way.z, way.w))));
}

/// A callback may add another to the list that it is in.
template <class... Args>
void RunAll(const std::vector<Callback<Args...>>& callbacks, Args... args) {
  for (size_t i = 0, count = callbacks.size(); i < count; ++i) {
    const Callback<Args...> callback = callbacks[i];
    callback(args...);
  }
}

}  // namespace

Tween RunningTween::Start(Ref<SceneObject> object, Owner subject, TweenTime time, Motion motion) {
  tweens.push_back(std::make_unique<RunningTween>(++lastId, object, subject, time, std::move(motion)));
  return Tween(lastId);
}

RunningTween* RunningTween::Find(int id) {
  const auto found = std::ranges::lower_bound(*tweens, id, {}, [](const auto& tween) { return tween->_id; });
  return found != tweens.end() && (*found)->_id == id && !(*found)->IsOver() ? found->get() : nullptr;
}

std::vector<Tween> RunningTween::ListOf(SceneObject& object) {
  std::vector<Tween> found;
  for (const auto& tween : tweens) {
    if (tween->_object == &object && !tween->IsOver()) found.emplace_back(tween->_id);
  }
  return found;
}

void RunningTween::StepAll() {
  const double seconds = Time::GetDelta();
  // Tweens that callbacks start here take their first step in the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    RunningTween& tween = *tweens[i];
    if (!tween.IsOver() && !tween.isPaused) Guarded(tween._subject, [&] { tween.Step(seconds); });
  }
  std::erase_if(*tweens, [](const auto& tween) { return tween->IsOver(); });
}

RunningTween::RunningTween(int id, Ref<SceneObject> object, Owner subject, TweenTime time, Motion motion)
    : _id(id), _object(object), _subject(subject), _time(time), _motion(std::move(motion)) {}

void RunningTween::End(Completion completion) {
  _isEnded = true;
  if (completion == Completion::Run) RunAll(onComplete);
}

bool RunningTween::HasReachedLegEnd() const { return _elapsed + kTimeTolerance >= _duration; }

void RunningTween::Step(double seconds) {
  _elapsed += seconds;
  if (!_hasBegun && !TryBegin()) return;

  // A turn that nobody hears of is passed in mid-frame, which keeps a loop smooth.
  while (HasReachedLegEnd() && !IsLastLeg() && !completesEachLeg && _duration > kTimeTolerance) BeginNextLeg();
  if (!HasReachedLegEnd()) return Apply(float(_elapsed / _duration));

  Apply(1);
  if (IsOver()) return;
  if (IsLastLeg()) return End(Completion::Run);
  BeginNextLeg();
  _elapsed = std::min(_elapsed, _duration);
  if (completesEachLeg) RunAll(onComplete);
}

bool RunningTween::TryBegin() {
  if (_elapsed + kTimeTolerance < delay) return false;
  _elapsed -= delay;
  _hasBegun = true;
  RunAll(onStart);
  if (IsOver()) return false;

  _span = _motion.begin();
  // A time or speed that is not positive, or not a number, arrives at once.
  if (_time.value > 0) _duration = _time.isSpeed ? std::max(0.0f, GetLength(_span) / _time.value) : _time.value;
  return true;
}

void RunningTween::BeginNextLeg() {
  _elapsed -= _duration;
  ++_leg;
}

void RunningTween::Apply(float legTime) {
  const bool isOnWayBack = turnsBack && _leg % 2 == 1;
  const float progress = Evaluate(ease, isOnWayBack ? 1 - legTime : legTime);
  const Vector4 value = progress == 1 ? _span.to : LerpUnclamped(_span.from, _span.to, progress);
  if (_motion.write) _motion.write(value);
  RunAll(onUpdate, _motion.write ? progress : value.x);
}

}  // namespace engine::detail
