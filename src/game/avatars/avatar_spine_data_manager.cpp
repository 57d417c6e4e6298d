/*
 * Keeps the looks of avatars in the stored settings, one JSON record per id, with a separate list
 * of the ids in use. Init brings in the characters shipped with the game, the names of the skins
 * that the maker includes and the saved restore list. Reads go through a cache, and SaveCharacter
 * and DeleteCharacter keep the record, the id list and the cache in step, so changes should go
 * through them. The shipped list is kept after its first successful load and serves to create,
 * reset and compare premade characters.
 */
#include "game/avatars/avatar_spine_data_manager.h"

#include "framework/app/settings_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/stored_data.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/game_info.h"
#include "game/level/characters/level_character_data.h"
#include "game/level/scene_data/level_scene_maps.h"

namespace game::AvatarSpineDataManager {
namespace {

constexpr std::string_view kIDListKey = "AvatarSpineDataIDList";
constexpr std::string_view kRestoreListKey = "AvatarSpineDataMakerExcludedRestoreList";
constexpr std::string_view kPremadeOverrideKey = "AvatarSpineDataPremadeOverride";
constexpr std::string_view kPremadeListPath = "PremadeData/PremadeCharactersJson";
constexpr std::string_view kMakerSkinsPath = "PremadeData/MakerIncludedSkinsJson";

struct IDsList {
  std::vector<int> IDs;

  ENGINE_RECORD(IDsList, IDs);
};

struct SkinsUnderMakeupData {
  std::vector<SkinData> SkinsData;

  ENGINE_RECORD(SkinsUnderMakeupData, SkinsData);
};

struct MakerExcludedRestoreListData {
  std::vector<std::string> makerExcludedSkinNamesToRestore;

