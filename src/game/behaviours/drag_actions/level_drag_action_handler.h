#pragma once

#include "game/level/characters/level_character_interaction_handler.h"
#include "game/level/queries/level_consumer.h"

namespace game {

class CShape;
class PDPrefab;

/// The working end of a dragged tool, such as the head of a mop. It tells its owner when each target starts and stops
/// being touched. It serves one owner: an item with two actions has two of these.
class LevelDragActionHandler : public Component {
  ENGINE_TYPE(LevelDragActionHandler);

 public:
  ENGINE_NESTED_ENUM(ExitReasonType, None, WhileDrag, EndDrag, OneTimeActionEnd);
  using Condition = std::function<bool(ILevelConsumer&)>;

  Event<ILevelConsumer&> OnTargetEnterAction;
  /// Also for a target that was destroyed meanwhile.
  Event<Ref<ILevelConsumer>, ExitReasonType> OnTargetExitAction;

  /// The filter picks the candidates, once for each drag. It must last as long as this component.
  void Init(LevelItem& levelItem, Condition filter);
  GameShape& GetMyGameShape() const { return *_gameShape; }
  CShape& GetCShape() const { return *_cShape; }

  void OnBeginDrag();
  /// Raises all exits and then all enters. Without a condition, the item's `TryDragInteraction` decides.
  void RunDragItemLevelQuery(const Condition& customCondition = {});
  void OnEndDrag();
  /// Enters what is touched now and leaves it again. A drag that is under way goes on.
  void RunOnce(const Condition& customCondition = {});
  void ExitCurrentTargets(ExitReasonType reason);

  /// When strict, a touch that is hidden behind something undroppable does not count.
  bool CanPerformDragInteraction(ILevelConsumer& consumer, bool isStrict) const;
  /// Whether the consumer is a character, and is visibly touched on that part of its body.
  bool IsTouchingCharacterArea(ILevelConsumer& consumer, LevelCharacterInteractionHandler::AreaType areaType) const;

 private:
  void OnCreate() override;
  void OnDeactivate() override { _isDragging = false; }

  void PrepareConsumers();
  void FinishDragAction(ExitReasonType reason);
  void Exit(Ref<ILevelConsumer> target, ExitReasonType reason);
  void OnPrefabRuntimeSpawn(PDPrefab& prefab);
  bool OverlapsInX(ILevelConsumer& consumer) const;

  // Settings
  /// The object's own, unless it is set. It takes no touches, unless it also is the item's touch shape.
  Ref<CShape> _cShape;

  Ref<LevelItem> _levelItem;
  Shared<GameShape> _gameShape;
  Condition _filter;
  std::vector<Ref<ILevelConsumer>> _consumers;
  OrderedSet<Ref<ILevelConsumer>> _currentConsumers;
  bool _isDragging = false;
};

}  // namespace game
