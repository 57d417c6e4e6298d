#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/level/items/level_stationary_item.h"

namespace engine {
class Sprite;
}

namespace game {

class GameSoundPlayer;
class LevelTelevision;

struct LevelStationaryConsolePD {
  bool isOn = false;
  ENGINE_RECORD(LevelStationaryConsolePD, isOn);
};

/// A game console under a television: on, it puts its game on the screen. It takes no taps while it switches.
class LevelStationaryConsole : public LevelStationaryItem, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelStationaryConsole);

 public:
  bool IsInteractable() const { return _isInteractable; }
  bool IsOn() const { return _isOn; }

  void OnPointerClick(const PointerEvent& event) override;
  /// The television was switched off, or another game took it.
  void OnTelevisionClick();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void SyncState();
  /// Returns how long the sound lasts.
  float PlayOnOffSound();
  void SwitchOffNextFrame();

  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;
  Ref<LevelTelevision> _television;

  bool _isInteractable = true;
  bool _isOn = false;
};

}  // namespace game
