#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Gives its object one of the sprites of a folder, and remembers which.
class LevelSpriteVariantsHandler : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelSpriteVariantsHandler);

 public:
  Event<const Shared<Sprite>&> OnSpriteSetAction;

  std::string GetFolderPath() const { return "Level/ItemSprites/" + _spritesFolder + "/"; }
  std::vector<Shared<Sprite>> GetSprites() const;
  /// Without a sprite the object is removed, as it could not be seen.
  void SetSprite(Shared<Sprite> sprite);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void RemoveObject();

  // Settings
  std::string _spritesFolder;
  Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace game
