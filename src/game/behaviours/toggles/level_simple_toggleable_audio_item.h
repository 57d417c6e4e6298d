#pragma once

#include "game/level/items/level_item.h"
#include "game/level/items/level_stationary_item.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace game {

class GameSoundPlayer;

struct LevelSimpleToggleableAudioItemPD {
  bool isOn = false;

  ENGINE_RECORD(LevelSimpleToggleableAudioItemPD, isOn);
};

/// Mixed into a prop that a tap switches on and off: its sprite, its sound and its particles follow.
class SimpleToggleableAudio {
 public:
  virtual ~SimpleToggleableAudio() = default;

  bool IsOn() const { return _isOn; }

 protected:
  void Toggle();
  /// Sprite and particles; a looping player restores its own sound.
  void Restore(const std::optional<LevelSimpleToggleableAudioItemPD>& saved);
  virtual void ShowSprite(Shared<Sprite> sprite) = 0;

  // Settings
  /// The state that it starts in.
  bool _isOn = false;
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _soundName;
  bool _isLoop = false;
  float _volume = 1;
  Ref<ParticleSystem> _particleSystem;

 private:
  void ToggleSprite();
  void ToggleSound();
  void ToggleParticleSystem();
};

/// A prop that can be carried about, such as a radio or a fan.
class LevelSimpleToggleableAudioItem : public LevelItem, public SimpleToggleableAudio {
  ENGINE_TYPE(LevelSimpleToggleableAudioItem);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;
  void ShowSprite(Shared<Sprite> sprite) override { SetSprite(std::move(sprite)); }
};

/// The same, fixed in its place.
class LevelSimpleToggleableAudioStationaryItem : public LevelStationaryItem,
                                                 public SimpleToggleableAudio,
                                                 public IPointerClickHandler,
                                                 public IHasPersistentData {
  ENGINE_TYPE(LevelSimpleToggleableAudioStationaryItem);

 public:
  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void ShowSprite(Shared<Sprite> sprite) override;
};

}  // namespace game
