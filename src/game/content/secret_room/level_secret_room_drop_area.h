#pragma once

#include "game/level/areas/level_drop_area.h"

namespace game {

/// The floor of a room seen through a window: what is put there is drawn only inside the window's mask.
class LevelSecretRoomDropArea : public LevelDropArea {
  ENGINE_TYPE(LevelSecretRoomDropArea);

 public:
  void OnItemEndDrop(LevelItem& item) override;
  void OnItemPickUp(LevelItem& item) override;

 protected:
  /// What the level restored into the room lands nowhere, and is masked here instead.
  void OnLevelPostInit() override;
};

}  // namespace game
