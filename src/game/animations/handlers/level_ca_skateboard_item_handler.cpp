/*
 * Swaps the board standing in the scene for a copy that follows a bone of the rider while a trick
 * plays, and swaps back when it ends. Beginning and end mirror each other, so just one of the two
 * boards shows at a time. Some tricks also start a delayed routine that makes the ramp's handler
 * throw the board off.
 */
#include "game/animations/handlers/level_ca_skateboard_item_handler.h"

#include "engine/skeleton/bone_follower.h"
#include "game/animations/handlers/ca_entries.h"
#include "game/behaviours/drag_actions/rides/level_drag_action_skateboard_item_handler.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_interaction_handler.h"

namespace game {

using namespace CAEntries;

REGISTER_COMPONENT(LevelCASkateboardItemHandler, LevelCADropAreaHandlerBase, _boneFollowerObject, _staticSkateboard,
                   _skateboardHandler);

namespace {
LevelCAConfig Trick(std::string name) {
  LevelCAConfig entry = Once(std::move(name));
  entry.ensureRequiredTextures = true;
  return entry;
}
}  // namespace

// The order matters: OnAnimationBegin starts the fall for indices 0 and 1, the dismount and the
// fall, but not for 2, the jump.
LevelCASkateboardItemHandler::LevelCASkateboardItemHandler()
    : DropAreaHandler({.folder = "Skateboard",
                       .lockedAnimation = "CA/Skateboard/Skateboard_Idle",
                       .entries = {Trick("Skateboard_Trick_Dismount"), Trick("Skateboard_Trick_Fall_Off"),
                                   Trick("Skateboard_Trick_Jump")}}) {}

void LevelCASkateboardItemHandler::OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) {
  DropAreaHandler::OnAnimationBegin(target, config);
  auto* character = dynamic_cast<LevelCharacter*>(&target);
  if (!character) return;
  _boneFollowerObject->SetActive(true);
  // The two boards are separate objects, so the size is copied at each start to keep the swap from
  // showing.
  _boneFollowerObject->SetLocalScale(_staticSkateboard->GetLocalScale());
  _staticSkateboard->SetActive(false);
  // A trick may begin while a follower is still held. It is cleared first, since the next line
  // overwrites the only reference kept here.
  if (_follower) DestroyBoneFollower();
  _follower = character->GetInteractionHandler().FollowBone(*_boneFollowerObject, kBoardBone, true, false);
  // Only the jump lands back on the board.
  if (config.index <= 1) StartRoutine(FallFromRampLater());
}

void LevelCASkateboardItemHandler::OnAnimationEnd(ICATarget& target) {
  DropAreaHandler::OnAnimationEnd(target);
  auto* character = dynamic_cast<LevelCharacter*>(&target);
  if (!character) return;
  _boneFollowerObject->SetActive(false);
  DestroyBoneFollower();
  _staticSkateboard->SetActive(true);
  character->GetInteractionHandler().ReleaseCurrentBehaviorItemIfExists();
}

Routine LevelCASkateboardItemHandler::FallFromRampLater() {
  co_await Seconds(kFallSeconds);
  _skateboardHandler->FallFromRamp();
}

void LevelCASkateboardItemHandler::DestroyBoneFollower() {
  // Moved back beside this object before the follower is destroyed, because destroying a parent
  // would take its children along. The resets below then clear whatever offset and turn the bone
  // gave it.
  _boneFollowerObject->SetParent(GetObject().GetParent());
  _boneFollowerObject->SetLocalRotation(0);
  _boneFollowerObject->SetLocalPosition({0, 0});
  if (_follower) _follower->GetObject().Destroy();
  _follower = nullptr;
}

}  // namespace game
