#pragma once

#include "engine/tween/tween.h"
#include "game/core/persistence/pd_prefab_reference.h"
#include "game/level/areas/level_consumer_area_base.h"

namespace game {

/// A pinata's body, or the space around it in which a sword takes aim.
class LevelPinataArea : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelPinataArea);

 public:
  Event<> OnHitAction;

  bool IsAreaOfPiniata() const { return _isAreaAroundPiniata; }
  void OnHit() { OnHitAction(); }

 private:
  // Settings
  bool _isAreaAroundPiniata = false;
};

/// Breaks at the fifth hit. Hits are not saved, so it hangs there whole at every visit.
class LevelPinata : public Component {
  ENGINE_TYPE(LevelPinata);

 public:
  static constexpr int MAX_HIT_POINTS = 5;

 private:
  void OnCreate() override;
  void OnHit();
  void Fall();

  // Settings
  Ref<LevelPinataArea> _pinataArea;
  Ref<SceneObject> _aroundPinataArea;
  PDPrefabReference _destroyedPinata;
  /// Swings at a hit. The body's area stays still, or one blow could count twice.
  Ref<SceneObject> _picture;

  int _HP = MAX_HIT_POINTS;
  Tween _swing;
};

}  // namespace game
