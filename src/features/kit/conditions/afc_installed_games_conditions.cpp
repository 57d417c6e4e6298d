/*
 * Tests the installed games that the library reports, either by their number or by a list of ids.
 * Both conditions are not met while there is no library.
 */
#include "features/kit/conditions/afc_installed_games_conditions.h"

#include <climits>

#include "features/kit/core/afc_library.h"
#include "features/library/data/library_data_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCInstalledGamesAmountConditionHandler, AFCIntConditionHandlerBase, _gamesAmount);
REGISTER_COMPONENT(AFCInstalledGamesConditionHandler, AFCConditionHandlerBase, _gameIds, _testType);

bool AFCInstalledGamesAmountConditionHandler::IsConditionMet() {
  LibraryDataManager* library = AFCLibrary::Find(this);
  if (!library) return false;
  const Shared<const std::vector<int>> installed = library->GetInstalledGames();
  // A null list counts as no games and is still tested, so a condition that 0 satisfies is met.
  const size_t count = installed ? installed->size() : 0;
  return RunTest(static_cast<int>(std::min<size_t>(count, INT_MAX)), _gamesAmount);
}

bool AFCInstalledGamesConditionHandler::IsConditionMet() {
  if (_testType != TestType::And && _testType != TestType::Or) {
    Utils::LogNoCaseFound("testType", _testType, this);
    return false;
  }
  LibraryDataManager* library = AFCLibrary::Find(this);
  // The empty list has to be refused here, since And would otherwise leave the loop with its
  // starting value, true.
  if (!library || _gameIds.empty()) return false;
  // And stops at the first game that is missing, Or at the first that is there; the last answer counts.
  const bool stopAt = _testType == TestType::Or;
  bool isMet = !stopAt;
  // For And with games 3, 5 and 7 where 5 is missing, 3 gives true, 5 gives false and ends the
  // loop, and 7 is not asked about.
  for (const int gameId : _gameIds) {
    isMet = library->IsGameInstalled(gameId);
    if (isMet == stopAt) break;
  }
  return isMet;
}

}  // namespace mivo
