#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/camera/game_camera.h"

namespace game {

/// A level's camera, which stays within the level's rectangle.
class LevelCamera : public GameCamera {
  ENGINE_TYPE(LevelCamera);

 public:
  void Init();

 private:
  // Settings
  Ref<RectTransform> _area;
};

/// Lets a drag that begins on its shape move the camera.
class LevelScrollCameraOnDrag : public Component, public IBeginDragHandler, public IDragHandler {
  ENGINE_TYPE(LevelScrollCameraOnDrag);

 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}
};

}  // namespace game
