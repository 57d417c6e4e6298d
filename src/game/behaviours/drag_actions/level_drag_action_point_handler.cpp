/*
 * Follows the one consumer under a single point of a dragged item. PrepareConsumers gathers the
 * candidates, each query asks which of them is at the point, and FinishDragAction drops them and
 * exits the last target.
 */
#include "game/behaviours/drag_actions/level_drag_action_point_handler.h"

#include "game/behaviours/drag_actions/drag_candidates.h"
#include "game/core/shapes/game_shape.h"
#include "game/level/items/level_item.h"
#include "game/level/queries/level_query.h"

namespace game {

REGISTER_COMPONENT(LevelDragActionPointHandler, Component, _actionPoint);

void LevelDragActionPointHandler::Init(LevelItem& levelItem) {
  _levelItem = levelItem;
  if (!_actionPoint) _actionPoint = GetObject();
}

void LevelDragActionPointHandler::PrepareConsumers(const std::function<bool(ILevelConsumer&)>& filter) {
  _consumers = FindDragCandidates(filter, *_actionPoint);
}

void LevelDragActionPointHandler::RunDragItemLevelQuery() {
  const Ref<ILevelConsumer> found =
      LevelQuery::TryRunPointDragItemLevelQuery(_consumers, *_levelItem, _actionPoint->GetPosition());
  // Staying on one target raises nothing. Moving from A to B exits A and then enters B, and moving
  // from B to empty space only exits B.
  if (found == _currentTarget) return;
  ExitCurrentTarget();
  if (!found) return;
  _currentTarget = found;
  OnTargetEnterAction(*found);
}

void LevelDragActionPointHandler::FinishDragAction() {
  _consumers.clear();
  ExitCurrentTarget();
}

void LevelDragActionPointHandler::ExitCurrentTarget() {
  const Ref<ILevelConsumer> target = std::exchange(_currentTarget, nullptr);
  // A destroyed target tests as null but keeps its id, so the id tells whether there was a target
  // to exit.
  if (target.GetId() != ObjectId::None) OnTargetExitAction(target);
}

bool LevelDragActionPointHandler::CanPerformDragInteraction(GameShape& consumerGameShape) const {
  const Vector2 point = _actionPoint->GetPosition();
  return consumerGameShape.GetWorldXBounds().Contains(point.x) &&
         consumerGameShape.GetCShape()->IsPointInsideShape(point);
}

}  // namespace game
