/*
 * Carries records between game objects and saved JSON, and makes copies of templates. Reading runs
 * from ReadData, which fills the map, through KeyOf and FindText to the functions in the header
 * that parse the text. Failed lookups are logged and given back as null, so a caller has to check
 * the result but need not log it again.
 */
#include "game/core/persistence/pd_utils.h"

#include "engine/core/strings.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/prefab_guid_paths.h"

namespace game {

namespace {

void LogRecordError(std::string_view problem, std::string_view type, std::string_view key) {
  Log::Error("{} type[game::{}] key[{}]", problem, type, key);
}

}  // namespace

std::string PDUtils::detail::KeyOf(std::string_view type, std::string_view overrideKey) {
  // Trimming serves only the test: "  " gives the type's name, while " a " is kept with its
  // spaces.
  return std::string(Trim(overrideKey).empty() ? type : overrideKey);
}

const std::string* PDUtils::detail::FindText(const PersistentData& allData, std::string_view type,
                                             const std::string& key) {
  const std::optional<std::string>* text = allData.Find(key);
  if (!text) {
    LogRecordError("No base data found!", type, key);
  } else if (!text->has_value()) {
    LogRecordError("dataString is not a string!", type, key);
  } else if (text->value().empty()) {
    LogRecordError("dataString is null or empty!", type, key);
  } else {
    // Points into allData, so it is good only while that entry stays unchanged.
    return &text->value();
  }
  return nullptr;
}

void PDUtils::detail::LogUnreadable(std::string_view type, std::string_view key) {
  LogRecordError("Failed to get data!", type, key);
}

PersistentData PDUtils::ReadData(const DataReader& records) {
  PersistentData allData;
  records.ForEachMember([&](const std::string& key, const DataReader& value) {
    // A value that is not text keeps its key, so that FindText can tell it from a missing record.
    allData[key] = value.IsText() ? std::optional(value.AsText()) : std::nullopt;
  });
  return allData;
}

Ref<PDPrefab> PDUtils::GetPrefab(const std::string& prefabGuid) {
  const std::string path = PrefabGuidPaths::GetPrefabPath(prefabGuid);
  const Ref<PDPrefab> prefab = path.empty() ? nullptr : Templates::Load<PDPrefab>(path);
  if (!prefab) Log::Error("prefab is null! [{}]", prefabGuid);
  return prefab;
}

Ref<PDPrefab> PDUtils::Spawn(Ref<PDPrefab> prefab, Vector2 position, Ref<SceneObject> parent) {
  if (!prefab) {
    Log::Error("prefab is null!");
    return nullptr;
  }
  PDPrefab& copy = Instantiate(*prefab, {.parent = parent, .position = position, .rotation = 0.0f, .active = {}});
  copy.OnRuntimeSpawn();
  return copy;
}

Ref<PDPrefab> PDUtils::Spawn(const std::string& prefabGuid, Vector2 position, Ref<SceneObject> parent) {
  const Ref<PDPrefab> prefab = GetPrefab(prefabGuid);
  return prefab ? Spawn(prefab, position, parent) : nullptr;
}

}  // namespace game
