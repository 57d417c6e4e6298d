/*
 * Ties a mannequin's clothes to the level's life: post-init loads them and builds the clothing
 * handler, and each progress save writes them out. The clothes are stored under _characterId,
 * while the level's own record holds just a flag.
 */
#include "game/content/mannequin/level_mannequin.h"

#include "game/avatars/avatar_spine_data_manager.h"
#include "game/content/mannequin/level_mannequin_skins_manager.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/level/characters/clothing/level_character_clothing_handler.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelMannequin, LevelStationaryItem, _skinsManager, _characterId);

LevelMannequin::LevelMannequin() = default;
// Defined here, where LevelCharacterClothingHandler is a complete type; the header only declares
// it, and unique_ptr needs the full type to delete it.
LevelMannequin::~LevelMannequin() = default;

void LevelMannequin::OnCreate() {
  LevelStationaryItem::OnCreate();
  LevelManager::OnPostInitAction.Add(this, &LevelMannequin::OnLevelPostInit);
  PersistentDataManager::OnPostSaveProgressAction.Add(this, &LevelMannequin::OnSaveProgress);
}

void LevelMannequin::OnLevelPostInit() {
  // A new or reset level finds it undressed.
  if (!_hasPersistentData) AvatarSpineDataManager::DeleteCharacter(_characterId);
  _skinsManager->Init(_characterId);
  _clothingHandler = std::make_unique<LevelCharacterClothingHandler>(
      GetObject(), *_skinsManager,
      [this](ClothingType clothingType, Vector2 pointer) { return CanPickUpClothing(clothingType, pointer); });
  _clothingHandler->SyncCurrentSkins();
}

void LevelMannequin::OnSaveProgress() {
  if (_clothingHandler) _skinsManager->SaveData();
}

PersistentData LevelMannequin::GetPersistentData() { return PDUtils::AddData({}, LevelMannequinPD{true}); }

void LevelMannequin::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  // Without a record the flag stays false, and OnLevelPostInit deletes the stored clothes. It
  // therefore has to be restored before post-init.
  if (const auto saved = PDUtils::TryGetData<LevelMannequinPD>(allData)) _hasPersistentData = saved->hasPersistentData;
}

}  // namespace game
