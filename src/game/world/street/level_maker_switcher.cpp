/*
 * Moves the player one floor up or down in a house they built, by changing the current level id
 * just before the next scene loads. LoadScene marks this way as taken, and the stage 3 handler
 * then updates the id and the scene suffix.
 */
#include "game/world/street/level_maker_switcher.h"

#include "game/core/flow/game_scene_manager.h"
#include "game/world/street/world_maker_data_manager.h"

namespace game {

REGISTER_COMPONENT(LevelMakerSwitcher, LevelLevelSwitcher, _directionType);

void LevelMakerSwitcher::OnCreate() {
  LevelLevelSwitcher::OnCreate();
  GameSceneManager::OnBeforeSceneLoadStage3Action.Add(this, &LevelMakerSwitcher::OnBeforeSceneLoadStage3);
}

void LevelMakerSwitcher::LoadScene() {
  if (GameSceneManager::IsLeavingScene()) return;
  _isTaken = true;
  LevelLevelSwitcher::LoadScene();
}

void LevelMakerSwitcher::OnBeforeSceneLoadStage3() {
  // The exchange also clears the mark, so one taking moves one floor. Going Up from level 1 gives
  // 2, and the suffix is then built from 2.
  if (!std::exchange(_isTaken, false)) return;
  int& levelID = *WorldMakerDataManager::CurrentMakerLevelID;
  if (_directionType == LevelMakerSwitcherDirectionType::Up) ++levelID;
  if (_directionType == LevelMakerSwitcherDirectionType::Down) --levelID;
  *GameSceneManager::CurrentSceneSuffix =
      WorldMakerDataManager::GetUniqueMakerLevelSceneIDSuffix(*WorldMakerDataManager::CurrentMakerHouseID, levelID);
}

}  // namespace game
