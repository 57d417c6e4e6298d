/*
 * Tests values of a stored cloud reply, which each condition looks up afresh through
 * AFCCRResponseValues whenever it is asked. Without a stored reply none of them is met, and
 * GetData logs the miss.
 */
#include "features/kit/cloud_requests/afccr_conditions.h"

#include "features/kit/cloud_requests/afccr_response_values.h"

namespace mivo {

REGISTER_COMPONENT(AFCCRIntConditionHandler, AFCIntConditionHandlerBase, _cloudResponseKey, _path, _conditionValue);
REGISTER_COMPONENT(AFCCRStringConditionHandler, AFCConditionHandlerBase, _cloudResponseKey, _path, _conditionValue);
REGISTER_COMPONENT(AFCCRKeyExistConditionHandler, AFCConditionHandlerBase, _cloudResponseKey, _path);

bool AFCCRIntConditionHandler::IsConditionMet() {
  const std::shared_ptr<const Json> data = AFCCRResponseValues::GetData(_cloudResponseKey);
  // A number that is missing from an existing reply is tested as 0, so a condition that 0
  // satisfies is met.
  return data && RunTest(AFCCRResponseValues::GetInt(*data, _path).value_or(0), _conditionValue);
}

bool AFCCRStringConditionHandler::IsConditionMet() {
  const std::shared_ptr<const Json> data = AFCCRResponseValues::GetData(_cloudResponseKey);
  if (!data) return false;
  const std::optional<std::string> text = AFCCRResponseValues::GetText(*data, _path);
  // A missing value is not the same as empty text: it fails even when `_conditionValue` is empty.
  return text && *text == _conditionValue;
}

bool AFCCRKeyExistConditionHandler::IsConditionMet() {
  const std::shared_ptr<const Json> data = AFCCRResponseValues::GetData(_cloudResponseKey);
  // Absence is an ordinary answer here, so it is not logged. A key that holds null counts as
  // absent.
  return data && AFCCRResponseValues::Find(*data, _path, /*logErrorIfFailure=*/false);
}

}  // namespace mivo
