/*
 * Sorts the targets of a dragged makeup item into character heads and everything else, and hands
 * their entries and exits to separate virtual methods for subclasses to override. By itself it
 * paints each head entered and ignores the rest.
 */
#include "game/behaviours/makeup/level_makeup_drag_item_handler.h"

#include "game/behaviours/makeup/level_makeup_data_item_handler.h"
#include "game/behaviours/makeup/makeup.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelMakeupDragItemHandler, LevelDragActionItemHandlerCore, _categoryType, _skinName, _color);

bool LevelMakeupDragItemHandler::FilterTarget(ILevelConsumer& consumer) {
  return Ref(&consumer).Is<LevelCharacter>() || Ref(&consumer).Is<LevelMakeupDataItemHandler>();
}

bool LevelMakeupDragItemHandler::PerformDragCondition(ILevelConsumer& consumer) {
  // A character needs the finer test of touching the head area; a pan is left to the base
  // condition.
  if (!Ref(&consumer).Is<LevelCharacter>()) return LevelDragActionItemHandlerBase::PerformDragCondition(consumer);
  return IsValidTarget(consumer) &&
         GetDragActionHandler().IsTouchingCharacterArea(consumer, LevelCharacterInteractionHandler::AreaType::Head);
}

void LevelMakeupDragItemHandler::OnTargetEnter(ILevelConsumer& target) {
  if (auto* character = dynamic_cast<LevelCharacter*>(&target)) return OnTargetEnterCharacterHead(*character);
  OnTargetEnterOtherItem(target);
}

void LevelMakeupDragItemHandler::OnTargetExit(Ref<ILevelConsumer> target, ExitReasonType) {
  // A destroyed character fails this cast, so a subclass that counts heads gets no exit for it and
  // has to reset its count elsewhere.
  if (const auto character = target.As<LevelCharacter>()) return OnTargetExitCharacterHead(*character);
  OnTargetExitOtherItem(target);
}

void LevelMakeupDragItemHandler::OnTargetEnterCharacterHead(LevelCharacter& character) {
  PutOnMakeup(character, _categoryType, _skinName, _color);
}

}  // namespace game
