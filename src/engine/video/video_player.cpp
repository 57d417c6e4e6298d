/*
 * Runs a video from loading to its end and reports each stage by an event. Prepare starts the Load
 * routine, which fetches the source and opens it as a reel; OnFrame then moves the reel on while
 * the player is playing. A set _loading means that a load is under way, and _playsWhenPrepared
 * remembers a Play that came too early. Errors thrown while loading or playing end in Fail, which
 * stops the player before it tells anyone.
 */
#include "engine/video/video_player.h"

#include <fstream>
#include <sstream>

#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/content.h"
#include "engine/scene/resources.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_reel.h"

namespace engine {

// The fallback reads the whole file into memory.
std::unique_ptr<VideoStream> VideoDecoder::OpenFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream.is_open()) throw std::runtime_error("The video cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return Open(std::move(bytes).str());
}

REGISTER_COMPONENT(VideoPlayer, Component, _clip, _url, _screen, _loop, _mute, _playOnActivate, Play, Pause, Stop);

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnActivate() {
  if (_playOnActivate) Play();
}

void VideoPlayer::OnDeactivate() { Stop(); }

void VideoPlayer::OnFrame() {
  if (!_isPlaying) return;
  try {
    // A reel that ended is rewound only in the next frame that plays, which serves both looping
    // and a Play after the end.
    if (_reel->HasEnded()) _reel->Rewind();
    _reel->Advance(Time::GetRealDelta());
  } catch (const std::runtime_error& error) {
    return Fail(error.what());
  }
  if (_reel->HasEnded()) ReachEnd();
}

void VideoPlayer::SetClip(Shared<VideoClip> clip) {
  Stop();
  _clip = std::move(clip);
  _url.clear();
}

void VideoPlayer::SetUrl(std::string url) {
  Stop();
  _clip = nullptr;
  _url = std::move(url);
}

void VideoPlayer::Prepare() {
  // A load under way is left to finish, so a second call does not start another.
  if (CanRun() && !_loading) _loading = StartRoutine(Load());
}

void VideoPlayer::Play() {
  if (!CanRun() || _isPlaying) return;
  if (IsPrepared()) return Start();
  _playsWhenPrepared = true;
  Prepare();
}

void VideoPlayer::Pause() {
  _playsWhenPrepared = false;
  _isPlaying = false;
  SyncSound();
}

void VideoPlayer::Stop() {
  Pause();
  // Load clears the handle before it can come here through Fail, so it does not stop itself.
  std::exchange(_loading, {}).Stop();
  _reel.reset();
}

void VideoPlayer::SetMute(bool mute) {
  _mute = mute;
  SyncSound();
}

bool VideoPlayer::CanRun() const { return IsEnabled() && GetObject().IsActiveInHierarchy(); }

Routine VideoPlayer::Load() {
  HttpResponse source;
  std::optional<std::filesystem::path> file;
  // A prepared player takes this way too, and the wait keeps OnPrepared out of the caller's own
  // frame.
  if (IsPrepared() || _url.empty()) {
    co_await NextFrame();
    // A clip on disk is read as it plays: a whole video would take as much memory as all of a screen's pictures.
    if (!IsPrepared() && _clip) file = Content::Locate(_clip->file);
    // Content without a file on disk is read whole. If it is missing, the body stays empty and
    // fails below.
    if (!IsPrepared() && _clip && !file) source.body = Content::Read(_clip->file).value_or("");
  } else {
    HttpCall call = Http::Get(_url);
    co_await call;
    source = std::move(call.GetResponse());
  }

  // Subscribers may prepare again.
  _loading = {};
  try {
    if (!source.error.empty()) throw std::runtime_error(source.error);
    if (!IsPrepared()) {
      VideoDecoder& decoder = Services::Get<VideoDecoder>();
      if (!file && source.body.empty()) throw std::runtime_error("There is no video");
      Open(file ? decoder.OpenFile(*file) : decoder.Open(std::move(source.body)));
    }
  } catch (const std::runtime_error& error) {
    Fail(error.what());
    co_return;
  }
  OnPrepared();
  // A subscriber may have stopped, paused or started the player, so its state is looked at again.
  if (IsPrepared() && _playsWhenPrepared) Play();
}

void VideoPlayer::Open(std::unique_ptr<VideoStream> stream) {
  // The reel reads the first picture as it is made. If that throws, no reel is set and the player
  // stays unprepared.
  _reel = std::make_unique<VideoReel>(std::move(stream));
  _texture = _reel->GetTexture();
  if (_screen) ShowOnScreen();
}

void VideoPlayer::ShowOnScreen() {
  const Shared<Sprite> old = _screen->GetSprite();
  if (!old) return _screen->SetSprite(Sprite::Create(_texture));
  const Vector2 pivot = old->GetPivot() / old->GetRect().GetSize();
  // Pixels per unit are chosen to keep the width: 1920 pixels in place of a sprite 4 units wide
  // give 480, and 1080 rows then stand 2.25 units high.
  _screen->SetSprite(Sprite::Create(_texture, pivot, static_cast<float>(_texture->GetWidth()) / old->GetSize().x));
}

void VideoPlayer::Start() {
  _playsWhenPrepared = false;
  _isPlaying = true;
  SyncSound();
  OnStarted();
}

void VideoPlayer::ReachEnd() {
  // Comes before the event, so that a subscriber can call Play to start over.
  if (!_loop) Pause();
  OnLoopPoint();
}

void VideoPlayer::Fail(std::string reason) {
  Stop();
  Log::Warning("{}: cannot play the video {}: {}", Describe(), _clip ? _clip->file : _url, reason);
  OnError(reason);
}

void VideoPlayer::SyncSound() {
  if (_reel) _reel->SetSound(_isPlaying, _mute);
}

}  // namespace engine
