#pragma once

#include "game/game.h"

namespace game {

/// Objects that a scene's file once placed, and that a later build took out of it or made into something else. A save
/// from before may still hold a copy of one that was spawned during play, which, made again from its template alone,
/// would stand beside what took its place.
namespace RetiredSceneObjects {

/// Whether the object of this scene guid has left the active scene, so that no saved copy of it is made there again.
bool IsRetiredHere(std::string_view sceneGuid);

}  // namespace RetiredSceneObjects

}  // namespace game
