#pragma once

#include "game/behaviours/doors/level_door.h"
#include "game/content/stock/level_spawn_on_level_post_init.h"
#include "game/level/areas/drop/level_single_item_drop_area.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace game {

class LevelSpawner;
class LevelTimedLocker;

/// The door of a gift locker. Only a key card opens it, and taking the gift out closes it.
class LevelLockerDoor : public LevelDoor {
  ENGINE_TYPE(LevelLockerDoor);

 public:
  void OnPointerClick(const PointerEvent&) override {}
  void ToggleState() override;
  /// Closes it, and the wait for the next gift begins.
  void CloseDoorAfterPickUp();

 private:
  // Settings
  Ref<LevelTimedLocker> _levelLocker;
};

/// A locker with a gift once a day. It counts down the time left, and its door opens to a key card once it is over.
class LevelTimedLocker : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelTimedLocker);

 public:
  static constexpr std::string_view PD_KEY = "LevelTimedLocker";

  bool CanOpenDoor() const { return !_isTimerRunning; }
  bool IsTimerRunning() const { return _isTimerRunning; }
  void ResetTimer();
  void StartTimer();
  /// Shows what is left of the wait, or the gift once there is none.
  void DisplayTime(int64_t elapsedTicks);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  Routine UpdateTimer();

  // Settings
  Ref<LevelDoor> _lockerDoor;
  Ref<WorldText> _textMesh;
  Ref<SpriteRenderer> _giftReadySprite;
  /// Seconds from one gift to the next.
  int _interval = 86400;

  /// Local time in ticks, at which the wait began.
  int64_t _startingTime = 0;
  bool _isTimerRunning = false;
  bool _hasPersistentData = false;
};

/// The card slot of a `LevelTimedLocker`. A key card let go on it slides in and opens the door, once the wait is over.
class LevelTimedLockerSlot : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelTimedLockerSlot);

 public:
  bool TryLevelItemDropInteraction(LevelItem& item) override;

 private:
  void InsertCard(Ref<LevelItem> card);

  // Settings
  Ref<LevelTimedLocker> _timedLocker;
  Ref<LevelDoor> _locker;
  /// Where the card slides to.
  Ref<SceneObject> _point;
  std::string _soundName;
};

/// Marks an item as a key card for a gift locker.
class LevelLockerCard : public Component {
  ENGINE_TYPE(LevelLockerCard);

 public:
  Event<> OnCardDestroyed;

 private:
  void OnTeardown() override { OnCardDestroyed(); }
};

/// The shelf inside a gift locker. Taking the gift off it closes the door.
class LevelTimedLockerDropArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelTimedLockerDropArea);

 public:
  void OnItemPickUp(LevelItem& item) override;

 private:
  // Settings
  Ref<LevelLockerDoor> _lockerDoor;
};

/// Lays a key card at one of its points at the level's start, whenever there is none.
class LevelTimedLockerSpawnKeyCard : public LevelSpawnOnLevelPostInit {
  ENGINE_TYPE(LevelTimedLockerSpawnKeyCard);

 protected:
  void SpawnOnInit() override;

 private:
  // Settings
  /// Counts the card, and keeps it from visit to visit.
  Ref<LevelSpawner> _spawner;
};

}  // namespace game
