#pragma once

#include "features/kit/core/afc_message_driven_handler_base.h"

namespace engine {
class VideoPlayer;
}

namespace mivo {

class VideoComponent;

/// Prepares a video that the server names by address, and lets the template know how that went and when the video
/// reaches its end. Each subclass finds the address in its own place.
class AFCVideoComponentBase : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCVideoComponentBase);

 public:
  void PerformAction() override { LoadVideo(); }
  virtual void LoadVideo() = 0;
  void LoadVideoFromUrl(std::string url);
  /// Plays as soon as the video is prepared.
  void PlayVideo();

 protected:
  std::string _url;

 private:
  Routine PlayWhenPrepared();

  // Settings
  Ref<VideoComponent> _videoComponent;
  Ref<VideoPlayer> _videoPlayer;
  bool _isPlayWhenPrepared = true;
  CallList _onLoadSuccess;
  CallList _onLoadFailed;
  CallList _onEndPointReach;

  bool _didSetEndPointReachedEvent = false;
  RoutineHandle _playing;
};

/// The address is the one for the screen's shape.
class AFCVideoComponentForScreen : public AFCVideoComponentBase {
  ENGINE_TYPE(AFCVideoComponentForScreen);

 public:
  void LoadVideo() override;

 private:
  // Settings
  std::string _tableUrl;
  std::string _longUrl;
  std::string _veryLongUrl;
};

/// The address is the feature data's text for a key.
class AFCVideoComponentFromKey : public AFCVideoComponentBase {
  ENGINE_TYPE(AFCVideoComponentFromKey);

 public:
  void LoadVideo() override;

 private:
  // Settings
  std::string _videoKey;
};

/// The address is the trailer of a game in the library's catalogue.
class AFCVideoComponentFromLibrary : public AFCVideoComponentBase {
  ENGINE_TYPE(AFCVideoComponentFromLibrary);

 public:
  void LoadVideo() override;

 private:
  // Settings
  int _gameId = 0;
};

}  // namespace mivo
