#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"

namespace engine {

class Material;
class Sprite;

/// A picture that a slot can show. Its sprite is loaded when it is first needed, so a large wardrobe costs little.
class Attachment {
 public:
  int slot = 0;
  std::string name;
  std::string spriteName;
  /// From the sprite's own space to its bone's frame.
  Matrix placement;
  Color color = Color::White();
  /// False for a detail that keeps its colours whatever its material's recolouring.
  bool isRecolored = true;

  /// Null when the sprite is missing, which is logged once.
  const Shared<Sprite>& GetSprite() const;
  /// This attachment's alone, but common to all skeletons of the rig: to change one figure, override it there.
  /// Its texture is the sprite's.
  const Shared<Material>& GetMaterial() const;

 private:
  void Load() const;

  mutable Shared<Sprite> _sprite;
  mutable Shared<Material> _material;
};

}  // namespace engine
