/*
 * Steps through a stream's pictures by a running clock, and keeps a texture and a sound playback
 * beside it. GoToStart serves both the constructor and Rewind, so each leaves the first picture
 * showing.
 */
#include "engine/video/video_reel.h"

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/playback.h"
#include "engine/render/texture.h"
#include "engine/video/video_decoder.h"

namespace engine {
namespace {

// A video that claims thousands of pictures a second runs slow, instead of holding up the game.
constexpr int kMaxPicturesPerFrame = 8;

}  // namespace

VideoReel::VideoReel(std::unique_ptr<VideoStream> stream)
    : _stream(std::move(stream)), _texture(MakeShared<Texture>(_stream->GetSize())) {
  Samples sound = _stream->DecodeSound();
  if (!sound.values.empty()) _soundTrack = MakeShared<AudioClip>("video", std::move(sound));
  GoToStart();
}

VideoReel::~VideoReel() = default;

void VideoReel::Advance(double seconds) {
  _time += seconds;
  int skipped = 0;
  // With pictures ending at 0.04, 0.08 and 0.12, a clock at 0.10 takes two steps and converts only
  // the last.
  for (; _time >= _pictureEnd && skipped < kMaxPicturesPerFrame; ++skipped) {
    const std::optional<double> end = _stream->NextPicture();
    _hasEnded = !end;
    if (_hasEnded) return;
    _pictureEnd = *end;
  }
  if (skipped > 0) ShowPicture();
}

void VideoReel::Rewind() {
  _stream->Rewind();
  GoToStart();
}

void VideoReel::SetSound(bool isPlaying, bool isMuted) {
  _soundSettings = {.gain = isMuted ? 0.0f : 1.0f, .isPaused = !isPlaying};
  if (_sound) _sound->SetSettings(_soundSettings);
}

void VideoReel::GoToStart() {
  const std::optional<double> end = _stream->NextPicture();
  // Without this, a looping video with no pictures would end and rewind forever.
  if (!end) throw std::runtime_error("It has no pictures");
  _time = 0;
  _pictureEnd = *end;
  _hasEnded = false;
  ShowPicture();
  // A new playback starts the sound from its beginning, with the pause and mute that were last
  // set.
  if (_soundTrack) _sound = std::make_unique<Playback>(_soundTrack, _soundSettings);
}

void VideoReel::ShowPicture() { _texture->SetImage(_stream->ReadPicture()); }

}  // namespace engine
