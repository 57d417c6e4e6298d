/*
 * Sends vehicles over the street, each with a random sprite and its matching light. Init starts an
 * endless routine, so a second call would add a second stream. Vehicles remove themselves at the
 * end point.
 */
#include "game/world/street/street_vehicles.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace game {

namespace {
constexpr float kCrossingSeconds = 11;
}

REGISTER_COMPONENT(StreetVehicle, Component, _spriteRenderer, _light);
REGISTER_COMPONENT(StreetVehiclesSpawner, Component, _endPoint, _isFacingRight);

void StreetVehicle::Init(Shared<Sprite> sprite, Shared<Sprite> lightSprite, bool isFacingRight, float targetX) {
  _spriteRenderer->SetSprite(std::move(sprite));
  _light->SetSprite(std::move(lightSprite));
  if (!isFacingRight) GetObject().SetLocalScale(Vector2(-1, 1));
  // The time is fixed, so the speed follows from the distance: 22 units take 11 seconds at 2 units
  // a second.
  Tween::MoveX(this, targetX, kCrossingSeconds).OnComplete(this, [this] { GetObject().Destroy(); });
}

void StreetVehiclesSpawner::Init(float x) {
  GetObject().SetX(x);
  StartRoutine(SpawnForever());
}

Routine StreetVehiclesSpawner::SpawnForever() {
  while (true) {
    SpawnVehicle();
    co_await Seconds(Random::Range(1.5f, 4.0f));
  }
}

void StreetVehiclesSpawner::SpawnVehicle() {
  const std::vector<VehicleType> types = EnumValues<VehicleType>();
  // The enum's names are part of the paths: Bus loads Bus_Side and Bus_Side_Light, so a renamed
  // value needs renamed sprites.
  const std::string sprite = "Street/Vehicles/" + ToString(Random::Pick(types)) + "_Side";
  StreetVehicle& vehicle = Instantiate(*Templates::Load<StreetVehicle>("Street/Prefabs/Vehicle"),
                                       {.parent = GetObject().GetParent(), .position = GetObject().GetPosition()});
  vehicle.Init(Resources::Load<Sprite>(sprite), Resources::Load<Sprite>(sprite + "_Light"), _isFacingRight,
               _endPoint->GetPosition().x);
}

}  // namespace game
