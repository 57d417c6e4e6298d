/*
 * Reports when dragged items enter and leave the area. Each frame every dragged item is tested and
 * `_currentItems` remembers those inside, so an event fires on a change and not on every frame.
 * Items also leave when their drag ends or the area is deactivated.
 */
#include "game/level/areas/special/level_drag_action_area.h"

#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelDragActionArea, LevelConsumerAreaBase);

void LevelDragActionArea::OnCreate() {
  LevelConsumerAreaBase::OnCreate();
  LevelItem::OnItemEndDragAction.Add(this, [this](LevelItem& item) { Exit(item, ExitReasonType::EndDrag); });
}

void LevelDragActionArea::OnDeactivate() {
  LevelConsumerAreaBase::OnDeactivate();
  ExitAll(ExitReasonType::AreaDisabled);
}

void LevelDragActionArea::OnFrame() {
  if (LevelItem::CurrentlyDraggingItems.empty()) return ExitAll(ExitReasonType::CurrentlyDraggingItemsListIsEmpty);
  // A copy, as a listener may end a drag.
  for (const Ref<LevelItem>& item : std::vector(*LevelItem::CurrentlyDraggingItems)) {
    // A listener may disable the area partway through; the check stops the remaining items from
    // entering it again.
    if (item && IsActiveAndEnabled()) Track(*item);
  }
}

void LevelDragActionArea::Track(LevelItem& item) {
  // A refused item is passed over entirely, with neither an enter nor an exit.
  if (_filter && !_filter(item)) return;
  if (!LevelUtils::CanItemInteractWithConsumer(item, *this) || !CanConsumeItem(item)) {
    Exit(item, ExitReasonType::WhileDrag);
  } else if (AddUnique(_currentItems, &item)) {
    OnItemEnterAction(item);
  }
}

void LevelDragActionArea::Exit(Ref<LevelItem> item, ExitReasonType reason) {
  // Removal comes before the event, so a repeated exit stays silent. A null entry is removed
  // without an event.
  if (RemoveFirst(_currentItems, item) && item) OnItemExitAction(*item, reason);
}

void LevelDragActionArea::ExitAll(ExitReasonType reason) {
  while (!_currentItems.empty()) Exit(_currentItems.front(), reason);
}

}  // namespace game
