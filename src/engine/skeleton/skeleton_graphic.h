#pragma once

#include "engine/skeleton/skeleton.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A skeleton on a canvas: its origin at the rectangle's pivot, and a pixel of its art to a unit of the canvas.
class SkeletonGraphic : public Graphic, public Skeleton {
  ENGINE_TYPE(SkeletonGraphic);

 public:
  /// From now on it is scaled and centred so that its present pose just fits the rectangle, whatever size that takes.
  void FitToRect() { _fittedBounds = GetPoseBounds(); }
  Bounds GetLocalBounds() const override { return GetPoseBounds().Transformed(GetFigureToLocal()); }

 private:
  void OnAuthored(const Origin& origin) override;
  void OnCreate() override;
  void OnDraw(DrawList& list) override;
  Matrix GetFigureToLocal() const;

  std::optional<Bounds> _fittedBounds;
};

}  // namespace engine
