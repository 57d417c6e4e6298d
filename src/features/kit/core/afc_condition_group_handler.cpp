#include "features/kit/core/afc_condition_group_handler.h"

#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCConditionGroupHandler, AFCConditionHandlerBase, _testType, _conditionHandlers);

bool AFCConditionGroupHandler::IsConditionMet() {
  if (_conditionHandlers.empty()) return false;
  if (_isEvaluating) {
    Utils::SystemLogError("conditionHandlers lead back to this group!", this);
    return false;
  }
  if (_testType != TestType::And && _testType != TestType::Or) {
    Utils::LogNoCaseFound("testType", _testType, this);
    return false;
  }
  // And stops at the first false, Or at the first true; either way the last answer is the group's.
  const bool stopAt = _testType == TestType::Or;
  bool isMet = !stopAt;
  _isEvaluating = true;
  const struct Done {
    bool& isEvaluating;
    ~Done() { isEvaluating = false; }
  } done{_isEvaluating};
  for (const Ref<AFCConditionHandlerBase>& condition : _conditionHandlers) {
    if (!condition) Utils::SystemLogError("conditionHandler is null!", this);
    isMet = condition && condition->IsConditionMet();
    if (isMet == stopAt) break;
  }
  return isMet;
}

}  // namespace mivo
