#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/record.h"

namespace bake {

/// A short film of sprites, which loops. Lengths are art pixels from the top left corner.
struct Cartoon {
  struct Actor {
    std::string sheet;
    std::string id;
    /// Where its pivot starts.
    engine::Vector2 at{0, 0};
    engine::Vector2 scale{1, 1};
    /// How far it moves to the right in the whole film.
    float travel = 0;
    /// The height of its hops and the degrees of its rocking, each `beats` times in the film.
    float hop = 0;
    float rock = 0;
    int beats = 1;
    ENGINE_RECORD(Actor, sheet, id, at, scale, travel, hop, rock, beats);
  };

  /// Both even.
  int width = 0;
  int height = 0;
  float seconds = 0;
  /// Back to front.
  std::vector<Actor> actors;
  ENGINE_RECORD(Cartoon, width, height, seconds, actors);
};

/// An uncompressed YUV4MPEG2 file, which needs no encoder. `sheets` holds the SVG text of the actors' sheets by name.
std::string FilmCartoon(const Cartoon& cartoon, const std::map<std::string, std::string>& sheets);

}  // namespace bake
