#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LightSource;

/// What all lamps share: the light sources below them, the objects and the sprite of each state, and the switch sounds.
class LevelLightBase : public Component, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelLightBase);

 public:
  bool IsOn() const { return _isOn; }

 protected:
  LevelLightBase(std::string onSoundName, std::string offSoundName)
      : _onSoundName(std::move(onSoundName)), _offSoundName(std::move(offSoundName)) {}

  virtual void PlaySound();
  std::vector<Ref<LightSource>> GetLightSources() const;
  void SyncObjectsAndSources();
  /// While it is on, the night does not darken the lamp itself. False, and logged, when it lacks a part for that.
  bool SyncSprite();

  // Settings
  bool _isOn = false;
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;
  /// The object's own, unless it is set.
  Ref<SpriteRenderer> _spriteRenderer;

 private:
  bool Complain(std::string_view problem);

  // Settings
  std::vector<Ref<SceneObject>> _lightOnObjects;
  std::vector<Ref<SceneObject>> _lightOffObjects;
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _onSoundName;
  std::string _offSoundName;
};

}  // namespace game
