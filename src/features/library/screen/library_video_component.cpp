#include "features/library/screen/library_video_component.h"

#include "engine/net/address.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

/// A trailer that the app ships, named by its file under videos/ or by its resource name.
Shared<VideoClip> LoadShippedClip(std::string_view name) {
  constexpr std::string_view FOLDER = "videos/";
  if (name.starts_with(FOLDER)) name.remove_prefix(FOLDER.size());
  return Resources::TryLoad<VideoClip>(name);
}

}  // namespace

REGISTER_COMPONENT(LibraryVideoComponent, Component, _videoImage, _videoPlayer, PauseVideo, TryPlayVideo);

void LibraryVideoComponent::OnCreate() {
  if (_videoImage) _videoImage->OnCulledChanged.Add(this, &LibraryVideoComponent::OnCulledChanged);
  if (_videoPlayer) _videoPlayer->OnLoopPoint.Add(this, [this] { OnVideoLoopPointReachedAction(); });
  List.push_back(this);
}

void LibraryVideoComponent::OnTeardown() { std::erase(List, this); }

void LibraryVideoComponent::SetVideo(const std::string& videoUrl) {
  if (videoUrl.empty()) return Utils::SystemLogError("videoUrl is null or empty!", this);
  if (!_videoPlayer) return Utils::SystemLogError("videoPlayer is null!", this);
  // The address comes from the server, so it is fetched only over the web; anything else can only name a trailer
  // that the app ships, as the shipped catalogue does.
  if (!IsWebAddress(videoUrl)) {
    if (Shared<VideoClip> shipped = LoadShippedClip(videoUrl)) return SetVideo(std::move(shipped));
    return Utils::SystemLogError("LibraryVideoComponent: Not a web address! url[" + videoUrl + "]", this);
  }
  ListenToReadyOnce();
  _videoPlayer->SetUrl(videoUrl);
  if (_videoPlayer->GetUrl() == videoUrl) _videoPlayer->Prepare();
}

void LibraryVideoComponent::SetVideo(Shared<VideoClip> videoClip) {
  if (!videoClip) return Utils::SystemLogError("videoClip is null!", this);
  if (!_videoPlayer) return Utils::SystemLogError("videoPlayer is null!", this);
  ListenToReadyOnce();
  _videoPlayer->SetClip(std::move(videoClip));
  _videoPlayer->Prepare();
}

void LibraryVideoComponent::ListenToReadyOnce() {
  if (std::exchange(_didCallSetVideoOnce, true)) return;
  _videoPlayer->OnPrepared.Add(this, &LibraryVideoComponent::OnPrepared);
}

void LibraryVideoComponent::OnPrepared() {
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

void LibraryVideoComponent::PauseVideo() {
  _isVideoPaused = true;
  if (_videoPlayer && _videoPlayer->IsPlaying()) _videoPlayer->Pause();
}

void LibraryVideoComponent::TryPlayVideo() {
  if (!_isVideoInsideScreenArea || !_videoPlayer) return;
  _isVideoPaused = false;
  if (!_videoPlayer->IsPlaying() && _videoPlayer->IsPrepared()) _videoPlayer->Play();
}

}  // namespace mivo
