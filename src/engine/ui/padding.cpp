/*
 * Reads padding from any of its three data forms; edges that an object leaves out become zero
 * instead of keeping their earlier value.
 */
#include "engine/ui/padding.h"

namespace engine {

void Codec<Padding>::Read(const DataReader& data, Padding& padding) {
  if (data.IsObject()) {
    data.AllowOnly({"left", "right", "top", "bottom"});
    padding = {data.GetOr("left", 0.0f), data.GetOr("right", 0.0f), data.GetOr("top", 0.0f),
               data.GetOr("bottom", 0.0f)};
    return;
  }
  const Vector2 each = data.IsNumber() ? Vector2(data.As<float>()) : data.As<Vector2>();
  padding = {each.x, each.x, each.y, each.y};
}

}  // namespace engine
