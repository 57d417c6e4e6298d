#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/game.h"

namespace game {

/// A toy train on a track that runs behind a tower: a tap sends it off to the right, and it comes back from the left
/// and stops at the tower.
class LevelGiftsTrain : public Component, public IPointerClickHandler {
  ENGINE_TYPE(LevelGiftsTrain);

 public:
  /// World x.
  static constexpr float TOWER_X_POSITION = 22.21f;
  static constexpr float VANISH_X_POSITION = 38.03f;
  static constexpr float BEFORE_TOWER_X_POSITION = 18.01f;

  bool IsMoving() const { return _isMoving; }
  void OnPointerClick(const PointerEvent& event) override;
  void StartCircleAround();
  void ReturnWithPresent();

 private:
  bool _isMoving = false;
};

}  // namespace game
