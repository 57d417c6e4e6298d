/*
 * Accepts a target only if the handler's own object is its direct parent, so a target nested
 * deeper is refused.
 */
#include "game/animations/level_ca_parent_handler_base.h"

#include "game/animations/ca_target.h"

namespace game {

REGISTER_COMPONENT(LevelCAParentHandlerBase, LevelCAHandlerBase);
REGISTER_COMPONENT(LevelCADropAreaHandlerBase, LevelCAParentHandlerBase);

bool LevelCAParentHandlerBase::IsValidForTarget(ICATarget& target) const {
  return target.GetTransform().GetParent() == &GetObject();
}

}  // namespace game
