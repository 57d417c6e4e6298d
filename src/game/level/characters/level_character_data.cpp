/*
 * Turns a character and the things it carries into a record, keeps that record in the stored
 * settings under a key per character id, and rebuilds the things from it later. A second stored
 * entry lists the saved ids, which is how deleting everything and logging find the records. Saving
 * enters the id in the list, captures the parts, then writes the cache and the settings; reading
 * asks the cache first and the settings after. The cache and the list are shared by the functions
 * here, so a change to either has to reach the settings too. Rebuilding runs in passes, because
 * records can refer to parts of other items.
 */
#include "game/level/characters/level_character_data.h"

#include "framework/utils/logging.h"
#include "framework/utils/stored_data.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/level/characters/level_character.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace game {

namespace {

using ItemData = LevelCharacterData::ItemData;
using SceneObjectData = ItemData::SceneObjectData;

// Wraps the ids in a record type, so that the list is read and written by the same JSON helpers as
// the character records.
struct ListOfIds {
  std::vector<int> ids;

  ENGINE_RECORD(ListOfIds, ids);
};

/// Stands in for a component's records that could not be written, as the texts are matched by position.
constexpr std::string_view kNoRecords = "{}";

// Filled by Save and TryGetData. A failed lookup is not remembered, so an id without a record is
// sought in the settings each time.
PerRun<std::unordered_map<int, LevelCharacterData>> cache;
// Without a value it is not read yet, or nothing is stored. That differs from a list with no ids,
// which is what DeleteData leaves after removing the last one.
PerRun<std::optional<ListOfIds>> listOfIds;

// Id 7 gives "LevelCharacterData_7". No integer can produce LIST_KEY, which has the same prefix,
// so the list and the records do not collide.
std::string GetKeyForCharacter(int id) { return fmt::format("{}{}", LevelCharacterData::KEY_PREFIX, id); }

/// Reads the list if need be, and tells whether there is one.
bool EnsureListOfIds() {
  if (!listOfIds)
    listOfIds = Utils::TryLoadSerializableClassFromStoredSettings<ListOfIds>(LevelCharacterData::LIST_KEY);
  return listOfIds.has_value();
}

void SaveListOfIds() { StoredSettings::SetString(LevelCharacterData::LIST_KEY, ToJson(listOfIds.value())); }

// The first save finds no list and starts an empty one. The settings are written only if the id
// was new to it.
void AddToSavedListIfNeeded(int id) {
  if (!EnsureListOfIds()) listOfIds.emplace();
  if (AddUnique(listOfIds->ids, id)) SaveListOfIds();
}

SceneObjectData CapturePart(Ref<PDSceneObject> part) {
  // A null part still takes a place, with an empty guid, because SpawnItem pairs entries with the
  // instance's parts by index.
  if (!part) return {};
  SceneObjectData data{part->GetSceneGuid()};
  for (const Ref<IHasPersistentData>& component : part->GetComponents<IHasPersistentData>()) {
    try {
      // If serialising throws, nothing has been pushed yet, so each component ends up with exactly
      // one text either way.
      data.persistentDataList.push_back(ToJson(component->GetPersistentData()));
    } catch (const std::exception& error) {
      Log::Error("{} data serialize failed! Exception[{}] data[PersistentData]", part->GetName(), error.what());
      data.persistentDataList.emplace_back(kNoRecords);
    }
  }
  return data;
}

std::vector<ItemData> CaptureCarriedItems(const LevelCharacter& character) {
  std::vector<Ref<PDPrefab>> carried = character.GetComponentsInChildren<PDPrefab>(Include::Inactive);
  // The search also finds the character's own prefab. Left in, it would be spawned again as one of
  // its items.
  RemoveFirst(carried, character.GetPDPrefab());
  // Their records name one another.
  for (const Ref<PDPrefab>& prefab : carried) prefab->EnsureSceneObjectGuids();

  std::vector<ItemData> items;
  for (const Ref<PDPrefab>& prefab : carried) {
    ItemData& item = items.emplace_back(ItemData{prefab->GetPrefabGuid()});
    std::ranges::transform(prefab->GetSceneObjects(), std::back_inserter(item.sceneObjectsData), &CapturePart);
  }
  return items;
}

// Only hands out guids and registers the parts; their records wait for RestorePart.
void SpawnItem(const ItemData& item, SceneObjectMap& sceneObjects) {
  const Ref<PDPrefab> instance = PDUtils::Spawn(item.prefabGuid);
  if (!instance) return Log::Error("instance is null for prefabGuid[{}]", item.prefabGuid);
  const std::vector<Ref<PDSceneObject>>& parts = instance->GetSceneObjects();
  for (size_t i = 0; i < item.sceneObjectsData.size(); ++i) {
    // The prefab may have fewer parts than were saved. With three entries and two parts, the first
    // two are registered and the third ends the loop with a log.
    if (i >= parts.size()) return Log::Error("instance.SceneObjects.Length <= i!");
    const std::string& guid = item.sceneObjectsData[i].sceneGuid;
    if (guid.empty()) continue;
    // The guid is set before the part is registered, since RestorePart finds the part by it.
    parts[i]->SetSceneGuid(guid);
    sceneObjects.Set(*parts[i]);
  }
}

void RestorePart(const SceneObjectData& data, const SceneObjectMap& sceneObjects) {
  const Ref<PDSceneObject> part = sceneObjects.Find(data.sceneGuid);
  if (!part) return;
  const auto components = part->GetComponents<IHasPersistentData>();
  for (size_t i = 0; i < components.size(); ++i) {
    try {
      // at() throws when fewer texts were saved than there are components now. The catch is inside
      // the loop, so that component keeps its spawned state and the others are still restored.
      const DataDocument records = DataDocument::FromText(data.persistentDataList.at(i));
      components[i]->SetPersistentData(PDUtils::ReadData(records.GetRoot()), sceneObjects);
    } catch (const std::exception& error) {
      Log::Error("{} data parsing failed! Exception[{}]", part->GetName(), error.what());
    }
  }
}

}  // namespace

