#pragma once

#include "game/level/queries/level_consumer.h"

namespace game {

/// The consumers that the filter accepts, front first and then nearest to `origin`. Undroppable and blocked areas are
/// never among them.
std::vector<Ref<ILevelConsumer>> FindDragCandidates(const std::function<bool(ILevelConsumer&)>& filter,
                                                    const SceneObject& origin);

namespace detail {
void LogNotATarget(const Ref<ILevelConsumer>& consumer, const std::type_info& targetType, Owner context);
}  // namespace detail

/// The targets that a tool has entered, as their own type. One that is destroyed keeps its identity for its exit.
template <class T>
class EnteredTargets {
 public:
  /// Null, and logged, for a consumer that is not a `T`, which another tool on the same engine may have asked for.
  T* Enter(ILevelConsumer& consumer, Owner context) {
    T* target = dynamic_cast<T*>(&consumer);
    if (!target) {
      detail::LogNotATarget(Ref<ILevelConsumer>(consumer), typeid(T), context);
      return nullptr;
    }
    _targets.push_back(*target);
    return target;
  }

  /// A target that was entered, also once it has been destroyed, so that its exit can still clean up after it. None,
  /// and logged, for any other consumer.
  std::optional<Ref<T>> Exit(const Ref<ILevelConsumer>& consumer, Owner context) {
    const int index = IndexOf(_targets, consumer);
    if (index < 0) {
      detail::LogNotATarget(consumer, typeid(T), context);
      return std::nullopt;
    }
    const Ref<T> target = _targets[index];
    _targets.erase(_targets.begin() + index);
    return target;
  }

 private:
  std::vector<Ref<T>> _targets;
};

}  // namespace game
