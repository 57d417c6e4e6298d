#pragma once

#include "game/level/items/level_item.h"

namespace game {

class LevelFryArea;

/// A camping stove to carry about. A tap lights or puts out its ring, and a pan on it fries.
class LevelBurner : public LevelItem {
  ENGINE_TYPE(LevelBurner);

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<LevelFryArea> _fryArea;
};

}  // namespace game
