/*
 * Handles characters when a level is entered, while it runs and when progress is saved. On entry,
 * LevelManager has the placed ones initialised before the save is loaded, and afterwards has
 * clothes laid out again and recorded but absent characters spawned. Most steps work on a filtered
 * copy of the shared character list, so characters about to be destroyed are left alone and the
 * list may change meanwhile.
 */
#include "game/level/manager/level_manager_characters.h"

#include "game/avatars/avatar_spine_data_manager.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/utils/skin_names.h"
#include "game/level/characters/clothing/level_clothing_utils.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_data.h"
#include "game/level/characters/level_character_utils.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"
#include "game/level/scene_data/level_scene_maps.h"

namespace game::LevelManagerCharacters {

namespace {

/// A copy, without those that are on their way out.
std::vector<Ref<LevelCharacter>> GetCharacters() {
  std::vector<Ref<LevelCharacter>> characters = LevelCharacter::ListIncludeInactive;
  std::erase_if(characters, [](const Ref<LevelCharacter>& character) { return character->IsAboutToBeDestroyed(); });
  return characters;
}

/// False when the name gives no category.
bool RestoreClothing(const std::string& skinName, Vector2 position) {
  const std::optional<CategoryType> category = WenzoUtils::TryGetCategoryTypeFromSkinName(skinName);
  if (!category) return false;
  const auto item = LevelClothingUtils::SpawnClothingItem(*category, skinName, position);
  if (item) item->IsRestoredClothingItem = true;
  return true;
}

/// Where this level's first wearer of the skin stood, or else where its item lay.
std::optional<Vector2> FindHomeOfSkin(const std::string& skinName, const std::string& sceneName) {
  for (const auto& character : LevelSceneCharacterMap::GetCharacters(sceneName)) {
    const auto worn = AvatarSpineDataManager::TryGetMakerExcludedSkinsForCharacter(character.id);
    if (worn && worn->Contains(skinName)) return character.position;
  }
  const auto clothings = LevelSceneClothingMap::GetClothings(sceneName);
  return clothings.Contains(skinName) ? std::optional(clothings.At(skinName).position) : std::nullopt;
}

}  // namespace

void InitPlacedCharacters() {
  for (const Ref<LevelCharacter>& character : GetCharacters()) {
    // One that was carried in from another level is dressed already.
    const bool isDue = character->IsActiveAndEnabled() && !character->UseManualInit() && character->GetID() == -1;
    if (isDue) Guarded(character, [&] { character->Init(); });
  }
}

void RestoreMakerExcludedSkinClothingIfNeeded() {
  OrderedSet<std::string>& skinNames = AvatarSpineDataManager::GetMakerExcludedSkinNamesToRestore();
  if (skinNames.empty()) return;
  // Goes through a copy, because restored names are removed from the set inside the loop. A name
  // with no home in this level stays listed.
  for (const std::string& skinName : std::vector(skinNames.Values())) {
    const std::optional<Vector2> home = FindHomeOfSkin(skinName, GameSceneManager::GetCurrentSceneName());
    if (home && RestoreClothing(skinName, *home)) skinNames.Remove(skinName);
  }
  AvatarSpineDataManager::SaveMakerExcludedRestoreListCurrentState();
}

void EnsureCharactersInScene(Vector2 position) {
  const std::string here = GameSceneManager::GetCurrentSceneId();
  // No stored list counts as an empty one. A character is spawned if its record names this scene
  // and it is not found here already, so one that came with the save is not doubled.
  for (const int id : LevelCharacterData::TryGetListOfIds().value_or(std::vector<int>())) {
    const std::optional<LevelCharacterData> whereabouts = LevelCharacterData::TryGetData(id);
    if (!whereabouts || whereabouts->gameSceneId != here || LevelUtils::FindCharacter(id)) continue;
    // This runs before LevelManager raises post-init, so the flag is in place by the time that
    // event comes.
    if (const auto character = LevelUtils::SpawnCharacter(id, position))
      character->ShouldDropOnNextLevelPostInit = true;
  }
}

// Counts the whole list, including characters on their way out, so it can be true when
// ClampCharacters, which leaves those out, finds nothing to do.
bool HasTooManyCharacters() { return Count(LevelCharacter::ListIncludeInactive) > LevelManager::MAX_CHARACTERS; }

void ClampCharacters() {
  const std::vector<Ref<LevelCharacter>> characters = GetCharacters();
  if (Count(characters) <= LevelManager::MAX_CHARACTERS) return;
  // Takes the first match in list order. If nobody can be shown in the phone, nobody is sent away
  // and the level stays above its limit.
  const auto found =
      std::ranges::find_if(characters, [](const auto& character) { return character->IsDisplayInPhone(); });
  if (found == characters.end()) return;

  LevelCharacter& oldest = **found;
  // Taken off the shared list at once, so a later count no longer includes it. The local copy
  // still holds the entry that was found.
  RemoveFirst(*LevelCharacter::ListIncludeInactive, &oldest);
  LevelCharacterData::DeleteData(oldest.GetID());
  // Must come before the character vanishes, because DestroyLevelItem also destroys the items
  // still below it.
  oldest.GetInteractionHandler().FreeHands();
  oldest.GetInteractionHandler().ReleaseCurrentBehaviorItemIfExists();
  oldest.OnBeforeDestroyDueToItemsCountClamp();
  LevelUtils::VanishLevelItem(oldest, true);
}

void SaveCharacters() {
  for (const Ref<LevelCharacter>& character : GetCharacters()) {
    Guarded(character, [&] { character->SaveCharacterData(); });
  }
}

void DeleteCharacterRecords() {
  // Reaches just the characters present in the level; records of others are not touched.
  for (const Ref<LevelCharacter>& character : GetCharacters()) LevelCharacterData::DeleteData(character->GetID());
}

}  // namespace game::LevelManagerCharacters
