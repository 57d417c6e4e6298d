#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

class GameSoundPlayer;
class LevelSpawn;
class LevelSpawner;

/// A cash machine: each tap pays out a bank note once the machine has whirred. Only the newest few notes stay about.
class LevelATM : public Component, public IPointerClickHandler {
  ENGINE_TYPE(LevelATM);

 public:
  static constexpr int MAX_NOTES = 5;

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void PayOut(Ref<LevelSpawn> money);

  // Settings
  Ref<LevelSpawner> _spawner;
  PDPrefabReference _prefab;
  Ref<SceneObject> _spawnPoint;
  Ref<GameSoundPlayer> _soundPlayer;
};

}  // namespace game
