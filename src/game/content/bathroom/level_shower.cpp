/*
 * Runs a single puddle routine that depends on two states, the tap and the cubicle's door. Clicks
 * and door changes both end in SetPuddlesRunning, so it does not matter which of the two opens
 * first. The routine then asks the spawner for puddles at random points until it is stopped.
 */
#include "game/content/bathroom/level_shower.h"

#include "engine/core/random.h"
#include "game/behaviours/doors/level_spine_door.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/shapes/c_shape.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace game {

REGISTER_COMPONENT(LevelShower, LevelDrinkDispenser, _door, _spawner, _puddlesArea, _puddlePrefab);

namespace {

/// The floor's slant: (2, 3), made a unit long.
constexpr Vector2 kSlant{0.5547002f, 0.8320503f};

}  // namespace

void LevelShower::OnCreate() {
  LevelDrinkDispenser::OnCreate();
  _door->OnDoorChangeStateAction.Add(this, [this](bool isDoorOpen) { OnDoorChangeState(isDoorOpen); });
}

void LevelShower::OnPointerClick(const PointerEvent& event) {
  LevelDrinkDispenser::OnPointerClick(event);
  if (event.dragging) return;
  // Read after the base class has handled the click, so that a change it makes to the tap already
  // counts here.
  SetPuddlesRunning(IsOpen() && _door->IsOpen());
}

void LevelShower::OnDoorChangeState(bool isDoorOpen) {
  if (!IsOpen()) return;
  SetPuddlesRunning(isDoorOpen);
}

void LevelShower::SetPuddlesRunning(bool isRunning) {
  if (!isRunning) {
    _puddling.Stop();
  } else if (!_puddling.IsRunning()) {
    // Reached only when no routine is running, so a repeated start neither begins the first wait
    // again nor adds a second loop.
    _puddling = StartRoutine(SpawnPuddles());
  }
}

Routine LevelShower::SpawnPuddles() {
  co_await Seconds(FIRST_PUDDLE_SECONDS);
  while (true) {
    if (const Ref<LevelSpawn> prefab = LevelSpawn::TryGetSpawn(_puddlePrefab)) {
      // The limit is left to the spawner. A round that yields no puddle is skipped and the loop
      // goes on, so a later round can succeed.
      const Ref<LevelSpawn> puddle =
          _spawner->TryInstantiate(prefab, GetPuddleSpawnPoint(), nullptr, MAX_PUDDLES, false);
      if (puddle) NotifySpawnDuringGameplay(puddle->GetObject());
    }
    co_await Seconds(PUDDLE_INTERVAL_SECONDS);
  }
}

Vector2 LevelShower::GetPuddleSpawnPoint() const {
  _puddlesArea->UpdateTransformDataIfNeeded();
  const Bounds bounds = _puddlesArea->cShapeModel.GetWorldBox();
  const Vector2 corner = bounds.GetMin();
  const float along = Random::Range(0.0f, 2 * bounds.extents.x);
  const float up = Random::Range(0.0f, 2 * bounds.extents.y);
  // Extents are half sizes, hence the doubling above. With the corner at (0, 0) and extents (2,
  // 1), along = 3 and up = 1 give about (3.55, 0.83): the higher the point, the further right it
  // moves.
  return corner + Vector2(along, 0) + kSlant * up;
}

}  // namespace game
