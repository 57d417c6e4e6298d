/*
 * Holds a scoop's look as a tint, an optional sprite name and an effect colour, and saves all
 * three. The setters overwrite one another's values, so the order in which they are called matters
 * both here and on restore.
 */
#include "game/content/ice_cream/level_ice_cream_item_handler.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/core/utils/sprite_color.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelIceCreamItemHandler, Component, _levelItem, _effectColorHandler);

void LevelIceCreamItemHandler::OnCreate() {
  if (!_levelItem) _levelItem = GetComponent<LevelItem>();
  _spriteRenderer = _levelItem->GetMyRenderer().As<SpriteRenderer>();
}

void LevelIceCreamItemHandler::SetColorEffectColor(Color color) {
  _colorEffectColor = color;
  _effectColorHandler->SetColor(color);
}

void LevelIceCreamItemHandler::SetBaseSpriteColor(Color color) {
  _baseSpriteColor = color;
  WenzoUtils::SetVrelSpriteColor(_spriteRenderer, color, VrelSpriteColorType::Multiply);
  // The tint also replaces the effect colour, so a caller wanting a different one must set it
  // afterwards.
  SetColorEffectColor(color);
  _baseSpriteName.clear();
}

void LevelIceCreamItemHandler::SetBaseSprite(Shared<Sprite> sprite) {
  // Goes before the name is stored, since it clears the name. White leaves the picture's own
  // colours unchanged under the multiply.
  SetBaseSpriteColor(Color::White());
  const std::string& path = sprite->GetName();
  // "Flavors/Mint" gives "Mint". Without a slash, rfind returns npos, which wraps to 0 when 1 is
  // added, so the whole name is kept.
  _baseSpriteName = path.substr(path.rfind('/') + 1);
  _levelItem->SetSprite(std::move(sprite));
}

PersistentData LevelIceCreamItemHandler::GetPersistentData() {
  return PDUtils::AddData({}, LevelIceCreamItemHandlerPD{_colorEffectColor, _baseSpriteColor, _baseSpriteName});
}

void LevelIceCreamItemHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelIceCreamItemHandlerPD>(allData);
  if (!saved) return;
  SetBaseSpriteColor(saved->baseSpriteColor);
  if (!saved->baseSpriteName.empty()) {
    const std::string path = fmt::format("{}{}", BASE_SPRITES_RESOURCES_PATH_PREFIX, saved->baseSpriteName);
    if (Shared<Sprite> sprite = Resources::TryLoad<Sprite>(path)) SetBaseSprite(std::move(sprite));
  }
  // Last, because both calls above overwrite the effect colour.
  SetColorEffectColor(saved->colorEffectColor);
}

}  // namespace game
