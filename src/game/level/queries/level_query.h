#pragma once

#include <span>

#include "game/level/queries/level_consumer.h"

/// Finds what a released or dragged item meets.
namespace game::LevelQuery {

struct DropQueryResult {
  /// Null when an interaction took the item.
  Ref<ILevelConsumer> consumer;
  /// The item touches this drop area, but its position is outside.
  bool isTouchOnly = false;
};

using Consumers = std::span<const Ref<ILevelConsumer>>;
using ConsumerSet = OrderedSet<Ref<ILevelConsumer>>;

/// Offers the item to each consumer, and then looks for an area under it. None when the item has to fall.
std::optional<DropQueryResult> TryRunDropItemLevelQuery(LevelItem& item);

/// The drop query's order: by rank, then kill areas first and undroppable areas last, then the nearest to `origin`.
void SortForDrop(std::vector<Ref<ILevelConsumer>>& consumers, const SceneObject& origin);

/// The first that the item interacts with, or that is an undroppable area covering the point.
Ref<ILevelConsumer> TryRunPointDragItemLevelQuery(Consumers consumers, LevelItem& item, Vector2 point);
/// These two bring the shape up to date, and refill `found` with those that the item, or the predicate, accepts.
void TryRunDragItemLevelQuery(Consumers consumers, LevelItem& item, GameShape& shape, ConsumerSet& found);
void TryRunCustomDragItemLevelQuery(Consumers consumers, const std::function<bool(ILevelConsumer&)>& predicate,
                                    GameShape& shape, ConsumerSet& found);

}  // namespace game::LevelQuery
