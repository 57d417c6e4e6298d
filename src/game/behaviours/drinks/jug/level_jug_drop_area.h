#pragma once

#include "engine/tween/tween.h"
#include "game/level/areas/drop/level_kitchen_drop_areas.h"

namespace game {

class LevelJugDrinkable;

/// Marks food that may float in a jug, and makes it bob there.
class LevelCanBeDroppedInAJugItemHandler : public Component {
  ENGINE_TYPE(LevelCanBeDroppedInAJugItemHandler);

 public:
  void Animate(bool isBobbing);

 private:
  Tween _bob;
};

/// The place in a full jug for one slice of lemon, or the like.
class LevelJugDropArea : public LevelSingleItemFoodOnlyDropArea {
  ENGINE_TYPE(LevelJugDropArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
  void OnItemEndDrop(LevelItem& item) override;
  void OnItemPickUp(LevelItem& item) override;

 private:
  void OnCreate() override;

  // Settings
  /// The first above the object, unless it is set.
  Ref<LevelJugDrinkable> _jugDrinkable;
};

}  // namespace game
