#pragma once

#include "game/behaviours/containers/box_bounce.h"
#include "game/level/items/level_item.h"

namespace game {

class GameSoundPlayer;
class LevelContainerArea;

/// A case that is carried about with what is in it, and that a tap opens. It starts as its sprite shows.
class LevelBoxItem : public LevelItem {
  ENGINE_TYPE(LevelBoxItem);

 public:
  bool IsOpen() const { return _isOpen; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnLevelPostInit() override;
  void OnPointerClickInternal(const PointerEvent& event) override;
  virtual void SyncState();

 private:
  // Settings
  bool _isOpen = false;
  Shared<Sprite> _openedSprite;
  Shared<Sprite> _closedSprite;
  Ref<LevelContainerArea> _containerArea;
  /// May be absent.
  Ref<LevelDropArea> _topDropArea;
  /// Drawn over the contents.
  Ref<SceneObject> _front;
  Ref<GameSoundPlayer> _soundPlayer;
  /// It is silent unless both are set.
  std::string _openedSound = "Box_Z2B4L1_Open";
  std::string _closedSound = "Box_Z2B4L1_Close";

  BoxBounce _bounce;
};

}  // namespace game
