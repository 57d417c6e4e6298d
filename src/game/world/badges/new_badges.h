#pragma once

#include "game/game.h"

namespace game {

/// Marks the `WorldBuilding` that it is on, from the update that brought it until it is entered.
class WorldBuildingNewBadge : public Component {
  ENGINE_TYPE(WorldBuildingNewBadge);

 private:
  void OnStart() override;

  // Settings
  Ref<SceneObject> _view;
};

/// Marks the play button after an update that brought buildings, until it is pressed.
class HomeNewBadge : public Component {
  ENGINE_TYPE(HomeNewBadge);

 private:
  void OnStart() override;

  // Settings
  Ref<SceneObject> _view;
};

}  // namespace game
