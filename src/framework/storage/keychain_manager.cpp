/*
 * Keeps small texts and numbers in the store of the platform: a JSON file in the editor, the
 * native bridge on iOS, AndroidKeycainManager elsewhere. GetString, SetString and DeleteKey run
 * through WithStoredKey, which turns the key into that of the environment and catches failures;
 * numbers are stored as text and go through the same functions. A cache in front of the store
 * answers repeated reads, so a change made past these functions shows only after ClearCache.
 */
#include "framework/storage/keychain_manager.h"

#include "engine/storage/profile.h"
#include "framework/app/ios_bridges.h"
#include "framework/storage/android_keycain_manager.h"
#include "framework/utils/json_access.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

using Entries = OrderedMap<std::string, std::string>;

constexpr std::string_view kEditorFile = "SharedKeychain.json";

/// By stored key. It holds absent entries too, as empty texts.
PerRun<std::unordered_map<std::string, std::string>> cache;

// A sibling of the profile's files folder, so emptying that folder leaves these entries alone.
Folder GetEditorFolder() { return Profile::Current().GetFiles().GetParent().Subfolder("SharedKeychain"); }

// Replaces the whole file, so callers pass every entry that is to remain.
void EditorSaveData(const Entries& entries) {
  GetEditorFolder().Create(FileAccess::OwnerOnly).Write(kEditorFile, ToJson(entries), FileAccess::OwnerOnly);
}

// A damaged file throws here, so EditorSetString and EditorDeleteKey stop before they save over
// it. EditorDeleteAllData does not read, and so can replace it.
Entries EditorLoadData() {
  const Folder folder = GetEditorFolder();
  // The first use writes an empty file, so that the read below finds one.
  if (!folder.HasFile(kEditorFile)) EditorSaveData({});
  Entries entries;
  try {
    const DataDocument document = DataDocument::FromText(folder.Read(kEditorFile));
    document.GetRoot().ForEachMember([&](const std::string& key, const DataReader& value) {
      entries[key] = Utils::CastValueFromJson<std::string>(value);
    });
  } catch (const DataError&) {
    // Without the parser's reason, which would quote a secret.
    throw MivoException(fmt::format("{} is damaged", folder.PathOf(kEditorFile)));
  }
  return entries;
}

bool EditorSetString(const std::string& key, std::string_view value) {
  Entries entries = EditorLoadData();
  entries[key] = value;
  EditorSaveData(entries);
  return true;
}

bool EditorDeleteKey(const std::string& key) {
  Entries entries = EditorLoadData();
  if (!entries.Remove(key)) return false;
  EditorSaveData(entries);
  return true;
}

std::string ReadEntry(const std::string& key) {
  // The editor is asked first, here and in the two functions below, so that it uses its file
  // whatever IsIOS answers.
  if (Utils::IsEditor()) return EditorLoadData().GetOr(key);
  if (Utils::IsIOS()) return IOSMivoAPI::GetKeychainString(key);
  return AndroidKeycainManager::Instance->GetString(key);
}

bool WriteEntry(const std::string& key, std::string_view value) {
  if (Utils::IsEditor()) return EditorSetString(key, value);
  if (Utils::IsIOS()) return IOSMivoAPI::SetKeychainString(key, value);
  return AndroidKeycainManager::Instance->SetString(key, value);
}

bool DeleteEntry(const std::string& key) {
  if (Utils::IsEditor()) return EditorDeleteKey(key);
  if (Utils::IsIOS()) return IOSMivoAPI::RemoveKeychain(key);
  return AndroidKeycainManager::Instance->DeleteKey(key);
}

/// Runs the work on the stored key. What it throws is logged, and gives the empty result.
template <class Work>
auto WithStoredKey(std::string_view operation, std::string_view key, Work work) -> decltype(work(std::string())) {
  try {
    return work(Utils::GetKeyForEnvironment(key));
  } catch (const std::exception& error) {
    Utils::SystemLogError(fmt::format("Keychain {}: exception[{}]", operation, error.what()));
    return {};
  }
}

// An absent entry gives 0 without a log, and a text that the parser refuses gives 0 with one. The
// caller cannot tell either from a stored 0.
template <class Number>
Number GetNumber(std::string_view key, std::optional<Number> (*parse)(std::string_view), std::string_view kind) {
  const std::string text = KeychainManager::GetString(key);
  if (text.empty()) return 0;
  const std::optional<Number> number = parse(text);
  if (!number) Utils::SystemLogError(fmt::format("value in key[{}] is not {}!", key, kind));
  return number.value_or(0);
}

}  // namespace

std::string KeychainManager::GetString(std::string_view key) {
  return WithStoredKey("GetString", key, [](const std::string& storedKey) {
    // If ReadEntry throws, nothing is cached, and the next call reads the store again.
    if (!cache.contains(storedKey)) cache.emplace(storedKey, ReadEntry(storedKey));
    return cache.at(storedKey);
  });
}

int KeychainManager::GetInt(std::string_view key) { return GetNumber(key, &ParseInt, "an int"); }

float KeychainManager::GetFloat(std::string_view key) { return GetNumber(key, &Utils::ParseStoredFloat, "a float"); }

bool KeychainManager::SetString(std::string_view key, std::string_view value) {
  return WithStoredKey("SetString", key, [&](const std::string& storedKey) {
    // The store comes first: when it refuses, the cache keeps its earlier answer.
    if (!WriteEntry(storedKey, value)) return false;
    cache[storedKey] = value;
    return true;
  });
}

bool KeychainManager::SetInt(std::string_view key, int value) { return SetString(key, std::to_string(value)); }

// The shortest text that reads back as the same float: 0.1f is stored as 0.1.
bool KeychainManager::SetFloat(std::string_view key, float value) { return SetString(key, fmt::format("{}", value)); }

bool KeychainManager::DeleteKey(std::string_view key) {
  return WithStoredKey("DeleteKey", key, [](const std::string& storedKey) {
    if (!DeleteEntry(storedKey)) return false;
    // Erased, not set to an empty text, so the next GetString asks the store.
    cache.erase(storedKey);
    return true;
  });
}

void KeychainManager::ClearCache() { cache.clear(); }

void KeychainManager::EditorDeleteAllData() {
  Utils::CallLoggingFailure("EditorDeleteAllData: Failed!", [] { EditorSaveData({}); });
  ClearCache();
}

}  // namespace mivo
