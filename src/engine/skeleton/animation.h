#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/shared.h"

namespace engine {

class Timeline;
struct Pose;

/// A moment in an animation that the game reacts to: a sound to play, a bite taken.
struct AnimationEvent {
  float time = 0;
  std::string name;
  int value = 0;
};

/// A named movement of a rig. It never changes, so every skeleton of the rig plays the same one.
class Animation {
 public:
  /// The empty animation: it has no name and moves nothing.
  Animation() = default;
  Animation(std::string name, float duration, std::vector<Shared<const Timeline>> timelines,
            std::vector<AnimationEvent> events = {});

  const std::string& GetName() const { return _name; }
  float GetDuration() const { return _duration; }
  const std::vector<Shared<const Timeline>>& GetTimelines() const { return _timelines; }
  /// In order of time.
  const std::vector<AnimationEvent>& GetEvents() const { return _events; }

  /// A copy that moves only these bones. It shares the timelines, and keeps those of slots and the events.
  Shared<const Animation> RestrictedTo(const std::set<int>& bones) const;
  void Apply(float time, Pose& pose) const;

 private:
  std::string _name;
  float _duration = 0;
  std::vector<Shared<const Timeline>> _timelines;
  std::vector<AnimationEvent> _events;
};

}  // namespace engine
