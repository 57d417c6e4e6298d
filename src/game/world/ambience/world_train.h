#pragma once

#include "game/game.h"

namespace game {

/// Leaves the station to the right, and comes back from the left.
class WorldTrain : public Component {
  ENGINE_TYPE(WorldTrain);

 private:
  void OnStart() override;
  void Depart();
  void Arrive();

  Vector2 _initialLocalPosition;
};

/// Shows the time at which the map was opened.
class WorldTrainStationClock : public Component {
  ENGINE_TYPE(WorldTrainStationClock);

 private:
  void OnCreate() override;

  // Settings
  Ref<SceneObject> _hours;
  Ref<SceneObject> _hoursLight;
  Ref<SceneObject> _minutes;
  Ref<SceneObject> _minutesLight;
};

}  // namespace game
