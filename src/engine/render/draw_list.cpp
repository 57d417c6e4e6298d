#include "engine/render/draw_list.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/core/services.h"
#include "engine/render/shading.h"
#include "engine/render/surface.h"

namespace engine {

namespace {

/// Below this many pixels, a draw call of its own costs more than blending does.
constexpr int kMinUnblendedArea = 160 * 160;
/// Below this many pixels, cutting a sprite to its hull costs the main thread more than the pixels that it spares.
constexpr int kLeastCutArea = 48 * 48;
/// Below this many pixels, the opaque inside of a sprite that blends is not worth seeking what it hides.
constexpr int kLeastPaintedArea = 64 * 64;
constexpr float kUvTolerance = 1e-4f;
constexpr int kMaxTilesPerSide = 256;

/// A stretch of one axis, and the stretch of the texture that fills it.
struct Strip {
  float from, to, uvFrom, uvTo;
};

/// Divides one axis of an area into the sprite's two borders and what lies between them.
class Strips {
 public:
  /// `borders` and `spriteSize` are in the area's units.
  Strips(const Strip& whole, Vector2 borders, float spriteSize, bool tiles) {
    const Vector2 uvBorders = borders * ((whole.uvTo - whole.uvFrom) / spriteSize);
    const float tileSize = spriteSize - borders.x - borders.y;
    const float size = whole.to - whole.from;
    if (borders.x + borders.y > size) borders *= size / (borders.x + borders.y);

    const Strip middle{whole.from + borders.x, whole.to - borders.y, whole.uvFrom + uvBorders.x,
                       whole.uvTo - uvBorders.y};
    Add({whole.from, middle.from, whole.uvFrom, middle.uvFrom});
    tiles&& tileSize > 0 ? AddTiles(middle, tileSize) : Add(middle);
    Add({middle.to, whole.to, middle.uvTo, whole.uvTo});
  }

  const Strip* begin() const { return _strips; }
  const Strip* end() const { return _strips + _count; }

 private:
  void Add(const Strip& strip) {
    if (strip.to > strip.from) _strips[_count++] = strip;
  }
  void AddTiles(const Strip& middle, float tileSize) {
    tileSize = std::max(tileSize, (middle.to - middle.from) / kMaxTilesPerSide);
    for (int i = 0; i < kMaxTilesPerSide && middle.from + i * tileSize < middle.to; ++i) {
      const float from = middle.from + i * tileSize;
      const float to = std::min(middle.from + (i + 1) * tileSize, middle.to);
      Add({from, to, middle.uvFrom, Lerp(middle.uvFrom, middle.uvTo, (to - from) / tileSize)});
    }
  }

