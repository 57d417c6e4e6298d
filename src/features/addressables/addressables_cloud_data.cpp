/*
 * Turns the server's JSON into two lookup maps and answers queries on them. The constructor runs
 * the fill methods, which check the shape of the data through `FindObject` and each entry through
 * `UsableText`, so unusable entries are logged and left out instead of failing the whole load.
 * Both lookups go through `FindEntry` and turn its null result into an empty string.
 */
#include "features/addressables/addressables_cloud_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

#include "framework/utils/logging.h"

namespace mivo {

namespace {

constexpr std::string_view TEXTS_KEY = "localization_texts";
constexpr std::string_view AUDIOS_KEY = "localization_audios";

/// A number or a flag counts by what it reads as.
std::string TextFormOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// A document that is not an object, a missing key and a member of another type all end in the same
// log and a null result. The pointer refers into `data`, so it must not outlive it.
const Json* FindObject(const Json& data, std::string_view key) {
  const auto found = data.is_object() ? data.find(key) : data.end();
  if (found == data.end() || !found->is_object()) {
    Utils::SystemLogError(fmt::format("dict is null! key[{}]", key));
    return nullptr;
  }
  return &*found;
}

/// The text of an entry that can be used.
std::optional<std::string> UsableText(const std::string& key, const Json& value) {
  // Trimming serves the test alone: a usable key or text is kept with its outer spaces.
  if (Trim(key).empty()) {
    Utils::SystemLogError("Key is null or white space!");
    return std::nullopt;
  }
  // Null becomes an empty text and is rejected below; `dump()` would have turned it into the word
  // "null". The number 5 passes as "5".
  std::string text = value.is_null() ? "" : TextFormOf(value);
  if (Trim(text).empty()) {
    Utils::SystemLogError(fmt::format("Value is null or white space! key[{}]", key));
    return std::nullopt;
  }
  return text;
}

/// The value under the key; none, with a log, for an empty or unknown key.
template <class Map>
const typename Map::mapped_type* FindEntry(const Map& map, std::string_view key) {
  if (key.empty()) {
    Utils::SystemLogError("key is null or empty!");
    return nullptr;
  }
  const auto found = map.find(key);
  if (found == map.end()) {
    Utils::SystemLogError(fmt::format("No value found for key[{}]", key));
    return nullptr;
  }
  // Points into the map, so it holds until the entry is erased or the map goes.
  return &found->second;
}

}  // namespace

AddressablesCloudData::AddressablesCloudData(const Json& data, bool textsOnly) {
  FillTexts(data);
  if (!textsOnly) FillAudioUrls(data);
}

void AddressablesCloudData::FillTexts(const Json& data) {
  _localizationTexts.clear();
  const Json* groups = FindObject(data, TEXTS_KEY);
  if (!groups) return;
  for (const auto& [languageCode, texts] : groups->items()) {
    if (!texts.is_object()) {
      Utils::SystemLogError(
          fmt::format("topPair.Value is not a dictionary! key[{}] subKey[{}]", TEXTS_KEY, languageCode));
      // One malformed group costs its own texts; the other languages are still read.
      continue;
    }
    // A key in several groups keeps the text of the group read last.
    for (const auto& [key, value] : texts.items()) {
      if (std::optional<std::string> text = UsableText(key, value))
        _localizationTexts.insert_or_assign(key, std::pair(std::move(*text), languageCode));
    }
  }
}

void AddressablesCloudData::FillAudioUrls(const Json& data) {
  _localizationAudioUrls.clear();
  const Json* audios = FindObject(data, AUDIOS_KEY);
  if (!audios) return;
  for (const auto& [key, value] : audios->items()) {
    if (std::optional<std::string> url = UsableText(key, value)) _localizationAudioUrls.insert_or_assign(key, *url);
  }
}

std::string AddressablesCloudData::GetStringValueFromDictionary(const LocalizedTexts& map, std::string_view key,
                                                                std::string& languageCode) {
  // Cleared first, so that a failed lookup does not leave the caller with the code of an earlier
  // one.
  languageCode.clear();
  const auto* found = FindEntry(map, key);
  if (!found) return {};
  languageCode = found->second;
  return found->first;
}

std::string AddressablesCloudData::GetStringValueFromDictionary(const AudioUrls& map, std::string_view key) {
  const std::string* found = FindEntry(map, key);
  return found ? *found : std::string();
}

}  // namespace mivo
