#pragma once

#include "game/core/utils/sprite_color.h"

namespace game {

/// A component whose object can be tinted during play.
class ILevelColorable {
 public:
  virtual ~ILevelColorable() = default;

  /// By default this tints the item's or the object's sprite, and its effects.
  virtual void SetColor(Color color, VrelSpriteColorType colorType, bool ensureShader);
};

}  // namespace game
