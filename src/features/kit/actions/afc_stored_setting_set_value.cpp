/*
 * Changes one stored setting on a template's behalf. The methods first ask GetKey for the key to
 * use in storage, and an empty one means that nothing is read or written. No value is kept here,
 * so counting starts from what storage holds at that moment.
 */
#include "features/kit/actions/afc_stored_setting_set_value.h"

#include <climits>

#include "engine/core/strings.h"
#include "engine/storage/stored_settings.h"
#include "features/kit/core/afc_template_guards.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCStoredSettingSetValue, Component, _storedSettingKey, SetString, SetInt, IncrementInt,
                   DecrementInt, DeleteKey);

std::string AFCStoredSettingSetValue::GetKey() {
  // The check trims but the key is handed on untrimmed, so "coins" and "coins " go in as two
  // different keys.
  if (!Trim(_storedSettingKey).empty()) return AFCTemplateGuards::GetStoredSettingKey(_storedSettingKey);
  Utils::SystemLogError("_storedSettingKey is null or white space!", this);
  return {};
}

void AFCStoredSettingSetValue::SetString(std::string value) {
  if (const std::string key = GetKey(); !key.empty()) StoredSettings::SetString(key, value);
}

void AFCStoredSettingSetValue::SetInt(int value) {
  if (const std::string key = GetKey(); !key.empty()) StoredSettings::SetInt(key, value);
}

// A count that a template keeps stops at the ends of the range rather than wrap around.
void AFCStoredSettingSetValue::IncrementInt() {
  const std::string key = GetKey();
  if (key.empty()) return;
  const int value = StoredSettings::GetInt(key);
  // Compared before adding, since overflow of a signed int is undefined: 4 becomes 5, INT_MAX
  // stays.
  StoredSettings::SetInt(key, value == INT_MAX ? value : value + 1);
}

void AFCStoredSettingSetValue::DecrementInt() {
  const std::string key = GetKey();
  if (key.empty()) return;
  const int value = StoredSettings::GetInt(key);
  // Zero is no floor here: a stored 0 becomes -1.
  StoredSettings::SetInt(key, value == INT_MIN ? value : value - 1);
}

void AFCStoredSettingSetValue::DeleteKey() {
  if (const std::string key = GetKey(); !key.empty()) StoredSettings::Delete(key);
}

}  // namespace mivo