  Strip _strips[kMaxTilesPerSide + 2];
  int _count = 0;
};

std::array<MeshVertex, 4> MakeQuad(const Strip& x, const Strip& y) {
  return {{{{x.from, y.from}, {x.uvFrom, y.uvFrom}},
           {{x.from, y.to}, {x.uvFrom, y.uvTo}},
           {{x.to, y.to}, {x.uvTo, y.uvTo}},
           {{x.to, y.from}, {x.uvTo, y.uvFrom}}}};
}

Strip Across(const Rect& area, const Rect& uv) { return {area.x, area.x + area.width, uv.x, uv.x + uv.width}; }
Strip Upward(const Rect& area, const Rect& uv) { return {area.y, area.y + area.height, uv.y, uv.y + uv.height}; }

Paint WithTexture(Paint paint, const Sprite& sprite) {
  if (!paint.texture) paint.texture = sprite.GetTexture().get();
  return paint;
}

PixelRect GetCoveredPixels(std::span<const GpuVertex> vertices, const Batcher& target) {
  Vector2 min = vertices[0].position;
  Vector2 max = min;
  for (const GpuVertex& vertex : vertices) {
    min = Min(min, vertex.position);
    max = Max(max, vertex.position);
  }
  return target.ToPixels(min, max, 1);
}

bool LeavesTexture(const GpuVertex& vertex) {
  return vertex.uv.x < -kUvTolerance || vertex.uv.y < -kUvTolerance || vertex.uv.x > 1 + kUvTolerance ||
         vertex.uv.y > 1 + kUvTolerance;
}

/// Plain bilinear sampling holds up to about two texels a pixel. Choosing here spares the shader choosing per pixel.
SpriteCache::Levels ChooseLevels(std::span<const GpuVertex> vertices, const Texture::Region& region,
                                 float pixelsPerUnit) {
  const Vector2 texels = region.uv.GetSize() * Vector2(region.surface->GetSize());
  const GpuVertex& a = vertices[0];
  const GpuVertex& b = vertices[2];
  const float texelsSquared = LengthSquared((a.uv - b.uv) * texels);
  const float pixelsSquared = LengthSquared(a.position - b.position) * pixelsPerUnit * pixelsPerUnit;
  SpriteCache::Levels levels;
  float scaled = pixelsSquared;
  while (levels.wanted < SpriteCache::kMaxLevel && texelsSquared > (scaled *= 4) * 1.1f) ++levels.wanted;
  // Each level has a quarter of the texels of the one before: a power of two, which scales a float exactly.
  levels.coarsest = levels.wanted;
  while (levels.coarsest < SpriteCache::kMaxLevel &&
         texelsSquared >= pixelsSquared * static_cast<float>(1 << (2 * (levels.coarsest + 1)))) {
    ++levels.coarsest;
  }
  return levels;
}

/// The level to draw a page at: one that the device holds already, if that is allowed.
int ChoosePageLevel(const Surface& page, const SpriteCache::Levels& levels) {
  if (levels.coarsest == levels.wanted) return levels.wanted;
  const RenderDevice* device = Services::Find<RenderDevice>();
  const std::optional<int> held = device ? device->GetFinestLevelHeld(page) : std::nullopt;
  return held && levels.Allows(*held) ? *held : levels.wanted;
}

/// A decoded picture that nothing has been written into, which is the whole of its surface. One that repeats is drawn
/// alone, as its edges blend with the opposite ones.
bool IsSharedPicture(const Texture& texture) {
  const Texture::Region& region = texture.GetRegion();
  return region.surface->IsAsItsSource() && texture.GetWrapMode() == WrapMode::Clamp && region.uv == Rect{0, 0, 1, 1};
}

bool HidesWhatIsBehind(const Shape& shape, const Texture* texture) {
  return (!texture || texture->IsOpaque()) && !(shape.state.features & (kRecolor | kSpotlight | kCircleMask)) &&
         std::ranges::all_of(shape.vertices, [](const GpuVertex& vertex) { return vertex.color.a == 255; });
}

/// Wobbling and circle masks move the corners of a shape as they shade it.
bool MovesCorners(const Material* material) {
  return material && (material->GetShader() == Shader::Wobble || material->GetShader() == Shader::CircleMask);
}

bool ChangesNothing(const Shape& shape) {
  return shape.state.stencil.operation == Stencil::Operation::Keep &&
         std::ranges::all_of(shape.vertices, [](const GpuVertex& vertex) { return vertex.color == Color32{}; });
}

}  // namespace

void DrawList::Begin(const Rect& view, Vector2Int pixels, bool isOverlay, const Surface* target) {
  _batcher.Begin(view, pixels);
  _scope = {};
  _isOverlay = isOverlay;
  _pixelsPerUnit = pixels.y / view.height;
  _target = target;
  _survey = nullptr;
  _kinds = nullptr;
  _isIntoTarget = false;
  _ahead = nullptr;
}

void DrawList::AddSprite(const Sprite& sprite, const Matrix& toWorld, const Paint& paint) {
  AddSimple(sprite, sprite.GetArea(), toWorld, paint);
}

void DrawList::AddSimple(const Sprite& sprite, const Rect& area, const Matrix& toWorld, const Paint& paint) {
  // The hull holds for the sprite's own texture alone.
  const bool isOwnTexture = !paint.texture || paint.texture == sprite.GetTexture().get();
  const Rect& uv = sprite.GetUv();
  Add(MakeQuad(Across(area, uv), Upward(area, uv)), {}, toWorld, WithTexture(paint, sprite), &area,
      isOwnTexture ? std::span<const Vector2>(sprite.GetHull()) : std::span<const Vector2>(),
      isOwnTexture ? sprite.GetOpaqueInside() : Rect{});
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, SpriteDrawMode mode, float pixelSize,
                         const Matrix& toWorld, const Paint& paint) {
  if (mode == SpriteDrawMode::Simple) return AddSimple(sprite, area, toWorld, paint);

  const Sprite::Border& border = sprite.GetBorder();
  const Vector2 size = sprite.GetRect().GetSize() * pixelSize;
  const bool tiles = mode == SpriteDrawMode::Tiled;
  const Strips columns(Across(area, sprite.GetUv()), Vector2(border.left, border.right) * pixelSize, size.x, tiles);
  const Strips rows(Upward(area, sprite.GetUv()), Vector2(border.bottom, border.top) * pixelSize, size.y, tiles);
  _pieces.clear();
  for (const Strip& row : rows) {
    for (const Strip& column : columns) std::ranges::copy(MakeQuad(column, row), std::back_inserter(_pieces));
  }
  // The borders and tiles meet edge to edge, so together they fill the area.
  Add(_pieces, {}, toWorld, WithTexture(paint, sprite), &area);
}

void DrawList::AddQuad(const Rect& area, const Rect& uv, const Matrix& toWorld, const Paint& paint) {
  Add(MakeQuad(Across(area, uv), Upward(area, uv)), {}, toWorld, paint, &area);
}

void DrawList::AddQuads(std::span<const MeshVertex> vertices, const Matrix& toWorld, const Paint& paint) {
  Add(vertices, {}, toWorld, paint);
}

void DrawList::AddTriangles(std::span<const MeshVertex> vertices, std::span<const uint16_t> indices,
                            const Matrix& toWorld, const Paint& paint) {
  if (indices.empty()) return;
  if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
    throw std::out_of_range("a mesh's indices do not make triangles of its vertices");
  }
  Add(vertices, indices, toWorld, paint);
}

