/*
 * Divides the pouring between two handlers that share the container above them: one tips the jug
 * near a cup, the other fills cups and counts them.
 */
#include "game/behaviours/drinks/jug/level_jug_pouring.h"

#include "game/behaviours/drinks/jug/level_jug_container.h"

namespace game {

REGISTER_COMPONENT(LevelJugIndicator, LevelDragActionItemHandlerCore);
REGISTER_COMPONENT(LevelJugLiquid, LevelDrinkFillerOnDragItemHandler);

namespace {
constexpr int kCupsInAJug = 3;
}

void LevelJugIndicator::OnCreate() {
  LevelDragActionItemHandlerCore::OnCreate();
  _container = GetComponentInParent<LevelJugContainer>();
}

void LevelJugIndicator::OnTargetEnter(LevelDrinkableWithFillItemHandler& cup) {
  // The jug's own drink is of the type looked for, so it has to be passed over.
  if (&cup == &_container->GetDrink() || cup.IsFull()) return;
  _targets.push_back(&cup);
  _container->OnIndicatorEnter();
}

void LevelJugIndicator::OnTargetExit(Ref<LevelDrinkableWithFillItemHandler> cup, ExitReasonType) {
  // A cup refused on entry is not in the list and changes nothing here. With two cups near, the
  // jug straightens when the second leaves.
  if (RemoveFirst(_targets, cup) && _targets.empty()) _container->OnIndicatorExit();
}

void LevelJugLiquid::OnCreate() {
  LevelDrinkFillerOnDragItemHandler::OnCreate();
  _jugContainer = GetComponentInParent<LevelJugContainer>();
}

void LevelJugLiquid::OnTargetEnter(LevelDrinkableWithFillItemHandler& cup) {
  const LevelDrinkableWithFillItemHandler& drink = _jugContainer->GetDrink();
  // The liquid still shows while the last of it runs out, but that is all for the third cup.
  if (!drink.HasDrinkLeft() || &cup == &drink || cup.IsFull()) return;
  // Runs 1, 2, 0: the third cup brings it back to 0, which empties the jug and begins the next
  // count.
  _pourIndex = (_pourIndex + 1) % kCupsInAJug;
  if (_pourIndex == 0) _jugContainer->OnEmpty();
  _color = drink.GetLiquidColor();
  LevelDrinkFillerOnDragItemHandler::OnTargetEnter(cup);
}

}  // namespace game
