#include "game/behaviours/spawners/spawn_hop.h"

#include "game/core/utils/game_tweens.h"
#include "game/level/items/level_item.h"

namespace game {

namespace {

constexpr float kSpread = 1;
constexpr float kSeconds = 0.3f;

}  // namespace

void HopOutNear(LevelItem& item, Vector2 point) {
  // One that is saved in mid-air falls at the next visit.
  item.SetMoving(true);
  point.x += Random::Range(-kSpread, kSpread);
  GameTweens::JumpTo(item, point, kSeconds).OnComplete(&item, [&item] { item.OnEndDrag({}); });
}

}  // namespace game
