#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/behaviours/containers/box_bounce.h"
#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LevelDropArea;

/// A chest that a tap opens. Closed, it hides what is inside and carries things on its lid. It starts as its sprite
/// shows.
class LevelBox : public Component, public IPointerDownHandler, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelBox);

 public:
  bool IsOpen() const { return _isOpen; }
  // A snap makes no sound and no bounce.
  void Open(bool snap);
  void Close(bool snap);

  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  virtual void ToggleState(bool snap);
  virtual void SyncState();
  virtual void SetSprite(Shared<Sprite> sprite);

 private:
  void OnLevelPostInit();

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _openedSprite;
  Shared<Sprite> _closedSprite;
  Ref<LevelDropArea> _dropArea;
  /// May be absent.
  Ref<LevelDropArea> _topDropArea;
  /// Drawn over the contents.
  Ref<SceneObject> _front;
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _openedSound = "Box_Z2B4L1_Open";
  std::string _closedSound = "Box_Z2B4L1_Close";
  std::vector<Ref<SceneObject>> _openedGameObjects;
  std::vector<Ref<SceneObject>> _closedGameObjects;
  bool _isJump = true;

  bool _isOpen = false;
  bool _didLoadPersistentData = false;
  BoxBounce _bounce;
};

/// The same on an item, whose touch shape follows the sprite.
class LevelBoxItemHandler : public LevelBox {
  ENGINE_TYPE(LevelBoxItemHandler);

 protected:
  void SetSprite(Shared<Sprite> sprite) override;
};

}  // namespace game
