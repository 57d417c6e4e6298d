#include "game/world/deliveries/delivery_system_manager.h"

#include "framework/app/manager.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/timers.h"
#include "game/behaviours/containers/level_box.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_utils.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/core/persistence/save_files.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/objects.h"
#include "game/level/areas/drop/level_container_area.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"
#include "game/world/deliveries/delivery_system_drone.h"

namespace game {

REGISTER_COMPONENT(DeliverySystemManager, Component, _boxPrefabReference, _dronePrefabReference);

namespace {

std::string StateFileName() {
  return fmt::format("{}{}", DeliverySystemManager::FILE_DIRECTORY, DeliverySystemManager::STATE_KEY);
}

}  // namespace

void DeliverySystemManager::OnCreate() {
  if (!BecomeTheInstance(*this, Instance)) return;
  LoadState();
  Scenes::OnLoaded.Add(this, &DeliverySystemManager::OnSceneLoaded);
  // After the place's own file: a box that came is in it before the state forgets its order, so that a game killed
  // in between has the order come again rather than lose it.
  PersistentDataManager::OnPostSaveProgressAction.Add(this, &DeliverySystemManager::SaveStateIfNeeded);
}

void DeliverySystemManager::LoadState() {
  _currentState = DeliverySystemState::FromText(FileManager::instance->TryLoadTextFile(StateFileName()).value_or(""));
}

void DeliverySystemManager::SaveStateIfNeeded() {
  if (_currentState.IsDirty() && SaveFiles::Write(StateFileName(), _currentState.ToText())) _currentState.ClearDirty();
}

void DeliverySystemManager::AddDelivery(Component& owner, DeliverySystemPackage package) {
  _currentState.Add(package);
  ScheduleDelivery(owner, package);
}

void DeliverySystemManager::ScheduleDelivery(Component& owner, const DeliverySystemPackage& package) {
  Utils::SetTimer(owner, package.GetTimeLeft(), [this, package] { Deliver(package); });
}

void DeliverySystemManager::OnSceneLoaded(Scene&, LoadMode mode) {
  // An overlay opened over the level would bring its order a second time.
  if (mode != LoadMode::Single) return;
  _packageToCreateOnLevelPrePostInit.reset();
  LevelManager::OnPrePostInitAction.Remove(this, &DeliverySystemManager::OnLevelPrePostInit);
  if (!LevelManager::Instance) return;
  const DeliverySystemPackage* package = _currentState.Find(GameSceneManager::GetCurrentSceneId());
  if (!package) return;
  if (!package->DidPassDuration()) return ScheduleDelivery(*LevelManager::Instance, *package);
  // Due already: the box is there while the level is being set up, as if it had come while the player was away.
  _packageToCreateOnLevelPrePostInit = *package;
  LevelManager::OnPrePostInitAction.Add(this, &DeliverySystemManager::OnLevelPrePostInit);
}

void DeliverySystemManager::OnLevelPrePostInit() {
  LevelManager::OnPrePostInitAction.Remove(this, &DeliverySystemManager::OnLevelPrePostInit);
  if (const std::optional<DeliverySystemPackage> package = std::exchange(_packageToCreateOnLevelPrePostInit, {})) {
    Deliver(*package);
  }
}

void DeliverySystemManager::Deliver(const DeliverySystemPackage& package) {
  // Gone from the state even when the drone or the box cannot come, so that a broken order is not tried for ever.
  _currentState.Remove(package);
  BringWithDrone(package);
}

void DeliverySystemManager::BringWithDrone(const DeliverySystemPackage& package) {
  const Ref<LevelItem> box = CreateBox(package);
  if (!box) return;
  const Vector2 start(GameCamera::Current ? GameCamera::Current->GetPosition().x : 0, DRONE_START_Y);
  const Ref<PDPrefab> drone = _dronePrefabReference.Spawn(start);
  if (!drone) return;
  SceneObject& droneObject = drone->GetObject();
  // It only passes through: the scene is never saved with it.
  drone->ClearGuid();
  drone->Destroy();
  const Ref<DeliverySystemDrone> flight = droneObject.GetComponent<DeliverySystemDrone>();
  if (!flight) return WenzoUtils::LogErrorWithInfo("No DeliverySystemDrone found on dronePDPrefab!", droneObject);
  flight->BringPackage(*box, Callback<>(this, [flight] {
    if (flight) WenzoUtils::DestroyGeneric(flight->GetObject());
  }));
}

Ref<LevelItem> DeliverySystemManager::CreateBox(const DeliverySystemPackage& package) {
  const Ref<PDPrefab> boxInstance = _boxPrefabReference.Spawn(Vector2());
  if (!boxInstance) return nullptr;
  const Ref<LevelBox> box = boxInstance->GetComponent<LevelBox>();
  if (!box) {
    WenzoUtils::LogErrorWithInfo("No LevelBox found on boxInstance!", boxInstance->GetObject());
    return nullptr;
  }
  box->Open(true);
  const Ref<LevelContainerArea> boxContainerArea = box->GetComponentInChildren<LevelContainerArea>(Include::Inactive);
  if (!boxContainerArea) {
    WenzoUtils::LogErrorWithInfo("boxContainerArea is null!", boxInstance->GetObject());
    return nullptr;
  }

  std::vector<Ref<LevelItem>> items;
  for (const DeliverySystemPackage::Item& item : package.items) {
    const Ref<PDPrefab> prefab = PDUtils::GetPrefab(item.prefabGuid);
    if (!prefab) continue;
    for (int i = 0; i < item.amount; ++i) {
      const Ref<PDPrefab> copy = PDUtils::Spawn(prefab, Vector2());
      if (const Ref<LevelItem> levelItem = copy ? copy->GetComponent<LevelItem>() : nullptr) items.push_back(levelItem);
    }
  }
  LevelUtils::PutItemsInDropAreaInRandomPositions(*boxContainerArea, items);
  box->Close(true);
  return box->GetComponent<LevelItem>();
}

}  // namespace game
