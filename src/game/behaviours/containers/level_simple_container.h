#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace game {

class LevelDoor;

/// A cupboard: its content is there while its door is open.
class LevelSimpleContainer : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelSimpleContainer);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  virtual void OnLevelPostInit();
  virtual void OnDoorStateChange(bool isOpen) { ShowContent(isOpen); }
  void ShowContent(bool isShown);

  // Settings
  Ref<LevelDoor> _door;
  /// May be absent.
  Ref<SceneObject> _content;
};

/// Behind a `LevelSpineDoor`: the children of the content grow once the door is open, and shrink as it closes.
class LevelSimpleContainerWithScaleAnimation : public LevelSimpleContainer {
  ENGINE_TYPE(LevelSimpleContainerWithScaleAnimation);

 public:
  static constexpr float ANIMATION_TIME = 0.15f;

 protected:
  void OnCreate() override;
  void OnLevelPostInit() override;
  void OnDoorStateChange(bool) override {}

 private:
  void OnDoorBeginAnimation(bool isOpen);
  void OnDoorEndAnimation(bool isOpen);
  void ScaleContentTo(float scale);
};

}  // namespace game
