/*
 * Shows or hides badge views according to the interaction history, in callbacks handed to
 * WhenFrameworkStands.
 */
#include "game/world/badges/new_badges.h"

#include "framework/app/direct_start.h"
#include "game/world/badges/interaction_history_manager.h"
#include "game/world/map/world_building.h"

namespace game {

REGISTER_COMPONENT(WorldBuildingNewBadge, Component, _view);
REGISTER_COMPONENT(HomeNewBadge, Component, _view);

void WorldBuildingNewBadge::OnStart() {
  // The badge must sit under a WorldBuilding. Its type is captured by value, so the callback does
  // not need to look up the building again.
  const WorldBuildingType building = GetComponentInParent<WorldBuilding>()->GetBuildingType();
  const auto sync = [this, building] { _view->SetActive(InteractionHistoryManager::IsNewBuilding(building)); };
  WhenFrameworkStands(*this, {this, sync});
}

void HomeNewBadge::OnStart() {
  WhenFrameworkStands(*this,
                      {this, [this] { _view->SetActive(InteractionHistoryManager::ShouldShowNewIconInHome()); }});
}

}  // namespace game
