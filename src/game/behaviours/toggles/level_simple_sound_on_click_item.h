#pragma once

#include "game/level/items/level_item.h"
#include "game/level/items/level_stationary_item.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// A prop whose tap plays a sound: once, or with a player, a loop that the next tap stops.
class LevelSimpleSoundOnClickItem : public LevelItem {
  ENGINE_TYPE(LevelSimpleSoundOnClickItem);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  void SetEmission(bool isEnabled);

  // Settings
  bool _isLoop = false;
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _soundName;
  float _volume = 1;
  Ref<ParticleSystem> _particleSystem;
};

/// The same, fixed in its place, without particles or saving.
class LevelSimpleSoundOnClickStationaryItem : public LevelStationaryItem, public IPointerClickHandler {
  ENGINE_TYPE(LevelSimpleSoundOnClickStationaryItem);

 public:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  bool _isLoop = false;
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _soundName;
  float _volume = 1;
};

}  // namespace game
