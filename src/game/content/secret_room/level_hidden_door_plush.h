#pragma once

#include "game/content/secret_room/hidden_door_plush_type.h"
#include "game/level/areas/drop/level_single_item_drop_area.h"
#include "game/level/items/level_item.h"

namespace game {

/// A plush toy of one colour, which lights the hidden door's lamp of that colour while it sits on its own platform.
class LevelHiddenDoorPlush : public LevelItem {
  ENGINE_TYPE(LevelHiddenDoorPlush);

 public:
  /// With the plush's colour, and whether it was just put on its own platform or taken off it.
  static inline StaticEvent<HiddenDoorPlushType, bool> OnPlushInteractionAction;

  HiddenDoorPlushType GetPlushType() const { return _plushType; }
  bool IsOnRightPlatform() const { return _isOnRightPlatform; }
  void CallOnPlushInteractionActionIfNeeded(HiddenDoorPlushType platformType, bool placed);

 protected:
  void OnLevelPostInit() override;
  void OnBeginDragInternal(const PointerEvent& event) override;
  Ref<LevelDropArea> OnEndLand() override;

 private:
  // Settings
  HiddenDoorPlushType _plushType = HiddenDoorPlushType::None;

  bool _isOnRightPlatform = false;
};

/// A platform of one colour that holds one plush.
class LevelHiddenDoorPlatformDropArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelHiddenDoorPlatformDropArea);

 public:
  HiddenDoorPlushType PlushType() const { return _plushType; }

 private:
  // Settings
  HiddenDoorPlushType _plushType = HiddenDoorPlushType::None;
};

}  // namespace game
