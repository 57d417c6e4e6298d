#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace bake {

class Baker;

/// Bakes SVG text that a step has put together, as if it were the sheet assets/art/NAME.svg.
void AddSheet(Baker& baker, const std::string& name, std::string svg);

/// A sprite made of other sprites, such as a thumbnail. Its pivot is its centre.
struct Collage {
  struct Layer {
    std::string sprite;
    /// From around the sprite's pivot into the collage, in world units with y up.
    engine::Matrix pose;
    /// Multiplies the sprite's colours.
    engine::Color color = engine::Color::White();
  };

  std::string id;
  /// Back to front.
  std::vector<Layer> layers;
  engine::Vector2Int size{160, 160};
  /// What is fitted into the middle of the picture, keeping its shape. By default, all of the layers.
  std::optional<engine::Bounds> view;
  /// Pixels left free around the view.
  float margin = 4;
};

/// Bakes the collages as the sprites "NAME/id". For steps of `Stage::Draw`; throws when a layer's sprite is missing.
void AddCollageSheet(Baker& baker, const std::string& name, std::vector<Collage> collages);

}  // namespace bake
