#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Food that a cooker or a pan gives another look, for good.
class LevelCookableItemHandler : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelCookableItemHandler);

 public:
  bool IsCooked() const { return _isCooked; }
  void SetCooked();
  void CookingSmokeSetActive(bool isActive);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void StartSmoke();

  // Settings
  /// The object's own or the first below it, unless it is set.
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _friedSprite;

  Ref<ParticleSystem> _cookingSmoke;
  bool _isCooked = false;
};

}  // namespace game
