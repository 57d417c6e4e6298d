#pragma once

#include "engine/tween/tween.h"
#include "game/level/areas/rest/level_sleep_area.h"
#include "game/level/items/level_item.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

struct LevelFoldableSleepingBagPD {
  bool isFolded = false;

  ENGINE_RECORD(LevelFoldableSleepingBagPD, isFolded);
};

/// The sleeping place of a bag. A mask hides the sleeper's lower body, which the bag's front covers.
class LevelSleepingBagSleepArea : public LevelSleepArea {
  ENGINE_TYPE(LevelSleepingBagSleepArea);

 public:
  void OnCharacterEndDrop(LevelCharacter& character) override;
  void OnCharacterPickUp(LevelCharacter& character) override;
  void SetCharacterMasked(bool isMasked);
  void AnimateMask(bool isOn);

 protected:
  void OnCreate() override;

 private:
  // Settings
  Ref<SceneObject> _mask;
  Vector2 _finalScale{1, 1};

  Vector2 _initialScale{1, 1};
  Ref<LevelCharacter> _currentlyHeldCharacter;
  Tween _maskTween;
};

/// A bag that a tap rolls up and out. Unrolled, a character can sleep in it.
class LevelFoldableSleepingBag : public LevelItem {
  ENGINE_TYPE(LevelFoldableSleepingBag);

 public:
  bool IsFolded() const { return _isFolded; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  void SyncState();

  // Settings
  Shared<Sprite> _unfoldedSprite;
  Shared<Sprite> _foldedSprite;
  Ref<SceneObject> _front;
  Ref<LevelSleepingBagSleepArea> _sleepingBagSleepArea;
  std::string _soundName;
  float _volume = 1;

  bool _isFolded = false;
};

}  // namespace game
