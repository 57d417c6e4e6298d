#include "game/content/stage/level_talent_show_new_character_manager.h"

#include "engine/tween/tween.h"
#include "game/behaviours/doors/level_spine_door.h"

namespace game {

namespace {

constexpr float kOpenDelay = 0.5f;

}  // namespace

REGISTER_COMPONENT(LevelTalentShowNewCharacterManager, LevelNewCharacterManager, _spineDoor);

void LevelTalentShowNewCharacterManager::OnCharacterSpawnPrePostInit() {
  LevelNewCharacterManager::OnCharacterSpawnPrePostInit();
  _spineDoor->ForceState(false);
  // The door's own, as this manager goes once the avatar has arrived.
  Tween::Wait(_spineDoor, kOpenDelay).OnComplete(_spineDoor, [door = _spineDoor] { door->ForceAnimation(true); });
}

}  // namespace game
