#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace game {

class GameSoundPlayer;

struct LevelRoombaPD {
  bool isOn = false;

  ENGINE_RECORD(LevelRoombaPD, isOn);
};

/// A robot vacuum that a tap switches. While on it hums, puffs dust and shuttles to and fro on the spot; carried, it
/// rests, and it goes on where it is put down.
class LevelRoomba : public LevelItem {
  ENGINE_TYPE(LevelRoomba);

 public:
  bool IsOn() const { return _isOn; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;
  void OnBeginDragInternal(const PointerEvent& event) override;
  Ref<LevelDropArea> OnEndLand() override;

 private:
  void SyncSprite();
  void Animate(bool isOn);
  void Shuttle();

  // Settings
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;
  Ref<ParticleSystem> _particleSystem;
  Ref<GameSoundPlayer> _soundPlayer;

  bool _isOn = false;
};

}  // namespace game
