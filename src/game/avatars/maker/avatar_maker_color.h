#pragma once

#include "game/game.h"

namespace game {

/// A swatch of the avatar maker. For a skin tone the three are the skin itself, its shadows and the inside of the ears.
struct AvatarMakerColor {
  Color DisplayColor;
  Color FirstColor;
  Color SecondColor;

  bool operator==(const AvatarMakerColor&) const = default;
  ENGINE_RECORD(AvatarMakerColor, DisplayColor, FirstColor, SecondColor);
};

/// The swatches on offer for one kind of thing, in order.
class AvatarMakerColorsList : public DataAsset {
  ENGINE_TYPE(AvatarMakerColorsList);

 public:
  std::vector<AvatarMakerColor> AvatarMakerColors;
};

}  // namespace game
