#include "engine/render/sprite.h"

#include <span>

#include "engine/render/atlas.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/resources.h"

namespace engine {

namespace {

/// How far around the ink a sample can still pick up some of it, in texels of the sprite's page. Drawn from a page
/// halved twice, bilinear sampling reaches a texel and a half of that level around each sample; a block copied from
/// a coarser level into the shared page reaches as far again at that level. A texel more for rounding.
constexpr float kInkReach = 1.5f * (1 << SpriteCache::kMaxLevel) * 2 + 1;
/// A hull that leaves out less of the rectangle than this saves less than its extra corners cost.
constexpr float kMostHullShare = 0.9f;

/// What lies on the inner side of a line: where `a * x + b * y <= c`.
struct HalfPlane {
  float a, b, c;

  float Beyond(Vector2 point) const { return a * point.x + b * point.y - c; }
};

std::vector<Vector2> Cut(const std::vector<Vector2>& polygon, const HalfPlane& plane) {
  std::vector<Vector2> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 from = polygon[i];
    const Vector2 to = polygon[(i + 1) % polygon.size()];
    const float fromBeyond = plane.Beyond(from);
    const float toBeyond = plane.Beyond(to);
    if (fromBeyond <= 0) kept.push_back(from);
    if ((fromBeyond < 0 && toBeyond > 0) || (fromBeyond > 0 && toBeyond < 0)) {
      kept.push_back(from + (to - from) * (fromBeyond / (fromBeyond - toBeyond)));
    }
  }
  return kept;
}

float GetArea(const std::vector<Vector2>& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 a = polygon[i];
    const Vector2 b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

/// The rectangle of that many texels cut down to the ink's bounds, grown by what sampling reaches, in shares of it.
std::vector<Vector2> MakeHull(std::span<const int> ink, Vector2 texels) {
  const float reach = kInkReach;
  const HalfPlane bounds[] = {
      {-1, 0, reach - static_cast<float>(ink[0])},      {1, 0, static_cast<float>(ink[1]) + reach},
      {0, -1, reach - static_cast<float>(ink[2])},      {0, 1, static_cast<float>(ink[3]) + reach},
      {-1, -1, 2 * reach - static_cast<float>(ink[4])}, {1, 1, static_cast<float>(ink[5]) + 2 * reach},
      {-1, 1, 2 * reach - static_cast<float>(ink[6])},  {1, -1, static_cast<float>(ink[7]) + 2 * reach},
  };
  std::vector<Vector2> hull{{0, 0}, {texels.x, 0}, texels, {0, texels.y}};
  for (const HalfPlane& plane : bounds) hull = Cut(hull, plane);
  if (hull.size() < 3 || GetArea(hull) > kMostHullShare * texels.x * texels.y) return {};
  for (Vector2& point : hull) point /= texels;
  return hull;
}

/// The opaque rectangle less what sampling any level can reach from beyond it, in shares of the rectangle.
Rect MakeOpaqueInside(std::span<const int> inside, Vector2 texels) {
  const Vector2 min = Vector2(static_cast<float>(inside[0]), static_cast<float>(inside[1])) + kInkReach;
  const Vector2 max =
      Vector2(static_cast<float>(inside[0] + inside[2]), static_cast<float>(inside[1] + inside[3])) - kInkReach;
  if (min.x >= max.x || min.y >= max.y) return {};
  return Rect::FromMinMax(min / texels, max / texels);
}

}  // namespace

Sprite::Sprite(Shared<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot * rect.GetSize()), _pixelsPerUnit(pixelsPerUnit) {
  const Vector2 whole = _texture->GetSize();
  const Vector2 min = -_pivot / pixelsPerUnit;
  const Vector2 max = (rect.GetSize() - _pivot) / pixelsPerUnit;
  _area = Rect::FromMinMax(min, max);
  _uv = Rect::FromMinMax(rect.GetMin() / whole, rect.GetMax() / whole);
  _outline = {{min, {max.x, min.y}, max, {min.x, max.y}}};
}

Shared<Sprite> Sprite::Create(Shared<Texture> texture, Vector2 pivot, float pixelsPerUnit) {
  const Rect whole = Rect::FromMinMax({}, texture->GetSize());
  return MakeShared<Sprite>(std::move(texture), whole, pivot, pixelsPerUnit);
}

Shared<Sprite> Sprite::LoadAsset(std::string_view path) {
  const Atlas::Entry* entry = Atlas::Find(path);
  if (!entry) return nullptr;
  Shared<Sprite> sprite = Create(Resources::LoadOrThrow<Texture>(path), entry->pivot / Vector2(entry->size));
  sprite->_path = path;
  sprite->_border = entry->border;
  const Vector2 texels(static_cast<float>(entry->texels.width), static_cast<float>(entry->texels.height));
  if (!entry->ink.empty()) sprite->_hull = MakeHull(entry->ink, texels);
  if (!entry->inside.empty()) sprite->_opaqueInside = MakeOpaqueInside(entry->inside, texels);
  if (entry->outline.empty()) return sprite;

  sprite->_outline = entry->outline;
  for (Polygon& polygon : sprite->_outline) {
    for (Vector2& point : polygon) point = (point - entry->pivot) / kPixelsPerUnit;
  }
  return sprite;
}

std::vector<std::string> Sprite::ListAssets(std::string_view folder) { return Atlas::List(folder); }

}  // namespace engine
