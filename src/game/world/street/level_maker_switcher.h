#pragma once

#include "game/level/switching/level_level_switcher.h"

namespace game {

ENGINE_ENUM(LevelMakerSwitcherDirectionType, None, Up, Down);

/// The way to another floor of a house that the player built.
class LevelMakerSwitcher : public LevelLevelSwitcher {
  ENGINE_TYPE(LevelMakerSwitcher);

 public:
  void LoadScene() override;

 private:
  void OnCreate() override;
  /// Runs whenever the scene is left, and moves to the next floor when this way was taken.
  void OnBeforeSceneLoadStage3();

  // Settings
  LevelMakerSwitcherDirectionType _directionType = LevelMakerSwitcherDirectionType::None;

  /// Only the way that is taken leads to another floor: any other way out leaves the floor as it is.
  bool _isTaken = false;
};

}  // namespace game
