/*
 * Spawns a dropping at the spawn point and lets it fall. TryPoop() gives true if the spawn worked
 * and carries a LevelPoop.
 */
#include "game/behaviours/spawners/level_poopable.h"

#include "game/behaviours/spawners/level_spawner.h"

namespace game {

REGISTER_COMPONENT(LevelPoop, LevelSimpleEatableItem);
REGISTER_COMPONENT(LevelPoopable, Component, _poopPrefab, _poopSpawnPoint, _spawner, TryPoop);

namespace {

constexpr int kMaxPoops = 6;

}  // namespace

void LevelPoopable::OnCreate() {
  if (!_spawner) _spawner = GetComponent<LevelSpawner>();
}

bool LevelPoopable::TryPoop() {
  // The final argument is the one that LevelSimpleSpawnerBase fills from its _useFifo.
  const auto spawn = _spawner->TryInstantiate(_poopPrefab, _poopSpawnPoint->GetPosition(), nullptr, kMaxPoops, true);
  const auto poop = spawn ? spawn->GetComponent<LevelPoop>() : nullptr;
  if (poop) poop->PerformBasicDrop();
  return static_cast<bool>(poop);
}

}  // namespace game
