#pragma once

#include "game/core/interaction/interactable_item.h"
#include "game/core/persistence/has_persistent_data.h"

namespace game {

class LightSource;

/// A stage light that a sideways drag swivels. Its spot and its light follow the beam along the floor.
class LevelRotatingSpotlight : public InteractableItem,
                               public IBeginDragHandler,
                               public IDragHandler,
                               public IHasPersistentData {
  ENGINE_TYPE(LevelRotatingSpotlight);

 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void TurnTo(float degrees);

  // Settings
  /// A drag to the right then turns towards the minimum.
  bool _isInverted = false;
  float _minRotation = -30;
  float _maxRotation = 30;
  /// The head, which shines down its own y axis.
  Ref<SceneObject> _rotatingObject;
  Ref<CShape> _spotPlaneCShape;
  Ref<SceneObject> _spot;
  Ref<LightSource> _lightSource;

  int _pointerId = 0;
  float _pressX = 0;
  float _pressRotation = 0;
};

}  // namespace game
