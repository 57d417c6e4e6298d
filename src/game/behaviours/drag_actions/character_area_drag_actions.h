#pragma once

#include "game/behaviours/drag_actions/level_drag_action_item_handler_base.h"
#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"
#include "game/level/characters/level_character.h"

namespace game {

/// An add-on that acts on one part of a character's body, as a toothbrush does on the mouth.
class LevelDragActionCharacterAreaItemHandlerBase : public LevelDragActionItemHandlerBase<LevelCharacter> {
 protected:
  virtual LevelCharacterInteractionHandler::AreaType GetAreaTypeToCheck() const = 0;

  bool PerformDragCondition(ILevelConsumer& consumer) override {
    return GetDragActionHandler().IsTouchingCharacterArea(consumer, GetAreaTypeToCheck());
  }
};

/// The same as an item of its own.
class LevelSimpleDragActionCharacterAreaBase : public LevelSimpleDragActionItemBase<LevelCharacter> {
 public:
  bool TryDragInteraction(ILevelConsumer& consumer) override {
    return GetDragActionHandler().IsTouchingCharacterArea(consumer, GetAreaTypeToCheck());
  }

 protected:
  virtual LevelCharacterInteractionHandler::AreaType GetAreaTypeToCheck() const = 0;
};

}  // namespace game
