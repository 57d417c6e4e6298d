#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

class SkeletonPart;

/// A skeleton in the world. Its colour tints all its pictures; its materials are those of the attachments.
class SkeletonRenderer : public Renderer, public Skeleton {
  ENGINE_TYPE(SkeletonRenderer);

 public:
  /// Around the whole figure, with what is drawn apart.
  Bounds GetLocalBounds() const override { return GetPoseBounds(); }
  /// The parts that draw some of its slots, in the order of their creation.
  const std::vector<Ref<SkeletonPart>>& GetParts() const { return _parts; }

 private:
  friend class SkeletonPart;

  void OnAuthored(const Origin&) override { CheckSettings(); }
  // Being disabled only hides it: bones go on moving, and animations on completing.
  void OnCreate() override { JoinFrameLoop(GetObject()); }
  void OnDraw(DrawList& list) override;
  void AddPart(SkeletonPart& part);
  void RemovePart(SkeletonPart& part);
  void NoteSlotsDrawnApart();

  std::vector<Ref<SkeletonPart>> _parts;
  /// By slot index, whether a part draws it: asked for every picture in every view.
  std::vector<bool> _isDrawnApart;
};

}  // namespace engine
