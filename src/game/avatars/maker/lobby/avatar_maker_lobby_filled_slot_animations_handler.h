#pragma once

#include "game/game.h"

namespace engine {
class SkeletonRenderer;
}

namespace game {

/// One step of a sequence of animations.
struct AnimationsSetParams {
  std::string AnimationName;
  Callback<> OnCompleteAction = {};
  /// Each runs that many seconds after the one before it.
  std::vector<std::pair<float, Callback<>>> ActionsAfterDurations = {};
};

/// Animates the avatar of a slot.
class AvatarMakerLobbyFilledSlotAnimationsHandler : public Component {
  ENGINE_TYPE(AvatarMakerLobbyFilledSlotAnimationsHandler);

 public:
  static constexpr int ANIMATION_TRACK = 0;

  void LoopAnimation(std::string_view animationName);
  /// Plays each once, in place of the sequence that is running.
  void PlayAnimations(std::vector<AnimationsSetParams> steps);

 private:
  Routine PlaySequence(std::vector<AnimationsSetParams> steps);

  // Settings
  Ref<SkeletonRenderer> _skeletonAnimation;

  RoutineHandle _sequence;
};

}  // namespace game
