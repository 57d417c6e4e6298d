#pragma once

#include "game/behaviours/wearables/level_item_on_character_base.h"
#include "game/level/areas/drop/level_single_item_drop_area.h"

namespace game {

/// A telescope that a character holds to its eye and looks through.
class LevelTelescope : public LevelItemOnCharacterBase {
  ENGINE_TYPE(LevelTelescope);

 protected:
  std::string GetCharacterBoneName() const override { return "Spine2"; }
  std::string GetCharacterAnimationName() const override { return "CA/Telescope/Looking_Through_Telescope"; }
};

/// The top of a tripod, which holds one telescope and nothing else.
class LevelTripodTelescopeArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelTripodTelescopeArea);

 public:
  bool CanConsumeItem(LevelItem& item) override {
    return LevelSingleItemDropArea::CanConsumeItem(item) && Ref<LevelItem>(item).Is<LevelTelescope>();
  }
};

}  // namespace game
