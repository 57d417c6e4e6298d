#pragma once

#include "engine/input/touchable.h"
#include "engine/render/sortable.h"
#include "game/core/shapes/c_shape_model.h"

namespace engine {
class Renderer;
class SortingGroup;
}  // namespace engine

namespace game {

class SortingElement;
class TransformChangedHandler;

/// Makes its object touchable, and gives it an outline for drop tests: by default its sprite's.
/// The model follows the object lazily, so call `UpdateTransformDataIfNeeded` before asking about one that may have
/// moved.
class CShape : public Component, public ITouchable {
  ENGINE_TYPE(CShape);

 public:
  /// The enabled shapes, in the order in which they were enabled.
  static inline PerRun<std::vector<Ref<CShape>>> List;
  /// While a pointer is held, it hits these and no others.
  static inline PerRun<std::vector<Ref<CShape>>> LockEventsToTheseShapes;

  // Settings
  CShapeModel cShapeModel;
  /// The object's own, unless it is set.
  Ref<Renderer> MyRenderer;

  /// Before every update, needed or not. An outline that follows a skeleton is rebuilt here.
  Event<> OnUpdateTransformDataIfNeededAction;

  /// For an owner that needs the shape before the shape's own creation.
  void PerformOnCreateIfNeeded();
  /// Builds the outline anew, as after a change of sprite or size.
  void Init();
  void SetDontInitOnCreate(bool dontInit) { _dontInitOnCreate = dontInit; }

  void SetTransformDirty() { _isTransformDirty = true; }
  void UpdateTransformDataIfNeeded(bool forceUpdate = false);

  bool IsTouching(const CShape& otherShape) const { return cShapeModel.IsTouching(otherShape.cShapeModel); }
  bool IsPointInsideShape(Vector2 point) const { return cShapeModel.IsPointInsideShape(point); }

  int64_t GetSortingOrderForY() const;
  SortingLayer GetSortingLayerID() const;
  /// Whether a finger on both gets this one.
  bool IsInFrontOf(const CShape& other) const;

  /// The point nearest to the middle that is inside, on the screen and, if there is any such, under no other shape.
  std::optional<Vector2> GetTouchPoint() override;

 private:
  void OnCreate() override { PerformOnCreateIfNeeded(); }
  void OnActivate() override;
  void OnDeactivate() override;

  void WatchTransform();
  void InitModel();
  Ref<Sortable> GetSortable() const;
  std::vector<Ref<CShape>> FindShapesInFront(const Bounds& area);

  // Settings
  /// The owner calls `Init`.
  bool _dontInitOnCreate = false;

  Ref<SortingElement> _sortingElement;
  Ref<SortingGroup> _sortingGroup;
  Ref<TransformChangedHandler> _transformChangedHandler;
  /// The object's pose version when the handler was last asked.
  uint32_t _seenPoseVersion = 0;
  bool _isTransformDirty = true;
  bool _didCreate = false;
};

}  // namespace game
