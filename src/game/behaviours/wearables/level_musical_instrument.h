#pragma once

#include "game/behaviours/wearables/level_item_on_character_base.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class GameSoundPlayer;

/// An instrument that a character plays, with a tune and rising notes.
class LevelMusicalInstrument : public LevelItemOnCharacterBase {
  ENGINE_TYPE(LevelMusicalInstrument);

 public:
  void OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) override;

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;
  std::string GetCharacterBoneName() const override { return _boneName; }
  std::string GetCharacterAnimationName() const override { return _animationName; }

 private:
  // Settings
  /// These put the hidden item where the animation draws it, so that a finger finds it there.
  Vector2 _onCharacterLocalPosition;
  float _onCharacterLocalZRotation = 0;
  std::string _boneName;
  std::string _animationName;
  std::string _soundName;
  Ref<GameSoundPlayer> _soundPlayer;
  Ref<ParticleSystem> _particleSystem;
};

}  // namespace game
