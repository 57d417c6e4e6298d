#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/level/items/level_stationary_item.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LevelMidiControllerButton;

/// A speaker that plays the pad's loops, its rings beating and notes flying while it does.
class LevelMidiControllerSpeaker : public LevelStationaryItem {
  ENGINE_TYPE(LevelMidiControllerSpeaker);

 public:
  static constexpr float kBentPitch = 0.7f;

  bool IsOn() const { return _isOn; }
  void PlaySound(std::string_view clipName);
  void StopSound();
  void SetState(bool isOn);
  void PlayCirclesTweens();
  void StopCirclesTweens();
  /// Bends the loop down while the pedal is held.
  void SetDistortionActive(bool isActive);

 private:
  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
  Ref<ParticleSystem> _particleSystem;
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;
  float _volume = 1;
  std::vector<Ref<SceneObject>> _circles;

  bool _isOn = false;
};

/// The pedal under the pad: held down, it bends the music.
class LevelMidiControllerSpeakerPedal : public StationaryInteractableItem {
  ENGINE_TYPE(LevelMidiControllerSpeakerPedal);

 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  // Settings
  Ref<LevelMidiControllerSpeaker> _speaker;
};

/// A music pad: each of its buttons starts a loop on the speaker, and the lit one stops it. The pressed button is
/// remembered, and its loop starts again on the next visit.
class LevelMidiController : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelMidiController);

 public:
  /// True when a button is turned on, false when the music is turned off.
  static inline StaticEvent<bool> OnMidiControllerSetActiveAction;

  void OnButtonClick(LevelMidiControllerButton& button);
  /// From 1, and 0 while it is silent.
  int GetClickedButtonPosition() const { return _clickedButtonPosition; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _onState;
  Shared<Sprite> _offState;
  Ref<LevelMidiControllerSpeaker> _speaker;
  std::vector<Ref<LevelMidiControllerButton>> _buttons;

  int _clickedButtonPosition = 0;
};

/// One button of the pad, bound to one loop.
class LevelMidiControllerButton : public Component, public IPointerClickHandler {
  ENGINE_TYPE(LevelMidiControllerButton);

 public:
  const std::string& ClipName() const { return _clipName; }
  bool IsPressed() const { return _isPressed; }
  void SetState(bool isPressed);
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _onState;
  Shared<Sprite> _offState;
  Ref<LevelMidiController> _controller;
  std::string _clipName;

  bool _isPressed = false;
};

/// A light anywhere in the level that shines while the pad plays.
class LevelMidiControllerListener : public Component {
  ENGINE_TYPE(LevelMidiControllerListener);

 private:
  void OnCreate() override;
  void OnMidiControllerSetActive(bool isActive);

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _onState;
  Shared<Sprite> _offState;
};

struct LevelMidiControllerPD {
  int clickedButtonPosition = 0;

  ENGINE_RECORD(LevelMidiControllerPD, clickedButtonPosition);
};

}  // namespace game
