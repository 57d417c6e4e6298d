/*
 * Counts the uses of each texture in a map whose shared pointers also keep it alive, so the last
 * release drops that hold.
 */
#include "game/avatars/avatar_spine_textures_manager.h"

#include "engine/render/texture.h"

namespace game::AvatarSpineTexturesManager {
namespace {

PerRun<OrderedMap<Shared<Texture>, int>> uses;

}  // namespace

int UpdateCounter(bool isUsed, const Shared<Texture>& texture) {
  if (!texture || texture->GetWidth() == 1) return 0;
  if (isUsed) return ++uses[texture];
  int* count = uses.Find(texture);
  // A count of 2 becomes 1; a count of 1, or an uncounted texture, falls through to the removal
  // and 0.
  if (count && *count > 1) return --*count;
  uses.Remove(texture);
  return 0;
}

Shared<Texture> IsTextureExist(std::string_view textureName) {
  for (const auto& [texture, count] : uses) {
    if (texture->GetName() == textureName) return texture;
  }
  return nullptr;
}

}  // namespace game::AvatarSpineTexturesManager
