/*
 * Joins a stick, its tip and the food on it. The tip takes only stick cookables and turns them as
 * they land, while the food enters itself in CurrentCookableItem. The stick works through that
 * reference: entering or leaving flames starts or stops both cooking and smoke, and a drop on a
 * character offers the food to eat. An empty tip makes all of these do nothing.
 */
#include "game/content/campfire/level_cooking_stick.h"

#include "engine/particles/particle_system.h"
#include "game/behaviours/food/level_eatable_item_handler.h"
#include "game/content/campfire/level_stick_cookable.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelCookingStickArea, LevelSingleItemDropArea, _parent, _stick);
REGISTER_COMPONENT(LevelCookingStick, LevelSimpleDragActionItemCore, _cookingStickArea, _particleSystem);

bool LevelCookingStickArea::CanConsumeItem(LevelItem& item) {
  return LevelSingleItemDropArea::CanConsumeItem(item) && Ref<LevelItem>(item).Is<LevelStickCookable>();
}

void LevelCookingStickArea::OnItemBeginDrop(LevelItem& item) {
  LevelSingleItemDropArea::OnItemBeginDrop(item);
  // The landing meanwhile turns what carries the food level with this tip, so the food turns within it: a turn in the
  // world would end off by the carrier's last step.
  Tween::RotateLocal(item, DeltaAngle(GetObject().GetRotation(), _parent->GetRotation()), TURN_SECONDS);
}

void LevelCookingStick::OnCreate() {
  LevelSimpleDragActionItemBase::OnCreate();
  TryDropInteractionWithCharacterAction.Add(this, &LevelCookingStick::TryFeed);
}

// This class saves nothing of CurrentCookableItem, so the reference is rebuilt here from the tip's
// first child.
void LevelCookingStick::OnLevelPostInit() {
  LevelSimpleDragActionItemBase::OnLevelPostInit();
  // Restored food lies on the tip again.
  if (const auto food = _cookingStickArea->GetFirstChildItem().As<LevelStickCookable>()) CurrentCookableItem = food;
}

void LevelCookingStick::OnTargetEnter(LevelFireArea&) {
  if (!CurrentCookableItem) return;
  CurrentCookableItem->CookSetActive(true);
  ParticleSystemSetActive(true);
}

void LevelCookingStick::OnTargetExit(Ref<LevelFireArea>) {
  if (!CurrentCookableItem) return;
  CurrentCookableItem->CookSetActive(false);
  ParticleSystemSetActive(false);
}

void LevelCookingStick::ParticleSystemSetActive(bool isActive) {
  if (_particleSystem) _particleSystem->SetEmissionEnabled(isActive);
}

void LevelCookingStick::TryFeed(LevelCharacter& character, bool& didInteract) {
  // didInteract arrives true when something else has already acted on this drop; the food is then
  // left alone.
  if (!CurrentCookableItem || didInteract) return;
  LevelCharacterInteractionHandler& hands = character.GetInteractionHandler();
  didInteract = hands.TryEat(CurrentCookableItem->GetEatableItemHandler().GetMyLevelItem());
  // When the character does not eat, didInteract stays false and the stick is not put in the hand.
  if (didInteract) hands.PutInHand(*this, CharacterHandType::RightHand, {.snap = false, .callEvents = true});
}

}  // namespace game
