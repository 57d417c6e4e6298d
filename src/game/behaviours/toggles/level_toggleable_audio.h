#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/core/sound/game_sound_hub.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A radio or the like, which plays while it is switched on. With a `GameSoundHub`, its speakers switch it too.
class LevelToggleableAudio : public Component,
                             public IPointerClickHandler,
                             public IHasPersistentData,
                             public ISoundHubTarget {
  ENGINE_TYPE(LevelToggleableAudio);

 public:
  bool IsOn() const { return _isOn; }
  void SetState(bool isOn);
  virtual void ToggleState() { SetState(!_isOn); }
  void OnPointerClick(const PointerEvent& event) override;
  void PerformRemoteClick() override { ToggleState(); }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  virtual void SetSprite(Shared<Sprite> sprite);
  void SyncSound();

  // Settings
  std::string _soundName;

 private:
  void SyncLook();

  // Settings. Each reference may be absent.
  Ref<SpriteRenderer> _spriteRenderer;
  bool _isOn = false;
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;
  Ref<GameSoundPlayer> _soundPlayer;
  bool _isLoop = false;
  float _volume = 1;
  Ref<ParticleSystem> _particleSystem;
  std::string _onSoundName;
  std::string _offSoundName;
  /// It then glows in the dark.
  bool _notLitWhileOn = false;
};

/// The same on an item, whose touch shape follows the sprite.
class LevelToggleableAudioItemHandler : public LevelToggleableAudio {
  ENGINE_TYPE(LevelToggleableAudioItemHandler);

 protected:
  void SetSprite(Shared<Sprite> sprite) override;
};

}  // namespace game
