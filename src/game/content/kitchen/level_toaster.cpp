/*
 * Handles a tap on the toaster by looking at the first item in its slot. If that item can be
 * cooked, it is marked cooked and handed to ThrowOut; otherwise the drop area releases its items.
 */
#include "game/content/kitchen/level_toaster.h"

#include "game/behaviours/food/level_cookable_item_handler.h"
#include "game/core/sound/play_sound.h"
#include "game/core/utils/game_tweens.h"
#include "game/level/areas/level_drop_area.h"

namespace game {

REGISTER_COMPONENT(LevelToaster, LevelItem, _dropArea);

namespace {
constexpr std::string_view kToastSound = "Toaster_Z1B3L1";
}

void LevelToaster::OnPointerClickInternal(const PointerEvent& event) {
  const Ref<LevelItem> item = _dropArea->GetFirstChildItem();
  // An empty toaster takes the tap without a hop.
  SetShouldJumpOnClick(static_cast<bool>(item));
  LevelItem::OnPointerClickInternal(event);
  if (!item) return;
  if (const auto cookable = item->GetComponent<LevelCookableItemHandler>()) {
    cookable->SetCooked();
    ThrowOut(*item);
  } else {
    _dropArea->ReleaseItems();
  }
}

// The landing point is measured from the toaster, not the toast: one unit left or right, so a
// toaster at x = 4 throws to 3 or 5.
void LevelToaster::ThrowOut(LevelItem& toast) {
  toast.DetachFromParentIfExists();
  const float side = Random::Range(0, 2) == 0 ? -THROW_DISTANCE : THROW_DISTANCE;
  // It comes down where it is thrown, on whatever lies there.
  GameTweens::JumpTo(toast, GetObject().GetPosition() + Vector2(side, 0), THROW_SECONDS).OnComplete(toast, [&toast] {
    toast.PerformBasicDrop();
  });
  PlaySoundThrough(nullptr, kToastSound);
}

}  // namespace game
