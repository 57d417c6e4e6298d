/*
 * Runs one preparation at a time on the video player. Both forms of SetVideo go through Begin,
 * which claims the component and stores the callback, and then start the player. Its prepared or
 * error event ends the run in Finish; events outside a run are dropped.
 */
#include "features/media/video_component.h"

#include "engine/net/address.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(VideoComponent, Component, _videoImage, _videoPlayer);

void VideoComponent::SetVideo(const std::string& url, bool playWhenPrepared, OnFinish onFinish) {
  if (url.empty()) return Utils::SystemLogError("videoUrl is null or empty!", this);
  if (Shared<VideoClip> shipped = RemoteAssetsManager::FindShippedVideo(url))
    return SetVideo(std::move(shipped), playWhenPrepared, std::move(onFinish));
  if (!Begin(playWhenPrepared, std::move(onFinish))) return;
  _videoPlayer->SetUrl(url);
  // The address comes from the server, so it is fetched only over the web.
  if (_videoPlayer->GetUrl() != url || !IsWebAddress(url)) {
    Utils::SystemLogError("VideoComponent: Not a web address! url[" + url + "]", this);
    // Begin has already claimed the component, so a plain return here would block later calls to
    // SetVideo.
    return Finish(false);
  }
  _videoPlayer->Prepare();
}

void VideoComponent::SetVideo(Shared<VideoClip> clip, bool playWhenPrepared, OnFinish onFinish) {
  if (!clip) return Utils::SystemLogError("videoClip is null!", this);
  if (!Begin(playWhenPrepared, std::move(onFinish))) return;
  _videoPlayer->SetClip(std::move(clip));
  _videoPlayer->Prepare();
}

void VideoComponent::OnCreate() { List.push_back(this); }

void VideoComponent::OnTeardown() { std::erase(List, this); }

// Also false without a player, and then the callback hears of the failure. A call refused because
// another runs leaves its callback uncalled.
bool VideoComponent::Begin(bool playWhenPrepared, OnFinish onFinish) {
  if (_isInProgress) return false;
  // A downloaded template may leave the player out.
  if (!_videoPlayer) {
    Utils::SystemLogError("videoPlayer is null!", this);
    onFinish(false);
    return false;
  }
  _isInProgress = true;
  _shouldPlayWhenPrepared = playWhenPrepared;
  _onFinish = std::move(onFinish);
  // The exchange gives the old flag, so the handlers are added on the first run only and serve the
  // later ones.
  if (!std::exchange(_isListening, true)) {
    _videoPlayer->OnPrepared.Add(this, &VideoComponent::OnPrepared);
    _videoPlayer->OnError.Add(this, &VideoComponent::OnError);
  }
  return true;
}

void VideoComponent::OnPrepared() {
  if (!_isInProgress) return;
  if (_videoImage) _videoImage->SetTexture(_videoPlayer->GetTexture());
  if (_shouldPlayWhenPrepared) _videoPlayer->Play();
  Finish(true);
}

void VideoComponent::OnError(const std::string& message) {
  if (!_isInProgress) return;
  Utils::SystemLogError(message, this);
  Finish(false);
}

void VideoComponent::Finish(bool isSuccess) {
  _isInProgress = false;
  // The flag and the stored callback are cleared before the call, so the callback may itself start
  // the next video.
  std::exchange(_onFinish, {})(isSuccess);
}

}  // namespace mivo
