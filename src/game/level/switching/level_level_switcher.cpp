#include "game/level/switching/level_level_switcher.h"

#include "engine/skeleton/skeleton.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

namespace {

constexpr float kDoorOpenDelay = 0.3f;

/// Makes one who was carried here, and all that they hold, part of this level and of its save.
void Adopt(SceneObject& character) {
  character.MoveToScene(Scenes::GetActive());
  character.SetActive(false);
  character.SetActive(true);
  // The last level's farewell picture moved them out of its camera's sight.
  for (const Ref<SceneObject>& part : character.GetSelfAndDescendants()) part->SetLayer(Layer::Default);
  for (const auto& prefab : character.GetComponentsInChildren<PDPrefab>(Include::Inactive))
    prefab->isRuntimeSpawn = true;
  for (const auto& part : character.GetComponentsInChildren<PDSceneObject>(Include::Inactive)) {
    part->SetSceneGuid(part->GetSceneGuid());
  }
}

}  // namespace

REGISTER_COMPONENT(LevelLevelSwitcher, StationaryInteractableItem, _buildingType, _levelType);
REGISTER_COMPONENT(LevelDoorToOtherLevel, LevelLevelSwitcher, _skeletonAnimation);

bool LevelLevelSwitcher::TryCarry(LevelItem& character) {
  // A second one, let go while the screen fades, would be left between the levels.
  if (GameSceneManager::IsLeavingScene()) return false;
  for (const Ref<LevelLevelSwitcher>& switcher : List) {
    switcher->_cShape->UpdateTransformDataIfNeeded();
    if (!switcher->_cShape->IsPointInsideShape(character.GetObject().GetPosition())) continue;
    CharacterToMoveLevel = character;
    character.GetObject().KeepAcrossScenes();
    switcher->LoadScene();
    return true;
  }
  return false;
}

void LevelLevelSwitcher::OnCreate() {
  StationaryInteractableItem::OnCreate();
  LevelManager::OnPostInitAction.Add(this, &LevelLevelSwitcher::OnLevelPostInit);
}

void LevelLevelSwitcher::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) LoadScene();
}

void LevelLevelSwitcher::LoadScene() {
  if (GameSceneManager::IsLeavingScene()) return;
  WorldBuildingsDataManager::SaveBuildingData(_buildingType, _levelType);
  GameSceneManager::LoadScene(_levelType);
}

void LevelLevelSwitcher::OnLevelPostInit() {
  const Ref<LevelItem> character = std::exchange(CharacterToMoveLevel, nullptr);
  if (!character) return;
  const Vector2 here = GetObject().GetPosition();
  Adopt(character->GetObject());
  // The camera first, since a drop keeps what it drops in view.
  GameCamera::Current->FocusOnXPosition(here.x);
  character->GetObject().SetPosition(here);
  character->PerformBasicDrop();
}

void LevelDoorToOtherLevel::OnVisible() {
  if (!std::exchange(_didBecomeVisible, true)) Tween::After(this, kDoorOpenDelay, &LevelDoorToOtherLevel::Open);
}

void LevelDoorToOtherLevel::Open() {
  _skeletonAnimation->SetAnimation(TRACK_INDEX, OPEN_ANIMATION_NAME);
  _skeletonAnimation->QueueAnimation(TRACK_INDEX, OPEN_IDLE_ANIMATION_NAME, false);
}

}  // namespace game
