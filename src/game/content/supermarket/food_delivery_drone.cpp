/*
 * Flies the drone up with the goods and down with a reward, each as one vertical tween that
 * reports back through a callback. TakeContent comes first and BringReward undoes its changes to
 * the lid and the animation. Both aim at heights derived from the position stored on creation, so
 * repeated trips do not drift.
 */
#include "game/content/supermarket/food_delivery_drone.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween.h"
#include "game/behaviours/lights/level_light.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_utils.h"
#include "game/core/shapes/c_shape.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(FoodDeliveryDrone, Component, _skeletonAnimation, _dropArea, _topDoor, _soundPlayer);

void FoodDeliveryDrone::OnCreate() { _originalYPosition = GetObject().GetPosition().y; }

void FoodDeliveryDrone::TakeContent(Callback<> onComplete) {
  _topDoor->SetState(true);
  _topDoor->SetEnabled(false);
  for (const Ref<CShape>& shape : _dropArea->GetComponentsInChildren<CShape>(Include::Inactive)) {
    shape->SetEnabled(false);
  }
  _skeletonAnimation->SetAnimation(0, "loop", true);
  // A drone created at height 2 rises to 7.5, wherever it is when the call comes.
  Tween::MoveY(GetObject(), _originalYPosition + FLIGHT_HEIGHT, FLIGHT_SECONDS)
      .OnStart(this, [this] { PlayFlightSound(); })
      .OnComplete(std::move(onComplete));
}

void FoodDeliveryDrone::PlayFlightSound() {
  // Play returns the length of the start sound, which delays the loop until that sound has ended.
  const float startLength = _soundPlayer->Play("Drone_Z1B4L1_on");
  Tween::After(this, startLength, [this] { _soundPlayer->Play("Drone_Z1B4L1_loop", true); });
}

void FoodDeliveryDrone::BringReward(const std::string& prefabGuid, Callback<> onComplete) {
  // The goods have to go before the reward is spawned, or this loop would destroy the reward as
  // well.
  for (const Ref<LevelItem>& item : _dropArea->GetImmediateChildrenItems()) LevelUtils::DestroyLevelItem(item, false);
  SceneObject& compartment = _dropArea->GetObject();
  // If nothing is spawned the drone still comes down and onComplete still runs, so the caller is
  // not left waiting.
  if (const Ref<PDPrefab> reward = PDUtils::Spawn(prefabGuid, compartment.GetPosition(), compartment)) {
    if (const Ref<LevelItem> item = reward->GetComponent<LevelItem>()) item->AssignCurrentDropAreaifExists();
  }
  Tween::MoveY(GetObject(), _originalYPosition, FLIGHT_SECONDS)
      .OnComplete(this, [this, onComplete = std::move(onComplete)] {
        _soundPlayer->Play("Drone_Z1B4L1_off");
        _topDoor->SetEnabled(true);
        _skeletonAnimation->SetAnimation(0, "idle", false);
        onComplete();
      });
}

}  // namespace game
