#pragma once

#include <vector>

#include "features/kit/core/afc_condition_handler_base.h"

namespace mivo {

/// Combines other conditions of the template. It evaluates them only, and leaves their own events alone.
class AFCConditionGroupHandler : public AFCConditionHandlerBase {
  ENGINE_TYPE(AFCConditionGroupHandler);

 public:
  ENGINE_NESTED_ENUM(TestType, None = 0, And = 1, Or = 2);

  /// Members are evaluated in order until the answer is known. A group with none is not met.
  bool IsConditionMet() override;
  /// When any member does.
  bool ReadsGameMode() override;

 private:
  // Settings
  TestType _testType = TestType::None;
  std::vector<Ref<AFCConditionHandlerBase>> _conditionHandlers;

  /// A template from the server may list a group inside itself.
  bool _isEvaluating = false;
};

}  // namespace mivo
