/*
 * Measures, lays out and draws a label, doing each piece of text work only when asked and keeping
 * the result. Changing the text or the style goes through ForgetMeasurements, which empties the
 * caches and has layouts run again. A change of the rectangle needs no such call, since the height
 * and the layout compare the room they were made for with the present one.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"

namespace engine {

REGISTER_COMPONENT(Text, Graphic, _text, _style, SetText);

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  ForgetMeasurements();
}

void Text::SetStyle(const TextStyle& style) {
  if (style == _style) return;
  _style = style;
  ForgetMeasurements();
}

Shared<Font> Text::GetFont() const { return _style.font ? _style.font : Font::GetDefault(); }

void Text::SetFontSize(int size) {
  // The exchange stores the new size and returns the old one, so setting the same size costs no
  // new layout.
  if (std::exchange(_style.fontSize, size) != size) ForgetMeasurements();
}

void Text::SetAlignment(TextAlignment alignment) {
  if (std::exchange(_style.alignment, alignment) != alignment) ForgetMeasurements();
}

float Text::GetPreferredWidth() const {
  // Rounded up, so that a rectangle of just this width never wraps it through a rounding error.
  if (!_preferredWidth) _preferredWidth = std::ceil(TextLayout::GetPreferredWidth(_text, _style));
  return *_preferredWidth;
}

float Text::GetPreferredHeight() const {
  const float width = GetRectTransform().GetWidth();
  // An empty optional differs from any width, so the first call after a change measures.
  if (_measuredAtWidth != width) _preferredHeight = std::ceil(TextLayout::GetPreferredHeight(_text, _style, width));
  _measuredAtWidth = width;
  return _preferredHeight;
}

const TextLayout& Text::GetLayout() const {
  const Rect rect = GetRectTransform().GetRect();
  if (_laidOutIn == rect) return _layout;
  TextStyle style = _style;
  // A label that was given no size is a point to align to.
  if (rect.width <= 0) style.wrap = false;
  // The reference handed out is to this member, so a later call can change what it shows.
  _layout = TextLayout(_text, style, rect);
  _laidOutIn = rect;
  return _layout;
}

LayoutSize Text::GetLayoutSize(UiAxis axis) const {
  return {-1, axis == kHorizontal ? GetPreferredWidth() : GetPreferredHeight(), -1};
}

void Text::OnDraw(DrawList& list) { GetLayout().Draw(list, GetObject().GetWorldMatrix(), GetPaint()); }

Bounds Text::GetLocalBounds() const {
  const Rect& extent = GetLayout().GetExtent();
  Bounds bounds = Graphic::GetLocalBounds();
  // Text can run out of its rectangle, so the bounds take in both.
  bounds.Encapsulate(Bounds::FromSize(extent.GetCenter(), extent.GetSize()));
  return bounds;
}

void Text::ForgetMeasurements() {
  _preferredWidth.reset();
  _measuredAtWidth.reset();
  _laidOutIn.reset();
  InvalidateLayout();
}

}  // namespace engine
