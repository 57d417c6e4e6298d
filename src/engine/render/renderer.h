#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/render/sortable.h"

namespace engine {

class Camera;
class DrawList;
struct Paint;

ENGINE_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

/// The base of all that is drawn. A subclass gives its bounds and its shapes; the hooks of a component are all its own.
class Renderer : public Sortable {
  ENGINE_TYPE(Renderer);

 public:
  /// In the world, and right at once after a move.
  Bounds GetBounds() const { return GetLocalBounds().Transformed(GetObject().GetWorldMatrix()); }
  virtual Bounds GetLocalBounds() const = 0;
  /// Whether its bounds were in view in the last frame, be it enabled or not.
  bool IsVisible() const { return _isVisible; }

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  /// Its own material, copied from the shared one at the first call.
  const Shared<Material>& GetMaterial() { return _material.GetOwn(); }
  /// The one that it draws with now. Changes reach all who share it.
  const Shared<Material>& GetSharedMaterial() { return _material.GetShared(); }
  /// Shares this one. Null gives the plain look.
  void SetMaterial(Shared<Material> material) { _material.Set(std::move(material)); }

  MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
  void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

  /// An embedded renderer has no place of its own in the drawing order: the canvas around it draws it, in sibling
  /// order and under its clip and alpha.
  virtual bool IsEmbedded() const { return _embedded; }
  void SetEmbedded(bool isEmbedded) { _embedded = isEmbedded; }
  /// An overlay is drawn after all cameras, in a world that is the screen in pixels.
  virtual bool IsOverlay() const { return false; }
  /// By default, when the camera takes the object's layer and its view touches the bounds.
  virtual bool IsSeenBy(const Camera& camera) const;
  /// Whether `IsSeenBy` is the default, so that one measure of the bounds serves every camera.
  virtual bool IsSeenByBounds() const { return true; }

  /// Adds its shapes, and leaves the list's scope as it found it.
  void Draw(DrawList& list);

 protected:
  /// Must not change the hierarchy.
  virtual void OnDraw(DrawList& list) = 0;
  /// Its colour and material.
  Paint GetPaint() const;

 private:
  friend class DrawOrder;

  Color _color = Color::White();
  MaterialSlot _material;
  MaskInteraction _maskInteraction = MaskInteraction::None;
  bool _embedded = false;

  bool _isVisible = false;
};

}  // namespace engine
