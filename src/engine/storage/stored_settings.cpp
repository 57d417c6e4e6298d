/*
 * Routes typed reads and writes to the settings database of the current profile, and saves from
 * two phase steps. Both steps first look for a profile and do nothing without one.
 */
#include "engine/storage/stored_settings.h"

#include "engine/core/services.h"
#include "engine/scene/app.h"
#include "engine/storage/profile.h"
#include "engine/storage/settings_database.h"

namespace engine::StoredSettings {
namespace {

SettingsDatabase& Database() { return Profile::Current().GetSettings(); }

template <class T>
const T* Find(std::string_view key) {
  // get_if gives null for a null pointer as well as for another type, so the getters need one test
  // for a missing key and a mismatched one.
  return std::get_if<T>(Database().Find(key));
}

const PhaseStep kSaveAtFrameEnd(Phase::Commit, [] {
  if (auto* profile = Services::Find<Profile>()) profile->GetSettings().CommitNewChanges();
});

const PhaseStep kSaveAtPause(Phase::Paused, [] {
  // Unlike the step at the frame's end, this also retries changes that an earlier commit failed to
  // write.
  if (Services::Find<Profile>()) Save();
});

}  // namespace

bool Has(std::string_view key) { return Database().Find(key) != nullptr; }

int GetInt(std::string_view key, int fallback) {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

// Nothing is converted: after SetInt with 3, this gives the fallback although Has is true.
float GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Database().Set(key, value); }

void SetFloat(std::string_view key, float value) { Database().Set(key, value); }

void SetString(std::string_view key, std::string_view value) { Database().Set(key, std::string(value)); }

void Delete(std::string_view key) { Database().Delete(key); }

void DeleteAll() { Database().DeleteAll(); }

bool Save() { return Database().Commit(); }

}  // namespace engine::StoredSettings
