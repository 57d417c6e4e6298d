#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace engine {

class Playback;
class Texture;
class VideoStream;

/// An open video with its place in time: keeps a texture and the sound in step with a clock.
/// Whatever reads the video throws `std::runtime_error` where it is damaged.
class VideoReel {
 public:
  /// It stands at the first picture, with its sound paused.
  explicit VideoReel(std::unique_ptr<VideoStream> stream);
  ~VideoReel();

  const Shared<Texture>& GetTexture() const { return _texture; }
  bool HasEnded() const { return _hasEnded; }

  void Advance(double seconds);
  void Rewind();
  void SetSound(bool isPlaying, bool isMuted);

 private:
  void GoToStart();
  void ShowPicture();

  std::unique_ptr<VideoStream> _stream;
  Shared<Texture> _texture;
  Shared<AudioClip> _soundTrack;
  std::unique_ptr<Playback> _sound;
  VoiceSettings _soundSettings{.isPaused = true};
  double _time = 0;
  double _pictureEnd = 0;
  bool _hasEnded = false;
};

}  // namespace engine
