#pragma once

#include "game/content/digging/level_dig_area.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

/// A sand pit that never runs out: every dig turns up one of its things.
class LevelDigSandArea : public LevelDigArea {
  ENGINE_TYPE(LevelDigSandArea);

 public:
  void OnShovelDig() override;

 private:
  // Settings
  Ref<SceneObject> _spawnPoint;
  std::vector<PDPrefabReference> _prefabs;
};

}  // namespace game
