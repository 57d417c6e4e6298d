#pragma once

#include "game/level/items/level_item.h"

namespace game {

/// The lid of a serving dish. On its dish it is drawn among the dish's things; lifted, it is drawn whole above them.
class LevelSalverLid : public LevelItem {
  ENGINE_TYPE(LevelSalverLid);

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnBeginLand(Ref<LevelDropArea> area) override;
};

}  // namespace game
