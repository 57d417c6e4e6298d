/*
 * Two components that silence sound on activation and give it back on deactivation. One mutes the
 * game sound as a whole except for one channel, the other mutes single video players and remembers
 * which. The video lists are read once per activation, so a video that joins them later is not
 * muted.
 */
#include "features/kit/media/afc_mute_while_enabled.h"

#include "engine/scene/app.h"
#include "engine/video/video_player.h"
#include "features/addressables/addressables_feature_view_base.h"
#include "features/library/screen/library_video_component.h"
#include "features/media/video_component.h"
#include "framework/sound/sound_manager.h"

namespace mivo {

REGISTER_COMPONENT(AFCMuteGameSoundWhileEnabled, Component);
REGISTER_COMPONENT(AFCMuteVideoComponentsWhileEnabled, Component, _exclude);

void AFCMuteGameSoundWhileEnabled::OnActivate() {
  Utils::SetGameSoundMute(true, {AddressablesFeatureViewBase::UNMUTED_CHANNEL});
}

void AFCMuteGameSoundWhileEnabled::OnDeactivate() {
  // Names the same channel as OnActivate, so that the unmute covers what the mute covered.
  if (!App::IsQuitting()) Utils::SetGameSoundMute(false, {AddressablesFeatureViewBase::UNMUTED_CHANNEL});
}

namespace {

/// Mutes each video of the list that is not quiet yet and not the excluded one, and remembers it.
template <class Video>
void MuteAll(const std::vector<Ref<Video>>& videos, const Ref<VideoComponent>& exclude,
             std::vector<Ref<Video>>& muted) {
  for (const Ref<Video>& video : videos) {
    // Compares ids because Video and the excluded component can be of different types.
    if (!video || video.GetId() == exclude.GetId()) continue;
    const Ref<VideoPlayer> player = video->GetMyVideoPlayer();
    // A player that is already quiet is not remembered: of three videos with one muted, two are
    // stored and only those two get their sound back.
    if (!player || player->IsMuted()) continue;
    player->SetMute(true);
    muted.push_back(video);
  }
}

template <class Video>
void UnmuteAll(std::vector<Ref<Video>>& muted) {
  for (const Ref<Video>& video : muted) {
    // A video may have been destroyed since it was muted.
    if (!video) continue;
    if (const Ref<VideoPlayer> player = video->GetMyVideoPlayer()) player->SetMute(false);
  }
  // Emptied so that these videos are not unmuted a second time.
  muted.clear();
}

}  // namespace

void AFCMuteVideoComponentsWhileEnabled::OnActivate() {
  _mutedVideoComponents.clear();
  _mutedLibraryVideoComponents.clear();
  MuteAll(*VideoComponent::List, _exclude, _mutedVideoComponents);
  MuteAll(*LibraryVideoComponent::List, {}, _mutedLibraryVideoComponents);
}

void AFCMuteVideoComponentsWhileEnabled::OnDeactivate() {
  if (App::IsQuitting()) return;
  UnmuteAll(_mutedVideoComponents);
  UnmuteAll(_mutedLibraryVideoComponents);
}

}  // namespace mivo
