#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/level/areas/drop/level_single_item_drop_area.h"

namespace game {

class GameSoundPlayer;

/// The hot plate under a pan. It comes on when something is put on it, and has a switch too.
class LevelFryArea : public LevelSingleItemDropArea, public IHasPersistentData {
  ENGINE_TYPE(LevelFryArea);

 public:
  virtual bool IsOn() const { return _isOn; }
  /// The switch. A pan on the plate starts or stops frying.
  void ToggleState();
  void SyncState(bool isOn);
  /// It sizzles while it is on and occupied.
  virtual void SyncSound();

  void OnItemEndDrop(LevelItem& item) override;
  void OnItemPickUp(LevelItem& item) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnLevelPostInit() override;

 private:
  // Settings
  /// Shown while it is on.
  Ref<SceneObject> _onState;
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _soundName = "Frying Loop";
  float _volume = 0.5f;

  bool _isOn = false;
};

}  // namespace game
