#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace game {

class LevelFishingRodBait;
class LevelItem;

/// Hangs a catch head down on the bait that caught it.
class LevelFishingRodTargetItemHandler : public Component {
  ENGINE_TYPE(LevelFishingRodTargetItemHandler);

 public:
  static constexpr float kSwimSpeed = 10;

  LevelItem& GetMyLevelItem() const { return *_levelItem; }
  /// Unless snapped, it swims there. Disabled, it cannot be taken until the rod is reeled in.
  void GoToFishingRodBait(LevelFishingRodBait& bait, bool snap, bool disable);

 private:
  void OnCreate() override;

  // Settings
  /// The point of the catch that meets the bait; else the middle of its side.
  Ref<SceneObject> _baitPoint;

  Ref<LevelItem> _levelItem;
};

}  // namespace game
