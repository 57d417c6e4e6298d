/*
 * Gives the cat and the dog the same two fidgets, and lets a tapped cat meow once at a time.
 */
#include "game/behaviours/animals/pets.h"

#include "framework/sound/sound_manager.h"
#include "framework/utils/timers.h"

namespace game {

REGISTER_COMPONENT(LevelCat, LevelAnimal);
REGISTER_COMPONENT(LevelDog, LevelAnimal);

namespace {
constexpr std::string_view kIdleAnimations[] = {"Looking_Around", "Blinking"};
constexpr int kMeowCount = 4;
}  // namespace

std::span<const std::string_view> LevelCat::GetIdleAnimations() const { return kIdleAnimations; }

std::span<const std::string_view> LevelDog::GetIdleAnimations() const { return kIdleAnimations; }

void LevelCat::OnPointerClickInternal(const PointerEvent& event) {
  // Returns before the base call, so a tap during a meow does not interrupt a trick either.
  if (_isPressed) return;
  _isPressed = true;
  LevelAnimal::OnPointerClickInternal(event);
  // The upper bound is left out of the range, so the number runs from 1 to 4.
  const std::string meow = fmt::format("Cat General_{}", Random::Range(1, kMeowCount + 1));
  SoundManager::instance->Play(meow);
  Utils::SetTimer(*this, SoundManager::instance->GetSoundLength(meow), [this] { _isPressed = false; });
}

/// The timer ends here too, as when the cat is shut in a cupboard.
void LevelCat::OnDeactivate() {
  LevelAnimal::OnDeactivate();
  // With the timer gone nothing else would clear this, and the cat would ignore taps from then on.
  _isPressed = false;
}

}  // namespace game
