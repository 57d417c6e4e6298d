#pragma once

#include "game/game.h"

namespace engine {
class Skeleton;
}

namespace game::WenzoSpineUtils {

/// The bones below this one, without itself: what `Animation::RestrictedTo` takes to move one limb alone.
/// Empty when the rig has no such bone.
std::set<int> GetIndexesOfHierarchyChildrenBones(const Skeleton& skeleton, std::string_view boneName);

}  // namespace game::WenzoSpineUtils
