#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/shapes/game_shape.h"

namespace game {

/// The base of all that can be touched. While it is pressed, the pointer stays with its shape.
class InteractableItem : public Component, public IPointerDownHandler, public IPointerUpHandler {
  ENGINE_TYPE(InteractableItem);

 public:
  bool ShouldLockCShapeOnPointerDownUpEvents = true;

  Ref<CShape> GetMyCShape() const { return _cShape; }
  /// Null for an item without a shape.
  const Shared<GameShape>& GetMyGameShape() const { return _gameShape; }
  void SetCShape(Ref<CShape> cShape, bool forceUpdateTransformData = false);
  /// Forgets the bounds, after the shape's outline changed.
  void SyncCurrentCShape(bool forceUpdateTransformData = false);

  Bounds1D GetLocalXBounds() const { return _gameShape->GetLocalXBounds(); }
  Bounds1D GetWorldXBounds() const { return _gameShape->GetWorldXBounds(); }

  void LockEventSystemToCurrentCShape();
  void UnlockEventSystemFromCurrentCShape();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  virtual Shared<GameShape> CreateGameShape();
  virtual void OnCShapeSynced() {}

  // Settings
  bool _hasNoCShape = false;
  /// The first on the object or below it, unless it is set.
  Ref<CShape> _cShape;

 private:
  Shared<GameShape> _gameShape;
};

}  // namespace game
