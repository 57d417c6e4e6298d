/*
 * Draws a textured quad over the rectangle, and can fit the rectangle to the texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/draw_list.h"

namespace engine {

REGISTER_COMPONENT(RawImage, Graphic, _texture, _uvRect);

void RawImage::SetNativeSize() {
  if (!_texture) return;
  RectTransform& rect = GetRectTransform();
  // With both anchors on one point, the size delta set next is the whole size.
  rect.SetAnchors(rect.GetAnchorMin(), rect.GetAnchorMin());
  rect.SetSizeDelta(Vector2(_texture->GetSize()) * Abs(_uvRect.GetSize()));
}

void RawImage::OnDraw(DrawList& list) {
  Paint paint = GetPaint();
  paint.texture = _texture.get();
  list.AddQuad(GetRectTransform().GetRect(), _uvRect, GetObject().GetWorldMatrix(), paint);
}

}  // namespace engine
