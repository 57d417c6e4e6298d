/*
 * Shifts an item that a character holds at level start, so that its `_point` lies on the origin of
 * its parent.
 */
#include "game/behaviours/wearables/level_item_in_character_bone_position_override.h"

#include "game/level/characters/level_character.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelItemInCharacterBonePositionOverride, Component, _point);

void LevelItemInCharacterBonePositionOverride::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &LevelItemInCharacterBonePositionOverride::MoveToGripIfHeld);
}

Vector2 LevelItemInCharacterBonePositionOverride::GetLocalPositionInCharacterBone() const {
  const Vector2 grip = GetObject().InverseTransformPoint(_point->GetPosition());
  // With the grip at (2, 1) and a scale of 0.5, the item moves to (-1, -0.5), which brings the
  // grip to (0, 0).
  return -grip * GetComponent<LevelItem>()->GetDefaultScaleForCurrentFlipState();
}

void LevelItemInCharacterBonePositionOverride::MoveToGripIfHeld() {
  // An item without a character above it stays where it is.
  if (GetComponentInParent<LevelCharacter>()) GetObject().SetLocalPosition3D({GetLocalPositionInCharacterBone(), 0});
}

}  // namespace game
