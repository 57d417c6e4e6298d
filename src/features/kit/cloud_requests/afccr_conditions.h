#pragma once

#include "features/kit/core/afc_int_condition_handler_base.h"

namespace mivo {

/// Compares the whole number that a stored cloud reply holds at a path with the template's.
class AFCCRIntConditionHandler : public AFCIntConditionHandlerBase {
  ENGINE_TYPE(AFCCRIntConditionHandler);

 public:
  bool IsConditionMet() override;

 private:
  // Settings
  std::string _cloudResponseKey;
  std::vector<std::string> _path;
  int _conditionValue = 0;
};

/// Whether the text that a stored cloud reply holds at a path is exactly the template's.
class AFCCRStringConditionHandler : public AFCConditionHandlerBase {
  ENGINE_TYPE(AFCCRStringConditionHandler);

 public:
  bool IsConditionMet() override;

 private:
  // Settings
  std::string _cloudResponseKey;
  std::vector<std::string> _path;
  std::string _conditionValue;
};

/// Whether a stored cloud reply holds a value at a path.
class AFCCRKeyExistConditionHandler : public AFCConditionHandlerBase {
  ENGINE_TYPE(AFCCRKeyExistConditionHandler);

 public:
  bool IsConditionMet() override;

 private:
  // Settings
  std::string _cloudResponseKey;
  std::vector<std::string> _path;
};

}  // namespace mivo
