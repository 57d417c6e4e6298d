#pragma once

#include "game/game.h"

namespace game {

/// Lays out one curve of a zipline's wire in the scene. The wire reads it once and then removes it.
class LevelZiplineSeatBezierGroup : public Component {
  ENGINE_TYPE(LevelZiplineSeatBezierGroup);

 public:
  SceneObject& Point1() const { return *_point1; }
  SceneObject& Handle1() const { return *_handle1; }
  SceneObject& Handle2() const { return *_handle2; }
  SceneObject& Point2() const { return *_point2; }

 private:
  // Settings
  Ref<SceneObject> _point1;
  Ref<SceneObject> _handle1;
  Ref<SceneObject> _handle2;
  Ref<SceneObject> _point2;
};

}  // namespace game
