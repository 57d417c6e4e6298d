#pragma once

#include <string>
#include <vector>

#include "framework/mivo.h"

namespace engine {
class RawImage;
struct VideoClip;
class VideoPlayer;
}  // namespace engine

namespace mivo {

/// Prepares a video from an address or a clip of the app on its player, shows the player's picture in a raw image,
/// and tells once whether that worked.
class VideoComponent : public Component {
  ENGINE_TYPE(VideoComponent);

 public:
  using OnFinish = Callback<bool>;

  /// Every live one, in the order in which they were made. Screens that must be quiet mute them all.
  static inline PerRun<std::vector<Ref<VideoComponent>>> List;

  /// Only web addresses are taken. A call while one is being prepared is ignored, as is an empty address.
  void SetVideo(const std::string& url, bool playWhenPrepared, OnFinish onFinish);
  void SetVideo(Shared<VideoClip> clip, bool playWhenPrepared, OnFinish onFinish);

  Ref<VideoPlayer> GetMyVideoPlayer() const { return _videoPlayer; }
  bool IsInProgress() const { return _isInProgress; }

 private:
  void OnCreate() override;
  void OnTeardown() override;

  /// False when a preparation is already under way.
  bool Begin(bool playWhenPrepared, OnFinish onFinish);
  void OnPrepared();
  void OnError(const std::string& message);
  void Finish(bool isSuccess);

  // Settings
  Ref<RawImage> _videoImage;
  Ref<VideoPlayer> _videoPlayer;

  OnFinish _onFinish;
  bool _isInProgress = false;
  bool _shouldPlayWhenPrepared = false;
  bool _isListening = false;
};

}  // namespace mivo
