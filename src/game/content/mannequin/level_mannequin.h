#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/level/items/level_stationary_item.h"

namespace game {

class LevelCharacterClothingHandler;
class LevelMannequinSkinsManager;
enum class ClothingType : int;

struct LevelMannequinPD {
  /// Always true: that the record is there says that the mannequin was saved before.
  bool hasPersistentData = false;

  ENGINE_RECORD(LevelMannequinPD, hasPersistentData);
};

/// A shop's dressing figure. It wears what is dropped on it, gives up what is dragged off it, and keeps its clothes as
/// an avatar of its own, under `_characterId`, until the level is new again.
class LevelMannequin : public LevelStationaryItem, public IHasPersistentData {
  ENGINE_TYPE(LevelMannequin);

 public:
  LevelMannequin();
  ~LevelMannequin() override;

  /// Null until the level's post-init.
  LevelCharacterClothingHandler* GetClothingHandler() const { return _clothingHandler.get(); }
  /// A worn piece comes off wherever the figure is touched.
  bool CanPickUpClothing(ClothingType /*clothingType*/, Vector2 /*pointerPosition*/) const { return true; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  void OnSaveProgress();

  // Settings
  Ref<LevelMannequinSkinsManager> _skinsManager;
  /// Beyond the premade characters' range: no list shows it.
  int _characterId = 0;

  std::unique_ptr<LevelCharacterClothingHandler> _clothingHandler;
  bool _hasPersistentData = false;
};

}  // namespace game
