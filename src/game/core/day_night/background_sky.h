#pragma once

#include "game/game.h"

namespace game {

/// The colours that a sky runs through. Each list ends on the look that stays.
class BackgroundSkyConfig : public DataAsset {
  ENGINE_TYPE(BackgroundSkyConfig);

 public:
  std::vector<Color> nightToDayTopColors;
  std::vector<Color> nightToDayBottomColors;
  std::vector<Color> dayToNightTopColors;
  std::vector<Color> dayToNightBottomColors;

  const std::vector<Color>& GetTopColors(bool toDay) const { return toDay ? nightToDayTopColors : dayToNightTopColors; }
  const std::vector<Color>& GetBottomColors(bool toDay) const {
    return toDay ? nightToDayBottomColors : dayToNightBottomColors;
  }

 private:
  void OnLoaded() override;
};

/// The gradient of the sky, on a renderer with the `Sky` shader.
class BackgroundSky : public Component {
  ENGINE_TYPE(BackgroundSky);

 public:
  void Animate(bool toDay, float duration);
  void SnapToAppearance(bool isDay);

 private:
  void BlendOn(bool toDay, int index, float stepSeconds);
  void SetColors(Color top, Color bottom);

  // Settings
  Shared<BackgroundSkyConfig> _config;

  Color _top;
  Color _bottom;
};

}  // namespace game
