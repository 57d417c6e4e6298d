#pragma once

#include "game/level/queries/level_consumer.h"

namespace game {

/// The tip of a dragged tool, such as a pencil. It is on one target at a time: the foremost.
class LevelDragActionPointHandler : public Component {
  ENGINE_TYPE(LevelDragActionPointHandler);

 public:
  Event<ILevelConsumer&> OnTargetEnterAction;
  /// Also for a target that was destroyed meanwhile.
  Event<Ref<ILevelConsumer>> OnTargetExitAction;

  void Init(LevelItem& levelItem);
  SceneObject& GetActionPoint() const { return *_actionPoint; }

  void PrepareConsumers(const std::function<bool(ILevelConsumer&)>& filter);
  /// The item's `TryDragInteraction` decides.
  void RunDragItemLevelQuery();
  void FinishDragAction();
  void ExitCurrentTarget();

  bool CanPerformDragInteraction(GameShape& consumerGameShape) const;

 private:
  // Settings
  /// This object, unless it is set.
  Ref<SceneObject> _actionPoint;

  Ref<LevelItem> _levelItem;
  std::vector<Ref<ILevelConsumer>> _consumers;
  Ref<ILevelConsumer> _currentTarget;
};

}  // namespace game
