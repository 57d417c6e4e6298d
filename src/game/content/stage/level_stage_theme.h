#pragma once

#include "game/content/stage/level_stage_trigger.h"
#include "game/level/areas/level_entity.h"

namespace game {

class LevelCharactersOnlyDropArea;

/// One theme's scenery on the stage. It shows while the curtain shows its theme, and takes over who stands on stage.
class LevelStageTheme : public LevelEntity, public IHasPersistentData {
  ENGINE_TYPE(LevelStageTheme);

 public:
  bool IsOn() const { return _isOn; }
  /// With `performBasicDrop`, scenery that comes into view first gathers the characters on the stage.
  void ThemeSetActive(bool performBasicDrop);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  /// Only the curtain's event: a theme needs no sorting of its own.
  void OnCreate() override;
  void OnStageCurtainClosed(StageThemeType type);
  void GatherCharacters();

  // Settings
  StageThemeType _stageTriggerType = StageThemeType::None;
  Ref<LevelCharactersOnlyDropArea> _charactersOnlyDropArea;

  bool _isOn = false;
};

struct LevelStageThemePD {
  bool isOn = false;

  ENGINE_RECORD(LevelStageThemePD, isOn);
};

}  // namespace game
