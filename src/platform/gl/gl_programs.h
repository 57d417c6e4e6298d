#pragma once

#include <array>
#include <cstdint>

#include "engine/core/geometry.h"

namespace platform {

/// The variants of the one shader, each compiled when it is first used.
class GlPrograms {
 public:
  GlPrograms() = default;
  GlPrograms(const GlPrograms&) = delete;
  ~GlPrograms();

  /// `features` are bits of `engine::Feature`; `view` is the part of the world that fills the viewport.
  void Use(uint8_t features, bool isTextured, const engine::Rect& view);
  /// How many variants have been compiled and linked so far.
  int GetLinkedCount() const { return _linkedCount; }

 private:
  struct Program {
    unsigned id = 0;
    int viewLocation = -1;
    engine::Rect view;
  };

  std::array<std::array<Program, 256>, 2> _programs;
  int _linkedCount = 0;
};

}  // namespace platform
