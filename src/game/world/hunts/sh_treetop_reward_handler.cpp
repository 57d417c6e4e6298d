/*
 * Spawns the reward behind the tree's door and brings it out through a chain of tweens: the door
 * opens, a short wait, the slide to the drop area, and the door closes. While the reward is on its
 * way, _comingReward refers to it, and the hook that runs before a save uses that to put it at its
 * goal early.
 */
#include "game/world/hunts/sh_treetop_reward_handler.h"

#include "engine/tween/tween.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(SHTreetopRewardHandler, Component, _treeDoor, _dropArea, _outcomeSpawnPoint);

void SHTreetopRewardHandler::OnCreate() {
  PersistentDataManager::OnPreSaveProgressAction.Add(this, &SHTreetopRewardHandler::PlaceRewardOnItsSpot);
}

void SHTreetopRewardHandler::PlaceRewardOnItsSpot() {
  // A reward in the player's hand is left alone, so a save does not pull it away.
  if (!_comingReward || _comingReward->IsDragging()) return;
  _comingReward->GetObject().SetParent(_dropArea->GetObject());
  _comingReward->GetObject().SetPosition(_dropArea->GetObject().GetPosition());
  _comingReward->SetSortingOrder(REWARD_SORTING_ORDER);
  _comingReward->AssignCurrentDropAreaifExists();
}

// The reward is made at once, behind the closed door, so that it is saved even if the player leaves while the door
// opens.
void SHTreetopRewardHandler::SpawnReward(const std::string& prefabGuid) {
  const Ref<PDPrefab> reward =
      PDUtils::Spawn(prefabGuid, _outcomeSpawnPoint->GetPosition(), _outcomeSpawnPoint->GetParent());
  if (!reward) return;
  const Ref<LevelItem> item = reward->GetComponent<LevelItem>();
  if (item) item->SetSortingOrder(BEHIND_DOOR_SORTING_ORDER);
  // Stays null for a reward without a LevelItem, and the save hook then has nothing to place.
  _comingReward = item;
  // The reward arrives after 0.5 + 0.25 + 0.5 = 1.25 seconds, and the door is shut 0.5 seconds
  // later. The captured references are checked again in the later steps, as the objects may be
  // gone by then.
  Tween::MoveLocalY(_treeDoor, DOOR_OPEN_Y, DOOR_SECONDS).OnComplete(this, [this, reward, item] {
    if (item) item->SetSortingOrder(REWARD_SORTING_ORDER);
    Tween::After(this, REWARD_WAIT_SECONDS, [this, reward, item] {
      if (!reward) return;
      reward->GetObject().SetParent(_dropArea->GetObject());
      Tween::Move(reward->GetObject(), _dropArea->GetObject().GetPosition(), REWARD_SLIDE_SECONDS)
          .OnComplete(this, [this, item] {
            // The reward has arrived, so later saves must not move it back here.
            _comingReward = nullptr;
            if (item) item->AssignCurrentDropAreaifExists();
            Tween::MoveLocalY(_treeDoor, DOOR_CLOSED_Y, DOOR_SECONDS);
          });
    });
  });
}

}  // namespace game
