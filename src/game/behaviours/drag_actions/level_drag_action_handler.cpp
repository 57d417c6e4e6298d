/*
 * Tracks which consumers a dragged shape touches, and raises an enter event when a touch starts
 * and an exit event when it stops. The start of a drag collects candidates through the owner's
 * filter, each query compares what is touched with the current set, and the end of the drag exits
 * whatever is left. Init must come before all of this, since it sets the item, the filter and the
 * shape.
 */
#include "game/behaviours/drag_actions/level_drag_action_handler.h"

#include "game/behaviours/drag_actions/drag_candidates.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/shapes/game_shape.h"
#include "game/level/characters/level_character.h"
#include "game/level/level_utils.h"
#include "game/level/queries/level_query.h"

namespace game {

REGISTER_COMPONENT(LevelDragActionHandler, Component, _cShape);

void LevelDragActionHandler::OnCreate() {
  PDPrefab::OnPrefabRuntimeSpawnAction.Add(this, &LevelDragActionHandler::OnPrefabRuntimeSpawn);
}

void LevelDragActionHandler::Init(LevelItem& levelItem, Condition filter) {
  _levelItem = levelItem;
  _filter = std::move(filter);
  if (!_cShape) _cShape = GetComponent<CShape>();
  _gameShape = MakeShared<GameShape>(*_cShape);
  if (levelItem.GetComponentInChildren<CShape>(Include::Inactive) != _cShape) _cShape->SetEnabled(false);
}

void LevelDragActionHandler::OnBeginDrag() {
  _isDragging = true;
  PrepareConsumers();
}

void LevelDragActionHandler::OnEndDrag() {
  // Must be false before FinishDragAction, which keeps the candidates while a drag is under way.
  _isDragging = false;
  FinishDragAction(ExitReasonType::EndDrag);
}

void LevelDragActionHandler::RunOnce(const Condition& customCondition) {
  PrepareConsumers();
  RunDragItemLevelQuery(customCondition);
  // During a drag this also exits the targets that the drag itself had entered, so the next query
  // enters them again if they are still touched.
  FinishDragAction(ExitReasonType::OneTimeActionEnd);
}

void LevelDragActionHandler::PrepareConsumers() { _consumers = FindDragCandidates(_filter, _cShape->GetObject()); }

void LevelDragActionHandler::FinishDragAction(ExitReasonType reason) {
  // Emptied before the exits are raised, so a query that is still looping further up the call
  // stack finds no candidate left to enter. RunOnce during a drag keeps the list for the queries
  // that follow.
  if (!_isDragging) _consumers.clear();
  ExitCurrentTargets(reason);
}

void LevelDragActionHandler::RunDragItemLevelQuery(const Condition& customCondition) {
  LevelQuery::ConsumerSet touched;
  if (customCondition) {
    LevelQuery::TryRunCustomDragItemLevelQuery(_consumers, customCondition, *_gameShape, touched);
  } else {
    LevelQuery::TryRunDragItemLevelQuery(_consumers, *_levelItem, *_gameShape, touched);
  }

  // Loops over a copy, because Exit removes from the set. For example, with A and B current and B
  // and C touched, A exits, C enters, and B gets no event.
  for (const Ref<ILevelConsumer>& target : std::vector(_currentConsumers.Values())) {
    if (!touched.Contains(target)) Exit(target, ExitReasonType::WhileDrag);
  }
  for (const Ref<ILevelConsumer>& target : touched) {
    // An earlier handler may have ended the drag.
    if (target && Contains(_consumers, target) && _currentConsumers.Add(target)) OnTargetEnterAction(*target);
  }
}

void LevelDragActionHandler::ExitCurrentTargets(ExitReasonType reason) {
  for (const Ref<ILevelConsumer>& target : std::vector(_currentConsumers.Values())) Exit(target, reason);
}

void LevelDragActionHandler::Exit(Ref<ILevelConsumer> target, ExitReasonType reason) {
  // The target leaves the set before the event is raised, so a handler that ends the drag from
  // inside it cannot cause a second exit for the same target.
  if (_currentConsumers.Remove(target)) OnTargetExitAction(target, reason);
}

void LevelDragActionHandler::OnPrefabRuntimeSpawn(PDPrefab& prefab) {
  // Candidates are collected when a drag starts, so a consumer spawned later has to be added here
  // to be found in the same drag. Without a drag there is nothing to add to, as the next one
  // collects afresh.
  if (!_isDragging) return;
  for (const Ref<ILevelConsumer>& consumer : prefab.GetComponents<ILevelConsumer>()) {
    if (_filter(*consumer)) AddUnique(_consumers, consumer);
  }
}

bool LevelDragActionHandler::OverlapsInX(ILevelConsumer& consumer) const {
  return consumer.GetGameShape()->GetWorldXBounds().Intersects(_gameShape->GetWorldXBounds());
}

bool LevelDragActionHandler::CanPerformDragInteraction(ILevelConsumer& consumer, bool isStrict) const {
  // Consumers whose x ranges do not overlap are ruled out before any transform data is updated or
  // shapes are compared.
  if (!OverlapsInX(consumer)) return false;
  CShape& target = *consumer.GetGameShape()->GetCShape();
  target.UpdateTransformDataIfNeeded();
  _cShape->UpdateTransformDataIfNeeded();
  if (!target.IsTouching(*_cShape)) return false;
  return !isStrict || LevelUtils::IsTouchingGameShapeAreaVisibleToUser(_levelItem->GetObject(), *_gameShape, consumer);
}

bool LevelDragActionHandler::IsTouchingCharacterArea(ILevelConsumer& consumer,
                                                     LevelCharacterInteractionHandler::AreaType areaType) const {
  auto* character = dynamic_cast<LevelCharacter*>(&consumer);
  if (!character || !OverlapsInX(consumer)) return false;
  _cShape->UpdateTransformDataIfNeeded();
  LevelCharacterArea& area = character->GetInteractionHandler().GetAreaByType(areaType);
  return area.IsTouchingAreaVisibleToUser(_levelItem->GetObject(), *_gameShape);
}

}  // namespace game
