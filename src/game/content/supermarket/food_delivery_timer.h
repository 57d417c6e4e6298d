#pragma once

#include "game/game.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The countdown on the order monitor: one picture for each stage of the order's time.
class FoodDeliveryTimer : public Component {
  ENGINE_TYPE(FoodDeliveryTimer);

 public:
  /// Gives the stage: 0 with no time at all, else 1 at the start up to the number of pictures near the end.
  int OnTimeLeftChanged(int timeLeft);
  void SyncAppearance(int timeLeft) { OnTimeLeftChanged(timeLeft); }
  void SetTimeLimit(int timeLimit) { _timeLimit = timeLimit; }
  void UpdateSprite();

 private:
  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  /// From an order just made to one nearly out of time.
  std::vector<Shared<Sprite>> _states;

  int _timeLimit = 0;
  int _currentSpriteIndex = 0;
};

}  // namespace game
