#pragma once

#include "game/game.h"

namespace game {

/// The game's scenes, by their names.
ENGINE_ENUM(SceneType, Home, World, Level, AvatarMakerLobby, AvatarMaker, Street);

/// The locations. Saves hold these by number, so add to the end only.
ENGINE_ENUM(LevelType, None, GirlsLivingRoom_Z1B1L1, GirlsRoom_Z1B1L2, DEPRECATED_TrainStation, DEPRECATED_Maker_Attick,
            DEPRECATED_Maker_Loft, DEPRECATED_Maker_ModernHouse, Cabin_Z2B5L1, Campsite_Z2B1L1, Lake_Z2B2L1,
            TalentShow_Z2B4L1, Treetop_Z2B3L1, MiniYogaStudio_Z1B2L1, MiniBasketball_Z1B3L1, MiniBarbershop_Z1B5L1,
            Supermarket_Z1B4L1, LuxuryGround_Z1B3L1, LuxuryRoom_Z1B3L2, Hotdog_L4, Pizza_L3, Fashionshop_L2,
            Kawaiishop_L5, Shoeshop_L6, TrainStation, Hatshop_L7, Classroom_L11, Mall_F1_L8, Icecreamshop_L16,
            DoctorOffice_L17);

inline std::string GetSceneName(LevelType levelType) { return "Level_" + ToString(levelType); }

}  // namespace game
