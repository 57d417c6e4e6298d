#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

/// An upright orthographic view, centred on its object. While enabled it draws every frame, to the screen or into its
/// target.
class Camera : public Component {
  ENGINE_TYPE(Camera);

 public:
  static constexpr float kDefaultSize = 5.12f;

  /// Of the enabled cameras that draw to the screen, the one of the lowest depth.
  static Ref<Camera> GetMain();
  /// The enabled ones, by depth.
  static const std::vector<Ref<Camera>>& GetAll();

  /// Half the view's height, in units.
  float GetOrthographicSize() const { return _size; }
  void SetOrthographicSize(float size) { _size = size; }
  LayerMask GetCullingMask() const { return _cullingMask; }
  void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
  /// Cameras of greater depth draw later.
  int GetDepth() const { return _depth; }
  /// Without one it draws over what is there.
  std::optional<Color> GetBackground() const { return _background; }
  void SetBackground(std::optional<Color> color) { _background = color; }
  const Shared<Texture>& GetTarget() const { return _target; }
  void SetTarget(Shared<Texture> target) { _target = std::move(target); }

  /// Of its target, or else of the screen.
  Vector2Int GetPixelSize() const;
  float GetAspect() const;
  /// What it sees of the world.
  Bounds GetViewBounds() const;

  /// The viewport runs from 0 to 1, and the screen is in pixels, both from the lower left corner.
  Vector2 ViewportToWorld(Vector2 point) const;
  Vector2 WorldToViewport(Vector2 point) const;
  Vector2 ScreenToWorld(Vector2 point) const { return ViewportToWorld(point / Vector2(GetPixelSize())); }
  Vector2 WorldToScreen(Vector2 point) const { return WorldToViewport(point) * Vector2(GetPixelSize()); }

  /// Draws what it sees now into a new texture of that size, also while disabled. Overlays are not part of it. In a
  /// run that draws nothing, the picture is the background alone.
  Shared<Texture> Capture(Vector2Int size);

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  float _size = kDefaultSize;
  LayerMask _cullingMask;
  int _depth = 0;
  std::optional<Color> _background = Color::Black();

  Shared<Texture> _target;
};

}  // namespace engine
