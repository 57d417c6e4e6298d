/*
 * Compares a value kept on the device, in the keychain or in the stored settings, with the
 * template's. Each condition checks its key first, then reads the value and passes it to RunTest:
 * the text conditions share the one defined here, the whole-number condition uses that of its own
 * base.
 */
#include "features/kit/conditions/afc_stored_value_conditions.h"

#include "engine/core/strings.h"
#include "engine/storage/stored_settings.h"
#include "features/kit/core/afc_template_guards.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCTextConditionHandlerBase, AFCConditionHandlerBase, _value, _testType);
REGISTER_COMPONENT(AFCKeychainConditionHandler, AFCTextConditionHandlerBase, _keychainKey);
REGISTER_COMPONENT(AFCStoredSettingStringConditionHandler, AFCTextConditionHandlerBase, _storedSettingKey);
REGISTER_COMPONENT(AFCStoredSettingIntConditionHandler, AFCIntConditionHandlerBase, _storedSettingKey, _value);

namespace {

// Trims only for the check: a key with spaces around it passes, and the callers go on with it
// untrimmed.
bool IsKeyGiven(std::string_view key, std::string_view errorWhenBlank, Owner context) {
  if (!Trim(key).empty()) return true;
  Utils::SystemLogError(errorWhenBlank, context);
  return false;
}

}  // namespace

// The comparison is exact, including case and spaces. A test type other than the two is logged and
// not met, whatever the text.
bool AFCTextConditionHandlerBase::RunTest(std::string_view text) {
  switch (_testType) {
    case TestType::Equal: return text == _value;
    case TestType::NotEqual: return text != _value;
    default: Utils::LogNoCaseFound("testType", _testType, this); return false;
  }
}

bool AFCKeychainConditionHandler::IsConditionMet() {
  // The && keeps the keychain from being read with a blank key, and makes a blank key fail even a
  // NotEqual test.
  return IsKeyGiven(_keychainKey, "_keychainKey is null or white space!", this) &&
         RunTest(KeychainManager::GetString(_keychainKey));
}

bool AFCStoredSettingStringConditionHandler::IsConditionMet() {
  // The template's key is not used directly: AFCTemplateGuards turns it into the key that is read.
  return IsKeyGiven(_storedSettingKey, "_storedSettingKey is null or white space!", this) &&
         RunTest(StoredSettings::GetString(AFCTemplateGuards::GetStoredSettingKey(_storedSettingKey)));
}

bool AFCStoredSettingIntConditionHandler::IsConditionMet() {
  return IsKeyGiven(_storedSettingKey, "_storedSettingKey is null or white space!", this) &&
         RunTest(StoredSettings::GetInt(AFCTemplateGuards::GetStoredSettingKey(_storedSettingKey)), _value);
}

}  // namespace mivo
