/*
 * Announces when a plush comes to rest on the platform of its own type and when it is dragged off
 * again. Level start and landing both go through the same type check, which sets the flag; the
 * start of a drag reads that flag and clears it, so one placement gives at most one removal.
 */
#include "game/content/secret_room/level_hidden_door_plush.h"

namespace game {

REGISTER_COMPONENT(LevelHiddenDoorPlush, LevelItem, _plushType);
REGISTER_COMPONENT(LevelHiddenDoorPlatformDropArea, LevelSingleItemDropArea, _plushType);

void LevelHiddenDoorPlush::CallOnPlushInteractionActionIfNeeded(HiddenDoorPlushType platformType, bool placed) {
  _isOnRightPlatform = platformType == _plushType;
  if (_isOnRightPlatform) OnPlushInteractionAction(_plushType, placed);
}

void LevelHiddenDoorPlush::OnLevelPostInit() {
  LevelItem::OnLevelPostInit();
  const Ref<SceneObject> parent = GetObject().GetParent();
  if (const auto platform = parent ? parent->GetComponent<LevelHiddenDoorPlatformDropArea>() : nullptr)
    CallOnPlushInteractionActionIfNeeded(platform->PlushType(), true);
}

void LevelHiddenDoorPlush::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  if (!_isOnRightPlatform) return;
  // Cleared before the event goes out, so a listener that asks IsOnRightPlatform already gets
  // false.
  _isOnRightPlatform = false;
  OnPlushInteractionAction(_plushType, false);
}

Ref<LevelDropArea> LevelHiddenDoorPlush::OnEndLand() {
  Ref<LevelDropArea> area = LevelItem::OnEndLand();
  if (const auto platform = area ? area->GetComponent<LevelHiddenDoorPlatformDropArea>() : nullptr)
    CallOnPlushInteractionActionIfNeeded(platform->PlushType(), true);
  return area;
}

}  // namespace game
