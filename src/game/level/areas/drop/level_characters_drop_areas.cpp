/*
 * Limits drop areas to characters and, if asked, masks them while they stay there. Both area
 * classes hand their settings to one helper when created, which hooks into the area's actions: the
 * mask goes on as a drop begins and comes off at pick-up. An override in each class takes it off
 * when a drop is interrupted, as the helper's hooks don't cover that case.
 */
#include "game/level/areas/drop/level_characters_drop_areas.h"

#include "game/avatars/avatar_spine_materials_manager.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

namespace {

void SetMasked(LevelItem& character, bool isMasked, bool isVisibleInsideMask = false) {
  // The character must have an AvatarSpineMaterialsManager to be found here.
  character.GetComponentInChildren<AvatarSpineMaterialsManager>()->SetMaskedInLevel(isMasked, isVisibleInsideMask);
}

void ReserveForCharacters(LevelDropArea& area, bool isMasked, bool isVisibleInsideMask) {
  // The &= can only take permission away, so a refusal by an earlier handler stands.
  area.CanConsumeItemAction.Add(area, [](LevelItem& item, bool& canConsume) { canConsume &= item.IsCharacter(); });
  if (!isMasked) return;

  area.OnItemBeginDropAction.Add(area, [=](LevelItem& character) { SetMasked(character, true, isVisibleInsideMask); });
  area.OnItemPickUpAction.Add(area, [](LevelItem& character) { SetMasked(character, false); });
  // Characters already here when the level loads have not begun a drop, so they get their mask
  // once loading is done.
  LevelManager::OnPostInitAction.Add(area, [&area, isVisibleInsideMask] {
    for (const Ref<LevelItem>& item : area.GetImmediateChildrenItems()) {
      if (!item->IsCharacter()) break;
      SetMasked(*item, true, isVisibleInsideMask);
    }
  });
}

}  // namespace

REGISTER_COMPONENT(LevelCharactersAllowedDropArea, LevelDropArea);
REGISTER_COMPONENT(LevelCharactersOnlyDropArea, LevelCharactersAllowedDropArea, _isMasked, _isVisibleInsideMask);
REGISTER_COMPONENT(LevelSingleItemCharactersOnlyDropArea, LevelCharactersAllowedSingleItemDropArea, _isMasked,
                   _isVisibleInsideMask);

void LevelCharactersOnlyDropArea::OnCreate() {
  LevelDropArea::OnCreate();
  ReserveForCharacters(*this, _isMasked, _isVisibleInsideMask);
}

void LevelCharactersOnlyDropArea::OnItemDropInterrupt(LevelItem& item) {
  if (_isMasked) SetMasked(item, false);
}

void LevelSingleItemCharactersOnlyDropArea::OnCreate() {
  LevelSingleItemDropArea::OnCreate();
  ReserveForCharacters(*this, _isMasked, _isVisibleInsideMask);
}

void LevelSingleItemCharactersOnlyDropArea::OnItemDropInterrupt(LevelItem& item) {
  if (_isMasked) SetMasked(item, false);
}

}  // namespace game
