#pragma once

#include "engine/tween/tween.h"
#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

class CShapeRaycaster;
class GameCameraScrollArea;

/// Moves the view sideways through a scene: a drag of the background pulls it, and a flick lets it glide.
/// It stays at x = 0 until the scene calls `SetBounds`.
class GameCamera : public Component, public IHasPersistentData {
  ENGINE_TYPE(GameCamera);

 public:
  /// Where a scene that is narrower than the screen is pinned.
  ENGINE_NESTED_ENUM(AnchorType, None, Left, Right);

  static constexpr float TOP = 5.12f;
  static constexpr float BOTTOM = -5.12f;
  static constexpr float HEIGHT = 10.24f;

  static inline Ref<GameCamera> Current;

  Event<Vector2> OnChangePositionAction;
  Event<> OnBeginDragAction;
  Event<> OnEndDragAction;
  /// Any press, wherever it lands.
  Event<> OnPointerDownAction;

  bool isDraggable = true;
  /// A pointer on a touch shape does not drag. Clearing this lasts until the release.
  bool ShouldConsiderCShapes = true;

  /// Also takes the rectangle's `GameCameraScrollArea`, if it has one.
  void SetBounds(const RectTransform& rectTransform);
  void SetBounds(const Bounds& bounds);
  /// The scene's bounds, or the view's own when it is anchored.
  const Bounds& GetScrollBounds() const { return _scrollBounds; }
  void SetOffsetToXLeftLimit(float offset) { _xLeftOffset = offset; }
  void SetOffsetToXRightLimit(float offset) { _xRightOffset = offset; }
  float GetXLeftLimit() const { return _calculatedXLeftLimit + _xLeftOffset; }
  float GetXRightLimit() const { return _calculatedXRightLimit + _xRightOffset; }

  Camera& GetCamera() const;
  Vector2 GetPosition() const;
  /// Takes the x alone, even beyond the limits; the height follows from it.
  void SetPosition(Vector2 position);
  /// These three keep within the limits.
  void AddXPosition(float xAddition) { FocusOnXPosition(GetPosition().x + xAddition); }
  void FocusOnXPosition(float xPosition) { SetPosition({ClampToLimits(xPosition), 0}); }
  Tween TweenToXPosition(float xDestination, float duration, Callback<> onComplete = {});
  void StopTween() { _tween.Cancel(); }

  float GetCameraYPositionForXPosition(float xPosition) const;
  float GetBottomOfScreenFromXPosition(float xPosition) const;
  float GetTopOfScreenFromXPosition(float xPosition) const;
  float GetScreenWorldWidth() const;

  bool IsDragging() const { return _isDragging; }
  /// Switches the touching of shapes on or off.
  void SetRaycasterEnabled(bool isEnabled);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  // An override calls these.
  void OnCreate() override;
  void OnFrame() override;
  virtual void OnBeginDrag();
  virtual void OnEndDrag();

 private:
  float ClampToLimits(float x) const { return Clamp(x, GetXLeftLimit(), GetXRightLimit()); }
  void CalculateLimits();
  void OnScreenResized();
  bool IsPointerOnShape() const;
  /// How far the pointer went since the last drag step, in the world.
  float GetPointerTravel() const;
  void OnDrag();
  void ReleasePointer();
  void PlayEndDragTween();

  // Settings. The first two are the object's own, unless they are set.
  Ref<CShapeRaycaster> _cShapeRaycaster;
  Ref<Camera> _camera;
  AnchorType _anchorType = AnchorType::None;

  std::optional<Bounds> _sceneBounds;
  Bounds _scrollBounds;
  Ref<GameCameraScrollArea> _scrollArea;
  float _calculatedXLeftLimit = 0;
  float _calculatedXRightLimit = 0;
  float _xLeftOffset = 0;
  float _xRightOffset = 0;
  bool _isCameraWiderThanScreen = false;

  /// Known while the camera holds the pointer.
  std::optional<Vector2> _lastMousePosition;
  float _lastPointerTravel = 0;
  bool _isDragging = false;
  Tween _tween;
};

}  // namespace game
