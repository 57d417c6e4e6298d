/*
 * Answers which characters, clothes and object guids belong to a scene, from assets and without
 * loading that scene. Character and clothing lookups scan the cached assets through FindEntries
 * and give back the matches or the last of them. Guid lookups go through sets that are built from
 * the same kind of cache. The caches fill at the first question, so callers need no set-up call.
 */
#include "game/level/scene_data/level_scene_maps.h"

namespace game {

namespace {

/// The assets of one kind, read at the first call of a run.
template <class Map>
const std::vector<Shared<Map>>& GetMaps(std::string_view folder) {
  // The cache is per Map type, not per folder. The folder of the first call decides what is
  // loaded, and a later call with another folder would get the same assets.
  static PerRun<std::optional<std::vector<Shared<Map>>>> maps;
  if (!maps) maps.emplace(Resources::LoadAll<Map>(folder));
  return maps.value();
}

/// The entries that match, in the order of loading. There are a few dozen in all, and they are seldom asked for.
template <class Map, class Entry, class Key>
std::vector<Entry> FindEntries(std::string_view folder, std::vector<Entry> Map::* entries, Key Entry::* key,
                               const Key& wanted) {
  std::vector<Entry> found;
  for (const Shared<Map>& map : GetMaps<Map>(folder)) {
    std::ranges::copy_if(*map.*entries, std::back_inserter(found),
                         [&](const Entry& entry) { return entry.*key == wanted; });
  }
  return found;
}

// Where several entries match, the one loaded last wins, which is also what the overwriting in
// GetClothings comes to. No match gives nullopt.
template <class Entry>
std::optional<Entry> LastOf(const std::vector<Entry>& entries) {
  return entries.empty() ? std::nullopt : std::optional(entries.back());
}

struct GuidTables {
  std::unordered_set<std::string> all;
  std::unordered_map<std::string, std::unordered_set<std::string>> byScene;
};

const GuidTables& GetGuidTables() {
  static PerRun<std::optional<GuidTables>> tables;
  if (tables) return tables.value();
  GuidTables& read = tables.emplace();
  for (const auto& map : GetMaps<LevelSceneObjectGuidMap>(LevelSceneObjectGuidMap::SCECNE_OBJECT_GUID_MAP_PATH)) {
    const std::vector<std::string>& guids = map->sceneObjectGuids;
    read.all.insert(guids.begin(), guids.end());
    // A second map with the same scene name replaces the first one's set here, while `all` keeps
    // the guids of both. A map without a scene name counts for `all` alone.
    if (!map->sceneName.empty()) read.byScene[map->sceneName] = {guids.begin(), guids.end()};
  }
  return read;
}

}  // namespace

REGISTER_TYPE(LevelSceneCharacterMap, DataAsset, characters);
REGISTER_TYPE(LevelSceneClothingMap, DataAsset, clothings);
REGISTER_TYPE(LevelSceneObjectGuidMap, DataAsset, sceneName, sceneObjectGuids);

std::vector<LevelSceneCharacterMap::Character> LevelSceneCharacterMap::GetCharacters(const std::string& sceneName) {
  return FindEntries(SCECNE_CHARACTER_MAP_PATH, &LevelSceneCharacterMap::characters, &Character::sceneName, sceneName);
}

std::optional<LevelSceneCharacterMap::Character> LevelSceneCharacterMap::TryGetCharacter(int id) {
  return LastOf(FindEntries(SCECNE_CHARACTER_MAP_PATH, &LevelSceneCharacterMap::characters, &Character::id, id));
}

OrderedMap<std::string, LevelSceneClothingMap::Clothing> LevelSceneClothingMap::GetClothings(
    const std::string& sceneName) {
  OrderedMap<std::string, Clothing> bySkin;
  for (const Clothing& clothing :
       FindEntries(SCECNE_CLOTHING_MAP_PATH, &LevelSceneClothingMap::clothings, &Clothing::sceneName, sceneName)) {
    // A skin that is listed twice for the scene keeps its later entry.
    bySkin[clothing.skinName] = clothing;
  }
  return bySkin;
}

std::optional<LevelSceneClothingMap::Clothing> LevelSceneClothingMap::TryGetClothing(const std::string& skinName) {
  return LastOf(
      FindEntries(SCECNE_CLOTHING_MAP_PATH, &LevelSceneClothingMap::clothings, &Clothing::skinName, skinName));
}

bool LevelSceneObjectGuidMap::IsItemPartOfSomeScene(const std::string& guid) {
  return !guid.empty() && GetGuidTables().all.contains(guid);
}

bool LevelSceneObjectGuidMap::IsItemPartOfScene(const std::string& sceneName, const std::string& guid) {
  const auto& byScene = GetGuidTables().byScene;
  // The order matters, as at() throws for a scene that has no map.
  return !guid.empty() && byScene.contains(sceneName) && byScene.at(sceneName).contains(guid);
}

}  // namespace game
