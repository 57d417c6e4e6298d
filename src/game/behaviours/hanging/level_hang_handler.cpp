/*
 * Joins an item to a hook and parts them again. TryHangOnConsumer tests the hook, then HangOnArea
 * links the two at once, slides the item over and makes it a child of the hook when the slide
 * ends. The link has two ends, currentArea here and currentItem on the hook, which are set
 * together and cleared together when a drag begins.
 */
#include "game/behaviours/hanging/level_hang_handler.h"

#include "game/level/areas/special/level_hang_area.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"

namespace game {

namespace {
constexpr float kSlideSeconds = 0.1f;
}

REGISTER_COMPONENT(LevelHangHandler, Component, _hangPoint);

void LevelHangHandler::OnCreate() { _levelItem = GetComponent<LevelItem>(); }

bool LevelHangHandler::IsChildOfHook() const {
  const Ref<SceneObject> parent = GetObject().GetParent();
  return parent && parent->HasComponent<LevelHangArea>();
}

void LevelHangHandler::SetHangHeight(float height) {
  _hangPoint->SetLocalPosition({0, height});
  // With a height of 2 the point sits at y = 2 and the item at y = -2, so at normal scale the
  // point meets the hook's origin.
  if (IsChildOfHook()) GetObject().SetLocalPosition({0, -height});
}

bool LevelHangHandler::TryHangOnConsumer(ILevelConsumer& consumer) {
  auto* hook = dynamic_cast<LevelHangArea*>(&consumer);
  if (!hook || !hook->CanConsumeItem(*_levelItem) || !LevelUtils::CanItemInteractWithConsumer(*_levelItem, *hook))
    return false;
  HangOnArea(*hook);
  return true;
}

void LevelHangHandler::HangOnArea(LevelHangArea& area) {
  if (const auto orientation = _levelItem->GetOrientationHandler()) orientation->OnHangOnArea();
  // The former item has to be released while the hook still refers to it, before currentItem is
  // overwritten below.
  area.ReleaseHangableItemIfNeeded();
  currentArea = area;
  area.currentItem = this;

  // Measured at the size that the item is shrinking back to.
  const Vector2 hangPoint =
      GetObject().InverseTransformPoint(_hangPoint->GetPosition()) * _levelItem->GetDefaultScaleForCurrentFlipState();
  _levelItem->SetSortingOrder(LevelItem::SortingOrderType::Dragging);
  // On its way until it hangs: a tap meanwhile would hop it in the space of the hook, and leave it hanging askew.
  _levelItem->SetMoving(true);
  // The item's origin is what moves, so the offset of the hang point is taken off: for a hook at
  // (5, 8) and an offset of (0, 2), the slide ends at (5, 6).
  const Tween slide = Tween::Move(this, area.GetHangPosition() - hangPoint, kSlideSeconds);
  _levelItem->PlayLandingMotion(slide).OnComplete(area, [this, &area] {
    _levelItem->DisableUndroppableArea();
    // Until this runs, currentArea is already set though the parent has not changed yet, so
    // IsChildOfHook can still be false.
    GetObject().SetParent(area.GetObject());
    _levelItem->SetSortingOrder(LevelItem::SortingOrderType::Default);
    _levelItem->SetMoving(false);
  });
}

void LevelHangHandler::OnBeginDrag(const PointerEvent&) {
  // Does nothing for an item that is not hanging.
  if (const auto hook = std::exchange(currentArea, nullptr)) hook->currentItem = nullptr;
}

}  // namespace game
