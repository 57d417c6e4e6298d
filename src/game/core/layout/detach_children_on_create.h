#pragma once

#include "framework/ui/widgets/mivo_core_detach_children_on_create.h"
#include "game/game.h"

namespace game {

/// The game's name for the framework's component: a folder in a scene file that lets its children go.
class DetachChildrenOnCreate : public MivoCoreDetachChildrenOnCreate {
  ENGINE_TYPE(DetachChildrenOnCreate);
};

}  // namespace game
