/*
 * Starts a celebration on the character who is given the trophy, alternating between two
 * animations, and has the podium cheer if that character stands on one. Dragging the trophy off
 * returns its holder to idle.
 */
#include "game/content/stage/level_golden_trophy.h"

#include "engine/core/strings.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/track_entry.h"
#include "game/content/stage/level_podium_drop_area.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelGoldenTrophy, LevelItem);

void LevelGoldenTrophy::OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  LevelItem::OnPlacedOnCharacter(character, type);
  PlayAnimation(character);
  // Handed the trophy on the podium: the crowd cheers again, even if it already does.
  if (const auto podium = character.GetCurrentDropArea().As<LevelPodiumDropArea>()) podium->PlayCheers();
}

void LevelGoldenTrophy::PlayAnimation(LevelCharacter& character) {
  SetCharacterAnimationNumber();
  character.GetAnimator().SetAnimation(fmt::format("{}{}", ANIMATION_PREFIX, _currentCharacterAnimationNumber), true);
}

void LevelGoldenTrophy::SetCharacterAnimationNumber() {
  // Starting from 0, successive calls give 1, 2, 1, so the number is already valid when
  // PlayAnimation builds the name from it.
  _currentCharacterAnimationNumber = _currentCharacterAnimationNumber == 2 ? 1 : _currentCharacterAnimationNumber + 1;
}

void LevelGoldenTrophy::OnBeginDragInternal(const PointerEvent& event) {
  // The holder is looked up before the base class begins the drag, which may take the trophy out
  // of the hand.
  if (const Ref<LevelCharacter> holder = GetInCharacter()) {
    const Shared<TrackEntry> current = holder->GetMySkeletonAnimation().GetCurrent(LevelCharacterAnimator::kBodyTrack);
    // Both celebrations share the prefix. Any other animation that has since taken the body track
    // is left running, and an empty track is skipped.
    if (current && current->GetName().starts_with(ANIMATION_PREFIX)) holder->GetAnimator().PlayStandIdleAnimation();
  }
  LevelItem::OnBeginDragInternal(event);
}

}  // namespace game
