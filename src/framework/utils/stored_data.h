#pragma once

#include "engine/storage/stored_settings.h"
#include "framework/mivo.h"

/// Numbers and records in the stored settings, in texts and in resources. A failure is logged and gives none.
namespace mivo::Utils {

/// Outside production, the environment's name and "_" come first.
std::string GetKeyForEnvironment(std::string_view key);

void IncrementStoredSettingInt(std::string_view key);
/// 64-bit numbers are stored as decimal texts.
void SetLongStoredSetting(std::string_view key, int64_t value);
int64_t GetLongStoredSetting(std::string_view key, int64_t defaultValue = 0);

namespace detail {
/// Logs an empty argument under the loader's name, and is false then.
bool IsGiven(std::string_view value, std::string_view argument, std::string_view loader, std::string_view type);
void LogUnreadableRecord(std::string_view type, std::string_view dataString, const std::exception& error);
void LogMissingAsset(const std::type_info& type, std::string_view path);
}  // namespace detail

template <Loadable T>
Shared<T> LoadFromResources(std::string_view path) {
  Shared<T> asset = Resources::TryLoad<T>(path);
  if (!asset) detail::LogMissingAsset(typeid(T), path);
  return asset;
}

template <Record T>
std::optional<T> TryLoadSerializableClassFromString(std::string_view dataString) {
  if (!detail::IsGiven(dataString, "dataString", "TryLoadSerializableClassFromString", T::kRecordName)) return {};
  try {
    return FromJson<std::optional<T>>(dataString);
  } catch (const DataError& error) {
    detail::LogUnreadableRecord(T::kRecordName, dataString, error);
    return {};
  }
}

/// A key that holds nothing gives none without a log.
template <Record T>
std::optional<T> TryLoadSerializableClassFromStoredSettings(std::string_view key) {
  if (!detail::IsGiven(key, "key", "TryLoadSerializableClassFromStoredSettings", T::kRecordName)) return {};
  const std::string text = StoredSettings::GetString(key);
  return text.empty() ? std::nullopt : TryLoadSerializableClassFromString<T>(text);
}

template <Record T>
std::optional<T> TryLoadSerializableClassFromResources(std::string_view path) {
  if (!detail::IsGiven(path, "path", "TryLoadSerializableClassFromResources", T::kRecordName)) return {};
  const Shared<TextAsset> asset = LoadFromResources<TextAsset>(path);
  return asset ? TryLoadSerializableClassFromString<T>(asset->text) : std::nullopt;
}

}  // namespace mivo::Utils
