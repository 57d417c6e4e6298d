#pragma once

#include "game/animations/level_ca_handler_base.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

class GameSoundPlayer;

/// A pet's tricks, played by its own skeleton. The pet adds the handler on its object to itself.
class LevelCAAnimalHandlerBase : public LevelCAHandlerBase {
  ENGINE_TYPE(LevelCAAnimalHandlerBase);

 public:
  LevelCAConfigs GetAnimations() override { return _animations; }
  std::string GetFolderName() const override { return _folder; }
  bool IsMainCharacterAnimation() const override { return false; }

  void OnRemovedFromTarget(ICATarget& target) override;

 protected:
  LevelCAAnimalHandlerBase(std::string folder, const std::vector<std::string_view>& tricks);

  // Settings
  Ref<GameSoundPlayer> _soundPlayer;

 private:
  std::string _folder;
  LevelCAConfigs _animations;
};

/// Now and then it coughs up a furball, which falls to the floor.
class LevelCACatHandler : public LevelCAAnimalHandlerBase {
  ENGINE_TYPE(LevelCACatHandler);

 public:
  LevelCACatHandler();

  bool IsValidForTarget(ICATarget& target) const override;
  void OnAnimationEvent(ICATarget& target, TrackEntry& entry, const AnimationEvent& event) override;

 private:
  void SpawnFurball(SceneObject& mouth) const;

  // Settings
  PDPrefabReference _furballPrefab;
};

/// It barks when its trick says so.
class LevelCADogHandler : public LevelCAAnimalHandlerBase {
  ENGINE_TYPE(LevelCADogHandler);

 public:
  LevelCADogHandler();

  bool IsValidForTarget(ICATarget& target) const override;
  void OnAnimationEvent(ICATarget& target, TrackEntry& entry, const AnimationEvent& event) override;
};

}  // namespace game
