#include "engine/render/sprite.h"

#include "engine/render/atlas.h"
#include "engine/scene/resources.h"

namespace engine {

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
  if (entry->outline.empty()) return sprite;

  sprite->_outline = entry->outline;
  for (Polygon& polygon : sprite->_outline) {
    for (Vector2& point : polygon) point = (point - entry->pivot) / kPixelsPerUnit;
  }
  return sprite;
}

std::vector<std::string> Sprite::ListAssets(std::string_view folder) { return Atlas::List(folder); }

}  // namespace engine
