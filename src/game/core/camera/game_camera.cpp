/*
 * Turns pointer movement into a sideways pan. Each frame `OnFrame` either hands the held pointer
 * to `OnDrag` or lets it go through `ReleasePointer`, which starts the glide. Drags, glides and
 * `FocusOnXPosition` clamp x to the limits from `CalculateLimits`, then go through `SetPosition`,
 * which adds the height of the scroll area's path and tells the listeners. The limits start at 0,
 * so `SetBounds` has to come before such a move can lead anywhere.
 */
#include "game/core/camera/game_camera.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/ui/rect_transform.h"
#include "game/core/camera/game_camera_scroll_area.h"
#include "game/core/persistence/records/scene_records.h"
#include "game/core/shapes/c_shape_raycaster.h"

namespace game {

REGISTER_COMPONENT(GameCamera, Component, _cShapeRaycaster, _camera, _anchorType, isDraggable);

namespace {

/// A smaller step is a finger's tremble, and begins no drag.
constexpr float kSmallestDragStep = 0.01f;
/// A glide goes on for this many of the drag's last step.
constexpr float kGlideSteps = 10;

}  // namespace

void GameCamera::OnCreate() {
  Current = this;
  if (!_cShapeRaycaster) _cShapeRaycaster = GetComponent<CShapeRaycaster>();
  Screen::OnResized.Add(this, &GameCamera::OnScreenResized);
}

Camera& GameCamera::GetCamera() const { return _camera ? *_camera : *GetComponent<Camera>(); }

Vector2 GameCamera::GetPosition() const { return GetCamera().GetObject().GetPosition(); }

void GameCamera::SetBounds(const RectTransform& rectTransform) {
  if (const auto scrollArea = rectTransform.GetComponent<GameCameraScrollArea>()) {
    _scrollArea = scrollArea;
    // Has to happen before the limits are worked out, since pinning a narrow scene already asks
    // the path for a height.
    _scrollArea->ReadBezierGroups();
    // Depth keys count heights from the camera's path. The drawing must do the same, or taps would pick what is behind.
    DrawOrder::GroundHeight.Set(_scrollArea, &GameCameraScrollArea::EvaluateYPosition);
  }
  SetBounds(rectTransform.GetWorldBounds());
}

void GameCamera::SetBounds(const Bounds& bounds) {
  _sceneBounds = bounds;
  _xLeftOffset = _xRightOffset = 0;
  CalculateLimits();
}

void GameCamera::CalculateLimits() {
  const float viewWidth = GetScreenWorldWidth();
  // Starts from the scene's own bounds each time, because an anchored pass replaces
  // `_scrollBounds` with the view's.
  _scrollBounds = *_sceneBounds;
  // The limits hold the view's middle, so they lie half a view inside the scene: a scene from -10
  // to 10 in a view 16 wide gives -2 and 2.
  _calculatedXLeftLimit = _scrollBounds.GetMin().x + viewWidth / 2;
  _calculatedXRightLimit = _scrollBounds.GetMax().x - viewWidth / 2;
  _isCameraWiderThanScreen = _scrollBounds.GetSize().x <= viewWidth;
  if (!_isCameraWiderThanScreen) return;

  // In a narrow scene the limits cross. From -6 to 6 in a view 16 wide, the left one is 2 and the
  // right one -2. At x = 2 the view runs from -6 to 10, so the left edges meet.
  if (_anchorType != AnchorType::None) {
    SetPosition({_anchorType == AnchorType::Left ? _calculatedXLeftLimit : _calculatedXRightLimit, 0});
    _scrollBounds = GetCamera().GetViewBounds();
  }
  // Both limits become the same x, so that clamping holds the view still.
  _calculatedXLeftLimit = _calculatedXRightLimit = GetPosition().x;
}

void GameCamera::OnScreenResized() {
  if (!_sceneBounds) return;
  CalculateLimits();
  // The old x may lie outside the new limits.
  FocusOnXPosition(GetPosition().x);
}

void GameCamera::SetPosition(Vector2 position) {
  position.y = GetCameraYPositionForXPosition(position.x);
  GetCamera().GetObject().SetPosition(position);
  OnChangePositionAction(position);
}

Tween GameCamera::TweenToXPosition(float xDestination, float duration, Callback<> onComplete) {
  StopTween();
  // The destination is clamped once, at the start, so an offset that changes during the tween does
  // not bend it.
  const auto move = [this, from = GetPosition().x, to = ClampToLimits(xDestination)](float progress) {
    SetPosition({Lerp(from, to, progress), 0});
  };
  _tween = Tween::Value(this, 0, 1, duration).OnUpdate(this, move).OnComplete(std::move(onComplete));
  return _tween;
}

float GameCamera::GetCameraYPositionForXPosition(float xPosition) const {
  return _scrollArea ? _scrollArea->EvaluateYPosition(xPosition) : 0;
}

float GameCamera::GetBottomOfScreenFromXPosition(float xPosition) const {
  return GetCameraYPositionForXPosition(xPosition) + BOTTOM;
}

float GameCamera::GetTopOfScreenFromXPosition(float xPosition) const {
  return GetCameraYPositionForXPosition(xPosition) + TOP;
}

// The orthographic size is half the view's height: a size of 5.12 at an aspect of 2 gives a width
// of 20.48.
float GameCamera::GetScreenWorldWidth() const { return Screen::GetAspect() * GetCamera().GetOrthographicSize() * 2; }

void GameCamera::SetRaycasterEnabled(bool isEnabled) {
  if (_cShapeRaycaster) _cShapeRaycaster->SetEnabled(isEnabled);
}

void GameCamera::OnFrame() {
  if (Input::PrimaryWentDown()) OnPointerDownAction();
  if (!isDraggable) return;

  if (!Input::PrimaryIsHeld()) {
    // A swipe can begin its drag in the very frame of its release, before the camera has held the pointer.
    if (_lastMousePosition || Input::PrimaryWentUp()) ShouldConsiderCShapes = true;
    if (_lastMousePosition) ReleasePointer();
  } else if (IsPointerOnShape() && !_isDragging) {
    // Forgets the pointer, so that sliding off the shape starts afresh instead of jumping by the
    // distance covered on it.
    _lastMousePosition.reset();
  } else {
    OnDrag();
  }
}

bool GameCamera::IsPointerOnShape() const {
  return ShouldConsiderCShapes && _cShapeRaycaster && _cShapeRaycaster->GetLastResultCount() > 0;
}

float GameCamera::GetPointerTravel() const {
  if (!_lastMousePosition) return 0;
  // Scales pixels to world units by the screen's height: 100 pixels on a screen 1000 high are
  // 1.024 units.
  return (Input::PrimaryPosition().x - _lastMousePosition->x) * HEIGHT / static_cast<float>(Screen::GetHeight());
}

void GameCamera::OnDrag() {
  _lastPointerTravel = GetPointerTravel();
  // The travel is measured first, since this line overwrites the position it is measured from. The
  // first frame of a hold only records the pointer.
  if (!std::exchange(_lastMousePosition, Input::PrimaryPosition())) return;

  const float from = GetPosition().x;
  const float to = ClampToLimits(from - _lastPointerTravel);
  // Compares the clamped step, so pulling against a limit begins no drag. Listeners of the begin
  // event still see `IsDragging` as false.
  if (!_isDragging && std::abs(to - from) > kSmallestDragStep) {
    OnBeginDrag();
    _isDragging = true;
    SetRaycasterEnabled(false);
  }
  SetPosition({to, 0});
}

void GameCamera::ReleasePointer() {
  SetRaycasterEnabled(true);
  if (_isDragging) {
    // The glide starts before the end event, so a listener can still stop or replace it.
    // `_lastMousePosition` is cleared last because the glide measures from it.
    if (!_isCameraWiderThanScreen) PlayEndDragTween();
    OnEndDrag();
    _isDragging = false;
  }
  _lastMousePosition.reset();
}

void GameCamera::PlayEndDragTween() {
  // A release is often reported at the place of the last move, a frame after it.
  const float finalTravel = GetPointerTravel();
  const float travel = finalTravel != 0 ? finalTravel : _lastPointerTravel;
  // The view moves against the pointer. A last step of -0.3 sends it 3 units to the right in 0.3
  // seconds, unless a limit cuts the way short.
  TweenToXPosition(GetPosition().x - travel * kGlideSteps, std::abs(travel)).With(Ease::OutExpo);
}

void GameCamera::OnBeginDrag() {
  StopTween();
  OnBeginDragAction();
}

void GameCamera::OnEndDrag() { OnEndDragAction(); }

PersistentData GameCamera::GetPersistentData() {
  // The offset is how far the view has moved aside for something, such as the phone, that is gone at the next visit.
  return PDUtils::AddData({}, GameCameraPD{GetPosition().x - _xRightOffset});
}

void GameCamera::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  // Clamps the saved x, so the bounds must be set by then.
  if (const auto saved = PDUtils::TryGetData<GameCameraPD>(allData)) FocusOnXPosition(saved->xPosition);
}

}  // namespace game
