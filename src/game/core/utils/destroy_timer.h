#pragma once

#include "game/game.h"

namespace game {

/// Destroys its object some seconds after its creation.
class DestroyTimer : public Component {
  ENGINE_TYPE(DestroyTimer);

 public:
  /// The time still counts from creation.
  void SetDuration(float duration) { _duration = duration; }

 private:
  void OnCreate() override { _timeOnCreate = Time::GetTime(); }
  void OnFrame() override;

  // Settings
  float _duration = 0;

  double _timeOnCreate = 0;
};

}  // namespace game
