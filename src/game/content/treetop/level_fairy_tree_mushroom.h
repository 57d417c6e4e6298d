#pragma once

#include "game/behaviours/lights/level_light.h"

namespace game {

/// One of the glowing mushrooms at the foot of the fairy tree. All of them lit at once open the tree's door.
class LevelFairyTreeMushroom : public LevelLight {
  ENGINE_TYPE(LevelFairyTreeMushroom);

 public:
  static constexpr int NUMBER_OF_FAIRY_MUSHROOMS = 3;
  /// After each tap on a mushroom, with its state after it.
  static inline StaticEvent<bool> OnFairyTreeMushroomClickAction;

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace game
