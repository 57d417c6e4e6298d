#pragma once

#include "game/animations/level_ca_handler_base.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/level/characters/ca_target_interface.h"

namespace game {

namespace CATargetEvents {

/// A target was tapped (false) or picked up (true).
inline StaticEvent<ICATarget&, bool> OnSelectedAction;
/// What a target is offered has grown (true) or shrunk (false).
inline StaticEvent<ICATarget&, bool> OnUpdateCAListAction;
/// An entry was cut off. It is still the target's current one.
inline StaticEvent<ICATarget&> OnCAAnimationInterruptAction;

}  // namespace CATargetEvents

}  // namespace game
