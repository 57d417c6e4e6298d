#pragma once

#include "game/core/shapes/game_shape_base.h"

namespace engine {
class Bone;
}

namespace game {

class LevelCharacter;
class LevelCharacterRestAreaBase;
class LevelItem;

/// A spot on a character's body that things can touch, such as a hand or the mouth. It follows a bone, but neither
/// turns nor scales with it: a tiny hand is as easy to hit as a big one. Its offset from the bone is a big avatar's,
/// and shrinks with a smaller one, so that it stays on the same part of the body.
class LevelCharacterArea {
 public:
  LevelCharacterArea(LevelCharacter& character, std::string_view boneName, CShapeModel shape);

  /// The bone's, without the shape's offset.
  Vector2 GetWorldPosition() const;

  bool IsTouching(const CShapeModel& model) { return Follow().IsTouching(model); }
  bool IsPointInsideShape(Vector2 point) { return Follow().IsPointInsideShape(point); }

  // A touch that is hidden behind scenery does not count for these.
  bool IsTouchingAreaVisibleToUser(const SceneObject& target, GameShapeBase& targetShape);
  bool IsLevelItemTouchingAreaVisibleToUser(LevelItem& item, bool includeTouchingShapeTestWhenHasTouchOverride = false);
  bool IsLevelRestAreaTouchingAreaVisibleToUser(LevelCharacterRestAreaBase& restArea);

 private:
  /// Moves the shape to where the bone is now.
  const CShapeModel& Follow();

  Ref<LevelCharacter> _character;
  Shared<const Bone> _bone;
  Vector2 _offset;
  GameShapeNoTransform _gameShape;
};

}  // namespace game
