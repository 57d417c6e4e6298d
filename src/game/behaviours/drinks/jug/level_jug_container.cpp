/*
 * Tips the jug and colours its stream like the drink inside. The indicator on a child asks for
 * tipping and straightening, and the liquid calls OnEmpty at the last cup.
 */
#include "game/behaviours/drinks/jug/level_jug_container.h"

#include "engine/particles/particle_system.h"
#include "game/behaviours/drinks/level_drinkable_with_fill_item_handler.h"
#include "game/core/light/lit_sprite_renderer.h"

namespace game {

REGISTER_COMPONENT(LevelJugContainer, LevelContainerItemWithParticlesAndLiquid, _drinkableWithFillItemHandler);

namespace {
constexpr float kEmptyingSeconds = 0.5f;
constexpr float kStraighteningDelay = 0.75f;
}  // namespace

void LevelJugContainer::OnCreate() {
  LevelContainerItemWithParticlesAndLiquid::OnCreate();
  if (!_drinkableWithFillItemHandler) _drinkableWithFillItemHandler = GetComponent<LevelDrinkableWithFillItemHandler>();
}

void LevelJugContainer::Animate(bool isPouring) {
  // Only tipping needs a full jug. Straightening has to get through, or an emptied jug would stay
  // tipped.
  if (isPouring && !GetDrink().IsFull()) return;
  const Color color = GetDrink().GetLiquidColor();
  _particleSystem->GetSettings().color = color;
  LitSpriteRenderer::Recolor(*_liquid, color);
  LevelContainerItemWithParticlesAndLiquid::Animate(isPouring);
}

void LevelJugContainer::OnEmpty() {
  GetDrink().PlayEmptyingTween(kEmptyingSeconds);
  // Comes 0.25 s after the emptying tween of 0.5 s has ended, so the jug stays tipped while the
  // drink runs out.
  _straightening = Tween::Wait(this, kStraighteningDelay).OnComplete(this, [this] { Animate(false); });
}

void LevelJugContainer::OnEndDragInternal(const PointerEvent& event) {
  // Keeps a late Animate(false) from arriving after the release.
  _straightening.Cancel();
  LevelContainerItemWithParticlesAndLiquid::OnEndDragInternal(event);
}

}  // namespace game
