/*
 * Deletes the stored progress of the regular places and the data kept apart from it, then tells
 * listeners. The button only opens a popup, and the reset runs from that popup's callback.
 */
#include "game/world/map/world_reset.h"

#include "engine/storage/stored_settings.h"
#include "framework/sound/sound_manager.h"
#include "framework/storage/file_manager.h"
#include "game/animations/hints/level_hint_bubble_state.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/core/persistence/separated_pd_manager.h"
#include "game/core/popups/game_popups_manager.h"
#include "game/level/characters/level_character_data.h"

namespace game {

REGISTER_COMPONENT(WorldResetButton, ButtonBase);

void WorldResetManager::ResetWorldData() {
  // An exception at any step is logged and skips the rest, the announcement included. What was
  // deleted before it stays deleted.
  try {
    const Folder levels = FileManager::instance->GetFolder().Subfolder(PersistentDataManager::FOLDER_BASE);
    // Only this subfolder is emptied; its neighbours under the base folder are kept.
    levels.Subfolder(PersistentDataManager::REGULR_FOLDER).DeleteAll();
    // The places' painted pictures went with it.
    FileManager::instance->ForgetTexturesIn(
        fmt::format("{}{}/", PersistentDataManager::FOLDER_BASE, PersistentDataManager::REGULR_FOLDER));
    SeparatedPDManager::DeleteAllData();
    StoredSettings::Delete(PersistentDataManager::KEEP_OBJECTS_ON_LOAD_LIST_SETTINGS_KEY);
    AvatarSpineDataManager::DeleteAllPremadeData();
    LevelCharacterData::DeleteAllData();
    LevelHintBubbleState::DeleteAllData();
    AvatarSpineDataManager::DeleteMakerExcludedRestoreList();
    // Raised last, so that listeners who read the data again find it already gone.
    OnResetWorldDataAction();
  } catch (const std::exception& error) {
    Log::Error("ResetWorldData: [{}]", error.what());
  }
}

void WorldResetButton::OnClick() {
  SoundManager::instance->Play("Button Click 2");
  GamePopupsManager::Instance->PresentPopup(GamePopupType::Reset, {this, [] { WorldResetManager::ResetWorldData(); }});
}

}  // namespace game
