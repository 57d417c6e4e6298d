#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/render_device.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"
#include "platform/gl/page_loader.h"

namespace platform {

/// The premultiplied copies that OpenGL holds of the engine's surfaces, made and brought up to date when they are used.
/// Atlas pages that are prepared are decoded by workers, and uploaded once they are done.
class GlSurfaces {
 public:
  void BindTexture(engine::Surface& surface, engine::WrapMode wrapMode, int level);
  void BindFramebuffer(engine::Surface& surface);
  /// Leaves no framebuffer bound for reading.
  void CopyBlock(const engine::SpriteCache::Copy& order);
  engine::Image ReadBack(engine::Surface& surface);
  /// Makes or brings up to date the copy of a surface that is not a page, as its first drawing would.
  void TakeUp(engine::Surface& surface) {
    if (!surface.IsPage()) Update(surface);
  }

  void PreparePages(std::span<const engine::PageUse> pages, bool isNewScene);
  bool AwaitPages(std::chrono::milliseconds most);

  /// Uploads a page that workers have finished, and frees the copies of surfaces that are gone and of pages that the
  /// scene before used and this one does not. Once a frame.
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
    /// A page is held only as finely as it has been asked for. `level` and `levels` count from there.
    int finestLevel = 0;
    int level = 0;
    int levels = 1;
    /// The scene prepared it or has drawn it.
    bool isInScene = false;
    int idleFrames = 0;
  };

  /// Leaves its texture bound.
  Copy& Update(engine::Surface& surface, int level = 0);
  Copy& Upload(engine::Surface& page, PageLoader::Levels levels);
  void UploadDone();

  std::unordered_map<const engine::Surface*, Copy> _copies;
  PageLoader _loader;
};

}  // namespace platform
