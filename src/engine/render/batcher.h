#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/render/sprite_cache.h"

namespace engine {

class Surface;

/// A vertex as the device takes it. All that materials differ in travels here, so that they can share a draw call.
struct GpuVertex {
  Vector2 position;
  Vector2 uv;
  /// Premultiplied.
  Color32 color;
  /// The two ends of a recolouring, and how much of it multiplies (r), overlays (g) and replaces (b).
  Color32 top;
  Color32 bottom;
  Color32 recolorWeights;
  Color32 water;
  /// See `Feature`.
  Vector4 effect;
};

/// The work that a fragment shader does beyond texture times colour, and what each reads of a vertex's `effect`.
enum Feature : uint8_t {
  /// x: from the bottom colour to the top one.
  kRecolor = 1 << 0,
  /// y: the depth under the surface; z: squared, how far the surface curves up here.
  kWater = 1 << 1,
  /// w: what the texture coordinates are divided by.
  kPerspective = 1 << 2,
  /// x: the shift of every other row.
  kBondPattern = 1 << 3,
  kGrey = 1 << 4,
  /// xy: from the hole's centre; z: its radius; w: its softness.
  kSpotlight = 1 << 5,
  /// xy: from the centre, in radii; zw: the pull on it.
  kCircleMask = 1 << 6,
  /// Leaves out what is transparent in the texture, so that it does not write the stencil.
  kCutout = 1 << 7,
};

/// All that shapes must have in common to be drawn by one call.
struct DrawState {
  /// Null for plain white.
  Surface* surface = nullptr;
  WrapMode wrapMode = WrapMode::Clamp;
  /// How many times an atlas page is halved, for art that is shown much smaller than it was baked.
  uint8_t level = 0;
  uint8_t features = 0;
  bool blends = true;
  Stencil stencil;
  PixelRect clip;

  bool operator==(const DrawState&) const = default;
};

/// A block of the target that a shape paints wholly though it blends, such as the opaque middle of a sprite, and where
/// in the order of the batches it is drawn: its batch, and its first index there.
struct PaintedBlock {
  size_t batch;
  size_t index;
  PixelRect block;
};

/// Gathers shapes into few draw calls. A shape joins the earliest call of its state that it can reach without passing
/// under something that it overlaps, so the picture is the same as if all were drawn in order.
class Batcher {
 public:
  struct Batch {
    DrawState state;
    std::vector<uint32_t> indices;
    /// The cells of a 64 by 64 grid over the view that its shapes touch.
    std::array<uint64_t, 64> cells;
  };

  explicit Batcher(int cacheSide = SpriteCache::kSide) : _cache(cacheSide) {}

  void Begin(const Rect& view, Vector2Int pixels);

  /// Room for the next shape's vertices, good until `Commit` or `Discard`.
  std::span<GpuVertex> Reserve(size_t count);
  /// Without indices, the vertices are quads. `area` is what they cover on the target.
  void Commit(const DrawState& state, const PixelRect& area, std::span<const uint16_t> indices);
  /// The shape committed last paints every pixel of this block.
  void NotePainted(const PixelRect& block) { _painted.push_back({_lastBatch, _lastIndex, block}); }
  /// In the order that they are drawn.
  std::span<const PaintedBlock> GetPainted() const { return _painted; }
  void Discard() { _vertices.resize(_shapeStart); }
  /// The next shape to be committed hides the whole target: what came before it need not be drawn, and is dropped,
  /// unless it wrote a stencil that what comes later may read.
  void Cover();
  /// Since `Begin`, a shape has hidden all that lay under it.
  bool IsCovered() const { return _isCovered; }

  SpriteCache& GetCache() { return _cache; }
  const SpriteCache& GetCache() const { return _cache; }
  const Rect& GetView() const { return _view; }
  Vector2Int GetPixels() const { return _pixels; }
  /// The pixels of the target whose centres lie in a part of the view, the part grown by `margin` pixels.
  PixelRect ToPixels(Vector2 min, Vector2 max, float margin) const;
  std::span<const GpuVertex> GetVertices() const { return _vertices; }
  std::span<const Batch> GetAll() const { return {_batches.data(), _batchCount}; }

 private:
  Batch& Place(const DrawState& state, const PixelRect& area);
  Batch& Open(const DrawState& state);

  SpriteCache _cache;
  Rect _view;
  Vector2Int _pixels;
  std::vector<GpuVertex> _vertices;
  size_t _shapeStart = 0;
  /// Those beyond the count keep their memory for later frames.
  std::vector<Batch> _batches;
  size_t _batchCount = 0;
  bool _isCovered = false;
  std::vector<PaintedBlock> _painted;
  size_t _lastBatch = 0;
  size_t _lastIndex = 0;
};

}  // namespace engine
