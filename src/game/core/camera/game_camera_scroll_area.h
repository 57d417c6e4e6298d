#pragma once

#include "game/game.h"

namespace game {

/// One curved stretch of the camera's path, in the world.
struct GameCameraBezierGroupData {
  Vector2 point1;
  Vector2 handle1;
  Vector2 handle2;
  Vector2 point2;
  ENGINE_RECORD(GameCameraBezierGroupData, point1, handle1, handle2, point2);

  /// The height at an x between the two points.
  std::optional<float> TryEvaluate(float x) const;
};

/// Such a stretch, marked out by four objects.
class GameCameraBezierGroup : public Component {
  ENGINE_TYPE(GameCameraBezierGroup);

 public:
  GameCameraBezierGroupData GetData() const;

 private:
  // Settings
  Ref<SceneObject> _point1;
  Ref<SceneObject> _handle1;
  Ref<SceneObject> _handle2;
  Ref<SceneObject> _point2;
};

/// On a scene's bounds rectangle: lets the view rise and fall along the scene. The path is level beyond its ends and
/// straight between its stretches.
class GameCameraScrollArea : public Component {
  ENGINE_TYPE(GameCameraScrollArea);

 public:
  float EvaluateYPosition(float xPosition) const;
  /// Turns the marker objects into numbers, and destroys them. For a user that comes before this one's creation.
  void ReadBezierGroups();

 private:
  void OnCreate() override { ReadBezierGroups(); }

  // Settings: either list, from left to right.
  std::vector<Ref<GameCameraBezierGroup>> _bezierGroups;
  std::vector<GameCameraBezierGroupData> _groups;
};

}  // namespace game
