#pragma once

#include "game/behaviours/animals/level_animal.h"

namespace game {

/// It meows when it is tapped, and takes no more taps until it has finished.
class LevelCat : public LevelAnimal {
  ENGINE_TYPE(LevelCat);

 private:
  std::span<const std::string_view> GetIdleAnimations() const override;
  void OnPointerClickInternal(const PointerEvent& event) override;
  void OnDeactivate() override;

  bool _isPressed = false;
};

/// It barks only as one of its tricks.
class LevelDog : public LevelAnimal {
  ENGINE_TYPE(LevelDog);

 private:
  std::span<const std::string_view> GetIdleAnimations() const override;
};

}  // namespace game
