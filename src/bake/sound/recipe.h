#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace bake {

ENGINE_ENUM(Wave, Sine, Triangle, Square, Saw, Marimba, Bell, Pluck, Hum, Noise);

/// A regular wavering.
struct Waver {
  float hertz = 0;
  float depth = 0;
};

/// One instrument and what it plays. Times are in seconds and pitches in semitones; docs/content.md describes each.
struct Voice {
  Wave wave = Wave::Sine;
  std::string notes = "C5";
  float step = 0.12f;
  float start = 0;
  int repeat = 1;
  float transpose = 0;
  float gain = 1;

  float attack = 0.005f;
  float decay = 0;
  float release = 0.05f;

  float slide = 0;
  Waver vibrato;
  Waver tremolo;
  float scatter = 0;

  float noise = 0;
  float lowpass = 0;
  float highpass = 0;
  float sweep = 0;
};

/// Everything that goes into one clip.
struct Recipe {
  std::vector<Voice> voices;
  float volume = 0.5f;  ///< The clip's peak.
  float length = 0;     ///< 0 is as long as the notes take.
  bool loop = false;
  float echoDelay = 0;
  float echoFeedback = 0;
};

}  // namespace bake
