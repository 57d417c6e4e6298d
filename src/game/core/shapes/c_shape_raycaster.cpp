/*
 * Turns a pointer's screen position into hits on the enabled touch shapes. A cast runs only while
 * the primary pointer is held or has just gone down or up. If shapes are locked, a held pointer
 * gets those without any test of position; otherwise the shapes under the point are gathered,
 * sorted front-most first and given ranks taken from their sorting key.
 */
#include "game/core/shapes/c_shape_raycaster.h"

#include "engine/input/input.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/shapes/c_shape.h"

namespace game {

REGISTER_COMPONENT(CShapeRaycaster, Raycaster, _camera);
REGISTER_COMPONENT(Physics2DRaycasterAllRenderers, ColliderRaycaster);

namespace {

// A depth key is too long for any one rank of a hit, so it is spread over three.
constexpr int64_t kOrderWeight = 100'000'000'000;
constexpr int64_t kDepthWeight = 1'000'000;

bool IsTouchBeginPhase(const PointerEvent& event) {
  const Pointer* pointer = Input::FindPointer(event.pointerId);
  return pointer && pointer->phase == PointerPhase::Began;
}

/// Front-most first.
std::vector<Ref<CShape>> FindShapesAt(Vector2 point) {
  std::vector<Ref<CShape>> found;
  // By index, because an update calls the shape's owner.
  for (size_t i = 0; i < CShape::List.size(); ++i) {
    // The owner may enable or disable shapes during an update, which changes the list and would
    // invalidate iterators into it.
    CShape& shape = *CShape::List[i];
    if (!shape.cShapeModel.HasPoints()) {
      Log::ErrorOnce(shape.GetName() + ": Points is null!");
      continue;
    }
    // The model follows its object lazily, so without this the test could use an old place.
    shape.UpdateTransformDataIfNeeded();
    if (shape.IsPointInsideShape(point)) found.emplace_back(shape);
  }
  // Stable, so shapes of which neither is in front keep the order in which they were enabled.
  std::ranges::stable_sort(found, [](const Ref<CShape>& a, const Ref<CShape>& b) { return a->IsInFrontOf(*b); });
  return found;
}

// Splits the key by its decimal digits so that each part fits an `int`: 300'002'000'005 gives
// order 3, depth 2 and index -5.
RaycastHit MakeRankedHit(const CShape& shape, Vector2 point) {
  const int64_t key = shape.GetSortingOrderForY();
  return {.object = shape.GetObject(),
          .sortingLayer = static_cast<int>(shape.GetSortingLayerID()),
          .sortingOrder = static_cast<int>(key / kOrderWeight),
          .depth = static_cast<int>(key % kOrderWeight / kDepthWeight),
          .index = -static_cast<int>(key % kDepthWeight),
          .worldPosition = {point, 0}};
}

}  // namespace

Ref<Camera> CShapeRaycaster::GetEventCamera() {
  if (!_camera) _camera = CameraGetter::GetMainCamera();
  return _camera;
}

void CShapeRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) {
  _lastResultCount = 0;
  // The camera is looked up last, so an idle pointer causes no search for it.
  if (!(Input::PrimaryIsHeld() || Input::PrimaryWentDown() || Input::PrimaryWentUp()) || !GetEventCamera()) return;
  const Vector2 point = _camera->ScreenToWorld(event.position);

  std::vector<Ref<CShape>>& locked = CShape::LockEventsToTheseShapes;
  std::erase_if(locked, [](const Ref<CShape>& shape) { return !shape; });
  // A touch that has just begun passes by the lock without ending it, and so can find other
  // shapes.
  if (!locked.empty() && !IsTouchBeginPhase(event)) {
    if (Input::PrimaryIsHeld()) {
      for (const Ref<CShape>& shape : locked) {
        hits.push_back({.object = shape->GetObject(), .index = Count(hits), .worldPosition = {point, 0}});
      }
      _lastResultCount = Count(locked);
      return;
    }
    // The pointer is no longer held, so the lock ends and this same cast goes on to what really
    // lies under the point.
    locked.clear();
  }

  for (const Ref<CShape>& shape : FindShapesAt(point)) {
    hits.push_back(MakeRankedHit(*shape, point));
    _lastResultCount = Count(hits);
  }
}

// The list is static, so a lock left in it would outlast this raycaster.
void CShapeRaycaster::OnTeardown() { CShape::LockEventsToTheseShapes.clear(); }

}  // namespace game
