/*
 * Puts an item into a character's hand and starts an animation that the item offers. Two triggers
 * lead to the same setup, the level's post-init event and the spawn from a pack, and a flag lets
 * only the first one through.
 */
#include "game/content/people/level_init_character_state_on_pack.h"

#include "game/animations/level_ca_handler_base.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/objects.h"
#include "game/level/characters/level_character.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelInitCharacterStateOnPack, Component, _character, _item, _handType, _isSpecificAnimation,
                   _animationIndex);

void LevelInitCharacterStateOnPack::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &LevelInitCharacterStateOnPack::InitIfNeeded);
}

void LevelInitCharacterStateOnPack::OnSpawnFromPDPrefabPack() {
  // A pack spawned after post-init has missed that event and is set up at once; before it, the
  // subscription from OnCreate does the work.
  if (LevelManager::IsManagerPostInit()) InitIfNeeded();
}

void LevelInitCharacterStateOnPack::InitIfNeeded() {
  if (std::exchange(_didInit, true)) return;
  _character->GetInteractionHandler().PutInHand(*_item, _handType, {.snap = true});
  const auto handler = _item->GetComponent<LevelCAHandlerBase>();
  if (!handler) return;
  const LevelCAConfigs animations = handler->GetAnimations();
  if (animations.empty()) return;
  const int index = _isSpecificAnimation ? _animationIndex : Random::Range(0, Count(animations));
  // Matters for the configured index, as a random one is within range.
  if (!WenzoUtils::IsValidIndex(animations, index, this)) return;
  if (!_isSpecificAnimation) animations[index]->index = index;
  _character->PlayContextualAnimation(*handler, animations[index]);
  WenzoUtils::DestroyGeneric(GetObject());
}

}  // namespace game
