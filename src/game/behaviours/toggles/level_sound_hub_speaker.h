#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/sound/game_sound_hub_speaker_base.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A speaker that shows whether its radio plays. A tap on it switches that radio.
class LevelSoundHubSpeaker : public GameSoundHubSpeakerBase, public IPointerClickHandler {
  ENGINE_TYPE(LevelSoundHubSpeaker);

 public:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void PerformLinkAction(GameSoundHub& hub, GameSoundHub::ParameterType parameter) override;

  // Settings. Each may be absent.
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;
  std::vector<Ref<SceneObject>> _onGameObjects;
  std::vector<Ref<SceneObject>> _offGameObjects;
  Ref<ParticleSystem> _particleSystem;
};

}  // namespace game
