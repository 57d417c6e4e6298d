/*
 * Loops a city sound on the background music channel, but leaves the channel alone if anything is
 * already playing there.
 */
#include "game/world/ambience/city_sound.h"

#include "framework/sound/sound_manager.h"
#include "game/core/utils/wenzo_constants.h"

namespace game::CitySound {

namespace {
constexpr int kChannel = WenzoConstants::SoundChannels::BACKGROUND_MUSIC;
}

void PlayIfSilent() {
  if (SoundManager::instance->IsPlaying(kChannel)) return;
  SoundManager::instance->Play("City Loop W City SFX", {.channel = kChannel, .loop = true});
}

void Stop() { SoundManager::instance->Stop(kChannel); }

}  // namespace game::CitySound
