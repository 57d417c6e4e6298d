#pragma once

#include "game/behaviours/drag_actions/drag_candidates.h"
#include "game/behaviours/drag_actions/level_drag_action_handler.h"
#include "game/level/items/level_item.h"

namespace game {

/// The part of `LevelSimpleDragActionItemBase` that does not depend on the type of its targets.
class LevelSimpleDragActionItemCore : public LevelItem {
  ENGINE_TYPE(LevelSimpleDragActionItemCore);

 public:
  LevelDragActionHandler& GetDragActionHandler() const { return *_dragActionHandler; }
  /// Acts on what is touched now, without a drag.
  void TryActionOnce();
  bool TryDragInteraction(ILevelConsumer& consumer) override;

 protected:
  // An override calls these.
  void OnCreate() override;
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnSyncPosition(Vector2 pointerPosition) override;
  void OnEndDragInternal(const PointerEvent& event) override;

  /// Asked once for each drag, of the consumers of the target type.
  virtual bool FilterTarget(ILevelConsumer&) { return true; }
  /// False lets a touch count that is hidden behind something undroppable.
  virtual bool IsStrictInteractionTest() const { return true; }

 private:
  virtual bool IsOfTargetType(ILevelConsumer& consumer) const = 0;
  virtual void Enter(ILevelConsumer& consumer) = 0;
  virtual void Exit(Ref<ILevelConsumer> consumer) = 0;

  // Settings
  /// The object's own or the first below it, unless it is set.
  Ref<LevelDragActionHandler> _dragActionHandler;
};

/// A tool, such as a mop, that acts on each `T` that it is dragged over.
template <class T>
class LevelSimpleDragActionItemBase : public LevelSimpleDragActionItemCore {
 public:
  bool TryDragInteraction(ILevelConsumer& consumer) override {
    T* target = dynamic_cast<T*>(&consumer);
    return target && IsValidTarget(*target) && LevelSimpleDragActionItemCore::TryDragInteraction(consumer);
  }

 protected:
  virtual void OnTargetEnter(T& target) = 0;
  /// The target may have been destroyed: test it, and clean up either way.
  virtual void OnTargetExit(Ref<T> /*target*/) {}
  /// Asked in every dragged frame.
  virtual bool IsValidTarget(T&) { return true; }

 private:
  bool IsOfTargetType(ILevelConsumer& consumer) const final { return Ref<ILevelConsumer>(consumer).Is<T>(); }
  void Enter(ILevelConsumer& consumer) final {
    if (T* target = _entered.Enter(consumer, this)) OnTargetEnter(*target);
  }
  void Exit(Ref<ILevelConsumer> consumer) final {
    if (const auto target = _entered.Exit(consumer, this)) OnTargetExit(*target);
  }

  EnteredTargets<T> _entered;
};

}  // namespace game
