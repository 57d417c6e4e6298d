#pragma once

#include "game/level/items/level_item.h"

namespace game {

class GameSoundPlayer;

struct LevelBlenderPD {
  bool isOn = false;

  ENGINE_RECORD(LevelBlenderPD, isOn);
};

/// A blender to carry about. A tap starts its motor, which whirrs until the next tap.
class LevelBlender : public LevelItem {
  ENGINE_TYPE(LevelBlender);

 public:
  bool IsOn() const { return _isOn; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  Routine PlaySound();
  void StopSound();
  void PlayLoop();

  // Settings
  Ref<GameSoundPlayer> _soundPlayer;

  bool _isOn = false;
  /// Only once the start clip has given way to the loop: a motor that is still starting is saved as off.
  bool _isOnForPD = false;
};

}  // namespace game
