/*
 * Parses an SVG with librsvg, then measures or draws it as often as asked. Copies of an `Svg`
 * share one handle, which is released with the last of them.
 */
#include "bake/art/svg.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

namespace bake {

Svg::Svg(std::string_view text) {
  g_autoptr(GError) error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  // The exception copies the message before `error` is freed on the way out.
  if (!handle) throw std::runtime_error(error->message);
  _handle = {handle, g_object_unref};
}

engine::Rect Svg::MeasureInk() const {
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  g_autoptr(GError) error = nullptr;
  // The null id asks for the whole document rather than one element.
  if (!rsvg_handle_get_geometry_for_layer(_handle.get(), nullptr, &viewport, &ink, nullptr, &error)) {
    throw std::runtime_error(error->message);
  }
  return {static_cast<float>(ink.x), static_cast<float>(ink.y), static_cast<float>(ink.width),
          static_cast<float>(ink.height)};
}

Bitmap Svg::Render(int width, int height) const {
  Bitmap bitmap(width, height);
  // The viewport is the whole bitmap, so the drawing is fitted to the size asked for.
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  g_autoptr(GError) error = nullptr;
  if (!rsvg_handle_render_document(_handle.get(), bitmap.Paint().get(), &viewport, &error)) {
    throw std::runtime_error(error->message);
  }
  return bitmap;
}

}  // namespace bake
