/*
 * Declares a radio whose whole state is one on/off flag, saved as a small record. A tap flips the
 * flag and a load replaces it, and each then calls SyncState to bring sound and look into line.
 */
#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/level/items/level_stationary_item.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace game {

class GameSoundPlayer;

struct LevelRadioPD {
  bool isOn = false;
  ENGINE_RECORD(LevelRadioPD, isOn);
};

/// An old radio that a tap switches. It plays the station's tune.
class LevelRadio : public LevelStationaryItem, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelRadio);

 public:
  bool IsOn() const { return _isOn; }
  void OnPointerClick(const PointerEvent& event) override;

  // Starts from empty data, so the flag is all that is saved here.
  PersistentData GetPersistentData() override { return PDUtils::AddData({}, LevelRadioPD{_isOn}); }
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void SyncState();

  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;
  Ref<ParticleSystem> _particleSystem;

  bool _isOn = false;
};

}  // namespace game
