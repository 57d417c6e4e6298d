/*
 * Brings the world map up in a fixed order. The shared instance and the save folder's name are set
 * at creation; once the framework stands, the parts of the scene are initialised, the saved
 * progress is loaded, and listeners are told.
 */
#include "game/world/map/world_manager.h"

#include "framework/app/direct_start.h"
#include "framework/sound/sound_manager.h"
#include "game/avatars/maker/lobby/avatar_maker_lobby_manager.h"
#include "game/core/day_night/background_planet.h"
#include "game/core/day_night/camera_iris.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/light/light_manager.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/world/ambience/city_sound.h"
#include "game/world/ambience/world_cars.h"
#include "game/world/ambience/world_clouds.h"
#include "game/world/map/world_camera.h"

namespace game {

REGISTER_COMPONENT(WorldZone, Component);
REGISTER_COMPONENT(WorldManager, Component, _camera, _backgroundPlanet, _cameraIris, _cloudsSpawner, _zones,
                   AvatarMakerButtonPress);

void WorldZone::Init() { GetComponentInChildren<WorldCarsController>()->Init(); }

void WorldManager::OnCreate() {
  Instance = this;
  // That of a player-made level must not become part of the map's id.
  GameSceneManager::CurrentSceneSuffix.clear();
  // Has to be in place before Init loads the progress, so that the map's data is looked for under
  // this name.
  PersistentDataManager::OverrideGetFolderNameAction.Add(this, [] { return std::string("World"); });
}

void WorldManager::OnStart() { WhenFrameworkStands(*this, {this, &WorldManager::Init}); }

void WorldManager::Init() {
  CitySound::PlayIfSilent();
  LightManager::Instance->Init();
  _backgroundPlanet->Init();
  for (const Ref<WorldZone>& zone : _zones) zone->Init();
  _camera->Init();
  _cameraIris->Init();
  _cloudsSpawner->Init();
  // Loaded after the parts above are set up and before the announcement, so listeners find the
  // saved state in place.
  PersistentDataManager::Instance->LoadProgress();
  // Listeners that ask IsManagerPostInit during this call still get false.
  OnPostInitAction();
  _isPostInit = true;
}

void WorldManager::AvatarMakerButtonPress() {
  SoundManager::instance->Play("Button Click 1");
  // It still names a level if the last visit began at the phone and ended at the station.
  *AvatarMakerLobbyManager::PreviousSceneName = GameSceneManager::GetCurrentSceneName();
  GameSceneManager::LoadScene(SceneType::AvatarMakerLobby);
}

}  // namespace game
