/*
 * Collects the consumers that a drag may act on, by filtering the global list and sorting what is
 * left in drop order, and words the error for a consumer that is no valid target.
 */
#include "game/behaviours/drag_actions/drag_candidates.h"

#include "engine/core/strings.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/areas/level_blocked_area.h"
#include "game/level/areas/level_undroppable_area.h"
#include "game/level/queries/level_consumers.h"
#include "game/level/queries/level_query.h"

namespace game {

std::vector<Ref<ILevelConsumer>> FindDragCandidates(const std::function<bool(ILevelConsumer&)>& filter,
                                                    const SceneObject& origin) {
  // A copy, so that erasing and sorting leave the shared list as it is.
  std::vector<Ref<ILevelConsumer>> candidates = LevelConsumers::List;
  std::erase_if(candidates, [&](const Ref<ILevelConsumer>& consumer) {
    // The null test must come first, since the filter gets a dereferenced consumer. The filter is
    // not asked about the two excluded kinds of area.
    return !consumer || consumer.Is<LevelUndroppableArea>() || consumer.Is<LevelBlockedArea>() || !filter(*consumer);
  });
  LevelQuery::SortForDrop(candidates, origin);
  return candidates;
}

void detail::LogNotATarget(const Ref<ILevelConsumer>& consumer, const std::type_info& targetType, Owner context) {
  WenzoUtils::LogErrorWithInfo(
      consumer ? fmt::format("consumer is not of type[{}]!", ClassName(targetType)) : "consumer is null!", context);
}

}  // namespace game
