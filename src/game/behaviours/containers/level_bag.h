#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LevelContainerArea;

/// A sack or a hamper that a tap opens. Closed, it hides what is inside.
class LevelBag : public Component, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelBag);

 public:
  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  virtual void SetSprite(Shared<Sprite> sprite);

 private:
  void SetOpen(bool isOpen);

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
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

/// The same on an item, whose touch shape follows the sprite.
class LevelBagItemHandler : public LevelBag {
  ENGINE_TYPE(LevelBagItemHandler);

 protected:
  void SetSprite(Shared<Sprite> sprite) override;
};

}  // namespace game
