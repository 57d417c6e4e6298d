/*
 * Plays the maker's loop on one fixed channel, so that the second scene to ask for it finds it
 * playing and does not start it again; Leave stops it before loading the next scene.
 */
#include "game/avatars/maker/avatar_maker_flow.h"

#include "framework/sound/sound_manager.h"
#include "game/core/flow/game_scene_manager.h"

namespace game::AvatarMakerFlow {

namespace {
constexpr int kMusicChannel = 1001;
}

void PlayMusicIfNeeded() {
  if (SoundManager::instance->IsPlaying(kMusicChannel)) return;
  SoundManager::instance->Play("Avatar Maker Loop", {.channel = kMusicChannel, .loop = true});
}

void Leave(std::string_view sceneName) {
  SoundManager::instance->Stop(kMusicChannel);
  SoundManager::instance->Play("Button Click 1");
  GameSceneManager::LoadScene(sceneName);
}

}  // namespace game::AvatarMakerFlow
