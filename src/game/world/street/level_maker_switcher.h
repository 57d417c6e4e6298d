#pragma once

#include "game/level/switching/level_level_switcher.h"

namespace game {

ENGINE_ENUM(LevelMakerSwitcherDirectionType, None, Up, Down);

/// The way to another floor of a house that the player built.
class LevelMakerSwitcher : public LevelLevelSwitcher {
  ENGINE_TYPE(LevelMakerSwitcher);

 private:
  void OnCreate() override;
  /// Runs whenever the scene is left, by whatever way.
  void OnBeforeSceneLoadStage3();

  // Settings
  LevelMakerSwitcherDirectionType _directionType = LevelMakerSwitcherDirectionType::None;
};

}  // namespace game
