/*
 * Moves a part along one axis between two ends. A drag is clamped each time the position is
 * synced, while a tap tweens the part to one end and sends events as that glide begins and ends.
 * GetValue reads the position back from the moving part, so no separate value has to be kept in
 * step.
 */
#include "game/behaviours/controls/level_slider.h"

#include "engine/tween/tween.h"
#include "game/core/persistence/records/transform_pd.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/sound/play_sound.h"

namespace game {

REGISTER_COMPONENT(LevelSlider, DragDropItemBase, _movingGameObject, _canDrag, _sliderType, _minValue, _maxValue,
                   _soundPlayer, _soundName, _onClickSlideDuration);

void LevelSlider::OnCreate() {
  DragDropItemBase::OnCreate();
  if (!_movingGameObject) _movingGameObject = GetObject();
  _useSmoothOffset = _useDragPositionOffset = true;
  // A vertical slider freezes x and a horizontal one y. Without an axis neither is frozen, and
  // taps and clamping do nothing.
  if (!HasAxis()) return Log::Error("No case found for _sliderType[{}]", _sliderType);
  (IsVertical() ? _freezeX : _freezeY) = true;
}

std::optional<float> LevelSlider::GetValue() const {
  const Vector2 position = _movingGameObject->GetLocalPosition();
  if (HasAxis()) return IsVertical() ? position.y : position.x;
  Log::Error("No case found for sliderType[{}]", _sliderType);
  return std::nullopt;
}

void LevelSlider::OnBeginDrag(const PointerEvent& event) {
  // The setting blocks drags only; a tap still glides the part.
  if (_canDrag) DragDropItemBase::OnBeginDrag(event);
}

void LevelSlider::OnEndDrag(const PointerEvent& event) {
  if (_canDrag) DragDropItemBase::OnEndDrag(event);
}

void LevelSlider::OnBeginDragInternal(const PointerEvent&) {
  // A drag takes over from a running glide, whose completion is lost: no end event is sent.
  Tween::CancelAll(_movingGameObject);
  PlaySoundThrough(_soundPlayer, _soundName);
}

void LevelSlider::OnSyncPosition(Vector2 pointerPosition) {
  DragDropItemBase::OnSyncPosition(pointerPosition);
  if (!HasAxis()) return;
  Vector2 position = GetObject().GetLocalPosition();
  float& value = IsVertical() ? position.y : position.x;
  // The base class has already moved the object, so this pulls it back. With ends of 0 and 3, a
  // drag to 3.4 stops at 3.
  value = Clamp(value, _minValue, _maxValue);
  GetObject().SetLocalPosition(position);
}

void LevelSlider::OnPointerClickInternal(const PointerEvent&) {
  Tween::CancelAll(_movingGameObject);
  const std::optional<float> value = GetValue();
  if (!value) return;
  // In motion, a tap turns back from the last destination. At rest the farther end wins: between 0
  // and 10, a value of 4 is 6 from the maximum and 4 from the minimum, so it goes to 10. The exact
  // middle goes to the minimum, as the comparison is strict.
  const bool goesToMax =
      _isMoving ? _lastDestination != _maxValue : std::abs(*value - _maxValue) > std::abs(*value - _minValue);
  GlideTo(goesToMax ? _maxValue : _minValue);
  PlaySoundThrough(_soundPlayer, _soundName);
}

void LevelSlider::GlideTo(float destination) {
  _lastDestination = destination;
  // Exact float comparison works here because the caller passes one of the two fields unchanged.
  const auto end = destination == _maxValue ? SliderDestinationType::Max : SliderDestinationType::Min;
  OnSliderBeginAnimationAction(end);
  _isMoving = true;
  Tween glide = IsVertical() ? Tween::MoveLocalY(_movingGameObject, destination, _onClickSlideDuration)
                             : Tween::MoveLocalX(_movingGameObject, destination, _onClickSlideDuration);
  glide.OnComplete(this, [this, end] {
    _isMoving = false;
    OnSliderEndAnimationAction(end);
  });
}

PersistentData LevelSlider::GetPersistentData() { return PDUtils::AddData({}, TransformPD::Of(*_movingGameObject)); }

void LevelSlider::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  TransformPD::SetFromData(allData, sceneObjects, *_movingGameObject);
}

}  // namespace game
