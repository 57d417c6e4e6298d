#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelDropArea;
class LevelItem;

/// The light box on the clinic's wall. It lights up while an x-ray photo hangs on it, and lights the photo too.
class LevelXrayDisplay : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelXrayDisplay);

 public:
  bool IsOn() const { return _isOn; }
  void OnXrayPhotoEndDrop(LevelItem& item);
  void OnXrayPhotoPickUp(LevelItem& item);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void SetOn(bool isOn);

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<LevelDropArea> _XrayDropArea;
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;

  bool _isOn = false;
};

/// An x-ray photo, which shows the bones brightly while it hangs on a lit light box.
class LevelXrayPhotoItemHandler : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelXrayPhotoItemHandler);

 public:
  bool IsOn() const { return _isOn; }
  void SetSprite(bool isOn);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  // Settings
  Ref<LevelItem> _levelItem;
  Shared<Sprite> _offSprite;
  Shared<Sprite> _onSprite;

  bool _isOn = false;
};

}  // namespace game
