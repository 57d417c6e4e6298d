#pragma once

#include <vector>

#include "features/kit/core/afc_int_condition_handler_base.h"

// Conditions on which of the maker's games are installed on the device, as the library finds them.
namespace mivo {

/// How many of them are installed, against `_gamesAmount`.
class AFCInstalledGamesAmountConditionHandler : public AFCIntConditionHandlerBase {
  ENGINE_TYPE(AFCInstalledGamesAmountConditionHandler);

 public:
  bool IsConditionMet() override;

 private:
  // Settings
  int _gamesAmount = 0;
};

/// `And`: every listed game is installed; `Or`: at least one is. An empty list is not met.
class AFCInstalledGamesConditionHandler : public AFCConditionHandlerBase {
  ENGINE_TYPE(AFCInstalledGamesConditionHandler);

 public:
  ENGINE_NESTED_ENUM(TestType, None = 0, And = 1, Or = 2);

  bool IsConditionMet() override;

 private:
  // Settings
  std::vector<int> _gameIds;
  TestType _testType = TestType::None;
};

}  // namespace mivo
