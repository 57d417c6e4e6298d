/*
 * Sets up scenery in the water, either bobbing on the surface or standing still on the bottom.
 * Both kinds gather their materials, take the water area, set the surface height and then create
 * the ripple, in that order, as the later steps read what the earlier ones set. The bobbing kind
 * places its ripple again each frame, the standing kind once.
 */
#include "game/level/water/level_water_area_scenery_handlers.h"

#include "engine/render/renderer.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"
#include "game/level/water/level_item_water_line.h"
#include "game/level/water/level_water_area.h"
#include "game/level/water/level_water_area_item_handler.h"

namespace game {

namespace {

constexpr float kMaxBobDelay = 0.3f;

void WetItemsBelow(const Component& scenery, LevelWaterArea& water) {
  for (const auto& item : scenery.GetComponentsInChildren<LevelItem>(Include::Inactive)) {
    water.SetItemForWaterArea(*item, true).SyncWaterPosition();
  }
}

}  // namespace

REGISTER_COMPONENT(LevelWaterAreaStationaryItemHandler, LevelWaterAreaItemHandlerBase, _initChildrenLevelItems);
REGISTER_COMPONENT(LevelWaterAreaDeepStationaryItemHandler, LevelWaterAreaItemHandlerBase, _waterLineXOffset);

// Init waits for the level manager's action, so until then the water area is null and OnLateFrame
// does nothing.
void LevelWaterAreaStationaryItemHandler::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &LevelWaterAreaStationaryItemHandler::Init);
}

void LevelWaterAreaStationaryItemHandler::Init() {
  LevelWaterArea& water = *GetComponentInParent<LevelWaterArea>(Include::Inactive);
  InitRenderer(*GetComponent<Renderer>());
  SetWaterArea(water);
  const Bounds bounds = GetRenderer().GetBounds();
  // Bounds from 0 to 2 have an extent of 1, so the surface crosses at 0 + 1 / 2 = 0.5, unless the
  // water's own bounds end before that.
  SetWaterTargetYPosition(ClampToWater(GetFloatingHeight(bounds)));
  CreateWaterLine(bounds.GetSize().x);
  if (_initChildrenLevelItems) WetItemsBelow(*this, water);
  // The random delay keeps neighbouring pieces from bobbing in step.
  PlayFloatingTween(Random::Range(0.0f, kMaxBobDelay));
}

void LevelWaterAreaStationaryItemHandler::OnLateFrame() {
  if (GetWaterArea()) ShowWaterLine(IsCrossedAt(GetRenderer().GetBounds(), GetWaterYPosition()));
}

void LevelWaterAreaDeepStationaryItemHandler::Init(LevelWaterArea& waterArea) {
  InitRenderer(*GetComponent<Renderer>());
  SetWaterArea(waterArea);
  SetWaterTargetYPosition(waterArea.GetWorldBounds().GetMax().y);

  const Bounds bounds = GetRenderer().GetBounds();
  if (IsCrossedAt(bounds, std::max(waterArea.GetDeepWaterYPosition(), 0.0f))) CreateWaterLine(bounds.GetSize().x);
  ShowWaterLine(true);
  // Without a prefab, or with too little above the surface, there is no ripple to move.
  if (_waterLine) _waterLine->GetObject().Translate({_waterLineXOffset, 0});
  WetItemsBelow(*this, waterArea);
}

}  // namespace game
