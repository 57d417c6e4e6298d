#pragma once

#include "game/game.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

/// Stores a small picture of the level, without its characters, whenever it is left.
class LevelScreenshotManager : public Component {
  ENGINE_TYPE(LevelScreenshotManager);

 public:
  /// Follows the scene id in the picture's name.
  static constexpr std::string_view TEXTURE_SUFFIX = "_screenshot";

  /// Whether the level's picture shows it at night, lit by its lamps: one that an earlier version took at night.
  static bool WasTakenAtNight(std::string_view sceneID);
  static void ForgetTimeOfDay(std::string_view sceneID);

  void TakeScreenshot();
  void WaitForTakeScreenshot();

 private:
  void OnCreate() override;

  // Settings
  /// Disabled, and blind to the layer "UI".
  Ref<Camera> _camera;
  Ref<RectTransform> _screenshotArea;
};

}  // namespace game
