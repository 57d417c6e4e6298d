/*
 * Copies the playback time of another playing member of the group whenever this player starts or
 * resumes.
 */
#include "game/core/sound/game_synced_sound_player.h"

#include "engine/audio/audio_source.h"

namespace game {

REGISTER_COMPONENT(GameSyncedSoundPlayer, GameSoundPlayer, _linkId);

void GameSyncedSoundPlayer::OnActivate() {
  GameSoundPlayer::OnActivate();
  All[_linkId].emplace_back(this);
}

void GameSyncedSoundPlayer::OnPlay() {
  const auto* group = All.Find(_linkId);
  if (!group) return;
  for (const Ref<GameSyncedSoundPlayer>& other : *group) {
    // The player may be in the group itself by now and already playing, so it must not take its
    // own time.
    if (other != this && other->IsPlaying()) return GetAudioSource().SetTime(other->GetAudioSource().GetTime());
  }
}

}  // namespace game
