/*
 * Dresses the mannequin at the start from the data saved under its character ID, or, when none can
 * be loaded, in the skeleton's initial skin, added under Misc.
 */
#include "game/content/mannequin/level_mannequin_skins_manager.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/category_type.h"

namespace game {

REGISTER_COMPONENT(LevelMannequinSkinsManager, AvatarSpineSkinsManager);

void LevelMannequinSkinsManager::SetInitialSkins() {
  if (const Shared<const AvatarSpineData> data = AvatarSpineDataManager::TryLoadAvatarSpineData(GetCharacterID())) {
    AddSavedSkins(*data);
    return;
  }
  AddSkin(CategoryType::Misc, GetSkeletonAnimation().GetInitialSkin());
}

}  // namespace game
