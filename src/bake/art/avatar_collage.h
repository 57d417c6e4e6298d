#pragma once

#include "bake/art/generated_sprites.h"
#include "game/avatars/avatar_spine_skins_manager.h"

namespace engine {
class Rig;
}

namespace bake {

using Outfit = game::AvatarSpineSkinsManager::SkinNames;

/// How an avatar stands for a picture. By default it is whole and at rest.
struct AvatarPose {
  /// Only this bone and those below it are drawn.
  std::string_view bone = "root";
  std::string animation{};
  float time = 0;
  /// A skin outside the categories, in its own colours.
  std::string propSkin{};
};

/// The layers of an avatar in this outfit, in natural colours.
std::vector<Collage::Layer> PoseAvatar(const engine::Shared<engine::Rig>& rig, const Outfit& outfit,
                                       const AvatarPose& pose = {});
/// There must be at least one.
engine::Bounds BoundsOf(const std::vector<Collage::Layer>& layers);

}  // namespace bake
