#pragma once

#include "game/level/queries/level_consumer.h"

namespace game {

/// The consumers that the filter accepts, front first and then nearest to `origin`. Undroppable and blocked areas are
/// never among them.
std::vector<Ref<ILevelConsumer>> FindDragCandidates(const std::function<bool(ILevelConsumer&)>& filter,
                                                    const SceneObject& origin);

/// The targets that a tool has entered, as their own type. One that is destroyed keeps its identity for its exit.
template <class T>
class EnteredTargets {
 public:
  T& Enter(ILevelConsumer& consumer) {
    T& target = dynamic_cast<T&>(consumer);
    _targets.push_back(target);
    return target;
  }

  Ref<T> Exit(const Ref<ILevelConsumer>& consumer) {
    const Ref<T> target = _targets.at(IndexOf(_targets, consumer));
    RemoveFirst(_targets, target);
    return target;
  }

 private:
  std::vector<Ref<T>> _targets;
};

}  // namespace game
