/*
 * Tells taps from drags, leaves the response to the subclass, and stops the city sound before the
 * chosen scene is loaded.
 */
#include "game/world/map/world_enterable_entity.h"

#include "game/core/flow/game_scene_manager.h"
#include "game/world/ambience/city_sound.h"

namespace game {

REGISTER_COMPONENT(WorldEnterableEntity, StationaryInteractableItem);

void WorldEnterableEntity::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) OnPointerClickInternal();
}

void WorldEnterableEntity::LoadScene(std::string_view sceneName) {
  CitySound::Stop();
  GameSceneManager::LoadScene(sceneName);
}

}  // namespace game
