#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace game {

class LevelDoor;
class LevelPiano;
class LevelToggleableGameObject;

/// Keeps a door locked until a tune is played. Each right note lights a lamp, and a wrong one puts them all out.
class LevelTowerDoorPianoUnlocker : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelTowerDoorPianoUnlocker);

 public:
  static constexpr float TIME_BETWEEN_NOTES = 0.2f;

  bool CanOpenDoor() const { return _isUnlocked; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnKeyClicked(int keyIndex);
  void StartOverIfLocked();
  Routine PlayBackAndOpen();

  // Settings
  Ref<LevelDoor> _door;
  Ref<LevelPiano> _piano;
  /// The tune, as key indexes, and a lamp for each of its notes.
  std::vector<int> _secretCode;
  std::vector<Ref<LevelToggleableGameObject>> _lights;

  bool _isUnlocked = false;
  int _currentIndex = 0;
};

}  // namespace game
