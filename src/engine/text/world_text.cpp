/*
 * Draws a text as a scene object from a layout that is built on first use and kept. Bounds and
 * drawing share that layout, and a setter drops it so that the next use builds it anew.
 */
#include "engine/text/world_text.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr float kUnitsPerPixel = 1 / Sprite::kPixelsPerUnit;

Matrix PixelsToUnits() { return {.x = {kUnitsPerPixel, 0, 0}, .y = {0, kUnitsPerPixel, 0}, .origin = {}}; }

TextStyle WithoutBox(TextStyle style) {
  // Without a box there is no width or height to wrap, cut or fit to.
  style.wrap = style.truncate = style.bestFit = false;
  return style;
}

}  // namespace

REGISTER_COMPONENT(WorldText, Renderer, _text, _style, _box);

void WorldText::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _layout.reset();
}

void WorldText::SetStyle(const TextStyle& style) {
  _style = style;
  _layout.reset();
}

Bounds WorldText::GetLocalBounds() const {
  const Rect& extent = GetLayout().GetExtent();
  return Bounds::FromSize(extent.GetCenter() * kUnitsPerPixel, extent.GetSize() * kUnitsPerPixel);
}

void WorldText::OnDraw(DrawList& list) {
  // The scale stands on the right so that it applies to the layout's points before the object's
  // own matrix.
  GetLayout().Draw(list, GetObject().GetWorldMatrix() * PixelsToUnits(), GetPaint());
}

const TextLayout& WorldText::GetLayout() const {
  if (!_layout) {
    _layout = _box ? TextLayout(_text, _style, Rect::FromMinMax(*_box * -0.5f, *_box * 0.5f))
                   : TextLayout(_text, WithoutBox(_style), {});
  }
  return *_layout;
}

}  // namespace engine
