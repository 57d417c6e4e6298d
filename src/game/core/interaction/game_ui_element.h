#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/game.h"

namespace game {

/// A control on the screen. While it is held, the world behind it cannot be touched or scrolled.
class GameUIElement : public Component, public IPointerDownHandler {
  ENGINE_TYPE(GameUIElement);

 public:
  /// The frame of the latest press on any of these.
  static inline PerRun<int> FrameCount{0};

  static void EnableNonUIGameInteraction(bool isEnabled);

  void OnPointerDown(const PointerEvent& event) override;

 protected:
  void OnDeactivate() override;

 private:
  Routine ListenOnlyToUI();
  void RestoreInteraction();

  RoutineHandle _listening;
  bool _didDisableNonUIGameInteraction = false;
};

}  // namespace game
