/*
 * Gives each avatar size its scale, with Big as the full 1; a number outside the enum is logged
 * and also gets 1.
 */
#include "game/avatars/character_size_type.h"

#include "framework/utils/logging.h"

namespace game {

float GetScaleFactor(CharacterSizeType size) {
  switch (size) {
    case CharacterSizeType::None:
    case CharacterSizeType::Big: return 1;
    case CharacterSizeType::Medium: return 0.7f;
    case CharacterSizeType::Small: return 0.6f;
    case CharacterSizeType::Tiny: return 0.4f;
  }
  Utils::LogNoCaseFound("characterSizeType", size);
  return 1;
}

}  // namespace game
