/*
 * Lets a seated character paddle while the kayak is dragged in water. Each water event goes
 * through ApplyOnCharacter to a handler for the character in the seat, and with nobody there
 * nothing happens. The start of a drag moves the paddle from its slot to the character's bone and
 * remembers it in _levelPaddle; the end of the drag or leaving the water sends it back through
 * ReturnPaddleToItsArea.
 */
#include "game/content/lake/level_kayak.h"

#include "engine/render/sorting_group.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/content/lake/level_paddle.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/characters/level_character.h"

namespace game {

namespace {
constexpr int kPaddleSortingOrder = 3;
}  // namespace

REGISTER_COMPONENT(LevelKayak, LevelItem, _sitArea, _paddleArea);

void LevelKayak::OnBeginDragWhileInWater(LevelWaterArea&, const PointerEvent&) {
  ApplyOnCharacter([this](LevelCharacter& character) { OnBeginDragWithCharacter(character); });
}

void LevelKayak::OnEndDragWhileInWater(LevelWaterArea&, const PointerEvent&) {
  ApplyOnCharacter([this](LevelCharacter& character) { OnEndDragWithCharacter(character); });
}

void LevelKayak::OnGettingOutOfWater(Ref<LevelWaterArea>) {
  ApplyOnCharacter([this](LevelCharacter& character) { OnGetOutOfWater(character); });
}

// Looks only at the seat's first child, and skips it if it isn't a character.
void LevelKayak::ApplyOnCharacter(const std::function<void(LevelCharacter&)>& action) {
  const SceneObject& seat = _sitArea->GetObject();
  if (seat.GetChildCount() == 0) return;
  if (const Ref<LevelCharacter> character = seat.GetChild(0).GetComponent<LevelCharacter>()) action(*character);
}

void LevelKayak::OnBeginDragWithCharacter(LevelCharacter& character) {
  const SceneObject& slot = _paddleArea->GetObject();
  const Ref<LevelPaddle> paddle = slot.GetChildCount() > 0 ? slot.GetChild(0).GetComponent<LevelPaddle>() : nullptr;
  // Without a paddle in the slot the paddling animation doesn't start either.
  if (!paddle) return;

  _levelPaddle = paddle;
  Ref<BoneFollower> follower;
  character.GetInteractionHandler().PutInBone(*paddle, kPaddleBone, ItemOnCharacterType::Other, follower,
                                              {.snap = true, .followRotation = true, .followScale = true});
  if (follower) {
    // The bone lies to the side that the paddler faces away from, and the paddle is held across from it.
    const bool isBoneOnTheRight = follower->GetObject().GetPosition().x > character.GetObject().GetPosition().x;
    // Measured from the bone: with the bone on the right the paddle goes to x = -3.18, on the left
    // to 3.18.
    paddle->GetObject().SetLocalPosition3D(
        {isBoneOnTheRight ? -kPaddleInHands.x : kPaddleInHands.x, kPaddleInHands.y, 0});
    follower->GetObject().SetParent(GetObject());
    follower->GetObject().AddComponent<SortingGroup>().SetSortingOrder(kPaddleSortingOrder);
  }
  character.GetAnimator().SetAnimation(ANIMATION_NAME, true, true)->SetMixDuration(kMixSeconds);
}

void LevelKayak::OnEndDragWithCharacter(LevelCharacter& character) {
  // If something else has replaced the paddling on track 0, that animation is left alone.
  if (!character.GetMySkeletonAnimation().IsPlaying(0, ANIMATION_NAME)) return;
  character.GetAnimator().PlayProperIdleAnimation();
  ReturnPaddleToItsArea();
}

void LevelKayak::OnGetOutOfWater(LevelCharacter& character) {
  ReturnPaddleToItsArea();
  character.GetAnimator().PlayProperIdleAnimation();
}

void LevelKayak::ReturnPaddleToItsArea() {
  // Clearing the field first makes a second call harmless, as when a drag ends and the kayak then
  // leaves the water.
  const Ref<LevelPaddle> paddle = std::exchange(_levelPaddle, nullptr);
  if (!paddle) return;
  paddle->DetachFromParentIfExists(true);
  paddle->GetObject().SetLocalScale(GetDefaultScaleForCurrentFlipState());
  paddle->DropOnDropArea(*_paddleArea);
}

}  // namespace game
