#pragma once

#include "game/game.h"

namespace game {

namespace WenzoGameLevelUpgradeMap {
/// The build that last changed a level so much that older saves of it are dropped.
inline const OrderedMap<std::string, int> Map{{"Level_TrainStation", 35}};
}  // namespace WenzoGameLevelUpgradeMap

namespace LevelUpgradeTracker {
/// Whether the save that was just loaded is such an older one. Never twice running for one level.
bool ShouldResetCurrentLevelPD();
}  // namespace LevelUpgradeTracker

}  // namespace game
