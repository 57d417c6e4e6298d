#pragma once

#include "engine/tween/tween.h"
#include "game/behaviours/toggles/level_toggleable_sprite.h"
#include "game/content/foldables/level_foldable_item.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_stationary_item.h"

namespace engine {
class Skeleton;
class WorldText;
}  // namespace engine

namespace game {

/// A keyboard whose keys light up at a tap, and go grey at the next.
class LevelGreyscaleKeyboard : public LevelItem {
  ENGINE_TYPE(LevelGreyscaleKeyboard);

 public:
  bool IsOn() const { return _isOn; }
  void SyncState();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<Skeleton> _skeletonAnimation;

  bool _isOn = false;
};

/// A chair whose seat bobs down and up at a tap, instead of the chair hopping.
class LevelGamingChair : public LevelItem {
  ENGINE_TYPE(LevelGamingChair);

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<SceneObject> _topPart;

  bool _isAnimating = false;
};

/// A pompom hanging from a cat tree, which swings at a tap and settles, each swing a little smaller.
class LevelCatTreePompom : public LevelStationaryItem, public IPointerClickHandler {
  ENGINE_TYPE(LevelCatTreePompom);

 public:
  static constexpr float MAX_ANGLE = 20;
  static constexpr float ANGLE_DIFF = 2.5f;
  static constexpr float MAX_TIME = 0.5f;

  static float GetNextTeenAngle(float angle);
  static float GetNextTweenTime(float angle);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void RotateRecursive(float angle, float time);

  bool _isInteractable = true;
};

/// A trampoline that a tap folds up and opens out again. What bounces on it stops as it folds.
class LevelFoldedTrampoline : public LevelFoldableItem {
  ENGINE_TYPE(LevelFoldedTrampoline);

 public:
  void ToggleState() override;
};

/// A number painted on something, which goes up by one at each tap and starts again after its largest.
class LevelTextCounterOnClick : public Component, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelTextCounterOnClick);

 public:
  int GetCount() const { return _counter; }
  void OnPointerClick(const PointerEvent& event) override;
  void IncreaseCount();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void SyncText();

  // Settings
  int _minValue = 0;
  int _maxValue = 9;
  Ref<WorldText> _textMesh;
  /// Silent when empty.
  std::string _soundName;

  int _counter = 0;
};

/// A sprite that a tap changes, and that changes back by itself after a while.
class LevelToggleableSpriteForDuration : public LevelToggleableSprite {
  ENGINE_TYPE(LevelToggleableSpriteForDuration);

 public:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void ChangeSpriteWithDelay(const PointerEvent& event);

  // Settings
  float _duration = 1;
  /// Back to the first sprite; otherwise on to the next one.
  bool _isReturningToFirstSprite = false;

  Tween _tweenID;
};

}  // namespace game
