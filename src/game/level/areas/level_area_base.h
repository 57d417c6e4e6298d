#pragma once

#include "game/core/shapes/game_shape.h"
#include "game/level/areas/level_entity.h"

namespace game {

/// A region of a level, whose outline is the `CShape` on its object. That shape takes no touches, unless it also is
/// the touch shape of something.
class LevelAreaBase : public Component {
  ENGINE_TYPE(LevelAreaBase);

 public:
  CShape& GetMyCShape() const { return *_cShape; }
  const Shared<GameShape>& GetMyGameShape() const { return _gameShape; }
  /// The outline, brought up to date with the object's pose.
  const CShapeModel& GetWorldShape() const;
  /// Null for an area that stands by itself.
  Ref<ILevelEntity> GetOwnerEntity() const { return _ownerEntity; }

  /// To the nearest point of the outline.
  float GetDistanceTo(Vector2 point) const { return Distance(GetWorldShape().GetClosesetPoint(point), point); }
  Bounds GetWorldBounds() const { return _gameShape->GetWorldBounds(); }
  Bounds1D GetWorldXBounds() const { return _gameShape->GetWorldXBounds(); }
  Bounds1D GetLocalXBounds() const { return _gameShape->GetLocalXBounds(); }
  /// Forgets the bounds, after the shape's outline changed.
  void RefreshGameShape() { _gameShape = MakeShared<GameShape>(*_cShape); }

 protected:
  void OnAuthored(const Origin& origin) override;
  void OnCreate() override;
  void OnTeardown() override;

 private:
  Ref<CShape> _cShape;
  Shared<GameShape> _gameShape;
  Ref<ILevelEntity> _ownerEntity;
};

}  // namespace game
