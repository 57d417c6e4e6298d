#pragma once

#include "game/level/items/level_item.h"

namespace game {

class GameSoundPlayer;
class LevelContainerArea;

/// A bag that is carried about with what is in it, and that a tap opens. Its touch shape stays the same.
class LevelBagItem : public LevelItem {
  ENGINE_TYPE(LevelBagItem);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  void SetOpen(bool isOpen);

  // Settings
  bool _isOpen = false;
  Shared<Sprite> _openedSprite;
  Shared<Sprite> _closedSprite;
  Ref<LevelContainerArea> _containerArea;
  /// Drawn over the contents.
  Ref<SceneObject> _front;
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _openSoundName;
  std::string _closeSoundName;
};

}  // namespace game
