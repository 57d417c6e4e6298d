/*
 * Registers the settings that alone set this item apart from its base.
 */
#include "game/behaviours/wearables/level_simple_item_on_character.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleItemOnCharacter, LevelItemOnCharacterBase, _animationName, _boneName, _useItemOnSpine);

}  // namespace game
