#pragma once

#include "game/game.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace game {

class LevelDropArea;

/// A box whose cover is an item of its own. While that lies on it, what is inside is hidden.
class LevelRemovableCoverBoxItemHandler : public Component, public ILevelSpawnDuringGameplay {
  ENGINE_TYPE(LevelRemovableCoverBoxItemHandler);

 public:
  void OnSpawnDuringGameplay() override { CloseIfCovered(); }

 private:
  void OnCreate() override;
  void CloseIfCovered();

  // Settings
  Ref<LevelDropArea> _coverDropArea;
  Ref<SceneObject> _containerArea;
};

}  // namespace game
