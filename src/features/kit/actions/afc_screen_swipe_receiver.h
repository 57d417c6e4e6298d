#pragma once

#include <optional>

#include "framework/mivo.h"

namespace mivo {

/// Raises the event of the direction that the primary pointer was swiped in, anywhere on the screen, when that
/// direction is allowed and the swipe was longer than the threshold.
class AFCScreenSwipeReceiver : public Component {
  ENGINE_TYPE(AFCScreenSwipeReceiver);

 private:
  /// A threshold that a template gives for an ordinary screen grows with the density of a sharper one.
  static constexpr float kBaseDpi = 160;

  void OnStart() override;
  void OnFrame() override;
  void OnSwiped(Vector2 start, Vector2 end);

  // Settings
  bool _canSwipeLeft = false;
  bool _canSwipeRight = false;
  bool _canSwipeUp = false;
  bool _canSwipeDown = false;
  CallList _leftSwipeActions;
  CallList _rightSwipeActions;
  CallList _upSwipeActions;
  CallList _downSwipeActions;
  float _dragThreshold = 0;

  float _threshold = 0;
  std::optional<Vector2> _start;
};

}  // namespace mivo
