/*
 * Enters the hub under its link id and makes it as loud as its best heard speaker, by asking the
 * base class for the factor at each speaker's position and keeping the greatest.
 */
#include "game/core/sound/game_sound_hub.h"

#include "game/core/sound/game_sound_hub_speaker_base.h"

namespace game {

REGISTER_COMPONENT(GameSoundHub, GameSoundPlayer, _considerSelfForVolumeFactor, _linkId);

void GameSoundHub::OnActivate() {
  GameSoundPlayer::OnActivate();
  All[_linkId] = this;
}

float GameSoundHub::GetVolumeFactorForDistance(Vector2 cameraPosition, Vector2 sourcePosition) const {
  // Starting from 0 drops negative factors, and leaves the hub silent when there is no speaker and
  // it does not count itself.
  float loudest = 0;
  const auto listenTo = [&](Vector2 position) {
    loudest = std::max(loudest, GameSoundPlayer::GetVolumeFactorForDistance(cameraPosition, position));
  };
  if (const auto* speakers = GameSoundHubSpeakerBase::All.Find(_linkId)) {
    for (const auto& speaker : *speakers) listenTo(speaker->GetObject().GetPosition());
  }
  if (_considerSelfForVolumeFactor) listenTo(sourcePosition);
  return loudest;
}

}  // namespace game
