/*
 * Starts clips by name or position and advances the running one each frame. One playback serves
 * all clips, so starting a clip replaces the one before it. The playback points into _clips, which
 * must stay in place meanwhile.
 */
#include "engine/tween/clip_player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer, Component, _clips, _playOnActivate, Play, PlayClip, Stop);

void ClipPlayer::Play() {
  if (_clips.empty()) return Log::Error("{}: ClipPlayer has no clips", GetObject().GetPath());
  _playback.Start(_clips.front(), GetObject());
}

void ClipPlayer::PlayClip(const std::string& name) {
  const AnimationClip* clip = FindClip(name);
  if (!clip) return Log::Error("{}: ClipPlayer has no clip [{}]", GetObject().GetPath(), name);
  _playback.Start(*clip, GetObject());
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  // GetClip is null when nothing plays, so the order of this test matters.
  return _playback.IsPlaying() && _playback.GetClip()->name == name;
}

void ClipPlayer::OnActivate() {
  // Tested here so that an empty player activates without Play's error.
  if (_playOnActivate && !_clips.empty()) Play();
}

void ClipPlayer::OnDeactivate() { _playback.Stop(); }

void ClipPlayer::OnFrame() { _playback.Advance(Time::GetDelta()); }

const AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
  for (const AnimationClip& clip : _clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

}  // namespace engine
