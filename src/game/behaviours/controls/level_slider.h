#pragma once

#include "game/core/interaction/drag_drop_item_base.h"
#include "game/core/persistence/has_persistent_data.h"

namespace game {

class GameSoundPlayer;

ENGINE_ENUM(SliderDestinationType, None, Min, Max);

/// A panel or a drawer that is dragged along one axis between two ends. A tap glides it to the farther one.
class LevelSlider : public DragDropItemBase, public IHasPersistentData {
  ENGINE_TYPE(LevelSlider);

 public:
  ENGINE_NESTED_ENUM(SliderType, None, Horizontal, Vertical);

  // Of a tap's glide. One that is interrupted has no end.
  Event<SliderDestinationType> OnSliderBeginAnimationAction;
  Event<SliderDestinationType> OnSliderEndAnimationAction;

  bool IsExactlyAtMin() const { return GetValue() == _minValue; }
  bool IsExactlyAtMax() const { return GetValue() == _maxValue; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnSyncPosition(Vector2 pointerPosition) override;
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  bool IsVertical() const { return _sliderType == SliderType::Vertical; }
  bool HasAxis() const { return IsVertical() || _sliderType == SliderType::Horizontal; }
  /// Where the moving part is along the axis. None, and logged, without an axis.
  std::optional<float> GetValue() const;
  void GlideTo(float destination);

  // Settings
  /// What glides and is saved: the slider's own object, unless it is set.
  Ref<SceneObject> _movingGameObject;
  bool _canDrag = true;
  SliderType _sliderType = SliderType::None;
  /// Both are local.
  float _minValue = 0;
  float _maxValue = 0;
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _soundName;
  float _onClickSlideDuration = 0.1f;

  /// Stays set when a drag cuts the glide short, so that the next tap still turns it round.
  bool _isMoving = false;
  float _lastDestination = 0;
};

}  // namespace game
