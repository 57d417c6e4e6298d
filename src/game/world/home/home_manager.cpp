/*
 * Starts the title screen's city sound, background planet and camera iris, and dresses its
 * avatars, all in callbacks handed to WhenFrameworkStands.
 */
#include "game/world/home/home_manager.h"

#include "framework/app/direct_start.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/core/day_night/background_planet.h"
#include "game/core/day_night/camera_iris.h"
#include "game/world/ambience/city_sound.h"

namespace game {

REGISTER_COMPONENT(HomeManager, Component, _backgroundPlanet, _cameraIris);
REGISTER_COMPONENT(HomeGreeter, Component, _characterID);

void HomeManager::OnStart() {
  WhenFrameworkStands(*this, {this, [this] {
                                CitySound::PlayIfSilent();
                                _backgroundPlanet->Init();
                                _cameraIris->Init();
                              }});
}

void HomeGreeter::OnStart() {
  // The skins manager must sit on the same object as the greeter, so each avatar needs a greeter
  // of its own.
  WhenFrameworkStands(*this, {this, [this] { GetComponent<AvatarSpineSkinsManager>()->Init(_characterID); }});
}

}  // namespace game
