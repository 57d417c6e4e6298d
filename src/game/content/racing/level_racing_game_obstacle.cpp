/*
 * Runs one obstacle down its lane with two tweens, for scale and position, that share a duration
 * and an easing. Each step records the last two positions, which the car needs for its crash
 * check. Teardown reports to the manager, which then frees the lane.
 */
#include "game/content/racing/level_racing_game_obstacle.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/app/app_lifecycle_listener.h"
#include "game/core/utils/objects.h"

namespace game {

REGISTER_COMPONENT(LevelRacingGameObstacle, Component, _spriteRenderer);

void LevelRacingGameObstacle::Init(LevelRacingGameManager& manager, int laneIndex, const RacingLanes& lanes, bool isCar,
                                   float speed) {
  IsCar = isCar;
  LaneIndex = laneIndex;
  _manager = &manager;
  const RacingLane& lane = lanes.at(laneIndex);
  GetObject().SetLocalPosition(lane[1]);
  GetObject().SetLocalScale(kStartScale);
  // Both start at the top, so a check before the first step sees no movement.
  _previousLocalPosition = _localPosition = lane[1];
  // At speed 5 the run takes 7.5 / 5 = 1.5 seconds. The duration is fixed here, so a later change
  // of road speed does not affect it.
  const float seconds = kRunDistance / speed;
  Tween::Scale(GetObject(), kEndScale, seconds).With(Ease::InQuad);
  Tween::MoveLocal(GetObject(), lane[0], seconds)
      .With(Ease::InQuad)
      .OnUpdate(this, [this](float) { OnStep(); })
      .OnComplete(this, &LevelRacingGameObstacle::OnArrived);
}

void LevelRacingGameObstacle::OnStep() {
  _previousLocalPosition = std::exchange(_localPosition, Vector2(GetObject().GetLocalPosition()));
  _spriteRenderer->SetSortingOrder(LevelRacingGameManager::GetSortingOrderFromYPosition(_localPosition.y));
}

void LevelRacingGameObstacle::OnArrived() {
  // Gone a frame later, once the car has checked the last step too, which may have passed it.
  Tween::After(this, 0, [this] { WenzoUtils::DestroyGeneric(GetObject()); });
}

void LevelRacingGameObstacle::OnTeardown() {
  // There is no manager if Init never ran, and then no lane to give back.
  if (mivo::AppLifecycleListener::IsApplicationQuitting() || !_manager) return;
  _manager->OnObstacleDestroy(*this);
}

}  // namespace game
