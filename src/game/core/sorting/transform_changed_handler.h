#pragma once

#include "game/game.h"

namespace game {

/// Shares the news that its object moved, turned or changed size among all who cache something about its pose.
class TransformChangedHandler : public Component {
  ENGINE_TYPE(TransformChangedHandler);

 public:
  Event<> OnTransformChangedAction;

  static TransformChangedHandler& Ensure(SceneObject& object);

  /// Raises the event if there was a change since the last check, whoever made that check.
  void Check();
};

}  // namespace game
