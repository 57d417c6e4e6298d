#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"

namespace engine {

struct Shape;

/// What a shape is filled with.
struct Paint {
  Color color = Color::White();
  /// Null for the plain look.
  const Material* material = nullptr;
  /// Where this is null the sprite's serves, else the material's, else plain white.
  const Texture* texture = nullptr;
  /// False keeps the material's recolouring off this shape; its other effects stay.
  bool recolor = true;
};

/// What holds for all shapes that are added while it is set.
struct DrawScope {
  /// In the world; in an overlay, the world is the screen in pixels.
  std::optional<Rect> clip;
  float alpha = 1;
  /// For shapes whose material does not use the stencil itself.
  Stencil stencil;
  /// Where the renderer stands: the water line curves around it.
  Vector2 origin;
};

/// The shapes of one view, back to front. Positions are local, and `toWorld` maps them. Textures must live until the
/// frame is drawn.
class DrawList {
 public:
  /// With a sprite cache of that many texels a side.
  explicit DrawList(int cacheSide = SpriteCache::kSide) : _batcher(cacheSide) {}

  /// Empties the list and keeps its memory. `target` is what it will be drawn into, which cannot also be drawn from.
  void Begin(const Rect& view, Vector2Int pixels, bool isOverlay = false, const Surface* target = nullptr);

  const Rect& GetView() const { return _batcher.GetView(); }
  /// Whether a shape inside these bounds, drawn with that material, would show nothing in this view, so that it need
  /// not be added at all. Never while surveying, nor for a shader that moves the corners of what it draws.
  bool IsOutOfView(const Bounds& bounds, const Material* material) const;
  bool IsOverlay() const { return _isOverlay; }
  /// Screen pixels to one unit of the world.
  float GetPixelsPerUnit() const { return _pixelsPerUnit; }

  const DrawScope& GetScope() const { return _scope; }
  void SetScope(const DrawScope& scope) { _scope = scope; }

  /// At its own size, around its pivot.
  void AddSprite(const Sprite& sprite, const Matrix& toWorld, const Paint& paint = {});
  /// Fills an area. `pixelSize` is the local size of one of the sprite's pixels, in borders and tiles.
  void AddSprite(const Sprite& sprite, const Rect& area, SpriteDrawMode mode, float pixelSize, const Matrix& toWorld,
                 const Paint& paint = {});
  void AddQuad(const Rect& area, const Rect& uv, const Matrix& toWorld, const Paint& paint = {});
  /// Each four vertices, in order around it, are a quad.
  void AddQuads(std::span<const MeshVertex> vertices, const Matrix& toWorld, const Paint& paint = {});
  /// Throws for an index out of range.
  void AddTriangles(std::span<const MeshVertex> vertices, std::span<const uint16_t> indices, const Matrix& toWorld,
                    const Paint& paint = {});

  const Batcher& GetBatches() const { return _batcher; }
  /// Since `Begin`, a shape has hidden the whole view, and what lay under it is not drawn: neither its earlier shapes
  /// nor the views that come before it.
  bool IsCovered() const { return _batcher.IsCovered(); }

  /// Until the next `Begin`, shapes are not drawn, wherever they lie and however clear they are: the atlas pages that
  /// they would be cut from are noted instead, with the levels that they would be cut at, and where given, the kinds of
  /// drawing that they would need, each once.
  void Survey(std::vector<PageUse>& pages, std::vector<DrawKind>* kinds = nullptr, bool isIntoTarget = false) {
    _survey = &pages;
    _kinds = kinds;
    _isIntoTarget = isIntoTarget;
  }
  bool IsSurveying() const { return _survey != nullptr; }
  /// Drops the sprites that its cache holds, for a new scene.
  void ClearCache() { _batcher.GetCache().Clear(); }
  /// While surveying, the sprites that the view would copy into its sprite cache are also placed there now, and the
  /// cache's own page is listed for the device to make.
  void PlaceAhead(SpriteCache::Ahead& ahead);

 private:
  /// Without indices, the vertices are quads. `fills`, where given, is the rectangle that they fill without a gap.
  /// `hull`, where given, is the part of that single quad that shows anything, in shares of it, and is all that is
  /// drawn; `inside` is the part of it that is opaque, if any.
  void Add(std::span<const MeshVertex> vertices, std::span<const uint16_t> indices, const Matrix& toWorld,
           const Paint& paint, const Rect* fills = nullptr, std::span<const Vector2> hull = {},
           const Rect& inside = {});
  /// Notes the block of the target that the opaque inside of the sprite just committed paints, `inside` being in
  /// shares of its `area`.
  void NotePainted(const Shape& shape, const Rect& inside, const Rect& area, const Matrix& toWorld);
  void AddSimple(const Sprite& sprite, const Rect& area, const Matrix& toWorld, const Paint& paint);
  /// Draws only the hull of the quad that the shape's vertices are, if that looks the same. The indices are given then.
  std::span<const uint16_t> CutToHull(Shape& shape, std::span<const Vector2> hull, PixelRect& area);
  bool FillsTarget(const Rect& area, const Matrix& toWorld, const DrawState& state) const;
  static bool NeedsWholeSurface(std::span<const GpuVertex> vertices, const DrawState& state);
  void MapTexture(const Texture& texture, std::span<GpuVertex> vertices, DrawState& state);
  void NotePage(const Texture& texture, std::span<const GpuVertex> vertices, const DrawState& state);
  void NoteKinds(const Texture* texture, std::span<const GpuVertex> vertices, const DrawState& state, bool hides);

  Batcher _batcher;
  DrawScope _scope;
  bool _isOverlay = false;
  float _pixelsPerUnit = 1;
  const Surface* _target = nullptr;
  std::vector<MeshVertex> _pieces;
  std::vector<uint16_t> _hullIndices;
  std::vector<PageUse>* _survey = nullptr;
  std::vector<DrawKind>* _kinds = nullptr;
  bool _isIntoTarget = false;
  SpriteCache::Ahead* _ahead = nullptr;
};

}  // namespace engine
