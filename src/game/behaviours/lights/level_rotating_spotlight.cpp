/*
 * Turns a spotlight's head by a sideways drag and moves its spot and light source to where the
 * beam meets a plane. A drag stores its pointer, start position and start rotation, and each move
 * computes the angle afresh from these, so no error builds up. Dragging and loading both end in
 * TurnTo, which keeps head, spot and light together.
 */
#include "game/behaviours/lights/level_rotating_spotlight.h"

#include "engine/render/camera.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/light/light_source.h"
#include "game/core/persistence/records/fixture_records.h"
#include "game/core/shapes/c_shape.h"

namespace game {

namespace {

constexpr float kBeamLength = 1000;
constexpr float kFullTurn = 360;

float ToWorldX(Vector2 screenPoint) { return CameraGetter::GetMainCamera()->ScreenToWorld(screenPoint).x; }

}  // namespace

REGISTER_COMPONENT(LevelRotatingSpotlight, InteractableItem, _isInverted, _minRotation, _maxRotation, _rotatingObject,
                   _spotPlaneCShape, _spot, _lightSource);

void LevelRotatingSpotlight::OnBeginDrag(const PointerEvent& event) {
  _pointerId = event.pointerId;
  _pressX = ToWorldX(event.pressPosition);
  // Brings the angle into -180 to 180. A head at 350 counts as -10, so moving to a limit of -30
  // turns it by 20 degrees, not by 380.
  _pressRotation = std::remainder(_rotatingObject->GetLocalRotation(), kFullTurn);
}

void LevelRotatingSpotlight::OnDrag(const PointerEvent& event) {
  // A second finger does not disturb the drag.
  if (event.pointerId != _pointerId) return;
  // One unit of the world covers the whole way to a limit.
  const float moved = ToWorldX(event.position) - _pressX;
  const float limit = (moved > 0) != _isInverted ? _maxRotation : _minRotation;
  // Starting at 10 with limits of -40 and 40 and no inversion, a move of 0.5 gives 25 and a move
  // of -0.5 gives -15. Clamping holds the head at the limit for longer moves.
  TurnTo(std::lerp(_pressRotation, limit, Clamp01(std::abs(moved))));
}

void LevelRotatingSpotlight::TurnTo(float degrees) {
  _rotatingObject->SetLocalRotation(degrees);

  const Vector2 head = _rotatingObject->GetPosition();
  // The shape's transform data has to be current before the ray is cast against it.
  _spotPlaneCShape->UpdateTransformDataIfNeeded();
  const auto hit = _spotPlaneCShape->cShapeModel.Raycast(head, _rotatingObject->TransformPoint({0, -kBeamLength}));
  // If the beam misses the plane, the head keeps its new angle, while spot and light stay where
  // they last were.
  if (!hit) return;
  _spot->SetX(hit->point.x);
  _lightSource->GetObject().SetX(hit->point.x);
  _lightSource->UpdateAreaLights();
}

PersistentData LevelRotatingSpotlight::GetPersistentData() {
  // Saved as a non-negative angle: -10 is stored as 350, which OnBeginDrag turns back into -10.
  const float degrees = std::fmod(_rotatingObject->GetLocalRotation() + kFullTurn, kFullTurn);
  return PDUtils::AddData({}, LevelStationaryRotatingItemPD{degrees});
}

void LevelRotatingSpotlight::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LevelStationaryRotatingItemPD>(allData)) TurnTo(saved->zRotation);
}

}  // namespace game
