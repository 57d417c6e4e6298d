#pragma once

#include "game/game.h"

namespace game {

/// Objects that a scene's file once placed, and that a later build took out of it or made into something else. A save
/// from before may still hold a copy of one that was spawned during play, which, made again from its template alone,
/// would stand beside what took its place. A save from that build on holds such a copy only when the player brought
/// it back from another scene, and then it is theirs.
namespace RetiredSceneObjects {

/// Whether a copy of the object of this scene guid, in a save of the active scene that the build `savedInBuild` wrote,
/// is of one that the scene has since let go, so that it is not made there again.
bool IsRetiredHere(std::string_view sceneGuid, int savedInBuild);

}  // namespace RetiredSceneObjects

}  // namespace game
