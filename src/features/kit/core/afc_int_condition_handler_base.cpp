/*
 * Compares a number that a subclass supplies with a configured one, by the test that the template
 * chose. A test that is unset or unknown is logged and counts as failed.
 */
#include "features/kit/core/afc_int_condition_handler_base.h"

#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCIntConditionHandlerBase, AFCConditionHandlerBase, _testType);

namespace {

bool IsDivisibleBy(int value, int divisor) {
  // Zero is ruled out before the remainder is taken, since `% 0` is undefined. 12 by 4 leaves 0
  // and passes; 12 by 5 leaves 2 and fails.
  if (value == 0 || divisor == 0) return false;
  // Every number is a multiple of -1, and INT_MIN % -1 would trap.
  if (divisor == -1) return true;
  return value % divisor == 0;
}

}  // namespace

bool AFCIntConditionHandlerBase::RunTest(int value, int conditionValue) {
  switch (_testType) {
    case TestType::Equal: return value == conditionValue;
    case TestType::NotEqual: return value != conditionValue;
    case TestType::GEqual: return value >= conditionValue;
    case TestType::LEqual: return value <= conditionValue;
    case TestType::Greater: return value > conditionValue;
    case TestType::Less: return value < conditionValue;
    case TestType::DivisibleBy: return IsDivisibleBy(value, conditionValue);
    default: Utils::LogNoCaseFound("testType", _testType, this); return false;
  }
}

}  // namespace mivo
