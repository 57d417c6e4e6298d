#pragma once

#include "game/behaviours/looks/level_colorable.h"
#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelEffectColorHandler;

/// Tints a sprite during play, and remembers the tint.
class LevelRuntimeColoredSpriteHandler : public Component, public ILevelColorable, public IHasPersistentData {
  ENGINE_TYPE(LevelRuntimeColoredSpriteHandler);

 public:
  void SetColor(Color color, VrelSpriteColorType colorType, bool ensureShader) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  /// May be absent.
  Ref<LevelEffectColorHandler> _effectColorHandler;

  VrelSpriteColorType _colorType = VrelSpriteColorType::None;
  Color _color = Color::White();
};

}  // namespace game
