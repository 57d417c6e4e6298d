#include "features/kit/media/afc_mute_while_enabled.h"

#include "engine/scene/app.h"
#include "engine/video/video_player.h"
#include "features/addressables/addressables_feature_view_base.h"
#include "features/media/video_component.h"
#include "framework/sound/sound_manager.h"

namespace mivo {

REGISTER_COMPONENT(AFCMuteGameSoundWhileEnabled, Component);
REGISTER_COMPONENT(AFCMuteVideoComponentsWhileEnabled, Component, _exclude);

void AFCMuteGameSoundWhileEnabled::OnActivate() {
  Utils::SetGameSoundMute(true, {AddressablesFeatureViewBase::UNMUTED_CHANNEL});
}

void AFCMuteGameSoundWhileEnabled::OnDeactivate() {
  if (!App::IsQuitting()) Utils::SetGameSoundMute(false, {AddressablesFeatureViewBase::UNMUTED_CHANNEL});
}

void AFCMuteVideoComponentsWhileEnabled::OnActivate() {
  _mutedVideoComponents.clear();
  for (const Ref<VideoComponent>& video : *VideoComponent::List) {
    if (!video || video == _exclude) continue;
    const Ref<VideoPlayer> player = video->GetMyVideoPlayer();
    if (!player || player->IsMuted()) continue;
    player->SetMute(true);
    _mutedVideoComponents.push_back(video);
  }
}

void AFCMuteVideoComponentsWhileEnabled::OnDeactivate() {
  if (App::IsQuitting()) return;
  for (const Ref<VideoComponent>& video : _mutedVideoComponents) {
    if (!video) continue;
    if (const Ref<VideoPlayer> player = video->GetMyVideoPlayer()) player->SetMute(false);
  }
  _mutedVideoComponents.clear();
}

}  // namespace mivo
