#include "engine/skeleton/track_entry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shared<TrackEntry> TrackEntry::Detached() {
  return std::make_shared<TrackEntry>(0, std::make_shared<Animation>(), false, 0.0f);
}

TrackEntry::TrackEntry(int track, Shared<const Animation> animation, bool isLooping, float mixDuration)
    : _track(track), _animation(std::move(animation)), _isLooping(isLooping), _mixDuration(mixDuration) {}

void TrackEntry::SetTrackTime(float seconds) {
  _time = std::max(seconds, 0.0f);
  _hasStepped = false;
  _isComplete = false;
}

void TrackEntry::ReplaceAnimation(Shared<const Animation> animation, float mixSeconds) {
  if (_hasBeenPosed && mixSeconds > 0) {
    // The old form fades out as an entry of its own, which nobody listens to, with whatever it was fading from, and
    // the same way round.
    auto before = std::make_shared<TrackEntry>(_track, _animation, _isLooping, _mixDuration);
    before->_time = _time;
    before->_mixTime = _mixTime;
    before->_hasStepped = true;
    before->_hasBeenPosed = true;
    before->_isInterrupted = true;
    before->_fading = std::move(_fading);
    before->_turnsToFading = std::move(_turnsToFading);
    _fading = std::move(before);
    _mixTime = 0;
    _mixDuration = mixSeconds;
    _turnsToFading.clear();
  }
  _animation = std::move(animation);
}

float TrackEntry::GetAnimationTime() const {
  return static_cast<float>(_isLooping && GetDuration() > 0 ? std::fmod(_time, GetDuration()) : _time);
}

double TrackEntry::GetPassEnd() const {
  return _isLooping && GetDuration() > 0 ? (std::floor(_time / GetDuration()) + 1) * GetDuration() : GetDuration();
}

void TrackEntry::Apply(Pose& pose) {
  _hasBeenPosed = true;
  // An overlay blends in from the tracks below. The first animation of all has nothing to blend from.
  const bool isBlended = IsMixing() && (_fading || _track > 0);
  if (isBlended) {
    _fadingPose = pose;
    if (_fading) _fading->Apply(_fadingPose);
  }
  _animation->Apply(GetAnimationTime(), pose);
  if (isBlended) BlendFromFadingPose(pose);
}

void TrackEntry::BlendFromFadingPose(Pose& pose) {
  const float weight = 1 - _mixTime / _mixDuration;
  const auto blend = [weight](float& value, float fading) { value += (fading - value) * weight; };
  _turnsToFading.resize(pose.bones.size());
  for (size_t i = 0; i < pose.bones.size(); ++i) {
    BonePose& bone = pose.bones[i];
    const BonePose& fading = _fadingPose.bones[i];
    blend(bone.x, fading.x);
    blend(bone.y, fading.y);
    blend(bone.scaleX, fading.scaleX);
    blend(bone.scaleY, fading.scaleY);
    // A bone starts off the short way round, and keeps to that way should the other become shorter.
    float& turn = _turnsToFading[i];
    turn += std::remainder(fading.rotate - bone.rotate - turn, 360.0f);
    bone.rotate += turn * weight;
  }
  for (size_t i = 0; i < pose.slots.size(); ++i) {
    Color& color = pose.slots[i].color;
    const Color& fading = _fadingPose.slots[i].color;
    blend(color.r, fading.r);
    blend(color.g, fading.g);
    blend(color.b, fading.b);
    blend(color.a, fading.a);
  }
}

// A handler may hold the entry it listens to, which would keep both alive for good.
void TrackEntry::Unsubscribe() {
  for (Event<>* event : {&OnStart, &OnInterrupt, &OnEnd, &OnComplete}) event->Clear();
}

}  // namespace engine
