#pragma once

#include "game/avatars/category_type.h"

namespace game {

/// A skin's colour A and colour B. A gradient runs from A at the top to B; other skins use A alone.
struct SkinColors {
  Color a = Color::White();
  Color b = Color::White();

  bool operator==(const SkinColors&) const = default;
};

namespace AvatarSpineDefaultColors {

/// For a skin that is put on without colours of its own. White, except for the body and the eyes.
SkinColors GetDefaultColors(CategoryType category);

}  // namespace AvatarSpineDefaultColors

}  // namespace game
