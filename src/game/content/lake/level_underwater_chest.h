#pragma once

#include "engine/tween/tween.h"
#include "game/behaviours/doors/level_door.h"
#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"
#include "game/level/areas/level_consumer_area_base.h"
#include "game/level/items/level_stationary_item.h"

namespace game {

class LevelUnderwaterChestDoor;

struct LevelUnderwaterChestPD {
  bool isUnlocked = false;

  ENGINE_RECORD(LevelUnderwaterChestPD, isUnlocked);
};

/// A treasure chest on the lake bed. Locked, a tap only rattles its lid; its key unlocks and opens it, and from then
/// on it opens and closes like a door.
class LevelUnderwaterChest : public LevelStationaryItem, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelUnderwaterChest);

 public:
  static constexpr float kRattleHeight = 0.1f;
  static constexpr float kRattleSeconds = 0.1f;

  bool IsUnlocked() const { return _isUnlocked; }
  /// For good, and opens it.
  void Unlock();
  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void Rattle();

  // Settings
  Ref<SceneObject> _cover;
  Ref<LevelUnderwaterChestDoor> _door;

  bool _isUnlocked = false;
  bool _isAnimating = false;
};

/// The chest's lid, which takes taps only once the chest is unlocked.
class LevelUnderwaterChestDoor : public LevelDoor {
  ENGINE_TYPE(LevelUnderwaterChestDoor);

 public:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  Ref<LevelUnderwaterChest> _underwaterChest;
};

/// The keyhole.
class LevelUnderwaterChestLock : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelUnderwaterChestLock);

 public:
  void UnlockChest();

 private:
  // Settings
  Ref<LevelUnderwaterChest> _underwaterChest;
};

/// Swept over the lock, it opens the chest.
class LevelUnderwaterChestKey : public LevelSimpleDragActionItemBase<LevelUnderwaterChestLock> {
  ENGINE_TYPE(LevelUnderwaterChestKey);

 protected:
  void OnTargetEnter(LevelUnderwaterChestLock& lock) override { lock.UnlockChest(); }
};

}  // namespace game
