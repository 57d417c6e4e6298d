/*
 * Draws one sprite or plain colour into a rectangle, whole or partly filled, and tells layouts how
 * much room it wants. OnDraw picks the sprite and has GetArea place it. A full image goes to the
 * draw list as a sprite with its tiling or border, while a partial one becomes a cropped quad or a
 * clockwise fan. Shares from 0 to 1 link the two spaces: the same share is cut from the area and
 * from the texture, so the picture is cropped and not squeezed.
 */
#include "engine/ui/sprite_image.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

Vector2 PointIn(const Rect& rect, Vector2 share) { return rect.GetMin() + rect.GetSize() * share; }

Rect PartOf(const Rect& rect, const Rect& share) {
  return Rect::FromMinMax(PointIn(rect, share.GetMin()), PointIn(rect, share.GetMax()));
}

// For the four edges only, as Clockwise has its own path. Filling from the right with 0.25 starts
// at 1 - 0.25 and gives {0.75, 0, 0.25, 1}.
Rect FilledShare(SpriteImage::Fill from, float amount) {
  using enum SpriteImage::Fill;
  const float start = from == Right || from == Top ? 1 - amount : 0;
  return from == Left || from == Right ? Rect{start, 0, amount, 1} : Rect{0, start, 1, amount};
}

/// A fan around the middle, with a blade per eighth of a turn so that the corners are among its points.
void AddClockwiseFill(DrawList& list, const Rect& area, const Rect& uv, float amount, const Matrix& toWorld,
                      const Paint& paint) {
  constexpr int kBlades = 8;
  const auto vertexAt = [&](Vector2 share) { return MeshVertex{PointIn(area, share), PointIn(uv, share)}; };
  const Vector2 middle{0.5f, 0.5f};

  std::array<MeshVertex, kBlades + 2> vertices{vertexAt(middle)};
  // Every third index stays at its initial 0, which is the middle vertex that all blades share.
  std::array<uint16_t, kBlades * 3> indices{};
  for (int i = 0; i <= kBlades; ++i) {
    // Points past the amount collapse onto its end. At 0.3 the points lie at 0, 0.125, 0.25 and
    // then 0.3 six times, so the last five blades have no area.
    const Vector2 direction = Rotated({0, 1}, -360 * std::min(amount, static_cast<float>(i) / kBlades));
    // Dividing by twice the longer component pushes the point out to the edge of the unit square:
    // an eighth of a turn, about (0.71, 0.71), becomes (0.5, 0.5), a corner.
    vertices[i + 1] = vertexAt(middle + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
  }
  for (int i = 0; i < kBlades; ++i) {
    indices[i * 3 + 1] = static_cast<uint16_t>(i + 1);
    indices[i * 3 + 2] = static_cast<uint16_t>(i + 2);
  }
  list.AddTriangles(vertices, indices, toWorld, paint);
}

}  // namespace

REGISTER_COMPONENT(SpriteImage, Graphic, _sprite, _keepAspect, _tiled, _pixelSize, _fill, _fillAmount, SetFillAmount);

void SpriteImage::SetNativeSize() {
  if (!_sprite) return;
  RectTransform& rect = GetRectTransform();
  // With both anchors at one point the size delta is the size itself, not a difference from the
  // parent's.
  rect.SetAnchors(rect.GetAnchorMin(), rect.GetAnchorMin());
  rect.SetSizeDelta(_sprite->GetRect().GetSize());
}

LayoutSize SpriteImage::GetLayoutSize(UiAxis axis) const {
  if (!_sprite) return {-1, -1, -1};
  const Sprite::Border& border = _sprite->GetBorder();
  // What is made to stretch has no size of its own, beyond its border.
  const bool stretches = _tiled || border != Sprite::Border{};
  // Borders of 4 and 6 at a pixel size of 2 ask for 20 units across.
  const Vector2 borders = Vector2(border.left + border.right, border.bottom + border.top) * _pixelSize;
  return {-1, stretches ? borders[axis] : _sprite->GetRect().GetSize()[axis], -1};
}

void SpriteImage::OnAuthored(const Origin&) {
  const RectTransform& rect = GetRectTransform();
  // Anchors that lie apart stretch with the parent, where a size delta of zero is a real setting
  // and is left alone.
  if (rect.GetAnchorMin() == rect.GetAnchorMax() && rect.GetSizeDelta() == Vector2(0)) SetNativeSize();
}

void SpriteImage::OnDraw(DrawList& list) {
  const Sprite* sprite = (_overrideSprite ? _overrideSprite : _sprite).get();
  const Rect area = GetArea(sprite);
  if (_fillAmount <= 0 || area.width <= 0 || area.height <= 0) return;
  const Matrix& toWorld = GetObject().GetWorldMatrix();
  Paint paint = GetPaint();

  if (sprite && _fillAmount >= 1) {
    // Tiling goes before slicing, and keeping the aspect turns slicing off.
    const bool isSliced = !_keepAspect && sprite->GetBorder() != Sprite::Border{};
    const auto mode = _tiled ? SpriteDrawMode::Tiled : isSliced ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple;
    return list.AddSprite(*sprite, area, mode, _pixelSize, toWorld, paint);
  }

  if (sprite) paint.texture = sprite->GetTexture().get();
  const Rect& uv = sprite ? sprite->GetUv() : kWhole;
  if (_fill == Fill::Clockwise) return AddClockwiseFill(list, area, uv, _fillAmount, toWorld, paint);
  const Rect share = FilledShare(_fill, _fillAmount);
  list.AddQuad(PartOf(area, share), PartOf(uv, share), toWorld, paint);
}

Rect SpriteImage::GetArea(const Sprite* sprite) const {
  const Rect rect = GetRectTransform().GetRect();
  if (!_keepAspect || !sprite) return rect;
  const Vector2 native = sprite->GetRect().GetSize();
  // The smaller ratio wins: 200 by 100 in a 300 square scales by 1.5, to 300 by 150.
  const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
  // The pivot is the local origin, so it also decides how the spare room is split.
  const Vector2 min = -size * GetRectTransform().GetPivot();
  return Rect::FromMinMax(min, min + size);
}

}  // namespace engine
