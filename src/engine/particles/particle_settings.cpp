/*
 * Picks colours for particles and reads ranges and colours that data may give in a short or a long
 * form.
 */
#include "engine/particles/particle_settings.h"

namespace engine {

Color ParticleColor::Pick(RandomStream& random) const {
  if (stops.size() < 2) return stops.empty() ? Color::White() : stops.front();
  // The upper end is left out, so from + 1 stays within the list.
  const int from = random.Range(0, int(stops.size()) - 1);
  return Lerp(stops[from], stops[from + 1], random.Value());
}

void Codec<ParticleRange>::Read(const DataReader& data, ParticleRange& range) {
  const Vector2 ends = data.IsNumber() ? Vector2(data.As<float>()) : data.As<Vector2>();
  if (ends.x > ends.y) data.Fail("the lower end must come first");
  range = {ends.x, ends.y};
}

void Codec<ParticleColor>::Read(const DataReader& data, ParticleColor& color) {
  // The first element decides: [1, 0, 0] is one colour, [[1, 0, 0], [0, 0, 1]] a gradient.
  const bool isGradient = data.IsList() && data.GetSize() > 0 && !data[size_t{0}].IsNumber();
  color.stops = isGradient ? data.As<std::vector<Color>>() : std::vector{data.As<Color>()};
}

}  // namespace engine