void DrawList::Add(std::span<const MeshVertex> vertices, std::span<const uint16_t> indices, const Matrix& toWorld,
                   const Paint& paint, const Rect* fills, std::span<const Vector2> hull, const Rect& inside) {
  if (vertices.size() < 3) return;
  Shape shape{vertices, _batcher.Reserve(vertices.size()), {}};
  for (size_t i = 0; i < vertices.size(); ++i) {
    GpuVertex& vertex = shape.vertices[i];
    vertex.position = toWorld.TransformPoint(vertices[i].position);
    vertex.uv = vertices[i].uv;
    vertex.effect.w = vertices[i].q;
    if (vertices[i].q != 1) shape.state.features |= kPerspective;
  }
  // What lies outside the view or its clip is left out before it is shaded, unless shading moves it.
  const bool isMoved = MovesCorners(paint.material);
  PixelRect area;
  if (!_survey) {
    shape.state.clip = _scope.clip ? _batcher.ToPixels(_scope.clip->GetMin(), _scope.clip->GetMax(), 0)
                                   : PixelRect{0, 0, _batcher.GetPixels().x, _batcher.GetPixels().y};
    if (!isMoved) area = GetCoveredPixels(shape.vertices, _batcher).Intersection(shape.state.clip);
    if (!isMoved && area.IsEmpty()) return _batcher.Discard();
  }
  Shade(shape, paint, *this);
  const Texture* texture = paint.texture || !paint.material ? paint.texture : paint.material->GetTexture().get();
  if (_survey) {
    if (texture) NotePage(*texture, shape.vertices, shape.state);
    if (_kinds) NoteKinds(texture, shape.vertices, shape.state, HidesWhatIsBehind(shape, texture));
    return _batcher.Discard();
  }

  if (isMoved) area = GetCoveredPixels(shape.vertices, _batcher).Intersection(shape.state.clip);
  if (area.IsEmpty() || ChangesNothing(shape)) return _batcher.Discard();

  if (texture) MapTexture(*texture, shape.vertices, shape.state);
  if (_target && shape.state.surface == _target) return _batcher.Discard();

  const bool hides = HidesWhatIsBehind(shape, texture);
  if (!hull.empty() && !hides && texture && !isMoved && area.width * area.height >= kLeastCutArea) {
    indices = CutToHull(shape, hull, area);
    if (area.IsEmpty()) return _batcher.Discard();
  }
  shape.state.blends = area.width * area.height < kMinUnblendedArea || !hides;
  if (hides && fills && FillsTarget(*fills, toWorld, shape.state)) _batcher.Cover();
  _batcher.Commit(shape.state, area, indices);
  if (inside.width > 0 && !hides && !isMoved && fills) NotePainted(shape, inside, *fills, toWorld);
}

