#pragma once

#include "game/behaviours/drag_actions/level_drag_action_item_handler_base.h"
#include "game/level/tags/level_tags.h"

namespace game {

class LevelDragActionByTagItemHandler;

/// A consumer that decides for itself what a tool does to it. Its object needs a `LevelTagHandler`.
class ILevelDragActionTagTarget {
 public:
  virtual ~ILevelDragActionTagTarget() = default;
  virtual void OnEnter(LevelDragActionByTagItemHandler& handler) = 0;
  virtual void OnExit(LevelDragActionByTagItemHandler& handler) = 0;
};

/// Tells the targets with the right tags when the item is dragged onto them and off again.
class LevelDragActionByTagItemHandler : public LevelDragActionItemHandlerBase<ILevelDragActionTagTarget> {
  ENGINE_TYPE(LevelDragActionByTagItemHandler);

 private:
  bool FilterTarget(ILevelConsumer& consumer) override;
  void OnTargetEnter(ILevelDragActionTagTarget& target) override { target.OnEnter(*this); }
  void OnTargetExit(Ref<ILevelDragActionTagTarget> target, ExitReasonType reason) override;

  // Settings
  std::vector<LevelTagType> _tags;
  LevelTagTestType _tagTestType = LevelTagTestType::Contain;
};

}  // namespace game
