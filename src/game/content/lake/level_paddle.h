#pragma once

#include "game/level/areas/drop/level_single_item_drop_area.h"
#include "game/level/items/level_item.h"

namespace game {

/// A kayak's paddle. In its slot it leans back against the boat.
class LevelPaddle : public LevelItem {
  ENGINE_TYPE(LevelPaddle);

 public:
  static constexpr float kSlotAngle = 35;
  static constexpr float kTiltSeconds = 0.15f;

  void OnKayakSetActive(bool value, bool snap);

 protected:
  void OnLevelPostInit() override;
  void OnBeginLand(Ref<LevelDropArea> area) override;
  void TweenToProperPositionOnDropArea(Vector2 position, LevelDropArea& area, bool useJump) override;
  bool ShouldTryFixFlippedStateOnFlippedDropAreaBeginLand() const override { return false; }

 private:
  // Settings
  Ref<SceneObject> _sprite;
};

/// The kayak's slot for its paddle. It keeps the paddle when the kayak lets go of what it carries.
class LevelPaddleArea : public LevelSingleCenteredItemDropArea {
  ENGINE_TYPE(LevelPaddleArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
  void ReleaseItemsWhere(const ItemPredicate& /*predicate*/) override {}
};

}  // namespace game
