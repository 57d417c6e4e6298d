#pragma once

#include "game/level/areas/level_consumer_area_base.h"

namespace game {

// Areas that do nothing themselves: other things look for them.

/// What a packet of seeds is dragged onto.
class LevelPlantPotSeedingArea : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelPlantPotSeedingArea);
};

/// Spots that a dragged tool fills one by one.
class LevelTargetsArea : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelTargetsArea);

 public:
  const std::vector<Ref<SceneObject>>& GetTargets() const { return _targets; }

 private:
  // Settings
  std::vector<Ref<SceneObject>> _targets;
};

/// Where the level maker lets things hang.
class LevelWallArea : public LevelAreaBase {
  ENGINE_TYPE(LevelWallArea);

 public:
  /// The enabled ones.
  static inline PerRun<std::vector<Ref<LevelWallArea>>> List;

 protected:
  void OnActivate() override { List.push_back(this); }
  void OnDeactivate() override { RemoveFirst(List, this); }
};

/// The room that a piece of the level maker's furniture takes up.
class LevelItemAreaBase : public LevelAreaBase {
  ENGINE_TYPE(LevelItemAreaBase);

 public:
  /// The enabled ones.
  static inline PerRun<std::vector<Ref<LevelItemAreaBase>>> List;

  int GetMyItemAreaLayer() const { return _itemAreaLayer; }

 protected:
  void OnActivate() override { List.push_back(this); }
  void OnDeactivate() override { RemoveFirst(List, this); }

 private:
  // Settings
  int _itemAreaLayer = 0;
};

/// On the floor.
class LevelItemFloorArea : public LevelItemAreaBase {
  ENGINE_TYPE(LevelItemFloorArea);
};

/// On a wall.
class LevelItemWallArea : public LevelItemAreaBase {
  ENGINE_TYPE(LevelItemWallArea);
};

/// On both.
class LevelItemWallFloorArea : public LevelItemAreaBase {
  ENGINE_TYPE(LevelItemWallFloorArea);
};

}  // namespace game
