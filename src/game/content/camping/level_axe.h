#pragma once

#include "engine/tween/tween.h"
#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"
#include "game/level/areas/level_consumer_area_base.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class LevelSpawn;
class LevelSpawner;

/// A tree trunk or a log pile, which an axe chops.
class LevelAxeableArea : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelAxeableArea);
};

/// Held over something to chop, it swings on and on; chips fly, and every few chops a piece of wood drops out.
class LevelAxe : public LevelSimpleDragActionItemBase<LevelAxeableArea> {
  ENGINE_TYPE(LevelAxe);

 public:
  static constexpr int kMaxSpawns = 5;

  void Animate(bool isOn);

 protected:
  void OnTargetEnter(LevelAxeableArea& area) override;
  void OnTargetExit(Ref<LevelAxeableArea> area) override;
  void OnEndDragInternal(const PointerEvent& event) override;
  void OnBeginDragInternal(const PointerEvent& event) override;

 private:
  void OnSwing();
  void PerformCutAction();
  void Spawn();
  void PlayChips();

  // Settings
  Ref<SceneObject> _sprite;
  Ref<ParticleSystem> _particleSystem;
  Ref<LevelSpawner> _spawner;
  Ref<SceneObject> _spawnPoint;
  std::vector<Ref<LevelSpawn>> _prefabs;

  Tween _tween;
  int _loopCounter = 2;
  bool _isEndDrag = false;
  bool _isAnimating = false;
};

}  // namespace game
