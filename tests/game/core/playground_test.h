#pragma once

#include "engine/ui/rect_transform.h"
#include "game/core/camera/game_camera.h"
#include "support/app_test.h"

/// Plays the scene "Playground" at 1920 by 1080 pixels, with its camera set up as a level would.
class PlaygroundTest : public AppTest {
 protected:
  static constexpr float kUnitsPerPixel = 10.24f / 1080;
  /// A pixel with nothing under it.
  static inline const Vector2 kSky{960, 950};

  PlaygroundTest() { _config.screenSize = {1920, 1080}; }

  void OnLaunched() override {
    LoadScene("Playground");
    View().SetBounds(*Find<RectTransform>("Bounds"));
  }

  static game::GameCamera& View() { return *game::GameCamera::Current; }
  static float ViewX() { return View().GetPosition().x; }
  static Target At(float x, float y) { return Target::InWorld({x, y}); }
};
