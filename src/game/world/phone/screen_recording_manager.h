#pragma once

#include "game/game.h"

namespace game {

/// What the rest of the game may ask about screen recording. None of our platforms has a recorder, so no recording
/// ever runs, and the manager leaves its level at the start.
class ScreenRecordingManager : public Component {
  ENGINE_TYPE(ScreenRecordingManager);

 public:
  static inline StaticEvent<> OnCountdownAction;
  static inline StaticEvent<> OnStopRecordingAction;
  static inline StaticEvent<> OnCancelRecordingAction;
  static inline PerRun<bool> IsRecordingStatic{false};

  static constexpr bool IsAPIAvailable() { return false; }

 private:
  void OnStart() override;
};

}  // namespace game
