/*
 * Looks up the lit renderer once on creation and passes colours to it, so SetColor must not come
 * before OnCreate.
 */
#include "game/content/bathroom/level_colored_fish.h"

#include "game/core/light/lit_sprite_renderer.h"

namespace game {

REGISTER_COMPONENT(LevelColoredFish, LevelItem);

void LevelColoredFish::OnCreate() {
  LevelItem::OnCreate();
  _litSpriteRenderer = GetComponent<LitSpriteRenderer>();
}

void LevelColoredFish::SetColor(Color color) { _litSpriteRenderer->SetStartColor(color); }

}  // namespace game
