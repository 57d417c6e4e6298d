/*
 * Gives a seat its default animation handler, decides whether it is free, and maps a character's
 * size to a position on it.
 */
#include "game/level/areas/rest/level_sit_area.h"

#include "game/animations/handlers/rest_area_handlers.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelSitArea, LevelCharacterRestAreaBase);
REGISTER_COMPONENT(LevelSitAreaPositionPerSizeHandler, Component, _bigPosition, _mediumPosition, _smallPosition);

void LevelSitArea::OnCreate() {
  LevelCharacterRestAreaBase::OnCreate();
  // A handler already on the object is kept; the default is added only where there is none.
  if (!HasComponent<LevelCAHandlerBase>()) GetObject().AddComponent<LevelCADefaultSitAreaHandler>();
}

bool LevelSitArea::IsAvailableForSitting() const {
  // Any child makes the seat taken, character or not. The second test searches the parents for a
  // character.
  return !HasItemsOnSelf() &&
         std::ranges::none_of(GetObject().GetComponentsInParent<LevelItem>(), &LevelItem::IsCharacter);
}

Vector2 LevelSitAreaPositionPerSizeHandler::GetDestinationForSizeType(CharacterSizeType size) const {
  switch (size) {
    case CharacterSizeType::Big: return _bigPosition;
    case CharacterSizeType::Medium: return _mediumPosition;
    case CharacterSizeType::Small: return _smallPosition;
    default: return {};
  }
}

}  // namespace game
