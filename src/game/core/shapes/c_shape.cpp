/*
 * Keeps a shape's model in step with the pose and renderer of its object, and finds the shapes in
 * front of it and a screen point at which it can be touched. A movement just marks the shape as
 * dirty, and UpdateTransformDataIfNeeded later copies the pose into the model, so code that reads
 * world data calls it first. Active shapes stand in a shared list, which the search for covering
 * shapes goes through.
 */
#include "game/core/shapes/c_shape.h"

#include "engine/input/collider.h"
#include "engine/render/draw_order.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/sorting/sorting_element.h"
#include "game/core/sorting/transform_changed_handler.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

REGISTER_COMPONENT(CShape, Component, _dontInitOnCreate, cShapeModel, MyRenderer);

namespace {

using Kind = CShapeModel::Type;

/// A grid over the box, from its middle outwards.
std::vector<Vector2> SamplePoints(const Bounds& box) {
  constexpr int kStepsFromMiddle = 6;
  // The extra half keeps the outermost samples off the edge. With extents of 6.5 the step is 1,
  // and the samples run from -6 to 6 around the middle, 13 each way.
  const Vector2 step = box.extents / (kStepsFromMiddle + 0.5f);
  std::vector<Vector2> points;
  for (int y = -kStepsFromMiddle; y <= kStepsFromMiddle; ++y) {
    for (int x = -kStepsFromMiddle; x <= kStepsFromMiddle; ++x) points.push_back(box.center + step * Vector2(x, y));
  }
  // Nearest to the middle first, so the first match in GetTouchPoint is the most central one.
  // Points at equal distance keep their order from the grid.
  std::ranges::stable_sort(points, {}, [&](Vector2 point) { return LengthSquared(point - box.center); });
  return points;
}

}  // namespace

void CShape::PerformOnCreateIfNeeded() {
  // The flag is set before the work starts, so a repeated or nested call returns at once.
  if (std::exchange(_didCreate, true)) return;
  WatchTransform();
  if (!_dontInitOnCreate) Init();
}

void CShape::WatchTransform() {
  // The handler doubles as the sign that the shape has subscribed, which keeps a second call from
  // adding it twice.
  if (_transformChangedHandler) return;
  _transformChangedHandler = TransformChangedHandler::Ensure(GetObject());
  _transformChangedHandler->OnTransformChangedAction.Add(this, &CShape::SetTransformDirty);
  _sortingElement = GetObject().GetOrAddComponent<SortingElement>();
}

void CShape::Init() {
  // A renderer that was assigned beforehand is kept.
  if (!MyRenderer) MyRenderer = GetComponent<Renderer>();
  if (!_sortingGroup) _sortingGroup = GetComponent<SortingGroup>();
  // Another sprite has other bounds, though nothing moved.
  SetTransformDirty();
  UpdateTransformDataIfNeeded();
  InitModel();
}

void CShape::InitModel() {
  if (cShapeModel.type == Kind::SpritePhysicsShapePolygon) {
    const auto spriteRenderer = MyRenderer.As<SpriteRenderer>();
    if (!spriteRenderer) return WenzoUtils::LogErrorWithInfo("MyRenderer is not a sprite renderer!", this);
    cShapeModel.Init(spriteRenderer);
  } else if (cShapeModel.type == Kind::PolygonCollider2DPolygon) {
    const auto collider = GetComponent<PolygonCollider>();
    if (!collider) return WenzoUtils::LogErrorWithInfo("No polygon collider was found!", this);
    cShapeModel.Init(collider);
    // No ray must hit it, but a copy of this object needs it again.
    collider->SetEnabled(false);
  } else {
    cShapeModel.Init();
  }
}

void CShape::OnActivate() { List.push_back(this); }

void CShape::OnDeactivate() {
  RemoveFirst(*List, Ref(this));
  // Leaves this list as well, so that its entry does not outlast the shape's time as an active
  // one.
  RemoveFirst(*LockEventsToTheseShapes, Ref(this));
}

