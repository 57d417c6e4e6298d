#pragma once

#include "game/core/flow/scene_types.h"
#include "game/level/areas/level_drop_area.h"

namespace game {

/// A hatch to another level: what lands here vanishes, and lies on the hatch over there.
class LevelSwitchLevelDropArea : public LevelDropArea {
  ENGINE_TYPE(LevelSwitchLevelDropArea);

 public:
  LevelType GetLevelType() const { return _levelType; }
  virtual std::string GetBulkDataKey(const std::string& sceneName) const { return sceneName; }

  void OnItemEndDrop(LevelItem& item) override;

 protected:
  void OnCreate() override;
  virtual void OnItemSpawn(LevelItem&) {}
  virtual void OnMovingItemToOtherLevel(LevelItem&) {}

 private:
  void ReceiveItems();

  // Settings
  LevelType _levelType = LevelType::None;
};

}  // namespace game
