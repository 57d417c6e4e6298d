#pragma once

#include "game/game.h"

namespace engine {
class Graphic;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Sprites that show only at night, such as stars and the glow of windows, and pictures of a screen's controls that
/// show only at night over their daytime ones.
class NightLightsManager : public Component {
  ENGINE_TYPE(NightLightsManager);

 public:
  /// Shows its sprites at once as by day or by night, whatever the time of day.
  void ShowAs(bool isDay);

 private:
  void OnCreate() override;
  void SyncLights(bool isImmediate);

  // Settings
  /// By default every sprite on the object and below.
  std::vector<Ref<SpriteRenderer>> _lights;

  /// With the default lights, every picture of a control on the object and below as well.
  std::vector<Ref<Graphic>> _pictures;
};

}  // namespace game
