#pragma once

#include "game/behaviours/containers/level_container_item_with_particles.h"

namespace game {

class LevelDrinkableWithFillItemHandler;

/// A jug. It tips only over a cup that it can fill, and pours in the colour of what it holds.
class LevelJugContainer : public LevelContainerItemWithParticlesAndLiquid {
  ENGINE_TYPE(LevelJugContainer);

 public:
  LevelDrinkableWithFillItemHandler& GetDrink() const { return *_drinkableWithFillItemHandler; }
  void OnIndicatorEnter() { Animate(true); }
  void OnIndicatorExit() { Animate(false); }
  /// The last of the drink runs out, and then it straightens.
  void OnEmpty();

 private:
  void OnCreate() override;
  void OnBeginDragSpecific() override {}
  void OnEndDragInternal(const PointerEvent& event) override;
  void Animate(bool isPouring) override;

  // Settings
  /// The object's own, unless it is set.
  Ref<LevelDrinkableWithFillItemHandler> _drinkableWithFillItemHandler;

  Tween _straightening;
};

}  // namespace game
