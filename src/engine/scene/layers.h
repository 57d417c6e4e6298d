#pragma once

#include <cstdint>

#include "engine/core/codecs.h"
#include "engine/core/enum.h"

namespace engine {

/// What cameras and rays choose objects by. This is not the drawing order.
ENGINE_ENUM(Layer, Default = 0, IgnoreRaycast = 2, Water = 4, UI = 5);

/// A set of layers. In data, a list of their names.
struct LayerMask {
  uint32_t bits = ~0u;

  static constexpr LayerMask Of(Layer layer) { return {1u << static_cast<int>(layer)}; }
  constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask With(Layer layer) const { return {bits | Of(layer).bits}; }
  constexpr LayerMask Without(Layer layer) const { return {bits & ~Of(layer).bits}; }
  bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<LayerMask> {
  static void Read(const DataReader& data, LayerMask& mask) {
    mask.bits = 0;
    for (const Layer layer : data.As<std::vector<Layer>>()) mask = mask.With(layer);
  }
};

}  // namespace engine
