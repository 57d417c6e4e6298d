#pragma once

#include <deque>
#include <vector>

#include "engine/skeleton/track_entry.h"

namespace engine {

/// What a skeleton is playing: numbered tracks, each with a current entry and a queue. Higher tracks play over lower.
/// Handlers are called at once, with the tracks in a sound state, and may call anything here.
class AnimationTracks {
 public:
  using EventSink = Event<const Shared<TrackEntry>&, const AnimationEvent&>;

  explicit AnimationTracks(const EventSink& onEvent) : _onEvent(onEvent) {}
  AnimationTracks(const AnimationTracks&) = delete;
  AnimationTracks& operator=(const AnimationTracks&) = delete;
  ~AnimationTracks();

  Shared<TrackEntry> GetCurrent(int track) const;
  /// Replaces what plays and what is queued on the entry's track.
  void Set(const Shared<TrackEntry>& entry);
  /// Starts the entry `delay` seconds after the one before it has played to its end, or to the end of its loop.
  void Queue(const Shared<TrackEntry>& entry, float delay);
  void Clear();

  void Advance(float seconds);
  void Apply(Pose& pose);

 private:
  struct Track {
    Shared<TrackEntry> current;
    std::vector<Shared<TrackEntry>> queue;
    /// How long the queue has waited on an empty track.
    double waited = 0;
    /// The track time at which the current entry gives way to the queue.
    double handOverTime = 0;
  };

  Track& TrackOf(const TrackEntry& entry);
  void MakeCurrent(Track& track, const Shared<TrackEntry>& entry);
  void Advance(Track& track, float seconds);
  void Play(const Shared<TrackEntry>& entry, float seconds);
  void RaiseEvents(const Shared<TrackEntry>& entry, double from, double to, bool includesFrom);
  void StartNextIfDue(Track& track);
  static void Fade(const Shared<TrackEntry>& entry, float seconds);
  static void DropQueue(Track& track);
  static void End(Shared<TrackEntry> entry);

  const EventSink& _onEvent;
  /// A deque, so that a handler may open a new track while another is being advanced.
  std::deque<Track> _tracks;
};

}  // namespace engine
