#pragma once

#include <string_view>
#include <vector>

namespace bake {

/// Notes in time, counted in steps.
struct Score {
  struct Note {
    float hertz = 0;
    float start = 0;
    float length = 0;
  };

  std::vector<Note> notes;
  float length = 0;
};

/// Reads "C4 Eb4:2 - | C4+E4+G4:0.5 440": pitches by name or in hertz, ":" for a length, "+" for a chord, "-" for a
/// rest, and bar lines that are only for the eye. Throws at anything else.
Score ParseScore(std::string_view text);

}  // namespace bake
