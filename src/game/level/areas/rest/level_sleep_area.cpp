/*
 * Runs a bed as an ordered list of places, each of which counts as free while it has no children.
 * Finding a free place, finding the first sleeper and releasing them all walk that list, so its
 * order decides which place or sleeper comes first.
 */
#include "game/level/areas/rest/level_sleep_area.h"

#include "game/animations/handlers/rest_area_handlers.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelSleepArea, LevelCharacterRestAreaBase, _places);

void LevelSleepArea::OnCreate() {
  LevelCharacterRestAreaBase::OnCreate();
  for (const Ref<SceneObject>& place : _places) {
    // Handlers sit on the places rather than the bed, and a place that has its own keeps it.
    if (!place->HasComponent<LevelCAHandlerBase>()) place->AddComponent<LevelCADefaultSleepAreaHandler>();
  }
}

Ref<SceneObject> LevelSleepArea::GetAvailablePlace() const {
  const auto found = std::ranges::find(_places, 0, &SceneObject::GetChildCount);
  return found == _places.end() ? nullptr : *found;
}

bool LevelSleepArea::HasItemsOnSelf() const {
  return std::ranges::any_of(_places, [](const Ref<SceneObject>& place) { return place->GetChildCount() > 0; });
}

Ref<LevelCharacter> LevelSleepArea::GetFirstCharacter() const {
  for (const Ref<SceneObject>& place : _places) {
    if (const Ref<LevelCharacter> character = GetCharacterAt(*place)) return character;
  }
  return nullptr;
}

void LevelSleepArea::ReleaseCharacters() {
  // Sleepers are children of the places, not of the bed, so they are gathered here instead of
  // passing on the bed's own children. A place counts only with exactly one child.
  std::vector<Ref<SceneObject>> sleepers;
  for (const Ref<SceneObject>& place : _places) {
    if (place->GetChildCount() == 1) sleepers.push_back(place->GetChild(0));
  }
  ReleaseCharactersAmong(sleepers);
}

}  // namespace game
