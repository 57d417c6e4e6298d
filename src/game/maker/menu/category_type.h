#pragma once

#include "game/game.h"

/// Apart from the avatars' categories, which share the name.
namespace game::LevelMaker {

/// The maker menu's categories. Their names are the folders of their things under "LevelMaker/". The two textures
/// are of walls and floors; the others hold furniture.
ENGINE_ENUM(CategoryType, None, Appliances, Carpets, CeilingObjects, FloorTexture, LivingRoom, Lights, Outside,
            Sanitary, SmallObjects, WallObjects, WallTexture, Bathroom, Kitchen, General, Bedroom);

}  // namespace game::LevelMaker
