#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class Attachment;
class SkeletonRenderer;

/// Draws some of a skeleton's slots in its stead, at a sorting order of its own, so that other things can lie between.
/// It stands on a child of the skeleton, at the origin. Disabling it later hides those slots.
class SkeletonPart : public Renderer {
  ENGINE_TYPE(SkeletonPart);

 public:
  Bounds GetLocalBounds() const override;
  bool Draws(const Attachment& attachment) const;
  bool DrawsSlot(int slot) const { return slot >= 0 && slot < Count(_drawsSlot) && _drawsSlot[slot]; }

 private:
  friend class SkeletonRenderer;

  void OnAuthored(const Origin&) override;
  void OnCreate() override;
  void OnTeardown() override;
  void OnDraw(DrawList& list) override;

  // Settings
  Ref<SkeletonRenderer> _skeleton;
  std::vector<std::string> _slots;

  /// By slot index: asked for every picture of the skeleton in every frame.
  std::vector<bool> _drawsSlot;
  /// Culling asks for the bounds once for every camera: they are measured once a pose.
  mutable Bounds _bounds;
  mutable uint64_t _boundsPoseVersion = 0;
};

}  // namespace engine
