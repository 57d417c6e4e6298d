#pragma once

#include "game/core/flow/scene_types.h"
#include "game/level/areas/level_drop_area.h"

namespace game {

/// A place that two levels share: what lies here shows up on its twin in the other level as well.
class LevelCrossLevelDropArea : public LevelDropArea {
  ENGINE_TYPE(LevelCrossLevelDropArea);

 public:
  LevelType GetLevelType() const { return _levelType; }
  virtual std::string GetBulkDataKey(const std::string& sceneName) const { return sceneName + "_Cross"; }

 protected:
  void OnCreate() override;

 private:
  void ShareItems();
  void ReceiveItems();

  // Settings
  LevelType _levelType = LevelType::None;
};

}  // namespace game
