/*
 * Pairs the places of an area with the prefabs by index and spawns into those without children, so
 * a later visit refills only what has been emptied.
 */
#include "game/behaviours/drag_actions/tools/level_targets_spawner_drag_action_item_handler.h"

#include "engine/core/strings.h"
#include "framework/sound/sound_manager.h"

namespace game {

REGISTER_COMPONENT(LevelTargetsSpawnerDragActionItemHandler, LevelDragActionItemHandlerCore, _soundName,
                   _prefabReferences);

bool LevelTargetsSpawnerDragActionItemHandler::FilterTarget(ILevelConsumer& consumer) {
  return dynamic_cast<LevelTargetsArea&>(consumer).CanConsumeItem(GetMyLevelItem());
}

void LevelTargetsSpawnerDragActionItemHandler::OnTargetEnter(LevelTargetsArea& area) {
  const std::vector<Ref<SceneObject>>& places = area.GetTargets();
  // The shorter list sets the limit: with 5 places and 3 prefabs, only places 0 to 2 are looked
  // at.
  for (size_t i = 0; i < std::min(places.size(), _prefabReferences.size()); ++i) {
    if (places[i]->GetChildCount() > 0) continue;
    _prefabReferences[i].Spawn(std::nullopt, places[i]);
    if (!Trim(_soundName).empty()) SoundManager::instance->Play(_soundName);
  }
}

}  // namespace game
