/*
 * Settles once how far a length reaches for the whole line, so that each element's share is then a
 * plain interpolation.
 */
#include "engine/ui/layout/layout_size.h"

#include <cmath>

namespace engine {

LineShare::LineShare(const LayoutSize& total, float length) {
  if (length <= total.min) {
    _towardsPreferred = 0;
    _spare = length - total.min;
  } else if (length < total.preferred) {
    // The length lies strictly between the two, so the divisor is above zero. Sums of 100 and 200
    // with a length of 150 give 0.5.
    _towardsPreferred = (length - total.min) / (total.preferred - total.min);
  } else if (total.flexible > 0) {
    _perFlexible = (length - total.preferred) / total.flexible;
  } else {
    _spare = length - total.preferred;
  }
}

float LineShare::LengthOf(const LayoutSize& element) const {
  return std::lerp(element.min, element.preferred, _towardsPreferred) + element.flexible * _perFlexible;
}

}  // namespace engine
