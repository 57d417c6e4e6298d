#include "game/core/sound/game_sound_hub_speaker_base.h"

namespace game {

REGISTER_COMPONENT(GameSoundHubSpeakerBase, Component, _linkId);

void GameSoundHubSpeakerBase::OnStart() {
  const Ref<GameSoundHub> hub = GameSoundHub::All.GetOr(_linkId);
  if (!hub) return;
  hub->OnLinkAction.Add(this, &GameSoundHubSpeakerBase::PerformLinkAction);
  _soundHubTarget = hub->GetComponent<ISoundHubTarget>();
  // A save may have started the hub already.
  if (hub->IsPlaying()) PerformLinkAction(*hub, GameSoundHub::ParameterType::On);
}

}  // namespace game
