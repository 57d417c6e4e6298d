#pragma once

#include "engine/tween/tween.h"
#include "game/level/areas/drop/level_single_item_drop_area.h"
#include "game/level/items/level_item.h"

namespace game {

/// A sword that can be pulled out of its rocks and put back. It straightens as it goes in.
class LevelFantasySword : public LevelItem {
  ENGINE_TYPE(LevelFantasySword);

 public:
  void RotateToRocksPosition(bool isSnap);

 private:
  // Settings
  Ref<SceneObject> _sprite;

  Tween _turn;
};

/// The slot in the rocks, which holds the one sword.
class LevelFantasyRocksDropArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelFantasyRocksDropArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
  void OnItemBeginDrop(LevelItem& item) override;
  void OnItemPickUp(LevelItem& item) override;

 protected:
  void OnLevelPostInit() override;
};

}  // namespace game
