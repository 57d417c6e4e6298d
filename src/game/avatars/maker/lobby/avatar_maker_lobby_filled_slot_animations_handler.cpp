/*
 * Animates the slot's skeleton, either with one endless loop or with a sequence of timed steps run
 * by a routine. The sequence waits out each step by the length of its animation and runs the
 * step's callbacks on the way.
 */
#include "game/avatars/maker/lobby/avatar_maker_lobby_filled_slot_animations_handler.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "game/avatars/avatar_spine_animations_manager.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerLobbyFilledSlotAnimationsHandler, Component, _skeletonAnimation);

using AvatarSpineAnimationsManager::SetAnimation;

void AvatarMakerLobbyFilledSlotAnimationsHandler::LoopAnimation(std::string_view animationName) {
  SetAnimation(*_skeletonAnimation, ANIMATION_TRACK, animationName, true);
}

void AvatarMakerLobbyFilledSlotAnimationsHandler::PlayAnimations(std::vector<AnimationsSetParams> steps) {
  RestartRoutine(_sequence, PlaySequence(std::move(steps)));
}

// The steps are taken by value so that they live on in the routine across its waits.
Routine AvatarMakerLobbyFilledSlotAnimationsHandler::PlaySequence(std::vector<AnimationsSetParams> steps) {
  for (const AnimationsSetParams& step : steps) {
    float remaining = SetAnimation(*_skeletonAnimation, ANIMATION_TRACK, step.AnimationName, false)->GetDuration();
    for (const auto& [seconds, action] : step.ActionsAfterDurations) {
      // In an animation of 2 seconds, actions with 0.5 and 1 run at 0.5 and 1.5, which leaves a
      // last wait of 0.5. Actions that overrun it are logged but still run.
      remaining -= seconds;
      if (remaining < 0) Log::Error("totalDurations > animationDuration for animation: {}", step.AnimationName);
      co_await Seconds(seconds);
      action();
    }
    if (remaining > 0) co_await Seconds(remaining);
    step.OnCompleteAction();
  }
}

}  // namespace game
