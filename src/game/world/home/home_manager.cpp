#include "game/world/home/home_manager.h"

#include "framework/app/direct_start.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/world/ambience/city_sound.h"

namespace game {

REGISTER_COMPONENT(HomeManager, Component);
REGISTER_COMPONENT(HomeGreeter, Component, _characterID);

void HomeManager::OnStart() {
  WhenFrameworkStands(*this, {this, [] { CitySound::PlayIfSilent(); }});
}

void HomeGreeter::OnStart() {
  WhenFrameworkStands(*this, {this, [this] { GetComponent<AvatarSpineSkinsManager>()->Init(_characterID); }});
}

}  // namespace game