std::optional<LevelCharacterData> LevelCharacterData::SaveData(LevelCharacter& character, bool isInsideScene) {
  // Listing comes before the identity check, so a listed id does not prove that a record exists.
  AddToSavedListIfNeeded(character.GetID());
  const Ref<PDSceneObject> identity = character.GetPDSceneObject();
  if (!identity) {
    Utils::SystemLogError("pdSceneObject is null!", character);
    return std::nullopt;
  }
  // Braces evaluate from left to right: the character has its guid before its items are captured,
  // whose records name their holder.
  const LevelCharacterData record{character.GetID(), identity->EnsureSceneGuid(),
                                  isInsideScene ? GameSceneManager::GetCurrentSceneId() : "",
                                  CaptureCarriedItems(character)};
  record.Save();
  return record;
}

// Writes the cache and the settings together, so TryGetData cannot return an older copy. It does
// not list the id; SaveData does that beforehand.
void LevelCharacterData::Save() const {
  cache[characterId] = *this;
  StoredSettings::SetString(GetKeyForCharacter(characterId), ToJson(*this));
}

// Returns a copy, so edits to it have no effect until Save is called on it.
std::optional<LevelCharacterData> LevelCharacterData::TryGetData(int id) {
  if (const auto cached = cache.find(id); cached != cache.end()) return cached->second;
  auto stored = Utils::TryLoadSerializableClassFromStoredSettings<LevelCharacterData>(GetKeyForCharacter(id));
  if (stored) cache[id] = *stored;
  return stored;
}

void LevelCharacterData::ApplyDataIfExists(LevelCharacter& character) {
  const std::optional<LevelCharacterData> record = TryGetData(character.GetID());
  if (!record) return;
  if (record->sceneGuid.empty()) return Utils::SystemLogError("sceneGuid is null or empty!", character);

  SceneObjectMap sceneObjects;
  // The character is registered before the items are restored, so that their records can find it
  // as their holder.
  character.GetPDSceneObject()->SetSceneGuid(record->sceneGuid);
  sceneObjects.Set(*character.GetPDSceneObject());
  // Every item is spawned before the next loop restores any, as a record may name a part of an
  // item further on.
  for (const ItemData& item : record->items) SpawnItem(item, sceneObjects);
  for (const ItemData& item : record->items) {
    for (const SceneObjectData& part : item.sceneObjectsData) RestorePart(part, sceneObjects);
  }
  // Runs last, when the records are in place. The character's own part is in the map too, so its
  // components are told as well.
  for (const Ref<PDSceneObject>& part : sceneObjects.Values()) {
    for (const auto& latecomer : part->GetComponents<ILevelSpawnDuringGameplay>()) latecomer->OnSpawnDuringGameplay();
  }
}

std::optional<std::vector<int>> LevelCharacterData::TryGetListOfIds() {
  return EnsureListOfIds() ? std::optional(listOfIds->ids) : std::nullopt;
}

// True means that a list exists, not that the id was in it. The list stays stored even when it
// becomes empty.
bool LevelCharacterData::DeleteData(int id) {
  if (!EnsureListOfIds()) return false;
  StoredSettings::Delete(GetKeyForCharacter(id));
  RemoveFirst(listOfIds->ids, id);
  SaveListOfIds();
  cache.erase(id);
  return true;
}

bool LevelCharacterData::DeleteAllData() {
  if (!EnsureListOfIds()) return false;
  // The list names the keys to delete, so it must outlive this loop.
  for (const int id : listOfIds->ids) StoredSettings::Delete(GetKeyForCharacter(id));
  StoredSettings::Delete(LIST_KEY);
  listOfIds.reset();
  cache.clear();
  return true;
}

bool LevelCharacterData::LogData() {
  if (!EnsureListOfIds()) {
    Log::Info("No Data");
    return false;
  }
  Log::Info("Log Start");
  // Reads the settings, not the cache, and so shows what is really stored.
  for (const int id : listOfIds->ids) Log::Info("{}", StoredSettings::GetString(GetKeyForCharacter(id)));
  Log::Info("Log End");
  return true;
}

}  // namespace game
