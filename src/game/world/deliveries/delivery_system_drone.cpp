/*
 * Flies a box down, releases it, climbs back and then reports to the caller. BringPackage hangs
 * the box on the drop area and starts the descent, whose start sets the timer for DropAndLeave;
 * the end of the climb runs the callback. Independently of that sequence, two global events make
 * the drone let go of its box early.
 */
#include "game/world/deliveries/delivery_system_drone.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/level_entity.h"
#include "game/level/items/level_item.h"
#include "game/world/deliveries/delivery_system_manager.h"

namespace game {

REGISTER_COMPONENT(DeliverySystemDrone, Component, _skeletonAnimation, _dropArea, _soundPlayer);

void DeliverySystemDrone::OnCreate() {
  // Both events can come in mid-flight. The box is then let go where it is, while nothing here
  // stops the flight itself.
  GameSceneManager::OnBeforeSceneLoadStage1Action.Add(this, &DeliverySystemDrone::ReleaseBeforeSave);
  PersistentDataManager::OnPreSaveProgressAction.Add(this, &DeliverySystemDrone::ReleaseBeforeSave);
}

void DeliverySystemDrone::ReleaseBeforeSave() {
  if (const Ref<ILevelEntity> entity = GetComponent<ILevelEntity>()) entity->ReleaseItemsOnSelf();
}

void DeliverySystemDrone::BringPackage(LevelItem& box, Callback<> onDone) {
  box.SnapToDropArea(*_dropArea);
  _skeletonAnimation->SetAnimation(0, "loop", true);
  _soundPlayer->Play("Drone_Z1B4L1_loop", true, 1);
  // Timed from the start of the descent, which ends on the ground.
  Tween::MoveY(GetObject(), DROP_Y, FLIGHT_SECONDS).OnStart(this, [this, onDone] {
    Tween::After(this, FLIGHT_SECONDS, [this, onDone] { DropAndLeave(onDone); });
  });
}

void DeliverySystemDrone::DropAndLeave(Callback<> onDone) {
  const Ref<ILevelEntity> entity = GetComponent<ILevelEntity>();
  if (!entity) return WenzoUtils::LogErrorWithInfo("No LevelEntity found!", GetObject());
  // Must come before the climb, or the box would go up again with the drone.
  entity->ReleaseItemsOnSelf();
  // Climbs to the height at which the manager spawned the drone, 5.12, and only then runs the
  // callback.
  Tween::MoveY(GetObject(), DeliverySystemManager::DRONE_START_Y, FLIGHT_SECONDS).OnComplete(this, std::move(onDone));
}

}  // namespace game