  ENGINE_RECORD(MakerExcludedRestoreListData, makerExcludedSkinNamesToRestore);
};

PerRun<std::unordered_map<int, Shared<const AvatarSpineData>>> cache;
PerRun<std::set<std::string, std::less<>>> makerIncludedSkins;
PerRun<OrderedSet<std::string>> skinsToRestore;
PerRun<Shared<const PremadeAvatarSpineDataList>> premadeList;

// The saved records are found by this format, so id 12 must stay AvatarSpineData_12 for old saves
// to load.
std::string KeyOf(int id) { return fmt::format("AvatarSpineData_{}", id); }
/// Beside the record, so that the record keeps its format.
std::string UnderMakeupKeyOf(int id) { return fmt::format("AvatarSpineSkinsUnderMakeup_{}", id); }

void SaveIDList(std::vector<int> ids) { StoredSettings::SetString(kIDListKey, ToJson(IDsList{std::move(ids)})); }

void AddIDToListIfNeeded(int id) {
  std::vector<int> ids = TryLoadIDList().value_or(std::vector<int>());
  AddUnique(ids, id);
  SaveIDList(std::move(ids));
}

void DeleteIDFromList(int id) {
  std::optional<std::vector<int>> ids = TryLoadIDList();
  // Removing the last id stores an empty list, which TryLoadIDList reports as no list.
  if (ids && RemoveFirst(*ids, id)) SaveIDList(std::move(*ids));
}

// Without stored ids this gives nullopt, but a list in which nothing matches gives an empty
// vector. DeleteAllWhere therefore returns true even when it had nothing to delete.
std::optional<std::vector<int>> TryLoadIDsWhere(bool (*isWanted)(int)) {
  std::optional<std::vector<int>> ids = TryLoadIDList();
  if (ids) std::erase_if(*ids, std::not_fn(isWanted));
  return ids;
}

bool DeleteAllWhere(bool (*isDoomed)(int)) {
  const std::optional<std::vector<int>> ids = TryLoadIDsWhere(isDoomed);
  if (!ids) return false;
  // The loop runs over a copy, since DeleteCharacter rewrites the stored list as it goes.
  for (const int id : *ids) {
    DeleteCharacter(id);
    LevelCharacterData::DeleteData(id);
  }
  return true;
}

void LoadPremadeCharactersFromResources() {
  const Shared<const PremadeAvatarSpineDataList> list = TryLoadPremadeListFromResources();
  if (!list) return;
  const int build = SettingsManager::MainSettings().bundleVersionCode;
  const bool isNewBuild = StoredSettings::GetInt(kPremadeOverrideKey) != build;
  StoredSettings::SetInt(kPremadeOverrideKey, build);

  for (const AvatarSpineData& shipped : list->AvatarSpineDatas) {
    const Shared<const AvatarSpineData> stored = TryLoadAvatarSpineData(shipped.ID);
    if (!stored) {
      // A missing record is written whole, whatever the build, which is how DeleteAllPremadeData
      // gets its characters back.
      SaveCharacter(shipped);
    } else if (isNewBuild) {
      // A new build refreshes just the options from the shipped record; the stored skins and size,
      // which may have been changed since, stay.
      SaveCharacter(stored->ID, stored->SkinsData, stored->SizeType, shipped.Config);
    }
  }
}

void LoadMakerIncludedSkinsDataFromResources() {
  const Shared<TextAsset> asset = Resources::TryLoad<TextAsset>(kMakerSkinsPath);
  // The set then stays empty, and IsMakerExcludedSkin answers true for every skin.
  if (!asset) return Utils::SystemLogError(fmt::format("No asset in path: {}", kMakerSkinsPath));
  const auto names = FromJson<std::vector<std::string>>(asset->text);
  makerIncludedSkins.insert(names.begin(), names.end());
}

void LoadMakerExcludedRestoreListFromStoredSettings() {
  const auto stored = Utils::TryLoadSerializableClassFromStoredSettings<MakerExcludedRestoreListData>(kRestoreListKey);
  if (!stored) return;
  const std::vector<std::string>& names = stored->makerExcludedSkinNamesToRestore;
  *skinsToRestore = OrderedSet<std::string>(names.begin(), names.end());
}

}  // namespace

void Init() {
  if (!GameInfo::IsUsingAvatarSpineSystem) return;
  LoadPremadeCharactersFromResources();
  LoadMakerIncludedSkinsDataFromResources();
  LoadMakerExcludedRestoreListFromStoredSettings();
}

Shared<const AvatarSpineData> TryLoadAvatarSpineData(int id) {
  if (const auto cached = cache.find(id); cached != cache.end()) return cached->second;
  auto stored = Utils::TryLoadSerializableClassFromStoredSettings<AvatarSpineData>(KeyOf(id));
  // A miss is not cached, so asking again for an unknown id reads the stored settings again.
  if (!stored) return nullptr;
  return cache[id] = MakeShared<AvatarSpineData>(std::move(*stored));
}

void SaveCharacter(AvatarSpineData data) {
  const int id = data.ID;
  StoredSettings::SetString(KeyOf(id), ToJson(data));
  AddIDToListIfNeeded(id);
  // A new object takes the place of the cached one, so those who still hold the old record keep it
  // unchanged.
  cache[id] = MakeShared<AvatarSpineData>(std::move(data));
}

void SaveCharacter(int id, std::vector<SkinData> skinsData, CharacterSizeType sizeType, AvatarSpineConfig config) {
  SaveCharacter({id, std::move(skinsData), sizeType, config});
}

std::vector<SkinData> LoadSkinsUnderMakeup(int id) {
  auto stored = Utils::TryLoadSerializableClassFromStoredSettings<SkinsUnderMakeupData>(UnderMakeupKeyOf(id));
  return stored ? std::move(stored->SkinsData) : std::vector<SkinData>{};
}

void SaveSkinsUnderMakeup(int id, std::vector<SkinData> skinsData) {
  // An empty list removes the entry, and LoadSkinsUnderMakeup gives the same empty list for a
  // missing one.
  if (skinsData.empty()) return StoredSettings::Delete(UnderMakeupKeyOf(id));
  StoredSettings::SetString(UnderMakeupKeyOf(id), ToJson(SkinsUnderMakeupData{std::move(skinsData)}));
}

void DeleteCharacter(int id) {
  StoredSettings::Delete(KeyOf(id));
  StoredSettings::Delete(UnderMakeupKeyOf(id));
  DeleteIDFromList(id);
  // TryLoadAvatarSpineData looks here first and would go on finding the deleted avatar.
  cache.erase(id);
}

std::optional<std::vector<int>> TryLoadIDList(bool excludeSpecial) {
  std::optional<IDsList> stored = Utils::TryLoadSerializableClassFromStoredSettings<IDsList>(kIDListKey);
  if (!stored) return {};
  if (excludeSpecial) std::erase_if(stored->IDs, [](int id) { return id > kLastPremadeID; });
  if (stored->IDs.empty()) return {};
  // GetNewMakerID relies on this order to find the highest id at the back.
  std::ranges::sort(stored->IDs);
  return std::move(stored->IDs);
}

std::optional<std::vector<int>> TryLoadMakerOnlyIDList() { return TryLoadIDsWhere(&IsMakerID); }

std::optional<std::vector<int>> TryLoadPremadeOnlyIDList() { return TryLoadIDsWhere(&IsPremadeID); }

int GetNewMakerID() {
  const std::optional<std::vector<int>> ids = TryLoadMakerOnlyIDList();
  // Gaps are not filled: with 0, 1 and 4 in use the next id is 5. With none in use it starts at 0.
  return ids && !ids->empty() ? ids->back() + 1 : 0;
}

bool DeleteAllMakerData() { return DeleteAllWhere(&IsMakerID); }

bool DeleteAllPremadeData() {
  if (!DeleteAllWhere(&IsPremadeID)) return false;
  LoadPremadeCharactersFromResources();
  return true;
}

void ResetPremadeCharacter(int id) {
  if (!IsPremadeID(id)) return;
  // Nothing is erased unless there is a shipped record to put back.
  if (const Shared<const AvatarSpineData> shipped = TryLoadPremadeCharacterFromResources(id)) {
    SaveSkinsUnderMakeup(id, {});
    SaveCharacter(*shipped);
  }
}

// Moves a character's saved whereabouts to the scene that the map gives as its home. One without a
// home, saved whereabouts or a scene id is left alone, and exchange returns the old id, so that an
// unchanged one is not saved again.
void FixCharacterLocationForMigrate(const AvatarSpineData& data) {
  const auto home = LevelSceneCharacterMap::TryGetCharacter(data.ID);
  std::optional<LevelCharacterData> whereabouts = LevelCharacterData::TryGetData(data.ID);
  if (!home || !whereabouts || whereabouts->gameSceneId.empty()) return;
  const std::string homeId = GameSceneManager::GetSceneIdFromSceneName(home->sceneName);
  if (!homeId.empty() && std::exchange(whereabouts->gameSceneId, homeId) != homeId) whereabouts->Save();
}

Shared<const AvatarSpineData> TryLoadPremadeCharacterFromResources(int id) {
  const Shared<const PremadeAvatarSpineDataList> list = TryLoadPremadeListFromResources();
  if (!list) return nullptr;
  const auto found = std::ranges::find(list->AvatarSpineDatas, id, &AvatarSpineData::ID);
  return found == list->AvatarSpineDatas.end() ? nullptr
                                               : Shared<const AvatarSpineData>(MakeShared<AvatarSpineData>(*found));
}

Shared<const PremadeAvatarSpineDataList> TryLoadPremadeListFromResources() {
  if (*premadeList) return *premadeList;
  auto list = Utils::TryLoadSerializableClassFromResources<PremadeAvatarSpineDataList>(kPremadeListPath);
  // A failed load leaves the kept list null, so the next call tries again.
  if (list) *premadeList = MakeShared<PremadeAvatarSpineDataList>(std::move(*list));
  return *premadeList;
}

bool IsMakerExcludedSkin(std::string_view skinName) { return !makerIncludedSkins.contains(skinName); }

// Nullopt stands for a failed list, an id that is not shipped and a character without such skins,
// so a set that is returned holds at least one name.
std::optional<OrderedSet<std::string>> TryGetMakerExcludedSkinsForCharacter(int id) {
  if (!TryLoadPremadeListFromResources()) {
    Log::ErrorOnce("TryGetMakerExcludedSkinsForCharacter: Something went wrong!");
    return {};
  }
  const Shared<const AvatarSpineData> shipped = TryLoadPremadeCharacterFromResources(id);
  if (!shipped) return {};
  OrderedSet<std::string> names;
  for (const SkinData& skin : shipped->SkinsData) {
    if (IsMakerExcludedSkin(skin.SkinName)) names.Add(skin.SkinName);
  }
  if (names.empty()) return {};
  return names;
}

void AddSkinToMakerExcludedRestoreListIfNeeded(std::string_view skinName) {
  if (!IsMakerExcludedSkin(skinName)) return;
  skinsToRestore.Add(std::string(skinName));
  SaveMakerExcludedRestoreListCurrentState();
}

// Callers get the live set, and what they change in it outlasts this run only once the list is
// saved.
OrderedSet<std::string>& GetMakerExcludedSkinNamesToRestore() { return *skinsToRestore; }

void SaveMakerExcludedRestoreListCurrentState() {
  StoredSettings::SetString(kRestoreListKey, ToJson(MakerExcludedRestoreListData{skinsToRestore.Values()}));
}

// The set in memory is emptied too, or the next save would write the old names back.
void DeleteMakerExcludedRestoreList() {
  *skinsToRestore = {};
  StoredSettings::Delete(kRestoreListKey);
}

}  // namespace game::AvatarSpineDataManager