void CShape::UpdateTransformDataIfNeeded(bool forceUpdate) {
  OnUpdateTransformDataIfNeededAction();
  // Unmoved since the last look, the object has nothing to report.
  const uint32_t poseVersion = GetObject().GetPoseVersion();
  if (std::exchange(_seenPoseVersion, poseVersion) != poseVersion) {
    WatchTransform();
    // Has to come before the dirty test below, since the handler reports a change through
    // SetTransformDirty.
    _transformChangedHandler->Check();
  }
  // The exchange stands first so that the flag is cleared on a forced update too.
  if (!std::exchange(_isTransformDirty, false) && !forceUpdate) return;

  _sortingElement->SetDirty();
  const SceneObject& object = GetObject();
  cShapeModel.SetWorldPose(object.GetPosition(), object.GetWorldScale(), object.GetRotation());
  if (cShapeModel.type != Kind::SpritePhysicsShapePolygon) return;
  if (!MyRenderer) return Log::Error("MyRenderer is null! gameObject[{}]", object.GetPath());
  cShapeModel.worldBounds = MyRenderer->GetBounds();
}

// A sorting group takes precedence over the renderer where both exist.
Ref<Sortable> CShape::GetSortable() const { return _sortingGroup ? Ref<Sortable>(_sortingGroup) : MyRenderer; }

int64_t CShape::GetSortingOrderForY() const {
  if (_sortingElement) return _sortingElement->GetSortingOrderForY();
  const Ref<Sortable> sortable = GetSortable();
  return sortable ? sortable->GetSortingOrder() : 0;
}

SortingLayer CShape::GetSortingLayerID() const {
  const Ref<Sortable> sortable = GetSortable();
  return sortable ? sortable->GetSortingLayer() : SortingLayer::Default;
}

bool CShape::IsInFrontOf(const CShape& other) const {
  // Pairs compare the layer first, so order 5 on a higher layer is in front of order 90 on a lower
  // one.
  const std::pair own(GetSortingLayerID(), GetSortingOrderForY());
  const std::pair others(other.GetSortingLayerID(), other.GetSortingOrderForY());
  // The key cannot tell things on one table apart, nor things side by side on the floor.
  return own == others ? DrawOrder::IsInFront(GetObject(), other.GetObject()) : own > others;
}

std::vector<Ref<CShape>> CShape::FindShapesInFront(const Bounds& area) {
  std::vector<Ref<CShape>> inFront;
  // Walks a copy, because each update raises an action whose handlers may switch shapes on or off
  // and so change the list.
  for (const Ref<CShape>& other : std::vector(*List)) {
    if (!other || other == this || !other->cShapeModel.HasPoints()) continue;
    // Without this the other's world box could still be that of an earlier pose.
    other->UpdateTransformDataIfNeeded();
    if (other->cShapeModel.GetWorldBox().Intersects(area) && other->IsInFrontOf(*this)) inFront.push_back(other);
  }
  return inFront;
}

// Prefers the most central visible sample that no other shape covers, then the most central one
// that is covered, and at last the middle of the box. Gives nothing without a camera or points.
std::optional<Vector2> CShape::GetTouchPoint() {
  const Ref<Camera> camera = CameraGetter::GetMainCamera();
  if (!camera || !cShapeModel.HasPoints()) return std::nullopt;
  UpdateTransformDataIfNeeded();
  const Bounds box = cShapeModel.GetWorldBox();
  const Bounds view = camera->GetViewBounds();
  // Out of view, the middle of the box is still returned, so the result can lie outside the
  // screen.
  if (!view.Intersects(box)) return camera->WorldToScreen(box.center);

  // Clamping both corners to the view leaves their overlap. A box from 0 to 10 in a view from 4 to
  // 20 becomes 4 to 10, so no samples are spent outside the view.
  const Bounds visible = Bounds::FromMinMax(view.GetClosestPoint(box.GetMin()), view.GetClosestPoint(box.GetMax()));
  std::vector<Vector2> inside = SamplePoints(visible);
  // A sample in the box can still miss the shape. Erasing keeps the order by distance.
  std::erase_if(inside, [&](Vector2 point) { return !IsPointInsideShape(point); });
  // A thin shape can slip through between the samples.
  if (inside.empty()) return camera->WorldToScreen(box.center);

  // Gathered once for the whole visible part, so the test of each sample goes through these shapes
  // and not the full list.
  const std::vector<Ref<CShape>> covers = FindShapesInFront(visible);
  const auto uncovered = std::ranges::find_if(inside, [&](Vector2 point) {
    return std::ranges::none_of(covers, [&](const Ref<CShape>& cover) { return cover->IsPointInsideShape(point); });
  });
  return camera->WorldToScreen(uncovered == inside.end() ? inside.front() : *uncovered);
}

}  // namespace game
