#pragma once

#include "game/level/areas/level_consumer_area_base.h"

namespace game {

/// Where a dispenser's stream falls. While it is enabled, the cups that touch it fill.
class LevelDrinkDispenserLiquid : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelDrinkDispenserLiquid);

 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  /// For the cups that stand here already.
  void TryFillAvailableHandlers();

 private:
  void OnActivate() override;

  // Settings
  Color _color = Color::White();
};

}  // namespace game
