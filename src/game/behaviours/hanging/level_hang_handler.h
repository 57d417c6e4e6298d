#pragma once

#include "game/game.h"

namespace engine {
struct PointerEvent;
}

namespace game {

class ILevelConsumer;
class LevelHangArea;
class LevelItem;

/// Hangs the item on its object on hooks. The item, or a handler beside it, passes on its drags and drops.
class LevelHangHandler : public Component {
  ENGINE_TYPE(LevelHangHandler);

 public:
  /// Null while it does not hang.
  Ref<LevelHangArea> currentArea;

  SceneObject& GetHangPoint() const { return *_hangPoint; }
  /// Puts the hang point this far above the item's origin. An item that is on a hook moves to match.
  void SetHangHeight(float height);
  /// False for anything but a hook that takes the item and is touched by it.
  virtual bool TryHangOnConsumer(ILevelConsumer& consumer);
  /// What hung there before falls.
  void HangOnArea(LevelHangArea& area);
  /// Leaves the hook.
  virtual void OnBeginDrag(const PointerEvent& event);

 protected:
  void OnCreate() override;

  /// Unlike `currentArea`, this is known before the level has started.
  bool IsChildOfHook() const;

  Ref<LevelItem> _levelItem;

 private:
  // Settings
  /// The point of the item that meets the hook.
  Ref<SceneObject> _hangPoint;
};

}  // namespace game
