/*
 * Registers the colour list asset with its one field, AvatarMakerColors.
 */
#include "game/avatars/maker/avatar_maker_color.h"

namespace game {

REGISTER_TYPE(AvatarMakerColorsList, DataAsset, AvatarMakerColors);

}  // namespace game
