// The character as the target of contextual animations, which what it holds and rests on offer to it.
#include "engine/skeleton/skeleton_renderer.h"
#include "game/animations/ca_target.h"
#include "game/animations/hints/level_hint_bubble.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/characters/level_character.h"

namespace game {

namespace {

constexpr std::string_view kSittingSuffix = "__Sitting";
const Vector2 kHintBubblePosition{1.34f, 3.74f};

}  // namespace

Shared<TrackEntry> LevelCharacter::SetAnimation(std::string_view name, bool loop, bool ensureRequiredTextures,
                                                int trackIndex) {
  // The plain name with the suffix added, so "Wave" gives "Wave__Sitting". From the next line on
  // `name` may view this local string, so it has to live until the animator returns.
  const std::string seated = fmt::format("{}{}", name, kSittingSuffix);
  // A seated character falls back to the plain name when the skeleton has no seated form of it.
  if (_interactionHandler->IsSitting() && _skeletonAnimation->FindAnimation(seated)) name = seated;
  return _animator.SetAnimation(name, loop, ensureRequiredTextures, trackIndex);
}

void LevelCharacter::OnBeforePlayContextualAnimation() { _interactionHandler->ReleaseCurrentBehaviorItemIfExists(); }

void LevelCharacter::OnAddedCAHandlerWithLockedAnimation(LevelCAHandlerBase& handler) {
  for (const CharacterHandType hand : {CharacterHandType::LeftHand, CharacterHandType::RightHand}) {
    const Ref<LevelItem> held = _interactionHandler->TryGetHandItem(hand);
    // A hand that holds the handler's own object keeps it, and a hand with anything else is
    // emptied.
    if (held && &held->GetObject() != &handler.GetObject()) _interactionHandler->FreeHand(hand);
  }
  _interactionHandler->ReleaseCurrentBehaviorItemIfExists();
}

bool LevelCharacter::ShouldIncludeInEnsureCheck(LevelCAHandlerBase& handler) { return _caEmojisHandler != &handler; }

void LevelCharacter::OnItemPutInBone(LevelItem& item) {
  // Goes over a copy, so a handler that changes CAHandlers while it is told does not upset the
  // loop. The item's own handlers are added only afterwards, so this loop does not tell them of
  // their own arrival.
  for (const Ref<LevelCAHandlerBase>& handler : std::vector(CAHandlers)) {
    if (handler) handler->OnItemAddedToTarget(*this, item);
  }
  AddCAHandlersAndUpdateGame(item.GetObject());
}

void LevelCharacter::OnChildItemDetachUnderSelfHierarchy(LevelItem& item) {
  // Here the item's own handlers leave the list only after the loop, so those still in it hear of
  // the detachment too.
  for (const Ref<LevelCAHandlerBase>& handler : std::vector(CAHandlers)) {
    if (handler) handler->OnItemDetachedFromTarget(*this, item);
  }
  RemoveCAHandlersAndUpdateGame(item.GetObject());
  // It may have left a hand, whether it was let go, taken away or moved to a bone.
  _animator.OnHandsChanged();
}

void LevelCharacter::HandleSpineAnimationEvent(const Shared<TrackEntry>& entry, const AnimationEvent& event) {
  const auto type = static_cast<LevelCharacterSpineEventType>(event.value);
  if (type == LevelCharacterSpineEventType::Action) {
    if (CurrentCAHandler) CurrentCAHandler->OnAnimationEvent(*this, *entry, event);
    OnSpineEventAction(event);
  } else if (type == LevelCharacterSpineEventType::Sound) {
    // A new sound cuts off the one before it, so the two do not overlap.
    if (_soundPlayer->IsPlaying()) _soundPlayer->Stop();
    _soundPlayer->Play(event.name);
  }
}

Ref<LevelHintBubble> LevelCharacter::GetHintBubble() {
  if (_hintBubble) return _hintBubble;
  // A failed spawn leaves the Ref empty, and the next call tries again.
  _hintBubble = LevelHintBubble::Spawn(GetObject());
  if (_hintBubble) _hintBubble->GetObject().SetLocalPosition(kHintBubblePosition);
  return _hintBubble;
}

void LevelCharacter::HideHintBubbleIfVisible() {
  if (_hintBubble && _hintBubble->GetObject().IsActiveSelf()) _hintBubble->Hide();
}

}  // namespace game
