/*
 * Holds back a change of theme until the curtain is shut. A trigger click records the theme and
 * sets the curtain moving. The closed event then passes the theme on, at once if the curtain is
 * not open, or else from OnEndAnimation, after which the curtain opens again.
 */
#include "game/content/stage/level_stage_curtain.h"

namespace game {

REGISTER_COMPONENT(LevelStageCurtain, LevelSpineCurtain);

void LevelStageCurtain::OnCreate() {
  LevelSpineCurtain::OnCreate();
  LevelStageTrigger::OnStageTriggerClickAction.Add(this, &LevelStageCurtain::OnStageTriggerClick);
}

void LevelStageCurtain::OnStageTriggerClick(StageThemeType type) {
  // Compares with the last theme chosen, even if its scenery is not out yet, so repeated clicks do
  // not move the curtain.
  if (type == _currentStageTriggerType) return;
  _currentStageTriggerType = type;
  _triggerEventOnEndAnimation = _isAnimationInProgress;
  if (IsOpen()) {
    _triggerEventOnEndAnimation = true;
  } else {
    OnStageCurtainClosedAction(type);
  }
  PlayAnimation();
}

void LevelStageCurtain::OnEndAnimation() {
  LevelSpineCurtain::OnEndAnimation();
  if (!_triggerEventOnEndAnimation) return;
  // Still open: it closes now, and the change comes at the end of that.
  if (!IsOpen()) {
    // Cleared before the PlayAnimation below, so that the end of the opening run returns early and
    // the curtain rests.
    _triggerEventOnEndAnimation = false;
    OnStageCurtainClosedAction(_currentStageTriggerType);
  }
  PlayAnimation();
}

PersistentData LevelStageCurtain::GetPersistentData() {
  return PDUtils::AddData(LevelSpineCurtain::GetPersistentData(), LevelStageCurtainPD{_currentStageTriggerType});
}

void LevelStageCurtain::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelSpineCurtain::SetPersistentData(allData, sceneObjects);
  if (const auto saved = PDUtils::TryGetData<LevelStageCurtainPD>(allData)) {
    // No event is raised on load, as each LevelStageTheme restores its own visibility.
    _currentStageTriggerType = saved->currentStageTriggerType;
  }
}

}  // namespace game
