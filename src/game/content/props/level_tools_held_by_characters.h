#pragma once

#include "game/behaviours/wearables/level_item_on_character_base.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class GameSoundPlayer;

// Tools that a character holds and works with, playing the animation that goes with each.

/// A hair dryer, which blows warm air and hums while it is dragged, but not for a mere tap.
class LevelHairDryer : public LevelItemOnCharacterBase {
  ENGINE_TYPE(LevelHairDryer);

 public:
  static constexpr float BLOW_DELAY_SECONDS = 0.15f;

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnEndDragInternal(const PointerEvent& event) override;
  std::string GetCharacterBoneName() const override { return "Hold_Point_L"; }
  std::string GetCharacterAnimationName() const override { return "Using_Hair_Fan_Loop"; }

 private:
  // Settings
  Ref<ParticleSystem> _particleSystem;
  Ref<GameSoundPlayer> _soundPlayer;
};

/// A game console's controller, white or black.
class LevelConsoleController : public LevelItemOnCharacterBase {
  ENGINE_TYPE(LevelConsoleController);

 public:
  ENGINE_NESTED_ENUM(ColorType, None, White, Black);

  void OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) override;

 protected:
  std::string GetCharacterBoneName() const override { return "Hold_Point_L"; }
  std::string GetCharacterAnimationName() const override;

 private:
  // Settings
  ColorType _colorType = ColorType::None;
};

class LevelBroom : public LevelItemOnCharacterBase {
  ENGINE_TYPE(LevelBroom);

 public:
  void OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) override;

 protected:
  std::string GetCharacterBoneName() const override { return "root"; }
  std::string GetCharacterAnimationName() const override { return "CA/Floor_Mop/Swiping_With_Mop"; }
};

}  // namespace game
