#pragma once

#include "features/kit/core/afc_int_condition_handler_base.h"

// Conditions on values that the app keeps: its stored settings and the keychain that the maker's apps share.
namespace mivo {

/// A condition that compares a kept text with one set in the template, exactly.
class AFCTextConditionHandlerBase : public AFCConditionHandlerBase {
  ENGINE_TYPE(AFCTextConditionHandlerBase);

 public:
  ENGINE_NESTED_ENUM(TestType, None = 0, Equal = 1, NotEqual = 2);

 protected:
  bool RunTest(std::string_view text);

  // Settings
  std::string _value;
  TestType _testType = TestType::None;
};

/// The keychain's text under `_keychainKey`; a missing entry reads as the empty text.
class AFCKeychainConditionHandler : public AFCTextConditionHandlerBase {
  ENGINE_TYPE(AFCKeychainConditionHandler);

 public:
  bool IsConditionMet() override;

 private:
  // Settings
  std::string _keychainKey;
};

/// The stored text that templates keep under `_storedSettingKey` (empty when there is none).
class AFCStoredSettingStringConditionHandler : public AFCTextConditionHandlerBase {
  ENGINE_TYPE(AFCStoredSettingStringConditionHandler);

 public:
  bool IsConditionMet() override;

 private:
  // Settings
  std::string _storedSettingKey;
};

/// The stored number that templates keep under `_storedSettingKey` (0 when there is none), against `_value`.
class AFCStoredSettingIntConditionHandler : public AFCIntConditionHandlerBase {
  ENGINE_TYPE(AFCStoredSettingIntConditionHandler);

 public:
  bool IsConditionMet() override;

 private:
  // Settings
  std::string _storedSettingKey;
  int _value = 0;
};

}  // namespace mivo
