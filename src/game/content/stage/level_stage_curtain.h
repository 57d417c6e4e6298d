#pragma once

#include "game/behaviours/doors/level_spine_curtain.h"
#include "game/content/stage/level_stage_trigger.h"

namespace game {

/// The stage's curtain. When a rope chooses another theme it closes, lets the scenery change behind it, and opens.
class LevelStageCurtain : public LevelSpineCurtain {
  ENGINE_TYPE(LevelStageCurtain);

 public:
  /// With the theme whose scenery is to show now, behind the closed curtain.
  static inline StaticEvent<StageThemeType> OnStageCurtainClosedAction;

  StageThemeType GetCurrentStageTriggerType() const { return _currentStageTriggerType; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnEndAnimation() override;

 private:
  void OnStageTriggerClick(StageThemeType type);

  StageThemeType _currentStageTriggerType = StageThemeType::Music;
  /// A change of theme waits for the curtain to be closed.
  bool _triggerEventOnEndAnimation = false;
};

struct LevelStageCurtainPD {
  StageThemeType currentStageTriggerType = StageThemeType::None;

  ENGINE_RECORD(LevelStageCurtainPD, currentStageTriggerType);
};

}  // namespace game
