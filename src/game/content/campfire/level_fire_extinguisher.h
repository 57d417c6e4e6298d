#pragma once

#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"
#include "game/content/campfire/level_fire_area.h"

namespace engine {
class ParticleSystem;
}

namespace game {

struct LevelFireExtinguisherPD {
  bool isOn = false;
  ENGINE_RECORD(LevelFireExtinguisherPD, isOn);
};

/// A tap starts or stops the spray. Spraying, it puts out every fire that it is dragged through.
class LevelFireExtinguisher : public LevelSimpleDragActionItemBase<LevelFireArea> {
  ENGINE_TYPE(LevelFireExtinguisher);

 public:
  bool IsOn() const { return _isOn; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;
  void OnTargetEnter(LevelFireArea& fire) override;

 private:
  void SyncSpray();

  // Settings
  Ref<ParticleSystem> _particleSystem;
  bool _isOn = false;
};

}  // namespace game
