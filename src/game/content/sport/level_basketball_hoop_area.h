#pragma once

#include "game/level/areas/drop/level_single_item_drop_area.h"

namespace engine {
class Skeleton;
}

namespace game {

/// The ring of a basketball stand. A ball let go near it is now and then pulled into a shot; whatever lands in the
/// ring drops through it, while the front of the net swings and is drawn behind the ball for a moment.
class LevelBasketballHoopArea : public LevelSingleCenteredItemDropArea {
  ENGINE_TYPE(LevelBasketballHoopArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
  bool TryLevelItemDropInteraction(LevelItem& item) override;
  void OnItemEndDrop(LevelItem& item) override;

 private:
  /// A release is pulled into a shot when a draw in [0, 1] is above this.
  static constexpr float kShotThreshold = 0.66f;
  static constexpr float kShotSeconds = 0.25f;
  static constexpr float kShotSpread = 0.5f;

  void PlayDunk();

  // Settings
  Ref<LevelDropArea> _dropAreaToFallOn;
  Ref<SceneObject> _front;
  Ref<Skeleton> _frontSkeletonAnimation;
};

}  // namespace game
