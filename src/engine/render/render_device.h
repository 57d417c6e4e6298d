#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/color.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/sprite_cache.h"

namespace engine {

class Batcher;
class Surface;

/// An atlas page that a scene draws, and the finest and the coarsest of its levels that it is drawn at. Each level is
/// half the size of the one before.
struct PageUse {
  std::shared_ptr<Surface> page;
  int finestLevel = 0;
  int coarsestLevel = 0;
};

/// A way that a scene draws: the effects, whether from a picture and how that repeats, blending, the stencil, and
/// whether into a camera's target rather than the screen.
struct DrawKind {
  uint8_t features = 0;
  bool isTextured = false;
  WrapMode wrapMode = WrapMode::Clamp;
  bool blends = true;
  /// Its reference does not count.
  Stencil stencil;
  bool isIntoTarget = false;

  bool operator==(const DrawKind&) const = default;
};

/// The service that turns batches into pixels. A run without one draws nothing, and is otherwise the same.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// False when it draws only the pictures that are asked for.
  virtual bool DrawsEveryFrame() const = 0;

  /// A null target is the screen. The stencil starts as zero.
  virtual void Draw(const Batcher& batches, Surface* target, std::optional<Color> background) = 0;
  /// The pixels of a surface that was drawn into.
  virtual Image ReadBack(Surface& target) = 0;
  /// Once a frame, after all drawing.
  virtual void EndFrame() = 0;

  /// Starts making its copies of these pages, away from the main thread, and keeps them while the scene lasts. A new
  /// scene's list lets it free, once unused, the pages of the scene before.
  virtual void PreparePages([[maybe_unused]] std::span<const PageUse> pages, [[maybe_unused]] bool isNewScene) {}
  /// Until every page that was prepared can be drawn at once, or until the time runs out. False if it ran out. What is
  /// done by then can be drawn, however short the time.
  virtual bool AwaitPages([[maybe_unused]] std::chrono::milliseconds most) { return true; }
  /// The finest level of an atlas page that it holds a copy of now, if it holds one.
  virtual std::optional<int> GetFinestLevelHeld([[maybe_unused]] const Surface& page) const { return std::nullopt; }
  /// Makes ready now what the driver needs to draw each of these, so that no frame waits for it when such a shape first
  /// shows. Draws nothing that can be seen; what was made ready before costs nothing.
  virtual void WarmUp([[maybe_unused]] std::span<const DrawKind> kinds) {}
  /// Copies the blocks into the sprite cache and takes up the surfaces now, as it would when it first drew them.
  virtual void MakeReady([[maybe_unused]] const SpriteCache::Ahead& ahead) {}
  /// Takes up a surface that it has not drawn yet a few rows at a time, so that a large picture can be handed over in
  /// several frames before it is shown: copies the rows after those of the last call, as many as `texels` allows but
  /// at least one, and sets `texels` to those copied. True once the whole surface is taken up. One that is drawn
  /// before then is taken up whole.
  virtual bool TakeUpRows([[maybe_unused]] Surface& surface, int64_t& texels) {
    texels = 0;
    return true;
  }
};

}  // namespace engine
