#pragma once

#include "game/level/areas/drop/level_single_item_drop_area.h"
#include "game/level/items/level_item.h"

namespace game {

class LevelPumpableItemHandler;

/// A tap works its handle, if there is something to pump at its nozzle.
class LevelPump : public LevelItem {
  ENGINE_TYPE(LevelPump);

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  Ref<LevelPumpableItemHandler> FindTarget() const;
  void Stroke(Ref<LevelPumpableItemHandler> target);

  // Settings
  /// The handle, and the tip of the nozzle.
  Ref<SceneObject> _top;
  Ref<SceneObject> _actionPoint;
};

/// Holds a pump, and nothing else, so that its nozzle is on the valve.
class LevelPumpDropArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelPumpDropArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
};

}  // namespace game
