/*
 * Finds avatars in the level, brings them in and takes them out. Spawning runs from a prefab to
 * the character inside it, then through `Init`, its stored whereabouts and the spawn event.
 * Sending one away stores its data first and destroys it afterwards. Both ways rely on the
 * character's record and on the shared list that includes inactive characters.
 */
#include "game/level/characters/level_character_utils.h"

#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_prefab_pack.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_data.h"
#include "game/level/level_utils.h"

namespace game {

namespace {

constexpr std::string_view kCharacterTemplate = "Level/LevelCharacter";

// In a pack, the first child prefab with a character on its own object wins. Without one, the
// character may be anywhere in the spawned hierarchy, even inactive.
Ref<LevelCharacter> FindCharacterIn(const PDPrefab& spawn) {
  const Ref<PDPrefabPack> pack = spawn.GetComponent<PDPrefabPack>();
  if (!pack) return spawn.GetComponentInChildren<LevelCharacter>(Include::Inactive);
  for (const Ref<PDPrefab>& child : pack->ChildPrefabs) {
    if (const auto character = child->GetComponent<LevelCharacter>()) return character;
  }
  return nullptr;
}

// Looks the record up by ID, so `Init` has to come first. A character without a record gets one
// from its present state, and there is nothing to apply.
void MoveIntoThisScene(LevelCharacter& character) {
  std::optional<LevelCharacterData> whereabouts = LevelCharacterData::TryGetData(character.GetID());
  if (!whereabouts) {
    LevelCharacterData::SaveData(character, true);
    return;
  }
  const std::string here = GameSceneManager::GetCurrentSceneId();
  // `exchange` stores the current scene and hands back the former one, so a record is written only
  // when the scene really changes: from A to B it is saved, from B to B it is not.
  if (std::exchange(whereabouts->gameSceneId, here) != here) whereabouts->Save();
  LevelCharacterData::ApplyDataIfExists(character);
}

}  // namespace

Ref<PDPrefab> LevelUtils::GetCharacterPrefab() { return Templates::Load<PDPrefab>(kCharacterTemplate); }

Ref<LevelCharacter> LevelUtils::FindCharacter(int characterId) {
  for (const Ref<LevelCharacter>& character : *LevelCharacter::ListIncludeInactive) {
    if (character && character->GetID() == characterId && !character->IsAboutToBeDestroyed()) return character;
  }
  return nullptr;
}

Ref<LevelCharacter> LevelUtils::SpawnCharacter(int characterId, Vector2 position, Ref<SceneObject> parent,
                                               const PDPrefabReference& prefabOverride,
                                               const std::function<void(PDPrefab&)>& onSpawn) {
  const bool isOverridden = prefabOverride.IsValid();
  const Ref<PDPrefab> spawn =
      PDUtils::Spawn(isOverridden ? prefabOverride.GetPDPrefab() : GetCharacterPrefab(), position, parent);
  if (!spawn) return nullptr;
  // Runs before the character is looked for, so it is called even when the search below fails.
  if (onSpawn) onSpawn(*spawn);

  const Ref<LevelCharacter> character = FindCharacterIn(*spawn);
  if (!character) {
    Log::Error("No character found on spawn[{}]{}", spawn->GetName(), isOverridden ? " (Used PrefabOverride)" : "");
    return nullptr;
  }
  character->Init(characterId);
  MoveIntoThisScene(*character);
  // Listeners get a character that already has its ID and its stored state.
  OnAfterCharacterSpawnAction(*character);
  return character;
}

bool LevelUtils::TrySendCharacterToPhone(LevelCharacter& character) {
  // Saving comes before anything is taken apart, so a failure leaves the character as it was.
  if (!LevelCharacterData::SaveData(character, false)) return false;
  character.GetMyAvatarSpineSkinsManager().SaveData();
  // Off the list before it is destroyed, so that `FindCharacter` no longer comes upon it.
  RemoveFirst(*LevelCharacter::ListIncludeInactive, &character);
  DestroyLevelItem(character, false);
  return true;
}

bool LevelUtils::CanItemInteractWithCharacterArea(LevelItem& item, GameShapeBase& actionShape,
                                                  LevelCharacter& character,
                                                  LevelCharacterInteractionHandler::AreaType areaType) {
  actionShape.OnWorldBoundsRequried();
  // Comparing extents along x settles most misses without a look at the area: 0 to 1 and 2 to 3 do
  // not meet.
  if (!character.GetWorldXBounds().Intersects(actionShape.GetWorldXBounds())) return false;
  LevelCharacterArea& area = character.GetInteractionHandler().GetAreaByType(areaType);
  return area.IsTouchingAreaVisibleToUser(item.GetObject(), actionShape);
}

}  // namespace game
