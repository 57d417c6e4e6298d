#pragma once

#include "game/behaviours/drag_actions/drag_candidates.h"
#include "game/behaviours/drag_actions/level_drag_action_handler.h"

namespace game {

/// The part of `LevelDragActionItemHandlerBase` that does not depend on the type of its targets.
class LevelDragActionItemHandlerCore : public Component {
  ENGINE_TYPE(LevelDragActionItemHandlerCore);

 public:
  using ExitReasonType = LevelDragActionHandler::ExitReasonType;

  LevelDragActionHandler& GetDragActionHandler() const { return *_dragActionHandler; }
  LevelItem& GetMyLevelItem() const { return *_levelItem; }
  /// Acts on what is touched now, without a drag.
  void TryActionOnce();

 protected:
  // An override calls these.
  void OnCreate() override;
  virtual void OnBeginDrag() { _dragActionHandler->OnBeginDrag(); }
  virtual void OnEndDrag() { _dragActionHandler->OnEndDrag(); }

  /// Asked once for each drag, of the consumers of the target type.
  virtual bool FilterTarget(ILevelConsumer&) { return true; }
  /// Asked of each candidate in every dragged frame.
  virtual bool PerformDragCondition(ILevelConsumer& consumer);
  /// False lets a touch count that is hidden behind something undroppable.
  virtual bool IsStrictInteractionTest() const { return true; }

 private:
  virtual bool IsOfTargetType(ILevelConsumer& consumer) const = 0;
  virtual void Enter(ILevelConsumer& consumer) = 0;
  virtual void Exit(Ref<ILevelConsumer> consumer, ExitReasonType reason) = 0;

  void OnSyncPosition();

  // Settings
  /// The object's own or the first below it, unless it is set.
  Ref<LevelDragActionHandler> _dragActionHandler;

  Ref<LevelItem> _levelItem;
};

/// Makes the item on this object, or above it, act on each `T` that it is dragged over. While disabled it enters and
/// leaves nothing until the drag ends.
template <class T>
class LevelDragActionItemHandlerBase : public LevelDragActionItemHandlerCore {
 protected:
  virtual void OnTargetEnter(T& target) = 0;
  /// The target may have been destroyed: test it, and clean up either way.
  virtual void OnTargetExit(Ref<T> /*target*/, ExitReasonType /*reason*/) {}
  /// Asked in every dragged frame.
  virtual bool IsValidTarget(T&) { return true; }

  bool PerformDragCondition(ILevelConsumer& consumer) override {
    T* target = dynamic_cast<T*>(&consumer);
    return target && IsValidTarget(*target) && LevelDragActionItemHandlerCore::PerformDragCondition(consumer);
  }

 private:
  bool IsOfTargetType(ILevelConsumer& consumer) const final { return Ref<ILevelConsumer>(consumer).Is<T>(); }
  void Enter(ILevelConsumer& consumer) final {
    if (T* target = _entered.Enter(consumer, this)) OnTargetEnter(*target);
  }
  void Exit(Ref<ILevelConsumer> consumer, ExitReasonType reason) final {
    if (const auto target = _entered.Exit(consumer, this)) OnTargetExit(*target, reason);
  }

  EnteredTargets<T> _entered;
};

}  // namespace game
