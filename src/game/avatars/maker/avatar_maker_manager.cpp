/*
 * Runs the editor scene: OnStart readies the menus, loads the avatar of CurrentCharacterID and
 * then sets its scale. Saving does nothing until that is done. Going back saves unless the dice
 * were the last thing pressed, while Done saves in either case, marks the avatar as new and leaves
 * for the level that takes new characters.
 */
#include "game/avatars/maker/avatar_maker_manager.h"

#include "framework/sound/sound_manager.h"
#include "framework/windows/window_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/maker/avatar_maker_character_manager.h"
#include "game/avatars/maker/avatar_maker_flow.h"
#include "game/avatars/maker/menu/avatar_maker_categories_manager.h"
#include "game/avatars/maker/menu/avatar_maker_colors_manager.h"
#include "game/avatars/maker/menu/avatar_maker_thumbs_manager.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/level/characters/level_character_data.h"
#include "game/level/game_level_policy.h"
#include "game/level/population/level_new_character_manager.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerManager, Component, _thumbsManager, _categoriesManager, _colorsManager, _skinsManager,
                   _characterManager, SaveCharacterData, BackButton, DoneButton);

void AvatarMakerManager::OnCreate() {
  Instance = this;
  WindowManager::OnBackButtonAction.Add(this, &AvatarMakerManager::OnAndroidBack);
}

void AvatarMakerManager::OnStart() {
  _thumbsManager->Init();
  _categoriesManager->Init();
  _colorsManager->Init();
  _skinsManager->Init(CurrentCharacterID);
  // Has to follow the skins manager's Init, because the scale comes from the size type that the
  // manager holds.
  _characterManager->SetCharacterSize();
  _isAvatarLoaded = true;
}

void AvatarMakerManager::OnAppPause(bool isPaused) {
  if (isPaused) SaveCharacterData();
}

void AvatarMakerManager::SaveCharacterData() {
  // Any earlier, this would write an empty record over avatar 0.
  if (_isAvatarLoaded) _skinsManager->SaveData();
}

void AvatarMakerManager::BackButton() {
  SoundManager::instance->Play("Button Click 1");
  // When the flag is true after a throw, RandomizeSkins has already saved the look from before the
  // run.
  if (!_characterManager->IsLastPressIsRandomButton()) SaveCharacterData();
  GameSceneManager::LoadScene(SceneType::AvatarMakerLobby);
}

void AvatarMakerManager::DoneButton() {
  SaveCharacterData();
  *LevelNewCharacterManager::IsNewCharacter = true;
  const std::string station = GetSceneName(GameLevelInfo::GetLevelForNewCharacters());
  // An avatar that already has level data is moved to the station; for one without, there is no
  // record to change.
  if (std::optional<LevelCharacterData> whereabouts = LevelCharacterData::TryGetData(CurrentCharacterID)) {
    whereabouts->gameSceneId = GameSceneManager::GetSceneIdFromSceneName(station);
    whereabouts->Save();
  }
  AvatarMakerFlow::Leave(station);
}

bool AvatarMakerManager::OnAndroidBack() {
  // A press during a scene change is dropped, so that the lobby is not loaded on top of it, but
  // still counts as handled.
  if (!GameSceneManager::IsLeavingScene()) BackButton();
  return true;
}

}  // namespace game
