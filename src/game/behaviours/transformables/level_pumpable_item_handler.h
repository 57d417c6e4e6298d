#pragma once

#include "engine/tween/tween.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/level/areas/level_consumer_area_base.h"

namespace game {

struct LevelPumpableItemPD {
  bool isPumped = false;

  ENGINE_RECORD(LevelPumpableItemPD, isPumped);
};

/// Where the nozzle of a `LevelPump` goes. It remembers that it was pumped.
class LevelPumpableItemHandler : public LevelConsumerAreaBase, public IHasPersistentData {
  ENGINE_TYPE(LevelPumpableItemHandler);

 public:
  /// In the order in which they were enabled.
  static inline PerRun<std::vector<Ref<LevelPumpableItemHandler>>> PumpableItems;

  bool IsPumped() const { return _isPumped; }
  /// After each stroke.
  virtual void OnPumped() { _isPumped = true; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  bool _isPumped = false;
};

/// Swells twice, and at the third stroke is replaced by its inflated form.
class LevelPumpableTransformableItemHandler : public LevelPumpableItemHandler {
  ENGINE_TYPE(LevelPumpableTransformableItemHandler);

 public:
  void OnPumped() override;

 private:
  void Swell();
  void Inflate();
  void GiveWayTo(LevelItem& inflated);

  // Settings
  Ref<LevelItem> _prefab;

  int _pumpCounter = 0;
  Tween _swelling;
};

}  // namespace game
