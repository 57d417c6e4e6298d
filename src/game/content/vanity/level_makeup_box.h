#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CShape;

/// A makeup box whose lid opens and shuts at a tap.
class LevelMakeupBox : public LevelItem {
  ENGINE_TYPE(LevelMakeupBox);

 public:
  bool IsOpen() const { return _isOpen; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  void SetFrontSprite();

  // Settings
  Ref<SpriteRenderer> _frontSpriteRenderer;
  /// Follows the front's sprite.
  Ref<CShape> _frontCShape;
  Shared<Sprite> _openedState;
  Shared<Sprite> _closedState;

  bool _isOpen = false;
};

}  // namespace game
