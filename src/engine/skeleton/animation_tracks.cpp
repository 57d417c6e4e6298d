/*
 * Steps the entries on numbered tracks, blends each into its successor and calls their handlers.
 * Set and a due queue both go through MakeCurrent, which hangs the replaced entry on the new one's
 * _fading, so a chain of older entries can trail behind the current one. Advance moves that chain
 * first, then plays the current entry, then looks at the queue. As a handler may call back into
 * this class midway, entries are held by a Shared copy and _isInterrupted is read again after it
 * returns.
 */
#include "engine/skeleton/animation_tracks.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

AnimationTracks::~AnimationTracks() {
  for (Track& track : _tracks) {
    DropQueue(track);
    for (TrackEntry* entry = track.current.get(); entry; entry = entry->_fading.get()) entry->Unsubscribe();
  }
}

Shared<TrackEntry> AnimationTracks::GetCurrent(int track) const {
  return track >= 0 && track < std::ssize(_tracks) ? _tracks[track].current : nullptr;
}

void AnimationTracks::Set(const Shared<TrackEntry>& entry) {
  Track& track = TrackOf(*entry);
  DropQueue(track);
  MakeCurrent(track, entry);
}

void AnimationTracks::Queue(const Shared<TrackEntry>& entry, float delay) {
  Track& track = TrackOf(*entry);
  if (track.queue.empty()) {
    track.waited = 0;
    // If the pass ends at 2 but the entry already stands at 5, the hand-over is at 5, so a delay
    // counts from now and not from the past.
    if (track.current) track.handOverTime = std::max(track.current->GetPassEnd(), track.current->_time);
  }
  entry->_delay = std::max(delay, 0.0f);
  track.queue.push_back(entry);
}

void AnimationTracks::Clear() {
  // The tracks are emptied before any OnEnd runs, so an animation that a handler starts is not
  // swept away with the old ones.
  std::vector<Shared<TrackEntry>> ended;
  for (Track& track : _tracks) {
    DropQueue(track);
    ended.push_back(std::exchange(track.current, nullptr));
  }
  for (const Shared<TrackEntry>& entry : ended) End(entry);
}

void AnimationTracks::Advance(float seconds) {
  for (size_t i = 0, count = _tracks.size(); i < count; ++i) Advance(_tracks[i], seconds);
}

void AnimationTracks::Apply(Pose& pose) {
  for (Track& track : _tracks) {
    if (track.current) track.current->Apply(pose);
  }
}

AnimationTracks::Track& AnimationTracks::TrackOf(const TrackEntry& entry) {
  if (entry.GetTrack() < 0) throw std::out_of_range("an animation track's index is negative");
  if (entry.GetTrack() >= std::ssize(_tracks)) _tracks.resize(entry.GetTrack() + 1);
  return _tracks[entry.GetTrack()];
}

void AnimationTracks::MakeCurrent(Track& track, const Shared<TrackEntry>& entry) {
  const Shared<TrackEntry> previous = std::exchange(track.current, entry);
  track.handOverTime = entry->GetPassEnd();
  if (previous) {
    // There is no blending from an entry that nobody has seen.
    const bool wasSeen = previous->_hasBeenPosed;
    // An unseen entry is skipped over: the new one takes on whatever it was fading from.
    entry->_fading = wasSeen ? previous : std::exchange(previous->_fading, nullptr);
    previous->_isInterrupted = true;
    previous->OnInterrupt();
    if (!wasSeen) End(previous);
  }
  // A handler of the previous entry may already have replaced this one, which then must not start.
  if (!entry->_isInterrupted) entry->OnStart();
}

void AnimationTracks::Advance(Track& track, float seconds) {
  if (const Shared<TrackEntry> entry = track.current) {
    Fade(entry, seconds);
    Play(entry, seconds);
  } else {
    track.waited += seconds;
  }
  if (!track.queue.empty()) StartNextIfDue(track);
}

void AnimationTracks::Play(const Shared<TrackEntry>& entry, float seconds) {
  if (entry->_isInterrupted) return;
  const double duration = entry->GetDuration();
  const double from = entry->_time;
  const double to = entry->_time += seconds;
  // An entry's first step includes its starting time, so an event at 0 is raised; later steps
  // begin just after theirs, so it is not raised twice.
  bool includesFrom = !std::exchange(entry->_hasStepped, true);

  if (!entry->_isLooping || duration <= 0) {
    RaiseEvents(entry, from, to, includesFrom);
    if (to >= duration && !entry->_isInterrupted && !std::exchange(entry->_isComplete, true)) entry->OnComplete();
    return;
  }
  // With a duration of 2, a step from 1.5 to 4.5 runs through passes 0, 1 and 2, shifting the
  // times back by 0, 2 and 4, and completes twice.
  for (double pass = std::floor(from / duration); !entry->_isInterrupted; ++pass, includesFrom = true) {
    RaiseEvents(entry, from - pass * duration, to - pass * duration, includesFrom);
    if (to / duration < pass + 1 || entry->_isInterrupted) return;
    entry->_isComplete = true;
    entry->OnComplete();
  }
}

void AnimationTracks::RaiseEvents(const Shared<TrackEntry>& entry, double from, double to, bool includesFrom) {
  for (const AnimationEvent& event : entry->_animation->GetEvents()) {
    if (event.time > to || entry->_isInterrupted) return;
    if (event.time > from || (includesFrom && event.time == from)) _onEvent(entry, event);
  }
}

void AnimationTracks::StartNextIfDue(Track& track) {
  const Shared<TrackEntry> next = track.queue.front();
  const double sinceEnd = track.current ? track.current->_time - track.handOverTime : track.waited;
  if (sinceEnd < next->_delay) return;
  track.queue.erase(track.queue.begin());
  MakeCurrent(track, next);
}

// What fades out goes on moving, but raises nothing until it ends.
void AnimationTracks::Fade(const Shared<TrackEntry>& entry, float seconds) {
  entry->_mixTime += seconds;
  const Shared<TrackEntry> fading = entry->_fading;
  if (!fading) return;
  // Once the mix is over, the whole chain behind this entry ends, not only the nearest one.
  if (!entry->IsMixing()) return End(std::exchange(entry->_fading, nullptr));
  fading->_time += seconds;
  Fade(fading, seconds);
}

void AnimationTracks::DropQueue(Track& track) {
  for (const Shared<TrackEntry>& entry : std::exchange(track.queue, {})) entry->Unsubscribe();
}

void AnimationTracks::End(Shared<TrackEntry> entry) {
  if (!entry) return;
  entry->_isInterrupted = true;
  // The recursion lets the oldest entry of the chain end first.
  End(std::exchange(entry->_fading, nullptr));
  entry->OnEnd();
  entry->Unsubscribe();
}

}  // namespace engine
