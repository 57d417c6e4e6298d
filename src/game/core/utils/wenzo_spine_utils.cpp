/*
 * Looks a bone up by name in the skeleton's rig and returns the indexes below it as a sorted set
 * without duplicates.
 */
#include "game/core/utils/wenzo_spine_utils.h"

#include "engine/skeleton/skeleton.h"

namespace game {

std::set<int> WenzoSpineUtils::GetIndexesOfHierarchyChildrenBones(const Skeleton& skeleton, std::string_view boneName) {
  const Rig& rig = *skeleton.GetRig();
  const std::optional<int> bone = rig.FindBone(boneName);
  if (!bone) return {};
  const std::vector<int> below = rig.GetBonesBelow(*bone);
  return {below.begin(), below.end()};
}

}  // namespace game