void DrawList::NotePainted(const Shape& shape, const Rect& inside, const Rect& area, const Matrix& toWorld) {
  const DrawState& state = shape.state;
  // Where something but its texels and its colour decides what shows, or the texels are not where the quad puts them.
  constexpr uint8_t kChangesCover = kRecolor | kSpotlight | kCircleMask | kPerspective | kBondPattern;
  if (state.features & kChangesCover || state.stencil.compare != Stencil::Compare::Always || toWorld.x.y != 0 ||
      toWorld.y.x != 0 ||
      !std::ranges::all_of(shape.vertices, [](const GpuVertex& vertex) { return vertex.color.a == 255; })) {
    return;
  }
  const Vector2 a = toWorld.TransformPoint(area.GetMin() + inside.GetMin() * area.GetSize());
  const Vector2 b = toWorld.TransformPoint(area.GetMin() + inside.GetMax() * area.GetSize());
  // Short of its edges by a little, so that a pixel whose centre lies on an edge does not count.
  constexpr float kInset = -0.01f;
  const PixelRect block = _batcher.ToPixels(Min(a, b), Max(a, b), kInset).Intersection(state.clip);
  if (block.width * block.height >= kLeastPaintedArea) _batcher.NotePainted(block);
}

std::span<const uint16_t> DrawList::CutToHull(Shape& shape, std::span<const Vector2> hull, PixelRect& area) {
  const DrawState& state = shape.state;
  // The shader shows a texel that is clear as nothing, unless it has one of these; nor does such a texel write the
  // stencil where it is cut out.
  const bool showsClearTexels = state.features & (kPerspective | kBondPattern | kCircleMask) ||
                                (state.stencil.operation != Stencil::Operation::Keep && !(state.features & kCutout));
  if (showsClearTexels || shape.vertices.size() != 4) return {};
  // What the quad's two triangles spread across it must be the same on both, for a point of the hull to take the
  // value that it had on the quad: even across the corners, and the same at each corner where it is not spread.
  const std::array<GpuVertex, 4> corner{shape.vertices[0], shape.vertices[1], shape.vertices[2], shape.vertices[3]};
  const auto isEven = [](auto a, auto b, auto c, auto d) {
    const auto across = a + c - b - d;
    return glm::dot(across, across) <= 1e-10f * (glm::dot(a, a) + glm::dot(c, c) + 1);
  };
  const auto isFlat = [&](const GpuVertex& other) {
    return other.color == corner[0].color && other.top == corner[0].top && other.bottom == corner[0].bottom &&
           other.recolorWeights == corner[0].recolorWeights && other.water == corner[0].water;
  };
  if (!std::ranges::all_of(corner, isFlat) ||
      !isEven(corner[0].position, corner[1].position, corner[2].position, corner[3].position) ||
      !isEven(corner[0].uv, corner[1].uv, corner[2].uv, corner[3].uv) ||
      !isEven(corner[0].effect, corner[1].effect, corner[2].effect, corner[3].effect)) {
    return {};
  }
  // The quad runs up from its first corner to its second, and across from its first to its fourth.
  const auto at = [&](auto GpuVertex::* member, Vector2 share) {
    const auto start = corner[0].*member;
    return start + (corner[3].*member - start) * share.x + (corner[1].*member - start) * share.y;
  };
  _batcher.Discard();
  const std::span<GpuVertex> cut = _batcher.Reserve(hull.size());
  for (size_t i = 0; i < hull.size(); ++i) {
    cut[i] = corner[0];
    cut[i].position = at(&GpuVertex::position, hull[i]);
    cut[i].uv = at(&GpuVertex::uv, hull[i]);
    cut[i].effect = at(&GpuVertex::effect, hull[i]);
  }
  shape.vertices = cut;
  area = GetCoveredPixels(cut, _batcher).Intersection(state.clip);
  _hullIndices.clear();
  for (size_t i = 2; i < hull.size(); ++i) {
    _hullIndices.insert(_hullIndices.end(), {0, static_cast<uint16_t>(i - 1), static_cast<uint16_t>(i)});
  }
  return _hullIndices;
}

bool DrawList::IsOutOfView(const Bounds& bounds, const Material* material) const {
  if (_survey || MovesCorners(material)) return false;
  const Rect& view = GetView();
  const Vector2 min = bounds.GetMin();
  const Vector2 max = bounds.GetMax();
  return max.x < view.x || max.y < view.y || min.x > view.x + view.width || min.y > view.y + view.height;
}

bool DrawList::FillsTarget(const Rect& area, const Matrix& toWorld, const DrawState& state) const {
  // Turned, its corners would not be where an upright rectangle's are.
  if (toWorld.x.y != 0 || toWorld.y.x != 0 || state.stencil.compare != Stencil::Compare::Always) return false;
  const PixelRect whole{0, 0, _batcher.GetPixels().x, _batcher.GetPixels().y};
  if (state.clip != whole) return false;
  const Vector2 a = toWorld.TransformPoint(area.GetMin());
  const Vector2 b = toWorld.TransformPoint(area.GetMax());
  // Short of the target's edges by a little, so that a pixel whose centre lies on an edge does not count.
  constexpr float kInset = -0.01f;
  return _batcher.ToPixels(Min(a, b), Max(a, b), kInset) == whole;
}

