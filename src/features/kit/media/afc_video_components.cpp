/*
 * Loads a video from an address and reports success, failure and the end of the video through
 * events. A subclass finds the address in LoadVideo, and LoadVideoFromUrl in the base does the
 * rest. PlayVideo is separate from loading and waits until the player is prepared, so it may be
 * called before the load has finished.
 */
#include "features/kit/media/afc_video_components.h"

#include "engine/core/strings.h"
#include "engine/video/video_player.h"
#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_feature_base.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/data/library_game.h"
#include "features/media/video_component.h"
#include "framework/utils/logging.h"
#include "framework/utils/screen_type_choice.h"

namespace mivo {

REGISTER_COMPONENT(AFCVideoComponentBase, AFCMessageDrivenHandlerBase, _videoComponent, _videoPlayer,
                   _isPlayWhenPrepared, _onLoadSuccess, _onLoadFailed, _onEndPointReach, LoadVideo, LoadVideoFromUrl,
                   PlayVideo);
REGISTER_COMPONENT(AFCVideoComponentForScreen, AFCVideoComponentBase, _tableUrl, _longUrl, _veryLongUrl);
REGISTER_COMPONENT(AFCVideoComponentFromKey, AFCVideoComponentBase, _videoKey);
REGISTER_COMPONENT(AFCVideoComponentFromLibrary, AFCVideoComponentBase, _gameId);

void AFCVideoComponentBase::LoadVideoFromUrl(std::string url) {
  _url = std::move(url);
  if (!_videoComponent) {
    Utils::SystemLogError("_videoComponent is null!");
    return _onLoadFailed();
  }
  // When the settings name no player, the video component's own is used, and it is asked for again
  // at each load until there is one.
  if (!_videoPlayer) _videoPlayer = _videoComponent->GetMyVideoPlayer();
  // Subscribes once, however many videos are loaded; otherwise, after three loads, one end would
  // run _onEndPointReach three times. The flag is set only when a player exists, so a later load
  // can still subscribe.
  if (!_didSetEndPointReachedEvent && _videoPlayer) {
    _didSetEndPointReachedEvent = true;
    _videoPlayer->OnLoopPoint.Add(this, [this] { _onEndPointReach(); });
  }
  // The video component takes only web addresses, so the server's text opens nothing else.
  _videoComponent->SetVideo(_url, _isPlayWhenPrepared,
                            {this, [this](bool isSuccess) { isSuccess ? _onLoadSuccess() : _onLoadFailed(); }});
}

void AFCVideoComponentBase::PlayVideo() {
  // Ends an earlier wait, so that two routines do not both call Play.
  _playing.Stop();
  _playing = StartRoutine(PlayWhenPrepared());
}

// Tests once per frame, and also waits while there is no player yet, since LoadVideoFromUrl may
// still supply one.
Routine AFCVideoComponentBase::PlayWhenPrepared() {
  while (!_videoPlayer || !_videoPlayer->IsPrepared()) co_await NextFrame();
  _videoPlayer->Play();
}

void AFCVideoComponentForScreen::LoadVideo() {
  std::optional<std::string> url = Utils::ForUScreenType(_tableUrl, _longUrl, _veryLongUrl, this);
  // No address at all returns here without a log of its own, while a blank one is logged below.
  if (!url) return;
  if (Trim(*url).empty()) return Utils::SystemLogError("url is null or white space!");
  LoadVideoFromUrl(std::move(*url));
}

void AFCVideoComponentFromKey::LoadVideo() {
  if (Trim(_videoKey).empty()) return Utils::SystemLogError("_key is null or white space!");
  const Shared<AddressablesCloudData>& data = *AddressablesFeatureBase::CurrentData;
  std::string languageCode;
  std::string url = data ? data->GetLocalizedText(_videoKey, languageCode) : std::string();
  if (Trim(url).empty()) return Utils::SystemLogError("url is null or white space!");
  LoadVideoFromUrl(std::move(url));
}

void AFCVideoComponentFromLibrary::LoadVideo() {
  const Ref<LibraryDataManager>& library = LibraryDataManager::Instance;
  // A missing manager, missing catalogue data and an unknown id all give null.
  const Shared<LibraryGame> game =
      library && library->CurrentLibraryData ? library->CurrentLibraryData->GetGame(_gameId) : nullptr;
  if (!game) return Utils::SystemLogError(fmt::format("There is no game found with gameId[{}]", _gameId));
  LoadVideoFromUrl(game->videoUrl);
}

}  // namespace mivo
