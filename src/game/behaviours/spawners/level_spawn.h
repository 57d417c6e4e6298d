#pragma once

#include "game/game.h"

namespace game {

class LevelSpawner;
struct PDPrefabReference;

/// Marks a template that a `LevelSpawner` can hand out, and ties each copy to the spawner that made it.
class LevelSpawn : public Component {
  ENGINE_TYPE(LevelSpawn);

 public:
  /// That of the referenced template. Null for an empty reference, and for a template without one.
  static Ref<LevelSpawn> TryGetSpawn(const PDPrefabReference& reference);

  Ref<LevelSpawner> GetSpawner() const { return _spawner; }
  void SetSpawner(Ref<LevelSpawner> spawner) { _spawner = spawner; }

 private:
  void OnTeardown() override;

  Ref<LevelSpawner> _spawner;
};

}  // namespace game
