#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/level/items/level_stationary_item.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LevelPCMonitor;

struct LevelPCPD {
  bool isOn = false;
  ENGINE_RECORD(LevelPCPD, isOn);
};

/// A computer's tower. A tap starts it, with a tune and sparkles while it runs, or shuts it down. It takes no taps
/// while it starts.
class LevelPC : public LevelStationaryItem, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelPC);

 public:
  bool IsInteractable() const { return _isInteractable; }
  bool IsOn() const { return _isOn; }

  void OnPointerClick(const PointerEvent& event) override;
  /// The monitor switched the computer by stepping past its last picture, or to its first.
  void OnPCMonitorClick(bool isOn);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnClick();
  void SyncState();
  /// Returns how long the sound lasts.
  float PlayOnOffSound();
  void ToggleAudioLoop();
  void ParticleSystemsSetActive();

  // Settings
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;
  Ref<GameSoundPlayer> _soundPlayer;
  Ref<LevelPCMonitor> _pcMonitor;
  std::vector<Ref<ParticleSystem>> _particleSystems;

  bool _isInteractable = true;
  bool _isOn = false;
};

/// The computer's monitor. Each tap shows its next picture, and the last one is followed by a blank screen.
class LevelPCMonitor : public LevelStationaryItem, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelPCMonitor);

 public:
  int GetPictureIndex() const { return _pictureIndex; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnPCClick(bool isOn);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void SyncState();

  // Settings
  Ref<SpriteRenderer> _screenImage;
  Ref<LevelPC> _pc;
  std::vector<Shared<Sprite>> _pictures;

  static constexpr int kBlank = -1;
  int _pictureIndex = kBlank;
};

}  // namespace game
