/*
 * Settles a character that the filter kept into the drop area it stands in. The area is looked up,
 * then checked for being open and free, and only then is one of its animations played; without an
 * area or animations the character is left as it is.
 */
#include "game/content/people/level_character_post_filter_ca_drop_area_sync_handler.h"

#include "game/animations/level_ca_handler_base.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelCharacterPostFilterCADropAreaSyncHandler, Component);

void LevelCharacterPostFilterCADropAreaSyncHandler::OnRemainByFilter() {
  const auto character = GetComponent<LevelCharacter>();
  if (!character) return;
  character->AssignCurrentDropAreaifExists();
  const Ref<LevelDropArea> area = character->GetCurrentDropArea();
  if (!area) return;

  const auto owner = area->GetOwnerEntity();
  // An owner that is this very character, or no character at all, does not make the place count as
  // taken.
  const bool isOnAnotherCharacter = owner && owner.As<LevelCharacter>() && owner.As<LevelCharacter>() != character;
  if (!area->GetObject().IsActiveInHierarchy() || !area->IsEnabled() || isOnAnotherCharacter) {
    character->PerformBasicDrop();
    return;
  }
  const auto handler = area->GetComponent<LevelCAHandlerBase>();
  if (!handler) return;
  const LevelCAConfigs animations = handler->GetAnimations();
  if (animations.empty()) return;
  const int index = Random::Range(0, Count(animations));
  animations[index]->index = index;
  character->PlayContextualAnimation(*handler, animations[index]);
}

}  // namespace game
