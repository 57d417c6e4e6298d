/*
 * Hands a character over to the phone and announces its id. Visibility and position are checked
 * first, so that only a character over a visible phone reaches TrySendCharacterToPhone; a refusal
 * there sends no event.
 */
#include "game/world/phone/phone_body.h"

#include "engine/ui/rect_transform.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_utils.h"

namespace game {

REGISTER_COMPONENT(PhoneBody, Component);

bool PhoneBody::TryConsumeCharacter(LevelCharacter& character) {
  if (!GetObject().IsActiveInHierarchy()) return false;
  if (!GetComponent<RectTransform>()->ContainsWorldPoint(character.GetObject().GetPosition())) return false;
  if (!LevelUtils::TrySendCharacterToPhone(character)) return false;
  OnCharacterConsumedAction(character.GetID());
  return true;
}

}  // namespace game
