#pragma once

#include "game/content/people/level_characters_filter.h"

namespace game {

/// On a character that a filter keeps: it takes up its place again, doing one of the things there are to do where it
/// stands, or it drops to the floor when that place is closed.
class LevelCharacterPostFilterCADropAreaSyncHandler : public Component, public ILevelCharactersFilterRemain {
  ENGINE_TYPE(LevelCharacterPostFilterCADropAreaSyncHandler);

 public:
  void OnRemainByFilter() override;
};

}  // namespace game
