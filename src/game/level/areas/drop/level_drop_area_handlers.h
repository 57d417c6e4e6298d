#pragma once

#include "game/game.h"

namespace game {

// Companions of the drop area on their object. Without one they do nothing.

/// Turns whatever lands to face one way.
class LevelDropAreaForceFlippedStateHandler : public Component {
  ENGINE_TYPE(LevelDropAreaForceFlippedStateHandler);

 private:
  void OnCreate() override;

  // Settings
  bool _isFlipped = false;
};

/// What falls here is drawn in front of the area's owner until it has landed.
class LevelDropAreaKeepOnTopWhileFalling : public Component {
  ENGINE_TYPE(LevelDropAreaKeepOnTopWhileFalling);
};

/// Shows or hides other objects when something is put down, and does the reverse when it is picked up.
class LevelDropAreaSetActiveOnItemDropHandler : public Component {
  ENGINE_TYPE(LevelDropAreaSetActiveOnItemDropHandler);

 private:
  void OnCreate() override;
  void ShowOccupied(bool isOccupied);

  // Settings
  bool _setActiveTrueOnDrop = true;
  std::vector<Ref<SceneObject>> _gameObjects;
};

/// Plays a sound for each landing.
class LevelDropAreaSoundOnItemEndDropHandler : public Component {
  ENGINE_TYPE(LevelDropAreaSoundOnItemEndDropHandler);

 private:
  void OnCreate() override;

  // Settings
  std::string _soundName;
  float _volume = 1;
};

}  // namespace game
