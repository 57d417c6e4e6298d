/*
 * Swaps the usual landing fall for a bouncier one on floor areas, with a sound hooked to its
 * contacts.
 */
#include "game/level/items/level_bouncy_ball.h"

#include "framework/sound/sound_manager.h"
#include "game/level/areas/level_floor_area.h"

namespace game {

REGISTER_COMPONENT(LevelBouncyBall, LevelItem, _soundName);

std::optional<Tween> LevelBouncyBall::OverrideItemFallTween(Ref<LevelDropArea> area) {
  if (!area.Is<LevelFloorArea>()) return std::nullopt;
  return PlayGravityFall({.factor = 0.8f, .minSpeed = 0.025f, .maxSeconds = 20},
                         {this, &LevelBouncyBall::PlayBounceSound});
}

void LevelBouncyBall::PlayBounceSound() {
  // An empty name makes for a silent ball.
  if (!_soundName.empty()) SoundManager::instance->Play(_soundName);
}

}  // namespace game
