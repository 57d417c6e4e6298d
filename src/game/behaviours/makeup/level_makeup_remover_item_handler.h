#pragma once

#include "game/avatars/category_type.h"
#include "game/behaviours/drag_actions/character_area_drag_actions.h"

namespace game {

/// Wipes the makeup off every head that it is dragged over.
class LevelMakeupRemoverItemHandler : public LevelDragActionCharacterAreaItemHandlerBase {
  ENGINE_TYPE(LevelMakeupRemoverItemHandler);

 private:
  using AreaType = LevelCharacterInteractionHandler::AreaType;

  AreaType GetAreaTypeToCheck() const override { return AreaType::Head; }
  void OnTargetEnter(LevelCharacter& character) override;

  // Settings
  std::vector<CategoryType> _categoryTypes;
};

}  // namespace game
