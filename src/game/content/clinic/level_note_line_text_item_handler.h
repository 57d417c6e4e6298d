#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace engine {
class WorldText;
}  // namespace engine

namespace game {

class LevelSpawn;
class PDPrefab;

/// A numbered waiting ticket: each one that is torn off shows how many of its kind are about, and keeps that number.
class LevelNoteLineTextItemHandler : public Component, public IHasPersistentData, public ILevelSpawnDuringGameplay {
  ENGINE_TYPE(LevelNoteLineTextItemHandler);

 public:
  /// The counter runs from 1 to this and starts again.
  static constexpr int MAX_COUNTER = 9;

  int GetCounter() const { return _counter; }
  void OnSpawnDuringGameplay() override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  // Settings
  Ref<PDPrefab> _pdPrefab;
  Ref<LevelSpawn> _levelSpawn;
  Ref<WorldText> _textMesh;

  int _counter = 0;
};

}  // namespace game
