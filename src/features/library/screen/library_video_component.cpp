/*
 * Plays a trailer into an image, from a clip shipped with the app or from a web address. Both
 * `SetVideo` forms end in preparing the player, and `OnPrepared` then shows its texture, tells the
 * owner and starts playback. Two flags govern playing: `_isVideoPaused` for a requested pause and
 * `_isVideoInsideScreenArea` for what culling reports.
 */
#include "features/library/screen/library_video_component.h"

#include "engine/net/address.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(LibraryVideoComponent, Component, _videoImage, _videoPlayer, PauseVideo, TryPlayVideo);

void LibraryVideoComponent::OnCreate() {
  if (_videoImage) _videoImage->OnCulledChanged.Add(this, &LibraryVideoComponent::OnCulledChanged);
  // The lambda reads the action at each loop, so a callback that the owner assigns later still
  // takes effect.
  if (_videoPlayer) _videoPlayer->OnLoopPoint.Add(this, [this] { OnVideoLoopPointReachedAction(); });
  List.push_back(this);
}

// `List` holds this component's address, so the entry has to go before the component does.
void LibraryVideoComponent::OnTeardown() { std::erase(List, this); }

void LibraryVideoComponent::SetVideo(const std::string& videoUrl) {
  if (videoUrl.empty()) return Utils::SystemLogError("videoUrl is null or empty!", this);
  if (!_videoPlayer) return Utils::SystemLogError("videoPlayer is null!", this);
  // The shipped catalogue names the trailers that the app carries.
  if (Shared<VideoClip> shipped = RemoteAssetsManager::FindShippedVideo(videoUrl)) return SetVideo(std::move(shipped));
  // The address comes from the server, so it is fetched only over the web.
  if (!IsWebAddress(videoUrl)) {
    return Utils::SystemLogError("LibraryVideoComponent: Not a web address! url[" + videoUrl + "]", this);
  }
  ListenToReadyOnce();
  _videoPlayer->SetUrl(videoUrl);
  // Prepares only if the player really took the address.
  if (_videoPlayer->GetUrl() == videoUrl) _videoPlayer->Prepare();
}

void LibraryVideoComponent::SetVideo(Shared<VideoClip> videoClip) {
  if (!videoClip) return Utils::SystemLogError("videoClip is null!", this);
  if (!_videoPlayer) return Utils::SystemLogError("videoPlayer is null!", this);
  ListenToReadyOnce();
  _videoPlayer->SetClip(std::move(videoClip));
  _videoPlayer->Prepare();
}

// The listener outlives a change of video; adding it per video would run `OnPrepared` twice after
// the second one.
void LibraryVideoComponent::ListenToReadyOnce() {
  if (std::exchange(_didCallSetVideoOnce, true)) return;
  _videoPlayer->OnPrepared.Add(this, &LibraryVideoComponent::OnPrepared);
}

void LibraryVideoComponent::OnPrepared() {
  // The texture goes in before the owner hears of the start, so a cover that fades away uncovers
  // the trailer. The owner is told even when a pause holds playback back.
  if (_videoImage) _videoImage->SetTexture(_videoPlayer->GetTexture());
  OnVideoStartPlayingAction();
  if (!_isVideoPaused) _videoPlayer->Play();
}

void LibraryVideoComponent::OnCulledChanged(bool isCulled) {
  _isVideoInsideScreenArea = !isCulled;
  if (isCulled) {
    if (_videoPlayer && _videoPlayer->IsPlaying()) _videoPlayer->Pause();
  } else {
    TryPlayVideo();
  }
}

// The flag is set even if nothing plays yet, so a video still preparing doesn't start in
// `OnPrepared`.
void LibraryVideoComponent::PauseVideo() {
  _isVideoPaused = true;
  if (_videoPlayer && _videoPlayer->IsPlaying()) _videoPlayer->Pause();
}

// Out of sight, the pause flag is left as it was. In sight but not yet prepared, clearing it is
// enough: `OnPrepared` will start the video.
void LibraryVideoComponent::TryPlayVideo() {
  if (!_isVideoInsideScreenArea || !_videoPlayer) return;
  _isVideoPaused = false;
  if (!_videoPlayer->IsPlaying() && _videoPlayer->IsPrepared()) _videoPlayer->Play();
}

}  // namespace mivo
