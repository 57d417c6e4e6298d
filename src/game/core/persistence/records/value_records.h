#pragma once

#include "game/game.h"

namespace game {

// Records of one value, which a component stores under a key of its own: its class's name, and "_" and a role if it
// has several.

struct BoolPD {
  bool value = false;
  ENGINE_RECORD(BoolPD, value);
};

struct IntPD {
  int value = 0;
  ENGINE_RECORD(IntPD, value);
};

struct LongPD {
  int64_t value = 0;
  ENGINE_RECORD(LongPD, value);
};

struct FloatPD {
  float value = 0;
  ENGINE_RECORD(FloatPD, value);
};

struct StringPD {
  std::string value = {};
  ENGINE_RECORD(StringPD, value);
};

struct ColorPD {
  Color value = {};
  ENGINE_RECORD(ColorPD, value);
};

struct IntArrayPD {
  std::vector<int> values = {};
  ENGINE_RECORD(IntArrayPD, values);
};

struct LongArrayPD {
  std::vector<int64_t> values = {};
  ENGINE_RECORD(LongArrayPD, values);
};

}  // namespace game
