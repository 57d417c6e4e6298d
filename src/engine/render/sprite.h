#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/shared.h"
#include "engine/render/texture.h"

namespace engine {

/// How a sprite fills an area. Tiles start at the lower left corner.
ENGINE_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);

/// A rectangle of a texture with a pivot. As a resource it is named "sheet/id".
class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 100;

  /// The widths, in pixels, of the edges that do not stretch.
  struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Border&) const = default;
  };
  using Polygon = std::vector<Vector2>;

  /// `pivot` runs from 0 to 1 across `rect`.
  Sprite(Shared<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = kPixelsPerUnit);

  /// Over the whole texture.
  static Shared<Sprite> Create(Shared<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                               float pixelsPerUnit = kPixelsPerUnit);
  static Shared<Sprite> LoadAsset(std::string_view path);
  static std::vector<std::string> ListAssets(std::string_view folder);

  /// Empty for one that was made at run time.
  const std::string& GetPath() const { return _path; }
  /// The last name of its path, or else its texture's name.
  const std::string& GetName() const { return _texture->GetName(); }
  const Shared<Texture>& GetTexture() const { return _texture; }

  // In pixels.
  const Rect& GetRect() const { return _rect; }
  /// From the rectangle's lower left corner.
  Vector2 GetPivot() const { return _pivot; }
  const Border& GetBorder() const { return _border; }
  void SetBorder(const Border& border) { _border = border; }
  float GetPixelsPerUnit() const { return _pixelsPerUnit; }

  // In units, around the pivot.
  const Rect& GetArea() const { return _area; }
  Vector2 GetSize() const { return _area.GetSize(); }
  Bounds GetBounds() const { return Bounds::FromSize(_area.GetCenter(), _area.GetSize()); }
  /// Polygons around what is drawn; at least one.
  const std::vector<Polygon>& GetOutline() const { return _outline; }

  /// The rectangle as a share of the texture.
  const Rect& GetUv() const { return _uv; }
  /// A convex polygon, anticlockwise, outside which no texel of the sprite shows at any level that it is drawn from,
  /// in shares of its rectangle from the lower left corner; empty when the rectangle itself is as good.
  const std::vector<Vector2>& GetHull() const { return _hull; }
  /// A rectangle in which every texel is opaque at any level that it is drawn from, in shares of its rectangle from the
  /// lower left corner; empty when it has none worth the name.
  const Rect& GetOpaqueInside() const { return _opaqueInside; }

 private:
  std::string _path;
  Shared<Texture> _texture;
  Rect _rect;
  Vector2 _pivot;
  float _pixelsPerUnit;
  Border _border;
  Rect _area;
  Rect _uv;
  std::vector<Polygon> _outline;
  std::vector<Vector2> _hull;
  Rect _opaqueInside;
};

}  // namespace engine
