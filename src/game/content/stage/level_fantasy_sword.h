#pragma once

#include "engine/tween/tween.h"
#include "game/content/stage/level_upright_holder_area.h"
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
class LevelFantasyRocksDropArea : public LevelUprightHolderArea {
  ENGINE_TYPE(LevelFantasyRocksDropArea);

 public:
  void OnItemPickUp(LevelItem& item) override;

 protected:
  bool Holds(LevelItem& item) const override;
  void StandUp(LevelItem& item, bool isSnap) override;
};

}  // namespace game
