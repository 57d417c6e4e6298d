#pragma once

#include "game/game.h"

namespace engine {
class Texture;
}

/// Shares the full textures of avatars among their materials, and lets each go with its last use.
namespace game::AvatarSpineTexturesManager {

/// Counts one use up or down, and gives how many there are now. A texture one pixel wide is never counted.
int UpdateCounter(bool isUsed, const Shared<Texture>& texture);
/// The one of that name that is in use, or null.
Shared<Texture> IsTextureExist(std::string_view textureName);

}  // namespace game::AvatarSpineTexturesManager
