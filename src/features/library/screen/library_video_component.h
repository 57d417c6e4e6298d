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

/// A trailer of the library screen: it shows once it is ready, and plays only while it is in sight and the screen has
/// not paused it.
class LibraryVideoComponent : public Component {
  ENGINE_TYPE(LibraryVideoComponent);

 public:
  /// Every live one. The kit mutes them all while a screen that must be quiet is up.
  static inline PerRun<std::vector<Ref<LibraryVideoComponent>>> List;

  Callback<> OnVideoStartPlayingAction;
  Callback<> OnVideoLoopPointReachedAction;

  void SetVideo(const std::string& videoUrl);
  void SetVideo(Shared<VideoClip> videoClip);
  void PauseVideo();
  void TryPlayVideo();

  Ref<VideoPlayer> GetMyVideoPlayer() const { return _videoPlayer; }
  bool IsVideoPaused() const { return _isVideoPaused; }

 private:
  void OnCreate() override;
  void OnTeardown() override;

  void ListenToReadyOnce();
  void OnPrepared();
  void OnCulledChanged(bool isCulled);

  // Settings
  Ref<RawImage> _videoImage;
  Ref<VideoPlayer> _videoPlayer;

  bool _didCallSetVideoOnce = false;
  bool _isVideoPaused = false;
  bool _isVideoInsideScreenArea = true;
};

}  // namespace mivo
