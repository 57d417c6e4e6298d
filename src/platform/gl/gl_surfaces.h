#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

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
  GlSurfaces() = default;
  GlSurfaces(const GlSurfaces&) = delete;
  ~GlSurfaces();

  void BindTexture(engine::Surface& surface, engine::WrapMode wrapMode, int level);
  void BindFramebuffer(engine::Surface& surface);
  /// Leaves no framebuffer bound for reading.
  void CopyBlock(const engine::SpriteCache::Copy& order);
  engine::Image ReadBack(engine::Surface& surface);
  /// Makes or brings up to date the copy of a surface that is not a page, as its first drawing would.
  void TakeUp(engine::Surface& surface) {
    if (!surface.IsPage()) Update(surface);
  }
  /// As `RenderDevice::TakeUpRows`.
  bool TakeUpRows(engine::Surface& surface, int64_t& texels);

  /// Has the driver make ready, once, what it needs to spread a coarser level of a page over a block of the sprite
  /// cache, which it would otherwise make in the frame that first does so.
  void WarmUpCoarseCopies();

  void PreparePages(std::span<const engine::PageUse> pages, bool isNewScene);
  std::optional<int> GetFinestLevelHeld(const engine::Surface& page) const;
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
    /// The finest level of a page that the workers have been asked for, while it is drawn more coarsely.
    int askedLevel = 0;
    int level = 0;
    int levels = 1;
    /// The scene prepared it or has drawn it.
    bool isInScene = false;
    int idleFrames = 0;
    /// A picture's texture, which can serve another of its size once the picture is gone.
    bool isPicture = false;
    engine::Vector2Int size;
    /// While a picture is taken up row by row, its premultiplied pixels, and the rows copied so far.
    std::optional<engine::Image> rowsToCome;
    int rowsDone = 0;
  };
  using Copies = std::unordered_map<const engine::Surface*, Copy>;

  /// The texture of a picture that is gone. Making a texture takes longer than filling one, as the memory that the
  /// driver gets for it is new to the process.
  struct Spare {
    unsigned texture = 0;
    engine::Vector2Int size;
    int idleFrames = 0;
  };

  /// A block of the sprite cache that was copied from a coarser level of its page than it is drawn at, to be copied
  /// again once that level is there.
  struct CoarseBlock {
    engine::SpriteCache::Copy order;
    std::weak_ptr<engine::Surface> page;
    std::weak_ptr<engine::Surface> destination;
  };

  /// Leaves its texture bound. A page that has a copy is drawn from it at a coarser level than asked, if it must be,
  /// while the workers make the level asked for.
  Copy& Update(engine::Surface& surface, int level = 0);
  Copy& UpdatePage(engine::Surface& page, int level);
  /// Those whose level is there now.
  void CopyCoarseBlocksAgain();
  /// Copies a block of the bound source at its level. Where the block reaches beyond the source, its edge repeats.
  static void CopyRepeatingEdges(const engine::SpriteCache::Copy& order);
  /// A picture that is only drawn from, and is whole.
  static bool IsPlainPicture(const Copy& copy);
  Copy& Upload(engine::Surface& page, PageLoader::Levels levels);
  void UploadDone();
  std::vector<Spare>::iterator FindSpare(engine::Vector2Int size);
  /// A texture of that size with the image's pixels, or with none for an empty image. Leaves it bound.
  unsigned MakeTexture(engine::Vector2Int size, const engine::Image& image);
  /// Drops the copy, keeping a picture's texture for another picture.
  Copies::iterator Forget(Copies::iterator copy);
  /// The rows of a picture that are still to come.
  static void CopyRowsToCome(Copy& copy);

  Copies _copies;
  std::vector<Spare> _spares;
  std::vector<CoarseBlock> _coarseBlocks;
  bool _areCoarseCopiesWarm = false;
  PageLoader _loader;
};

}  // namespace platform
