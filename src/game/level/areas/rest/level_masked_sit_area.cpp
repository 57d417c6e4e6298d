/*
 * Switches a sitter's masking on when it begins to drop onto the seat and off when it is picked
 * up. Both steps, and the one for a sitter already present after level init, go through
 * `SetMasked`, which adds this seat's visibility setting.
 */
#include "game/level/areas/rest/level_masked_sit_area.h"

#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/level/characters/level_character.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelMaskedSitArea, LevelSitArea, _isVisibleInsideMask);

void LevelMaskedSitArea::OnCreate() {
  LevelSitArea::OnCreate();
  // A sitter that is already a child of the seat by then is masked without needing a begin-drop
  // call.
  LevelManager::OnPostInitAction.Add(this, &LevelMaskedSitArea::MaskRestoredSitter);
}

void LevelMaskedSitArea::MaskRestoredSitter() {
  if (const Ref<LevelCharacter> sitter = GetFirstCharacter()) SetMasked(*sitter, true);
}

void LevelMaskedSitArea::OnCharacterBeginDrop(LevelCharacter& character) {
  LevelSitArea::OnCharacterBeginDrop(character);
  SetMasked(character, true);
}

void LevelMaskedSitArea::OnCharacterPickUp(LevelCharacter& character) {
  // The base call comes first, so pick-up listeners still find the character masked.
  LevelSitArea::OnCharacterPickUp(character);
  SetMasked(character, false);
}

void LevelMaskedSitArea::SetMasked(LevelCharacter& character, bool isMasked) const {
  character.GetMyAvatarSpineSkinsManager().SetMaskedInLevel(isMasked, _isVisibleInsideMask);
}

}  // namespace game