bool DrawList::NeedsWholeSurface(std::span<const GpuVertex> vertices, const DrawState& state) {
  return state.features & (kPerspective | kBondPattern) || std::ranges::any_of(vertices, LeavesTexture);
}

void DrawList::MapTexture(const Texture& texture, std::span<GpuVertex> vertices, DrawState& state) {
  if (NeedsWholeSurface(vertices, state)) {
    state.surface = &texture.GetWholeSurface();
    state.wrapMode = texture.GetWrapMode();
    return;
  }
  Texture::Region region = texture.GetRegion();
  if (region.surface->IsPage()) {
    const SpriteCache::Levels levels = ChooseLevels(vertices, region, _pixelsPerUnit);
    const std::optional<Texture::Region> cached = _batcher.GetCache().Place(texture, levels);
    state.level = cached ? 0 : static_cast<uint8_t>(ChoosePageLevel(*region.surface, levels));
    region = cached.value_or(region);
  } else if (IsSharedPicture(texture)) {
    // Pictures made at run time share pages with others of their size, and so share draw calls.
    region = _batcher.GetCache().PlacePicture(*region.surface).value_or(region);
  }
  state.surface = region.surface;
  const Rect& uv = region.uv;
  for (GpuVertex& vertex : vertices) vertex.uv = {uv.x + vertex.uv.x * uv.width, uv.y + vertex.uv.y * uv.height};
}

void DrawList::PlaceAhead(SpriteCache::Ahead& ahead) {
  _ahead = &ahead;
  // The device makes its copy of the cache's page then too, whether or not anything is copied ahead: one of that
  // size takes longer to make than a frame, which the first sprite to come on show would wait for.
  Surface& cache = _batcher.GetCache().GetSurface();
  if (std::ranges::find(ahead.surfaces, &cache) == ahead.surfaces.end()) ahead.surfaces.push_back(&cache);
}

void DrawList::NotePage(const Texture& texture, std::span<const GpuVertex> vertices, const DrawState& state) {
  // Such a shape is drawn from a copy of the sprite alone, which is cut from the page's file: better now than in view.
  const auto takeUpAhead = [&](Surface& surface) {
    if (_ahead && std::ranges::find(_ahead->surfaces, &surface) == _ahead->surfaces.end()) {
      _ahead->surfaces.push_back(&surface);
    }
  };
  if (NeedsWholeSurface(vertices, state)) return takeUpAhead(texture.GetWholeSurface());
  const Texture::Region& region = texture.GetRegion();
  if (!region.surface->IsPage()) return takeUpAhead(*region.surface);
  const SpriteCache::Levels levels = ChooseLevels(vertices, region, _pixelsPerUnit);
  if (_ahead) _batcher.GetCache().PlaceAhead(texture, levels, *_ahead);
  // As it would be drawn: from the block that the cache holds of it, copied into the cache, or from the page.
  const SpriteCache& cache = _batcher.GetCache();
  const std::optional<int> cached = cache.FindLevel(texture, levels);
  const int level = cached                                ? *cached
                    : cache.Takes(texture, levels.wanted) ? levels.wanted
                                                          : ChoosePageLevel(*region.surface, levels);
  const auto noted = std::ranges::find(*_survey, region.surface, [](const PageUse& use) { return use.page.get(); });
  if (noted == _survey->end()) {
    _survey->push_back({region.surface->shared_from_this(), level, level});
    return;
  }
  noted->finestLevel = std::min(noted->finestLevel, level);
  noted->coarsestLevel = std::max(noted->coarsestLevel, level);
}

void DrawList::NoteKinds(const Texture* texture, std::span<const GpuVertex> vertices, const DrawState& state,
                         bool hides) {
  DrawKind kind{.features = state.features,
                .isTextured = texture != nullptr,
                .wrapMode = texture && NeedsWholeSurface(vertices, state) ? texture->GetWrapMode() : WrapMode::Clamp,
                .stencil = {.compare = state.stencil.compare, .operation = state.stencil.operation},
                .isIntoTarget = _isIntoTarget};
  // What hides what is behind it blends only where it is small.
  for (const bool blends : {true, false}) {
    kind.blends = blends;
    if (std::ranges::find(*_kinds, kind) == _kinds->end()) _kinds->push_back(kind);
    if (!hides) break;
  }
}

}  // namespace engine
