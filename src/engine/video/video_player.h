#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/video/video_clip.h"

namespace engine {

class SpriteRenderer;
class Texture;
class VideoReel;
class VideoStream;

/// Plays a video, from a clip or from a web address, into a texture. Disabling it stops the video.
class VideoPlayer : public Component {
  ENGINE_TYPE(VideoPlayer);

 public:
  /// The texture is there, with the first picture in it.
  Event<> OnPrepared;
  Event<> OnStarted;
  /// The end was reached, whether or not it loops.
  Event<> OnLoopPoint;
  /// With the reason, which is also logged as a warning. The player has stopped.
  Event<const std::string&> OnError;

  VideoPlayer();
  ~VideoPlayer() override;

  /// Either of these replaces the other, and stops the video.
  void SetClip(Shared<VideoClip> clip);
  void SetUrl(std::string url);
  const Shared<VideoClip>& GetClip() const { return _clip; }
  const std::string& GetUrl() const { return _url; }

  /// Ends in a later frame with `OnPrepared` or `OnError`, also when it was prepared already.
  void Prepare();
  /// Prepares first if need be. After `Pause` it goes on, and after the end it starts again.
  void Play();
  void Pause();
  /// Lets go of the video, so that it has to be prepared again.
  void Stop();

  bool IsPrepared() const { return _reel != nullptr; }
  bool IsPlaying() const { return _isPlaying; }
  /// Null until it is first prepared.
  const Shared<Texture>& GetTexture() const { return _texture; }

  bool IsLooping() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool IsMuted() const { return _mute; }
  void SetMute(bool mute);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

  bool CanRun() const;
  Routine Load();
  void Open(std::unique_ptr<VideoStream> stream);
  void ShowOnScreen();
  void Start();
  void ReachEnd();
  void Fail(std::string reason);
  void SyncSound();

  // Settings
  Shared<VideoClip> _clip;
  std::string _url;
  /// Optional. Its sprite is replaced by the video, at the same width and pivot.
  Ref<SpriteRenderer> _screen;
  bool _loop = false;
  bool _mute = false;
  bool _playOnActivate = false;

  RoutineHandle _loading;
  std::unique_ptr<VideoReel> _reel;
  Shared<Texture> _texture;
  bool _playsWhenPrepared = false;
  bool _isPlaying = false;
};

}  // namespace engine
