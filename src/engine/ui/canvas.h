#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Draws the graphics and the embedded renderers on and below its object, in the order of the hierarchy. While it is
/// disabled they are hidden and take no presses, but stay alive. A canvas inside another is a part of that one, and
/// takes its mode, camera and scale from the outermost.
class Canvas : public Renderer {
  ENGINE_TYPE(Canvas);

 public:
  /// `Overlay` covers the screen in front of all cameras, and its world is the screen in pixels. `Camera` covers a
  /// camera's view and sorts with what that sees. `World` is a thing in the world, of its own size and place.
  ENGINE_NESTED_ENUM(Mode, Overlay, Camera, World);

  /// Between the screen and the world that the object is in, be that an overlay's or a camera's.
  static Vector2 ScreenToWorldOf(const SceneObject& object, Vector2 screenPoint);
  static Vector2 WorldToScreenOf(const SceneObject& object, Vector2 worldPoint);
  static void FitAllToScreen();

  Canvas& GetRoot() const;
  bool IsRoot() const { return &GetRoot() == this; }
  RectTransform& GetRectTransform() const;

  Mode GetMode() const { return GetRoot()._mode; }
  void SetMode(Mode mode);
  /// The one that was set, or else the main camera. Null for an overlay.
  Ref<Camera> GetCamera() const;
  void SetCamera(Ref<Camera> camera);
  /// Screen pixels to one of its units; 1 in the world.
  float GetScaleFactor() const;

  /// Gives a canvas inside another its own place in the drawing order, and frees it of the masks above it.
  void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }

  /// Sizes and places a root canvas that covers the screen. It is done in every frame.
  void FitToScreen();
  /// What is on the root canvas now.
  CanvasTree& GetTree() const;

  Bounds GetLocalBounds() const override;
  bool IsEmbedded() const override { return !_overrideSorting && !IsRoot(); }
  /// Also when its mode asks for a camera and there is none.
  bool IsOverlay() const override { return GetMode() != Mode::World && !GetCamera(); }
  bool IsSeenBy(const Camera& camera) const override;
  bool IsSeenByBounds() const override { return false; }

 private:
  void OnAuthored(const Origin&) override;
  void OnCreate() override;
  void OnActivate() override;
  void OnDraw(DrawList& list) override;

  // Settings
  Mode _mode = Mode::Overlay;
  Ref<Camera> _camera;
  bool _overrideSorting = false;

  mutable Ref<RectTransform> _rectTransform;
  mutable Ref<Canvas> _root;
  mutable uint64_t _rootVersion = 0;
  mutable CanvasTree _tree;
};

}  // namespace engine
