#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/behaviours/spawners/level_simple_spawners.h"
#include "game/level/items/level_stationary_item.h"

namespace game {

class LevelDropArea;
class LevelSingleItemDropArea;

/// Hands out scoops for an ice cream machine: into the cone that it is given, or onto its tray.
class LevelIceCreamSpawner : public LevelSimpleSpawner {
  ENGINE_TYPE(LevelIceCreamSpawner);

 public:
  void SetIceCreamColor(Color color) { _currentIceCreamColor = color; }
  void SetConeDropArea(Ref<LevelDropArea> area) { _currentConeDropArea = std::move(area); }

 protected:
  void OnPostSpawn(LevelItem& item) override;

 private:
  // Settings
  /// Where a scoop goes when there is no cone.
  Ref<LevelDropArea> _noConeDropArea;

  /// Clear for none.
  Color _currentIceCreamColor = Color::Clear();
  Ref<LevelDropArea> _currentConeDropArea;
};

/// A soft-serve machine: a tap makes a scoop of a random colour, which lands in the empty cone in its slot.
class LevelIceCreamMachine : public LevelStationaryItem, public IPointerClickHandler {
  ENGINE_TYPE(LevelIceCreamMachine);

 public:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  Ref<LevelSingleItemDropArea> _coneDropArea;
  Ref<LevelIceCreamSpawner> _spawner;
  std::vector<Color> _iceCreamColors;
};

}  // namespace game
