#pragma once

#include <string_view>

#include "engine/core/random.h"

namespace engine::Random {

/// A stream of its own for one use, drawn from the game's seed and the name, so that a seeded run repeats it while
/// the game's own stream does not move. The same name gives the same stream until the next `Seed`, which starts every
/// named stream again.
RandomStream& GetNamedStream(std::string_view name);

template <class List>
void Shuffle(List& list, RandomStream& stream) {
  for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[stream.Range(0, i + 1)]);
}

}  // namespace engine::Random
