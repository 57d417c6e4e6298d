#pragma once

#include "game/level/areas/level_consumer_area_base.h"

namespace game {

class LevelHangHandler;

/// A hook for one item, which becomes its child.
class LevelHangArea : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelHangArea);

 public:
  /// The item's handler sets and clears this.
  Ref<LevelHangHandler> currentItem;

  Vector2 GetHangPosition() const { return GetObject().GetPosition(); }
  /// What hangs here falls.
  virtual void ReleaseHangableItemIfNeeded();

 protected:
  void OnCreate() override;

 private:
  void AdoptHangingItem();
};

}  // namespace game
