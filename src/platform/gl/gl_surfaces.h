#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/sprite_cache.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"

namespace platform {

/// The premultiplied copies that OpenGL holds of the engine's surfaces, made and brought up to date when they are used.
class GlSurfaces {
 public:
  void BindTexture(engine::Surface& surface, engine::WrapMode wrapMode, int level);
  void BindFramebuffer(engine::Surface& surface);
  /// Leaves no framebuffer bound for reading.
  void CopyBlock(const engine::SpriteCache::Copy& order);
  engine::Image ReadBack(engine::Surface& surface);

  /// Frees the copies of surfaces that are gone, and of atlas pages that were long unused or served the last scene.
  /// Once a frame.
  void Sweep();

 private:
  struct Copy {
    Copy() = default;
    Copy(const Copy&) = delete;
    ~Copy();

    std::weak_ptr<engine::Surface> original;
    unsigned texture = 0;
    unsigned framebuffer = 0;
    unsigned stencil = 0;
    engine::WrapMode wrapMode = engine::WrapMode::Clamp;
    /// A page is held only as finely as it has been asked for. `level` counts from there.
    int finestLevel = 0;
    int level = 0;
    bool hasLevels = false;
    int idleFrames = 0;
  };

  /// Leaves its texture bound.
  Copy& Update(engine::Surface& surface, int level = 0);

  std::unordered_map<const engine::Surface*, Copy> _copies;
  engine::ObjectId _scene{};
};

}  // namespace platform
