#pragma once

#include "game/behaviours/drinks/level_drink_dispenser.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

class CShape;
class LevelSpawner;
class LevelSpineDoor;

/// A shower whose head is a tap. While the water runs with the cubicle's door open, puddles spread on the floor in
/// front of it: the first after half a second, then one every three seconds, three at most.
class LevelShower : public LevelDrinkDispenser {
  ENGINE_TYPE(LevelShower);

 public:
  static constexpr float FIRST_PUDDLE_SECONDS = 0.5f;
  static constexpr float PUDDLE_INTERVAL_SECONDS = 3;
  static constexpr int MAX_PUDDLES = 3;

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnDoorChangeState(bool isDoorOpen);
  void SetPuddlesRunning(bool isRunning);
  Routine SpawnPuddles();
  Vector2 GetPuddleSpawnPoint() const;

  // Settings
  Ref<LevelSpineDoor> _door;
  Ref<LevelSpawner> _spawner;
  /// Only its bounds count: puddles lie in a parallelogram that leans to the right from its lower left corner.
  Ref<CShape> _puddlesArea;
  PDPrefabReference _puddlePrefab;

  RoutineHandle _puddling;
};

}  // namespace game
