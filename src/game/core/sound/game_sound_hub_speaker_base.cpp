#include "game/core/sound/game_sound_hub_speaker_base.h"

namespace game {

REGISTER_COMPONENT(GameSoundHubSpeakerBase, Component, _linkId);

void GameSoundHubSpeakerBase::OnStart() {
  const Ref<GameSoundHub> hub = GameSoundHub::All.GetOr(_linkId);
  if (!hub) return;
  hub->OnLinkAction.Add(this, &GameSoundHubSpeakerBase::PerformLinkAction);
  _soundHubTarget = hub->GetComponent<ISoundHubTarget>();
}

}  // namespace game
