/*
 * Gives several props their answer to a tap. Keyboard, chair and trampoline build on an item's own
 * click handling, the pompom and counter take the click directly, and the timed sprite adds a
 * delayed second change to its base class. Keyboard and counter also save their state and show it
 * again on loading. Chair and pompom hold a flag that ignores taps until their tweens have run
 * out.
 */
#include "game/content/gadgets/tappable_gadgets.h"

#include "engine/skeleton/skeleton.h"
#include "engine/text/world_text.h"
#include "framework/sound/sound_manager.h"
#include "game/core/persistence/records/value_records.h"

namespace game {

REGISTER_COMPONENT(LevelGreyscaleKeyboard, LevelItem, _skeletonAnimation);
REGISTER_COMPONENT(LevelGamingChair, LevelItem, _topPart);
REGISTER_COMPONENT(LevelCatTreePompom, LevelStationaryItem);
REGISTER_COMPONENT(LevelFoldedTrampoline, LevelFoldableItem);
REGISTER_COMPONENT(LevelTextCounterOnClick, Component, _minValue, _maxValue, _textMesh, _soundName, _counter);
REGISTER_COMPONENT(LevelToggleableSpriteForDuration, LevelToggleableSprite, _duration, _isReturningToFirstSprite);

namespace {

constexpr std::string_view kKeyboardKey = "LevelGreyscaleKeyboard";
constexpr std::string_view kCounterKey = "LevelTextCounterOnClick";

}  // namespace

void LevelGreyscaleKeyboard::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  _isOn = !_isOn;
  SyncState();
}

void LevelGreyscaleKeyboard::SyncState() { _skeletonAnimation->SetAnimation(0, _isOn ? "on" : "off", true); }

PersistentData LevelGreyscaleKeyboard::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), BoolPD{_isOn}, kKeyboardKey);
}

void LevelGreyscaleKeyboard::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<BoolPD>(allData, kKeyboardKey);
  if (!saved) return;
  _isOn = saved->value;
  SyncState();
}

void LevelGamingChair::OnCreate() {
  LevelItem::OnCreate();
  _shouldJumpOnClick = false;
}

void LevelGamingChair::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  // The base click above still runs on each tap; only the bob is not restarted while one is under
  // way.
  if (_isAnimating) return;
  _isAnimating = true;
  Tween::MoveLocalY(_topPart, 0.6f, 0.25f).With(Ease::OutQuad).OnComplete(this, [this] {
    Tween::MoveLocalY(_topPart, 0.825f, 0.25f).With(Ease::OutQuad).OnComplete(this, [this] { _isAnimating = false; });
  });
}

void LevelCatTreePompom::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || !_isInteractable) return;
  _isInteractable = false;
  RotateRecursive(MAX_ANGLE, MAX_TIME);
}

// Each finished swing starts the next from its OnComplete, until the swing to 0 has ended and taps
// count again.
void LevelCatTreePompom::RotateRecursive(float angle, float time) {
  Tween::RotateLocal(this, angle, time).With(Ease::InOutQuad).OnComplete(this, [this, angle] {
    if (angle == 0) {
      _isInteractable = true;
      return;
    }
    RotateRecursive(GetNextTeenAngle(angle), GetNextTweenTime(angle));
  });
}

// Changes side and takes off 2.5 degrees: 20 gives -17.5, then 15, and so on to -2.5, after which
// what is left is under 2.5 and 0 is returned.
float LevelCatTreePompom::GetNextTeenAngle(float angle) {
  const float smaller = std::abs(angle) - ANGLE_DIFF;
  if (std::abs(smaller) < ANGLE_DIFF) return 0;
  return angle > 0 ? -smaller : smaller;
}

// Timed by the swing just finished: 20 degrees give 0.5 s for the next one, 10 degrees 0.25 s.
float LevelCatTreePompom::GetNextTweenTime(float angle) {
  const float time = std::min(std::abs(angle) / MAX_ANGLE, 1.0f) * MAX_TIME;
  return time == 0 ? 0.1f : time;
}

void LevelFoldedTrampoline::ToggleState() {
  // Still open here means about to fold, so the children's tweens are stopped before the base
  // class hides the open look and releases its items.
  if (!IsFolded()) {
    for (const Ref<SceneObject>& object : GetUnfoldedObjects()) {
      if (!object) continue;
      for (const Ref<SceneObject>& child : object->GetChildren()) Tween::CancelAll(*child);
    }
  }
  LevelFoldableItem::ToggleState();
}

void LevelTextCounterOnClick::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) IncreaseCount();
}

void LevelTextCounterOnClick::IncreaseCount() {
  ++_counter;
  // With 0 to 9, a 9 becomes 10 and so 0; a count from below the range is brought to the minimum
  // as well.
  if (_counter < _minValue || _counter > _maxValue) _counter = _minValue;
  SyncText();
  if (!_soundName.empty()) SoundManager::instance->Play(_soundName);
}

void LevelTextCounterOnClick::SyncText() { _textMesh->SetText(fmt::format("{}", _counter)); }

PersistentData LevelTextCounterOnClick::GetPersistentData() {
  return PDUtils::AddData({}, IntPD{_counter}, kCounterKey);
}

void LevelTextCounterOnClick::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<IntPD>(allData, kCounterKey);
  if (!saved) return;
  _counter = saved->value;
  // Shown at once, not only after the next tap.
  SyncText();
}

void LevelToggleableSpriteForDuration::OnPointerClick(const PointerEvent& event) {
  // Checked before anything else, so that a drag starts no countdown.
  if (event.dragging) return;
  LevelToggleableSprite::OnPointerClick(event);
  ChangeSpriteWithDelay(event);
}

void LevelToggleableSpriteForDuration::ChangeSpriteWithDelay(const PointerEvent& event) {
  // A tap during the wait starts it anew: with 1 s, taps at 0 and 0.6 s bring the change at 1.6 s.
  _tweenID.Cancel();
  if (_isReturningToFirstSprite) {
    SetCurrentIndex(0);
    _tweenID = Tween::After(this, _duration, [this] { SetSprite(GetSprites().at(0)); });
  } else {
    // The event is copied, as the reference may not outlast this call, and the base handler is
    // named outright so that the automatic change starts no further countdown.
    _tweenID = Tween::After(this, _duration, [this, event] { LevelToggleableSprite::OnPointerClick(event); });
  }
}

}  // namespace game
