/*
 * A tap on the pump looks for a target under the nozzle, moves the handle up and down, and then
 * reports one stroke to that target. Targets come from the shared list `PumpableItems`, which the
 * handlers fill themselves. The drop area accepts pumps alone.
 */
#include "game/behaviours/transformables/level_pump.h"

#include "game/behaviours/transformables/level_pumpable_item_handler.h"

namespace game {

REGISTER_COMPONENT(LevelPump, LevelItem, _top, _actionPoint);
REGISTER_COMPONENT(LevelPumpDropArea, LevelSingleItemDropArea);

namespace {

constexpr float kRaisedY = 0.95f;
constexpr float kRaiseSeconds = 0.25f;
constexpr float kLoweredY = 0.25f;
constexpr float kLowerSeconds = 0.5f;

}  // namespace

void LevelPump::OnPointerClickInternal(const PointerEvent& event) {
  const Ref<LevelPumpableItemHandler> target = FindTarget();
  // Set before the base class handles the click, so that the pump jumps only on a tap that finds
  // nothing to pump.
  SetShouldJumpOnClick(!target);
  LevelItem::OnPointerClickInternal(event);
  if (target) Stroke(target);
}

Ref<LevelPumpableItemHandler> LevelPump::FindTarget() const {
  // Where several targets overlap at the nozzle, the one that was enabled first wins.
  for (const Ref<LevelPumpableItemHandler>& handler : LevelPumpableItemHandler::PumpableItems) {
    if (!handler->IsPumped() && handler->GetWorldShape().IsPointInsideShape(_actionPoint->GetPosition()))
      return handler;
  }
  return nullptr;
}

void LevelPump::Stroke(Ref<LevelPumpableItemHandler> target) {
  // The pump stays disabled for both moves, 0.25 + 0.5 = 0.75 seconds, so strokes do not overlap.
  // The target is told only once the handle is down.
  SetEnabled(false);
  Tween::MoveLocalY(_top, kRaisedY, kRaiseSeconds).OnComplete(this, [this, target] {
    Tween::MoveLocalY(_top, kLoweredY, kLowerSeconds).OnComplete(this, [this, target] {
      SetEnabled(true);
      // Another pump may have finished the work meanwhile.
      if (target && !target->IsPumped()) target->OnPumped();
    });
  });
}

bool LevelPumpDropArea::CanConsumeItem(LevelItem& item) {
  return LevelSingleItemDropArea::CanConsumeItem(item) && Ref(&item).Is<LevelPump>();
}

}  // namespace game
