#pragma once

#include "game/game.h"

namespace engine {
class Camera;
class MeshRenderer;
class RectTransform;
class Texture;
}  // namespace engine

namespace game {

/// Shows a rectangle of the level, live, on a screen within it. It films only while the screen is in view.
class LevelScreenCaptureHandler : public Component {
  ENGINE_TYPE(LevelScreenCaptureHandler);

 public:
  void InitScreenCameraIfNeeded();
  /// Aims at the rectangle, as far as that keeps the view inside the level.
  void FixCaptureCameraPosition();
  /// A still of what the screen shows.
  Shared<Texture> CreateTextureFromCapture();

  static Bounds ClampBounds(Bounds smallerBounds, const Bounds& boundingBounds);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnLevelPostInit();

  // Settings
  Ref<RectTransform> _captureRect;
  Ref<MeshRenderer> _preview;
  /// Its object starts inactive.
  Ref<Camera> _captureCamera;
};

}  // namespace game
