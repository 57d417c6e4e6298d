/*
 * Makes the characters on the board paddle while it is dragged in water. Both drag events pass a
 * handler to ApplyOnCharacters, which runs it on each character among the drop area's immediate
 * children and skips other items.
 */
#include "game/content/lake/level_paddleboard.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelPaddleboard, LevelItem, _dropArea);

void LevelPaddleboard::OnBeginDragWhileInWater(LevelWaterArea&, const PointerEvent&) {
  ApplyOnCharacters(&LevelPaddleboard::OnBeginDragWithCharacter);
}

void LevelPaddleboard::OnEndDragWhileInWater(LevelWaterArea&, const PointerEvent&) {
  ApplyOnCharacters(&LevelPaddleboard::OnEndDragWithCharacter);
}

void LevelPaddleboard::ApplyOnCharacters(const std::function<void(LevelCharacter&)>& action) {
  for (const Ref<LevelItem>& item : _dropArea->GetImmediateChildrenItems()) {
    if (const auto character = item.As<LevelCharacter>()) action(*character);
  }
}

void LevelPaddleboard::OnBeginDragWithCharacter(LevelCharacter& character) {
  LevelCharacterInteractionHandler& hands = character.GetInteractionHandler();
  // Hands are emptied before the animation starts.
  hands.ReleaseCurrentBehaviorItemIfExists();
  hands.FreeHands();
  character.GetAnimator().SetAnimation(ANIMATION_NAME, true, true)->SetMixDuration(kMixSeconds);
}

void LevelPaddleboard::OnEndDragWithCharacter(LevelCharacter& character) {
  // A character who has meanwhile begun another animation on track 0 keeps it; only those still
  // paddling go idle.
  if (character.GetMySkeletonAnimation().IsPlaying(0, ANIMATION_NAME))
    character.GetAnimator().PlayProperIdleAnimation();
}

}  // namespace game
