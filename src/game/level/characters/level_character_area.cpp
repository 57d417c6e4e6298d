/*
 * Tests whether things touch a shape that follows a bone of the character. Each test first moves
 * the shape through Follow, so it works with where the bone is now. The tests for the user also
 * ask LevelUtils whether the touch can be seen.
 */
#include "game/level/characters/level_character_area.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "game/level/areas/rest/level_character_rest_area_base.h"
#include "game/level/characters/level_character.h"
#include "game/level/level_utils.h"

namespace game {

// The offset is copied before the shape is moved from, which holds because _offset is declared
// ahead of _gameShape.
LevelCharacterArea::LevelCharacterArea(LevelCharacter& character, std::string_view boneName, CShapeModel shape)
    : _character(character), _bone(character.FindBone(boneName)), _offset(shape.offset), _gameShape(std::move(shape)) {}

Vector2 LevelCharacterArea::GetWorldPosition() const {
  // Without the bone, this is the skeleton's own origin.
  return _character->GetMySkeletonAnimation().GetObject().TransformPoint(_bone ? _bone->GetPosition() : Vector2());
}

const CShapeModel& LevelCharacterArea::Follow() {
  CShapeModel& model = _gameShape.GetCShapeModel();
  // Worked out from the kept _offset, so repeated calls do not shrink it further: 0.4 at a scale
  // of 0.5 gives 0.2 each time.
  model.offset = _offset * std::abs(_character->GetMySkeletonAnimation().GetObject().GetWorldScale().y);
  model.SetWorldPose(GetWorldPosition());
  return model;
}

bool LevelCharacterArea::IsTouchingAreaVisibleToUser(const SceneObject& target, GameShapeBase& targetShape) {
  // IsTouching goes first because it also moves the shape that the second test is given.
  return IsTouching(targetShape.GetCShapeModel()) &&
         LevelUtils::IsTouchingGameShapeAreaVisibleToUser(target, targetShape, *_character,
                                                          &_gameShape.GetCShapeModel());
}

bool LevelCharacterArea::IsLevelItemTouchingAreaVisibleToUser(LevelItem& item,
                                                              bool includeTouchingShapeTestWhenHasTouchOverride) {
  if (includeTouchingShapeTestWhenHasTouchOverride && item.HasTouchShapeOverride()) {
    GameShapeBase& touchShape = item.GetWorldTouchGameShapeNoTransform();
    if (IsTouching(touchShape.GetCShapeModel()) &&
        LevelUtils::IsTouchingGameShapeAreaVisibleToUser(item.GetObject(), touchShape, *_character)) {
      return true;
    }
  }
  // An item missed by its touch shape still gets this second try with its own shape.
  if (!item.GetMyCShape()) return false;
  item.GetMyCShape()->UpdateTransformDataIfNeeded();
  return IsTouchingAreaVisibleToUser(item.GetObject(), *item.GetMyGameShape());
}

bool LevelCharacterArea::IsLevelRestAreaTouchingAreaVisibleToUser(LevelCharacterRestAreaBase& restArea) {
  return IsTouching(restArea.GetWorldShape()) &&
         LevelUtils::IsTouchingGameShapeAreaVisibleToUser(_character->GetObject(), _gameShape, restArea);
}

}  // namespace game
