#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelEffectColorHandler;
class LevelItem;

struct LevelIceCreamItemHandlerPD {
  // White, not clear: a record that lacks a colour must not multiply the scoop away.
  Color colorEffectColor = Color::White();
  Color baseSpriteColor = Color::White();
  /// Empty keeps the scene's sprite.
  std::string baseSpriteName;
  ENGINE_RECORD(LevelIceCreamItemHandlerPD, colorEffectColor, baseSpriteColor, baseSpriteName);
};

/// The flavour of an ice-cream scoop, given by the machine that made it: a tint, or a flavour's own picture in white,
/// and the colour of its crumbs.
class LevelIceCreamItemHandler : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelIceCreamItemHandler);

 public:
  static constexpr std::string_view BASE_SPRITES_RESOURCES_PATH_PREFIX = "Level/Food/Art/IceCream/Flavors/";

  void SetColorEffectColor(Color color);
  /// Forgets the flavour's picture, so that a restore shows the scene's sprite with the tint.
  void SetBaseSpriteColor(Color color);
  void SetBaseSprite(Shared<Sprite> sprite);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;

  // Settings
  Ref<LevelItem> _levelItem;
  Ref<LevelEffectColorHandler> _effectColorHandler;

  Ref<SpriteRenderer> _spriteRenderer;
  Color _colorEffectColor = Color::White();
  Color _baseSpriteColor = Color::White();
  std::string _baseSpriteName;
};

}  // namespace game
