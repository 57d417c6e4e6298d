#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace game {

class LevelButton;
class LevelDropArea;
class LevelItem;

/// Unlocks the button of an ice-cream display while every one of its shelves holds something. The first time that
/// happens, it presses the button once by itself.
class LevelIceCreamDisplayButtonUnlocker : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelIceCreamDisplayButtonUnlocker);

 public:
  void UpdateUnlockIndicator();

  bool IsUnlocked() const { return _isUnlocked; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnShelfChanged(LevelItem&);

  // Settings
  bool _onceUnlockedKeepUnlocked = false;
  Ref<LevelButton> _button;
  std::vector<Ref<LevelDropArea>> _dropAreas;

  bool _isUnlocked = false;
  /// The automatic first press is still due.
  bool _isFirstTimeUnlocked = true;
};

}  // namespace game
