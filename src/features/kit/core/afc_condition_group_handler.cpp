#include "features/kit/core/afc_condition_group_handler.h"

#include <algorithm>

#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCConditionGroupHandler, AFCConditionHandlerBase, _testType, _conditionHandlers);

namespace {

/// Marks a group as being walked, until the walk ends.
struct Walk {
  explicit Walk(bool& isWalking) : isWalking(isWalking) { isWalking = true; }
  ~Walk() { isWalking = false; }
  Walk(const Walk&) = delete;
  bool& isWalking;
};

}  // namespace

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
  const Walk walk(_isEvaluating);
  for (const Ref<AFCConditionHandlerBase>& condition : _conditionHandlers) {
    if (!condition) Utils::SystemLogError("conditionHandler is null!", this);
    isMet = condition && condition->IsConditionMet();
    if (isMet == stopAt) break;
  }
  return isMet;
}

bool AFCConditionGroupHandler::ReadsGameMode() {
  // A group that leads back to itself was reported as it was evaluated.
  if (_isEvaluating) return false;
  const Walk walk(_isEvaluating);
  return std::ranges::any_of(_conditionHandlers, [](const Ref<AFCConditionHandlerBase>& condition) {
    return condition && condition->ReadsGameMode();
  });
}

}  // namespace mivo
