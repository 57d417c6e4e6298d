#pragma once

#include "framework/utils/stored_data.h"
#include "game/game.h"

namespace game {

class PDPrefab;

/// The JSON texts of records, by key. A value is absent only where a damaged file held something other than text.
using PersistentData = OrderedMap<std::string, std::optional<std::string>>;

/// Saves and restores records, and spawns templates that are saved with their scene.
/// A record's key is its type's name, unless `overrideKey` is more than white space.
namespace PDUtils {

namespace detail {

std::string KeyOf(std::string_view type, std::string_view overrideKey);
/// Null, and logged, when there is no text to parse.
const std::string* FindText(const PersistentData& allData, std::string_view type, const std::string& key);
void LogUnreadable(std::string_view type, std::string_view key);

}  // namespace detail

/// Replaces any record under the same key.
template <Record T>
void AddData(PersistentData& allData, const T& data, std::string_view overrideKey = {}) {
  allData[detail::KeyOf(T::kRecordName, overrideKey)] = ToJson(data);
}

/// The same in one expression: `return PDUtils::AddData(LevelItem::GetPersistentData(), LevelBoxItemPD{_isOpen});`
template <Record T>
[[nodiscard]] PersistentData AddData(PersistentData&& allData, const T& data, std::string_view overrideKey = {}) {
  AddData(allData, data, overrideKey);
  return std::move(allData);
}

/// None, and logged, when the record is missing or unreadable.
template <Record T>
std::optional<T> TryGetData(const PersistentData& allData, std::string_view overrideKey = {}) {
  const std::string key = detail::KeyOf(T::kRecordName, overrideKey);
  const std::string* text = detail::FindText(allData, T::kRecordName, key);
  if (!text) return std::nullopt;
  std::optional<T> data = Utils::TryLoadSerializableClassFromString<T>(*text);
  if (!data) detail::LogUnreadable(T::kRecordName, key);
  return data;
}

/// The same for a record whose absence is no error.
template <Record T>
std::optional<T> TryGetDataIfExists(const PersistentData& allData, std::string_view overrideKey = {}) {
  if (!allData.Contains(detail::KeyOf(T::kRecordName, overrideKey))) return std::nullopt;
  return TryGetData<T>(allData, overrideKey);
}

/// The records in a JSON object. Throws `DataError` for any other value.
PersistentData ReadData(const DataReader& records);

// These log and give null when there is no such template.
Ref<PDPrefab> GetPrefab(const std::string& prefabGuid);
/// An upright copy at this place in the world, marked as a runtime spawn.
Ref<PDPrefab> Spawn(Ref<PDPrefab> prefab, Vector2 position = {}, Ref<SceneObject> parent = {});
Ref<PDPrefab> Spawn(const std::string& prefabGuid, Vector2 position = {}, Ref<SceneObject> parent = {});

}  // namespace PDUtils

}  // namespace game
