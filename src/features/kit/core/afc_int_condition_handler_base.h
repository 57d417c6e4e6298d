#pragma once

#include "features/kit/core/afc_condition_handler_base.h"

namespace mivo {

/// A condition that compares a whole number of the app with one set in the template.
class AFCIntConditionHandlerBase : public AFCConditionHandlerBase {
  ENGINE_TYPE(AFCIntConditionHandlerBase);

 public:
  ENGINE_NESTED_ENUM(TestType, None = 0, Equal = 1, NotEqual = 2, GEqual = 3, LEqual = 4, Greater = 5, Less = 6,
                     DivisibleBy = 7);

  /// Whether `value` passes the test against `conditionValue`. Nothing divides 0, and 0 divides nothing.
  bool RunTest(int value, int conditionValue);

 protected:
  // Settings
  TestType _testType = TestType::None;
};

}  // namespace mivo
