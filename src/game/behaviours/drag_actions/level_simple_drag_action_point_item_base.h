#pragma once

#include "game/behaviours/drag_actions/drag_candidates.h"
#include "game/level/items/level_item.h"

namespace game {

class LevelDragActionPointHandler;

/// The part of `LevelSimpleDragActionPointItemBase` that does not depend on the type of its target.
class LevelSimpleDragActionPointItemCore : public LevelItem {
  ENGINE_TYPE(LevelSimpleDragActionPointItemCore);

 public:
  LevelDragActionPointHandler& GetDragActionHandler() const { return *_dragActionHandler; }
  bool TryDragInteraction(ILevelConsumer& consumer) override;

 protected:
  // An override calls these.
  void OnCreate() override;
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnSyncPosition(Vector2 pointerPosition) override;
  void OnEndDragInternal(const PointerEvent& event) override;

 private:
  virtual bool IsOfTargetType(ILevelConsumer& consumer) const = 0;
  virtual void Enter(ILevelConsumer& consumer) = 0;
  virtual void Exit(Ref<ILevelConsumer> consumer) = 0;

  // Settings
  /// The object's own or the first below it, unless it is set.
  Ref<LevelDragActionPointHandler> _dragActionHandler;
};

/// A tool, such as a pencil, that acts on the one `T` under its tip.
template <class T>
class LevelSimpleDragActionPointItemBase : public LevelSimpleDragActionPointItemCore {
 protected:
  virtual void OnTargetEnter(T& target) = 0;
  /// The target may have been destroyed: test it, and clean up either way.
  virtual void OnTargetExit(Ref<T> /*target*/) {}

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
