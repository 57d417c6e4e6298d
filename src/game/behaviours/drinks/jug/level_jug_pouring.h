#pragma once

#include "game/behaviours/drinks/level_drink_filler_on_drag_item_handler.h"

namespace game {

class LevelJugContainer;

// The two drag actions of a jug, each on a child of it with an action shape of its own.

/// Tips the jug while an empty cup is near its spout.
class LevelJugIndicator : public LevelDragActionItemHandlerBase<LevelDrinkableWithFillItemHandler> {
  ENGINE_TYPE(LevelJugIndicator);

 private:
  void OnCreate() override;
  void OnTargetEnter(LevelDrinkableWithFillItemHandler& cup) override;
  void OnTargetExit(Ref<LevelDrinkableWithFillItemHandler> cup, ExitReasonType reason) override;

  Ref<LevelJugContainer> _container;
  std::vector<Ref<LevelDrinkableWithFillItemHandler>> _targets;
};

/// Fills the cups under the spout from the jug, which the third one empties.
class LevelJugLiquid : public LevelDrinkFillerOnDragItemHandler {
  ENGINE_TYPE(LevelJugLiquid);

 private:
  void OnCreate() override;
  void OnTargetEnter(LevelDrinkableWithFillItemHandler& cup) override;

  Ref<LevelJugContainer> _jugContainer;
  int _pourIndex = 0;
};

}  // namespace game
