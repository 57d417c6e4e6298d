#include "game/content/fishing/level_fishing_rod_colored_bait.h"

#include "engine/render/sprite_renderer.h"
#include "game/content/bathroom/level_colored_fish.h"
#include "game/core/light/lit_sprite_renderer.h"

namespace game {

REGISTER_COMPONENT(LevelFishingRodColoredBait, LevelFishingRodBait);

void LevelFishingRodColoredBait::OnCreate() {
  LevelFishingRodBait::OnCreate();
  _spriteRenderer = GetMyRenderer().As<SpriteRenderer>();
}

void LevelFishingRodColoredBait::HandleTarget(LevelItem& target) {
  const auto fish = target.GetComponent<LevelColoredFish>();
  if (!fish || !_spriteRenderer) return;
  // A lit sprite's own colour is the one that the light starts from.
  const auto lit = _spriteRenderer->GetComponent<LitSpriteRenderer>();
  fish->SetColor(lit ? lit->GetStartColor() : _spriteRenderer->GetColor());
}

}  // namespace game
