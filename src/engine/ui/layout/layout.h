#pragma once

#include "engine/engine.h"
#include "engine/ui/layout/layout_size.h"
#include "engine/ui/ui_axis.h"

namespace engine {

class RectTransform;

/// A component with a say in how large its object should be. It calls `Layout::Invalidate` when its answer changes.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  /// A negative member leaves that one to the others. Heights are asked for once the widths are settled.
  virtual LayoutSize GetLayoutSize(UiAxis axis) const = 0;
  /// The highest priority wins, and among equals the largest size.
  virtual int GetLayoutPriority() const { return 0; }
};

/// A component that sizes its own object or places its children.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void Arrange(UiAxis axis) = 0;
  /// Those that do are arranged after those that size the object itself.
  virtual bool PlacesChildren() const = 0;
};

/// Runs the layouts that something has changed for, once a frame after the late hooks.
namespace Layout {

/// What the object's enabled elements ask for together.
LayoutSize Measure(const SceneObject& object, UiAxis axis);

/// Has the layouts that depend on this object's size or presence run again.
void Invalidate(SceneObject& object);

/// Brings all canvases and layouts up to date now, for code that is about to read positions.
void Flush();

}  // namespace Layout

}  // namespace engine
