/*
 * Holds what seats and beds have in common: whether a character may settle, what happens when one
 * is picked up, and how the occupants are let go. Derived areas decide where their occupants are
 * and pass them to `ReleaseCharactersAmong`, or look them up with `GetCharacterAt`.
 */
#include "game/level/areas/rest/level_character_rest_area_base.h"

#include "game/level/characters/level_character.h"

namespace game {

namespace {
/// The finger takes a character by the chest.
constexpr Vector2 kPickUpOffset{0, -0.5f};
}  // namespace

REGISTER_COMPONENT(LevelCharacterRestAreaBase, LevelConsumerAreaBase, _shouldForceSnap, _isFlipped,
                   _preventItemsHolding);

bool LevelCharacterRestAreaBase::CanConsumeItem(LevelItem& item) {
  const auto owner = GetOwnerEntity().As<LevelItem>();
  // Without an owning item, or when that item lies on no drop area, there is no support to object
  // and only the base check decides.
  const Ref<LevelDropArea> support = owner ? owner->GetCurrentDropArea() : nullptr;
  return LevelConsumerAreaBase::CanConsumeItem(item) && (!support || support->CanConsumeCharacters());
}

void LevelCharacterRestAreaBase::OnCharacterPickUp(LevelCharacter& character) {
  // One that merely falls off has no finger on it.
  if (character.IsPointerDown())
    character.GetObject().SetPosition3D({character.GetPointerPosition() + kPickUpOffset, 0});
  // Listeners hear of the pick-up after the character has been moved to the finger.
  OnCharacterPickUpAction(*this, character);
}

void LevelCharacterRestAreaBase::ReleaseCharactersAmong(const std::vector<Ref<SceneObject>>& objects) {
  const bool wasEnabled = IsEnabled();
  // While disabled, the area cannot catch the characters it is just dropping; its former state
  // returns afterwards.
  SetEnabled(false);
  for (const Ref<SceneObject>& object : objects) {
    if (const auto item = object->GetComponent<LevelItem>(); item && item->IsCharacter()) item->PerformBasicDrop(true);
  }
  SetEnabled(wasEnabled);
}

Ref<LevelCharacter> LevelCharacterRestAreaBase::GetCharacterAt(const SceneObject& place) {
  // Only the first child is looked at. The cast below relies on every item that reports itself a
  // character being a `LevelCharacter`.
  const Ref<LevelItem> item = place.GetChildCount() > 0 ? place.GetChild(0).GetComponent<LevelItem>() : nullptr;
  return item && item->IsCharacter() ? static_cast<LevelCharacter*>(item.Get()) : nullptr;
}

}  // namespace game
