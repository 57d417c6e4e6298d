/*
 * Turns the remaining time into a picture and returns its stage number, which the caller uses to
 * judge speed.
 */
#include "game/content/supermarket/food_delivery_timer.h"

#include "engine/render/sprite_renderer.h"

namespace game {

REGISTER_COMPONENT(FoodDeliveryTimer, Component, _spriteRenderer, _states);

int FoodDeliveryTimer::OnTimeLeftChanged(int timeLeft) {
  if (timeLeft == 0 || _timeLimit == 0) {
    _spriteRenderer->SetEnabled(false);
    return 0;
  }
  if (!_spriteRenderer->IsEnabled()) _spriteRenderer->SetEnabled(true);
  const float progress = std::clamp(1 - static_cast<float>(timeLeft) / static_cast<float>(_timeLimit), 0.0f, 1.0f);
  const int count = static_cast<int>(_states.size());
  // With a limit of 300 and five pictures, 150 left gives 0.5, then 2.5, rounded up to 3: index 2,
  // stage 3. At the start the result would be -1, hence the lower bound of 0.
  const int index = std::max(static_cast<int>(std::ceil(progress * static_cast<float>(count))) - 1, 0);
  _currentSpriteIndex = index % count;
  UpdateSprite();
  return index + 1;
}

void FoodDeliveryTimer::UpdateSprite() { _spriteRenderer->SetSprite(_states.at(_currentSpriteIndex)); }

}  // namespace game
