/*
 * Keeps dropped items moving with a chain of tweens: Bounce raises an item, and when the rise
 * completes Fall brings it back to local height 0 and calls Bounce again. Characters never enter
 * that chain; Bounce gives them a numbered jump animation and returns.
 */
#include "game/content/rides/level_bounce_area.h"

#include "game/level/characters/level_character.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelBounceArea, LevelAllowOverlap1DDropArea);

std::optional<Tween> LevelBounceArea::OverrideItemFallTween(LevelItem& item) {
  // The time grows with the distance, so a fall of 5 units takes 0.4 seconds.
  return Tween::MoveLocalY(item.GetObject(), 0, item.GetLastFallDistance() * kFallSecondsPerUnit).With(Ease::InQuad);
}

void LevelBounceArea::OnLevelPostInit() {
  LevelAllowOverlap1DDropArea::OnLevelPostInit();
  // What was saved lying here starts bouncing again.
  for (const Ref<LevelItem>& item : GetImmediateChildrenItems()) item->FallOnDropArea(*this);
}

void LevelBounceArea::OnItemEndDrop(LevelItem& item) {
  LevelAllowOverlap1DDropArea::OnItemEndDrop(item);
  // The number must advance before Bounce, which builds the animation's name from it.
  if (item.IsCharacter()) SetCharacterJumpAnimationNumber();
  Bounce(item);
}

void LevelBounceArea::SetCharacterJumpAnimationNumber() {
  // Runs from 1 to 5 and then wraps to 1. The initial 0 only means that no character has landed
  // yet, so the first gets 1.
  _currentCharacterAnimationNumber =
      _currentCharacterAnimationNumber == kJumpCount ? 1 : _currentCharacterAnimationNumber + 1;
}

void LevelBounceArea::Bounce(LevelItem& item) {
  if (const auto jumper = Ref<LevelItem>(item).As<LevelCharacter>()) {
    jumper->GetAnimator().SetAnimation(fmt::format("{}{}", kJumpAnimationPrefix, _currentCharacterAnimationNumber),
                                       true);
    return;
  }
  Tween::MoveLocalY(item.GetObject(), GetObject().GetLocalPosition().y + kBounceHeight, kRiseSeconds)
      .With(Ease::OutExpo)
      .OnComplete(this, [this, bouncer = Ref<LevelItem>(item)] {
        // The item may be gone when the rise ends; the chain then simply stops.
        if (bouncer) Fall(*bouncer);
      });
}

void LevelBounceArea::Fall(LevelItem& item) {
  Tween::MoveLocalY(item.GetObject(), 0, kFallSeconds)
      .With(Ease::InQuad)
      .OnComplete(this, [this, bouncer = Ref<LevelItem>(item)] {
        if (bouncer) Bounce(*bouncer);
      });
}

}  // namespace game
