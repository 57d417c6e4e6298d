#pragma once

#include "engine/input/touchable.h"
#include "engine/render/material.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Canvas;
class DrawList;
struct Paint;

/// The base of what a canvas draws and what a press can land on. An object has one at most.
/// A subclass that overrides a hook calls the base's.
class Graphic : public UiComponent, public ITouchable {
  ENGINE_TYPE(Graphic);

 public:
  /// With true when it has left the area of its masks altogether, and false when it is back.
  Event<bool> OnCulledChanged;

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  /// A second colour that multiplies the first. Controls show their state with it. It fades in real time.
  Color GetTint() const;
  void FadeTint(Color tint, float seconds);

  /// Its own material, copied from the shared one at the first call.
  const Shared<Material>& GetMaterial() { return _material.GetOwn(); }
  /// The one that it draws with now. Changes reach all who share it.
  const Shared<Material>& GetSharedMaterial() { return _material.GetShared(); }
  /// Shares this one. Null gives the plain look.
  void SetMaterial(Shared<Material> material) { _material.Set(std::move(material)); }

  /// Whether presses inside its rectangle land on it, whatever it shows there.
  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

  bool IsCulled() const { return _isCulled; }
  /// The nearest one on or above its object, or null.
  Ref<Canvas> GetCanvas() const;

  std::optional<Vector2> GetTouchPoint() override;

 protected:
  void OnActivate() override { InvalidateLayout(); }
  void OnDeactivate() override { InvalidateLayout(); }

  /// Adds its shapes. Must not change the hierarchy.
  virtual void OnDraw(DrawList& list) = 0;
  /// What it may draw over, in its own space: its rectangle, unless it spills out of that.
  virtual Bounds GetLocalBounds() const;
  /// Its colour, tint and material.
  Paint GetPaint() const;

 private:
  friend class CanvasTree;

  // Settings
  Color _color = Color::White();
  MaterialSlot _material;
  bool _raycastTarget = true;

  Color _tintFrom = Color::White();
  Color _tintTo = Color::White();
  double _tintStartTime = 0;
  float _tintSeconds = 0;
  bool _isCulled = false;
};

/// Takes presses and draws nothing.
class TouchArea : public Graphic {
  ENGINE_TYPE(TouchArea);

 private:
  void OnDraw(DrawList&) override {}
};

}  // namespace engine
