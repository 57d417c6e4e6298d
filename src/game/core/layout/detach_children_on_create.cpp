/*
 * Registers the component, whose behaviour is all inherited from the framework's class.
 */
#include "game/core/layout/detach_children_on_create.h"

namespace game {

REGISTER_COMPONENT(DetachChildrenOnCreate, MivoCoreDetachChildrenOnCreate);

}  // namespace game
