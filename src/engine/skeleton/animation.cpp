/*
 * Holds the timelines and events of one movement, and poses a rig by passing the same time to each
 * timeline in turn.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>

#include "engine/skeleton/timeline.h"

namespace engine {

Animation::Animation(std::string name, float duration, std::vector<Shared<const Timeline>> timelines,
                     std::vector<AnimationEvent> events)
    : _name(std::move(name)), _duration(duration), _timelines(std::move(timelines)), _events(std::move(events)) {
  // The order lets RaiseEvents stop at the first event past its range; being stable, the sort
  // leaves events of equal time as they were given.
  std::ranges::stable_sort(_events, {}, &AnimationEvent::time);
}

Shared<const Animation> Animation::RestrictedTo(const std::set<int>& bones) const {
  auto copy = std::make_shared<Animation>(*this);
  std::erase_if(copy->_timelines, [&](const Shared<const Timeline>& timeline) {
    return timeline->IsOfBone() && !bones.contains(timeline->GetTarget());
  });
  return copy;
}

void Animation::Apply(float time, Pose& pose) const {
  time = std::clamp(time, 0.0f, _duration);
  for (const Shared<const Timeline>& timeline : _timelines) timeline->Apply(time, pose);
}

}  // namespace engine
