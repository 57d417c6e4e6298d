#pragma once

#include "game/game.h"

namespace engine {
class Animation;
class Material;
class SkeletonRenderer;
class TrackEntry;
}  // namespace engine

/// Plays animations that show pictures of no worn skin. Those get custom materials for as long as the animation plays.
namespace game::AvatarSpineAnimationsManager {

/// A name that the rig lacks is logged, changes nothing and gives a detached entry.
Shared<TrackEntry> SetAnimation(SkeletonRenderer& skeleton, int track, std::string_view animationName, bool loop);
Shared<TrackEntry> SetAnimation(SkeletonRenderer& skeleton, int track, Shared<const Animation> animation, bool loop);
/// Queues it.
Shared<TrackEntry> AddAnimation(SkeletonRenderer& skeleton, int track, std::string_view animationName, bool loop,
                                float delay = 0);
Shared<TrackEntry> AddAnimation(SkeletonRenderer& skeleton, int track, Shared<const Animation> animation, bool loop,
                                float delay = 0);

}  // namespace game::AvatarSpineAnimationsManager
