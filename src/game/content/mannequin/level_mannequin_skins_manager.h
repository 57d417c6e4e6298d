#pragma once

#include "game/avatars/avatar_spine_skins_manager.h"

namespace game {

/// The skins of a mannequin: what it was dressed in last, or else only the bare figure of its skeleton.
class LevelMannequinSkinsManager : public AvatarSpineSkinsManager {
  ENGINE_TYPE(LevelMannequinSkinsManager);

 protected:
  void SetInitialSkins() override;
};

}  // namespace game
