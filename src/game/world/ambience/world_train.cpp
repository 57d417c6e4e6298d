/*
 * Runs a train in an endless loop of two tweens, and sets the hands of a station clock once on
 * creation. Depart and Arrive each start the other on completion.
 */
#include "game/world/ambience/world_train.h"

#include "engine/tween/tween.h"

namespace game {

namespace {

constexpr float kLineStart = -3.5f;
constexpr float kLineEnd = 37.1f;
constexpr float kDegreesPerHour = 30;
constexpr float kDegreesPerMinute = 6;

}  // namespace

REGISTER_COMPONENT(WorldTrain, Component);
REGISTER_COMPONENT(WorldTrainStationClock, Component, _hours, _hoursLight, _minutes, _minutesLight);

void WorldTrain::OnStart() {
  // Read before the first move, since Arrive needs the resting place to return to.
  _initialLocalPosition = GetObject().GetLocalPosition();
  Tween::After(this, 1, &WorldTrain::Depart);
}

void WorldTrain::Depart() {
  Tween::MoveLocalX(this, kLineEnd, 3)
      .With(Ease::InQuad)
      .Delay(Random::Range(2.0f, 5.0f))
      .OnComplete(this, &WorldTrain::Arrive);
}

void WorldTrain::Arrive() {
  // The jump from the right end to the left happens at once, before the delay below, so the train
  // waits out of the way at the left.
  GetObject().SetLocalPosition({kLineStart, _initialLocalPosition.y});
  Tween::MoveLocalX(this, _initialLocalPosition.x, 3.5f)
      .With(Ease::OutQuad)
      .Delay(Random::Range(1.0f, 3.0f))
      .OnComplete(this, &WorldTrain::Depart);
}

void WorldTrainStationClock::OnCreate() {
  const DateTime now = Clock::GetLocal();
  // Hours of the 24-hour clock need no wrapping: 15 gives -450 degrees, which looks the same as
  // -90.
  for (const auto& hand : {_hours, _hoursLight}) hand->SetRotation(-kDegreesPerHour * static_cast<float>(now.hour));
  for (const auto& hand : {_minutes, _minutesLight})
    hand->SetRotation(-kDegreesPerMinute * static_cast<float>(now.minute));
}

}  // namespace game
